// Cost of the orthogonal connector router: 500 routes among 300 boxes, routed over the two end boxes
// only (the connector's default) and with the other boxes in the route's area as obstacles (the
// CollectObstacles debug switch). The last benchmark runs both on the same routes and reports the ratio.
// On the test host: "Reroute Connectors" over 500 connectors as one step against routing the same ends
// with the router alone, and a move of a box holding 8 connectors against a box holding none.
//
// None of these is a floor from outside the library: each ratio sets one of our own layers against the
// layer below it (obstacles collected against the end boxes only, the host's command against the router
// alone, a box with connectors against one without), so it shows what that layer adds.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/canvas/yx_diagram.h>
#include <libyx/geometry/libyx_tools.h>
#include <libyx/lines/yx_diagram_connector.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr int kBoxCount = 300;
constexpr int kRouteCount = 500;

struct Route
{
    RJPoint start;
    RJPoint end;
    RJRect startRect;
    RJRect endRect;
    std::set<RJRect> areaObstacles;
};

// Deterministic scene: 300 boxes on a jittered 20 x 15 grid of 200 x 200 cells, and 500 routes between
// boxes, each leaving its box through the side that faces the other box.
std::vector<Route> makeRoutes()
{
    uint32_t state = 20261229;
    auto next = [&state]
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::vector<RJRect> boxes;
    for (int i = 0; i < kBoxCount; ++i)
    {
        const int column = i % 20;
        const int row = i / 20;
        boxes.emplace_back(column * 200 + 30 + int(next() % 30), row * 200 + 30 + int(next() % 30),
                           40 + int(next() % 60), 40 + int(next() % 60));
    }
    auto sidePoint = [](RJRect box, RJRect towards)
    {
        const int dx = (towards.x + towards.width / 2) - (box.x + box.width / 2);
        const int dy = (towards.y + towards.height / 2) - (box.y + box.height / 2);
        if (std::abs(dx) >= std::abs(dy))
            return RJPoint(dx >= 0 ? rjMaxX(box) : rjMinX(box), box.y + box.height / 2);
        return RJPoint(box.x + box.width / 2, dy >= 0 ? rjMaxY(box) : rjMinY(box));
    };
    std::vector<Route> routes;
    for (int r = 0; r < kRouteCount; ++r)
    {
        const RJRect a = boxes[next() % kBoxCount];
        RJRect b = boxes[next() % kBoxCount];
        if (b == a)
            b = boxes[(r * 7 + 1) % kBoxCount];
        Route route{sidePoint(a, b), sidePoint(b, a), a, b, {a, b}};
        // The obstacle collector's area: the ends inflated by the margin.
        const RJRect area = rjUnionRect(rjInflateRect(a, kRouteMargin, kRouteMargin),
                                        rjInflateRect(b, kRouteMargin, kRouteMargin));
        for (const RJRect& box : boxes)
        {
            if (rjIntersectsRect(box, area))
                route.areaObstacles.insert(box);
        }
        routes.push_back(route);
    }
    return routes;
}

const std::vector<Route>& routes()
{
    static const std::vector<Route> all = makeRoutes();
    return all;
}

void routeAll(PointGraph& graph, bool collectObstacles, size_t& corners)
{
    for (const Route& route : routes())
    {
        const std::set<RJRect> endsOnly{route.startRect, route.endRect};
        const std::vector<RJPoint> points =
            yxObtainOrthogonalRoutePoints(&graph, route.start, route.end, route.startRect, route.endRect,
                                          collectObstacles ? route.areaObstacles : endsOnly, {});
        corners += points.size();
    }
}

// Argument 0: over the end boxes only; 1: collecting the boxes in the route's area as obstacles.
void BM_Route(benchmark::State& state)
{
    const bool collectObstacles = state.range(0) != 0;
    PointGraph graph;
    size_t corners = 0;
    for (auto _ : state)
        routeAll(graph, collectObstacles, corners);
    benchmark::DoNotOptimize(corners);
    state.SetItemsProcessed(int64_t(state.iterations()) * kRouteCount);
}

// Both modes on the same routes in one run: the cost of collecting obstacles as a multiple of the default.
void BM_CollectingOverEndBoxesRatio(benchmark::State& state)
{
    PointGraph graph;
    size_t corners = 0;
    double endsOnly = 0.0;
    double collecting = 0.0;
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        routeAll(graph, false, corners);
        const auto t1 = std::chrono::steady_clock::now();
        routeAll(graph, true, corners);
        const auto t2 = std::chrono::steady_clock::now();
        endsOnly += std::chrono::duration<double>(t1 - t0).count();
        collecting += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(corners);
    state.counters["ratio"] = endsOnly > 0.0 ? collecting / endsOnly : 0.0;
    state.counters["us_per_route_ends"] = endsOnly * 1e6 / (double(state.iterations()) * kRouteCount);
    state.counters["us_per_route_collecting"] = collecting * 1e6 / (double(state.iterations()) * kRouteCount);
}
// 300 boxes on a diagram of the test host and 500 connectors between the boxes of the routes.
struct ConnectorScene
{
    ConnectorScene()
    {
        diagram = host.createDiagram();
        uint32_t index = 0;
        auto boxAt = [this, &index](RJRect rect)
        {
            for (YXDiagramObject* box : boxes)
            {
                if (box->getRect() == rect)
                    return box;
            }
            boxes.push_back(yxTestAddObject(diagram, ("box " + std::to_string(++index)).c_str(), rect));
            return boxes.back();
        };
        for (const Route& route : routes())
        {
            boxAt(route.startRect);
            boxAt(route.endRect);
            connectors.push_back(addConnector(route.start, route.end));
        }
        // A box holding 8 connectors and a box holding none, away from the others.
        hub = yxTestAddObject(diagram, "hub", RJRect(6000, 0, 100, 100));
        lonely = yxTestAddObject(diagram, "lonely", RJRect(6000, 3000, 100, 100));
        for (int i = 0; i < 8; ++i)
        {
            YXDiagramObject* end = yxTestAddObject(diagram, ("spoke " + std::to_string(i)).c_str(),
                                                   RJRect(6400 + (i % 2) * 300, i * 250, 80, 80));
            addConnector(RJPoint(6100, 50), RJPoint(end->getRect().x, end->getRect().y + 40));
        }
    }
    ~ConnectorScene() { host.freeDiagram(diagram); }

    YXDiagramConnector* addConnector(RJPoint start, RJPoint end)
    {
        auto* connector =
            new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode);
        diagram->setupDiagramObject(connector, false);
        diagram->addDiagramObject(connector, false, true);
        connector->setRect(RJRect(0, 0, 1, 1));
        connector->assignVertices(connector->obtainLocalVertices({start, end}), false);
        connector->refreshConnector();
        return connector;
    }

    YXTestHost host;
    YXDiagram* diagram = nullptr;
    std::vector<YXDiagramObject*> boxes;
    std::vector<YXDiagramConnector*> connectors;
    YXDiagramObject* hub = nullptr;
    YXDiagramObject* lonely = nullptr;
};

double seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// "Reroute Connectors" over the 500 connectors (placing the ends, routing, the undo step) against the
// router alone on the same routes.
void BM_RerouteConnectorsRatio(benchmark::State& state)
{
    ConnectorScene scene;
    const std::set<YXDiagramObject*> all(scene.connectors.begin(), scene.connectors.end());
    PointGraph graph;
    size_t corners = 0;
    double reroute = 0.0;
    double router = 0.0;
    for (auto _ : state)
    {
        auto t0 = std::chrono::steady_clock::now();
        scene.diagram->rerouteConnectors(all);
        reroute += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        routeAll(graph, false, corners);
        router += seconds(t0);
    }
    benchmark::DoNotOptimize(corners);
    state.counters["ratio"] = router > 0.0 ? reroute / router : 0.0;
    state.counters["ms_per_reroute"] = reroute * 1e3 / double(state.iterations());
}

// Moving the box that holds 8 connectors (each follows and routes anew) against moving a box with none.
void BM_MoveBoxHolding8Ratio(benchmark::State& state)
{
    ConnectorScene scene;
    double holding = 0.0;
    double alone = 0.0;
    int step = 0;
    auto moveBy = [](YXDiagramObject* box, int dy)
    {
        const RJRect r = box->getRect();
        box->setRect(RJRect(r.x, r.y + dy, r.width, r.height));
        box->updatePositionInConnection();
    };
    for (auto _ : state)
    {
        const int dy = ++step % 2 == 0 ? 10 : -10;
        auto t0 = std::chrono::steady_clock::now();
        moveBy(scene.hub, dy);
        holding += seconds(t0);
        t0 = std::chrono::steady_clock::now();
        moveBy(scene.lonely, dy);
        alone += seconds(t0);
    }
    state.counters["ratio"] = alone > 0.0 ? holding / alone : 0.0;
    state.counters["us_per_move_holding_8"] = holding * 1e6 / double(state.iterations());
}
} // namespace

BENCHMARK(BM_RerouteConnectorsRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveBoxHolding8Ratio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Route)->ArgName("collectObstacles")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectingOverEndBoxesRatio)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

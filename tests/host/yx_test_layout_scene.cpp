/*
 * Builds test diagrams out of model tables, foreign keys, lines and containers, and reads back the
 * geometry a layout leaves in them. The scene makes objects one at a time; the named wrapper
 * forwards to it and keeps a name map, so an object has to exist before another refers to it. The
 * schema generator places tables, then containers, then relations, and locks last, because locking
 * looks at the parents that the containers set. The checks at the end compare in diagram
 * coordinates, whatever container an object sits in.
 */
#include "yx_test_layout_scene.h"

#include "yx_test_diagram_objects.h"

#include <libyx/lines/yx_diagram_connector.h>


#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <unordered_set>

YXTestLayoutScene::YXTestLayoutScene(YXTestHost& host)
    : m_host(host), m_diagram(host.createDiagram()), m_delegate(host.delegateOf(m_diagram))
{
}

YXDiagramTable* YXTestLayoutScene::table(const std::string& name, RJRect rect)
{
    YXTestModelObject* model = m_host.m_dataProvider.addTable("s", name);
    // The field name matters: relation() names "id" as the column on both sides of its foreign
    // keys.
    m_host.m_dataProvider.addField(model, "id", "int", true);
    auto* box = yxTestAddTable(m_diagram, name, rect, model);
    box->setRect(rect);
    return box;
}

YXDiagramRelation* YXTestLayoutScene::relation(YXDiagramTable* referencing, YXDiagramTable* referenced)
{
    // Both boxes must be bound to test model objects, as those made by table() are; the cast is
    // unchecked.
    auto* from = static_cast<YXTestModelObject*>(referencing->m_modelObject);
    auto* to = static_cast<YXTestModelObject*>(referenced->m_modelObject);
    // The count of keys made so far keeps names distinct when two relations start at the same
    // table: with 5 keys present, one from t3 is named fk_t3_5.
    YXTestForeignKey* key = m_host.m_dataProvider.addForeignKey(
        "fk_" + referencing->getName() + "_" + std::to_string(m_host.m_dataProvider.m_foreignKeys.size()), from, to,
        {"id"}, {"id"});
    auto* line = new YXDiagramRelation(referencing, referenced);
    m_diagram->setupDiagramObject(line, false);
    line->m_modelObject = key;
    line->setName(key->name);
    // The closures exist only to satisfy the call and are dropped on return, so the scene keeps no
    // way to undo the addition.
    std::function<void()> undo;
    std::function<void()> redo;
    std::unordered_set<void*> subjects;
    m_diagram->addDiagramObjects({line}, undo, redo, subjects);
    return line;
}

YXDiagramLine* YXTestLayoutScene::connector(const std::string& name, YXDiagramObject* from, YXDiagramObject* to)
{
    auto* line = new YXDiagramConnector(YXDiagramObjectType::Connector, YXDiagramConnector::kElbowCode);
    // The 1 x 1 rectangle is a placeholder; the connected points set next give the line its real
    // course.
    yxTestAdopt(m_diagram, line, name, RJRect(0, 0, 1, 1));
    line->setupConnectedPointsFromObjects(from, to);
    line->connectObjectsMutually(from, to);
    return line;
}

YXDiagramLine* YXTestLayoutScene::freeLine(const std::string& name, RJPoint from, RJPoint to)
{
    auto* line = new YXDiagramLine();
    yxTestAdopt(m_diagram, line, name, RJRect(0, 0, 1, 1));
    // Vertices are kept in the line's own coordinates, so the diagram points are converted once
    // the line has been adopted.
    line->assignVertices(line->getObjectPointsByGlobalPoints(std::vector<RJPoint>{from, to}, false), false);
    return line;
}

YXDiagramGroup* YXTestLayoutScene::group(const std::string& name, const std::vector<YXDiagramObject*>& members)
{
    RJRect united;
    for (YXDiagramObject* member : members)
        united = rjUnionRect(united, member->getGlobalRect(false));
    return yxTestAddContainer<YXDiagramGroup>(m_diagram, name, united, members);
}

YXDiagramLayer* YXTestLayoutScene::layer(const std::string& name, RJRect rect,
                                         const std::vector<YXDiagramObject*>& members)
{
    return yxTestAddContainer<YXDiagramLayer>(m_diagram, name, rect, members);
}

void YXTestLayoutScene::lock(YXDiagramObject* object)
{
    object->setLockedFlag(true);
}

YXTestSchema yxTestGenerateSchema(YXTestLayoutScene& scene, const YXTestSchemaOptions& options)
{
    YXTestSchema schema;
    // One generator feeds every draw in a fixed order, so adding, removing or moving a draw
    // changes the schemas of existing seeds. The distributions are implementation-defined, so
    // another standard library may give another schema for the same seed.
    std::mt19937 random(options.seed);
    const int n = std::max(options.tables, 0);
    // Limited to 1..n so that each component gets a table: 4 components asked for 2 tables become
    // 2, and no tables still leave one empty component.
    const int components = std::max(1, std::min(options.components, std::max(n, 1)));
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
    // Component c holds the tables c, c + components, ...; a component's tables sit in neighbouring cells.
    std::vector<std::vector<YXDiagramTable*>> byComponent(components);
    for (int i = 0; i < n; ++i)
    {
        const int component = i % components;
        // Each component owns a block of ceil(n / components) consecutive slots, so no two tables
        // share a cell. With 20 tables in 4 components and 5 columns, table 6 is the second of
        // component 2: slot 2 * 5 + 1 = 11, which is column 1, row 2, at (220, 300).
        const int slot = component * ((n + components - 1) / components) + i / components;
        const RJRect rect(20 + slot % columns * 200, 20 + slot / columns * 140, 120, 80);
        YXDiagramTable* box = scene.table("t" + std::to_string(i), rect);
        schema.tables.push_back(box);
        byComponent[component].push_back(box);
    }

    if (options.layers)
    {
        // The first component (when it is not the only one) lies in a layer.
        for (int c = 0; c < std::min(1, components - 1); ++c)
        {
            if (byComponent[c].empty())
                continue;
            RJRect united;
            std::vector<YXDiagramObject*> members(byComponent[c].begin(), byComponent[c].end());
            for (YXDiagramObject* member : members)
                united = rjUnionRect(united, member->getGlobalRect(false));
            // With the default 20 tables, the first component fills the top row, whose boxes end
            // at y = 100; the margin of 40 takes the layer to 140, short of the next row at 160.
            schema.layers.push_back(scene.layer("layer" + std::to_string(c), rjInflateRect(united, 20, 40), members));
        }
    }
    std::unordered_set<YXDiagramTable*> grouped;
    if (options.groups)
    {
        // Two neighbouring tables of the last component form a group.
        auto& last = byComponent[components - 1];
        // Steps of 3 leave a table ungrouped between pairs, and two groups are the limit. For the
        // default 20 tables the last component is t3, t7, t11, t15, t19, giving group0 of t3 and
        // t7 and group3 of t15 and t19. Writing i + 1 < size keeps an empty component from
        // wrapping the unsigned size.
        for (size_t i = 0; i + 1 < last.size() && schema.groups.size() < 2; i += 3)
        {
            schema.groups.push_back(scene.group("group" + std::to_string(i), {last[i], last[i + 1]}));
            grouped.insert(last[i]);
            grouped.insert(last[i + 1]);
        }
    }

    // The defaults ask for round(1.5 * 20) = 30 relations: the trees below make 20 - 4 = 16, and
    // 14 extra ones are left to draw.
    const int wanted = static_cast<int>(std::lround(options.relationsPerTable * n));
    int made = 0;
    for (auto& tables : byComponent)
    {
        // Every table after the first references a random earlier one of its component, which
        // connects the component without a cycle. These relations are made even when fewer are
        // wanted.
        for (size_t i = 1; i < tables.size(); ++i)
        {
            std::uniform_int_distribution<size_t> pick(0, i - 1);
            schema.relations.push_back(scene.relation(tables[i], tables[pick(random)]));
            ++made;
        }
    }
    // Draws that hit a one-table component or pick the same table twice make nothing, so the
    // attempts are capped; otherwise a schema of single-table components would loop for ever. The
    // total can therefore stay below the wanted number. A pair may be drawn again, which gives
    // parallel relations.
    for (int attempt = 0; made < wanted && attempt < 4 * wanted; ++attempt)
    {
        auto& tables = byComponent[std::uniform_int_distribution<int>(0, components - 1)(random)];
        if (tables.size() < 2)
            continue;
        std::uniform_int_distribution<size_t> pick(0, tables.size() - 1);
        YXDiagramTable* from = tables[pick(random)];
        YXDiagramTable* to = tables[pick(random)];
        if (from == to)
            continue;
        schema.relations.push_back(scene.relation(from, to));
        ++made;
    }
    if (options.selfRelations)
    {
        // Every seventh table, from t0 on, references itself; these come on top of the wanted
        // number.
        for (int i = 0; i < n; i += 7)
            schema.relations.push_back(scene.relation(schema.tables[i], schema.tables[i]));
    }
    if (options.locks)
    {
        // Tables outside groups and layers, one in about ten.
        for (int i = 3; i < n; i += 11)
        {
            YXDiagramTable* box = schema.tables[i];
            // A layer's tables are recognised by their parent, a group's by the set filled above.
            // With 20 tables the candidates are t3 and t14; with groups on, t3 is grouped and only
            // t14 is locked.
            if (grouped.count(box) || box->getParent() != scene.m_diagram)
                continue;
            scene.lock(box);
            schema.locked.push_back(box);
        }
    }
    return schema;
}

RJRect yxTestGlobalRect(YXDiagramObject* object)
{
    return object->getGlobalRect(false);
}

std::vector<RJPoint> yxTestGlobalVertices(YXDiagramLine* line)
{
    return line->getGlobalPointsByObjectPoints(line->getVertices(), false);
}

bool yxTestTouches(RJPoint point, YXDiagramObject* box)
{
    // The whole enlarged rectangle counts, so a point deep inside the box touches it as well.
    return rjPointInRect(point, rjInflateRect(yxTestGlobalRect(box), 2, 2));
}

YXDiagramTable* YXTestNamedLayoutScene::table(const std::string& name, RJRect rect)
{
    YXDiagramTable* t = scene.table(name, rect);
    // A repeated name redirects the entry to the new object; the earlier one stays in the diagram.
    named[name] = t;
    return t;
}

YXDiagramObject* YXTestNamedLayoutScene::relation(const std::string& name, const std::string& from,
                                                  const std::string& to)
{
    // An unknown name throws std::out_of_range from at(). Both names must belong to tables, since
    // the casts are unchecked.
    YXDiagramObject* r = scene.relation(static_cast<YXDiagramTable*>(named.at(from)),
                                        static_cast<YXDiagramTable*>(named.at(to)));
    r->setName(name);
    named[name] = r;
    return r;
}

YXDiagramObject* YXTestNamedLayoutScene::connector(const std::string& name, const std::string& from,
                                                   const std::string& to)
{
    // The right side is evaluated before named[name], so an unknown end throws without leaving a
    // null entry under the new name.
    return named[name] = scene.connector(name, named.at(from), named.at(to));
}

YXDiagramObject* YXTestNamedLayoutScene::hanging(const std::string& name, const std::string& object)
{
    // The connector is first attached at both ends, to a helper table far from the usual boxes,
    // and then released from it. The helper stays in the diagram and is reachable as name +
    // "-far", so a layout meets it as one more box.
    YXDiagramTable* far = scene.table(name + "-far", RJRect(2000, 2000, 40, 40));
    auto* line = static_cast<YXDiagramLine*>(scene.connector(name, named.at(object), far));
    YXDiagramObject::UndoClosure undo;
    YXDiagramObject::UndoClosure redo;
    line->disconnect(line->obtainConnectorLastIndex(), undo, redo);
    named[name + "-far"] = far;
    return named[name] = line;
}

YXDiagramObject* YXTestNamedLayoutScene::group(const std::string& name,
                                               const std::vector<std::string>& members)
{
    return named[name] = scene.group(name, pick(members));
}

YXDiagramObject* YXTestNamedLayoutScene::layer(const std::string& name, RJRect rect,
                                               const std::vector<std::string>& members)
{
    return named[name] = scene.layer(name, rect, pick(members));
}

std::vector<YXDiagramObject*> YXTestNamedLayoutScene::pick(const std::vector<std::string>& names) const
{
    std::vector<YXDiagramObject*> objects;
    for (const std::string& name : names)
        objects.push_back(named.at(name));
    return objects;
}

void YXTestNamedLayoutScene::lock(const std::string& name)
{
    scene.lock(named.at(name));
}

void YXTestNamedLayoutScene::select(const std::vector<std::string>& names)
{
    // pick() resolves the whole list first, so an unknown name throws before anything is selected.
    for (YXDiagramObject* object : pick(names))
        scene.m_diagram->selectDiagramObject(object, false, true, false);
}

int yxTestCornerLoopSize(YXDiagramLine* line, YXDiagramObject* box)
{
    const RJRect r = yxTestGlobalRect(box);
    const std::vector<RJPoint> v = yxTestGlobalVertices(line);
    if (v.size() != 5)
        return -1;
    const int x = rjMaxX(r);
    const int y = rjMaxY(r);
    // The size is read from the first vertex and the other four must then agree. For a box at (0,
    // 0) of 100 x 50 and d = 10 the loop is (100,40), (110,40), (110,60), (90,60), (90,50). The
    // same loop listed from its other end gives -1.
    const int d = y - v[0].y;
    const std::vector<RJPoint> loop = {RJPoint(x, y - d), RJPoint(x + d, y - d), RJPoint(x + d, y + d),
                                       RJPoint(x - d, y + d), RJPoint(x - d, y)};
    return v == loop ? d : -1;
}

namespace
{
void collectObjects(YXDiagramObject* container, std::vector<YXDiagramObject*>& out)
{
    for (size_t i = 0; i < container->obtainObjectListChildrenCount(); ++i)
    {
        YXDiagramObject* child = container->obtainObjectListChild(i);
        // A container comes before its members, and the recursion reaches containers nested at any
        // depth.
        out.push_back(child);
        collectObjects(child, out);
    }
}

std::vector<YXDiagramObject*> allObjects(YXDiagram* diagram)
{
    std::vector<YXDiagramObject*> out;
    for (YXDiagramObject* object : diagram->getRawChildren())
    {
        out.push_back(object);
        collectObjects(object, out);
    }
    return out;
}

std::string text(RJPoint p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

/// Whether the segment from a to b (horizontal or vertical) meets the open interior of r.
bool entersInterior(RJPoint a, RJPoint b, RJRect r)
{
    // Strict comparisons let a path run along a border or end on it. For a box at (0, 0) of 100 x
    // 50, a segment at y = 50 stays outside; one at y = 25 from x = -20 to 0 only touches, while
    // one reaching x = 10 enters.
    if (a.y == b.y)
        return r.y < a.y && a.y < rjMaxY(r) && std::max(std::min(a.x, b.x), r.x) < std::min(std::max(a.x, b.x), rjMaxX(r));
    // Reached for vertical segments; the caller has already dropped slanted ones, so a.x stands
    // for both ends.
    return r.x < a.x && a.x < rjMaxX(r) && std::max(std::min(a.y, b.y), r.y) < std::min(std::max(a.y, b.y), rjMaxY(r));
}
} // namespace

std::vector<std::string> yxTestPathFaults(YXDiagram* diagram)
{
    const std::vector<YXDiagramObject*> objects = allObjects(diagram);
    std::vector<YXDiagramObject*> boxes;
    for (YXDiagramObject* object : objects)
    {
        // Layers and groups are left out because a path may cross a container to reach what lies
        // in it.
        if (!dynamic_cast<YXDiagramLine*>(object) && !dynamic_cast<YXDiagramLayer*>(object) &&
            !dynamic_cast<YXDiagramGroup*>(object))
            boxes.push_back(object);
    }
    std::vector<std::string> faults;
    for (YXDiagramObject* object : objects)
    {
        auto* connector = dynamic_cast<YXDiagramConnector*>(object);
        // Old-version and curved connectors, and those with a free end, are not held to the
        // orthogonal rules.
        if (!connector || connector->m_oldVersion || connector->m_connectorType == YXConnectorType::Curved ||
            !connector->obtainConnectedObject(0) ||
            !connector->obtainConnectedObject(connector->obtainConnectorLastIndex()))
            continue;
        const std::vector<RJPoint> path = connector->obtainGlobalVertices(connector->m_orthogonalVertices);
        const std::string name = connector->getName() + ": ";
        if (path.size() < 2)
            faults.push_back(name + "no drawn path");
        // Runs no step for an empty or one-point path, which has just been reported.
        for (size_t i = 0; i + 1 < path.size(); ++i)
        {
            const RJPoint a = path[i];
            const RJPoint b = path[i + 1];
            const std::string segment = text(a) + "-" + text(b);
            // Tested first, because equal points would otherwise pass as both horizontal and
            // vertical.
            if (a == b)
            {
                faults.push_back(name + "zero-length segment at " + text(a));
                continue;
            }
            if (a.x != b.x && a.y != b.y)
            {
                faults.push_back(name + "slanted segment " + segment);
                continue;
            }
            if (i > 0)
            {
                const RJPoint o = path[i - 1];
                const bool sameAxis = (o.x == a.x && a.x == b.x) || (o.y == a.y && a.y == b.y);
                // The dot product of the two steps is negative when they oppose: (0,0) to (10,0)
                // and back to (4,0) gives 10 * -6 = -60. A zero-length step before this one gives
                // 0 and adds no second fault. The products are taken in 64 bits so that large
                // coordinates do not overflow.
                const long long along = static_cast<long long>(a.x - o.x) * (b.x - a.x) +
                                        static_cast<long long>(a.y - o.y) * (b.y - a.y);
                if (sameAxis && along < 0)
                    faults.push_back(name + "segment " + segment + " turns back");
            }
            for (YXDiagramObject* box : boxes)
            {
                if (entersInterior(a, b, yxTestGlobalRect(box)))
                    faults.push_back(name + "segment " + segment + " enters " + box->getName());
            }
        }
    }
    return faults;
}

std::string yxTestDocumentText(YXDiagram* diagram)
{
    const std::string text = diagram->obtainJsonString();
    // The quotes make it match whole strings only, not an identifier inside a longer text. Any
    // string value of this form is renumbered, a name included.
    static const std::regex identifier("\"rj[0-9]+\"");
    std::map<std::string, std::string> renumbered;
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), identifier), end; it != end; ++it)
    {
        out.append(last, text.cbegin() + it->position());
        // The number is taken from the map's size before insertion, and a known identifier keeps
        // its entry: "rj41", "rj7", "rj41" become "id0", "id1", "id0".
        auto [entry, added] = renumbered.emplace(it->str(), "\"id" + std::to_string(renumbered.size()) + "\"");
        out += entry->second;
        last = text.cbegin() + it->position() + it->length();
    }
    // Copies what follows the last identifier, or the whole text when there was none.
    out.append(last, text.cend());
    return out;
}

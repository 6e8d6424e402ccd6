/*
 * Turns the callbacks a context makes into entries in plain vectors, kept separately for each kind
 * of callback, so a test can compare them in order of arrival afterwards, though not the order
 * between different kinds.
 */
#pragma once

#include <rj/rj_context_observer.h>
#include <rj/rj_hint_info.h>
#include <rj/rj_message_right_click_param.h>

#include <vector>

/// Records what a context asks of its host.
class RecordingObserver : public RJContextObserver
{
public:
    struct Repaint
    {
        RJDiagram* diagram;
        RJRect rect;
    };

    void repaintRequested(RJDiagram* diagram, const RJRect& rect) override
    {
        repaints.push_back({diagram, rect});
    }
    void fullRepaintRequested(RJDiagram* diagram) override { fullRepaints.push_back(diagram); }
    void cursorChanged(RJControl*, int cursor) override { cursors.push_back(cursor); }
    void diagramMoved(RJDiagram*, RJControl*, const RJPoint& offset) override { moves.push_back(offset); }
    void rightClickMenuRequested(RJControl*, const RJMessageRightClickParam& param, const RJPoint&) override
    {
        menuKinds.push_back(param.kind);
    }
    void hintChanged(RJControl*, const RJHintInfo* info, const RJPoint& point) override
    {
        // A null info means there is no hint to show. It is stored as a marker text, so hints and
        // hintPoints grow together and index i in both belongs to the same call.
        hints.push_back(info ? info->text : std::string("<hidden>"));
        hintPoints.push_back(point);
    }

    std::vector<Repaint> repaints;
    std::vector<RJDiagram*> fullRepaints;
    std::vector<int> cursors;
    std::vector<RJPoint> moves;
    std::vector<int> menuKinds;
    std::vector<std::string> hints;
    std::vector<RJPoint> hintPoints;
};

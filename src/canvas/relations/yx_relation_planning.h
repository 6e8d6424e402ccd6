// Private to the canvas. The planning of one relation-management run: per model box, the lines to keep,
// replace, remove and create, into lists the run's boxes share. The host's model does not change while
// the diagram plans, so the shown boxes and each table's foreign keys are read once per run instead of
// once per pair of boxes.
#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class IYXDataProvider;
class YXDiagramLine;
class YXDiagramModelObject;
class YXDiagramRelation;
class YXDiagramViewRelation;
class YXModelObject;

class YXRelationPlanning
{
public:
    using Lines = std::vector<YXDiagramLine*>;
    using Replacing = std::vector<std::pair<void*, YXDiagramRelation*>>;

    /// Over the model objects `shown` (by handle; it must outlive the run); `drawn` is the relation the
    /// user is drawing, whose key gets no second line.
    YXRelationPlanning(IYXDataProvider* provider, const std::map<void*, YXModelObject*>& shown,
                       YXDiagramRelation* drawn);

    /// The box's foreign-key lines whose key went (removing) or was replaced by another (replacing).
    void planReplacing(YXDiagramModelObject* box, Lines& removing, Replacing& replacing);
    /// The lines the box's keys and view dependencies need (creating) or no longer have (removing);
    /// whether any list holds something.
    bool planCreatingAndRemoving(YXDiagramModelObject* box, Lines& creating, Lines& removing, Replacing& replacing);

private:
    /// A shown model box with what planning reads of it for every pair.
    struct ShownBox
    {
        void* handle;
        YXDiagramModelObject* box;
        bool isTable;
        const std::set<YXDiagramViewRelation*>* outgoing;
        const std::set<YXDiagramViewRelation*>* incoming;
    };

    const std::vector<void*>& foreignKeysOf(void* table);
    /// Per table, its keys that may still need a line: not shown (or shown by a line being removed) and
    /// not taken by a replacement. Valid while removing and replacing keep their keys, which holds once
    /// every box's replacements are planned.
    const std::vector<void*>& openKeysOf(void* table, const std::unordered_set<void*>& removingHandles,
                                         const std::unordered_set<void*>& replacingHandles);

    IYXDataProvider* m_provider;
    const std::map<void*, YXModelObject*>& m_shown;
    YXDiagramRelation* m_drawn;
    /// The shown model boxes, in ascending handle order.
    std::vector<ShownBox> m_shownBoxes;
    std::unordered_map<void*, std::vector<void*>> m_foreignKeys;
    std::unordered_map<void*, std::vector<void*>> m_openKeys;
};

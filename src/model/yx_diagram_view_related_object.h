#pragma once

// The model box that view relations start or end at (the table and the view boxes): the two sets of
// view relations, which follow the box's renames and go with it when it is removed.

#include <libyx/yx_export.h>

#include <set>
#include <string>

#include <libyx/model/yx_diagram_model_object.h>

class YXDiagramViewRelation;

/// A model box at which view relations start (the box is a view that reads the other end) or end (the
/// box is read by the view at the other end): it keeps both sets, which the view relations fill
/// themselves, renames them when the box is renamed and takes them with it when it is removed.
class YX_EXPORT YXDiagramViewRelatedObject : public YXDiagramModelObject
{
public:
    /// An unbound box of the kind (Table or View).
    explicit YXDiagramViewRelatedObject(YXDiagramObjectType type);
    ~YXDiagramViewRelatedObject() override;

    /// The model box's rename; the view relations of both sets take the new name.
    void setName(const std::string& name) override;
    /// Always true: every view relation of both sets goes with the box.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;
    /// The base clean-up, then both sets are emptied; undo refills them, redo empties them again.
    void cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo) override;

    /// View relations that start at the box (it reads their other end) and those that end at it.
    std::set<YXDiagramViewRelation*> m_referencingViewRelations;
    std::set<YXDiagramViewRelation*> m_referencedViewRelations;
};

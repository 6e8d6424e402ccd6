#pragma once

// A view box: the model box that shows one view of the host's model and the view relations that start
// or end at it.

#include <libyx/yx_export.h>

#include <set>
#include <string>

#include <libyx/model/yx_diagram_model_object.h>

class YXDiagramViewRelation;

/// A view box: the host's view with its columns, and the view relations that start or end at it.
class YX_EXPORT YXDiagramView : public YXDiagramModelObject
{
public:
    YXDiagramView();
    ~YXDiagramView() override;

    /// "YXDiagramView".
    std::string customSerializeTypeID() override;
    /// "View" (localised).
    std::string obtainDisplayTypeName() override;
    /// Always true: every view relation of the view goes with it.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;

    /// View relations that start at the view (it uses their other end) and those that end at it.
    std::set<YXDiagramViewRelation*> m_referencingViewRelations;
    std::set<YXDiagramViewRelation*> m_referencedViewRelations;
};

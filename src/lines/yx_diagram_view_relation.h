#pragma once

// A view relation: the elbow connector from a view's box to the box of the object it reads.
// It follows the host's view dependencies.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>

#include <libyx/lines/yx_diagram_connector.h>

class YXDiagramModelObject;

/// The picture of a view's use of another model object: an elbow connector from the view's box to the
/// box of the object it reads.
class YX_EXPORT YXDiagramViewRelation : public YXDiagramConnector
{
public:
    YXDiagramViewRelation();
    YXDiagramViewRelation(YXDiagramModelObject* referencing, YXDiagramModelObject* referenced);
    ~YXDiagramViewRelation() override;

    /// "YXDiagramViewRelation".
    std::string customSerializeTypeID() override;
    /// "View Relation" (localised).
    std::string obtainDisplayTypeName() override;
    /// Always false and adds nothing: a view relation leaves the diagram only with a box it belongs to,
    /// or when a removal is forced.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;
    /// The referencing box is a and the referenced box is b.
    bool compareReferencingAndReferencedModelObject(YXDiagramModelObject* a, YXDiagramModelObject* b) const;

    /// The view end and the used end.
    YXDiagramModelObject* m_referencingModelObject = nullptr;
    YXDiagramModelObject* m_referencedModelObject = nullptr;
    /// Drawn by an older version of the format (kept for saving).
    bool m_oldVersion = false;

    /// Installed by the diagram: finds both end boxes of a view relation read from an older model file.
    std::function<bool(std::string viewSchema, std::string viewName, std::string schema, std::string name)>
        m_resolveViewRelationEndsCallback;
};

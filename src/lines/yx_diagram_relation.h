#pragma once

// A relation: the connector between two table boxes that stands for a foreign key of the host's
// model, with its notation and cardinalities.

#include <libyx/yx_export.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/model/yx_model_object.h>

class YXDiagramModelObject;
struct YXDiagramObjectLoadInfo;

/// The picture of one foreign key of the host's model: an elbow connector from the box of the
/// referencing table to the box of the referenced table, bound to the foreign key through its model part.
class YX_EXPORT YXDiagramRelation : public YXDiagramConnector, public YXModelObject
{
public:
    YXDiagramRelation();
    /// A foreign-key line between two table boxes, not yet in a diagram.
    YXDiagramRelation(YXDiagramModelObject* referencing, YXDiagramModelObject* referenced);
    ~YXDiagramRelation() override;

    using YXModelObject::obtainModelObjectName;

    /// "YXDiagramRelation".
    std::string customSerializeTypeID() override;
    /// "Relation" (localised).
    std::string obtainDisplayTypeName() override;
    /// The line takes the host's name.
    void updateModelObjectName(std::string name) override;
    std::string obtainModelObjectName() override;
    /// Reads name, schema and flags, then both field lists and both cardinalities of the foreign key.
    void modelObjectInit(IYXDataProvider* provider) override;
    void modelObjectRenamed(IYXDataProvider* provider) override;
    /// Re-reads both cardinalities, re-lays out and repaints.
    void modelRelationCardinalityChanged(IYXDataProvider* provider);
    /// Returns withModel and adds nothing: alone, a foreign-key line leaves the diagram only with its
    /// model object.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;
    /// Adds the relation itself unless its model object is not valid.
    void obtainRelatedModelObject(std::set<YXDiagramObject*>& result) override;
    /// True while the relation's model object was found (no unknown marker).
    bool isModelObjectValid() override;
    bool isRenamable() override;

    /// The field name marked at the start (end 0) or at the end (any other value) while the relation is
    /// drawn; empty when none.
    std::string getFieldCreatingForeignKey(int end) const;
    void setFieldCreatingForeignKey(std::string name, int end);

    YXDiagramModelObject* m_referencingModelObject = nullptr;
    YXDiagramModelObject* m_referencedModelObject = nullptr;
    /// `YXForeignKeyCardinality` of each end: 0 none, 1 "1", 2 "*", 3 "1..*", 4 "0..1", 5 "0..*".
    int m_referencingCardinality = 0;
    int m_referencedCardinality = 0;
    std::vector<std::string> m_referencingFieldNames;
    std::vector<std::string> m_referencedFieldNames;
    std::array<std::string, 2> m_fieldCreatingForeignKey;
    /// Set by the canvas while the relation is drawn, once the pointer left the start box.
    bool m_leftStartObject = false;
    /// Drawn by an older version of the format (kept for saving).
    bool m_oldVersion = false;

    // Installed by the diagram.
    /// Binds a loaded or pasted relation to a foreign key; false when none fits.
    std::function<bool(YXDiagramObjectLoadInfo*)> m_loadRelationCallback;
    std::function<void(std::string, std::string)> m_renameForeignKeyCallback;
    std::function<bool(std::string, std::string)> m_obtainRelationByNameCallback;
    /// Finds both end boxes of a relation read from an older model file.
    std::function<bool()> m_resolveRelationEndsCallback;

protected:
    /// The question-mark marker child shown while the model object was not found; owned by the tree.
    RJObject* m_unknownIcon = nullptr;
};

#pragma once

// A table box: the model box that shows one table of the host's model with its field rows, and the
// relations that start or end at it.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <libyx/model/yx_diagram_model_object.h>

class YXDiagramRelation;
class YXDiagramTableField;
class YXDiagramViewRelation;

/// The dimensional role of a table: 0 none, 1 Dimension, 2 Fact, 3 Outrigger.
enum class YXDimensionalRole : int32_t
{
    None = 0,
    Dimension = 1,
    Fact = 2,
    Outrigger = 3,
};

/// The Data Vault component of a table: 0 none, 1 Hub ... 6 Reference.
enum class YXDataVaultComponent : int32_t
{
    None = 0,
    Hub = 1,
    Link = 2,
    Satellite = 3,
    Bridge = 4,
    PointInTime = 5,
    Reference = 6,
};

/// A table box: the host's table with its field rows, its dimensional role and Data Vault component, and
/// the relation lines that end at it.
///
/// Built here: the members the canvas reads and writes, the display type word and the removal rule. The
/// field rows, layout, painting and in-place editing come with the model boxes themselves.
class YX_EXPORT YXDiagramTable : public YXDiagramModelObject
{
public:
    YXDiagramTable();
    ~YXDiagramTable() override;

    /// "YXDiagramTable".
    std::string customSerializeTypeID() override;
    /// "Table", "Entity" or "Collection", as the host's model object is (localised).
    std::string obtainDisplayTypeName() override;
    /// Always true: every relation and view relation that ends at the table goes with it.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;

    bool m_isDimensionalModeling = false;
    bool m_isDataVaultModeling = false;
    YXDimensionalRole m_dimensionalRole = YXDimensionalRole::None;
    YXDataVaultComponent m_dataVaultComponent = YXDataVaultComponent::None;
    /// The field rows, in order; children of the box.
    std::vector<YXDiagramTableField*> m_fields;
    /// Relations whose referencing box is the table (outgoing) and whose referenced box it is (incoming).
    std::set<YXDiagramRelation*> m_referencingRelations;
    std::set<YXDiagramRelation*> m_referencedRelations;
    /// View relations that end at the table, and (unused by tables themselves) those that start at it.
    std::set<YXDiagramViewRelation*> m_referencedViewRelations;
    std::set<YXDiagramViewRelation*> m_referencingViewRelations;

    // Installed by the diagram: the host's field edits.
    std::function<void(void* field, int index)> m_moveModelFieldCallback;
    std::function<void(void* field)> m_removeModelFieldCallback;
    /// False when the host refuses the edit.
    std::function<bool(void* field, std::string name, std::string typeText, bool primaryKey, bool standalone)>
        m_updateModelFieldCallback;
    std::function<void*(int index, std::function<void()>& undo, std::function<void()>& redo)>
        m_createModelFieldAtIndexCallback;
    /// New field after or before a field row, as a field or as a sub-field of a structured field.
    std::function<void*(YXDiagramTableField* field, std::function<void()>& undo, std::function<void()>& redo)>
        m_addModelFieldCallback;
    std::function<void*(YXDiagramTableField* field, std::function<void()>& undo, std::function<void()>& redo)>
        m_addModelSubfieldCallback;
    std::function<void*(YXDiagramTableField* field, std::function<void()>& undo, std::function<void()>& redo)>
        m_insertModelFieldCallback;
    std::function<void*(YXDiagramTableField* field, std::function<void()>& undo, std::function<void()>& redo)>
        m_insertModelSubfieldCallback;
    std::function<bool(void* referencingTable, void* referencedTable)> m_isRelationCreatableCallback;
    std::function<std::string(std::string base)> m_obtainNewFieldNameCallback;
};

#pragma once

// The functions a diagram shares among its objects of one kind (model parts, model boxes, tables, lines,
// relations): one record per diagram instead of closures on every object.
// Private to the library.

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_model_object.h>

/// Each member is the shared form of the object member of the same name: it takes the object it serves
/// first. The diagram fills the record once and points its objects to it; emptied when the diagram goes.
struct YXDiagramKindCallbacks
{
    template <typename Member> using SharedOf = typename Member::Shared;

    SharedOf<decltype(YXModelObject::m_obtainUUIDCallback)> m_obtainUUIDCallback;
    SharedOf<decltype(YXModelObject::m_loadCallback)> m_loadCallback;
    SharedOf<decltype(YXModelObject::m_designCallback)> m_designCallback;
    SharedOf<decltype(YXModelObject::m_editWithSchemaNameCallback)> m_editWithSchemaNameCallback;
    SharedOf<decltype(YXModelObject::m_renameCallback)> m_renameCallback;
    SharedOf<decltype(YXModelObject::m_compatibleStateCallback)> m_compatibleStateCallback;
    /// The older model file names tables and views by schema and name; each kind asks its own way.
    SharedOf<decltype(YXModelObject::m_relinkByNameCallback)> m_relinkTableByNameCallback;
    SharedOf<decltype(YXModelObject::m_relinkByNameCallback)> m_relinkViewByNameCallback;

    SharedOf<decltype(YXDiagramModelObject::m_obtainModelObjectCopyTextCallback)>
        m_obtainModelObjectCopyTextCallback;
    SharedOf<decltype(YXDiagramModelObject::m_convertModelObjectCallback)> m_convertModelObjectCallback;
    SharedOf<decltype(YXDiagramModelObject::m_isPressTakenByResizeCallback)> m_isPressTakenByResizeCallback;

    SharedOf<decltype(YXDiagramTable::m_moveModelFieldCallback)> m_moveModelFieldCallback;
    SharedOf<decltype(YXDiagramTable::m_removeModelFieldCallback)> m_removeModelFieldCallback;
    SharedOf<decltype(YXDiagramTable::m_updateModelFieldCallback)> m_updateModelFieldCallback;
    SharedOf<decltype(YXDiagramTable::m_createModelFieldAtIndexCallback)> m_createModelFieldAtIndexCallback;
    SharedOf<decltype(YXDiagramTable::m_addModelFieldCallback)> m_addModelFieldCallback;
    SharedOf<decltype(YXDiagramTable::m_addModelSubfieldCallback)> m_addModelSubfieldCallback;
    SharedOf<decltype(YXDiagramTable::m_insertModelFieldCallback)> m_insertModelFieldCallback;
    SharedOf<decltype(YXDiagramTable::m_insertModelSubfieldCallback)> m_insertModelSubfieldCallback;
    SharedOf<decltype(YXDiagramTable::m_isRelationCreatableCallback)> m_isRelationCreatableCallback;
    SharedOf<decltype(YXDiagramTable::m_obtainNewFieldNameCallback)> m_obtainNewFieldNameCallback;

    SharedOf<decltype(YXDiagramLine::m_collectObstaclesCallback)> m_collectObstaclesCallback;
    SharedOf<decltype(YXDiagramLine::m_connectObjectCallback)> m_connectObjectCallback;
    SharedOf<decltype(YXDiagramLine::m_convertPointToObjectCallback)> m_convertPointToObjectCallback;
    SharedOf<decltype(YXDiagramLine::m_convertPointFromObjectCallback)> m_convertPointFromObjectCallback;

    SharedOf<decltype(YXDiagramRelation::m_loadRelationCallback)> m_loadRelationCallback;
    SharedOf<decltype(YXDiagramRelation::m_renameForeignKeyCallback)> m_renameForeignKeyCallback;
    SharedOf<decltype(YXDiagramRelation::m_obtainRelationByNameCallback)> m_obtainRelationByNameCallback;
    SharedOf<decltype(YXDiagramRelation::m_resolveRelationEndsCallback)> m_resolveRelationEndsCallback;
};

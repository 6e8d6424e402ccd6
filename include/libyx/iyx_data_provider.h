#pragma once

// The host's database model as the diagrams see it: the interface a host implements so that
// model boxes and relations can show, create and change its tables, views, functions and keys.

#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <bh/bh_json_forward_compatible.h>

#include <libyx/yx_export.h>

/// The host's database model, as the diagrams see it. The host implements it and hands one to each
/// diagram; the library never sets or frees the pointer. Model objects, fields and foreign keys cross it as
/// opaque handles (`void*`) that the library only stores and hands back; texts come back by value.
///
/// Creating operations take the undo and redo closures of the library's step and extend them with the
/// host's own steps (chain the old closure inside the new one), and add what they touched to `subjects`;
/// they answer null when the host refuses. Everything runs on the host's UI thread.
///
/// Without a provider the library answers for itself: identifiers are empty, names do not resolve,
/// edit-with-schema is false and the compatibility state is Unknown (3).
class YX_EXPORT IYXDataProvider
{
public:
    virtual ~IYXDataProvider() = default;

    using UndoClosure = std::function<void()>;
    using Subjects = std::unordered_set<void*>;

    /// A box is added for a model object that the diagram shows already (a load or paste): answer a handle of
    /// a copy to show instead, extending undo and redo; null keeps the box out.
    virtual void* duplicateModelObject(void* modelHandle, UndoClosure& undo, UndoClosure& redo,
                                       Subjects& subjects) = 0;
    /// A press in the table mode: make a new table and answer its handle; null when none was made (the mode
    /// still ends).
    virtual void* createModelTable(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) = 0;
    /// As `createModelTable` for a table with dimensional role 1 Dimension, 2 Fact or 3 Outrigger.
    virtual void* createModelDimensionalTable(int role, UndoClosure& undo, UndoClosure& redo,
                                              Subjects& subjects) = 0;
    /// As `createModelTable` for a table with Data Vault component 1 Hub ... 6 Reference.
    virtual void* createModelDataVaultTable(int component, UndoClosure& undo, UndoClosure& redo,
                                            Subjects& subjects) = 0;
    /// Make a field in the table `parent` (or, when parentIsField, in the structured field `parent`) at
    /// `index` (before it when insertBefore, else after it), as a sub-field when asSubfield; answer the new
    /// field's handle, null when refused.
    virtual void* createModelField(void* parent, long index, bool insertBefore, bool asSubfield,
                                   bool parentIsField, UndoClosure& undo, UndoClosure& redo) = 0;
    /// A relation was drawn on the canvas: make its foreign key and answer the handle (the line is bound to
    /// it at once). Each field list holds one name or is empty.
    virtual void* createModelRelation(void* referencingTable, std::vector<std::string>& referencingFields,
                                      std::string& referencedSchema, std::string& referencedName,
                                      std::vector<std::string>& referencedFields, UndoClosure& undo,
                                      UndoClosure& redo, Subjects& subjects) = 0;
    /// As `createModelTable` for a new view.
    virtual void* createModelView(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) = 0;
    /// As `createModelTable` for a new function (mode 43).
    virtual void* createModelFunctionForMode43(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) = 0;
    /// As `createModelTable` for a new procedure (mode 42).
    virtual void* createModelFunctionForMode42(UndoClosure& undo, UndoClosure& redo, Subjects& subjects) = 0;
    /// The model objects the host made that wait to be placed in a diagram, in the order to place them;
    /// asked when the diagram decides whether it can add model objects, and when it places them.
    virtual std::vector<void*> obtainNewModelObjects() = 0;
    /// The items a model assistant panel lists for a model object, in order.
    virtual std::vector<void*> obtainModelAssistantItems(void* modelHandle) = 0;
    /// The handles among `shownHandles` that an assistant item refers to; the diagram selects their boxes.
    virtual std::set<void*> obtainRelatedModelObjectsInSet(const std::set<void*>& shownHandles,
                                                           void* assistantItem) = 0;
    /// The label of an assistant item.
    virtual std::string obtainModelAssistantItemLabel(void* item) = 0;
    /// The value of an assistant item.
    virtual std::string obtainModelAssistantItemValue(void* item) = 0;
    /// The identifier that a box saves as its model reference.
    virtual std::string obtainModelObjectUUID(void* modelHandle) = 0;
    /// The handle of the model object with that identifier (a box being loaded); null when unknown.
    virtual void* obtainModelObjectByUUID(const std::string& identifier) = 0;
    /// The name of a model object (compared case-sensitively when a loaded relation looks for its box).
    virtual std::string obtainModelObjectName(void* modelHandle) = 0;
    /// The schema name of a model object.
    virtual std::string obtainModelObjectSchemaName(void* modelHandle) = 0;
    /// Whether the in-place name editor of that box shows and takes "schema.name".
    virtual bool isEditWithSchemaName(void* modelHandle) = 0;
    /// Read when a box is bound: the model object is an entity.
    virtual bool isEntityModelObject(void* modelHandle) = 0;
    /// Read when a box is bound: a simple entity (a relation may start on it without a field).
    virtual bool isSimpleEntityModelObject(void* modelHandle) = 0;
    /// Read when a box is bound: the model object is a collection.
    virtual bool isCollectionModelObject(void* modelHandle) = 0;
    /// True for a table; decides a table box (asked first).
    virtual bool isTable(void* modelHandle) = 0;
    /// Whether the table is modelled dimensionally (asked for old and new handle of a replaced box).
    virtual bool isDimensionalModeling(void* table) = 0;
    /// Whether the table is modelled as Data Vault (asked for old and new handle of a replaced box).
    virtual bool isDataVaultModeling(void* table) = 0;
    /// The model objects related to a table that "Add related objects" adds; order kept.
    virtual std::vector<void*> obtainRelatedModelObjectsOfTable(void* table) = 0;
    /// The structured field a field belongs to; null at top level.
    virtual void* obtainFieldContainer(void* field) = 0;
    /// The row index of the field's container; -1 at top level.
    virtual int obtainFieldContainerIndex(void* field) = 0;
    /// After a model object that the diagram does not show was replaced: the model objects whose table
    /// boxes must re-read their fields.
    virtual std::vector<void*> obtainDocumentsToRefresh(void* replacedHandle) = 0;
    /// The table of that schema and name; null when there is none.
    virtual void* obtainTableByName(const std::string& schema, const std::string& name) = 0;
    /// The view of that schema and name; null when there is none.
    virtual void* obtainViewByName(const std::string& schema, const std::string& name) = 0;
    /// A relation read from an older model file: the foreign key of that name on that table; null when
    /// none. `lookup` is the diagram's older model-file lookup, opaque to the host.
    virtual void* obtainRelationByName(std::string& schema, std::string& table, std::string& relationName,
                                       void* lookup) = 0;
    /// A field name not yet used in the table, derived from `base`.
    virtual std::string obtainNewFieldName(void* table, const std::string& base) = 0;
    /// True for a foreign key (removal from diagram and model splits the handles by it).
    virtual bool isForeignKey(void* modelHandle) = 0;
    /// The foreign keys of the table that carry the name, in the host's order.
    virtual std::vector<void*> obtainRelationsByName(void* table, const std::string& name) = 0;
    /// The foreign keys that the table holds as referencing table, in the host's order.
    virtual std::vector<void*> obtainRelationsOfTable(void* table) = 0;
    /// True when the table is the foreign key's referenced table.
    virtual bool isReferencedModelObject(void* table, void* relation) = 0;
    /// The referencing field names of a foreign key, in order.
    virtual std::vector<std::string> obtainReferencingFieldNames(void* relation) = 0;
    /// The referenced field names of a foreign key, in order.
    virtual std::vector<std::string> obtainReferencedFieldNames(void* relation) = 0;
    /// The cardinality of one end (referencing end when true): 0 none, 1 "1", 2 "*", 3 "1..*", 4 "0..1",
    /// 5 "0..*".
    virtual int obtainRelationCardinality(void* relation, bool referencingEnd) = 0;
    /// Whether a foreign key from the first table to the second may be made (asked with one table twice
    /// while the pointer is over it in the relation mode).
    virtual bool isRelationCreatable(void* referencingTable, void* referencedTable) = 0;
    /// The table that holds the foreign key.
    virtual void* obtainReferencingModelObject(void* relation) = 0;
    /// Schema and name of the foreign key's referenced table.
    virtual std::pair<std::string, std::string> obtainReferencedTableName(void* relation) = 0;
    /// True when the host's foreign key `relation` takes the place of the shown one.
    virtual bool isReplacingRelation(void* shownRelation, void* relation) = 0;
    /// True for a view; decides a view box (asked when `isTable` is false).
    virtual bool isView(void* modelHandle) = 0;
    /// The model objects related to a view that "Add related objects" adds; order kept.
    virtual std::vector<void*> obtainRelatedModelObjectsOfView(void* view) = 0;
    /// True when the first model object (a view) uses the second; asked both ways for each pair of boxes.
    virtual bool hasRelationBetween(void* user, void* used) = 0;
    /// 0 procedure, 1 function.
    virtual int obtainFunctionType(void* function) = 0;
    /// True for a function or procedure; decides a function box (asked when `isTable` and `isView` are
    /// false). Every handle the diagram places is one of the three kinds.
    virtual bool isFunction(void* modelHandle) = 0;
    /// The compatibility state of the host's model object.
    virtual BH::JsonForwardCompatible::State obtainModelObjectCompatibleState(void* modelHandle) = 0;
    /// The folder of the diagram's pictures, with its trailing separator (a picture's name is appended).
    virtual std::string obtainImageFolder() = 0;
    /// The path under which a pasted picture is stored; asked with "Image." followed by the picture's name.
    virtual std::string obtainPasteImagePath(std::string name) = 0;
};

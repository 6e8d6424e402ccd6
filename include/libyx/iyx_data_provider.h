#pragma once

// The host's database model as the diagrams see it: the interface a host implements so that
// model boxes and relations can show, create and change its tables, views, functions and keys.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <bh/bh_json_forward_compatible.h>

#include <libyx/yx_export.h>

/// What a pasted model box stands for: the schema and name of the model object it was copied from, and
/// the host's model object made or chosen for it (null when the host made nothing for it). The host fills
/// one per copied model object in `IYXDataProvider::pasteModelObjects`.
struct YXModelObjectCopyPasteInfo
{
    std::string m_schemaName;
    std::string m_name;
    void* m_modelObject = nullptr;
};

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
///
/// The operations stand in the order of the interface's slots; a host implements every one of them.
class YX_EXPORT IYXDataProvider
{
public:
    virtual ~IYXDataProvider() = default;

    using UndoClosure = std::function<void()>;
    using Subjects = std::unordered_set<void*>;
    /// Tells which savable objects of a diagram belong to a copy.
    using CopyFilter = std::function<bool(IBKJsonForwardCompatible*)>;

    // ---- Copy and paste ----

    /// A copy of diagram objects: answer the clipboard payload. `filter` tells which savable objects
    /// belong to the copy, `modelHandles` which model objects; a later `pasteModelObjects` of the payload
    /// must give `objectIdentifiers` back.
    virtual std::string obtainCopyData(CopyFilter filter, const std::vector<void*>& modelHandles,
                                       const std::vector<std::string>& objectIdentifiers) = 0;
    /// A paste: turn the payload back into a temporary `YXDiagram` of the diagram's workspace that holds
    /// the copied objects, fill `identifiers` with the objects to paste and `infos` with one record per
    /// copied model object (keyed by its identifier), extend undo and redo with the host's own model
    /// edits. Null (or anything but a diagram) ends the paste with nothing changed.
    virtual IBKJsonForwardCompatible* pasteModelObjects(const std::string& payload,
                                                        std::map<std::string, YXModelObjectCopyPasteInfo>& infos,
                                                        std::vector<std::string>& identifiers, UndoClosure& undo,
                                                        UndoClosure& redo, Subjects& subjects) = 0;
    /// As `pasteModelObjects` for a conversion paste; `map` gives model-object identifiers their handles.
    virtual IBKJsonForwardCompatible* pasteModelObjectsForConvert(const std::string& payload,
                                                                  std::map<std::string, void*>& map,
                                                                  UndoClosure& undo, UndoClosure& redo,
                                                                  Subjects& subjects) = 0;

    // ---- Creating model objects ----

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

    // ---- Model objects in general ----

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
    /// The name of a model object (compared case-sensitively when a loaded relation looks for its box);
    /// also asked of a field handle for the field's name.
    virtual std::string obtainModelObjectName(void* modelHandle) = 0;
    /// The schema name of a model object.
    virtual std::string obtainModelObjectSchemaName(void* modelHandle) = 0;
    /// Whether the in-place name editor of that box shows and takes "schema.name".
    virtual bool isEditWithSchemaName(void* modelHandle) = 0;
    /// Read when a box is bound: the model object is an entity.
    virtual bool isEntityModelObject(void* modelHandle) = 0;
    /// Read when a box is bound: a simple entity (a relation may start on it without a field).
    virtual bool isSimpleEntityModelObject(void* modelHandle) = 0;
    /// Read when a box is bound: the model object is a collection. Also asked of a field handle when its
    /// row is read: true for a field of a collection (its not-null mark reads " REQUIRED").
    virtual bool isCollectionModelObject(void* modelHandle) = 0;
    /// True for a table; decides a table box (asked first).
    virtual bool isTable(void* modelHandle) = 0;
    /// Whether the table is modelled dimensionally (asked for old and new handle of a replaced box).
    virtual bool isDimensionalModeling(void* table) = 0;
    /// Whether the table is modelled as Data Vault (asked for old and new handle of a replaced box).
    virtual bool isDataVaultModeling(void* table) = 0;

    // ---- Tables and their fields (read when a table box is bound or refreshed) ----

    /// The table's dimensional role: 0 none, 1 Dimension, 2 Fact, 3 Outrigger (meaningful while the table
    /// is modelled dimensionally).
    virtual int obtainDimensionalRole(void* table) = 0;
    /// The table's Data Vault component: 0 none, 1 Hub, 2 Link, 3 Satellite, 4 Bridge, 5 Point In Time,
    /// 6 Reference (meaningful while the table is modelled as Data Vault).
    virtual int obtainDataVaultComponent(void* table) = 0;
    /// The table's comment (shown under its name and in its hint).
    virtual std::string obtainModelObjectComment(void* table) = 0;
    /// The table's fields in display order, sub-fields of a structured field right after it; the box
    /// shows one row per handle.
    virtual std::vector<void*> obtainModelFields(void* table) = 0;
    /// True when the table's rows neither highlight nor open their editor (they then show the Default
    /// notation's texts).
    virtual bool isFieldsHighlightDisabled(void* table) = 0;
    /// The model objects related to a table that "Add related objects" adds; order kept.
    virtual std::vector<void*> obtainRelatedModelObjectsOfTable(void* table) = 0;
    /// The name by which a (nested) field is matched to the field names of a foreign key; not shown.
    virtual std::string obtainFieldLinkName(void* field) = 0;
    /// The field's type as shown after its name.
    virtual std::string obtainFieldTypeText(void* field) = 0;
    /// The field's comment (shown in the row when the diagram shows field comments, and in its hint).
    virtual std::string obtainFieldComment(void* field) = 0;
    /// The field's position in the primary key from 0; -1 when the field is not a key column.
    virtual int obtainFieldPrimaryKeyPosition(void* field) = 0;
    /// The numbers (from 0) of the alternate keys the field belongs to, in the order to show them.
    virtual std::vector<int> obtainFieldAlternateKeys(void* field) = 0;
    /// Whether the field takes null (IDEF1X marks an optional non-key field " (O)"; the not-null mark
    /// shows for the others).
    virtual bool isFieldNullable(void* field) = 0;
    /// Whether the field holds an array (its type is followed by "[]").
    virtual bool isFieldArray(void* field) = 0;
    /// Whether the field is part of a foreign key (IDEF1X marks it " (FK)").
    virtual bool isFieldForeignKey(void* field) = 0;
    /// True for a structured field (one that holds sub-fields).
    virtual bool isFieldStructured(void* field) = 0;
    /// The field's nesting level: 0 at the top level, 1 for a sub-field, and so on.
    virtual int obtainFieldDepth(void* field) = 0;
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

    // ---- Views ----

    /// True for a view; decides a view box (asked when `isTable` is false).
    virtual bool isView(void* modelHandle) = 0;
    /// The view's comment.
    virtual std::string obtainViewComment(void* view) = 0;
    /// The view's columns in order: the column name, then its second text.
    virtual std::vector<std::pair<std::string, std::string>> obtainViewColumns(void* view) = 0;
    /// How the second texts of the view's columns are shown (as markers, or as plain text).
    virtual bool hasViewColumnMarkers(void* view) = 0;
    /// The model objects related to a view that "Add related objects" adds; order kept.
    virtual std::vector<void*> obtainRelatedModelObjectsOfView(void* view) = 0;
    /// A slot the library never calls; hosts need not implement it.
    virtual void reservedDataProviderOperation() {}
    /// True when the first model object (a view) uses the second; asked both ways for each pair of boxes.
    virtual bool hasRelationBetween(void* user, void* used) = 0;

    // ---- Functions and procedures ----

    /// 0 procedure, 1 function.
    virtual int obtainFunctionType(void* function) = 0;
    /// The routine's comment.
    virtual std::string obtainFunctionComment(void* function) = 0;
    /// The routine's data type (its result).
    virtual std::string obtainFunctionDataType(void* function) = 0;
    /// The routine's parameters in order; each row holds mode, name and type (a shorter row counts the
    /// missing strings as empty).
    virtual std::vector<std::vector<std::string>> obtainFunctionParameters(void* function) = 0;
    /// True for a function or procedure; decides a function box (asked when `isTable` and `isView` are
    /// false). Every handle the diagram places is one of the three kinds.
    virtual bool isFunction(void* modelHandle) = 0;

    // ---- Saving, pictures ----

    /// The compatibility state of the host's model object (written with the box that shows it).
    virtual BH::JsonForwardCompatible::State obtainModelObjectCompatibleState(void* modelHandle) = 0;
    /// The folder of the diagram's pictures, with its trailing separator (a picture's name is appended).
    virtual std::string obtainImageFolder() = 0;
    /// A writable file path for the picture of a copy; empty means the copy carries no picture.
    virtual std::string obtainCopyImagePath() = 0;
    /// The path under which a pasted picture is stored; asked with "Image." followed by the picture's name.
    virtual std::string obtainPasteImagePath(std::string name) = 0;
};

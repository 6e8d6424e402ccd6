#pragma once

// A relation: the connector between two table boxes that stands for a foreign key of the host's
// model, with its notation and cardinalities.

#include <libyx/yx_export.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <libyx/lines/yx_cardinality_draw_info.h>
#include <libyx/lines/yx_diagram_connector.h>
#include <libyx/model/yx_model_object.h>

class YXDiagramModelObject;
class YXUnknownObject;
struct YXDiagramObjectLoadInfo;

/// The picture of one foreign key of the host's model: an elbow connector from the box of the
/// referencing table to the box of the referenced table, bound to the foreign key through its model part.
///
/// It shows the foreign key's name and at each end the cardinality the host gives, in the diagram's
/// notation. A relation read from the older model file is drawn as a plain polyline (old-version mode)
/// until its first handle drag or reroute.
class YX_EXPORT YXDiagramRelation : public YXDiagramConnector, public YXModelObject
{
public:
    YXDiagramRelation();
    /// A foreign-key line between two table boxes, not yet in a diagram.
    YXDiagramRelation(YXDiagramModelObject* referencing, YXDiagramModelObject* referenced);
    ~YXDiagramRelation() override;

    // ---- Identity, model binding ----
    /// "YXDiagramRelation".
    std::string customSerializeTypeID() override;
    /// The connector's members, then "m_refUUID": the identifier of the referencing table's model
    /// object, through which a load finds the foreign key again.
    bool customSerialize() override;
    /// The connector's members; "m_refUUID", when present, becomes the stored identifier.
    bool customDeserialize() override;
    /// "Relation" or "Foreign Key" (localised), as the model type name.
    std::string obtainDisplayTypeName() override;
    /// "Relation" for an entity, a simple entity or a collection, else "Foreign Key".
    std::string getModelObjectTypeName() override;
    /// "Edit Relation" or "Edit Foreign Key".
    std::string getDesignModelObjectActionStr() override;
    /// The line takes the host's name.
    void updateModelObjectName(std::string name) override;
    std::string obtainModelObjectName() override;
    /// Reads name, schema and flags, then both field lists and both cardinalities of the foreign key.
    void modelObjectInit(IYXDataProvider* provider) override;
    /// Re-reads the field lists and the cardinalities (not the name).
    void modelObjectReplaced(IYXDataProvider* provider) override;
    void modelObjectRenamed(IYXDataProvider* provider) override;
    /// Re-reads both cardinalities, re-lays out and repaints.
    virtual void modelRelationCardinalityChanged(IYXDataProvider* provider);
    /// Stores the box; the name moves to the end where it is connected.
    void setReferencingModelObject(YXDiagramModelObject* box);
    void setReferencedModelObject(YXDiagramModelObject* box);
    /// The line's colours, then Background: white light, (36, 36, 36) dark (fills the IDEF1X diamond).
    void addDefaultColors(YXTheme theme) override;

    // ---- Properties, actions, hints ----
    YXPropertyType obtainPropertyType(YXProperty property) override;
    std::string getPropertyValueStringInternal(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    bool getPropertyValueBoolInternal(YXProperty property) override;
    /// 16 renames the host's foreign key with the current schema.
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    void setPropertyValueBoolInternal(YXProperty property, bool value) override;
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    bool customShowHintInfo(RJHintInfo& info) override;
    /// The host opens the foreign key in its designer.
    void onDoubleClick(RJEvent event) override;

    // ---- Removal, bookkeeping, loading ----
    /// Returns withModel and adds nothing: alone, a foreign-key line leaves the diagram only with its
    /// model object.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;
    /// Adds the relation itself unless its model object is not valid.
    void obtainRelatedModelObject(std::set<YXDiagramObject*>& result) override;
    /// True while the relation's model object was found (no unknown marker).
    bool isModelObjectValid() override;
    bool isRenamable() override;
    /// Only table boxes, and a second table only when the host can relate the two.
    bool connectedObjectTryConnect(YXDiagramObject* object) override;
    bool requireConnectedObjectFullyConnectable() override;
    void followUpAfterAddDiagramObject(UndoClosureList& undo, UndoClosureList& redo) override;
    void cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo) override;
    /// Binds the foreign key; a paste without one fails, a file keeps it with the unknown marker.
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    /// The line's keys, "visible", then "sourceSchemaName" and "sourceTableName" find the foreign key.
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;
    /// The reroute ends sit on the rows of the foreign key's fields, on the sides that face each other.
    void adjustReroutePoints(RJPoint& start, RJPoint& end) override;

    // ---- Old-version mode (the connector's, switched on) ----
    bool supportsOldVersion() override;
    /// Hidden, the handles take no press.
    bool selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event) override;
    void layoutArrowForPaint() override;

    // ---- Info area: the link icon before the name ----
    /// Measures the icon's scale ("Wp" at size 14, or at the own size from 14 up while the name shows), then
    /// lays out the name and the icon.
    void layoutInfoRectsHelper() override;
    /// The icon's square before the name box (left of it in the left column).
    virtual RJRect layoutIconRect(RJRect nameRect);
    /// The name box, moved right past the icon except in the left column.
    RJRect layoutNameRect(std::string name) override;
    RJSize obtainInfoRectsMinimumSize() override;
    /// The name's part of the info area: right of the icon.
    RJRect obtainNameRectFromInfoRects(RJRect rect) override;
    /// The name box and the icon together.
    RJRect obtainInfoRects() override;
    /// The icon moves to the area's origin; an unresolved relation's marker takes its place.
    void setInfoRects(RJRect rect) override;
    /// Not while the relation is drawn or moved.
    bool canPaintNameRect() override;
    /// A relation on a diagram claims room for its name so that names do not overlap.
    bool supportOccupyNameRect() override;
    /// The line or the icon.
    bool inRect(const RJRect& rect) override;
    bool ptInRect(const RJPoint& point) override;
    RJRect obtainCopyImageRect() override;
    /// Also the question-mark marker of an unresolved relation (not in the navigator).
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;
    /// The name, then the link icon.
    void paintInfoRects(RJPainter* painter, bool forPrint) override;
    RJRect getIconRect() const { return m_iconRect; }
    double getInfoScale() const { return m_infoScale; }

    // ---- Cardinality marks ----
    /// The base layout, then the paint flags and the marks of both ends.
    void customLayout() override;
    RJRect customDirtyRect() override;
    void paintLine(RJPainter* painter, bool forPrint, RJColor color) override;
    void paintHighlight(RJPainter* painter) override;
    /// Paints one end's mark from its laid-out commands.
    virtual void paintCardinality(RJPainter* painter, int end, bool printing, bool highlight);
    /// Lays out the mark of one end (0 the first vertex, 1 the last).
    void layoutCardinalPlug(int end, int cardinality, YXCardinalityDrawInfo& info);
    /// Whether the end's straight run leaves room for a mark: 40 on a two-vertex line, else 20.
    bool needPaintCardinalPlug(int end);
    /// Lays out both marks with the cardinality each end shows (swapped when the referencing box is at
    /// the last vertex; kept when it is at neither end).
    void layoutCardinalities();

    /// The field name noted at the start (end 0) or at the end (any other value) while the relation is
    /// drawn; empty when none.
    std::string getFieldCreatingForeignKey(int end) const;
    void setFieldCreatingForeignKey(std::string name, int end);
    YXUnknownObject* getUnknownIcon() const { return m_unknownIcon; }

    // ---- Data ----
    YXDiagramModelObject* m_referencingModelObject = nullptr;
    YXDiagramModelObject* m_referencedModelObject = nullptr;
    /// `YXForeignKeyCardinality` of each end: 0 none, 1 "1", 2 "*", 3 "1..*", 4 "0..1", 5 "0..*".
    int m_referencingCardinality = 0;
    int m_referencedCardinality = 0;
    std::vector<std::string> m_referencingFieldNames;
    std::vector<std::string> m_referencedFieldNames;
    std::array<YXCardinalityDrawInfo, 2> m_cardinalityDrawInfos;
    std::array<bool, 2> m_paintCardinality{true, true};
    std::array<RJRect, 2> m_cardinalityRects;
    std::array<std::string, 2> m_fieldCreatingForeignKey;
    /// The link icon's square in the info area, and its scale (a measured text height / 13).
    RJRect m_iconRect;
    double m_infoScale = 1.0;
    /// Set by the canvas while the relation is drawn, once the pointer left the start box.
    bool m_leftStartObject = false;

    // Installed by the diagram.
    /// Binds a loaded or pasted relation to a foreign key; false when none fits.
    YXSharedCallback<YXDiagramRelation, bool(YXDiagramObjectLoadInfo*)> m_loadRelationCallback;
    YXSharedCallback<YXDiagramRelation, void(std::string, std::string)> m_renameForeignKeyCallback;
    /// The older model file: finds the foreign key by schema and table and binds it.
    YXSharedCallback<YXDiagramRelation, bool(std::string, std::string)> m_obtainRelationByNameCallback;
    /// Finds both end boxes of a relation read from an older model file.
    YXSharedCallback<YXDiagramRelation, bool()> m_resolveRelationEndsCallback;

protected:
    /// The question-mark marker child shown while the model object was not found; owned by the tree.
    YXUnknownObject* m_unknownIcon = nullptr;

private:
    template <class> friend struct YXBoxBoundFollowUps;
    int iconSide() const;
    void paintLinkIcon(RJPainter* painter, bool forPrint);
    // Both field lists and both cardinalities of the foreign key.
    void readForeignKey(IYXDataProvider* provider);
    // Enters the relation into its tables' sets, or takes it out.
    void enterBoxSets();
    void leaveBoxSets();
};

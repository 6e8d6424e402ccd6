#pragma once

// A view relation: the elbow connector from a view's box to the box of the object it reads.
// It follows the host's view dependencies.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>

#include <libyx/lines/yx_diagram_connector.h>

class YXDiagramModelObject;

/// The picture of a view's use of another model object: a grey dashed elbow connector from the view's box
/// (the reading end, vertex 0) to the box of the object it reads.
///
/// Named "VR_" + reading box + "_" + read box while both are set; it enters and leaves the boxes' view
/// relation sets itself. A view relation read from the older model file is drawn as a plain polyline
/// (old-version mode) until its first handle drag or reroute.
class YX_EXPORT YXDiagramViewRelation : public YXDiagramConnector
{
public:
    YXDiagramViewRelation();
    YXDiagramViewRelation(YXDiagramModelObject* referencing, YXDiagramModelObject* referenced);
    ~YXDiagramViewRelation() override;

    // ---- Identity and name ----
    /// "YXDiagramViewRelation".
    std::string customSerializeTypeID() override;
    /// "View Relation" (localised).
    std::string obtainDisplayTypeName() override;
    /// With both boxes set the name is "VR_" + reading name + "_" + read name, whatever text is given.
    void setName(const std::string& name) override;
    virtual void generateName();
    /// Each of them rebuilds its name (after a box at one of their ends was renamed).
    static void generateNames(const std::set<YXDiagramViewRelation*>& relations);
    virtual void setReferencingModelObject(YXDiagramModelObject* box);
    virtual void setReferencedModelObject(YXDiagramModelObject* box);
    bool isRenamable() override;
    void initEdit(RJControl* control) override;
    /// The line's colours, then Line: (153, 153, 153) in both themes.
    void addDefaultColors(YXTheme theme) override;
    /// Dashed 7 on, 3 off.
    void setupPaintLineStyle(RJPainter* painter, double width) override;

    // ---- Properties, actions, hints, double click ----
    YXPropertyType obtainPropertyType(YXProperty property) override;
    std::string getPropertyValueStringInternal(YXProperty property) override;
    bool getPropertyValueBoolInternal(YXProperty property) override;
    void setPropertyValueBoolInternal(YXProperty property, bool value) override;
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    bool customShowHintInfo(RJHintInfo& info) override;
    /// The host opens the reading box's view.
    void onDoubleClick(RJEvent event) override;

    // ---- Removal, bookkeeping, loading ----
    /// Always false and adds nothing: a view relation leaves the diagram only with a box it belongs to,
    /// or when a removal is forced.
    bool obtainRemovalInfo(bool withModel, std::set<YXDiagramObject*>& removeWith,
                           std::set<YXDiagramObject*>& keep) override;
    /// The referencing box is a and the referenced box is b.
    virtual bool compareReferencingAndReferencedModelObject(YXDiagramModelObject* a, YXDiagramModelObject* b);
    virtual bool compareReferencingAndReferencedModelObject(YXDiagramViewRelation* other);
    void followUpAfterAddDiagramObject(UndoClosureList& undo, UndoClosureList& redo) override;
    void cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo) override;
    /// The end at vertex 0 reads, the other is read; fails without both.
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    /// The line's keys, then "sourceSchemaName", "sourceViewName", "targetSchemaName", "targetObjectName".
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;

    /// A view relation on a diagram claims room for its name so that names do not overlap.
    bool supportOccupyNameRect() override;

    // ---- Old-version mode (the connector's, switched on) ----
    bool supportsOldVersion() override;
    /// Hidden, the handles take no press.
    bool selectionHandleMouseDownResponder(YXDiagramSelectionHandle* handle, RJEvent event) override;

    /// The view end and the used end.
    YXDiagramModelObject* m_referencingModelObject = nullptr;
    YXDiagramModelObject* m_referencedModelObject = nullptr;

    /// Installed by the diagram: finds both end boxes of a view relation read from an older model file.
    std::function<bool(std::string viewSchema, std::string viewName, std::string schema, std::string name)>
        m_resolveViewRelationEndsCallback;

private:
    template <class> friend struct YXBoxBoundFollowUps;
    void enterBoxSets();
    void leaveBoxSets();
};

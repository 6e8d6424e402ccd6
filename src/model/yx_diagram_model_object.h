#pragma once

// The base of the model boxes (tables, views, functions): a diagram object bound to an object of the
// host's model, with its display mode and model assistant.

#include <libyx/yx_export.h>

#include <functional>
#include <set>
#include <string>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/model/yx_model_object.h>

class IYXDataProvider;

/// How a model box is shown: chosen by the box's size (Auto), always in full (Standard) or always as a
/// small picture with its title below (Compact). Names "Auto, Standard, Compact".
enum class YXModelObjectDisplayMode : int32_t
{
    Auto = 0,
    Standard = 1,
    Compact = 2,
};

template <> struct YXEnumNames<YXModelObjectDisplayMode>
{
    static constexpr const char* list = "Auto, Standard, Compact";
};

/// The base of the table, view and function boxes: a diagram object bound to a host model object, whose
/// name and schema come from the host.
///
/// Built here: the name and schema handling and the model-binding answers the canvas relies on. The
/// box's layout, compact form, painting, the unknown-model marker and load resolution come with the
/// model boxes themselves; until then a box has no marker and answers as a plain object there.
class YX_EXPORT YXDiagramModelObject : public YXDiagramObject, public YXModelObject
{
public:
    explicit YXDiagramModelObject(YXDiagramObjectType type);
    ~YXDiagramModelObject() override;

    using YXModelObject::obtainModelObjectName;

    /// Invalidates, stores the name, marks the layout for verification, invalidates.
    void updateModelObjectName(std::string name) override;
    /// The object's name.
    std::string obtainModelObjectName() override;
    void modelObjectRenamed(IYXDataProvider* provider) override;
    /// Re-reads the schema name and repaints.
    virtual void modelObjectSchemaChanged(IYXDataProvider* provider);
    /// Nothing here (the table re-reads its dimensional and Data Vault state).
    virtual void modelObjectModelingMethodChanged(IYXDataProvider* provider);
    /// The host's identifier when bound (empty without the callback), else the stored reference.
    std::string modelObjectObtainUUID();
    /// The area, in the box's coordinates, beside which its model assistant panel is placed.
    virtual RJRect obtainModelAssistantDisplayArea();
    /// True while the box shows the marker of a model object of an unknown kind.
    virtual bool withUnknownModelObject();
    /// Adds the box itself unless it holds an unknown model object.
    void obtainRelatedModelObject(std::set<YXDiagramObject*>& result) override;
    /// A box's name changes only through the host: nothing here.
    void nameChanged() override;
    /// True while the box holds no unknown model object.
    bool isRenamable() override;
    bool isModelObjectValid() override;

    YXModelObjectDisplayMode m_displayMode = YXModelObjectDisplayMode::Auto;
    /// Installed by the diagram: the text copied for the box.
    std::function<std::string()> m_obtainModelObjectCopyTextCallback;
    /// Installed by the diagram: a replacement box of the right kind (called at load completion).
    std::function<YXDiagramModelObject*()> m_convertModelObjectCallback;

protected:
    /// The question-mark marker child shown while the model object cannot be resolved; owned by the tree.
    RJObject* m_unknownObject = nullptr;
};

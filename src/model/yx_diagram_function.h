#pragma once

// A function or procedure box: the model box that shows one function or procedure of the host's
// model.

#include <libyx/yx_export.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <rj/rj_text_draw_result.h>

#include <libyx/model/yx_diagram_model_object.h>

class RJPainter;

/// The kind of a function box: 0 procedure, 1 function.
enum class YXFunctionType : int32_t
{
    Procedure = 0,
    Function = 1,
};

/// A function or procedure box: the routine's name and comment over its parameter rows (an output
/// picture for "OUT" and "INOUT" parameters, name, type), and below a dashed separator with the kind's
/// symbol (an arrow for a function, a gear for a procedure) the routine's data type.
///
/// Everything shown comes from the host (`modelObjectInit`, `modelObjectReplaced`); a rename goes back
/// through the host. The colours follow the kind's theme rows while the box uses the theme colour; the
/// border colour is derived from the fill (`calculateBorderColor`) at the first layout and whenever the
/// colour property is set. When not every parameter fits, the last row reads "<n> more parameters..." and
/// a click on it grows the box to its fit height as one undo step "Show All Params".
///
/// Parameter modes are compared with `bhEqualStrings(mode, "OUT", false)`, which ignores case: "out" and
/// "InOut" get the output picture too. A host parameter row with fewer than three strings (mode, name,
/// type) reads the missing strings as empty.
class YX_EXPORT YXDiagramFunction : public YXDiagramModelObject
{
public:
    /// A Function with fill (229, 245, 255) and border (44, 170, 255); the border is derived from the fill
    /// at the first layout.
    YXDiagramFunction();
    ~YXDiagramFunction() override;

    // ---- Binding ----

    /// The model part, then the kind (only 0 or 1 is taken), parameters, comment and data type; a box
    /// from a file that did not record whether its colour is the theme's decides it now; the theme is
    /// applied again.
    void modelObjectInit(IYXDataProvider* provider) override;
    /// The kind (any value but 0 is a function), parameters, name, comment and data type again; a changed
    /// kind applies the theme again.
    void modelObjectReplaced(IYXDataProvider* provider) override;

    // ---- Names ----

    /// "YXDiagramFunction".
    std::string customSerializeTypeID() override;
    /// "Function", or "Procedure" for kind 0 (localised).
    std::string getModelObjectTypeName() override;
    /// "Design Function" (localised).
    std::string getDesignModelObjectActionStr() override;
    std::string obtainDisplayTypeName() override;

    // ---- Colour and theme ----

    /// The kind's Background and Border rows (any kind but 1 takes the procedure's).
    void addDefaultColors(YXTheme theme) override;
    /// ObjectColor follows Background.
    const std::map<YXProperty, YXThemeColorType>& obtainThemeMutableProperties() override;
    /// With the theme colour in use: fill and border from the theme.
    void afterApplyTheme() override;
    /// The colour, its text colour and the four gradient colours.
    void setColor(const RJColor& color) override;
    /// ObjectColor: the theme's Background and Border.
    void setPropertyValueDefaultInternal(YXProperty property) override;
    /// ObjectColor also derives the border colour.
    void setPropertyValueColorInternal(YXProperty property, const RJColor& value) override;
    /// ObjectColor: the border colour too, which the write derives and undo must give back as it was.
    void obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                std::set<YXProperty>& properties) override;
    /// The border colour that goes with a fill colour (a table of hue, saturation and value rules).
    static RJColor calculateBorderColor(const RJColor& color);
    /// True when the colour's brightness is above 190.
    static bool isBrightColor(const RJColor& color);
    /// Black and white: black on screen in the dark theme, else white; in print with the theme colour the
    /// print Background; else the colour.
    RJColor getPaintColor(bool printing);
    using RJObject::getBorderColor;
    /// Black and white: white on screen in the dark theme, else black; else the border colour.
    RJColor getBorderColor(bool printing);
    /// (2 when bold) + (2 in Classic, else 4).
    double getBorderWidth();

    // ---- Properties, actions, hint ----

    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    bool shouldTriggerShowHint(RJEvent event) override;
    bool customShowHintInfo(RJHintInfo& info) override;

    // ---- Renaming in place ----

    void onClick(RJEvent event) override;
    void initEdit(RJControl* control) override;

    // ---- Layout, sizes, "Show All Params" ----

    void customLayout() override;
    /// 64 x 64 compact; else the title and every parameter row plus the data-type row; at least 100.
    RJSize obtainFitSize() override;
    RJRect obtainModelAssistantDisplayArea() override;
    /// The box takes its fit height, as one undo step "Show All Params"; nothing when that changes nothing.
    void showAllParams();

    // ---- Painting ----

    void paintDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    void paintCompact(RJPaintConfig* config, RJRect dirtyRect) override;
    RJTextProperty getTitleTextProperty(bool printing);
    RJTextProperty getCommentTextProperty(bool printing);
    RJTextProperty getParamNameTextProperty(bool bright, bool printing);
    RJTextProperty getDataTypeTextProperty(bool bright, bool printing);

    // ---- State ----

    const std::vector<std::vector<std::string>>& getParameters() const { return m_parameters; }
    const std::vector<std::vector<RJRect>>& getParameterRects() const { return m_parameterRects; }
    const std::string& getMoreParamsText() const { return m_moreParamsText; }
    const RJRect& getMoreParamsRect() const { return m_moreParamsRect; }
    RJObject* getMoreParamsRow() const { return m_moreParamsRow; }
    bool getShowDataType() const { return m_showDataType; }
    const std::string& getDataType() const { return m_dataType; }
    RJColor getGradientTopColor() const { return m_gradientTopColor; }
    RJColor getGradientBottomColor() const { return m_gradientBottomColor; }
    RJColor getSelectedGradientTopColor() const { return m_selectedGradientTopColor; }
    RJColor getSelectedGradientBottomColor() const { return m_selectedGradientBottomColor; }

    YXFunctionType m_functionType = YXFunctionType::Function;

protected:
    /// The press, move, release, enter and leave hooks run the framework's hook, then keep the event while
    /// the box is selected; the other hooks are the inherited ones.
    InputHookAnswer obtainInputHookAnswer(RJEventResponderType slot) const override;

private:
    void readModelData(IYXDataProvider* provider);
    void setMoreParamsCallback();
    void updateTextPropertyColor();
    // String `index` of parameter row `row`; empty when the host's row is shorter.
    const std::string& parameterString(size_t row, size_t index) const;
    void paintLayoutClip(RJPainter* painter, bool printing, const RJRect& rect);
    void paintTitleBar(RJPainter* painter, bool printing, const RJRect& rect);
    void paintColumns(RJPainter* painter, bool printing, const RJRect& rect);
    void paintBlurredOverlay(RJPainter* painter, bool printing, const RJRect& rect);
    void paintKindSymbol(RJPainter* painter, double cx, double yl, const RJColor& border,
                         const RJColor& paint);
    void paintOutputPicture(RJPainter* painter, const RJRect& cell);

    RJColor m_gradientTopColor;
    RJColor m_gradientBottomColor;
    RJColor m_selectedGradientTopColor;
    RJColor m_selectedGradientBottomColor;
    bool m_borderColorPending = true;
    std::vector<std::vector<std::string>> m_parameters;
    std::vector<std::vector<RJRect>> m_parameterRects;
    RJRect m_moreParamsRect;
    std::string m_moreParamsText;
    RJObject* m_moreParamsRow = nullptr;
    bool m_showDataType = true;
    std::string m_dataType;
    RJRect m_dataTypeRect;
    RJDrawTextResult m_parameterTextResult;
    RJDrawTextResult m_parameterTypeTextResult;
};

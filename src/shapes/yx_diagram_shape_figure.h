#pragma once

// The frame of the ten pictured shapes: the figure with its caption below, above or inside it, and
// border and caption colours that follow the theme.

#include <libyx/yx_export.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <rj/rj_position.h>
#include <rj/rj_text_draw_result.h>

#include <libyx/shapes/yx_diagram_shape.h>

/// The frame of the ten pictured shapes (rectangle, ellipse, user, database, cloud, trigger, server,
/// desktop, laptop, mobile).
///
/// It owns the caption (the object's name, shown above, below or on the figure, laid out, hit-tested,
/// painted and edited in place), the painting frame that insets the content by the border and hands the
/// rest to the figure's own drawing, the colour rules of screen, print, black-and-white diagrams and the
/// navigator, and the shape properties. A figure adds its identity, sizes and outline.
///
/// Value mapping (so that a save never meets a value it cannot write): a caption position other than Top,
/// Bottom and Center is stored as Bottom; a figure with drawing variants maps a style it has no drawing
/// for to the variant that draws it (see `mapShapeStyle`).
class YX_EXPORT YXDiagramShapeFigure : public YXDiagramShape
{
public:
    /// A figure of the type with the given minimum and default sizes and keep-proportions setting.
    YXDiagramShapeFigure(YXDiagramObjectType type, RJSize minimumSize, RJSize defaultSize,
                         bool inProportions);
    ~YXDiagramShapeFigure() override;

    // ---- Member-wise JSON ----

    /// The shape's keys, then "m_showName" and "m_namePosition".
    bool customSerialize() override;
    /// Reads them back (the style mapped, the position stored without a new caption layout); the AND of
    /// every read.
    bool customDeserialize() override;

    // ---- Theme and sizes ----

    /// Border -> Border, caption -> Text: both follow the theme until the user gives them another colour.
    const std::map<YXProperty, YXThemeColorType>& obtainThemeMutableProperties() override;
    /// The base colours, with a transparent Background in both themes (a reset fill is transparent).
    void addDefaultColors(YXTheme theme) override;
    RJSize obtainMinimumSize() override { return m_minimumSize; }
    RJSize obtainDefaultSize() override { return m_defaultSize; }

    // ---- Caption ----

    /// Stores the name and lays the caption out again.
    void setName(const std::string& name) override;
    /// The base's setRect; the caption follows while the layout is marked to be verified.
    void setRect(const RJRect& rect) override;
    void textPropertyChanged() override;
    /// The figure, or the caption while it is shown (and the object visible).
    bool inRect(const RJRect& rect) override;
    bool ptInRect(const RJPoint& point) override;
    RJRect customDirtyRect() override;
    RJRect obtainCopyImageRect() override;
    /// 4: the gap between the figure and a caption above or below it.
    virtual int obtainNameRectVerticalPadding();
    /// The caption rectangle of the name, measured as one line and centred on the content rectangle.
    virtual RJRect layoutNameRect(const std::string& name);
    /// The caption's y by its position (Top, Bottom or Center).
    virtual RJRect layoutNameRectByPosition(RJRect rect);
    /// Stores the position (Bottom for one other than Top, Bottom and Center) and lays the caption out.
    virtual void setNamePosition(RJPosition position);
    /// Stores the position as setNamePosition does and leaves the caption as it is: for a reader whose
    /// object is named afterwards, naming laying the caption out from the position stored.
    void storeNamePosition(RJPosition position);
    const RJRect& getNameRect() const { return m_nameRect; }
    /// The caption positions offered to the host: Top, Bottom and Center here.
    virtual std::set<int> obtainNamePositions();

    // ---- Properties ----

    YXPropertyType obtainPropertyType(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    bool getPropertyValueBoolInternal(YXProperty property) override;
    /// ObjectColor: back to the theme's Background, that is transparent.
    void setPropertyValueDefaultInternal(YXProperty property) override;
    void setPropertyValueStringInternal(YXProperty property, const std::string& value) override;
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    void setPropertyValueBoolInternal(YXProperty property, bool value) override;
    std::set<int> getListValueIntInternal(YXProperty property) override;
    std::vector<std::pair<std::string, int>> getListValueStringIntPairInternal(YXProperty property) override;
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    /// Adds Rename while the caption shows.
    void obtainSupportedActions(std::set<YXDiagramObjectAction>& actions) override;
    /// The style property of a figure with drawing variants (user, server, mobile); Unknown here.
    virtual YXProperty obtainShapeStyleProperty();
    /// The stored form of a style value: the value itself here (figures with variants map the values they
    /// have no drawing of their own for).
    virtual YXDiagramShapeStyle mapShapeStyle(int value);

    // ---- Clicks and in-place editing of the caption ----

    /// Unlocked and on the caption: opens the editor once the event is handled.
    void onClick(RJEvent event) override;
    /// Unlocked: opens the editor once the event is handled, wherever the point is.
    void onDoubleClick(RJEvent event) override;
    void initEdit(RJControl* control) override;
    void inplaceEditRename(RJControl* control) override;
    /// The caption rectangle of the text being typed.
    void inplaceEditObtainRect(std::string text, RJRect& rect) override;
    /// Closes the editor; unless cancelled or blank, renames (as typed) as one property step when
    /// registerUndo is set, without a step otherwise.
    void inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action,
                               bool registerUndo) override;

    // ---- Painting ----

    void paintInDefault(RJPaintConfig* config, RJRect dirtyRect) override;
    void paintInNavigator(RJPaintConfig* config, RJRect dirtyRect) override;
    virtual void paintDefaultHighlight(RJPainter* painter);
    /// Strokes the current path in the border colour and width.
    virtual void paintDefaultStroke(RJPainter* painter, bool print);
    /// Fills the current path (even-odd) in the fill colour, keeping the path.
    virtual void paintDefaultFill(RJPainter* painter, bool print);
    /// The figure's drawing in the rectangle left after the border inset; nothing here.
    virtual void paintDefault(RJPainter* painter, bool print, double x, double y, double w, double h);
    /// The figure's navigator drawing; nothing here.
    virtual void paintNavigator(RJPainter* painter, double x, double y, double w, double h);
    virtual RJColor getColorForPaintDefault(bool print);
    using YXDiagramObject::getBorderColorForPaintDefault;
    virtual RJColor getBorderColorForPaintDefault(bool print);
    /// The caption's colour on screen or in print.
    RJColor getCaptionColorForPaint(bool print);
    /// The fill colour, (103,51,118) for a transparent one, through the navigator effects.
    RJColor getColorForPaintNavigator() override;
    /// Whether the diagram paints in black and white.
    bool isBlackAndWhite() const;

    /// An elliptical arc of centre (cx, cy) and radii (rx, ry) from startAngle + rotation over sweepAngle
    /// degrees, as a new subpath or joined to the current point; nothing for a radius <= 0.
    void addCircleArc(RJPainter* painter, double cx, double cy, double rx, double ry, int startAngle,
                      int sweepAngle, int rotation, bool newSubpath);
    /// The same with fractional angles.
    static void addEllipseArc(RJPainter* painter, double cx, double cy, double rx, double ry,
                              double startAngle, double sweepAngle, double rotation, bool newSubpath);

    // ---- Older model files ----

    bool loadOldModelFileFromJson(IBLJsonValue* value) override;

    /// Construction defaults: transparent fill, proportions kept, caption text centred.
    virtual void init();

    /// The caption (the object's name) is shown, hit-tested and editable.
    bool m_showName = true;
    /// Where the caption stands: Top, Bottom or Center.
    RJPosition m_namePosition = RJPosition::Bottom;

protected:
    /// The usual figure drawing: the outline built inside a state bracket, filled and stroked.
    void paintFilledOutline(RJPainter* painter, bool print, const std::function<void()>& outline);
    /// The usual navigator drawing: the outline built inside a state bracket and filled.
    void paintNavigatorOutline(RJPainter* painter, const std::function<void()>& outline);

    /// The caption rectangle, in the object's own coordinates (those of its content rectangle).
    RJRect m_nameRect;
    /// The kept result of the last caption drawing; reset at each caption layout.
    RJDrawTextResult m_nameTextResult;

private:
    RJSize m_minimumSize;
    RJSize m_defaultSize;
};

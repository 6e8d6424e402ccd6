#pragma once

// An arrow: a line with arrow heads at its ends, drawn between points of the diagram.
// The base of curves and connectors.

#include <libyx/yx_export.h>

#include <string>
#include <vector>

#include <libyx/foundation/yx_enum_names.h>
#include <libyx/lines/yx_diagram_line.h>

/// The head at an end of an arrow. Names "None, Normal, Open, Stealth, Diamond, Oval".
enum class YXArrowStyle : int32_t
{
    None = 0,
    Normal = 1,
    Open = 2,
    Stealth = 3,
    Diamond = 4,
    Oval = 5,
};
template <> struct YXEnumNames<YXArrowStyle>
{
    static constexpr const char* list = "None, Normal, Open, Stealth, Diamond, Oval";
};

/// A head laid out as a polygon, in the line's coordinates; an open one is stroked, not filled.
struct YXArrowHeadPolygon
{
    std::vector<RJDoublePoint> points;
    bool isOpen = false;
};

/// A head laid out as a circle.
struct YXArrowHeadCircle
{
    RJDoublePoint center;
    double radius = 0.0;
};

/// A line that can carry a head at each end; the base of curves and connectors.
///
/// Before each paint the heads are laid out from the path the line is about to stroke, the path is
/// shortened under each head, and the heads are painted after the line. With k = ceil(width / 2) a head is
/// 7k long and 3.5k wide on each side; a straight run needs room for both heads.
class YX_EXPORT YXDiagramArrow : public YXDiagramLine
{
public:
    YXDiagramArrow();
    ~YXDiagramArrow() override;

    /// "YXDiagramArrow".
    std::string customSerializeTypeID() override;
    /// The line's members, then "m_beginStyle" and "m_endStyle" by name.
    bool customSerialize() override;
    /// A style key is taken when its text is one of the six names; otherwise the style stays and the
    /// answer is false.
    bool customDeserialize() override;
    /// "Arrow" (localised).
    std::string obtainDisplayTypeName() override;
    YXPropertyType obtainPropertyType(YXProperty property) override;
    int getPropertyValueIntInternal(YXProperty property) override;
    /// A style outside the list is taken as None.
    void setPropertyValueIntInternal(YXProperty property, int value) override;
    void obtainSupportedProperties(std::set<YXProperty>& properties) override;
    void paintHighlight(RJPainter* painter) override;
    bool onLoadCompleted(YXDiagramObjectLoadInfo* info) override;
    /// The line's keys, then "beginStyle" and "endStyle" in lower case ("none" ... "oval").
    bool loadOldModelFileFromJson(IBLJsonValue* value) override;
    void layoutForPaint() override;
    void paintLine(RJPainter* painter, bool forPrint, RJColor color) override;

    virtual void layoutArrowForPaint();
    /// Lays out both heads and shortens the paint vertices in place.
    virtual void layoutArrowsWithVertices(std::vector<RJDoublePoint>& paintVertices,
                                          std::vector<RJDoublePoint> referenceVertices);
    virtual void paintArrow(RJPainter* painter);
    virtual void paintHighlightArrow(RJPainter* painter);

    /// 7k.
    double getArrowRequiredLength() const;
    double getHighlightArrowWidth() const { return m_lineWidth + 5.0; }
    static bool checkCanLayout(double available, double required) { return available >= required; }
    void clearArrowInfo();
    /// One head with its tip at `tip`, pointing away from `inner`; writes where the stroked line must end.
    /// False for None, and for an inner point on the tip (no direction).
    bool layoutArrow(const RJDoublePoint& tip, const RJDoublePoint& inner, int style, RJDoublePoint& lineEnd);

    const std::vector<YXArrowHeadPolygon>& getHeadPolygons() const { return m_headPolygons; }
    const std::vector<YXArrowHeadCircle>& getHeadCircles() const { return m_headCircles; }

    int m_beginStyle = static_cast<int>(YXArrowStyle::None);
    int m_endStyle = static_cast<int>(YXArrowStyle::Normal);
    std::vector<YXArrowHeadPolygon> m_headPolygons;
    std::vector<YXArrowHeadCircle> m_headCircles;

protected:
    explicit YXDiagramArrow(YXDiagramObjectType type);
};

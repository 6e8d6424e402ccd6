/*
 * Builds and paints a rounded panel that shows a model object's name over one clickable line per
 * item the data provider lists. `init` copies the name and the item texts out of the provider and
 * picks the colours, `customLayout` turns them into child labels, and `paint` draws only the
 * background before the base class runs. `init` therefore has to come before the layout. A press
 * on a line hands that item's pointer to the stored handler. Hover and enter changes are repainted
 * through the diagram behind the overlay.
 */
#include <libyx/model/yx_diagram_model_assistant.h>

#include <cmath>
#include <memory>

#include <libyx/iyx_data_provider.h>
#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_global_event_diagram.h>
#include <rj/rj_label.h>
#include <rj/rj_layout_helper.h>
#include <rj/rj_painter.h>

namespace
{
constexpr RJColor kPanelColor{230, 246, 252, 1.0};
constexpr RJColor kDarkPanelColor{11, 69, 91, 1.0};
constexpr RJColor kTextColor{0, 0, 0, 1.0};
constexpr RJColor kDarkTextColor{255, 255, 255, 1.0};
// Left and right margin of the title and the lines, and the gap above the title. In a content
// width of 200 a line is 200 - 2 * 10 = 180 wide.
constexpr int kInset = 10;
constexpr int kRowPadding = 10;
constexpr double kCornerRadius = 10.0;
constexpr int kArrowCursor = 0;
constexpr int kPointingCursor = 3;

// Frees a label or panel once the event being handled is over: a press on a line may lead the host to
// show the panels again while that line's responder is still running.
void deleteWhenIdle(RJObject* object)
{
    // Gives up the object, so the caller must not use it afterwards. Deletion is deferred only if
    // a context can be reached from the object's root; otherwise the object is deleted at once.
    RJDiagram* diagram = dynamic_cast<RJDiagram*>(object->getRoot());
    if (auto* overlay = dynamic_cast<RJGlobalEventDiagram*>(diagram); overlay && overlay->getTargetDiagram())
        diagram = overlay->getTargetDiagram();
    if (RJContext* context = diagram ? diagram->getContext() : nullptr)
        context->deleteLater(object);
    else
        delete object;
}

void setCursorOf(const RJEvent& event, int cursor)
{
    // An event without a control leaves the cursor as it is.
    if (RJControl* control = event.getControl())
        control->setCursor(cursor);
}

// Invalidates the object and has the diagram the overlay is registered on repaint it: an overlay has no
// context of its own to report to.
void repaintInDiagram(RJObject* object)
{
    // Without an overlay that has a target diagram, this invalidation is all that happens.
    object->invalidate();
    RJDiagram* holder = object->getDiagram();
    auto* overlay = dynamic_cast<RJGlobalEventDiagram*>(holder);
    RJDiagram* target = overlay ? overlay->getTargetDiagram() : nullptr;
    if (!holder || !target)
        return;
    // The overlay shares the diagram's space: its dirty region is the diagram's.
    const RJRect dirty = holder->getDirtyRect();
    // The region was copied above before this flush, so the target still receives it whatever the
    // flush does to the holder's own record.
    holder->flushDirtyRect();
    target->addDirtyRect(dirty);
    target->flushDirtyRect();
}

// A line of the panel. The framework hands a move on to the objects behind the one under the pointer,
// and the panel behind every line would put its own cursor over the line's.
class AssistantLine : public RJLabel
{
public:
    using RJLabel::RJLabel;
    bool shouldForwardEventToNeighbors(RJEvent event) override
    {
        // False for moves only; presses, enter and leave events still go on to the neighbours.
        return event.getType() != RJEventTypeMouseMoved;
    }
};

bool ignore(RJEvent)
{
    return false;
}
} // namespace

// Sets the light colours, which stay in force unless `init` is given the dark theme.
YXDiagramModelAssistant::YXDiagramModelAssistant()
{
    setColor(kPanelColor);
    m_textProperty.font.fontName = "Default";
    m_textProperty.verticalAlignment = RJTextAlignMiddle;
    m_textProperty.textColor = kTextColor;

    registerEventResponder(RJEventResponderTypeMouseMove,
                           [](RJEvent event)
                           {
                               // Puts the arrow back when the pointer goes from a line to the
                               // panel's margin or title, since a line sets the pointing cursor.
                               setCursorOf(event, kArrowCursor);
                               return false;
                           });
    // The framework hands an object its responders only; the enter hook rides on the enter responder.
    registerEventResponder(RJEventResponderTypeMouseEnter,
                           [this](RJEvent event)
                           {
                               // The hook's signature asks for this flag; neither it nor the
                               // hook's result is used here.
                               bool forward = true;
                               customMouseEnter(event, forward);
                               return false;
                           });
    for (RJEventResponderType type : {RJEventResponderTypeMouseDown, RJEventResponderTypeMouseUp,
                                      RJEventResponderTypeMouseLeave, RJEventResponderTypeMouseWheel,
                                      RJEventResponderTypeMouseDoubleClick, RJEventResponderTypeMouseDragging,
                                      RJEventResponderTypeMouseDrop, RJEventResponderTypeMouseDragEnter,
                                      RJEventResponderTypeMouseDragOver, RJEventResponderTypeMouseDragLeave})
        registerEventResponder(type, ignore);
}

YXDiagramModelAssistant::~YXDiagramModelAssistant() = default;

// Items are appended, so a second call would list the earlier ones again. The item pointers are
// kept as given and must stay valid as long as a line can be pressed. A label "Rows" with the
// value "12" becomes the line "Rows: 12".
void YXDiagramModelAssistant::init(void* modelObject, IYXDataProvider* dataProvider,
                                   std::function<void(void*)> itemHandler, YXTheme theme)
{
    // The overlay never makes a panel without both; an empty panel is the harmless answer.
    if (!modelObject || !dataProvider)
        return;
    setName(dataProvider->obtainModelObjectName(modelObject));
    for (void* item : dataProvider->obtainModelAssistantItems(modelObject))
        m_items.emplace_back(item, dataProvider->obtainModelAssistantItemLabel(item) + ": " +
                                       dataProvider->obtainModelAssistantItemValue(item));
    m_itemHandler = std::move(itemHandler);
    if (theme == YXTheme::Dark)
    {
        m_textProperty.textColor = kDarkTextColor;
        setColor(kDarkPanelColor);
    }
}

// Rebuilds all the labels on each layout, so changed items, colours or width need no separate
// update. Heights add up downwards: a title text 15.2 high gives ceil(17.2) = 18, so the first
// line starts at 18 + 10 = 28; a line text 14.3 high gives 15 + 10 = 25, so the second starts at
// 53.
void YXDiagramModelAssistant::customLayout()
{
    for (RJObject* child : removeChildren())
        deleteWhenIdle(child);
    const int width = getContentRect().width;
    std::unique_ptr<RJLayoutHelper> measurer(rjCreateLayoutHelper());

    RJTextProperty titleProperty;
    titleProperty.textColor = m_textProperty.textColor;
    titleProperty.font.bold = true;
    const int titleHeight =
        static_cast<int>(std::ceil(measurer->getTextSize(getName(), titleProperty).height + 2.0));
    auto* title = new RJLabel(getName());
    title->setTextProperty(titleProperty);
    title->setRect(RJRect(kInset, kInset, width - 2 * kInset, titleHeight));
    addChild(title);

    int y = titleHeight + kInset;
    // The host's last item is the top line.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    {
        void* item = it->first;
        const std::string& text = it->second;
        const int rowHeight =
            static_cast<int>(std::ceil(measurer->getTextSize(text, m_textProperty).height)) + kRowPadding;
        auto* line = new AssistantLine(text);
        line->setHighlightable(true);
        line->setRect(RJRect(kInset, y, width - 2 * kInset, rowHeight));
        line->setTextProperty(m_textProperty);
        line->registerEventResponder(RJEventResponderTypeMouseMove,
                                     [](RJEvent event)
                                     {
                                         setCursorOf(event, kPointingCursor);
                                         return false;
                                     });
        line->registerEventResponder(RJEventResponderTypeMouseEnter,
                                     [this, line](RJEvent)
                                     {
                                         // Works on a copy, because `m_textProperty` is shared by
                                         // all the lines and is what the leave responder restores.
                                         RJTextProperty hovered = m_textProperty;
                                         hovered.textColor = kHoveredLineColor;
                                         line->setTextProperty(hovered);
                                         repaintInDiagram(line);
                                         return false;
                                     });
        line->registerEventResponder(RJEventResponderTypeMouseLeave,
                                     [this, line](RJEvent)
                                     {
                                         line->setTextProperty(m_textProperty);
                                         repaintInDiagram(line);
                                         return false;
                                     });
        // The handler is looked up at press time, and an empty one makes the press do nothing.
        line->registerEventResponder(RJEventResponderTypeMouseDown,
                                     [this, item](RJEvent)
                                     {
                                         // A copy: the handler may lead to the panels being replaced.
                                         if (std::function<void(void*)> handler = m_itemHandler)
                                             handler(item);
                                         return false;
                                     });
        addChild(line);
        y += rowHeight;
    }
}

bool YXDiagramModelAssistant::shouldForwardEventToNeighbors(RJEvent event)
{
    // Keeps moves from reaching the objects behind the panel, which could otherwise replace its
    // cursor, as `AssistantLine` does for the panel itself.
    return event.getType() != RJEventTypeMouseMoved;
}

bool YXDiagramModelAssistant::shouldTriggerMouseDragEnter(RJEvent)
{
    return false;
}

bool YXDiagramModelAssistant::shouldTriggerMouseDragLeave(RJEvent)
{
    return false;
}

bool YXDiagramModelAssistant::customMouseEnter(RJEvent, bool&)
{
    // Raised before the repaint, so that the panel is drawn in its new place above any siblings it
    // overlaps.
    bringToFront();
    repaintInDiagram(this);
    return true;
}

void YXDiagramModelAssistant::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    // Without a painter only the background is skipped; the base class still paints.
    if (RJPainter* painter = rjCreatePainterWithObject(config, this))
    {
        const RJDoubleRect c(getContentRect());
        const double r = kCornerRadius;
        // Clockwise from the top-right corner.
        painter->newPath();
        // Angles are in degrees with y pointing down, so -90 is the top of the circle. For a 200 x
        // 100 content area at (0, 0) the centres are (190, 10), (190, 90), (10, 90) and (10, 10),
        // and the path's straight edges join the arcs. Both sides must be at least 20 long, or the
        // corners would overlap.
        painter->addArc(c.x + c.width - r, c.y + r, r, -90.0, 90.0);
        painter->appendArc(c.x + c.width - r, c.y + c.height - r, r, 0.0, 90.0);
        painter->appendArc(c.x + r, c.y + c.height - r, r, 90.0, 90.0);
        painter->appendArc(c.x + r, c.y + r, r, 180.0, 90.0);
        painter->closePath();
        painter->setColor(getColor());
        painter->fill();
        rjDestroyPainter(painter);
    }
    // Comes after the fill, so that what the base class draws is not covered by the background.
    RJObject::paint(config, dirtyRect);
}

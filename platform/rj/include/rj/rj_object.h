#pragma once

#include <rj/rj_event.h>
#include <rj/rj_json_object.h>
#include <rj/rj_types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RJPaintConfig;
class RJDiagram;

/// A node of the framework's object tree: a rectangle, colours, flags, ordered children and responders.
///
/// Coordinates: the object's rectangle (getRect) is in its parent's coordinate space. The object's own
/// space has its origin at the top-left corner of that rectangle; its children's rectangles, its content
/// rectangle, its bounding rectangle and the points given to ptInRect / inRect are in it. Padding does not
/// move the own space: it only narrows the content rectangle. The root (a diagram) defines diagram space:
/// its own space.
///
/// Ownership: the parent owns its children and deletes them when it is destroyed. addChild / insertChild
/// adopt; removeChild / removeChildren hand ownership back to the caller. Child order: index 0 is the
/// back-most, the last child the front-most (painted last, hit first).
class RJObject : public RJJsonObject
{
public:
    using Responder = std::function<bool(RJEvent)>;

    RJObject();
    ~RJObject() override;

    // ---- Tree ----
    RJObject* getParent() const { return m_parent; }
    const std::vector<RJObject*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    /// Null when index is out of range.
    RJObject* getChild(size_t index) const;
    /// -1 when child is not a child of this object.
    int getChildIndex(const RJObject* child) const;
    /// Adopts child as the front-most child (taking it from its old parent first). Ignored for null, this
    /// object or one of its ancestors.
    void addChild(RJObject* child);
    /// Adopts child at index (clamped to 0..count); same rules as addChild.
    void insertChild(RJObject* child, size_t index);
    /// Takes child out; the caller owns it afterwards. False when it is not a child.
    bool removeChild(RJObject* child);
    /// Takes every child out, in order; the caller owns them.
    std::vector<RJObject*> removeChildren();
    /// Moves a child to the front (last) / back (first) of the order.
    void bringChildToFront(RJObject* child);
    void sendChildToBack(RJObject* child);
    /// As bringChildToFront for each of `children` in order, in one pass: the listed children end up
    /// front-most in the given order, the others keep their order behind them. Entries that are not
    /// children of this object are ignored (a repeated entry counts at its last place).
    void bringChildrenToFront(const std::vector<RJObject*>& children);
    /// Moves this object to the front (last) / back (first) of its parent's children; nothing without one.
    void bringToFront();
    void sendToBack();
    /// True when this object lies (strictly) below ancestor.
    bool isDescendantOf(const RJObject* ancestor) const;
    /// The root of the tree this object is in (itself when it has no parent).
    RJObject* getRoot();
    /// The nearest RJDiagram among this object and its ancestors; null when there is none.
    RJDiagram* getDiagram();
    /// Called after the object got a new parent (or lost it: null).
    virtual void parentChanged(RJObject* oldParent) { (void)oldParent; }

    // ---- Geometry ----
    virtual RJRect getRect() const { return m_rect; }
    virtual void setRect(const RJRect& rect);
    RJPadding getPadding() const { return m_padding; }
    virtual void setPadding(const RJPadding& padding);
    /// (left, top, width - left - right, height - top - bottom) in own coordinates.
    virtual RJRect getContentRect() const;
    /// The area the object covers, in own coordinates: (0, 0, width, height) here; subclasses that paint
    /// outside their rectangle widen it.
    virtual RJRect getBoundingRect() const;

    /// A point in this object's own space expressed in the own space of ancestor (null: the parent's
    /// space; this object: unchanged). An object that is not an ancestor is treated as an unrelated
    /// object: the point goes through the common root (see translatePoint).
    RJPoint translatePointToParent(const RJPoint& point, const RJObject* ancestor = nullptr) const;
    /// A point in this object's own space expressed in descendant's own space.
    RJPoint translatePointToChild(const RJPoint& point, const RJObject* descendant) const;
    /// A point in from's own space expressed in to's own space (null means this object). Objects of
    /// different trees are related through their roots' spaces, as if both roots coincided.
    RJPoint translatePoint(const RJPoint& point, const RJObject* from, const RJObject* to) const;
    RJRect translateRectToParent(const RJRect& rect, const RJObject* ancestor = nullptr) const;
    RJRect translateRectToChild(const RJRect& rect, const RJObject* descendant) const;
    RJDoublePoint translateDoublePointToParent(const RJDoublePoint& point,
                                               const RJObject* ancestor = nullptr) const;
    RJDoublePoint translateDoublePointToChild(const RJDoublePoint& point, const RJObject* descendant) const;
    /// The own-space point expressed in the space of the tree's root (diagram space).
    RJPoint translatePointToDiagram(const RJPoint& point) const;
    RJRect translateRectToDiagram(const RJRect& rect) const;
    /// The event's mouse point, taken in the space of this object's root (diagram space, as a diagram's
    /// hooks and responders get it), expressed in this object's own space.
    RJPoint getTranslatedPointFromEvent(const RJEvent& event) const;
    /// Offset of the own space's origin in the root's space.
    RJPoint obtainOriginInRoot() const;

    // ---- Hit testing (own coordinates) ----
    /// True when the point lies in the bounding rectangle.
    virtual bool ptInRect(const RJPoint& point);
    /// True when the rectangle shares a point with the bounding rectangle.
    virtual bool inRect(const RJRect& rect);

    // ---- Attributes ----
    const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    RJColor getColor() const { return m_color; }
    virtual void setColor(const RJColor& color) { m_color = color; }
    RJColor getBackgroundColor() const { return m_backgroundColor; }
    virtual void setBackgroundColor(const RJColor& color) { m_backgroundColor = color; }
    RJColor getBorderColor() const { return m_borderColor; }
    virtual void setBorderColor(const RJColor& color) { m_borderColor = color; }
    bool getShowBorder() const { return m_showBorder; }
    virtual void setShowBorder(bool show) { m_showBorder = show; }
    RJColor getHighlightColor() const { return m_highlightColor; }
    virtual void setHighlightColor(const RJColor& color) { m_highlightColor = color; }
    RJColor getSelectionColor() const { return m_selectionColor; }
    virtual void setSelectionColor(const RJColor& color) { m_selectionColor = color; }

    bool getVisible() const { return m_visible; }
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);

    bool getHighlightable() const { return m_highlightable; }
    void setHighlightable(bool highlightable) { m_highlightable = highlightable; }
    bool getHighlighted() const { return m_highlighted; }
    /// Ignored (false stays) while the object is not highlightable; highlightChanged runs on a change.
    void setHighlighted(bool highlighted);
    bool getSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    bool getSelected() const { return m_selected; }
    /// Ignored (false stays) while the object is not selectable; selectionChanged runs on a change.
    void setSelected(bool selected);
    virtual void selectionChanged() {}
    virtual void highlightChanged() {}

    // ---- Layout and repaint ----
    bool getRequireToVerifyLayout() const { return m_requireToVerifyLayout; }
    /// Marks (or unmarks) the object for layout. Marking also marks every ancestor as holding a marked
    /// descendant, so that verifyLayout walks only the marked paths of the tree, not all of it.
    void setRequireToVerifyLayout(bool require);
    /// customLayout, then the flag is cleared, then every child whose flag is set is laid out and every
    /// child holding a marked descendant is verified.
    void layout();
    /// Lays out this object when its flag is set, else looks at the children that hold a marked
    /// descendant the same way; an unmarked subtree is not entered.
    void verifyLayout();
    /// The object's own arrangement of its parts (nothing here).
    virtual void customLayout() {}

    /// The area to repaint for this object, in own coordinates: the bounding rectangle here.
    virtual RJRect customDirtyRect();
    /// Adds customDirtyRect (in diagram space) to the owning diagram's dirty region; nothing without one.
    virtual void invalidate();
    /// invalidate, then the diagram's flushDirtyRect.
    void repaint();
    /// Adds rect (own coordinates) to the diagram's dirty region and flushes it.
    void repaintDirtyRect(const RJRect& rect);
    /// Adds rect (own coordinates) to the diagram's dirty region.
    void addDirtyRectInObject(const RJRect& rect);

    /// Paints the object. The base paints the visible children that meet dirtyRect (own coordinates)
    /// through the painting module; subclasses that override it paint their children themselves.
    virtual void paint(RJPaintConfig* config, RJRect dirtyRect);

    // ---- Events ----
    /// Sets the responder of a slot (1-14; others are ignored); a later registration replaces it, an
    /// empty function removes it. With a key filter the responder only hears events that carry all of
    /// those RJEventKey bits (0: no filter).
    void registerEventResponder(RJEventResponderType type, Responder responder, unsigned keyFilter = 0);
    void unregisterEventResponder(RJEventResponderType type);
    bool hasEventResponder(RJEventResponderType type) const;
    /// Calls the slot's responder; false when there is none or its key filter does not match.
    bool callEventResponder(RJEventResponderType type, const RJEvent& event);

    /// Responders shared by every object of a class: slot i (1-14) answers the events of that slot for
    /// an object that has not registered a responder of its own there nor unregistered the slot. Objects
    /// made by the thousand then carry no closures of their own. No key filter applies.
    struct ResponderTable
    {
        bool (*slots[15])(RJObject* self, const RJEvent& event) = {};
    };
    /// Installs the class table (not owned: a static of the class); null removes it.
    void setResponderTable(const ResponderTable* table) { m_responderTable = table; }

    /// Whether an event this object did not consume goes on to the objects under the pointer behind it.
    virtual bool shouldForwardEventToNeighbors(RJEvent event);
    /// Whether the object takes drag-enter / drag-leave events while something is dragged over it.
    virtual bool shouldTriggerMouseDragEnter(RJEvent event);
    virtual bool shouldTriggerMouseDragLeave(RJEvent event);

    /// Hooks a diagram receives before anything else of an event (see RJDiagram). forward arrives true;
    /// setting it false keeps the objects out of the event. Returning true ends the event there.
    virtual bool customMouseDown(RJEvent event, bool& forward);
    virtual bool customMouseMove(RJEvent event, bool& forward);
    virtual bool customMouseUp(RJEvent event, bool& forward);
    virtual bool customMouseEnter(RJEvent event, bool& forward);
    virtual bool customMouseLeave(RJEvent event, bool& forward);
    virtual bool customMouseWheel(RJEvent event, bool& forward);
    virtual bool customMouseDoubleClick(RJEvent event, bool& forward);
    virtual bool customMouseDragging(RJEvent event, bool& forward);
    virtual bool customMouseDrop(RJEvent event, bool& forward);
    virtual bool customMouseDragEnter(RJEvent event, bool& forward);
    virtual bool customMouseDragOver(RJEvent event, bool& forward);
    virtual bool customMouseDragLeave(RJEvent event, bool& forward);
    virtual bool customKeyDown(RJEvent event, bool& forward);
    virtual bool customKeyUp(RJEvent event, bool& forward);
    /// The hook of a responder slot (dispatch helper).
    bool callHook(RJEventResponderType type, const RJEvent& event, bool& forward);

    /// A token that turns null when the object is destroyed (for holders of plain pointers). Every call
    /// returns the same token.
    std::shared_ptr<RJObject*> obtainLifeToken() const;

    // ---- Member-wise JSON ----
    std::string customSerializeTypeID() override;
    /// Writes "m_rect", "m_name", "m_color", "m_backgroundColor", "m_borderColor", "m_showBorder",
    /// "m_visible", "m_highlightable", "m_selectable", "m_padding", then "m_children" (each child in full,
    /// when shouldSerializeChildren). Selection and highlight states are not written.
    bool customSerialize() override;
    /// Reads the same keys (absent keys keep their values; rectangle values beyond
    /// ±kRJMaxStoredCoordinate are clamped to it). Children stored with an identifier that an
    /// existing child carries are reused; the others are created by the factory; existing children that
    /// are not stored are deleted. On failure the old children stay and the new ones are deleted.
    bool customDeserialize() override;
    /// Whether customSerialize writes / customDeserialize reads the children (true here).
    virtual bool shouldSerializeChildren() const { return true; }

private:
    friend class RJDiagram;

    void detachFromParent();
    // Tells the ancestors that this object or a descendant is marked for layout.
    void markAncestorsForLayout();
    void setParentInternal(RJObject* parent);

    RJObject* m_parent = nullptr;
    std::vector<RJObject*> m_children;
    RJRect m_rect;
    RJPadding m_padding;
    std::string m_name;
    RJColor m_color{0, 0, 0, 1.0};
    RJColor m_backgroundColor{255, 255, 255, 1.0};
    RJColor m_borderColor{0, 0, 0, 1.0};
    RJColor m_highlightColor{0, 120, 215, 1.0};
    RJColor m_selectionColor{0, 120, 215, 1.0};
    bool m_showBorder = false;
    bool m_visible = true;
    bool m_highlightable = false;
    bool m_highlighted = false;
    bool m_selectable = false;
    bool m_selected = false;
    bool m_requireToVerifyLayout = false;
    // Some descendant is marked for layout (kept on every ancestor of a marked object).
    bool m_descendantNeedsLayout = false;
    // Set by RJDiagram's constructor: getDiagram runs on every invalidation, and a failing dynamic_cast
    // through a deep class tree costs more than the rest of it. (Beside the other flags: objects are
    // made by the thousand.)
    bool m_isDiagram = false;
    // Slots of the class table that were unregistered on this object (bit i: slot i).
    uint16_t m_unregisteredSlots = 0;
    struct ResponderSlot
    {
        int type = 0;
        Responder responder;
        unsigned keyFilter = 0;
    };
    // The object's own responders (usually none: most objects answer through their class table).
    std::vector<ResponderSlot> m_responders;
    const ResponderTable* m_responderTable = nullptr;
    ResponderSlot* findResponder(int type);
    // Made on the first obtainLifeToken: most objects never hand one out.
    mutable std::shared_ptr<RJObject*> m_lifeToken;
};

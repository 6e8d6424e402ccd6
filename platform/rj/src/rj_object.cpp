#include <rj/rj_object.h>

#include <rj/rj_diagram.h>
#include <rj/rj_render.h>

#include <algorithm>
#include <unordered_map>
#include <cmath>

namespace
{
bool isResponderSlot(int type)
{
    return type >= RJEventResponderTypeMouseDown && type <= RJEventResponderTypeKeyUp;
}
} // namespace

RJObject::RJObject() = default;

RJObject::~RJObject()
{
    if (m_lifeToken)
        *m_lifeToken = nullptr;
    detachFromParent();
    // Children are owned: take each out first so that its destructor finds no parent to detach from.
    std::vector<RJObject*> children;
    children.swap(m_children);
    for (RJObject* child : children)
    {
        child->m_parent = nullptr;
        delete child;
    }
}

std::shared_ptr<RJObject*> RJObject::obtainLifeToken() const
{
    if (!m_lifeToken)
        m_lifeToken = std::make_shared<RJObject*>(const_cast<RJObject*>(this));
    return m_lifeToken;
}

// ---- Tree ----

RJObject* RJObject::getChild(size_t index) const
{
    return index < m_children.size() ? m_children[index] : nullptr;
}

int RJObject::getChildIndex(const RJObject* child) const
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    return it == m_children.end() ? -1 : static_cast<int>(it - m_children.begin());
}

void RJObject::addChild(RJObject* child)
{
    insertChild(child, m_children.size());
}

void RJObject::insertChild(RJObject* child, size_t index)
{
    if (!child || child == this || isDescendantOf(child))
        return;
    RJObject* oldParent = child->m_parent;
    if (oldParent == this)
    {
        // Reordering within this object: the index counts without the child itself.
        m_children.erase(std::find(m_children.begin(), m_children.end(), child));
        index = std::min(index, m_children.size());
        m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(index), child);
        return;
    }
    child->detachFromParent();
    index = std::min(index, m_children.size());
    // Objects with children mostly hold a few: one block for the first four rather than growing 1, 2, 4.
    if (m_children.capacity() < 4)
        m_children.reserve(4);
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->m_parent = this;
    // A marked subtree stays reachable from its new root.
    if (child->m_requireToVerifyLayout || child->m_descendantNeedsLayout)
        child->markAncestorsForLayout();
    child->parentChanged(oldParent);
}

bool RJObject::removeChild(RJObject* child)
{
    if (!child || child->m_parent != this)
        return false;
    child->detachFromParent();
    child->parentChanged(this);
    return true;
}

std::vector<RJObject*> RJObject::removeChildren()
{
    std::vector<RJObject*> children;
    children.swap(m_children);
    for (RJObject* child : children)
    {
        child->m_parent = nullptr;
        child->parentChanged(this);
    }
    return children;
}

void RJObject::bringChildToFront(RJObject* child)
{
    if (child && child->m_parent == this)
        insertChild(child, m_children.size());
}

void RJObject::bringChildrenToFront(const std::vector<RJObject*>& children)
{
    // The last place of each listed child decides, as with repeated bringChildToFront calls.
    std::unordered_map<const RJObject*, size_t> place;
    place.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] && children[i]->m_parent == this)
            place[children[i]] = i;
    if (place.empty())
        return;
    std::vector<RJObject*> front;
    front.reserve(place.size());
    for (size_t i = 0; i < children.size(); ++i)
    {
        auto found = place.find(children[i]);
        if (found != place.end() && found->second == i)
            front.push_back(children[i]);
    }
    auto back = std::stable_partition(m_children.begin(), m_children.end(),
                                      [&place](RJObject* child) { return place.count(child) == 0; });
    std::copy(front.begin(), front.end(), back);
}

void RJObject::sendChildToBack(RJObject* child)
{
    if (child && child->m_parent == this)
        insertChild(child, 0);
}

void RJObject::bringToFront()
{
    if (m_parent)
        m_parent->bringChildToFront(this);
}

void RJObject::sendToBack()
{
    if (m_parent)
        m_parent->sendChildToBack(this);
}

bool RJObject::isDescendantOf(const RJObject* ancestor) const
{
    if (!ancestor)
        return false;
    for (const RJObject* p = m_parent; p; p = p->m_parent)
        if (p == ancestor)
            return true;
    return false;
}

RJObject* RJObject::getRoot()
{
    RJObject* o = this;
    while (o->m_parent)
        o = o->m_parent;
    return o;
}

RJDiagram* RJObject::getDiagram()
{
    for (RJObject* o = this; o; o = o->m_parent)
        if (o->m_isDiagram)
            return static_cast<RJDiagram*>(o);
    return nullptr;
}

void RJObject::detachFromParent()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

// ---- Geometry ----

void RJObject::setRect(const RJRect& rect)
{
    m_rect = rect;
}

void RJObject::setPadding(const RJPadding& padding)
{
    m_padding = padding;
}

RJRect RJObject::getContentRect() const
{
    const RJRect r = getRect();
    return RJRect(m_padding.left, m_padding.top,
                  rjSaturate(static_cast<long long>(r.width) - m_padding.left - m_padding.right),
                  rjSaturate(static_cast<long long>(r.height) - m_padding.top - m_padding.bottom));
}

RJRect RJObject::getBoundingRect() const
{
    const RJRect r = getRect();
    return RJRect(0, 0, r.width, r.height);
}

RJPoint RJObject::obtainOriginInRoot() const
{
    // The root's own space is diagram space: its own rectangle's position does not count.
    long long x = 0;
    long long y = 0;
    for (const RJObject* o = this; o->m_parent; o = o->m_parent)
    {
        const RJRect r = o->getRect();
        x += r.x;
        y += r.y;
    }
    return RJPoint(rjSaturate(x), rjSaturate(y));
}

RJPoint RJObject::translatePoint(const RJPoint& point, const RJObject* from, const RJObject* to) const
{
    const RJObject* source = from ? from : this;
    const RJObject* target = to ? to : this;
    if (source == target)
        return point;
    const RJPoint a = source->obtainOriginInRoot();
    const RJPoint b = target->obtainOriginInRoot();
    return RJPoint(rjSaturate(static_cast<long long>(point.x) + a.x - b.x),
                   rjSaturate(static_cast<long long>(point.y) + a.y - b.y));
}

RJPoint RJObject::translatePointToParent(const RJPoint& point, const RJObject* ancestor) const
{
    if (!ancestor)
    {
        if (!m_parent)
            return point;
        const RJRect r = getRect();
        return RJPoint(rjAddSaturated(point.x, r.x), rjAddSaturated(point.y, r.y));
    }
    return translatePoint(point, this, ancestor);
}

RJPoint RJObject::translatePointToChild(const RJPoint& point, const RJObject* descendant) const
{
    return translatePoint(point, this, descendant ? descendant : this);
}

RJRect RJObject::translateRectToParent(const RJRect& rect, const RJObject* ancestor) const
{
    const RJPoint p = translatePointToParent(RJPoint(rect.x, rect.y), ancestor);
    return RJRect(p.x, p.y, rect.width, rect.height);
}

RJRect RJObject::translateRectToChild(const RJRect& rect, const RJObject* descendant) const
{
    const RJPoint p = translatePointToChild(RJPoint(rect.x, rect.y), descendant);
    return RJRect(p.x, p.y, rect.width, rect.height);
}

RJDoublePoint RJObject::translateDoublePointToParent(const RJDoublePoint& point,
                                                     const RJObject* ancestor) const
{
    const RJPoint offset = translatePointToParent(RJPoint(), ancestor);
    return RJDoublePoint(point.x + offset.x, point.y + offset.y);
}

RJDoublePoint RJObject::translateDoublePointToChild(const RJDoublePoint& point,
                                                    const RJObject* descendant) const
{
    const RJPoint offset = translatePointToChild(RJPoint(), descendant);
    return RJDoublePoint(point.x + offset.x, point.y + offset.y);
}

RJPoint RJObject::translatePointToDiagram(const RJPoint& point) const
{
    const RJPoint origin = obtainOriginInRoot();
    return RJPoint(rjAddSaturated(point.x, origin.x), rjAddSaturated(point.y, origin.y));
}

RJRect RJObject::translateRectToDiagram(const RJRect& rect) const
{
    const RJPoint p = translatePointToDiagram(RJPoint(rect.x, rect.y));
    return RJRect(p.x, p.y, rect.width, rect.height);
}

RJPoint RJObject::getTranslatedPointFromEvent(const RJEvent& event) const
{
    const RJPoint origin = obtainOriginInRoot();
    const RJPoint p = event.getMousePoint();
    return RJPoint(rjSubtractSaturated(p.x, origin.x), rjSubtractSaturated(p.y, origin.y));
}

// ---- Hit testing ----

bool RJObject::ptInRect(const RJPoint& point)
{
    return rjPointInRect(point, getBoundingRect());
}

bool RJObject::inRect(const RJRect& rect)
{
    return rjIntersectsRect(rect, getBoundingRect());
}

// ---- Attributes ----

void RJObject::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    // The area is dirty both before (to erase) and after (to draw).
    if (m_visible)
        invalidate();
    m_visible = visible;
    if (m_visible)
        invalidate();
}

void RJObject::setHighlighted(bool highlighted)
{
    const bool value = highlighted && m_highlightable;
    if (value == m_highlighted)
        return;
    m_highlighted = value;
    highlightChanged();
}

void RJObject::setSelected(bool selected)
{
    const bool value = selected && m_selectable;
    if (value == m_selected)
        return;
    m_selected = value;
    selectionChanged();
}

// ---- Layout and repaint ----

void RJObject::setRequireToVerifyLayout(bool require)
{
    m_requireToVerifyLayout = require;
    if (require)
        markAncestorsForLayout();
}

void RJObject::markAncestorsForLayout()
{
    // An ancestor already marked has its own ancestors marked too.
    for (RJObject* ancestor = m_parent; ancestor && !ancestor->m_descendantNeedsLayout;
         ancestor = ancestor->m_parent)
        ancestor->m_descendantNeedsLayout = true;
}

void RJObject::layout()
{
    customLayout();
    m_requireToVerifyLayout = false;
    m_descendantNeedsLayout = false;
    // Only a child's own layout could mark a later sibling; with none marked there is nothing to do, and
    // no copy to make (most objects laid out during a load have no marked child).
    if (std::none_of(m_children.begin(), m_children.end(), [](const RJObject* child)
                     { return child->m_requireToVerifyLayout || child->m_descendantNeedsLayout; }))
        return;
    // Copy: a layout may add or remove children.
    const std::vector<RJObject*> children = m_children;
    for (RJObject* child : children)
    {
        if (child->m_parent != this)
            continue;
        if (child->m_requireToVerifyLayout)
            child->layout();
        else if (child->m_descendantNeedsLayout)
            child->verifyLayout();
    }
}

void RJObject::verifyLayout()
{
    if (m_requireToVerifyLayout)
    {
        layout();
        return;
    }
    if (!m_descendantNeedsLayout)
        return;
    m_descendantNeedsLayout = false;
    const std::vector<RJObject*> children = m_children;
    for (RJObject* child : children)
        if (child->m_parent == this)
            child->verifyLayout();
}

RJRect RJObject::customDirtyRect()
{
    return getBoundingRect();
}

void RJObject::addDirtyRectInObject(const RJRect& rect)
{
    // translatePoint(RJPoint(), this, getDiagram()) in one walk up the tree instead of three: layouts
    // invalidate every object they move. The sums and clamps are those of obtainOriginInRoot.
    if (rjIsEmptyRect(rect))
        return;
    long long belowX = 0;
    long long belowY = 0;
    RJObject* o = this;
    for (; o && !o->m_isDiagram; o = o->m_parent)
    {
        if (o->m_parent)
        {
            const RJRect r = o->getRect();
            belowX += r.x;
            belowY += r.y;
        }
    }
    if (!o)
        return;
    RJDiagram* diagram = static_cast<RJDiagram*>(o);
    long long aboveX = 0;
    long long aboveY = 0;
    for (; o->m_parent; o = o->m_parent)
    {
        const RJRect r = o->getRect();
        aboveX += r.x;
        aboveY += r.y;
    }
    const RJPoint offset(diagram == this ? 0
                                         : rjSaturate(static_cast<long long>(rjSaturate(belowX + aboveX)) -
                                                      rjSaturate(aboveX)),
                         diagram == this ? 0
                                         : rjSaturate(static_cast<long long>(rjSaturate(belowY + aboveY)) -
                                                      rjSaturate(aboveY)));
    diagram->addDirtyRect(rjOffsetRect(rect, offset.x, offset.y));
}

void RJObject::invalidate()
{
    addDirtyRectInObject(customDirtyRect());
}

void RJObject::repaint()
{
    invalidate();
    if (RJDiagram* diagram = getDiagram())
        diagram->flushDirtyRect();
}

void RJObject::repaintDirtyRect(const RJRect& rect)
{
    addDirtyRectInObject(rect);
    if (RJDiagram* diagram = getDiagram())
        diagram->flushDirtyRect();
}

void RJObject::paint(RJPaintConfig* config, RJRect dirtyRect)
{
    rjPaintChildren(config, this, dirtyRect);
}

// ---- Events ----

RJObject::ResponderSlot* RJObject::findResponder(int type)
{
    for (ResponderSlot& slot : m_responders)
        if (slot.type == type)
            return &slot;
    return nullptr;
}

void RJObject::registerEventResponder(RJEventResponderType type, Responder responder, unsigned keyFilter)
{
    if (!isResponderSlot(type))
        return;
    if (!responder)
    {
        unregisterEventResponder(type);
        return;
    }
    m_unregisteredSlots &= static_cast<uint16_t>(~(1u << type));
    if (ResponderSlot* slot = findResponder(type))
    {
        slot->responder = std::move(responder);
        slot->keyFilter = keyFilter;
        return;
    }
    m_responders.push_back(ResponderSlot{type, std::move(responder), keyFilter});
}

void RJObject::unregisterEventResponder(RJEventResponderType type)
{
    if (!isResponderSlot(type))
        return;
    std::erase_if(m_responders, [type](const ResponderSlot& slot) { return slot.type == type; });
    m_unregisteredSlots |= static_cast<uint16_t>(1u << type);
}

bool RJObject::hasEventResponder(RJEventResponderType type) const
{
    if (!isResponderSlot(type))
        return false;
    for (const ResponderSlot& slot : m_responders)
        if (slot.type == type)
            return true;
    return m_responderTable && m_responderTable->slots[type] && !(m_unregisteredSlots & (1u << type));
}

bool RJObject::callEventResponder(RJEventResponderType type, const RJEvent& event)
{
    if (!isResponderSlot(type))
        return false;
    if (ResponderSlot* slot = findResponder(type))
    {
        if (slot->keyFilter != 0 && !event.containsEventKey(slot->keyFilter))
            return false;
        // A copy: the responder may replace itself or destroy the object.
        Responder responder = slot->responder;
        return responder(event);
    }
    if (!m_responderTable || !m_responderTable->slots[type] || (m_unregisteredSlots & (1u << type)))
        return false;
    return m_responderTable->slots[type](this, event);
}

bool RJObject::shouldForwardEventToNeighbors(RJEvent event)
{
    (void)event;
    return true;
}

bool RJObject::shouldTriggerMouseDragEnter(RJEvent event)
{
    (void)event;
    return true;
}

bool RJObject::shouldTriggerMouseDragLeave(RJEvent event)
{
    (void)event;
    return true;
}

#define RJ_DEFAULT_HOOK(name)                                                                                \
    bool RJObject::name(RJEvent event, bool& forward)                                                        \
    {                                                                                                        \
        (void)event;                                                                                         \
        (void)forward;                                                                                       \
        return false;                                                                                        \
    }
RJ_DEFAULT_HOOK(customMouseDown)
RJ_DEFAULT_HOOK(customMouseMove)
RJ_DEFAULT_HOOK(customMouseUp)
RJ_DEFAULT_HOOK(customMouseEnter)
RJ_DEFAULT_HOOK(customMouseLeave)
RJ_DEFAULT_HOOK(customMouseWheel)
RJ_DEFAULT_HOOK(customMouseDoubleClick)
RJ_DEFAULT_HOOK(customMouseDragging)
RJ_DEFAULT_HOOK(customMouseDrop)
RJ_DEFAULT_HOOK(customMouseDragEnter)
RJ_DEFAULT_HOOK(customMouseDragOver)
RJ_DEFAULT_HOOK(customMouseDragLeave)
RJ_DEFAULT_HOOK(customKeyDown)
RJ_DEFAULT_HOOK(customKeyUp)
#undef RJ_DEFAULT_HOOK

bool RJObject::callHook(RJEventResponderType type, const RJEvent& event, bool& forward)
{
    switch (type)
    {
    case RJEventResponderTypeMouseDown:
        return customMouseDown(event, forward);
    case RJEventResponderTypeMouseMove:
        return customMouseMove(event, forward);
    case RJEventResponderTypeMouseUp:
        return customMouseUp(event, forward);
    case RJEventResponderTypeMouseEnter:
        return customMouseEnter(event, forward);
    case RJEventResponderTypeMouseLeave:
        return customMouseLeave(event, forward);
    case RJEventResponderTypeMouseWheel:
        return customMouseWheel(event, forward);
    case RJEventResponderTypeMouseDoubleClick:
        return customMouseDoubleClick(event, forward);
    case RJEventResponderTypeMouseDragging:
        return customMouseDragging(event, forward);
    case RJEventResponderTypeMouseDrop:
        return customMouseDrop(event, forward);
    case RJEventResponderTypeMouseDragEnter:
        return customMouseDragEnter(event, forward);
    case RJEventResponderTypeMouseDragOver:
        return customMouseDragOver(event, forward);
    case RJEventResponderTypeMouseDragLeave:
        return customMouseDragLeave(event, forward);
    case RJEventResponderTypeKeyDown:
        return customKeyDown(event, forward);
    case RJEventResponderTypeKeyUp:
        return customKeyUp(event, forward);
    }
    return false;
}

// ---- Member-wise JSON ----

std::string RJObject::customSerializeTypeID()
{
    return "RJObject";
}

bool RJObject::customSerialize()
{
    bool ok = RJJsonObject::customSerialize();
    ok = serializeRJRect("m_rect", m_rect) && ok;
    ok = serializeString("m_name", m_name) && ok;
    ok = serializeRJColor("m_color", m_color) && ok;
    ok = serializeRJColor("m_backgroundColor", m_backgroundColor) && ok;
    ok = serializeRJColor("m_borderColor", m_borderColor) && ok;
    ok = serializeBool("m_showBorder", m_showBorder) && ok;
    ok = serializeBool("m_visible", m_visible) && ok;
    ok = serializeBool("m_highlightable", m_highlightable) && ok;
    ok = serializeBool("m_selectable", m_selectable) && ok;
    ok = serializeRJPadding("m_padding", m_padding) && ok;
    if (shouldSerializeChildren())
        ok = serializeObjectList("m_children", m_children) && ok;
    return ok;
}

bool RJObject::customDeserialize()
{
    bool ok = RJJsonObject::customDeserialize();
    // Absent keys keep the current values; present ones must have the right kind.
    RJRect rect = m_rect;
    if (deserializeHasKey("m_rect") && !deserializeRJRect("m_rect", rect))
        ok = false;
    if (deserializeHasKey("m_name") && !deserializeString("m_name", m_name))
        ok = false;
    if (deserializeHasKey("m_color") && !deserializeRJColor("m_color", m_color))
        ok = false;
    if (deserializeHasKey("m_backgroundColor") && !deserializeRJColor("m_backgroundColor", m_backgroundColor))
        ok = false;
    if (deserializeHasKey("m_borderColor") && !deserializeRJColor("m_borderColor", m_borderColor))
        ok = false;
    if (deserializeHasKey("m_showBorder") && !deserializeBool("m_showBorder", m_showBorder))
        ok = false;
    if (deserializeHasKey("m_visible") && !deserializeBool("m_visible", m_visible))
        ok = false;
    if (deserializeHasKey("m_highlightable") && !deserializeBool("m_highlightable", m_highlightable))
        ok = false;
    if (deserializeHasKey("m_selectable") && !deserializeBool("m_selectable", m_selectable))
        ok = false;
    if (deserializeHasKey("m_padding") && !deserializeRJPadding("m_padding", m_padding))
        ok = false;
    // Stored directly: a load restores state, it is not an edit that subclasses should react to. Values
    // beyond a billion are clamped, so that edges and sums of what a file holds stay in the int range.
    auto clampCoordinate = [](int v) { return std::clamp(v, -kRJMaxStoredCoordinate, kRJMaxStoredCoordinate); };
    m_rect = RJRect(clampCoordinate(rect.x), clampCoordinate(rect.y), clampCoordinate(rect.width),
                    clampCoordinate(rect.height));
    // The padding takes part in the same sums (the content rectangle, a box's title bar below its top).
    m_padding = RJPadding(clampCoordinate(m_padding.top), clampCoordinate(m_padding.bottom),
                          clampCoordinate(m_padding.left), clampCoordinate(m_padding.right));
    if (!m_highlightable)
        m_highlighted = false;
    if (!m_selectable)
        m_selected = false;

    if (!shouldSerializeChildren() || !deserializeHasKey("m_children"))
        return ok;

    std::vector<RJObject*> newChildren;
    std::vector<RJObject*> created;
    std::vector<bool> reused;
    if (!readStoredObjectList("m_children", m_children, newChildren, created, reused))
        return false;

    // Swap in the new list; children no longer stored are deleted only once the whole load succeeded, so
    // that a later failure can put the old tree back.
    std::vector<RJObject*> oldChildren = m_children;
    std::vector<std::shared_ptr<RJObject*>> oldTokens;
    for (RJObject* child : oldChildren)
        oldTokens.push_back(child->obtainLifeToken());
    std::vector<std::shared_ptr<RJObject*>> createdTokens;
    for (RJObject* child : created)
        createdTokens.push_back(child->obtainLifeToken());

    for (RJObject* child : m_children)
        child->m_parent = nullptr;
    m_children.clear();
    for (RJObject* child : newChildren)
    {
        child->m_parent = this;
        m_children.push_back(child);
        if (child->m_requireToVerifyLayout || child->m_descendantNeedsLayout)
            child->markAncestorsForLayout();
    }

    std::shared_ptr<RJObject*> selfToken = obtainLifeToken();
    addLoadRollback(
        [selfToken, oldTokens, createdTokens]()
        {
            RJObject* self = *selfToken;
            if (!self)
                return;
            for (RJObject* child : self->m_children)
                child->m_parent = nullptr;
            self->m_children.clear();
            for (const auto& token : createdTokens)
                delete *token;
            for (const auto& token : oldTokens)
                if (RJObject* child = *token)
                {
                    child->detachFromParent();
                    child->m_parent = self;
                    self->m_children.push_back(child);
                }
        });
    std::vector<std::shared_ptr<RJObject*>> droppedTokens;
    for (size_t i = 0; i < oldChildren.size(); ++i)
        if (!reused[i])
            droppedTokens.push_back(oldTokens[i]);
    addLoadCommit(
        [droppedTokens]()
        {
            for (const auto& token : droppedTokens)
                if (RJObject* child = *token; child && !child->m_parent)
                    delete child;
        });
    return ok;
}

// Serialisation, undo hooks, the recorded rectangle, highlight state and the movement checks of
// YXDiagramObject.

#include <libyx/foundation/yx_diagram_object.h>

#include <libyx/foundation/yx_diagram_object_callbacks.h>

#include <bh/bh_assert.h>
#include <rj/rj_diagram.h>

#include <libyx/foundation/yx_diagram_selection_frame.h>
#include <libyx/foundation/yx_diagram_selection_handle.h>
#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>
#include <libyx/geometry/yx_number_bounds.h>

// ---- Member-wise JSON ----------------------------------------------------------------------------------

std::string YXDiagramObject::customSerializeTypeID()
{
    return "YXDiagramObject";
}

// Each serialize call stands to the left of `&& ok`, so a property is still written after an
// earlier one has failed. If m_bold fails, m_borderWidth, m_isLocked and m_inProportions are still
// attempted and the result is false. With the operands swapped, the first failure would skip
// everything after it.
bool YXDiagramObject::customSerialize()
{
    bool ok = RJObject::customSerialize();
    ok = serializeRJTextProperty("m_textProperty", m_textProperty) && ok;
    ok = serializeBool("m_bold", m_bold) && ok;
    ok = serializeInt64("m_borderWidth", m_borderWidth) && ok;
    ok = serializeBool("m_isLocked", m_isLocked) && ok;
    ok = serializeBool("m_inProportions", m_inProportions) && ok;
    return ok;
}

// The result is that of the base class alone. A property key that can't be read doesn't make the
// load fail, and the numeric members are bounded afterwards whether or not their key was read.
bool YXDiagramObject::customDeserialize()
{
    const bool ok = RJObject::customDeserialize();
    // Alphas beyond 0..1 would be written back as no number at all.
    for (auto [get, set] : {std::pair{&RJObject::getColor, &RJObject::setColor},
                            std::pair{&RJObject::getBorderColor, &RJObject::setBorderColor}})
    {
        RJColor color = (this->*get)();
        // The setter runs only when bounding changed the alpha. A NaN alpha compares unequal to
        // everything, so it takes this branch too.
        if (const double alpha = yx_bounds::unit(color.a); alpha != color.a)
        {
            color.a = alpha;
            (this->*set)(color);
        }
    }
    // A key that is missing or of another kind keeps the member: older snapshots load as far as they go.
    deserializeRJTextProperty("m_textProperty", m_textProperty);
    m_textProperty.font.fontSize = yx_bounds::fontSize(m_textProperty.font.fontSize);
    m_textProperty.textColor.a = yx_bounds::unit(m_textProperty.textColor.a);
    deserializeBool("m_bold", m_bold);
    deserializeInt64("m_borderWidth", m_borderWidth);
    // The bound is computed in double and cast back to whatever type the member has, so the cast
    // follows the field if its type changes.
    m_borderWidth =
        static_cast<decltype(m_borderWidth)>(yx_bounds::lineWidth(static_cast<double>(m_borderWidth)));
    deserializeBool("m_isLocked", m_isLocked);
    deserializeBool("m_inProportions", m_inProportions);
    return ok;
}

// ---- Undo overrides ----------------------------------------------------------------------------------

RJDiagram* YXDiagramObject::obtainUndoDiagram()
{
    // The diagram is reached through the parent. An object outside the tree has none, so callers
    // must test the result for null, as both undo actions below do.
    RJObject* parent = getParent();
    return parent ? parent->getDiagram() : nullptr;
}

std::vector<RJObject*> YXDiagramObject::obtainUndoObjects()
{
    // Exactly one object goes into the snapshot. The action from obtainUndoJsonStringAction
    // asserts one string to match, so an override that returns more objects needs its own action
    // as well.
    return {this};
}

YXUndoObject::UndoJsonStringAction YXDiagramObject::obtainUndoJsonStringAction()
{
    // The closure keeps a bare pointer to this object, so the object must still exist whenever the
    // undo step runs.
    return [this](YXUndoEvent, const std::vector<std::string*>& jsonStrings)
    {
        bhAssert(jsonStrings.size() == 1);
        reloadObjectJsonStrings({this}, jsonStrings);
        if (RJDiagram* diagram = obtainUndoDiagram())
            diagram->flushDirtyRect();
        // The host is told last, so its callback sees the reloaded members and not the old ones.
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_propertyChangedCallback);
    };
}

YXUndoObject::UndoCustomUseCaseAction YXDiagramObject::obtainUndoCustomUseCaseAction()
{
    return [this](YXUndoEvent event, YXUndoCustomUseCase useCase, YXUndoObjectJsonReader& reader)
    {
        // A cancelled property step has changed nothing that needs restoring here.
        if (event == YXUndoEvent::Cancel && useCase == YXUndoCustomUseCase::Property)
            return;
        // Undo, redo and the cancelling of any use case other than Property reach this point, so a
        // cancelled ObjectState step does put the saved state back.
        loadFromUndoObjectJson(useCase, reader);
        if (RJDiagram* diagram = obtainUndoDiagram())
            diagram->flushDirtyRect();
        yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_propertyChangedCallback);
    };
}

void YXDiagramObject::markUndoBeginPrepare(YXUndoCustomUseCase useCase)
{
    // A locked object opens no undo step. markUndoBegin makes the same test, so the prepare and
    // begin halves are skipped together.
    if (m_isLocked)
        return;
    YXPropertyUndoObject::markUndoBeginPrepare(useCase);
}

void YXDiagramObject::markUndoBegin(YXUndoCustomUseCase useCase)
{
    if (m_isLocked)
        return;
    YXPropertyUndoObject::markUndoBegin(useCase);
}

RJControl* YXDiagramObject::obtainTimerOwner()
{
    return obtainDefaultControl();
}

void YXDiagramObject::obtainPropertiesToSave(YXUndoCustomUseCase useCase, YXProperty property,
                                             std::set<YXProperty>& properties)
{
    YXPropertyUndoObject::obtainPropertiesToSave(useCase, property, properties);
    switch (property)
    {
    case YXProperty::ObjectSizeWidth:
    case YXProperty::ObjectSizeHeight:
    case YXProperty::ObjectFitSize:
    case YXProperty::ObjectInProportions:
        // These properties can change the rectangle, so it is saved beside the property itself. A
        // change of ObjectSizeWidth therefore also records ObjectRect, and undo restores the
        // rectangle as a whole.
        properties.insert(YXProperty::ObjectRect);
        break;
    default:
        break;
    }
}

void YXDiagramObject::obtainSubjectsToSaveForPropertyUseCase(YXProperty property, Subjects& subjects)
{
    YXPropertyUndoObject::obtainSubjectsToSaveForPropertyUseCase(property, subjects);
    switch (property)
    {
    case YXProperty::ObjectPositionX:
    case YXProperty::ObjectPositionY:
        // Moving an object also affects the lines attached to it, so the subjects come from the
        // connection helpers and not just from this object.
        obtainMoveInConnectionSubjects(subjects);
        break;
    case YXProperty::ObjectSizeWidth:
    case YXProperty::ObjectSizeHeight:
        obtainResizeInConnectionSubjects(subjects);
        break;
    case YXProperty::ObjectRect:
        // A new rectangle may differ in position, in size or in both, so the subjects of a move
        // and of a resize are both collected.
        obtainMoveInConnectionSubjects(subjects);
        obtainResizeInConnectionSubjects(subjects);
        break;
    case YXProperty::ObjectName:
    case YXProperty::ObjectLock:
    case YXProperty::ObjectInProportions:
        // The host's object list (held by the container) shows these.
        subjects.insert(static_cast<void*>(getParent()));
        break;
    default:
        subjects.insert(static_cast<void*>(this));
        break;
    }
}

void YXDiagramObject::obtainSubjectsToSaveForOtherUseCase(YXUndoCustomUseCase useCase, Subjects& subjects)
{
    YXPropertyUndoObject::obtainSubjectsToSaveForOtherUseCase(useCase, subjects);
    subjects.insert(static_cast<void*>(this));
}

YXPropertyUndoObject* YXDiagramObject::obtainPropertyUndoObjectParent()
{
    // The cast gives null when there is no parent or when the parent takes no part in property
    // undo.
    return dynamic_cast<YXPropertyUndoObject*>(getParent());
}

void YXDiagramObject::constructUndoObjectJsonHelper(YXUndoCustomUseCase useCase,
                                                    YXUndoObjectJsonWriter& writer)
{
    // Only ObjectState and GroupMember use the short form of rectangle and proportions.
    // loadFromUndoObjectJsonHelper must test for the same two cases, or one side would read keys
    // that the other never wrote.
    if (useCase != YXUndoCustomUseCase::ObjectState && useCase != YXUndoCustomUseCase::GroupMember)
    {
        YXPropertyUndoObject::constructUndoObjectJsonHelper(useCase, writer);
        return;
    }
    // The rectangle is written in global terms and read back through applyGlobalRect, so writer
    // and reader must keep to the same coordinate space.
    writer.writeObjectJsonRJRect("rectInDiagram", getGlobalRect(false));
    writer.writeObjectJsonBoolean("inProportions", m_inProportions);
}

void YXDiagramObject::loadFromUndoObjectJsonHelper(YXUndoCustomUseCase useCase,
                                                   YXUndoObjectJsonReader& reader, BLJsonValue* value)
{
    if (useCase != YXUndoCustomUseCase::ObjectState && useCase != YXUndoCustomUseCase::GroupMember)
    {
        YXPropertyUndoObject::loadFromUndoObjectJsonHelper(useCase, reader, value);
        return;
    }
    RJRect rect;
    // Each key is applied only when it can be read; otherwise the object keeps its current value.
    if (YXUndoObjectJsonReader::readRJRect(value, "rectInDiagram", rect))
        applyGlobalRect(rect);
    bool inProportions = false;
    if (YXUndoObjectJsonReader::readBool(value, "inProportions", inProportions))
        m_inProportions = inProportions;
}

// ---- Recorded rectangle ------------------------------------------------------------------------------

void YXDiagramObject::scaleRect(RJRect, RJRect) {}

void YXDiagramObject::prepareOriginalRectInfo()
{
    // Must run before the change begins, since finalizeOriginalRectInfo compares the rectangle at
    // that time with this one.
    m_originalRect = getGlobalRect(false);
}

void YXDiagramObject::finalizeOriginalRectInfo(UndoClosure& undo, UndoClosure& redo, Subjects& subjects)
{
    const RJRect original = m_originalRect;
    const RJRect current = getGlobalRect(false);
    // An unchanged rectangle adds neither closures nor subjects, so a drag that ends where it
    // began contributes nothing here.
    if (current == original)
        return;
    setGlobalRectClosures(original, current, undo, redo);
    // Going from 100 by 50 at x 0 to 100 by 50 at x 20 adds the closures only. Going to 120 by 50
    // also adds the subjects of a resize.
    if (current.getSize() != original.getSize())
        obtainResizeInConnectionSubjects(subjects);
}

// ---- Highlight sources and state ---------------------------------------------------------------------

void YXDiagramObject::addHighlightSrc(YXDiagramObjectHighlightMode mode, RJObject* source)
{
    // The record is created with the first source. The other highlight methods read a null pointer
    // as no sources and no modes.
    if (!m_highlightSources)
        m_highlightSources = std::make_unique<HighlightSources>();
    m_highlightSources->sourcesByMode[mode].insert(source);
    refreshHighlightState();
}

void YXDiagramObject::removeHighlightSrc(YXDiagramObjectHighlightMode mode, RJObject* source)
{
    // A source that is not there changes no mode: nothing to refresh or repaint. Every end a load
    // attaches asks its object twice to drop a line that never lit it.
    if (!m_highlightSources)
        return;
    auto found = m_highlightSources->sourcesByMode.find(mode);
    // The erase in this condition is the removal itself. It runs only when the mode was found, and
    // a count of zero means the source was not there.
    if (found == m_highlightSources->sourcesByMode.end() || found->second.erase(source) == 0)
        return;
    refreshHighlightState();
}

void YXDiagramObject::clearHighlightSrc(YXDiagramObjectHighlightMode mode)
{
    if (m_highlightSources)
    {
        auto found = m_highlightSources->sourcesByMode.find(mode);
        // The mode stays in the map with an empty collection, which refreshHighlightState does not
        // count as lit.
        if (found != m_highlightSources->sourcesByMode.end())
            found->second.clear();
    }
    // Unlike removeHighlightSrc, this refreshes even when nothing was cleared, so the object is
    // repainted on each call.
    refreshHighlightState();
}

bool YXDiagramObject::containHighlightSrc(YXDiagramObjectHighlightMode mode, RJObject* source)
{
    if (!m_highlightSources)
        return false;
    auto found = m_highlightSources->sourcesByMode.find(mode);
    return found != m_highlightSources->sourcesByMode.end() && found->second.count(source) > 0;
}

bool YXDiagramObject::containHighlightMode(YXDiagramObjectHighlightMode mode)
{
    // This looks at the derived modes, which are empty while highlighting is disabled.
    // containHighlightSrc looks at the recorded sources and can still answer true then.
    return m_highlightSources && m_highlightSources->modes.count(mode) > 0;
}

const std::set<YXDiagramObjectHighlightMode>& YXDiagramObject::getHighlightModes() const
{
    // A shared empty set lets the method return a reference without creating the record.
    static const std::set<YXDiagramObjectHighlightMode> kNone;
    return m_highlightSources ? m_highlightSources->modes : kNone;
}

void YXDiagramObject::defaultHighlightChanged()
{
    // Read before the host callback, so the selection frame receives the state that caused this
    // notification even if the callback changes the sources.
    const bool highlighted = isDefaultHighlighted();
    yxInvokeObjectCallback(this, &YXDiagramObjectCallbacks::m_defaultHighlightChangedCallback);
    if (m_selectionFrame)
        m_selectionFrame->setHighlighted(highlighted);
    // A copy: a connector may change the map while it updates its own highlight.
    const auto connectors = m_connectorPoints;
    for (const auto& entry : connectors)
        entry.first->connectedObjectHighlightChanged(this);
}

void YXDiagramObject::refreshHighlightState()
{
    // Has to be read before the modes are cleared below, because isDefaultHighlighted is computed
    // from them.
    const bool was = isDefaultHighlighted();
    bool lit = false;
    if (m_highlightSources)
    {
        std::set<YXDiagramObjectHighlightMode>& modes = m_highlightSources->modes;
        modes.clear();
        // Disabling leaves the modes empty but keeps the sources, so enableHighlight brings back
        // whatever is still registered.
        if (m_isHighlightEnabled)
        {
            for (const auto& [mode, sources] : m_highlightSources->sourcesByMode)
            {
                if (!sources.empty())
                    modes.insert(mode);
            }
        }
        lit = !modes.empty();
    }
    setHighlighted(lit);
    // Only a change of the default state is announced. An object lit by Group that gains Default
    // was and stays highlighted, so no one is told. One that gains only ConnectOver is lit through
    // setHighlighted, again without a notification.
    if (isDefaultHighlighted() != was)
        defaultHighlightChanged();
    invalidate();
}

bool YXDiagramObject::isDefaultHighlighted()
{
    // An object being created counts as highlighted without any source, even while highlighting is
    // disabled.
    return m_isCreating || containHighlightMode(YXDiagramObjectHighlightMode::Default) ||
           containHighlightMode(YXDiagramObjectHighlightMode::Group);
}

void YXDiagramObject::resetDefaultHighlight()
{
    clearHighlightSrc(YXDiagramObjectHighlightMode::Default);
}

void YXDiagramObject::enableHighlight()
{
    if (m_isHighlightEnabled)
        return;
    m_isHighlightEnabled = true;
    refreshHighlightState();
}

void YXDiagramObject::disableHighlight()
{
    if (!m_isHighlightEnabled)
        return;
    m_isHighlightEnabled = false;
    refreshHighlightState();
}

void YXDiagramObject::showHighlightConnectOver()
{
    // The call climbs through the enclosing groups, so each one up the chain is lit as well.
    // hideHighlightConnectOver climbs the same way to undo it.
    if (YXDiagramObject* group = obtainTargetGroupObject(nullptr))
        group->showHighlightConnectOver();
    addHighlightSrc(YXDiagramObjectHighlightMode::ConnectOver, this);
}

void YXDiagramObject::hideHighlightConnectOver()
{
    if (YXDiagramObject* group = obtainTargetGroupObject(nullptr))
        group->hideHighlightConnectOver();
    // The object is its own source here, so ConnectOver stays lit if another source has raised it
    // too.
    removeHighlightSrc(YXDiagramObjectHighlightMode::ConnectOver, this);
}

void YXDiagramObject::showHighlightDragOver()
{
    addHighlightSrc(YXDiagramObjectHighlightMode::DragOver, this);
}

void YXDiagramObject::hideHighlightDragOver()
{
    removeHighlightSrc(YXDiagramObjectHighlightMode::DragOver, this);
}

void YXDiagramObject::showHighlightLock()
{
    if (m_isLockHighlightShown)
        return;
    // Recorded even when there is no frame to show, so that a later hideHighlightLock gets past
    // its own test and resets the flag.
    m_isLockHighlightShown = true;
    if (!m_selectionFrame && !m_selectionFramePutOff)
        return;
    // The frame may still be only put off, with the member null, so it is fetched through the
    // getter. The direct use of m_selectionFrame below relies on the getter having filled it.
    getSelectionFrame()->setVisible(true);
    for (YXDiagramSelectionHandle* handle : m_selectionHandles)
        handle->setLockHighlighted(true);
    m_selectionFrame->invalidate();
}

void YXDiagramObject::hideHighlightLock()
{
    if (!m_isLockHighlightShown)
        return;
    m_isLockHighlightShown = false;
    if (!m_selectionFrame)
        return;
    // The frame goes back to following the selection: a selected object keeps it, an unselected
    // one loses it.
    m_selectionFrame->setVisible(getSelected());
    for (YXDiagramSelectionHandle* handle : m_selectionHandles)
        handle->setLockHighlighted(false);
    m_selectionFrame->invalidate();
}

// ---- Movement and reorder checks ---------------------------------------------------------------------

namespace
{
// Asks every connector attached to object except the requester. Without blockers the first refusal ends
// the round; with blockers every connector is asked so that each can record what blocks it.
template <class Ask>
bool askAttachedConnectors(const YXDiagramObject& object, YXDiagramObject* requester,
                           std::set<YXDiagramObject*>* blockers, Ask ask)
{
    // A copy: answering may change the attachments of a connector.
    const auto connectors = object.getConnectorPoints();
    bool answer = true;
    for (const auto& entry : connectors)
    {
        YXDiagramObject* connector = entry.first;
        // A connector that started the check is not asked about its own request.
        if (connector == requester)
            continue;
        // Asked in a statement of its own, because `answer && ask(connector)` would stop asking
        // after the first refusal. With answers no, yes, no and a blocker set, all three
        // connectors are asked and the result is false; without the set only the first is.
        const bool agreed = ask(connector);
        answer = answer && agreed;
        if (!agreed && !blockers)
            return false;
    }
    // An object with no attached connectors gets true.
    return answer;
}
} // namespace

namespace
{
// A locked or unknown object refuses (and is its own blocker); then the attached connectors are asked.
template <class Ask>
bool askSelfAndConnectors(YXDiagramObject& object, YXDiagramObject* requester,
                          std::set<YXDiagramObject*>* blockers, Ask ask)
{
    bool answer = true;
    if (object.isLocked() || object.isUnknown())
    {
        if (!blockers)
            return false;
        blockers->insert(&object);
        answer = false;
    }
    // Evaluated before it is combined with the object's own answer, so a locked object still
    // collects the blockers among its connectors.
    const bool connectorsAgree = askAttachedConnectors(object, requester, blockers, ask);
    return answer && connectorsAgree;
}
} // namespace

bool YXDiagramObject::checkMovable(YXDiagramObject* requester, std::set<YXDiagramObject*>* blockers)
{
    // The connectors are told about this object, not about the original requester. checkResizable
    // differs only in the question it puts to them.
    return askSelfAndConnectors(*this, requester, blockers,
                                [&](YXDiagramObject* connector)
                                { return connector->connectedObjectRequestMove(this, blockers); });
}

bool YXDiagramObject::checkResizable(YXDiagramObject* requester, std::set<YXDiagramObject*>* blockers)
{
    return askSelfAndConnectors(*this, requester, blockers,
                                [&](YXDiagramObject* connector)
                                { return connector->connectedObjectRequestResize(this, blockers); });
}

bool YXDiagramObject::checkReorderable(YXDiagramObject* requester, RJObject* target,
                                       std::set<YXDiagramObject*>* blockers)
{
    // Refusals gather here so that, when a blocker set is given, the later checks still run and
    // add their own entries.
    bool answer = true;
    if (auto* parentObject = dynamic_cast<YXDiagramObject*>(getParent());
        parentObject && parentObject->asDiagramGroup() && parentObject->isUnknown())
        answer = false;
    if (auto* targetObject = dynamic_cast<YXDiagramObject*>(target);
        targetObject && targetObject->isUnknown())
    {
        if (blockers)
            blockers->insert(targetObject);
        answer = false;
    }
    // Tested before the own-container exception, so a locked or unknown object is refused even
    // when the target is its present parent.
    if (m_isLocked || isUnknown())
    {
        if (!blockers)
            return false;
        blockers->insert(this);
        answer = false;
    }
    else
    {
        // Staying in its own container is always allowed.
        if (target == getParent())
            return true;
        // A refusal due to the parent or the target is held back until here, because the
        // own-container case above takes precedence over it.
        if (!blockers && !answer)
            return false;
    }
    // Called on its own line so that the target is checked even after an earlier refusal. If it
    // refuses, this object is recorded as the blocker, not the target.
    const bool targetAllowed = checkReorderTarget(target);
    answer = answer && targetAllowed;
    if (!targetAllowed && blockers)
        blockers->insert(this);
    if (!blockers && !answer)
        return false;
    // The connectors come last, so without a blocker set they are asked only once everything else
    // has agreed.
    const bool connectorsAgree =
        askAttachedConnectors(*this, requester, blockers,
                              [&](YXDiagramObject* connector)
                              { return connector->connectedObjectRequestReorder(this, target, blockers); });
    return answer && connectorsAgree;
}

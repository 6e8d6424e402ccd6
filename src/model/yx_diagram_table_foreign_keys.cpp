// YXDiagramTable: what the table does for relations. The rows of a relation's fields give its attach
// point and the rectangle it is rerouted to; rows light up under the pointer, under a relation being
// drawn and under highlighted relations (counted, so that a row stays lit while any relation lights it);
// a relation drawn from a field to no row of this table creates the referencing field.

#include <libyx/model/yx_diagram_table.h>

#include <algorithm>

#include <bh/bh_string.h>

#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_table_field.h>

namespace
{
// The reference points into the row's own field record, so it must not be kept longer than that
// record lives.
const std::string& linkNameOf(YXDiagramTableField* row)
{
    return row->getFieldInfo().linkName;
}

// Invalidates even when the state does not change, so a call on a row that is already dark still
// asks for a repaint.
void light(RJObject* object, bool on)
{
    object->setHighlighted(on);
    object->invalidate();
}

// Integer division rounds down: a row at y 10 with height 25 gives 22.
int midY(RJRect r)
{
    return r.y + r.height / 2;
}

// The free end of a relation being drawn over the rows: every lit row goes dark (except the start row of
// a self-relation, `keepLit`), the first visible row whose height range holds y is noted and lit; once a
// hidden row was met the more text stands for the rest, where the walk ends (noting the empty name when
// asked). Answers whether a row was taken.
bool walkRowsForFreeEnd(const std::vector<YXDiagramTableField*>& rows, RJRect moreText,
                        YXDiagramRelation* relation, int index, int y, const std::string* keepLit,
                        bool emptyNoteOnMore)
{
    bool taken = false;
    bool hiddenMet = false;
    for (YXDiagramTableField* row : rows)
    {
        // Runs before the check on `taken`, so rows after the taken one go dark too; breaking out
        // at the first hit would leave an earlier highlight behind.
        if (row->getHighlighted() && !(keepLit && linkNameOf(row) == *keepLit))
            light(row, false);
        // Once set it stays set: a visible row that follows a hidden one is no longer tested
        // against y.
        if (!row->isVisible())
            hiddenMet = true;
        if (taken)
            continue;
        if (hiddenMet)
        {
            if (y >= moreText.y && y <= moreText.y + moreText.height)
            {
                if (emptyNoteOnMore)
                    relation->setFieldCreatingForeignKey("", index);
                break;
            }
            continue;
        }
        const RJRect r = row->getRect();
        // Both edges count, so touching rows share a line. With rows at 20 to 40 and 40 to 60, y
        // 40 takes the upper one, because `taken` skips the rest.
        if (y >= r.y && y <= r.y + r.height)
        {
            // The end at `index` now carries this row's link name. The row may have been darkened
            // a few lines above in the same pass, so it has to be lit after that step.
            relation->setFieldCreatingForeignKey(linkNameOf(row), index);
            light(row, true);
            taken = true;
        }
    }
    // False also when the more text was hit, which lets connectorPointSave clear the name in that
    // case as well.
    return taken;
}
} // namespace

// Without a callback the base name comes back unchanged, so it may equal the name of an existing
// field.
std::string YXDiagramTable::newTableFieldName(std::string base)
{
    return m_obtainNewFieldNameCallback ? m_obtainNewFieldNameCallback(base) : base;
}

// Ignores case and compares the displayed name, not the link name. The first match in layout order
// wins; null when there is none.
YXDiagramTableField* YXDiagramTable::getTableFieldWithName(std::string name)
{
    for (YXDiagramTableField* row : m_layoutFields)
    {
        if (bhEqualStringsCI(row->getFieldInfo().name, name))
            return row;
    }
    return nullptr;
}

// The walk does not stop at a match, so for a relation over several fields the last matching row
// in layout order gives the rectangle. A null relation or no matching row gives the default
// rectangle, which is not shifted even when `global` is set.
RJRect YXDiagramTable::tableFieldRectForForeignKey(YXDiagramRelation* relation, bool referenced, bool global)
{
    RJRect result;
    if (!relation)
        return result;
    const std::vector<std::string>& names =
        referenced ? relation->m_referencedFieldNames : relation->m_referencingFieldNames;
    // The offset is read only for a global answer. For a table at (100, 50), a row rectangle at
    // (0, 40) becomes (100, 90) with its size unchanged.
    const RJRect own = global ? getGlobalRect(false) : RJRect();
    auto moved = [&own](RJRect r) { return RJRect(r.x + own.x, r.y + own.y, r.width, r.height); };
    for (YXDiagramTableField* row : m_layoutFields)
    {
        for (const std::string& name : names)
        {
            if (!bhEqualStringsCI(name, linkNameOf(row)))
                continue;
            // A hidden row counts only if the more line stands for it; rows hidden for another
            // reason give no rectangle.
            if (row->isVisible() || isRowUnderMoreLine(row))
                result = moved(obtainRowRectForRelation(row));
        }
    }
    return result;
}

// Gives the point where the relation meets this table: x is the left or right side, y the middle
// of the first row named by the relation. The point is built in the table's own space and
// converted at the end if `global` is set.
RJPoint YXDiagramTable::relationConnectPtForTable(YXDiagramRelation* relation, bool referenced, bool global)
{
    const std::vector<std::string>* names = nullptr;
    RJRect otherRect;
    bool found = false;
    RJPoint end;
    RJPoint neighbour;
    YXDiagramObject* endObject = nullptr;
    if (relation && relation->m_vertices.size() >= 2)
    {
        const auto& V = relation->m_vertices;
        // The vertices run from the referencing end to the referenced end, so this case reads the
        // front pair and the other one the back pair. The relation must also be registered with
        // the table in that role, otherwise neither case applies.
        if (!referenced && m_referencingRelations.count(relation))
        {
            found = true;
            names = &relation->m_referencingFieldNames;
            end = V.front();
            neighbour = V[1];
            if (relation->m_referencedModelObject)
                otherRect = relation->m_referencedModelObject->getRect();
            endObject = relation->obtainConnectedObject(0);
        }
        else if (referenced && m_referencedRelations.count(relation))
        {
            found = true;
            names = &relation->m_referencedFieldNames;
            end = V.back();
            neighbour = V[V.size() - 2];
            if (relation->m_referencingModelObject)
                otherRect = relation->m_referencingModelObject->getRect();
            endObject = relation->obtainConnectedObject(relation->obtainConnectorLastIndex());
        }
    }
    const RJRect bounds = getBoundingRect();
    const RJRect own = getRect();
    int x = 0;
    // With the end attached here, the line's next vertex picks the side: end x 300 and neighbour x
    // 250 give the left side, while an equal x gives the right.
    if (found && endObject == this)
        x = neighbour.x < end.x ? 0 : bounds.x + bounds.width;
    else
        x = otherRect.x + otherRect.width / 2 < own.x + own.width / 2 ? 0 : bounds.x + bounds.width;
    // Stays 0, the top of the table, when no row matches.
    int y = 0;
    for (YXDiagramTableField* row : m_layoutFields)
    {
        const bool named = names && std::any_of(names->begin(), names->end(), [row](const std::string& name)
                                                { return bhEqualStringsCI(name, row->getFieldInfo().name); });
        if (named)
        {
            y = midY(obtainRowRectForRelation(row));
            break;
        }
    }
    RJPoint point(x, y);
    if (global)
        point = getGlobalPointByObjectPoint(point, false);
    return point;
}

void YXDiagramTable::createTableFieldForNewForeignKey(YXDiagramRelation* relation,
                                                      std::function<void()>& undo,
                                                      std::function<void()>& redo,
                                                      std::unordered_set<void*>& subjects)
{
    if (!relation)
        return;
    const int last = relation->obtainConnectorLastIndex();
    // Left empty unless the relation's last end is on this table, which makes the check below
    // return.
    const std::string fromOther = relation->obtainConnectedObject(last) == this
                                      ? relation->getFieldCreatingForeignKey(0)
                                      : std::string();
    // Defined only for a relation drawn from a field of another table to no row of this one.
    if (fromOther.empty() || !relation->getFieldCreatingForeignKey(last).empty())
        return;
    if (!m_createModelFieldAtIndexCallback)
        return;
    void* field = m_createModelFieldAtIndexCallback(-1, undo, redo);
    // The steps are stored before the update is tried, because the refusal path at the end runs
    // `createUndo` from this record.
    obtainPendingFieldSteps().createUndo = undo;
    obtainPendingFieldSteps().createRedo = redo;
    if (!m_updateModelFieldCallback || !field)
        return;
    const std::string name = newTableFieldName(fromOther);
    // Stays empty when the start is not a table or has no row of that name; the update is still
    // tried with it.
    std::string typeText;
    if (auto* source = dynamic_cast<YXDiagramTable*>(relation->obtainConnectedObject(0)))
    {
        if (YXDiagramTableField* row = source->getTableFieldWithName(fromOther))
            typeText = row->getFieldInfo().typeText;
    }
    if (m_updateModelFieldCallback(field, name, typeText, false, false))
    {
        // Noting the name on the last end also makes a second call for the same relation return
        // early, so the field is not created twice. The model object joins the subjects only on
        // success.
        relation->setFieldCreatingForeignKey(name, last);
        subjects.insert(m_modelObject);
        return;
    }
    // Refused: the created field (and any growth) goes again.
    if (m_pendingFieldSteps && m_pendingFieldSteps->expandUndo)
        m_pendingFieldSteps->expandUndo();
    if (m_pendingFieldSteps && m_pendingFieldSteps->createUndo)
        m_pendingFieldSteps->createUndo();
}

// The point must be in the same space as the row rectangles. The row remembered here is the one
// connectorTryConnect later starts a relation from, so this has to run first.
void YXDiagramTable::highlightTableFieldWithPointInTable(RJPoint point)
{
    m_connectOverField = nullptr;
    for (YXDiagramTableField* row : m_layoutFields)
    {
        const bool over = rjPointInRect(point, row->getRect());
        light(row, over);
        if (over)
            m_connectOverField = row;
    }
}

void YXDiagramTable::hideHighlightConnectOver()
{
    if (m_connectOverField)
    {
        light(m_connectOverField, false);
        m_connectOverField = nullptr;
    }
    YXDiagramModelObject::hideHighlightConnectOver();
}

// The start end needs a remembered row, unless the table is a simple entity. The other end needs a
// start object, and a table that is not a simple entity refuses it while compact. `point` is
// changed in place to the attach position.
bool YXDiagramTable::connectorTryConnect(YXDiagramObject* connector, int index, RJPoint& point)
{
    auto* relation = dynamic_cast<YXDiagramRelation*>(connector);
    if (!relation)
        return YXDiagramModelObject::connectorTryConnect(connector, index, point);
    if (index == 0)
    {
        // A relation starts on a table only from the row under the pointer.
        if (!m_isSimpleEntity)
        {
            if (!m_connectOverField)
            {
                // Refusing the start also clears highlights left on the rows.
                for (YXDiagramTableField* row : m_layoutFields)
                    light(row, false);
                return false;
            }
            // Must be set before connectorPointAdjust runs below: that method finds the start row
            // by this name to set the point's height.
            relation->setFieldCreatingForeignKey(linkNameOf(m_connectOverField), 0);
        }
    }
    else
    {
        if (!relation->m_leftStartObject)
            return false;
        if (m_isSimpleEntity)
        {
            if (!relation->obtainConnectedObject(0))
                return false;
        }
        else
        {
            if (m_isCompact)
                return false;
            // The answer is ignored on purpose of flow: the end connects to the table whether or
            // not a row lies under the pointer.
            walkRowsForFreeEnd(m_layoutFields, m_moreTextRect, relation, index, point.y, nullptr, true);
        }
    }
    // The adjustment comes first so that the connection is made with the point already snapped to
    // a side.
    connectorPointAdjust(connector, index, point);
    YXDiagramObject::connectorConnect(connector, index, point);
    return true;
}

bool YXDiagramTable::connectorTryDisconnect(YXDiagramObject* connector, int index, RJPoint point)
{
    const bool answer = YXDiagramModelObject::connectorTryDisconnect(connector, index, point);
    if (!connector || !answer)
        return answer;
    if (auto* relation = dynamic_cast<YXDiagramRelation*>(connector))
    {
        // A finished relation is refused even though the base class agreed; only one still being
        // drawn can come loose here.
        if (!relation->isCreating())
            return false;
        const std::string name = relation->getFieldCreatingForeignKey(index);
        if (relation->obtainConnectedObject(index) == this)
        {
            for (YXDiagramTableField* row : m_layoutFields)
            {
                if (linkNameOf(row) == name)
                {
                    // The count goes together with the light; a leftover count would keep the row
                    // lit after the next highlight on it ends.
                    m_highlightCounts.erase(row);
                    light(row, false);
                    break;
                }
            }
        }
        // Cleared only after the rows were searched for the name, and also when the end is
        // attached to another object.
        relation->setFieldCreatingForeignKey("", index);
        return answer;
    }
    if (dynamic_cast<YXDiagramViewRelation*>(connector))
        return isCreating() ? answer : false;
    return answer;
}

// Moves the point to the nearer side of the table and, for the start end, to the middle of its
// row. The base class runs last and receives the changed point.
void YXDiagramTable::connectorPointAdjust(YXDiagramObject* connector, int index, RJPoint& point)
{
    auto* relation = dynamic_cast<YXDiagramRelation*>(connector);
    if (relation && relation->isCreating() && !m_isSimpleEntity)
    {
        const RJRect b = getBoundingRect();
        point.x = std::clamp(point.x, b.x, b.x + b.width);
        // The clamp above guarantees both distances are at least 0. For bounds from 0 to 200, x
        // 150 goes to 200 and x 60 to 0; the exact middle, 100, goes to 0.
        point.x = point.x - b.x > b.x + b.width - point.x ? b.x + b.width : b.x;
        const int last = relation->obtainConnectorLastIndex();
        YXDiagramObject* lastObject = relation->obtainConnectedObject(last);
        // Only the start end keeps to its row: the free end follows the pointer, also over the start's
        // own table (a self reference would otherwise always end on its start row).
        if (index == 0 && (!lastObject || (relation->obtainConnectedObject(0) == this && lastObject != this)))
        {
            const std::string name = relation->getFieldCreatingForeignKey(0);
            for (YXDiagramTableField* row : m_layoutFields)
            {
                if (linkNameOf(row) == name)
                    point.y = midY(row->getRect());
            }
        }
    }
    YXDiagramModelObject::connectorPointAdjust(connector, index, point);
}

// Records which row the end rests on while a relation is drawn: the start end relights its row,
// the free end notes the row under it.
void YXDiagramTable::connectorPointSave(YXDiagramObject* connector, int index, RJPoint point)
{
    auto* relation = dynamic_cast<YXDiagramRelation*>(connector);
    if (relation && relation->isCreating() && !m_isSimpleEntity)
    {
        const std::string start = relation->getFieldCreatingForeignKey(0);
        if (index == 0)
        {
            for (YXDiagramTableField* row : m_layoutFields)
            {
                if (linkNameOf(row) == start)
                    light(row, true);
            }
        }
        else
        {
            const bool selfRelation =
                relation->obtainConnectedObject(0) == this &&
                relation->obtainConnectedObject(relation->obtainConnectorLastIndex()) == this;
            // Passing the start name keeps the start row of a self-relation lit while the free end
            // passes over other rows.
            const std::string self = selfRelation ? start : std::string();
            if (!walkRowsForFreeEnd(m_layoutFields, m_moreTextRect, relation, index, point.y,
                                    selfRelation ? &self : nullptr, false))
                relation->setFieldCreatingForeignKey("", index);
        }
    }
    YXDiagramModelObject::connectorPointSave(connector, index, point);
}

int YXDiagramTable::getHighlightCount(RJObject* row) const
{
    // A lookup with find adds no entry, unlike the index operator, so asking for a count leaves
    // the map as it was.
    const auto it = m_highlightCounts.find(row);
    return it == m_highlightCounts.end() ? 0 : it->second;
}

// Keeps one count per row, or for the more line, so overlapping relations do not switch each
// other's light off. A relation still being drawn is not counted: it leaves only its start row as
// it is and resets the rest.
void YXDiagramTable::connectorHighlightChanged(YXDiagramObject* connector)
{
    YXDiagramModelObject::connectorHighlightChanged(connector);
    auto* relation = dynamic_cast<YXDiagramRelation*>(connector);
    if (!relation)
        return;
    const bool on = relation->isDefaultHighlighted();
    if (on && relation->isCreating())
    {
        YXDiagramTableField* start = getTableFieldWithName(relation->getFieldCreatingForeignKey(0));
        for (YXDiagramTableField* row : m_layoutFields)
        {
            if (row == start)
                continue;
            m_highlightCounts.erase(row);
            light(row, false);
        }
        return;
    }
    // A row left to the more line is represented by it.
    auto target = [&](YXDiagramTableField* row) -> RJObject*
    { return m_moreColumnsObject && isRowUnderMoreLine(row) ? m_moreColumnsObject : row; };
    auto count = [&](const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            for (YXDiagramTableField* row : m_layoutFields)
            {
                if (!bhEqualStringsCI(name, linkNameOf(row)))
                    continue;
                RJObject* t = target(row);
                // A missing entry is created with 0. Two highlighted relations on one row bring it
                // to 2; when one ends it drops to 1 and the row stays lit, and at 0 it goes dark.
                // Fields under the more line add up in that line's single count.
                int16_t& n = m_highlightCounts[t];
                if (on)
                {
                    ++n;
                    light(t, true);
                }
                else
                {
                    // Switching off a relation that was never counted leaves 0 rather than a
                    // negative count, which would swallow the next highlight.
                    if (n >= 1)
                        --n;
                    if (n == 0)
                    {
                        // No entry reads as a count of 0: rows nothing points at keep none.
                        m_highlightCounts.erase(t);
                        light(t, false);
                    }
                }
            }
        }
    };
    if (relation->m_referencingModelObject == this)
        count(relation->m_referencingFieldNames);
    // Not an alternative to the check above: a self-relation lights the rows at both of its ends.
    if (relation->m_referencedModelObject == this)
        count(relation->m_referencedFieldNames);
}

// Clears visible rows whatever their count, so a row lit by several relations goes dark at once.
// Hidden rows keep their entries, and the base class runs for every kind of connector.
void YXDiagramTable::connectorRemoveHighlight(YXDiagramObject* connector)
{
    if (dynamic_cast<YXDiagramRelation*>(connector))
    {
        for (YXDiagramTableField* row : m_fields)
        {
            if (!row->isVisible())
                continue;
            m_highlightCounts.erase(row);
            light(row, false);
        }
    }
    YXDiagramModelObject::connectorRemoveHighlight(connector);
}

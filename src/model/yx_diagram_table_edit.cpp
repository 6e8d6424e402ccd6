// The table box's in-place editing: the name editor, the field editor with its text grammar, Tab and
// Shift-Tab between the rows, and new fields that the host creates and the table then edits.
//
// The host does every model change; the table asks and waits for the refresh. A new field keeps four
// pending closures (the host's creation undo and redo, the box's own growth undo and redo) until its
// edit ends: then they become one undo step "new model field", or they are run back when the edit is
// cancelled, left blank or refused by the host.

#include <libyx/foundation/yx_post_while_alive.h>
#include <libyx/model/yx_diagram_table.h>

#include <algorithm>

#include <bh/bh_string.h>
#include <libyx/yx_diagram_setting.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <rj/rj_localize.h>

#include <libyx/model/yx_diagram_table_field.h>
#include <libyx/model/yx_model_box_support.h>

namespace
{
using Notation = YXDiagramNotation;

} // namespace

// ---- The field text grammar -----------------------------------------------------------------------------

YXDiagramTable::ParsedFieldText YXDiagramTable::parseFieldText(const std::string& text,
                                                               const std::string& typeText, bool primaryKey)
{
    // The field's current type and key go in as defaults, so text without a colon keeps the type.
    // With type "int" and no key, "*id:bigint" gives name "id", type "bigint" and the key, while
    // "id" alone leaves type and key as they were.
    ParsedFieldText parsed{std::string(), typeText, primaryKey};
    std::string rest = text;
    if (!rest.empty() && rest.front() == '*')
    {
        // A key field stays one: the text can add the key but never remove it.
        parsed.primaryKey = true;
        rest.erase(0, 1);
    }
    const size_t colon = rest.find(':');
    parsed.name = rest.substr(0, colon);
    if (colon != std::string::npos)
        parsed.typeText = rest.substr(colon + 1);
    return parsed;
}

// ---- The name editor ------------------------------------------------------------------------------------

void YXDiagramTable::initEdit(RJControl* control)
{
    // The title editor edits the name: no row of an earlier field edit may take its text.
    m_editingFieldIndex = -1;
    m_editingFieldHandle = nullptr;
    if (m_isCompact)
    {
        YXDiagramModelObject::initEdit(control);
        return;
    }
    m_editingInERDiagram = checkInERDiagram(control);
    const Notation notation = getNotation();
    int32_t prefixLength = 0;
    const std::string text = obtainTitleEditText(prefixLength);
    const RJTextProperty property = getTitleTextProperty(false);
    const bool blackWhite = m_diagramSetting && m_diagramSetting->m_isBlackWhite;

    YXShowInplaceEditInfo info;
    yxFillTitleEditInfo(info, text, property,
                        blackWhite || notation == Notation::IDEF1X ? getBackgroundColor()
                                                                   : getPaintColor(false),
                        prefixLength,
                        notation != Notation::Simple && !m_editingInERDiagram);
    const RJRect inset = insetUnlessClassic(getContentRect());
    const int top = notation == Notation::Simple
                        ? yxCentredTitleTop(inset.y, inset.height, m_nameTextHeight, m_commentTextHeight)
                        : inset.y;
    showInplaceEdit(info, control, RJRect(inset.x, top + kYXBoxNameTop, inset.width, m_nameTextHeight));
}

void YXDiagramTable::onClick(RJEvent event)
{
    clickToEditTitle(event, [this] { return getTitleBarRect(); });
}

void YXDiagramTable::hideInplaceEdit(bool flag)
{
    // The row's paint leaves its texts out while m_isEditing is set, so the flag is cleared to
    // bring them back. m_editingFieldIndex stays, since Tab still looks up its starting row from
    // it.
    if (YXDiagramTableField* row = obtainEditingField())
        row->m_isEditing = false;
    YXDiagramModelObject::hideInplaceEdit(flag);
}

// ---- Ending an edit -------------------------------------------------------------------------------------

YXDiagramTable::PendingFieldSteps& YXDiagramTable::obtainPendingFieldSteps()
{
    // Made on demand, because only a new field needs these closures. inplaceEditUpdateText moves
    // the whole set out, so the next new field begins with empty ones.
    if (!m_pendingFieldSteps)
        m_pendingFieldSteps = std::make_unique<PendingFieldSteps>();
    return *m_pendingFieldSteps;
}

void YXDiagramTable::rollBack(const UndoClosure& expandUndo, const UndoClosure& createUndo)
{
    // Steps are undone in reverse: the field was created first and the box grown second. A closure
    // is empty when its step never took place, for example when the box was already large enough.
    if (expandUndo)
        expandUndo();
    if (createUndo)
        createUndo();
}

void YXDiagramTable::inplaceEditUpdateText(std::string text, YXInplaceEditUpdateTextActionType action, bool)
{
    // An index of 0 or more with no row means that a refresh dropped the edited field. Both facts
    // are needed below, so that such a text is not mistaken for a new table name.
    const bool fieldEdit = m_editingFieldIndex >= 0;
    YXDiagramTableField* row = obtainEditingField();
    // The edited row stays noted: Tab after the edit moves on from it.
    hideInplaceEdit(false);
    const bool cancelled =
        action == YXInplaceEditUpdateTextActionType::Cancel || bhTrimAsString(text).empty();
    // Compared by model handle, as a refresh may have replaced the row object. This must be
    // settled before m_createdField is cleared.
    const bool newField = row && m_createdField && row->getModelField() == m_createdField;

    // The pending set is taken out and m_createdField cleared before any closure or host call
    // runs. A refresh caused by them leads to editCreatedModelField, which would otherwise open
    // the editor on this field again.
    const std::unique_ptr<PendingFieldSteps> pending = std::move(m_pendingFieldSteps);
    const UndoClosure createUndo = pending ? pending->createUndo : UndoClosure();
    const UndoClosure createRedo = pending ? pending->createRedo : UndoClosure();
    const UndoClosure expandUndo = pending ? pending->expandUndo : UndoClosure();
    const UndoClosure expandRedo = pending ? pending->expandRedo : UndoClosure();
    m_createdField = nullptr;

    if (cancelled)
    {
        if (newField)
            rollBack(expandUndo, createUndo);
        return;
    }
    if (!fieldEdit)
    {
        setDisplayNameWithSchema(text, !m_editingInERDiagram);
        propertyChanged();
        return;
    }
    // The edited field went away with a refresh: its text belongs to no row any more.
    if (!row)
        return;

    const YXDiagramTableFieldInfo& info = row->getFieldInfo();
    // The row's editor starts with the bare name, so a plain name such as "id" sent back untouched
    // gives the same name, type and key, and the host is not called.
    const ParsedFieldText parsed = parseFieldText(text, info.typeText, info.isPrimaryKey());
    const bool changed = parsed.name != info.name || parsed.typeText != info.typeText ||
                         parsed.primaryKey != info.isPrimaryKey();
    if (m_updateModelFieldCallback && changed)
    {
        // The call may refresh the table and free the row: nothing of it is read afterwards.
        void* handle = row->getModelField();
        // The last argument is false for a new field: its undo step is registered further down,
        // together with its creation.
        const bool accepted =
            m_updateModelFieldCallback(handle, parsed.name, parsed.typeText, parsed.primaryKey, !newField);
        if (!accepted && newField)
        {
            rollBack(expandUndo, createUndo);
            return;
        }
    }
    if (!newField)
        return;
    // Reached for a new field even if its text was left as created, since the creation itself
    // needs an undo step. The closures are captured by value because the pending set is freed when
    // this method returns.
    Subjects subjects{obtainUndoDiagram(), m_modelObject};
    registerUndoRedo([expandUndo, createUndo]() { rollBack(expandUndo, createUndo); },
                     [expandRedo, createRedo]()
                     {
                         if (expandRedo)
                             expandRedo();
                         if (createRedo)
                             createRedo();
                     },
                     rjLocalizeString("new model field"), subjects);
}

// ---- Tab and Shift-Tab ----------------------------------------------------------------------------------

void YXDiagramTable::inplaceEditNavigateNext()
{
    YXDiagramTableField* current = obtainEditingField();
    const bool fromName = m_editingFieldIndex < 0;
    hideInplaceEdit(true);
    // A field still pending stops the move: another editNewField would overwrite m_createdField
    // and the closures that can take the first field back.
    if (m_createdField)
        return;
    auto position = m_layoutFields.begin();
    if (!fromName)
    {
        position = std::find(m_layoutFields.begin(), m_layoutFields.end(), current);
        if (position != m_layoutFields.end())
            ++position;
    }
    position = std::find_if(position, m_layoutFields.end(),
                            [this](YXDiagramTableField* row) { return isShownByDiagram(row); });
    // Past the last shown row, or at one that cannot be highlighted, Tab adds a field instead. The
    // end test must come first, since the second test dereferences the iterator.
    if (position == m_layoutFields.end() || !(*position)->getHighlightable())
    {
        editNewField(-1);
        return;
    }
    YXDiagramTableField* next = *position;
    growToRect(obtainRectToShowField(next), "Expand To Edit Field", true);
    next->edit(obtainDefaultControl());
}

void YXDiagramTable::inplaceEditNavigatePrevious()
{
    if (m_editingFieldIndex < 0)
        return;
    YXDiagramTableField* current = obtainEditingField();
    hideInplaceEdit(true);
    // Reverse iterators make ++ step upwards: with rows a, b, c and b being edited, the next
    // candidate is a. From a the search ends at rend, which leads to the name editor.
    auto position = std::find(m_layoutFields.rbegin(), m_layoutFields.rend(), current);
    if (position != m_layoutFields.rend())
        ++position;
    position = std::find_if(position, m_layoutFields.rend(),
                            [this](YXDiagramTableField* row) { return isShownByDiagram(row); });
    if (position == m_layoutFields.rend())
        initEdit(obtainDefaultControl());
    else
        (*position)->edit(obtainDefaultControl());
}

// ---- New fields -----------------------------------------------------------------------------------------

void YXDiagramTable::startNewField(const std::function<void*(UndoClosure&, UndoClosure&)>& create)
{
    // create returns the new field's handle and fills both closures. They are stored before the
    // edit opens, because opening it may add the growth closures to the same set and ending it
    // uses them all. A null handle opens no editor.
    UndoClosure undo;
    UndoClosure redo;
    void* field = create(undo, redo);
    m_createdField = field;
    obtainPendingFieldSteps().createUndo = undo;
    obtainPendingFieldSteps().createRedo = redo;
    editCreatedModelField();
}

void YXDiagramTable::editNewField(int position)
{
    if (!m_createModelFieldAtIndexCallback)
        return;
    startNewField([this, position](UndoClosure& undo, UndoClosure& redo)
                  { return m_createModelFieldAtIndexCallback(position, undo, redo); });
}

// Each use defines one method. The methods differ only in the host callback they call, and do
// nothing when that callback is not set.
#define YX_TABLE_NEW_FIELD_OPERATION(name, callback)                                                         \
    void YXDiagramTable::name(YXDiagramTableField* field)                                                    \
    {                                                                                                        \
        if (!callback)                                                                                       \
            return;                                                                                          \
        startNewField([this, field](UndoClosure& undo, UndoClosure& redo)                                    \
                      { return callback(field, undo, redo); });                                              \
    }

YX_TABLE_NEW_FIELD_OPERATION(editNewStructuredField, m_addModelFieldCallback)
YX_TABLE_NEW_FIELD_OPERATION(editNewStructuredSubfield, m_addModelSubfieldCallback)
YX_TABLE_NEW_FIELD_OPERATION(insertNewFieldBeforeField, m_insertModelFieldCallback)
YX_TABLE_NEW_FIELD_OPERATION(insertNewSubfieldBeforeField, m_insertModelSubfieldCallback)

#undef YX_TABLE_NEW_FIELD_OPERATION

void YXDiagramTable::editNewFieldBeforeField(YXDiagramTableField* field)
{
    // IDEF1X draws key fields in an area of their own above the others, so a field asked for
    // before a key row goes to the very top: a key row at index 2 gives position 0, while a
    // non-key row at index 2 gives 2.
    if (field && getNotation() == Notation::IDEF1X && field->getFieldInfo().isPrimaryKey())
        editNewField(0);
    else
        editNewField(static_cast<int>(indexOfField(field)));
}

void YXDiagramTable::editCreatedModelField()
{
    // Runs from startNewField and again from the host's refresh, so it must do nothing when no new
    // field is waiting.
    if (!m_createdField)
        return;
    layout();
    RJControl* control = obtainDefaultControl();
    auto found =
        std::find_if(m_layoutFields.begin(), m_layoutFields.end(),
                     [this](YXDiagramTableField* row) { return row->getModelField() == m_createdField; });
    // Not refreshed yet: the host's refresh calls this again.
    if (found == m_layoutFields.end())
        return;
    YXDiagramTableField* row = *found;
    if (m_editingFieldIndex >= 0 && m_editingFieldHandle == m_createdField)
    {
        // Its editor is open already; a refresh only gave it a new row.
        row->m_isEditing = true;
        return;
    }
    // Taken before the growth, as undo needs the former rectangle. For a box 100 high that needs
    // 120, undo applies 100 and redo 120. If nothing changes, both growth closures stay empty and
    // are skipped later.
    const RJRect old = getGlobalRect(false);
    const RJRect shown = obtainRectToShowField(row);
    if (shown != old)
    {
        applyGlobalRect(shown, true);
        auto token = obtainLifeToken();
        obtainPendingFieldSteps().expandUndo = [this, token, old]()
        {
            // The undo step can outlive this box, so the shared token is asked whether the box
            // still exists before any member is used.
            if (*token)
                applyGlobalRect(old, false);
        };
        obtainPendingFieldSteps().expandRedo = [this, token, shown]()
        {
            if (*token)
                applyGlobalRect(shown, false);
        };
    }
    row->edit(control);
}

// ---- Field operations -----------------------------------------------------------------------------------

void YXDiagramTable::editField(YXDiagramTableField* field)
{
    if (field)
        field->edit(obtainDefaultControl());
}

void YXDiagramTable::setPrimaryKeyByField(YXDiagramTableField* field, bool primaryKey)
{
    if (!field || !m_updateModelFieldCallback)
        return;
    const YXDiagramTableFieldInfo& info = field->getFieldInfo();
    // Name and type are sent unchanged. Unlike the text grammar, which can only add the key, this
    // call can also take it away.
    m_updateModelFieldCallback(field->getModelField(), info.name, info.typeText, primaryKey, true);
}

void YXDiagramTable::removeField(YXDiagramTableField* field)
{
    if (field && m_removeModelFieldCallback)
        m_removeModelFieldCallback(field->getModelField());
}

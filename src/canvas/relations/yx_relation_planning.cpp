/*
 * Compares the relation lines on the diagram with the foreign keys and view dependencies the
 * provider reports, and lists what has to be created, removed or moved to another key. The
 * constructor collects the shown model boxes once; planReplacing then judges a table's existing
 * lines, and planCreatingAndRemoving pairs one box with each shown box. Both append to lists that
 * the caller hands on from box to box, and those lists are also how a later box sees what an
 * earlier one planned. Open keys are cached per table at first use, so the replacements of the
 * run's boxes must be planned before the first planCreatingAndRemoving.
 */
#include <libyx/canvas/relations/yx_relation_planning.h>

#include <bh/bh_string.h>
#include <libyx/iyx_data_provider.h>

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/lines/yx_diagram_view_relation.h>
#include <libyx/model/yx_diagram_model_object.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>
#include <libyx/model/yx_model_object.h>

#include <algorithm>

namespace
{
using Lines = YXRelationPlanning::Lines;

YXDiagramTable* asTable(YXDiagramObject* object)
{
    return dynamic_cast<YXDiagramTable*>(object);
}

// The view relations a box reads through (outgoing) or is read through (incoming); a function box has
// none. Planning only reads them.
const std::set<YXDiagramViewRelation*>& viewRelationsOf(YXDiagramModelObject* box, bool outgoing)
{
    // Static because the result is returned by reference and the constructor keeps its address in
    // ShownBox; a local set would leave that pointer dangling.
    static const std::set<YXDiagramViewRelation*> none;
    if (auto* table = dynamic_cast<YXDiagramTable*>(box))
        return outgoing ? table->m_referencingViewRelations : table->m_referencedViewRelations;
    if (auto* view = dynamic_cast<YXDiagramView*>(box))
        return outgoing ? view->m_referencingViewRelations : view->m_referencedViewRelations;
    return none;
}

// A scan of a shared list for a view relation running in exactly this direction. It recognises a
// pair that was already planned when the box at the other end had its turn.
bool anyViewRelationConnects(const Lines& lines, YXDiagramModelObject* from, YXDiagramModelObject* to)
{
    for (YXDiagramLine* line : lines)
        if (auto* view = dynamic_cast<YXDiagramViewRelation*>(line))
            if (view->compareReferencingAndReferencedModelObject(from, to))
                return true;
    return false;
}

std::unordered_set<void*> handlesOf(const Lines& lines)
{
    std::unordered_set<void*> handles;
    // Lines without a handle are left out, so a null key can't count as being created or removed.
    for (YXDiagramLine* line : lines)
        if (auto* model = dynamic_cast<YXModelObject*>(line))
            if (model->m_modelObject)
                handles.insert(model->m_modelObject);
    return handles;
}
} // namespace

YXRelationPlanning::YXRelationPlanning(IYXDataProvider* provider, const std::map<void*, YXModelObject*>& shown,
                                       YXDiagramRelation* drawn)
    : m_provider(provider), m_shown(shown), m_drawn(drawn)
{
    // The shown map also holds relation lines under their keys; the cast drops them. Each entry
    // points at the box's own relation sets rather than copying them, so the boxes must stay alive
    // as long as this object.
    m_shownBoxes.reserve(m_shown.size());
    for (const auto& [handle, model] : m_shown)
        if (auto* box = dynamic_cast<YXDiagramModelObject*>(model))
            m_shownBoxes.push_back({handle, box, asTable(box) != nullptr, &viewRelationsOf(box, true),
                                    &viewRelationsOf(box, false)});
}

// Asks the provider once per table. The returned reference survives later calls, since inserting
// into an unordered_map doesn't move its elements.
const std::vector<void*>& YXRelationPlanning::foreignKeysOf(void* table)
{
    auto found = m_foreignKeys.find(table);
    if (found == m_foreignKeys.end())
        found = m_foreignKeys.emplace(table, m_provider->obtainRelationsOfTable(table)).first;
    return found->second;
}

const std::vector<void*>& YXRelationPlanning::openKeysOf(void* table,
                                                         const std::unordered_set<void*>& removingHandles,
                                                         const std::unordered_set<void*>& replacingHandles)
{
    // The first call for a table settles the answer, and the handle sets passed by later calls are
    // then ignored.
    auto found = m_openKeys.find(table);
    if (found != m_openKeys.end())
        return found->second;
    std::vector<void*> open;
    // For keys K1, K2 and K3, where K1 has a line that stays, K2 has a line being removed and K3
    // is taken by a replacement, only K2 is open. An unshown key that no replacement takes is open
    // too.
    for (void* key : foreignKeysOf(table))
        if ((!m_shown.count(key) || removingHandles.count(key)) && !replacingHandles.count(key))
            open.push_back(key);
    return m_openKeys.emplace(table, std::move(open)).first->second;
}

void YXRelationPlanning::planReplacing(YXDiagramModelObject* box, Lines& removing, Replacing& replacing)
{
    YXDiagramTable* table = asTable(box);
    if (!table || !table->m_modelObject)
        return;
    IYXDataProvider* provider = m_provider;
    const std::vector<void*>& keys = foreignKeysOf(table->m_modelObject);
    // A copy: the set is the table's own and the plan must not depend on later changes.
    const std::set<YXDiagramRelation*> outgoing = table->m_referencingRelations;
    for (YXDiagramRelation* line : outgoing)
    {
        // A line that stands for no host key (one whose key did not resolve after a load) is not the
        // host's to judge: it keeps what the file said.
        if (!line || !line->m_modelObject)
            continue;
        bool decided = false;
        // Keys are tried in the provider's order, and the first that equals the line's key or
        // replaces it decides. The later keys are then not looked at for this line.
        for (void* key : keys)
        {
            if (key == line->m_modelObject)
            {
                YXDiagramModelObject* referenced = line->m_referencedModelObject;
                // The same handle isn't enough: the key may have been altered in place. A line
                // whose fields or referenced table no longer agree goes to removing, which makes
                // its key open again, so that planCreatingAndRemoving can build a new line for the
                // changed definition.
                bool same = referenced && referenced->m_modelObject &&
                            line->m_referencingFieldNames == provider->obtainReferencingFieldNames(key) &&
                            line->m_referencedFieldNames == provider->obtainReferencedFieldNames(key);
                if (same)
                {
                    const auto [schema, name] = provider->obtainReferencedTableName(key);
                    same = bhEqualStringsCI(provider->obtainModelObjectSchemaName(referenced->m_modelObject),
                                            schema) &&
                           bhEqualStringsCI(provider->obtainModelObjectName(referenced->m_modelObject), name);
                }
                if (!same)
                    removing.push_back(line);
                decided = true;
                break;
            }
            if (provider->isReplacingRelation(line->m_modelObject, key))
            {
                // The pair is the new key and the existing line. Listing the key here also keeps
                // openKeysOf from offering it for a second line.
                replacing.emplace_back(key, line);
                decided = true;
                break;
            }
        }
        // No key of the table claims the line, so its key is gone. With an empty key list this
        // holds for each line that has a handle.
        if (!decided)
            removing.push_back(line);
    }
}

bool YXRelationPlanning::planCreatingAndRemoving(YXDiagramModelObject* box, Lines& creating, Lines& removing,
                                                 Replacing& replacing)
{
    if (!box)
        return false;
    IYXDataProvider* provider = m_provider;
    void* boxHandle = box->m_modelObject;
    // A box that has no handle, or whose handle isn't in the shown map, counts as not shown; its
    // view relations are then planned for removal without asking the provider.
    const bool boxShown = boxHandle && m_shown.count(boxHandle);
    // Not const, unlike removingHandles: it grows with each line planned below, so that a key
    // handled for one pair is skipped for the following pairs.
    std::unordered_set<void*> creatingHandles = handlesOf(creating);
    const std::unordered_set<void*> removingHandles = handlesOf(removing);
    std::unordered_set<void*> replacingHandles;
    for (const auto& entry : replacing)
        replacingHandles.insert(entry.first);
    YXDiagramRelation* drawn = m_drawn;

    // Whether the foreign key is the one the user is drawing from `referencing`: same fields, and the
    // drawn line's referenced box names the key's referenced table.
    auto isBeingDrawn = [&](void* key, YXDiagramModelObject* referencing)
    {
        // A drawn line with a loose end can't match a key yet, and one that starts at another box
        // can't be this key.
        if (!drawn || !drawn->m_referencingModelObject || !drawn->m_referencedModelObject ||
            drawn->m_referencingModelObject->m_modelObject != referencing->m_modelObject)
            return false;
        if (drawn->m_referencingFieldNames != provider->obtainReferencingFieldNames(key) ||
            drawn->m_referencedFieldNames != provider->obtainReferencedFieldNames(key))
            return false;
        const auto [schema, name] = provider->obtainReferencedTableName(key);
        YXDiagramModelObject* target = drawn->m_referencedModelObject;
        return bhEqualStringsCI(target->m_schemaName, schema) &&
               bhEqualStringsCI(target->obtainModelObjectName(), name);
    };
    // The foreign keys of `referencing` that reference `referenced` and have no line yet.
    auto planForeignKeys = [&](YXDiagramModelObject* referencing, YXDiagramModelObject* referenced)
    {
        for (void* key :
             openKeysOf(referencing->m_modelObject, removingHandles, replacingHandles))
        {
            // Each pair of tables comes up twice in a run, once from either side. If A has a key
            // to B, the line is planned in A's turn, and in B's turn the key is found here and
            // skipped.
            if (creatingHandles.count(key))
                continue;
            if (isBeingDrawn(key, referencing))
            {
                // Noted as created although no line is made, so the remaining pairs of this call
                // skip the key without comparing fields again.
                creatingHandles.insert(key);
                continue;
            }
            if (!provider->isReferencedModelObject(referenced->m_modelObject, key))
                continue;
            // The new line is held here only by the creating list, so whoever consumes that list
            // has to take it over.
            auto* line = new YXDiagramRelation(referencing, referenced);
            line->m_modelObject = key;
            line->modelObjectInit(provider);
            creating.push_back(line);
            creatingHandles.insert(key);
        }
    };
    // The view relation from `user` to `used`: removed when the host no longer reports the dependency
    // (or the box is not shown), created when it does and none exists. `lines` are the other box's view
    // relations of that direction.
    auto planViewRelation = [&](YXDiagramModelObject* other, bool otherUses,
                                const std::set<YXDiagramViewRelation*>& lines)
    {
        YXDiagramModelObject* user = otherUses ? other : box;
        YXDiagramModelObject* used = otherUses ? box : other;
        const bool has = boxShown && provider->hasRelationBetween(user->m_modelObject, used->m_modelObject);
        if (!has)
        {
            // The set belongs to the other box, so only lines whose opposite end is this box are
            // concerned. The check against removing stops the same line from being listed again in
            // the other box's turn.
            for (YXDiagramViewRelation* line : lines)
            {
                YXDiagramModelObject* end = otherUses ? line->m_referencedModelObject : line->m_referencingModelObject;
                if (end == box && !anyViewRelationConnects(removing, user, used))
                    removing.push_back(line);
            }
            return;
        }
        for (YXDiagramViewRelation* line : lines)
            if (line->compareReferencingAndReferencedModelObject(user, used))
                return;
        // The other box's turn may already have planned this relation, and a planned line isn't
        // looked for in the boxes' own sets.
        if (anyViewRelationConnects(creating, user, used))
            return;
        creating.push_back(new YXDiagramViewRelation(user, used));
    };

    const bool boxIsTable = asTable(box) != nullptr && boxHandle;
    for (const ShownBox& other : m_shownBoxes)
    {
        planViewRelation(other.box, true, *other.outgoing);
        planViewRelation(other.box, false, *other.incoming);
        // View dependencies are checked for each kind of box, but foreign keys only between
        // tables, and only when this box has a handle to look keys up by.
        if (!boxIsTable || !other.isTable)
            continue;
        planForeignKeys(box, other.box);
        // A table is paired with itself too, which is how a key referencing its own table gets a
        // line. The second direction would only repeat that same pair.
        if (other.box != box)
            planForeignKeys(other.box, box);
    }
    // The lists span the run, so true can stem from an earlier box's entries and doesn't prove
    // that this box added something.
    return !creating.empty() || !removing.empty() || !replacing.empty();
}

/*
 * Keeps the view relations attached to a box in step with it. A rename regenerates the names in
 * both sets, a removal query adds both sets to what goes with the box, and the clean-up empties
 * them and records how to refill and empty them again. The query reads the live sets, so it finds
 * nothing once the clean-up has run.
 */
#include <libyx/model/yx_diagram_view_related_object.h>

#include <libyx/lines/yx_diagram_view_relation.h>

YXDiagramViewRelatedObject::YXDiagramViewRelatedObject(YXDiagramObjectType type) : YXDiagramModelObject(type) {}

YXDiagramViewRelatedObject::~YXDiagramViewRelatedObject() = default;

void YXDiagramViewRelatedObject::setName(const std::string& name)
{
    YXDiagramModelObject::setName(name);
    // Both sets: a view relation is named after both of its ends.
    YXDiagramViewRelation::generateNames(m_referencingViewRelations);
    YXDiagramViewRelation::generateNames(m_referencedViewRelations);
}

bool YXDiagramViewRelatedObject::obtainRemovalInfo(bool, std::set<YXDiagramObject*>& removeWith,
                                                   std::set<YXDiagramObject*>&)
{
    removeWith.insert(m_referencingViewRelations.begin(), m_referencingViewRelations.end());
    removeWith.insert(m_referencedViewRelations.begin(), m_referencedViewRelations.end());
    return true;
}

void YXDiagramViewRelatedObject::cleanUpAfterRemoveDiagramObject(UndoClosureList& undo, UndoClosureList& redo)
{
    YXDiagramModelObject::cleanUpAfterRemoveDiagramObject(undo, redo);
    // Copied before the clearing below, because the undo step needs the former contents.
    const auto referencing = m_referencingViewRelations;
    const auto referenced = m_referencedViewRelations;
    m_referencingViewRelations.clear();
    m_referencedViewRelations.clear();
    // Both steps capture this, so they test the token first and leave the sets untouched once it
    // reads false.
    auto token = obtainLifeToken();
    undo.push_back(
        [this, token, referencing, referenced]()
        {
            if (!*token)
                return;
            // Inserting keeps relations that are already back in the set, without duplicates.
            m_referencingViewRelations.insert(referencing.begin(), referencing.end());
            m_referencedViewRelations.insert(referenced.begin(), referenced.end());
        });
    redo.push_back(
        [this, token]()
        {
            if (!*token)
                return;
            m_referencingViewRelations.clear();
            m_referencedViewRelations.clear();
        });
}

#pragma once

// Private to src/lines: the adding and removing follow-ups that relations and view relations share. Both
// join two model boxes, enter their sets themselves (enterBoxSets / leaveBoxSets) and undo that with the
// diagram's step.

#include <libyx/foundation/yx_diagram_object.h>

template <class Connector> struct YXBoxBoundFollowUps
{
    using UndoClosureList = YXDiagramObject::UndoClosureList;

    /// With both boxes set: the ends go onto the boxes, the sets take the connector and it is routed;
    /// undo takes it off and out again, redo puts it back.
    static void afterAdd(Connector* self, UndoClosureList& undo, UndoClosureList& redo)
    {
        auto* referencing = self->m_referencingModelObject;
        auto* referenced = self->m_referencedModelObject;
        if (!referencing || !referenced)
            return;
        self->setupConnectedPointsFromObjects(referencing, referenced);
        self->connectObjectsMutually(referencing, referenced);
        self->enterBoxSets();
        self->handleVerticesOrLineWidthChanged();
        undo.push_back(
            [self]
            {
                UndoClosureList ignoredUndo;
                UndoClosureList ignoredRedo;
                self->disconnectAll(ignoredUndo, ignoredRedo);
                self->leaveBoxSets();
                self->m_referencingModelObject = nullptr;
                self->m_referencedModelObject = nullptr;
            });
        redo.push_back(
            [self, referencing, referenced]
            {
                self->connectObjectsMutually(referencing, referenced);
                self->setReferencingModelObject(referencing);
                self->setReferencedModelObject(referenced);
                self->enterBoxSets();
            });
    }

    /// After the object's own clean-up: out of the sets, both boxes forgotten; when `restorable`, undo
    /// brings both back into the sets and redo takes them out again.
    static void afterRemove(Connector* self, bool restorable, UndoClosureList& undo, UndoClosureList& redo)
    {
        auto* referencing = self->m_referencingModelObject;
        auto* referenced = self->m_referencedModelObject;
        self->leaveBoxSets();
        self->m_referencingModelObject = nullptr;
        self->m_referencedModelObject = nullptr;
        if (!restorable)
            return;
        undo.push_back(
            [self, referencing, referenced]
            {
                self->m_referencingModelObject = referencing;
                self->m_referencedModelObject = referenced;
                self->enterBoxSets();
            });
        redo.push_back(
            [self]
            {
                self->leaveBoxSets();
                self->m_referencingModelObject = nullptr;
                self->m_referencedModelObject = nullptr;
            });
    }
};

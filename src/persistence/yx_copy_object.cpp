#include <libyx/yx_copy_object.h>

#include <stdexcept>

#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/persistence/yx_json_object_factory.h>

YXCopyObject::YXCopyObject() : m_factory(std::make_unique<YXJsonObjectFactory>()) {}

YXCopyObject::~YXCopyObject() = default;

std::string YXCopyObject::customSerializeTypeID()
{
    return "YXCopyObject";
}

bool YXCopyObject::customSerialize()
{
    bool ok = serializeString("m_workspaceId", m_workspaceId);
    ok = serializeObjectList("m_copiedObjects", m_copiedObjects) && ok;
    return serializeRJRect("m_pasteRect", m_pasteRect) && ok;
}

bool YXCopyObject::customDeserialize()
{
    bool ok = deserializeString("m_workspaceId", m_workspaceId);
    // The list is read without the framework's clean-up of unmatched entries: the objects already held
    // are not the container's to delete. A list that fails to read deletes what it created; a load that
    // fails later (another member, a weak reference) deletes them and restores the list.
    std::vector<RJJsonObject*> result;
    std::vector<RJJsonObject*> created;
    std::vector<bool> used;
    if (readStoredObjectList("m_copiedObjects", m_copiedObjects, result, created, used))
    {
        addLoadRollback(
            [this, previous = m_copiedObjects, created]
            {
                for (RJJsonObject* object : created)
                    delete object;
                m_copiedObjects = previous;
            });
        m_copiedObjects = std::move(result);
    }
    else
        ok = false;
    return deserializeRJRect("m_pasteRect", m_pasteRect) && ok;
}

void YXCopyObject::addCopiedObjects(std::vector<YXDiagramObject*> objects)
{
    for (YXDiagramObject* object : objects)
    {
        if (!object)
            continue;
        m_copiedObjects.push_back(object);
        m_pasteRect = rjUnionRect(m_pasteRect, object->getRect());
    }
}

unsigned long YXCopyObject::getCopiedObjectsCount() const
{
    return m_copiedObjects.size();
}

YXDiagramObject* YXCopyObject::getCopiedObjectAtIndex(unsigned long index) const
{
    return dynamic_cast<YXDiagramObject*>(m_copiedObjects.at(index));
}

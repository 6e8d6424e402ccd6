/*
 * Answers queries on the recorded paint operations by scanning m_records from front to back, so
 * results keep the recorded order. In operations, count and find a null object stands for any
 * object, while recordsOf compares the pointer as given and with null returns just the entries
 * that have no object.
 */
#include <rj/rj_painter_recorder.h>

std::vector<RJPaintRecord> RJPaintRecorder::recordsOf(const RJObject* object) const
{
    std::vector<RJPaintRecord> result;
    for (const RJPaintRecord& entry : m_records)
        if (entry.object == object)
            result.push_back(entry);
    return result;
}

std::vector<std::string> RJPaintRecorder::operations(const RJObject* object) const
{
    std::vector<std::string> result;
    for (const RJPaintRecord& entry : m_records)
        if (!object || entry.object == object)
            result.push_back(entry.operation);
    return result;
}

std::size_t RJPaintRecorder::count(const std::string& operation, const RJObject* object) const
{
    std::size_t n = 0;
    for (const RJPaintRecord& entry : m_records)
        if (entry.operation == operation && (!object || entry.object == object))
            ++n;
    return n;
}

// Returns the first match or null. The pointer leads into m_records itself, so it must not be kept
// across a change to that container.
const RJPaintRecord* RJPaintRecorder::find(const std::string& operation, const RJObject* object) const
{
    for (const RJPaintRecord& entry : m_records)
        if (entry.operation == operation && (!object || entry.object == object))
            return &entry;
    return nullptr;
}

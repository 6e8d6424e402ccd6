/*
 * Records the state of lines affected by an edit and puts it back on undo or redo. The constructor
 * gathers the lines and takes their state before the edit; a second take afterwards fills the
 * other list. Both lists run parallel to m_lines, so a restore pairs states with lines by index
 * and rewrites just those that differ.
 */
#include <libyx/foundation/yx_attached_line_states.h>

#include <algorithm>

#include <libyx/foundation/yx_undo_object_json_reader.h>
#include <libyx/foundation/yx_undo_object_json_writer.h>

namespace
{
// The objects holding the ends of `object` as a connector, in the order of its ends, each once; none for
// an object that is no attached connector.
std::vector<YXDiagramObject*> heldObjects(YXDiagramObject* object)
{
    std::vector<YXDiagramObject*> held;
    for (int index : object->obtainConnectableIndexes())
    {
        YXDiagramObject* other = object->obtainConnectedObject(index);
        // The link must exist on both sides: take() looks the line up in the object's connector
        // points and relies on finding it there. A line with both ends on one object lists that
        // object once.
        if (other && other->getConnectorPoints().count(object) &&
            std::find(held.begin(), held.end(), other) == held.end())
            held.push_back(other);
    }
    return held;
}

bool sameEnds(const YXConnectorEnds& a, const YXConnectorEnds& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
} // namespace

YXAttachedLineStates::YXAttachedLineStates(const std::vector<YXDiagramObject*>& objects)
{
    // In the order the objects and their members come, each line once: a restore runs the same way in
    // every run.
    std::vector<YXDiagramObject*> carried;
    auto addLine = [this, &carried](YXDiagramObject* line)
    {
        if (std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end())
            return;
        m_lines.push_back(line);
        m_carried.push_back(std::find(carried.begin(), carried.end(), line) != carried.end());
    };
    auto addConnectorsOf = [&addLine](YXDiagramObject* object)
    {
        for (const auto& entry : object->getConnectorPoints())
            addLine(entry.first);
    };
    // This pass must finish before any line is added, since addLine sets the m_carried flag by
    // searching the complete carried list.
    for (YXDiagramObject* object : objects)
    {
        carried.push_back(object);
        object->forEachRawChildren([&carried](YXDiagramObject* member) { carried.push_back(member); }, true);
    }
    for (YXDiagramObject* object : carried)
    {
        addConnectorsOf(object);
        const std::vector<YXDiagramObject*> held = heldObjects(object);
        if (held.empty())
            continue;
        addLine(object);
        for (YXDiagramObject* other : held)
            addConnectorsOf(other);
    }
    m_before = take();
}

std::vector<YXAttachedLineStates::State> YXAttachedLineStates::take() const
{
    std::vector<State> states;
    states.reserve(m_lines.size());
    for (YXDiagramObject* line : m_lines)
    {
        State state;
        YXUndoObjectJsonWriter writer;
        line->constructUndoObjectJson(YXUndoCustomUseCase::ObjectState, writer);
        for (std::string* text : writer.outputObjectJsons())
        {
            // The loop owns the strings the writer hands out: the first non-empty one is kept as
            // the snapshot, and each is deleted.
            if (state.snapshot.empty())
                state.snapshot = std::move(*text);
            delete text;
        }
        for (YXDiagramObject* object : heldObjects(line))
            state.ends.emplace_back(object, object->getConnectorPoints().find(line)->second);
        states.push_back(std::move(state));
    }
    return states;
}

void YXAttachedLineStates::restore(const std::vector<State>& states, bool attachedOnly) const
{
    const std::vector<State> current = take();
    // Until takeAfter() has run, m_after is empty and restoring from it does nothing.
    for (size_t i = 0; i < m_lines.size() && i < states.size(); ++i)
    {
        if (attachedOnly && m_carried[i])
            continue;
        const State& state = states[i];
        const State& now = current[i];
        if (state.snapshot == now.snapshot && state.ends.size() == now.ends.size() &&
            std::equal(state.ends.begin(), state.ends.end(), now.ends.begin(),
                       [](const auto& a, const auto& b)
                       { return a.first == b.first && sameEnds(a.second, b.second); }))
            continue;
        YXDiagramObject* line = m_lines[i];
        // The reader gets a pointer to a mutable copy, so the stored snapshot stays intact for the
        // next undo or redo.
        std::string text = state.snapshot;
        YXUndoObjectJsonReader reader({&text});
        line->loadFromUndoObjectJson(YXUndoCustomUseCase::ObjectState, reader);
        // The saved ends go in after the load, because loading records the ends anew and would
        // overwrite them.
        for (const auto& [object, ends] : state.ends)
            object->setConnectorEnds(line, ends);
    }
}

// Copy: the library decides which objects and model objects belong to a copy, the host composes the
// payload, and the library adds the copied texts or a picture of the selection.

#include <libyx/canvas/yx_diagram.h>

#include <libyx/canvas/adding/yx_diagram_adding_state.h>

#include <libyx/canvas/objects/yx_diagram_objects_state.h>

#include <libyx/canvas/selection/yx_diagram_selection_state.h>

#include <libyx/canvas/yx_diagram_paste_info.h>
#include <libyx/commands/yx_print_diagram.h>
#include <libyx/foundation/yx_diagram_object.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/model/yx_model_object.h>

#include <bh/bh_string.h>
#include <rj/rj_context.h>

#include <memory>

namespace
{
// Each selected object with its chain of parents (up to the root) and all its descendants.
std::set<RJObject*> collectWithParentsAndDescendants(const std::set<YXDiagramObject*>& selected)
{
    std::set<RJObject*> result;
    for (YXDiagramObject* object : selected)
    {
        // Objects under one parent walk the same chain upwards; the set keeps each shared parent
        // once.
        for (RJObject* current = object; current; current = current->getParent())
            result.insert(current);
        object->forEachRawChildren([&result](YXDiagramObject* descendant) { result.insert(descendant); }, true);
    }
    return result;
}
} // namespace

std::string YXDiagram::obtainCopyImagePath()
{
    // Without a provider the path is empty, which copyDiagramObject takes as "no picture" and so
    // keeps the text.
    return m_dataProvider ? m_dataProvider->obtainCopyImagePath() : std::string();
}

bool YXDiagram::saveSelectedObjectsAsSnapshot(const std::string& path)
{
    return saveSelectedObjectsAsSnapshot(path, YXSnapshotFormat::PNG);
}

bool YXDiagram::saveSelectedObjectsAsSnapshot(const std::string& path, YXSnapshotFormat format)
{
    RJContext* context = getContext();
    // A missing context or an empty path ends here with false, before any print diagram is made.
    if (!context || path.empty())
        return false;
    std::unique_ptr<YXPrintDiagram> picture(new YXPrintDiagram(context, this));
    picture->m_printObjects = collectWithParentsAndDescendants(m_selection->objects());
    RJRect area(0, 0, 0, 0);
    for (YXDiagramObject* object : m_selection->objects())
    {
        // The rectangle is taken to be in the parent's coordinates, so unless the parent is this
        // diagram it is translated first; otherwise the union would mix nested and top-level
        // coordinates.
        RJRect rect = object->obtainCopyImageRect();
        RJObject* parent = object->getParent();
        if (parent && parent != this)
            rect = parent->translateRectToParent(rect, this);
        area = rjUnionRect(area, rect);
    }
    picture->m_printSelectedObjectsOnly = true;
    // The content area is then exactly the union, in this diagram's coordinates.
    picture->setPadding(RJPadding(area.y, 0, area.x, 0));
    // With a union at (100, 50) of 200 x 80 the picture is 300 x 130, and the paddings of 50 and
    // 100 leave just those 200 x 80.
    picture->setRect(RJRect(0, 0, area.x + area.width, area.y + area.height));
    switch (format)
    {
    case YXSnapshotFormat::JPG:
        return context->printJPG(picture.get(), path);
    case YXSnapshotFormat::SVG:
        return context->printSVG(picture.get(), path);
    case YXSnapshotFormat::PNG:
        break;
    }
    return context->printPNG(picture.get(), path);
}

void YXDiagram::copyDiagramObject()
{
    if (m_selection->empty() || !m_dataProvider)
        return;

    std::vector<std::string> identifiers;
    std::string text;
    bool forcedText = false;
    for (YXDiagramObject* object : getOrderedDiagramObjects(m_selection->objects(), true))
    {
        // Only objects that are selected themselves hand in an identifier, whatever else the
        // ordered walk yields.
        if (object->getSelected())
            identifiers.push_back(object->getObjectUUID());
        // The call stands first so that it runs for each object; a single true decides for the
        // whole copy.
        forcedText = object->forceCopyAsText() || forcedText;
        std::string copyText = object->obtainCopyText();
        if (copyText.empty())
            continue;
        // The separator goes only between texts that exist: "A", "" and "B" give two lines, not
        // three.
        if (!text.empty())
            text += "\n";
        text += copyText;
    }

    std::vector<std::string> pictures;
    if (!forcedText)
    {
        std::string path = obtainCopyImagePath();
        // The text gives way only once the picture is saved; with no path or a failed save it
        // stays as the content of the copy.
        if (!path.empty() && saveSelectedObjectsAsSnapshot(path))
        {
            pictures.push_back(path);
            text.clear();
        }
    }

    const std::set<RJObject*> copySet = collectWithParentsAndDescendants(m_selection->objects());
    std::vector<void*> modelHandles;
    for (const auto& [handle, modelObject] : m_objects->shown())
        if (auto* object = dynamic_cast<RJObject*>(modelObject); object && copySet.count(object))
            modelHandles.push_back(handle);

    // The filter captures its own copy of the set, so it does not depend on the local one.
    IYXDataProvider::CopyFilter filter = [copySet](IBKJsonForwardCompatible* candidate)
    {
        auto* object = dynamic_cast<RJObject*>(candidate);
        return object && copySet.count(object) != 0;
    };
    std::string payload = m_dataProvider->obtainCopyData(filter, modelHandles, identifiers);
    // choosePasteTarget compares this hash with that of the pasted payload to recognise the copy.
    // With the flag cleared, the first paste is offset from the objects' own place and not from an
    // earlier paste.
    m_adding->pasteInfo().m_copyHash = bhHash(payload.data(), payload.size());
    m_adding->pasteInfo().m_hasPasteRect = false;
    if (m_delegate)
        m_delegate->setClipboardData(payload, text, pictures);
}

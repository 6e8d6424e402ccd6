/*
 * Turns a copied selection into a text payload and back. Composing finds the diagram the filter
 * accepts, saves it with the filter attached as the run's user data, and puts three lines ahead of
 * the document: the magic, the object identifiers and the model identifiers. Reading checks those
 * lines, loads the document into the clipboard workspace and, when asked, duplicates the named
 * model objects with their foreign keys. The other functions rewrite part of a payload or recover
 * the filter from a running save.
 */
#include "yx_test_clipboard.h"

#include "yx_test_data_provider.h"

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/persistence/yx_workspace_document.h>

#include <bh/bh_json.h>

#include <set>
#include <sstream>

namespace
{
constexpr const char* kMagic = "yx-test-clipboard";

// The run's user data of a clipboard save: a tag that tells it from other runs, then the filter.
struct CopyRun
{
    // yxTestCopyFilterOfContext compares this pointer by address, so it must point at kMagic
    // itself and not at an equal string elsewhere.
    const char* tag = kMagic;
    const IYXDataProvider::CopyFilter* filter = nullptr;
};

// Each item is followed by a tab, so "a" and "b" give "a\tb\t\n" and an empty list gives a bare
// newline. Nothing is escaped: items must hold neither tabs nor newlines.
std::string joinLine(const std::vector<std::string>& items)
{
    std::string line;
    for (const std::string& item : items)
        line += item + "\t";
    return line + "\n";
}

// Expects the line without its newline, as getline leaves it. Empty items are dropped, so an empty
// identifier written by joinLine does not come back.
std::vector<std::string> splitLine(const std::string& line)
{
    std::vector<std::string> items;
    std::string item;
    std::istringstream stream(line);
    while (std::getline(stream, item, '\t'))
        if (!item.empty())
            items.push_back(item);
    return items;
}
} // namespace

std::string yxTestComposeCopyData(YXTestDataProvider& provider, const IYXDataProvider::CopyFilter& filter,
                                  const std::vector<void*>& modelHandles, const std::vector<std::string>& identifiers)
{
    // Kept before anything can fail, so a test sees the request even when the result is an empty
    // string.
    provider.m_lastCopyIdentifiers = identifiers;
    provider.m_lastCopyModelHandles = modelHandles;
    YXWorkspace* workspace = provider.m_clipboardWorkspace;
    YXDiagram* source = nullptr;
    // If the filter accepts several diagrams, the last one in the workspace's order is used.
    for (RJDiagram* diagram : workspace->getDiagrams())
        if (auto* candidate = dynamic_cast<YXDiagram*>(diagram); candidate && filter(candidate))
            source = candidate;
    if (!source)
        return std::string();
    std::vector<std::string> modelIdentifiers;
    for (void* handle : modelHandles)
        modelIdentifiers.push_back(provider.obtainModelObjectUUID(handle));
    // The run and the filter it points to are only borrowed for this call, so a filter taken from
    // the save's context must not be kept after the save.
    CopyRun run;
    run.filter = &filter;
    std::string document;
    if (!yxSaveWorkspaceDocument(workspace, {source}, document, nullptr, &run))
        return std::string();
    return std::string(kMagic) + "\n" + joinLine(identifiers) + joinLine(modelIdentifiers) + document;
}

IBKJsonForwardCompatible* yxTestReadCopyData(YXTestDataProvider& provider, const std::string& payload,
                                             std::map<std::string, YXModelObjectCopyPasteInfo>& infos,
                                             std::vector<std::string>& identifiers, IYXDataProvider::UndoClosure& undo,
                                             IYXDataProvider::UndoClosure& redo, IYXDataProvider::Subjects& subjects)
{
    std::istringstream stream(payload);
    std::string magic;
    std::string identifierLine;
    std::string modelLine;
    if (!std::getline(stream, magic) || magic != kMagic || !std::getline(stream, identifierLine) ||
        !std::getline(stream, modelLine))
        return nullptr;
    // A payload that ends with its second line has no document (the stream stands at its end).
    const std::streamoff at = stream.tellg();
    const std::string document = at < 0 ? std::string() : payload.substr(static_cast<size_t>(at));
    YXWorkspace* workspace = provider.m_clipboardWorkspace;
    std::vector<YXDiagram*> loaded;
    // The document must hold exactly one diagram. Nothing has been added to the workspace yet, so
    // whatever was loaded is deleted here.
    if (!yxLoadWorkspaceDocument(workspace, document, loaded) || loaded.size() != 1)
    {
        for (YXDiagram* diagram : loaded)
            delete diagram;
        return nullptr;
    }
    workspace->addDiagram(loaded.front());
    identifiers = splitLine(identifierLine);
    if (!provider.m_duplicateOnPaste)
        return loaded.front();
    std::map<YXTestModelObject*, YXTestModelObject*> duplicates;
    for (const std::string& identifier : splitLine(modelLine))
        if (void* original = provider.obtainModelObjectByUUID(identifier))
        {
            YXModelObjectCopyPasteInfo info{provider.obtainModelObjectSchemaName(original),
                                            provider.obtainModelObjectName(original), nullptr};
            // Each duplicate wraps undo and redo once more. When creation is refused the result is
            // null: the entry still goes into infos, but no foreign keys are copied for it.
            info.m_modelObject = provider.duplicateModelObject(original, undo, redo, subjects);
            infos[identifier] = info;
            if (info.m_modelObject)
                duplicates[static_cast<YXTestModelObject*>(original)] = static_cast<YXTestModelObject*>(info.m_modelObject);
        }
    // A duplicated table keeps its foreign keys, still referencing the tables the original referenced.
    const size_t keys = provider.m_foreignKeys.size();
    // The count is taken beforehand because addForeignKey appends to the vector being walked.
    for (size_t i = 0; i < keys; ++i)
    {
        // Points at the record, not at the vector's element, so it stays valid when addForeignKey
        // makes the vector grow.
        YXTestForeignKey* key = provider.m_foreignKeys[i].get();
        if (auto copy = duplicates.find(key->referencingTable); copy != duplicates.end())
            provider.addForeignKey(key->name + "_copy", copy->second, key->referencedTable, key->referencingFields,
                                   key->referencedFields);
    }
    return loaded.front();
}

namespace
{
// The payload's three lines (magic, identifiers, model identifiers) and its document; false when it has
// not that form.
bool splitPayload(const std::string& payload, std::string& magic, std::string& identifiers, std::string& models,
                  std::string& document)
{
    std::istringstream stream(payload);
    if (!std::getline(stream, magic) || magic != kMagic || !std::getline(stream, identifiers) ||
        !std::getline(stream, models))
        return false;
    const std::streamoff at = stream.tellg();
    document = at < 0 ? std::string() : payload.substr(static_cast<size_t>(at));
    return true;
}
} // namespace

std::string yxTestCopyDataNaming(const std::string& payload, const std::vector<std::string>& identifiers)
{
    std::string magic, named, models, document;
    if (!splitPayload(payload, magic, named, models, document))
        return payload;
    // The models line is passed on as read, trailing tab included, so only its newline has to be
    // put back.
    return magic + "\n" + joinLine(identifiers) + models + "\n" + document;
}

std::string yxTestCopyDataEdited(const std::string& payload, const std::function<void(BLJson&)>& edit)
{
    std::string magic, named, models, document;
    if (!splitPayload(payload, magic, named, models, document))
        return payload;
    BLJson json(document);
    if (json.hasParseError())
        return payload;
    edit(json);
    return magic + "\n" + named + "\n" + models + "\n" + json.toString();
}

const IYXDataProvider::CopyFilter* yxTestCopyFilterOfContext(STJsonForwardCompatibleContext* context)
{
    const auto* run = static_cast<const CopyRun*>(BH::JsonForwardCompatible::obtainContextUserData(context));
    // Other runs carry no user data, or their own; the tag tells a clipboard save apart.
    if (!run || run->tag != kMagic)
        return nullptr;
    return run->filter;
}

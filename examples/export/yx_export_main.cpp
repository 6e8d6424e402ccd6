// yx-export DOCUMENT OUTPUT [--model MODEL] [--diagram NAME]: turns one diagram of a saved document into a
// PNG, JPEG, SVG or PDF file (chosen by OUTPUT's extension) through the library's C interface. With a model
// (see yx_example_model.h) the table, view and function boxes bind to it and draw their fields; without
// one they show the unknown-object marker.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/yx_c_interface.h>

#include <bh/bh_json.h>

#include "yx_example_model.h"
#include "yx_example_workspace_delegate.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
int fail(const std::string& message)
{
    std::cerr << "yx-export: " << message << "\n";
    return 1;
}

// The names the document gives its diagrams, in document order (the diagrams' own records do not carry
// them).
std::vector<std::string> diagramNames(const std::string& text)
{
    std::vector<std::string> names;
    BLJson document(text);
    const IBLJsonValue* roots = document.hasParseError() ? nullptr : document.findMember("Roots");
    for (size_t i = 0; roots && roots->isArray() && i < roots->getSize(); ++i)
    {
        const IBLJsonValue* root = roots->getElement(i);
        const IBLJsonValue* type = root ? root->findMember("TypeID") : nullptr;
        if (!type || !type->isString() || type->asStringView() != "YXDiagram")
            continue;
        const IBLJsonValue* meta = root->findMember("Meta");
        const IBLJsonValue* name = meta ? meta->findMember("ObjectName") : nullptr;
        names.push_back(name && name->isString() ? name->asString() : std::string());
    }
    return names;
}

std::string lowerExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}
} // namespace

int main(int argc, char** argv)
{
    const char* const usage = "usage: yx-export DOCUMENT OUTPUT [--model MODEL] [--diagram NAME]";
    if (argc < 3 || argc % 2 == 0)
        return fail(usage);
    const std::string document = argv[1];
    const std::string output = argv[2];
    std::string wanted;
    std::string modelPath;
    for (int i = 3; i + 1 < argc; i += 2)
    {
        const std::string option = argv[i];
        if (option == "--diagram" && wanted.empty())
            wanted = argv[i + 1];
        else if (option == "--model" && modelPath.empty())
            modelPath = argv[i + 1];
        else
            return fail(usage);
    }

    using Export = bool (*)(YXDiagram*, const char*);
    const std::string extension = lowerExtension(output);
    Export write = extension == ".png"                         ? yx_diagramPrintPNG
                   : extension == ".jpg" || extension == ".jpeg" ? yx_diagramPrintJPG
                   : extension == ".svg"                         ? yx_diagramPrintSVG
                   : extension == ".pdf"                         ? yx_diagramPrintPDF
                                                                 : nullptr;
    if (!write)
        return fail("unknown output format \"" + extension + "\" (use .png, .jpg, .svg or .pdf)");

    // A folder opens as a stream on Linux and reads as nothing: say what it is instead of "not JSON".
    std::error_code kind;
    std::ifstream file(document, std::ios::binary);
    if (!file || std::filesystem::is_directory(document, kind))
        return fail("cannot read " + document);
    std::stringstream text;
    text << file.rdbuf();

    std::string folder = std::filesystem::absolute(document).parent_path().string() + "/";
    YXExampleModel model;
    model.setImageFolder(folder);
    std::string modelError;
    if (!modelPath.empty() && !model.load(modelPath, modelError))
        return fail(modelError);
    YXExampleWorkspaceDelegate delegate(folder);
    YXWorkspace workspace;
    workspace.setWorkspaceDelegate(&delegate);
    std::vector<YXDiagram*> loaded;
    std::string error;
    if (!yxLoadWorkspaceDocument(&workspace, text.str(), loaded, &error))
        return fail("cannot load " + document + ": " + error);

    // The host sequence after a load: each diagram joins the workspace with its data provider and is
    // initialised with its paper and pages, then its objects complete themselves (model boxes bind to the
    // model objects named by their saved identifiers, lines attach to their boxes). A read-only export
    // needs no diagram delegate: nothing registers undo steps or edits the model.
    const std::vector<std::string> names = diagramNames(text.str());
    YXDiagram* chosen = nullptr;
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        YXDiagram* diagram = loaded[i];
        workspace.addDiagram(diagram);
        if (!modelPath.empty())
            diagram->setDataProvider(&model);
        workspace.initDiagram(diagram);
        diagram->onLoadCompleted(false);
        const std::string name = i < names.size() ? names[i] : diagram->getName();
        if (!chosen && (wanted.empty() || name == wanted))
            chosen = diagram;
    }
    int status = 0;
    if (!chosen)
        status = fail(wanted.empty() ? "the document holds no diagram" : "no diagram named \"" + wanted + "\"");
    else if (!write(chosen, output.c_str()))
        status = fail("cannot write " + output);
    for (YXDiagram* diagram : loaded)
        workspace.freeDiagram(diagram);
    return status;
}

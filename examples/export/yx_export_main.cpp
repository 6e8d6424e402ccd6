// yx-export DOCUMENT OUTPUT [--diagram NAME]: turns one diagram of a saved document into a PNG, JPEG,
// SVG or PDF file (chosen by OUTPUT's extension) through the library's C interface.

#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_workspace.h>
#include <libyx/iyx_workspace_delegate.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/yx_c_interface.h>

#include <bh/bh_json.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The least a host provides: pictures come from the document's folder, identifiers are random.
class ExportWorkspaceDelegate : public IYXWorkspaceDelegate
{
public:
    explicit ExportWorkspaceDelegate(std::string folder) : m_folder(std::move(folder)) {}

    std::string obtainImageFolder() override { return m_folder; }
    std::string obtainNewUUID() override
    {
        std::uniform_int_distribution<int> digit(0, 15);
        std::string uuid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
        for (char& c : uuid)
            if (c == 'x')
                c = "0123456789abcdef"[digit(m_random)];
        return uuid;
    }
    void loadImage(const std::string& source, std::string& path, std::string& hashName) override
    {
        path = source;
        hashName = std::filesystem::path(source).filename().string();
    }
    bool isObjectModified(IBKJsonForwardCompatible*, const std::string&) override { return false; }
    std::string mapImagePath(std::string record) override { return m_folder + record; }
    bool shouldSaveObject(STJsonForwardCompatibleContext*, IBKJsonForwardCompatible*) override { return true; }
    bool isContextOfThisWorkspace(STJsonForwardCompatibleContext*) override { return true; }

private:
    std::string m_folder;
    std::mt19937 m_random{std::random_device{}()};
};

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
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--diagram"))
        return fail("usage: yx-export DOCUMENT OUTPUT [--diagram NAME]");
    const std::string document = argv[1];
    const std::string output = argv[2];
    const std::string wanted = argc == 5 ? argv[4] : std::string();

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
    ExportWorkspaceDelegate delegate(folder);
    YXWorkspace workspace;
    workspace.setWorkspaceDelegate(&delegate);
    std::vector<YXDiagram*> loaded;
    std::string error;
    if (!yxLoadWorkspaceDocument(&workspace, text.str(), loaded, &error))
        return fail("cannot load " + document + ": " + error);

    // The host sequence after a load: each diagram joins the workspace and is initialised with its paper
    // and pages, then its objects complete themselves.
    const std::vector<std::string> names = diagramNames(text.str());
    YXDiagram* chosen = nullptr;
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        YXDiagram* diagram = loaded[i];
        workspace.addDiagram(diagram);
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

/*
 * Gives a test host a temporary picture folder for the lifetime of one object. The constructor
 * makes the folders, saves the host's image settings and redirects them; the destructor puts the
 * settings back and deletes the tree. The writing methods share one PNG helper and differ in their
 * base folder.
 */
#include "yx_test_pictures.h"

#include "yx_test_host.h"

#include <cairo.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace
{
std::string writePng(const std::filesystem::path& path, int width, int height)
{
    // Cairo does not create missing folders, so they are made before the file is written.
    std::filesystem::create_directories(path.parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, 1.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return path.string();
}
} // namespace

YXTestPictures::YXTestPictures(YXTestHost& host) : m_host(host)
{
    // A new folder of a name of one length: a random number's varying digits changed the sizes of the
    // paths allocated after it, and with them where a run's objects lay in memory.
    std::string root = (std::filesystem::temp_directory_path() / "yx_test_pictures_XXXXXX").string();
    // mkdtemp fills in the X's in place, so root then holds the real name. A failure throws before
    // any host setting has changed.
    if (!::mkdtemp(root.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + root);
    m_root = root;
    std::filesystem::create_directories(m_root / "images");
    std::filesystem::create_directories(m_root / "source");
    m_previousDelegateFolder = host.m_workspaceDelegate.m_imageFolder;
    m_previousProviderFolder = host.m_dataProvider.m_imageFolder;
    m_previousCopy = host.m_workspaceDelegate.m_copyLoadedImages;
    host.m_workspaceDelegate.m_imageFolder = imageFolder();
    host.m_dataProvider.m_imageFolder = imageFolder();
    host.m_workspaceDelegate.m_copyLoadedImages = true;
}

YXTestPictures::~YXTestPictures()
{
    // Two of these on one host must end in reverse order, or the older settings are overwritten by
    // a folder already gone.
    m_host.m_workspaceDelegate.m_imageFolder = m_previousDelegateFolder;
    m_host.m_dataProvider.m_imageFolder = m_previousProviderFolder;
    m_host.m_workspaceDelegate.m_copyLoadedImages = m_previousCopy;
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_root, error);
}

std::string YXTestPictures::imageFolder() const
{
    return (m_root / "images").string() + "/";
}

std::string YXTestPictures::writeInImageFolder(const std::string& relative, int width, int height)
{
    return writePng(m_root / "images" / relative, width, height);
}

std::string YXTestPictures::writeSource(const std::string& name, int width, int height)
{
    return writePng(m_root / "source" / name, width, height);
}

std::string YXTestPictures::writeInRoot(const std::string& relative, int width, int height)
{
    return writePng(m_root / relative, width, height);
}

std::string YXTestPictures::missingSource(const std::string& name) const
{
    return (m_root / "source" / name).string();
}

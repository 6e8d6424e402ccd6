#pragma once

// Picture files for a test host: a temporary image folder that the host's workspace delegate and data
// provider answer, PNG files of chosen sizes inside it or in a source folder beside it, and the host's
// loadImage copying a chosen file into the image folder as a real host does.

#include <filesystem>
#include <string>

class YXTestHost;

class YXTestPictures
{
public:
    /// Points the host's image folder at a fresh temporary folder; restores it and removes everything at
    /// the end of the scope.
    explicit YXTestPictures(YXTestHost& host);
    ~YXTestPictures();
    YXTestPictures(const YXTestPictures&) = delete;
    YXTestPictures& operator=(const YXTestPictures&) = delete;

    /// The image folder, ending with '/'.
    std::string imageFolder() const;
    /// Writes a PNG of one colour at `relative` inside the image folder (sub-folders made) and answers
    /// its path.
    std::string writeInImageFolder(const std::string& relative, int width, int height);
    /// The same in the source folder (beside the image folder, outside it): a file a user would choose.
    std::string writeSource(const std::string& name, int width, int height);
    /// Writes a PNG at a path relative to the temporary root (the image folder's parent).
    std::string writeInRoot(const std::string& relative, int width, int height);
    /// A path in the source folder where nothing is.
    std::string missingSource(const std::string& name) const;

private:
    YXTestHost& m_host;
    std::filesystem::path m_root;
    std::string m_previousDelegateFolder;
    std::string m_previousProviderFolder;
    bool m_previousCopy = false;
};

// The example export tool on its sample document: every format is written with its magic bytes, and a
// damaged document, an unknown extension or a missing diagram ends with status 1, one line on stderr
// and no file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string instead of
// an error, so a caller that needs content must check for it, as the failure test does with the
// sample.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class ExportToolTest : public ::testing::Test
{
protected:
    ExportToolTest() { std::filesystem::create_directories(folder); }
    ~ExportToolTest() override { std::filesystem::remove_all(folder); }

    // Runs the tool; its stderr goes to a file of the folder. A sanitizer build of the tool is told about
    // the system libraries' known leaks, as the tests are.
    int run(const std::string& arguments)
    {
        // A shell parses this string and splits it on spaces, so the arguments and the paths must
        // hold no spaces or shell characters. The redirection truncates the stderr file, so
        // errors() tells of the latest run alone.
        const std::string command = std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + YX_LSAN_SUPPRESSIONS + " " +
                                    YX_EXPORT_TOOL + " " + arguments + " 2>" + (folder / "stderr").string();
        const int status = std::system(command.c_str());
        // std::system answers a wait status, not an exit code. A command ended by a signal gives
        // -1, which matches neither the expected 0 nor 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string errors() const { return readFile(folder / "stderr"); }

    // Process id and test name keep parallel runs apart. The member is initialised before the
    // constructor body, which creates the folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("yx-export-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ExportToolTest, TheSampleBecomesEveryFormat)
{
    struct Row
    {
        std::string file;
        std::string magic;
    };
    for (const Row& row : {Row{"out.png", "\x89PNG\r\n\x1a\n"}, Row{"out.jpg", "\xFF\xD8\xFF"}, Row{"out.svg", "<?xml"},
                           Row{"out.pdf", "%PDF-"}})
    {
        const std::filesystem::path output = folder / row.file;
        ASSERT_EQ(run(std::string(YX_EXPORT_SAMPLE) + " " + output.string()), 0) << row.file << ": " << errors();
        // The signatures differ in length, so the comparison covers just as many leading bytes as
        // the row gives.
        EXPECT_EQ(readFile(output).substr(0, row.magic.size()), row.magic) << row.file;
        EXPECT_EQ(errors(), "");
    }
    EXPECT_EQ(run(std::string(YX_EXPORT_SAMPLE) + " " + (folder / "named.png").string() + " --diagram IDEF1X"), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "named.png"));
}

TEST_F(ExportToolTest, FailuresEndWithOneLineAndNoFile)
{
    const std::string sample = readFile(YX_EXPORT_SAMPLE);
    ASSERT_FALSE(sample.empty());
    // The temporary stream closes at the end of this statement, so the half document is on disk
    // before the tool starts.
    std::ofstream(folder / "damaged.yxdoc") << sample.substr(0, sample.size() / 2);
    const std::string output = (folder / "out.png").string();
    struct Row
    {
        std::string arguments;
        std::string written;
    };
    for (const Row& row : {Row{(folder / "damaged.yxdoc").string() + " " + output, output},
                           Row{std::string(YX_EXPORT_SAMPLE) + " " + (folder / "out.bmp").string(), (folder / "out.bmp").string()},
                           Row{std::string(YX_EXPORT_SAMPLE) + " " + output + " --diagram Missing", output},
                           Row{std::string(YX_EXPORT_SAMPLE) + " " + (folder / "no/such/out.png").string(),
                               (folder / "no/such/out.png").string()},
                           Row{(folder / "absent.yxdoc").string() + " " + output, output}})
    {
        EXPECT_EQ(run(row.arguments), 1) << row.arguments;
        const std::string message = errors();
        // Exactly one newline also proves that the message line is terminated.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        // rfind with position 0 can match at the start alone, so this is a prefix test.
        EXPECT_EQ(message.rfind("yx-export: ", 0), 0u) << message;
        EXPECT_FALSE(std::filesystem::exists(row.written)) << row.arguments;
    }
}
} // namespace

// Replays every input of every fuzz target's corpus (seeds and every input that ever failed) under the
// sanitizers of the normal build: a crash, a sanitizer report or a broken property fails the test.
#include "yx_fuzz_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

// The names YX_FUZZ_TARGET builds when YX_FUZZ_LIBFUZZER is not defined, for example
// yxFuzz_bl_json from bl_json. A new target needs its declaration here and an entry in the suite
// at the end, or its corpus is not replayed.
int yxFuzz_bl_json(const uint8_t* data, size_t size);
int yxFuzz_json_string(const uint8_t* data, size_t size);
int yxFuzz_workspace_document(const uint8_t* data, size_t size);
int yxFuzz_old_model_file(const uint8_t* data, size_t size);
int yxFuzz_clipboard_payload(const uint8_t* data, size_t size);
int yxFuzz_image_bytes(const uint8_t* data, size_t size);
int yxFuzz_host_session(const uint8_t* data, size_t size);

void yxFuzzFail(const std::string& what)
{
    // Thrown so that the replay loop can catch it, record the failure and go on with the next
    // file.
    throw std::runtime_error(what);
}

namespace
{
namespace fs = std::filesystem;

struct Target
{
    // Names the target's corpus directory and also the test, so it keeps to letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

// Found by GoogleTest through argument-dependent lookup, so it stays in the namespace of Target.
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

class YXFuzzReplay : public testing::TestWithParam<Target>
{
};

TEST_P(YXFuzzReplay, EveryCorpusInputKeepsItsProperties)
{
    const fs::path dir = fs::path(YX_FUZZ_CORPUS_DIR) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes runs comparable.
    std::sort(files.begin(), files.end());
    // An empty corpus would otherwise pass without running the target once.
    ASSERT_FALSE(files.empty()) << "no seeds in " << dir;
    for (const fs::path& file : files)
    {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        try
        {
            GetParam().run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        }
        catch (const std::exception& broken)
        {
            // Non-fatal, so one broken input does not hide the others; a crash still ends the
            // whole run.
            ADD_FAILURE() << broken.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, YXFuzzReplay,
                         testing::Values(Target{"bl_json", yxFuzz_bl_json}, Target{"json_string", yxFuzz_json_string},
                                         Target{"workspace_document", yxFuzz_workspace_document},
                                         Target{"old_model_file", yxFuzz_old_model_file},
                                         Target{"clipboard_payload", yxFuzz_clipboard_payload},
                                         Target{"image_bytes", yxFuzz_image_bytes},
                                         Target{"host_session", yxFuzz_host_session}),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });
} // namespace

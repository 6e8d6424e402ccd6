#pragma once

// Shared pieces of the fuzz targets: the entry macro, the property check, and the host a document is
// loaded into.

#include "yx_test_host.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// In the fuzzing build each target is its own program with libFuzzer's entry; in the replay test all
// targets live side by side under their own names.
#ifdef YX_FUZZ_LIBFUZZER
#define YX_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#else
#define YX_FUZZ_TARGET(name) int yxFuzz_##name(const uint8_t* data, size_t size)
#endif

/// Reports a broken property of an input: libFuzzer stops with the input saved; the replay test fails
/// the file being replayed.
[[noreturn]] void yxFuzzFail(const std::string& what);

/// Fails with what and both texts unless they are equal.
void yxFuzzCheckEqual(const std::string& what, const std::string& expected, const std::string& actual);

/// The input as text.
inline std::string_view yxFuzzText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A host whose workspace can save and load documents (it has a UUID), with a helper that frees the
/// diagrams a load returned.
struct YXFuzzHost : YXTestHost
{
    YXFuzzHost();
    ~YXFuzzHost();
    /// Loads the text; the diagrams made are kept until the host goes.
    bool load(std::string_view text, std::vector<YXDiagram*>& diagrams);
    /// Saves the diagrams; fails the input when the save is refused.
    std::string save(const std::vector<YXDiagram*>& diagrams);
    /// Saves loaded diagrams as a host saves the document it opened: the workspace shows them meanwhile.
    std::string saveOpened(const std::vector<YXDiagram*>& diagrams);

    std::vector<YXDiagram*> m_loaded;
};

#pragma once

// The structure-aware mutation of the document targets: documents, member-wise JSON, older model files and
// clipboard payloads (whatever precedes the first '{' is kept as it is). Byte mutations alone seldom turn
// one well-formed record into another; these edit whole records and members:
//  - copy, move or swap whole records (objects in arrays such as "Children" and "Roots") within and
//    between arrays;
//  - give a record another kind ("TypeID"/"typeID", from the input's kinds and the library's) or another
//    "_VERSION_";
//  - drop a member (preferring the ones readers rely on: "Vertices", "Width", "Rect", "UUID" ...);
//  - put an extreme number into a numeric member (INT_MAX, -INT_MAX-1, 1e308, -1e308, 0, -0.0 ...);
//  - give a record the "UUID" of another.
// Deterministic for a given seed.

#include <cstddef>
#include <cstdint>

/// Mutates the bytes of one input in place, never past maxSize, and answers the new size. An input that is
/// no JSON, and one draw in four, goes to `mutateBytes` (libFuzzer's LLVMFuzzerMutate in the fuzzing build).
size_t yxFuzzMutateDocument(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                            size_t (*mutateBytes)(uint8_t* data, size_t size, size_t maxSize));

// The entry libFuzzer takes a custom mutation from, for a target that reads documents; nothing in the
// replay test.
#ifdef YX_FUZZ_LIBFUZZER
#define YX_FUZZ_DOCUMENT_MUTATOR()                                                                           \
    extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);                          \
    extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) \
    {                                                                                                        \
        return yxFuzzMutateDocument(data, size, maxSize, seed, LLVMFuzzerMutate);                            \
    }
#else
#define YX_FUZZ_DOCUMENT_MUTATOR()
#endif

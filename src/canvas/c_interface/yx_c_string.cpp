/*
 * Copies text for the host with new[] and frees it with the matching delete[], so allocation and
 * release both stay inside the library.
 */
#include <libyx/canvas/c_interface/yx_c_string.h>

#include <libyx/yx_c_interface.h>

#include <cstring>

char* yxCreateCString(const std::string& text)
{
    // One more byte for the closing zero: "abc" takes 4 bytes, empty text takes 1.
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

extern "C" void yx_freeString(char* string)
{
    delete[] string;
}

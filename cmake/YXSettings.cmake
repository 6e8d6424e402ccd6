# Warning, sanitizer and helper settings shared by every target of the tree.

# Flags for our own code; third-party headers come in as SYSTEM includes and stay quiet.
set(YX_WARNING_FLAGS -Wall -Wextra)
# g++ 12 reports -Wrestrict falsely inside libstdc++'s inlined string concatenation ("x" + to_string(i))
# in optimised builds; the report names no code of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND YX_WARNING_FLAGS -Wno-restrict)
endif()
if(YX_WERROR)
  list(APPEND YX_WARNING_FLAGS -Werror)
endif()

if(YX_SANITIZE)
  set(YX_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  if(YX_FUZZ)
    # Coverage for libFuzzer in every object; only the targets link the fuzzer's main.
    # clang also checks pointer arithmetic on null, which RapidJSON's parser stack does on its first
    # push; that one check recovers so that scripts/fuzz can suppress it there by name.
    list(APPEND YX_SANITIZE_FLAGS -fsanitize=fuzzer-no-link -fsanitize-recover=pointer-overflow)
  endif()
  add_compile_options(${YX_SANITIZE_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# yx_target_defaults(target): warnings for a target of ours.
function(yx_target_defaults target)
  target_compile_options(${target} PRIVATE ${YX_WARNING_FLAGS})
endfunction()

# yx_ogdf_sources(file...): OGDF's own headers trip UBSan's bool check (an uninitialised
# Array<bool> copied inside Array.h), so the few files that include them skip only that check.
function(yx_ogdf_sources)
  if(YX_SANITIZE)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-fno-sanitize=bool")
  endif()
endfunction()

# yx_is_private_header(file out): true when the header says near its top that it is private to
# the library ("Private to ..."); such headers are not installed, and declare what the shared
# library need not export.
function(yx_is_private_header file out)
  file(STRINGS "${file}" head LIMIT_COUNT 6)
  if(head MATCHES "Private to")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# yx_add_header_check(name include_dir [prefix]): one translation unit per header, so that a header
# that depends on what happens to be included before it fails the build (the private ones as well:
# they are included from several files of their area, or of the library). With a prefix
# the headers are included as <prefix/...> (the exported classes and the private headers beside them).
function(yx_add_header_check name include_dir)
  if(NOT TARGET ${name})
    return()
  endif()
  set(prefix "")
  set(check "${name}")
  if(ARGC GREATER 2)
    set(prefix "${ARGV2}/")
    string(MAKE_C_IDENTIFIER "${name}_${ARGV2}" check)
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${include_dir}" "${include_dir}/*.h")
  if(NOT headers)
    return()
  endif()
  set(sources)
  foreach(h IN LISTS headers)
    string(MAKE_C_IDENTIFIER "${prefix}${h}" id)
    set(src "${CMAKE_CURRENT_BINARY_DIR}/header_check/${check}/${id}.cpp")
    set(content "#include <${prefix}${h}>\n")
    if(EXISTS "${src}")
      file(READ "${src}" old)
    else()
      set(old "")
    endif()
    if(NOT old STREQUAL content)
      file(WRITE "${src}" "${content}")
    endif()
    list(APPEND sources "${src}")
  endforeach()
  add_library(header_check_${check} OBJECT ${sources})
  target_link_libraries(header_check_${check} PRIVATE ${name})
  yx_target_defaults(header_check_${check})
endfunction()

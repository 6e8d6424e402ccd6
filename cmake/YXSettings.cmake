# Warning, sanitizer and helper settings shared by every target of the tree.

# Flags for our own code; third-party headers come in as SYSTEM includes and stay quiet.
set(YX_WARNING_FLAGS -Wall -Wextra)
if(YX_WERROR)
  list(APPEND YX_WARNING_FLAGS -Werror)
endif()

if(YX_SANITIZE)
  set(YX_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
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

# yx_add_header_check(name include_dir): one translation unit per public header, so that a
# header that depends on what happens to be included before it fails the build.
function(yx_add_header_check name include_dir)
  if(NOT TARGET ${name})
    return()
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${include_dir}" "${include_dir}/*.h")
  if(NOT headers)
    return()
  endif()
  set(sources)
  foreach(h IN LISTS headers)
    string(MAKE_C_IDENTIFIER "${h}" id)
    set(src "${CMAKE_CURRENT_BINARY_DIR}/header_check/${name}/${id}.cpp")
    set(content "#include <${h}>\n")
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
  add_library(header_check_${name} OBJECT ${sources})
  target_link_libraries(header_check_${name} PRIVATE ${name})
  yx_target_defaults(header_check_${name})
endfunction()

# Finds Debian's OGDF build (libOGDF-tulip-5.4.so.0) and the headers of the same release that
# scripts/bootstrap extracts from Debian's tulip source package into a cache folder.
# Defines the imported target OGDF::OGDF.

set(_yx_cache "$ENV{YX_CACHE_DIR}")
if(NOT _yx_cache)
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(_yx_cache "$ENV{XDG_CACHE_HOME}/libyx")
  elseif(DEFINED ENV{HOME})
    set(_yx_cache "$ENV{HOME}/.cache/libyx")
  else()
    set(_yx_cache "/tmp/.cache/libyx")
  endif()
endif()
set(_yx_ogdf_hint "")
if(EXISTS "${_yx_cache}/ogdf-include-path")
  file(STRINGS "${_yx_cache}/ogdf-include-path" _yx_ogdf_hint LIMIT_COUNT 1)
endif()

find_path(OGDF_INCLUDE_DIR ogdf/basic/Graph.h HINTS ${_yx_ogdf_hint} ${OGDF_ROOT}/include)
find_library(OGDF_LIBRARY NAMES OGDF-tulip-5.4 libOGDF-tulip-5.4.so.0 HINTS ${OGDF_ROOT}/lib)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(OGDF REQUIRED_VARS OGDF_LIBRARY OGDF_INCLUDE_DIR)

if(OGDF_FOUND AND NOT TARGET OGDF::OGDF)
  add_library(OGDF::OGDF SHARED IMPORTED)
  set_target_properties(OGDF::OGDF PROPERTIES
    IMPORTED_LOCATION "${OGDF_LIBRARY}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${OGDF_INCLUDE_DIR}"
    INTERFACE_INCLUDE_DIRECTORIES "${OGDF_INCLUDE_DIR}")
endif()
mark_as_advanced(OGDF_INCLUDE_DIR OGDF_LIBRARY)

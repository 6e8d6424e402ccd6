# Install rules: headers, the three shared libraries, a CMake package (find_package(libyx) with
# the imported targets libyx::bh, libyx::rj, libyx::yx) and a pkg-config file.
include(CMakePackageConfigHelpers)

set(YX_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/libyx")

install(DIRECTORY "${PROJECT_SOURCE_DIR}/platform/bh/include/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}" FILES_MATCHING PATTERN "*.h")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/platform/rj/include/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}" FILES_MATCHING PATTERN "*.h")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}" FILES_MATCHING PATTERN "*.h")
# The exported classes (workspace, diagram, object model) are declared in src/<area>/ beside their
# sources and include one another as <libyx/<area>/...>; they install under libyx/<area>/, all but
# the headers that say they are private to the library.
file(GLOB_RECURSE _yx_src_headers RELATIVE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/src/*.h")
foreach(h IN LISTS _yx_src_headers)
  yx_is_private_header("${PROJECT_SOURCE_DIR}/src/${h}" private)
  if(NOT private)
    get_filename_component(dir "${h}" DIRECTORY)
    install(FILES "${PROJECT_SOURCE_DIR}/src/${h}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/libyx/${dir}")
  endif()
endforeach()

set(_yx_installed_targets)
foreach(t IN ITEMS bh rj yx)
  if(TARGET ${t})
    list(APPEND _yx_installed_targets ${t})
  endif()
endforeach()

install(TARGETS ${_yx_installed_targets} EXPORT libyxTargets
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(EXPORT libyxTargets NAMESPACE libyx:: DESTINATION "${YX_CMAKE_DIR}")

configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/libyxConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/libyxConfig.cmake" INSTALL_DESTINATION "${YX_CMAKE_DIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/libyxConfigVersion.cmake"
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/libyxConfig.cmake" "${PROJECT_BINARY_DIR}/libyxConfigVersion.cmake"
  DESTINATION "${YX_CMAKE_DIR}")

set(YX_PC_LIBS "")
foreach(t IN LISTS _yx_installed_targets)
  string(PREPEND YX_PC_LIBS "-l${t} ")
endforeach()
# The pkg-config file finds the prefix from its own folder, so an install moved with
# `cmake --install --prefix` (or copied elsewhere) still resolves.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(YX_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  set(YX_PC_PREFIX "\${pcfiledir}")
  string(REPLACE "/" ";" _yx_pc_parts "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
  foreach(_part IN LISTS _yx_pc_parts)
    string(APPEND YX_PC_PREFIX "/..")
  endforeach()
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/libyx.pc.in" "${PROJECT_BINARY_DIR}/libyx.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/libyx.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

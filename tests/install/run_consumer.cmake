# Installs the tree into a scratch prefix and builds hosts against it as hosts outside this repository
# would: a C++ host with find_package (no language standard of its own), the same host with pkg-config
# alone, a C host, and the installed export tool. Each runs with an empty LD_LIBRARY_PATH: the host finds libyx through its own
# RUNPATH and libyx finds librj and libbh through $ORIGIN.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
separate_arguments(flags UNIX_COMMAND "${CONSUMER_FLAGS}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

# Runs a host with nothing on the library path and checks its output. (Hosts that paint text load
# fontconfig, which keeps a cache for the process's life: the suite's leak suppressions apply.)
function(run_host program expected)
  run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH= "LSAN_OPTIONS=suppressions=${EXAMPLES_DIR}/../tests/lsan.supp"
      "${program}")
  if(NOT last_output MATCHES "${expected}")
    message(FATAL_ERROR "unexpected output of ${program}: ${last_output}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
set(libdir "${prefix}/lib")
if(NOT EXISTS "${libdir}/libyx.so" AND EXISTS "${prefix}/lib64/libyx.so")
  set(libdir "${prefix}/lib64")
endif()

# Every installed library finds its neighbours through $ORIGIN.
foreach(lib IN ITEMS bh rj yx)
  run(readelf -d "${libdir}/lib${lib}.so")
  if(NOT last_output MATCHES "R(UN)?PATH[^\n]*\\$ORIGIN")
    message(FATAL_ERROR "lib${lib}.so has no $ORIGIN RUNPATH:\n${last_output}")
  endif()
endforeach()
# No header that says it is private to the library is installed. Each of libyx's opens with (at least)
# two comment lines on what it is for, and none names the library's source files or says what is built
# so far.
file(GLOB_RECURSE installed RELATIVE "${prefix}/include" "${prefix}/include/*.h")
foreach(h IN LISTS installed)
  file(STRINGS "${prefix}/include/${h}" head LIMIT_COUNT 6)
  if(head MATCHES "Private to")
    message(FATAL_ERROR "private header installed: ${h}")
  endif()
  if(NOT h MATCHES "^libyx/")
    continue()
  endif()
  file(STRINGS "${prefix}/include/${h}" lines)
  list(FILTER lines EXCLUDE REGEX "^#pragma once$|^$")
  list(SUBLIST lines 0 2 opening)
  list(FILTER opening INCLUDE REGEX "^//")
  list(LENGTH opening comment_lines)
  if(comment_lines LESS 2)
    message(FATAL_ERROR "${h} does not open with two lines on what it is for")
  endif()
  file(READ "${prefix}/include/${h}" text)
  if(text MATCHES "[a-z_]+\\.cpp")
    message(FATAL_ERROR "${h} names a source file of the library")
  endif()
  if(text MATCHES "Built here")
    message(FATAL_ERROR "${h} carries a note about what is built so far")
  endif()
endforeach()

# Every installed header finds what it includes in the prefix (no header of the tree that stays behind),
# and the one include a host needs, libyx.h, includes every header of libyx's top folder.
file(READ "${prefix}/include/libyx/libyx.h" umbrella)
foreach(h IN LISTS installed)
  file(STRINGS "${prefix}/include/${h}" includes REGEX "^#include <(libyx|rj|bh)/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include <([^>]+)>.*" "\\1" included "${line}")
    if(NOT EXISTS "${prefix}/include/${included}")
      message(FATAL_ERROR "${h} includes ${included}, which is not installed")
    endif()
  endforeach()
  if(h MATCHES "^libyx/[^/]+\\.h$" AND NOT h STREQUAL "libyx/libyx.h" AND NOT umbrella MATCHES "#include <${h}>")
    message(FATAL_ERROR "libyx/libyx.h does not include ${h}")
  endif()
endforeach()
# All installed headers together, as strict C++20; the C interface alone as strict C99.
set(all_headers "")
foreach(h IN LISTS installed)
  string(APPEND all_headers "#include <${h}>\n")
endforeach()
file(WRITE "${WORK_DIR}/all_headers.cpp" "${all_headers}")
run(c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -fsyntax-only "-I${prefix}/include" "${WORK_DIR}/all_headers.cpp")
file(WRITE "${WORK_DIR}/c_interface.c" "#include <libyx/yx_c_interface.h>\ntypedef int translation_unit_is_not_empty;\n")
run(cc -std=c99 -Wall -Wextra -pedantic-errors -Werror -fsyntax-only "-I${prefix}/include" "${WORK_DIR}/c_interface.c")

# 1. find_package.
run(${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
run_host("${WORK_DIR}/build/consumer" "natural order ok\nworkspace ok")

# 2. pkg-config alone, with the standard flag and the rpath line the README shows. One include root,
# and no C++ standard in Cflags (C callers use them too).
set(ENV{PKG_CONFIG_PATH} "${libdir}/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${libdir}/pkgconfig")
run(pkg-config --cflags libyx)
string(STRIP "${last_output}" cflags)
string(REGEX MATCHALL "-I[^ ]+" roots "${cflags}")
list(LENGTH roots root_count)
if(NOT root_count EQUAL 1 OR cflags MATCHES "-std")
  message(FATAL_ERROR "pkg-config Cflags should be the one include root and nothing else: ${cflags}")
endif()
string(SUBSTRING "${roots}" 2 -1 root)
file(REAL_PATH "${root}" root)
file(REAL_PATH "${prefix}/include" expected_root)
if(NOT root STREQUAL expected_root)
  message(FATAL_ERROR "pkg-config include root ${root} is not ${expected_root}")
endif()
run(pkg-config --libs libyx)
separate_arguments(libs UNIX_COMMAND "${last_output}")
run(pkg-config --variable=libdir libyx)
string(STRIP "${last_output}" pc_libdir)
run(c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror ${flags} ${cflags} "${CONSUMER_DIR}/main.cpp" -o "${WORK_DIR}/pkgconfig_consumer" ${libs}
    "-Wl,-rpath,${pc_libdir}")
run_host("${WORK_DIR}/pkgconfig_consumer" "natural order ok\nworkspace ok")

# 3. A C host, compiled as strict C.
run(cc -std=c99 -pedantic-errors -Wall -Wextra -Werror ${flags} ${cflags} "${C_HOST_DIR}/host.c"
    -o "${WORK_DIR}/c_host" ${libs} "-Wl,-rpath,${pc_libdir}")
run_host("${WORK_DIR}/c_host" "c host ok")

# 4. The installed export tool turns the sample document into a picture.
# (fontconfig keeps a cache for the process's life: the suite's leak suppressions apply.)
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH= "LSAN_OPTIONS=suppressions=${EXAMPLES_DIR}/../tests/lsan.supp"
    "${prefix}/bin/yx-export" "${EXAMPLES_DIR}/export/sample.yxdoc" "${WORK_DIR}/sample.png")
file(READ "${WORK_DIR}/sample.png" png_magic LIMIT 4 HEX)
if(NOT png_magic STREQUAL "89504e47")
  message(FATAL_ERROR "the installed yx-export wrote no PNG: ${png_magic}")
endif()

# With the example's model the sample is an ER diagram, in every format and for both of its diagrams.
set(model "${EXAMPLES_DIR}/export/sample-model.json")
function(export_sample output)
  run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH= "LSAN_OPTIONS=suppressions=${EXAMPLES_DIR}/../tests/lsan.supp"
      "${prefix}/bin/yx-export" "${EXAMPLES_DIR}/export/sample.yxdoc" "${WORK_DIR}/${output}" ${ARGN})
endfunction()
foreach(case IN ITEMS "png;89504e47" "jpg;ffd8ff" "svg;3c3f786d6c|3c737667" "pdf;25504446")
  list(GET case 0 extension)
  list(GET case 1 magic)
  foreach(diagram IN ITEMS CrowsFoot IDEF1X)
    export_sample("er-${diagram}.${extension}" --model "${model}" --diagram "${diagram}")
    file(READ "${WORK_DIR}/er-${diagram}.${extension}" head LIMIT 5 HEX)
    if(NOT head MATCHES "^(${magic})")
      message(FATAL_ERROR "yx-export wrote no ${extension} for ${diagram}: ${head}")
    endif()
  endforeach()
endforeach()
# The PNG read back (by cairo): the sample's page grid at one unit per pixel, the blue title band of the
# "orders" table, a relation's line beside it, and the table's first field row, which the model fills in
# and which stays empty without it. (The points follow the saved layout of sample.yxdoc.)
set(points 680,956 1000,1100 608,978)
foreach(case IN ITEMS "er-CrowsFoot.png;1684 2380;55 131 192 255;127 127 127 255;31 31 31 255"
                      "sample.png;1684 2380;55 131 192 255;127 127 127 255;255 255 255 255")
  list(GET case 0 picture)
  run("${PNG_PROBE}" "${WORK_DIR}/${picture}" ${points})
  string(STRIP "${last_output}" probed)
  string(REPLACE "\n" ";" probed "${probed}")
  list(SUBLIST case 1 -1 expected)
  if(NOT probed STREQUAL expected)
    message(FATAL_ERROR "${picture}: expected size and pixels ${expected}, read ${probed}")
  endif()
endforeach()
run("${PNG_PROBE}" "${WORK_DIR}/er-IDEF1X.png")
if(NOT last_output MATCHES "^1684 2380")
  message(FATAL_ERROR "er-IDEF1X.png has the wrong size: ${last_output}")
endif()

# A picture above the raster cap (64 megapixels) is written whole: the sample on 10 x 14 pages is
# 8,420 x 8,330 pixels. Its size comes from the PNG header (a decoder keeps the cap).
file(READ "${EXAMPLES_DIR}/export/sample.yxdoc" document)
string(REPLACE "\"PagesSize\":{\"Width\":2,\"Height\":4}" "\"PagesSize\":{\"Width\":10,\"Height\":14}" big "${document}")
if(big STREQUAL document)
  message(FATAL_ERROR "the sample's page grid was not found; adjust this test to the remade sample")
endif()
file(WRITE "${WORK_DIR}/big.yxdoc" "${big}")
run(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH= "LSAN_OPTIONS=suppressions=${EXAMPLES_DIR}/../tests/lsan.supp"
    "${prefix}/bin/yx-export" "${WORK_DIR}/big.yxdoc" "${WORK_DIR}/big.png" --model "${model}")
file(READ "${WORK_DIR}/big.png" header OFFSET 12 LIMIT 12 HEX)
if(NOT header STREQUAL "49484452000020e40000208a")
  message(FATAL_ERROR "big.png should be an 8420 x 8330 PNG, its header reads ${header}")
endif()

# ... and refuses what it cannot do, with a message and a non-zero exit, writing nothing: a damaged
# document, a folder given as the document, a folder or a pipe given as the output.
file(READ "${EXAMPLES_DIR}/export/sample.yxdoc" sample LIMIT 200)
file(WRITE "${WORK_DIR}/damaged.yxdoc" "${sample}")
file(MAKE_DIRECTORY "${WORK_DIR}/folder.png")
execute_process(COMMAND mkfifo "${WORK_DIR}/pipe.svg")
# A model that cannot be read (missing, a folder) or is damaged (not JSON, not a model, a foreign key
# between unknown tables) is refused the same way, with one line.
file(READ "${model}" model_text)
string(SUBSTRING "${model_text}" 0 300 truncated)
file(WRITE "${WORK_DIR}/truncated-model.json" "${truncated}")
file(WRITE "${WORK_DIR}/not-a-model.json" "[1, 2, 3]")
string(REPLACE "\"references\": \"sales.customer\"" "\"references\": \"sales.nobody\"" broken "${model_text}")
file(WRITE "${WORK_DIR}/broken-model.json" "${broken}")
set(sample "${EXAMPLES_DIR}/export/sample.yxdoc")
foreach(case IN ITEMS "damaged.yxdoc;out.png;cannot load" "folder.png;out.png;cannot read"
                      "${sample};folder.png;cannot write"
                      "${sample};pipe.svg;cannot write"
                      "${sample};out.png;cannot read model;--model;missing.json"
                      "${sample};out.png;cannot read model;--model;folder.png"
                      "${sample};out.png;cannot load model;--model;truncated-model.json"
                      "${sample};out.png;cannot load model;--model;not-a-model.json"
                      "${sample};out.png;cannot load model;--model;broken-model.json"
                      "${sample};out.png;usage;--model")
  list(GET case 0 input)
  list(GET case 1 output)
  list(GET case 2 message)
  list(LENGTH case fields)
  set(options "")
  if(fields GREATER 3)
    list(SUBLIST case 3 -1 options)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH= "LSAN_OPTIONS=suppressions=${EXAMPLES_DIR}/../tests/lsan.supp"
      "${prefix}/bin/yx-export" "${input}" "${output}" ${options}
    WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
  # One line of its own (a sanitized build may add its report below it).
  string(REGEX MATCHALL "yx-export: " said "${err}")
  list(LENGTH said lines)
  if(rc EQUAL 0 OR NOT err MATCHES "${message}" OR NOT lines EQUAL 1 OR EXISTS "${WORK_DIR}/out.png")
    message(FATAL_ERROR "yx-export ${input} ${output} should fail with \"${message}\": ${rc}\n${err}")
  endif()
endforeach()

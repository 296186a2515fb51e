# Small helpers shared by every module's CMakeLists.txt.
#
# The include rule: a file sees the headers of its own library and of the libraries it links,
# nothing else. Each library has its own include root in the build tree, holding links to the
# headers of its folder only (not of the folders below it, which are other libraries), under
# the path they are included by: src/platform/image.h is "platform/image.h" in
# build/include/hv_platform/, tools/mkdemo/demo.h is "tools/mkdemo/demo.h" in
# build/include/hv_tools_mkdemo/. Linking a library gives its root; an include of a library
# that is not linked is not found, and the build stops there.

# hv_header_root(<out-var> <key> <folder>): makes ${CMAKE_BINARY_DIR}/include/<key>/, a root
# that holds a link to each header (*.h) directly in <folder>, at <folder>'s path under src/
# (or under the source tree's root for folders outside src/), and stores the root in <out-var>.
# The links are made again at every configure; a header added to or removed from <folder>
# makes the build configure again.
function(hv_header_root out key folder)
  get_filename_component(folder ${folder} ABSOLUTE)
  set(tree ${PROJECT_SOURCE_DIR})
  set(src ${PROJECT_SOURCE_DIR}/src)
  cmake_path(IS_PREFIX tree "${folder}" NORMALIZE in_tree)
  if(NOT in_tree)
    message(FATAL_ERROR "hv_header_root(${key}): ${folder} is outside the source tree")
  endif()
  cmake_path(IS_PREFIX src "${folder}" NORMALIZE in_src)
  if(in_src)
    file(RELATIVE_PATH rel ${src} ${folder})
  else()
    file(RELATIVE_PATH rel ${tree} ${folder})
  endif()
  set(root ${CMAKE_BINARY_DIR}/include/${key})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${rel})
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${rel}/${name} SYMBOLIC COPY_ON_ERROR)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# hv_library(<name> [DIR <folder>] SOURCES ... [DEPS ...] [HEADER_DEPS ...]): a static
# library made of the sources in <folder> (default: the current source folder), which exposes
# the headers of <folder> and nothing else (see hv_header_root).
#   DEPS         what its sources use: linked PRIVATE, so its users do not see their headers.
#   HEADER_DEPS  what its own headers include (project libraries or packages): linked PUBLIC,
#                since whoever includes its headers includes theirs too.
# A user of the library lists every library whose headers it includes itself.
function(hv_library name)
  cmake_parse_arguments(ARG "" "DIR" "SOURCES;DEPS;HEADER_DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  hv_header_root(root ${name} ${ARG_DIR})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_HEADER_DEPS} PRIVATE ${ARG_DEPS})
endfunction()

# The include root of test code (tests, benchmarks, fuzz targets): "tests/...", "bench/..."
# and "fuzz/..." are found there, for the helpers they share; the engine's headers come, as
# everywhere, from the libraries they link.
set(HV_TEST_ROOT ${CMAKE_BINARY_DIR}/include/hv_test_root)
file(MAKE_DIRECTORY ${HV_TEST_ROOT})
foreach(folder tests bench fuzz)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${HV_TEST_ROOT}/${folder} SYMBOLIC
       COPY_ON_ERROR)
endforeach()

# hv_test_library(<name> SOURCES ... [DEPS ...] [HEADER_DEPS ...]): a static library of test
# helpers (fixtures), included as "tests/<folder>/<header>.h" by tests and benchmarks.
# DEPS and HEADER_DEPS as for hv_library.
function(hv_test_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;HEADER_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${HV_TEST_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_HEADER_DEPS} PRIVATE ${ARG_DEPS})
endfunction()

# hv_test(<name> SOURCES ... [DEPS ...]): a GoogleTest binary registered with CTest. DEPS
# lists every library whose headers its sources include.
# Tests run with the source tree's root as working directory's neighbour: HALVENROOK_SOURCE_DIR
# is defined for tests that need committed data (fonts, golden pictures).
function(hv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${HV_TEST_ROOT})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE HALVENROOK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             HALVENROOK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  # Whatever a test saves lands in the build tree, never among the player's saves.
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
                       ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/data-home")
endfunction()

# hv_bench(SOURCES ... [DEPS ...]): adds benchmark sources to halvenrook-bench, which
# bench/CMakeLists.txt builds once every module has registered its part. DEPS lists every
# library whose headers the sources include.
function(hv_bench)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(abs ${src} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY HV_BENCH_SOURCES ${abs})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY HV_BENCH_DEPS ${ARG_DEPS})
endfunction()

# Small helpers shared by every module's CMakeLists.txt.

# hv_library(<name> SOURCES ... [DEPS ...]): a static library whose include root is src/.
function(hv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# hv_test(<name> SOURCES ... [DEPS ...]): a GoogleTest binary registered with CTest.
# Tests run with the source tree's root as working directory's neighbour: HALVENROOK_SOURCE_DIR
# is defined for tests that need committed data (fonts, golden pictures).
function(hv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE HALVENROOK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             HALVENROOK_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# hv_bench(SOURCES ... [DEPS ...]): adds benchmark sources to halvenrook-bench, which
# bench/CMakeLists.txt builds once every module has registered its part.
function(hv_bench)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(abs ${src} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY HV_BENCH_SOURCES ${abs})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY HV_BENCH_DEPS ${ARG_DEPS})
endfunction()

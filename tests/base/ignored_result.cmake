# Checks that the build refuses a Result or Status dropped unread: the same file compiles
# when its results are used, and fails with the unused-result diagnostic when they are not.
# Called with -DCXX=<compiler> -DSRC=<source root> -DFLAGS=<the project's flags>.
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(cmd ${CXX} -std=c++23 -fsyntax-only ${flags} -I${SRC}/src
    ${SRC}/tests/base/ignored_result.cpp)
execute_process(COMMAND ${cmd} -DKEEP_RESULT RESULT_VARIABLE kept ERROR_VARIABLE keptErr)
if(NOT kept EQUAL 0)
  message(FATAL_ERROR "the file with its results used does not compile:\n${keptErr}")
endif()
execute_process(COMMAND ${cmd} RESULT_VARIABLE dropped ERROR_VARIABLE droppedErr)
if(dropped EQUAL 0)
  message(FATAL_ERROR "a dropped Status and Result compiled")
endif()
string(REGEX MATCHALL "unused-result" found "${droppedErr}")
list(LENGTH found n)
if(n LESS 2)
  message(FATAL_ERROR "expected two unused-result errors, got:\n${droppedErr}")
endif()

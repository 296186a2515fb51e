// One include, chosen by the build (HV_INCLUDE, a quoted header name): tests/layers compiles
// this file against one library at a time, to see which headers that library lets its users
// include.
#include HV_INCLUDE

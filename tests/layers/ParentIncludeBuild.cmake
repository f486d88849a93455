# Builds, in WORK, a small project wired as this one is (jfet_include_root, jfet_forbid_parent_includes from
# PROJECT_ROOT/cmake) with two layers, "lower" and "upper", and for each case below writes one include line
# into one of its files. An include that names a parent folder must fail the build with the check's report
# naming that file, although the compiler would find the header it names; the plain include must build.

# Each case: the file written, the line written into it, and whether the build succeeds.
set(cases own_header parent_of_own_folder through_include_root angle_brackets header_nobody_compiles)
set(own_header_file lower/Lower.cpp)
set(own_header_line [[#include "lower/Lower.h"]])
set(own_header_builds TRUE)
set(parent_of_own_folder_file lower/Lower.cpp)
set(parent_of_own_folder_line [[#include "../upper/Upper.h"]])
set(parent_of_own_folder_builds FALSE)
set(through_include_root_file lower/Lower.cpp)
set(through_include_root_line [[#include "lower/../upper/Upper.h"]])
set(through_include_root_builds FALSE)
set(angle_brackets_file lower/Lower.cpp)
set(angle_brackets_line [[  #  include <../upper/Upper.h>]])
set(angle_brackets_builds FALSE)
set(header_nobody_compiles_file lower/Unused.h)
set(header_nobody_compiles_line [[#include "../upper/Upper.h"]])
set(header_nobody_compiles_builds FALSE)

set(source ${WORK}/source)
# The lower layer's files as every case starts from them.
macro(write_lower_layer)
    file(WRITE ${source}/lower/Lower.h "#pragma once\ninline int lowerValue() { return 1; }\n")
    file(WRITE ${source}/lower/Lower.cpp "int lowerTwice() { return 2; }\n")
    file(REMOVE ${source}/lower/Unused.h)
endmacro()

set(build ${WORK}/build)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${source}/CMakeLists.txt "cmake_minimum_required(VERSION 3.22)
project(parent_includes LANGUAGES CXX)
include(${PROJECT_ROOT}/cmake/IncludeRoot.cmake)
include(${PROJECT_ROOT}/cmake/ParentIncludes.cmake)
jfet_forbid_parent_includes(lower upper)
add_library(lower STATIC lower/Lower.cpp)
jfet_include_root(lower lower)
add_library(upper STATIC upper/Upper.cpp)
target_link_libraries(upper PUBLIC lower)
jfet_include_root(upper upper)
")
file(WRITE ${source}/upper/Upper.h "#pragma once\ninline int upperValue() { return 2; }\n")
file(WRITE ${source}/upper/Upper.cpp "#include \"lower/Lower.h\"\n#include \"upper/Upper.h\"\n"
                                     "int upperSum() { return lowerValue() + upperValue(); }\n")
write_lower_layer()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The project does not configure:\n${output}")
endif()

set(failures)
foreach(case IN LISTS cases)
    write_lower_layer()
    file(APPEND ${source}/${${case}_file} "${${case}_line}\n")

    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(${case}_builds)
        if(NOT result EQUAL 0)
            list(APPEND failures "${case}: the build failed:\n${output}")
        endif()
    elseif(result EQUAL 0)
        list(APPEND failures "${case}: the build succeeded")
    elseif(NOT output MATCHES "An include names a parent folder" OR NOT output MATCHES "${${case}_file}")
        list(APPEND failures "${case}: the build failed without the check naming ${${case}_file}:\n${output}")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "${report}")
endif()

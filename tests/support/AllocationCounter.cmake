# jfet_allocation_counter: counts heap allocations by replacing the global operator new, so only the
# executables that count their allocations link it. The tests and the benchmarks both include this file, and
# either may be built without the other; the first to include it defines the library.
if(NOT TARGET jfet_allocation_counter)
    add_library(jfet_allocation_counter STATIC ${CMAKE_CURRENT_LIST_DIR}/AllocationCounter.cpp)
    target_include_directories(jfet_allocation_counter PUBLIC ${PROJECT_SOURCE_DIR})
endif()

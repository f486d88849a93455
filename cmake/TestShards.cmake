# A GoogleTest program registered as a few CTest tests, each one process that runs a share of its cases
# (GoogleTest's sharding), in place of one process for each case. Where every start is costly (node loading
# the WebAssembly module, Wine starting), the starts, not the cases, took most of the tests' time; a few
# shards still let ctest -j run a long program on several cores. GoogleTest's report names each failed case.
#   jfet_test_shards(TARGET [SHARDS n] [TEST_PREFIX p] [EXTRA_ARGS args...] [PROPERTIES name value...])
# The tests are named PREFIX TARGET.shardI/N. JFET_TEST_SHARDS is the number of shards unless given.
set(JFET_TEST_SHARDS 4 CACHE STRING "How many processes each GoogleTest program's cases are shared among")

function(jfet_test_shards target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;TEST_PREFIX" "EXTRA_ARGS;PROPERTIES")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "jfet_test_shards(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    set(shards ${JFET_TEST_SHARDS})
    if(arg_SHARDS)
        set(shards ${arg_SHARDS})
    endif()
    # A case that GoogleTest skips does not make its shard a skip: the shard passes when its other cases pass.
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        set(name "${arg_TEST_PREFIX}${target}.shard${number}/${shards}")
        add_test(NAME ${name} COMMAND ${target} ${arg_EXTRA_ARGS})
        if(arg_PROPERTIES)
            set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
        endif()
        # Set last, so that an ENVIRONMENT among the properties keeps its entries.
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index})
    endforeach()
endfunction()

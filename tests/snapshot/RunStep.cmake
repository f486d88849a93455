# cmake -DTOOL=... -DOUT=... -DSTEPS=a,b -DEXPECT_STATUS=N [-DEXPECT_ERROR=regex] -P RunStep.cmake
# Runs the snapshot tool with the steps and checks its exit status, its error line and whether it wrote the
# picture.
file(REMOVE ${OUT})
string(REPLACE "," ";" STEPS "${STEPS}")
execute_process(COMMAND ${TOOL} ${OUT} ${STEPS} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status STREQUAL EXPECT_STATUS)
    message(FATAL_ERROR "exit status ${status} instead of ${EXPECT_STATUS}; it reported: ${errors}")
endif()
if(DEFINED EXPECT_ERROR)
    if(NOT errors MATCHES "^${EXPECT_ERROR}\n$")
        message(FATAL_ERROR "reported \"${errors}\" instead of one line matching \"${EXPECT_ERROR}\"")
    endif()
    if(EXISTS ${OUT})
        message(FATAL_ERROR "wrote ${OUT} although a step was bad")
    endif()
elseif(NOT EXISTS ${OUT})
    message(FATAL_ERROR "wrote no picture")
endif()

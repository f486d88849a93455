# Builds the include probe TARGET in BUILD_DIR and checks its OUTCOME: "compiles" wants the build to succeed,
# "misses" wants it to fail because the compiler finds no HEADER, and for no other reason.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} --config ${CONFIG}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" header_pattern "${HEADER}")
# GCC: "src/JFET.h: No such file or directory"; Clang: "'src/JFET.h' file not found".
set(missing_header "${header_pattern}'?:? (No such file or directory|file not found)")

if(OUTCOME STREQUAL "compiles")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${HEADER} should compile against the library, but the build failed:\n${output}")
    endif()
elseif(OUTCOME STREQUAL "misses")
    if(result EQUAL 0)
        message(FATAL_ERROR "${HEADER} is within the library's reach, which should not export it")
    endif()
    if(NOT output MATCHES "${missing_header}")
        message(FATAL_ERROR "The build failed, but not for want of ${HEADER}:\n${output}")
    endif()
else()
    message(FATAL_ERROR "Unknown outcome '${OUTCOME}'")
endif()

# Turns a binary file into a C++ source that returns its bytes, so the program carries its pictures inside
# and reads no file at run time.
#   cmake -DINPUT=<file> -DOUTPUT=<source.cpp> -DFUNCTION=<name in namespace resources> -P EmbedFile.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
# 16 bytes a line: break the hex digits into lines first, then turn each pair into a literal.
string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
    "\\1\n    " lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${lines}")
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from ${input_name}; do not edit.
#include \"resources/Resources.h\"

namespace resources {

namespace {
const std::uint8_t kBytes[${byte_count}] = {
    ${bytes}
};
} // namespace

std::span<const std::uint8_t> ${FUNCTION}() { return kBytes; }

} // namespace resources
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")

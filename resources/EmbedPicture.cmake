# Turns an uncompressed 24-bit BMP of at most 256 colours into a C++ source that returns it as a paletted
# picture: its colours once, then one palette index per pixel, rows from the top. The program carries the
# picture in a quarter of the BMP's bytes, reads no file at run time and decodes nothing at start.
#   cmake -DINPUT=<file.bmp> -DOUTPUT=<source.cpp> -DFUNCTION=<name in namespace resources> -P EmbedPicture.cmake
file(READ "${INPUT}" hex HEX)
get_filename_component(input_name "${INPUT}" NAME)

# A little-endian field of `size` bytes at byte `offset`.
function(read_le out offset size)
    math(EXPR hex_at "${offset} * 2")
    math(EXPR hex_length "${size} * 2")
    string(SUBSTRING "${hex}" ${hex_at} ${hex_length} field)
    set(value "")
    while(NOT field STREQUAL "")
        string(SUBSTRING "${field}" 0 2 byte)
        string(SUBSTRING "${field}" 2 -1 field)
        set(value "${byte}${value}")
    endwhile()
    math(EXPR value "0x${value}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

read_le(data_offset 10 4)
read_le(width 18 4)
read_le(height 22 4)
read_le(bits_per_pixel 28 2)
read_le(compression 30 4)
if(NOT bits_per_pixel EQUAL 24 OR NOT compression EQUAL 0 OR width LESS 1 OR height LESS 1
   OR height GREATER 32767)
    message(FATAL_ERROR "${input_name}: not an uncompressed bottom-up 24-bit BMP")
endif()
math(EXPR row_bytes "(${width} * 3 + 3) / 4 * 4")
math(EXPR pixel_hex "${width} * 6")
math(EXPR last_row "${height} - 1")

# Each row's pixels as a list of bbggrr words, top row first (the file keeps them bottom-up).
set(palette "")
foreach(y RANGE ${last_row})
    math(EXPR row_at "(${data_offset} + (${last_row} - ${y}) * ${row_bytes}) * 2")
    string(SUBSTRING "${hex}" ${row_at} ${pixel_hex} row)
    string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])" "\\1;" row "${row}")
    set(row_${y} ";${row}")
    string(REGEX MATCHALL "[0-9a-f]+" words "${row}")
    list(REMOVE_DUPLICATES words)
    list(APPEND palette ${words})
    list(REMOVE_DUPLICATES palette)
endforeach()
list(LENGTH palette colours)
if(colours GREATER 256)
    message(FATAL_ERROR "${input_name}: ${colours} colours, more than a palette index holds")
endif()

# Every pixel word becomes its palette index; a word is always six hex digits between two ';', so a
# replaced index (0x.., with an 'x') never takes part in a later match.
set(palette_words "")
set(index 0)
foreach(colour IN LISTS palette)
    string(SUBSTRING "${colour}" 0 2 blue)
    string(SUBSTRING "${colour}" 2 2 green)
    string(SUBSTRING "${colour}" 4 2 red)
    string(APPEND palette_words "0xff${red}${green}${blue}, ")
    if(index LESS 16)
        set(index_hex "0x0")
    else()
        set(index_hex "0x")
    endif()
    math(EXPR digits "${index}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${digits}" 2 -1 digits)
    set(replacement_${index} "${index_hex}${digits},")
    math(EXPR index "${index} + 1")
endforeach()

set(rows "")
foreach(y RANGE ${last_row})
    set(row "${row_${y}}")
    set(index 0)
    foreach(colour IN LISTS palette)
        string(REPLACE "${colour};" "${replacement_${index}}" row "${row}")
        math(EXPR index "${index} + 1")
    endforeach()
    string(SUBSTRING "${row}" 1 -1 row)
    string(APPEND rows "    ${row}\n")
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from ${input_name}; do not edit.
#include \"resources/Resources.h\"

#include <cstdint>

namespace resources {

namespace {
// The colours as the frame stores them (0xFFRRGGBB), then each pixel's index into them, row by row from the top.
const std::uint32_t kPalette[${colours}] = {${palette_words}};
const std::uint8_t kIndices[${width} * ${height}] = {
${rows}};
const drawing::IndexedBitmap kPicture(${width}, ${height}, kPalette, kIndices);
} // namespace

const drawing::IndexedBitmap& ${FUNCTION}() { return kPicture; }

} // namespace resources
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")

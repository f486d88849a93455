# Turns an uncompressed 24-bit BMP of a few colours into a C++ source that returns it as a paletted picture:
# its colours once, then each row as runs of one colour, packed into bytes that resources/PackedPicture.h
# unpacks once, on first use. The program carries the picture in a small part of the BMP's bytes and reads no
# file at run time.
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

# Every pixel word becomes one letter that names its colour; a word is always six hex digits followed by
# ';', and a letter never is, so a replaced word never takes part in a later match. Each row's runs of one
# letter are then its runs of one colour, in order.
set(letters "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
string(LENGTH "${letters}" letter_count)
if(colours GREATER letter_count)
    message(FATAL_ERROR "${input_name}: ${colours} colours, more than this script names (${letter_count})")
endif()
set(palette_words "")
set(run_pattern "")
set(index 0)
foreach(colour IN LISTS palette)
    string(SUBSTRING "${colour}" 0 2 blue)
    string(SUBSTRING "${colour}" 2 2 green)
    string(SUBSTRING "${colour}" 4 2 red)
    string(APPEND palette_words "0xff${red}${green}${blue}, ")
    string(SUBSTRING "${letters}" ${index} 1 letter)
    set(letter_${index} "${letter}")
    set(index_of_${letter} ${index})
    if(index GREATER 0)
        string(APPEND run_pattern "|")
    endif()
    string(APPEND run_pattern "${letter}+")
    math(EXPR index "${index} + 1")
endforeach()

# Each run is packed as PackedPicture.h says: one byte colour * per_colour + length when the length is below
# per_colour (most runs are short), else the byte colour * per_colour and then the length in 7-bit groups,
# lowest first, each but the last with the high bit set.
math(EXPR per_colour "256 / ${colours}")
set(packed "")
set(packed_total 0)
set(run_total 0)
foreach(y RANGE ${last_row})
    set(row "${row_${y}}")
    set(index 0)
    foreach(colour IN LISTS palette)
        string(REPLACE "${colour};" "${letter_${index}}" row "${row}")
        math(EXPR index "${index} + 1")
    endforeach()
    string(REPLACE ";" "" row "${row}")
    string(REGEX MATCHALL "${run_pattern}" runs "${row}")
    foreach(run IN LISTS runs)
        string(LENGTH "${run}" length)
        string(SUBSTRING "${run}" 0 1 letter)
        math(EXPR code "${index_of_${letter}} * ${per_colour}")
        if(length LESS per_colour)
            math(EXPR code "${code} + ${length}")
            string(APPEND packed "${code},")
            math(EXPR packed_total "${packed_total} + 1")
        else()
            string(APPEND packed "${code},")
            math(EXPR packed_total "${packed_total} + 1")
            while(length GREATER 127)
                math(EXPR group "128 + ${length} % 128")
                math(EXPR length "${length} / 128")
                string(APPEND packed "${group},")
                math(EXPR packed_total "${packed_total} + 1")
            endwhile()
            string(APPEND packed "${length},")
            math(EXPR packed_total "${packed_total} + 1")
        endif()
        math(EXPR run_total "${run_total} + 1")
    endforeach()
    string(APPEND packed "\n")
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from ${input_name}; do not edit.
#include \"resources/PackedPicture.h\"
#include \"resources/Resources.h\"

#include <cstdint>

namespace resources {

namespace {
// The colours as the frame stores them (0xFFRRGGBB); then the picture row by row from the top as runs of one
// colour, left to right, packed.
const std::uint32_t kPalette[${colours}] = {${palette_words}};
const std::uint8_t kPacked[${packed_total}] = {
${packed}};
constexpr PackedPicture kPicture{${width}, ${height}, kPalette, kPacked};

// Where the runs are unpacked to.
std::uint32_t rowStarts[${height} + 1];
std::uint16_t runLengths[${run_total}];
std::uint8_t runColours[${run_total}];
} // namespace

const drawing::RunLengthBitmap& ${FUNCTION}() {
    static const drawing::RunLengthBitmap picture = kPicture.unpack(rowStarts, runLengths, runColours);
    return picture;
}

} // namespace resources
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")

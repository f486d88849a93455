# The Debian copyright file's licence texts, taken from the licence files so that they say the same.

# jfet_licence_text(FILE FIRST LAST VARIABLE): the text of FILE from the line that starts with FIRST to the
# line that ends with LAST, as a licence paragraph's body holds it: each line after one space, an empty line
# as " .".
function(jfet_licence_text file first last variable)
    file(READ ${file} text)
    string(FIND "${text}" "${first}" start)
    string(FIND "${text}" "${last}" end REVERSE)
    if(start LESS 0 OR end LESS start)
        message(FATAL_ERROR "${file}: no licence text from '${first}' to '${last}'")
    endif()
    string(LENGTH "${last}" last_length)
    math(EXPR length "${end} + ${last_length} - ${start}")
    string(SUBSTRING "${text}" ${start} ${length} text)
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    # Twice: two empty lines in a row share the line break between them.
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Fails, naming every offending line, when a C++ source, header or resource script under FOLDERS (a list
# separated by "|") includes a path with a ".." component. Files under SKIP (the build tree) are left out.
# Run by the target of jfet_forbid_parent_includes (ParentIncludes.cmake).
string(REPLACE "|" ";" folders "${FOLDERS}")
set(patterns)
foreach(folder IN LISTS folders)
    foreach(extension h hpp cpp cc cxx c h.in rc)
        list(APPEND patterns ${folder}/*.${extension})
    endforeach()
endforeach()
file(GLOB_RECURSE files ${patterns})

# An include directive whose path has ".." as one of its components, with either kind of slash.
set(parent_include "^[ \t]*#[ \t]*include(_next)?[ \t]*[<\"]([^<>\"]*[/\\\\])?\\.\\.([/\\\\][^<>\"]*)?[>\"]")
set(offences)
foreach(file IN LISTS files)
    string(FIND "${file}" "${SKIP}/" in_skipped_folder)
    if(SKIP AND in_skipped_folder EQUAL 0)
        continue()
    endif()
    file(STRINGS ${file} lines REGEX "${parent_include}")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        list(APPEND offences "  ${file}: ${line}")
    endforeach()
endforeach()
if(offences)
    list(JOIN offences "\n" report)
    message(FATAL_ERROR "An include names a parent folder; include through the library's include root "
                        "(\"layer/Header.h\") instead:\n${report}")
endif()

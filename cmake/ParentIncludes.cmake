# jfet_forbid_parent_includes(FOLDER...): no include in the sources and headers under the FOLDERs (paths below
# the source root) may name a parent folder (".."), which would reach past the include roots into any layer.
# The check runs at every build, before any library that has an include root compiles (jfet_include_root makes
# them wait for it), so such an include fails the build however the file is reached.
set(JFET_PARENT_INCLUDE_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckParentIncludes.cmake)

function(jfet_forbid_parent_includes)
    set(folders)
    foreach(folder IN LISTS ARGN)
        list(APPEND folders ${PROJECT_SOURCE_DIR}/${folder})
    endforeach()
    string(REPLACE ";" "|" folders "${folders}")
    add_custom_target(jfet_no_parent_includes ALL
        COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${folders}" -DSKIP=${PROJECT_BINARY_DIR}
                -P ${JFET_PARENT_INCLUDE_CHECK}
        COMMENT "Checking that no include names a parent folder"
        VERBATIM)
endfunction()

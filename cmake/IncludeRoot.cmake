# jfet_include_root(TARGET FOLDER [INTERFACE] [HEADERS header...]): gives a library an include root of its
# own. The root is a folder in the build tree holding nothing but FOLDER (a path below the source root, such
# as "drawing" or "hosts/headless"), so whoever links the library writes #include "drawing/Canvas.h", and an
# include of a layer that the library does not link fails to compile instead of reaching up past the layers.
# Without HEADERS, FOLDER in the root is a link to the whole source folder. With HEADERS it is a folder of
# links to those headers alone: two libraries that share a source folder then export only their own headers.
# The library compiles only once no include in the project names a parent folder (ParentIncludes.cmake).
function(jfet_include_root target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "INTERFACE" "" "HEADERS")
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    set(exported ${root}/${folder})
    # What an earlier configure left there, a link or a folder of links; removing either removes links only.
    if(IS_SYMLINK ${exported})
        file(REMOVE ${exported})
    elseif(IS_DIRECTORY ${exported})
        file(REMOVE_RECURSE ${exported})
    endif()
    if(arg_HEADERS)
        file(MAKE_DIRECTORY ${exported})
        foreach(header IN LISTS arg_HEADERS)
            if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/${header})
                message(FATAL_ERROR "${target} exports ${folder}/${header}, which does not exist")
            endif()
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${exported}/${header} SYMBOLIC)
        endforeach()
    else()
        get_filename_component(parent ${exported} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${exported} SYMBOLIC)
    endif()
    set(scope PUBLIC)
    if(arg_INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${root})
    add_dependencies(${target} jfet_no_parent_includes)
endfunction()

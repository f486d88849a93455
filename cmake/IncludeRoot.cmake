# jfet_include_root(TARGET FOLDER [INTERFACE]): gives a library an include root of its own. The root is a
# folder in the build tree holding nothing but a link to FOLDER (a path below the source root, such as
# "drawing" or "hosts/headless"), so whoever links the library writes #include "drawing/Canvas.h", and an
# include of a layer that the library does not link fails to compile instead of reaching up past the layers.
function(jfet_include_root target folder)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    set(scope PUBLIC)
    if(ARGN STREQUAL "INTERFACE")
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${root})
endfunction()

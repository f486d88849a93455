# Settings of a WebAssembly build (emcmake cmake). The layer's error report relies on exceptions really being
# caught, so they are compiled in everywhere, as WebAssembly's own exceptions (browsers since 2021, node 18):
# emulated in JavaScript, every call that may throw would go through a JavaScript trampoline, and the page's
# script and module would be 1.5 KB larger gzipped. The heap may grow, since the tests need more than the
# page.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# The site leaves out run-time type information (the layer asks a component's kind by virtual queries), and
# with it dynamic_cast's part of the C++ runtime: 1 kB less gzipped. The tests use it, so their build keeps
# it.
if(NOT JFET_BUILD_TESTS)
    add_compile_options(-fno-rtti)
endif()

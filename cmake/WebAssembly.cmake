# Settings of a WebAssembly build (emcmake cmake). The layer's error report relies on exceptions really being
# caught, so they are compiled in everywhere; the heap may grow, since the tests need more than the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

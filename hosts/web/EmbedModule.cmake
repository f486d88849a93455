# Writes jfet-wasm.js, the WebAssembly module for a page opened from disk, where a page may read a script
# beside it but fetch no file: the script leaves the module's bytes, as base64, on its own element, for
# loader.js to read. No global name, no data: URL.
#   cmake -DMODULE=jfet.wasm -DOUTPUT=jfet-wasm.js -P EmbedModule.cmake
execute_process(COMMAND base64 -w 0 ${MODULE} OUTPUT_VARIABLE bytes RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "base64 could not read ${MODULE}")
endif()
file(WRITE ${OUTPUT} "document.currentScript.jfetModule = '${bytes}';\n")

// Linked before a test program built for node: the program's environment holds only emscripten's defaults,
// so GoogleTest's variables (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX, GTEST_FILTER...) are copied in from the
// process's before main runs.
if (typeof process === 'object' && process.env) {
    Module['preRun'] = [].concat(Module['preRun'] || [], function copyGoogleTestEnvironment() {
        for (const name of Object.keys(process.env)) {
            if (name.startsWith('GTEST_')) ENV[name] = process.env[name];
        }
    });
}

/*
 * Groundwork for command-line tools: reading options into paths, writing output files and turning
 * exceptions into an exit status. Failures travel as exceptions, std::invalid_argument for faults
 * of the command line and std::runtime_error for a failed write. runTool catches both when the
 * other functions are called from the work it is given.
 */
#include "tools/common/CommandLine.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

namespace commandline {

void readPathOptions(int argc, char** argv, std::initializer_list<PathOption> options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            throw std::invalid_argument(name + " needs a value");
        // Taking the value here moves past it, so options are read in pairs and a value that looks
        // like an option name is still a value.
        const char* value = argv[++i];
        const PathOption* option = nullptr;
        for (const PathOption& known : options)
            if (known.name == name)
                option = &known;
        if (option == nullptr)
            throw std::invalid_argument("unknown option " + name);
        *option->value = value;
    }
}

void requireFontDirectory(const std::filesystem::path& fontDirectory) {
    if (fontDirectory.empty())
        throw std::invalid_argument("the build found no fonts: give --font-dir");
}

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void writeFile(const std::filesystem::path& path, std::string_view text) {
    // Binary mode keeps line ends from being translated on Windows.
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), std::streamsize(text.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

int runTool(const char* tool, const char* usage, const std::function<void()>& work) {
    try {
        work();
        return 0;
    } catch (const std::invalid_argument& error) {
        // std::invalid_argument also derives from std::exception, so its handler has to come first
        // or the usage would not be printed.
        std::fprintf(stderr, "%s: %s\n%s", tool, error.what(), usage);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", tool, error.what());
    }
    return 1;
}

} // namespace commandline

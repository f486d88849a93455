#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

namespace commandline {

// One option of a tool's command line: "--name value", where the value is a file or folder.
struct PathOption {
    std::string_view name;
    std::filesystem::path* value;
};

// Stores the value of every option given into the option's path; options not given keep what they hold.
// Throws std::invalid_argument for an unknown option or one without its value.
void readPathOptions(int argc, char** argv, std::initializer_list<PathOption> options);

// Throws std::invalid_argument when the folder of the fonts is unknown: the build found none and the command
// line named none.
void requireFontDirectory(const std::filesystem::path& fontDirectory);

// Write the bytes or the text to the file as they are. Throw std::runtime_error when the file cannot be
// written.
void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void writeFile(const std::filesystem::path& path, std::string_view text);

// Runs a tool's work and gives its exit status. An error stops the work with "tool: message" on the standard
// error; a std::invalid_argument, the command line's fault, adds the usage.
int runTool(const char* tool, const char* usage, const std::function<void()>& work);

} // namespace commandline

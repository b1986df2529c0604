#pragma once
// Outputs checked by the tools that read them: a short Python 3 script (the standard library's
// mail and HTML parsers) run on a file. nullopt when no python3 is installed, so a test can skip.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace pelvane::test {

// Runs `script` with the file as its argument and returns what it wrote (stdout and stderr);
// a script that fails gives "python3 failed: " and its output.
inline std::optional<std::string> RunPythonCheck(const std::string& script,
                                                 const std::filesystem::path& file) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) return std::nullopt;
    const auto scriptFile = file.parent_path() / (file.filename().string() + ".check.py");
    std::ofstream(scriptFile, std::ios::binary) << script;
    const std::string command = "python3 '" + scriptFile.string() + "' '" + file.string() + "' 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return std::nullopt;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    const int status = pclose(p);
    std::filesystem::remove(scriptFile);
    if (status != 0) return "python3 failed: " + out;
    return out;
}

}  // namespace pelvane::test

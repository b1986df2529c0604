#pragma once
// The one scratch folder a fuzz target writes its inputs into, made once per process under /tmp
// with the target's own prefix, so targets running side by side never share files.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pelvane::fuzz {

inline std::filesystem::path MakeScratchFolder(const std::string& prefix) {
    std::string name = "/tmp/" + prefix + "-XXXXXX";
    const char* made = ::mkdtemp(name.data());
    if (!made) std::abort();
    return std::filesystem::path(made);
}

}  // namespace pelvane::fuzz

#pragma once
// How a journal's step names its file: by its bare name, a file of the journal's own folder, or
// by its whole path, a file of another folder (the all-leagues records book). A league folder may
// come from anyone, and its journal with it: these rules keep a journal to the files it may change.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// One part of a path that stays in its folder: not empty, not "." or "..", no '/' or NUL.
bool IsJournalBareName(std::string_view name);

// The file a step names: a bare name inside `folder`; a whole path only when it is absolute, holds
// no empty, "." or ".." part, and is `outsideFile` itself (empty: no whole path at all), the two
// compared with their folders made canonical (a file of the same name in any other folder is
// not it). nullopt for any other name: the journal may not change that file.
std::optional<std::filesystem::path> JournalStepFile(const std::filesystem::path& folder,
                                                     std::string_view name,
                                                     const std::filesystem::path& outsideFile);

}  // namespace platform

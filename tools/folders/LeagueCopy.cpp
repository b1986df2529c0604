/*
 * Proposes a backup folder's name, copies the files that LeagueFileNames lists into a target, and
 * words the report when that stops part-way, which StoppedCopyText builds from the outcome
 * CopyLeagueFiles returned.
 */
#include "tools/folders/LeagueCopy.h"

#include <system_error>

#include "tools/folders/LeagueFolderFiles.h"

namespace fs = std::filesystem;

namespace tools {

std::string ProposedCopyTarget(const std::string& leagueFolder) {
    // Slashes and blanks both go, so "MyLeague /" also gives "MyLeagueBackup/".
    std::string base = leagueFolder;
    while (!base.empty() && (base.back() == '/' || base.back() == ' ')) base.pop_back();
    return base + "Backup/";
}

FileCopyOutcome CopyLeagueFiles(const fs::path& source, const fs::path& target) {
    FileCopyOutcome outcome;
    std::error_code ec;
    fs::create_directories(target, ec);
    // The folder itself is tested, not ec: one that already exists is fine, and ec only adds its
    // reason to the message.
    if (!fs::is_directory(target)) {
        outcome.ok = false;
        outcome.error =
            "The folder " + target.string() + " could not be created" + (ec ? ": " + ec.message() : "") + ".";
        return outcome;
    }
    for (const std::string& name : LeagueFileNames(source)) {
        fs::copy_file(source / name, target / name, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            outcome.ok = false;
            outcome.error =
                "The file " + (source / name).string() + " could not be copied: " + ec.message() + ".";
            return outcome;
        }
        // Noted after the copy succeeded, so the failing file is never among the names.
        outcome.copied.push_back(name);
    }
    return outcome;
}

std::string StoppedCopyText(const FileCopyOutcome& outcome, std::size_t total) {
    std::string text =
        "Copied " + std::to_string(outcome.copied.size()) + " of " + std::to_string(total) + " files";
    if (!outcome.copied.empty()) {
        text += " (";
        for (std::size_t i = 0; i < outcome.copied.size(); ++i) text += (i ? ", " : "") + outcome.copied[i];
        text += ")";
    }
    return text + " before the copy stopped. " + outcome.error;
}

}  // namespace tools

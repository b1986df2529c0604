/*
 * Looks for the arena's picture by handing its name, the two limits below and the full set of
 * picture kinds to the shared photo search, whose answer is returned unchanged.
 */
#include "reports/BoxArena.h"

#include "platform/PictureFiles.h"

namespace reports {

namespace {
constexpr std::uintmax_t kArenaMinBytes = 50;  // shorter files are placeholders, not pictures
constexpr std::size_t kArenaMinName = 6;
}  // namespace

std::optional<std::filesystem::path> StatReportDisplayArena(const std::filesystem::path& arenaFolder,
                                                            const std::string& arenaPhoto) {
    return platform::FindPhotoFile(arenaFolder, arenaPhoto,
                                   {kArenaMinBytes, kArenaMinName, platform::kAllPictures});
}

}  // namespace reports

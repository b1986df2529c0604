#pragma once
// The team editor's pictures and arena sounds: which record field each picture kind fills, the
// files its lists offer, what the display shows, and the goal sound and arena sound slots.
// Pictures and sounds are never copied: the records hold bare names of files in shared folders.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/TeamRecord.h"
#include "core/records/TeamSoundsRecord.h"

namespace team {

enum class TeamPicture { Logo, Coach, Arena, RoadUniform, HomeUniform, HorizontalIce, VerticalIce };

// The shared folders the editor lists.
struct TeamMediaFolders {
    std::filesystem::path Logo, Photo, Arena, Uniform, Rink, Sound;
};

const std::filesystem::path& PictureFolder(const TeamMediaFolders& folders, TeamPicture kind);
std::string& PictureField(core::TeamRecord& team, TeamPicture kind);

// The picture files of a folder (JPG, JPEG, BMP, GIF, WMF endings in any case), sorted by name.
std::vector<std::string> PictureFileList(const std::filesystem::path& folder);

// "Assign": the name chosen in the kind's list, cut to the field (uniforms trimmed first). No
// choice blanks the field; a name with a folder part or of no picture kind is refused (false).
bool AssignTeamPicture(core::TeamRecord& team, TeamPicture kind, const std::string& chosen);

// The file a display routine shows for the field: a name of no picture ending (a blank one too)
// looks for "Logo.jpg" instead; only a bare name of a file inside the folder is shown.
std::optional<std::filesystem::path> ShownTeamPicture(const std::filesystem::path& folder,
                                                      const std::string& field);

// The sound folder's files for the arena slots and listening (endings beginning ".wav", or
// ".mp3"), and for the home goal sound, which plays only wave files (".wav" endings).
std::vector<std::string> SoundFileList(const std::filesystem::path& folder);
std::vector<std::string> GoalSoundFileList(const std::filesystem::path& folder);

inline constexpr const char* kMustSelectFile = "You must select a file!";
// "Assign Sound": the name without its four-character ending, cut to 40 characters; false (and
// nothing changed) without a choice.
bool AssignHomeGoalSound(core::TeamRecord& team, const std::string& chosen);
void DeleteHomeGoalSound(core::TeamRecord& team);
// "Home Goal Wav(<name>.wav)" or "Home Goal Wav(None)".
std::string HomeGoalFrameCaption(const core::TeamRecord& team);

// The arena effects the editor lists, in effect order 0..7.
std::vector<std::string> ArenaEffectNames();
// The line of the slot lists that means no sound.
std::string NoSoundLine();
// A slot choice: stored cut to 50 characters; the no-sound line stores 50 dashes.
void StoreArenaSound(core::TeamSoundsRecord& sounds, int effect, int slot, const std::string& chosen);

}  // namespace team

/*
 * Lists the picture and sound files a team can use and stores the chosen names in its records. The
 * list functions share filesOf, which matches upper-cased names but returns them as they are on
 * disk. The assign functions validate a choice before changing the record, and return false with
 * the record untouched when they refuse it. For pictures, TeamPicture selects the folder, the
 * record field and the stored width, so a new kind must be considered in all three switches.
 * Nothing here writes to disk.
 */
#include "team/edit/TeamMedia.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace team {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented characters can have where char is signed.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The file names of a folder whose upper-cased name passes `take`, sorted.
template <class Take>
std::vector<std::string> filesOf(const fs::path& folder, Take take) {
    std::vector<std::string> out;
    std::error_code ec;
    if (folder.empty()) return out;
    // The error-code forms don't throw on file system errors: a missing folder gives an empty
    // list, and an error while stepping ends the loop with the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (take(upper(name))) out.push_back(name);
    }
    // Directory order is unspecified, so sorting keeps the list stable. It goes by character code,
    // with upper case before lower case.
    std::sort(out.begin(), out.end());
    return out;
}

// Accepts only a name inside the folder: no separator of either kind, and not the folder itself or
// its parent.
bool bareName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
           name != "..";
}

// The display's endings: the last four characters, upper-cased.
bool shownEnding(const std::string& name) {
    // Guards the subtraction below, which would wrap for shorter names. "JPEG" is matched without
    // its dot because ".jpeg" has five characters.
    if (name.size() < 4) return false;
    const std::string end = upper(name.substr(name.size() - 4));
    return end == ".JPG" || end == ".BMP" || end == ".GIF" || end == ".WMF" || end == "JPEG";
}

// The stored length for each kind; AssignTeamPicture cuts longer names to it.
std::size_t widthOf(TeamPicture kind) {
    switch (kind) {
        case TeamPicture::Coach:
        case TeamPicture::RoadUniform:
        case TeamPicture::HomeUniform:
            return 50;
        default:
            return 40;
    }
}

constexpr std::size_t kGoalSoundWidth = 40;

}  // namespace

// Returns a reference into `f`, so the folders must outlive its use. The two ice pictures share
// the Rink folder through the default case.
const fs::path& PictureFolder(const TeamMediaFolders& f, TeamPicture kind) {
    switch (kind) {
        case TeamPicture::Logo:
            return f.Logo;
        case TeamPicture::Coach:
            return f.Photo;
        case TeamPicture::Arena:
            return f.Arena;
        case TeamPicture::RoadUniform:
        case TeamPicture::HomeUniform:
            return f.Uniform;
        default:
            return f.Rink;
    }
}

// The reference is writable, and AssignTeamPicture stores through it. The road uniform is entry 0
// and the home uniform entry 1.
std::string& PictureField(core::TeamRecord& t, TeamPicture kind) {
    switch (kind) {
        case TeamPicture::Logo:
            return t.LogoFile;
        case TeamPicture::Coach:
            return t.CoachPhotoFile;
        case TeamPicture::Arena:
            return t.ArenaPhotoFile;
        case TeamPicture::RoadUniform:
            return t.UniformFiles[0];
        case TeamPicture::HomeUniform:
            return t.UniformFiles[1];
        case TeamPicture::HorizontalIce:
            return t.HorizontalIceFile;
        default:
            return t.VerticalIceFile;
    }
}

std::vector<std::string> PictureFileList(const fs::path& folder) {
    // The names arrive upper-cased, so these endings also match files in lower case.
    return filesOf(folder, [](const std::string& name) {
        for (const char* kind : {".JPG", ".WMF", ".BMP", ".GIF", ".JPEG"})
            if (name.find(kind) != std::string::npos) return true;
        return false;
    });
}

bool AssignTeamPicture(core::TeamRecord& t, TeamPicture kind, const std::string& chosen) {
    // Only uniform names are trimmed before storing. Other kinds keep their outer blanks, and the
    // tests below trim a copy.
    std::string name = kind == TeamPicture::RoadUniform || kind == TeamPicture::HomeUniform
                           ? platform::TrimSpaces(chosen)
                           : chosen;
    // A blank choice skips the tests and is stored, which is how a picture is removed.
    if (!platform::TrimSpaces(name).empty() &&
        (!bareName(name) ||
         !platform::IsPictureName(upper(platform::TrimSpaces(name)), platform::kAllPictures)))
        return false;
    if (name.size() > widthOf(kind)) name.resize(widthOf(kind));
    PictureField(t, kind) = name;
    return true;
}

std::optional<fs::path> ShownTeamPicture(const fs::path& folder, const std::string& field) {
    std::string name = platform::TrimTrailingSpaces(field);
    // An empty field or an ending the display doesn't know falls back to Logo.jpg in the same
    // folder: "coach.png" looks for Logo.jpg.
    if (!shownEnding(name)) name = "Logo.jpg";
    platform::PhotoFileRule rule;
    rule.kinds = platform::kAllPictures;
    return platform::FindPhotoFile(folder, name, rule);
}

std::vector<std::string> SoundFileList(const fs::path& folder) {
    return filesOf(folder, [](const std::string& name) {
        const auto dot = name.rfind('.');
        if (dot == std::string::npos) return false;
        const std::string ext = name.substr(dot);
        // The first test matches the start of the extension, so ".wave" counts as well as ".wav";
        // ".mp3" must match whole.
        return ext.rfind(".WAV", 0) == 0 || ext == ".MP3";
    });
}

std::vector<std::string> GoalSoundFileList(const fs::path& folder) {
    return filesOf(folder, [](const std::string& name) {
        // The size must exceed 4, so a file named just ".wav" is not offered and the subtraction
        // can't wrap.
        return name.size() > 4 && name.compare(name.size() - 4, 4, ".WAV") == 0;
    });
}

// The name is stored without its ending: "horn.wav" becomes "horn", and HomeGoalFrameCaption adds
// ".wav" back. The last four characters are dropped without being looked at, so the choice should
// come from GoalSoundFileList.
bool AssignHomeGoalSound(core::TeamRecord& t, const std::string& chosen) {
    if (platform::TrimSpaces(chosen).empty() || !bareName(chosen)) return false;
    std::string name = chosen.substr(0, std::min(chosen.size(), kGoalSoundWidth));
    const std::string trimmed = platform::TrimSpaces(name);
    name = name.substr(0, trimmed.size() >= 4 ? trimmed.size() - 4 : 0);
    t.GoalSoundFile = name;
    // Flag and name change together, here and in DeleteHomeGoalSound. The caption goes by the flag
    // alone.
    t.GoalSoundFlag = 1;
    return true;
}

void DeleteHomeGoalSound(core::TeamRecord& t) {
    t.GoalSoundFile.clear();
    t.GoalSoundFlag = 0;
}

std::string HomeGoalFrameCaption(const core::TeamRecord& t) {
    if (t.GoalSoundFlag != 1) return "Home Goal Wav(None)";
    return "Home Goal Wav(" + platform::TrimSpaces(t.GoalSoundFile) + ".wav)";
}

// Five stoppage lines come first, then the three crowd reactions, eight in all.
std::vector<std::string> ArenaEffectNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 5; ++n) names.push_back("Timeout/Stoppage " + std::to_string(n) + " of 5");
    names.insert(names.end(), {"Hit - Cheer", "Hit - Ohh/Boo", "Crowd Fight Reaction"});
    return names;
}

std::string NoSoundLine() { return std::string(99, '-'); }

// Cuts the name to the record's width but doesn't trim it or check its ending. Effect and slot are
// passed on as given, so the caller must supply valid ones.
void StoreArenaSound(core::TeamSoundsRecord& sounds, int effect, int slot, const std::string& chosen) {
    sounds.sound(effect, slot) =
        chosen.substr(0, std::min(chosen.size(), core::TeamSoundsRecord::kNameWidth));
}

}  // namespace team

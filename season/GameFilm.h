#pragma once
// The game film file: the game's play-by-play kept play by play (one frame per play shown) in
// the league folder, for the film viewer and the box score screen's film section.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/PhraseTable.h"
#include "engine/control/ControlState.h"

namespace season {

inline constexpr std::size_t kFilmRecordLength = 2000;
inline constexpr std::size_t kFilmFrameWritten = 1869;
inline constexpr int kFilmLinesPerFrame = 30;
inline constexpr int kFilmFrameCapacity = 500;

// One recorded frame, as the play presenter fills it.
struct FilmFrame {
    std::string VisitorName;  // first 15 characters kept
    std::string HomeName;
    int Period = 0;
    int SecondsLeft = 0;
    int VisitorScore = 0;
    int HomeScore = 0;
    int LineCount = 0;
    std::array<std::string, kFilmLinesPerFrame> Lines;  // each kept at 60 characters
    std::array<int, kFilmLinesPerFrame> LineSides{};    // 1, 2 or 0 for none
    int SideMarker = 0;  // 99 when LineSides were recorded (read back; always written)
};

// A team's part of a film name: its trimmed name without the characters the name's readers treat
// as separators and those a file name may not hold.
std::string FilmTeamPart(const std::string& name);

// The film's file name: game index, month and day digits, the date, both team parts (names
// without the characters a file name may not hold) and their scores, ".flm".
std::string FilmFileNameFor(int currentGameIndex, int gameMonth, int gameDay,
                            const core::SeasonMonthNameList& seasonMonthNames, const std::string& visitorName,
                            int visitorScore, const std::string& homeName, int homeScore);

// One frame as its 1869 stored bytes.
std::vector<std::uint8_t> PackFilmFrame(const FilmFrame& frame);

// The film file's bytes for the frames (at most 500, records 1..n): packed where the game was
// played, so the posting only writes them.
std::vector<std::uint8_t> PackGameFilm(const std::vector<FilmFrame>& frames);
// The same bytes read straight from the frames the presenter recorded during the game, with no
// copy of each of its lines on the way.
std::vector<std::uint8_t> PackRecordedFilm(const engine::ControlState& control);

// The other way: the first `frames` frames of a film's bytes back into the presenter's film,
// in place of what it held. A frame cut short by the end of the bytes is left out.
void UnpackRecordedFilm(const std::vector<std::uint8_t>& bytes, int frames, engine::ControlState& control);

// Writes the frames (at most 500) as records 1..n of the film file, replacing any older film of
// that name whole, so none of its frames outlive it. Throws platform::FileError naming the file.
void WriteGameFilm(const std::filesystem::path& leagueFolder, const std::string& fileName,
                   const std::vector<FilmFrame>& frames);
// The same with the film's bytes as PackGameFilm left them.
void WritePackedGameFilm(const std::filesystem::path& leagueFolder, const std::string& fileName,
                         std::vector<std::uint8_t> packed);

// A film as the viewer reads it back. Records of the current format (version word 2017 in the
// first record) hold 30 lines of 60 characters in slots of 2000 bytes; older films hold 20 lines
// of 45 characters in slots of 1000 bytes. A last record that fills only part of its slot counts
// as a whole one. Lines keep their fixed width, trailing blanks included.
inline constexpr int kFilmViewerCapacity = 1500;
inline constexpr std::size_t kLegacyFilmRecordLength = 1000;
inline constexpr int kLegacyFilmLinesPerFrame = 20;

struct LoadedFilm {
    bool currentFormat = true;
    int lineWidth = 60;
    int linesPerFrame = kFilmLinesPerFrame;
    std::vector<FilmFrame> frames;  // at most kFilmViewerCapacity
    int recordsInFile = 0;          // above frames.size() when the film was cut to the capacity
};

// Reads a film file. Throws platform::FileError naming the file when it cannot be read.
LoadedFilm ReadGameFilm(const std::filesystem::path& file);

}  // namespace season

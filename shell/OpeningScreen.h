#pragma once
// What the opening screen draws, computed without drawing: the season-mode label, the playoff
// command, the standings (or the playoff bracket) as label cells with their team links, the
// favourite team's snapshot with its player and box-score links, and the pictures it may show.
// The main window draws these cells on its label canvases and answers clicks through the links.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/LeaderGrids.h"
#include "platform/LabelItems.h"
#include "shell/NewsData.h"
#include "shell/PanelCanvas.h"

namespace shell {

// --- season mode and commands ---

struct SeasonMode {
    std::string Text;  // league name (or team 1's year) and the mode, parted by a line break
    platform::Colour Back = 0;
};
inline constexpr platform::Colour kRegularSeasonColour = platform::Rgb(0, 128, 128);
inline constexpr platform::Colour kPlayoffsColour = platform::Rgb(255, 0, 0);
SeasonMode SeasonModeOf(const core::League& league);

// "Create Playoff Folder" shows once the schedule holds games, none still to be played ("N" or
// "U"), and no playoff module exists yet.
bool CreatePlayoffFolderShown(const core::League& league);

// The "<" and ">" steps of the news offset: "<" lowers by 6 from 6 up (never below 1) and makes
// 0 into 1, ">" raises by 6 up to 37.
int StepNewsOffset(int offset, bool right);

// --- standings ---

struct StandingsInputs {
    const core::League* league = nullptr;
    const NewsData* news = nullptr;
    bool showRealStandings = false;
    bool nicknames = false;  // the setup's standings name choice
    int standingsPage = 0;
    double width = 0, height = 0;  // of the news picture, twips
    int labelHeight = 240;         // of one standings cell, twips
};

struct LeaderLogo {
    int group = 0;
    int team = 0;
    int left = 0, top = 0, size = 0;  // twips
};

struct StandingsPaint {
    platform::LabelItems Items;     // the Slab cells; each item's id is its index
    std::vector<int> SlabTeams;     // per item: the team of a team-row cell, else 0
    std::vector<LeaderLogo> Logos;  // a logo beside each group leader with games
    int LowestTop = 0;
    bool ScrollVisible = false;
    int ScrollMaximum = 0;
    int GroupsPlaced = 0;
    core::StandingsGroups Groups;  // as the paint left them
};
StandingsPaint PaintStandings(const StandingsInputs& in);

// A team's standings line values in the view the paint uses.
struct StandingsLine {
    int games = 0, wins = 0, losses = 0, tiesOrOvertime = 0, points = 0, goalsFor = 0, goalsAgainst = 0;
};

// --- favourite-team snapshot ---

struct SnapshotInputs {
    const core::League* league = nullptr;
    const core::PlayerTable* players = nullptr;
    const NewsData* news = nullptr;
    const core::SeasonMonthNameList* monthNames = nullptr;
    int team = 0;
    double width = 0, height = 0;  // of the leader picture, twips
    int labelHeight = 240;
    int chooserLeft = 0, chooserTop = 0, chooserHeight = 300;
};

struct SnapshotPaint {
    bool painted = false;
    platform::LabelItems Items;  // Llab cells, the header and coach line first
    std::vector<PanelLink> Links;
    int Skaters = 0, Goalies = 0, RecentGames = 0, UpcomingGames = 0;
};
SnapshotPaint PaintFavouriteTeam(const SnapshotInputs& in);

// The position text of a skater: "C", "LW RW", "F", "F D", "D".
std::string SnapshotPositionText(const core::PlayerRecord& p);

// --- pictures ---

// Where the two league logos go beside the product picture (left, top, width, height): squares
// as high as it, one 1.1 heights left of it, one a tenth of a height right of it.
struct LogoPlace {
    int left = 0, top = 0, size = 0;
};
std::array<LogoPlace, 2> LeagueLogoPlaces(int left, int top, int width, int height);

// The snapshot's team logo: a bitmap, JPEG or GIF of more than 10 bytes.
std::optional<std::filesystem::path> SnapshotLogoFile(const std::filesystem::path& logoFolder,
                                                      const std::string& name);
// The coach's picture: any picture kind (a name ending "jpeg" without the dot too), a name of 6
// characters or more, 50 bytes or more.
std::optional<std::filesystem::path> CoachPhotoFile(const std::filesystem::path& photoFolder,
                                                    const std::string& name);
// A standings leader's logo: any picture kind, 50 bytes or more; else the city's ".jpg" of more
// than 25 bytes.
std::optional<std::filesystem::path> StandingsLogoFile(const std::filesystem::path& logoFolder,
                                                       const core::TeamRecord& team);

// --- clicks ---

// A recent game's or panel line's box-score link: only a name ending ".BOX" in any case.
bool IsBoxScoreLink(const std::string& name);
// The league web address as the opening screen opens it: trimmed, and only an http or https
// address; empty otherwise.
std::string LeagueWebAddress(const core::League& league);

}  // namespace shell

/*
 * Turns stored game files into what the report viewer shows and steps through a team's list of
 * games. LoadBoxScoreFile checks the name, ReadStoredBoxGame unpacks the file's records, and
 * StoredBoxGameOf copies out the viewer's fields. BoxListForTeam collects 1-based game numbers,
 * which StepBoxList hands back one at a time. A side may still have team number 0 after reading,
 * so SettleBoxSideTeams has to run before BoxHeadline and BoxInfoText can name it.
 */
#include "reports/BoxBrowsing.h"

#include <algorithm>

#include "platform/Bytes.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "season/BoxScoreFile.h"

namespace reports {

namespace {

// Fixed texts are kept at their stored widths.
std::string padded(std::string text, std::size_t width) {
    // Resizing works both ways: a longer text is cut to the width.
    text.resize(width, ' ');
    return text;
}

std::string teamName(const core::TeamTable& teams, int team) {
    // Team 0, an unsettled side, and numbers outside the table give an empty name instead of a
    // read past its end.
    if (team < 1 || team >= static_cast<int>(teams.size())) return {};
    return platform::TrimSpaces(teams[static_cast<std::size_t>(team)].City);
}

std::string yesNo(int flag) { return flag == 1 ? "Yes" : flag == 0 ? "No" : "Unknown"; }

std::string coachWord(const std::string& flag) {
    if (flag == "H") return "Human";
    if (flag == "C") return "Computer";
    return "Unknown";
}

}  // namespace

StoredBoxGame StoredBoxGameOf(std::shared_ptr<const season::StoredGame> stored) {
    StoredBoxGame g;
    if (!stored) return g;
    for (std::size_t s = 0; s < 2; ++s) {
        // The stored game counts its sides from 1, the viewer's copy from 0.
        g.SideTeam[s] = stored->SideTeam[s + 1];
        g.SideScores[s] = stored->SideScores[s + 1];
    }
    g.CurrentPeriod = stored->CurrentPeriod;
    g.WinningSide = stored->DecisionSides[0];
    g.ShootoutRound = stored->ShootoutRound;
    g.TextLines = stored->TextLines;
    // The whole game is attached before the information block is tested, so a game without that
    // block still has it for the graphical box score.
    g.Game = stored;
    if (!stored->HasInfo) return g;
    g.HasInfo = true;
    g.PlayedWith = padded(stored->VersionText, 25);
    g.CoachFlags = {padded(stored->InfoCoachFlags[1], 1), padded(stored->InfoCoachFlags[2], 1)};
    g.InternetFlag = stored->NetworkGame;
    g.ZoomFlag = stored->ZoomUsed;
    g.QuickPlayedFlag = stored->QuickPlayed;
    g.GameDate = padded(stored->SaveDate, 15);
    return g;
}

StoredBoxGame ReadStoredBoxGame(const std::filesystem::path& file) {
    // The flag tells a missing file from an empty one; the empty one fails later as too short.
    bool existed = false;
    platform::Bytes b = platform::readWholeFile(file, &existed);
    if (!existed) throw platform::FileError(file, "The box score file does not exist.");
    const auto stored = season::UnpackBoxGameRecord(b);
    if (!stored) throw platform::FileError(file, "The box score file is too short.");
    // The second record is unpacked into the same object as the first, so a changeable copy is
    // needed until both are in.
    auto full = std::make_shared<season::StoredGame>(*stored);
    if (b.size() > season::kBoxRecordLength) {
        const auto from = b.begin() + static_cast<std::ptrdiff_t>(season::kBoxRecordLength);
        // The end is held to the bytes present, so a second record cut short is passed on at its
        // real length and nothing past the buffer is read.
        const auto to =
            b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), 2 * season::kBoxRecordLength));
        season::UnpackBoxEventRecord(std::vector<std::uint8_t>(from, to), *full);
    }
    return StoredBoxGameOf(std::move(full));
}

std::optional<StoredBoxGame> LeagueStoredGames::LoadBoxScoreFile(const std::string& boxFileName) const {
    const std::string name = platform::TrimSpaces(boxFileName);
    // Only the first letter is tested here, in either case; joinBareName then decides whether the
    // name may be joined to the folder.
    if (name.empty() || (name[0] != 'B' && name[0] != 'b')) return std::nullopt;
    const auto path = platform::joinBareName(folder_, name);
    if (!path) return std::nullopt;
    try {
        return ReadStoredBoxGame(*path);
    } catch (const platform::FileError&) {
        // Missing, unreadable and short files all come back as no game; exceptions of other types
        // pass through.
        return std::nullopt;
    }
}

BoxList BoxListForTeam(const std::vector<core::GameRecord>& playedGames, int team) {
    BoxList list;
    list.BoxListTeam = team;
    for (std::size_t i = 0; i < playedGames.size(); ++i) {
        const core::GameRecord& g = playedGames[i];
        // Counting from 1 leaves 0 free to mean a row without a game.
        if (g.VisitorTeam == team || g.HomeTeam == team) list.BoxListGames.push_back(static_cast<int>(i) + 1);
    }
    return list;
}

BoxStep StepBoxList(BoxList& list, bool next) {
    const int rows = static_cast<int>(list.BoxListGames.size());
    int row = list.selectedRow;
    if (next) {
        // With nothing selected the row is -1, so a step forward lands on row 0, while an empty
        // list beeps. With three rows, a step forward from row 2 beeps and leaves the selection
        // alone.
        if (row + 1 >= rows) return {true, 0};
        row = row < 0 ? 0 : row + 1;
    } else {
        if (row <= 0) return {true, 0};
        row -= 1;
    }
    list.selectedRow = row;
    return {false, list.BoxListGames[static_cast<std::size_t>(row)]};
}

std::string BoxHeadline(const StoredBoxGame& game, const core::TeamTable& teams) {
    // The goal is added to a copy, so the game keeps its stored score: a 2-2 game won by side 2 in
    // the shootout reads 2-3. Testing the winning side also guards the index.
    std::array<int, 2> goals = game.SideScores;
    if (game.ShootoutRound >= 2 && (game.WinningSide == 1 || game.WinningSide == 2))
        ++goals[static_cast<std::size_t>(game.WinningSide - 1)];
    return teamName(teams, game.SideTeam[0]) + platform::NumText(goals[0]) + " " +
           teamName(teams, game.SideTeam[1]) + platform::NumText(goals[1]);
}

void SettleBoxSideTeams(StoredBoxGame& game, const core::TeamTable& teams) {
    constexpr std::size_t kCompared = 15;
    for (std::size_t side = 0; side < 2; ++side) {
        if (game.SideTeam[side] != 0) continue;
        const std::size_t lineIndex = side + 2;  // lines 3 and 4
        if (lineIndex >= game.TextLines.size()) continue;
        const std::string& line = game.TextLines[lineIndex];
        const auto begin = line.find_first_not_of(' ');
        const std::string key = begin == std::string::npos ? std::string() : line.substr(begin, kCompared);
        // The signed count makes this -1 for an empty table, and the loop does not run.
        const int last = static_cast<int>(teams.size()) - 1;
        for (int t = 1; t <= last; ++t) {
            const std::string name =
                (teams[static_cast<std::size_t>(t)].City + std::string(20, ' ')).substr(0, 20);
            // Both texts are filled with blanks to 15 characters, so a short name must match in
            // full, not just as a beginning. The loop runs on after a match, which lets the last
            // one win.
            if (name.substr(0, kCompared) == (key + std::string(kCompared, ' ')).substr(0, kCompared))
                game.SideTeam[side] = t;
        }
    }
}

std::optional<std::filesystem::path> AcceptedLogo(const std::filesystem::path& logoFolder,
                                                  const std::string& logoName) {
    return platform::FindPhotoFile(logoFolder, logoName, {50, 6, platform::kAllPictures});
}

std::string BoxInfoText(const StoredBoxGame& game, const core::TeamTable& teams) {
    const std::string br = "\r";
    std::string text = "Game Date: " + game.GameDate + br + br;
    for (int s = 0; s < 2; ++s)
        text += teamName(teams, game.SideTeam[static_cast<std::size_t>(s)]) +
                " Coach: " + coachWord(game.CoachFlags[static_cast<std::size_t>(s)]) + br;
    text += br;
    text += "Internet: " + yesNo(game.InternetFlag) + br;
    text += "Quick Played: " + yesNo(game.QuickPlayedFlag) + br;
    text += "Zoom: " + yesNo(game.ZoomFlag) + br + br;
    text += "Played With: " + game.PlayedWith;
    return text;
}

}  // namespace reports

/*
 * Turns a finished game into one-line highlights and injury history rows, appended to two text
 * files in the league folder. PostGameHighlights walks both sides' roster slots, skips players
 * without ice time, and makes up to three highlights for a player: injured, ejected, notable. Each
 * highlight is written by AddGameHighlight before it joins the returned list, so both keep the
 * same order. Nothing here remembers an earlier run: a second call for the same game appends its
 * lines again.
 */
#include "season/GameHighlights.h"

#include <cstdio>

#include "core/records/DelimitedText.h"
#include "core/records/PositionText.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "season/GamePosting.h"

namespace season {

namespace {

constexpr std::size_t kShortFormLength = 35;  // a line this long drops the first name
constexpr std::size_t kPiecesRoom = 30;       // later statistics pieces join while shorter

// The blank stands where a minus sign would, and it also parts the pieces notableText strings
// together: 2 gives " 2", -2 gives "-2".
std::string highlightPlain(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// Pads on the left only; text already as wide as the column comes back whole, never cut.
std::string rightAligned(std::string text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string without(std::string text, char c) {
    std::erase(text, c);
    return text;
}

// Without a month table, or for a month outside 1 to 12, the name is empty, and callers can still
// take its first three characters.
std::string monthName(const InjuryWords& words, int month) {
    if (!words.SeasonMonthNames || month < 1 || month > 12) return {};
    return (*words.SeasonMonthNames)[static_cast<std::size_t>(month)];
}

// Added at the end of the league's file of that name, however the league spells it (its readers
// find it so); a failure names the file and the system's reason.
void appendLine(const std::filesystem::path& folder, const char* name, const std::string& line) {
    const std::string text = line + "\r\n";
    platform::appendToFile(platform::findInFolder(folder, name), platform::Bytes(text.begin(), text.end()));
}

// An empty result means the game was not notable; otherwise the text starts with one blank so it
// can follow the player's name directly.
std::string notableText(const core::StatBlockRecord& s, int fights) {
    const bool notable = s.Goals >= 2 || s.Assists >= 2 || s.PenaltyMinutes >= 15 || fights >= 2 ||
                         s.Goals + s.Assists >= 3 || (s.GoalsAgainst < 2 && s.Saves >= 25);
    if (!notable) return {};
    std::string text;
    if (s.Goals >= 2) text += highlightPlain(s.Goals) + " Goals,";
    // One goal does not make a game notable by itself, but it is told when something else does: 1
    // goal and 2 assists give " 1 Goal, 2 Ast".
    if (s.Goals == 1) text += highlightPlain(1) + " Goal,";
    // Room is tested before a piece is added, so the text can end longer than the limit: 3 goals,
    // 2 assists and 15 minutes take 24 characters, and " 2 Fights," still joins to make 34.
    if (text.size() < kPiecesRoom && s.Assists >= 1) text += highlightPlain(s.Assists) + " Ast,";
    if (text.size() < kPiecesRoom && s.PenaltyMinutes >= 15)
        text += highlightPlain(s.PenaltyMinutes) + " PIM,";
    if (text.size() < kPiecesRoom && fights >= 2) text += highlightPlain(fights) + " Fights,";
    if (s.GoalsAgainst < 2 && s.Saves >= 25) text += highlightPlain(s.Saves) + " Saves,";
    text = platform::TrimSpaces(text);
    if (!text.empty() && text.back() == ',') text.pop_back();
    if (!text.empty() && text.front() == ',') text.erase(0, 1);
    return " " + text;
}

}  // namespace

void AddGameHighlight(const std::filesystem::path& leagueFolder, const std::string& line) {
    // The file is read by people and other programs: UTF-8, as the league's other text outputs.
    // A quote of the line (a name such as O'Brien, "Jr") is doubled, as its readers take it back.
    appendLine(leagueFolder, kHighlightsFileName,
               core::DelimitedWriter().text(platform::cp1252ToUtf8(line)).str());
}

std::string HighlightShownText(const std::string& line, bool scoresHidden) {
    constexpr std::size_t kHiddenWidth = 99;
    return scoresHidden ? std::string(kHiddenWidth, '*') : line;
}

std::string InjuryPositionText(const core::PlayerRecord& p) {
    // The injury line puts one blank before the positions it names.
    const std::string text = core::PositionText(p);
    return text.empty() ? text : " " + text;
}

std::vector<std::string> PostGameHighlights(const core::League& league, const core::GameSides& sides,
                                            const FinishedGame& g, const InjuryWords& words) {
    std::vector<std::string> lines;
    // With a three-letter month the date is seven characters wide, so names line up: day 5 gives
    // "Oct  5 ", day 12 "Oct 12 ".
    const std::string date =
        monthName(words, g.GameMonth).substr(0, 3) + rightAligned(std::to_string(g.GameDay), 3) + " ";
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        const int teamNumber = sides.SideTeam[s];
        if (teamNumber < 1 || static_cast<std::size_t>(teamNumber) >= league.Teams.size()) continue;
        const std::string abbreviation =
            platform::TrimSpaces(league.Teams[static_cast<std::size_t>(teamNumber)].Abbreviation);
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto sl = static_cast<std::size_t>(slot);
            const auto& p = sides.SidePlayers[s][sl];
            if (p.PlayerNumber == 0 || p.TeamNumber != teamNumber || g.TimeOnIce[s][sl] < 1) continue;
            const std::string first = platform::TrimSpaces(p.FirstName);
            const std::string last = platform::TrimSpaces(p.LastName);
            const std::string full = rightAligned(abbreviation, 3) + " " + first + " " + last;
            const std::string shortForm = rightAligned(abbreviation, 3) + " " + last;
            // The form is chosen for each line by its full length. Seven characters of date, 19 of
            // team and name and 8 of " Injured" make 34 and keep the first name; one letter more
            // drops it.
            auto add = [&](const std::string& work) {
                const std::string line =
                    date + ((date + full + work).size() >= kShortFormLength ? shortForm : full) + work;
                AddGameHighlight(league.LeagueFolder, line);
                lines.push_back(line);
            };
            if (g.GameInjuryStatus[s][sl] == 99 && p.InjuryReturnDay != 0) {
                // Injury history is comma-separated without quotes: no field may carry a comma.
                std::string position = InjuryPositionText(p);
                // Pads or cuts to seven characters, keeping the column's width fixed.
                position.resize(7, ' ');
                const bool validReturn = p.InjuryReturnMonth >= 1 && p.InjuryReturnMonth <= 12;
                // A return month outside 1 to 12 falls back to the date of the game itself.
                const std::string returnDate =
                    validReturn
                        ? monthName(words, p.InjuryReturnMonth) + " " + std::to_string(p.InjuryReturnDay)
                        : monthName(words, g.GameMonth) + " " + std::to_string(g.GameDay);
                // Kinds above 101 share entry 101, which bounds the index; without a name table
                // the last field stays empty.
                const std::string injury =
                    words.InjuryNames ? (*words.InjuryNames)[std::min<std::size_t>(p.InjuryKind, 101)]
                                      : std::string();
                add(" Injured");
                appendLine(league.LeagueFolder, kInjuryHistoryFileName,
                           without(monthName(words, g.GameMonth) + " " + std::to_string(g.GameDay), ',') +
                               "," + without(abbreviation, ',') + "," + without(position, ',') + " ," +
                               without(first + " " + last, ',') + "," + without(returnDate, ',') + "," +
                               without(injury, ','));
            }
            if (g.GameEjections[s][sl] >= 1) add(" Ejected");
            const std::string notable = notableText(p.Stats[2], p.CurrentGameFights);
            if (!notable.empty()) add(notable);
        }
    }
    return lines;
}

}  // namespace season

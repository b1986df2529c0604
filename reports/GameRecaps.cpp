/*
 * Lists played games for a recap and builds the recap's lines from their stored text box scores.
 * RecapLines loads each chosen box, copies its head lines and adds either the whole box or the
 * stars and scoring sections, then wraps the result as a web page if asked. The sections are found
 * by fixed line ranges and by the words that begin a line, so they depend on the layout of the
 * stored text. Line numbers count from 1 throughout.
 */
#include "reports/GameRecaps.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>

#include "platform/Text.h"
#include "reports/ReportFiles.h"
#include "reports/TeamVsTeam.h"

namespace reports {

namespace {

constexpr int kRecapHighestTeam = 288;
constexpr std::size_t kBoxLineWidth = 115;  // a stored text box score line, trailing blanks kept
constexpr std::size_t kStarWidth = 25;
constexpr std::size_t kRuleWidth = 132;
constexpr int kHeadLines = 5;
constexpr int kFirstScoringLine = 6;
constexpr int kLastScoringLine = 65;
constexpr int kFirstBoxLine = 7;
constexpr int kLastNotablesLine = 90;

std::string cityOf(const core::TeamTable& teams, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return {};
    return platform::TrimSpaces(teams[static_cast<std::size_t>(team)].City);
}

// The cast to unsigned char is needed: toupper is undefined for the negative values that accented
// characters can have.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool begins(const std::string& s, const std::string& with) { return s.compare(0, with.size(), with) == 0; }

// Line n (from 1) of the stored text, at its stored width.
std::string boxLine(const StoredBoxGame& game, int n) {
    // A line number outside the text gives a line of blanks, so callers may look past the end
    // without a check. Short lines are padded to the stored width; longer ones are not cut.
    std::string line = n >= 1 && static_cast<std::size_t>(n) <= game.TextLines.size()
                           ? game.TextLines[static_cast<std::size_t>(n - 1)]
                           : std::string();
    if (line.size() < kBoxLineWidth) line.resize(kBoxLineWidth, ' ');
    return line;
}

std::string trimmedLine(const StoredBoxGame& game, int n) { return platform::TrimSpaces(boxLine(game, n)); }

std::string dateText(int month, int day, int year) {
    char text[16];
    // The remainders hold each part to its digits, so the text fits the buffer.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", month % 100, day % 100, year % 10000);
    return text;
}

}  // namespace

std::vector<RecapGame> RecapGameList(const std::vector<core::GameRecord>& played,
                                     const core::TeamTable& teams,
                                     const core::SeasonMonthNameList& monthNames, int team) {
    std::vector<int> games;
    if (team == 0) {
        for (std::size_t i = 0; i < played.size(); ++i) {
            const core::GameRecord& g = played[i];
            // One side within 1..288 is enough to list the game.
            const auto inLeague = [](int t) { return t >= 1 && t <= kRecapHighestTeam; };
            if (inLeague(g.VisitorTeam) || inLeague(g.HomeTeam)) games.push_back(static_cast<int>(i) + 1);
        }
    } else {
        games = BoxListForTeam(played, team).BoxListGames;
    }
    std::vector<RecapGame> list;
    // Walks backwards, so the game played last heads the list, while `game` still holds its number
    // in playing order.
    for (auto it = games.rbegin(); it != games.rend(); ++it) {
        const core::GameRecord& g = played[static_cast<std::size_t>(*it - 1)];
        const int month = CalendarSeasonMonth(g.Month);
        std::string day = std::to_string(g.Day);
        // A one-digit day gets a blank in front, so "5" takes the same room as "15".
        if (day.size() < 2) day.insert(0, 2 - day.size(), ' ');
        RecapGame line;
        line.game = *it;
        line.text = (month > 0 ? monthNames[static_cast<std::size_t>(month)] : std::string()) + " " + day +
                    " " + cityOf(teams, g.VisitorTeam) + " " + std::to_string(g.VisitorScore) + " " +
                    cityOf(teams, g.HomeTeam) + " " + std::to_string(g.HomeScore);
        line.boxFile = platform::TrimSpaces(g.BoxFile);
        list.push_back(std::move(line));
    }
    return list;
}

// A folder name under three characters is left out altogether, and a blank follows the hyphen in
// its place.
std::string DefaultRecapName(const std::string& leagueFolderName, int month, int day, int year) {
    if (leagueFolderName.size() < 3) return "Recap- " + dateText(month, day, year);
    return "Recap-" + leagueFolderName + "-" + dateText(month, day, year);
}

std::string FailedRecapName(const std::string& leagueName, int month, int day, int year) {
    return "Recap-" + platform::TrimSpaces(leagueName) + " " + dateText(month, day, year);
}

std::vector<std::string> RecapStars(const StoredBoxGame& game,
                                    const std::vector<core::GameRecord>& schedule) {
    const season::StoredGame* stored = game.Game.get();
    const int day = stored ? stored->GameDay : 0;
    const core::GameRecord* found = nullptr;
    // Teams, day and both scores have to agree. The month is not compared, so more than one game
    // can match. Without stored game data the day is 0.
    for (const core::GameRecord& s : schedule)
        if (s.VisitorTeam == game.SideTeam[0] && s.HomeTeam == game.SideTeam[1] && s.Day == day &&
            s.VisitorScore == game.SideScores[0] && s.HomeScore == game.SideScores[1])
            found = &s;  // the last in schedule order counts
    // Without a match the Notables are left out as well, although they come from the box text.
    if (!found) return {};
    std::vector<std::string> lines;
    // Taken by copy, since resize pads or cuts the text to 25 characters and the schedule must not
    // change.
    for (std::string star : found->GameStars) {
        star.resize(kStarWidth, ' ');
        lines.push_back(star);
    }
    // Does not stop at the first hit: each line in 7..90 that begins "Notables", in just this
    // case, is added with a blank line before it and the line that follows it.
    for (int n = kFirstBoxLine; n <= kLastNotablesLine; ++n)
        if (begins(trimmedLine(game, n), "Notables")) {
            lines.emplace_back();
            lines.push_back(boxLine(game, n));
            lines.push_back(boxLine(game, n + 1));
        }
    return lines;
}

std::vector<std::string> RecapScoringPlays(const StoredBoxGame& game) {
    std::vector<std::string> lines;
    for (int n = kFirstScoringLine; n <= kLastScoringLine; ++n) {
        lines.push_back(boxLine(game, n));
        if (begins(upper(trimmedLine(game, n + 2)), "PENALTY")) break;
    }
    return lines;
}

std::vector<std::string> RecapBoxScore(const StoredBoxGame& game) {
    std::vector<std::string> lines;
    for (int n = kFirstBoxLine; n <= static_cast<int>(game.TextLines.size()); ++n) {
        lines.push_back(boxLine(game, n));
        // Tested after the copy, so the MVP line itself is kept. Without one the text runs to its
        // end.
        if (begins(upper(trimmedLine(game, n)), "GAME MVP")) break;
    }
    return lines;
}

std::optional<std::vector<std::string>> RecapLines(const StoredGames& games,
                                                   const std::vector<core::GameRecord>& schedule,
                                                   const std::vector<std::string>& boxFilesOldestFirst,
                                                   const RecapChoices& choices) {
    const std::string rule(kRuleWidth, '_');
    std::vector<std::string> body;
    for (std::size_t i = 0; i < boxFilesOldestFirst.size(); ++i) {
        const std::optional<StoredBoxGame> game = games.LoadBoxScoreFile(boxFilesOldestFirst[i]);
        // One box that fails to load gives up the whole recap, not just that game.
        if (!game) return std::nullopt;
        // Only the first game needs a rule above it; each game ends with one, which also parts it
        // from the next.
        if (i == 0) {
            body.emplace_back();
            body.push_back(rule);
        }
        for (int n = 1; n <= kHeadLines; ++n) body.push_back(boxLine(*game, n));
        body.emplace_back();
        std::vector<std::string> sections;
        // The full box takes precedence: the stars and goals choices are then ignored.
        if (choices.box) {
            sections = RecapBoxScore(*game);
        } else {
            if (choices.stars) sections = RecapStars(*game, schedule);
            if (choices.goals) {
                const std::vector<std::string> goals = RecapScoringPlays(*game);
                sections.insert(sections.end(), goals.begin(), goals.end());
            }
        }
        body.insert(body.end(), sections.begin(), sections.end());
        body.push_back(rule);
        body.emplace_back();
    }
    if (!choices.html) return body;
    std::vector<std::string> page = {"<HTML>",  "<HEAD>", "<BASEFONT FACE=COURIER NEW>",
                                     "</HEAD>", "<BODY>", "<PRE>"};
    // Only the body lines go through htmlText; the page's own tags must stay as they are. The PRE
    // element keeps the columns of the fixed-width text.
    for (const std::string& line : body) page.push_back(htmlText(line));
    page.push_back("</BODY>");
    page.push_back("</HTML>");
    return page;
}

}  // namespace reports

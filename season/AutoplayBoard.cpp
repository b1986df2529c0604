/*
 * Turns the league in memory into the rows, labels, tiles and texts that the autoplay window
 * shows. BuildDayBoard settles the date, counts that date's games, decides from the counts whether
 * scores are hidden, and hands the listed games to BuildTile until the tile limit is reached.
 * Building a board can also change the league: colours out of range and unknown status letters are
 * corrected in the records on the way. Schedule indexes are 1-based, so game 1 sits at element 0,
 * while a team's number is its own element and element 0 is passed over. SwitchCoach and
 * UnmarkGames edit game records, and a board built afterwards picks up the change.
 */
#include "season/AutoplayBoard.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/league/LeagueRules.h"
#include "core/records/DelimitedText.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "season/Autoplay.h"
#include "season/BoxScoreFile.h"

namespace season {

namespace {

using core::PerSide;

// Team numbers fall into divisions in blocks of this size: (team - 1) / 12 + 1 puts teams 1 to 12
// in division 1 and team 13 in division 2.
constexpr int kTeamsPerDivision = 12;

// Returns null for 0, a negative number or one past the end, so callers test the result before
// reading a name or colour.
const core::TeamRecord* boardTeamOf(const core::League& league, int t) {
    if (t < 1 || static_cast<std::size_t>(t) >= league.Teams.size()) return nullptr;
    return &league.Teams[static_cast<std::size_t>(t)];
}

// The writable twin of boardTeamOf, needed by BuildTile because it repairs colours in the record
// itself.
core::TeamRecord* teamAt(core::League& league, int t) {
    if (t < 1 || static_cast<std::size_t>(t) >= league.Teams.size()) return nullptr;
    return &league.Teams[static_cast<std::size_t>(t)];
}

// Empty until the team has a result, so a new season shows no "0-0-0". With 3 wins, 1 loss, no
// ties and 2 overtime losses it gives "3-1-0-2" when overtimeLossPoint is 1, otherwise "3-1-0".
std::string recordText(const core::TeamRecord& t, int overtimeLossPoint) {
    if (t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses <= 0) return {};
    std::string s = std::to_string(t.ReplayWins) + "-" + std::to_string(t.ReplayLosses) + "-" +
                    std::to_string(t.ReplayTies);
    if (overtimeLossPoint == 1) s += "-" + std::to_string(t.ReplayOvertimeLosses);
    return s;
}

// A colour outside the range the board takes becomes black in the team's record itself (in
// memory: it reaches the file when the team is next saved).
std::int32_t repairedColour(std::int32_t& c, std::int32_t limit) {
    // The limit itself is still accepted: with a limit of 16000000, that value stays and 16000001
    // becomes 0.
    if (c < 0 || c > limit) c = 0;
    return c;
}

std::string boardPlain(int v) { return std::to_string(v); }

}  // namespace

BoardTile BuildTile(core::League& league, int index, bool tickerChecked) {
    BoardTile tile;
    tile.scheduleIndex = index;
    // at() throws for an index of 0 or one past the schedule, so the caller must pass a valid
    // 1-based index.
    const core::GameRecord& g = league.ScheduleGames.at(static_cast<std::size_t>(index - 1));
    tile.visitorTeam = g.VisitorTeam;
    tile.homeTeam = g.HomeTeam;
    tile.played = g.Status == "P";
    tile.visitorCoach = g.CoachFlags[0];
    tile.homeCoach = g.CoachFlags[1];
    const int otl = league.Rules.LeagueRules.OvertimeLossPoint;
    // Fills one side's text and record through the two references; sideIndex is 0 for the visitor
    // and 1 for the home side. With the ticker checked, or for an unknown team, the record and the
    // score stay empty.
    auto side = [&](int team, int sideIndex, std::string& text, std::string& record) {
        const core::TeamRecord* t = boardTeamOf(league, team);
        std::string score;
        if (!tickerChecked && t) {
            if (!tile.played) {
                record = recordText(*t, otl);
            } else {
                // The team's own totals may already include later games, so a played game shows
                // the record stored with it instead.
                record = platform::TrimSpaces(g.RecordAfterGame[static_cast<std::size_t>(sideIndex)]);
                score = boardPlain(sideIndex == 0 ? g.VisitorScore : g.HomeScore);
            }
        }
        // The outer trim drops the blank left by an empty score: a city alone stays "Boston", and
        // with 3 goals it becomes "Boston 3".
        text = platform::TrimSpaces((t ? platform::TrimSpaces(t->City) : std::string()) + " " + score);
    };
    side(g.VisitorTeam, 0, tile.visitorText, tile.visitorRecord);
    side(g.HomeTeam, 1, tile.homeText, tile.homeRecord);
    if (core::TeamRecord* v = teamAt(league, g.VisitorTeam)) {
        tile.visitorBack = v->RoadBackColor;
        // A text colour is repaired only above the range, a border colour below it too.
        if (v->RoadForeColor > 17000000) v->RoadForeColor = 0;
        // Copied after the repair above and before the border, because the border may fall back to
        // this colour.
        tile.visitorFore = v->RoadForeColor;
        tile.visitorBorder = repairedColour(v->ThirdColor, 17000000);
        // A border equal to the background could not be seen, so it takes the text colour. The
        // test runs on the repaired value: a ThirdColor of -5 becomes 0, and on a background of 0
        // the border then falls back.
        if (tile.visitorBorder == tile.visitorBack) tile.visitorBorder = tile.visitorFore;
    }
    // Both sides repair the same ThirdColor field. A value of 16500000 passes on a visitor's tile,
    // but becomes 0 in the record once the team is shown at home.
    if (core::TeamRecord* h = teamAt(league, g.HomeTeam)) {
        tile.homeBack = h->HomeBackColor;
        tile.homeFore = h->HomeForeColor;
        // The home side's border limit is lower than the visitor's.
        tile.homeBorder = repairedColour(h->ThirdColor, 16000000);
        if (tile.homeBorder == tile.homeBack) tile.homeBorder = tile.homeFore;
    }
    // The label stays empty for an unplayed game or with the ticker checked. Without a first star,
    // an overtime game still gets "(OT)", the leading blank being trimmed.
    if (tile.played && !tickerChecked) {
        std::string label = platform::TrimSpaces(g.GameStars[0]);
        if (g.OvertimeKind == 1) label += " (OT)";
        if (g.OvertimeKind == 2) label += " (SO)";
        tile.gameLabel = platform::TrimSpaces(label);
    }
    return tile;
}

// Works in two passes over the schedule. The first only counts, because whether scores are hidden
// depends on the whole day and must be known before the first row is written.
DayBoard BuildDayBoard(core::League& league, int month, int day, bool seasonComplete, bool tickerChecked,
                       const core::SeasonMonthNameList& monthNames) {
    DayBoard b;
    if (month == 0) {
        month = 10;
        day = 1;
    }
    auto& games = league.ScheduleGames;
    // The empty test guards back(), which needs at least one entry. This date replaces both the
    // one asked for and the October 1 default.
    if (seasonComplete && !games.empty()) {
        month = games.back().Month;
        day = games.back().Day;
        b.dateLabel = DateLabelText(month, day, monthNames);
    }
    b.month = month;
    b.day = day;
    // A playoff folder's schedule is the regular season's: the board there lists none of it.
    const bool listed = !core::IsPlayoffFolder(league.Rules.LeagueRules);
    for (const core::GameRecord& g : games) {
        if (!listed || g.Month != month || g.Day != day) continue;
        // "N" counts as unplayed together with "U": a game marked to play has no result yet.
        if (g.Status == "U" || g.Status == "N") ++b.unplayedCount;
        if (g.Status == "P") ++b.playedCount;
    }
    // Hiding needs a partly played day: with the ticker checked, 2 played and 3 unplayed games
    // hide the scores, and once all 5 are played the list shows them.
    b.scoresHidden = b.unplayedCount >= 1 && b.playedCount >= 1 && tickerChecked;
    b.rows.push_back({"   Score", "Visitor", "", "Home", "", "Star 1", "Star 2", "Star 3"});
    // rows and rowGame must grow together, since a row's position is used to find its game; the
    // heading takes 0, which is no valid schedule index.
    b.rowGame.push_back(0);
    const std::string stars(99, '*');
    for (std::size_t i = 0; i < games.size(); ++i) {
        core::GameRecord& g = games[i];
        if (!listed || g.Status == "D" || g.Month != month || g.Day != day || g.HomeTeam <= 0 ||
            g.VisitorTeam <= 0)
            continue;
        // Counted over the whole schedule, not the listed games, so skipped games do not shift the
        // number.
        const int index = static_cast<int>(i) + 1;
        std::array<std::string, 8> row;
        const bool played = g.Status == "P";
        if (g.Status == "N") {
            row[0] = "Play Now";
        } else if (played) {
            row[0] = "  " + boardPlain(g.VisitorScore) + "-" + boardPlain(g.HomeScore);
            if (g.OvertimeKind == 1) row[0] += " (ot)";
            if (g.OvertimeKind == 2) row[0] += " (so)";
            // Replaces the overtime mark along with the score, so neither can be read. The
            // schedule index is added afterwards and survives.
            if (b.scoresHidden) row[0] = stars;
        } else {
            row[0] = "Unplayed";
            // Also reached when the status is "U" already, where it changes nothing; another
            // unknown letter is overwritten in the league's own record.
            g.Status = "U";
        }
        // The schedule index follows the result (rowGame keeps it for the clicks).
        row[0] += " X= " + boardPlain(index);
        const core::TeamRecord* v = boardTeamOf(league, g.VisitorTeam);
        const core::TeamRecord* h = boardTeamOf(league, g.HomeTeam);
        row[1] = v ? platform::TrimSpaces(v->City) : std::string();
        row[3] = h ? platform::TrimSpaces(h->City) : std::string();
        if (!b.scoresHidden && played) {
            row[1] += " (" + platform::TrimSpaces(g.RecordAfterGame[0]) + ")";
            row[3] += " (" + platform::TrimSpaces(g.RecordAfterGame[1]) + ")";
        }
        row[2] = g.CoachFlags[0];
        row[4] = g.CoachFlags[1];
        if (played)
            for (int s = 0; s < 3; ++s)
                row[static_cast<std::size_t>(5 + s)] =
                    b.scoresHidden ? stars : g.GameStars[static_cast<std::size_t>(s)];
        b.rows.push_back(row);
        b.rowGame.push_back(index);
        // Rows go on past the tile limit, so later games appear in the list only. The ticker alone
        // hides a tile's scores, so tiles keep them covered even on a finished day whose list
        // shows them.
        if (static_cast<int>(b.tiles.size()) < kBoardTiles)
            b.tiles.push_back(BuildTile(league, index, tickerChecked || b.scoresHidden));
    }
    const int rows = static_cast<int>(b.rows.size());
    // Adding 0.99 before floor rounds up, giving one scroll step for each started group of three
    // games beyond twelve. The heading counts as a row: 13 rows give 0, 14 to 16 give 1, and 17
    // give 2.
    b.scrollMaximum = rows <= 12 ? 0 : static_cast<int>(std::floor((rows - 13) / 3.0 + 0.99));
    return b;
}

// Ranks the active teams of the whole league first, then deals them out to the six divisions of
// the tab. Taking them from one sorted list keeps every division in ranked order without a sort of
// its own.
StandingsPanel BuildStandings(const core::League& league, int tab, bool resultsHidden, bool nicknames,
                              bool wideHeadings) {
    StandingsPanel panel;
    panel.headings = wideHeadings ? std::array<std::string, 6>{"", "  W", "   L", "   T", " OL", "   Pts"}
                                  : std::array<std::string, 6>{"", " W", " L", " T", "OL", "  Pts"};
    const auto& rules = league.Rules.LeagueRules;
    struct Ranked {
        int team;
        double key;
        int points;
    };
    std::vector<Ranked> ranked;
    // Element 0 is no team, hence the - 1; with an empty list the count is -1 and the loop below
    // does not run.
    const int teamCount = std::min<int>(static_cast<int>(league.Teams.size()) - 1, core::kMaxTeams);
    for (int t = 1; t <= teamCount; ++t) {
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        int overtimeWins = 0;
        // The scan covers all played games for one team, so a team without results skips it and
        // keeps a count of 0.
        if (team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses > 0)
            for (const core::GameRecord& g : league.PlayedGames) {
                // Any nonzero kind counts, so shootout wins are included with overtime wins.
                if (g.OvertimeKind == 0) continue;
                if ((g.VisitorTeam == t && g.VisitorScore > g.HomeScore) ||
                    (g.HomeTeam == t && g.HomeScore > g.VisitorScore))
                    ++overtimeWins;
            }
        // Under scoring 1 a win is worth 3 but an overtime win only 2, hence the subtraction: 10
        // wins, 2 of them in overtime, give 28. Otherwise 10 wins and 1 tie give 21.
        int points = rules.StandingsScoring == 1 ? 3 * team.ReplayWins - overtimeWins
                                                 : 2 * team.ReplayWins + team.ReplayTies;
        // Scoring 1 grants the point for an overtime loss whatever OvertimeLossPoint says.
        if (rules.OvertimeLossPoint == 1 || rules.StandingsScoring == 1) points += team.ReplayOvertimeLosses;
        double key = points;
        // Breaks ties in points by wins outside shootouts. 90 points with 40 wins, 5 of them in
        // shootouts, give 900 + 3.5 = 903.5. One more point adds 10, which outweighs any lead of
        // fewer than 100 such wins.
        if (rules.RowInStandings == 1) key = points * 10.0 + (team.ReplayWins - team.ShootoutWins) / 10.0;
        // Entries go in by team number, and that order stays when results are hidden, so the list
        // does not reveal the ranking.
        ranked.push_back({t, key, points});
    }
    // Highest key first, by the exchanges of the standings' own sort: the order it leaves among
    // teams level on their key is the standings' order.
    if (!resultsHidden)
        for (std::size_t i = 0; i < ranked.size(); ++i)
            for (std::size_t j = i; j < ranked.size(); ++j)
                if (ranked[i].key < ranked[j].key) std::swap(ranked[i], ranked[j]);
    // Tabs 0 to 3 start at divisions 1, 7, 13 and 19; a tab outside that range is moved to the
    // nearest one.
    const int first = std::clamp(tab, 0, 3) * 6 + 1;
    for (int blockIndex = 0; blockIndex < 6; ++blockIndex) {
        const int d = first + blockIndex;
        StandingsBlock& block = panel.blocks[static_cast<std::size_t>(blockIndex)];
        bool inUse = false;
        // A division without active teams leaves its block empty in place; the next division does
        // not move up.
        for (const Ranked& r : ranked)
            if ((r.team - 1) / kTeamsPerDivision + 1 == d) inUse = true;
        if (!inUse) continue;
        block.header = rules.DivisionNames[static_cast<std::size_t>(d - 1)] + " ";
        for (const Ranked& r : ranked) {
            if ((r.team - 1) / kTeamsPerDivision + 1 != d) continue;
            const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(r.team)];
            std::array<std::string, 6> row;
            row[0] = (nicknames ? team.Nickname : team.City).substr(0, 15) + " ";
            if (resultsHidden) {
                for (int c = 1; c <= 5; ++c) row[static_cast<std::size_t>(c)] = "***";
            } else {
                row[1] = boardPlain(team.ReplayWins);
                row[2] = boardPlain(team.ReplayLosses);
                row[3] = boardPlain(team.ReplayTies);
                row[4] = boardPlain(team.ReplayOvertimeLosses);
                // The points exist only in the ranked entry, as the team record holds just the
                // counts they are worked out from.
                row[5] = boardPlain(r.points);
            }
            block.rows.push_back(row);
        }
    }
    return panel;
}

// Only the middle of the sentence depends on the range: Through, with the month name October and
// day 12, gives "every game through October 12 has been played."
std::string NothingToPlayText(PlayRange range, int month, int day, const core::SeasonMonthNameList& names) {
    // The calendar month is converted before it indexes the names, and the clamp keeps the index
    // within 1 to 12 for any input.
    const std::string monthName =
        names[static_cast<std::size_t>(std::clamp(AutoplaySeasonMonth(month), 1, 12))];
    const std::string date = monthName + " " + std::to_string(day);
    std::string which;
    switch (range) {
        case PlayRange::Day:
            which = "on " + date;
            break;
        case PlayRange::Through:
            which = "through " + date;
            break;
        case PlayRange::Month:
            which = "of " + monthName;
            break;
        case PlayRange::All:
            which = "of the schedule";
            break;
    }
    return std::string(kNothingMarkedMessage) + ": every game " + which + " has been played.";
}

std::string RunStoppedText(const core::GameRecord& game, int left) {
    // Shared by both messages; only a count of exactly 1 takes the singular.
    const std::string others =
        left == 1 ? "the other game asked for was left unplayed"
                  : "the other " + std::to_string(left) + " games asked for were left unplayed";
    if (game.CoachFlags[0] == "C" && game.CoachFlags[1] == "C")
        return "A game watched play by play was left before its end: " + others +
               ". Press a Play button to play on.";
    return "A game with a human coach is played on its own: " + others + ". Press a Play button to play on.";
}

bool SwitchCoach(core::GameRecord& game, int side) {
    // The side test comes before the flag is indexed. False means that nothing in the game was
    // touched.
    if (game.Status == "P" || side < 0 || side > 1) return false;
    std::string& flag = game.CoachFlags[static_cast<std::size_t>(side)];
    if (flag != "C" && flag != "H") return false;
    flag = flag == "C" ? "H" : "C";
    return true;
}

int UnmarkGames(std::vector<core::GameRecord>& games, DeselectRange range, int month, int day) {
    int unmarked = 0;
    for (core::GameRecord& g : games) {
        if (g.Status != "N") continue;
        // Each range has its own filter, and All passes both, so month and day are ignored for it.
        if (range == DeselectRange::Day && (g.Month != month || g.Day != day)) continue;
        if (range == DeselectRange::Month && g.Month != month) continue;
        g.Status = "U";
        ++unmarked;
    }
    return unmarked;
}

std::optional<BoxPreview> BuildBoxPreview(const core::League& league, int index) {
    // An index equal to the size is valid, because the index is 1-based and the element read is
    // one lower.
    if (index < 1 || static_cast<std::size_t>(index) > league.ScheduleGames.size()) return std::nullopt;
    const core::GameRecord& g = league.ScheduleGames[static_cast<std::size_t>(index - 1)];
    const std::string boxFile = platform::TrimSpaces(g.BoxFile);
    if (g.Status != "P" || boxFile.empty()) return std::nullopt;
    const auto stored = LoadBoxScoreFile(league.LeagueFolder, boxFile);
    if (!stored) return std::nullopt;
    BoxPreview p;
    const core::TeamRecord* v = boardTeamOf(league, g.VisitorTeam);
    const core::TeamRecord* h = boardTeamOf(league, g.HomeTeam);
    p.visitorTeam = g.VisitorTeam;
    p.homeTeam = g.HomeTeam;
    p.visitorLabel = (v ? platform::TrimSpaces(v->City) : std::string()) + " " + boardPlain(g.VisitorScore);
    p.homeLabel = (h ? platform::TrimSpaces(h->City) : std::string()) + " " + boardPlain(g.HomeScore);
    p.visitorRecord = platform::TrimSpaces(g.RecordAfterGame[0]);
    p.homeRecord = platform::TrimSpaces(g.RecordAfterGame[1]);
    if (v) {
        p.visitorFore = v->RoadForeColor;
        p.visitorBack = v->RoadBackColor;
    }
    if (h) {
        p.homeFore = h->HomeForeColor;
        p.homeBack = h->HomeBackColor;
    }
    // Makes a column of exactly 10 characters: "2-5" gets seven blanks in front, and a longer text
    // keeps only its last 10.
    auto right = [](const std::string& s) {
        return s.size() >= 10 ? s.substr(s.size() - 10) : std::string(10 - s.size(), ' ') + s;
    };
    auto number = [&](int n) { return right((n >= 0 ? " " : "") + boardPlain(n)); };
    // Side 1 is the visitor and side 2 the home team, matching the abbreviations line. Heads are 9
    // characters long, so the two columns start at the same place in every statistics line.
    auto line = [&](const std::string& head, const PerSide<int>& values) {
        p.lines.push_back({head + number(values[1]) + number(values[2])});
    };
    p.lines.push_back({std::string(9, ' ') + right(v ? platform::TrimSpaces(v->Abbreviation) : "") +
                           right(h ? platform::TrimSpaces(h->Abbreviation) : ""),
                       true});
    line("    SOG  ", stored->ShotsOnGoal);
    line("    FOW  ", stored->FaceoffsWon);
    line("   Hits  ", stored->TeamHits);
    line("    BkS  ", stored->TeamBlocks);
    line("    MsS  ", stored->MissedShots);
    line("Chances  ", stored->ScoringChances);
    line("    PIM  ", stored->TeamPenaltyMinutes);
    // Built by hand because the line helper takes one number per side: 2 goals on 5 chances read
    // "2-5".
    p.lines.push_back(
        {"     PP  " +
             right(boardPlain(stored->PowerPlayGoals[1]) + "-" + boardPlain(stored->PowerPlayChances[1])) +
             right(boardPlain(stored->PowerPlayGoals[2]) + "-" + boardPlain(stored->PowerPlayChances[2])),
         true});
    // Line 11 stays empty, and lines 12 to 15 are not shown.
    for (int blank = 11; blank <= 15; ++blank) p.lines.push_back({});
    // A star without a name still gets its numbered line, so the table's length does not depend on
    // the game.
    for (std::size_t n = 0; n < g.GameStars.size(); ++n)
        p.lines.push_back({"  Star " + std::to_string(n + 1) + " " + g.GameStars[n]});
    return p;
}

std::vector<std::string> ReadHighlights(const std::filesystem::path& leagueFolder) {
    std::vector<std::string> out;
    if (!platform::existsInFolder(leagueFolder, "HkHighlights.txt")) return out;
    // Through the platform's reader, so a run's highlights not yet committed are read too.
    const platform::Bytes bytes =
        platform::readWholeFile(platform::findInFolder(leagueFolder, "HkHighlights.txt"));
    // One quoted field a line, a quote inside it doubled.
    core::DelimitedReader in(platform::linesToCp1252(std::string(bytes.begin(), bytes.end())));
    // Compared with the size of the kept list, so empty lines do not use up the limit.
    constexpr std::size_t kMaxHighlights = 10000;
    while (out.size() < kMaxHighlights && !in.atEnd()) {
        const std::optional<std::string> line = in.next();
        // The reader can return nothing before atEnd reports the end; reading stops there and
        // keeps what was read so far.
        if (!line) break;
        if (!line->empty()) out.push_back(*line);
    }
    // The file is read from top to bottom, so its last entry comes out first: A, B, C is returned
    // as C, B, A.
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace season

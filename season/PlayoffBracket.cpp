/*
 * Pairs the seeded teams of a playoff record into fifteen series, and works out which series are
 * open, when they start and how they are shown. The state lives in the PlayoffRecord passed in:
 * series 1 to 8 are round one, 9 to 12 round two, 13 and 14 the bracket finals, 15 the
 * championship, and team 0 is an empty place. SetPairings turns seeds into series; after that,
 * wins decide what may still be changed. Dates use two month numberings, season months counted
 * from September and calendar months, and must be converted before they are compared.
 */
#include "season/PlayoffBracket.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace season {

using core::PlayoffRecord;

namespace {

// Series, seeds and rounds are counted from 1 and index their arrays directly, so entry 0 is not a
// real one. The cast does no range check.
std::size_t bracketIdx(int n) { return static_cast<std::size_t>(n); }

// The length is kept per round, not per series: series 9 to 12 share one entry.
int winsNeeded(const PlayoffRecord& p, int series) {
    return p.WinsNeeded[bracketIdx(PlayoffRoundOf(series))];
}

std::string teamName(const core::TeamTable& teams, int team) {
    if (team < 1 || team >= static_cast<int>(teams.size())) return {};
    // The view is given its length of 2 because a plain literal would end at the NUL, and only
    // spaces would be trimmed from the stored name.
    return platform::TrimSpaces(
        platform::TrimChars(teams[bracketIdx(team)].City, std::string_view(" \0", 2)));
}

// Season month 1 is September: 1 gives 9, 4 gives 12, and 5 wraps from 13 to January. The inverse
// of this is core::SeasonMonthOf.
int calendarMonthOfSeason(int seasonMonth) {
    return seasonMonth + 8 > 12 ? seasonMonth + 8 - 12 : seasonMonth + 8;
}

void setSeries(PlayoffRecord& p, int series, int home, int road) {
    p.SeriesHome[bracketIdx(series)] = static_cast<std::int16_t>(home);
    p.SeriesVisitor[bracketIdx(series)] = static_cast<std::int16_t>(road);
}

// One group of seed places with its series: round 1 (two), round 2 and the bracket final.
struct Group {
    int first;  // first seed place
    int round1a, round1b, round2, final;
    bool headOfPair;  // groups 1-4 and 9-12: their sibling may be empty
};
// Neighbours in this table are siblings that share a bracket final: the first two meet in series
// 13, the last two in series 14. placeFourPerBracket finds a sibling by stepping one entry forward
// or back.
constexpr Group kGroups[4] = {
    {1, 1, 2, 9, 13, true}, {5, 3, 4, 10, 13, false}, {9, 5, 6, 11, 14, true}, {13, 7, 8, 12, 14, false}};

// Only the number of filled places is returned, so the placing functions rely on SetPairings
// having refused gaps: 3 then means places 1 to 3.
int filledCount(const PlayoffRecord& p, int first, int places) {
    int n = 0;
    for (int k = first; k < first + places; ++k)
        if (p.Seeds[bracketIdx(k)] > 0) ++n;
    return n;
}

// Places each group of four by how many teams it and its sibling have. Teams without an opponent
// in a round wait as the home team of a later series, and a group whose sibling is empty moves one
// round further on, since nobody would meet its winner there.
void placeFourPerBracket(PlayoffRecord& p) {
    int n[4];
    for (int g = 0; g < 4; ++g) n[g] = filledCount(p, kGroups[g].first, 4);
    // Set when a lone team has already been put into the final by its sibling group. Without it
    // that team's own turn would write it over the home team of the same series.
    bool siblingPlaced[4] = {};
    for (int g = 0; g < 4; ++g) {
        const Group& gr = kGroups[g];
        auto P = [&](int k) { return p.Seeds[bracketIdx(gr.first + k - 1)]; };
        const int sibling = gr.headOfPair ? g + 1 : g - 1;
        // Only the head of a pair acts on this. SetPairings demands teams in places 1 and 9, so
        // the other group's sibling is not empty.
        const bool siblingEmpty = n[sibling] == 0;
        switch (n[g]) {
            case 4:
                // With no sibling the four teams fill both round-two series of the pair: seeds 1
                // to 4 give 1 against 4 in series 9 and 2 against 3 in series 10. Round one stays
                // empty.
                if (gr.headOfPair && siblingEmpty) {
                    setSeries(p, gr.round2, P(1), P(4));
                    setSeries(p, kGroups[g + 1].round2, P(2), P(3));
                } else {
                    setSeries(p, gr.round1a, P(1), P(4));
                    setSeries(p, gr.round1b, P(2), P(3));
                }
                break;
            case 3:
                // The best seed skips a round. Seeds 1 to 3 alone in the top bracket put 2 against
                // 3 in series 9 while 1 waits at home in series 13; with a sibling they use series
                // 1 and 9 instead.
                if (gr.headOfPair && siblingEmpty) {
                    setSeries(p, gr.round2, P(2), P(3));
                    p.SeriesHome[bracketIdx(gr.final)] = P(1);
                } else {
                    setSeries(p, gr.round1a, P(2), P(3));
                    p.SeriesHome[bracketIdx(gr.round2)] = P(1);
                }
                break;
            case 2:
                setSeries(p, gr.headOfPair && siblingEmpty ? gr.final : gr.round2, P(1), P(2));
                break;
            case 1:
                // A lone team with no sibling is its bracket's only team and goes straight to the
                // championship, at home from the top bracket and as the visitor from the bottom
                // one.
                if (gr.headOfPair && siblingEmpty) {
                    if (gr.first == 1)
                        p.SeriesHome[15] = P(1);
                    else
                        p.SeriesVisitor[15] = P(1);
                } else if (gr.headOfPair) {
                    p.SeriesHome[bracketIdx(gr.final)] = P(1);
                    // Two lone siblings meet in the bracket final at once: with only places 1 and
                    // 5 filled in the top bracket, they become home and visitor of series 13.
                    if (n[sibling] == 1) {
                        p.SeriesVisitor[bracketIdx(gr.final)] = p.Seeds[bracketIdx(kGroups[sibling].first)];
                        siblingPlaced[sibling] = true;
                    }
                } else if (!siblingPlaced[g]) {
                    p.SeriesHome[bracketIdx(gr.final)] = P(1);
                }
                break;
            default:
                break;
        }
    }
}

// Places one bracket of up to eight teams. One to four teams start in round two or later; five to
// eight play as many round-one series as there are teams above four, and the others wait for round
// two. The bottom bracket uses the same pattern with seeds from 9 and its own series numbers.
void placeEightPerBracket(PlayoffRecord& p, bool top) {
    const int first = top ? 1 : 9;
    const int s1 = top ? 1 : 5, s2 = s1 + 1, s3 = s1 + 2, s4 = s1 + 3;
    const int r2a = top ? 9 : 11, r2b = r2a + 1, fin = top ? 13 : 14;
    auto T = [&](int k) { return p.Seeds[bracketIdx(first + k - 1)]; };
    switch (filledCount(p, first, 8)) {
        case 1:
            if (top)
                p.SeriesHome[15] = T(1);
            else
                p.SeriesVisitor[15] = T(1);
            break;
        case 2:
            setSeries(p, fin, T(1), T(2));
            break;
        case 3:
            setSeries(p, r2a, T(2), T(3));
            p.SeriesHome[bracketIdx(fin)] = T(1);
            break;
        case 4:
            setSeries(p, r2a, T(1), T(4));
            setSeries(p, r2b, T(2), T(3));
            break;
        // Five teams in the top bracket: 4 meets 5 in series 2, 1 waits at home in series 9, and 2
        // plays 3 in series 10 without a first round. Series 1, 3 and 4 stay empty.
        case 5:
            setSeries(p, s2, T(4), T(5));
            p.SeriesHome[bracketIdx(r2a)] = T(1);
            setSeries(p, r2b, T(2), T(3));
            break;
        case 6:
            setSeries(p, s2, T(3), T(6));
            setSeries(p, s3, T(4), T(5));
            p.SeriesHome[bracketIdx(r2a)] = T(1);
            p.SeriesHome[bracketIdx(r2b)] = T(2);
            break;
        case 7:
            setSeries(p, s2, T(2), T(7));
            setSeries(p, s3, T(4), T(5));
            setSeries(p, s4, T(3), T(6));
            p.SeriesHome[bracketIdx(r2a)] = T(1);
            break;
        case 8:
            setSeries(p, s1, T(1), T(8));
            setSeries(p, s2, T(4), T(5));
            setSeries(p, s3, T(2), T(7));
            setSeries(p, s4, T(3), T(6));
            break;
        default:
            break;
    }
}

// Makes dates comparable as one number within a season: March 31 is 731 and April 10 is 810. It
// needs season months, as calendar months would put January before October.
int seasonKey(int seasonMonth, int day) { return seasonMonth * 100 + day; }

// The last series of the rounds before this one; series 13 gives 12, and a first-round series
// gives 0, so no playoff game counts as earlier.
int lastEarlierSeries(int series) {
    if (series <= 8) return 0;
    if (series <= 12) return 8;
    if (series <= 14) return 12;
    return 14;
}

}  // namespace

int PlayoffRoundOf(int series) { return PlayoffRecord::RoundOf(series); }

// A single win by either team marks the series as begun. Seeds, pairings, round length and home
// ice are guarded by this test.
bool SeriesHasWin(const PlayoffRecord& p, int s) {
    return p.SeriesVisitorWins[bracketIdx(s)] > 0 || p.SeriesHomeWins[bracketIdx(s)] > 0;
}

bool PlayoffsStarted(const PlayoffRecord& p) {
    for (int s = 1; s <= 15; ++s)
        if (SeriesHasWin(p, s)) return true;
    return false;
}

// Tests for equality with the round's count, so with a count of 0 an unplayed series would pass.
// SeriesOpen asks for a win as well for that reason.
bool SeriesDecided(const PlayoffRecord& p, int s) {
    const int needed = winsNeeded(p, s);
    return p.SeriesVisitorWins[bracketIdx(s)] == needed || p.SeriesHomeWins[bracketIdx(s)] == needed;
}

// A series with only one team placed is open as well, so it can hold up the round after it. A
// series with no team at all is not open.
bool SeriesOpen(const PlayoffRecord& p, int s) {
    if (p.SeriesHome[bracketIdx(s)] == 0 && p.SeriesVisitor[bracketIdx(s)] == 0) return false;
    return !(SeriesHasWin(p, s) && SeriesDecided(p, s));
}

// Every check comes before the first change, so a refusal leaves the record as it was. nullopt
// means the series have been rebuilt from the seeds.
std::optional<std::string> SetPairings(PlayoffRecord& p) {
    if (PlayoffsStarted(p)) return std::string("The playoffs have already started!");
    if (p.Seeds[1] <= 0 || p.Seeds[9] <= 0)
        return std::string("Top and bottom brackets must have at least one team!");
    // A gap is looked for within each group that is placed on its own. With groups of four, seeds
    // 1, 2 and 4 without 3 are refused, but places 5 to 8 may all be empty.
    const int groupSize = p.TeamsPerBracket == 1 ? 8 : 4;
    for (int first = 1; first <= 16; first += groupSize) {
        bool gap = false;
        for (int k = first; k < first + groupSize; ++k) {
            if (p.Seeds[bracketIdx(k)] <= 0)
                gap = true;
            else if (gap)
                return std::string("You Have Missing Seeds!");
        }
    }
    for (int i = 1; i <= 15; ++i)
        for (int j = i + 1; j <= 16; ++j)
            if (p.Seeds[bracketIdx(i)] > 0 && p.Seeds[bracketIdx(i)] == p.Seeds[bracketIdx(j)])
                return std::string("A team may only be seeded once!");
    // The placing functions write only the series they use, so pairs from an earlier pairing would
    // otherwise remain beside the new ones.
    for (int s = 1; s <= 15; ++s) setSeries(p, s, 0, 0);
    if (p.TeamsPerBracket == 1) {
        placeEightPerBracket(p, true);
        placeEightPerBracket(p, false);
    } else {
        placeFourPerBracket(p);
    }
    // Dates belonged to the old pairs. A start month of 0 means "not set" and makes PickSeriesDate
    // look for a date again.
    for (int s = 1; s <= 15; ++s) {
        p.SeriesStartMonth[bracketIdx(s)] = 0;
        p.SeriesStartDay[bracketIdx(s)] = 0;
        p.SeriesDateMonth[bracketIdx(s)] = 0;
        p.SeriesDateDay[bracketIdx(s)] = 0;
    }
    return std::nullopt;
}

std::optional<std::string> ClearSeedingsRefusal(const PlayoffRecord& p) {
    if (PlayoffsStarted(p)) return std::string("You may not clear seedings after playoffs have begun!");
    return std::nullopt;
}

// Makes no check of its own, so ClearSeedingsRefusal is to be asked first. Series already paired
// from these seeds stay in place.
void ClearSeedings(PlayoffRecord& p) {
    for (int k = 1; k <= 16; ++k) p.Seeds[bracketIdx(k)] = 0;
}

// Empties the series but keeps seeds and round lengths, so SetPairings can run again. Last-game
// goals and game dates are not reset; SeriesRowOf and SeriesDetailLines read them only once there
// are wins.
void ClearPlayoffResults(PlayoffRecord& p) {
    for (int s = 13; s <= 15; ++s) p.swapHomeIce(s) = 0;
    for (int s = 0; s <= 15; ++s) {
        p.SeriesHome[bracketIdx(s)] = 0;
        p.SeriesVisitor[bracketIdx(s)] = 0;
        p.SeriesVisitorWins[bracketIdx(s)] = 0;
        p.SeriesHomeWins[bracketIdx(s)] = 0;
        p.SeriesSpare[bracketIdx(s)] = 0;
        p.SeriesStartMonth[bracketIdx(s)] = 0;
        p.SeriesStartDay[bracketIdx(s)] = 0;
        p.SeriesDateMonth[bracketIdx(s)] = 0;
        p.SeriesDateDay[bracketIdx(s)] = 0;
        for (int g = 1; g <= 7; ++g) {
            p.GameBoxFiles[PlayoffRecord::gameEntry(g, s)].clear();
            p.GameResults[PlayoffRecord::gameEntry(g, s)].clear();
        }
    }
}

// Copies the records that are not playoff games to a new image of the file and returns how many
// were kept, not how many were removed. A missing file gives 0 and is not created.
std::size_t RemovePlayoffGamesFromScores(const std::filesystem::path& leagueFolder) {
    constexpr std::size_t kKindLetter = 196;
    bool existed = false;
    const std::filesystem::path file = platform::findInFolder(leagueFolder, core::kScoresFileName);
    const platform::Bytes all = platform::readWholeFile(file, &existed);
    if (!existed) return 0;
    platform::Bytes kept;
    std::size_t games = 0;
    // A record is whole once it holds the bytes a save writes (the last one may lack the slot's
    // two spare bytes, which are padded here so every kept record keeps its place).
    for (std::size_t at = 0; at + core::GameRecord::kWritten <= all.size(); at += core::GameRecord::kLength) {
        if (all[at + kKindLetter] == 'P') continue;
        const std::size_t end = std::min(all.size(), at + core::GameRecord::kLength);
        kept.insert(kept.end(), all.begin() + static_cast<std::ptrdiff_t>(at),
                    all.begin() + static_cast<std::ptrdiff_t>(end));
        // Adds nothing for a full record; only a short last one leaves a remainder to fill.
        kept.resize(kept.size() + (at + core::GameRecord::kLength - end), 0);
        ++games;
    }
    platform::writeFileAtomic(file, kept);
    return games;
}

// Takes the highest number found among the folder's files and both game lists, and adds one. A
// name that a game still refers to is thus not given out again even when its file is gone. With no
// box names at all the result is 1.
int NextBoxFileNumber(const std::filesystem::path& leagueFolder,
                      const std::vector<core::GameRecord>& playedGames,
                      const std::vector<core::GameRecord>& scheduleGames) {
    // Read in place: a season's postings look at every game's box name.
    auto numberOf = [](std::string_view stored) -> int {
        const std::string_view name = platform::TrimSpacesView(stored);
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        const auto is = [&](std::string_view part, std::size_t at) {
            for (std::size_t k = 0; k < part.size(); ++k)
                if (upper(name[at + k]) != part[k]) return false;
            return true;
        };
        // The shortest name, "BOX1.BOX", has 8 characters. The length test has to come first
        // because the two comparisons index the name without checking.
        if (name.size() < 8 || !is("BOX", 0) || !is(".BOX", name.size() - 4)) return 0;
        // Prefix and extension take 7 characters: "box12.box" has 9, which leaves the 2 digits
        // "12".
        const std::string_view digits = name.substr(3, name.size() - 7);
        // Nine digits at most keep the sum below within an int; a longer number is treated as no
        // box name.
        if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            }))
            return 0;
        int n = 0;
        for (char c : digits) n = n * 10 + (c - '0');
        return n;
    };
    int highest = 0;
    for (const std::string& name : platform::folderEntryNames(leagueFolder))
        highest = std::max(highest, numberOf(name));
    for (const core::GameRecord& g : playedGames) highest = std::max(highest, numberOf(g.BoxFile));
    for (const core::GameRecord& g : scheduleGames) highest = std::max(highest, numberOf(g.BoxFile));
    return highest + 1;
}

// One win anywhere in the round blocks the change for all its series, because they share the
// length. The round must be 1 to 4, as it indexes the two tables unchecked.
std::optional<std::string> ChangeRoundLength(PlayoffRecord& p, int round, int listIndex) {
    static const int kFirst[5] = {0, 1, 9, 13, 15};
    static const int kLast[5] = {0, 8, 12, 14, 15};
    for (int s = kFirst[round]; s <= kLast[round]; ++s)
        if (SeriesHasWin(p, s))
            return std::string("You may not change series length after the round has started!");
    // The list counts from 0, so its fourth line, index 3, stores 4 wins.
    p.WinsNeeded[bracketIdx(round)] = static_cast<std::uint8_t>(listIndex + 1);
    return std::nullopt;
}

// Flag and teams change together, so a second call restores both. Wins are not exchanged with the
// teams, which is why SwapOffered wants a series without any.
void SwapHomeIceAdvantage(PlayoffRecord& p, int series) {
    p.swapHomeIce(series) = p.swapHomeIce(series) == 1 ? 0 : 1;
    std::swap(p.SeriesHome[bracketIdx(series)], p.SeriesVisitor[bracketIdx(series)]);
}

// Gives home ice in round two to the better-placed team. It exchanges sides within a series and
// does not change who meets whom: a home team in place 6 against a road team in place 3 is
// swapped. Series still waiting for a team, or already begun, are left alone.
void ReSeedRoundTwo(PlayoffRecord& p) {
    if (p.ReSeed != 1) return;
    auto placeOf = [&p](int team) {
        for (int k = 1; k <= 16; ++k)
            if (p.Seeds[bracketIdx(k)] == team) return k;
        return 99;  // not among the seeds: the worst place
    };
    for (int s = 9; s <= 12; ++s) {
        const int home = p.SeriesHome[bracketIdx(s)], road = p.SeriesVisitor[bracketIdx(s)];
        if (home == 0 || road == 0 || SeriesHasWin(p, s)) continue;
        if (placeOf(home) > placeOf(road))
            std::swap(p.SeriesHome[bracketIdx(s)], p.SeriesVisitor[bracketIdx(s)]);
    }
}

SeriesRowView SeriesRowOf(const PlayoffRecord& p, const core::TeamTable& teams, int s) {
    SeriesRowView v;
    const int home = p.SeriesHome[bracketIdx(s)], road = p.SeriesVisitor[bracketIdx(s)];
    if (home == 0 && road == 0) return v;
    v.detail = true;
    // In a round of one game the wins could only read 1 and 0, so the goals of that game are shown
    // instead.
    const bool oneGamePlayed = winsNeeded(p, s) == 1 && SeriesHasWin(p, s);
    if (road != 0)
        v.road = " " + teamName(teams, road) +
                 platform::NumText(oneGamePlayed ? p.SeriesLastVisitorGoals[bracketIdx(s)]
                                                 : p.SeriesVisitorWins[bracketIdx(s)]);
    if (home != 0)
        v.home = " " + teamName(teams, home) +
                 platform::NumText(oneGamePlayed ? p.SeriesLastHomeGoals[bracketIdx(s)]
                                                 : p.SeriesHomeWins[bracketIdx(s)]);
    // A series waiting for its second team has no game to play yet: its Play and Auto wait too.
    v.play = SeriesOpen(p, s) && home != 0 && road != 0;
    return v;
}

bool BracketUnpaired(const PlayoffRecord& p) {
    for (int s = 1; s <= 15; ++s)
        if (p.SeriesHome[bracketIdx(s)] != 0 || p.SeriesVisitor[bracketIdx(s)] != 0) return false;
    return true;
}

bool SwapOffered(const PlayoffRecord& p, int s) {
    return p.SeriesHome[bracketIdx(s)] != 0 && p.SeriesVisitor[bracketIdx(s)] != 0 && !SeriesHasWin(p, s);
}

// Lists the bracket from the first round that has a complete pair. Each series is printed between
// the two that lead to it, further to the right for each round, so the lines read as a tree lying
// on its side. Without a complete pair there is nothing to report.
std::optional<std::vector<std::string>> BracketReportLines(const PlayoffRecord& p,
                                                           const core::TeamTable& teams) {
    auto shown = [&p](int s) {
        return p.SeriesHome[bracketIdx(s)] > 0 && p.SeriesVisitor[bracketIdx(s)] > 0;
    };
    int firstRound = 0;
    // Series are numbered round by round, so the first complete pair found belongs to the earliest
    // round to print.
    for (int s = 1; s <= 15 && firstRound == 0; ++s)
        if (shown(s)) firstRound = PlayoffRoundOf(s);
    if (firstRound == 0) return std::nullopt;

    std::vector<std::string> lines = {"Pelvane Hockey Playoffs", ""};
    // Columns count from 1: column 25 puts 24 spaces before the text.
    auto at = [](int column, const std::string& text) {
        return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
    };
    auto entry = [&](int s, bool road) {
        const int team = road ? p.SeriesVisitor[bracketIdx(s)] : p.SeriesHome[bracketIdx(s)];
        // An empty place still takes a line, so a series skipped by a bye prints as two such marks
        // and the layout keeps its shape.
        if (team < 1) return std::string(">");
        return teamName(teams, team) +
               platform::NumText(road ? p.SeriesVisitorWins[bracketIdx(s)] : p.SeriesHomeWins[bracketIdx(s)]);
    };
    auto pair = [&](int s, int column) {
        lines.push_back(at(column, entry(s, true)));
        lines.push_back(at(column, entry(s, false)));
    };
    auto blank = [&] { lines.emplace_back(); };
    auto dashes = [&] { lines.push_back(std::string(90, '-')); };
    auto championship = [&](int column) {
        lines.push_back(at(column, " Championship"));
        pair(15, column);
    };
    switch (firstRound) {
        case 1:
            pair(1, 1), blank(), pair(9, 25), blank(), pair(2, 1), blank(), pair(13, 49), blank();
            pair(3, 1), blank(), pair(10, 25), blank(), pair(4, 1), dashes(), championship(71), blank();
            pair(5, 1), blank(), pair(11, 25), blank(), pair(6, 1), blank(), pair(14, 49), blank();
            pair(7, 1), blank(), pair(12, 25), blank(), pair(8, 1);
            break;
        case 2:
            pair(9, 1), blank(), pair(13, 25), blank(), pair(10, 1), dashes(), championship(51), blank();
            pair(11, 1), blank(), pair(14, 25), blank(), pair(12, 1);
            break;
        case 3:
            blank(), pair(13, 1), dashes(), championship(35), blank(), pair(14, 1);
            break;
        default:
            lines.push_back("Championship");
            pair(15, 1);
            break;
    }
    return lines;
}

namespace {

std::string calendarDateText(const SeasonDate& date) {
    // In season order, so this takes season months, unlike the calendar months stored in the
    // record. A month outside 1 to 12 reads as April.
    static constexpr const char* kMonths[] = {"",        "September", "October", "November", "December",
                                              "January", "February",  "March",   "April",    "May",
                                              "June",    "July",      "August"};
    const int m = date.month >= 1 && date.month <= 12 ? date.month : 8;
    return std::string(kMonths[m]) + " " + std::to_string(date.day);
}

std::string ordinalSuffix(int day) {
    // The teens come first, since 11, 12 and 13 would otherwise get the endings of 1, 2 and 3; 21
    // still becomes "21st".
    if (day % 100 >= 11 && day % 100 <= 13) return "th";
    switch (day % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

std::string StartDateMessage(const SeasonDate& date, bool detailShown) {
    return "A starting date has not been set for this series. This series will start " +
           calendarDateText(date) + ordinalSuffix(date.day) +
           (detailShown ? ". To change the start date pick another day on the calendar."
                        : ". To change the start date click the 'detail' button.");
}

std::string StartDateTitle(const SeasonDate& date) { return "Start Date: " + calendarDateText(date); }

// Takes the latest date among the whole schedule and the played games that bear on this series,
// and adds two days. It also stores the result in the record, so calling it sets the start date.
// The returned date has a season month, the stored one a calendar month.
StartDate FindStartDate(PlayoffRecord& p, int series, const std::vector<core::GameRecord>& scheduleGames,
                        const std::vector<core::GameRecord>& playedGames) {
    // September 1, the lowest date of a season, so any later game replaces it.
    int latestMonth = 1, latestDay = 1;
    auto consider = [&](const core::GameRecord& g) {
        const int m = core::SeasonMonthOf(g.Month);
        if (seasonKey(m, g.Day) > seasonKey(latestMonth, latestDay)) {
            latestMonth = m;
            latestDay = g.Day;
        }
    };
    for (const core::GameRecord& g : scheduleGames) consider(g);
    const int road = p.SeriesVisitor[bracketIdx(series)], home = p.SeriesHome[bracketIdx(series)];
    const int earlier = lastEarlierSeries(series);
    bool prior = false;
    for (const core::GameRecord& g : playedGames) {
        // A place still empty is 0 and is left out of the match, so a half-filled series follows
        // its one known team only.
        const bool involves = (road != 0 && (g.VisitorTeam == road || g.HomeTeam == road)) ||
                              (home != 0 && (g.VisitorTeam == home || g.HomeTeam == home));
        const bool earlierRound =
            g.PlayoffFlag == "Y" && g.PlayoffGameNumber >= 1 && g.PlayoffGameNumber <= earlier;
        if (!involves && !earlierRound) continue;
        prior = true;
        consider(g);
    }
    StartDate out;
    int month = latestMonth, day = latestDay + 2;
    // Two days can cross a month's end: March 30 gives day 32, which becomes April 1. After season
    // month 12 the count returns to 1.
    if (day > core::DaysInSeasonMonth(month)) {
        day -= core::DaysInSeasonMonth(month);
        if (++month > 12) month -= 12;
    }
    // Without a played game that bears on the series, or with fewer than two games in both lists,
    // the dates found are too thin to use and a fixed date is taken.
    if (!prior || (playedGames.size() < 2 && scheduleGames.size() < 2)) {
        out.defaulted = true;
        month = 8;  // April 10
        day = 10;
        // A schedule that runs past it keeps the playoffs after its last day.
        int endMonth = 0, endDay = 0;
        // Scanned anew because the date found above may come from a played game, while this limit
        // is for the schedule alone.
        for (const core::GameRecord& g : scheduleGames) {
            const int m = core::SeasonMonthOf(g.Month);
            if (seasonKey(m, g.Day) > seasonKey(endMonth, endDay)) {
                endMonth = m;
                endDay = g.Day;
            }
        }
        if (endMonth != 0) {
            int afterMonth = endMonth, afterDay = endDay + 2;
            if (afterDay > core::DaysInSeasonMonth(afterMonth)) {
                afterDay -= core::DaysInSeasonMonth(afterMonth);
                if (++afterMonth > 12) afterMonth -= 12;
            }
            // A schedule ending April 15 moves the default to April 17, since 817 is above 810;
            // one ending in March leaves April 10.
            if (seasonKey(afterMonth, afterDay) > seasonKey(month, day)) {
                month = afterMonth;
                day = afterDay;
            }
        }
    }
    day = std::min(day, core::DaysInSeasonMonth(month));
    out.date = {month, day};
    p.SeriesStartMonth[bracketIdx(series)] = static_cast<std::uint8_t>(calendarMonthOfSeason(month));
    p.SeriesStartDay[bracketIdx(series)] = static_cast<std::uint8_t>(day);
    return out;
}

// Sets the day chosen on the calendar as the start date. nullopt means no refusal, an empty text
// refuses without a message, and any other text is the message. found is filled only when no start
// date was set and one had to be worked out first.
std::optional<std::string> PickSeriesDate(PlayoffRecord& p, int series, int calendarMonth, int day,
                                          const std::vector<core::GameRecord>& scheduleGames,
                                          const std::vector<core::GameRecord>& playedGames,
                                          const core::SeasonMonthNameList& names,
                                          std::optional<StartDate>& found) {
    found.reset();
    if (!SeriesOpen(p, series)) return std::string();  // a beep
    const int clicked = seasonKey(core::SeasonMonthOf(calendarMonth), day);
    if (p.SeriesStartMonth[bracketIdx(series)] == 0) {
        found = FindStartDate(p, series, scheduleGames, playedGames);
        // A default date has already been stored by FindStartDate and stands for this call; the
        // day picked is not applied.
        if (found->defaulted) return std::nullopt;
        if (clicked < seasonKey(found->date.month, found->date.day))
            return "You must select a date on or after " + names[bracketIdx(found->date.month)] +
                   platform::NumText(found->date.day) + "!";
    }
    // The day must come after the series' own recorded date, and the same day is refused. Both
    // months are converted first, so January correctly follows December.
    if (p.SeriesDateMonth[bracketIdx(series)] != 0 &&
        clicked <= seasonKey(core::SeasonMonthOf(p.SeriesDateMonth[bracketIdx(series)]),
                             p.SeriesDateDay[bracketIdx(series)]))
        return std::string("You must select a later date!");
    p.SeriesStartMonth[bracketIdx(series)] = static_cast<std::uint8_t>(calendarMonth);
    p.SeriesStartDay[bracketIdx(series)] = static_cast<std::uint8_t>(day);
    return std::nullopt;
}

// With length 4 the road team hosts games 3, 4 and 6, a 2-2-1-1-1 order; length 3 gives 2-2-1 and
// length 2 gives 1-1-1. With any other length the home team hosts throughout.
bool RoadTeamHostsGame(int roundLength, int game) {
    switch (roundLength) {
        case 2:
            return game == 2;
        case 3:
            return game == 3 || game == 4;
        case 4:
            return game == 3 || game == 4 || game == 6;
        default:
            return false;
    }
}

std::optional<std::string> SeriesGameRefusal(const PlayoffRecord& p, int s) {
    if (p.SeriesVisitor[bracketIdx(s)] == 0 || p.SeriesHome[bracketIdx(s)] == 0)
        return std::string("Only one team is listed for this game!");
    const int needed = winsNeeded(p, s);
    if (p.SeriesVisitorWins[bracketIdx(s)] == needed || p.SeriesHomeWins[bracketIdx(s)] == needed)
        return std::string(needed <= 1 ? "This game has been played!" : "This series has been played!");
    return std::nullopt;
}

// Both round-two series of a bracket list all four of its first-round series, so series 9 also
// waits for 3 and 4.
std::vector<int> FeederSeries(int series) {
    if (series <= 8) return {};
    if (series <= 10) return {1, 2, 3, 4};
    if (series <= 12) return {5, 6, 7, 8};
    if (series == 13) return {9, 10};
    if (series == 14) return {11, 12};
    return {13, 14};
}

// First-round series left empty by byes are not open and hold nothing up, and a series of round
// one has no feeders, so the answer for it is false.
bool FeederOpen(const PlayoffRecord& p, int series) {
    for (int f : FeederSeries(series))
        if (SeriesOpen(p, f)) return true;
    return false;
}

std::string SeriesDetailCaption(const PlayoffRecord& p, const core::TeamTable& teams, int s) {
    return teamName(teams, p.SeriesVisitor[bracketIdx(s)]) + " vs " +
           teamName(teams, p.SeriesHome[bracketIdx(s)]);
}

std::vector<std::string> SeriesDetailLines(const PlayoffRecord& p, int s,
                                           const core::SeasonMonthNameList& names) {
    std::vector<std::string> lines;
    auto monthName = [&names](int seasonMonth) -> std::string {
        return seasonMonth >= 1 && seasonMonth <= 12 ? names[bracketIdx(seasonMonth)] : std::string();
    };
    if (p.SeriesDateMonth[bracketIdx(s)] != 0) {
        // Each game adds one win to one side, so the wins together give the number of games
        // played. The record has seven game entries per series, hence the second limit in the
        // loop.
        const int played = p.SeriesVisitorWins[bracketIdx(s)] + p.SeriesHomeWins[bracketIdx(s)];
        for (int g = 1; g <= played && g <= 7; ++g) {
            const std::size_t e = PlayoffRecord::gameEntry(g, s);
            std::string result = p.GameResults[e];
            // Pads a short result and cuts a long one, so all game lines have a result field of 50
            // characters.
            result.resize(50, ' ');
            // Game months are stored as season months and go to the name list as they are; the
            // start month below is a calendar month and is converted first.
            lines.push_back(monthName(p.GameMonths[e]).substr(0, 3) + platform::NumText(p.GameDays[e]) + " " +
                            result);
        }
    }
    if (p.SeriesStartMonth[bracketIdx(s)] != 0)
        lines.push_back("Next: " + monthName(core::SeasonMonthOf(p.SeriesStartMonth[bracketIdx(s)])) +
                        platform::NumText(p.SeriesStartDay[bracketIdx(s)]));
    return lines;
}

}  // namespace season

/*
 * Loads a league's player records, repairs and trims them, writes changed ones back, then derives
 * in memory the combined totals and leader-board lists. The order matters: corrections run first,
 * so combined records are copied from corrected ones; the file is written next, so neither
 * combined totals nor dropped duplicates reach it; the leader lists come last because they read
 * the merged labels. The stages share one PlayerTable, whose parallel lists are indexed by record
 * number with element 0 unused. The team table supplies games played and abbreviations, the era
 * table season lengths.
 */
#include "core/league/PlayerTable.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <tuple>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace core {

namespace {

bool isTeamCode(int code) { return code >= 1 && code <= kMaxTeams; }
bool isEarlierTeamCode(int code) { return code > kEarlierTeamBase && code <= kEarlierTeamBase + kMaxTeams; }

// The team a record's code belongs to (an earlier team's record counts for that team), or 0.
int teamOfCode(int code) {
    // With a code of 5 or 1005 the answer is 5; the free-agent code 999, the combined code 777 and
    // the dropped code 0 give 0, which teamAt turns into a null pointer.
    if (isTeamCode(code)) return code;
    if (isEarlierTeamCode(code)) return code - kEarlierTeamBase;
    return 0;
}

const TeamRecord* teamAt(const TeamTable& teams, int team) {
    // Element 0 is not a team, and a table shorter than the code asks for yields null, so callers
    // must test the result before using it.
    if (team < 1 || static_cast<std::size_t>(team) >= teams.size()) return nullptr;
    return &teams[static_cast<std::size_t>(team)];
}

int teamGames(const TeamTable& teams, int team) {
    const TeamRecord* t = teamAt(teams, team);
    return t ? ReplayGamesPlayed(*t) : 0;
}

std::string teamInitial(const TeamTable& teams, int code) {
    const TeamRecord* t = teamAt(teams, teamOfCode(code));
    if (!t) return {};
    // An unknown team has returned an empty text by now; a blank abbreviation gives one too, since
    // substr(0, 1) accepts an empty string.
    const std::string abbr = platform::AsciiUpper(platform::TrimSpaces(t->Abbreviation));
    return abbr.substr(0, 1);
}

// Players are namesakes when both stored names and the age agree.
using NameKey = std::tuple<std::string, std::string, int>;
// Names are compared as they stand, letter case and blanks included, so "Ann" and "Ann " are two
// different players to the merge.
NameKey nameKey(const PlayerRecord& p) { return {p.FirstName, p.LastName, int{p.Age}}; }

// The era row of a player's season: outside the table's own years the 2021 row stands in.
const EraRecord& eraOf(const EraTable& era, int year, int firstYear) {
    if (year < firstYear || year > EraTable::kLastFileYear) year = 2021;
    return era.forYear(year);
}

// Adds the replayed season of `from` into `into`, field by field, each at its stored width
// (sums that do not fit stop at the field's limit rather than wrapping round).
void addStatBlock(StatBlockRecord& into, const StatBlockRecord& from) {
    // The sum is formed in long long before it is narrowed, so 200 + 100 reaches the clamp as 300
    // and is stored as 255 instead of wrapping to 44.
    auto addByte = [](std::uint8_t& a, std::uint8_t b) {
        a = platform::ClampByte(static_cast<long long>(a) + b);
    };
    auto addInt = [](std::int16_t& a, std::int16_t b) {
        a = platform::ClampInt16(static_cast<long long>(a) + b);
    };
    auto addLong = [](std::int32_t& a, std::int32_t b) {
        const long long s = static_cast<long long>(a) + b;
        a = static_cast<std::int32_t>(std::clamp<long long>(s, INT32_MIN, INT32_MAX));
    };
    addByte(into.GamesPlayed, from.GamesPlayed);
    addByte(into.GamesStarted, from.GamesStarted);
    addByte(into.Goals, from.Goals);
    addInt(into.Assists, from.Assists);
    addInt(into.PlusMinus, from.PlusMinus);
    addInt(into.PenaltyMinutes, from.PenaltyMinutes);
    addLong(into.IceSeconds, from.IceSeconds);
    addLong(into.PowerPlaySeconds, from.PowerPlaySeconds);
    addLong(into.ShortHandedSeconds, from.ShortHandedSeconds);
    addInt(into.Shifts, from.Shifts);
    addInt(into.ShotsOnGoal, from.ShotsOnGoal);
    addByte(into.PowerPlayGoals, from.PowerPlayGoals);
    addByte(into.PowerPlayAssists, from.PowerPlayAssists);
    addByte(into.ShortHandedGoals, from.ShortHandedGoals);
    addByte(into.ShortHandedAssists, from.ShortHandedAssists);
    addInt(into.FaceoffsWon, from.FaceoffsWon);
    addInt(into.FaceoffsLost, from.FaceoffsLost);
    addByte(into.GameWinningGoals, from.GameWinningGoals);
    addInt(into.MissedShots, from.MissedShots);
    addByte(into.PenaltyShotAttempts, from.PenaltyShotAttempts);
    addByte(into.PenaltyShotGoals, from.PenaltyShotGoals);
    addInt(into.Giveaways, from.Giveaways);
    addByte(into.EmptyNetGoals, from.EmptyNetGoals);
    addInt(into.Hits, from.Hits);
    addInt(into.BlockedShots, from.BlockedShots);
    addInt(into.Takeaways, from.Takeaways);
    addInt(into.GoalsAgainst, from.GoalsAgainst);
    addByte(into.PenaltyShotsFaced, from.PenaltyShotsFaced);
    addByte(into.PenaltyShotGoalsAgainst, from.PenaltyShotGoalsAgainst);
    addByte(into.Wins, from.Wins);
    addByte(into.Losses, from.Losses);
    addByte(into.Ties, from.Ties);
    addInt(into.Saves, from.Saves);
    addByte(into.Shutouts, from.Shutouts);
    addByte(into.OvertimeLosses, from.OvertimeLosses);
}

// A skater's second record that repeats what the combined record already holds.
bool repeatsReplay(const PlayerRecord& a, const PlayerRecord& b) {
    // Block 2 is the replayed season, block 1 the real one. Five fields must agree at once; the
    // comparison is with the combined record as it stands, so what earlier namesakes added counts
    // as well.
    const StatBlockRecord& x = a.stats(2);
    const StatBlockRecord& y = b.stats(2);
    return x.GamesPlayed == y.GamesPlayed && x.IceSeconds == y.IceSeconds && x.ShotsOnGoal == y.ShotsOnGoal &&
           x.PlusMinus == y.PlusMinus && x.Takeaways == y.Takeaways;
}

// Unlike the assign calls at the start of the merge, resize keeps the entries already set. It has
// to follow a push onto Players before any list is indexed with the new record number.
void sizeLists(PlayerTable& t) {
    const std::size_t n = t.Players.size();
    t.MergedLabels.resize(n);
    t.IsMergedRecord.resize(n, 0);
    t.HasMergedRecord.resize(n, 0);
}

}  // namespace

// Codes 777 and 0 are not kept, so such records are cut when they trail the file. Between kept
// records they hold their place, because a record's number is its position.
bool IsKeptPlayerCode(std::int16_t code) {
    return isTeamCode(code) || code == kFreeAgentCode || isEarlierTeamCode(code);
}

bool IsListedPlayerCode(std::int16_t code) {
    return isTeamCode(code) || code == kCombinedTotalsCode || code == kFreeAgentCode;
}

int ReplayGamesPlayed(const TeamRecord& team) {
    return team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses;
}

// The reference stays valid for the whole run. Even with both lists empty the load still stamps
// records, so filling a table for the same season later does not reach records stamped before.
const PlayerCorrections& ShippedPlayerCorrections() {
    static const PlayerCorrections none{};
    return none;
}

// Walks the file's records in order; each team or earlier-team record not yet absorbed looks
// through its namesakes and gathers them in one new record at the end of the table. Needs
// FileCount set, with Players holding that many records.
void ComboPlayerScan(PlayerTable& table, const TeamTable& teams) {
    LeaguePlayers& players = table.Players;
    const std::size_t fileCount = table.FileCount;
    // Cuts off combined records from a previous scan, so running it again starts from the file's
    // records alone.
    players.resize(fileCount + 1);
    table.MergedLabels.assign(players.size(), {});
    table.IsMergedRecord.assign(players.size(), 0);
    table.HasMergedRecord.assign(players.size(), 0);
    for (std::size_t i = 1; i < players.size(); ++i)
        if (players[i].TeamNumber == kCombinedTotalsCode) players[i].TeamNumber = kDroppedCode;

    int mostGames = 0;  // the most games any active team has played
    for (std::size_t t = 1; t < teams.size() && t <= kMaxTeams; ++t)
        if (teams[t].Active == 1) mostGames = std::max(mostGames, ReplayGamesPlayed(teams[t]));

    // Holds record numbers, not pointers, because Players grows during the scan and may move.
    // Numbers are in ascending order, and combined records are not entered, so they are not merged
    // themselves.
    std::map<NameKey, std::vector<std::size_t>> byName;
    for (std::size_t i = 1; i <= fileCount; ++i) byName[nameKey(players[i])].push_back(i);

    for (std::size_t p = 1; p <= fileCount; ++p) {
        players[p].CombinedTeamsTag.clear();
        const int pCode = players[p].TeamNumber;
        const bool base = isTeamCode(pCode) || pCode > kEarlierTeamBase;
        if (!base || table.IsMergedRecord[p] || table.HasMergedRecord[p]) continue;
        std::size_t n = 0;  // the combined record started for p
        for (std::size_t q : byName[nameKey(players[p])]) {
            if (q == p || table.HasMergedRecord[q]) continue;
            const int qCode = players[q].TeamNumber;
            if (!(qCode <= kMaxTeams || isEarlierTeamCode(qCode))) continue;
            // With p on team 5, a namesake coded 5 or 1005 is passed over: it belongs to the same
            // team and is no trade.
            if (pCode == qCode || qCode == pCode + kEarlierTeamBase) continue;
            // These feed the limit below: if both teams have played 40 games, 45 + 35 = 80 can be
            // a split season, while 81 cannot. A nonzero MergeExclusion on p skips that limit.
            const int pGames = players[p].stats(2).GamesPlayed;
            const int qGames = players[q].stats(2).GamesPlayed;
            if (pGames == 0 || qGames == 0) continue;
            // Two records whose games exceed what both teams played are not one season split.
            if (players[p].MergeExclusion == 0 && (isTeamCode(pCode) || isEarlierTeamCode(pCode)) &&
                pGames + qGames >=
                    teamGames(teams, teamOfCode(pCode)) + teamGames(teams, teamOfCode(qCode)) + 1)
                continue;
            // The combined record is made only once a namesake has passed every test, so an
            // untraded player gets none.
            if (n == 0) {
                const std::string label = teamInitial(teams, pCode);
                // A full copy, so names, ratings and the real season come from one record and only
                // the replayed block is added to later. The push may move the vector, hence the
                // index n instead of a reference.
                PlayerRecord combined = players[players[p].MergeExclusion == 1 ? q : p];
                combined.TeamNumber = kCombinedTotalsCode;
                combined.CombinedTeamsTag = label;
                players.push_back(std::move(combined));
                n = players.size() - 1;
                sizeLists(table);
                table.IsMergedRecord[n] = 1;
                table.MergedLabels[n] = label;
                table.HasMergedRecord[p] = 1;
            }
            const std::string qInitial =
                (isTeamCode(qCode) || isEarlierTeamCode(qCode)) ? teamInitial(teams, qCode) : "FA";
            // The label grows even when q's numbers are not added below. With teams B, T, M and C
            // it ends as "B-T-M-C", while the tag in the record is cut to five characters,
            // "B-T-M".
            table.MergedLabels[n] += "-" + qInitial;
            // Q's season is in this combined record now; it never starts a second one.
            table.HasMergedRecord[q] = 1;
            players[n].CombinedTeamsTag = table.MergedLabels[n].substr(0, 5);
            if (players[n].PlaysGoal == 0 && repeatsReplay(players[n], players[q])) continue;
            // The sum is tested before adding. If the busiest team has played 82 games, 60 + 23 =
            // 83 is still added, but 60 + 24 = 84 makes q replace the total.
            if (players[n].stats(2).GamesPlayed + qGames > mostGames + 1) {
                // More games than a season holds: the later record stands alone.
                const std::string tag = players[n].CombinedTeamsTag;
                players[n] = players[q];
                players[n].TeamNumber = kCombinedTotalsCode;
                players[n].CombinedTeamsTag = tag;
                continue;
            }
            // A namesake with MergeExclusion 1 still shows in the label and counts as merged, but
            // its statistics stay out of the total.
            if (players[q].MergeExclusion != 1) addStatBlock(players[n].stats(2), players[q].stats(2));
        }
        // A single copied record can exceed the season by itself, which the test before adding
        // does not catch. The namesake with the most replayed ice time then stands in; p itself is
        // not considered.
        if (n != 0 && players[n].stats(2).GamesPlayed > mostGames + 2) {
            std::size_t best = 0;
            // Starting from 0 with a strict comparison, a namesake without ice time is not chosen
            // and the earlier one wins a tie. If none qualifies, best stays 0, the unused element,
            // and the total is left alone.
            std::int32_t bestIce = 0;
            for (std::size_t q : byName[nameKey(players[p])]) {
                if (q == p) continue;
                if (players[q].stats(2).IceSeconds > bestIce) {
                    bestIce = players[q].stats(2).IceSeconds;
                    best = q;
                }
            }
            if (best != 0) {
                const std::string tag = players[n].CombinedTeamsTag;
                players[n] = players[best];
                players[n].TeamNumber = kCombinedTotalsCode;
                players[n].CombinedTeamsTag = tag;
            }
        }
    }

    // Every record of a player with combined totals is left out of lists.
    for (std::size_t i = fileCount + 1; i < players.size(); ++i) {
        if (players[i].TeamNumber != kCombinedTotalsCode) continue;
        // This reaches namesakes the merge passed over too, such as a free agent's record or one
        // without replayed games. The combined record kept its source's names and age, so the
        // lookup finds their list.
        for (std::size_t j : byName[nameKey(players[i])]) table.HasMergedRecord[j] = 1;
    }

    // A second copy of the same player on the same team (a copied record, a second empty
    // "Noname") is dropped from the table; the file keeps it.
    for (auto& [key, numbers] : byName) {
        for (std::size_t a = 0; a < numbers.size(); ++a) {
            const PlayerRecord& first = players[numbers[a]];
            // Free agents may share a name and age without being dropped. Of three equal records
            // on one team the first stays; the other two get code 0 and are skipped when their
            // turn as first comes.
            if (first.TeamNumber == kDroppedCode || first.TeamNumber == kFreeAgentCode) continue;
            for (std::size_t b = a + 1; b < numbers.size(); ++b) {
                PlayerRecord& later = players[numbers[b]];
                if (later.TeamNumber == first.TeamNumber &&
                    later.stats(2).GamesPlayed == first.stats(2).GamesPlayed)
                    later.TeamNumber = kDroppedCode;
            }
        }
    }
}

int SportsmanshipGrade(const PlayerRecord& p) {
    const StatBlockRecord& real = p.stats(1);
    if (p.PlaysGoal == 1) {
        // Penalty minutes per real game, with 1 added so that no games cannot divide by zero. For
        // example, 10 minutes in 49 games give 0.2, which first reaches the limit 0.18 at index 4,
        // so the grade is 4; fewer penalties mean a higher grade.
        const double g = real.PenaltyMinutes / (real.GamesPlayed + 1.0);
        const std::array<double, 9> limits{0.5, 0.35, 0.24, 0.21, 0.18, 0.15, 0.11, 0.08, 0.04};
        for (std::size_t i = 0; i < limits.size(); ++i)
            if (g >= limits[i]) return static_cast<int>(i);
        return g > 0 ? 9 : 10;
    }
    if (p.RealMinors == 0 && p.RealMajors == 0) return 10;
    // Majors per 1000 minutes of real ice time; the 0.1 keeps zero ice time from dividing by zero.
    // Five majors in 72000 seconds (1200 minutes) give about 4.17, above the limit 4 at index 4,
    // so grade 4. The last limit is 0, so one major already keeps a skater at 9 or lower.
    const double r = p.RealMajors * 1000.0 / (real.IceSeconds / 60.0 + 0.1);
    const std::array<double, 10> limits{20, 12, 6, 4.5, 4, 3.5, 3, 2, 1, 0};
    for (std::size_t i = 0; i < limits.size(); ++i)
        if (r > limits[i]) return static_cast<int>(i);
    return 10;
}

std::vector<std::size_t> ApplyPlayerCorrections(PlayerTable& table, const TeamTable& teams, const EraTable&,
                                                const PlayerCorrections& corrections) {
    std::vector<std::size_t> changed;
    const std::size_t last = std::min(table.FileCount, table.Count());
    for (std::size_t i = 1; i <= last; ++i) {
        PlayerRecord& p = table.Players[i];
        bool touched = false;
        const bool correctedSeason = p.BaseYear == corrections.PositionSeason;
        // In the corrected season the stamp is the year plus 6, 2027 for 2021; elsewhere it is the
        // year itself. A 2021 record stamped plain 2021 therefore still counts as uncorrected.
        const int stamp = p.BaseYear + (correctedSeason ? 6 : 0);
        // The stamp marks a record as corrected, so a correction never applies twice (nor over
        // a user's later edit).
        if (p.CorrectionStamp != stamp) {
            if (correctedSeason) {
                const std::string name =
                    platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName);
                // There is no early exit: if a name is listed twice, the later fix decides.
                for (const PositionFix& fix : corrections.Positions) {
                    if (fix.Name != name) continue;
                    p.PlaysLeftWing = fix.LeftWing;
                    p.PlaysCenter = fix.Centre;
                    p.PlaysRightWing = fix.RightWing;
                }
                std::string abbr;
                // Only a current team code finds a team here. Free agents, earlier-team records
                // and combined records fall back to the abbreviation stored in the player's own
                // record.
                if (const TeamRecord* t = teamAt(teams, isTeamCode(p.TeamNumber) ? p.TeamNumber : 0))
                    abbr = platform::AsciiUpper(platform::TrimSpaces(t->Abbreviation));
                if (abbr.empty()) abbr = platform::AsciiUpper(platform::TrimSpaces(p.OriginalTeam));
                // Factors for the same abbreviation compound, as each scales the rating the one
                // before left. A rating of 50 with factor 1.25 gives 62.5, which rounds to the
                // even 62 and is then held within a byte.
                for (const DefenceFactor& f : corrections.Factors) {
                    if (f.Abbreviation != abbr || f.Factor == 1) continue;
                    auto scale = [&](std::uint8_t& rating) {
                        rating = platform::ClampByte(platform::RoundHalfEven(rating * f.Factor));
                    };
                    scale(p.DefenseRating);
                    scale(p.ShotBlockingRating);
                    scale(p.TakeawayRating);
                    scale(p.HittingRating);
                }
            }
            // Set whether or not a fix matched, so a record is looked up once per stamp and a
            // first load reports every record that lacked it.
            p.CorrectionStamp = static_cast<std::int16_t>(stamp);
            touched = true;
        }
        // 0 means not yet graded. A player whose grade comes out as 0 is graded again at the next
        // load; the bytes are then the same, so this alone does not cause a rewrite.
        if (p.SportsmanshipRating == 0 && p.BaseYear >= 2021) {
            p.SportsmanshipRating = static_cast<std::uint8_t>(SportsmanshipGrade(p));
            touched = true;
        }
        if (touched) changed.push_back(i);
    }
    return changed;
}

// Run after ComboPlayerScan, which sizes MergedLabels to the whole table. Unlisted records keep
// row 0 and an empty caption. A factor or share of 0 takes a player out of that ranking.
void FillLeaderLists(PlayerTable& table, const TeamTable& teams, const EraTable& era) {
    const std::size_t n = table.Players.size();
    table.LeaderRowPlayers.assign(n, 0);
    table.LeaderRowCaptions.assign(n, {});
    table.Per60Factors.resize(n, {0, 0});
    table.FaceoffShares.resize(n, {0, 0});
    table.LeaderQualified.assign(n, {0, 0});
    for (std::size_t i = 1; i < n; ++i) {
        PlayerRecord& p = table.Players[i];
        const int code = p.TeamNumber;
        if (!IsListedPlayerCode(static_cast<std::int16_t>(code))) continue;
        const double season = eraOf(era, p.BaseYear, EraTable::kFirstYear).ProGames;
        const bool onTeam = code != kFreeAgentCode;
        // A traded player has no single team, so team 1's games serve as the yardstick for
        // combined totals. Free agents get 0 and skip the replay limits below.
        const double games = onTeam ? teamGames(teams, code == kCombinedTotalsCode ? 1 : code) : 0;
        const bool goalie = p.PlaysGoal == 1;

        table.LeaderRowPlayers[i] = static_cast<int>(i);
        std::string teamText = "FA ";
        if (isTeamCode(code)) {
            if (const TeamRecord* t = teamAt(teams, code)) teamText = t->Abbreviation;
        } else if (code == kCombinedTotalsCode) {
            teamText = table.MergedLabels[i];
        }
        // Both parts are padded or cut to a fixed width, giving captions of 16 characters; a label
        // "B-T-M" shows as "B-T".
        teamText.resize(3, ' ');
        std::string name = p.ShortName.substr(0, 12);
        name.resize(12, ' ');
        table.LeaderRowCaptions[i] = name + " " + teamText;

        for (int column : {kRealColumn, kReplayColumn}) {
            const StatBlockRecord& b = p.stats(column + 1);
            auto& per60 = table.Per60Factors[i][static_cast<std::size_t>(column)];
            auto& share = table.FaceoffShares[i][static_cast<std::size_t>(column)];
            // Multiplying a count by this gives the rate per 60 minutes: 1800 seconds of ice time
            // give a factor of 2. No ice time gives 0 instead of a division by zero.
            per60 = b.IceSeconds > 0 ? 3600.0 / b.IceSeconds : 0;
            const int taken = b.FaceoffsWon + b.FaceoffsLost;
            share = taken > 0 ? static_cast<double>(b.FaceoffsWon) / taken : 0;
        }
        const StatBlockRecord& real = p.stats(1);
        const StatBlockRecord& replay = p.stats(2);
        const int realTaken = real.FaceoffsWon + real.FaceoffsLost;
        const int replayTaken = replay.FaceoffsWon + replay.FaceoffsLost;
        // Five faceoffs per game are required: 410 for an 82-game season, or 50 in the replay once
        // the team has played 10 games.
        if (realTaken < 5 * season) table.FaceoffShares[i][kRealColumn] = 0;
        if (onTeam && replayTaken < 5 * games) table.FaceoffShares[i][kReplayColumn] = 0;

        table.LeaderQualified[i][kRealColumn] = 1;
        // In an 82-game season a goalie needs 26 real games (0.3125 x 82 = 25.6) and a skater 58
        // (57.4). In seasons of 50 games or fewer every skater qualifies.
        if ((goalie && real.GamesPlayed < 0.3125 * season) ||
            (!goalie && season > 50 && real.GamesPlayed < 0.7 * season)) {
            table.Per60Factors[i][kRealColumn] = 0;
            table.FaceoffShares[i][kRealColumn] = 0;
            table.LeaderQualified[i][kRealColumn] = 0;
        }
        if (replayTaken < season) table.FaceoffShares[i][kRealColumn] = 0;

        if (onTeam) {
            table.LeaderQualified[i][kReplayColumn] = 1;
            // Measured against games played so far, so the bar rises with the season: after 10
            // team games a goalie needs 4 and a skater 7.
            if ((goalie && replay.GamesPlayed < 0.4 * games) ||
                (!goalie && replay.GamesPlayed < 0.7 * games)) {
                table.Per60Factors[i][kReplayColumn] = 0;
                table.LeaderQualified[i][kReplayColumn] = 0;
            }
            // A player who took few faceoffs has no faceoff share to rank by.
            if (replayTaken < games) table.FaceoffShares[i][kReplayColumn] = 0;
        }
        // Assumes a full 60 minutes per game, so 10 games become 36000 seconds. This changes the
        // table in memory only, as the load has already written the file.
        if (goalie && p.stats(1).IceSeconds <= 0) p.stats(1).IceSeconds = p.stats(1).GamesPlayed * 3600;
    }
}

PlayerTable LoadDataBase(const fs::path& leagueFolder, const TeamTable& teams, const EraTable& era,
                         const PlayerCorrections& corrections) {
    std::error_code ec;
    // Creates a missing file only inside an existing folder, so a mistyped folder does not come
    // into being here.
    if (fs::is_directory(leagueFolder, ec) && !platform::existsInFolder(leagueFolder, kPlayerFileName))
        platform::RecordFile::open(platform::findInFolder(leagueFolder, kPlayerFileName),
                                   PlayerRecord::kLength, true);
    const fs::path file = platform::findInFolder(leagueFolder, kPlayerFileName);
    PlayerTable table;
    table.Players = readLeaguePlayers(leagueFolder);
    const std::size_t count = table.Count();
    std::size_t lastKept = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        const PlayerRecord& p = table.Players[i];
        // Ends as the number of the last kept record; 0 means there is none, and then nothing is
        // trimmed or written.
        if (IsKeptPlayerCode(p.TeamNumber)) lastKept = i;
        if (isTeamCode(p.TeamNumber)) table.FightTotal += p.RealFights;
    }
    // A file without any kept record is left as it is, and the merge works on all of it.
    table.FileCount = lastKept >= 1 ? lastKept : count;
    table.Players.resize(table.FileCount + 1);

    std::vector<std::size_t> changed = ApplyPlayerCorrections(table, teams, era, corrections);
    if (lastKept >= 1) {
        // Combined totals are built afresh at every load and never kept: one an earlier load
        // left in the file, or a combined-teams label on a team's record, is cleared there too.
        for (std::size_t i = 1; i <= table.FileCount; ++i) {
            PlayerRecord& p = table.Players[i];
            if (p.TeamNumber != kCombinedTotalsCode && p.CombinedTeamsTag.empty()) continue;
            if (p.TeamNumber == kCombinedTotalsCode) p.TeamNumber = kDroppedCode;
            p.CombinedTeamsTag.clear();
            // Keeps each number in the list once, as the corrections may already have named this
            // record.
            if (std::find(changed.begin(), changed.end(), i) == changed.end()) changed.push_back(i);
        }
        bool existed = false;
        const platform::Bytes old = platform::readWholeFile(file, &existed);
        platform::Bytes image = old;
        // Cuts everything after the last kept record: with 500 records and the last kept at 480,
        // 480 remain. Records not in the changed list keep the bytes read from the file, and
        // record i starts at (i - 1) record lengths.
        image.resize(lastKept * PlayerRecord::kLength, 0);
        for (std::size_t i : changed)
            packPlayerInto(table.Players[i], image.data() + (i - 1) * PlayerRecord::kLength);
        // A league opened from a folder that takes no changes keeps its corrections in memory;
        // they are written at a load from a folder that does.
        if (image != old && platform::FolderAcceptsWrites(leagueFolder)) {
            platform::writeFileAtomic(file, image);
            table.FileWritten = true;
        }
    }

    ComboPlayerScan(table, teams);
    FillLeaderLists(table, teams, era);
    return table;
}

}  // namespace core

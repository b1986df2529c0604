/*
 * Sets skaters' positions from a statistics file and then fills each active team's lines, pairs
 * and special units from the places that file names. The rows are read first; positions are
 * matched and committed for the whole league, default ratings follow, and only then are the teams
 * loaded and saved one at a time. The same name-and-games match ties a row to its player in both
 * passes. An unknown position text stops the run before the commit, whereas an unused row stops it
 * after positions and ratings are done but before any lines are built.
 */
#include "tools/dev/PositionsImport.h"

#include <array>
#include <vector>

#include "core/teamload/SaveTeam.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "tools/dev/ImportCommon.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

// The heading and the data rows have the same width, so this count serves both to skip the one and
// to split the others. Only fields 1 and 3 to 8 are used.
constexpr int kRowFields = 47;

struct Row {
    std::string Name;  // upper-cased
    std::string Positions;
    std::array<std::string, 4> Places;  // forward line, defence pair, power play, penalty kill
    double Games = 0;
};

// Games played belong to the key because a name can occur on several records: two records of one
// name with 40 and 22 games each find their own row. Goalies never match, so their positions and
// depth stay untouched.
bool matches(const core::PlayerRecord& p, const Row& r) {
    return p.PlaysGoal == 0 && platform::AsciiUpper(FullName(p)) == r.Name &&
           r.Games == p.Stats[core::PlayerRecord::kindIndex(1)].GamesPlayed;
}

// Wipes the places from earlier line-ups, so that those given later in the import do not mix with
// old ones.
void clearDepth(core::PlayerRecord& p) {
    p.ExtraAttackerOrder = p.ShootoutOrder = 0;
    p.LeftWingDepth = p.RightWingDepth = p.CentreDepth = p.DefenceDepth = 0;
    p.PowerPlayForwardDepth1 = p.PowerPlayForwardDepth2 = p.PowerPlayForwardDepth3 = p.PowerPlayDefenceDepth =
        0;
    p.PenaltyKillDepth = {};
    p.PlanForwardPlaces = {};
    p.PlanDefencePlaces = {};
    for (std::size_t u = 0; u < 21; ++u) p.SavedForwardPlaces[u] = p.SavedDefencePlaces[u] = 0;
    p.SavedForwardPlace22 = p.SavedForwardPlace23 = p.SavedDefencePlace22 = p.SavedDefencePlace23 = 0;
}

// Places taken on one team: [unit 0..30][place 0..3].
using Taken = std::array<std::array<bool, 4>, core::kUnitCount + 1>;

}  // namespace

// The text must match a table entry exactly, capitals included. On false, f is left unchanged, and
// the caller must not use it.
bool PositionFlagsOf(const std::string& text, PositionFlags& f) {
    // The flags stand in the order left wing, centre, right wing, defence. Both F and C/W mean all
    // three forward positions.
    static const struct {
        const char* text;
        PositionFlags flags;
    } table[] = {{"D", {0, 0, 0, 1}},    {"RW/C", {0, 1, 1, 0}},  {"C/RW", {0, 1, 1, 0}},
                 {"LW/C", {1, 1, 0, 0}}, {"C/LW", {1, 1, 0, 0}},  {"RW", {0, 0, 1, 0}},
                 {"LW", {1, 0, 0, 0}},   {"RW/LW", {1, 0, 1, 0}}, {"LW/RW", {1, 0, 1, 0}},
                 {"F", {1, 1, 1, 0}},    {"C/W", {1, 1, 1, 0}},   {"C", {0, 1, 0, 0}}};
    for (const auto& row : table)
        if (text == row.text) {
            f = row.flags;
            return true;
        }
    return false;
}

// Splits a place into its leading number and its last two characters: 2-LW gives unit 2 and LW,
// 1-C gives unit 1 and -C. A number below 1 becomes 0, which callers read as no place. The cap of
// 1000 keeps the conversion to int, and the 6 or 10 added later, from overflowing; such a unit is
// then refused by its range check.
PlaceText ParsePlaceText(const std::string& text) {
    PlaceText p;
    const long long unit = platform::RoundHalfEven(platform::LeadingNumber(text));
    p.Unit = unit < 1 ? 0 : static_cast<int>(std::min<long long>(unit, 1000));
    p.Suffix = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    return p;
}

ToolOutcome ImportPositionsAndDepth(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    if (!prompter.question("Import Tarrow's Positions and Depth?", true)) return out;
    WaitCursor wait(prompter);
    core::League& league = target.League;
    const ImportTarget files{league.LeagueFolder, target.Folders, league.Teams, &league.Players, {}};
    std::optional<CsvFields> file = detail::openSeasonFile(files, detail::Folder::Statistics,
                                                           " Hockey Positions and Depth.csv", prompter);
    if (!file) return out;
    std::vector<Row> rows;
    file->skip(kRowFields);
    while (!file->atEnd()) {
        const std::vector<std::string> f = file->row(kRowFields);
        rows.push_back(
            {platform::AsciiUpper(f[1]), f[3], {f[4], f[5], f[6], f[7]}, platform::LeadingNumber(f[8])});
    }

    // Positions: an unknown position text stops the tool before anything is written.
    core::LeaguePlayers players = detail::loadPlayers(files);
    std::vector<bool> used(rows.size(), false);
    for (std::size_t n = 1; n < players.size(); ++n)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            core::PlayerRecord& p = players[n];
            if (!matches(p, rows[i])) continue;
            PositionFlags f;
            // Players are still only changed in the local copy here, so returning drops the
            // changes made for earlier players as well.
            if (!PositionFlagsOf(rows[i].Positions, f)) {
                prompter.message(rows[i].Positions);
                return out;
            }
            used[i] = true;
            p.PlaysLeftWing = f.LeftWing;
            p.PlaysCenter = f.Centre;
            p.PlaysRightWing = f.RightWing;
            p.PlaysDefense = f.Defence;
            clearDepth(p);
        }
    // The commit must come before the ratings, which work from the target's league and not from
    // this local copy.
    detail::commitPlayers(files, players, out);
    const std::vector<std::string> refused = DefaultPlayerRatings(target);
    // A row no skater took (a name spelt without its accents, say) stops the tool before the lines
    // are built: the positions and ratings stay, and a run on the mended file builds them.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!used[i]) {
            prompter.message(rows[i].Name + "  in the CSV file not used! Check European accents!");
            return out;
        }

    // Lines: the file's places, each given once per team.
    detail::TeamSide side(target);
    core::GameSides& s = side.sides;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (league.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        side.loadTeam(t);
        // Both tables start empty for each team, because a place is taken only within its own
        // team.
        Taken forward{};
        Taken defence{};
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = side.player(slot);
            if (p.PlaysGoal != 0 || p.TeamNumber != t) continue;
            // This applies to every skater of the team, whether or not a row gives him a place.
            p.InactiveMark = 0;
            // The first player to claim a place keeps it, and later claims are dropped silently,
            // so slot order decides. A place is written twice, to the side's membership table,
            // indexed by unit, and to the player's saved places, where unit 1 is index 0.
            auto give = [&](bool isForward, int unit, int place) {
                if (unit < 1 || unit > core::kUnitCount || place < 1 || place > 3) return;
                Taken& taken = isForward ? forward : defence;
                const auto u = static_cast<std::size_t>(unit);
                if (taken[u][static_cast<std::size_t>(place)]) return;
                taken[u][static_cast<std::size_t>(place)] = true;
                auto& membership = isForward ? s.LineMembership : s.PairMembership;
                membership[u][1][static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(place);
                (isForward ? p.SavedForwardPlaces : p.SavedDefencePlaces)[u - 1] =
                    static_cast<std::uint8_t>(place);
            };
            // Any other suffix gives 0, which give refuses, so an unreadable place is left out
            // without stopping the import.
            auto forwardPlace = [](const std::string& suffix) {
                return suffix == "LW" ? 1 : (suffix == "-C" ? 2 : (suffix == "RW" ? 3 : 0));
            };
            // Defencemen carry no side in the file: the first on a unit gets place 1 and the
            // second place 2. A third is also offered 2, and give turns him away. The range test
            // comes first because the unit indexes the array.
            auto secondIfTaken = [&](const Taken& taken, int unit) {
                return unit >= 1 && unit <= core::kUnitCount && taken[static_cast<std::size_t>(unit)][1] ? 2
                                                                                                         : 1;
            };
            for (const Row& r : rows) {
                if (!matches(p, r)) continue;
                const PlaceText line = ParsePlaceText(r.Places[0]);
                if (line.Unit > 0) give(true, line.Unit, forwardPlace(line.Suffix));
                const PlaceText pair = ParsePlaceText(r.Places[1]);
                if (pair.Unit > 0 && pair.Suffix == "-D")
                    give(false, pair.Unit, secondIfTaken(defence, pair.Unit));
                const PlaceText pp = ParsePlaceText(r.Places[2]);
                // Power-play units follow six even-strength numbers, so power play 1 is stored as
                // unit 7 and 2 as unit 8.
                if (pp.Unit > 0) {
                    if (pp.Suffix == "-D")
                        give(false, pp.Unit + 6, secondIfTaken(defence, pp.Unit + 6));
                    else
                        give(true, pp.Unit + 6, forwardPlace(pp.Suffix));
                }
                const PlaceText pk = ParsePlaceText(r.Places[3]);
                // Penalty kill 1 is stored as unit 11. Its first forward takes place 1 and the
                // second place 3, leaving the centre place empty; a third is offered 3 again and
                // refused.
                if (pk.Unit > 0) {
                    // A penalty-killing unit's forwards stand at the wings.
                    if (pk.Suffix == "-F")
                        give(true, pk.Unit + 10, secondIfTaken(forward, pk.Unit + 10) == 2 ? 3 : 1);
                    else if (pk.Suffix == "-D")
                        give(false, pk.Unit + 10, secondIfTaken(defence, pk.Unit + 10));
                }
            }
        }
        // Each team is saved before the next one is loaded into the same side.
        core::SaveTeam(side.load);
    }
    out.Written = true;
    std::string text = platform::NumText(static_cast<long long>(rows.size())) + " DONE!";
    // Teams the rating step refused do not stop the import; their lines are built all the same,
    // and they are named in the closing message.
    if (!refused.empty()) {
        text += "\nTeams not rated (their ratings are unchanged):";
        for (const std::string& r : refused) text += "\n" + r;
    }
    prompter.message(text);
    return out;
}

}  // namespace tools

/*
 * Applies corrections from season files to the league's players: positions, power-play and
 * short-handed assists, and uniform numbers. The three import functions each describe their file
 * as a Correction and leave the work to runCorrection. That goes over the active teams twice,
 * first to find the player of each wanted row and test the row, then to apply the rows and save,
 * so an unknown name or a refused row stops the run before any correction is applied.
 */
#include "tools/dev/RosterCorrections.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/teamload/SaveTeam.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "tools/dev/ImportCommon.h"
#include "tools/dev/LinesImport.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

// One family member: its file, its row layout, which rows it looks at, what makes a row
// unusable (a message) and what a row writes into its player.
struct Correction {
    const char* FileKind;
    int Fields;
    std::function<bool(const RosterRow&)> Wanted;
    std::function<std::optional<std::string>(const RosterRow&)> Refusal;
    std::function<void(const RosterRow&, core::PlayerRecord&)> Apply;
};

std::string paddedAbbreviation(const core::TeamRecord& t) {
    std::string a = t.Abbreviation.substr(0, 3);
    a.resize(3, ' ');
    return a;
}

ToolOutcome runCorrection(const TeamToolTarget& target, DevPrompter& prompter, const Correction& c) {
    ToolOutcome out;
    core::League& league = target.League;
    const ImportTarget files{league.LeagueFolder, target.Folders, league.Teams, &league.Players, {}};
    std::optional<CsvFields> file =
        detail::openSeasonFile(files, detail::Folder::Statistics, c.FileKind, prompter);
    if (!file) return out;
    const std::vector<RosterRow> rows = ReadRosterRows(*file, c.Fields, c.Fields, target.ClubNames);

    // Every wanted row placed on its team's roster and checked before any team changes.
    struct Placed {
        // The slot found in the checking pass is used again after the team is reloaded, so nothing
        // may reorder rosters between the passes. `row` points into `rows`, which must outlive
        // this list and not grow.
        int slot;
        const RosterRow* row;
    };
    std::vector<std::vector<Placed>> placed(core::kMaxTeams + 1);
    detail::TeamSide side(target);
    // Off while teams are loaded just for checking, and on again before the pass that saves.
    side.load.WritePlanBack = false;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        side.loadTeam(t);
        const std::string key = detail::upperTrim(team.Abbreviation);
        for (const RosterRow& r : rows) {
            // A row whose team matches no active team is passed over without a message.
            if (detail::upperTrim(r.Team) != key || !c.Wanted(r)) continue;
            int slot = 0;
            // Slots start at 1, so 0 stands for not found. The first slot with this name wins, and
            // its player must also carry this team's number.
            for (int s = 1; s <= core::kSideSlots && slot == 0; ++s)
                if (side.player(s).TeamNumber == t && FullName(side.player(s)) == r.Name) slot = s;
            if (slot == 0) {
                prompter.message("Can't find this guy on roster: " + paddedAbbreviation(team) + "-" + r.Name);
                return out;
            }
            if (const std::optional<std::string> refusal = c.Refusal(r)) {
                prompter.message(*refusal);
                return out;
            }
            placed[static_cast<std::size_t>(t)].push_back({slot, &r});
        }
    }

    side.load.WritePlanBack = true;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (league.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        // `side` is reused for one team after another, so each is loaded again before its rows are
        // applied.
        side.loadTeam(t);
        // In file order, so a later row for the same player wins.
        for (const Placed& p : placed[static_cast<std::size_t>(t)]) c.Apply(*p.row, side.player(p.slot));
        // Each active team is saved, even one without a row in the file.
        core::SaveTeam(side.load);
    }
    out.Written = true;
    // The count covers all rows read, including those skipped as unwanted or without an active
    // team.
    prompter.message("DONE: Impct:" + platform::NumText(static_cast<long long>(rows.size())));
    return out;
}

double valueOf(const std::string& text) { return platform::LeadingNumber(platform::TrimSpaces(text)); }

}  // namespace

bool PositionChangeFlagsOf(const std::string& text, PositionFlags& f) {
    static const struct {
        const char* text;
        PositionFlags flags;  // left wing, centre, right wing, defence
    } table[] = {{"LW", {1, 0, 0, 0}},      {"C", {0, 1, 0, 0}},       {"RW", {0, 0, 1, 0}},
                 {"D", {0, 0, 0, 1}},       {"D-LW", {1, 0, 0, 1}},    {"LW-RW", {1, 0, 1, 0}},
                 {"RW-LW", {1, 0, 1, 0}},   {"LW-C", {1, 1, 0, 0}},    {"C-LW", {1, 1, 0, 0}},
                 {"RW-C", {0, 1, 1, 0}},    {"C-RW", {0, 1, 1, 0}},    {"C-LW-RW", {1, 1, 1, 0}},
                 {"C-RW-LW", {1, 1, 1, 0}}, {"LW-RW-C", {1, 1, 1, 0}}, {"D-RW-LW-C", {1, 1, 1, 1}},
                 {"RW-C-D", {0, 1, 1, 1}},  {"C-D", {0, 1, 0, 1}},     {"LW-RW-D", {1, 0, 1, 1}},
                 {"D-RW-LW", {1, 0, 1, 1}}, {"D-LW-RW", {1, 0, 1, 1}}};
    // The whole text must match, capitals and order included: "LW-RW" and "RW-LW" have entries of
    // their own, while "RW-D" has none and is refused. `f` is left alone on a miss.
    for (const auto& row : table)
        if (text == row.text) {
            f = row.flags;
            return true;
        }
    return false;
}

std::string CorrectedUniformNumber(const std::string& text) {
    // Kept far inside the whole-number range: a runaway value only needs its first two digits.
    const double v = std::clamp(valueOf(text), -1e9, 1e9);
    // 7.9 becomes "7 " and 123 becomes "12": the fraction goes first, then the text is cut or
    // padded to two characters.
    std::string s = platform::TrimSpaces(platform::NumText(platform::IntPart(v)));
    s.resize(2, ' ');
    return s;
}

ToolOutcome ImportPositionChanges(const TeamToolTarget& target, DevPrompter& prompter) {
    return runCorrection(target, prompter,
                         {" Position Changes.csv", 4, [](const RosterRow& r) { return !r.Fields[1].empty(); },
                          [](const RosterRow& r) -> std::optional<std::string> {
                              PositionFlags f;
                              if (PositionChangeFlagsOf(r.Fields[1], f)) return std::nullopt;
                              return "Missing Position: " + r.Fields[1];
                          },
                          [](const RosterRow& r, core::PlayerRecord& p) {
                              PositionFlags f;
                              // The result needs no test here, since the refusal check has already
                              // passed this text. All four flags are replaced, so "D" takes a
                              // former left wing off that position, and a goalie stops being one.
                              PositionChangeFlagsOf(r.Fields[1], f);
                              p.PlaysLeftWing = f.LeftWing;
                              p.PlaysCenter = f.Centre;
                              p.PlaysRightWing = f.RightWing;
                              p.PlaysDefense = f.Defence;
                              p.PlaysGoal = 0;
                          }});
}

ToolOutcome ImportPowerPlayAndShortHandedAssists(const TeamToolTarget& target, DevPrompter& prompter) {
    return runCorrection(
        target, prompter,
        {" PP and SH Assists.csv", 4,
         [](const RosterRow& r) { return valueOf(r.Fields[0]) > 0 || valueOf(r.Fields[1]) > 0; },
         [](const RosterRow&) -> std::optional<std::string> { return std::nullopt; },
         [](const RosterRow& r, core::PlayerRecord& p) {
             // One figure above 0 is enough for both to be written, so a row of 3 and 0 also sets
             // the short-handed assists to 0; a row of two zeros changes nothing.
             detail::real(p).PowerPlayAssists = detail::byteOf(valueOf(r.Fields[0]));
             detail::real(p).ShortHandedAssists = detail::byteOf(valueOf(r.Fields[1]));
         }});
}

ToolOutcome ImportUniformNumberCorrections(const TeamToolTarget& target, DevPrompter& prompter) {
    return runCorrection(target, prompter,
                         {" Uniform Numbers.csv", 3, [](const RosterRow& r) { return !r.Fields[0].empty(); },
                          [](const RosterRow&) -> std::optional<std::string> { return std::nullopt; },
                          [](const RosterRow& r, core::PlayerRecord& p) {
                              // A row with an empty number is filtered out before this, so the
                              // stored number stays as it is.
                              p.UniformNumber = CorrectedUniformNumber(r.Fields[0]);
                          }});
}

}  // namespace tools

/*
 * Rebuilds the depth charts and lines of the active teams from the slot texts in a season file.
 * The work runs in two passes over the teams, sharing one loaded side. The first only looks up
 * players and checks texts, and any problem returns there with no team saved. The second loads
 * each team again, puts its texts into the side, clears the old depths and lines, ranks, builds
 * and saves. The order matters, because ranking reads the texts and building reads the fresh
 * ranks.
 */
#include "tools/dev/LinesImport.h"

#include <memory>

#include "core/teamload/ComputerGM.h"
#include "core/teamload/GameSides.h"
#include "core/teamload/SaveTeam.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Text.h"
#include "tools/dev/ImportCommon.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

// Cut or filled to three characters for the message, so "LA" becomes "LA ".
std::string paddedAbbreviation(const core::TeamRecord& t) {
    std::string a = t.Abbreviation.substr(0, 3);
    a.resize(3, ' ');
    return a;
}

void clearSlotTexts(core::GameSides& s) {
    for (auto* table : {&s.ImportedDepthText, &s.ImportedPowerPlayText, &s.ImportedPenaltyKillText})
        for (std::string& text : *table) text.clear();
}

}  // namespace

// Each row needs at least two fields, team and name; the rest move down by two, so the sixth field
// of a row ends up as Fields[3].
std::vector<RosterRow> ReadRosterRows(CsvFields& file, int headerFields, int rowFields,
                                      const ClubNameTable& clubNames) {
    std::vector<RosterRow> rows;
    file.skip(headerFields);
    while (!file.atEnd()) {
        std::vector<std::string> f = file.row(rowFields);
        RosterRow r;
        // These files write Montreal as "Mtl" where the league has "Mon"; only that spelling.
        r.Team = f[0] == "Mtl" ? std::string("Mon") : MapClubName(clubNames, f[0]);
        r.Name = f[1];
        r.Fields.assign(f.begin() + 2, f.end());
        rows.push_back(std::move(r));
    }
    return rows;
}

// Only `text` is upper-cased, so `unit` must come in capitals. With "PP", the text "pp1" is known,
// while "PP3" is not; nor is " PP1", as spaces are not trimmed.
bool KnownSpecialSlotText(const std::string& text, const std::string& unit) {
    const std::string t = platform::AsciiUpper(text);
    return t.empty() || t == "---" || t == unit + "1" || t == unit + "2" || t == unit ||
           t == "(" + unit + ")";
}

ToolOutcome ImportLines(const TeamToolTarget& target, DevPrompter& prompter) {
    ToolOutcome out;
    // A No ends the tool here, before the file is opened or the wait cursor turned on.
    if (!prompter.question("Import lines, reset depth and lines??", true)) return out;
    WaitCursor wait(prompter);
    core::League& league = target.League;
    const ImportTarget files{league.LeagueFolder, target.Folders, league.Teams, &league.Players, {}};
    std::optional<CsvFields> file =
        detail::openSeasonFile(files, detail::Folder::Statistics, " Lines.csv", prompter);
    if (!file) return out;
    const std::vector<RosterRow> rows = ReadRosterRows(*file, 6, 6, target.ClubNames);

    // Every row placed on its team's roster and every text checked before any team changes.
    struct Placed {
        // `row` points into `rows`, which is const and outlives both passes, so the pointers stay
        // valid.
        int slot;
        const RosterRow* row;
    };
    std::vector<std::vector<Placed>> placed(core::kMaxTeams + 1);
    detail::TeamSide side(target);
    side.load.WritePlanBack = false;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        if (team.Active != 1) continue;
        side.loadTeam(t);
        const std::string key = detail::upperTrim(team.Abbreviation);
        for (const RosterRow& r : rows) {
            if (platform::AsciiUpper(r.Team) != key) continue;
            int slot = 0;
            // The first slot that fits wins. The team number is compared as well, so a slot whose
            // player belongs to another team cannot take the row.
            for (int s = 1; s <= core::kSideSlots && slot == 0; ++s)
                if (side.player(s).TeamNumber == t && FullName(side.player(s)) == r.Name) slot = s;
            if (slot == 0) {
                prompter.message("Can't find this guy on roster: " + paddedAbbreviation(team) + "-" + r.Name);
                return out;
            }
            for (const auto& [text, unit] : {std::pair{r.Fields[2], "PP"}, std::pair{r.Fields[3], "PK"}})
                if (!KnownSpecialSlotText(text, unit)) {
                    prompter.message(std::string("MISSING ") + unit + " SLOT TEXT");
                    return out;
                }
            placed[static_cast<std::size_t>(t)].push_back({slot, &r});
        }
    }

    side.load.WritePlanBack = true;
    core::GameSides& s = side.sides;
    // Read once before any team changes it, so that each team's turn can put back the same value.
    const std::int16_t useInactiveBefore = s.AutofillUseInactive;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (league.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        side.loadTeam(t);
        // The side is reused from team to team, so texts must be emptied before this team's rows
        // fill their slots; a player without a row then has empty texts.
        clearSlotTexts(s);
        for (const Placed& p : placed[static_cast<std::size_t>(t)]) {
            const auto slot = static_cast<std::size_t>(p.slot);
            s.ImportedDepthText[slot] = p.row->Fields[1];
            s.ImportedPowerPlayText[slot] = p.row->Fields[2];
            s.ImportedPenaltyKillText[slot] = p.row->Fields[3];
        }
        // The old ranks go first, so the ranking below starts from zero for each slot, whether or
        // not the file had a row for it.
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& pl = side.player(slot);
            pl.LeftWingDepth = pl.RightWingDepth = pl.CentreDepth = pl.DefenceDepth = pl.GoaliePriority = 0;
            pl.PowerPlayForwardDepth1 = pl.PowerPlayForwardDepth2 = pl.PowerPlayForwardDepth3 = 0;
            pl.PowerPlayDefenceDepth = 0;
            pl.PenaltyKillDepth = {};
        }
        core::RankGoalieDepth(side.load);
        core::RankForwardDepth(side.load);
        core::RankDefenceDepth(side.load);
        core::RankPowerPlayDepth(side.load);
        core::RankPenaltyKillDepth(side.load);
        // Old places in lines and pairs are wiped in every unit, along with the saved places
        // below, so the rebuild does not start from the previous line-up.
        for (int unit = 1; unit <= core::kUnitCount; ++unit)
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                s.LineMembership[static_cast<std::size_t>(unit)][1][static_cast<std::size_t>(slot)] = 0;
                s.PairMembership[static_cast<std::size_t>(unit)][1][static_cast<std::size_t>(slot)] = 0;
            }
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            side.player(slot).SavedForwardPlaces = {};
            side.player(slot).SavedDefencePlaces = {};
        }
        // Set only while the lines are built; it is put back before the save, so the team is not
        // saved with this run's value.
        s.AutofillUseInactive = 1;
        core::BuildAllLines(side.load);
        // The texts and the switch belong to this run: the texts left behind would bias every
        // later depth ranking of any team by slot number, and the switch is the user's own.
        clearSlotTexts(s);
        s.AutofillUseInactive = useInactiveBefore;
        core::SaveTeam(side.load);
    }
    out.Written = true;
    prompter.message("DONE");
    return out;
}

}  // namespace tools

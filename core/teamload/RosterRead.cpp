/*
 * Fills the 50 slots of the current side with the players named by the team's roster, and repairs
 * each record as it arrives. Records come either one by one from the player file or in a single
 * batch from the stored copy, and both ways end in the same unpacking. A damaged record or a
 * repeated player is replaced by an empty one and reported in the load's messages. Both routines
 * use CurrentTeam and CurrentSide as indexes without checking them, so the caller must have set
 * them to valid values.
 */
#include "core/teamload/RosterRead.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/league/HistoricalTables.h"
#include "core/records/PlayerFile.h"
#include "core/teamload/RosterRepairs.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// Entries above this are removed from the roster by the end-of-read repairs, which report them.
constexpr int kHighestRosterPlayer = 30000;

// One skater position is enough to fail the test, so a goalie who also plays a wing keeps his
// units and depth places.
bool isPureGoalie(const PlayerRecord& p) {
    return p.PlaysGoal == 1 && p.PlaysLeftWing == 0 && p.PlaysCenter == 0 && p.PlaysRightWing == 0 &&
           p.PlaysDefense == 0;
}

// The earlier roster slot that names the same player as `slot`, or 0.
int firstSlotNaming(const TeamRecord& team, int slot) {
    const int entry = team.RosterPlayer(slot);
    // The first match wins: with player 812 in slots 5, 9 and 14, both 9 and 14 give 5. Callers
    // ask only about slots with an entry of 1 or more, so two empty entries are not taken for a
    // repeated player.
    for (int earlier = 1; earlier < slot; ++earlier)
        if (team.RosterPlayer(earlier) == entry) return earlier;
    return 0;
}

}  // namespace

// Works on a slot that has already been unpacked. Many fields are paired with a marker: when the
// marker lacks its expected value, the field gets its starting value and the marker is set, and
// from then on the stored value is respected. Steps without a marker are checks that run at each
// read.
void RepairPlayerOnRosterRead(TeamLoad& load, int slot) {
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    const auto s = static_cast<std::size_t>(slot);
    PlayerRecord& p = load.sides.SidePlayers[side][s];
    const TeamRecord& team = load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)];

    if (p.InjuryExemptMarker != 123) {
        p.InjuryExemptMarker = 123;
        p.InjuryExempt = 0;
    }
    // A rating of 0 stands for not yet computed, and only base years from 2021 are filled in here.
    if (p.SportsmanshipRating == 0 && p.BaseYear >= 2021) ComputeSportsmanshipRating(load, slot);

    // A goalie who plays no other position leaves every skater unit; his goalie depth and his
    // extra-attacker and shootout orders stay.
    if (isPureGoalie(p)) {
        p.CentreDepth = 0;
        p.DefenceDepth = 0;
        p.LeftWingDepth = 0;
        p.RightWingDepth = 0;
        p.PowerPlayForwardDepth1 = 0;
        p.PowerPlayForwardDepth2 = 0;
        p.PowerPlayForwardDepth3 = 0;
        p.PowerPlayDefenceDepth = 0;
        p.PenaltyKillDepth.fill(0);
        for (int unit = 1; unit <= kUnitCount; ++unit) {
            load.sides.LineMembership[static_cast<std::size_t>(unit)][side][s] = 0;
            load.sides.PairMembership[static_cast<std::size_t>(unit)][side][s] = 0;
        }
        // The saved places have to go as well, because the lineup preparation copies them over the
        // side's memberships for units 1 to 21 and would put him back on a line.
        p.SavedForwardPlaces.fill(0);
        p.SavedDefencePlaces.fill(0);
        p.PlanForwardPlaces.fill(0);
        p.PlanDefencePlaces.fill(0);
    }

    if (p.DepthMarker != 99) {
        p.DepthMarker = 99;
        // The third penalty-kill list is for defencemen.
        if (p.PlaysDefense == 0) p.PenaltyKillDepth[2] = 0;
    }
    if (p.ScoringChancesMarker != 222) {
        p.ScoringChancesMarker = 222;
        p.ScoringChances = 0;
        p.GoalieStarts = 0;
    }
    if (p.SeasonCountersMarker != 99) {
        p.SeasonCountersMarker = 99;
        p.EvenOnIceCounts.fill(0);
    }
    StatBlockRecord& replay = p.stats(2);
    // A block without games can't hold assists or giveaways, so leftovers are cleared at each
    // read.
    if (replay.GamesPlayed == 0) {
        replay.Assists = 0;
        replay.Giveaways = 0;
    }
    if (p.SalaryMarker != 99) {
        p.SalaryMarker = 99;
        p.HiddenSalary = 0;
    }
    if (p.PenaltyShotCountsMarker != 99) {
        p.PenaltyShotCountsMarker = 99;
        p.EmptyNetGoalsAgainst.fill(0);
    }
    if (p.GreatSavesMarker != 99) {
        p.GreatSavesMarker = 99;
        p.GreatSaves.fill(0);
    }
    if (p.RealPenaltyMarker != 99) {
        p.RealPenaltyMarker = 99;
        p.RealMinors = 0;
        p.RealMajors = 0;
        p.RealMisconducts = 0;
        p.RealGameMisconducts = 0;
        p.RealMatchPenalties = 0;
    }
    if (p.LastGameMarker != 22) {
        p.LastGameMarker = 22;
        p.LastGameGoals = 0;
        p.LastGameAssists = 0;
        p.LastPenaltyMinutes = 0;
        p.LastGoalsAgainst = 0;
        p.LastShutoutShots = 0;
        p.LastGameShutout = 0;
        p.LastShutoutOpponent.clear();
    }
    // Only 0 and 99 are meaningful, and anything else is read as 0. The test against 99 further
    // down relies on this.
    if (p.InactiveMark != 0 && p.InactiveMark != 99) p.InactiveMark = 0;
    // Has to come before AlwaysActiveWhenAvailable is used below; otherwise an unset value in an
    // older record could lift a player's inactive mark.
    if (p.UsageMarker != 222) {
        p.UsageMarker = 222;
        p.OnlyActiveInEmergencies = 0;
        p.AlwaysActiveWhenAvailable = 0;
        p.PullWhenFatigueBelow = 80;
    }
    // The two settings contradict each other, and always active wins.
    if (p.AlwaysActiveWhenAvailable == 1 && p.InactiveMark == 99) p.InactiveMark = 0;
    // The flag is settled first because the next line depends on it. A stored C or P is kept; any
    // other value follows the team, C for a team of kind C and P for the rest.
    if (p.StatsKindFlag != "C" && p.StatsKindFlag != "P") p.StatsKindFlag = team.TeamKind == "C" ? "C" : "P";
    if (p.StatsKindFlag == "C" && p.ScheduleStrength == 0) p.ScheduleStrength = team.ScheduleStrength;
}

void ReadRosterIntoSide(TeamLoad& load) {
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    const TeamRecord& team = load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)];
    const fs::path& folder = load.league.LeagueFolder;
    StoredTeamRecords& stored = load.league.Stored;
    // Stays empty when the stored copy is used, so the player file is opened only for the direct
    // read.
    std::optional<RecordSlotReader> players;
    if (!load.FromStoredCopy)
        players.emplace(platform::findInFolder(folder, kPlayerFileName), PlayerRecord::kLength);
    const std::size_t fileRecords =
        playerRecordCount(load.FromStoredCopy ? stored.PlayerFileLength(folder) : players->byteLength());
    platform::Bytes slotImage(load.FromStoredCopy ? 0 : PlayerRecord::kLength);
    // The stored copy reads the whole roster's records at once; the slots are then filled one
    // after another. A slot's repairs change no other slot's roster entry.
    std::array<std::size_t, kSideSlots> numbers{};
    // Counts the entries of 1 or more, which are packed together without gaps. Roster entries 40,
    // 0 and 52 request records 40 and 52, and their images come back as numbers 0 and 1.
    std::size_t rostered = 0;
    const platform::Bytes* images = nullptr;
    if (load.FromStoredCopy) {
        for (int slot = 1; slot <= kSideSlots; ++slot)
            if (const int entry = team.RosterPlayer(slot); entry >= 1)
                numbers[rostered++] = static_cast<std::size_t>(entry);
        images = &stored.ReadPlayers(folder, std::span(numbers.data(), rostered));
    }
    // Position in the packed images, not a slot number. It must advance for exactly the entries
    // collected above, in the same order, or the players after a mismatch would land in the wrong
    // slots.
    std::size_t nextImage = 0;

    for (int slot = 1; slot <= kSideSlots; ++slot) {
        PlayerRecord& p = load.sides.SidePlayers[side][static_cast<std::size_t>(slot)];
        // For an entry below 1 this is the only field reset here; the zero is what marks the slot
        // as holding no player of the team.
        p.TeamNumber = 0;
        const int entry = team.RosterPlayer(slot);
        if (entry >= 1) {
            const auto number = static_cast<std::size_t>(entry);
            if (load.FromStoredCopy) {
                // Decoding sets every field of the record, whatever the slot held before.
                unpackPlayerInto(p, images->data() + PlayerRecord::kLength * nextImage++,
                                 PlayerRecord::kLength);
            } else {
                players->read(number, slotImage.data());
                unpackPlayerInto(p, slotImage.data(), slotImage.size());
            }
            // A record that holds another player's number is damaged: saving the team would
            // write it over that other player, so the slot is read as empty instead.
            if (number <= fileRecords && p.PlayerNumber != entry &&
                (p.PlayerNumber != 0 || p.TeamNumber != 0)) {
                // Reached only for a number inside the file. A record whose player number and team
                // number are both 0 is taken as a blank one and raises no complaint.
                const std::string note =
                    "Roster slot " + std::to_string(slot) + " of " + platform::TrimTrailingSpaces(team.City) +
                    " names player " + std::to_string(entry) + ", but record " + std::to_string(entry) +
                    " of the player file \"" + kPlayerFileName + "\" holds player number " +
                    std::to_string(p.PlayerNumber) +
                    ": the record is damaged and the slot was read as an empty record. Restore " +
                    kPlayerFileName + " from a copy of the league.";
                // Keeps the first damaged record only, while the message list receives all of
                // them.
                if (load.DamagedPlayerNote.empty()) load.DamagedPlayerNote = note;
                load.messages.push_back(note);
                static const std::array<std::uint8_t, PlayerRecord::kLength> kEmptyRecord{};
                unpackPlayerInto(p, kEmptyRecord.data(), kEmptyRecord.size());
            }
            // A player named in two slots would dress twice, and the later slot's copy would be
            // saved over the earlier one's: he is read into the first only.
            if (const int first = firstSlotNaming(team, slot); first != 0) {
                load.messages.push_back("Roster slot " + std::to_string(slot) + " of " +
                                        platform::TrimTrailingSpaces(team.City) + " names player " +
                                        std::to_string(entry) + ", who is in slot " + std::to_string(first) +
                                        " already; the slot was read as an empty record.");
                static const std::array<std::uint8_t, PlayerRecord::kLength> kEmptyRecord{};
                unpackPlayerInto(p, kEmptyRecord.data(), kEmptyRecord.size());
            }
            // An entry beyond the file is reported here only up to kHighestRosterPlayer. With 900
            // records, entry 950 gets this message, while 30500 is left to the end-of-read
            // repairs, so it is not reported twice.
            if (number > fileRecords && entry <= kHighestRosterPlayer)
                load.messages.push_back("Roster slot " + std::to_string(slot) + " of " + team.City +
                                        " names player " + std::to_string(entry) +
                                        ", who is not in the player file (" + std::to_string(fileRecords) +
                                        " players); the slot was read as an empty record.");
            // Runs on slots that were just emptied too, so a blank record also receives its
            // markers and starting values.
            RepairPlayerOnRosterRead(load, slot);
        }
        // Unlike the repair above, this one is also called for slots without a roster entry.
        RepairPlayerAtEndOfRosterRead(load, slot);
    }
}

}  // namespace core

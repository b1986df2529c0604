/*
 * Creates, copies, releases, deletes, trades and imports the players of the loaded team, in memory
 * and in the league's files. A player on a team is held twice: his record in the side's slot, and
 * his number in the team's roster entry for the same slot. The commands check their input, choose
 * a slot and a number, change memory and write, and put memory back when the write throws.
 * Refusals and failed writes come back as an AdminOutcome with message and title. A player with
 * replay games leaves a record behind on release or trade, so that the team keeps those games.
 */
#include "team/admin/PlayerAdmin.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "core/records/PlayerFile.h"
#include "core/records/PositionText.h"
#include "core/records/ZeroStatistics.h"
#include "core/teamload/ComputerGM.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text1252.h"
#include "team/admin/TransactionDates.h"

namespace team {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRosterFull = "This roster is full!";
constexpr const char* kDataBaseFull = "Data base is full!";
constexpr int kThresholdMax = 80;  // replay games past which a former player's slot is never taken

AdminOutcome refused(std::string message, std::string title) {
    AdminOutcome out;
    out.message = std::move(message);
    out.title = std::move(title);
    return out;
}

AdminOutcome failedWrite(const std::exception& e) {
    return refused(std::string("The league files could not be written: ") + e.what(), "Not saved!");
}

// Removes trailing spaces only; a text of nothing but spaces becomes empty.
std::string trimRight(const std::string& s) {
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == ' ') --end;
    return s.substr(0, end);
}

// The index is not checked here, so the public commands call validTeam before they come to this.
core::TeamRecord& teamRecord(core::TeamLoad& load) {
    return load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)];
}

core::PlayerRecord& slotPlayer(core::TeamLoad& load, int slot) {
    return load.sides.SidePlayers[load.CurrentSide][slot];
}
const core::PlayerRecord& slotPlayer(const core::TeamLoad& load, int slot) {
    return load.sides.SidePlayers[load.CurrentSide][slot];
}

// Guards the indexing done by the helpers: team numbers count from 1, and the list must reach as
// far as the current team. The lower bound is tested before the cast, which would turn a negative
// number into a huge one.
bool validTeam(const core::TeamLoad& load) {
    return core::IsGameSide(load.CurrentSide) && load.CurrentTeam >= 1 &&
           load.CurrentTeam <= core::kMaxTeams &&
           static_cast<std::size_t>(load.CurrentTeam) < load.league.Teams.size();
}

bool validSlot(int slot) { return slot >= 1 && slot <= core::kSideSlots; }

// A slot whose record is the team's own listed player.
bool isCurrent(const core::TeamLoad& load, int slot) {
    // Both conditions are needed. A former player can still stand in the roster entry but has
    // another team number, and a record can carry the team's number without being the one the
    // roster lists.
    const auto& p = slotPlayer(load, slot);
    return p.TeamNumber == load.CurrentTeam &&
           p.PlayerNumber == load.league.Teams[static_cast<std::size_t>(load.CurrentTeam)].RosterPlayer(slot);
}

// The highest slot not held by a team player with at most t replay games, for the lowest t
// from 1 that finds one.
int fewestGamesSlot(const core::TeamLoad& load, const std::function<bool(int)>& eligible) {
    // The inner loop does not stop at a match, so the highest slot wins within a threshold. The
    // first threshold is 1, so no games and one game count alike: if slot 4 has 0 games and slot 9
    // has 1, the answer is 9. When every eligible player has more than 80 games the answer is 0.
    for (int t = 1; t <= kThresholdMax; ++t) {
        int found = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (eligible(slot) && ReplayGames(slotPlayer(load, slot)) <= t) found = slot;
        if (found != 0) return found;
    }
    return 0;
}

// Both places a slot shows up in the lines: its depth orders and its unit memberships.
void clearDepthOrders(core::PlayerRecord& p) {
    p.ExtraAttackerOrder = p.ShootoutOrder = 0;
    p.LeftWingDepth = p.RightWingDepth = p.CentreDepth = p.DefenceDepth = 0;
    p.GoaliePriority = 0;
    p.PowerPlayForwardDepth1 = p.PowerPlayForwardDepth2 = p.PowerPlayForwardDepth3 = 0;
    p.PowerPlayDefenceDepth = 0;
    p.PenaltyKillDepth = {};
}

// Memberships are kept per side and slot outside the player record, so clearing a record does not
// clear them. The side is a parameter because a trade clears a slot on each of the two sides.
void clearMemberships(core::TeamLoad& load, int side, int slot) {
    for (int unit = 1; unit <= core::kUnitCount; ++unit) {
        load.sides.LineMembership[static_cast<std::size_t>(unit)][static_cast<std::size_t>(side)]
                                 [static_cast<std::size_t>(slot)] = 0;
        load.sides.PairMembership[static_cast<std::size_t>(unit)][static_cast<std::size_t>(side)]
                                 [static_cast<std::size_t>(slot)] = 0;
    }
}

// What a traded player leaves behind of the lines: depth (but his extra-attacker and shootout
// orders, which travel with him), the stored unit places and the line plans.
void clearTradedLineData(core::PlayerRecord& p) {
    // clearDepthOrders zeroes these two as well, so they are saved before it and put back after
    // it.
    const auto extraAttacker = p.ExtraAttackerOrder;
    const auto shootout = p.ShootoutOrder;
    clearDepthOrders(p);
    p.ExtraAttackerOrder = extraAttacker;
    p.ShootoutOrder = shootout;
    p.SavedForwardPlaces = {};
    p.SavedDefencePlaces = {};
    p.PlanForwardPlaces = {};
    p.PlanDefencePlaces = {};
}

// The plan stores slot numbers, not player numbers, so a flag left behind would pass to whoever
// takes the slot next. Every month is walked to day 31, which covers the shorter ones too.
void clearDailyGoalie(core::TeamLoad& load, int slot) {
    auto& plan = load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)];
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            if (plan.DateFlag(month, day) == slot) plan.DateFlag(month, day) = 0;
}

// A blank text field of a record built from zeros: spaces, as a saved blank field reads.
void blankText(core::PlayerRecord& p, std::size_t offset, std::size_t width) {
    // Writes straight into the record's bytes with no bounds check, so offset and width must lie
    // within the record.
    for (std::size_t i = 0; i < width; ++i) p.raw[offset + i] = ' ';
}

// The marker lets only the first release count: a player released by team 4 and later by team 9
// keeps 4 as long as the marker stands. ImportPlayers resets the marker, so an imported player
// starts anew.
void recordOriginalTeam(core::PlayerRecord& p, int team) {
    constexpr std::uint8_t kOriginalTeamKept = 22;
    if (p.OriginalTeamMarker == kOriginalTeamKept) return;
    p.OriginalTeamMarker = kOriginalTeamKept;
    p.OriginalTeam = std::to_string(team);
}

// The saved state of what a command may change in one slot, put back when a write fails.
struct SlotBackup {
    // Must be built before the first change to the slot, because the copies are taken in the
    // constructor. Nothing is undone unless restore is called. Line memberships and the team's
    // plan are not covered, so commands that touch them keep copies of their own.
    core::TeamLoad& load;
    int slot;
    core::PlayerRecord player;
    std::int16_t entry;
    SlotBackup(core::TeamLoad& l, int s)
        : load(l), slot(s), player(slotPlayer(l, s)), entry(teamRecord(l).RosterPlayer(s)) {}
    void restore() {
        slotPlayer(load, slot) = player;
        teamRecord(load).RosterPlayer(slot) = entry;
    }
};

// Pads with spaces or cuts, so the result has exactly the given width.
std::string fitted(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

// Unlike fitted it does not cut: a text that is too long stays whole and pushes the columns after
// it to the right.
std::string rightAligned(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Ratings are stored in tenths, so 123 is shown as 12.3, filled up to 7 characters.
std::string tenths(int rating) { return rightAligned(platform::FormatNumber(rating / 10.0, "#0.0"), 7); }

}  // namespace

// Statistics set 2 holds the replay season. This count decides whether a player may be deleted and
// whether he leaves a record behind.
int ReplayGames(const core::PlayerRecord& p) { return p.stats(2).GamesPlayed; }

// Derives the next number from the length of the player file. With 100 whole records either
// rounding term gives 101. With 100.3 records a term of 0.5 gives 101, while 0.9 counts the broken
// piece as a record and gives 102. A missing or unreadable file gives 1. The number is not
// reserved: until a record is written under it, the next call returns the same one.
long long NewPlayerNumber(const fs::path& leagueFolder, double roundingTerm) {
    std::error_code ec;
    const fs::path file = platform::findInFolder(leagueFolder, core::kPlayerFileName);
    const auto length = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    const double records =
        static_cast<double>(ec ? 0 : length) / static_cast<double>(core::PlayerRecord::kLength);
    return platform::IntPart(records + roundingTerm) + 1;
}

// The lowest slot without a current player. A slot that holds a former player counts as free here,
// whatever his replay games.
int FreeCreateSlot(const core::TeamLoad& load) {
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (!isCurrent(load, slot)) return slot;
    return 0;
}

AdminOutcome CreatePlayer(core::TeamLoad& load) {
    if (!validTeam(load)) return {};
    const int slot = FreeCreateSlot(load);
    if (slot == 0) return refused(kRosterFull, kRosterFull);
    const long long number = NewPlayerNumber(load.league.LeagueFolder, 0.5);
    // Tested before the number is narrowed to 16 bits for the record and the roster entry.
    if (number > kPlayerNumberLimit) return refused(kDataBaseFull, kDataBaseFull);

    SlotBackup backup(load, slot);
    // Nothing of the slot's former occupant carries over to a new player.
    auto p = platform::unpackRecord<core::PlayerRecord>(platform::Bytes(core::PlayerRecord::kLength, 0));
    // The record starts as zero bytes; both statistics sets are then reset, and the text fields
    // that get no value are filled with spaces.
    core::ZeroPlayer(p, 1);
    core::ZeroPlayer(p, 2);
    p.PlayerNumber = static_cast<std::int16_t>(number);
    p.TeamNumber = static_cast<std::int16_t>(load.CurrentTeam);
    p.InactiveMark = 0;
    p.FirstName = p.LastName = p.ShortName = "Noname";
    p.BaseYear = teamRecord(load).SeasonYear;
    blankText(p, 62, 3);  // original team
    blankText(p, 69, 2);  // uniform number
    p.PlaysCenter = 1;
    RecordJoining(p, TransactionDay(load.league));
    slotPlayer(load, slot) = p;
    teamRecord(load).RosterPlayer(slot) = static_cast<std::int16_t>(number);

    core::CountDressedPlayers(load);
    try {
        core::SaveTeam(load);
    } catch (const std::exception& e) {
        backup.restore();
        return failedWrite(e);
    }
    AdminOutcome out;
    out.done = true;
    out.slot = slot;
    out.playerNumber = static_cast<int>(number);
    return out;
}

AdminOutcome CopyPlayer(core::TeamLoad& load, int sourceSlot) {
    if (!validTeam(load)) return {};
    if (!validSlot(sourceSlot)) return refused("You must highlight a player!", "");
    // An empty roster entry is preferred, the lowest first. Only when there is none does the copy
    // displace someone who belongs to another team, by the rule of fewest replay games.
    int target = 0;
    for (int slot = 1; slot <= core::kSideSlots && target == 0; ++slot)
        if (teamRecord(load).RosterPlayer(slot) == 0) target = slot;
    if (target == 0)
        target = fewestGamesSlot(
            load, [&](int slot) { return slotPlayer(load, slot).TeamNumber != load.CurrentTeam; });
    if (target == 0) return refused(kRosterFull, kRosterFull);
    const long long number = NewPlayerNumber(load.league.LeagueFolder, 0.5);
    if (number > kPlayerNumberLimit) return refused(kDataBaseFull, kDataBaseFull);

    SlotBackup backup(load, target);
    // Everything but the number and the joining entry comes from the source, statistics and team
    // number included.
    core::PlayerRecord copy = slotPlayer(load, sourceSlot);
    copy.PlayerNumber = static_cast<std::int16_t>(number);
    RecordJoining(copy, TransactionDay(load.league));
    slotPlayer(load, target) = copy;
    teamRecord(load).RosterPlayer(target) = static_cast<std::int16_t>(number);
    try {
        core::SaveTeam(load);
    } catch (const std::exception& e) {
        backup.restore();
        return failedWrite(e);
    }
    // The team is loaded again only after the save succeeded, so that what is loaded includes the
    // copy.
    core::LoadTeam(load);
    AdminOutcome out;
    out.done = true;
    out.slot = target;
    out.playerNumber = static_cast<int>(number);
    return out;
}

// Without replay games the record itself becomes the free agent and the roster entry is emptied.
// With replay games the player is split: a new record becomes the free agent, and the old one
// stays in its slot as an earlier-team record. If record 300 is released while the file holds 900
// records, the free agent is 901 and 300 stays with the team. Only player records are written
// here; changes to the roster entry and the plan remain in memory.
AdminOutcome ReleasePlayer(core::TeamLoad& load, int slot, ReleaseStyle style) {
    if (!validTeam(load)) return {};
    if (!validSlot(slot)) return refused("You must highlight a player to release!", "No player highlighted!");
    const bool leavesRecord = ReplayGames(slotPlayer(load, slot)) > 0;
    long long number = 0;
    if (leavesRecord) {
        // The number is settled before anything changes, so a refusal leaves the team as it was.
        number = NewPlayerNumber(load.league.LeagueFolder, 0.9);
        if (number > kPlayerNumberLimit) return refused(kDataBaseFull, kDataBaseFull);
    }

    SlotBackup backup(load, slot);
    // SlotBackup covers the record and the roster entry only, so memberships and plan are copied
    // separately for the failure path.
    const auto lines = load.sides.LineMembership;
    const auto pairs = load.sides.PairMembership;
    auto plan = load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)];
    core::PlayerRecord& p = slotPlayer(load, slot);
    if (style != ReleaseStyle::Plain) {
        clearDepthOrders(p);
        clearMemberships(load, load.CurrentSide, slot);
    }
    recordOriginalTeam(p, load.CurrentTeam);
    const SeasonDay day = TransactionDay(load.league);
    try {
        if (!leavesRecord) {
            teamRecord(load).RosterPlayer(slot) = 0;
            p.TeamNumber = kFreeAgentTeam;
            RecordJoining(p, day);
            core::writePlayer(load.league.LeagueFolder, static_cast<std::size_t>(p.PlayerNumber), p);
            if (style == ReleaseStyle::RosterWindow) clearDailyGoalie(load, slot);
        } else {
            // Copied before the old record is marked as left; otherwise the free agent would carry
            // the leaving entry and the earlier-team number too.
            core::PlayerRecord freeAgent = p;
            freeAgent.PlayerNumber = static_cast<std::int16_t>(number);
            freeAgent.TeamNumber = kFreeAgentTeam;
            RecordJoining(freeAgent, day);
            p.TeamNumber = static_cast<std::int16_t>(load.CurrentTeam + kEarlierTeamOffset);
            RecordLeaving(p, day);
            // The free agent and the record the team keeps go to the file in one write, so the
            // player is never both or neither.
            core::writePlayers(load.league.LeagueFolder, {{static_cast<std::size_t>(number), &freeAgent},
                                                          {static_cast<std::size_t>(p.PlayerNumber), &p}});
        }
    } catch (const std::exception& e) {
        backup.restore();
        load.sides.LineMembership = lines;
        load.sides.PairMembership = pairs;
        load.league.Plans[static_cast<std::size_t>(load.CurrentTeam)] = plan;
        return failedWrite(e);
    }
    AdminOutcome out;
    out.done = true;
    out.slot = slot;
    // 0 tells the caller that no new record was made and the player kept his number.
    out.playerNumber = leavesRecord ? static_cast<int>(number) : 0;
    return out;
}

// Stops at the first release that fails, and the ones before it stay done. The outcome describes
// the last slot handled; an empty list counts as done. Each release works out its number after the
// previous write, so two players with replay games do not get the same one.
AdminOutcome ReleasePlayers(core::TeamLoad& load, const std::vector<int>& slots, ReleaseStyle style) {
    AdminOutcome last;
    last.done = true;
    for (int slot : slots) {
        last = ReleasePlayer(load, slot, style);
        if (!last.done) return last;
    }
    return last;
}

AdminOutcome ReleaseAllPlayers(core::TeamLoad& load) {
    if (!validTeam(load)) return {};
    // The slots are collected before the first release, because releasing changes the team numbers
    // this test reads.
    std::vector<int> slots;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (slotPlayer(load, slot).TeamNumber == load.CurrentTeam) slots.push_back(slot);
    return ReleasePlayers(load, slots, ReleaseStyle::Plain);
}

// Deleting sets the team number to 0 and leaves the record in the file, so the numbers of the
// other players stay valid.
AdminOutcome DeletePlayer(core::TeamLoad& load, int slot) {
    if (!validTeam(load)) return {};
    if (!validSlot(slot)) return refused("You must highlight a player!", "");
    core::PlayerRecord& p = slotPlayer(load, slot);
    const std::string shortName = trimRight(p.ShortName);
    if (ReplayGames(p) > 0)
        return refused(shortName + " has already played games and may not be deleted!",
                       shortName + " may not be deleted!");
    const std::int16_t team = p.TeamNumber;
    // Only the team number changes before the write, so it is all that has to be put back on
    // failure. Roster entry and plan follow once the file is written.
    p.TeamNumber = 0;
    try {
        core::writePlayer(load.league.LeagueFolder, static_cast<std::size_t>(p.PlayerNumber), p);
    } catch (const std::exception& e) {
        p.TeamNumber = team;
        return failedWrite(e);
    }
    const auto number = static_cast<std::size_t>(p.PlayerNumber);
    // The league's player list holds its own copy of the record, which has to follow. It may be
    // shorter than the number, hence the range check.
    if (number > 0 && number < load.league.Players.size()) load.league.Players[number].TeamNumber = 0;
    teamRecord(load).RosterPlayer(slot) = 0;
    clearDailyGoalie(load, slot);
    AdminOutcome out;
    out.done = true;
    out.slot = slot;
    return out;
}

AdminOutcome DeletePlayers(core::TeamLoad& load, const std::vector<int>& slots) {
    if (!validTeam(load)) return {};
    // The changes are made on copies and written in one call, so a failed write leaves memory
    // untouched and no backup is needed. Invalid slots are skipped.
    std::vector<core::PlayerRecord> deleted;
    deleted.reserve(slots.size());
    for (int slot : slots) {
        if (!validSlot(slot)) continue;
        deleted.push_back(slotPlayer(load, slot));
        deleted.back().TeamNumber = 0;
    }
    // The writes point into `deleted`, so that vector must be complete first: adding to it later
    // could move its elements.
    std::vector<core::PlayerToWrite> writes;
    for (const auto& p : deleted) writes.push_back({static_cast<std::size_t>(p.PlayerNumber), &p});
    try {
        core::writePlayers(load.league.LeagueFolder, writes);
    } catch (const std::exception& e) {
        return failedWrite(e);
    }
    for (int slot : slots) {
        if (!validSlot(slot)) continue;
        slotPlayer(load, slot).TeamNumber = 0;
        teamRecord(load).RosterPlayer(slot) = 0;
        clearDailyGoalie(load, slot);
    }
    AdminOutcome out;
    out.done = true;
    return out;
}

// The player is copied under a new number to the receiving team, which is saved first; only then
// is his old record marked as left and written. Up to the two backups nothing of the sender
// changes, so refusals and declined questions need no undoing.
AdminOutcome TradePlayer(core::TeamLoad& load, int slot, int toTeam, const TradeQuestions& ask) {
    if (!validTeam(load)) return {};
    if (!validSlot(slot)) return refused("You must highlight a player!", "");
    if (toTeam < 1 || toTeam > core::kMaxTeams)
        return refused("You must select a new team!", "No team selected!");
    const int sender = load.CurrentTeam;
    const int saveId = teamRecord(load).RosterPlayer(slot);
    const std::string shortName = trimRight(slotPlayer(load, slot).ShortName);
    const std::string receiverName = trimRight(load.league.Teams[static_cast<std::size_t>(toTeam)].City);

    // The receiving team, in the other side; it is only read until the trade is certain.
    core::TeamLoad receiving{load.league,          load.era,       load.dice,    load.sides, toTeam,
                             3 - load.CurrentSide, load.GameMonth, load.GameDay, {},         false};
    // The receiving team is loaded into the opposite side, 3 minus the current one: 1 gives 2 and
    // 2 gives 1. The team held there before is replaced in memory.
    load.sides.SideTeam[static_cast<std::size_t>(receiving.CurrentSide)] = static_cast<std::int16_t>(toTeam);
    {
        // Loading a team moves the game date to its next game; the sender's date stays.
        const int month = load.GameMonth;
        const int day = load.GameDay;
        core::LoadTeam(receiving);
        load.GameMonth = month;
        load.GameDay = day;
    }

    int target = 0;
    int formerWithGames = 0;
    // Counting down leaves the lowest usable slot in `target`. The loop does not stop early,
    // because the count of former players with replay games must be complete for the question
    // below.
    for (int s = core::kSideSlots; s >= 1; --s) {
        if (isCurrent(receiving, s)) continue;
        const auto& p = slotPlayer(receiving, s);
        if (p.TeamNumber == toTeam + kEarlierTeamOffset && ReplayGames(p) > 0)
            ++formerWithGames;
        else
            target = s;
    }
    // Former players with few games give way next. If this finds nothing either, each slot without
    // a current player holds a former one with more than 80 replay games, and the user has to
    // decide.
    if (target == 0) target = fewestGamesSlot(receiving, [&](int s) { return !isCurrent(receiving, s); });
    if (target == 0 && formerWithGames > 0) {
        const std::string question =
            "Roster full! \rCurrent Roster:" + platform::NumText(50 - formerWithGames) +
            "\rRoster slots occupied by players who played previously with the team:" +
            platform::NumText(formerWithGames) +
            "\r\rUse a roster spot occupied by a player no longer with the team?";
        // A missing callback counts as a no, and the trade ends without a message.
        if (!ask.allowFullRoster || !ask.allowFullRoster(question, "Allow trade to full roster?")) return {};
        for (int s = 1; s <= core::kSideSlots && target == 0; ++s)
            if (!isCurrent(receiving, s)) target = s;
    }
    if (target == 0)
        return refused(receiverName + " has a full roster!", receiverName + " has a full roster!");

    const bool played = ReplayGames(slotPlayer(load, slot)) > 0;
    // Checked before anything changes, so a refused trade leaves the sender as it was.
    const long long number = NewPlayerNumber(load.league.LeagueFolder, 0.9);
    if (number >= kTradeNumberLimit) return refused(kDataBaseFull, kDataBaseFull);
    // Asked after all refusals are past, so the user is not questioned about a trade that cannot
    // happen. A player without replay games has nothing to reset.
    const bool reset = played && ask.resetStatistics && ask.resetStatistics();

    // An empty roster entry, the lowest first, overrides the slot chosen above, so no former
    // player is displaced while one exists.
    for (int s = 1; s <= core::kSideSlots; ++s)
        if (load.league.Teams[static_cast<std::size_t>(toTeam)].RosterPlayer(s) == 0) {
            target = s;
            break;
        }

    SlotBackup senderBackup(load, slot);
    SlotBackup receiverBackup(receiving, target);
    const auto lines = load.sides.LineMembership;
    const auto pairs = load.sides.PairMembership;
    const auto senderPlan = load.league.Plans[static_cast<std::size_t>(sender)];

    core::PlayerRecord& old = slotPlayer(load, slot);
    // Cleared before the copy is made, so neither the old record nor the new one keeps places in
    // the sender's lines.
    clearTradedLineData(old);
    clearMemberships(load, load.CurrentSide, slot);
    clearDailyGoalie(load, slot);

    core::PlayerRecord copy = old;
    copy.PlayerNumber = static_cast<std::int16_t>(number);
    copy.TeamNumber = static_cast<std::int16_t>(toTeam);
    const SeasonDay day = TransactionDay(load.league);
    RecordJoining(copy, day);
    if (reset) core::ZeroPlayer(copy, 2);
    slotPlayer(receiving, target) = copy;
    // Removes what the slot's previous occupant left in the receiving team's lines, which the new
    // player would otherwise inherit.
    clearMemberships(load, receiving.CurrentSide, target);
    load.league.Teams[static_cast<std::size_t>(toTeam)].RosterPlayer(target) =
        static_cast<std::int16_t>(number);
    try {
        core::SaveTeam(receiving);
    } catch (const std::exception& e) {
        receiverBackup.restore();
        senderBackup.restore();
        load.sides.LineMembership = lines;
        load.sides.PairMembership = pairs;
        load.league.Plans[static_cast<std::size_t>(sender)] = senderPlan;
        return failedWrite(e);
    }
    // A player with replay games stays as the sender's earlier-team record. One without is set to
    // team 0, so his slot no longer counts as current although the roster entry keeps his number.
    old.TeamNumber = static_cast<std::int16_t>(played ? sender + kEarlierTeamOffset : 0);
    if (played) RecordLeaving(old, day);
    teamRecord(load).RosterPlayer(slot) = static_cast<std::int16_t>(saveId);
    // The old record goes to the file now, so that the file stops showing him on the sending
    // team even when the window is left without saving it.
    try {
        core::writePlayer(load.league.LeagueFolder, static_cast<std::size_t>(old.PlayerNumber), old);
    } catch (const std::exception& e) {
        // The receiving team is already saved with the new player, so nothing is rolled back. The
        // outcome is not done, yet names the slot and number he received.
        AdminOutcome out = failedWrite(e);
        out.slot = target;
        out.playerNumber = static_cast<int>(number);
        return out;
    }
    AdminOutcome out;
    out.done = true;
    out.slot = target;
    out.playerNumber = static_cast<int>(number);
    return out;
}

// The first pass takes the lowest slot that would lose no replay games: former players and free
// agents with games are passed over. If there is none, KeptRecordsOnly gives up with 0, while the
// other rule lets the player with the fewest games be displaced.
int ImportRoomSlot(const core::TeamLoad& load, ImportRoom rule) {
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (isCurrent(load, slot)) continue;
        const auto& p = slotPlayer(load, slot);
        const bool keptRecord =
            p.TeamNumber == load.CurrentTeam + kEarlierTeamOffset || p.TeamNumber == kFreeAgentTeam;
        if (keptRecord && ReplayGames(p) > 0) continue;
        return slot;
    }
    if (rule == ImportRoom::KeptRecordsOnly) return 0;
    return fewestGamesSlot(load, [&](int s) { return !isCurrent(load, s); });
}

std::vector<ImportTeamLine> ImportTeamList(const fs::path& folder) {
    std::vector<std::pair<core::TeamRecord, int>> teams;
    const fs::path file = platform::findInFolder(folder, "HKTEAMS");
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    const auto records = platform::RecordFile::open(file, core::TeamRecord::kLength, false);
    // The team's number is its position in the file and is stored beside the record, because
    // sorting loses the position.
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        auto record = platform::unpackRecord<core::TeamRecord>(records.read(static_cast<std::size_t>(t)));
        if (record.Active == 1) teams.emplace_back(std::move(record), t);
    }
    // Cities are compared at their full width of 20. The stable sort leaves teams of the same city
    // in the order of their numbers.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) {
        return platform::CompareAsRead(fitted(a.first.City, 20), fitted(b.first.City, 20)) < 0;
    });
    std::vector<ImportTeamLine> lines;
    for (const auto& [record, number] : teams)
        lines.push_back({number, std::to_string(record.SeasonYear) + " " + fitted(record.City, 20)});
    return lines;
}

bool IsOpenLeagueFolder(const core::TeamLoad& load, const fs::path& folder) {
    std::error_code ec;
    // When both folders can be looked at, the file system decides, so two spellings of one folder
    // count as the same. The comparison by name below applies only if that check reports an error.
    if (fs::equivalent(folder, load.league.LeagueFolder, ec)) return true;
    // A folder that is not there (or cannot be looked at) is the open one only by its name.
    const auto plain = [](const fs::path& f) {
        // A trailing separator leaves a path without a file name, so its parent is taken:
        // "leagues/x/" and "leagues/x" then compare equal.
        fs::path p = f.lexically_normal();
        return p.has_filename() ? p : p.parent_path();
    };
    return ec && plain(folder) == plain(load.league.LeagueFolder);
}

// An empty result means the folder may be used; otherwise the text tells the user why not.
std::optional<std::string> ImportFolderRefusal(const core::TeamLoad& load, const fs::path& folder) {
    if (!IsOpenLeagueFolder(load, folder)) return std::nullopt;
    return "The players of " + folder.string() +
           " are on this league's teams already: players are imported from another league. Choose the "
           "folder of another league.";
}

// Reads another league's team and pairs each player's record with the line shown for him. The
// record is changed in memory only, and ImportPlayers can take it as it is. An invalid team or a
// missing team file gives an empty list.
std::vector<ImportPlayerLine> ImportPlayerList(const fs::path& folder, int team) {
    std::vector<ImportPlayerLine> lines;
    const fs::path file = platform::findInFolder(folder, "HKTEAMS");
    std::error_code ec;
    if (team < 1 || team > core::kMaxTeams || !fs::exists(file, ec)) return lines;
    const auto records = platform::RecordFile::open(file, core::TeamRecord::kLength, false);
    const auto record =
        platform::unpackRecord<core::TeamRecord>(records.read(static_cast<std::size_t>(team)));
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const int number = record.RosterPlayer(slot);
        if (number <= 0) continue;
        core::PlayerRecord p = core::readPlayer(folder, static_cast<std::size_t>(number));
        // Roster entries can still point to players who have left the team, whose records carry
        // another team number.
        if (p.TeamNumber != team) continue;
        // Depth places mean nothing on another team.
        p.ExtraAttackerOrder = p.ShootoutOrder = 0;
        clearDepthOrders(p);
        // Fixed columns: name 17, a space, position 8, games 4, two ratings of 7 and the goalie
        // rating of 8, 52 characters in all. Names are cut to fit, numbers are not.
        std::string text = fitted(trimRight(p.LastName) + ", " + trimRight(p.FirstName), 17) + " " +
                           fitted(PositionText(p), 8) +
                           rightAligned(std::to_string(p.stats(1).GamesPlayed), 4) + tenths(p.OffenseRating) +
                           tenths(p.DefenseRating) +
                           rightAligned(platform::FormatNumber(p.GoalieRating / 10.0, "#0.0"), 8);
        lines.push_back({std::move(p), std::move(text)});
    }
    return lines;
}

// Each player is saved before the next one is handled, so the file grows and the next number
// differs. When something stops the run, the players already imported stay, and the outcome is
// done if there was at least one. An empty list ends as not done, with a message.
AdminOutcome ImportPlayers(core::TeamLoad& load, const std::vector<core::PlayerRecord>& players) {
    if (!validTeam(load)) return {};
    int imported = 0;
    const auto stopped = [&](const std::string& message) {
        AdminOutcome out = refused(message, message);
        out.done = imported > 0;
        out.count = imported;
        return out;
    };
    for (const auto& incoming : players) {
        const long long number = NewPlayerNumber(load.league.LeagueFolder, 0.5);
        if (number > kImportNumberLimit) return stopped(kDataBaseFull);
        // The lowest slot without a current player of the team. An earlier-team record keeps its
        // place while it holds replayed games: the team's season still counts them.
        int slot = 0;
        for (int s = 1; s <= core::kSideSlots && slot == 0; ++s) {
            const core::PlayerRecord& held = slotPlayer(load, s);
            const bool earlier = held.TeamNumber == load.CurrentTeam + kEarlierTeamOffset;
            // The slot is free if its roster entry is empty, if its player belongs neither to the
            // team nor to its former players, or if he is a former player without replay games.
            if (teamRecord(load).RosterPlayer(s) == 0 || (held.TeamNumber != load.CurrentTeam && !earlier) ||
                (earlier && ReplayGames(held) == 0))
                slot = s;
        }
        if (slot == 0) return stopped("Roster is full! Players imported:" + platform::NumText(imported));

        SlotBackup backup(load, slot);
        const auto lines = load.sides.LineMembership;
        const auto pairs = load.sides.PairMembership;
        core::PlayerRecord p = incoming;
        p.PlayerNumber = static_cast<std::int16_t>(number);
        p.TeamNumber = static_cast<std::int16_t>(load.CurrentTeam);
        p.OriginalTeam.clear();
        blankText(p, 62, 3);
        // With the marker at 0, the first release from this team can record it as his original
        // team.
        p.OriginalTeamMarker = 0;
        clearDepthOrders(p);
        RecordJoining(p, TransactionDay(load.league));
        slotPlayer(load, slot) = p;
        // Memberships belong to the slot, so those of the previous occupant must go before the
        // team is saved.
        clearMemberships(load, load.CurrentSide, slot);
        teamRecord(load).RosterPlayer(slot) = static_cast<std::int16_t>(number);
        try {
            core::SaveTeam(load);
        } catch (const std::exception& e) {
            // Undoes only the player being handled; the ones saved before him are counted in the
            // outcome.
            backup.restore();
            load.sides.LineMembership = lines;
            load.sides.PairMembership = pairs;
            AdminOutcome out = failedWrite(e);
            out.done = imported > 0;
            out.count = imported;
            return out;
        }
        ++imported;
    }
    AdminOutcome out;
    out.done = true;
    if (imported == 0)
        out.message = "No players have been imported!";
    else if (imported == 1)
        out.message = "One player has been imported!";
    else
        out.message = std::to_string(imported) + " players have been imported!";
    out.title = out.message;
    out.done = imported > 0;
    out.count = imported;
    return out;
}

}  // namespace team

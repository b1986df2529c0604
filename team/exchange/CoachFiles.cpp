/*
 * Moves one team's game plan, together with the lineup settings held in its player records,
 * between memory and a coach file. One offset map, forEachSlotByte, serves both directions:
 * BuildExportCoach copies player bytes into the plan image and ApplyCoachToSide copies them back,
 * so a change to the map reaches both. Line and pair membership live in the side's tables, not in
 * the player record, and travel beside the map through membershipAt. WriteCoachFile writes the
 * plan as given, so BuildExportCoach has to run first for current settings to be in it.
 * ImportCoachFile reads, checks the team, replaces the plan, applies the settings and deletes the
 * file last.
 */
#include "team/exchange/CoachFiles.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "core/records/CoachPlan.h"
#include "core/teamload/SaveTeam.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace team {

namespace {

// Where the per-slot copy lies in the plan (record offsets; slot s adds s - 1, or a stride)
// and where each value lives in the player's record.
constexpr std::size_t kAlwaysActiveRow = 749, kEmergencyRow = 799, kInactiveRow = 849;
// Each unit has a row of one byte per slot, so the line membership of unit 2, slot 3 lies at 899 +
// 50 + 2 = 951.
constexpr std::size_t kLineMembershipRow = 899, kPairMembershipRow = 2399;
// The rows abut: 3899 + 14 * 50 = 4599, where the usage marks begin, so one more depth row would
// overwrite them.
constexpr std::size_t kDepthRow = 3899;  // 14 rows of 50, one per depth-order byte
constexpr std::size_t kUsageMarkRow = 4599, kShotAggressivenessRow = 4649;
constexpr std::size_t kPenetrateRow = 4799, kDeflectRow = 4849, kRushRow = 4899;
// Here a slot's 150 bytes lie together instead of being spread over rows: the line sets of slot 2
// start at 5100 and those of slot 50 end at 12449, just before the pair sets.
constexpr std::size_t kLineSetsBlock = 4950, kPairSetsBlock = 12450;  // 150 bytes a slot
constexpr std::size_t kUnavailableBlock = 19950;                      // 100 Integers, interleaved by slot
constexpr std::size_t kPullFatigueRow = 29991;
constexpr std::size_t kUsageFlagsRow = 30091;  // 10 rows of 50 after the stamp's own row

constexpr std::size_t kPlayerAlwaysActive = 77, kPlayerEmergency = 1155, kPlayerInactive = 4;
constexpr std::size_t kPlayerDepthOrders = 763, kDepthBytes = 14;
constexpr std::size_t kPlayerUsageMark = 784, kPlayerShotAggressiveness = 785;
constexpr std::size_t kPlayerPenetrate = 788, kPlayerDeflect = 789, kPlayerRush = 790;
constexpr std::size_t kPlayerLineSets = 854, kPlayerPairSets = 1004, kSetBytes = 150;
constexpr std::size_t kPlayerUnavailable = 1158, kUnavailableEntries = 100;
constexpr std::size_t kPlayerPullFatigue = 1461, kUsageFlagBytes = 10;

constexpr std::size_t kSlots = core::kSideSlots;

// Calls link(planOffset, playerOffset) for every byte the copy carries for slot s (1..50);
// `guarded` selects the group the stamp guards instead of the rest.
template <class Link>
void forEachSlotByte(int s, bool guarded, Link link) {
    const auto i = static_cast<std::size_t>(s - 1);
    // The guarded group is the pull fatigue byte and the ten flag bytes right after it, player
    // bytes 1461 to 1471.
    if (guarded) {
        link(kPullFatigueRow + i, kPlayerPullFatigue);
        for (std::size_t j = 1; j <= kUsageFlagBytes; ++j)
            link(kUsageFlagsRow + kSlots * (j - 1) + i, kPlayerPullFatigue + j);
        return;
    }
    link(kAlwaysActiveRow + i, kPlayerAlwaysActive);
    link(kEmergencyRow + i, kPlayerEmergency);
    link(kInactiveRow + i, kPlayerInactive);
    // The plan groups these two-byte values by entry and then by slot: entry 0 of slot 2 is at
    // 19952, entry 1 of slot 1 at 20050. The player's record holds his 100 entries in a row, so
    // his entry 1 is at 1160.
    for (std::size_t n = 0; n < kUnavailableEntries; ++n) {
        const std::size_t at = kUnavailableBlock + 2 * (kSlots * n + i);
        link(at, kPlayerUnavailable + 2 * n);
        link(at + 1, kPlayerUnavailable + 2 * n + 1);
    }
    for (std::size_t b = 0; b < kSetBytes; ++b) {
        link(kLineSetsBlock + kSetBytes * i + b, kPlayerLineSets + b);
        link(kPairSetsBlock + kSetBytes * i + b, kPlayerPairSets + b);
    }
    for (std::size_t j = 0; j < kDepthBytes; ++j) link(kDepthRow + kSlots * j + i, kPlayerDepthOrders + j);
    link(kUsageMarkRow + i, kPlayerUsageMark);
    link(kShotAggressivenessRow + i, kPlayerShotAggressiveness);
    link(kPenetrateRow + i, kPlayerPenetrate);
    link(kDeflectRow + i, kPlayerDeflect);
    link(kRushRow + i, kPlayerRush);
}

std::size_t membershipAt(std::size_t row, int unit, int s) {
    return row + kSlots * static_cast<std::size_t>(unit - 1) + static_cast<std::size_t>(s - 1);
}

// The callers index the image by fixed offsets up to 30590, so it must have the full record
// length; a packed plan that is shorter is filled up with zeros, which also read as "no stamp".
platform::Bytes planImage(const core::GamePlanRecord& plan) {
    platform::Bytes bytes = platform::packRecord(plan);
    bytes.resize(core::GamePlanRecord::kLength, 0);
    return bytes;
}

// A slot without a player number is no team member, even if its team number happens to match.
bool belongsToTeam(const core::TeamLoad& load, int s) {
    const auto& p =
        load.sides.SidePlayers[static_cast<std::size_t>(load.CurrentSide)][static_cast<std::size_t>(s)];
    return p.PlayerNumber > 0 &&
           p.TeamNumber == load.sides.SideTeam[static_cast<std::size_t>(load.CurrentSide)];
}

std::string folderText(const std::filesystem::path& folder) {
    std::string text = folder.string();
    if (!text.empty() && text.back() != '/') text += '/';
    return text;
}

// The city as the messages carry it: they are program text, like the file names beside it.
std::string cityOf(const core::League& league, int team) {
    if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size()) return {};
    return platform::cp1252ToUtf8(league.Teams[static_cast<std::size_t>(team)].City);
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

// Edits a byte image, because the copy is addressed by record offsets, and replaces the plan only
// after the last slot. The plan is chosen by CurrentTeam but the players by the team of side
// CurrentSide, so the caller must have loaded that team into that side.
void BuildExportCoach(core::TeamLoad& load) {
    const int team = load.CurrentTeam;
    if (team < 1 || team > core::kMaxTeams || static_cast<std::size_t>(team) >= load.league.Plans.size())
        return;
    if (!core::IsGameSide(load.CurrentSide)) return;
    core::GamePlanRecord& plan = load.league.Plans[static_cast<std::size_t>(team)];
    platform::Bytes image = core::CoachPlanImage(plan, team);
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    std::array<std::uint8_t, core::PlayerRecord::kLength> player{};
    for (int s = 1; s <= core::kSideSlots; ++s) {
        if (!belongsToTeam(load, s)) continue;
        core::packPlayerInto(load.sides.SidePlayers[side][static_cast<std::size_t>(s)], player.data());
        auto copy = [&](std::size_t planAt, std::size_t playerAt) { image[planAt] = player[playerAt]; };
        forEachSlotByte(s, false, copy);
        for (int u = 1; u <= core::kUnitCount; ++u) {
            image[membershipAt(kLineMembershipRow, u, s)] =
                load.sides.LineMembership[static_cast<std::size_t>(u)][side][static_cast<std::size_t>(s)];
            image[membershipAt(kPairMembershipRow, u, s)] =
                load.sides.PairMembership[static_cast<std::size_t>(u)][side][static_cast<std::size_t>(s)];
        }
        // Set inside the loop, so that only a plan which receives at least one player's usage
        // group gets marked.
        image[kPlayerSettingsStampOffset] = kPlayerSettingsStamp;
        forEachSlotByte(s, true, copy);
    }
    plan = platform::unpackRecord<core::GamePlanRecord>(image);
}

// Each player is packed, the carried bytes are overwritten and the whole is unpacked again, so the
// rest of his record comes back as it was. This changes memory only; saving is a separate step.
void ApplyCoachToSide(core::TeamLoad& load, const core::GamePlanRecord& plan) {
    if (!core::IsGameSide(load.CurrentSide)) return;
    const platform::Bytes image = planImage(plan);
    // Without the stamp the bytes behind it are not a usage group, and copying them would replace
    // the players' pull fatigue and usage flags with whatever lies there.
    const bool stamped = image[kPlayerSettingsStampOffset] == kPlayerSettingsStamp;
    const auto side = static_cast<std::size_t>(load.CurrentSide);
    std::array<std::uint8_t, core::PlayerRecord::kLength> bytes{};
    for (int s = 1; s <= core::kSideSlots; ++s) {
        core::PlayerRecord& p = load.sides.SidePlayers[side][static_cast<std::size_t>(s)];
        if (p.TeamNumber != load.CurrentTeam) continue;
        core::packPlayerInto(p, bytes.data());
        auto copy = [&](std::size_t planAt, std::size_t playerAt) { bytes[playerAt] = image[planAt]; };
        forEachSlotByte(s, false, copy);
        if (stamped) forEachSlotByte(s, true, copy);
        core::unpackPlayerInto(p, bytes.data(), bytes.size());
        for (int u = 1; u <= core::kUnitCount; ++u) {
            load.sides.LineMembership[static_cast<std::size_t>(u)][side][static_cast<std::size_t>(s)] =
                image[membershipAt(kLineMembershipRow, u, s)];
            load.sides.PairMembership[static_cast<std::size_t>(u)][side][static_cast<std::size_t>(s)] =
                image[membershipAt(kPairMembershipRow, u, s)];
        }
    }
}

// ".." becomes "--", while an empty text stays empty. The cast to unsigned char matters: where
// char is signed, the bytes of accented letters are negative and would be taken for control
// characters.
std::string SafeNamePart(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) c = '-';
    // A part that is nothing but dots would make the name climb out of its folder.
    if (out.find_first_not_of('.') == std::string::npos) out = std::string(out.size(), '-');
    return out;
}

// League "Winter", city "Boston " and the third month's seventh day give "Winter BOSTON Coach
// 03-07-", then the year and ".coa". SafeNamePart runs after the conversion to the disk spelling,
// so it judges the characters that really go into the name.
std::string CoachExportFileName(const std::string& leagueFolderName, const std::string& city, int month,
                                int day, int year) {
    char date[32];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, day, year);
    // The city is record text; the name is made in the spelling files have on disk, as the
    // league folder's name already is.
    const std::string cityName =
        platform::recordTextFileName(platform::AsciiUpper(platform::TrimTrailingSpaces(city)));
    return SafeNamePart(leagueFolderName) + " " + SafeNamePart(cityName) + " Coach " + date + ".coa";
}

std::filesystem::path WriteCoachFile(const std::filesystem::path& folder, const std::string& name,
                                     const core::GamePlanRecord& plan) {
    // The name is checked before the file is touched, so a refused one leaves the folder as it
    // was.
    const auto path = platform::joinBareName(folder, name);
    if (!path) throw std::invalid_argument("\"" + name + "\" is not a plain file name");
    platform::RecordFile file(*path, core::GamePlanRecord::kLength);
    file.write(1, planImage(plan));
    file.save();
    return *path;
}

std::optional<CoachFile> ReadCoachFile(const std::filesystem::path& file) {
    const platform::RecordFile records =
        platform::RecordFile::open(file, core::GamePlanRecord::kLength, false, core::GamePlanRecord::kLength);
    // Only the length is judged here; whether the team number fits the league is left to
    // CheckCoachPlanTeam in ImportCoachFile.
    if (records.byteLength() < core::GamePlanRecord::kWritten) return std::nullopt;
    return core::ReadCoachPlan(records.read(1));
}

// The result starts as NotACoachFile, so a return that sets no status reports that, including a
// team number the league does not have. The file's team is filled in even when the import is then
// refused.
CoachImportResult ImportCoachFile(core::TeamLoad& load, const std::filesystem::path& file,
                                  int importCoachTeam) {
    CoachImportResult result;
    const std::string name = file.filename().string();
    std::optional<CoachFile> coach;
    // A file that cannot be read gets the same answer as one too short to hold a plan.
    try {
        coach = ReadCoachFile(file);
    } catch (const std::exception&) {
        coach.reset();
    }
    if (!coach) {
        result.message = name + " is not a game plan file!";
        return result;
    }
    result.team = coach->team;
    const int t = coach->team;
    switch (core::CheckCoachPlanTeam(t, load.league.Plans, importCoachTeam)) {
        case core::CoachPlanFit::Fits:
            break;
        case core::CoachPlanFit::WrongTeam:
            result.status = CoachImportStatus::WrongTeam;
            result.message =
                "Coach file does not match " + withoutBlanks(cityOf(load.league, importCoachTeam)) + "!";
            return result;
        case core::CoachPlanFit::NoSuchTeam:
            result.message = name + " names no team of this league (team " + std::to_string(t) + ")!";
            return result;
    }
    core::League& league = load.league;
    // Copied before the load and the replacement below, so a failed save can put it back.
    const core::GamePlanRecord kept = league.Plans[static_cast<std::size_t>(t)];
    // ApplyCoachToSide picks its players by CurrentTeam, so this has to name the file's team
    // before that call.
    load.CurrentTeam = t;
    // With 0 the team's players must first be brought into side 1. Otherwise the caller's side is
    // used as it stands, since loading again would lose changes not yet saved.
    if (importCoachTeam == 0) {
        load.CurrentSide = 1;
        load.sides.SideTeam[1] = static_cast<std::int16_t>(t);
        core::LoadTeam(load);
    }
    // Plan and player settings are both in place before SaveTeam runs, so one save covers the
    // whole import.
    league.Plans[static_cast<std::size_t>(t)] = coach->plan;
    ApplyCoachToSide(load, coach->plan);
    if (importCoachTeam == 0) {
        try {
            core::SaveTeam(load);
        } catch (const std::exception& e) {
            // The files may be partly written; the plan in memory goes back to what they held.
            league.Plans[static_cast<std::size_t>(t)] = kept;
            result.status = CoachImportStatus::WriteFailed;
            result.message = std::string("The game plan could not be saved: ") + e.what();
            return result;
        }
    }
    // A file that cannot be deleted does not undo the import: the error is dropped and the status
    // is still Applied.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    result.status = CoachImportStatus::Applied;
    result.message = platform::TrimTrailingSpaces(cityOf(league, t)) +
                     " gameplan is updated!\n\nImport Folder: " + folderText(file.parent_path()) + name;
    return result;
}

}  // namespace team

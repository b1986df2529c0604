#include "core/league/PositionFix.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/league/HistoricalTables.h"
#include "core/league/LeagueRules.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

namespace core {

namespace {

namespace fs = std::filesystem;

// Under this much real-season ice time the faceoff rate says nothing (and would divide by
// almost nothing).
constexpr std::int32_t kMinimumIceSeconds = 50;
constexpr double kCentreRateFloor = 3;     // faceoffs per 60 minutes below which a winger is no centre
constexpr double kCentreRateCeiling = 10;  // above which anyone is a centre

// The fields the correction may change, as references and as copies.
template <class Record>
auto positionFields(Record& r) {
    return std::tie(r.PlaysLeftWing, r.PlaysCenter, r.PlaysRightWing, r.LeftWingDepth, r.RightWingDepth,
                    r.CentreDepth, r.PowerPlayForwardDepth1, r.PowerPlayForwardDepth3,
                    r.PowerPlayForwardDepth2, r.PenaltyKillDepth);
}
auto positionValues(const PlayerRecord& r) {
    return std::apply([](const auto&... field) { return std::make_tuple(field...); }, positionFields(r));
}

void applyOutcome(PositionOutcome outcome, std::int16_t faceoffsWon, std::uint8_t& lw, std::uint8_t& c,
                  std::uint8_t& rw) {
    auto set = [&](int l, int cc, int r) {
        lw = static_cast<std::uint8_t>(l);
        c = static_cast<std::uint8_t>(cc);
        rw = static_cast<std::uint8_t>(r);
    };
    switch (outcome) {
        case PositionOutcome::CentreRemoved:
            c = 0;
            break;
        case PositionOutcome::CentreRemovedIfNoFaceoffWon:
            if (faceoffsWon == 0) c = 0;
            break;
        case PositionOutcome::LeftWingAndCentre:
            set(1, 1, 0);
            break;
        case PositionOutcome::CentreAndRightWing:
            set(0, 1, 1);
            break;
        case PositionOutcome::BothWingsNoCentre:
            set(1, 0, 1);
            break;
        case PositionOutcome::AllThree:
            set(1, 1, 1);
            break;
        case PositionOutcome::LeftWingOnly:
            set(1, 0, 0);
            break;
        case PositionOutcome::RightWingOnly:
            set(0, 0, 1);
            break;
        case PositionOutcome::CentreOnly:
            set(0, 1, 0);
            break;
        case PositionOutcome::NoForwardPosition:
            set(0, 0, 0);
            break;
    }
}

// The league folder's own name, whether or not the path ends in a separator.
std::string folderName(const fs::path& folder) {
    fs::path p = folder;
    if (!p.has_filename()) p = p.parent_path();
    return p.filename().string();
}

}  // namespace

const PositionExceptionTable& PositionExceptions() {
    static const PositionExceptionTable table;
    return table;
}

bool PositionEligibilityCorrectionDue(const League& league) {
    if (league.Rules.LeagueRules.PositionFixMarker == kPositionFixDone) return false;
    if (league.Players.size() < 2) return false;
    const int year = league.Players[1].BaseYear;
    if (year == 2024) return true;
    if (year != 2025) return false;
    const std::string name = folderName(league.LeagueFolder);
    constexpr std::string_view suffix = "Projection";
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool CorrectPlayerPositions(PlayerRecord& player, const PositionExceptionTable& exceptions) {
    const StatBlockRecord& real = player.stats(1);
    if (real.IceSeconds < kMinimumIceSeconds) return false;
    const auto before = positionValues(player);

    const double rate = (real.FaceoffsWon + real.FaceoffsLost) / (real.IceSeconds / 60.0) * 60;
    std::uint8_t lw = player.PlaysLeftWing;
    std::uint8_t c = player.PlaysCenter;
    std::uint8_t rw = player.PlaysRightWing;
    // The rate alone never takes centre from a player who has no wing to fall back on.
    if (c != 0 && (lw != 0 || rw != 0) && rate < kCentreRateFloor) c = 0;
    if (rate > kCentreRateCeiling) c = 1;
    if (!exceptions.empty()) {
        auto hit = exceptions.find(PlayerNameKey(player));
        if (hit != exceptions.end()) applyOutcome(hit->second, real.FaceoffsWon, lw, c, rw);
    }
    // No exception removes centre from a player who takes this many faceoffs.
    if (rate > kCentreRateCeiling) c = 1;

    player.PlaysLeftWing = lw;
    player.PlaysCenter = c;
    player.PlaysRightWing = rw;
    if (c == 0) {
        player.CentreDepth = 0;
        player.PowerPlayForwardDepth2 = 0;
        player.PenaltyKillDepth[1] = 0;
    }
    if (lw == 0) {
        player.LeftWingDepth = 0;
        player.PowerPlayForwardDepth1 = 0;
    }
    if (rw == 0) {
        player.RightWingDepth = 0;
        player.PowerPlayForwardDepth3 = 0;
    }
    return positionValues(player) != before;
}

void CorrectPositionEligibility(League& league, const PositionExceptionTable& exceptions) {
    const fs::path& folder = league.LeagueFolder;

    // The file's records, corrected apart from the league's table in memory, which may hold
    // more than the file (merged records of traded players) and is kept.
    LeaguePlayers filePlayers = readLeaguePlayers(folder);
    std::vector<PlayerToWrite> changed;
    for (std::size_t n = 1; n < filePlayers.size(); ++n)
        if (CorrectPlayerPositions(filePlayers[n], exceptions)) changed.push_back({n, &filePlayers[n]});
    writePlayers(folder, changed);
    for (const PlayerToWrite& w : changed)
        if (w.number < league.Players.size())
            positionFields(league.Players[w.number]) = positionFields(*w.player);

    // Every active team rebuilds its depth charts and lines at its next load.
    const std::size_t lastTeam =
        std::min<std::size_t>(kMaxTeams, league.Teams.empty() ? 0 : league.Teams.size() - 1);
    std::vector<std::size_t> active;
    for (std::size_t t = 1; t <= lastTeam; ++t)
        if (league.Teams[t].Active == 1) active.push_back(t);
    if (!active.empty()) {
        platform::RecordFile plans =
            platform::RecordFile::open(platform::findInFolder(folder, kGamePlanFileName),
                                       GamePlanRecord::kLength, false, kGamePlanFileMaxBytes);
        for (std::size_t t : active) {
            auto plan = platform::unpackRecord<GamePlanRecord>(plans.read(t));
            plan.DepthRebuildFlag = 1;
            plans.write(t, platform::packRecord(plan));
        }
        plans.save();
        for (std::size_t t : active)
            if (t < league.Plans.size()) league.Plans[t].DepthRebuildFlag = 1;
    }

    // Marked done only now: a run that failed part way runs again, which changes nothing
    // it had already corrected.
    RulesRecord rules = league.Rules.LeagueRules;
    rules.PositionFixMarker = kPositionFixDone;
    SaveLeagueRules(folder, rules);
    league.Rules.LeagueRules.PositionFixMarker = kPositionFixDone;
}

void CorrectPositionEligibility(League& league) { CorrectPositionEligibility(league, PositionExceptions()); }

}  // namespace core

#pragma once
// A one-time repair of a league's player file: which forwards may play centre and which the
// wings, decided by how often each takes faceoffs and then by a list of named exceptions.
// Depth-chart places the new eligibility leaves invalid are cleared, and every active team
// rebuilds its depth charts and lines at its next load.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/league/League.h"
#include "core/records/PlayerRecord.h"

namespace core {

// The rules' PositionFixMarker once the correction has run for the league.
inline constexpr std::uint8_t kPositionFixDone = 188;

// What an exception entry does to the left wing, centre and right wing flags.
enum class PositionOutcome {
    CentreRemoved,                // wings unchanged
    CentreRemovedIfNoFaceoffWon,  // wings unchanged
    LeftWingAndCentre,
    CentreAndRightWing,
    BothWingsNoCentre,
    AllThree,
    LeftWingOnly,
    RightWingOnly,
    CentreOnly,
    NoForwardPosition,
};

// Full name (see PlayerNameKey) -> outcome.
using PositionExceptionTable = std::map<std::string, PositionOutcome, std::less<>>;

// The built-in exception list; it holds no real people's data and is empty.
const PositionExceptionTable& PositionExceptions();

// Whether the opening screen's refresh should run the correction: the first player's
// BaseYear is 2024, or 2025 in a league folder whose name ends in "Projection", and the
// correction has not run for the league yet.
bool PositionEligibilityCorrectionDue(const League& league);

// Corrects one player's forward flags and clears the depth places they no longer allow. A
// player with under 50 seconds of real-season ice time is left as he is. Returns true when
// a field changed.
bool CorrectPlayerPositions(PlayerRecord& player, const PositionExceptionTable& exceptions);

// Corrects every player of "HKPLAYER" in the league folder and writes the changed ones back
// in one replacement of the file, sets DepthRebuildFlag in the game plan of every active
// team (file and memory), and only then marks the rules as done and saves them, so a run
// that fails part way is run again. league.Players keeps its entries; those of the file's
// records take the corrected fields. Throws platform::FileError naming the file that
// could not be read or written (a player file over 300000 records included).
void CorrectPositionEligibility(League& league, const PositionExceptionTable& exceptions);
void CorrectPositionEligibility(League& league);

}  // namespace core

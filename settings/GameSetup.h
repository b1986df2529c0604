#pragma once
// The game set-up rules of the preferences form: the zoom stop points and which of them can
// still be reached, and when a game runs without screen updates.
#include <array>
#include <string>

namespace settings {

inline constexpr const char* kZoomNone = "NONE";
inline constexpr std::array<const char*, 13> kZoomItems = {
    "1st Period - 10 Minutes", "1st Period - 5 Minutes", "1st Period - 2 Minutes", "End 1st Period",
    "2nd Period - 10 Minutes", "2nd Period - 5 Minutes", "2nd Period - 2 Minutes", "End 2nd Period",
    "3rd Period - 10 Minutes", "3rd Period - 5 Minutes", "3rd Period - 2 Minutes", "3rd Period - 1 Minute",
    "End 3rd Period"};

// Whether the zoom item `item` can still be reached in period `currentPeriod` with
// `periodSecondsLeft` left; before the first play every item can.
bool ZoomChoiceValid(const std::string& item, int currentPeriod, long periodSecondsLeft, bool firstPlayRun);

// The game runs without screen updates when the computer coaches both sides, the user does not
// watch computer games and no zoom is set.
bool DecideFastMode(const std::string& control1, const std::string& control2, int viewComputerPlays,
                    const std::string& zoomTarget);

}  // namespace settings

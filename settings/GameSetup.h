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

// The game screen's start command is shown green when the user watches the computer play both
// sides, or when a zoom is set; its caption then says whether the game begins or goes on.
bool ShowsStartCommand(const std::string& control1, const std::string& control2, int viewComputerPlays,
                       const std::string& zoomTarget);
inline const char* StartCommandCaption(bool firstPlayRun) { return firstPlayRun ? "Continue" : "Start"; }

// The zoom item `item` names, 0..12 in the list's order; -1 for "NONE" or any other text.
int ZoomItemIndex(const std::string& item);

}  // namespace settings

namespace settings {

// The game-state values the set-up window shares with the game (the caller owns them).
struct GameSetupState {
    int CurrentPeriod = 1;
    long PeriodSecondsLeft = 1200;
    bool ZoomBlocked = false;  // a start path that allows no zoom shows the window
    bool NetClient = false;
    bool NetHost = false;
    int NetLocalSide = 0;
    bool ResumedGame = false;  // a resumed game not yet sent to the network client
    std::string ZoomTarget = kZoomNone;
    std::string NeutralIce = "N";
    int FastMode = 0;
    bool GameFinished = false;
    bool RinkPictureLoaded = true;  // cleared at activation so the next redraw loads it again
};

}  // namespace settings

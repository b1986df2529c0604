/*
 * Decides from texts and plain numbers which zoom stop points can still be reached and how the
 * start of a game is presented. None of the functions keeps state. Fast mode and the start command
 * never hold together: the first needs no zoom and no watching, the second needs one of them.
 */
#include "settings/GameSetup.h"

namespace settings {

bool ZoomChoiceValid(const std::string& item, int currentPeriod, long periodSecondsLeft, bool firstPlayRun) {
    bool valid = true;
    const std::string head = item.substr(0, 3);
    int period = 0;
    if (head == "1st") period = 1;
    if (head == "2nd") period = 2;
    if (head == "3rd") period = 3;
    if (period != 0 && currentPeriod > period) valid = false;
    if (item.rfind("End ", 0) == 0) {
        const std::string which = item.substr(4, 3);
        const int n = which == "1st" ? 1 : which == "2nd" ? 2 : which == "3rd" ? 3 : 0;
        if (n == 0 || currentPeriod > n) valid = false;
    } else if (period != 0) {
        // "<n> Period - M Minute(s)": the stop point lies M minutes before the period's end.
        const auto dash = item.find(" - ");
        const long minutes = dash == std::string::npos ? 0 : std::stol(item.substr(dash + 3));
        // With "5 Minutes" chosen, 300 seconds left still passes and 299 does not; while an
        // earlier period is played the clock does not matter.
        if (periodSecondsLeft < minutes * 60 && currentPeriod >= period) valid = false;
    } else {
        valid = false;
    }
    // Comes last because it overrides every refusal above, even for a text that names no stop
    // point.
    if (!firstPlayRun) valid = true;
    return valid;
}

bool DecideFastMode(const std::string& control1, const std::string& control2, int viewComputerPlays,
                    const std::string& zoomTarget) {
    return control1 == "C" && control2 == "C" && viewComputerPlays == 0 && zoomTarget == kZoomNone;
}

bool ShowsStartCommand(const std::string& control1, const std::string& control2, int viewComputerPlays,
                       const std::string& zoomTarget) {
    return (control1 == "C" && control2 == "C" && viewComputerPlays == 1) || zoomTarget != kZoomNone;
}

int ZoomItemIndex(const std::string& item) {
    for (std::size_t i = 0; i < kZoomItems.size(); ++i)
        if (item == kZoomItems[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace settings

#pragma once
// Derived figures of a player's statistics that several windows and reports show: the shooting
// and faceoff percentages and the ice time per point. Each window formats them its own way; the
// arithmetic and its guards live here once.
#include <optional>
#include <string>

#include "platform/Numbers.h"

namespace core {

// Goals per shot on goal as a percentage; none without a shot.
inline std::optional<double> ShootingPercent(int goals, int shotsOnGoal) {
    if (shotsOnGoal <= 0) return std::nullopt;
    return 100.0 * goals / shotsOnGoal;
}

// Faceoffs won of those taken as a percentage; none without a faceoff.
inline std::optional<double> FaceoffPercent(int won, int lost) {
    if (won + lost <= 0) return std::nullopt;
    return 100.0 * won / (won + lost);
}

// Ice time per point split into whole minutes and whole seconds (0..59).
struct IcePerPoint {
    long long minutes = 0;
    long long seconds = 0;
    // "7:10", the seconds always in two digits.
    std::string text() const {
        return std::to_string(minutes) + ":" + (seconds <= 9 ? "0" : "") + std::to_string(seconds);
    }
    // 12:05 as the number 12.05, so a numeric sort orders by the shown time.
    double number() const { return static_cast<double>(minutes) + static_cast<double>(seconds) / 100.0; }
};

// None without a point or without ice time.
inline std::optional<IcePerPoint> TimePerPoint(long long iceSeconds, int points) {
    if (points < 1 || iceSeconds <= 0) return std::nullopt;
    const double s = static_cast<double>(iceSeconds) / points;
    IcePerPoint r;
    r.minutes = platform::IntPart(s / 60.0);
    r.seconds = platform::IntPart(s - 60.0 * static_cast<double>(r.minutes));
    return r;
}

}  // namespace core

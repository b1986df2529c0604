#pragma once
// The roster-limit offer of the game window. In the first seconds of a coached game played under
// the league's dressing limits, a side whose dressed roster is off those limits is asked about it
// before its play call or a zoom goes on: the user may allow the roster as it stands, let the
// computer general manager dress the side to the limits, or go to the roster window instead of
// playing on. Headless games never ask; only the window makes the offer.
#include <functional>
#include <string>

#include "core/teamload/GameSides.h"
#include "engine/game/GameContext.h"

namespace gamescreen {

// Where the offer is made: the play call of an offense option, or a zoom chosen from the menu.
enum class RosterOfferPoint { PlayCall, Zoom };

// The boxes and the window of the offer; the game window shows real ones, tests script them.
struct RosterOfferUi {
    std::function<bool(const std::string&)> ask;   // a Yes/No box, text as message and title; true = Yes
    std::function<void(const std::string&)> tell;  // an OK box, text as message and title
    std::function<void(int side)> showRoster;      // the side's roster window, modal; may stay unset
};

inline constexpr const char* kRosterByComputerQuestion = "Computer set roster to league limit?";
inline constexpr const char* kRosterReadyMessage = "Roster ready!";

// Whether the offer is made at all: a human coaches a side, the limits apply to this game, the
// game is in its first ten seconds, the user watches it (no fast mode, the window shown) and no
// zoom runs.
bool RosterOfferDue(const engine::Game& g, const core::RulesRecord& rules, bool windowVisible);

// The question for a side at a play call, from its counted and set limits; empty when the side
// dresses exactly its limits (a limit of 0 or 99 holds nothing).
std::string PlayCallRosterQuestion(const core::GameSides& sides, int side, const std::string& teamName);

// Before a zoom only a side dressing more than its limits is asked.
bool ZoomRosterOver(const core::GameSides& sides, int side);

class RosterLimitOffer {
public:
    // Makes the offer for the side deciding now when it is due. True: the play call or the zoom
    // goes on; false: it ends here without a play (the same decision waits for a new choice).
    bool Offer(engine::GameContext& ctx, RosterOfferPoint point, bool windowVisible, const RosterOfferUi& ui);
    // The user allowed the side's roster as it stands: it is not asked about again in this game.
    bool Allowed(int side) const {
        return core::IsGameSide(side) && allowed_[static_cast<std::size_t>(side)];
    }

private:
    core::PerSide<bool> allowed_{};
};

}  // namespace gamescreen

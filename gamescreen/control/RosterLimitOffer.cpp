/*
 * Asks the user about a dressed roster that breaks the league's limits before a play call or a
 * zoom goes on. The offer first recounts the side and sets its limits, then picks the question for
 * the point it was called from, and the answers lead to allowing the roster, having the computer
 * dress it, or stopping for the roster window. Allowing it is remembered per side in the offer
 * object, so that object has to live as long as the permission should hold.
 */
#include "gamescreen/control/RosterLimitOffer.h"

#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

// Stored in a side's limit field, this value means the limit no longer binds.
constexpr int kNoLimit = 99;

// Limits from 1 to 98 bind; 0 and 99 do not.
bool limiting(int limit) { return limit > 0 && limit < kNoLimit; }

std::string teamNameOf(const engine::GameContext& ctx, int side) {
    const int team = ctx.game.Sides.SideTeam[static_cast<std::size_t>(side)];
    // An unknown team gives an empty name, so the question still appears but without a city in
    // front.
    if (team < 0 || team >= static_cast<int>(ctx.league.Teams.size())) return {};
    return platform::TrimSpaces(ctx.league.Teams[static_cast<std::size_t>(team)].City);
}

// The computer general manager dresses the side afresh: every player is first put back in the
// lineup, then it scratches down to the limits as the user asked it to.
void dressToLimits(engine::GameContext& ctx, int side) {
    core::GameSides& sides = ctx.game.Sides;
    const auto s = static_cast<std::size_t>(side);
    // Slots start at 1. Both marks are reset for every slot, so scratches made earlier by the user
    // do not survive the computer's choice.
    for (std::size_t slot = 1; slot <= core::kSideSlots; ++slot) {
        sides.AvailableFlags[s][slot] = 0;
        sides.SidePlayers[s][slot].InactiveMark = 0;
    }
    // The request mark is up only for this one call and is taken down straight after, so later
    // roster work does not run as a user request.
    sides.GmUserRequest = 1;
    ctx.roster.SetRosterToLeagueLimit(ctx, side);
    sides.GmUserRequest = 0;
}

}  // namespace

bool RosterOfferDue(const engine::Game& g, const core::RulesRecord& rules, bool windowVisible) {
    const core::GameSides& sides = g.Sides;
    // One human side is enough, even when the side being asked about is the computer's.
    const bool coached = !engine::IsComputerSide(sides, 1) || !engine::IsComputerSide(sides, 2);
    const bool limited = engine::IsLetter(sides.GameKind, 'L') || rules.ExhibitionRosterLimits == 1;
    // 1190 seconds is 19:50 on the clock, so in a 20-minute period the offer ends once more than
    // ten seconds are played.
    return coached && limited && g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft >= 1190 &&
           !g.modes.FastMode && windowVisible && g.modes.ZoomTarget == engine::Word::None;
}

std::string PlayCallRosterQuestion(const core::GameSides& sides, int side, const std::string& teamName) {
    if (!core::IsGameSide(side)) return {};
    const auto s = static_cast<std::size_t>(side);
    const int skaters = sides.DressedSkaterCount[s], skaterLimit = sides.DressedSkaterLimit[s];
    const int goalies = sides.DressedGoalieCount[s], goalieLimit = sides.DressedGoalieLimit[s];
    // A difference counts only against a limit that binds: 17 skaters against a limit of 99 raise
    // no question.
    const bool off = (skaters != skaterLimit && limiting(skaterLimit)) ||
                     (goalies != goalieLimit && limiting(goalieLimit));
    if (!off) return {};
    // A side short of players is told so; short of skaters weighs more than short of goalies.
    if (skaters < skaterLimit && skaterLimit < kNoLimit)
        return teamName + " is under the skater limit. Continue?";
    // With 18 of 18 skaters and 1 of 2 goalies this is the question; with 17 of 18 skaters the one
    // above has already been returned, even if there are too many goalies.
    if (goalies < goalieLimit && goalieLimit < kNoLimit)
        return teamName + " is under the goalie limit. Continue?";
    // Both shortages are ruled out by now, so a count that is off must be over its limit.
    return teamName + " is over the skater or goalie limit. Allow?";
}

bool ZoomRosterOver(const core::GameSides& sides, int side) {
    if (!core::IsGameSide(side)) return false;
    const auto s = static_cast<std::size_t>(side);
    return (sides.DressedSkaterCount[s] > sides.DressedSkaterLimit[s] && sides.DressedSkaterLimit[s] >= 1) ||
           sides.DressedGoalieCount[s] > sides.DressedGoalieLimit[s];
}

bool RosterLimitOffer::Offer(engine::GameContext& ctx, RosterOfferPoint point, bool windowVisible,
                             const RosterOfferUi& ui) {
    engine::Game& g = ctx.game;
    const int side = g.flow.PuckSide;
    // True here means there is nothing to ask and the play goes on, which also covers a side the
    // user has already allowed.
    if (!core::IsGameSide(side) || Allowed(side) || !RosterOfferDue(g, ctx.rules(), windowVisible))
        return true;
    core::GameSides& sides = g.Sides;
    const auto s = static_cast<std::size_t>(side);
    // Both question functions read the stored counts and limits, so these have to be brought up to
    // date before either is called.
    ctx.roster.CountDressedPlayers(ctx, side);
    ctx.roster.SetSideRosterLimits(ctx, side);
    const std::string name = teamNameOf(ctx, side);
    std::string question;
    if (point == RosterOfferPoint::PlayCall)
        question = PlayCallRosterQuestion(sides, side, name);
    else if (ZoomRosterOver(sides, side))
        question = name + " is over the skater or goalie limit. Allow?";
    if (question.empty()) return true;

    // The answers form a chain: the computer is offered only after a No to the first question, and
    // the roster window comes only after a No to both.
    if (ui.ask(question)) {
        // Lifting the stored limits keeps later checks of these fields quiet, while the flag stops
        // this offer from setting them afresh and asking again.
        sides.DressedSkaterLimit[s] = kNoLimit;
        sides.DressedGoalieLimit[s] = kNoLimit;
        allowed_[s] = true;
    } else if (ui.ask(kRosterByComputerQuestion)) {
        dressToLimits(ctx, side);
        ui.tell(kRosterReadyMessage);
    } else {
        if (ui.showRoster) ui.showRoster(side);
        // The caller must not go on with the play or zoom, even if the user has just put the
        // roster right in the window.
        return false;
    }
    if (point == RosterOfferPoint::PlayCall) return true;
    // At the game's very first second a side the manager left short of skaters may still stop
    // the zoom.
    const bool firstSecond =
        g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft == engine::play::MinutesPerPeriod(ctx) * 60;
    // An allowed roster has a limit of 99 by now and skips this, so the question can follow only
    // when the computer has dressed the side.
    if (firstSecond && sides.DressedSkaterCount[s] < sides.DressedSkaterLimit[s] &&
        sides.DressedSkaterLimit[s] < kNoLimit)
        return ui.ask(name + " is under the skater limit. Continue?");
    return true;
}

}  // namespace gamescreen

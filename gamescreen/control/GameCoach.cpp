/*
 * Advances the game one decision at a time and turns clicks and keys into engine commands. Step
 * asks PreparePlayBox who decides; a human turn hands control back to the window, while a computer
 * side's decision is carried out at once and compared with a snapshot taken just before it, so
 * that a game going nowhere is stopped. User entries mostly pass CheckCommand or IssueCommand
 * first and write to the game only once allowed. The idle count is the loop's one piece of state
 * here, and whatever shows life in the game sets it back to 0. The free functions read the game to
 * tell the window which panel, keys, captions and buttons apply; the lineup check runs on a copy.
 */
#include "gamescreen/control/GameCoach.h"

#include <algorithm>
#include <memory>

#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/control/PlayCallPanel.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/Availability.h"
#include "engine/lines/LineChange.h"
#include "engine/lines/LineupCheck.h"
#include "gamescreen/control/ForwardLines.h"
#include "gamescreen/panels/ShootoutShooterList.h"
#include "gamescreen/rink/ZoomChoice.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

using engine::Command;
using engine::CommandId;

// Computer decisions in a row that leave clock, score, situation and shootout where they were
// before the screen stops the game as stalled (the headless loop allows the same).
constexpr int kIdleStepLimit = 50;
// The even-strength units the window offers: four forward lines and three defence pairs.
constexpr int kForwardLines = 4;
// The caption functions return arrays one longer than these counts, because units are numbered
// from 1 and entry 0 stays empty. Raising a count without lengthening its array would write past
// the end.
constexpr int kDefencePairs = 3;

// A snapshot of what a decision can move. The defaulted comparison covers every field, so a
// decision counts as idle only when none of them changed.
struct Progress {
    engine::Word situation;
    int side, period, seconds, score1, score2, round, plays;
    bool operator==(const Progress&) const = default;
};

Progress progressOf(const engine::Game& g) {
    // The values follow the member order of Progress and must be kept in step with it. Frames and
    // overflows are added together, so a play that touches neither clock nor score still counts as
    // progress when it adds to either.
    return {g.flow.PlaySituation,  g.flow.PuckSide,
            g.clock.CurrentPeriod, g.clock.PeriodSecondsLeft,
            g.score.SideScores[1], g.score.SideScores[2],
            g.flow.ShootoutRound,  static_cast<int>(g.control.FilmFrames.size()) + g.control.FilmOverflows};
}

// Returning an optional rather than a bare Command lets the call stand opposite std::nullopt in
// the conditional expressions of CommandOfClick.
std::optional<Command> command(CommandId id, int option = 0) { return Command{id, option}; }

}  // namespace

// The order matters: a waiting shooter is dealt with first, then the play box names who decides,
// and the computer acts only if the box says so. At most one computer decision runs per call.
CoachStep GameCoach::Step() {
    engine::Game& g = ctx_.game;
    // The computer's shooter waits on the continue panel for the other side's human; a zoom
    // chosen meanwhile, or that side handed to the computer, plays the attempt on.
    if (g.control.ShootoutContinueShown && !g.flow.GameOver) {
        // PuckSide is the shooter's side here, so the human who must press on is on the opposite
        // side.
        const int waiting = engine::play::OtherSide(g.flow.PuckSide);
        if (g.modes.ZoomTarget == engine::Word::None && engine::IsHumanSide(g.Sides, waiting)) {
            idle_ = 0;
            return CoachStep::HumanTurn;
        }
        // Lowered before the computer acts, so that finding it raised after ComputerCoachStep
        // means this very decision left a shooter waiting.
        g.control.ShootoutContinueShown = false;
    }
    switch (engine::PreparePlayBox(ctx_)) {
        case engine::PlayBoxOutcome::GameOver:
            return CoachStep::GameOver;
        case engine::PlayBoxOutcome::Human:
            // The idle count is of computer decisions in a row, and a human turn breaks the row.
            idle_ = 0;
            return CoachStep::HumanTurn;
        case engine::PlayBoxOutcome::Stopped:
            return CoachStep::Stopped;
        case engine::PlayBoxOutcome::Stalled:
            return CoachStep::Stalled;
        case engine::PlayBoxOutcome::Computer:
            break;
    }
    // Taken after PreparePlayBox, so anything that call changes is not mistaken for progress made
    // by the decision.
    const Progress before = progressOf(g);
    engine::ComputerCoachStep(ctx_);
    // The computer has chosen its shooter but the attempt has not been taken, so the snapshot
    // comparison is skipped and the loop waits as for a human decision.
    if (g.control.ShootoutContinueShown) {
        // The side that presses on may be the other machine's: it is told the shooter waits.
        if (g.start.NetHost) ctx_.network.SendPlayBox(ctx_);
        idle_ = 0;
        return CoachStep::HumanTurn;
    }
    // One changed field sets the count back to 0. The 49th unchanged decision in a row still
    // returns ComputerDecided and the 50th returns Stalled. The count is not cleared then, so
    // another fruitless step reports Stalled again at once.
    idle_ = progressOf(g) == before ? idle_ + 1 : 0;
    if (idle_ >= kIdleStepLimit) return CoachStep::Stalled;
    return g.flow.GameOver ? CoachStep::GameOver : CoachStep::ComputerDecided;
}

engine::CommandResult GameCoach::Issue(const engine::Command& c, engine::CommandSource source) {
    const engine::CommandResult result = engine::IssueCommand(ctx_, c, engine::CommandCaller{source, 0});
    // A refused command leaves the count alone, so repeated refused clicks cannot hide a stalled
    // game.
    if (result == engine::CommandResult::Done) idle_ = 0;
    return result;
}

engine::CommandResult GameCoach::ContinueShootout() {
    engine::Game& g = ctx_.game;
    if (!g.control.ShootoutContinueShown || g.flow.GameOver) return engine::CommandResult::NotYourTurn;
    // In a network game the press is the waiting side's machine's.
    if (const int local = g.start.NetLocalSide;
        local > 0 && engine::play::OtherSide(g.flow.PuckSide) != local)
        return engine::CommandResult::NotYourTurn;
    engine::PenaltyShootoutContinueClicked(ctx_);
    idle_ = 0;
    return engine::CommandResult::Done;
}

// Builds the new lineup in a local copy and stores it only after both halves are filled and no
// player stands twice, so a refusal at any point leaves the side's places on the ice as they were.
engine::CommandResult GameCoach::SendUnit(int forwardLine, int defencePair, int chosenSide) {
    engine::Game& g = ctx_.game;
    const engine::CommandResult allowed = engine::CheckCommand(g, engine::CommandCaller{});
    if (allowed != engine::CommandResult::Done) return allowed;
    // Without manual entry, or with a chosen side other than 1 or 2, the request falls back to the
    // side to decide.
    const bool manualSide = g.modes.ManualEntry && (chosenSide == 1 || chosenSide == 2);
    const int side = manualSide ? chosenSide : g.flow.PuckSide;
    const auto s = static_cast<std::size_t>(side);
    // The unit numbers are checked before they index the membership tables. Unit 0 keeps a half,
    // so 0 and 0 together would change nothing and is refused. Five skaters are not enough by
    // themselves: a side with its extra-attacker flag at 1 is turned away too.
    if (forwardLine < 0 || forwardLine > kForwardLines || defencePair < 0 || defencePair > kDefencePairs ||
        (forwardLine == 0 && defencePair == 0) || g.ice.SkatersOnIce[s] != 5 || g.ice.ExtraAttacker[s] == 1)
        return engine::CommandResult::NotAvailable;
    // AvailableNow is indexed by slot alone, not by side, so it must be marked for this side
    // before fill reads it.
    engine::MarkAvailablePlayers(ctx_, side);
    auto onIce = g.ice.OnIceSlots[s];
    // Puts one unit into consecutive positions of the copy and returns false if a place stays
    // vacant. A member's place p goes to position firstPosition + p - 1: for a pair, with first
    // position 4, places 1 and 2 land in positions 4 and 5.
    auto fill = [&](int unit, int firstPosition, int places, bool forwards) {
        // The places are emptied first; otherwise the player already there would pass for the
        // unit's own when the unit lacks an available one.
        for (int p = 1; p <= places; ++p) onIce[static_cast<std::size_t>(firstPosition + p - 1)] = 0;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const int p =
                forwards ? g.Sides.LineMembership[unit][s][slot] : g.Sides.PairMembership[unit][s][slot];
            // Membership outside 1 to places means the slot has no place in this unit. If two
            // available slots hold the same place, the higher slot is kept, as it is met last.
            if (p >= 1 && p <= places && g.ice.AvailableNow[static_cast<std::size_t>(slot)] != 0)
                onIce[static_cast<std::size_t>(firstPosition + p - 1)] = slot;
        }
        for (int p = 1; p <= places; ++p)
            if (onIce[static_cast<std::size_t>(firstPosition + p - 1)] == 0) return false;
        return true;
    };
    if (forwardLine != 0 && !fill(forwardLine, 1, 3, true)) return engine::CommandResult::NotAvailable;
    if (defencePair != 0 && !fill(defencePair, 4, 2, false)) return engine::CommandResult::NotAvailable;
    // One player in one place: a unit that shares a player with the half kept is refused.
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b)
            if (onIce[static_cast<std::size_t>(a)] == onIce[static_cast<std::size_t>(b)])
                return engine::CommandResult::NotAvailable;
    // The new lineup has to be in place before RecordLineChange, which records the change as made
    // and brings the ratings into line with the players now on the ice.
    g.ice.OnIceSlots[s] = onIce;
    RecordLineChange(ctx_, side);
    return engine::CommandResult::Done;
}

engine::CommandResult GameCoach::SetAutoLines(bool always, bool atFaceoffs) {
    engine::Game& g = ctx_.game;
    const engine::CommandResult allowed = engine::CheckCommand(g, engine::CommandCaller{});
    if (allowed != engine::CommandResult::Done) return allowed;
    const auto s = static_cast<std::size_t>(g.flow.PuckSide);
    // Both settings are overwritten on each allowed call, so a caller changing one must pass the
    // present value of the other.
    g.tactics.AutoLinesAlways[s] = always ? 1 : 0;
    g.tactics.AutoLinesAtFaceoffs[s] = atFaceoffs ? 1 : 0;
    return engine::CommandResult::Done;
}

engine::CommandResult GameCoach::SetStrategy(StrategySlider slider, int value, int& stored) {
    engine::Game& g = ctx_.game;
    const engine::CommandResult allowed = engine::CheckCommand(g, engine::CommandCaller{});
    if (allowed != engine::CommandResult::Done) return allowed;
    // A coaching choice makes the deciding side the one the game works for (a timeout called
    // next is told in its colours).
    g.flow.CurrentSide = g.flow.PuckSide;
    // Written only when the command is allowed; after a refusal the caller's variable keeps
    // whatever it held.
    stored = StoreStrategySlider(g, g.flow.PuckSide, slider, value);
    return engine::CommandResult::Done;
}

engine::CommandResult GameCoach::SetShiftOnly(bool shiftOnly) {
    engine::Game& g = ctx_.game;
    const int side = g.flow.PuckSide;
    // The side is checked for validity first, so IsHumanSide and the store below never see a
    // number that is no side.
    if (!engine::play::ValidSide(side) || !engine::IsHumanSide(g.Sides, side))
        return engine::CommandResult::NotYourTurn;
    g.flow.CurrentSide = side;
    StoreShiftOnly(g, side, shiftOnly);
    return engine::CommandResult::Done;
}

engine::CommandResult GameCoach::ChooseShootoutShooter(int slot) {
    engine::Game& g = ctx_.game;
    const engine::CommandResult allowed = engine::CheckCommand(g, engine::CommandCaller{});
    if (allowed != engine::CommandResult::Done) return allowed;
    if (g.flow.PlaySituation != engine::Word::Shootout) return engine::CommandResult::NotAvailable;
    // The list is built afresh at the time of the pick, so a slot the window showed earlier but
    // which is no longer offered is refused.
    const ShootoutListView list = FillShootoutList(g);
    const bool offered = std::any_of(list.rows.begin(), list.rows.end(),
                                     [slot](const ShootoutListRow& row) { return row.slot == slot; });
    if (!offered) return engine::CommandResult::NotAvailable;
    // The slot and the name describe the same shooter and are set together; changing one alone
    // would leave texts such as the shoot button's tool tip naming another player.
    g.ice.ActingSlot = slot;
    // Chosen from the list, the shooter goes by his last name.
    g.ice.ActingPlayerName = platform::TrimSpaces(
        g.Sides.SidePlayers[static_cast<std::size_t>(g.flow.PuckSide)][static_cast<std::size_t>(slot)]
            .LastName);
    return engine::CommandResult::Done;
}

GameCoach::ZoomStart GameCoach::Zoom(int index) {
    engine::Game& g = ctx_.game;
    if (g.flow.GameOver) return ZoomStart::NotYourTurn;
    const int local = g.start.NetLocalSide;
    // A local side above 0 marks a network game. The test uses the clock's deciding side, not
    // PuckSide as the coaching commands do.
    if (local > 0 && g.clock.DecidingSide != local) return ZoomStart::NotYourTurn;
    if (!ZoomItemValid(g, index)) {
        // An invalid item also drops a target set earlier, whereas the refusals above leave it
        // standing.
        g.modes.ZoomTarget = engine::Word::None;
        return ZoomStart::Invalid;
    }
    // Manual entry ends: the computer enters every play of the stretch.
    g.modes.ManualEntry = false;
    g.modes.ZoomTarget = ZoomItemTarget(index);
    // Cleared so that a stop reached by an earlier zoom is not taken for the new one's.
    g.modes.ZoomReached = false;
    idle_ = 0;
    return ZoomStart::Started;
}

WatchedGameButton WatchedGameButtonAt(const engine::GameContext& ctx) {
    const engine::Game& g = ctx.game;
    // The setup pointer may be null, so it is tested before it is read; without a setup the game
    // does not count as watched.
    const bool watched = ctx.setup != nullptr && ctx.setup->ViewComputerPlays == 1 &&
                         engine::IsComputerSide(g.Sides, 1) && engine::IsComputerSide(g.Sides, 2) &&
                         g.modes.ZoomTarget == engine::Word::None && !g.modes.FastMode && !g.flow.GameOver;
    if (!watched) return WatchedGameButton::None;
    // A game taken up again after its opening, or a scenario set past it, goes on without
    // waiting for "Start".
    const bool opening =
        !g.Sides.FirstPlayRun ||
        (g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft == engine::play::MinutesPerPeriod(ctx) * 60);
    // With 20-minute periods the opening lasts until a first play has run and the clock of period
    // 1 has left 1200 seconds. A press of "Start" turns the button to Pause before that.
    return opening && !g.control.StartPressed ? WatchedGameButton::Start : WatchedGameButton::Pause;
}

bool GameCoach::ResumeAfterZoom() {
    engine::Game& g = ctx_.game;
    if (!g.modes.ZoomReached) return false;
    // The flag is used up by the press, so a second "Continue" at the same stop returns false.
    g.modes.ZoomReached = false;
    idle_ = 0;
    return true;
}

namespace {

// Availability is not consulted, so a caption can name a unit that SendUnit would refuse.
std::string unitCaption(const engine::Game& g, int side, int unit, bool forwards) {
    const int places = forwards ? 3 : 2;
    // Indexed by place from 1; entry 0 is unused, which makes four entries for a line's three
    // places.
    std::array<std::string, 4> names{};
    const auto s = static_cast<std::size_t>(side);
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const int p =
            forwards ? g.Sides.LineMembership[unit][s][slot] : g.Sides.PairMembership[unit][s][slot];
        if (p >= 1 && p <= places)
            names[static_cast<std::size_t>(p)] =
                platform::TrimSpacesView(g.Sides.SidePlayers[s][static_cast<std::size_t>(slot)].LastName);
    }
    std::string text = (forwards ? "Line " : "Pair ") + std::to_string(unit) + ":";
    for (int p = 1; p <= places; ++p) text += (p == 1 ? " " : "-") + names[static_cast<std::size_t>(p)];
    return text;
}

}  // namespace

std::array<std::string, 5> ForwardLineCaptions(const engine::Game& g, int side) {
    std::array<std::string, 5> out{};
    // An invalid side gives empty captions and is never used as an index.
    if (!engine::play::ValidSide(side)) return out;
    for (int u = 1; u <= kForwardLines; ++u) out[static_cast<std::size_t>(u)] = unitCaption(g, side, u, true);
    return out;
}

std::array<std::string, 4> DefencePairCaptions(const engine::Game& g, int side) {
    std::array<std::string, 4> out{};
    if (!engine::play::ValidSide(side)) return out;
    for (int u = 1; u <= kDefencePairs; ++u)
        out[static_cast<std::size_t>(u)] = unitCaption(g, side, u, false);
    return out;
}

// Options outside a panel's range give no command, so a stray click cannot reach the engine under
// another button's meaning.
std::optional<engine::Command> CommandOfClick(PlayCallPanelKind panel, int option) {
    switch (panel) {
        case PlayCallPanelKind::Balanced:
            // Here the option number travels with the command, which has one id for the whole
            // panel; panels such as Rush give each button an id of its own and pass no number.
            if (option >= 1 && option <= 4) return command(CommandId::OffenseOption, option);
            return {};
        case PlayCallPanelKind::PowerPlay:
            if (option >= 1 && option <= 2) return command(CommandId::PowerPlayOption, option);
            return {};
        case PlayCallPanelKind::ShortHanded:
            if (option >= 1 && option <= 3) return command(CommandId::ShortHandOption, option);
            return {};
        case PlayCallPanelKind::PenaltyShot:
            return option == 1 ? command(CommandId::PenaltyShot) : std::nullopt;
        case PlayCallPanelKind::Shootout:
            return option == 1 ? command(CommandId::Shootout) : std::nullopt;
        case PlayCallPanelKind::EmptyNet:
            if (option == 1) return command(CommandId::EmptyNetShoot);
            if (option == 2) return command(CommandId::EmptyNetAdvance);
            if (option == 3) return command(CommandId::EmptyNetClear);
            return {};
        case PlayCallPanelKind::Rush:
            if (option == 1) return command(CommandId::Rush);
            if (option == 2) return command(CommandId::RushSetup);
            if (option == 3) return command(CommandId::RushClear);
            return {};
        case PlayCallPanelKind::Shooter:
            if (option == 1) return command(CommandId::Shoot);
            if (option == 2) return command(CommandId::Penetrate);
            if (option == 3) return command(CommandId::Pass);
            if (option == 4) return command(CommandId::PassSafe);
            return {};
        case PlayCallPanelKind::Offense:
            // The two ways meet in this panel: 1 to 6 are entries of the play-call list and keep
            // their number, while 7 to 11 are fixed buttons with their own ids.
            if (option >= 1 && option <= 6) return command(CommandId::PlayCallList, option);
            if (option == 7) return command(CommandId::OffenseShoot);
            if (option == 8) return command(CommandId::OffensePass);
            if (option == 9) return command(CommandId::OffenseClear);
            if (option == 10) return command(CommandId::Retreat);
            if (option == 11) return command(CommandId::ContinueOffenseZone);
            return {};
        case PlayCallPanelKind::Window:
            if (option == kCpuOption) return command(CommandId::Cpu);
            if (option == kContinueOption) return command(CommandId::Continue);
            if (option == kTimeoutOption) return command(CommandId::Timeout);
            return {};
        case PlayCallPanelKind::None:
            return {};
    }
    // Each case above returns, so this is reached only by a value that is none of the enumerators.
    return {};
}

PlayCallPanelKind HumanPanelOf(const engine::Game& g, PlayCallPanelKind modelPanel) {
    const int side = g.flow.PuckSide;
    // Checked ahead of the engine's panel, so a computer's rush or shot never opens buttons for
    // the user.
    if (g.flow.GameOver || !engine::play::ValidSide(side) || !engine::IsHumanSide(g.Sides, side))
        return PlayCallPanelKind::None;
    // A rush, a shooter and the offensive zone have their own calls, whatever the strength's
    // panel would be; every other decision answers the model's picture.
    switch (engine::CurrentPlayCallPanel(g)) {
        case engine::PlayCallPanel::Rush:
            return PlayCallPanelKind::Rush;
        case engine::PlayCallPanel::Shooter:
            return PlayCallPanelKind::Shooter;
        case engine::PlayCallPanel::Offense:
            return PlayCallPanelKind::Offense;
        default:
            return modelPanel;
    }
}

std::string OffenseShootCaption(const engine::Game& g) {
    const int n = g.control.ShotPreviewPercent;
    // A negative value means no chance was worked out. Zero is a real chance and is shown, as
    // "7-Shoot 0%".
    return n >= 0 ? "7-Shoot " + std::to_string(n) + "%" : "7-Shoot";
}

std::string OffenseShootToolTip(const engine::Game& g) {
    const int n = g.control.ShotPreviewPercent;
    return n >= 0 ? " " + g.ice.ActingPlayerName + " SOG: " + std::to_string(n) + "% " : std::string();
}

bool RushSetupAllowed(const engine::Game& g) {
    // An invalid side is read as side 1, which keeps the index in range. Equal numbers are enough:
    // 5 against 5 or 4 against 4 may set up, 4 against 5 may not.
    const int off = engine::play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    return g.ice.SkatersOnIce[off] >= g.ice.SkatersOnIce[engine::play::OtherSide(off)];
}

bool GoalieCommandOpen(const engine::Game& g, bool humanDecision, int periodMinutes) {
    if (g.flow.GameOver) return false;
    const engine::Word s = g.flow.PlaySituation;
    // The clock test is an exact match: with 20-minute periods it holds at 1200 seconds and fails
    // at 1199. The same length is applied to whichever period is being played.
    return humanDecision || engine::IsFaceoff(s) || s == engine::Word::OffenseZone ||
           g.clock.PeriodSecondsLeft == periodMinutes * 60 || !g.Sides.FirstPlayRun || g.Sides.ResumePending;
}

engine::LineupProblem LineupProblemOf(const engine::GameContext& ctx, int side,
                                      const std::function<void(engine::GameContext&)>& before) {
    // FindLineupProblem changes the game it judges, so it gets this copy, which is discarded on
    // return.
    auto scratch = std::make_unique<engine::Game>(ctx.game);
    // The dice are copied as well, so a roll during the check does not shift the sequence the real
    // game will draw.
    core::Dice dice = ctx.dice;
    engine::PlayServices services;
    engine::NullGameView view;
    engine::NoWaitService wait;
    // Only the game and the dice are copied in this function; league, era, phrases and setup come
    // from the live context. A `before` callback should therefore confine its changes to the game.
    engine::GameContext check(*scratch, ctx.league, ctx.era, dice, services, view, wait, ctx.phrases,
                              ctx.setup);
    // The parameter defaults to an empty function, and calling an empty std::function throws.
    if (before) before(check);
    return engine::FindLineupProblem(check, side);
}

bool CommandChecksLineup(const engine::Command& command) {
    using engine::CommandId;
    switch (command.id) {
        case CommandId::OffenseOption:
        case CommandId::PowerPlayOption:
        case CommandId::ShortHandOption:
        case CommandId::EmptyNetShoot:
        case CommandId::EmptyNetAdvance:
        case CommandId::EmptyNetClear:
            return true;
        // A command id added later counts as unchecked until it is listed above.
        default:
            return false;
    }
}

engine::KeyContext KeyContextOf(const engine::Game& g) {
    engine::KeyContext k;
    k.panel = engine::CurrentPlayCallPanel(g);
    k.situation = g.flow.PlaySituation;
    // The continue box and a faceoff confirmation answer Enter with Continue.
    k.continueEnabled = g.flow.PlaySituation == engine::Word::ContinueBox;
    // A penalty shot or shootout attempt idles the computer command, so Enter leaves it too.
    k.cpuEnabled =
        g.flow.PlaySituation != engine::Word::Shootout && g.flow.PlaySituation != engine::Word::PenaltyShot;
    // The clamp keeps a stray line count from enabling keys for entries the list cannot have.
    const int entries = std::clamp(g.participants.PlayCallLineCount, 0, engine::kOnIcePositions);
    // After a line change in the zone the keys, like the buttons, leave only the dump.
    const bool zone = g.flow.PlaySituation == engine::Word::OffenseZone;
    // A line change matters to the keys only in the offensive zone; elsewhere the flag is ignored.
    const bool changed = g.flow.LineChangeMade && zone;
    // A league that leaves the zone's calls to the computer hides them, keys and all.
    const bool hidden = !g.control.ZoneCallsOffered && zone;
    // With four entries the keys 1 to 4 answer, but after a line change in the zone, or with the
    // zone's calls hidden, none does.
    k.playCallListEntries = changed || hidden ? 0 : entries;
    k.offenseShootEnabled = !changed && !hidden && g.control.ShootAllowed;
    k.offensePassEnabled = !changed && !hidden && g.control.PassAllowed;
    // The one zone call without the line-change test, as this is the dump that stays open after a
    // change. Hidden calls still close it.
    k.offenseClearEnabled = !hidden && g.control.ClearAllowed;
    k.retreatEnabled = !changed && !hidden && g.control.RetreatAllowed;
    k.shooterPassEnabled = g.control.ShooterPassAllowed;
    k.rushSetupEnabled = RushSetupAllowed(g);
    return k;
}

std::string FinalScoreText(const engine::Game& g, const core::League& league) {
    auto name = [&](int side) {
        const int team = g.Sides.SideTeam[static_cast<std::size_t>(side)];
        // Team numbers start at 1 and index the league's list directly. A side with no valid team
        // is named "Side 1" or "Side 2"; the single-character digit is enough because only those
        // two sides are asked for.
        if (team < 1 || static_cast<std::size_t>(team) >= league.Teams.size())
            return std::string("Side ") + char('0' + side);
        // Converted to a string explicitly because both returns of the lambda must have the same
        // type.
        return std::string(platform::TrimSpacesView(league.Teams[static_cast<std::size_t>(team)].City));
    };
    // The scores are taken from ShownSideScores rather than from the game's score fields, so this
    // line follows whatever that function gives. Entries 1 and 2 are the sides; entry 0 is not
    // read.
    const std::array<int, 3> scores = ShownSideScores(g);
    return "Final: " + name(1) + " " + std::to_string(scores[1]) + ", " + name(2) + " " +
           std::to_string(scores[2]);
}

}  // namespace gamescreen

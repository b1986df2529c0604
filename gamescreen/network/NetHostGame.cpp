#include "gamescreen/network/NetHostGame.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/records/CoachPlan.h"
#include "engine/control/Decisions.h"
#include "engine/control/GameLifecycle.h"
#include "engine/control/PlayCallPanel.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/OnIce.h"
#include "engine/lines/LineupCheck.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/control/GoalieServerChoice.h"
#include "gamescreen/control/RinkSubstitution.h"
#include "gamescreen/network/NetShotLog.h"
#include "platform/RecordCodec.h"

namespace gamescreen {

using engine::Game;

namespace {

constexpr std::size_t kHostRecordSlot = 1500;

void appendSlot(platform::Bytes& out, platform::Bytes image, std::size_t slot) {
    image.resize(slot, 0);
    out.insert(out.end(), image.begin(), image.end());
}

// The call's settings taken into the host's game. The call carries only the pull flag and the
// players on the ice, so a goalie pulled or put back on the client's window is completed here as
// that window completed it on its own side: the goalie who went off remembered, or the extra
// attacker's marks cleared.
void takeCall(engine::GameContext& ctx, int cs, const PlayCallPayload& call) {
    Game& g = ctx.game;
    const auto s = static_cast<std::size_t>(cs);
    const int extraBefore = g.ice.ExtraAttacker[s];
    const int goalieBefore = g.ice.OnIceSlots[s][engine::kOnIcePositions];
    ApplyPlayCall(g, cs, call);
    if (g.ice.ExtraAttacker[s] != extraBefore) AfterGoalieQuickSub(ctx, cs, extraBefore, goalieBefore);
}

}  // namespace

engine::LineupProblem CallLineupProblem(const engine::GameContext& ctx, int clientSide,
                                        const PlayCallPayload& call) {
    return LineupProblemOf(ctx, clientSide,
                           [&](engine::GameContext& check) { takeCall(check, clientSide, call); });
}

NetHostGame::NetHostGame(NetSession& session, NetWaiter& waiter) : session_(session), waiter_(waiter) {}

void NetHostGame::bind(engine::GameContext& ctx, engine::PresenterService& inner) {
    ctx_ = &ctx;
    inner_ = &inner;
    lost_ = false;
}

void NetHostGame::unbind() {
    ctx_ = nullptr;
    inner_ = nullptr;
}

void NetHostGame::markLost() {
    const bool first = !lost_;
    lost_ = true;
    if (first && lostNotice) lostNotice();
}

void NetHostGame::DecisionWaiting(engine::GameContext& ctx) {
    // The loop rests: a decision point still held for the window goes now.
    sendHeldBox();
    if (pendingCall_) {
        const NetFrame frame = *std::exchange(pendingCall_, std::nullopt);
        std::string error;
        if (!runPlayCall(frame, error) && !error.empty()) session_.Tell(error);
        return;
    }
    if (!callAnswered_) sendPlayBoxNow(ctx);
}

void NetHostGame::SendGameDone() {
    sendHeldBox();
    if (session_.status() == NetSession::Status::Connected) session_.Send(NetKind::GameDone);
}

bool NetHostGame::SendGameStart(int clientSide) {
    if (ctx_ == nullptr || (clientSide != 1 && clientSide != 2)) return false;
    Game& g = ctx_->game;
    const NetSides sides{clientSide, 3 - clientSide};
    std::string error;
    const auto gameData = EncodeGameData(FillGameData(g, sides, ctx_->league.CalendarYear), error);
    if (!gameData) {
        session_.Tell(error);
        return false;
    }
    session_.NetClientSide = sides.NetClientSide;
    session_.NetHostSide = sides.NetHostSide;
    g.start.NetHost = true;
    g.start.NetClient = false;
    g.start.NetLocalSide = sides.NetHostSide;
    // The client's side is coached over the wire: the host's loop stops at its decisions.
    g.Sides.SideControl[clientSide] = "H";
    lost_ = false;

    sendHeldBox();
    session_.Send(NetKind::GameData, *gameData);
    platform::Bytes teams;
    for (int s = 1; s <= 2; ++s)
        appendSlot(teams,
                   platform::packRecord(ctx_->league.Teams.at(static_cast<std::size_t>(g.Sides.SideTeam[s]))),
                   kHostRecordSlot);
    session_.Send(NetKind::TeamGameData, teams);
    platform::Bytes players;
    players.reserve(100 * kHostRecordSlot);
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= core::kSideSlots; ++k)
            appendSlot(players, platform::packRecord(g.Sides.SidePlayers[s][k]), kHostRecordSlot);
    session_.Send(NetKind::PlayerGameData, players);
    const auto team = static_cast<std::size_t>(g.Sides.SideTeam[clientSide]);
    platform::Bytes plan;
    if (team < ctx_->league.Plans.size()) plan = platform::packRecord(ctx_->league.Plans[team]);
    session_.Send(NetKind::TeamCoachData, plan);
    // The decision point the game start opened: it opens the client's game screen.
    sendPlayBoxNow(*ctx_);
    return true;
}

void NetHostGame::SendGameUpdate(engine::GameContext& ctx) {
    // While the host runs on to a stop point nothing is sent; the first play after it sends all.
    if (!ctx.game.start.NetHost || ctx.game.modes.ZoomTarget != engine::Word::None) return;
    if (session_.status() != NetSession::Status::Connected) return;
    platform::Bytes update = EncodeUpdate(FillUpdate(ctx.game));
    ++updatesSent;
    // The update that follows a decision point waiting for the window goes after it.
    if (heldBox_) {
        heldUpdates_.push_back(std::move(update));
        return;
    }
    session_.Send(NetKind::Update, update);
}

void NetHostGame::SendPlayBox(engine::GameContext& ctx) {
    sendHeldBox();
    if (!ctx.game.start.NetHost || ctx.game.flow.GameOver) return;
    if (session_.status() != NetSession::Status::Connected) return;
    PlayBoxPayload box = FillPlayBox(ctx.game);
    // Only this machine's engine plays by the rule; the client keeps its own league's rules.
    box.OffenseZonePlayCallsRule = ctx.rules().OffensiveZonePlayCalls;
    // A league that lets a side change after its icing locks nobody.
    if (ctx.rules().LineChangesOnIcing == 1) box.LineChangeLocked = 0;
    heldBox_ = std::move(box);
    callAnswered_ = true;
    pendingCall_.reset();
    // Without a window the decision point goes at once.
    if (!markerPlaces) sendHeldBox();
}

void NetHostGame::DecisionOffered(engine::GameContext& ctx) {
    // The decision point waits for the window's paint, which comes after the decision is offered:
    // it goes with the buttons the decision drew.
    if (heldBox_) FillDecisionButtons(*heldBox_, ctx.game);
}

void NetHostGame::sendPlayBoxNow(engine::GameContext& ctx) {
    SendPlayBox(ctx);
    sendHeldBox();
}

void NetHostGame::sendHeldBox() {
    if (!heldBox_) return;
    PlayBoxPayload box = std::move(*heldBox_);
    heldBox_.reset();
    std::vector<platform::Bytes> updates = std::exchange(heldUpdates_, {});
    if (session_.status() != NetSession::Status::Connected) return;
    if (markerPlaces) markerPlaces(box);
    session_.Send(NetKind::PlayBox, EncodePlayBox(box));
    ++playBoxesSent;
    for (const platform::Bytes& update : updates) session_.Send(NetKind::Update, update);
}

void NetHostGame::WindowPainted() { sendHeldBox(); }

bool NetHostGame::waitForAck(const bool& flag, const char* what, std::chrono::milliseconds bound) {
    const bool connected = session_.status() == NetSession::Status::Connected;
    if (connected &&
        waiter_.WaitFor([&] { return flag || session_.status() != NetSession::Status::Connected; }, bound) &&
        flag)
        return true;
    if (lost_) return false;  // already told
    if (session_.status() == NetSession::Status::Connected) {
        // Connected but silent past the bound: the game cannot go on, so the connection ends.
        const std::string why = std::string("The other machine did not confirm the play (") + what +
                                ") within " + std::to_string(bound.count() / 1000) +
                                " seconds; the network game is ended.";
        session_.Disconnect();
        session_.Tell(why);
    }
    markLost();
    return false;
}

void NetHostGame::sendPlayByPlay(engine::GameContext& ctx) {
    std::string error;
    PlayByPlayPayload play = FillPlayByPlay(ctx.game);
    if (playShots)
        if (const ShotLog* shots = playShots()) FillShotTables(play, *shots);
    const auto bytes = EncodePlayByPlay(play, error);
    if (!bytes) {
        session_.Tell(error);
        return;
    }
    sendHeldBox();
    session_.Send(NetKind::PlayByPlay, *bytes);
    session_.OpponentReady = false;
}

void NetHostGame::Presenter::ShowPlayResult(engine::GameContext& ctx) {
    NetHostGame& h = host_;
    engine::PresenterService& inner = h.inner_ != nullptr ? *h.inner_ : *this;
    if (&inner == this || !ctx.game.start.NetHost || h.lost_ ||
        h.session_.status() != NetSession::Status::Connected) {
        if (&inner != this) inner.ShowPlayResult(ctx);
        return;
    }
    h.PbpReceivedAck = h.PbpViewedAck = false;
    // The narration goes first: the presenter below may empty the buffers.
    h.sendPlayByPlay(ctx);
    h.waitForAck(h.PbpReceivedAck, "received", h.ackBound);
    inner.ShowPlayResult(ctx);
    // The client's user may stand over a shot of his own side before it flies.
    if (!h.lost_) h.waitForAck(h.PbpViewedAck, "shown", h.viewedBound);
}

bool NetHostGame::runPlayCall(const NetFrame& frame, std::string& error) {
    const auto call = DecodePlayCall(frame.payload, error);
    if (!call) return false;
    if (ctx_ == nullptr || !ctx_->game.start.NetHost || ctx_->game.flow.GameOver) {
        error = "no network game is being played";
        return false;
    }
    engine::GameContext& ctx = *ctx_;
    Game& g = ctx.game;
    // A refused call leaves the client's decision open: it gets the decision point again.
    const auto refused = [&] {
        sendPlayBoxNow(ctx);
        return false;
    };
    const int cs = session_.NetClientSide;
    if (cs != 1 && cs != 2) {
        error = "the client has no side";
        return false;
    }
    // The computer's shooter waits for the client's user: his press sends the attempt on.
    const engine::Word waiting = g.flow.PlaySituation;
    if (g.control.ShootoutContinueShown && callAnswered_ && engine::play::OtherSide(g.flow.PuckSide) == cs &&
        call->Call == NetWordCall(waiting) &&
        (waiting == engine::Word::Shootout || waiting == engine::Word::PenaltyShot)) {
        const auto press = [this, &ctx] {
            ++callsRun;
            callAnswered_ = false;
            lastCallRun = "PenaltyShootoutContinueClicked";
            engine::PenaltyShootoutContinueClicked(ctx);
        };
        if (!runCall)
            press();
        else if (!runCall(press))
            pendingCall_ = frame;
        return true;
    }
    // The peer coaches its own side only, and only when that side's decision point has gone out
    // and is still open: a call at any other time would play the host's turn for it.
    if (g.clock.DecidingSide != cs || !callAnswered_) {
        error =
            "a play call of side " + std::to_string(cs) + " came while " +
            (g.clock.DecidingSide != cs ? "side " + std::to_string(g.clock.DecidingSide) + " was to decide"
                                        : std::string("no decision point of its was open"));
        return false;
    }
    // The acting player the host's own decision point named comes back unchanged (he may be one
    // already sent off); any other must be dressed.
    if (call->ActingSlot > 0 && call->ActingSlot != g.ice.ActingSlot &&
        g.Sides.AvailableFlags[cs][call->ActingSlot] == 1) {
        error = "the acting player is not dressed";
        return refused();
    }
    // The lineup is checked on a scratch copy of the game: the check itself sets the strength and
    // empties the places it leaves vacant, which the host's game must not see before the call runs.
    // "CPU" hands the decision, lineup included, to the host's computer coach, which repairs it.
    if (call->Call != kNetCpuCall && CallLineupProblem(ctx, cs, *call) != engine::LineupProblem::None) {
        error = "the client's lineup is not valid";
        return refused();
    }
    const auto run = [&] { dispatchCall(ctx, cs, *call); };
    if (runCall) {
        // Busy: the call runs when the loop next rests, unless a newer decision point goes out.
        if (!runCall(run)) pendingCall_ = frame;
    } else {
        run();
    }
    return true;
}

void NetHostGame::dispatchCall(engine::GameContext& ctx, int cs, const PlayCallPayload& call) {
    Game& g = ctx.game;
    takeCall(ctx, cs, call);
    ++callsRun;
    callAnswered_ = false;
    // "CPU" and the teammate's pick name the host's routine; every other call is a game word.
    if (call.Call == kNetCpuCall) {
        // The host's own "CPU" command: the coach's step for the human side.
        lastCallRun = "CPUcommandCalled";
        engine::CPUcommandCalled(ctx);
        return;
    }
    if (call.Call == kNetTeammatePickCall) {
        lastCallRun = "PlayCallListDoubleClickCalled";
        // A pick of a teammate ends a won draw's set play, as the pick on one machine does.
        g.marks.FaceoffDrawShot = false;
        g.participants.QuickPlayOffDraw = 0;
        engine::PlayCallListDoubleClickCalled(ctx);
        return;
    }
    using engine::Word;
    switch (call.Call.word) {
        case Word::Continue:
            lastCallRun = "ContinueRoutine";
            engine::ContinueRoutine(ctx);
            break;
        case Word::TimeoutCall:
            lastCallRun = "TimeoutCalled";
            engine::TimeoutCalled(ctx);
            break;
        case Word::Shoot:
            // Against an empty net the call is the empty-net panel's, as on one machine.
            if (engine::CurrentPlayCallPanel(g) == engine::PlayCallPanel::EmptyNet) {
                lastCallRun = "EmptyNetShootCommandCalled";
                engine::EmptyNetShootCommandCalled(ctx);
            } else if (engine::IsFaceoff(g.flow.PlaySituation) && session_.NetHostSide == 2) {
                lastCallRun = "ContinueRoutine";
                engine::ContinueRoutine(ctx);
            } else {
                // The client's shot is the routine one machine runs: it ends a won draw's set play.
                lastCallRun = "ShootCalled";
                engine::ShootCalled(ctx);
            }
            break;
        case Word::Penetrate:
            lastCallRun = "PenetrateCalled";
            engine::PenetrateCalled(ctx);
            break;
        case Word::Rush:
        case Word::Pass:
        case Word::PassSafe:
        case Word::DumpChase:
        case Word::SkatePass:
            lastCallRun = "RunPlay";
            engine::RunPlay(ctx);
            break;
        case Word::Advance:
            lastCallRun = "EmptyNetAdvanceCommandCalled";
            engine::EmptyNetAdvanceCommandCalled(ctx);
            break;
        case Word::Retreat:
            lastCallRun = "OffenseCalledRetreat";
            engine::OffenseCalledRetreat(ctx);
            break;
        case Word::Clear:
            if (engine::CurrentPlayCallPanel(g) == engine::PlayCallPanel::EmptyNet) {
                lastCallRun = "EmptyNetClearCommandCalled";
                engine::EmptyNetClearCommandCalled(ctx);
                break;
            }
            [[fallthrough]];
        case Word::Balanced:
        case Word::Safe:
        case Word::Aggressive:
        case Word::DrawForward:
        case Word::DrawBack:
        case Word::Normal:
            lastCallRun = "OffenseCommandClicked";
            engine::OffenseCommandClicked(ctx);
            break;
        case Word::Shootout:
            lastCallRun = "ShootoutCommandClicked";
            engine::ShootoutCommandClicked(ctx);
            break;
        case Word::PenaltyShot:
            lastCallRun = "PenaltyShotCommandClicked";
            engine::PenaltyShotCommandClicked(ctx);
            break;
        default:
            lastCallRun.clear();  // an unknown word: the settings are taken, nothing runs
            break;
    }
}

bool NetHostGame::Received(NetSession&, const NetFrame& frame, std::string& error) {
    switch (frame.kind) {
        case NetKind::ClientReceivedPbp:
            PbpReceivedAck = true;
            return true;
        case NetKind::ClientViewedPbp:
            PbpViewedAck = true;
            return true;
        case NetKind::PlayCall:
            return runPlayCall(frame, error);
        case NetKind::ClientCoach: {
            if (ctx_ == nullptr) return true;
            const int cs = session_.NetClientSide;
            const auto team =
                cs == 1 || cs == 2 ? static_cast<std::size_t>(ctx_->game.Sides.SideTeam[cs]) : 0;
            if (team == 0 || team >= ctx_->league.Plans.size()) {
                error = "no client team to take the game plan for";
                return false;
            }
            // The plan is checked as an imported plan file is: a plan that names another team
            // (or none) is damaged or meant for another game, and the host keeps its own copy.
            const auto coach = core::ReadCoachPlan(frame.payload);
            const int named = coach ? coach->team : 0;
            if (!coach || core::CheckCoachPlanTeam(named, ctx_->league.Plans, static_cast<int>(team)) !=
                              core::CoachPlanFit::Fits) {
                session_.SendChat(kNetPlanRefusedChat);
                error = "the game plan it sent for team " + std::to_string(team) + " names team " +
                        std::to_string(named) + "; the host's copy of that plan stays in use";
                return false;
            }
            // Its fields are held to what a plan read from the league's own file holds.
            if (const std::optional<std::string> fault = core::CoachPlanFault(coach->plan)) {
                session_.SendChat(kNetPlanRefusedChat);
                error = "the game plan it sent for team " + std::to_string(team) + " is damaged (" + *fault +
                        "); the host's copy of that plan stays in use";
                return false;
            }
            ctx_->league.Plans[team] = coach->plan;
            return true;
        }
        case NetKind::ClientGoalieSub: {
            const int slot = GoalieSubSlot(frame.payload);
            if (slot < 1 || slot > core::kSideSlots) {
                error = "goalie substitute slot out of range";
                return false;
            }
            if (ctx_ == nullptr || ctx_->game.penalty.GoalieServerSide != session_.NetClientSide) {
                error = "no goalie penalty of the client's side to serve";
                return false;
            }
            // The client's user chose who serves, as the goalie-penalty window does on one machine.
            if (ChooseGoalieServerSlot(ctx_->game, slot) == GoalieServerOutcome::NoSkater) {
                error = "the goalie substitute was not on the ice";
                return false;
            }
            return true;
        }
        default:
            return true;
    }
}

void NetHostGame::ConnectionLost(NetSession&) { markLost(); }

void NetHostGame::EndLostGame() {
    if (ctx_ == nullptr) return;
    engine::AbandonGame(*ctx_);
    lost_ = false;
}

}  // namespace gamescreen

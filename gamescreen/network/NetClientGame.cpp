#include "gamescreen/network/NetClientGame.h"

#include <exception>
#include <fstream>
#include <utility>

#include "core/records/CoachPlan.h"
#include "core/teamload/SideRatings.h"
#include "core/teamload/SideSetup.h"
#include "engine/control/Decisions.h"
#include "engine/control/GameLifecycle.h"
#include "engine/driver/GamePreparation.h"
#include "gamescreen/network/NetFrames.h"
#include "gamescreen/network/NetShotLog.h"
#include "platform/RecordCodec.h"
#include "season/GameInProgress.h"

namespace gamescreen {

namespace {

constexpr std::size_t kRecordSlot = 1500;

platform::Bytes slotOf(const platform::Bytes& payload, std::size_t index, std::size_t size) {
    return platform::Bytes(payload.begin() + static_cast<long>(index * size),
                           payload.begin() + static_cast<long>((index + 1) * size));
}

}  // namespace

NetClientGame::NetClientGame(NetSession& session, const core::League& ownLeague, const core::EraTable& era,
                             const core::SetupRecord* setup)
    : session_(session),
      setup_(setup),
      ctx_(*game_, league_, era, dice_, services_, view_, wait_, nullptr, setup) {
    league_.LeagueFolder = ownLeague.LeagueFolder;
    league_.Rules = ownLeague.Rules;
    league_.Teams.resize(core::kTeamTableSize);
    league_.Plans.resize(core::kTeamTableSize);
}

bool NetClientGame::Received(NetSession& session, const NetFrame& frame, std::string& error) {
    engine::Game& g = *game_;
    switch (frame.kind) {
        case NetKind::GameData: {
            const auto p = DecodeGameData(frame.payload, error);
            if (!p) return false;
            // A new game: the per-game state starts afresh (the host's preparation is what counts).
            auto fresh = std::make_unique<engine::PerGameState>();
            static_cast<engine::PerGameState&>(g) = *fresh;
            ApplyGameData(g, *p);
            // The side's bench starts as any game's does: the host's engine changes its lines by
            // itself as the options sent with each call say, and they start as the rules give them.
            engine::SetBenchOptions(g, league_.Rules.LeagueRules);
            g.Sides.GameInProgress = true;
            g.Sides.FirstPlayRun = false;
            for (int s = 1; s <= 2; ++s) g.Sides.SideControl[s] = s == p->NetClientSide ? "H" : "C";
            session.NetClientSide = p->NetClientSide;
            session.NetHostSide = p->NetHostSide;
            session.NetClient = true;
            session.OpponentReady = true;
            session.RolesChanged();
            NetGameEnded = false;
            gameScreenOpen = false;
            gameDoneReceived = false;
            ++gamesStarted;
            return true;
        }
        case NetKind::TeamGameData:
            for (int s = 1; s <= 2; ++s) {
                const auto team = static_cast<std::size_t>(g.Sides.SideTeam[s]);
                if (team < 1 || team >= league_.Teams.size()) {
                    error = "team data before the game set-up";
                    return false;
                }
            }
            for (int s = 1; s <= 2; ++s)
                league_.Teams[static_cast<std::size_t>(g.Sides.SideTeam[s])] =
                    platform::unpackRecord<core::TeamRecord>(
                        slotOf(frame.payload, static_cast<std::size_t>(s - 1), kRecordSlot));
            return true;
        case NetKind::PlayerGameData:
            for (int s = 1; s <= 2; ++s)
                for (int k = 1; k <= core::kSideSlots; ++k)
                    g.Sides.SidePlayers[s][k] = platform::unpackRecord<core::PlayerRecord>(
                        slotOf(frame.payload, static_cast<std::size_t>((s - 1) * core::kSideSlots + k - 1),
                               kRecordSlot));
            // Plain records: their era-adjusted ice time and scoring and fight rates, and the
            // names the screen and the narration give the players, are worked out here as the
            // host's load worked them out; the ratings of the units on the ice read them.
            for (int s = 1; s <= 2; ++s) {
                core::TeamLoad load{league_, ctx_.era,          dice_,           g.Sides, g.Sides.SideTeam[s],
                                    s,       g.start.GameMonth, g.start.GameDay, {}};
                core::ComputeEraRatings(load);
                core::BuildPlayerDisplayNames(load);
            }
            session.SendReady();
            return true;
        case NetKind::TeamCoachData:
        case NetKind::ClientCoach: {
            const int cs = session.NetClientSide;
            if (cs != 1 && cs != 2) {
                error = "game plan before the game set-up";
                return false;
            }
            const int team = g.Sides.SideTeam[cs];
            if (frame.kind == NetKind::ClientCoach) {
                // A plan image names its team, as a plan file does: one that names another team
                // (or none) is damaged or meant for another game, and the client keeps its copy.
                const auto coach = core::ReadCoachPlan(frame.payload);
                const int named = coach ? coach->team : 0;
                if (!coach ||
                    core::CheckCoachPlanTeam(named, league_.Plans, team) != core::CoachPlanFit::Fits) {
                    error = "the game plan it sent for team " + std::to_string(team) + " names team " +
                            std::to_string(named);
                    return false;
                }
            }
            league_.Plans[static_cast<std::size_t>(team)] =
                platform::unpackRecord<core::GamePlanRecord>(frame.payload);
            // The client's side plays its plan's tactics until its user changes them.
            if (frame.kind == NetKind::TeamCoachData) ctx_.participants.SetComputerTactics(ctx_, cs);
            return true;
        }
        case NetKind::PlayBox: {
            if (g.flow.GameOver) return true;
            const auto p = DecodePlayBox(frame.payload, error);
            if (!p) return false;
            ApplyPlayBox(g, *p);
            MarkerX = p->MarkerX;
            MarkerY = p->MarkerY;
            playStartPeriod_ = g.clock.CurrentPeriod;
            playStartSeconds_ = g.clock.PeriodSecondsLeft;
            ++playBoxesTaken;
            // Runs for every decision point, whatever else arrived with it.
            gameScreenOpen = true;
            g.Sides.FirstPlayRun = true;
            if (playBoxArrived) playBoxArrived();
            return true;
        }
        case NetKind::Update: {
            const auto p = DecodeUpdate(frame.payload, error);
            if (!p) return false;
            ApplyUpdate(g, *p);
            ++updatesTaken;
            if (updateArrived && !g.flow.GameOver) updateArrived();
            if (!GameEndRunning && g.flow.GameOver && !NetGameEnded) endGameLocally();
            return true;
        }
        case NetKind::PlayByPlay: {
            // A play after the game's end is dropped unanswered.
            if (g.flow.GameOver) return true;
            const auto p = DecodePlayByPlay(frame.payload, error);
            if (!p) return false;
            ApplyPlayByPlay(g, *p);
            // The play ran from the decision point's clock to the clock the update left (to the
            // period's end when the period changed): the headline tells a play begun with the
            // clock full by it.
            g.clock.PlayTime = playStartPeriod_ == g.clock.CurrentPeriod
                                   ? playStartSeconds_ - g.clock.PeriodSecondsLeft
                                   : playStartSeconds_;
            ApplyShotTables(shots_, *p);
            session.OpponentReady = false;
            session.Send(NetKind::ClientReceivedPbp);
            if (presentPlay) presentPlay();
            session.Send(NetKind::ClientViewedPbp);
            return true;
        }
        case NetKind::GameDone:
            // The game is over for both machines: the connection stays, and this machine is its
            // own again (its menus open) until the host starts the next game.
            gameDoneReceived = true;
            session.NetClient = false;
            session.NetHost = false;
            session.NetClientSide = 0;
            session.NetHostSide = 0;
            session.RolesChanged();
            return true;
        default:
            return true;
    }
}

void NetClientGame::endGameLocally() {
    // Each step goes on whatever the one before it met.
    NetGameEnded = true;
    GameEndRunning = true;
    ++gamesEnded;
    engine::Game& g = *game_;
    g.start.NetClient = false;
    g.start.NetHost = false;
    g.start.NetLocalSide = 0;
    g.Sides.GameInProgress = false;
    session_.NetClientSide = 0;
    session_.NetHostSide = 0;
    const bool boxAtEnd = setup_ != nullptr && setup_->AutoDisplayBoxAfterGame == 1;
    if (boxAtEnd) {
        try {
            season::InProgressSave save;
            save.ScreenVisible = true;
            const std::vector<std::string> lines = season::SaveStoredGameNow(ctx_, "TempBox", save);
            boxLines.clear();
            std::ofstream report(league_.LeagueFolder / "PVN.txt", std::ios::binary | std::ios::trunc);
            for (std::size_t i = 0; i < lines.size() && i < 150; ++i) {
                std::string line = lines[i].substr(0, 115);
                while (!line.empty() && line.back() == ' ') line.pop_back();
                report << line << "\r\n";
                boxLines.push_back(std::move(line));
            }
        } catch (const std::exception& e) {
            session_.Tell(std::string("The box score of the network game could not be written: ") + e.what());
        }
        if (showBoxScore) showBoxScore();
    } else if (showGameFinished) {
        showGameFinished();
    }
    GameEndRunning = false;
    gameScreenOpen = false;
    g.Sides.FirstPlayRun = false;
    g.flow.GameOver = false;
}

void NetClientGame::ConnectionLost(NetSession&) {
    engine::Game& g = *game_;
    if (!g.Sides.GameInProgress && !gameScreenOpen) return;
    engine::AbandonGame(ctx_);
    gameScreenOpen = false;
}

void NetClientGame::SendPlayCall(engine::Word word) {
    const int cs = session_.NetClientSide;
    if (cs != 1 && cs != 2) return;
    if (game_->flow.GameOver) return;
    session_.Send(NetKind::PlayCall, EncodePlayCall(FillPlayCall(*game_, cs, word)));
}

void NetClientGame::SendPlayCall(const NetCall& call) {
    const int cs = session_.NetClientSide;
    if (cs != 1 && cs != 2) return;
    engine::Game& g = *game_;
    if (g.flow.GameOver) return;
    PlayCallPayload p = FillPlayCall(g, cs, engine::Word::Empty);
    p.Call = call;
    session_.Send(NetKind::PlayCall, EncodePlayCall(p));
}

bool NetClientGame::ContinueShootout() {
    engine::Game& g = *game_;
    if (!g.control.ShootoutContinueShown || g.flow.GameOver) return false;
    // The engine's press only names the call here; the host takes the attempt.
    g.control.NetPlayCallWord = engine::Word::Empty;
    engine::PenaltyShootoutContinueClicked(ctx_);
    const engine::Word call = std::exchange(g.control.NetPlayCallWord, engine::Word::Empty);
    if (call == engine::Word::Empty) return false;
    SendPlayCall(call);
    return true;
}

void NetClientGame::SendClientCoach() {
    const int cs = session_.NetClientSide;
    if (cs != 1 && cs != 2) return;
    const auto team = static_cast<std::size_t>(game_->Sides.SideTeam[cs]);
    // The plan names its team, as a plan file does: the host takes it only for this team, and
    // only as a load of it would leave it (the strategy window keeps its rotation as 255).
    core::GamePlanRecord plan = league_.Plans[team];
    core::HoldLineRotation(plan);
    session_.Send(NetKind::ClientCoach, core::CoachPlanImage(plan, static_cast<int>(team)));
}

void NetClientGame::SendGoalieSub(int slot) {
    if (slot < 1 || slot > core::kSideSlots || game_->flow.GameOver) return;
    session_.Send(NetKind::ClientGoalieSub, GoalieSubPayload(slot));
}

void ApplyDecisionButtons(engine::Game& g, const PlayBoxPayload& p) {
    engine::ControlState& c = g.control;
    c.ClearAllowed = p.ClearAllowed != 0;
    c.PassAllowed = p.PassAllowed != 0;
    c.ShootAllowed = p.ShootAllowed != 0;
    c.RetreatAllowed = p.RetreatAllowed != 0;
    c.ShooterPassAllowed = p.ShooterPassAllowed != 0;
    c.ShotPreviewPercent = p.ShotPreviewPercent;
    c.ShotBand = p.ShotBand;
    // The host's league rule on the zone's calls is the one its engine plays by.
    c.ZoneCallsOffered = p.OffenseZonePlayCallsRule == 1;
}

}  // namespace gamescreen

#pragma once
// The client's part of a network game. The client never runs the engine: it keeps the host's
// teams, players and game plan in a network-game context of its own (a league of its own in
// memory, never saved), takes the decision points, game state and plays the host sends, sends
// its user's calls, and ends the game on its side once when the host's game is over.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "engine/game/GameContext.h"
#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetSession.h"
#include "gamescreen/video/ShotLog.h"

namespace gamescreen {

class NetClientGame : public NetGameHandler {
public:
    // `ownLeague`: the client's league, of which only the rules and the folder (for the report file
    // and the temporary box score) are used.
    NetClientGame(NetSession& session, const core::League& ownLeague, const core::EraTable& era,
                  const core::SetupRecord* setup = nullptr);

    bool Received(NetSession& session, const NetFrame& frame, std::string& error) override;
    void ConnectionLost(NetSession& session) override;

    // The user's decision: the call word and the client's settings go to the host.
    void SendPlayCall(engine::Word word);
    // A call that names a host routine ("CPU"), or any call as the message carries it.
    void SendPlayCall(const NetCall& call);
    // The press that sends the host's waiting computer shooter on; false when none waits.
    bool ContinueShootout();
    // The client's game plan changed (roster Exit, strategy Save).
    void SendClientCoach();
    // The skater (roster slot) the client's coach chose to serve his goalie's penalty.
    void SendGoalieSub(int slot);

    engine::Game& game() { return *game_; }
    engine::GameContext& context() { return ctx_; }
    core::League& netLeague() { return league_; }
    // The shot-video log of the last play received, as the host logged it.
    ShotLog& shotLog() { return shots_; }

    // After every decision point: open the game screen on the first, set up the decision point.
    std::function<void()> playBoxArrived;
    // The game state after a play, a period's change or the game's end (the scoreboard follows).
    std::function<void()> updateArrived;
    // A play to present; the client's acknowledgement that it was shown follows its return.
    std::function<void()> presentPlay;
    // The game-finished window (when the box score is not shown at the game's end).
    std::function<void()> showGameFinished;
    // The box score report at the game's end (PVN.txt written: its lines are `boxLines`).
    std::function<void()> showBoxScore;
    std::vector<std::string> boxLines;

    bool NetGameEnded = false;
    bool GameEndRunning = false;
    bool gameScreenOpen = false;
    int playBoxesTaken = 0;
    // Where the host's window showed the markers at the last decision point (fractions, 0 none).
    NetPerPosition<double> MarkerX{};
    NetPerPosition<double> MarkerY{};
    int updatesTaken = 0;
    int gamesEnded = 0;
    int gamesStarted = 0;  // the games of the session whose start has come
    bool gameDoneReceived = false;

private:
    void endGameLocally();

    NetSession& session_;
    const core::SetupRecord* setup_;
    core::League league_;
    core::Dice dice_;
    engine::PlayServices services_;
    engine::NullGameView view_;
    engine::NoWaitService wait_;
    std::unique_ptr<engine::Game> game_ = std::make_unique<engine::Game>();
    ShotLog shots_;
    // The period and its seconds left at the last decision point: where the next play began.
    int playStartPeriod_ = 0;
    int playStartSeconds_ = 0;
    engine::GameContext ctx_;
};

}  // namespace gamescreen

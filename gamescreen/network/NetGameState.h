#pragma once
// Between the game state and the network payloads: what the host puts into each message from
// its game, and what the client (or, for a play call, the host) takes from it. Values the game
// keeps under another name travel in the payload's field for them; a payload field the game has
// no value for travels as zero and is not applied.
#include "engine/game/Game.h"
#include "gamescreen/network/NetPayloads.h"

namespace gamescreen {

// Who coaches which side of a network game, the same on both machines.
struct NetSides {
    int NetClientSide = 0;
    int NetHostSide = 0;
};

// `seasonYear`: the league's calendar year, the year of the season's autumn months.
GameDataPayload FillGameData(const engine::Game& g, const NetSides& sides, int seasonYear = 0);
void ApplyGameData(engine::Game& g, const GameDataPayload& p);

PlayCallPayload FillPlayCall(const engine::Game& g, int clientSide, engine::Word word);
// The client's settings for its side, applied on the host before the call runs.
void ApplyPlayCall(engine::Game& g, int clientSide, const PlayCallPayload& p);

PlayBoxPayload FillPlayBox(const engine::Game& g);
// The zone's and the shooter's buttons the decision offers, with the figures on them: the host
// drew them, and the client's user is offered the same (NetHostGame.cpp, NetClientGame.cpp).
void FillDecisionButtons(PlayBoxPayload& p, const engine::Game& g);
void ApplyDecisionButtons(engine::Game& g, const PlayBoxPayload& p);
void ApplyPlayBox(engine::Game& g, const PlayBoxPayload& p);

UpdatePayload FillUpdate(const engine::Game& g);
void ApplyUpdate(engine::Game& g, const UpdatePayload& p);

PlayByPlayPayload FillPlayByPlay(const engine::Game& g);
void ApplyPlayByPlay(engine::Game& g, const PlayByPlayPayload& p);

NetStatEntry StatEntryOf(const core::StatBlockRecord& b);
void ApplyStatEntry(core::StatBlockRecord& b, const NetStatEntry& e);

}  // namespace gamescreen

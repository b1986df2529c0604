#pragma once
// The league's score ticker during a game: a snapshot of the game as it stands, appended to the
// league's ticker file at random moments of league and playoff games (the play driver's call).
namespace engine {

struct GameContext;

// Appends the snapshot ("HkTicker" in the league folder), the game's ticker note rewritten by the
// note rules first and its ticker counter raised. A snapshot the file refuses is dropped: the game
// goes on without it.
void AppendGameTickerRecord(GameContext& ctx);

}  // namespace engine

#pragma once
// What the end of a game shows, on the game window or without it: the box score of the game as
// it stands, and how the game is named in its box score and stored copies.
#include <QWidget>

#include "core/Session.h"
#include "engine/game/GameContext.h"
#include "season/GameInProgress.h"
#include "season/GamePosting.h"

namespace shell {

// How the game as it stands is named in its box score and stored copies.
season::InProgressSave InProgressSaveOf(const engine::Game& game, const core::Program& program);

// The box score of the game so far (`over`: the game has ended), routed as any box score
// report; the game is only read. A game that has been posted shows its box score as posted:
// the stored game names its film and holds its stars as the league keeps them.
bool ShowGameBoxScore(core::Session& session, engine::GameContext& ctx, bool over, QWidget* parent,
                      const season::PostingOutcome* posted = nullptr);

// The game window's "Box": the game as it stands is written as the scratch stored game
// season::kGameScreenBoxFile, and the box score read back from it is routed as "BOX" (a posted game's
// as posted). The game is only read.
bool ShowScratchBoxScore(core::Session& session, engine::GameContext& ctx, bool over, QWidget* parent,
                         const season::PostingOutcome* posted = nullptr);

}  // namespace shell

#pragma once
// The game player of the program: loads both teams into the game's sides, prepares and begins
// the game and plays it to its end with no window (engine::PlayGameHeadless); the engine's end of
// game posts it through the posting clock seam.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "season/GamePlayer.h"

namespace engine {
struct Game;
class PlayServices;
}  // namespace engine

namespace season {

class PostingClockService;

class EngineGamePlayer : public GamePlayer {
public:
    // `phrases`, `setup` and `monthNames` may be null (no narration phrases, default settings,
    // no month names in film file names). Everything named must outlive the player.
    EngineGamePlayer(core::League& league, const core::EraTable& era, core::Dice& dice,
                     const core::PhraseTable* phrases = nullptr, const core::SetupRecord* setup = nullptr,
                     const core::SeasonMonthNameList* monthNames = nullptr);
    ~EngineGamePlayer() override;

    PlayedGameOutcome PlayAndPost(const GameToPlay& game) override;

    // The date the posting stamps on its records ("MM-DD-YYYY"); today's date unless set.
    std::string EntryDate;
    // The folder of the records book kept across all leagues (the data root's hockey folder);
    // unset, only the league's own book takes the games.
    void SetAllTimeRecordsFolder(const std::filesystem::path& folder);

    // The seams the games run with (engine/game/GameContext.h): a front end or a test puts its
    // own object in one place and leaves the other defaults.
    engine::PlayServices& Services() { return *services_; }

    // Plays the rest of a game whose sides the user took over between two plays (the autoplay
    // window's Join): the same game state and seams, neither prepared nor begun again; returns
    // once the game is over or was left. Unset: such a game stops where it was.
    std::function<void(engine::Game& game, engine::PlayServices& services)> TakeOver;

    // The game just played (its sides, score and statistics), for a caller that shows it.
    const engine::Game& LastGame() const { return *game_; }
    // The posting that the game's end ran: the finished game as posted and its three stars.
    const PostingClockService& Posting() const { return *posting_; }

private:
    core::League& league_;
    const core::EraTable& era_;
    core::Dice& dice_;
    const core::PhraseTable* phrases_;
    const core::SetupRecord* setup_;
    const core::SeasonMonthNameList* monthNames_;
    std::unique_ptr<engine::Game> game_;
    std::unique_ptr<engine::PlayServices> services_;
    std::unique_ptr<PostingClockService> posting_;
};

}  // namespace season

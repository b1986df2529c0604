#pragma once
// Posting a finished game: the one routine that turns the state a game left behind into
// lasting league data (goalie decisions, milestones, season statistics, standings and streaks,
// the teams' records, the schedule entry and the played-games record "SCORES").
//
// The game's end calls PostFinishedGame once per finished game. It refuses a game that was
// posted already and a game whose totals do not reconcile, before any file is touched.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "core/teamload/GameSides.h"
#include "season/BoxScoreFile.h"
#include "season/BoxScoreText.h"
#include "season/FinishedGame.h"
#include "season/GameReconcile.h"
#include "season/PostGameInjuries.h"
#include "season/StandingsPosting.h"

namespace season {

// What a posting did.
struct PostingOutcome {
    bool posted = false;
    std::string message;       // why the game was refused, empty when it was posted
    std::string BoxFileName;   // "BOX<n>.BOX" of a recorded game
    std::string FilmFileName;  // the game's film, when the league keeps films
    int PlayedGameCount = 0;
    std::vector<std::string> Highlights;  // the game's highlight lines, as written
};

struct PostingContext {
    core::League& league;
    core::GameSides& sides;
    FinishedGame& game;
    const core::EraTable& era;
    core::Dice& dice;
    InjuryWords words{};
    BoxScoreLayout boxLayout{};  // the preferences' layout of the stored text box score
    // The all-leagues records book's folder; empty: only the league's own book is kept.
    std::filesystem::path allTimeRecordsFolder{};
    // Called before a failed save reads the league in memory again: games played beside this
    // posting read the league's tables, and are stopped first.
    std::function<void()> beforeReadAgain{};
};

// Posts the finished game into the league (in memory and in its files). Refuses, changing
// nothing, a game already posted or one whose totals do not reconcile. Throws
// platform::FileError naming a league file that could not be written.
PostingOutcome PostFinishedGame(PostingContext& ctx);

}  // namespace season

#pragma once
// The other-games ticker: how the league's other games of the current game's date stand at
// the current game's moment on the day's timeline, as blocks of a header and up to three
// lines, in rows of three. Read from the league's "HkTicker", which the games of the date
// append to; the ticker only reads it and never creates it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/NewsTicker.h"
#include "engine/game/Game.h"
#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

struct TickerBlock {
    enum class Kind { InProgress, Final, Later };
    Kind kind = Kind::InProgress;
    std::string header;  // "2   12:05", "Final", "Later"
    ColouredText visitor, home;
    std::optional<std::string> note;  // in-progress and final blocks
    int row = 1, column = 1;          // rows of three, from 1
    double leftShare = 0;             // of the ticker's width
};

struct TickerView {
    bool shown = false;  // false: the tab says "Not Available"
    std::vector<TickerBlock> blocks;
};

// The whole records of the league's ticker file; a torn record at its end is left out, and a
// missing file reads as empty without being created.
std::vector<core::TickerRecord> ReadTickerRecords(const std::filesystem::path& leagueFolder);

// The ticker for the current game; nothing when it must stay as it is (a game played unseen, a
// zoom under way, another tab showing while the league keeps the ticker).
std::optional<TickerView> BuildTicker(const engine::Game& game, const core::League& league,
                                      const std::vector<core::TickerRecord>& records, bool tickerTabShown);

// The clock of an in-progress header: "12:05", ":45".
std::string TickerClockText(int secondsLeft);

}  // namespace gamescreen

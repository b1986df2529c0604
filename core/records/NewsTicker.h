#pragma once
// The league's score ticker ("HkTicker" in the league folder): a growing list of snapshots of
// games in progress and finished, which the game window scrolls through.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Bytes.h"

namespace core {

// One snapshot: a 70-byte slot of which the first 65 bytes hold fields.
struct TickerRecord {
    static constexpr std::size_t kLength = 70;
    static constexpr std::size_t kWritten = 65;

    platform::Bytes raw;
    std::uint8_t TickerOrder = 0;  // ordering value of the snapshot
    std::uint8_t TickerMonth = 0;  // season month
    std::uint8_t TickerDay = 0;
    std::uint8_t TickerPeriod = 0;
    std::int16_t TickerSecondsLeft = 0;
    std::uint8_t TickerFinal = 0;  // 1 once the game is over
    std::int16_t TickerVisitor = 0;
    std::int16_t TickerHome = 0;
    std::int16_t TickerVisitorGoals = 0;
    std::int16_t TickerHomeGoals = 0;
    std::string TickerNote;  // 50 characters

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(0, r.TickerOrder);
        io.field(1, r.TickerMonth);
        io.field(2, r.TickerDay);
        io.field(3, r.TickerPeriod);
        io.field(4, r.TickerSecondsLeft);
        io.field(6, r.TickerFinal);
        io.field(7, r.TickerVisitor);
        io.field(9, r.TickerHome);
        io.field(11, r.TickerVisitorGoals);
        io.field(13, r.TickerHomeGoals);
        io.text(15, 50, r.TickerNote);
    }
};

inline constexpr const char* kTickerFileName = "HkTicker";
inline constexpr std::size_t kTickerNoteLength = 50;

// What the ticker takes from one side of the current game.
struct TickerSide {
    std::int16_t Team = 0;       // `SideTeam`
    std::int16_t Goals = 0;      // `SideScores`
    std::string Abbreviation;    // the team record's `Abbreviation`
    std::int16_t Streak = 0;     // the team record's `SeasonCounter1179`: +n wins, -n losses in a row
    bool GoalieOnIce = false;    // place 6 of `OnIceSlots` holds a player
    std::string GoalieLastName;  // that player's `LastName`
    int GoalieSaves = 0;         // his saves in the current game's statistics block
};

// The current game as the ticker sees it.
struct TickerGame {
    int GameMonth = 0;
    int GameDay = 0;
    int CurrentPeriod = 0;
    int PeriodSecondsLeft = 0;
    bool GameOver = false;
    TickerSide Visitor;
    TickerSide Home;
};

// The ticker note after the note rules: a goalie's save count in a game scoreless after the
// first period, the shutting-out goalie's save count late in a game whose only goals came in
// the first period, or a team's long streak at the start. A rewritten note is at most 50
// characters; otherwise tickerText comes back unchanged.
std::string TickerNoteFor(const TickerGame& game, const std::string& tickerText);

// Builds the snapshot of the current game, with `TickerText` (tickerText) rewritten by the note
// rules first, appends it to "HkTicker" in leagueFolder (created when missing) as record
// Int(length / 70 + 0.5) + 1, and raises the game's ticker counter (`TickerSequence`) by one.
// Throws platform::FileError naming the file; the counter and note are then unchanged.
void AppendTickerRecord(const TickerGame& game, std::string& tickerText, std::int16_t& tickerSequence,
                        const std::filesystem::path& leagueFolder);

}  // namespace core

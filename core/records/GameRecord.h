#pragma once
// One game of the schedule file or of the played-games file "SCORES": 200-byte slots, of
// which a save stores the first 198 bytes. Side 1 is the visiting team, side 2 the home
// team; every two-element array below holds side 1 at [0] and side 2 at [1].
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Bytes.h"

namespace core {

struct GameRecord {
    static constexpr std::size_t kLength = 200;
    static constexpr std::size_t kWritten = 198;

    platform::Bytes raw;  // the whole slot; bytes 0-1, 21-36 and 85-98 are reserved and kept

    std::array<std::string, 2> CoachFlags;  // "C" computer, "H" human
    std::uint8_t Month = 0;                 // calendar month 1..12
    std::uint8_t Day = 0;
    std::int16_t Year = 0;
    std::string PlayedDateText;     // "SCORES": the date the game was posted
    std::uint8_t ScoresMarker = 0;  // "SCORES": 99
    std::uint8_t TeamMarker = 0;    // "SCORES": 99

    // Per-side game statistics stored with a played game.
    std::array<std::uint8_t, 2> SideStatA{};
    std::array<std::uint8_t, 2> AssistTotal{};
    std::array<std::uint8_t, 2> ShotTotal{};
    std::array<std::uint8_t, 2> PimTotal{};  // held at 255 by the writer
    std::array<std::uint8_t, 2> GamePowerPlays{};
    std::array<std::uint8_t, 2> GamePowerPlayGoals{};
    std::array<std::uint8_t, 2> GamePowerPlaysAgainst{};
    std::array<std::uint8_t, 2> GamePowerPlayGoalsAgainst{};
    std::array<std::int16_t, 2> AttackSeconds{};
    std::array<std::uint8_t, 2> FaceoffTotal{};

    std::array<std::string, 2> RecordAfterGame;  // "W-L-T" (or overtime losses) after the game
    std::string Status;                          // "U", "N", "P" or "D"
    std::int16_t VisitorScore = 0;
    std::int16_t HomeScore = 0;
    std::string BoxFile;           // "BOX<n>.BOX"
    std::int16_t VisitorTeam = 0;  // 1..288, 0 = none
    std::int16_t HomeTeam = 0;
    std::uint8_t ScheduleMark = 0;  // set and cleared by the schedule screens
    std::string PlayoffFlag;        // "SCORES": "Y" playoff game, "N" otherwise
    std::uint8_t OvertimeKind = 0;  // 0 regulation, 1 overtime, 2 shootout
    std::array<std::string, 3> GameStars;
    std::string GameKindLetter;  // "SCORES": "L" league game, "P" playoff game
    // "SCORES": the playoff series (1..15) of a playoff game, as posting writes it and the
    // playoffs read it; 0 for a league game.
    std::uint8_t PlayoffGameNumber = 0;

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.texts(2, 1, r.CoachFlags);
        io.field(4, r.Month);
        io.field(5, r.Day);
        io.field(6, r.Year);
        io.text(8, 12, r.PlayedDateText);
        io.field(20, r.ScoresMarker);
        io.field(37, r.TeamMarker);
        io.array(38, r.SideStatA);
        io.array(40, r.AssistTotal);
        io.array(42, r.ShotTotal);
        io.array(44, r.PimTotal);
        io.array(46, r.GamePowerPlays);
        io.array(48, r.GamePowerPlayGoals);
        io.array(50, r.GamePowerPlaysAgainst);
        io.array(52, r.GamePowerPlayGoalsAgainst);
        io.array(54, r.AttackSeconds);
        io.array(58, r.FaceoffTotal);
        io.texts(60, 10, r.RecordAfterGame);
        io.text(80, 1, r.Status);
        io.field(81, r.VisitorScore);
        io.field(83, r.HomeScore);
        io.text(99, 15, r.BoxFile);
        io.field(114, r.VisitorTeam);
        io.field(116, r.HomeTeam);
        io.field(118, r.ScheduleMark);
        io.text(119, 1, r.PlayoffFlag);
        io.field(120, r.OvertimeKind);
        io.texts(121, 25, r.GameStars);
        io.text(196, 1, r.GameKindLetter);
        io.field(197, r.PlayoffGameNumber);
    }
};

}  // namespace core

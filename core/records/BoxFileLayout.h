#pragma once
// What the league's own checks need of a played game's box score file ("BOX<n>.BOX"): its size,
// and the bytes of its first record that tell a game of the schedule from one played outside it.
// The box file module (season/BoxScoreFile.h) reads and writes the rest.
#include <cstddef>

namespace core {

inline constexpr std::size_t kBoxFileRecordLength = 30000;
inline constexpr int kBoxFileRecords = 4;
inline constexpr std::size_t kBoxFileLength = kBoxFileRecordLength * kBoxFileRecords;
// The reader needs record 1 up to its text box score's line count; a shorter file shows nothing.
inline constexpr std::size_t kBoxFileShortest = 25712;
// Record 1: the game's kind ("L" league, "E" exhibition) and, two bytes on, "Y" when the game
// was a game of the schedule (its place in the schedule, an Integer, lies between them).
inline constexpr std::size_t kBoxFileGameKind = 49;
inline constexpr std::size_t kBoxFileScheduleIndex = 50;
inline constexpr std::size_t kBoxFileScheduleGame = 52;

}  // namespace core

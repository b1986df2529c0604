/*
 * Builds box score files byte by byte from plain values. A test fills in the values, boxRecord
 * lays them out at fixed zero-based offsets in a zeroed 30000-byte record, and writeBoxFile puts
 * that record at the head of a file. A test that needs a shifted layout takes the bytes from
 * boxRecord and alters them before writing.
 */
#pragma once
// Stored game files for the box-score tests: record 1 with the fields the viewer reads.
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace reports::test {

struct BoxFileContents {
    std::array<int, 2> teams{1, 2};
    std::array<int, 2> goals{3, 2};
    int period = 3;
    // Counts from 1, unlike the array indexes: 2 is the home side, teams[1].
    int winningSide = 1;
    int shootoutRound = 0;
    std::vector<std::string> lines;
    bool info = true;
    std::string playedWith = "2025 Edition 0-1-0";
    // One letter per side, visitors first; boxRecord indexes both, so keep at least two
    // characters.
    std::string coaches = "HC";
    std::array<int, 3> flags{0, 1, 1};  // internet, zoom, quick played
    std::string date = "10-12-2025";
    std::array<int, 2> shootoutGoals{0, 0};
};

inline platform::Bytes boxRecord(const BoxFileContents& s) {
    platform::Bytes b(30000, 0);
    std::uint8_t* p = b.data();
    p[0] = static_cast<std::uint8_t>(s.teams[0] & 0xFF);
    p[1] = static_cast<std::uint8_t>(s.teams[1] & 0xFF);
    // Team 300 is stored as 44 in the first byte and 1 here, since 300 = 256 + 44.
    if (s.teams[0] > 255 || s.teams[1] > 255) {  // team numbers past a byte: the extension
        p[7862] = 0xA7;
        p[7863] = static_cast<std::uint8_t>(s.teams[0] >> 8);
        p[7864] = static_cast<std::uint8_t>(s.teams[1] >> 8);
    }
    p[7912] = static_cast<std::uint8_t>(s.shootoutGoals[0]);
    p[7913] = static_cast<std::uint8_t>(s.shootoutGoals[1]);
    p[2] = static_cast<std::uint8_t>(s.goals[0]);
    p[3] = static_cast<std::uint8_t>(s.goals[1]);
    p[24] = static_cast<std::uint8_t>(s.period);
    p[1809] = static_cast<std::uint8_t>(s.winningSide);
    p[6961] = static_cast<std::uint8_t>(s.shootoutRound);
    for (std::size_t i = 0; i < s.lines.size(); ++i) platform::putText(p, 8460 + i * 115, 115, s.lines[i]);
    // The 150 line slots end exactly here (8460 + 150 * 115 = 25710), so the count must be written
    // after the lines: a 151st line would overwrite it.
    platform::putI16(p, 25710, static_cast<std::int16_t>(s.lines.size()));
    for (int side = 0; side < 2; ++side) {
        // A two-byte length of 1, then the letter: three bytes a side, ending before 27661.
        platform::putI16(p, 27655 + static_cast<std::size_t>(side) * 3, 1);
        p[27657 + static_cast<std::size_t>(side) * 3] =
            static_cast<std::uint8_t>(s.coaches[static_cast<std::size_t>(side)]);
    }
    // Without the 199 marker the block stays zero and the reader reports HasInfo as false.
    if (s.info) {
        p[29697] = 199;
        platform::putText(p, 29698, 25, s.playedWith);
        p[29723] = static_cast<std::uint8_t>(s.coaches[0]);
        p[29724] = static_cast<std::uint8_t>(s.coaches[1]);
        p[29725] = static_cast<std::uint8_t>(s.flags[0]);
        p[29726] = static_cast<std::uint8_t>(s.flags[1]);
        p[29727] = static_cast<std::uint8_t>(s.flags[2]);
        platform::putText(p, 29728, 15, s.date);
    }
    return b;
}

// Replaces an existing file of that name; the result is 120000 bytes, four records of 30000.
inline void writeBoxFile(const std::filesystem::path& file, const BoxFileContents& s) {
    const platform::Bytes b = boxRecord(s);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // Records 2 to 4 are not read by the viewer.
    out << std::string(90000, '\0');
}

}  // namespace reports::test

#pragma once
// One team of the league: a 1500-byte slot of "HKTEAMS", the record number being the team
// number 1..288. Fields are stored at fixed offsets; bytes no field names are kept in `raw`.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace core {

inline constexpr int kMaxTeams = 288;
inline constexpr int kRosterSlots = 50;

// One team statistics block (56 bytes): 5 Integers, 3 Longs, 17 Integers. What each counter
// means belongs to the code that posts and reads it; here they are kept byte for byte.
struct TeamStatsBlock {
    std::array<std::int16_t, 5> LeadIntegers{};
    std::array<std::int32_t, 3> Longs{};
    std::array<std::int16_t, 17> TrailIntegers{};

    static constexpr std::size_t kSize = 56;

    template <class Io, class Block>
    static void map(Io& io, std::size_t off, Block& b) {
        io.array(off, b.LeadIntegers);
        io.array(off + 10, b.Longs);
        io.array(off + 22, b.TrailIntegers);
    }
};

struct TeamRecord {
    static constexpr std::size_t kLength = 1500;
    static constexpr std::size_t kWritten = 1480;

    platform::Bytes raw;

    std::int16_t Active = 0;  // 1 = the slot holds a team
    std::string City;         // the name most texts use for the team
    std::string Nickname;
    std::string ThirdName;
    std::string Abbreviation;
    std::int32_t HomeForeColor = 0;  // 24-bit colour values
    std::int32_t HomeBackColor = 0;
    std::int16_t SeasonYear = 0;                             // team 1's year is the league year
    std::string TeamKind;                                    // "P" pro, "D" draft, "C" college, "A"
    std::array<std::int16_t, kRosterSlots> RosterPlayers{};  // player numbers; 0 = empty slot
    std::array<TeamStatsBlock, 2> TeamStatsA{};              // statistics kinds 2 and 3
    std::array<TeamStatsBlock, 2> TeamStatsB{};
    std::int16_t ReplayWins = 0;
    std::int16_t ReplayLosses = 0;
    std::int16_t ReplayTies = 0;
    std::int16_t ReplayOvertimeLosses = 0;
    std::uint8_t HomeWins = 0;
    std::uint8_t HomeLosses = 0;
    std::array<std::uint8_t, 2> StandingsMarks{};
    std::array<std::uint8_t, 58> TeamStatBlock{};  // shaped as a player statistics block
    std::string Arena;
    std::uint8_t ScheduleStrength = 0;
    std::string LogoFile;
    std::uint8_t RoadColorsMarker = 0;
    std::int32_t RoadForeColor = 0;
    std::int32_t RoadBackColor = 0;
    std::string VerticalIceFile;
    std::array<std::array<std::int16_t, 10>, 2> LastTenGameValues{};  // rows 1 and 2
    std::int32_t ThirdColor = 0;
    std::uint8_t TeamFlag736 = 0;
    std::array<std::int16_t, 2> SeasonCounters737{};
    std::uint8_t TeamFlag741 = 0;
    std::array<TeamStatsBlock, 2> TeamStatsC{};
    std::uint8_t AkaMarker = 0;
    std::array<std::string, 3> AlsoKnownAs;
    std::uint8_t EncyclopediaTeamFlag = 0;
    std::string Email;
    std::uint8_t CoachNameMarker = 0;
    std::string CoachName;
    std::uint8_t ExtraTotalsMarker = 0;
    std::array<std::int16_t, 2> SeasonCounters1076{};  // stored at 1077 and 1079
    std::uint8_t EmailMarker = 0;
    std::uint8_t TeamCountersMarker = 0;
    std::array<std::uint8_t, 56> GameCounters{};
    std::uint8_t ShootoutWins = 0;
    std::uint8_t TeamShutouts = 0;  // games won without a goal against
    std::uint8_t LogoMarker = 0;
    std::uint8_t HomeTies = 0;
    std::uint8_t HomeOvertimeLosses = 0;
    std::int16_t SeasonCounter1179 = 0;           // current streak: +n wins, -n losses in a row
    std::array<std::string, 11> LastGameResults;  // entries 1..10 used
    std::uint8_t LineStrategyMarker = 0;
    std::string GoalSoundFile;
    std::uint8_t GoalSoundFlag = 0;
    std::uint8_t PowerPlayMarker = 0;
    std::uint8_t StreakMarker = 0;
    std::uint8_t TimeZoneMarker = 0;
    std::uint8_t TimeZone = 0;
    std::string HorizontalIceFile;
    std::uint8_t IceFileMarker = 0;
    std::uint8_t UniformFilesMarker = 0;
    std::array<std::string, 2> UniformFiles;  // entry 1 road, entry 2 home
    std::uint8_t CoachPhotoMarker = 0;
    std::string CoachPhotoFile;
    std::string ArenaPhotoFile;
    std::uint8_t ArenaPhotoMarker = 0;
    std::uint8_t StandingsMark = 0;
    std::uint8_t RealWins = 0;
    std::uint8_t RealLosses = 0;
    std::uint8_t RealTies = 0;
    std::uint8_t RealOvertimeLosses = 0;
    std::uint8_t AnthemMarker = 0;
    std::uint8_t AnthemIndex = 0;

    // The replay record's goals live inside the first statistics blocks of kind 2.
    std::int16_t& ReplayGoalsFor() { return TeamStatsA[0].LeadIntegers[2]; }
    std::int16_t ReplayGoalsFor() const { return TeamStatsA[0].LeadIntegers[2]; }
    std::int16_t& ReplayGoalsAgainst() { return TeamStatsB[0].LeadIntegers[2]; }
    std::int16_t ReplayGoalsAgainst() const { return TeamStatsB[0].LeadIntegers[2]; }

    // Roster slot 1..50; any other slot is a caller's error, reported rather than read past.
    std::int16_t& RosterPlayer(int slot) { return RosterPlayers[rosterIndex(slot)]; }
    std::int16_t RosterPlayer(int slot) const { return RosterPlayers[rosterIndex(slot)]; }

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.field(0, r.Active);
        io.text(2, 20, r.City);
        io.text(22, 20, r.Nickname);
        io.text(42, 20, r.ThirdName);
        io.text(62, 3, r.Abbreviation);
        io.field(65, r.HomeForeColor);
        io.field(69, r.HomeBackColor);
        io.field(73, r.SeasonYear);
        io.text(75, 1, r.TeamKind);
        io.array(172, r.RosterPlayers);
        for (std::size_t k = 0; k < 2; ++k) {
            TeamStatsBlock::map(io, 272 + k * TeamStatsBlock::kSize, r.TeamStatsA[k]);
            TeamStatsBlock::map(io, 384 + k * TeamStatsBlock::kSize, r.TeamStatsB[k]);
            TeamStatsBlock::map(io, 742 + k * TeamStatsBlock::kSize, r.TeamStatsC[k]);
        }
        io.field(496, r.ReplayWins);
        io.field(498, r.ReplayLosses);
        io.field(500, r.ReplayTies);
        io.field(502, r.ReplayOvertimeLosses);
        io.field(506, r.HomeWins);
        io.field(507, r.HomeLosses);
        io.array(508, r.StandingsMarks);
        io.array(510, r.TeamStatBlock);
        io.text(570, 30, r.Arena);
        io.field(600, r.ScheduleStrength);
        io.text(601, 40, r.LogoFile);
        io.field(641, r.RoadColorsMarker);
        io.field(642, r.RoadForeColor);
        io.field(646, r.RoadBackColor);
        io.text(650, 40, r.VerticalIceFile);
        io.array(691, r.LastTenGameValues[0]);
        io.array(711, r.LastTenGameValues[1]);
        io.field(732, r.ThirdColor);
        io.field(736, r.TeamFlag736);
        io.array(737, r.SeasonCounters737);
        io.field(741, r.TeamFlag741);
        io.field(854, r.AkaMarker);
        io.texts(855, 3, r.AlsoKnownAs);
        io.field(983, r.EncyclopediaTeamFlag);
        io.text(984, 50, r.Email);
        io.field(1034, r.CoachNameMarker);
        io.text(1035, 41, r.CoachName);
        io.field(1076, r.ExtraTotalsMarker);
        io.array(1077, r.SeasonCounters1076);
        io.field(1081, r.EmailMarker);
        io.field(1113, r.TeamCountersMarker);
        io.array(1114, r.GameCounters);
        io.field(1170, r.ShootoutWins);
        io.field(1171, r.TeamShutouts);
        io.field(1176, r.LogoMarker);
        io.field(1177, r.HomeTies);
        io.field(1178, r.HomeOvertimeLosses);
        io.field(1179, r.SeasonCounter1179);
        io.texts(1181, 1, r.LastGameResults);
        io.field(1192, r.LineStrategyMarker);
        io.text(1193, 40, r.GoalSoundFile);
        io.field(1233, r.GoalSoundFlag);
        io.field(1234, r.PowerPlayMarker);
        io.field(1235, r.StreakMarker);
        io.field(1236, r.TimeZoneMarker);
        io.field(1237, r.TimeZone);
        io.text(1238, 40, r.HorizontalIceFile);
        io.field(1278, r.IceFileMarker);
        io.field(1279, r.UniformFilesMarker);
        io.texts(1280, 50, r.UniformFiles);
        io.field(1380, r.CoachPhotoMarker);
        io.text(1381, 50, r.CoachPhotoFile);
        io.text(1431, 40, r.ArenaPhotoFile);
        io.field(1471, r.ArenaPhotoMarker);
        io.field(1472, r.StandingsMark);
        io.field(1473, r.RealWins);
        io.field(1474, r.RealLosses);
        io.field(1475, r.RealTies);
        io.field(1476, r.RealOvertimeLosses);
        io.field(1477, r.AnthemMarker);
        io.field(1478, r.AnthemIndex);
    }

private:
    static std::size_t rosterIndex(int slot) {
        if (slot < 1 || slot > kRosterSlots)
            throw std::out_of_range("roster slot " + std::to_string(slot) + " is outside 1.." +
                                    std::to_string(kRosterSlots));
        return static_cast<std::size_t>(slot - 1);
    }
};

// All team records in memory, indexed by team number: 289 entries, entry 0 unused.
using TeamTable = std::vector<TeamRecord>;
inline constexpr std::size_t kTeamTableSize = kMaxTeams + 1;

}  // namespace core

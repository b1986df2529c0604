/*
 * Brings one team's sounds, team record and game plan into the league tables and puts right what
 * older or damaged records hold. ResetSideAndGameDate first empties the side's lines and settles
 * the game date; the reads then fill the entry for CurrentTeam, and the repair steps change that
 * entry in memory. Many repairs are guarded by a marker in the record, so they run once if the
 * record is saved, while range checks run at every load. The order counts: the plan's repairs copy
 * the nickname and use the season year of the repaired team record.
 */
#include "core/teamload/TeamLoadRecords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>

#include "core/records/CoachPlan.h"
#include "core/records/TeamFiles.h"
#include "core/settings/ArenaSounds.h"
#include "core/teamload/ComputerGM.h"
#include "core/teamload/SideSetup.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// RecordSlotReader

RecordSlotReader::RecordSlotReader(fs::path path, std::size_t recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {
    // A missing file is no error here: exists_ stays false and every read gives zeros. The length
    // is taken once, so a file that grows later is still read by its old length.
    const std::optional<std::uintmax_t> length = platform::existingFileLength(path_);
    if (!length) return;
    length_ = *length;
    exists_ = true;
}

bool RecordSlotReader::holds(std::size_t recordNumber) const {
    // Record 1 starts at byte 0. A record counts as held if its first byte is in the file: with
    // 100-byte records and 250 bytes, record 3 starts at 200 and is held, record 4 starts at 300
    // and is not.
    return recordNumber >= 1 && (recordNumber - 1) * static_cast<std::uintmax_t>(recordLength_) < length_;
}

// Fills all recordLength_ bytes of `out`, which must have that room, and returns how many came
// from the file. In the example above record 3 yields 50 bytes and 50 zeros. Record 0 and records
// past the end give only zeros; a file that delivers less than its length promised throws.
std::size_t RecordSlotReader::read(std::size_t recordNumber, std::uint8_t* out) {
    std::size_t n = 0;
    if (exists_ && holds(recordNumber)) {
        const std::uintmax_t offset = (recordNumber - 1) * static_cast<std::uintmax_t>(recordLength_);
        n = static_cast<std::size_t>(std::min<std::uintmax_t>(recordLength_, length_ - offset));
        if (platform::readFileAt(path_, offset, out, n) != n)
            throw platform::FileError(path_, "could not be read completely");
    }
    // Only what the file does not hold is zeroed: a record past the end reads as zeros.
    std::fill(out + n, out + recordLength_, std::uint8_t{0});
    return n;
}

platform::Bytes RecordSlotReader::read(std::size_t recordNumber) {
    platform::Bytes bytes(recordLength_, 0);
    read(recordNumber, bytes.data());
    return bytes;
}

namespace {

std::size_t teamIndex(const TeamLoad& load) { return static_cast<std::size_t>(load.CurrentTeam); }
std::size_t sideIndex(const TeamLoad& load) { return static_cast<std::size_t>(load.CurrentSide); }

TeamRecord& teamOf(TeamLoad& load) { return load.league.Teams[teamIndex(load)]; }
GamePlanRecord& planOf(TeamLoad& load) { return load.league.Plans[teamIndex(load)]; }

// The last n characters (all of a shorter text).
std::string lastChars(const std::string& s, std::size_t n) {
    return s.size() <= n ? s : s.substr(s.size() - n);
}

// A team-record field the struct does not name, kept in the record's image.
std::int16_t rawI16(const TeamRecord& team, std::size_t off) {
    return team.raw.size() >= off + 2 ? platform::getI16(team.raw.data(), off) : std::int16_t{0};
}
void setRawI16(TeamRecord& team, std::size_t off, std::int16_t v) {
    if (team.raw.size() < TeamRecord::kLength) team.raw.resize(TeamRecord::kLength, 0);
    platform::putI16(team.raw.data(), off, v);
}

// GameCounters starts at file offset 1114.
constexpr std::size_t kCountersBase = 1114;
std::uint8_t& counterByte(TeamRecord& team, std::size_t fileOffset) {
    // The offset is a position in the file record and goes unchecked: it has to lie between 1114
    // and the end of GameCounters.
    return team.GameCounters[fileOffset - kCountersBase];
}
std::int16_t counterI16(const TeamRecord& team, std::size_t fileOffset) {
    return platform::getI16(team.GameCounters.data(), fileOffset - kCountersBase);
}

// Fight totals of the team, a 16-bit pair at 1172 (kind 2 first), outside the named counters.
constexpr std::size_t kFightTotalsOffset = 1172;

bool isOnTeam(const GameRecord& g, int team) { return g.VisitorTeam == team || g.HomeTeam == team; }

// Month times 100 plus day, with September as month 1, so one season sorts as a number across New
// Year: 31 December is 431, 1 January 501.
int seasonKey(const GameRecord& g) { return SeasonMonthOf(g.Month) * 100 + g.Day; }

}  // namespace

// Only grows the tables, filling new entries with records unpacked from no bytes. Growth can move
// the entries, so references into the tables must be taken after this call.
void EnsureTeamTables(League& league) {
    if (league.Teams.size() < kTeamTableSize)
        league.Teams.resize(kTeamTableSize, platform::unpackRecord<TeamRecord>({}));
    if (league.Plans.size() < kTeamTableSize)
        league.Plans.resize(kTeamTableSize, platform::unpackRecord<GamePlanRecord>({}));
    if (league.TeamSounds.size() < kTeamTableSize)
        league.TeamSounds.resize(kTeamTableSize, platform::unpackRecord<TeamSoundsRecord>({}));
}

// ---------------------------------------------------------------------------------------------
// Side reset, season games and game date

int SeasonMonthOf(int calendarMonth) { return calendarMonth >= 9 ? calendarMonth - 8 : calendarMonth + 4; }

int DaysInSeasonMonth(int seasonMonth) {
    //                                    Sep Oct Nov Dec Jan Feb Mar Apr May Jun Jul Aug
    static constexpr int kDays[12] = {30, 31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31};
    // February has 28 days in every year, and a month outside 1 to 12 counts as 31 days.
    return seasonMonth >= 1 && seasonMonth <= 12 ? kDays[seasonMonth - 1] : 31;
}

// Works on season months: day 28 of month 6 (February) becomes day 1 of month 7, and 31 August
// wraps to day 1 of month 1.
void AdvanceSeasonDay(int& seasonMonth, int& day) {
    ++day;
    if (day > DaysInSeasonMonth(seasonMonth)) {
        day = 1;
        ++seasonMonth;
        if (seasonMonth == 13) seasonMonth = 1;
    }
}

// Empties the side's line places, counts the team's season games and, outside a game, moves the
// shared game date. During a game the clearing and the count still happen.
void ResetSideAndGameDate(TeamLoad& load) {
    GameSides& sides = load.sides;
    const std::size_t side = sideIndex(load);
    const int team = load.CurrentTeam;

    sides.SideAvailabilityRefreshed[side] = 0;
    for (int slot = 1; slot <= kSideSlots; ++slot) {
        PlayerRecord& p = sides.SidePlayers[side][static_cast<std::size_t>(slot)];
        p.PlanForwardPlaces.fill(0);
        p.PlanDefencePlaces.fill(0);
        p.ExtraAttackerOrder = 0;
        p.ShootoutOrder = 0;
    }
    // Unit by unit: each unit keeps the side's slots side by side.
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        auto& lines = sides.LineMembership[static_cast<std::size_t>(unit)][side];
        auto& pairs = sides.PairMembership[static_cast<std::size_t>(unit)][side];
        std::fill(lines.begin() + 1, lines.begin() + 1 + kSideSlots, std::uint8_t{0});
        std::fill(pairs.begin() + 1, pairs.begin() + 1 + kSideSlots, std::uint8_t{0});
    }

    SetSideRosterLimits(load);

    // Season games, whether any of them is still to be played, and the two dates a load outside a
    // game may take: the last game played (the first of equal dates) and the earliest still to be
    // played (the first of equal dates). One pass over the schedule, which is long.
    int seasonGames = 0;
    bool unplayed = false;
    const GameRecord* lastPlayed = nullptr;
    const GameRecord* nextToPlay = nullptr;
    int lastPlayedKey = 0;
    int nextToPlayKey = 99999;
    for (const GameRecord& g : load.league.ScheduleGames) {
        if (!isOnTeam(g, team)) continue;
        ++seasonGames;
        // A game with a status other than U, N or P still counts towards the season but gives no
        // date.
        const bool toPlay = g.Status == "U" || g.Status == "N";
        if (toPlay) {
            unplayed = true;
            if (seasonKey(g) < nextToPlayKey) {
                nextToPlayKey = seasonKey(g);
                nextToPlay = &g;
            }
        } else if (g.Status == "P" && seasonKey(g) > lastPlayedKey) {
            lastPlayedKey = seasonKey(g);
            lastPlayed = &g;
        }
    }
    // A short (or no) schedule: the era's season length stands in for it.
    const int seasonYear = teamOf(load).SeasonYear;
    // Applies below 10 games and from 1901 on; otherwise the count stays. The year comes from the
    // entry already in the table, since LoadTeam reads the team file after this phase.
    if (seasonGames < 10 && seasonYear >= 1901) seasonGames = load.era.forYear(seasonYear).ProGames;
    sides.SideSeasonGames[side] = platform::ClampInt16(seasonGames);

    // A load during a game (substitution, network update, resumed game) keeps the game date.
    if (sides.GameInProgress) return;

    const bool playoffLeague = load.league.Rules.LeagueRules.PlayoffLeagueFlag == 1;
    load.GameMonth = 2;  // 1 October
    load.GameDay = 1;
    if (playoffLeague) {
        load.GameMonth = 8;  // April
        // The zero also sends the choice below to the playoff dates instead of the schedule.
        sides.SideSeasonGames[side] = 0;
    }

    if (sides.SideSeasonGames[side] != 0) {
        if (!unplayed) {
            // All played: the day after the last played game.
            if (lastPlayed) {
                // If the last game was on 31 March, month 7 day 31 moves on to month 8 day 1.
                load.GameMonth = SeasonMonthOf(lastPlayed->Month);
                load.GameDay = lastPlayed->Day;
                AdvanceSeasonDay(load.GameMonth, load.GameDay);
            }
        } else if (nextToPlay) {
            // The earliest game still to be played.
            load.GameMonth = SeasonMonthOf(nextToPlay->Month);
            load.GameDay = nextToPlay->Day;
        }
    } else if (playoffLeague) {
        // The day after the team's latest playoff series date; the latest round is the
        // highest-numbered series.
        load.GameMonth = 8;
        load.GameDay = 1;
        const PlayoffRecord& bracket = load.league.Playoffs;
        // Counting down makes the first hit the latest round, so the team's earlier series are not
        // looked at. A team in no series keeps 1 April.
        for (int s = 15; s >= 1; --s) {
            const auto i = static_cast<std::size_t>(s);
            if (bracket.SeriesHome[i] != team && bracket.SeriesVisitor[i] != team) continue;
            load.GameMonth = SeasonMonthOf(bracket.SeriesDateMonth[i]);
            load.GameDay = bracket.SeriesDateDay[i];
            AdvanceSeasonDay(load.GameMonth, load.GameDay);
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Team sounds and team record

void ReadTeamSoundsAndRecord(TeamLoad& load) {
    const fs::path& folder = load.league.LeagueFolder;
    const std::size_t t = teamIndex(load);
    StoredTeamRecords& stored = load.league.Stored;
    // The load's first read: whatever changed the files since the last load is seen here.
    if (load.FromStoredCopy) stored.Refresh(folder);

    if (load.FromStoredCopy) {
        load.league.TeamSounds[t] = stored.Sounds(folder, load.CurrentTeam);
    } else {
        // The team number serves directly as the record number, and a missing file or record gives
        // zeros rather than an error.
        RecordSlotReader sounds(platform::findInFolder(folder, kTeamSoundsFileName),
                                TeamSoundsRecord::kLength);
        load.league.TeamSounds[t] = platform::unpackRecord<TeamSoundsRecord>(sounds.read(t));
    }
    if (load.league.TeamSounds[t].SoundsMark != TeamSoundsRecord::kSetUpMark) {
        load.league.TeamSounds[t].SoundsMark = TeamSoundsRecord::kSetUpMark;
        CopyDefaultArenaSounds(load);
    }

    if (load.FromStoredCopy) {
        load.league.Teams[t] = stored.Team(folder, load.CurrentTeam);
        return;
    }
    RecordSlotReader teams(platform::findInFolder(folder, kTeamFileName), TeamRecord::kLength);
    load.league.Teams[t] = platform::unpackRecord<TeamRecord>(teams.read(t));
}

// A marker with any value but the expected one means its fields were never set up, so they get a
// starting value and the marker is set. An abbreviation holding a forbidden character is replaced
// by the first three letters of the city: \"N/Y\" for Boston becomes \"Bos\".
void RepairTeamRecordOnLoad(TeamLoad& load) {
    TeamRecord& team = teamOf(load);

    // Characters that break file names and report lines.
    if (team.Abbreviation.find_first_of("/\\*!@?#=") != std::string::npos)
        team.Abbreviation = platform::TrimSpaces((team.City + "   ").substr(0, 3));

    if (team.AnthemMarker != 199) {
        team.AnthemMarker = 199;
        team.AnthemIndex = 0;
        static const char* const kAnthemCities[] = {"Canada",  "Toronto",   "Montreal", "Ottawa",  "Winnipeg",
                                                    "Alberta", "Vancouver", "Calgary",  "Edmonton"};
        // Whole names compare, case included; a city off the list keeps index 0.
        const std::string city = platform::TrimSpaces(team.City);
        for (const char* c : kAnthemCities)
            if (city == c) team.AnthemIndex = 1;
    }

    // A damaged fight total: far more fights than games. The ratio is taken in whole fights
    // per game, so 250 fights after 82 games (3.01 a game) still count as sound.
    {
        const int games = team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses;
        const int fights = rawI16(team, kFightTotalsOffset);
        // Damaged (negative) game counts count as none rather than dividing by zero.
        const int perGameBase = std::max(games + 1, 1);
        // The cut comes at four whole fights a game: 332 after 82 games is 332 / 83 = 4 and is
        // cleared, 331 gives 3 and stays. Totals up to 200 stay however few the games.
        if (fights > 200 && fights / perGameBase > 3) setRawI16(team, kFightTotalsOffset, 0);
    }

    if (team.AkaMarker != 99) {
        team.AkaMarker = 99;
        for (std::string& name : team.AlsoKnownAs) name.clear();
    }
    if (team.ExtraTotalsMarker != 111) {
        team.ExtraTotalsMarker = 111;
        team.SeasonCounters1076 = {0, 0};
    }
    if (team.EmailMarker != 222) {
        team.EmailMarker = 222;
        team.Email.clear();
    }
    if (team.CoachNameMarker != 99) {
        team.CoachNameMarker = 99;
        // Set before RepairTeamPictureNames, which builds the coach's photo name from it.
        team.CoachName = team.ThirdName;
    }
    if (team.TimeZoneMarker != 111) {
        team.TimeZoneMarker = 111;
        SetTeamTimeZone(load);
    }
    if (team.StreakMarker != 99) {
        team.StreakMarker = 99;
        team.SeasonCounter1179 = 0;
    }

    // Team counters: cleared once, and again whenever the season total is out of range.
    if (!(team.TeamCountersMarker == 99 && counterI16(team, 1130) <= 3000)) {
        // A total above 3000 at 1130 clears all 40 bytes from 1114 to 1153, not the total alone.
        team.TeamCountersMarker = 99;
        for (std::size_t off = 1114; off <= 1153; ++off) counterByte(team, off) = 0;
    }
    // The current game's counters (kind 3) start every load at zero.
    counterByte(team, 1127) = 0;
    counterByte(team, 1129) = 0;
    counterByte(team, 1132) = 0;
    counterByte(team, 1133) = 0;
    // Only every second byte is cleared here; the ones between keep their stored values.
    for (std::size_t off = 1135; off <= 1153; off += 2) counterByte(team, off) = 0;

    if (platform::TrimSpaces(team.Nickname).empty()) team.Nickname = team.City;

    if (team.RoadColorsMarker != 1) {
        team.RoadForeColor = team.HomeForeColor;
        team.RoadBackColor = team.HomeBackColor;
        team.RoadColorsMarker = 1;
    }
    // Text in its own background colour could not be read. This check runs at every load, marker
    // or not.
    if (team.RoadForeColor == team.RoadBackColor) {
        team.RoadForeColor = team.HomeForeColor;
        team.RoadBackColor = team.HomeBackColor;
    }
}

void RepairTeamPictureNames(TeamLoad& load) {
    TeamRecord& team = teamOf(load);
    const std::string city = platform::TrimSpaces(team.City);
    if (team.ArenaPhotoMarker != 199) {
        team.ArenaPhotoMarker = 199;
        team.ArenaPhotoFile = "Arena.jpg";
    }
    // One count above 120 clears the whole real record even when the mark is set: with 130 wins
    // the losses and ties go too.
    if (!(team.StandingsMark == 199 && team.RealWins <= 120 && team.RealLosses <= 120 &&
          team.RealTies <= 120 && team.RealOvertimeLosses <= 120)) {
        team.StandingsMark = 199;
        team.RealWins = 0;
        team.RealLosses = 0;
        team.RealTies = 0;
        team.RealOvertimeLosses = 0;
    }
    if (team.UniformFilesMarker != 99) {
        team.UniformFilesMarker = 99;
        // For Boston these are Uni-Road-Boston.jpg and Uni-Home-Boston.jpg; entry 0 is the road
        // uniform.
        team.UniformFiles[0] = "Uni-Road-" + city + ".jpg";
        team.UniformFiles[1] = "Uni-Home-" + city + ".jpg";
    }
    if (team.CoachPhotoMarker != 99) {
        team.CoachPhotoMarker = 99;
        team.CoachPhotoFile = platform::TrimSpaces(team.CoachName) + ".jpg";
    }
}

void RepairTeamLogoAndIceNames(TeamLoad& load) {
    TeamRecord& team = teamOf(load);
    const std::string city = platform::TrimSpaces(team.City);
    if (team.LogoMarker != 11) {
        team.LogoMarker = 11;
        team.LogoFile = city + "1.jpg";
    }
    // Checked at every load, on the last three characters in upper case. Boston1.jpg passes;
    // logo.jpeg ends in PEG and is replaced by Boston.jpg, as is an empty name.
    const std::string extension = platform::AsciiUpper(lastChars(platform::TrimSpaces(team.LogoFile), 3));
    if (extension != "BMP" && extension != "JPG") team.LogoFile = city + ".jpg";
    if (team.IceFileMarker != 99) {
        team.IceFileMarker = 99;
        // Five characters are the least for a name, a dot and three letters: rink.jpg gives
        // rink-h.jpg. A shorter name leaves the horizontal file as it was, yet the marker is
        // already set, so it is not tried again.
        const std::string vertical = platform::TrimSpaces(team.VerticalIceFile);
        if (vertical.size() >= 5)
            team.HorizontalIceFile = vertical.substr(0, vertical.size() - 4) + "-h." + lastChars(vertical, 3);
    }
}

// ---------------------------------------------------------------------------------------------
// Game plan

void ReadGamePlan(TeamLoad& load) {
    // The stored copy was refreshed by ReadTeamSoundsAndRecord and is not refreshed here, so that
    // read has to come first.
    const std::size_t t = teamIndex(load);
    if (load.FromStoredCopy) {
        load.league.Plans[t] = load.league.Stored.Plan(load.league.LeagueFolder, load.CurrentTeam);
        return;
    }
    RecordSlotReader plans(platform::findInFolder(load.league.LeagueFolder, kGamePlanFileName),
                           GamePlanRecord::kLength);
    load.league.Plans[t] = platform::unpackRecord<GamePlanRecord>(plans.read(t));
}

void RepairGamePlanFirstGroup(TeamLoad& load) {
    const TeamRecord& team = teamOf(load);
    GamePlanRecord& plan = planOf(load);

    if (plan.AlternateNicknameMarker != 199) {
        plan.AlternateNicknameMarker = 199;
        plan.AlternateNickname = team.Nickname;
    }
    if (plan.NewTeamMarker != 99) {
        plan.NewTeamMarker = 99;
        plan.NewTeamByte = 0;
        for (int k = 1; k <= 5; ++k)
            for (int slot = 1; slot <= 25; ++slot) plan.SlotUnitByte(k, slot) = 0;
        plan.SlotBytes.fill(0);
    }
    if (plan.FontMarker != 123) {
        plan.FontMarker = 123;
        plan.TeamFont = "Arial";
    }
    if (plan.ShotRateMarker != 133) UpgradeShotRate(plan, EraShotsFrom(load.era)(team.SeasonYear));
    if (plan.ExtraUsageMarker != 99) {
        plan.ExtraUsageMarker = 99;
        plan.ExtraUsageBytes.fill(0);
    }
    if (plan.ThreeOnThreeMarker != 44) {
        plan.ThreeOnThreeMarker = 44;
        // Seasons from 2015 on get 1, earlier ones 2; a year of 0 counts as earlier.
        plan.ThreeOnThreeChoice = team.SeasonYear < 2015 ? 2 : 1;
    }
    if (plan.UsageSharesMarker != 77) {
        plan.UsageSharesMarker = 77;
        plan.LineUsageShares = {15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10};
        plan.RotateLines = 1;
        plan.FillFromDepth = 0;
    }
    // Outside the marker tests, so it runs at every load, after the defaults above have set
    // RotateLines and the shares.
    HoldLineRotation(plan);
    if (plan.DateTableMarker != 99) {
        plan.DateTableMarker = 99;
        plan.SpareDateTable.fill(0);
    }
}

void RepairGamePlanSecondGroup(TeamLoad& load) {
    GamePlanRecord& plan = planOf(load);
    if (plan.ShadowMarker != 99) {
        plan.ShadowMarker = 99;
        plan.ShadowOpponents.fill(0);
        plan.ShadowOffence.fill(0);
        plan.ShadowDefence.fill(0);
    }
    if (plan.DailyDressedMarker != 33) {
        plan.DailyDressedMarker = 33;
        plan.UseDailyDressed = 0;
    }
    if (plan.RosterChangesMarker != 99) {
        plan.ComputerGmRosterChanges = 1;
        plan.RosterChangesMarker = 99;
    }
    // These two have no marker; their range is checked at every load. A PenaltyKillForecheck of 0
    // becomes 1, a Forecheck of 9 becomes 4, and values within range stay.
    if (plan.PenaltyKillForecheck < 1 || plan.PenaltyKillForecheck > 3) plan.PenaltyKillForecheck = 1;
    if (plan.Forecheck < 1 || plan.Forecheck > 7) plan.Forecheck = 4;
    if (plan.PullTrailingMarker() != 22) {
        plan.PullTrailingMarker() = 22;
        plan.PullTrailingByOne = 80;
        plan.PullTrailingByTwo = 100;
    }
}

}  // namespace core

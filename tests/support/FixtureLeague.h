#pragma once
// A small league written into a folder, for tests and benchmarks: "HKTEAMS", "HKPLAYER",
// "HKgameplan", "HKTeamSounds", "HKRULES" and a schedule "Sked.skd", with plausible players
// (positions, ratings, a real-season statistics block) on every roster. Deterministic: the
// same arguments always give the same bytes.
//
//     pelvane::test::TempFolder tmp;
//     auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, 25);
//     core::League league;
//     core::LoadLeague(league, fx.folder, pelvane::test::FixtureEraTable());
//
// Team t (1..teams) holds players (t - 1) * playersPerTeam + 1 .. t * playersPerTeam in roster
// slots 1..playersPerTeam; roster slots after them are 0. Free agents (team 999) follow the
// rostered players. With `upgraded` (the default) every one-time marker of the team, plan,
// sounds and player records already holds its value, as in a league saved by this edition.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/BoxFileLayout.h"
#include "core/records/GamePlanRecord.h"
#include "core/records/GameRecord.h"
#include "core/records/PlayerRecord.h"
#include "core/records/RulesRecord.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamRecord.h"
#include "core/records/TeamSoundsRecord.h"
#include "core/settings/EraTable.h"
#include "core/teamload/GameSides.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SideFixture.h"

namespace pelvane::test {

struct FixtureOptions {
    int seasonYear = 2000;
    // Every one-time marker already at its value (records as this edition saves them); false
    // gives records of an older edition whose markers are all 0 and no "HKTeamSounds" file.
    bool upgraded = true;
    // Each pair of teams meets this many times, home ice alternating; 0 = no schedule games.
    int gamesPerPair = 2;
    // The first n games of the schedule are played ("P", the home team winning 3-2); the rest
    // are unplayed ("U"). Each played game is in "SCORES" with its box file, and in the
    // standings, as posting leaves them.
    int playedGames = 0;
    // Players after the rostered ones, with team 999.
    int freeAgents = 0;
    // HKRULES' PlayoffLeagueFlag.
    int playoffLeague = 0;
    // Team 1 is markup::kCity with markup::kNickname, and its first two players carry the
    // markup names (MarkupNames.h): text a window, page, file name or mail can garble.
    bool markupNames = false;
};

struct FixtureLeague {
    std::filesystem::path folder;
    int teams = 0;
    int playersPerTeam = 0;
    int playerCount = 0;  // records in "HKPLAYER"
    int scheduleGames = 0;
    std::string scheduleFileName = "Sked.skd";

    // The player number in roster slot `slot` (1..playersPerTeam) of team `team`.
    int rosterPlayer(int team, int slot) const { return (team - 1) * playersPerTeam + slot; }
};

// The factory era table in memory (what LoadEraTable reads from a fresh program folder).
inline core::EraTable FixtureEraTable() {
    core::EraTable era;
    const platform::Bytes image = core::BuildFactoryEraTable();
    const platform::RecordFile records({}, core::EraRecord::kLength, image);
    for (int year = core::EraTable::kFirstYear; year <= core::EraTable::kLastFileYear; ++year)
        era.forYear(year) = platform::unpackRecord<core::EraRecord>(
            records.read(static_cast<std::size_t>(year - core::EraTable::kFirstYear + 1)));
    return era;
}

namespace fixture_detail {

inline const char* const kCities[] = {
    "Aldmoor",  "Brackwater", "Corrin Bay",  "Dunhollow", "Eastmere",  "Fallowick",  "Glenharrow",
    "Hessport", "Ironvale",   "Juniper",     "Kestrel",   "Larkfield", "Marrowgate", "Norhaven",
    "Oakridge", "Pellmont",   "Quarry Hill", "Redcliff",  "Saltmarsh", "Thornby",    "Upton Falls",
    "Valewood", "Westbrook",  "Yarrow",      "Ashgrove",  "Birchmont", "Cinderford", "Deepwell",
    "Elmstead", "Foxbury",    "Greywater",   "Harrowdale"};
inline const char* const kNicknames[] = {"Comets", "Foxes",  "Ravens",  "Pilots", "Lynx",    "Miners",
                                         "Stags",  "Otters", "Rangers", "Hawks",  "Badgers", "Storm"};
inline const char* const kFirstNames[] = {"Alder", "Bram", "Cole",  "Dane", "Emil", "Finn",  "Gus",
                                          "Hale",  "Ivo",  "Jory",  "Kade", "Lars", "Milo",  "Nils",
                                          "Orrin", "Pell", "Quill", "Rory", "Sten", "Tobin", "Ulric"};
inline const char* const kSyllables[] = {"ka",  "lo",  "mer", "dun", "sel", "vor", "bri", "tam",
                                         "nel", "ost", "rik", "han", "pel", "gar", "wen", "fid"};

inline std::string cityOf(int team) {
    constexpr int n = static_cast<int>(std::size(kCities));
    return team <= n ? kCities[team - 1] : "Town " + std::to_string(team);
}

// A made-up surname, distinct for every player number below 16^3.
inline std::string surnameOf(int number) {
    std::string s = std::string(kSyllables[number % 16]) + kSyllables[(number / 16) % 16] +
                    kSyllables[(number / 256) % 16];
    s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s.substr(0, 15);
}

enum class Role { LeftWing, Centre, RightWing, Defence, Goalie };

// Roster composition: about one goalie in nine (1..3) in the last slots, a third of the
// skaters on defence before them, the forwards split over centre, left and right wing.
inline int goaliesOf(int playersPerTeam) { return std::clamp(playersPerTeam / 9, 1, 3); }
inline Role roleOf(int slot, int playersPerTeam) {
    const int goalies = goaliesOf(playersPerTeam);
    const int defence = (playersPerTeam - goalies) * 8 / 22;
    if (slot > playersPerTeam - goalies) return Role::Goalie;
    if (slot > playersPerTeam - goalies - defence) return Role::Defence;
    switch ((slot - 1) % 3) {
        case 0:
            return Role::Centre;
        case 1:
            return Role::LeftWing;
        default:
            return Role::RightWing;
    }
}

inline std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
inline std::int16_t i16Of(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// The shot-rate target the plan upgrade gives a team of `year`.
inline double shotRateTarget(const core::EraTable& era, int year) {
    const core::EraRecord& e = era.forYear(year);
    const double stopped = (100.0 - e.ProSavePct) / 100.0;
    const double v = stopped > 0 ? e.ProGoalsPerGame / stopped : 0.0;
    return platform::LeadingNumber(platform::FormatNumber(v, "#0.0"));
}

}  // namespace fixture_detail

// Player `number`, in roster slot `slot` of `team` (999 for a free agent, slot then 1..).
inline core::PlayerRecord FixturePlayer(int number, int team, int slot, int playersPerTeam,
                                        const FixtureOptions& options = {}) {
    using namespace fixture_detail;
    core::PlayerRecord p = platform::unpackRecord<core::PlayerRecord>({});
    const int seed = number * 37 + slot * 11;
    const Role role = roleOf(std::clamp(slot, 1, std::max(playersPerTeam, 1)), std::max(playersPerTeam, 1));
    // 1 for the first line or pair, 2 for the second ...
    const int goalies = goaliesOf(std::max(playersPerTeam, 1));
    const int firstDefence = playersPerTeam - goalies - (playersPerTeam - goalies) * 8 / 22 + 1;
    const int depth = role == Role::Defence  ? (slot - firstDefence) / 2 + 1
                      : role == Role::Goalie ? slot - (playersPerTeam - goalies)
                                             : (slot - 1) / 3 + 1;

    p.PlayerNumber = i16Of(number);
    p.TeamNumber = i16Of(team);
    p.FirstName = kFirstNames[number % static_cast<int>(std::size(kFirstNames))];
    p.LastName = surnameOf(number);
    p.ShortName = p.LastName;
    p.BaseYear = i16Of(options.seasonYear);
    p.Age = byteOf(20 + seed % 15);
    p.UniformNumber = std::to_string(1 + number % 98);
    p.ScheduleStrength = 0;
    p.PlaysLeftWing = role == Role::LeftWing;
    p.PlaysCenter = role == Role::Centre;
    p.PlaysRightWing = role == Role::RightWing || (role == Role::Centre && seed % 4 == 0);
    p.PlaysDefense = role == Role::Defence;
    p.PlaysGoal = role == Role::Goalie;
    p.ActiveStartMonth = 1;
    p.ActiveStartDay = 1;
    p.ActiveEndMonth = 12;
    p.ActiveEndDay = 31;
    p.StatsKindFlag = "P";
    if (options.markupNames && team == 1 && (slot == 1 || slot == 2)) {
        p.FirstName = slot == 1 ? markup::kFirst1 : markup::kFirst2;
        p.LastName = slot == 1 ? markup::kLast1 : markup::kLast2;
        p.ShortName = p.LastName;
    }
    p.PhotoName = p.LastName + ".jpg";
    p.HeightFeet = 6;
    p.HeightInches = byteOf(seed % 4);
    p.BodyWeight = i16Of(180 + seed % 45);

    // Ratings: better players on the first lines.
    const int quality = std::clamp(9 - depth + seed % 3 - 1, 2, 10);
    p.FaceoffRating = byteOf(role == Role::Centre ? quality : quality / 2);
    p.PassingRating = byteOf(quality);
    p.ScoringInRating = byteOf(role == Role::Defence ? quality / 2 : quality);
    p.ScoringOutRating = byteOf(role == Role::Defence ? quality : quality - 1);
    p.SkatingRating = byteOf(quality);
    p.PenaltyShotRating = byteOf(quality - 1);
    p.SportsmanshipRating = byteOf(3 + seed % 7);
    p.ShotBlockingRating = byteOf(role == Role::Defence ? quality : 3);
    p.HittingRating = byteOf(2 + seed % 8);
    p.TakeawayRating = byteOf(quality - 2);
    p.PenaltyKillLevel = byteOf(depth <= 2 ? 1 + seed % 2 : 0);
    p.GoalieRating = byteOf(role == Role::Goalie ? 60 + quality * 3 : 0);
    p.OffenseRating = byteOf(role == Role::Goalie ? 0 : 30 + quality * 6);
    p.DefenseRating = byteOf(role == Role::Goalie ? 0 : 30 + quality * 5);
    p.DurabilityRating = byteOf(4 + seed % 6);

    // Real-season statistics (kind 1).
    core::StatBlockRecord& real = p.stats(1);
    if (role == Role::Goalie) {
        const int games = std::clamp(62 - (depth - 1) * 20 + seed % 7, 8, 70);
        real.GamesPlayed = byteOf(games);
        real.GamesStarted = byteOf(games - 2);
        real.IceSeconds = games * 58 * 60;
        real.GoalsAgainst = i16Of(games * (25 + seed % 10) / 10);
        real.Saves = i16Of(games * 25);
        real.Wins = byteOf(games / 2);
        real.Losses = byteOf(games / 3);
        real.OvertimeLosses = byteOf(games / 10);
        real.Shutouts = byteOf(games / 15);
    } else {
        const int games = 82 - seed % 25;
        const int minutes = role == Role::Defence ? 24 - depth * 2 : 20 - depth * 2;
        real.GamesPlayed = byteOf(games);
        real.Goals = byteOf(role == Role::Defence ? quality : quality * 3 + seed % 6);
        real.Assists = i16Of(quality * 4 + seed % 9);
        real.PlusMinus = i16Of(seed % 21 - 10);
        real.PenaltyMinutes = i16Of(10 + seed % 90);
        real.IceSeconds = games * std::max(minutes, 8) * 60;
        real.PowerPlaySeconds = depth <= 2 ? games * 120 : 0;
        real.ShortHandedSeconds = p.PenaltyKillLevel > 0 ? games * 90 : 0;
        real.Shifts = i16Of(games * 22);
        real.ShotsOnGoal = i16Of(real.Goals * 8 + 20);
        real.Hits = i16Of(30 + seed % 120);
        real.BlockedShots = i16Of(role == Role::Defence ? 60 + seed % 60 : 15);
        real.Takeaways = i16Of(10 + seed % 30);
        real.Giveaways = i16Of(10 + seed % 25);
        if (role == Role::Centre) {
            real.FaceoffsWon = i16Of(games * 8);
            real.FaceoffsLost = i16Of(games * 7);
        }
    }

    // Depth charts: the slot's rank within its position.
    switch (role) {
        case Role::LeftWing:
            p.LeftWingDepth = byteOf(depth);
            break;
        case Role::RightWing:
            p.RightWingDepth = byteOf(depth);
            break;
        case Role::Centre:
            p.CentreDepth = byteOf(depth);
            break;
        case Role::Defence:
            p.DefenceDepth = byteOf(depth);
            break;
        case Role::Goalie:
            p.GoaliePriority = byteOf(depth);
            break;
    }

    if (options.upgraded) {
        p.PhotoMarker = 119;
        p.OriginalTeamMarker = 22;
        p.FormMarker = 99;
        p.UniformMarker = 22;
        p.SportsmanshipMarker = 88;
        p.EnforcerMarker = 55;
        p.UsageMarker = 222;
        p.PullWhenFatigueBelow = 80;
        p.UsageMark = 99;
        p.ShotAggressiveness = 3;
        p.PenetrateUsage = 3;
        p.DeflectUsage = 3;
        p.RushUsage = 3;
        p.UsageSpare1 = 3;
        p.UsageSpare2 = 3;
        p.UsageSpare3 = 3;
        p.UsageSpare4 = 3;
        p.DepthMarker = 99;
        p.UnitStorageMarker = 111;
        p.SeasonCountersMarker = 99;
        p.HittingFixMarker = 99;
        p.KindCounterMarker = 99;
        p.KindTotalsMarker = 99;
        p.NicknameMarker = 22;
        p.LastGameMarker = 22;
        p.RealPenaltyMarker = 99;
        p.GreatSavesMarker = 99;
        p.GameFieldsMark = 66;
        p.PenaltyShotCountsMarker = 99;
        p.InjuryExemptMarker = 123;
        p.ScoringChancesMarker = 222;
        p.PullSettingMarker = 11;
        p.InjuryKindMarker = 99;
        p.HatTrickMarker = 99;
        p.SalaryMarker = 99;
    }
    return p;
}

// Team `team` with roster slots 1..playersPerTeam filled from its first player number.
inline core::TeamRecord FixtureTeam(int team, int playersPerTeam, int firstPlayer,
                                    const FixtureOptions& options = {}) {
    using namespace fixture_detail;
    core::TeamRecord t = platform::unpackRecord<core::TeamRecord>({});
    const bool markupTeam = options.markupNames && team == 1;
    const std::string city = markupTeam ? markup::kCity : cityOf(team);
    t.Active = 1;
    t.City = city;
    t.Nickname = markupTeam ? markup::kNickname : kNicknames[team % static_cast<int>(std::size(kNicknames))];
    t.ThirdName = "Coach " + surnameOf(team * 7 + 1);
    std::string abbreviation;
    for (char c : city)
        if (c != ' ' && abbreviation.size() < 3)
            abbreviation += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    t.Abbreviation = team <= 32 ? abbreviation : "T" + std::to_string(team % 100);
    t.HomeForeColor = 0xFFFFFF;
    t.HomeBackColor = 0x100000 * (team % 16) + 0x3020 * (team % 5);
    t.SeasonYear = static_cast<std::int16_t>(options.seasonYear);
    t.TeamKind = "P";
    for (int s = 1; s <= std::min(playersPerTeam, core::kRosterSlots); ++s)
        t.RosterPlayer(s) = static_cast<std::int16_t>(firstPlayer + s - 1);
    t.Arena = city + " Arena";
    t.ScheduleStrength = 5;
    t.VerticalIceFile = "Rink" + std::to_string(team % 12 + 1) + ".jpg";
    if (options.upgraded) {
        t.RoadColorsMarker = 1;
        t.RoadForeColor = t.HomeBackColor;
        t.RoadBackColor = t.HomeForeColor;
        t.AkaMarker = 99;
        t.CoachNameMarker = 99;
        t.CoachName = t.ThirdName;
        t.ExtraTotalsMarker = 111;
        t.EmailMarker = 222;
        t.TeamCountersMarker = 99;
        t.LogoMarker = 11;
        t.LogoFile = city + "1.jpg";
        t.StreakMarker = 99;
        t.TimeZoneMarker = 111;
        t.TimeZone = static_cast<std::uint8_t>(team % 4 + 1);
        t.IceFileMarker = 99;
        t.HorizontalIceFile = "Rink" + std::to_string(team % 12 + 1) + "-h.jpg";
        t.UniformFilesMarker = 99;
        t.UniformFiles = {"Uni-Road-" + city + ".jpg", "Uni-Home-" + city + ".jpg"};
        t.CoachPhotoMarker = 99;
        t.CoachPhotoFile = t.CoachName + ".jpg";
        t.ArenaPhotoMarker = 199;
        t.ArenaPhotoFile = "Arena.jpg";
        t.StandingsMark = 199;
        t.AnthemMarker = 199;
        t.LineStrategyMarker = 33;
        t.PowerPlayMarker = 77;
    }
    return t;
}

// Team `team`'s game plan.
inline core::GamePlanRecord FixturePlan(int team, const std::string& nickname, const core::EraTable& era,
                                        const FixtureOptions& options = {}) {
    core::GamePlanRecord g = platform::unpackRecord<core::GamePlanRecord>({});
    g.PlanVersion = 44;
    g.Forecheck = static_cast<std::int16_t>(team % 7 + 1);
    g.PenaltyKillForecheck = static_cast<std::int16_t>(team % 3 + 1);
    g.DzDepth = 3;
    g.PKDzDepth = 3;
    g.DzAggressiveness = 3;
    g.PKDzAggressiveness = 3;
    g.StartingLine = 1;
    g.StartingPair = 1;
    if (options.upgraded) {
        g.PullTrailingByTwo = 100;
        g.PullTrailingByOne = 80;
        g.PullTrailingMarker() = 22;
        g.RotateLines = 1;
        g.FillFromDepth = 0;
        g.ComputerGmRosterChanges = 1;
        g.RosterChangesMarker = 99;
        g.DailyDressedMarker = 33;
        g.ShadowMarker = 99;
        g.UsageSharesMarker = 77;
        g.LineUsageShares = {15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10};
        g.DateTableMarker = 99;
        g.ThreeOnThreeMarker = 44;
        g.ThreeOnThreeChoice = options.seasonYear < 2015 ? 2 : 1;
        g.ExtraUsageMarker = 99;
        g.FontMarker = 123;
        g.TeamFont = "Arial";
        g.ShotRateMarker = 133;
        const double target = fixture_detail::shotRateTarget(era, options.seasonYear);
        g.ShotRateTargets = {target, target};
        g.NewTeamMarker = 99;
        g.AlternateNicknameMarker = 199;
        g.AlternateNickname = nickname;
        g.PlanFlagsMarker = 199;
        g.PlanFlags = {1, 1};
        g.YankGoalieMarker = 22;
        g.ZoneEntry = 3;
        g.LineOffenceMarker = 99;
        for (int u = 1; u <= 30; ++u)
            g.LineForecheck[static_cast<std::size_t>(u - 1)] = u >= 11 && u <= 16 ? 0 : 4;
        g.FaceoffOptionMarker = 77;
        g.UnitRebuildMarker = 98;
        g.PlanMarker55 = 55;
        g.PlanMarker123 = 123;
        g.DefenceDressCode = 2;
    }
    return g;
}

namespace fixture_detail {

// Schedule game `index` (from 1) played as posting leaves it: the home team won 3-2, the game
// names its box file "BOX<n>.BOX" (n its place in "SCORES"), the file is there at its whole
// length (sparse: only the bytes that say it is a game of the schedule are written), and the
// standings count it.
inline void playFixtureGame(const std::filesystem::path& folder, int index, core::GameRecord& g,
                            const std::vector<core::GameRecord>& scoresBefore,
                            std::vector<core::TeamRecord>& teams) {
    g.VisitorScore = 2;
    g.HomeScore = 3;
    g.BoxFile = "BOX" + std::to_string(scoresBefore.size() + 1) + ".BOX";
    const std::filesystem::path box = folder / g.BoxFile;
    platform::Bytes kind = {'L', static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8),
                            'Y'};
    platform::writeFileAt(box, core::kBoxFileGameKind, kind);
    std::filesystem::resize_file(box, core::kBoxFileLength);
    ++teams[static_cast<std::size_t>(g.HomeTeam)].ReplayWins;
    ++teams[static_cast<std::size_t>(g.VisitorTeam)].ReplayLosses;
}

}  // namespace fixture_detail

// Writes the league into `folder` (created when missing) and says what it wrote. Throws
// std::invalid_argument for sizes outside 1..288 teams and 1..50 players per team.
inline FixtureLeague WriteFixtureLeague(const std::filesystem::path& folder, int teams, int playersPerTeam,
                                        const FixtureOptions& options = {}) {
    if (teams < 1 || teams > core::kMaxTeams || playersPerTeam < 1 || playersPerTeam > core::kRosterSlots)
        throw std::invalid_argument("fixture league: 1..288 teams of 1..50 players");
    std::filesystem::create_directories(folder);
    FixtureLeague fx;
    fx.folder = folder;
    fx.teams = teams;
    fx.playersPerTeam = playersPerTeam;
    fx.playerCount = teams * playersPerTeam + std::max(options.freeAgents, 0);
    const core::EraTable era = FixtureEraTable();

    std::vector<core::TeamRecord> teamRecords(static_cast<std::size_t>(teams) + 1);
    platform::RecordFile teamFile(folder / "HKTEAMS", core::TeamRecord::kLength);
    platform::RecordFile planFile(folder / "HKgameplan", core::GamePlanRecord::kLength);
    platform::RecordFile soundsFile(folder / "HKTeamSounds", core::TeamSoundsRecord::kLength);
    platform::RecordFile playerFile(folder / "HKPLAYER", core::PlayerRecord::kLength);
    for (int t = 1; t <= teams; ++t) {
        const int first = fx.rosterPlayer(t, 1);
        const core::TeamRecord& team = teamRecords[static_cast<std::size_t>(t)] =
            FixtureTeam(t, playersPerTeam, first, options);
        planFile.write(static_cast<std::size_t>(t),
                       platform::packRecord(FixturePlan(t, team.Nickname, era, options)));
        if (options.upgraded) {
            core::TeamSoundsRecord sounds = platform::unpackRecord<core::TeamSoundsRecord>({});
            sounds.SoundsMark = core::TeamSoundsRecord::kSetUpMark;
            for (int effect = 0; effect < 8; ++effect)
                for (int slot = 0; slot < core::TeamSoundsRecord::kSlots; ++slot)
                    sounds.sound(effect, slot) =
                        "PVN Arena " + std::to_string(effect + 20) + "-" + std::to_string(slot) + ".mp3";
            soundsFile.write(static_cast<std::size_t>(t), platform::packRecord(sounds));
        }
        for (int s = 1; s <= playersPerTeam; ++s)
            playerFile.write(
                static_cast<std::size_t>(first + s - 1),
                platform::packRecord(FixturePlayer(first + s - 1, t, s, playersPerTeam, options)));
    }
    for (int a = 1; a <= options.freeAgents; ++a) {
        const int number = teams * playersPerTeam + a;
        playerFile.write(static_cast<std::size_t>(number),
                         platform::packRecord(FixturePlayer(number, 999, a, playersPerTeam, options)));
    }
    planFile.save();
    if (options.upgraded) soundsFile.save();
    playerFile.save();

    core::RulesRecord rules = platform::unpackRecord<core::RulesRecord>({});
    rules.LeagueName = "Fixture League";
    rules.ScheduleFileName = fx.scheduleFileName;
    rules.PlayoffLeagueFlag = static_cast<std::uint8_t>(options.playoffLeague);
    platform::RecordFile rulesFile(folder / "HKRULES", core::RulesRecord::kLength);
    rulesFile.write(1, platform::packRecord(rules));
    rulesFile.save();

    // Round robin by the circle method: every team plays once per round (a bye with an odd
    // count), a round every second day from 5 October.
    platform::RecordFile scheduleFile(folder / fx.scheduleFileName, core::GameRecord::kLength);
    const int n = teams + (teams % 2);
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int game = 0;
    int round = 0;
    std::vector<core::GameRecord> scores;  // the played games, as "SCORES" lists them
    for (int cycle = 0; cycle < options.gamesPerPair && teams > 1; ++cycle) {
        for (int r = 0; r < n - 1; ++r, ++round) {
            int month = 10;
            int day = 5 + round * 2;
            while (day > kMonthDays[month - 1]) {
                day -= kMonthDays[month - 1];
                month = month % 12 + 1;
            }
            for (int i = 0; i < n / 2; ++i) {
                const int a = i == 0 ? 0 : (r + i) % (n - 1) + 1;
                const int b = (r + (i == 0 ? 0 : n - 1 - i)) % (n - 1) + 1;
                int home = a + 1;
                int visitor = b + 1;
                if (home > teams || visitor > teams) continue;  // the bye
                if ((cycle + r + i) % 2 == 1) std::swap(home, visitor);
                core::GameRecord g = platform::unpackRecord<core::GameRecord>({});
                g.CoachFlags = {"C", "C"};
                g.Month = static_cast<std::uint8_t>(month);
                g.Day = static_cast<std::uint8_t>(day);
                g.Year = static_cast<std::int16_t>(month >= 9 ? options.seasonYear : options.seasonYear + 1);
                g.VisitorTeam = static_cast<std::int16_t>(visitor);
                g.HomeTeam = static_cast<std::int16_t>(home);
                g.Status = game < options.playedGames ? "P" : "U";
                ++game;
                if (g.Status == "P") {
                    fixture_detail::playFixtureGame(folder, game, g, scores, teamRecords);
                    scores.push_back(g);
                }
                scheduleFile.write(static_cast<std::size_t>(game), platform::packRecord(g));
            }
        }
    }
    scheduleFile.save();
    fx.scheduleGames = game;
    if (!scores.empty()) {
        platform::RecordFile scoresFile(folder / core::kScoresFileName, core::GameRecord::kLength);
        for (std::size_t n = 1; n <= scores.size(); ++n) {
            core::GameRecord r = scores[n - 1];
            r.ScoresMarker = r.TeamMarker = 99;
            r.PlayedDateText = "10-01-2025";
            r.GameKindLetter = "L";
            r.PlayoffFlag = "N";
            scoresFile.write(n, platform::packRecord(r));
        }
        scoresFile.save();
    }
    for (int t = 1; t <= teams; ++t)
        teamFile.write(static_cast<std::size_t>(t),
                       platform::packRecord(teamRecords[static_cast<std::size_t>(t)]));
    teamFile.save();
    return fx;
}

// A team-load context with its own league, era table (the factory one), seeded dice and
// sides; LoadTeam and the phase routines run on `load`. Not copyable (the context refers to
// its members), hence made on the heap:
//
//     auto ctx = pelvane::test::MakeLoadContext(&fx);  // fx's league loaded with LoadLeague
//     ctx->load.CurrentTeam = 2;
//     core::LoadTeam(ctx->load);
struct FixtureLoadContext : SideFixture {
    FixtureLoadContext() : SideFixture(FixtureEraTable(), 20250101) {}
};

// A context over `fx`'s league as core::LoadLeague reads it, or over an empty league (no
// folder, empty tables) without one.
inline std::unique_ptr<FixtureLoadContext> MakeLoadContext(const FixtureLeague* fx = nullptr) {
    auto ctx = std::make_unique<FixtureLoadContext>();
    if (fx) core::LoadLeague(ctx->league, fx->folder, ctx->era);
    return ctx;
}

}  // namespace pelvane::test

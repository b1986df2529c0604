// The team record, team sounds and game plan as a team load reads and repairs them, and the
// first per-player repairs of the roster read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/settings/ArenaSounds.h"
#include "core/teamload/RosterRead.h"
#include "core/teamload/TeamLoad.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_load_records_test {

namespace {

using pelvane::test::FixtureLoadContext;
using pelvane::test::MakeLoadContext;

// Above 1, so that a sounds file holding a record for team 1 alone ends before this team's record.
constexpr int kTeam = 3;

// A context whose team kTeam has an all-zero record, plan and sounds record (as read past
// the end of their files), ready for the repair phases.
std::unique_ptr<FixtureLoadContext> blankTeam() {
    auto ctx = MakeLoadContext();
    // Has to come before the first use of team() or plan(), which index the tables directly and
    // rely on an entry for kTeam.
    core::EnsureTeamTables(ctx->league);
    ctx->load.CurrentTeam = kTeam;
    ctx->load.CurrentSide = 2;
    return ctx;
}

core::TeamRecord& team(FixtureLoadContext& c) { return c.league.Teams[kTeam]; }
core::GamePlanRecord& plan(FixtureLoadContext& c) { return c.league.Plans[kTeam]; }

// The fight total is read by its position, bytes 1172 and 1173 of the packed record, so this works
// on what would be stored and not on a field of the struct.
std::int16_t fightTotal(const core::TeamRecord& t) {
    return platform::getI16(platform::packRecord(t).data(), 1172);
}
void setFightTotal(core::TeamRecord& t, std::int16_t v) {
    // A record that was not read from a file may hold fewer raw bytes than a full one, so the
    // buffer is brought to full length before the write at 1172, which could otherwise run past
    // its end.
    t.raw.resize(core::TeamRecord::kLength, 0);
    platform::putI16(t.raw.data(), 1172, v);
}

// --- team record --------------------------------------------------------------------------

TEST(TeamLoadRecordsTest, AllZeroTeamRecordGetsEveryDefault) {
    auto c = blankTeam();
    core::TeamRecord& t = team(*c);
    // These five fields are the sources of the derived defaults: the city gives the nickname,
    // uniform and logo names, ThirdName the coach, the home colours the road colours, and the
    // vertical ice picture the horizontal one.
    t.City = "New York";
    t.ThirdName = "Pat Keel";
    t.HomeForeColor = 0x112233;
    t.HomeBackColor = 0x445566;
    t.VerticalIceFile = "Rink12.jpg";
    core::RepairTeamRecordOnLoad(c->load);
    core::RepairTeamPictureNames(c->load);
    core::RepairTeamLogoAndIceNames(c->load);

    EXPECT_EQ(t.AnthemMarker, 199);
    EXPECT_EQ(t.AkaMarker, 99);
    EXPECT_EQ(t.ExtraTotalsMarker, 111);
    EXPECT_EQ(t.EmailMarker, 222);
    EXPECT_EQ(t.CoachNameMarker, 99);
    EXPECT_EQ(t.CoachName, "Pat Keel");
    EXPECT_EQ(t.TimeZoneMarker, 111);
    EXPECT_EQ(t.StreakMarker, 99);
    EXPECT_EQ(t.TeamCountersMarker, 99);
    EXPECT_EQ(t.Nickname, "New York");
    EXPECT_EQ(t.RoadColorsMarker, 1);
    EXPECT_EQ(t.RoadForeColor, 0x112233);
    EXPECT_EQ(t.RoadBackColor, 0x445566);
    EXPECT_EQ(t.ArenaPhotoFile, "Arena.jpg");
    EXPECT_EQ(t.UniformFiles[0], "Uni-Road-New York.jpg");
    EXPECT_EQ(t.UniformFiles[1], "Uni-Home-New York.jpg");
    EXPECT_EQ(t.CoachPhotoFile, "Pat Keel.jpg");
    EXPECT_EQ(t.LogoMarker, 11);
    // The 1 before the extension belongs to the one-time default. When a bad logo name is replaced
    // with the marker already at 11, the city name comes without it, as in the next test.
    EXPECT_EQ(t.LogoFile, "New York1.jpg");
    EXPECT_EQ(t.HorizontalIceFile, "Rink12-h.jpg");

    // The upgraded record goes through the same repairs unchanged.
    const platform::Bytes once = platform::packRecord(t);
    core::RepairTeamRecordOnLoad(c->load);
    core::RepairTeamPictureNames(c->load);
    core::RepairTeamLogoAndIceNames(c->load);
    // Comparing the packed bytes also covers the fields that no expectation above names.
    EXPECT_EQ(platform::packRecord(t), once);
}

TEST(TeamLoadRecordsTest, AbbreviationAnthemAndLogoRepairs) {
    struct Case {
        std::string city, abbreviation, logo;
        std::uint8_t anthemMarker;
        std::string wantAbbreviation, wantLogo;
        // The anthem is looked up by the exact city name: Toronto gets 1 while TORONTO, with its
        // marker at 0 too, gets 0.
        int wantAnthem;
    };
    // A sign such as / or # or ? in the abbreviation has it built again from the start of the city
    // name: New York gives New, TORONTO gives TOR, and LA has just its two letters to give.
    const Case cases[] = {
        {"New York", "N/Y", "logo.gif", 0, "New", "New York.jpg", 0},
        {"Toronto", "TOR", "Logo.Jpg", 0, "TOR", "Logo.Jpg", 1},
        {"TORONTO", "T#R", "pic.bmp", 0, "TOR", "pic.bmp", 0},
        {"Edmonton", "EDM", "x", 199, "EDM", "Edmonton.jpg", 7},  // marker set: index kept
        {"LA", "L?", "LA1.JPG", 0, "LA", "LA1.JPG", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.city);
        auto c = blankTeam();
        core::TeamRecord& t = team(*c);
        t.City = k.city;
        t.Abbreviation = k.abbreviation;
        // The check of the extension ignores case, so Logo.Jpg and LA1.JPG stay as they are. A
        // .gif name and a name with no extension give way to the city name with .jpg.
        t.LogoFile = k.logo;
        t.LogoMarker = 11;
        t.AnthemMarker = k.anthemMarker;
        t.AnthemIndex = 7;
        core::RepairTeamRecordOnLoad(c->load);
        core::RepairTeamLogoAndIceNames(c->load);
        EXPECT_EQ(t.Abbreviation, k.wantAbbreviation);
        EXPECT_EQ(t.LogoFile, k.wantLogo);
        EXPECT_EQ(t.AnthemIndex, k.wantAnthem);
    }
}

TEST(TeamLoadRecordsTest, FightTotalsAndCountersRanges) {
    struct Case {
        std::int16_t fights;
        int games;
        std::int16_t want;
    };
    // 200 fights stand even with no games behind them. Above 200 the games decide: 250 is believed
    // after 82 games but not after 60.
    for (const Case& k : {Case{250, 82, 250}, Case{250, 60, 0}, Case{200, 0, 200}, Case{201, 0, 0}}) {
        auto c = blankTeam();
        core::TeamRecord& t = team(*c);
        // The wins alone make up the games played here, as the other result counters are still 0.
        t.ReplayWins = static_cast<std::int16_t>(k.games);
        setFightTotal(t, k.fights);
        core::RepairTeamRecordOnLoad(c->load);
        EXPECT_EQ(fightTotal(t), k.want) << k.fights << " fights after " << k.games << " games";
    }

    // Team counters: a season value over 3000 clears them even with the marker set.
    for (std::int16_t season : {std::int16_t{3000}, std::int16_t{3001}}) {
        auto c = blankTeam();
        core::TeamRecord& t = team(*c);
        t.TeamCountersMarker = 99;
        // Read as a 16-bit number, two bytes of 5 make 5 * 256 + 5 = 1285, well under 3000, so the
        // value planted next is the one that can break the limit.
        t.GameCounters.fill(5);
        // The array begins at byte 1114 of the record, so positions are written as the record
        // offset less 1114; the season value takes bytes 16 and 17 of the array.
        platform::putI16(t.GameCounters.data(), 1130 - 1114, season);
        core::RepairTeamRecordOnLoad(c->load);
        const bool cleared = season > 3000;
        EXPECT_EQ(t.GameCounters[0], cleared ? 0 : 5) << season;            // 1114
        EXPECT_EQ(t.GameCounters[1134 - 1114], cleared ? 0 : 5) << season;  // kind 2 of pair 1
        EXPECT_EQ(t.GameCounters[1153 - 1114 - 1], cleared ? 0 : 5) << season;
        // Kind 3 is cleared on every load; bytes past 1153 are not counters of this repair.
        EXPECT_EQ(t.GameCounters[1135 - 1114], 0);
        // The pairs lie two bytes apart, so kind 3 runs from 1135 for the first to 1135 + 9 * 2 =
        // 1153 for the tenth. The byte before it is kind 2, which stays while the season value is
        // in range.
        EXPECT_EQ(t.GameCounters[1153 - 1114], 0);  // the tenth pair's current game
        EXPECT_EQ(t.GameCounters[1127 - 1114], 0);
        EXPECT_EQ(t.GameCounters[1129 - 1114], 0);
        EXPECT_EQ(t.GameCounters[1132 - 1114], 0);
        EXPECT_EQ(t.GameCounters[1133 - 1114], 0);
        EXPECT_EQ(t.GameCounters[1154 - 1114], 5);
        EXPECT_EQ(t.GameCounters[1126 - 1114], cleared ? 0 : 5);
    }
}

TEST(TeamLoadRecordsTest, RoadColoursRealRecordAndIcePicture) {
    auto c = blankTeam();
    core::TeamRecord& t = team(*c);
    t.HomeForeColor = 1;
    t.HomeBackColor = 2;
    // The one-time copy of the home colours counts as done, so it is the equal foreground and
    // background that bring the home colours back.
    t.RoadColorsMarker = 1;
    t.RoadForeColor = 9;
    t.RoadBackColor = 9;  // unreadable road colours are set again from the home colours
    t.StandingsMark = 199;
    t.RealWins = 40;
    t.RealLosses = 30;
    t.RealTies = 121;
    t.RealOvertimeLosses = 5;
    t.IceFileMarker = 0;
    // With no vertical picture there is no name to derive, so the horizontal one stays, yet the
    // marker still ends at 99 and the step counts as done.
    t.VerticalIceFile = "";
    t.HorizontalIceFile = "Keep.jpg";
    core::RepairTeamRecordOnLoad(c->load);
    core::RepairTeamPictureNames(c->load);
    core::RepairTeamLogoAndIceNames(c->load);
    EXPECT_EQ(t.RoadForeColor, 1);
    EXPECT_EQ(t.RoadBackColor, 2);
    EXPECT_EQ(t.RealWins + t.RealLosses + t.RealTies + t.RealOvertimeLosses, 0);
    EXPECT_EQ(t.HorizontalIceFile, "Keep.jpg");
    EXPECT_EQ(t.IceFileMarker, 99);

    // Distinct road colours and a real record in range stay.
    t.RoadForeColor = 7;
    t.RealTies = 120;
    core::RepairTeamRecordOnLoad(c->load);
    core::RepairTeamPictureNames(c->load);
    // Foreground 7 differs from the background 2 that the earlier repair copied, so the pair is
    // readable and is left alone.
    EXPECT_EQ(t.RoadForeColor, 7);
    EXPECT_EQ(t.RealTies, 120);

    // The shortest vertical picture name that has a stem.
    t.IceFileMarker = 0;
    t.VerticalIceFile = "R.jpg";
    core::RepairTeamLogoAndIceNames(c->load);
    EXPECT_EQ(t.HorizontalIceFile, "R-h.jpg");
}

// Each of the four real-record counters is checked on its own: 121 clears all four, 120 keeps
// them.
TEST(TeamLoadRecordsTest, RealRecordRangeOfEachCounter) {
    for (int field = 0; field < 4; ++field)
        for (std::uint8_t value : {std::uint8_t{120}, std::uint8_t{121}}) {
            auto c = blankTeam();
            core::TeamRecord& t = team(*c);
            t.StandingsMark = 199;
            t.RealWins = t.RealLosses = t.RealTies = t.RealOvertimeLosses = 10;
            std::uint8_t* counters[] = {&t.RealWins, &t.RealLosses, &t.RealTies, &t.RealOvertimeLosses};
            *counters[field] = value;
            // The range check of the real record belongs to this phase, so the test needs no other
            // repair to run first.
            core::RepairTeamPictureNames(c->load);
            // Three counters stay at 10, so a kept record sums to 30 + 120 = 150. Clearing just
            // the bad counter would leave 30, which the expected 0 rules out.
            const int expectedSum = value == 121 ? 0 : 30 + value;
            EXPECT_EQ(t.RealWins + t.RealLosses + t.RealTies + t.RealOvertimeLosses, expectedSum)
                << "counter " << field << " at " << int{value};
        }
}

// --- team sounds ----------------------------------------------------------------------------

TEST(TeamLoadRecordsTest, UnsetSoundsRecordGetsDefaultArenaSounds) {
    pelvane::test::TempFolder tmp;
    auto c = blankTeam();
    c->league.LeagueFolder = tmp.path();
    // A sounds record that is set up keeps its names; team kTeam's record lies past the end.
    core::TeamSoundsRecord set = platform::unpackRecord<core::TeamSoundsRecord>({});
    // This mark is what tells a record that has been set up from an unset one; without it the
    // nearly empty list would be filled with defaults.
    set.SoundsMark = 155;
    set.sound(0, 0) = "Mine.mp3";
    core::writeTeamSounds(tmp.path(), 1, set);

    // Planted in memory and not in the file, so it would survive a read that merely added the
    // missing names.
    c->league.TeamSounds[kTeam].sound(9, 3) = "stale";
    // The defaults take none of the game's dice: a game plays the same whether or not its
    // teams' sounds were ever saved.
    const std::uint64_t draws = c->dice.Draws();
    core::ReadTeamSoundsAndRecord(c->load);
    EXPECT_EQ(c->dice.Draws(), draws);
    const core::TeamSoundsRecord& s = c->league.TeamSounds[kTeam];
    EXPECT_EQ(s.SoundsMark, 155);
    for (int e = 0; e < 8; ++e)
        for (int slot = 0; slot < 10; ++slot) EXPECT_FALSE(s.sound(e, slot).empty()) << e << "/" << slot;
    EXPECT_EQ(s.sound(8, 0), "");
    EXPECT_EQ(s.sound(9, 3), "");  // the record was read afresh
    // The crowd reactions are the stock table's, the same at every load.
    const core::ProgramSoundsRecord& stock = core::StockArenaSoundNames();
    // Effect e of a team takes effect e + 20 of the program table, so 5 reads row 25 and 7 reads
    // row 27, slot for slot.
    EXPECT_EQ(s.sound(5, 0), stock.soundFileName(25, 0));
    EXPECT_EQ(s.sound(7, 9), stock.soundFileName(27, 9));
    // A copy is needed because s refers to the live record, which the second read overwrites;
    // through a reference the record would be compared with itself.
    const core::TeamSoundsRecord first = s;
    core::ReadTeamSoundsAndRecord(c->load);
    for (int e = 0; e < 8; ++e)
        for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(s.sound(e, slot), first.sound(e, slot));

    c->load.CurrentTeam = 1;
    core::ReadTeamSoundsAndRecord(c->load);
    EXPECT_EQ(c->league.TeamSounds[1].sound(0, 0), "Mine.mp3");
    // The empty names of a marked record stay empty: defaults are given to a whole unset record,
    // not to single gaps.
    EXPECT_EQ(c->league.TeamSounds[1].sound(1, 0), "");
}

TEST(TeamLoadRecordsTest, CopyArenaSoundNamesMapsEffectsAndKeepsTheRest) {
    core::ProgramSoundsRecord program = platform::unpackRecord<core::ProgramSoundsRecord>({});
    // Each name spells out its own effect and slot, so a wrong row or column shows in the text
    // itself.
    for (int e = 0; e < 31; ++e)
        for (int s = 0; s < 10; ++s)
            program.soundFileName(e, s) = std::to_string(e) + "-" + std::to_string(s);
    core::TeamSoundsRecord t = platform::unpackRecord<core::TeamSoundsRecord>({});
    t.sound(8, 2) = "keep";
    core::CopyArenaSoundNames(t, program);
    EXPECT_EQ(t.sound(0, 0), "20-0");
    EXPECT_EQ(t.sound(7, 9), "27-9");
    EXPECT_EQ(t.sound(3, 4), "23-4");
    EXPECT_EQ(t.sound(8, 2), "keep");
    // The copy moves names and leaves the mark at 0; the 155 seen in the test above is not its
    // work.
    EXPECT_EQ(t.SoundsMark, 0);
}

// --- game plan ------------------------------------------------------------------------------

TEST(TeamLoadRecordsTest, AllZeroPlanGetsEveryDefault) {
    auto c = blankTeam();
    team(*c).Nickname = "Otters";
    team(*c).SeasonYear = 1998;
    core::GamePlanRecord& g = plan(*c);
    // The rest of the record is zero, so these tables start at 7 to make the clearing visible.
    g.SlotUnitBytes.fill(7);
    g.SlotBytes.fill(7);
    g.SpareDateTable.fill(7);
    g.ShadowOffence.fill(7);
    core::RepairGamePlanFirstGroup(c->load);
    core::RepairGamePlanSecondGroup(c->load);

    EXPECT_EQ(g.AlternateNickname, "Otters");
    EXPECT_EQ(g.TeamFont, "Arial");
    EXPECT_EQ(g.ThreeOnThreeChoice, 2);
    EXPECT_EQ(g.LineUsageShares, (std::array<std::uint8_t, 11>{15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10}));
    EXPECT_EQ(g.RotateLines, 1);
    EXPECT_EQ(g.Forecheck, 4);
    EXPECT_EQ(g.PenaltyKillForecheck, 1);
    EXPECT_EQ(g.PullTrailingMarker(), 22);
    EXPECT_EQ(g.PullTrailingByOne, 80);
    EXPECT_EQ(g.PullTrailingByTwo, 100);
    EXPECT_EQ(g.ComputerGmRosterChanges, 1);
    EXPECT_EQ(g.UseDailyDressed, 0);
    EXPECT_EQ(g.ShadowOffence[9], 0);
    for (int slot = 1; slot <= 50; ++slot) EXPECT_EQ(g.SlotByte(slot), 0);
    // Only the first 25 slots of each dressed list are cleared.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g.SlotUnitByte(k, 25), 0);
        EXPECT_EQ(g.SlotUnitByte(k, 26), 7);
    }
    EXPECT_EQ(g.SpareDate(12, 31), 0);

    const platform::Bytes once = platform::packRecord(g);
    core::RepairGamePlanFirstGroup(c->load);
    core::RepairGamePlanSecondGroup(c->load);
    // This holds only if the defaults lie inside the ranges that the checks accept; a default
    // outside them would be changed by the second pass.
    EXPECT_EQ(platform::packRecord(g), once);
}

TEST(TeamLoadRecordsTest, PlanRangeChecksAndThreeOnThree) {
    struct Case {
        int year;
        std::int16_t forecheck, pkForecheck;
        std::uint8_t rotate, fill;
        int wantThreeOnThree;
        std::int16_t wantForecheck, wantPk;
        std::uint8_t wantRotate, wantFill;
    };
    // Forecheck runs from 1 to 7 and falls back to 4; the penalty-kill forecheck runs from 1 to 3
    // and falls back to 1. The rows use the last good value and the first bad one at both ends,
    // such as 7 and 8.
    const Case cases[] = {
        {1998, 0, 4, 5, 1, 2, 4, 1, 1, 0},  // RotateLines 5 becomes 1 and clears FillFromDepth
        {2015, 8, 3, 1, 1, 1, 4, 3, 1, 1},  // RotateLines 1 with FillFromDepth 1 stays
        {2014, 7, 0, 0, 1, 2, 7, 1, 0, 1},
        {2016, 1, 1, 2, 1, 1, 1, 1, 1, 0},  // RotateLines 2 already counts as out of range
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.year);
        auto c = blankTeam();
        // The season decides the three-on-three choice: 1998 and 2014 give 2, while 2015 and 2016
        // give 1.
        team(*c).SeasonYear = static_cast<std::int16_t>(k.year);
        core::GamePlanRecord& g = plan(*c);
        g.UsageSharesMarker = 77;  // so the one-time shares default leaves RotateLines alone
        g.Forecheck = k.forecheck;
        g.PenaltyKillForecheck = k.pkForecheck;
        g.RotateLines = k.rotate;
        g.FillFromDepth = k.fill;
        core::RepairGamePlanFirstGroup(c->load);
        core::RepairGamePlanSecondGroup(c->load);
        EXPECT_EQ(g.ThreeOnThreeChoice, k.wantThreeOnThree);
        EXPECT_EQ(g.Forecheck, k.wantForecheck);
        EXPECT_EQ(g.PenaltyKillForecheck, k.wantPk);
        EXPECT_EQ(g.RotateLines, k.wantRotate);
        EXPECT_EQ(g.FillFromDepth, k.wantFill);
    }
}

TEST(TeamLoadRecordsTest, ShotRateTargetFromEra) {
    struct Case {
        double goals, savePct, want;
    };
    // The target is goals divided by the share of shots that go in, to one decimal: 3.1 / 0.1 =
    // 31.0, and 2.95 / 0.089 = 33.146 gives 33.1. A save percentage of 100 would divide by zero
    // and yields 0 instead.
    for (const Case& k :
         {Case{3.1, 90.0, 31.0}, Case{2.95, 91.1, 33.1}, Case{3.0, 100.0, 0.0}, Case{0, 0, 0}}) {
        core::EraRecord e;
        e.ProGoalsPerGame = k.goals;
        e.ProSavePct = k.savePct;
        EXPECT_DOUBLE_EQ(core::ShotRateTarget({e.ProGoalsPerGame, e.ProSavePct}), k.want)
            << k.goals << " / " << k.savePct;
    }
    // Through the plan upgrade, with a team year beyond the era table (clamped to its end).
    auto c = blankTeam();
    team(*c).SeasonYear = 3000;
    // The figures go into the record of 2500, the one that a team of the year 3000 must end up
    // reading.
    c->era.forYear(2500).ProGoalsPerGame = 3.1;
    c->era.forYear(2500).ProSavePct = 90.0;
    plan(*c).RealGoalsFor = 12;
    core::RepairGamePlanFirstGroup(c->load);
    EXPECT_DOUBLE_EQ(plan(*c).ShotRateTargets[0], 31.0);
    EXPECT_DOUBLE_EQ(plan(*c).ShotRateTargets[1], 31.0);
    EXPECT_EQ(plan(*c).RealGoalsFor, 0);
}

// --- roster read ----------------------------------------------------------------------------

class RosterReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx = blankTeam();
        team(*ctx).TeamKind = "P";
        // College players take this 6 over from the team, and pro players get 0 instead, so the
        // value must not itself be 0.
        team(*ctx).ScheduleStrength = 6;
    }
    core::PlayerRecord& slot(int s) { return ctx->sides->SidePlayers[2][static_cast<std::size_t>(s)]; }
    // Copies the player into the slot, repairs it there and returns the live slot. A reference
    // kept from an earlier call therefore changes with the next call for the same slot.
    core::PlayerRecord& repaired(const core::PlayerRecord& p, int s = 4) {
        slot(s) = p;
        core::RepairPlayerOnRosterRead(ctx->load, s);
        return slot(s);
    }
    // Unpacking no bytes gives an all-zero record, so its markers are unset and the one-time
    // repairs will run on it.
    static core::PlayerRecord blank() { return platform::unpackRecord<core::PlayerRecord>({}); }
    std::unique_ptr<FixtureLoadContext> ctx;
};

TEST_F(RosterReadTest, ZeroRecordGetsEveryMarkerDefault) {
    core::PlayerRecord p = blank();
    p.ScoringChances = 5;
    p.GoalieStarts = 3;
    p.EvenOnIceCounts.fill(4);
    p.HiddenSalary = 900;
    p.EmptyNetGoalsAgainst = {1, 2};
    p.GreatSaves = {3, 4};
    p.RealMinors = 9;
    p.RealMatchPenalties = 9;
    p.LastGameGoals = 2;
    p.LastGameShutout = 1;
    p.LastShutoutOpponent = "Aldmoor";
    p.OnlyActiveInEmergencies = 1;
    p.AlwaysActiveWhenAvailable = 1;
    p.PullWhenFatigueBelow = 10;
    p.InjuryExempt = 1;
    const core::PlayerRecord& r = repaired(p);
    EXPECT_EQ(r.InjuryExemptMarker, 123);
    EXPECT_EQ(r.InjuryExempt, 0);
    EXPECT_EQ(r.DepthMarker, 99);
    EXPECT_EQ(r.ScoringChancesMarker, 222);
    EXPECT_EQ(r.ScoringChances, 0);
    EXPECT_EQ(r.GoalieStarts, 0);
    EXPECT_EQ(r.EvenOnIceCounts[7], 0);
    EXPECT_EQ(r.HiddenSalary, 0);
    EXPECT_EQ(r.EmptyNetGoalsAgainst[1], 0);
    EXPECT_EQ(r.GreatSaves[0], 0);
    EXPECT_EQ(r.RealMinors + r.RealMatchPenalties, 0);
    EXPECT_EQ(r.LastGameGoals + r.LastGameShutout, 0);
    EXPECT_EQ(r.LastShutoutOpponent, "");
    EXPECT_EQ(r.UsageMarker, 222);
    EXPECT_EQ(r.OnlyActiveInEmergencies, 0);
    EXPECT_EQ(r.AlwaysActiveWhenAvailable, 0);
    // The 10 given above would be a possible setting, but with the usage marker unset it is not
    // trusted and the default of 80 replaces it.
    EXPECT_EQ(r.PullWhenFatigueBelow, 80);
    EXPECT_EQ(r.StatsKindFlag, "P");

    // Once upgraded, a second pass changes nothing.
    const platform::Bytes once = platform::packRecord(r);
    // Here r is slot 4 itself, so the second repair runs on the result of the first. The bytes
    // must be packed before this call, because it changes the very record r refers to.
    EXPECT_EQ(platform::packRecord(repaired(r)), once);
}

TEST_F(RosterReadTest, PureGoalieLeavesSkaterUnitsOthersKeepThem) {
    for (bool alsoDefence : {false, true}) {
        SCOPED_TRACE(alsoDefence ? "goalie and defence" : "pure goalie");
        core::PlayerRecord p = blank();
        p.PlaysGoal = 1;
        p.PlaysDefense = alsoDefence;
        // Counts as already read once. An unset marker has the first read clear a forward's third
        // penalty-kill depth, and that clearing should not be mixed up with the goalie's.
        p.DepthMarker = 99;
        p.DefenceDepth = 5;
        p.CentreDepth = 2;
        p.PowerPlayForwardDepth3 = 4;
        p.PenaltyKillDepth = {1, 2, 3};
        p.GoaliePriority = 9;
        p.ExtraAttackerOrder = 6;
        p.ShootoutOrder = 7;
        // Places with high indexes in the three arrays, so that a clearing loop which stops early
        // would leave one behind.
        p.SavedDefencePlaces[4] = 1;
        p.SavedForwardPlaces[29] = 2;
        p.PlanForwardPlaces[149] = 3;
        // Side 2 and slot 4 must match the slot that repaired() uses by default. Both entries are
        // set in each round, as the pure goalie of the first round has them cleared.
        ctx->sides->PairMembership[5][2][4] = 1;
        ctx->sides->LineMembership[30][2][4] = 2;
        const core::PlayerRecord& r = repaired(p);
        const int kept = alsoDefence ? 1 : 0;
        EXPECT_EQ(r.DefenceDepth, alsoDefence ? 5 : 0);
        EXPECT_EQ(r.CentreDepth, alsoDefence ? 2 : 0);
        EXPECT_EQ(r.PowerPlayForwardDepth3, alsoDefence ? 4 : 0);
        EXPECT_EQ(r.PenaltyKillDepth[2], alsoDefence ? 3 : 0);
        EXPECT_EQ(r.SavedDefencePlaces[4], kept);
        EXPECT_EQ(r.SavedForwardPlaces[29], alsoDefence ? 2 : 0);
        EXPECT_EQ(r.PlanForwardPlaces[149], alsoDefence ? 3 : 0);
        EXPECT_EQ(ctx->sides->PairMembership[5][2][4], kept);
        EXPECT_EQ(ctx->sides->LineMembership[30][2][4], alsoDefence ? 2 : 0);
        // These three orders are not places in a skater unit, so a pure goalie keeps them too.
        EXPECT_EQ(r.GoaliePriority, 9);
        EXPECT_EQ(r.ExtraAttackerOrder, 6);
        EXPECT_EQ(r.ShootoutOrder, 7);
    }
}

// A player without a sportsmanship rating gets one at the roster read from the 2021 season on;
// a goalie with no penalty minutes rates 10.
TEST_F(RosterReadTest, SportsmanshipIsComputedFrom2021On) {
    for (int year : {2020, 2021, 2022}) {
        core::PlayerRecord p = blank();
        p.PlaysGoal = 1;
        p.BaseYear = static_cast<std::int16_t>(year);
        EXPECT_EQ(repaired(p).SportsmanshipRating, year >= 2021 ? 10 : 0) << year;
    }
}

TEST_F(RosterReadTest, PerLoadRepairsTable) {
    struct Case {
        const char* what;
        std::uint8_t playsDefence, depthMarker, inactive, alwaysActive, replayGames;
        const char* kind;
        const char* teamKind;
        std::uint8_t pk3Want, inactiveWant;
        const char* kindWant;
        std::int16_t assistsWant;
        std::uint8_t strengthWant;
    };
    const Case cases[] = {
        {"forward, first read", 0, 0, 0, 0, 0, "P", "P", 0, 0, "P", 0, 0},
        {"defenceman, first read", 1, 0, 0, 0, 3, "P", "P", 3, 0, "P", 9, 0},
        {"forward, marker set", 0, 99, 0, 0, 3, "P", "P", 3, 0, "P", 9, 0},
        {"inactive 7", 0, 99, 7, 0, 3, "P", "P", 3, 0, "P", 9, 0},
        {"inactive 99", 0, 99, 99, 0, 3, "P", "P", 3, 99, "P", 9, 0},
        {"inactive 99, always active", 0, 99, 99, 1, 3, "P", "P", 3, 0, "P", 9, 0},
        {"blank kind, college team", 0, 99, 0, 0, 3, "", "C", 3, 0, "C", 9, 6},
        {"blank kind, pro team", 0, 99, 0, 0, 3, "", "P", 3, 0, "P", 9, 0},
        {"college player", 0, 99, 0, 0, 3, "C", "P", 3, 0, "C", 9, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        team(*ctx).TeamKind = k.teamKind;
        core::PlayerRecord p = blank();
        // With this marker unset the usage defaults would clear AlwaysActiveWhenAvailable, which
        // the "inactive 99, always active" row needs as its input.
        p.UsageMarker = 222;
        p.PlaysDefense = k.playsDefence;
        // One of the two positions is set in each row, so no player here is a pure goalie and
        // loses the depths for that reason.
        p.PlaysLeftWing = !k.playsDefence;
        p.DepthMarker = k.depthMarker;
        p.PenaltyKillDepth = {1, 2, 3};
        // 99 is the mark that survives, and even it is dropped for a player who is always active;
        // a 7 is reset to 0.
        p.InactiveMark = k.inactive;
        p.AlwaysActiveWhenAvailable = k.alwaysActive;
        p.StatsKindFlag = k.kind;
        // Counts without games cannot stand: in the first row the 9 assists and 9 giveaways are
        // cleared, while three games are enough to keep them.
        p.stats(2).GamesPlayed = k.replayGames;
        p.stats(2).Assists = 9;
        p.stats(2).Giveaways = 9;
        const core::PlayerRecord& r = repaired(p);
        EXPECT_EQ(r.PenaltyKillDepth[2], k.pk3Want);
        EXPECT_EQ(r.InactiveMark, k.inactiveWant);
        EXPECT_EQ(r.StatsKindFlag, k.kindWant);
        EXPECT_EQ(r.stats(2).Assists, k.assistsWant);
        EXPECT_EQ(r.stats(2).Giveaways, k.assistsWant);
        // The blank kind has to be filled in first: on a college team it becomes C, and as a
        // college player he then takes the team's 6. A college player on a pro team gets it as
        // well.
        EXPECT_EQ(r.ScheduleStrength, k.strengthWant);
    }
}

TEST_F(RosterReadTest, RosterPassFillsEmptiesAndReportsEntriesPastTheFile) {
    pelvane::test::TempFolder tmp;
    ctx->league.LeagueFolder = tmp.path();
    platform::RecordFile players(tmp.path() / "HKPLAYER", core::PlayerRecord::kLength);
    for (int n = 1; n <= 20; ++n) {
        core::PlayerRecord p = pelvane::test::FixturePlayer(n, kTeam, n, 20);
        players.write(static_cast<std::size_t>(n), platform::packRecord(p));
    }
    players.save();
    core::TeamRecord& t = team(*ctx);
    t.City = "Aldmoor";
    // Reversed, so slot 1 holds player 20 and no slot number equals its player number; a read that
    // mixed up the two would be noticed.
    for (int s = 1; s <= 20; ++s) t.RosterPlayer(s) = static_cast<std::int16_t>(21 - s);
    t.RosterPlayer(22) = 400;                               // past the end of the file
    t.RosterPlayer(23) = -3;                                // an empty entry
    for (int s = 1; s <= 50; ++s) slot(s).TeamNumber = 77;  // stale players of another team

    core::ReadRosterIntoSide(ctx->load);

    for (int s = 1; s <= 20; ++s) {
        EXPECT_EQ(slot(s).PlayerNumber, 21 - s);
        EXPECT_EQ(slot(s).TeamNumber, kTeam);
    }
    for (int s = 21; s <= 50; ++s) EXPECT_EQ(slot(s).TeamNumber, 0) << s;
    EXPECT_EQ(slot(22).PlayerNumber, 0);
    // Just the entry of 400 is reported. Zero and negative entries count as empty places and pass
    // without a message.
    ASSERT_EQ(ctx->load.messages.size(), 1u);
    EXPECT_NE(ctx->load.messages[0].find("400"), std::string::npos);
    EXPECT_NE(ctx->load.messages[0].find("slot 22"), std::string::npos);
    EXPECT_NE(ctx->load.messages[0].find("Aldmoor"), std::string::npos);
}

}  // namespace

// A reused buffer holds the last record read: every byte the file does not hold for the next
// record must read as zero, whether the record is cut short by the file's end or lies past it.
TEST(RecordSlotReaderTest, BytesTheFileDoesNotHoldReadAsZeros) {
    pelvane::test::TempFolder tmp;
    constexpr std::size_t kLength = 4;
    const std::filesystem::path file = tmp.path() / "SLOTS";
    platform::writeFileAtomic(file, platform::Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});  // 2.5 records
    core::RecordSlotReader reader(file, kLength);
    struct Case {
        std::size_t record;
        std::size_t fromFile;
        platform::Bytes bytes;
    };
    // Records count from 1: record 3 starts at byte 8 and finds the last two bytes, record 4 would
    // start at byte 12 and finds none. Record 0 is no record and also reads as zeros.
    const Case cases[] = {
        {1, 4, {1, 2, 3, 4}}, {3, 2, {9, 10, 0, 0}}, {4, 0, {0, 0, 0, 0}}, {0, 0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // The filler is neither zero nor a byte of the file, so a byte that the reader left
        // untouched shows up.
        platform::Bytes out(kLength, 0xEE);
        EXPECT_EQ(reader.read(c.record, out.data()), c.fromFile) << "record " << c.record;
        EXPECT_EQ(out, c.bytes) << "record " << c.record;
        EXPECT_EQ(reader.read(c.record), c.bytes) << "record " << c.record;
    }
    // A file that does not exist is no error for the reader; it behaves like an empty one, with 0
    // bytes read and the buffer zeroed.
    core::RecordSlotReader missing(tmp.path() / "NONE", kLength);
    platform::Bytes out(kLength, 0xEE);
    EXPECT_EQ(missing.read(1, out.data()), 0u);
    EXPECT_EQ(out, platform::Bytes(kLength, 0));
}

}  // namespace team_load_records_test

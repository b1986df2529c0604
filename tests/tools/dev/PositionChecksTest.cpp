/*
 * Checks which findings the check-up raises for a player, which sections of the faceoff report he
 * falls in and when he loses his centre flag. The table cases hand a built record straight to one
 * rule and sit on both sides of its bounds. The league cases change records of a small two-team
 * league, save them, reload the fixture and only then run the tool. Where a tool may clear a flag,
 * they read the player file back, because the change has to reach the disk. The builders forward
 * and skater make records for the faceoff cases of both kinds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/PositionChecks.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace position_checks_test {

namespace {

using pelvane::test::TeamToolLeague;

// The stat block in which these cases set faceoffs, ice time and power-play goals. It returns a
// reference into the record, so a write through it changes the player himself.
core::StatBlockRecord& real(core::PlayerRecord& p) { return p.Stats[core::PlayerRecord::kindIndex(1)]; }

// A forward with `faceoffs` over 1000 minutes (rate = faceoffs * 0.06).
core::PlayerRecord forward(int lw, int c, int rw, int faceoffs) {
    core::PlayerRecord p;
    p.PlaysLeftWing = static_cast<std::uint8_t>(lw);
    p.PlaysCenter = static_cast<std::uint8_t>(c);
    p.PlaysRightWing = static_cast<std::uint8_t>(rw);
    // An odd total is split unevenly but keeps its sum: 5 becomes 2 won and 3 lost. The rate is
    // taken from both together.
    real(p).FaceoffsWon = static_cast<std::int16_t>(faceoffs / 2);
    real(p).FaceoffsLost = static_cast<std::int16_t>(faceoffs - faceoffs / 2);
    return p;
}

// The rate is faceoffs * 60 / minutes. For a winger 510 in 1000 minutes is 30.6 and is reported,
// 500 is exactly 30 and is not. For a centre who also plays wing, 0.3 takes the flag without a
// finding, 0.5 and 0.72 give a finding and leave the flag, and exactly 2 gives nothing.
TEST(CheckUpFindings, FaceoffTestsByPositionAndRate) {
    const struct {
        const char* what;
        core::PlayerRecord player;
        // Minutes also decide whether a pure centre is judged: 2 faceoffs in 80 minutes are 1.5
        // per 60 and pass, while 2 in exactly 100 are 1.2 and are listed. He keeps his flag either
        // way.
        double minutes;
        std::vector<std::string> found;
        // PlaysCenter as it stands after the call. The check can change the record it is given,
        // and a cleared flag leaves no finding, so the list alone would not show it.
        int centreAfter;
    } cases[] = {
        {"winger with many faceoffs",
         forward(1, 0, 0, 510),
         1000,
         {" HIGH faceoff stats but not a CENTER?"},
         0},
        {"winger at exactly 30", forward(1, 0, 0, 500), 1000, {}, 0},
        {"centre-wing at 0.3 loses the flag", forward(0, 1, 1, 5), 1000, {}, 0},
        {"centre-wing at 0.72 is listed",
         forward(1, 1, 0, 12),
         1000,
         {" LOW faceoff stats but listed as a CENTER?"},
         1},
        {"centre-wing at exactly 0.5 is listed",
         forward(1, 1, 0, 5),
         600,
         {" LOW faceoff stats but listed as a CENTER?"},
         1},
        {"centre-wing at exactly 2", forward(1, 1, 0, 33), 990, {}, 1},
        {"pure centre at 1.5",
         forward(0, 1, 0, 25),
         1000,
         {" LOW faceoff stats but listed ONLY as a CENTER? Position change?"},
         1},
        {"pure centre at 1.5 under 100 minutes", forward(0, 1, 0, 2), 80, {}, 1},
        {"pure centre at exactly 100 minutes",
         forward(0, 1, 0, 2),
         100,
         {" LOW faceoff stats but listed ONLY as a CENTER? Position change?"},
         1},
        {"no minutes: no faceoff rate", forward(1, 1, 0, 0), 0, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the table is const and the check needs a record it can write to.
        core::PlayerRecord p = c.player;
        tools::CheckUpContext ctx;
        // The rate's minutes come from the context, not from the record, whose ice time is left
        // unset here. With 0 minutes there is no rate, so even a centre-wing without one faceoff
        // keeps his flag.
        ctx.GamesTimesMinutes = c.minutes;
        EXPECT_EQ(tools::CheckUpFindings(p, ctx), c.found);
        EXPECT_EQ(p.PlaysCenter, c.centreAfter);
    }
}

// Seconds are rounded to the nearest minute before they meet a bound: 74:30 counts as 75 and
// passes on the second power play, 74:29 counts as 74 and is listed. The first unit passes at 100
// minutes, and a player on both units is held to the first one's bound, so 80 minutes is listed
// for him. A player on no unit has no such bound.
TEST(CheckUpFindings, SpecialTeamsIceTimeByUnit) {
    auto player = [](int ppSeconds, int pkSeconds, int ppGoals) {
        core::PlayerRecord p;
        real(p).PowerPlaySeconds = ppSeconds;
        real(p).ShortHandedSeconds = pkSeconds;
        // Power-play goals are weighed against power-play time even for a player on no unit. 4
        // goals in 40 minutes pass, at ten minutes a goal, while 5 in 45 and 4 in 30 are listed. 3
        // in 20 pass although they are closer together, so the ratio alone does not decide.
        real(p).PowerPlayGoals = static_cast<std::uint8_t>(ppGoals);
        return p;
    };
    const struct {
        const char* what;
        core::PlayerRecord player;
        bool pp1, pp2, pk1, pk2;
        // Compared as a whole list, so the order counts: power-play time, power-play goals, then
        // penalty-kill time, as in the last case, which has all three.
        std::vector<std::string> found;
    } cases[] = {
        {"both power-play units at 80 minutes",
         player(80 * 60, 0, 0),
         true,
         true,
         false,
         false,
         {" Power Play TOI: 80"}},
        {"second unit at 74.5 minutes rounds up to 75",
         player(74 * 60 + 30, 0, 0),
         false,
         true,
         false,
         false,
         {}},
        {"second unit at 74 minutes",
         player(74 * 60 + 29, 0, 0),
         false,
         true,
         false,
         false,
         {" Power Play TOI: 74"}},
        {"first unit at 100 minutes", player(100 * 60, 0, 0), true, false, false, false, {}},
        {"off the units", player(10 * 60, 10 * 60, 0), false, false, false, false, {}},
        {"5 goals in 45 minutes",
         player(45 * 60, 0, 5),
         false,
         false,
         false,
         false,
         {"  5PP Goals but only 45 PP TOI"}},
        {"3 goals in 20 minutes", player(20 * 60, 0, 3), false, false, false, false, {}},
        {"4 goals in exactly 40 minutes", player(40 * 60, 0, 4), false, false, false, false, {}},
        {"first penalty kill at 99 minutes",
         player(0, 99 * 60, 0),
         false,
         false,
         true,
         false,
         {" Penalty Kill TOI: 99"}},
        {"second penalty kill at 80 minutes", player(0, 80 * 60, 0), false, false, false, true, {}},
        {"second penalty kill at 60 minutes and a thin power play",
         player(30 * 60, 60 * 60, 4),
         true,
         false,
         false,
         true,
         {" Power Play TOI: 30", "  4PP Goals but only 30 PP TOI", " Penalty Kill TOI: 60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::PlayerRecord p = c.player;
        // A new context for each case, so that no unit flag carries over from the case before.
        tools::CheckUpContext ctx;
        ctx.FirstPowerPlay = c.pp1;
        ctx.SecondPowerPlay = c.pp2;
        ctx.FirstPenaltyKill = c.pk1;
        ctx.SecondPenaltyKill = c.pk2;
        EXPECT_EQ(tools::CheckUpFindings(p, ctx), c.found);
    }
}

TEST(CheckUpReport, ListsRosteredPlayersUnderTheirCityAndSavesClearedCentreFlags) {
    TeamToolLeague l{2, 20, 1};
    // Players are counted from 1: records 1 to 20 belong to the first team and 21 to 40 to the
    // second, which puts record 3 on team 1 and record 25 on team 2.
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    // A centre-wing of the second team who never takes a faceoff, and one of the first team's who
    // scores on the power play without power-play time.
    core::PlayerRecord& quiet = players[25];
    // With a wing flag beside the centre flag and no faceoffs, he falls under the rate at which
    // the centre flag goes silently; as a pure centre he would keep it. He is given games because
    // a player without minutes has no rate and would keep the flag too.
    quiet.PlaysLeftWing = 1;
    quiet.PlaysCenter = 1;
    quiet.PlaysGoal = 0;
    quiet.PlaysDefense = 0;
    real(quiet).FaceoffsWon = real(quiet).FaceoffsLost = 0;
    real(quiet).GamesPlayed = 60;
    core::PlayerRecord& scorer = players[3];
    real(scorer).PowerPlayGoals = 9;
    // 9 goals in 60 minutes is less than seven minutes a goal, which is enough for a finding.
    real(scorer).PowerPlaySeconds = 60 * 60;
    // Save first, then reload: the other way round the fixture would load the old records again
    // and the tool would not see these changes.
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();

    l.prompter = {};
    const tools::ToolOutcome out = tools::CheckUpReport(l.target(), l.prompter);
    EXPECT_TRUE(out.Written);  // a centre flag was cleared
    EXPECT_TRUE(l.prompter.messages.empty());
    ASSERT_GE(out.ReportLines.size(), 4u);
    EXPECT_EQ(out.ReportLines[0], "Players To Check:");
    EXPECT_EQ(out.ReportLines[1], "");
    // The last team's closing line. With the one under the heading and the first team's, it makes
    // up the three empty lines counted next.
    EXPECT_EQ(out.ReportLines.back(), "");
    // Every team closes with its empty line, findings or not.
    EXPECT_EQ(std::count(out.ReportLines.begin(), out.ReportLines.end(), std::string()), 3);
    std::string city = l.team(1).City;
    // The city fills a column of 20 characters, so it is padded to that width, and one blank
    // follows before the name. The finding brings its own leading blanks, so none is added after
    // the name.
    city.resize(20, ' ');
    const std::string line = city + " " + tools::FullName(scorer) + "  9PP Goals but only 60 PP TOI";
    EXPECT_NE(std::find(out.ReportLines.begin(), out.ReportLines.end(), line), out.ReportLines.end());
    // His flag is cleared without a word: the name may not appear in any line, although his record
    // was changed.
    for (const std::string& r : out.ReportLines)
        EXPECT_EQ(r.find(tools::FullName(quiet)), std::string::npos) << r;
    // Read from disk again, since the records in memory still hold the values set above. The wing
    // flag shows that the centre flag alone was taken.
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    EXPECT_EQ(after[25].PlaysCenter, 0);
    EXPECT_EQ(after[25].PlaysLeftWing, 1);
}

TEST(CheckUpReport, SpecialTeamsUnitsComeFromTheSavedLines) {
    // Each player sits on one unit only, forwards by their line place and defencemen by their pair
    // place; an ice time that passes one unit's bound and fails the other's tells which unit the
    // report took him for.
    const struct {
        std::size_t record;
        // Units are numbered through all game situations: 7 and 8 are the first and second power
        // play, 11 and 12 the first and second penalty kill. 80 minutes are too few for unit 7 but
        // enough for unit 8, and 60 are too few even for 8.
        int unit;
        bool defence;
        int ppMinutes, pkMinutes;
        std::vector<std::string> found;
    } cases[] = {
        {4, 7, false, 80, 0, {" Power Play TOI: 80"}},
        {5, 8, false, 60, 0, {" Power Play TOI: 60"}},
        {6, 8, true, 80, 0, {}},
        {7, 11, false, 0, 80, {" Penalty Kill TOI: 80"}},
        {8, 12, false, 0, 60, {" Penalty Kill TOI: 60"}},
        {9, 12, true, 0, 80, {}},
        {10, 11, true, 0, 90, {" Penalty Kill TOI: 90"}},
        {11, 12, false, 0, 74, {" Penalty Kill TOI: 74"}},  // just under each unit's bound
        {12, 8, false, 74, 0, {" Power Play TOI: 74"}},
        {13, 11, false, 0, 99, {" Penalty Kill TOI: 99"}},
        {14, 7, false, 99, 0, {" Power Play TOI: 99"}},
    };
    TeamToolLeague l{2, 20, 1};
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    for (const auto& c : cases) {
        core::PlayerRecord& p = players[c.record];
        // Both sets of places are emptied first. A place left over from the fixture's own lines
        // could put the player on a second unit and so under another bound.
        p.SavedForwardPlaces.fill(0);
        p.SavedDefencePlaces.fill(0);
        auto& places = c.defence ? p.SavedDefencePlaces : p.SavedForwardPlaces;
        // Unit numbers start at 1 and unitIndex turns them into array positions. A place other
        // than 0 puts the player on the unit.
        places[core::PlayerRecord::unitIndex(c.unit)] = c.defence ? 1 : 2;
        real(p).PowerPlaySeconds = c.ppMinutes * 60;
        real(p).ShortHandedSeconds = c.pkMinutes * 60;
        real(p).PowerPlayGoals = 0;
    }
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();

    const tools::ToolOutcome out = tools::CheckUpReport(l.target(), l.prompter);
    std::string city = l.team(1).City;
    city.resize(20, ' ');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const std::string who = city + " " + tools::FullName(players[c.record]);
        std::vector<std::string> found;
        for (const std::string& r : out.ReportLines) {
            // A line belongs to a player if it starts with his padded city and name. What follows
            // must then begin with the blank and one of the two ice-time texts, which leaves out
            // other findings and also a player whose longer name merely starts with this one.
            if (r.rfind(who, 0) != 0) continue;
            const std::string rest = r.substr(who.size());
            if (rest.rfind(" Power Play", 0) == 0 || rest.rfind(" Penalty Kill", 0) == 0)
                found.push_back(rest);
        }
        EXPECT_EQ(found, c.found);
    }
}

// A record of `team` with real `minutes` on ice and `faceoffs`.
core::PlayerRecord skater(int team, int lw, int c, int rw, double minutes, int faceoffs) {
    core::PlayerRecord p = forward(lw, c, rw, faceoffs);
    p.TeamNumber = static_cast<std::int16_t>(team);
    // The ice time goes into the record here, in whole seconds, because the faceoff report takes
    // no context. The rate follows from these minutes and no longer from the 1000 of forward.
    real(p).IceSeconds = static_cast<std::int32_t>(minutes * 60);
    return p;
}

// The bounds themselves are not listed: 10 faceoffs in 200 minutes are exactly 3 per 60, a wing at
// 5 and a pure centre at 20 are left out, and so are 50 minutes for a centre-wing and 150 for a
// player with all three places. The flag is different: it is already lost at exactly 100 minutes.
TEST(FaceoffPositionReport, SectionsByMinutesFlagsRateAndTeam) {
    // Rates: 60 minutes with 2 faceoffs is 2 per 60, 120 minutes with 4 too.
    const struct {
        const char* what;
        core::PlayerRecord player;
        // Sections count from 0 in the order the report prints them: centre only, centre and wing,
        // wing without centre, all three forward places. A player can be in two: all three flags
        // with 2 faceoffs in 151 minutes give 1 and 3.
        std::vector<int> sections;
        // Kept apart from the sections because the two do not coincide. At 2 per 60 a centre-wing
        // is listed after 60 minutes but keeps his flag, and a traded player's earlier record
        // loses the flag without being listed.
        bool losesCentre;
    } cases[] = {
        {"centre-wing at 2 per 60 over 60 minutes", skater(1, 1, 1, 0, 60, 2), {1}, false},
        {"centre-wing at 2 per 60 over 120 minutes", skater(1, 0, 1, 1, 120, 4), {1}, true},
        {"centre-wing at exactly 100 minutes", skater(1, 1, 1, 0, 100, 2), {1}, true},
        {"centre-wing at exactly 3 per 60", skater(1, 1, 1, 0, 200, 10), {}, false},
        {"centre-wing at exactly 50 minutes", skater(1, 1, 1, 0, 50, 0), {}, false},
        {"pure centre at 10 per 60", skater(2, 0, 1, 0, 60, 10), {0}, false},
        {"pure centre at 1 per 60 keeps his flag", skater(2, 0, 1, 0, 600, 10), {0}, false},
        {"pure centre at exactly 20 per 60", skater(2, 0, 1, 0, 60, 20), {}, false},
        {"pure centre at 19.5 per 60", skater(2, 0, 1, 0, 120, 39), {0}, false},
        {"wing at 6 per 60", skater(1, 0, 0, 1, 60, 6), {2}, false},
        {"wing at exactly 5 per 60", skater(1, 1, 0, 0, 60, 5), {}, false},
        {"all three forward places over 150 minutes", skater(1, 1, 1, 1, 151, 2), {1, 3}, true},
        {"all three forward places at exactly 150 minutes", skater(1, 1, 1, 1, 150, 100), {}, false},
        {"free agent", skater(999, 1, 1, 0, 60, 2), {1}, false},
        {"earlier team of a traded player", skater(1005, 1, 1, 0, 120, 2), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tools::FaceoffReportSections(c.player), c.sections);
        EXPECT_EQ(tools::LosesCentreForFewFaceoffs(c.player), c.losesCentre);
    }
}

TEST(FaceoffPositionReport, LinePutsTeamAndFiguresInTheirColumns) {
    // Teams are looked up by number, starting at 1, so the table has one slot more than there are
    // teams.
    core::TeamTable teams(core::kMaxTeams + 1);
    teams[1].Abbreviation = "AL";
    // The minutes column cuts the fraction instead of rounding it, so 120.9 is shown as 120.
    core::PlayerRecord p = skater(1, 1, 1, 0, 120.9, 5);
    // The stray blanks must not reach the line, where the two parts are joined as "Dorn,Carl".
    p.LastName = "Dorn ";
    p.FirstName = " Carl";
    //                  1        10        20   25      33
    EXPECT_EQ(tools::FaceoffReportLine(p, teams),
              "Dorn,Carl               AL      TOI: 120   FO:   5   FO/60: 2.5");
    p.TeamNumber = 999;
    // Together 13000 faceoffs, of which the column shows 3000. The rate still comes from the uncut
    // figures: 13000 * 60 / 120.9 is 6451.6, while the 120 minutes shown would give 6500.
    real(p).FaceoffsWon = 1000;
    real(p).FaceoffsLost = 12000;
    // A name past column 25 gets one blank before the team, and the faceoffs keep their last four digits.
    p.LastName = "Featherstonehaugh-Smith";
    p.FirstName = "Bartholomew";
    EXPECT_EQ(tools::FaceoffReportLine(p, teams),
              "Featherstonehaugh-Smith,Bartholomew FA TOI: 120   FO:3000   FO/60: 6451.6");
}

TEST(FaceoffPositionReport, ReportAndRemovalOverThePlayerFile) {
    TeamToolLeague l{2, 20, 1};
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    // Takes the centre flag and the ice time from the whole league, so that only the records set
    // up below can show up in the report or lose a flag.
    for (std::size_t n = 1; n < players.size(); ++n) {
        players[n].PlaysCenter = 0;
        real(players[n]).IceSeconds = 0;
    }
    // Record 5 in the first section, record 30 in the second and fourth, record 12 in the third.
    players[5] = skater(1, 0, 1, 0, 70, 2);
    // 5 faceoffs in 300 minutes are 1 per 60, with enough minutes for the list of all-forward
    // players and for the removal as well.
    players[30] = skater(2, 1, 1, 1, 300, 5);
    // These places are filled so that the removal has something to clear. It must empty this one,
    // the second power-play place and the middle of the three penalty-kill places, and leave the 5
    // and the 7 alone.
    players[30].CentreDepth = 4;
    players[30].PowerPlayForwardDepth2 = 3;
    players[30].PenaltyKillDepth = {5, 6, 7};
    players[12] = skater(1, 1, 0, 0, 60, 30);
    // One faceoff in 300 minutes, on an earlier team's record: absent from the report below, but
    // stripped of its flag by the removal.
    players[7] = skater(1005, 1, 1, 0, 300, 1);
    for (int n : {5, 30, 12, 7}) {
        players[static_cast<std::size_t>(n)].LastName = "L" + std::to_string(n);
        players[static_cast<std::size_t>(n)].FirstName = "F";
    }
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();

    const tools::ToolOutcome report = tools::FaceoffPositionReport(l.target(), l.prompter);
    EXPECT_FALSE(report.Written);
    std::vector<std::string> shape;
    // A player's line is reduced to his last name. A heading has no comma, so find returns npos
    // and substr keeps the whole line.
    for (const std::string& line : report.ReportLines) shape.push_back(line.substr(0, line.find(',')));
    EXPECT_EQ(shape, (std::vector<std::string>{"Players To Check:",
                                               "",
                                               "Listed ONLY as CENTER but with low faceoff totals.",
                                               "Need a LW/RW designation",
                                               "",
                                               "L5",
                                               "",
                                               "",
                                               "Listed CENTER AND WING but with low faceoff totals.",
                                               "Remove CENTER position?",
                                               "",
                                               "L30",
                                               "",
                                               "",
                                               "NOT listed at CENTER but with higher faceoff totals.",
                                               "Add CENTER position?",
                                               "",
                                               "L12",
                                               "",
                                               "",
                                               "Listed at ALL FORWARD.",
                                               "Just check them out",
                                               "",
                                               "L30"}));

    // Taken before the removal, which may write the player file but has to leave the team file
    // byte for byte as it was.
    const platform::Bytes teamBytes = l.bytes("HKTEAMS");
    EXPECT_TRUE(tools::RemoveCentreForFewFaceoffs(l.target(), l.prompter).Written);
    EXPECT_TRUE(l.prompter.messages.empty());
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    EXPECT_EQ(after[30].PlaysCenter, 0);
    EXPECT_EQ(after[30].CentreDepth, 0);
    EXPECT_EQ(after[30].PowerPlayForwardDepth2, 0);
    EXPECT_EQ(after[30].PenaltyKillDepth, (std::array<std::uint8_t, 3>{5, 0, 7}));
    EXPECT_EQ(after[7].PlaysCenter, 0);  // an earlier team's record too
    EXPECT_EQ(after[5].PlaysCenter, 1);  // a pure centre never
    EXPECT_EQ(l.bytes("HKTEAMS"), teamBytes);
    // Nothing left to take: the file stays as it is.
    EXPECT_FALSE(tools::RemoveCentreForFewFaceoffs(l.target(), l.prompter).Written);
}

}  // namespace

}  // namespace position_checks_test

// The plain rules of the settings windows: era boxes and import, rules conversions and labels,
// the zoom choice and fast mode.
#include <gtest/gtest.h>

#include <fstream>

#include "settings/EraAverages.h"
#include "settings/GameSetup.h"
#include "settings/RulesEdit.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"

namespace {

using settings::EraBox;

// Drives a single year's record both ways, first from figures to display texts, then from typed
// texts back to figures. StoreEraBox returns whether it took the text, and the closing checks read
// the record to confirm that refused texts left the earlier values in place.
TEST(EraAverages, YearTextsAndBoxRanges) {
    core::EraTable era;
    // This is a reference into the table, not a copy, so what StoreEraBox later writes for 2024
    // can be read back through r.
    core::EraRecord& r = era.forYear(2024);
    r.ProGames = 82;
    r.ProGoalsPerGame = 3.05;
    // The record holds twice what the box shows: 16.5 displays as 8.25, and a typed 25 is stored
    // as 50. The limits of 1 to 50 apply to the typed number, before doubling.
    r.ProPimPerGame = 16.5;
    r.ProSavePct = 90.5;
    r.FightsPerGame = 0;
    settings::EraYearTexts t = settings::DisplayYearTexts(era, 2024);
    EXPECT_EQ(t.YearLabel, " 2024-2025 Season ");
    EXPECT_EQ(t.FrameCaption, " 2024-2025 Season  Average");
    EXPECT_EQ(t.Games[0], "82");
    // A figure that was not set here displays as an empty text, as the assists do below, while
    // fights set to 0 still display as "0.00".
    EXPECT_EQ(t.Games[1], "");
    EXPECT_EQ(t.Goals[0], "3.05");
    EXPECT_EQ(t.Pim[0], "8.25");
    EXPECT_EQ(t.SavePct[0], "90.50");
    EXPECT_EQ(t.Assists[0], "");
    EXPECT_EQ(t.Fights, "0.00");

    struct Row {
        EraBox box;
        const char* text;
        bool stored;
    };
    const Row rows[] = {
        {EraBox::Pim, "25", true},      {EraBox::Pim, "60", false},      {EraBox::Assists, "2.5", false},
        {EraBox::Assists, "0.8", true}, {EraBox::Goals, "0.5", false},   {EraBox::PowerPlay, "75", true},
        {EraBox::SavePct, "", false},   {EraBox::Games, "", true},       {EraBox::Fights, "21", false},
        {EraBox::Games, "32767", true}, {EraBox::Games, "32768", false},
    };
    // Each range with both of its ends taken and the nearest values beyond them refused (in the
    // college column, so the professional values below are the rows' own).
    const Row ends[] = {
        {EraBox::Goals, "1", true},
        {EraBox::Goals, "0.99", false},
        {EraBox::Goals, "10", true},
        {EraBox::Goals, "10.01", false},
        {EraBox::Assists, "0.3", true},
        {EraBox::Assists, "0.29", false},
        {EraBox::Assists, "1.9", true},
        {EraBox::Assists, "1.91", false},
        {EraBox::Pim, "1", true},
        {EraBox::Pim, "0.99", false},
        {EraBox::Pim, "50", true},
        {EraBox::Pim, "50.01", false},
        {EraBox::PowerPlay, "1", true},
        {EraBox::PowerPlay, "0.99", false},
        {EraBox::PowerPlay, "75.01", false},
        {EraBox::SavePct, "1", true},
        {EraBox::SavePct, "0.99", false},
        {EraBox::SavePct, "99", true},
        {EraBox::SavePct, "99.01", false},
        {EraBox::Fights, "0", true},
        {EraBox::Fights, "-0.01", false},
        {EraBox::Fights, "20", true},
        {EraBox::Fights, "20.01", false},
        {EraBox::Games, "-1", false},
    };
    for (const Row& row : ends)
        EXPECT_EQ(settings::StoreEraBox(era, 2024, row.box, 1, row.text), row.stored)
            << static_cast<int>(row.box) << " " << row.text;
    // The order of the rows matters, because they share one record. Pim takes "25" and then
    // refuses "60", so 50 stays; Games takes the blank, then "32767", then refuses "32768", so the
    // limit itself is what remains for the checks below.
    for (const Row& row : rows)
        EXPECT_EQ(settings::StoreEraBox(era, 2024, row.box, 0, row.text), row.stored) << row.text;
    EXPECT_DOUBLE_EQ(r.ProPimPerGame, 50);  // PIM 25 stores 50
    EXPECT_EQ(settings::DisplayYearTexts(era, 2024).Pim[0], "25.00");
    EXPECT_DOUBLE_EQ(r.ProAssistsPerGoal, 0.8);
    EXPECT_DOUBLE_EQ(r.ProSavePct, 90.5);  // a blank save box keeps the value
    EXPECT_EQ(r.ProGames, 32767);          // the field's limit; beyond it is refused
    EXPECT_FALSE(settings::StoreEraBox(era, 2051, EraBox::Games, 0, "5"));  // outside the file years
}

// Imports twice into the same table: first with no file present, which must report one message and
// leave the figures alone, then with a small file whose rows each take a different path.
TEST(EraAverages, ImportThroughScratchTable) {
    pelvane::test::TempFolder tmp;
    core::EraTable era = pelvane::test::FixtureEraTable();
    // A full copy taken before either import, the yardstick for what an import must not touch.
    const core::EraTable before = era;
    settings::EraImportReport missing = settings::ImportEraData(era, tmp.path());
    EXPECT_FALSE(missing.fileFound);
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(era.forYear(1990).ProGames, before.forYear(1990).ProGames);

    {
        std::ofstream f(tmp.path() / "nhl era data.csv");
        f << "Year,Teams,Games,a,b,c,Goals,Assists,PIM,PP\r\n";
        // Games and goals are turned into figures per team: 840 games with two teams in each,
        // shared by 21 teams, give 840 * 2 / 21 = 80, and 7.4 goals by both sides give 3.7.
        // Assists, PIM and power play are stored as read; the PIM figure is already in the doubled
        // form the record keeps.
        f << "1990,21,840,0,0,0,7.4,1.7,26.2,19.8\r\n";
        // This year lies outside the table, so the row is reported by its year and not stored.
        f << "1850,6,100,0,0,0,5,1,10,10\r\n";
        // With no teams there is nothing to divide the games by; the row is reported and not
        // stored.
        f << "1991,0,80,0,0,0,5,1,10,10\r\n";
        f << "1992,24,0,0,0,0,5,1,10,17.5\r\n";
    }
    settings::EraImportReport rep = settings::ImportEraData(era, tmp.path());
    EXPECT_TRUE(rep.fileFound);
    // The rows for 1990 and 1992 count as stored. 1992 counts even though its zero games let just
    // the power play figure through, and it raises no message.
    EXPECT_EQ(rep.rowsStored, 2);
    ASSERT_EQ(rep.messages.size(), 2u);
    EXPECT_NE(rep.messages[0].find("1850"), std::string::npos);
    EXPECT_NE(rep.messages[1].find("1991"), std::string::npos);
    const core::EraRecord& y1990 = era.forYear(1990);
    EXPECT_EQ(y1990.ProGames, 80);
    EXPECT_DOUBLE_EQ(y1990.ProGoalsPerGame, 3.7);
    EXPECT_DOUBLE_EQ(y1990.ProAssistsPerGoal, 1.7);
    EXPECT_DOUBLE_EQ(y1990.ProPimPerGame, 26.2);
    EXPECT_DOUBLE_EQ(y1990.ProPowerPlayPct, 19.8);
    EXPECT_DOUBLE_EQ(era.forYear(1992).ProPowerPlayPct, 17.5);  // no games: only power play
    EXPECT_EQ(era.forYear(1992).ProGames, 0);
    EXPECT_EQ(era.forYear(1991).ProGames, 0);  // the pro columns start empty
    EXPECT_DOUBLE_EQ(era.forYear(1991).ProSavePct, before.forYear(1991).ProSavePct);  // kept
}

TEST(RulesEdit, RosterMaximumAndUsageLabels) {
    struct Row {
        int stored, index, saved;
    };
    // Stored limits 10 to 49 sit at list index stored - 9, so 30 gives 21 and saves as 21 + 9 =
    // 30. Both 0 and 50 load as index 0, which saves as 0, so a stored 50 does not survive a load
    // and save unchanged.
    for (const Row& r : {Row{0, 0, 0}, Row{50, 0, 0}, Row{30, 21, 30}, Row{10, 1, 10}, Row{49, 40, 49}}) {
        EXPECT_EQ(settings::RosterMaximumIndex(static_cast<std::uint8_t>(r.stored)), r.index) << r.stored;
        EXPECT_EQ(settings::RosterMaximumValue(r.index), r.saved) << r.stored;
    }
    EXPECT_EQ(settings::RosterMaximumValue(41), 50);  // "50 Players" saves 50, shown next time as "No Limit"

    using L = std::array<std::uint8_t, 3>;
    EXPECT_EQ(settings::SkaterUsageStartText(false, L{104, 114, 124}), "No skater usage penalties.");
    EXPECT_EQ(settings::GoalieUsageStartText(false, L{104, 114, 124}), "No goalie usage penalties.");
    // The label names the first percentage above the threshold, hence 104 reads as 105%.
    EXPECT_EQ(settings::SkaterUsageStartText(true, L{104, 114, 124}),
              "Skater penalties start at 105% Of Real Life Usage");
    EXPECT_EQ(settings::GoalieUsageStartText(true, L{34, 44, 54}),
              "Goalie penalties start at 35% Of Real Life Usage");
    // The lowest of the three levels decides, not the first: 114 is below 130 and 124, giving
    // 115%.
    EXPECT_EQ(settings::SkaterUsageStartText(true, L{130, 114, 124}),
              "Skater penalties start at 115% Of Real Life Usage");
    // Levels that are all zero read as no penalties even with the switch on.
    EXPECT_EQ(settings::SkaterUsageStartText(true, L{0, 0, 0}), "No skater usage penalties.");

    core::RulesRecord rules;
    rules.PlayoffLeagueFlag = 1;
    // Compares addresses: the chosen set points at the thresholds inside the rules record itself,
    // so the record has to outlive it. A flag of 2 selects no set, and the result then tests
    // false.
    EXPECT_EQ(settings::ChosenUsageSet(rules).skaterLevels, &rules.PlayoffSkaterUsageThresholds);
    rules.PlayoffLeagueFlag = 2;
    EXPECT_FALSE(settings::ChosenUsageSet(rules));
}

TEST(RulesEdit, TeamRowsLogoAndAddress) {
    core::TeamTable teams(core::kTeamTableSize);
    const char* names[] = {"", "Pelham", "Avon", "Zeta", "Avon Hills"};
    for (int t = 1; t <= 4; ++t) {
        teams[static_cast<std::size_t>(t)].Active = 1;
        teams[static_cast<std::size_t>(t)].City = names[t];
    }
    // An Active value of 2 keeps a team off the list; otherwise "Aardvark" would come first.
    teams[5].Active = 2;
    teams[5].City = "Aardvark";
    EXPECT_EQ(settings::BuildTeamRows(teams), (std::vector<int>{2, 4, 1, 3}));
    // Names compared as stored, by character code (a name outside plain ASCII after Z); two
    // teams of one name in the order the exchange leaves them, which a stable sort does not.
    teams[1].City = "Zeta";
    // The byte C5 is greater than 'Z' when taken as unsigned, which puts this name last.
    teams[4].City = "\xC5ldervoss";
    teams[6].Active = 1;
    teams[6].City = "Avon";
    // Exchanging a place with any later, strictly smaller name gives this order: 1,2,3,4,6 becomes
    // 2,1,3,4,6, then 2,6,3,4,1, then 2,6,3,1,4. Swapping 1 with 6 carries it past 3, its equal.
    EXPECT_EQ(settings::BuildTeamRows(teams), (std::vector<int>{2, 6, 3, 1, 4}));  // Zeta 3 before 1
    EXPECT_FALSE(settings::SeasonStarted(teams));
    // One overtime loss on a single team is enough to count the season as started.
    teams[3].ReplayOvertimeLosses = 1;
    EXPECT_TRUE(settings::SeasonStarted(teams));

    // A preview needs at least 20 bytes as well as a fitting extension; 19 is refused.
    EXPECT_TRUE(settings::LogoPreviewQualifies("logo.gif", 20));
    EXPECT_FALSE(settings::LogoPreviewQualifies("logo.gif", 19));
    EXPECT_FALSE(settings::LogoPreviewQualifies("logo.jpeg", 5000));  // listed, not previewed
    EXPECT_TRUE(settings::LogoListed("logo.JPEG"));
    EXPECT_FALSE(settings::LogoListed("logo.png"));

    // Surrounding blanks are trimmed before the address is judged and returned.
    EXPECT_EQ(settings::OpenableWebAddress("  https://example.org/league  ").value_or(""),
              "https://example.org/league");
    EXPECT_FALSE(settings::OpenableWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(settings::OpenableWebAddress("calc.exe"));
    EXPECT_FALSE(settings::OpenableWebAddress(""));
}

// Once a play has run, a zoom point is valid while it is still ahead or exactly reached. The time
// left is in seconds and counts down, so "10 Minutes" in the first period is valid at 600 and
// refused at 599, and an "End" item is still valid at 0 in its own period. A later period refuses
// it whatever the clock says.
TEST(GameSetup, ZoomChoices) {
    struct Row {
        const char* item;
        int period;
        long left;
        bool firstPlayRun;
        bool valid;
    };
    const Row rows[] = {
        {"1st Period - 10 Minutes", 1, 1200, false, true},
        {"1st Period - 10 Minutes", 3, 0, false, true},  // before the first play anything goes
        {"1st Period - 10 Minutes", 1, 600, true, true},
        {"1st Period - 10 Minutes", 1, 599, true, false},
        {"End 1st Period", 2, 1200, true, false},
        {"1st Period - 10 Minutes", 2, 1200, true, false},  // the first period is over
        {"2nd Period - 2 Minutes", 2, 120, true, true},
        {"End 2nd Period", 2, 0, true, true},
        {"3rd Period - 1 Minute", 3, 59, true, false},
        {"3rd Period - 1 Minute", 3, 60, true, true},
        {"End 3rd Period", 4, 300, true, false},
        {"3rd Period - 10 Minutes", 2, 10, true, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(settings::ZoomChoiceValid(r.item, r.period, r.left, r.firstPlayRun), r.valid)
            << r.item << " " << r.period << " " << r.left;
}

// Fast mode needs four things together: "C" on both sides, view 0 and zoom "NONE". The later rows
// each break one of them.
TEST(GameSetup, FastModeTruthTable) {
    struct Row {
        const char *a, *b;
        int view;
        const char* zoom;
        bool fast;
    };
    const Row rows[] = {
        {"C", "C", 0, "NONE", true},  {"C", "C", 1, "NONE", false}, {"C", "C", 0, "End 1st Period", false},
        {"H", "C", 0, "NONE", false}, {"C", "H", 0, "NONE", false},
    };
    for (const Row& r : rows) EXPECT_EQ(settings::DecideFastMode(r.a, r.b, r.view, r.zoom), r.fast);
}

// The green start command: the computer's game watched, or any zoom; and the zoom list's items
// found by their text, "NONE" and stray text by none.
TEST(GameSetup, StartCommandAndZoomItems) {
    struct Row {
        const char *a, *b;
        int view;
        const char* zoom;
        bool shown;
    };
    const Row rows[] = {
        {"C", "C", 1, "NONE", true},           {"C", "C", 0, "NONE", false},
        {"H", "C", 1, "NONE", false},          {"C", "H", 1, "NONE", false},
        {"H", "H", 0, "End 1st Period", true}, {"C", "C", 0, "3rd Period - 1 Minute", true},
    };
    // A zoom shows the command whoever plays, even "H" against "H"; without one it takes "C" on
    // both sides and view 1.
    for (const Row& r : rows)
        EXPECT_EQ(settings::ShowsStartCommand(r.a, r.b, r.view, r.zoom), r.shown)
            << r.a << r.b << r.view << r.zoom;
    EXPECT_STREQ(settings::StartCommandCaption(false), "Start");
    EXPECT_STREQ(settings::StartCommandCaption(true), "Continue");
    EXPECT_EQ(settings::ZoomItemIndex("1st Period - 10 Minutes"), 0);
    EXPECT_EQ(settings::ZoomItemIndex("End 1st Period"), 3);
    EXPECT_EQ(settings::ZoomItemIndex("End 3rd Period"), 12);
    EXPECT_EQ(settings::ZoomItemIndex("NONE"), -1);
    // The match is exact, so one trailing blank is enough to find no item.
    EXPECT_EQ(settings::ZoomItemIndex("End 1st Period "), -1);
}

}  // namespace

/*
 * Checks what the game screen would show, as plain values, with no window opened. The tests here
 * start from a sample game, set a few fields of the engine's state, the league or the set-up, and
 * compare the model built from them with exact texts, colours and flags. The model is built anew
 * at each call, so a test changes the game through its references and asks again, while a model it
 * kept in a variable still holds the earlier state. Arrays by side use index 1 for the visitor and
 * 2 for the home team, with 0 left unused. Many tests run a table of cases over one game, so what
 * a case sets stays set for the next unless it is written again.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Text.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"

namespace {

using engine::Word;
using pelvane::test::SampleGame;

// What a grid cell holds when its row is struck out or hidden. Cells are compared with the whole
// string, so the length of 99 counts as much as the character.
const std::string kDashes(99, '-');

// Writes one 16-bit counter by its offset in the record; the counters' own array begins at offset
// 1114, so 1154 lands at byte 40. An offset below 1114 would wrap round to a huge unsigned index,
// and a value past 16 bits would be cut by the cast.
void setCounter(core::TeamRecord& t, std::size_t offset, int value) {
    platform::putI16(t.GameCounters.data(), offset - 1114, static_cast<std::int16_t>(value));
}

// A model is optional: it comes back empty when the screen is to stay as it is. The second half
// asks how much of a model that does come back is to be drawn.
TEST(GameScreenGates, NothingChangesWithoutAShownGameInProgress) {
    SampleGame s;
    engine::Game& g = *s.game;
    // The untouched sample must yield a model; otherwise the empty results below would prove
    // nothing about the one field each case changes.
    EXPECT_TRUE(gamescreen::BuildGameScreenModel(s.inputs()).has_value());
    struct Case {
        const char* what;
        void (*set)(engine::Game&);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case. Each makes a single change, so a failure points at one condition.
    const Case cases[] = {
        {"no game", [](engine::Game& x) { x.Sides.GameInProgress = false; }},
        {"fast mode", [](engine::Game& x) { x.modes.FastMode = true; }},
        {"continue box", [](engine::Game& x) { x.flow.PlaySituation = Word::ContinueBox; }},
        {"team 289", [](engine::Game& x) { x.Sides.SideTeam[2] = 289; }},
    };
    // A new game for each case, since the setters are not undone and an earlier change would by
    // itself keep the next model empty.
    for (const Case& c : cases) {
        SampleGame fresh;
        c.set(*fresh.game);
        EXPECT_FALSE(gamescreen::BuildGameScreenModel(fresh.inputs()).has_value()) << c.what;
    }
    // While a zoom plays the game on, only the scoreboard and the menus follow it; before the
    // game's first play the window is drawn whole.
    g.modes.ZoomTarget = Word::ZoomEnd1;
    // Set by hand both ways, because the same zoom gives a full redraw before the first play and a
    // partial one after it.
    g.Sides.FirstPlayRun = false;
    EXPECT_TRUE(s.model().fullRedraw);
    g.Sides.FirstPlayRun = true;
    // 725 seconds are 12 whole minutes and 5 seconds, hence "12:05" below; the caption stays empty
    // in the partial model.
    g.clock.PeriodSecondsLeft = 725;
    const auto zoomed = s.model();
    EXPECT_FALSE(zoomed.fullRedraw);
    EXPECT_EQ(zoomed.scoreboard.clock, "12:05");
    EXPECT_TRUE(zoomed.caption.empty());
    g.start.NetClient = true;  // a network client always draws in full
    EXPECT_TRUE(s.model().fullRedraw);
}

// The caption is put together from optional parts, and the three rounds here make them come and
// go: the records by the kind of game and by what they hold, the arena by its name, the playoff
// mark by its flag.
TEST(GameScreenCaption, NamesDateTeamsRecordsArenaAndPlayoffs) {
    SampleGame s;
    auto& v = s.team(1);
    auto& h = s.team(2);
    v.City = "Riverton";
    h.City = "Lakeside";
    v.SeasonYear = h.SeasonYear = 2024;
    // The caption prints these in the order wins, losses, ties, overtime losses, so the four
    // differing numbers would show a swap.
    v.ReplayWins = 10, v.ReplayLosses = 5, v.ReplayTies = 2, v.ReplayOvertimeLosses = 1;
    h.ReplayWins = 8, h.ReplayLosses = 6, h.ReplayTies = 3, h.ReplayOvertimeLosses = 0;
    h.Arena = "Lakeside Gardens";
    // Months count from the season's first, September being 1, so 2 reads October.
    s.game->start.GameMonth = 2;
    s.game->start.GameDay = 12;
    const std::string head = "Pelvane Hockey      October 12    ";
    EXPECT_EQ(gamescreen::GameWindowCaption(s.inputs()),
              head + "2024-25 Riverton(10-5-2-1) vs 2024-25 Lakeside(8-6-3-0) @ Lakeside Gardens");

    // With this kind both records go, although the numbers behind them are still stored.
    s.game->Sides.GameKind = "E";
    EXPECT_EQ(gamescreen::GameWindowCaption(s.inputs()),
              head + "2024-25 Riverton vs 2024-25 Lakeside @ Lakeside Gardens");

    // Only overtime losses: the visitor shows no record, the home team does.
    s.game->Sides.GameKind = "L";
    // The visitor's overtime losses are left at the 1 set above; that is what makes his record one
    // of overtime losses only, and the caption still leaves it out. The home team with 4 of them
    // shows "(0-0-0-4)".
    v.ReplayWins = v.ReplayLosses = v.ReplayTies = 0;
    h.ReplayWins = h.ReplayLosses = h.ReplayTies = 0, h.ReplayOvertimeLosses = 4;
    // An arena name of nothing but spaces counts as none, and the "@" goes with it.
    h.Arena = "   ";
    // The season's second year is the next year's last two digits, kept two wide: 1999 gives
    // "1999-00" across the century and 2009 gives "2009-10".
    v.SeasonYear = 1999;
    h.SeasonYear = 2009;
    s.game->start.GameMonth = 13;  // past the last month: the season's first
    s.game->Sides.PlayoffGame = true;
    EXPECT_EQ(gamescreen::GameWindowCaption(s.inputs()),
              "Pelvane Hockey      September 12    1999-00 Riverton vs 2009-10 Lakeside(0-0-0-4)"
              "            *** Playoff Game ***");
}

// The clock changes its form below one minute: 60 seconds still read "1:00", while 59 seconds and
// 4 tenths read "59.4", with the seconds padded to two digits as in "05.0". From the fourth period
// the period text takes "OT", and in a shootout "OTS" with dashes in the clock's place.
TEST(GameScreenScoreboard, PeriodClockShotsAndStrength) {
    struct Case {
        int period, seconds, tenths;
        Word situation;
        const char *periodText, *clock;
    };
    const Case cases[] = {
        {1, 1200, 0, Word::NeutralZone, "1", "20:00"}, {2, 725, 0, Word::NeutralZone, "2", "12:05"},
        {3, 65, 0, Word::NeutralZone, "3", "1:05"},    {3, 60, 0, Word::NeutralZone, "3", "1:00"},
        {3, 59, 4, Word::NeutralZone, "3", "59.4"},    {3, 5, 0, Word::NeutralZone, "3", "05.0"},
        {3, 0, 3, Word::NeutralZone, "3", "00.3"},     {4, 300, 0, Word::NeutralZone, "4OT", "5:00"},
        {5, 0, 0, Word::Shootout, "5OTS", "-------"},
    };
    SampleGame s;
    engine::Game& g = *s.game;
    for (const Case& c : cases) {
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.seconds;
        g.clock.ClockTenths = c.tenths;
        g.flow.PlaySituation = c.situation;
        const auto m = s.model();
        EXPECT_EQ(m.scoreboard.period, c.periodText) << c.seconds;
        EXPECT_EQ(m.scoreboard.clock, c.clock) << c.seconds;
    }
    // The last case left the game in a shootout, so the situation is put back before the other
    // labels are checked.
    g.flow.PlaySituation = Word::NeutralZone;
    // Indexed by side, then by period. The label adds the periods up, 7 and 5 giving 12, and the
    // home side with none still reads "Shots: 0".
    g.marks.ShotsByPeriod[1][1] = 7;
    g.marks.ShotsByPeriod[1][2] = 5;
    g.clock.IceQuality = 9;
    g.ice.SkatersOnIce = {0, 4, 4};
    auto m = s.model();
    EXPECT_EQ(m.scoreboard.shots[1], "Shots: 12");
    EXPECT_EQ(m.scoreboard.shots[2], "Shots: 0");
    EXPECT_EQ(m.scoreboard.iceQuality, "Ice: 9");
    EXPECT_EQ(m.scoreboard.strength, "4-4");
    EXPECT_EQ(m.scoreboard.strengthColour, platform::colours::White);
    g.ice.SkatersOnIce = {0, 5, 4};
    // The puck goes to the home side, here the one with fewer skaters, to show that the colour
    // follows the uneven count and not who has the puck.
    g.flow.PuckSide = 2;  // red whichever side decides
    m = s.model();
    EXPECT_EQ(m.scoreboard.strength, "5-4");
    EXPECT_EQ(m.scoreboard.strengthColour, platform::Rgb(255, 0, 0));
    // A pulled goalie's extra attacker is no skater of the strength, in its text or its colour.
    g.ice.SkatersOnIce = {0, 5, 5};
    // Both arrays are set, the attacker being called for and on the ice; the count of five skaters
    // stays as it was, so the sides read as even and the label stays white.
    g.ice.ExtraAttacker = {0, 0, 1};
    g.ice.ExtraAttackerOnIce = {0, 0, 1};
    m = s.model();
    EXPECT_EQ(m.scoreboard.strength, "5-5");
    EXPECT_EQ(m.scoreboard.strengthColour, platform::colours::White);
    g.ice.ExtraAttacker = {0, 0, 0};
    g.ice.ExtraAttackerOnIce = {0, 0, 0};
}

TEST(GameScreenScoreboard, IntimidationLabel) {
    struct Case {
        double balance;
        bool shown;
        int side;
        const char* text;
    };
    SampleGame s;
    s.team(1).City = "Riverton";
    for (const Case& c : {Case{0.05, false, 0, ""}, Case{-0.05, false, 0, ""}, Case{-0.1, true, 1, ".1"},
                          Case{0.1, true, 2, ".1"}, Case{-2.3, true, 1, "2.3"}, Case{1.26, true, 2, "1.3"}}) {
        s.game->tactics.IntimidationBalance = c.balance;
        const auto b = s.model().scoreboard;
        EXPECT_EQ(b.intimidationShown, c.shown) << c.balance;
        // For a hidden label the side and the text are left unchecked; only the flag counts.
        if (!c.shown) continue;
        EXPECT_EQ(b.intimidationSide, c.side) << c.balance;
        EXPECT_EQ(b.intimidationText, c.text) << c.balance;
    }
    s.game->tactics.IntimidationBalance = -2.3;
    EXPECT_EQ(s.model().scoreboard.intimidationTip, " Riverton is being intimidated! ");
}

// A zoom item stands for a moment of the game and goes out once that moment has passed, not when
// it is reached: with 600 seconds left in the first period all are open, with 599 item 0 is
// closed. Items close in order, so the list grows from the front. In the fourth period none is
// closed.
TEST(GameScreenMenus, ZoomItemsPassedAreDisabledAndTimeoutFollowsTheFaceoff) {
    struct Case {
        int period, seconds;
        std::vector<int> disabled;
    };
    const Case cases[] = {
        {1, 600, {}},
        {1, 599, {0}},
        {1, 119, {0, 1, 2}},
        {2, 1200, {0, 1, 2, 3}},
        {2, 299, {0, 1, 2, 3, 4, 5}},
        {3, 59, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {3, 119, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {4, 10, {}},
    };
    SampleGame s;
    for (const Case& c : cases) {
        s.game->clock.CurrentPeriod = c.period;
        s.game->clock.PeriodSecondsLeft = c.seconds;
        const auto menus = s.model().menus;
        std::vector<int> disabled;
        // Collects the closed items into one list, so that a single comparison catches an item
        // wrongly open as well as one wrongly closed.
        for (int i = 0; i < 13; ++i)
            if (!menus.zoomEnabled[static_cast<std::size_t>(i)]) disabled.push_back(i);
        EXPECT_EQ(disabled, c.disabled) << c.period << " " << c.seconds;
    }
    core::SetupRecord setup;
    setup.ScreenLayout = 1;
    setup.SoundOn = 1;
    s.game->start.NetHost = true;
    // The home team has a timeout and the visitor none, so the answer tells whose count was read.
    s.game->tactics.TimeoutAvailable = {0, 0, 1};
    auto menus = s.model(&setup).menus;
    EXPECT_EQ(menus.rinkSwitchCaption, "Switch To Horizontal Rink");
    EXPECT_TRUE(menus.soundChecked);
    EXPECT_FALSE(menus.narratorChecked);
    EXPECT_FALSE(menus.rulesEnabled);
    // The value has three states: no value when the situation has no say for timeouts, as in the
    // neutral zone below, and otherwise open or closed. The check must stop the test here, because
    // the next line reads the value.
    ASSERT_TRUE(menus.timeoutEnabled.has_value());
    EXPECT_FALSE(*menus.timeoutEnabled);  // the visitor decides and has none left
    s.game->flow.PlaySituation = Word::NeutralZone;
    EXPECT_FALSE(s.model().menus.timeoutEnabled.has_value());
    // "Rules" is out of reach on either machine of a network game.
    s.game->start.NetHost = false;
    EXPECT_TRUE(s.model().menus.rulesEnabled);
    s.game->start.NetClient = true;
    EXPECT_FALSE(s.model().menus.rulesEnabled);
}

// Two panels depend on the situation, on who decides and on whether lines were changed. The same
// situation can turn over with these: in the offense zone the user sees the potential until he
// changes lines, while for the computer's decision it appears only after a change.
TEST(GameScreenPanels, PlayPotentialAndLineChangeFrameBySituation) {
    // The two flags with defaults come last, so rows that leave them out mean no change of lines
    // and no computer deciding against the user.
    struct Case {
        Word situation;
        bool watching, potential, lineChangeFrame, changed = false;
        bool computerDecides = false;  // against the user's side, in a game not watched
    };
    const Case cases[] = {
        {Word::NeutralZone, false, true, true},
        {Word::DefenseZone, true, true, false},
        {Word::FaceoffCenter1, false, false, true},
        {Word::FaceoffDefense21, true, false, false},
        {Word::Rush, false, false, true},
        {Word::Shootout, false, false, false},
        {Word::PenaltyShot, false, true, true},
        {Word::OffenseZone, false, true, true},
        {Word::OffenseShooter, false, false, true},  // "Defended by" in its place
        // A watched game's decisions are the computer's: the potential in the own half only.
        {Word::OffenseZone, true, false, false},
        {Word::PenaltyShot, true, false, false},
        {Word::OffenseZone, true, true, false, true},
        // A change of lines at the decision: the potential only where it tells the change's cost.
        {Word::OffenseZone, false, false, true, true},
        {Word::NeutralZone, false, true, true, true},
        {Word::DefenseZone, false, true, true, true},
        // The computer's decisions against the user: as a watched game's, its frame kept.
        {Word::OffenseZone, false, false, true, false, true},
        {Word::OffenseShooter, false, false, true, false, true},
        {Word::PenaltyShot, false, false, true, false, true},
        {Word::NeutralZone, false, true, true, false, true},
        {Word::OffenseZone, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        // A fresh game for each row, as the controls and flags set below would otherwise carry
        // over into rows that do not set them.
        SampleGame s;
        s.game->flow.PlaySituation = c.situation;
        s.game->modes.WatchingComputerGame = c.watching;
        if (!c.watching) {
            s.game->Sides.SideControl = {"", "H", "H"};
            // The deciding side is asked for after the situation has been set, so the answer
            // belongs to this row's situation; that side alone is then given to the computer, and
            // the other stays the user's.
            if (c.computerDecides)
                s.game->Sides.SideControl[static_cast<std::size_t>(gamescreen::DrawnOffenseSide(*s.game))] =
                    "C";
        }
        s.game->flow.LineChangeMade = c.changed;
        const auto m = s.model();
        EXPECT_EQ(m.playPotentialShown, c.potential) << engine::Text(c.situation) << c.computerDecides;
        EXPECT_EQ(m.lineChangeFrameShown, c.lineChangeFrame) << engine::Text(c.situation);
    }
}

// Two displays are checked: the label beside the scoreboard, which names the side with more
// skaters, and the panel with both teams' percentages and ranks, which has further conditions of
// its own.
TEST(GameScreenPowerPlay, ScoreboardLabelsAndSpecialTeamsPanel) {
    SampleGame s;
    engine::Game& g = *s.game;
    auto& v = s.team(1);
    auto& h = s.team(2);
    v.City = "Riverton";
    h.City = "Lakeside";
    // Both percentages fall on an exact half to fix the rounding: 1 goal in 8 chances is 12.5 and
    // shows 13; 7 goals against in 40 leave 33 kills, 82.5, shown as 83. Rounding halves to the
    // even number would give 12 and 82.
    setCounter(v, 1154, 8);   // power-play chances
    setCounter(v, 1158, 1);   // power-play goals: 12.5 %, shown as 13
    setCounter(h, 1162, 40);  // times short-handed
    setCounter(h, 1166, 7);   // power-play goals against
    // Ranks are kept by team number, not by side, so the side's team is looked up first.
    g.calibration.PowerPlayRank[static_cast<std::size_t>(g.Sides.SideTeam[1])] = 3;
    g.calibration.PenaltyKillRank[static_cast<std::size_t>(g.Sides.SideTeam[2])] = 12;
    int active = 0;
    // The ranks are shown out of the number of active teams, counted here from the league itself
    // so the texts hold whatever the sample's size; index 0 is skipped.
    for (std::size_t t = 1; t < s.league.Teams.size(); ++t) active += s.league.Teams[t].Active == 1;
    const std::string of = "/" + std::to_string(active) + ") ";

    g.flow.PlaySituation = Word::NeutralZone;
    g.ice.SkatersOnIce = {0, 5, 4};
    g.narration.PowerPlayShotCount = 3;
    auto pp = s.model().powerPlay;
    EXPECT_EQ(pp.side, 1);
    EXPECT_EQ(pp.label, " Power Play ");
    EXPECT_EQ(pp.shotsText, " Shots: 3 ");
    ASSERT_TRUE(pp.specialTeamsShown);
    EXPECT_EQ(pp.lines[0].text, "Riverton Power Play:  13% (3rd" + of);
    EXPECT_EQ(pp.lines[1].text, "Lakeside Penalty Kill:  83% (12th" + of);
    EXPECT_EQ(pp.lines[0].back, gamescreen::DisplayColour(v.HomeBackColor));
    // On a black-and-white scoreboard the lines take the team names' white on black.
    core::SetupRecord blackAndWhite;
    blackAndWhite.ScoreboardType = 2;
    const auto plain = s.model(&blackAndWhite).powerPlay;
    for (const auto& line : plain.lines) {
        EXPECT_EQ(line.fore, platform::colours::White);
        EXPECT_EQ(line.back, platform::colours::Black);
    }

    struct Case {
        Word situation;
        int puckSide, visitors, home, rankOfPowerPlay;
        bool shown;
    };
    // The panel needs uneven strength, a rank that is not 0 and a fitting situation. The neutral
    // zone shows it whichever side has the puck, while the offense zone and a rush do not. All
    // four inputs are written for every row, because the rows share one game.
    for (const Case& c :
         {Case{Word::OffenseZone, 1, 5, 4, 3, false}, Case{Word::Rush, 1, 5, 4, 3, false},
          Case{Word::NeutralZone, 1, 5, 4, 0, false}, Case{Word::NeutralZone, 2, 5, 4, 3, true},
          Case{Word::FaceoffNeutral11, 1, 5, 4, 3, true}, Case{Word::FaceoffNeutral12, 2, 5, 4, 3, false},
          Case{Word::FaceoffCenter2, 2, 5, 4, 3, false}, Case{Word::NeutralZone, 1, 5, 5, 3, false}}) {
        g.flow.PlaySituation = c.situation;
        g.flow.PuckSide = c.puckSide;
        g.ice.SkatersOnIce = {0, c.visitors, c.home};
        g.calibration.PowerPlayRank[static_cast<std::size_t>(g.Sides.SideTeam[1])] = c.rankOfPowerPlay;
        pp = s.model().powerPlay;
        EXPECT_EQ(pp.specialTeamsShown, c.shown) << c.situation << c.puckSide;
    }
    // Reads the model of the last row above, the one with five skaters on each side; another row
    // put after it would change what is checked here.
    EXPECT_EQ(pp.side, 0);  // even strength: no scoreboard label
}

// The city is stored with its padding and must appear trimmed inside the sentence. The foreground
// of 30000000 is above the largest colour, 0x00FFFFFF or 16777215, so it is drawn black while the
// valid background passes unchanged.
TEST(GameScreenPrompt, FaceoffAsksTheDecidingSideForLineChanges) {
    SampleGame s;
    auto& v = s.team(1);
    v.City = "Riverton            ";
    v.HomeForeColor = 30000000;  // a colour no screen can show
    v.HomeBackColor = platform::Rgb(0, 0, 128);
    s.game->flow.LineChangeMade = true;
    auto m = s.model();
    ASSERT_TRUE(m.playCallPrompt.has_value());
    EXPECT_EQ(m.playCallPrompt->text, "Faceoff - Riverton make line changes.");
    EXPECT_EQ(m.playCallPrompt->fore, platform::colours::Black);
    EXPECT_EQ(m.playCallPrompt->back, platform::Rgb(0, 0, 128));
    EXPECT_EQ(v.HomeForeColor, 30000000);  // corrected on screen only
    EXPECT_FALSE(m.lineChangeLabelShown);  // a new round of changes starts at the faceoff

    // The flag for a change already made has stayed true throughout; leaving the faceoff is enough
    // to bring its label back and take the prompt away.
    s.game->flow.PlaySituation = Word::NeutralZone;
    m = s.model();
    EXPECT_FALSE(m.playCallPrompt.has_value());
    EXPECT_TRUE(m.lineChangeLabelShown);
}

// The grid lists who sits in the box, ordered by the box time left, shortest first. Eight entries
// are made and six are listed, so with the header the grid has seven rows.
TEST(GameScreenPenaltyBox, RowsTimesKindsAndOrder) {
    SampleGame s;
    engine::Game& g = *s.game;
    auto& box = g.box;
    struct Entry {
        int slot, boxSeconds, misconduct, kind, wait, servingOnly, gameMisconduct;
    };
    // Box time and misconduct time are separate. Slot 6 has both and reads "2:00+", slot 9 has
    // only the misconduct and shows that as "0:59". A wait or serving only takes the place of the
    // kind in the text: slot 4 has kind 5 and still reads "Serving Only".
    const Entry entries[] = {
        {3, 120, 0, 1, 0, 0, 0},    // 2:00 Minor
        {4, 45, 0, 5, 0, 1, 0},     // 0:45 Serving Only
        {5, 0, 0, 1, 99, 0, 0},     // time up, waits for a stoppage
        {6, 120, 600, 4, 0, 0, 0},  // 2:00+ Minor+Misc
        {7, 0, 600, 3, 0, 0, 1},    // a game misconduct alone is not listed
        {8, -5, 0, 1, 0, 0, 0},     // a negative box time lists nobody
        {9, 0, 59, 3, 0, 0, 0},     // misconduct time only
        {10, 95, 0, 3, 0, 0, 1},    // box time with a game misconduct
    };
    for (const Entry& e : entries) {
        const auto i = static_cast<std::size_t>(e.slot);
        box.PenaltyBoxSeconds[1][i] = e.boxSeconds;
        box.MisconductSeconds[1][i] = e.misconduct;
        box.PenaltyKindCode[1][i] = e.kind;
        box.StoppageWait[1][i] = e.wait;
        box.ServingOnly[1][i] = e.servingOnly;
        g.penalty.GameMisconduct[1][i] = e.gameMisconduct;
    }
    // Names are record text, shown as stored: markup stays text.
    g.Sides.SidePlayers[1][5].FirstName = "Zo\xEB";
    g.Sides.SidePlayers[1][5].LastName = "O'Brien, \"Jr\"   ";
    const auto grid = s.model().sides[1].penaltyBox;
    ASSERT_EQ(grid.cells.size(), 7u);
    // The first column has no width: it carries the sort key and is not seen.
    EXPECT_EQ(grid.columnShares, (std::vector<double>{0, 0.19, 0.43, 0.38}));
    EXPECT_EQ(grid.cells[0], (std::vector<std::string>{"", "Time", "Player", "Serving"}));
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::size_t r = 1; r < grid.cells.size(); ++r) rows.emplace_back(grid.cells[r][1], grid.cells[r][3]);
    // Equal box times keep the order of the slots: slot 5 comes before slot 9 at 0, slot 3 before
    // slot 6 at 120. The order is by number and not by text, for as text "120" would come before
    // "45".
    const std::vector<std::pair<std::string, std::string>> expected = {
        {" Wait", "Stoppage Wait"}, {"0:59", "Misconduct"}, {"0:45", "Serving Only"},
        {"1:35", "Game Misc"},      {"2:00", "Minor"},      {"2:00+", "Minor+Misc"}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(grid.cells[1][2], "Zo\xEB O'Brien, \"Jr\"");
    EXPECT_EQ(grid.cells[1][0], "0");  // the sort key: box seconds
    EXPECT_EQ(grid.cells[5][0], "120");
    // The box state stays the engine's: nothing written back.
    EXPECT_EQ(box.PenaltyBoxSeconds[1][8], -5);
    EXPECT_EQ(box.StoppageWait[1][5], 99);
    EXPECT_EQ(s.model().sides[2].penaltyBox.cells.size(), 1u);
}

// The game misconduct flag changes the wording of kind 3, "Misconduct" turning into "Game Misc".
// Kind 0 has no text but its row is listed all the same.
TEST(GameScreenPenaltyBox, KindTexts) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, ""},          {1, 0, "Minor"},      {2, 0, "Major"},     {3, 0, "Misconduct"},
        {3, 1, "Game Misc"}, {4, 0, "Minor+Misc"}, {5, 0, "Dbl-Minor"}, {6, 0, "Dbl-Major"},
    };
    for (const auto& [kind, gameMisconduct, text] : cases) {
        SampleGame s;
        // Some box time is needed for the entry to be listed at all; the amount has no bearing on
        // the text checked.
        s.game->box.PenaltyBoxSeconds[2][4] = 100;
        s.game->box.PenaltyKindCode[2][4] = kind;
        s.game->penalty.GameMisconduct[2][4] = gameMisconduct;
        const auto grid = s.model().sides[2].penaltyBox;
        ASSERT_EQ(grid.cells.size(), 2u);
        EXPECT_EQ(grid.cells[1][3], text) << kind;
    }
}

// Minutes are not padded and seconds are, to two digits. Unlike the scoreboard's clock this one
// keeps its form below a minute: 59 reads "0:59".
TEST(GameScreenPenaltyBox, TimeTexts) {
    const std::pair<int, const char*> cases[] = {{600, "10:00"}, {120, "2:00"}, {95, "1:35"}, {65, "1:05"},
                                                 {60, "1:00"},   {59, "0:59"},  {7, "0:07"},  {0, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(gamescreen::PenaltyTimeText(seconds), text);
}

TEST(GameScreenLineup, RowsByStrengthEnergyAndPulledGoalie) {
    SampleGame s;
    engine::Game& g = *s.game;
    g.flow.PlaySituation = Word::NeutralZone;
    // Energy is cut to a whole number, not rounded, and marked when below 80: 79.6 reads "79!"
    // while 80 has no mark.
    g.energy.PlayerEnergy[1][static_cast<std::size_t>(s.slotAt(1, 1))] = 79.6;
    g.energy.PlayerEnergy[1][static_cast<std::size_t>(s.slotAt(1, 2))] = 80;
    // The short name as stored, its record padding kept so the fixed-width column lines up.
    g.Sides.SidePlayers[1][static_cast<std::size_t>(s.slotAt(1, 4))].ShortName = "\xC5ldervoss, N\xF8 ";
    auto lineup = s.model().sides[1].lineup;
    EXPECT_EQ(lineup.columnShares, (std::vector<double>{0.16, 0.62, 0.22}));
    EXPECT_EQ(lineup.cells[4][1], "\xC5ldervoss, N\xF8 ");
    EXPECT_EQ(lineup.cells[0][1], platform::TrimSpaces(s.team(1).Nickname));
    EXPECT_EQ(lineup.cells[1][0], "LW");
    EXPECT_EQ(lineup.cells[1][2], "79!  ");
    EXPECT_EQ(lineup.cells[2][2], "80  ");
    EXPECT_EQ(lineup.cells[6][0], "G");
    EXPECT_EQ(lineup.cells[6][1], g.Sides.SidePlayers[1][static_cast<std::size_t>(s.slotAt(1, 6))].ShortName);

    struct Case {
        int mine, theirs, formation;
        std::vector<int> struck;
    };
    // Positions nobody plays at this strength are struck out. With four skaters that is position
    // 2, with three against five positions 1 and 3. At three against three the team's plan
    // decides, 1 striking 2 and 5, and 2 striking 2 and 3; a choice of 7 strikes none.
    const Case cases[] = {{5, 5, 0, {}},     {4, 4, 0, {2}},    {4, 5, 0, {2}}, {3, 5, 0, {1, 3}},
                          {3, 3, 1, {2, 5}}, {3, 3, 2, {2, 3}}, {3, 3, 7, {}}};
    for (const Case& c : cases) {
        g.ice.SkatersOnIce = {0, c.mine, c.theirs};
        s.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[1])].ThreeOnThreeChoice =
            static_cast<std::uint8_t>(c.formation);
        lineup = s.model().sides[1].lineup;
        std::vector<int> struck;
        // Starts at 1 because row 0 holds the nickname, and runs on to row 6 so that a goalie
        // struck by mistake would be found too.
        for (int p = 1; p <= 6; ++p)
            if (lineup.cells[static_cast<std::size_t>(p)][1] == kDashes) struck.push_back(p);
        EXPECT_EQ(struck, c.struck) << c.mine << "-" << c.theirs << " formation " << c.formation;
    }

    g.ice.SkatersOnIce = {0, 5, 5};
    g.ice.ExtraAttacker[1] = 1;
    EXPECT_EQ(s.model().sides[1].lineup.cells[6][0], "XA");
}

// First a position whose slot is 0, then a change of lines that has been called but waits, where
// the rows may come from the earlier unit or from the new one.
TEST(GameScreenLineup, EmptyPositionAndPendingLineChange) {
    SampleGame s;
    engine::Game& g = *s.game;
    g.flow.PlaySituation = Word::NeutralZone;
    const int wing = s.slotAt(1, 3);
    g.ice.OnIceSlots[1][3] = 0;  // a position in use that nobody fills
    // Slot 0 means nobody, yet it has a place in the energy array. Giving it a figure makes the
    // test fail if the row were filled from there instead of left blank.
    g.energy.PlayerEnergy[1][0] = 55;
    auto lineup = s.model().sides[1].lineup;
    EXPECT_EQ(lineup.cells[3], (std::vector<std::string>{"", "", ""}));
    g.ice.OnIceSlots[1][3] = wing;

    // The home side's change waits: its rows keep the unit still on the ice, and the deciding
    // visitor sees which of the home rows will change.
    g.marks.PreviousOnIce = g.ice.OnIceSlots;
    const int incoming = s.slotAt(2, 1);
    g.marks.PreviousOnIce[2][1] = s.slotAt(2, 2);
    g.marks.LineChangeUnderway = {1, 2};
    lineup = s.model().sides[2].lineup;
    EXPECT_EQ(lineup.cells[1][1], g.Sides.SidePlayers[2][static_cast<std::size_t>(s.slotAt(2, 2))].ShortName);
    g.marks.LineChangeUnderway = {1, 1};
    g.flow.PuckSide = 2;
    lineup = s.model().sides[2].lineup;
    EXPECT_EQ(lineup.cells[1][1], "*" + g.Sides.SidePlayers[2][static_cast<std::size_t>(incoming)].ShortName);
    // Position 2 has the same player in both units and so gets no star, even while the row above
    // it has one.
    EXPECT_EQ(lineup.cells[2][1].front() == '*', false);
    // The star is for the side that decides; the side whose change waits sees no star.
    g.flow.PuckSide = 1;
    lineup = s.model().sides[2].lineup;
    EXPECT_EQ(lineup.cells[1][1], g.Sides.SidePlayers[2][static_cast<std::size_t>(incoming)].ShortName);
}

// Ratings are shown with one decimal. A goalie's is stored as ten times its value, 75 reading
// "7.5", and the two sides mirror each other: label then value for the visitor, value then label
// for the home team.
TEST(GameScreenRatings, ValuesGoalieAndHomeHiddenAtFaceoff) {
    SampleGame s;
    engine::Game& g = *s.game;
    g.flow.PlaySituation = Word::NeutralZone;
    g.marks.UnitOffenseRating[1] = 10;
    g.marks.UnitDefenseRating[2] = 4.63;
    g.Sides.SidePlayers[1][static_cast<std::size_t>(s.slotAt(1, 6))].GoalieRating = 101;
    g.Sides.SidePlayers[2][static_cast<std::size_t>(s.slotAt(2, 6))].GoalieRating = 75;
    auto m = s.model();
    EXPECT_EQ(m.sides[1].ratings.cells[0], (std::vector<std::string>{"Offense", "10.0   "}));
    EXPECT_EQ(m.sides[1].ratings.cells[6], (std::vector<std::string>{"Goalie", "10+   "}));
    EXPECT_EQ(m.sides[2].ratings.cells[4], (std::vector<std::string>{"4.6", "    Defense"}));
    EXPECT_EQ(m.sides[2].ratings.cells[6], (std::vector<std::string>{"7.5", "    Goalie"}));
    // The visitor's labels take the wider column, the home side's values the narrower one.
    EXPECT_EQ(m.sides[1].ratings.columnShares, (std::vector<double>{0.6, 0.4}));
    EXPECT_EQ(m.sides[2].ratings.columnShares, (std::vector<double>{0.2, 0.8}));
    // A stored 100 is a whole ten; only what is past it shows as "10+".
    for (const auto& [stored, shown] : {std::pair{100, "10.0   "}, {0, "0.0   "}}) {
        g.Sides.SidePlayers[1][static_cast<std::size_t>(s.slotAt(1, 6))].GoalieRating =
            static_cast<std::uint8_t>(stored);
        EXPECT_EQ(s.model().sides[1].ratings.cells[6][1], shown) << stored;
    }

    struct Case {
        Word situation;
        const char* homeControl;
        int displayRule;
        bool awaiting, hidden;
        bool over = false;
        int netLocalSide = 0;
    };
    // In the first row everything needed for hiding is there: this faceoff, a home team run by the
    // computer, the display option at 0, no play waiting to be shown. The rows after it change one
    // condition at a time. For the network rows either local side hides the home team, even one
    // coached by a person.
    for (const Case& c :
         {Case{Word::FaceoffCenter1, "C", 0, false, true}, Case{Word::FaceoffCenter1, "H", 0, false, false},
          Case{Word::FaceoffCenter1, "C", 1, false, false}, Case{Word::FaceoffCenter1, "C", 0, true, false},
          Case{Word::FaceoffCenter2, "C", 0, false, false},
          // A network game keeps the home side's lines from the visitor, whoever coaches them.
          Case{Word::FaceoffCenter1, "H", 0, false, true, false, 1},
          Case{Word::FaceoffCenter1, "H", 0, false, true, false, 2},
          // After the final horn no faceoff follows: nothing is kept from the visitor.
          Case{Word::FaceoffCenter1, "C", 0, false, false, true}}) {
        g.flow.PlaySituation = c.situation;
        g.flow.GameOver = c.over;
        g.Sides.SideControl[2] = c.homeControl;
        s.league.Rules.LeagueRules.PlayerDisplayOption = static_cast<std::uint8_t>(c.displayRule);
        s.extras.PlayAwaitingDisplay = c.awaiting;
        g.start.NetLocalSide = c.netLocalSide;
        m = s.model();
        // Ratings and lineup must be hidden together, as either alone would give the home side's
        // choice away; the visitor's own figures stay open in every row.
        EXPECT_EQ(m.sides[2].ratings.cells[0][0] == kDashes, c.hidden) << c.situation << c.homeControl;
        EXPECT_EQ(m.sides[2].lineup.cells[6][1] == kDashes, c.hidden);
        EXPECT_EQ(m.sides[2].lineup.cells[0][1].empty(), false);  // the nickname row stays
        EXPECT_NE(m.sides[1].ratings.cells[0][0], kDashes);
    }
}

// Grid 0 holds this game's figures and grids 1 and 2 the season ones, where games played stand in
// the place of ice time.
TEST(GameScreenStats, OnIceSkatersWithTheirGameAndSeasonFigures) {
    SampleGame s;
    engine::Game& g = *s.game;
    const int lw = s.slotAt(1, 1);
    // A reference into the game's own players, so figures written through it are in the next
    // model. Here stats(3) feeds the game's grid and stats(1) the first season grid.
    auto& p = g.Sides.SidePlayers[1][static_cast<std::size_t>(lw)];
    p.stats(3).Goals = 2;
    p.stats(3).Assists = 1;
    p.stats(3).ShotsOnGoal = 5;
    p.stats(3).PenaltyMinutes = 12;
    p.stats(1).GamesPlayed = 81;
    auto m = s.model();
    // Ice time is rounded to the nearest minute, the half going up: 29 seconds give 0 and 30 give
    // 1, 89 give 1 and 90 give 2.
    for (const auto& [seconds, minutes] : {std::pair{29, "   0"}, {30, "   1"}, {89, "   1"}, {90, "   2"}}) {
        g.energy.GameIceSeconds[1][static_cast<std::size_t>(lw)] = seconds;
        EXPECT_EQ(s.model().sides[1].stats[0].cells[1][2], minutes) << seconds;
    }
    // Built after the loop, which leaves 90 seconds on the ice; the "   2" expected for ice time
    // below comes from that.
    m = s.model();
    EXPECT_EQ(m.sides[1].stats[0].cells[0],
              (std::vector<std::string>{"", s.team(1).Nickname, "TOI", "  G", "Ast", "SOG", "PIM"}));
    EXPECT_EQ(m.sides[1].stats[0].cells[1],
              (std::vector<std::string>{"LW", platform::TrimSpaces(p.ShortName), "   2", "   2", "   1",
                                        "   5", "  12"}));
    EXPECT_EQ(m.sides[1].stats[1].cells[1][2], "  81");
    EXPECT_EQ(m.sides[1].stats[1].cells[0][2], " GP");
    EXPECT_EQ(m.sides[1].stats[0].cells[6],
              (std::vector<std::string>(7)));  // the goalie in net is not listed
    // An unfilled position shows dashes in all seven cells here, whereas the lineup grid leaves
    // its row blank. The model in m was built before this and still has the full unit.
    g.ice.OnIceSlots[1][4] = 0;
    EXPECT_EQ(s.model().sides[1].stats[0].cells[4], std::vector<std::string>(7, kDashes));

    // The season grids' header; the extra attacker in row 6; both grids of a side, the visitor's
    // too, in its team's home colours.
    EXPECT_EQ(m.sides[1].stats[2].cells[0],
              (std::vector<std::string>{"", s.team(1).Nickname, " GP", "   G", "Ast", "SOG", "PIM"}));
    g.ice.ExtraAttacker[1] = 1;
    const int extra = g.ice.OnIceSlots[1][6];
    // Four different colours, so that taking the road pair or swapping text and background could
    // not pass unnoticed.
    s.team(1).HomeForeColor = 0x0000FF;
    s.team(1).HomeBackColor = 0x00FFFF;
    s.team(1).RoadForeColor = 0x00FF00;
    s.team(1).RoadBackColor = 0xFF0000;
    m = s.model();
    for (int grid = 0; grid <= 2; ++grid) {
        const auto& stats = m.sides[1].stats[static_cast<std::size_t>(grid)];
        EXPECT_EQ(stats.cells[6][0], "XA") << grid;
        EXPECT_EQ(stats.cells[6][1],
                  platform::TrimSpaces(g.Sides.SidePlayers[1][static_cast<std::size_t>(extra)].ShortName))
            << grid;
        EXPECT_EQ(stats.fore, 0x0000FF) << grid;
        EXPECT_EQ(stats.back, 0x00FFFF) << grid;
        EXPECT_EQ(stats.outside, 0x0000FF) << grid;    // past the rows: the text colour
        EXPECT_EQ(stats.rightAlignedFrom, 2) << grid;  // the figures
    }
    // The lineup and ratings grids stay in the background colour past their rows.
    EXPECT_FALSE(m.sides[1].lineup.outside.has_value());
    EXPECT_FALSE(m.sides[1].ratings.outside.has_value());
}

}  // namespace

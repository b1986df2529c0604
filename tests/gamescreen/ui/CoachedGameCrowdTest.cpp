// The coached game's crowd and shadows, and a shootout attempt that waits for its shooter.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "core/records/SoundsRecord.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PeriodRecapDialog.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/gamescreen/ui/CoachedGameFixture.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingMedia.h"

namespace {

using namespace coached_game_test;

TEST(CoachedGame, ShadowChoicesAreTheDecidingSidesAndBringTheCrowdBack) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s(17);
    core::SetupRecord setup;
    setup.SoundOn = 1;
    setup.CrowdVolume = 50;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    core::ProgramSoundsRecord table;
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    gamescreen::GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                nullptr, {setup, table, s.league, translations, s.tmp.path()});
    s.game->Sides.SideControl = {"", "C", "H"};
    CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
    game.setTickInterval(0);
    game.setMedia(&media);
    w.resize(1300, 850);
    w.show();
    game.start();
    engine::Game& g = *s.game;
    ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(g.flow.PuckSide, 2);
    ASSERT_GE(w.ShadowDefenseList[2]->count(), 2);
    ASSERT_GE(w.ShadowOffenseList[2]->count(), 2);
    g.marks.ShadowPlayers[1][2] = 99;
    g.marks.ShadowTargets[1][2] = 98;
    const std::size_t loops = stadium.played.size();
    stadium.playing = false;  // the crowd loop has ended
    emit w.ShadowDefenseList[2]->activated(1);
    emit w.ShadowOffenseList[2]->activated(1);
    const int player = g.marks.ShadowPlayers[2][2];
    const int target = g.marks.ShadowTargets[2][2];
    EXPECT_GT(player, 0);
    EXPECT_GT(target, 0);
    EXPECT_EQ(g.marks.ShadowPlayers[1][2], 99) << "pair 1 untouched";
    EXPECT_EQ(g.marks.ShadowTargets[1][2], 98);
    EXPECT_EQ(g.marks.ShadowPlayers[2][1], 0) << "stored for the deciding side only";
    EXPECT_EQ(stadium.played.size(), loops + 1);

    // The other machine's turn: the offensive system is refused, a shadow still stored.
    g.start.NetLocalSide = 1;
    const int system = g.tactics.SideOffensiveSystem[2];
    w.OffenseSystemList->setCurrentRow(system == 3 ? 2 : 3);
    EXPECT_EQ(g.tactics.SideOffensiveSystem[2], system);
    emit w.ShadowDefenseList[2]->activated(0);
    EXPECT_NE(g.marks.ShadowPlayers[2][2], player);
    g.start.NetLocalSide = 0;
}

// The set-up window's "&Ok" during a game: the crowd starts afresh with the sounds and the crowd
// on, and with either off there the quiet crowd and the stadium loop fall silent while the
// other players go on; the ambience timer runs on all the same.
TEST(CoachedGame, TheSetUpWindowsOkStartsTheCrowdAfreshOrSilencesIt) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s(17);
    core::SetupRecord setup;
    setup.SoundOn = 1;
    setup.CrowdVolume = 50;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    core::ProgramSoundsRecord table;
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    gamescreen::GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                nullptr, {setup, table, s.league, translations, s.tmp.path()});
    s.game->Sides.SideControl = {"", "C", "H"};
    CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
    game.setTickInterval(0);
    game.setMedia(&media);
    w.resize(1300, 850);
    w.show();
    game.start();
    ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    const struct {
        int sound, crowd;
        bool runs;
    } cases[] = {{1, 0, false}, {1, 50, true}, {0, 50, false}, {1, 75, true}};
    for (const auto& c : cases) {
        setup.SoundOn = static_cast<std::uint8_t>(c.sound);
        setup.CrowdVolume = static_cast<std::uint8_t>(c.crowd);
        const std::size_t quiet = ambient0.played.size(), loops = stadium.played.size();
        const int stops0 = ambient0.stops, stops1 = ambient1.stops, loopStops = stadium.stops,
                  otherStops = action.stops + crowd.stops + anthem.stops + stoppage.stops;
        game.optionSwitched(8);
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", crowd " << c.crowd);
        // The timer runs on either way: silenced, its tick still hands the keys back.
        EXPECT_TRUE(game.ambienceRunning());
        EXPECT_EQ(ambient0.played.size(), quiet + (c.runs ? 1 : 0));
        EXPECT_EQ(stadium.played.size(), loops + (c.runs ? 1 : 0));
        if (c.runs) {
            EXPECT_EQ(ambient0.played.back().rfind("PVN Crowd Quiet ", 0), 0u);
            EXPECT_EQ(stadium.played.back(), "PVN Large Stadium Crowd.mp3");
        }
        EXPECT_EQ(ambient0.stops - stops0, c.runs ? 0 : 1);
        EXPECT_EQ(ambient1.stops - stops1, c.runs ? 0 : 1);
        EXPECT_EQ(stadium.stops - loopStops, c.runs ? 0 : 1);
        EXPECT_EQ(action.stops + crowd.stops + anthem.stops + stoppage.stops, otherStops);
    }
}

// Options > "Sound Effects": switched off, every player stops at once and the ambience timer runs
// on, each tick silencing whatever plays again; switched on, the crowd starts and the timer runs,
// unheard with the crowd turned down to 0.
TEST(CoachedGame, TheSoundSwitchStartsTheCrowdOrLeavesTheTimerSilencingEverything) {
    for (const int crowdSetting : {50, 0}) {
        SCOPED_TRACE(testing::Message() << "crowd " << crowdSetting);
        pelvane::test::QtTestAppMember app;
        pelvane::test::SampleGame s(17);
        core::SetupRecord setup;
        setup.SoundOn = 1;
        setup.CrowdVolume = static_cast<std::uint8_t>(crowdSetting);
        GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
        core::ProgramSoundsRecord table;
        core::NarratorTranslations translations;
        pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
        const std::vector<pelvane::test::RecordingPlayer*> all = {&action,   &crowd,    &anthem, &stoppage,
                                                                  &ambient0, &ambient1, &stadium};
        gamescreen::GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                    nullptr, {setup, table, s.league, translations, s.tmp.path()});
        s.game->Sides.SideControl = {"", "C", "H"};
        CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
        game.setTickInterval(0);
        game.setMedia(&media);
        w.resize(1300, 850);
        w.show();
        game.start();
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        const bool running = crowdSetting > 0;
        ASSERT_EQ(game.ambienceRunning(), running);

        setup.SoundOn = 0;
        std::vector<int> stops;
        for (const auto* p : all) stops.push_back(p->stops);
        game.optionSwitched(2);
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->stops, stops[i] + 1) << "player " << i;
        EXPECT_EQ(game.ambienceRunning(), running) << "the timer is left as it was";
        if (running) {
            anthem.playing = true;
            game.onAmbienceTimerTimeout();
            EXPECT_FALSE(anthem.playing) << "each tick silences";
            EXPECT_TRUE(game.ambienceRunning());
        }

        setup.SoundOn = 1;
        const std::size_t quiet = ambient0.played.size(), loops = stadium.played.size();
        game.optionSwitched(2);
        EXPECT_EQ(ambient0.played.size(), quiet + 1);
        EXPECT_EQ(stadium.played.size(), loops + 1);
        EXPECT_TRUE(game.ambienceRunning());
        if (!running) {
            EXPECT_EQ(ambient0.volume, 0);
            EXPECT_EQ(stadium.volume, 0);
        }

        // The window closed, every player falls silent at once and the timer stops.
        stops.clear();
        for (const auto* p : all) stops.push_back(p->stops);
        platform::qt::ScopedScriptedDialogs answers;  // "End The Game In Progress?": Yes
        w.close();
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_GT(all[i]->stops, stops[i]) << "player " << i;
        EXPECT_FALSE(game.ambienceRunning());
    }
}

// A shootout attempt with no shooter chosen says so, by its button or its key, and nothing is shot.
TEST(CoachedGame, AShootoutAttemptWithNoShooterAsksForOne) {
    for (const bool byKey : {false, true}) {
        Coached f(17);
        engine::Game& g = *f.s.game;
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        g.flow.PlaySituation = engine::Word::Shootout;
        g.flow.PuckSide = 2;
        g.flow.ShootoutRound = 1;
        g.ice.ActingSlot = 0;
        platform::qt::ScopedScriptedDialogs dialogs;
        const CommandResult result = byKey ? f.game.key('1') : f.game.click(PlayCallPanelKind::Shootout, 1);
        EXPECT_EQ(result, CommandResult::NotAvailable);
        ASSERT_EQ(dialogs.shown.size(), 1u) << byKey;
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), "You must select a shooter!");
        EXPECT_EQ(dialogs.shown[0].title.toStdString(), "You must select a shooter!");
        EXPECT_EQ(g.control.ShootoutResults[1][2], 0) << "no attempt was made";
        // Out of turn it stays silent.
        g.flow.PuckSide = 1;
        f.game.click(PlayCallPanelKind::Shootout, 1);
        EXPECT_EQ(dialogs.shown.size(), 1u);
    }
}

// A shooter chosen from the shootout list acts under his last name.
TEST(CoachedGame, AShooterChosenFromTheShootoutListGoesByHisLastName) {
    Coached f(17);
    engine::Game& g = *f.s.game;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    g.flow.PlaySituation = engine::Word::Shootout;
    g.flow.PuckSide = 2;
    g.flow.ShootoutRound = 1;
    g.ice.ActingSlot = 0;
    const int slot = g.ice.OnIceSlots[2][2];
    g.Sides.SidePlayers[2][static_cast<std::size_t>(slot)].LastName = "  O'Brien, \"Jr\"  ";
    emit f.w.shootoutShooterChosen(slot);
    EXPECT_EQ(g.ice.ActingSlot, slot);
    EXPECT_EQ(g.ice.ActingPlayerName, "O'Brien, \"Jr\"");
}

// The starting lineups are spoken at the opening faceoff, under the header " Starting
// Lineups.... ", by the press of the home side (or of the visitor against a computer home side)
// that goes on to its call, once per game; the window's opening, a visitor's press against a
// human home side and the keys speak nothing.
TEST(CoachedGame, TheStartingLineupsAreSpokenOnTheHomeSidesFirstPress) {
    enum class Press { Cpu, Option, Key };
    struct Case {
        const char* what;
        core::PerSide<std::string> control;
        Press press;
        bool spoken;
    };
    const Case cases[] = {{"home's CPU", {"", "C", "H"}, Press::Cpu, true},
                          {"home's option", {"", "C", "H"}, Press::Option, true},
                          {"home's key", {"", "C", "H"}, Press::Key, false},
                          {"both users", {"", "H", "H"}, Press::Cpu, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Coached f(2025, c.control);
        f.setup.NarratorOn = 1;
        f.setup.NarratorLineups = 1;
        core::ProgramSoundsRecord table;
        core::NarratorTranslations translations;
        pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
        pelvane::test::RecordingVoice voice;
        gamescreen::GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                    &voice, {f.setup, table, f.s.league, translations, f.s.tmp.path()});
        f.game.setMedia(&media);
        engine::Game& g = *f.s.game;
        // What the narrator says of the plays is not the lineups.
        auto lineupsSaid = [&] {
            return std::count_if(voice.said.begin(), voice.said.end(), [](const auto& said) {
                return said.text.find("starting lineups") != std::string::npos;
            });
        };
        auto press = [&] {
            if (c.press == Press::Cpu) return f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption);
            if (c.press == Press::Option) return f.game.click(PlayCallPanelKind::Balanced, 1);
            return f.game.key('C');
        };
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        EXPECT_EQ(lineupsSaid(), 0);
        if (g.flow.PuckSide == 1) {
            // The visitor confirms first against a human home side: nothing is spoken yet.
            EXPECT_EQ(press(), CommandResult::Done);
            EXPECT_EQ(lineupsSaid(), 0);
            ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        }
        ASSERT_EQ(g.flow.PuckSide, 2);
        const int plays = g.flow.PlayNumber;
        const engine::Word situation = g.flow.PlaySituation;
        voice.speaking = true;  // the voice takes its time over the lineups
        EXPECT_EQ(press(), CommandResult::Done);
        ASSERT_EQ(lineupsSaid(), c.spoken ? 1 : 0);
        if (c.spoken) {
            EXPECT_TRUE(voice.said.back().purged);
            EXPECT_EQ(f.w.PbpHeader->text(), " Starting Lineups.... ");
            // The play the press called is not shown while the lineups are being read out.
            const std::size_t said = voice.said.size();
            for (int i = 0; i < 5; ++i) f.game.tick();
            EXPECT_EQ(f.w.PbpHeader->text(), " Starting Lineups.... ");
            EXPECT_EQ(voice.said.size(), said);
        }
        voice.speaking = false;
        // The same press goes on to its call.
        EXPECT_TRUE(g.flow.PlayNumber != plays || g.flow.PlaySituation != situation);
        f.game.runUntilHumanTurn();
        press();
        EXPECT_EQ(lineupsSaid(), c.spoken ? 1 : 0);
        f.game.setMedia(nullptr);
    }
}

// A team call puts away the lists of all forward lines and defence pairs opened over the rink.
// With a wing missing its key still does, as the start-of-play decision puts them away before its
// lineup check; the click stops at its own check first and leaves them.
TEST(CoachedGame, ATeamCallPutsTheUnitListsAway) {
    struct Case {
        const char* what;
        bool key, lineupWhole, away;
    };
    const Case cases[] = {{"click", false, true, true},
                          {"key", true, true, true},
                          {"click, a wing missing", false, false, false},
                          {"key, a wing missing", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Coached f(11);
        platform::qt::ScopedScriptedDialogs dialogs;
        engine::Game& g = *f.s.game;
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        if (!c.lineupWhole) g.ice.OnIceSlots[static_cast<std::size_t>(g.flow.PuckSide)][1] = 0;
        for (const bool forwards : {true, false}) {
            if (forwards)
                f.w.ShowExtraForwardLines({"Line 1"}, platform::Rgb(0, 0, 0), platform::Rgb(255, 255, 255));
            else
                f.w.ShowExtraDefensePairs({"Pair 1"}, platform::Rgb(0, 0, 0), platform::Rgb(255, 255, 255));
            QWidget* list = forwards ? f.w.ExtraForwardLineFrame : f.w.ExtraDefensePairFrame;
            ASSERT_TRUE(list->isVisible());
            if (c.key)
                f.game.key('1');
            else
                f.game.click(PlayCallPanelKind::Balanced, 1);
            EXPECT_EQ(list->isVisible(), !c.away);
            EXPECT_EQ(dialogs.shown.size(), c.lineupWhole ? 0u : (forwards ? 1u : 2u));
            if (c.lineupWhole) f.game.runUntilHumanTurn();
        }
    }
}

}  // namespace

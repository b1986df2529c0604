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
#include <utility>

#include "core/records/SoundsRecord.h"
#include "engine/control/PlayCallPanel.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PeriodRecapDialog.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/gamescreen/ui/CoachedGameFixture.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingMedia.h"

namespace {

using namespace coached_game_test;

TEST(CoachedGame, AUserCoachesAWholeGameByClicksAndTheWindowShowsTheEngineFinalScore) {
    Coached f(2031);  // a game decided before a shootout
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;  // the "Game Over" box at the end
    int decisions = 0, playsSeen = 0;
    while (!f.game.gameOver()) {
        ASSERT_LT(++decisions, 6000) << "the game does not end";
        const gamescreen::CoachStep step = f.game.runUntilHumanTurn();
        if (f.game.gameOver()) break;
        ASSERT_EQ(step, gamescreen::CoachStep::HumanTurn);
        ASSERT_EQ(g.flow.PuckSide, 2);  // only the user's side waits for a click
        EXPECT_TRUE(f.w.CPUCommand->isEnabled());
        if (!f.w.PlayByPlay->toPlainText().isEmpty()) ++playsSeen;
        const int before = g.flow.PlayNumber;
        const engine::Word situation = g.flow.PlaySituation;
        // A choice the engine turns down (a teammate out of reach) leaves the decision open; the
        // computer then decides for the user.
        if (!f.clickFirstButton() || (g.flow.PlayNumber == before && g.flow.PlaySituation == situation &&
                                      g.flow.PuckSide == 2 && !g.flow.GameOver))
            f.w.CPUCommand->click();
    }
    EXPECT_EQ(f.game.lastStep(), gamescreen::CoachStep::GameOver);
    EXPECT_TRUE(g.flow.GameOver);
    EXPECT_NE(g.score.SideScores[1], g.score.SideScores[2]);
    EXPECT_GT(playsSeen, 20);
    EXPECT_EQ(f.w.ScoreLabel[1]->text().toInt(), g.score.SideScores[1]);
    EXPECT_EQ(f.w.ScoreLabel[2]->text().toInt(), g.score.SideScores[2]);
    EXPECT_TRUE(f.w.FinalScoreLabel->isVisible());
    EXPECT_EQ(f.w.FinalScoreLabel->text().toStdString(), gamescreen::FinalScoreText(g, f.s.league));
    // The end of the game is told once.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Game Over");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Game Over!");
    // Over: no click or key reaches the engine any more.
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption), CommandResult::NotYourTurn);
    EXPECT_EQ(f.game.key('1'), CommandResult::NotYourTurn);
}

// The computer's shooter waits on the continue panel for the user of the other side: the
// shooting team over "Continue Shootout" in its colours; "1-Continue" (the button or its key)
// lets him shoot, and the game goes on to its end rather than stalling.
TEST(CoachedGame, TheComputersShootoutShooterWaitsForTheUsersContinue) {
    Coached f(2303);  // a game that goes to a shootout
    engine::Game& g = *f.s.game;
    // A window the game opens over itself (a period recap, say) is closed at once.
    f.game.modalHook = [](QDialog&) {};
    platform::qt::ScopedScriptedDialogs dialogs;
    const std::string visitor =
        platform::TrimSpaces(f.s.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[1])].City);
    int waits = 0;
    for (int decisions = 0; !f.game.gameOver(); ++decisions) {
        ASSERT_LT(decisions, 6000) << "the game does not end";
        const gamescreen::CoachStep step = f.game.runUntilHumanTurn();
        if (f.game.gameOver()) break;
        ASSERT_EQ(step, gamescreen::CoachStep::HumanTurn);
        if (!f.w.PenaltyShootoutContinuePicture->isVisible()) {
            ASSERT_EQ(g.flow.PuckSide, 2);
            if (!f.clickFirstButton()) f.w.CPUCommand->click();
            continue;
        }
        SCOPED_TRACE(waits);
        ASSERT_EQ(g.flow.PlaySituation, engine::Word::Shootout);
        ASSERT_EQ(g.flow.PuckSide, 1);
        EXPECT_EQ(f.w.PenaltyShootoutContinueLabel->text().toStdString(), visitor + "\nContinue Shootout");
        EXPECT_EQ(f.w.PenaltyShootoutContinueLabel->styleSheet(), f.w.TeamLabel[1]->styleSheet());
        EXPECT_FALSE(f.w.ShootOutPlayCallPicture->isVisible());
        // Nothing else answers for the computer's shooter, and waiting does not stall the game.
        EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption),
                  CommandResult::NotYourTurn);
        const int round = g.flow.ShootoutRound;
        EXPECT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        EXPECT_EQ(g.flow.ShootoutRound, round);
        EXPECT_EQ(g.flow.PuckSide, 1);
        EXPECT_TRUE(f.w.PenaltyShootoutContinuePicture->isVisible());
        // The first wait answered by its key, the rest by the button.
        if (waits++ == 0)
            QTest::keyClick(&f.w, Qt::Key_1);
        else
            f.w.PenaltyShootoutContinueCommand->click();
        EXPECT_FALSE(f.w.PenaltyShootoutContinuePicture->isVisible());
        // The attempt was taken: the user shoots next, or the shootout is over.
        EXPECT_TRUE(g.flow.GameOver || g.flow.PuckSide == 2);
    }
    EXPECT_GE(waits, 1);
    EXPECT_EQ(f.game.lastStep(), gamescreen::CoachStep::GameOver);
    EXPECT_NE(g.score.SideScores[1] + g.flow.ShootoutGoals[1],
              g.score.SideScores[2] + g.flow.ShootoutGoals[2]);
}

// The user's side handed to the computer (the set-up window's coach choice) while the computer's
// shooter waits for his "Continue": the loop takes it up at once, the shooter shoots, and the
// shootout runs to its end with nobody asked.
TEST(CoachedGame, AShootoutWaitingForTheUserGoesOnWhenHisSideIsHandedToTheComputer) {
    Coached f(2303);  // a game that goes to a shootout
    engine::Game& g = *f.s.game;
    f.game.modalHook = [](QDialog&) {};
    platform::qt::ScopedScriptedDialogs dialogs;
    for (int decisions = 0; !f.w.PenaltyShootoutContinuePicture->isVisible(); ++decisions) {
        ASSERT_LT(decisions, 6000) << "no shootout wait";
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        if (!f.w.PenaltyShootoutContinuePicture->isVisible() && !f.clickFirstButton())
            f.w.CPUCommand->click();
    }
    ASSERT_EQ(f.game.nextTickMs(), -1);
    g.Sides.SideControl[2] = "C";
    f.game.optionSwitched(8);
    EXPECT_GE(f.game.nextTickMs(), 0);
    EXPECT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::GameOver);
    EXPECT_TRUE(g.flow.GameOver);
    EXPECT_NE(g.score.SideScores[1] + g.flow.ShootoutGoals[1],
              g.score.SideScores[2] + g.flow.ShootoutGoals[2]);
}

// A team-level call with a place of the unit left empty tells the user what is missing and plays
// nothing, by click or key; the play calls of a skater go on as they are.
TEST(CoachedGame, ATeamCallWithAnIncompleteUnitIsRefusedWithWhatIsMissing) {
    Coached f(11);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(g.flow.PuckSide, 2);
    const int plays = g.flow.PlayNumber;
    const int wing = g.ice.OnIceSlots[2][1];
    g.ice.OnIceSlots[2][1] = 0;
    const std::string city =
        platform::TrimSpaces(f.s.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[2])].City);
    const struct {
        const char* what;
        std::function<CommandResult()> call;
    } calls[] = {
        {"balanced", [&] { return f.game.click(PlayCallPanelKind::Balanced, 1); }},
        {"power play", [&] { return f.game.click(PlayCallPanelKind::PowerPlay, 1); }},
        {"CPU", [&] { return f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption); }},
        {"key", [&] { return f.game.key('1'); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.what);
        dialogs.shown.clear();
        EXPECT_EQ(c.call(), CommandResult::NotAvailable);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), city + " lineup is invalid!\n\nLeft Wing");
        EXPECT_EQ(dialogs.shown[0].title.toStdString(), city + " Lineup Is Invalid!");
        EXPECT_EQ(dialogs.shown[0].icon, platform::qt::Icon::Critical);
        EXPECT_EQ(g.flow.PlayNumber, plays);
        EXPECT_EQ(g.ice.OnIceSlots[2][1], 0);
    }
    g.ice.OnIceSlots[2][1] = wing;
    dialogs.shown.clear();
    EXPECT_EQ(f.game.key('1'), CommandResult::Done);
    EXPECT_TRUE(dialogs.shown.empty());
}

// A power-play key puts the play's spotlight cards away as its button does, before the lineup
// check that refuses it; a key the check refuses on the balanced panel leaves them up.
TEST(CoachedGame, APowerPlayKeyPutsTheCardsAwayEvenWhenItsLineupIsRefused) {
    Coached f(11);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(g.flow.PuckSide, 2);
    g.ice.OnIceSlots[2][1] = 0;
    f.w.CardPicture[1] = new gamescreen::ui::PlayerCardView(f.w.IcePicture);
    for (const bool powerPlay : {false, true}) {
        SCOPED_TRACE(powerPlay);
        g.ice.SkatersOnIce = {0, powerPlay ? 4 : 5, 5};
        ASSERT_EQ(engine::CurrentPlayCallPanel(g),
                  powerPlay ? engine::PlayCallPanel::PowerPlay : engine::PlayCallPanel::Balanced);
        f.w.CardPicture[1]->show();
        dialogs.shown.clear();
        EXPECT_EQ(f.game.key('1'), CommandResult::NotAvailable);
        EXPECT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(f.w.CardPicture[1]->isVisible(), !powerPlay);
    }
}

TEST(CoachedGame, TheGuardRefusesClicksAndKeysOutOfTurnAndChangesNothing) {
    Coached f(11);
    engine::Game& g = *f.s.game;
    // The computer's decision is due (the timer runs): the user's click waits its turn.
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Balanced, 1), CommandResult::NotYourTurn);
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    const int plays = g.flow.PlayNumber;
    const engine::Word situation = g.flow.PlaySituation;

    struct Case {
        const char* what;
        std::function<void()> set, reset;
        CommandResult expected;
    };
    const Case cases[] = {
        {"paused", [&] { g.control.Paused = true; }, [&] { g.control.Paused = false; },
         CommandResult::Paused},
        {"presenting", [&] { g.control.PresenterBusy = true; }, [&] { g.control.PresenterBusy = false; },
         CommandResult::Presenting},
        {"the computer's side", [&] { g.Sides.SideControl[2] = "C"; }, [&] { g.Sides.SideControl[2] = "H"; },
         CommandResult::NotYourTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption), c.expected);
        EXPECT_EQ(f.game.key('1'), c.expected);
        c.reset();
        EXPECT_EQ(g.flow.PlayNumber, plays);
        EXPECT_EQ(g.flow.PlaySituation, situation);
    }
    // A key is dropped while a zoom plays on, unwatched, or under the hourglass.
    const Case dropped[] = {
        {"zooming", [&] { g.modes.ZoomTarget = engine::Word::ZoomEnd3; },
         [&] { g.modes.ZoomTarget = engine::Word::None; }, CommandResult::NotYourTurn},
        {"fast", [&] { g.modes.FastMode = 1; }, [&] { g.modes.FastMode = 0; }, CommandResult::NotYourTurn},
        {"hourglass", [&] { f.w.setCursor(Qt::WaitCursor); }, [&] { f.w.unsetCursor(); },
         CommandResult::NotYourTurn},
    };
    for (const Case& c : dropped) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(f.game.key('1'), c.expected);
        c.reset();
        EXPECT_EQ(g.flow.PlayNumber, plays);
    }
    // In a network game, while the other machine decides (the turn indicator red), every key is
    // dropped, even the one that only shows the last shot again.
    g.start.NetLocalSide = 1;
    f.w.ShowTurn(g, false);
    ASSERT_TRUE(f.w.OtherMachineDecides());
    EXPECT_EQ(f.game.key('R'), CommandResult::NotYourTurn);
    g.start.NetLocalSide = 0;
    f.w.ShowTurn(g, true);
    EXPECT_EQ(f.game.key('R'), CommandResult::Done);
    EXPECT_EQ(g.flow.PlayNumber, plays);
    // Two clicks at one decision point run one decision: the second waits for the loop's next
    // step, whatever the first one left on the screen.
    const int filmed = static_cast<int>(g.control.FilmFrames.size());
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption), CommandResult::Done);
    const int afterOne = static_cast<int>(g.control.FilmFrames.size());
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption), CommandResult::NotYourTurn);
    EXPECT_EQ(f.game.key('1'), CommandResult::NotYourTurn);
    EXPECT_EQ(static_cast<int>(g.control.FilmFrames.size()), afterOne);
    EXPECT_LE(afterOne - filmed, 2);  // one play (a long one takes two frames)
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    // A button the panel does not have is no command at all.
    const int playsNow = g.flow.PlayNumber;
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Offense, 12), CommandResult::NotAvailable);
    EXPECT_EQ(g.flow.PlayNumber, playsNow);
}

TEST(CoachedGame, NumberKeysOnTheWindowCallPlaysAndTheCloseRequestAsks) {
    Coached f(31);
    engine::Game& g = *f.s.game;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    const int plays = g.flow.PlayNumber;
    const engine::Word situation = g.flow.PlaySituation;
    // A letter that is no command changes nothing; the first option's digit decides.
    QTest::keyClick(&f.w, Qt::Key_X);
    EXPECT_EQ(g.flow.PlaySituation, situation);
    EXPECT_EQ(g.flow.PlayNumber, plays);
    QTest::keyClick(&f.w, Qt::Key_1);
    f.game.runUntilHumanTurn();
    EXPECT_TRUE(g.flow.PlayNumber != plays || g.flow.PlaySituation != situation);

    // Closing a running game asks first; No keeps the game, Yes ends it.
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::Yes};
    EXPECT_FALSE(f.w.close());
    EXPECT_TRUE(f.w.isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Are you sure?");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "End The Game In Progress?");
    EXPECT_EQ(dialogs.shown[0].icon, platform::qt::Icon::Warning);  // the exclamation mark
    EXPECT_TRUE(f.w.close());
    EXPECT_TRUE(f.game.gameOver());
    EXPECT_FALSE(g.Sides.GameInProgress);
}

// Against an empty net "2-Advance" needs room: from a draw in the zone the side attacks the key
// only beeps and changes nothing; from a draw in its own zone the faceoff is taken with it.
TEST(CoachedGame, AnEmptyNetAdvanceFromTheWrongDotOnlyBeeps) {
    struct Case {
        const char* what;
        engine::Word situation;
        bool refused;
    };
    const Case cases[] = {{"the other side's zone", engine::Word::FaceoffDefense21, true},
                          {"the centre dot", engine::Word::FaceoffCenter2, true},
                          {"its own zone", engine::Word::FaceoffDefense11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Coached f(33, {"", "H", "C"});
        engine::Game& g = *f.s.game;
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        ASSERT_EQ(g.flow.PuckSide, 1);
        g.flow.PlaySituation = c.situation;
        g.ice.ExtraAttacker[2] = 1;
        g.flow.PlayCall = engine::Word::Balanced;
        const int plays = g.flow.PlayNumber;
        platform::qt::ScopedScriptedDialogs dialogs;
        EXPECT_EQ(f.game.key('2'), CommandResult::Done);
        EXPECT_EQ(dialogs.beeps, c.refused ? 1 : 0);
        EXPECT_TRUE(dialogs.shown.empty());
        if (c.refused) {
            EXPECT_EQ(g.flow.PlayCall, engine::Word::Balanced);
            EXPECT_EQ(g.flow.PlaySituation, c.situation);
            EXPECT_EQ(g.flow.PlayNumber, plays);
        } else {
            EXPECT_NE(g.flow.PlaySituation, c.situation);  // the faceoff went on
        }
    }
}

// "CPU" puts the replay list away with its decision, also when the decision only hands a
// faceoff on to the other side's user and no play runs.
TEST(CoachedGame, CpuPutsTheReplayListAwayEvenWhenNoPlayRuns) {
    Coached f(35, {"", "H", "H"});
    engine::Game& g = *f.s.game;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(g.flow.PuckSide, 1);
    ASSERT_TRUE(engine::IsFaceoff(g.flow.PlaySituation));
    const int plays = g.flow.PlayNumber;
    f.w.onReplayClicked();
    ASSERT_TRUE(f.w.ReplayFrame->isVisible());
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption), CommandResult::Done);
    EXPECT_EQ(g.flow.PlayNumber, plays);
    EXPECT_EQ(g.flow.PuckSide, 2);
    EXPECT_FALSE(f.w.ReplayFrame->isVisible());
}

TEST(CoachedGame, ATimeoutAtTheUsersFaceoffRestsBothSidesOnceAndTheGameGoesOn) {
    Coached f(5);
    engine::Game& g = *f.s.game;
    f.s.league.Rules.LeagueRules.TimeoutsAllowed = 1;
    // Play on to a faceoff the user decides.
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    for (int i = 0; i < 400 && !engine::IsFaceoff(g.flow.PlaySituation); ++i) {
        f.w.CPUCommand->click();
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    }
    ASSERT_TRUE(engine::IsFaceoff(g.flow.PlaySituation));
    ASSERT_EQ(g.flow.PuckSide, 2);
    const int slot = g.ice.OnIceSlots[1][1];
    g.energy.PlayerEnergy[1][static_cast<std::size_t>(slot)] = 40;
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_TRUE(f.w.TimeoutCommand->isEnabled());
    f.w.TimeoutCommand->click();
    EXPECT_EQ(g.tactics.TimeoutAvailable[2], 0);
    EXPECT_EQ(g.energy.PlayerEnergy[1][static_cast<std::size_t>(slot)],
              g.Sides.RestedEnergy[1][static_cast<std::size_t>(slot)]);
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    // The faceoff went back to its first step: the computer's visitor has confirmed again and the
    // user is at his own step.
    EXPECT_EQ(g.flow.PuckSide, 2);
    EXPECT_EQ(engine::Text(g.flow.PlaySituation).back(), '2') << engine::Text(g.flow.PlaySituation);
    // The timeout is shown as a play of its own line, on the panel and in the play-by-play.
    const QString line =
        platform::qt::fromRecordText(platform::TrimSpaces(f.s.team(2).City)) + " uses its timeout";
    EXPECT_TRUE(std::any_of(f.w.PbpLabel.begin(), f.w.PbpLabel.end(),
                            [&](QLabel* l) { return l->text().trimmed() == line && !l->isHidden(); }));
    EXPECT_TRUE(f.w.PlayByPlay->toPlainText().contains(line));
    EXPECT_FALSE(f.w.TimeoutCommand->isEnabled());
    // The one timeout is spent: a second is refused with the window's words and changes nothing.
    ASSERT_TRUE(engine::IsFaceoff(g.flow.PlaySituation));
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kTimeoutOption),
              CommandResult::NotAvailable);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Not Available!");
    // The rules may forbid timeouts altogether.
    f.s.league.Rules.LeagueRules.TimeoutsAllowed = 0;
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kTimeoutOption),
              CommandResult::RulesForbid);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Your league rules do not allow timeouts!");
    // Under the pause button a timeout left is not available either; the rules speak first.
    g.tactics.TimeoutAvailable[2] = 1;
    g.control.Paused = true;
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kTimeoutOption),
              CommandResult::RulesForbid);
    f.s.league.Rules.LeagueRules.TimeoutsAllowed = 1;
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kTimeoutOption),
              CommandResult::NotAvailable);
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[2].text, "Your league rules do not allow timeouts!");
    EXPECT_EQ(dialogs.shown[3].text, "Not Available!");
    EXPECT_EQ(g.tactics.TimeoutAvailable[2], 1);
    g.control.Paused = false;
    EXPECT_EQ(dialogs.beeps, 0);
    f.w.CPUCommand->click();
    EXPECT_FALSE(g.flow.GameOver);
}

TEST(CoachedGame, TheCoachTabSendsAUnitOnAndHandsTheLinesToTheComputer) {
    Coached f(18);
    engine::Game& g = *f.s.game;
    ASSERT_TRUE(f.untilTheHomeSideHasFive());
    ASSERT_EQ(f.w.ForwardLineList->count(), 4);
    ASSERT_EQ(f.w.DefencePairList->count(), 3);
    EXPECT_TRUE(f.w.ForwardLineList->item(1)->text().startsWith("Line 2: "));
    const auto before = g.ice.OnIceSlots[2];
    // The second line by a double-click: its players take the forward places, the pair stays.
    emit f.w.ForwardLineList->itemActivated(f.w.ForwardLineList->item(1));
    for (int p = 1; p <= 3; ++p) {
        const int slot = g.ice.OnIceSlots[2][static_cast<std::size_t>(p)];
        ASSERT_GE(slot, 1);
        EXPECT_EQ(g.Sides.LineMembership[2][2][static_cast<std::size_t>(slot)], p);
    }
    EXPECT_EQ(g.ice.OnIceSlots[2][4], before[4]);
    EXPECT_EQ(g.ice.OnIceSlots[2][5], before[5]);
    EXPECT_EQ(g.ice.OnIceSlots[2][6], before[6]);

    // The boxes, by the form's names, show the side's setting; a click turns it over and back.
    EXPECT_EQ(f.w.findChild<QCheckBox*>("AutoLinesCheck0"), f.w.AutoLinesCheck[0]);
    EXPECT_EQ(f.w.findChild<QCheckBox*>("AutoLinesCheck1"), f.w.AutoLinesCheck[1]);
    EXPECT_EQ(f.w.AutoLinesCheck[0]->text(), "Auto-Lines");
    EXPECT_EQ(f.w.AutoLinesCheck[1]->text(), "Auto-Lines FO");
    const int always = g.tactics.AutoLinesAlways[2];
    EXPECT_EQ(f.w.AutoLinesCheck[0]->isChecked(), always != 0);
    f.w.AutoLinesCheck[0]->click();
    EXPECT_EQ(g.tactics.AutoLinesAlways[2], 1 - always);
    f.w.AutoLinesCheck[0]->click();
    EXPECT_EQ(g.tactics.AutoLinesAlways[2], always);
    // Both off, then "Auto-Lines" on brings "Auto-Lines FO" on with it; each then goes off alone.
    for (QCheckBox* box : f.w.AutoLinesCheck)
        if (box->isChecked()) box->click();
    struct Click {
        int box;
        int always, atFaceoffs;  // the side's settings after the click
    };
    for (const Click c : {Click{0, 1, 1}, Click{1, 1, 0}, Click{0, 0, 0}, Click{1, 0, 1}}) {
        SCOPED_TRACE(c.box);
        f.w.AutoLinesCheck[static_cast<std::size_t>(c.box)]->click();
        EXPECT_EQ(g.tactics.AutoLinesAlways[2], c.always);
        EXPECT_EQ(g.tactics.AutoLinesAtFaceoffs[2], c.atFaceoffs);
        EXPECT_EQ(f.w.AutoLinesCheck[0]->isChecked(), c.always == 1);
        EXPECT_EQ(f.w.AutoLinesCheck[1]->isChecked(), c.atFaceoffs == 1);
    }

    // The forecheck slider stores the side's level and names it.
    f.w.ForecheckScroll->setValue(5);
    EXPECT_EQ(g.tactics.SideForecheck[2], 5);
    EXPECT_EQ(f.w.ForecheckLabel->text().toStdString(), "Forecheck: 2");

    // Out of turn nothing changes: the computer's decision is due once the user has decided.
    f.w.CPUCommand->click();
    f.w.ForecheckScroll->setValue(2);
    EXPECT_EQ(g.tactics.SideForecheck[2], 5);
    const auto now = g.ice.OnIceSlots;
    EXPECT_EQ(f.game.sendUnit(1, 1), CommandResult::NotYourTurn);
    EXPECT_EQ(f.game.setAutoLines(true, true), CommandResult::NotYourTurn);
    EXPECT_EQ(g.ice.OnIceSlots, now);
}

// With the anthems on, the user's first presses of a play-call option or of "CPU" at the opening
// faceoff play the anthems and go no further; the next press plays the faceoff. A key goes
// straight to the faceoff.
TEST(CoachedGame, OpeningPressesPlayTheAnthemsBeforeTheFaceoff) {
    // With an anthem nobody can hear (the sounds off, or only home goals heard) the press goes
    // on to the faceoff at once, as a press that seems to do nothing would be lost on the user.
    enum class Press { Option, Cpu, Key };
    struct Case {
        const char* what;
        Press press;
        std::uint8_t soundOn, homeGoalsOnly;
        bool heard;
    };
    const Case cases[] = {{"sounds on", Press::Option, 1, 0, true},
                          {"sounds off", Press::Option, 0, 0, false},
                          {"home goals only", Press::Option, 1, 1, false},
                          {"CPU", Press::Cpu, 1, 0, true},
                          {"key", Press::Key, 1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Coached f(2025);
        f.setup.NationalAnthem = 1;
        f.setup.SoundOn = c.soundOn;
        f.setup.HomeGoalSoundsOnly = c.homeGoalsOnly;
        core::ProgramSoundsRecord table;
        core::SetDefaultSoundNames(table);
        core::NarratorTranslations translations;
        pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
        gamescreen::GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                    nullptr, {f.setup, table, f.s.league, translations, f.s.tmp.path()});
        f.game.setMedia(&media);
        engine::Game& g = *f.s.game;
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        const int playsBefore = g.flow.PlayNumber;
        int presses = 0;
        while (g.flow.PlayNumber == playsBefore && presses < 5) {
            if (c.press == Press::Option)
                f.game.click(PlayCallPanelKind::Balanced, 1);
            else if (c.press == Press::Cpu)
                f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption);
            else
                f.game.key('1');
            ++presses;
        }
        const int anthems = f.game.anthemsPlayed();
        EXPECT_EQ(static_cast<int>(anthem.played.size()), anthems);
        EXPECT_EQ(anthems >= 1 && anthems <= 2, c.heard) << anthems;
        EXPECT_EQ(presses, anthems + 1);
        // Once the game is under way, presses play no more anthems.
        f.game.runUntilHumanTurn();
        f.game.click(PlayCallPanelKind::Balanced, 1);
        EXPECT_EQ(f.game.anthemsPlayed(), anthems);
        f.game.setMedia(nullptr);
    }
}

// Before the opening faceoff the user's side gets its roster once, opened on the coach's goalie
// of the day; the computer's side gets none.
TEST(CoachedGame, TheUsersSideGetsItsRosterOnceBeforeTheFirstPlayWithTheGoalieOfTheDayInNet) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Coached f(2025);
    engine::Game& g = *f.s.game;
    g.start.GameMonth = 3;
    g.start.GameDay = 14;
    const int chosen = g.ice.OnIceSlots[2][6];
    int daily = 0;
    for (int slot = 1; slot <= core::kSideSlots && daily == 0; ++slot)
        if (slot != chosen && g.Sides.SidePlayers[2][slot].PlaysGoal == 1 &&
            g.Sides.AvailableFlags[2][slot] == 0)
            daily = slot;
    ASSERT_GT(daily, 0);
    f.s.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[2])].DateFlag(3, 14) =
        static_cast<std::uint8_t>(daily);
    std::vector<std::pair<int, int>> rosters;  // side, goalie in net
    bool beforeAnyPlay = true;
    f.game.showRoster = [&](int side) {
        rosters.emplace_back(side, g.ice.OnIceSlots[static_cast<std::size_t>(side)][6]);
        beforeAnyPlay &= g.control.FilmFrames.empty();
    };
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        f.w.CPUCommand->click();
    }
    EXPECT_EQ(rosters, (std::vector<std::pair<int, int>>{{2, daily}}));
    EXPECT_TRUE(beforeAnyPlay);
}

// A skater the user puts on through the roster window over the game is a change of lines at his
// next call: at even strength in his own end the other side gets the continue box to answer it.
TEST(CoachedGame, ALineChangeMadeInTheRosterWindowOpensTheContinueBox) {
    Coached f(11);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    for (int round = 0;; ++round) {
        ASSERT_LT(round, 400) << "the home side never decided in its own end at even strength";
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        if (g.flow.PuckSide == 2 && g.flow.PlaySituation == engine::Word::DefenseZone &&
            g.ice.SkatersOnIce[1] == 5 && g.ice.SkatersOnIce[2] == 5 && !g.flow.LineChangeMade)
            break;
        f.w.CPUCommand->click();
    }
    f.game.showRoster = [&](int side) {
        // The roster window puts a rested forward on for the left wing.
        auto& onIce = g.ice.OnIceSlots[static_cast<std::size_t>(side)];
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p =
                g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
            if (p.PlaysLeftWing && g.Sides.AvailableFlags[side][slot] == 0 &&
                std::find(onIce.begin(), onIce.end(), slot) == onIce.end()) {
                onIce[1] = slot;
                return;
            }
        }
    };
    f.w.HomeMenu->trigger();
    ASSERT_NE(g.ice.OnIceSlots[2][1], g.marks.PreviousOnIce[2][1]);
    const int plays = g.flow.PlayNumber;
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Balanced, 1), CommandResult::Done);
    EXPECT_EQ(g.flow.PlaySituation, engine::Word::ContinueBox);
    EXPECT_EQ(g.control.ContinueBoxSide, 2);
    EXPECT_EQ(g.flow.PlayNumber, plays);
}

TEST(CoachedGame, TheRosterLimitOfferComesBeforeTheUsersFirstPlayCallOrZoom) {
    platform::qt::ScopedScriptedDialogs dialogs;
    using platform::qt::Answer;
    Coached f(2025);
    engine::Game& g = *f.s.game;
    std::vector<int> rosters;
    ASSERT_TRUE(f.firstDecisionOverTheLimits(rosters));
    const int plays = g.flow.PlayNumber;

    // Both turned down: the roster window instead of a zoom or a play; the decision still waits.
    dialogs.answers = {Answer::No, Answer::No};
    EXPECT_EQ(f.game.zoom(12), gamescreen::GameCoach::ZoomStart::RosterKept);
    EXPECT_EQ(g.modes.ZoomTarget, engine::Word::None);
    dialogs.answers = {Answer::No, Answer::No};
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Balanced, 1), CommandResult::NotAvailable);
    EXPECT_EQ(rosters, (std::vector<int>{2, 2}));
    EXPECT_EQ(g.flow.PlayNumber, plays);
    EXPECT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    EXPECT_EQ(dialogs.shown.size(), 4u);
    // The option's key asks the same.
    dialogs.answers = {Answer::No, Answer::No};
    EXPECT_EQ(f.game.key('1'), CommandResult::NotAvailable);
    EXPECT_EQ(rosters, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(g.flow.PlayNumber, plays);
    // The key asks before it checks the lineup; the click checks the lineup first.
    const int leftWing = std::exchange(g.ice.OnIceSlots[2][1], 0);
    dialogs.shown.resize(4);
    dialogs.answers = {Answer::No, Answer::No};
    EXPECT_EQ(f.game.key('1'), CommandResult::NotAvailable);
    EXPECT_TRUE(dialogs.shown[4].question && dialogs.shown[5].question);
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Balanced, 1), CommandResult::NotAvailable);
    EXPECT_FALSE(dialogs.shown.back().question);
    EXPECT_EQ(dialogs.shown.size(), 7u);
    g.ice.OnIceSlots[2][1] = leftWing;
    rosters.pop_back();
    dialogs.shown.resize(4);
    // So does "CPU", whose choice starts the play the same way.
    dialogs.answers = {Answer::No, Answer::No};
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption), CommandResult::NotAvailable);
    EXPECT_EQ(rosters, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(g.flow.PlayNumber, plays);
    dialogs.shown.resize(4);

    // The computer manager dresses the side and the play call goes on.
    dialogs.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Balanced, 1), CommandResult::Done);
    ASSERT_EQ(dialogs.shown.size(), 7u);
    EXPECT_EQ(dialogs.shown[4].text.toStdString(),
              platform::TrimSpaces(f.s.team(2).City) + " is over the skater or goalie limit. Allow?");
    EXPECT_EQ(dialogs.shown[6].text, "Roster ready!");
    EXPECT_FALSE(dialogs.shown[6].question);
    EXPECT_EQ(g.Sides.DressedSkaterCount[2], 10);
    EXPECT_EQ(rosters.size(), 4u);
}

// A window opened over the game from its menus holds the loop: no play is shown behind it while
// it is open, and the game goes on once it closes.
TEST(CoachedGame, AWindowOverTheGameHoldsTheLoopUntilItCloses) {
    Coached t(11);
    // The user calls the opening faceoff; the play is then shown line by line on the timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.game.nextTickMs() < 0; }, 10000));
    ASSERT_TRUE(t.clickFirstButton());
    ASSERT_GE(t.game.nextTickMs(), 0);
    const QString log = t.w.PlayByPlay->toPlainText();
    const QString panel = t.w.PbpLabel[1]->text();
    t.game.holdWhile([&] {
        QTest::qWait(400);
        EXPECT_EQ(t.game.nextTickMs(), -1);
    });
    EXPECT_EQ(t.w.PlayByPlay->toPlainText(), log);
    EXPECT_EQ(t.w.PbpLabel[1]->text(), panel);
    EXPECT_GE(t.game.nextTickMs(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return t.w.PlayByPlay->toPlainText() != log || t.w.PbpLabel[1]->text() != panel; }, 10000));
}

// A zoom plays on unseen: while it runs the loop asks for no pause between decisions (whatever
// the window's pace) and nothing of the plays reaches the window; at its stop the window shows
// the game as it stands.
TEST(CoachedGame, AZoomPlaysOnWithoutPausesOrDrawingUntilItsStop) {
    Coached f(31);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    f.game.setTickInterval(400);
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(f.game.zoom(3), gamescreen::GameCoach::ZoomStart::Started);  // "End 1st Period"
    // The play the user's last decision queued is still shown; nothing after it.
    while (f.game.presenting()) f.game.tick();
    const QString log = f.w.PlayByPlay->toPlainText();
    int ticks = 0;
    while (g.modes.ZoomTarget != engine::Word::None && !f.game.gameOver()) {
        ASSERT_LT(++ticks, 2000) << "the zoom does not stop";
        EXPECT_EQ(f.game.nextTickMs(), 0);
        EXPECT_EQ(f.w.PlayByPlay->toPlainText(), log);
        f.game.tick();
    }
    // The play that reached the stop point is shown; then the game waits for "Continue".
    for (; f.game.lastStep() != gamescreen::CoachStep::Stopped && ticks < 2000; ++ticks) f.game.tick();
    EXPECT_EQ(f.game.lastStep(), gamescreen::CoachStep::Stopped);
    EXPECT_EQ(g.clock.CurrentPeriod, 2);
    EXPECT_EQ(f.w.PeriodLabel->text(), "2");
    EXPECT_EQ(f.w.ScoreLabel[1]->text().toInt(), g.score.SideScores[1]);
    EXPECT_EQ(f.w.ScoreLabel[2]->text().toInt(), g.score.SideScores[2]);
    EXPECT_TRUE(f.w.PauseCommand->isVisible());
}

// After the final horn nothing is left to decide and nothing of it comes back on a later
// redraw: no play-call picture, the cover over the play box, the window's commands out of
// reach, no power play, the clock at 0:00, an empty prompt; the "Box" tab holds the box score.
TEST(CoachedGame, AfterTheFinalHornNothingIsOfferedAndTheBoxTabHoldsTheBoxScore) {
    Coached f(2101);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    int boxesBuilt = 0;
    f.w.boxSource = [&] {
        ++boxesBuilt;
        return std::vector<std::string>{"BOX SCORE", "Final " + std::to_string(g.score.SideScores[1]) + "-" +
                                                         std::to_string(g.score.SideScores[2])};
    };
    f.s.league.Rules.LeagueRules.TimeoutsAllowed = 1;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    EXPECT_EQ(boxesBuilt, 0);  // built only while its tab is up, or at the end
    ASSERT_EQ(f.game.zoom(12), gamescreen::GameCoach::ZoomStart::Started);  // "End 3rd Period"
    for (int i = 0; i < 6000 && !f.game.gameOver(); ++i) {
        if (f.game.runUntilHumanTurn() != gamescreen::CoachStep::GameOver && !f.game.gameOver())
            f.w.CPUCommand->click();  // overtime, after the zoom's stop
        if (f.w.PauseCommand->isVisible()) f.w.PauseCommand->click();
    }
    ASSERT_TRUE(f.game.gameOver());
    ASSERT_TRUE(g.flow.GameOver);
    // The power play the last play left (if any) is shown no more, whatever the strengths say.
    g.ice.SkatersOnIce = {0, 5, 4};
    g.tactics.TimeoutAvailable = {0, 1, 1};
    auto expectOver = [&](const char* when) {
        SCOPED_TRACE(when);
        for (QWidget* picture :
             {f.w.BalancedPlayCallPicture, f.w.PowerPlayPlayCallPicture, f.w.ShortHandPlayCallPicture,
              f.w.PenaltyShotPlayCallPicture, f.w.ShootOutPlayCallPicture, f.w.EmptyNetPlayCallPicture,
              f.w.RushPlayCallPicture, f.w.ShooterPlayCallPicture, f.w.OffensePlayCallPicture})
            EXPECT_FALSE(picture->isVisible()) << picture->objectName().toStdString();
        EXPECT_TRUE(f.w.HidePicture->isVisible());
        EXPECT_FALSE(f.w.CPUCommand->isEnabled());
        EXPECT_FALSE(f.w.RollLinesCommand->isEnabled());
        EXPECT_FALSE(f.w.CancelLineChangesCommand->isEnabled());
        EXPECT_FALSE(f.w.PullGoalieCommand->isEnabled());
        EXPECT_FALSE(f.w.TimeoutCommand->isEnabled());
        EXPECT_FALSE(f.w.cards()->cardsCommand()->isEnabled());
        EXPECT_FALSE(f.w.PowerPlayLabel[1]->isVisible());
        EXPECT_FALSE(f.w.PowerPlayLabel[2]->isVisible());
        EXPECT_FALSE(f.w.PowerPlayShotsLabel->isVisible());
        EXPECT_FALSE(f.w.PowerPlayStatPicture->isVisible());
        for (std::size_t side = 1; side <= 2; ++side) {
            int shots = 0;
            for (int n : g.marks.ShotsByPeriod[side]) shots += n;
            EXPECT_EQ(f.w.ShotsLabel[side]->text().toStdString(), "Shots: " + std::to_string(shots));
        }
        EXPECT_EQ(f.w.ClockLabel->text(), "0:00");
        EXPECT_TRUE(f.w.PlayCallLabel->text().isEmpty());
        EXPECT_TRUE(f.w.FinalScoreLabel->isVisible());
        for (QAction* item : f.w.ZoomMenu) EXPECT_FALSE(item->isEnabled());
    };
    f.w.RefreshGameScreen(g);
    expectOver("the final redraw");
    EXPECT_EQ(boxesBuilt, 1);
    EXPECT_EQ(f.w.BoxScoreText->toPlainText().toStdString(), "BOX SCORE\nFinal " +
                                                                 std::to_string(g.score.SideScores[1]) + "-" +
                                                                 std::to_string(g.score.SideScores[2]));
    // Every tab chosen redraws the window; the game stays over on each, and the box is not
    // built again for a game that no longer changes.
    for (int tab = 0; tab < f.w.LineupTab->count(); ++tab) {
        f.w.LineupTab->setCurrentIndex(tab);
        expectOver(f.w.LineupTab->tabText(tab).toUtf8().constData());
    }
    EXPECT_EQ(boxesBuilt, 1);
}

}  // namespace

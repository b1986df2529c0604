#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/HkGamescreen.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using engine::CommandResult;
using gamescreen::PlayCallPanelKind;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::HkGamescreen;

// A sample-league game in the window: the visitor coached by the computer, the home side by the
// user, the decisions run with no pause between them.
struct Coached {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    HkGamescreen w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game;

    explicit Coached(std::uint64_t seed, core::PerSide<std::string> control = {"", "C", "H"})
        : s(seed), game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        s.game->Sides.SideControl = control;
        game.setTickInterval(0);
        w.resize(1300, 850);
        w.show();
        game.start();
    }

    // The first visible, enabled play-call button the user sees, clicked as a user would.
    bool clickFirstButton() {
        for (QWidget* picture :
             {w.BalancedPlayCallPicture, w.PowerPlayPlayCallPicture, w.ShortHandPlayCallPicture,
              w.PenaltyShotPlayCallPicture, w.ShootOutPlayCallPicture, w.EmptyNetPlayCallPicture,
              w.RushPlayCallPicture, w.ShooterPlayCallPicture, w.OffensePlayCallPicture}) {
            if (!picture->isVisible()) continue;
            for (QPushButton* b : picture->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled()) {
                    b->click();
                    return true;
                }
        }
        if (w.ContinueCommand->isVisible()) {
            w.ContinueCommand->click();
            return true;
        }
        return false;
    }
};

TEST(CoachedGame, AUserCoachesAWholeGameByClicksAndTheWindowShowsTheEngineFinalScore) {
    Coached f(2026);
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
    Coached f(2046);  // a game that goes to a shootout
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
    EXPECT_TRUE(f.w.close());
    EXPECT_TRUE(f.game.gameOver());
    EXPECT_FALSE(g.Sides.GameInProgress);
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
    f.w.TimeoutCommand->click();
    EXPECT_EQ(g.tactics.TimeoutAvailable[2], 0);
    EXPECT_EQ(g.energy.PlayerEnergy[1][static_cast<std::size_t>(slot)],
              g.Sides.RestedEnergy[1][static_cast<std::size_t>(slot)]);
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    // The one timeout is spent: a second is refused with a beep and changes nothing.
    ASSERT_TRUE(engine::IsFaceoff(g.flow.PlaySituation));
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kTimeoutOption),
              CommandResult::NotAvailable);
    EXPECT_EQ(dialogs.beeps, 1);
    // The rules may forbid timeouts altogether.
    f.s.league.Rules.LeagueRules.TimeoutsAllowed = 0;
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kTimeoutOption),
              CommandResult::RulesForbid);
    f.w.CPUCommand->click();
    EXPECT_FALSE(g.flow.GameOver);
}

TEST(CoachedGame, TheCoachTabSendsAUnitOnAndHandsTheLinesToTheComputer) {
    Coached f(17);
    engine::Game& g = *f.s.game;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    for (int i = 0; i < 400 && g.ice.SkatersOnIce[2] != 5; ++i) {
        f.w.CPUCommand->click();
        ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    }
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

    // The boxes show the side's setting; a click turns it over and back.
    const int always = g.tactics.AutoLinesAlways[2];
    EXPECT_EQ(f.w.AutoLinesCheck[0]->isChecked(), always != 0);
    f.w.AutoLinesCheck[0]->click();
    EXPECT_EQ(g.tactics.AutoLinesAlways[2], 1 - always);
    f.w.AutoLinesCheck[0]->click();
    EXPECT_EQ(g.tactics.AutoLinesAlways[2], always);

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

}  // namespace

namespace {

// With the anthems on, the user's first presses at the opening faceoff play the anthems and go
// no further; the next press plays the faceoff.
TEST(CoachedGame, OpeningPressesPlayTheAnthemsBeforeTheFaceoff) {
    Coached f(2025);
    f.setup.NationalAnthem = 1;
    engine::Game& g = *f.s.game;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    const int playsBefore = g.flow.PlayNumber;
    int presses = 0;
    while (g.flow.PlayNumber == playsBefore && presses < 5) {
        f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption);
        ++presses;
    }
    const int anthems = f.game.anthemsPlayed();
    EXPECT_GE(anthems, 1);
    EXPECT_LE(anthems, 2);
    EXPECT_EQ(presses, anthems + 1);
    // Once the game is under way, presses play no more anthems.
    f.game.runUntilHumanTurn();
    f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption);
    EXPECT_EQ(f.game.anthemsPlayed(), anthems);
}

TEST(CoachedGame, TheRosterLimitOfferComesBeforeTheUsersFirstPlayCallOrZoom) {
    platform::qt::ScopedScriptedDialogs dialogs;
    using platform::qt::Answer;
    Coached f(2025);
    engine::Game& g = *f.s.game;
    // Ten skaters, fewer than the home side dresses.
    f.s.league.Rules.LeagueRules.SkaterLimit = 9;
    f.s.league.Rules.LeagueRules.GoalieLimit = 2;
    std::vector<int> rosters;
    f.game.showRoster = [&](int side) { rosters.push_back(side); };
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(g.flow.PuckSide, 2);
    ASSERT_GE(g.clock.PeriodSecondsLeft, 1190);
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

    // The computer manager dresses the side and the play call goes on.
    dialogs.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Balanced, 1), CommandResult::Done);
    ASSERT_EQ(dialogs.shown.size(), 7u);
    EXPECT_EQ(dialogs.shown[4].text.toStdString(),
              platform::TrimSpaces(f.s.team(2).City) + " is over the skater or goalie limit. Allow?");
    EXPECT_EQ(dialogs.shown[6].text, "Roster ready!");
    EXPECT_FALSE(dialogs.shown[6].question);
    EXPECT_EQ(g.Sides.DressedSkaterCount[2], 10);
    EXPECT_EQ(rosters.size(), 2u);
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

}  // namespace

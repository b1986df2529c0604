#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "engine/control/Decisions.h"
#include "gamescreen/panels/ShootoutShooterList.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GamePreviewWindow.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GoaliePenaltyServerDialog.h"
#include "gamescreen/ui/PeriodRecapDialog.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

namespace {

using engine::CommandResult;
using engine::Word;
using gamescreen::CoachStep;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A sample-league game in the window, the home side coached by the user, resting at the user's
// first decision; every modal child window goes to `onModal`.
struct Window {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game;
    platform::qt::ScopedScriptedDialogs dialogs;
    std::function<void(QDialog&)> onModal = [](QDialog&) {};
    int modals = 0;

    explicit Window(std::uint64_t seed = 2025)
        : s(seed), game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        s.game->Sides.SideControl = {"", "C", "H"};
        game.setTickInterval(0);
        game.modalHook = [this](QDialog& d) {
            ++modals;
            onModal(d);
        };
        w.resize(1300, 850);
        w.show();
        game.start();
    }
    engine::Game& g() { return *s.game; }
    // Runs to the user's next decision, which the computer then takes while `keepGoing` holds.
    CoachStep playOnWhile(const std::function<bool()>& keepGoing) {
        for (int n = 0; n < 5000; ++n) {
            const CoachStep step = game.runUntilHumanTurn();
            if (step != CoachStep::HumanTurn || !keepGoing()) return step;
            w.CPUCommand->click();
        }
        return game.lastStep();
    }
};

// The clock ends the period in the call that reaches the stop point: the game waits at the next
// period's opening faceoff.
TEST(CoachingExtrasWindow, ZoomToTheEndOfThePeriodStopsAtTheNextFaceoffAndContinueGoesOn) {
    Window f;
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    f.w.ZoomMenu[3]->trigger();  // "End 1st Period"
    EXPECT_EQ(f.w.ZoomMenu[3]->text(), "End 1st Period");
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    EXPECT_EQ(f.g().clock.CurrentPeriod, 2);
    EXPECT_EQ(f.g().clock.PeriodSecondsLeft, 1200);
    EXPECT_EQ(f.g().flow.PlaySituation, Word::FaceoffCenter1);
    EXPECT_EQ(f.w.ClockLabel->text(), "20:00");
    EXPECT_TRUE(f.w.PauseCommand->isVisible());
    EXPECT_EQ(f.w.PauseCommand->text(), "Continue");
    EXPECT_EQ(f.g().modes.ZoomTarget, Word::None);
    // Nothing runs until "Continue".
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);

    f.w.PauseCommand->click();
    EXPECT_FALSE(f.w.PauseCommand->isVisible());
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    EXPECT_EQ(f.g().clock.CurrentPeriod, 2);

    // A point already passed is disabled in the menu, and refused by the handler.
    EXPECT_FALSE(f.w.ZoomMenu[1]->isEnabled());
    EXPECT_TRUE(f.w.ZoomMenu[7]->isEnabled());
    EXPECT_EQ(f.game.zoom(1), gamescreen::GameCoach::ZoomStart::Invalid);  // "1st Period - 5 Minutes"
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, "Invalid Zoom Choice!");
    EXPECT_EQ(f.dialogs.shown[0].title, "Invalid Zoom Choice!");
    EXPECT_EQ(f.g().modes.ZoomTarget, Word::None);
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
}

TEST(CoachingExtrasWindow, ZoomToATimedPointStopsJustPastIt) {
    Window f(7);
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    f.w.ZoomMenu[1]->trigger();  // "1st Period - 5 Minutes"
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    EXPECT_EQ(f.g().clock.CurrentPeriod, 1);
    EXPECT_LT(f.g().clock.PeriodSecondsLeft, 300);
    EXPECT_GT(f.g().clock.PeriodSecondsLeft, 180);  // one play past the point, not much more
}

TEST(CoachingExtrasWindow, GoalieButtonEmptiesTheNetForSixSkatersAndPutsTheGoalieBack) {
    Window f;
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    ASSERT_EQ(f.g().flow.PuckSide, 2);
    const int goalie = f.s.slotAt(2, 6);
    // The quick substitution for the goalie's place answers as a user would: "Pull Goalie"
    // checked and the best bench forward chosen, or unchecked and the goalie chosen again.
    std::vector<std::pair<int, int>> opened;
    f.game.quickSub = [&](int side, int position) {
        opened.emplace_back(side, position);
        auto& on = f.g().ice.OnIceSlots[at(side)];
        if (f.g().ice.ExtraAttacker[at(side)] == 1) {
            f.g().ice.ExtraAttacker[at(side)] = 0;
            on[6] = goalie;
            return;
        }
        f.g().ice.ExtraAttacker[at(side)] = 1;
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (f.g().Sides.SidePlayers[at(side)][at(slot)].PlaysGoal == 0 &&
                std::find(on.begin(), on.end(), slot) == on.end() &&
                f.g().box.PenaltyBoxSeconds[at(side)][at(slot)] == 0) {
                on[6] = slot;
                return;
            }
    };
    // The user's tactics for the shift stay his: "Goalie" is no change of lines.
    f.g().tactics.ChangesApplyThisShiftOnly[2] = 1;
    const int planned = f.s.league.Plans[at(f.g().Sides.SideTeam[2])].Forecheck;
    const int forecheck = planned == 7 ? 1 : 7;
    f.g().tactics.SideForecheck[2] = forecheck;
    const auto dice = f.s.dice.GetState();
    f.w.PullGoalieCommand->click();
    EXPECT_EQ(f.g().tactics.SideForecheck[2], forecheck);
    EXPECT_EQ(f.s.dice.GetState(), dice);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{2, 6}}));
    EXPECT_EQ(f.g().ice.ExtraAttacker[2], 1);
    EXPECT_EQ(f.g().units.PulledGoalie[2], goalie);
    // The extra-attacker panel: one "Continue", and whose net is empty.
    EXPECT_TRUE(f.w.PowerPlayPlayCallPicture->isVisible());
    EXPECT_EQ(f.w.findChild<QLabel*>("PowerPlayCallLabel")->text(), "* Own Empty Net *");
    EXPECT_EQ(f.w.PowerPlayCommand[1]->text(), "Continue");
    EXPECT_FALSE(f.w.PowerPlayCommand[2]->isVisible());
    EXPECT_NE(f.s.slotAt(2, 6), goalie);
    EXPECT_EQ(f.g().Sides.SidePlayers[2][at(f.s.slotAt(2, 6))].PlaysGoal, 0);
    // The strength counts the skaters the penalties leave; the extra attacker is not one.
    EXPECT_EQ(f.w.IceStatusLabel->text(), "5-5");
    // Putting the goalie back stays allowed after the side's own icing.
    f.g().incident.IcingLineLock[2] = 1;
    f.g().ice.ExtraAttackerOnIce[2] = 1;
    f.w.PullGoalieCommand->click();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(f.s.slotAt(2, 6), goalie);
    EXPECT_EQ(f.g().ice.ExtraAttackerOnIce[2], 0);
    EXPECT_EQ(f.w.IceStatusLabel->text(), "5-5");
    EXPECT_TRUE(f.w.BalancedPlayCallPicture->isVisible());
    EXPECT_TRUE(f.dialogs.shown.empty());

    // After the side's own icing the pull is refused with the rule's message.
    EXPECT_EQ(f.game.goalieCommandClick().outcome, gamescreen::LinesClick::Outcome::Message);
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, "You may not change lines after icing!");
    EXPECT_EQ(f.dialogs.shown[0].title, "Invalid Choice!");
    EXPECT_EQ(f.s.slotAt(2, 6), goalie);
    // Out of the user's turn nothing changes.
    f.g().incident.IcingLineLock[2] = 0;
    f.g().Sides.SideControl[2] = "C";
    EXPECT_EQ(f.game.goalieCommandClick().outcome, gamescreen::LinesClick::Outcome::Nothing);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(f.s.slotAt(2, 6), goalie);
}

TEST(CoachingExtrasWindow, TheShootoutListOffersEligibleShootersAndTheirPickShoots) {
    Window f;
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    engine::Game& g = f.g();
    // The user's side shoots in a shootout; two of its skaters have shot already.
    g.flow.PlaySituation = Word::Shootout;
    g.flow.PuckSide = 2;
    g.flow.DefendingSide = 1;
    engine::GameContext ctx = f.game.context();
    ctx.participants.PickShootoutShooter(ctx);
    const int proposed = g.ice.ActingSlot;
    ASSERT_NE(proposed, 0);
    std::vector<int> shot;
    for (int slot = 1; slot <= core::kSideSlots && shot.size() < 2; ++slot)
        if (slot != proposed && g.Sides.SidePlayers[2][at(slot)].TeamNumber == g.Sides.SideTeam[2] &&
            g.Sides.SidePlayers[2][at(slot)].PlaysGoal == 0 && g.Sides.AvailableFlags[2][at(slot)] == 0) {
            g.participants.ShootoutShotTaken[2][at(slot)] = 1;
            shot.push_back(slot);
        }
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    ASSERT_TRUE(f.w.ShootOutPlayCallPicture->isVisible());
    // A shootout has no lines to change: the frame of the line grids is away.
    QWidget* lines = f.w.findChild<QWidget*>("LineChangeFrame");
    ASSERT_NE(lines, nullptr);
    EXPECT_NE(lines->findChild<QWidget*>("ForwardsGrid"), nullptr);
    EXPECT_FALSE(lines->isVisible());
    const gamescreen::ShootoutListView list = gamescreen::FillShootoutList(g);
    ASSERT_EQ(f.w.ShootOutList->count(), static_cast<int>(list.rows.size()));
    for (int row = 0; row < f.w.ShootOutList->count(); ++row) {
        const int slot = f.w.ShootOutList->itemData(row).toInt();
        EXPECT_EQ(g.Sides.SidePlayers[2][at(slot)].PlaysGoal, 0);
        EXPECT_EQ(std::count(shot.begin(), shot.end(), slot), 0);
    }
    EXPECT_EQ(f.w.ShootOutList->currentData().toInt(), proposed);

    // A slot the list does not offer is refused; the user's pick takes the attempt.
    EXPECT_EQ(f.game.chooseShootoutShooter(shot[0]), CommandResult::NotAvailable);
    const int last = f.w.ShootOutList->count() - 1;
    const int picked = f.w.ShootOutList->itemData(last).toInt();
    ASSERT_NE(picked, proposed);
    emit f.w.ShootOutList->activated(last);
    EXPECT_EQ(g.ice.ActingSlot, picked);
    f.w.ShootOutCommand->click();
    EXPECT_EQ(g.participants.ShootoutShotTaken[2][at(picked)], 1);
    EXPECT_EQ(g.participants.ShootoutShotTaken[2][at(proposed)], 0);
}

TEST(CoachingExtrasWindow, TheGoaliePenaltyServerIsChosenInItsWindowAfterThePlay) {
    Window f;
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    engine::Game& g = f.g();
    // The play just shown gave the user's goalie a minor, served by the centre.
    g.participants.GoaliePenalty = 1;
    g.penalty.GoalieServerSide = 2;
    g.participants.PlayedOnIceSlots[2] = g.ice.OnIceSlots[2];
    g.participants.PlayedOnIceSlots[2][5] = 0;
    const int server = f.s.slotAt(2, 2), chosen = f.s.slotAt(2, 1);
    g.penalty.GoalieServerSlot = server;
    g.box.PenaltyBoxSeconds[2][at(server)] = 120;
    g.box.PenaltyKindCode[2][at(server)] = 1;
    g.Sides.SidePlayers[2][at(server)].LastName = "  O'Brien, \"Jr\" ";
    f.onModal = [&](QDialog& d) {
        auto* chooser = qobject_cast<gamescreen::ui::GoaliePenaltyServerDialog*>(&d);
        ASSERT_NE(chooser, nullptr);
        const auto* question = chooser->findChild<QLabel*>("Label1");
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text().toStdString(),
                  "Choose skater to serve goalie penalty. Computer selected O'Brien, \"Jr\".");
        EXPECT_EQ(chooser->PlayerList->count(), 5);
        EXPECT_EQ(chooser->PlayerList->item(4)->text(), QString(37, '-'));
        chooser->onPlayerListDoubleClicked(4);  // an empty place: refused, the window stays
        EXPECT_EQ(chooser->chosenSlot(), 0);
        chooser->onPlayerListDoubleClicked(0);
    };
    f.game.runUntilHumanTurn();
    EXPECT_EQ(f.modals, 1);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, "You must select a skater!");
    EXPECT_EQ(f.dialogs.shown[0].title, "Invalid Choice!");
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][at(chosen)], 120);
    EXPECT_EQ(g.box.PenaltyBoxSeconds[2][at(server)], 0);
    // Offered once for the penalty.
    f.game.runUntilHumanTurn();
    EXPECT_EQ(f.modals, 1);
}

// Penalty shots the user takes with "1-Shoot": each save adds one to the goalie's run of penalty
// shots saved in this game, no shot leaves it, a goal ends it; his season's streak moves beside it.
TEST(CoachingExtrasWindow, APenaltyShotSavedAddsToTheGoaliesRunOfTheGameAndAGoalEndsIt) {
    Window f;
    engine::Game& g = f.g();
    const int goalie = f.s.slotAt(1, 6);
    core::PlayerRecord& keeper = g.Sides.SidePlayers[1][at(goalie)];
    keeper.PenaltyShotSaveStreak = 4;
    const struct {
        Word result;
        int run, streak;
    } shots[] = {{Word::Save, 1, 5}, {Word::Save, 2, 6}, {Word::NoShot, 2, 6}, {Word::Goal, 0, 0}};
    for (const auto& shot : shots) {
        ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
        ASSERT_EQ(g.flow.PuckSide, 2);
        const int shooter = f.s.slotAt(2, 2);
        g.flow.PlaySituation = Word::PenaltyShot;
        g.ice.ActingSlot = shooter;
        // The dice are set where the two rolls of the shot give the result wanted.
        const double chance = engine::PenaltyShotChance(g.Sides.SidePlayers[2][at(shooter)].PenaltyShotRating,
                                                        keeper.GoalieRating);
        std::uint64_t seed = 1;
        for (;; ++seed) {
            core::Dice d;
            d.Seed(seed);
            const bool scores = d.RollDie(1000) <= chance;
            const Word w = d.RollDie(100) == 1 ? Word::NoShot : scores ? Word::Goal : Word::Save;
            if (w == shot.result) break;
        }
        f.s.dice.Seed(seed);
        f.w.PenaltyShotCommand->click();
        ASSERT_EQ(g.flow.PlayResult, shot.result);
        EXPECT_EQ(g.endStage.PenaltyShotSaveRun[1][at(goalie)], shot.run);
        EXPECT_EQ(keeper.PenaltyShotSaveStreak, shot.streak);
    }
    // The run is the goalie's of this game only: the shooter's side has none.
    EXPECT_EQ(g.endStage.PenaltyShotSaveRun[2][at(f.s.slotAt(2, 6))], 0);
}

TEST(CoachingExtrasWindow, ThePeriodRecapAndTheStartingLineupsAreShownWhenDue) {
    Window f;
    f.setup.ShowPregameLineups = 1;
    f.setup.ShowPeriodRecaps = 1;
    int lineups = 0;
    gamescreen::ui::PeriodRecapDialog* recapSeen = nullptr;
    QString recapTitle, recapShots;
    f.onModal = [&](QDialog& d) {
        if (auto* recap = qobject_cast<gamescreen::ui::PeriodRecapDialog*>(&d)) {
            recapSeen = recap;
            recapTitle = recap->PeridoRecapLabelQuarter->text();
            recapShots = recap->StatLabel[0]->text();
            // The panel's parts keep the names the window's layout files and tools look them up by.
            EXPECT_EQ(recap->findChild<QLabel*>("PeridoRecapLabelQuarter"), recap->PeridoRecapLabelQuarter);
            EXPECT_EQ(recap->findChild<QLabel*>("RecapHeaderLabel4"), recap->RecapHeaderLabel[4]);
            EXPECT_EQ(recap->findChild<QLabel*>("RecapTeamLabel2"), recap->RecapTeamLabel[2]);
            EXPECT_EQ(recap->findChild<QLabel*>("RecapScoreLabel1"), recap->RecapScoreLabel[1]);
            EXPECT_EQ(recap->findChild<QPushButton*>("HidePeriodRecapPictureCommand"),
                      recap->HidePeriodRecapPictureCommand);
            for (std::size_t side = 1; side <= 2; ++side) {
                EXPECT_EQ(recap->RecapTeamImage[side]->isHidden(), f.w.TeamImage[side]->isHidden());
            }
            recap->HidePeriodRecapPictureCommand->click();
            EXPECT_FALSE(recap->isVisible());
        } else {
            ++lineups;
        }
    };
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    EXPECT_EQ(lineups, 1);
    EXPECT_TRUE(f.g().control.StartingLineupsShown);
    // Zoom to the period's end: the recap of the 1st follows at the next decision.
    f.w.ZoomMenu[3]->trigger();
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    f.w.PauseCommand->click();
    f.game.runUntilHumanTurn();
    ASSERT_NE(recapSeen, nullptr);
    EXPECT_EQ(recapTitle, "1st Period Stats");
    EXPECT_EQ(recapShots.toInt(), f.g().marks.ShotsByPeriod[1][1]);
    EXPECT_FALSE(f.g().clock.PeriodRecapPending);
    EXPECT_EQ(lineups, 1);
}

// Every cell of the recap as shown, names as written (never read as markup), and the logos as
// the scoreboard shows them: the visitor's shown, the home side's hidden.
TEST(CoachingExtrasWindow, TheRecapShowsEveryValueAndTheScoreboardsLogos) {
    pelvane::test::QtTestAppMember app;
    gamescreen::PeriodRecapView view;
    view.title = "2nd Period Stats";
    view.heads = {"SHOTS", "SCORING CHANCES", "BLOCKED SHOTS", "POWER PLAYS", ""};
    view.stats = {"11", "7", "4", "0", "0", "5", "1-3", "0-0", "", ""};
    view.teams[1].text = " " + pelvane::test::markup::kFirst2 + " " + pelvane::test::markup::kLast2 + " ";
    view.teams[2].text = " " + pelvane::test::markup::kCity + " ";
    view.scores = {0, 2, 1};
    QWidget board;  // the scoreboard the logos sit on
    QLabel visitorLogo(&board), homeLogo(&board);
    QPixmap picture(7, 5);
    picture.fill(Qt::red);
    visitorLogo.setPixmap(picture);
    homeLogo.setPixmap(picture);
    homeLogo.hide();
    gamescreen::ui::PeriodRecapDialog recap;
    const QSize sizeAtLoad = recap.size();
    recap.onActivated(view, {nullptr, &visitorLogo, &homeLogo});
    recap.show();
    // The longest names fit the size it opened at: it keeps its shape.
    EXPECT_EQ(recap.size(), sizeAtLoad);
    EXPECT_EQ(recap.PeridoRecapLabelQuarter->text(), "2nd Period Stats");
    QStringList heads, stats;
    for (QLabel* l : recap.RecapHeaderLabel) heads << l->text();
    for (QLabel* l : recap.StatLabel) stats << l->text();
    EXPECT_EQ(heads.join('|'), "SHOTS|SCORING CHANCES|BLOCKED SHOTS|POWER PLAYS|");
    EXPECT_EQ(stats.join('|'), "11|7|4|0|0|5|1-3|0-0||");
    EXPECT_EQ(recap.RecapTeamLabel[1]->text().toStdString(), " " + pelvane::test::markup::kFull2Utf8 + " ");
    EXPECT_EQ(recap.RecapTeamLabel[2]->text().toStdString(), " " + pelvane::test::markup::kCityUtf8 + " ");
    EXPECT_EQ(recap.RecapTeamLabel[1]->textFormat(), Qt::PlainText);
    EXPECT_EQ(recap.RecapScoreLabel[1]->text(), "2");
    EXPECT_EQ(recap.RecapScoreLabel[2]->text(), "1");
    EXPECT_TRUE(recap.RecapTeamImage[1]->isVisible());
    EXPECT_EQ(recap.RecapTeamImage[1]->pixmap().size(), QSize(7, 5));
    EXPECT_FALSE(recap.RecapTeamImage[2]->isVisible());
    // The next recap follows the board again: the home logo now shown.
    homeLogo.show();
    recap.onActivated(view, {nullptr, &visitorLogo, &homeLogo});
    EXPECT_TRUE(recap.RecapTeamImage[2]->isVisible());
    recap.HidePeriodRecapPictureCommand->click();
    EXPECT_FALSE(recap.isVisible());
}

// The recap opens 0.3 of the screen high in the shape it was designed in (9000 by 3300 twips),
// with the game window's icon.
TEST(CoachingExtrasWindow, TheRecapOpensAtItsShareOfTheScreensHeightInItsDesignedShape) {
    pelvane::test::QtTestAppMember app;
    QWidget game;
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    game.setWindowIcon(QIcon(icon));
    gamescreen::ui::PeriodRecapDialog recap(&game);
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    const int height = static_cast<int>(screenHeight * 0.3);
    EXPECT_EQ(recap.height(), height);
    EXPECT_EQ(recap.width(), static_cast<int>(height * 9000 / 3300.0));
    EXPECT_EQ(recap.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

// No lineups while the preference is off; turned on before the opening faceoff is called (the
// set-up window, say), they come up at the user's press, once, and the press goes on to its call.
TEST(CoachingExtrasWindow, NoStartingLineupsWhileThePreferenceIsOffAndTheOpeningPressShowsThemOnceOn) {
    Window f;
    ASSERT_EQ(f.setup.ShowPregameLineups, 0);
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    EXPECT_EQ(f.modals, 0);
    EXPECT_FALSE(f.g().control.StartingLineupsShown);
    f.setup.ShowPregameLineups = 1;
    std::vector<QString> shown;
    f.onModal = [&](QDialog& d) { shown.push_back(d.objectName()); };
    const int plays = f.g().flow.PlayNumber;
    ASSERT_TRUE(engine::IsFaceoff(f.g().flow.PlaySituation));
    f.w.OffenseCommand[1]->click();
    EXPECT_EQ(shown, std::vector<QString>{"HkStartingLineups"});
    EXPECT_TRUE(f.g().control.StartingLineupsShown);
    f.playOnWhile([&] { return f.g().flow.PlayNumber == plays; });
    EXPECT_GT(f.g().flow.PlayNumber, plays);
    EXPECT_EQ(shown.size(), 1u);
}

TEST(CoachingExtrasWindow, GamePreviewPlayNowAndCancel) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::GameRecord game;
    game.VisitorTeam = 1;
    game.HomeTeam = 2;
    s.league.ScheduleGames.assign(1, game);
    gamescreen::ui::GamePreviewWindow preview;
    // The window's controls carry the form's names; nothing else speaks on it.
    EXPECT_EQ(preview.objectName(), "HkUpcomingGamePreview");
    for (const char* name :
         {"TeamImage1", "TeamImage2", "TeamLabel1", "TeamLabel2", "ArenaLabel", "GameDateLabel"})
        EXPECT_NE(preview.findChild<QLabel*>(name), nullptr) << name;
    for (const char* name : {"PlayNowCommand", "OkCommand"})
        EXPECT_NE(preview.findChild<QPushButton*>(name), nullptr) << name;
    EXPECT_EQ(preview.findChildren<QLabel*>().size(), 7)
        << "the background, two logos, two teams, arena, date";
    s.team(1).City = pelvane::test::markup::kFirst2 + " " + pelvane::test::markup::kLast2;
    preview.onActivated(gamescreen::GamePreviewOf(s.league, 1, "Oct 12", "L", s.tmp.path()));
    EXPECT_EQ(preview.GameDateLabel->text(), "Oct 12");
    EXPECT_EQ(preview.TeamLabel[1]->text().toStdString(), pelvane::test::markup::kFull2Utf8);
    EXPECT_EQ(preview.TeamLabel[1]->textFormat(), Qt::PlainText);  // a club name is never markup
    EXPECT_FALSE(preview.PlayNowChosen);
    preview.show();
    preview.OkCommand->click();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(preview.PlayNowChosen);
    preview.onActivated(gamescreen::GamePreviewOf(s.league, 1, "Oct 12", "L", s.tmp.path()));
    preview.show();
    preview.PlayNowCommand->click();
    EXPECT_TRUE(preview.PlayNowChosen);
    EXPECT_FALSE(preview.isVisible());
    // No game selected: the window hides itself.
    preview.show();
    preview.onActivated(gamescreen::GamePreviewOf(s.league, 0, "", "L", s.tmp.path()));
    EXPECT_FALSE(preview.isVisible());
}

}  // namespace

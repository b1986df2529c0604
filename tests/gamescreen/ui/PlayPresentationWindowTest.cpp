#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <functional>
#include <memory>

#include "core/records/SoundsRecord.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/presenter/PlayPresenter.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "platform/qt/QtColour.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingMedia.h"
#include "tests/support/WindowPictures.h"

namespace {

using gamescreen::PlayPresentation;
using gamescreen::ui::GameWindow;

struct Shown {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};

    Shown() : s(31) {
        w.resize(1300, 850);
        w.show();
    }
    // A play of `count` lines "Line <first + n - 1>" with the goal icon on `goalLine` (0 none).
    PlayPresentation play(int count, int firstRow, int goalLine = 0, int first = 1) {
        engine::Game& g = *s.game;
        g.pbp.ClearPlayLines();
        for (int n = 1; n <= count; ++n)
            g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] =
                "Line " + std::to_string(first + n - 1);
        if (goalLine > 0) g.pbp.PbpLineTickers[static_cast<std::size_t>(goalLine)] = 99;
        return gamescreen::PresentPlay(g, s.league, gamescreen::PresentationSettingsOf(&setup), firstRow, 24);
    }
    std::string row(int r) const { return w.PbpLabel[static_cast<std::size_t>(r)]->text().toStdString(); }
    bool rowShown(int r) const { return w.PbpLabel[static_cast<std::size_t>(r)]->isVisible(); }
};

// The lines take the panel's font size and weight; a manual play's entry log stands in a
// fixed-pitch font on the rows that switch family (0..20), the engine's lines in "Arial".
TEST(PlayPresentationWindow, TheLinesTakeThePanelsFontAndAManualPlaysLogAFixedPitch) {
    Shown f;
    f.setup.PbpFontSizeChoice = 4;  // "Very Large!"
    f.setup.PbpFontBold = 1;
    f.s.game->modes.ManualEntry = true;
    f.s.league.Rules.LeagueRules.ManualEntryPbp = 0;  // "Play Result": the entry log is shown
    PlayPresentation p = f.play(22, 0);
    f.w.ClearPbpPanel();
    for (const auto& line : p.lines) f.w.ShowPresentedLine(line);
    const QFont first = f.w.PbpLabel[0]->font();
    EXPECT_EQ(first.family(), "Consolas");
    EXPECT_EQ(first.pointSize(), 15);
    EXPECT_TRUE(first.bold());
    EXPECT_EQ(f.w.PbpLabel[20]->font().family(), "Consolas");
    EXPECT_NE(f.w.PbpLabel[21]->font().family(), "Consolas");
    EXPECT_EQ(f.w.PbpLabel[21]->font().pointSize(), 15);
    EXPECT_EQ(f.w.PbpIconLabel[0]->font().pointSize(), 15);
    pelvane::test::SaveWindowPicture(f.w, "pbp-entry-log-font");

    f.s.league.Rules.LeagueRules.ManualEntryPbp = 1;  // "Full Play-By-Play!"
    f.setup.PbpFontSizeChoice = 1;                    // "Small"
    f.setup.PbpFontBold = 0;
    p = f.play(1, 0);
    f.w.ShowPresentedLine(p.lines[0]);
    EXPECT_EQ(f.w.PbpLabel[0]->font().family(), "Arial");
    EXPECT_EQ(f.w.PbpLabel[0]->font().pointSize(), 9);
    EXPECT_FALSE(f.w.PbpLabel[0]->font().bold());
}

TEST(PlayPresentationWindow, AGoalShowsItsIconAndLightsTheLampWithTheNextLine) {
    Shown f;
    f.s.game->flow.PlayResult = engine::Word::Goal;
    const PlayPresentation p = f.play(4, 0, 2);
    f.w.ClearPbpPanel();
    std::vector<bool> lampAfter;
    for (const auto& line : p.lines) {
        f.w.ShowPresentedLine(line);
        lampAfter.push_back(f.w.GoalLamp->isVisible());
    }
    EXPECT_EQ(lampAfter, (std::vector<bool>{false, false, true, true}));
    QLabel* icon = f.w.PbpIconLabel[1];
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->text(), "G!");
    EXPECT_EQ(icon->toolTip(), " Goal! ");
    EXPECT_TRUE(icon->styleSheet().contains("rgb(0, 255, 0)") || icon->styleSheet().contains("#00ff00"))
        << icon->styleSheet().toStdString();
    EXPECT_FALSE(f.w.PbpIconLabel[0]->isVisible());
    EXPECT_EQ(f.row(3), " Line 4");

    f.w.ShowPlayEnd(p);
    EXPECT_TRUE(f.w.PbpStatLabel->isVisible());
    EXPECT_EQ(f.w.PbpStatLabel->text(), " Goal ");
    f.w.HideGoalLamp();
    EXPECT_FALSE(f.w.GoalLamp->isVisible());
}

// With "Turnover Icon" on, a takeaway, giveaway, hit or great save flashes in the middle of the
// horizontal rink in the colours of the side without the puck, until the play is over; off, or
// on the upright rink, nothing flashes.
TEST(PlayPresentationWindow, TheTurnoverIconFlashesEachEventOnTheRinkInTheDefendersColours) {
    Shown f;
    f.w.RefreshGameScreen(*f.s.game);
    engine::Game& g = *f.s.game;
    g.driver.OpeningPuckSide = 1;
    g.driver.OpeningOtherSide = 2;
    f.setup.ShowTurnoverIcon = 1;
    const char events[] = {'T', 'G', 'H', 'S', 0};
    const char* shown[] = {"  Takeaway!  ", "  Giveaway!  ", "  Hit!  ", "  Great Save!  ",
                           "  Great Save!  "};
    f.play(5, 0);
    for (std::size_t n = 1; n <= 5; ++n) g.pbp.PbpLineEvents[n] = events[n - 1];
    const PlayPresentation p =
        gamescreen::PresentPlay(g, f.s.league, gamescreen::PresentationSettingsOf(&f.setup), 0, 24);
    f.w.ShowPlayStart(p);
    EXPECT_FALSE(f.w.TurnoverIcon->isVisible());
    for (std::size_t n = 0; n < 5; ++n) {
        f.w.ShowPresentedLine(p.lines[n]);
        ASSERT_TRUE(f.w.TurnoverIcon->isVisible()) << n;
        EXPECT_EQ(f.w.TurnoverIcon->text().toStdString(), shown[n]) << n;  // a line without one leaves it
    }
    EXPECT_EQ(f.w.TurnoverIcon->styleSheet(), f.w.TeamLabel[2]->styleSheet());
    EXPECT_NE(f.w.TurnoverIcon->styleSheet(), f.w.TeamLabel[1]->styleSheet());
    const QRect ice = f.w.IcePicture->rect();
    EXPECT_NEAR(f.w.TurnoverIcon->geometry().center().x(), ice.center().x(), 1);
    EXPECT_NEAR(f.w.TurnoverIcon->geometry().center().y(), ice.center().y(), 1);
    // The flash outlasts the lamp and goes when the play hands the window back, a second on.
    EXPECT_EQ(p.flashHoldMs, 1000);
    f.w.HideGoalLamp();
    EXPECT_TRUE(f.w.TurnoverIcon->isVisible());
    f.w.HideTurnoverIcon();
    EXPECT_FALSE(f.w.TurnoverIcon->isVisible());

    for (const auto& [icon, layout] : {std::pair{0, 0}, std::pair{1, 1}}) {
        f.setup.ShowTurnoverIcon = static_cast<std::uint8_t>(icon);
        f.setup.ScreenLayout = static_cast<std::uint8_t>(layout);
        const PlayPresentation quiet =
            gamescreen::PresentPlay(g, f.s.league, gamescreen::PresentationSettingsOf(&f.setup), 0, 24);
        f.w.ShowPlayStart(quiet);
        for (const auto& line : quiet.lines) f.w.ShowPresentedLine(line);
        EXPECT_FALSE(f.w.TurnoverIcon->isVisible()) << icon << layout;
        EXPECT_EQ(quiet.flashHoldMs, 0) << icon << layout;
    }
}

TEST(PlayPresentationWindow, TheRedResultOfALostStickGoesAtTheFaceoff) {
    struct Case {
        engine::Word situation;
        bool red, shownAfter;
    };
    const Case cases[] = {
        {engine::Word::FaceoffCenter1, true, false},
        {engine::Word::FaceoffDefense21, true, false},
        {engine::Word::FaceoffCenter2, false, true},  // a plain result stays to the next play
        {engine::Word::NeutralZone, true, true},
    };
    for (const Case& c : cases) {
        Shown f;
        engine::Game& g = *f.s.game;
        PlayPresentation p = f.play(1, 0);
        p.resultWord = " Save ";
        p.resultBack = c.red ? platform::Rgb(255, 0, 0) : platform::colours::White;
        f.w.ShowPlayEnd(p);
        g.flow.PlaySituation = c.situation;
        f.w.RefreshGameScreen(g);
        EXPECT_EQ(f.w.PbpStatLabel->isVisible(), c.shownAfter) << engine::Text(c.situation) << c.red;
    }
}

TEST(PlayPresentationWindow, EachShownPlayClosesWithTheSeparatorAndTheGameOverCoversThePlayBox) {
    Shown f;
    engine::Game& g = *f.s.game;
    f.w.RefreshGameScreen(g);
    PlayPresentation p = f.play(2, 0);
    for (const auto& line : p.lines) f.w.ShowPresentedLine(line);
    f.w.ShowPlayEnd(p);
    auto* cover = f.w.findChild<QWidget*>("HidePicture");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isVisible());
    p = f.play(1, 2, 0, 3);
    g.flow.GameOver = true;  // at the horn
    g.clock.PeriodSecondsLeft = 0;
    p = gamescreen::PresentPlay(g, f.s.league, gamescreen::PresentationSettingsOf(&f.setup), 2, 24);
    for (const auto& line : p.lines) f.w.ShowPresentedLine(line);
    f.w.ShowPlayEnd(p);
    const std::string dashes(100, '-');
    EXPECT_EQ(f.w.PlayByPlay->toPlainText().toStdString(),
              "Line 1\nLine 2\n" + dashes + "\nLine 3\n" + dashes);
    // The cover lies over the play calls with the scoreboard's team names.
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->geometry(), cover->parentWidget()->rect());
    auto* visitor = cover->findChild<QLabel*>("HideTeamLabel1");
    ASSERT_NE(visitor, nullptr);
    EXPECT_FALSE(visitor->text().isEmpty());
    EXPECT_EQ(visitor->text(), f.w.TeamLabel[1]->text());
    // The header's clock, like the scoreboard's, stands at 0:00 once the game has run out.
    f.w.ExtraPbpHeader->setText("12:34   ");
    f.w.RefreshGameScreen(g);
    EXPECT_EQ(f.w.ExtraPbpHeader->text().toStdString(), "0:00");
    EXPECT_EQ(f.w.ClockLabel->text().toStdString(), "0:00");
    pelvane::test::SaveWindowPicture(f.w, "game-over-cover");
}

TEST(PlayPresentationWindow, TheNextPlayGoesOnBelowAndThePanelScrollsWithItsIcons) {
    Shown f;
    f.setup.ScrollingPbp = 1;
    const PlayPresentation first = f.play(3, 0, 3);
    f.w.ClearPbpPanel();
    for (const auto& line : first.lines) f.w.ShowPresentedLine(line);
    ASSERT_EQ(first.nextRow, 3);
    // The second play starts at the row after the first play's last line and runs past the
    // panel's last row: rows move up, and the goal icon moves with its line.
    const PlayPresentation second = f.play(24, first.nextRow, 0, 4);
    for (const auto& line : second.lines) f.w.ShowPresentedLine(line);
    for (int r = 0; r <= 24; ++r) {
        ASSERT_TRUE(f.rowShown(r)) << r;
        EXPECT_EQ(f.row(r), " Line " + std::to_string(r + 3)) << r;
    }
    EXPECT_EQ(f.w.PbpIconLabel[0]->text(), "G!");  // line 3, now on the top row
    EXPECT_TRUE(f.w.PbpIconLabel[0]->isVisible());
    EXPECT_FALSE(f.w.PbpIconLabel[1]->isVisible());
}

// A panel that holds fewer rows than before (the window was made smaller) scrolls at its new
// last row; the rows below it, an earlier play's, go.
TEST(PlayPresentationWindow, APanelGrownShorterLeavesNoRowsOfAnEarlierPlayBelowIt) {
    Shown f;
    f.w.ClearPbpPanel();
    for (const auto& line : f.play(8, 0).lines) f.w.ShowPresentedLine(line);
    ASSERT_TRUE(f.rowShown(7));
    engine::Game& g = *f.s.game;
    g.pbp.ClearPlayLines();
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Zo\xEB O'Brien, \"Jr\" shoots";
    const PlayPresentation p =
        gamescreen::PresentPlay(g, f.s.league, gamescreen::PresentationSettingsOf(&f.setup), 8, 5);
    for (const auto& line : p.lines) f.w.ShowPresentedLine(line);
    EXPECT_EQ(f.row(4), " Line 6");  // every row moved up one
    EXPECT_EQ(f.row(5), " Zo\xC3\xAB O'Brien, \"Jr\" shoots");
    EXPECT_FALSE(f.rowShown(6));
    EXPECT_FALSE(f.rowShown(7));
}

// The log under the panel keeps the game's last 400 lines, the newest last, through the window's
// redraws between plays; a redraw after something else wrote on it puts the log back whole.
TEST(PlayPresentationWindow, ThePlayLogKeepsTheLast400LinesInOrderThroughTheRedraws) {
    Shown f;
    engine::Game& g = *f.s.game;
    f.w.ClearPbpPanel();
    for (int play = 0; play < 21; ++play) {  // "Line 1" .. "Line 420"
        for (const auto& line : f.play(20, 0, 0, play * 20 + 1).lines) f.w.ShowPresentedLine(line);
        f.w.RedrawFirstPbpLabel(g);
    }
    g.pbp.ClearPlayLines();
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Zo\xEB O'Brien, \"Jr\" & <b>Al</b>";
    for (const auto& line :
         gamescreen::PresentPlay(g, f.s.league, gamescreen::PresentationSettingsOf(&f.setup), 0, 24).lines)
        f.w.ShowPresentedLine(line);
    QStringList kept;
    for (int n = 22; n <= 420; ++n) kept << "Line " + QString::number(n);
    kept << QString::fromUtf8("Zo\xC3\xAB O'Brien, \"Jr\" & <b>Al</b>");
    EXPECT_EQ(f.w.PlayByPlay->toPlainText(), kept.join('\n'));
    f.w.PlayByPlay->setPlainText("written over");
    f.w.RedrawFirstPbpLabel(g);
    EXPECT_EQ(f.w.PlayByPlay->toPlainText(), kept.join('\n'));
}

TEST(PlayPresentationWindow, TheScoreboardClockReadsMinutesOrTenths) {
    Shown f;
    struct Case {
        int seconds, tenths;
        const char* text;
    };
    for (const Case& c : {Case{1200, 0, "20:00"}, Case{59, 7, "59.7"}}) {
        f.s.game->clock.PeriodSecondsLeft = c.seconds;
        f.s.game->clock.ClockTenths = c.tenths;
        f.w.DisplayScoreboard(*f.s.game);
        EXPECT_EQ(f.w.ClockLabel->text().trimmed().toStdString(), c.text);
    }
}

TEST(PlayPresentationWindow, PenaltyClocksShowBesideTheGameClock) {
    Shown f;
    engine::Game& g = *f.s.game;
    g.Sides.SidePlayers[2][4].ShortName = "Name";
    g.box.PenaltyBoxSeconds[2][4] = 125;
    g.box.ShorthandedPenalty[2][4] = 1;
    f.w.RefreshGameScreen(g);
    EXPECT_TRUE(f.w.PenaltyBoxLabel[11]->isVisible());
    EXPECT_EQ(f.w.PenaltyBoxLabel[11]->text(), " Name 2:05 ");
    EXPECT_FALSE(f.w.PenaltyBoxLabel[12]->isVisible());
    EXPECT_FALSE(f.w.PenaltyBoxLabel[1]->isVisible());
    g.box.PenaltyBoxSeconds[2][4] = 0;  // served: gone at the next refresh
    f.w.RefreshGameScreen(g);
    EXPECT_FALSE(f.w.PenaltyBoxLabel[11]->isVisible());
}

TEST(PlayPresentationWindow, ACoachedGameShowsEachPlayOnThePanel) {
    Shown f;
    f.s.game->Sides.SideControl = {"", "C", "H"};
    gamescreen::ui::CoachedGame game(f.w, *f.s.game, f.s.league, *f.s.era, f.s.dice, f.s.services, nullptr,
                                     &f.setup);
    game.setTickInterval(0);
    game.start();
    for (int turn = 0; turn < 3 && !game.gameOver(); ++turn) {
        game.runUntilHumanTurn();
        if (game.gameOver()) break;
        game.key('1');
    }
    game.runUntilHumanTurn();
    // The plays shown so far: rows from the top, none skipped, and the lamp out between plays.
    int shown = 0;
    while (shown < 25 && f.rowShown(shown)) ++shown;
    EXPECT_GT(shown, 0);
    for (int r = shown; r < 26; ++r) EXPECT_FALSE(f.rowShown(r)) << r;
    EXPECT_FALSE(f.w.GoalLamp->isVisible());
}

// The panel writes no more rows than its height shows: with scrolling play-by-play the plays
// run on below each other and the panel scrolls before a row would fall out of sight.
TEST(PlayPresentationWindow, TheRowsOfThePlaysStayInSightOfThePanel) {
    for (int size : {2, 4}) {  // "Medium", "Very Large!"
        SCOPED_TRACE(size);
        Shown f;
        f.setup.ScrollingPbp = 1;
        f.setup.PbpFontSizeChoice = static_cast<std::uint8_t>(size);
        f.s.game->Sides.SideControl = {"", "C", "H"};
        gamescreen::ui::CoachedGame game(f.w, *f.s.game, f.s.league, *f.s.era, f.s.dice, f.s.services,
                                         nullptr, &f.setup);
        game.setTickInterval(0);
        game.start();
        const QWidget* view = f.w.findChild<QScrollArea*>("PbpPanelArea")->viewport();
        int deepest = 0;
        for (int turn = 0; turn < 8 && !game.gameOver(); ++turn) {
            game.runUntilHumanTurn();
            for (int r = 0; r < 26; ++r) {
                if (!f.rowShown(r)) continue;
                QLabel* row = f.w.PbpLabel[static_cast<std::size_t>(r)];
                EXPECT_LE(row->mapTo(view, QPoint(0, row->height())).y(), view->height()) << r;
                deepest = std::max(deepest, r);
            }
            if (game.gameOver()) break;
            game.key('1');
        }
        EXPECT_LE(deepest, f.w.PbpPanelRowsFit());
        EXPECT_GE(deepest, 3);
    }
}

}  // namespace

namespace {

// "Display Shot Video" on: the shots of the plays shown fly on the rink and the last one can be
// played again; off, each shot's scene is still set up on the rink (the shooter walks to his
// spot), but nothing flies and there is nothing to replay.
TEST(PlayPresentationWindow, ShownShotsFlyOnTheRinkWhenTheShotVideoIsOn) {
    for (const bool videoOn : {true, false}) {
        SCOPED_TRACE(videoOn);
        Shown f;
        f.setup.ShowShotVideo = videoOn ? 1 : 0;
        f.w.IcePicture->setVideoSleeps(false);
        int pictures = 0;
        QObject::connect(f.w.IcePicture, &gamescreen::ui::RinkView::videoPictureShown, [&] { ++pictures; });
        f.s.game->Sides.SideControl = {"", "C", "H"};
        gamescreen::ui::CoachedGame game(f.w, *f.s.game, f.s.league, *f.s.era, f.s.dice, f.s.services,
                                         nullptr, &f.setup);
        game.setTickInterval(0);
        game.seedScreenDice(20261217);
        game.start();
        for (int turn = 0; turn < 400 && !game.gameOver() &&
                           f.s.game->endStage.SideShots[1] + f.s.game->endStage.SideShots[2] < 3;
             ++turn) {
            game.runUntilHumanTurn();
            if (game.gameOver()) break;
            f.w.CPUCommand->click();
        }
        game.runUntilHumanTurn();
        ASSERT_GE(f.s.game->endStage.SideShots[1] + f.s.game->endStage.SideShots[2], 3);
        if (videoOn) {
            EXPECT_GT(pictures, 10);  // a flight is many pictures
            const int before = pictures;
            EXPECT_TRUE(f.w.ReplayLastShot());
            EXPECT_GT(pictures, before);
        } else {
            EXPECT_GT(pictures, 0);
            EXPECT_FALSE(f.w.ReplayLastShot());
        }
    }
}

}  // namespace

namespace {

// The shooter walks to his spot at the "Skater Move Speed" the preferences give: each step of
// his walk pauses twice that many milliseconds, none at all at the fastest setting.
TEST(PlayPresentationWindow, TheShootersWalkToHisSpotTakesTheSkatersPace) {
    for (const int speed : {0, 40}) {
        SCOPED_TRACE(speed);
        Shown f;
        f.setup.ShowShotVideo = 0;  // the scene alone: no flight paces itself by the puck
        f.setup.SkaterSpeed = static_cast<std::uint8_t>(speed);
        f.w.IcePicture->setVideoSleeps(false);
        std::vector<int> pauses;
        f.w.IcePicture->setSleepNote([&](int ms) {
            if (f.w.IcePicture->drawingShotScene()) pauses.push_back(ms);
        });
        f.s.game->Sides.SideControl = {"", "C", "H"};
        gamescreen::ui::CoachedGame game(f.w, *f.s.game, f.s.league, *f.s.era, f.s.dice, f.s.services,
                                         nullptr, &f.setup);
        game.setTickInterval(0);
        game.seedScreenDice(20261217);
        game.start();
        for (int turn = 0; turn < 400 && !game.gameOver() && pauses.size() < 20; ++turn) {
            game.runUntilHumanTurn();
            if (game.gameOver()) break;
            f.w.CPUCommand->click();
        }
        ASSERT_GE(pauses.size(), 20U);
        for (const int ms : pauses) EXPECT_EQ(ms, 2 * speed);
    }
}

}  // namespace

namespace {

// A goal song that ends after a few checks; the voice notes whether it still played.
struct EndingSong : pelvane::test::RecordingPlayer {
    mutable int checksLeft = 4;
    bool IsPlaying() const override { return checksLeft-- > 0; }
};
struct NotingVoice : pelvane::test::RecordingVoice {
    const EndingSong* song = nullptr;
    std::vector<bool> songPlayedWhenSaid;
    void Speak(const std::string& text, bool purgeFirst) override {
        songPlayedWhenSaid.push_back(song->checksLeft >= 0);
        RecordingVoice::Speak(text, purgeFirst);
    }
};

TEST(PlayPresentationWindow, TheNarratorsSummaryIsSaidOnceTheSoundEffectsHaveEnded) {
    Shown f;
    f.s.game->Sides.SideControl = {"", "C", "H"};
    f.setup.NarratorOn = 1;
    f.setup.NarratorPeriodScores = 1;
    core::ProgramSoundsRecord table;
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, stoppage;
    EndingSong anthem;
    NotingVoice voice;
    voice.song = &anthem;
    gamescreen::GameMedia media({&action, &crowd, &anthem, &stoppage}, &voice,
                                {f.setup, table, f.s.league, translations, f.s.tmp.path()});
    gamescreen::ui::CoachedGame game(f.w, *f.s.game, f.s.league, *f.s.era, f.s.dice, f.s.services, nullptr,
                                     &f.setup);
    game.setTickInterval(0);
    game.setMedia(&media);
    game.start();
    f.s.game->narration.SpokenScoreSummary = " Score after the  first period , Bay 1 , ";
    // The first play shown takes the text along; the song still plays as its lines are shown.
    auto summarySaid = [&voice] {
        for (std::size_t i = 0; i < voice.said.size(); ++i)
            if (voice.said[i].text.find("Score after the") != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    for (int turn = 0; turn < 3 && summarySaid() < 0 && !game.gameOver(); ++turn) {
        game.runUntilHumanTurn();
        if (summarySaid() < 0 && !game.gameOver()) game.key('1');
    }
    const int at = summarySaid();
    ASSERT_GE(at, 0);
    EXPECT_FALSE(voice.songPlayedWhenSaid[static_cast<std::size_t>(at)]);
    EXPECT_TRUE(f.s.game->narration.SpokenScoreSummary.empty());
}

}  // namespace

namespace {

// A coached game whose shown shots fly, the user's turns handed to the computer.
struct PresentedGame {
    Shown f;
    int pictures = 0;
    std::unique_ptr<gamescreen::ui::CoachedGame> game;
    std::function<std::size_t()> sounds;  // what the players have played so far
    std::size_t soundsBeforeWait = 0;     // and had played before the shot's scene came up

    PresentedGame(int humanDelay, int computerDelay) {
        f.setup.ShowShotVideo = 1;
        f.setup.VideoDelayHuman = static_cast<std::uint8_t>(humanDelay);
        f.setup.VideoDelayComputer = static_cast<std::uint8_t>(computerDelay);
        f.w.IcePicture->setVideoSleeps(false);
        QObject::connect(f.w.IcePicture, &gamescreen::ui::RinkView::videoPictureShown,
                         [this] { ++pictures; });
        f.s.game->Sides.SideControl = {"", "C", "H"};
    }
    void start(gamescreen::GameMedia* media = nullptr) {
        game = std::make_unique<gamescreen::ui::CoachedGame>(f.w, *f.s.game, f.s.league, *f.s.era, f.s.dice,
                                                             f.s.services, nullptr, &f.setup);
        game->setTickInterval(0);
        game->seedScreenDice(20261217);
        game->setMedia(media);
        game->start();
    }
    // Ticks the loop until a shot waits to fly (false when the game ended first).
    bool untilShotWaits() {
        for (int i = 0; i < 5000 && !game->gameOver(); ++i) {
            if (game->nextTickMs() < 0) {
                f.w.CPUCommand->click();
                continue;
            }

            soundsBeforeWait = sounds ? sounds() : 0;
            game->tick();
            if (game->shotWaiting()) return true;
        }
        return false;
    }
};

// "Delay Before Viewing Shot": the shot's scene is drawn, then the shot flies after the coach's
// pause on the screen's timer, or, with "Click To Shoot", only once the user clicks the prompt
// or presses any key; the loop holds meanwhile and the video switch is refused.
TEST(PlayPresentationWindow, AShownShotFliesAfterItsDelayOrOnceTheUserClicksOrPressesAKey) {
    struct Case {
        int human, computer;
        bool prompt;
        int ms;
    };
    for (const Case c : {Case{0, 0, false, 0}, Case{3, 3, false, 200}, Case{1, 1, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.human << "/" << c.computer);
        PresentedGame t(c.human, c.computer);
        int optionsChosen = 0;
        QObject::connect(&t.f.w, &GameWindow::optionChosen, [&optionsChosen](int) { ++optionsChosen; });
        t.start();
        for (int shot = 0; shot < 3; ++shot) {
            ASSERT_TRUE(t.untilShotWaits()) << shot;
            EXPECT_EQ(t.f.w.ClickToShootShown(), c.prompt);
            const int before = t.pictures;
            if (c.prompt) {
                EXPECT_EQ(t.f.w.ClickToShootCommand->text(), "Click Or Press Any Key To Shoot");
                for (int k = 0; k < 3; ++k) t.game->tick();
                EXPECT_TRUE(t.game->shotWaiting());
                EXPECT_EQ(t.pictures, before);
                EXPECT_EQ(t.game->nextTickMs(), gamescreen::ScreenWaitService::kHoldCheckMs);
                t.f.w.OptionMenu[1]->trigger();
                EXPECT_EQ(optionsChosen, 0);
                if (shot == 1) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
                    QCoreApplication::sendEvent(&t.f.w, &press);
                } else {
                    t.f.w.ClickToShootCommand->click();
                }
                EXPECT_FALSE(t.f.w.ClickToShootShown());
            } else {
                EXPECT_EQ(t.game->nextTickMs(), c.ms);
            }
            t.game->tick();
            EXPECT_FALSE(t.game->shotWaiting());
            EXPECT_GT(t.pictures, before);  // the flight's steps
        }
    }
}

// In a coached game the shot prompt comes up seen whole and on top, inside the window, at a
// small screen's size and a large one: the lines frame stands in the column beside it.
TEST(PlayPresentationWindow, TheShotPromptOfACoachedGameIsSeenWholeOnASmallAndALargeScreen) {
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        PresentedGame t(1, 1);
        t.f.w.resize(size);
        t.start();
        ASSERT_TRUE(t.untilShotWaits());
        QApplication::processEvents();
        const QPushButton* prompt = t.f.w.ClickToShootCommand;
        ASSERT_TRUE(t.f.w.LinesFrame->isVisible());
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_EQ(prompt->text(), "Click Or Press Any Key To Shoot");
        EXPECT_GE(prompt->height(), prompt->sizeHint().height());
        EXPECT_GE(prompt->width(), prompt->sizeHint().width());
        // Nothing it lies in clips it, and the window holds it whole.
        EXPECT_EQ(prompt->visibleRegion().boundingRect(), prompt->rect());
        const QRect onWindow(prompt->mapTo(&t.f.w, QPoint(0, 0)), prompt->size());
        EXPECT_TRUE(t.f.w.rect().contains(onWindow)) << onWindow.top() << " " << onWindow.bottom();
        // Nothing covers it: the window shows the prompt at its corners and middle.
        for (const QPoint at :
             {onWindow.center(), onWindow.topLeft() + QPoint(2, 2), onWindow.bottomRight() - QPoint(2, 2)})
            EXPECT_EQ(t.f.w.childAt(at), prompt) << at.x() << "," << at.y();
        t.f.w.ClickToShootCommand->click();
        t.game->tick();
        EXPECT_FALSE(t.game->shotWaiting());
    }
}

// The flight plays the shot's sounds on the screen's players; the line plays none of its own
// while the shot waits.
TEST(PlayPresentationWindow, TheShotVideoPlaysItsOwnSounds) {
    PresentedGame t(1, 1);
    t.f.setup.SoundOn = 1;
    t.f.setup.SoundVolume = 80;
    core::ProgramSoundsRecord table;
    core::SetDefaultSoundNames(table);
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, anthem, stoppage;
    gamescreen::GameMedia media({&action, &crowd, &anthem, &stoppage}, nullptr,
                                {t.f.setup, table, t.f.s.league, translations, t.f.s.tmp.path()});
    // The game goes before the players it plays on, however the test ends.
    const auto endGame = qScopeGuard([&t] { t.game.reset(); });
    t.sounds = [&] { return action.played.size() + anthem.played.size(); };
    t.start(&media);
    std::size_t inFlights = 0;
    for (int shot = 0; shot < 4; ++shot) {
        ASSERT_TRUE(t.untilShotWaits());
        t.game->tick();
        EXPECT_EQ(t.sounds(), t.soundsBeforeWait);  // nothing of the line while the shot waits
        t.f.w.ClickToShootCommand->click();
        const std::size_t waited = t.sounds();
        t.game->tick();
        inFlights += t.sounds() - waited;
    }
    EXPECT_GT(inFlights, 0U);
}

}  // namespace

namespace {

// A narrated line holding a name with markup characters shows as written in the panel and the
// log: the panel's labels once read "Nord\xC3\xA9 & <i>" as markup and set the rest in italics.
TEST(PlayPresentationWindow, NamesWithMarkupCharactersShowAsWritten) {
    Shown f;
    engine::Game& g = *f.s.game;
    g.pbp.ClearPlayLines();
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Shot by <b>Al Nord\xE9 & <i>";
    const PlayPresentation p =
        gamescreen::PresentPlay(g, f.s.league, gamescreen::PresentationSettingsOf(&f.setup), 0, 24);
    f.w.ClearPbpPanel();
    for (const auto& line : p.lines) f.w.ShowPresentedLine(line);
    QLabel* row = f.w.PbpLabel[0];
    EXPECT_EQ(row->text().toStdString(), " Shot by <b>Al Nord\xC3\xA9 & <i>");
    EXPECT_EQ(row->textFormat(), Qt::PlainText);
}

}  // namespace

namespace {

// Before a play's lines: the header line names how the play began and the clock the board holds
// from before it (its lines have not been shown), the
// banner takes the play-call prompt's place, the play calls are covered, and the pause row that
// ended the play before goes (only when it is the last row shown).
TEST(PlayPresentationWindow, APlayStartsWithItsHeadlineTheClockAndTheBanner) {
    Shown f;
    engine::Game& g = *f.s.game;
    gamescreen::PlayPresenter presenter;
    f.s.services.presenter = &presenter;
    f.setup.ViewComputerPlays = 1;  // the sample game's two computer sides are watched
    f.s.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[2])].City = "<b>Al Nord\xE9 & <i>";
    const std::vector<std::string> before = {"..", "Zo\xEB O'Brien, \"Jr\" wide", ".."};
    f.w.ClearPbpPanel();
    for (std::size_t r = 0; r < before.size(); ++r) {
        gamescreen::PresentedLine line;
        line.row = static_cast<int>(r);
        line.text = " " + before[r];
        f.w.ShowPresentedLine(line);
    }
    g.flow.CallSituation = engine::Word::NeutralZone;
    g.flow.PlayCall = g.flow.LastPlayCall = engine::Word::Shoot;
    g.driver.OpeningPuckSide = 2;
    g.driver.ShownPlayPotential = 5.66;
    g.resolution.StrengthSuffix.clear();
    g.clock.CurrentPeriod = 2;
    g.clock.PeriodSecondsLeft = 754;
    g.clock.PlayTime = 11;
    g.pbp.ClearPlayLines();
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Shot by <b>Al Nord\xE9 & <i>";
    engine::GameContext c = f.s.ctx(&f.setup);
    c.presenter.ShowPlayResult(c);
    const auto step = presenter.NextStep();
    ASSERT_TRUE(step && step->startsPlay);
    f.w.ClockLabel->setText(" 12:45 ");
    f.w.ShowPlayStart(*step->play);

    EXPECT_EQ(f.w.PbpHeader->text().toStdString(), " <b>Al Nord\xC3\xA9 & <i> - SHOOT (5.7)");
    EXPECT_EQ(f.w.PbpHeader->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.w.ExtraPbpHeader->text().toStdString(), "12:45   ");
    EXPECT_GE(f.w.ExtraPbpHeader->geometry().right(), f.w.PbpHeader->geometry().right());
    EXPECT_EQ(f.w.PlayCallLabel->text().toStdString(), "***  Play-By-Play  ***");
    EXPECT_EQ(f.w.PlayCallLabel->font().family().toStdString(), "Arial");
    EXPECT_EQ(f.w.PlayCallLabel->styleSheet(),
              platform::qt::colourStyle(platform::colours::White, platform::colours::Black));
    EXPECT_TRUE(f.w.HidePicture->isVisible());
    EXPECT_FALSE(f.w.PlayPotentialLabel->isVisible());
    EXPECT_TRUE(f.rowShown(0));  // a pause row under a row of text stays
    EXPECT_TRUE(f.rowShown(1));
    EXPECT_FALSE(f.rowShown(2));

    // The play's end uncovers the play calls; a power play's headline names its strength.
    f.w.ShowPlayEnd(*step->play);
    EXPECT_FALSE(f.w.HidePicture->isVisible());
    g.resolution.StrengthSuffix = " - Power Play";
    g.flow.CallSituation = engine::Word::DefenseZone;
    g.pbp.ClearPlayLines();
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "..";
    c.presenter.ShowPlayResult(c);
    std::optional<gamescreen::PresentStep> next;
    while ((next = presenter.NextStep()) && !next->startsPlay) {
    }
    ASSERT_TRUE(next);
    f.w.ShowPlayStart(*next->play);
    EXPECT_EQ(f.w.PbpHeader->text().toStdString(), " <b>Al Nord\xC3\xA9 & <i>  - Power Play");
}

}  // namespace

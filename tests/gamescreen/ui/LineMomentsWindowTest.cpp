#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <memory>

#include "core/Dice.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/video/ShotLog.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/WindowPictures.h"

// What the game window changes at a given line of a shown play, beside the line itself: the
// lineup of a side whose penalized skater comes back, and the clock of a shot as its scene is
// drawn.
// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace line_moments_window_test {

namespace {

using engine::Word;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// A watched sample-league game in the window with seeded dice, played a tick at a time.
struct Watched {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    std::unique_ptr<CoachedGame> game;
    platform::qt::ScopedScriptedDialogs dialogs;  // the "Game Over" box

    Watched(std::uint64_t seed, bool shotVideo) : s(seed) {
        engine::Game& g = *s.game;
        g.Sides.SideControl = {"", "C", "C"};
        g.modes.WatchingComputerGame = true;
        setup.ViewComputerPlays = 1;
        setup.ShowPregameLineups = 0;
        setup.ShowShotVideo = shotVideo ? 1 : 0;
        setup.VideoDelayHuman = 0;
        setup.VideoDelayComputer = 0;
        w.IcePicture->setVideoSleeps(false);
        game = std::make_unique<CoachedGame>(w, g, s.league, *s.era, s.dice, s.services, nullptr, &setup);
        game->setTickInterval(0);
        game->seedScreenDice(20261230);
        game->modalHook = [](QDialog&) {};
        w.resize(1300, 850);
        w.show();
        game->start();
    }
    engine::Game& g() { return *s.game; }
    void move() {
        if (game->nextTickMs() >= 0 || game->presenting())
            game->tick();
        else if (w.PauseCommand->isVisible() && w.PauseCommand->text() == "Start")
            w.PauseCommand->click();
        else
            w.CPUCommand->click();
    }
    // A lineup cell as the window shows it.
    QString cellText(int side, int row, int column) const {
        const QTableWidgetItem* item = w.TeamGrid[static_cast<std::size_t>(side)]->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    std::string cell(int side, int row, int column) const {
        return cellText(side, row, column).toStdString();
    }
    // The lineup rows 1..5 of a side that name a player.
    int filledRows(int side) const {
        int n = 0;
        for (int p = 1; p <= 5; ++p) {
            const std::string name = platform::TrimSpaces(cell(side, p, 1));
            if (!name.empty() && name.find_first_not_of('-') != std::string::npos) ++n;
        }
        return n;
    }
    // The side and the player a line names by his short name; side 0 none.
    std::pair<int, const core::PlayerRecord*> named(const std::string& name) {
        for (int side = 1; side <= 2; ++side)
            for (const core::PlayerRecord& p : g().Sides.SidePlayers[static_cast<std::size_t>(side)])
                if (!name.empty() && platform::TrimSpaces(p.ShortName) == name) return {side, &p};
        return {0, nullptr};
    }
};

// A penalty ends while the puck is in play and the skater steps back on: from that line the
// lineup of his side, which showed the four the play began with, shows its five again, the
// returning skater at centre by his last name, each with his energy. (The lineup otherwise keeps the play's
// starting skaters until the play has been shown.)
TEST(LineMomentsWindow, ASideMadeWholeShowsItsFullUnitFromTheLineItsSkaterReturns) {
    Watched f(2110, false);
    const QRegularExpression back("^ (.+) is back on the ice \\((.+)\\)$");
    const QRegularExpression energy("^[0-9]+!?  $");
    std::array<int, 3> filledBefore{0, f.filledRows(1), f.filledRows(2)};
    int shownLines = 0, returns = 0;
    for (int n = 0; returns < 2; ++n) {
        ASSERT_LT(n, 40000) << "no skater came back from the box to make his side whole";
        ASSERT_FALSE(f.game->gameOver()) << "no skater came back from the box to make his side whole";
        f.move();
        for (; shownLines < f.w.ReplayList->count(); ++shownLines) {
            const QRegularExpressionMatch m = back.match(f.w.ReplayList->item(shownLines)->text());
            if (!m.hasMatch()) continue;
            const std::string name = m.captured(1).toStdString();
            const auto [side, player] = f.named(name);
            ASSERT_NE(side, 0) << name;
            if (filledBefore[static_cast<std::size_t>(side)] != 4) continue;  // not yet whole
            SCOPED_TRACE(name);
            ++returns;
            EXPECT_EQ(f.filledRows(side), 5);
            EXPECT_EQ(f.cell(side, 2, 0), "C");
            EXPECT_EQ(f.cell(side, 2, 1), platform::qt::fromRecordText(player->LastName).toStdString());
            for (int p = 1; p <= 5; ++p)
                EXPECT_TRUE(energy.match(f.cellText(side, p, 2)).hasMatch())
                    << p << " [" << f.cell(side, p, 2) << "]";
            if (returns == 1) pelvane::test::SaveWindowPicture(f.w, "window-unit-back");
        }
        filledBefore = {0, f.filledRows(1), f.filledRows(2)};
    }
    // A place nobody fills reads dashes across; a name is shown as stored, markup and all.
    namespace markup = pelvane::test::markup;
    gamescreen::PresentedLine line;
    line.line = 1;
    line.unitBack.side = 1;
    line.unitBack.rows[1] = {7, markup::kLast2, 80};
    line.unitBack.rows[3] = {9, markup::kLast1, 79};
    f.w.ShowPresentedLine(line);
    const std::string dashes(99, '-');
    struct Row {
        int p;
        std::string code, name, energy;
    };
    for (const Row& r : {Row{1, "LW", "Nord\xC3\xA9 & <i>", "80  "}, Row{2, dashes, dashes, dashes},
                         Row{3, "RW", markup::kLast1, "79!  "}}) {
        EXPECT_EQ(f.cell(1, r.p, 0), r.code) << r.p;
        EXPECT_EQ(f.cell(1, r.p, 1), r.name) << r.p;
        EXPECT_EQ(f.cell(1, r.p, 2), r.energy) << r.p;
    }
}

// The clock of a shot as its scene is drawn, on the board and the header over the lines:
// minutes and seconds from a minute up, seconds and the clock's tenths under it; a shot logged
// with no time leaves both as they were.
TEST(LineMomentsWindow, AShotsSceneShowsTheShotsClock) {
    struct Case {
        int seconds;
        int tenths;
        const char* shown;
    };
    for (const Case c : {Case{45, 3, "45.3"}, Case{65, 0, "1:05"}, Case{7, 0, "07.0"}, Case{725, 4, "12:05"},
                         Case{60, 9, "1:00"}, Case{0, 5, "3:21"}}) {
        SCOPED_TRACE(c.seconds);
        pelvane::test::QtTestAppMember app;
        pelvane::test::SampleGame s;
        core::SetupRecord setup;
        GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
        w.resize(1300, 850);
        w.show();
        engine::Game& g = *s.game;
        w.RefreshGameScreen(g);
        w.ClockLabel->setText("3:21");
        w.ExtraPbpHeader->setText("3:21");
        gamescreen::ShotLog shots;
        shots.VideoLines[1] = 1;
        shots.Sides[1] = 1;
        shots.ShooterSlots[1] = g.ice.OnIceSlots[1][2];
        shots.Results[1] = Word::Save;
        shots.Situations[1] = Word::OffenseZone;
        shots.Calls[1] = Word::Shoot;
        shots.Ranges[1] = 3;
        shots.ClockSeconds[1] = c.seconds;
        g.clock.ClockTenths = c.tenths;
        g.modes.ZoomTarget = Word::None;
        g.marks.PlayStartSides = {1, 2};
        g.marks.PreviousOnIce = g.ice.OnIceSlots;
        g.resolution.StartSituation = Word::OffenseZone;
        core::Dice dice(5);
        ASSERT_EQ(w.DrawShotVideoScene(g, shots, 1, dice), 1);
        EXPECT_EQ(w.ClockLabel->text().toStdString(), c.shown);
        EXPECT_EQ(w.ExtraPbpHeader->text().toStdString(), c.shown);
        if (c.seconds == 725) pelvane::test::SaveWindowPicture(w, "window-shot-clock");
    }
}

// Seconds of a board clock: "m:ss" or "ss.t"; -1 for anything else.
int clockSeconds(const QString& text) {
    static const QRegularExpression minutes("^([0-9]+):([0-5][0-9])$"), seconds("^([0-5][0-9])\\.[0-9]$");
    if (const auto m = minutes.match(text); m.hasMatch())
        return m.captured(1).toInt() * 60 + m.captured(2).toInt();
    if (const auto m = seconds.match(text); m.hasMatch()) return m.captured(1).toInt();
    return -1;
}

// In a watched game with the shot video on, while each shot's scene waits to fly the board and
// the header read the time of the shot: within the play, from the clock the board held before
// it down to the game's clock after it; over a stretch of plays the shots' times are seen.
TEST(LineMomentsWindow, WhileAShotWaitsToFlyTheBoardReadsItsTime) {
    Watched f(2111, true);
    int shots = 0, shotTimes = 0;
    QString rest = f.w.ClockLabel->text();  // the clock the board holds through a play
    for (int n = 0; shots < 12; ++n) {
        ASSERT_LT(n, 40000);
        ASSERT_FALSE(f.game->gameOver());
        f.move();
        if (!f.w.scoreboardHeld || !f.w.scoreboardHeld()) rest = f.w.ClockLabel->text();
        if (!f.game->shotWaiting()) continue;
        ++shots;
        const QString shown = f.w.ClockLabel->text();
        EXPECT_EQ(f.w.ExtraPbpHeader->text(), shown);
        const int at = clockSeconds(shown), before = clockSeconds(rest);
        ASSERT_GE(at, 0) << shown.toStdString();
        if (before >= 0) {
            EXPECT_LE(at, before) << shown.toStdString() << " " << rest.toStdString();
        }
        EXPECT_GE(at, f.g().clock.PeriodSecondsLeft) << shown.toStdString();
        if (shown != rest) ++shotTimes;
    }
    EXPECT_GT(shotTimes, 0) << "no shot showed its own time";
}

}  // namespace

}  // namespace line_moments_window_test

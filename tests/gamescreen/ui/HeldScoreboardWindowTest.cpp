#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>

#include "engine/game/StoredFlags.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/panels/PenaltyClocks.h"
#include "gamescreen/rink/ZoomChoice.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SeenMessages.h"

namespace gamescreen {
// Read in a failure as the board reads.
inline void PrintTo(const BoardFigures& f, std::ostream* os) {
    *os << f.scores[1] << "-" << f.scores[2] << " " << f.shots[1] << "/" << f.shots[2] << " P" << f.period
        << " " << f.clock;
}
}  // namespace gamescreen

namespace {

using gamescreen::BoardFigures;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// A sample-league game in the window with seeded dice, both clubs' names carrying markup and
// accents. `control` says who coaches each side; a watched computer game is started at once.
struct Board {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    std::unique_ptr<CoachedGame> game;
    platform::qt::ScopedScriptedDialogs dialogs;  // the "Game Over" box

    Board(std::uint64_t seed, core::PerSide<std::string> control, bool shotVideo, int periodMinutes = 0)
        : s(seed) {
        namespace markup = pelvane::test::markup;
        engine::Game& g = *s.game;
        g.Sides.SideControl = control;
        // As the game's start would have found it with these sides: a computer game is watched.
        g.modes.WatchingComputerGame =
            engine::IsComputerSide(g.Sides, 1) && engine::IsComputerSide(g.Sides, 2);
        s.team(1).City = markup::kFirst2 + " " + markup::kLast2;
        s.team(2).City = markup::kCity;
        if (periodMinutes > 0) {
            s.league.Rules.LeagueRules.PeriodFormat[1] = static_cast<std::int16_t>(periodMinutes);
            g.clock.PeriodSecondsLeft = periodMinutes * 60;
        }
        setup.ViewComputerPlays = 1;
        setup.ShowPregameLineups = 0;
        setup.ShowShotVideo = shotVideo ? 1 : 0;
        setup.VideoDelayHuman = 0;
        setup.VideoDelayComputer = 0;
        w.IcePicture->setVideoSleeps(false);
        game = std::make_unique<CoachedGame>(w, g, s.league, *s.era, s.dice, s.services, nullptr, &setup);
        game->setTickInterval(0);
        game->seedScreenDice(20261228);
        game->modalHook = [](QDialog&) {};
        // The clock as each shot scene of the play shows it: the time of that shot.
        QObject::connect(w.IcePicture, &gamescreen::ui::RinkView::videoPictureShown, w.IcePicture,
                         [this] { shotClocks.insert(w.ClockLabel->text().toStdString()); });
        w.resize(1300, 850);
        w.show();
        game->start();
    }
    engine::Game& g() { return *s.game; }
    std::set<std::string> shotClocks;
    // What the board shows.
    BoardFigures shown() const {
        BoardFigures f;
        for (std::size_t side = 1; side <= 2; ++side) {
            f.scores[side] = w.ScoreLabel[side]->text().toStdString();
            f.shots[side] = w.ShotsLabel[side]->text().toStdString();
        }
        f.period = w.PeriodLabel->text().toStdString();
        f.clock = w.ClockLabel->text().toStdString();
        return f;
    }
    // What the game holds.
    BoardFigures game_() { return gamescreen::BoardFiguresOf(g(), s.league); }
    // The strength under the board, the side whose power-play label shows (0: none) and the
    // penalty clocks shown.
    std::string strength() const {
        int pp = 0;
        for (int side = 1; side <= 2; ++side)
            if (w.PowerPlayLabel[static_cast<std::size_t>(side)]->isVisibleTo(&w)) pp = side;
        std::string text = w.IceStatusLabel->text().toStdString() + " PP" + std::to_string(pp);
        for (const QLabel* clock : w.PenaltyBoxLabel)
            if (clock != nullptr && clock->isVisibleTo(&w)) text += " [" + clock->text().toStdString() + "]";
        return text;
    }
    // The same as the last redraw's model gives them.
    std::string strengthDrawn() const {
        const gamescreen::GameScreenModel& m = w.shownModel();
        std::string text = platform::qt::fromRecordText(m.scoreboard.strength).toStdString() + " PP" +
                           std::to_string(m.powerPlay.side);
        for (int side = 1; side <= 2; ++side)
            for (const std::string& clock : gamescreen::PenaltyClockCaptions(*s.game, side))
                text += " [" + platform::qt::fromRecordText(clock).toStdString() + "]";
        return text;
    }
    int goals() { return g().score.SideScores[1] + g().score.SideScores[2]; }
    // Where the game ended: the time a sudden-death goal left, "0:00" when the time ran out.
    std::string endClock() {
        return g().clock.PeriodSecondsLeft > 0 && g().flow.PlaySituation != engine::Word::Shootout
                   ? platform::TrimSpaces(gamescreen::ClockText(g()))
                   : std::string("0:00");
    }
    bool held() const { return w.scoreboardHeld && w.scoreboardHeld(); }
    // What the board shows while a play is held, read against what it held: the clock a line
    // marked as it ended the period ("0.00") or called the last minute ("1.00"), or the time of
    // a shot whose scene has been shown, stands for the held clock (and is counted in `marks`,
    // a shot's as "shot").
    std::map<std::string, int> marks;
    BoardFigures heldShown(const BoardFigures& held) {
        BoardFigures f = shown();
        if (f.clock == "0.00" || f.clock == "1.00") {
            ++marks[f.clock];
            f.clock = held.clock;
        } else if (f.clock != held.clock && shotClocks.contains(f.clock)) {
            ++marks["shot"];
            f.clock = held.clock;
        }
        return f;
    }
    // One move of the game: where the loop rests, "Start" of a watched game, the "1-Continue"
    // that the computer's shootout shooter waits on for the other side's user, or the user's
    // "CPU"; else a tick.
    void move() {
        if (game->nextTickMs() >= 0 || game->presenting())
            game->tick();
        else if (w.PauseCommand->isVisible() && w.PauseCommand->text() == "Start")
            w.PauseCommand->click();
        else if (w.PenaltyShootoutContinuePicture->isVisible())
            w.PenaltyShootoutContinueCommand->click();
        else if (w.ShootOutPlayCallPicture->isVisible())  // the user's own attempt: "CPU" idles
            w.ShootOutCommand->click();
        else if (w.PenaltyShotPlayCallPicture->isVisible())
            w.PenaltyShotCommand->click();
        else
            w.CPUCommand->click();
    }
};

// A goal play on the coached path (the user's "CPU" calls every play) and on the watched path
// (two computer sides): once the play is resolved the board still shows the score, shots,
// period and clock from before it, while its lines are written and while its shot waits to fly
// and flies, and under the result word; only at the play's end does it show the goal, and then
// exactly what the game holds.
TEST(HeldScoreboardWindow, AGoalReachesTheBoardOnlyAfterItsLinesAndItsShotHaveBeenShown) {
    struct Case {
        const char* what;
        std::uint64_t seed;
        core::PerSide<std::string> control;
    };
    const Case cases[] = {
        {"coached", 2026, {"", "H", "H"}},
        {"watched", 2031, {"", "C", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board f(c.seed, c.control, true);
        BoardFigures before = f.shown();
        int goalsBefore = f.goals();
        int moves = 0;
        // Until a decision has resolved a goal the window has not shown yet.
        while (!(f.goals() > goalsBefore && f.held())) {
            ASSERT_LT(++moves, 3000) << "no goal";
            ASSERT_FALSE(f.game->gameOver());
            if (!f.held()) {
                before = f.shown();
                goalsBefore = f.goals();
            }
            f.move();
        }
        const BoardFigures after = f.game_();
        ASSERT_NE(after.scores, before.scores);
        // Before its lines: the decision's redraw left the board as it stood.
        EXPECT_EQ(f.shown(), before);
        EXPECT_FALSE(f.w.FinalScoreLabel->isVisible());
        bool flew = false;
        bool resultSeen = false;
        while (f.held()) {
            ASSERT_LT(++moves, 6000);
            f.game->tick();
            if (f.game->shotWaiting()) {
                flew = true;
                EXPECT_EQ(f.heldShown(before), before) << "while the shot waits to fly";
            }
            if (!f.held()) break;
            if (f.w.PbpStatLabel->isVisible() && f.w.PbpStatLabel->text().trimmed() == "Goal")
                resultSeen = true;
            EXPECT_EQ(f.heldShown(before), before);
        }
        EXPECT_TRUE(flew) << "no shot flew in the goal's play";
        EXPECT_GT(f.marks["shot"], 0) << "no shot's time showed while its scene stood";
        EXPECT_TRUE(resultSeen) << "the board moved before the play's result was shown";
        EXPECT_EQ(f.shown(), after);
        EXPECT_EQ(f.shown(), f.game_());
    }
}

// The play-by-play log under the lines grid, in a watched game whose shots wait for the user's
// click: whatever stage a play stands at, the log holds exactly the lines the panel has shown,
// play after play; while a shot waits for the click its last line is the shot's, not the save,
// miss or goal after it.
TEST(HeldScoreboardWindow, TheLogHoldsOnlyTheLinesThePanelHasShown) {
    Board f(2031, {"", "C", "C"}, true);
    f.setup.VideoDelayComputer = 1;  // "Click To Shoot"
    auto lines = [](const QStringList& all) {
        QStringList kept;
        for (const QString& line : all)
            if (!line.trimmed().isEmpty()) kept << line.trimmed();
        return kept.join('\n').toStdString();
    };
    auto shown = [&] {
        QStringList all;
        for (int i = 0; i < f.w.ReplayList->count(); ++i) all << f.w.ReplayList->item(i)->text();
        return lines(all);
    };
    int waits = 0;
    for (int n = 0; waits < 4; ++n) {
        ASSERT_LT(n, 20000) << "no shot waited";
        ASSERT_FALSE(f.game->gameOver());
        f.move();
        ASSERT_EQ(lines(f.w.PlayByPlay->toPlainText().split('\n')), shown()) << "move " << n;
        if (!f.w.ClickToShootShown()) continue;
        ++waits;
        // The shot's line ends the log, as it ends the panel; no result is shown yet.
        EXPECT_EQ(f.w.PlayByPlay->toPlainText().split('\n').back().toStdString(),
                  f.w.ReplayList->item(f.w.ReplayList->count() - 1)->text().trimmed().toStdString());
        EXPECT_FALSE(f.w.PbpStatLabel->isVisible());
        f.w.ClickToShootCommand->click();
    }
}

// Whole short games played on play by play, watched (one decided in overtime, one in a
// shootout) and coached by the user's "CPU": while
// a play is being shown the board keeps what it showed before it, and whenever no play is left
// to show it shows the game's score, shots, period and clock, up to the final horn (and the
// final score under the play box only then).
TEST(HeldScoreboardWindow, AfterEveryPlayOfAWholeGameTheBoardShowsTheGame) {
    struct Case {
        const char* what;
        std::uint64_t seed;
        core::PerSide<std::string> control;
        bool shootout;
        bool timeLeft;  // a goal ended the game before its period's end
    };
    const Case cases[] = {
        {"watched, overtime", 2140, {"", "C", "C"}, false, true},
        {"watched, shootout", 2148, {"", "C", "C"}, true, false},
        {"coached", 2138, {"", "H", "H"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board f(c.seed, c.control, false, 2);
        BoardFigures rest = f.shown();
        std::string strengthRest = f.strength();
        int plays = 0, strengthChanges = 0;
        bool wasHeld = false;
        for (int n = 0; !f.game->gameOver(); ++n) {
            ASSERT_LT(n, 20000);
            f.move();
            if (f.held()) {
                wasHeld = true;
                ASSERT_EQ(f.heldShown(rest), rest) << "play " << plays;
                // The header over the lines reads the board's clock (it is empty until the
                // game's first play).
                const QString header = f.w.ExtraPbpHeader->text().trimmed();
                if (!header.isEmpty()) {
                    ASSERT_EQ(header, f.w.ClockLabel->text()) << "play " << plays;
                }
                ASSERT_EQ(f.strength(), strengthRest) << "play " << plays;
                ASSERT_FALSE(f.w.FinalScoreLabel->isVisible());
                continue;
            }
            if (wasHeld) ++plays;
            wasHeld = false;
            f.shotClocks.clear();
            ASSERT_EQ(f.shown(), f.game_()) << "after play " << plays;
            ASSERT_EQ(f.strength(), f.strengthDrawn()) << "after play " << plays;
            if (f.strength() != strengthRest) ++strengthChanges;
            rest = f.shown();
            strengthRest = f.strength();
        }
        EXPECT_GT(plays, 10);
        EXPECT_GT(strengthChanges, 0) << "no penalty changed the strength";
        EXPECT_GT(f.marks["0.00"], 0) << "no period's end showed on the clock";
        EXPECT_GT(f.marks["1.00"], 0) << "no last minute showed on the clock";
        EXPECT_EQ(f.g().flow.ShootoutRound >= 2, c.shootout);
        EXPECT_FALSE(f.held());
        EXPECT_EQ(f.shown(), f.game_());
        EXPECT_EQ(f.shown().clock, f.endClock());
        EXPECT_EQ(f.shown().clock != "0:00", c.timeLeft) << f.shown().clock;
        EXPECT_TRUE(f.w.FinalScoreLabel->isVisible());
    }
}

// Whole short watched games (the computer's last decision ends the game, in overtime or in a
// shootout): the "Game Over" box comes once, after the game's last play has been shown to its
// "Game Over" line and its shots have waited for the user's click, and after the last period's
// recap, with the board at the final score and clock; the game is finished only once the box
// has been closed.
TEST(HeldScoreboardWindow, TheGameOverBoxComesAfterTheLastPlayHasBeenShown) {
    struct Case {
        const char* what;
        std::uint64_t seed;
        core::PerSide<std::string> control;
    };
    const Case cases[] = {
        {"watched, overtime", 2036, {"", "C", "C"}},
        {"watched, shootout", 2066, {"", "C", "C"}},
    };
    // Counts the shot prompt's showings, each of which must wait for its click.
    struct Showings : QObject {
        int shown = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++shown;
            return false;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board f(c.seed, c.control, true, 2);
        f.setup.VideoDelayHuman = f.setup.VideoDelayComputer = 1;  // "Click To Shoot"
        Showings prompts;
        f.w.ClickToShootCommand->installEventFilter(&prompts);
        pelvane::test::SeenMessages boxes;
        int gameOverBoxes = 0, clicks = 0, finished = 0;
        QObject::connect(f.game.get(), &CoachedGame::finished, [&] { ++finished; });
        // The last period's recap comes first, then the box.
        f.setup.ShowPeriodRecaps = 1;
        std::vector<std::string> shown;
        f.game->modalHook = [&](QDialog& d) { shown.push_back(d.objectName().toStdString()); };
        boxes.seen = [&](const QString& text) {
            if (text != "Game Over") return;
            ++gameOverBoxes;
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), "HkPeriodRecap");
            EXPECT_FALSE(f.held());
            EXPECT_EQ(finished, 0) << "the game was let go before its box";
            EXPECT_FALSE(f.w.ClickToShootShown());
            int last = f.w.ReplayList->count() - 1;
            while (last > 0 && f.w.ReplayList->item(last)->text().startsWith("----")) --last;
            EXPECT_EQ(f.w.ReplayList->item(last)->text().trimmed().toStdString(), "Game Over");
            EXPECT_EQ(f.shown(), f.game_());
            EXPECT_EQ(f.shown().clock, f.endClock());
        };
        for (int n = 0; !f.game->gameOver(); ++n) {
            ASSERT_LT(n, 40000);
            if (f.w.ClickToShootShown()) {
                EXPECT_EQ(gameOverBoxes, 0) << "a shot waits after the game's end";
                ++clicks;
                f.w.ClickToShootCommand->click();
                continue;
            }
            f.move();
        }
        EXPECT_EQ(gameOverBoxes, 1);
        EXPECT_EQ(finished, 1);
        EXPECT_GT(clicks, 3);
        EXPECT_EQ(prompts.shown, clicks) << "a shot went on without its click";
        EXPECT_EQ(f.g().flow.ShootoutRound >= 2, std::string(c.what).ends_with("shootout"));
    }
}

// The line over the play-call panel across every play of a short game, coached by the user's
// "CPU" and watched: the redraw that sets up the next decision comes before the play's lines,
// so while the play is held the line keeps what it showed before the play, and once the play
// has begun the play-by-play banner; at the play's end it shows the next decision's own
// prompt (a computer side's open-play decision has none and leaves the banner). The decision's
// potential line waits with it.
TEST(HeldScoreboardWindow, TheNextDecisionsPromptWaitsForThePlayBeforeIt) {
    struct Case {
        const char* what;
        std::uint64_t seed;
        core::PerSide<std::string> control;
    };
    const Case cases[] = {
        {"coached", 2032, {"", "H", "H"}}, {"watched", 2032, {"", "C", "C"}},
        {"coached", 2035, {"", "H", "H"}}, {"watched", 2035, {"", "C", "C"}},
        {"coached", 2036, {"", "H", "H"}}, {"watched", 2036, {"", "C", "C"}},
        {"coached", 2037, {"", "H", "H"}}, {"watched", 2037, {"", "C", "C"}},
        {"coached", 2038, {"", "H", "H"}}, {"watched", 2038, {"", "C", "C"}},
    };
    const QString banner = QStringLiteral("***  Play-By-Play  ***");
    // A case that goes wrong stops there; the next case still runs.
    for (const Case& c : cases)
        [&] {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.seed));
            Board f(c.seed, c.control, false, 2);
            QString rest = f.w.PlayCallLabel->text();
            int plays = 0, changed = 0, faceoffs = 0;
            bool wasHeld = false, linesBegun = false;
            for (int n = 0; !f.game->gameOver(); ++n) {
                ASSERT_LT(n, 20000);
                f.move();
                const QString now = f.w.PlayCallLabel->text();
                if (f.held()) {
                    // Before the play's first line nothing of the next decision shows; afterwards
                    // the banner stands over the lines.
                    if (!linesBegun && now != banner) {
                        ASSERT_EQ(now.toStdString(), rest.toStdString())
                            << "before the lines of play " << plays;
                    }
                    linesBegun = linesBegun || now == banner;
                    if (linesBegun) {
                        ASSERT_EQ(now.toStdString(), banner.toStdString()) << "during play " << plays;
                        // The next decision's potential waits with its prompt.
                        ASSERT_TRUE(f.w.LinePotentialLabel->isHidden()) << "during play " << plays;
                    }
                    wasHeld = true;
                    continue;
                }
                if (wasHeld) {
                    ++plays;
                    // The play's end, before anything else is drawn.
                    const std::optional<gamescreen::ColouredText>& prompt = f.w.shownModel().playCallPrompt;
                    const QString next = prompt ? platform::qt::fromRecordText(prompt->text) : banner;
                    ASSERT_EQ(now.toStdString(), next.toStdString()) << "after play " << plays;
                    ASSERT_EQ(!f.w.LinePotentialLabel->isHidden(),
                              f.w.shownModel().playPotentialShown &&
                                  f.g().flow.PlaySituation != engine::Word::Shootout)
                        << "after play " << plays;
                    if (next != banner && next != rest) ++changed;
                    if (next.startsWith(QStringLiteral("Faceoff - "))) ++faceoffs;
                }
                wasHeld = false;
                linesBegun = false;
                rest = now;
            }
            EXPECT_GT(plays, 10);
            EXPECT_GT(faceoffs, 0);
            if (c.control[1] == "H") {
                EXPECT_GT(changed, 5);
            }
        }();
}

// Seconds of a board clock reading "m:ss".
int clockSeconds(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return -1;
    return std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
}

// A zoom plays on unseen; the play it stops on is shown from the board as the play before it
// left it (not from where the zoom began), and the board then shows the game at the stop.
TEST(HeldScoreboardWindow, ThePlayAZoomStopsOnStartsFromTheBoardTheZoomLeft) {
    Board f(31, {"", "C", "H"}, false);
    ASSERT_EQ(f.game->runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    ASSERT_EQ(f.game->zoom(0), gamescreen::GameCoach::ZoomStart::Started);  // 10:00 left in the 1st
    bool stopPlayHeld = false;
    for (int n = 0; f.game->lastStep() != gamescreen::CoachStep::Stopped; ++n) {
        ASSERT_LT(n, 3000) << "the zoom does not stop";
        f.game->tick();
        if (f.g().modes.ZoomTarget != engine::Word::None || !f.held()) continue;
        stopPlayHeld = true;
        // One play's time above the game's clock, not the zoom's whole way.
        const int shown = clockSeconds(f.shown().clock);
        const int now = f.g().clock.PeriodSecondsLeft;
        EXPECT_GT(shown, now);
        EXPECT_LE(shown - now, 60) << f.shown().clock;
        EXPECT_EQ(f.shown().period, "1");
    }
    EXPECT_TRUE(stopPlayHeld);
    EXPECT_FALSE(f.held());
    EXPECT_EQ(f.shown(), f.game_());
    EXPECT_LE(f.g().clock.PeriodSecondsLeft, 600);
}

// Two plays handed over in one go (each with a goal): the board keeps its figures through the
// first play's lines, shows what the first play left once it is over (not the second play's
// goal), and the game as it stands only once the second play is over.
TEST(HeldScoreboardWindow, TwoPlaysQueuedTogetherEachReachTheBoardAtTheirOwnEnd) {
    Board f(2026, {"", "H", "H"}, false);
    ASSERT_EQ(f.game->runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    engine::GameContext& ctx = f.game->context();
    engine::Game& g = f.g();
    const BoardFigures before = f.shown();
    ASSERT_EQ(before, f.game_());
    auto handOver = [&](const std::string& name, int side) {
        g.pbp.ClearPlayLines();
        for (int n = 1; n <= 3; ++n)
            g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = name + " " + std::to_string(n);
        ++g.score.SideScores[static_cast<std::size_t>(side)];
        ctx.presenter.ShowPlayResult(ctx);
        return f.game_();
    };
    const BoardFigures first = handOver("First play", 1);
    const BoardFigures second = handOver("Second play", 2);
    ASSERT_NE(first, second);
    auto logged = [&](const char* line) {
        return !f.w.ReplayList->findItems(line, Qt::MatchContains).isEmpty();
    };
    EXPECT_TRUE(f.held());
    EXPECT_EQ(f.shown(), before);
    // A redraw for the decision after both plays: its prompt waits for the second play's end,
    // past the first's, where the banner still stands.
    const QString prompt = f.w.PlayCallLabel->text();
    ASSERT_TRUE(prompt.endsWith(QStringLiteral(" zone.")) || prompt.endsWith(QStringLiteral("changes.")))
        << prompt.toStdString();
    f.w.RefreshGameScreen(g);
    const std::string banner = "***  Play-By-Play  ***";
    bool firstShown = false;
    for (int n = 0; f.game->presenting(); ++n) {
        ASSERT_LT(n, 200);
        f.game->tick();
        if (logged("First play 1") && f.held()) {
            EXPECT_EQ(f.w.PlayCallLabel->text().toStdString(), banner);
        }
        const BoardFigures now = f.shown();
        if (!logged("First play 3") || now == before) {
            EXPECT_EQ(now, before);
            EXPECT_FALSE(firstShown) << "the board went back";
        } else if (now == first) {
            // It changes at the first play's end, before the second play's first line.
            if (!firstShown) {
                EXPECT_FALSE(logged("Second play 1"));
            }
            firstShown = true;
        } else {
            EXPECT_EQ(now, second);
            EXPECT_TRUE(firstShown);
            EXPECT_TRUE(logged("Second play 3"));
        }
    }
    EXPECT_TRUE(firstShown);
    EXPECT_FALSE(f.held());
    EXPECT_EQ(f.shown(), second);
    EXPECT_EQ(f.w.PlayCallLabel->text().toStdString(), prompt.toStdString());
}

}  // namespace

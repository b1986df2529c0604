// The game window while a resolved play is still being shown, and once the last play is over:
// the lineups the play was played with, the note on players back, and the clock where the game
// ended.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/game/StoredFlags.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace play_shown_window_test {
namespace {

using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// A sample-league game on the window with seeded dice, no pause between decisions and no
// starting lineups; `control` says who coaches each side, a computer game is watched.
struct Shown {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    std::unique_ptr<CoachedGame> game;
    platform::qt::ScopedScriptedDialogs dialogs;  // the "Game Over" box

    Shown(std::uint64_t seed, core::PerSide<std::string> control,
          const std::function<void(engine::Game&)>& set = {})
        : s(seed) {
        engine::Game& g = *s.game;
        g.Sides.SideControl = control;
        g.modes.WatchingComputerGame =
            engine::IsComputerSide(g.Sides, 1) && engine::IsComputerSide(g.Sides, 2);
        if (set) set(g);
        setup.ViewComputerPlays = 1;
        setup.ShowPregameLineups = 0;
        setup.ShowShotVideo = 1;
        setup.VideoDelayHuman = 1;  // "Click To Shoot"
        setup.VideoDelayComputer = 1;
        w.IcePicture->setVideoSleeps(false);
        game = std::make_unique<CoachedGame>(w, g, s.league, *s.era, s.dice, s.services, nullptr, &setup);
        game->setTickInterval(0);
        game->modalHook = [](QDialog&) {};
        w.resize(1300, 850);
        w.show();
        game->start();
    }
    engine::Game& g() { return *s.game; }
    // One move of the game: a step of the loop, the shot's click, "Start" of a watched game or
    // the user's "CPU".
    void move() {
        if (w.ClickToShootShown())
            w.ClickToShootCommand->click();
        else if (game->nextTickMs() >= 0 || game->presenting())
            game->tick();
        else if (w.PauseCommand->isVisible() && w.PauseCommand->text() == "Start")
            w.PauseCommand->click();
        else
            w.CPUCommand->click();
    }
    // The names the Lineups grid lists for the side's skaters (a pending change's mark left off),
    // and the names of the skaters `onIce` places, short names or `lastNames`; a place shown
    // struck through is left out of both.
    std::pair<std::vector<std::string>, std::vector<std::string>> lineupAgainst(
        int side, const engine::PerPosition<int>& onIce, bool lastNames = false) const {
        std::pair<std::vector<std::string>, std::vector<std::string>> out;
        const QTableWidget* grid = w.TeamGrid[static_cast<std::size_t>(side)];
        for (int p = 1; p <= 5; ++p) {
            const QTableWidgetItem* cell = grid->item(p, 1);
            std::string shown = cell != nullptr ? platform::qt::toRecordText(cell->text()) : std::string();
            if (shown.starts_with("---")) continue;
            if (shown.starts_with("*")) shown.erase(0, 1);
            out.first.push_back(platform::TrimSpaces(shown));
            const int slot = onIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
            const core::PlayerRecord* player =
                slot >= 1 && slot <= core::kSideSlots
                    ? &s.game->Sides
                           .SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]
                    : nullptr;
            out.second.push_back(player != nullptr
                                     ? platform::TrimSpaces(lastNames ? player->LastName : player->ShortName)
                                     : std::string());
        }
        return out;
    }
};

// A game the user coaches with the computer's calls: line by line while a play is shown, and
// while its shots wait for his click, the Lineups panel lists the skaters the play was played
// with, not the units the next decision has sent out, and its penalty box keeps what it showed
// before the play; once the play has been shown, and at his decisions, it shows the game as it
// stands.
TEST(PlayShownWindow, TheLineupsShowThePlaysSkatersUntilThePlayHasBeenShown) {
    Shown f(2039, {"", "H", "H"});
    const auto gridText = [](const QTableWidget* grid) {
        std::string text;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                text += (grid->item(r, c) != nullptr ? grid->item(r, c)->text().toStdString() : "") + "|";
        return text;
    };
    // The box as the grid showed it, and as the game held it, when no play was being shown.
    std::array<std::string, 3> boxBeforePlay{};
    std::array<std::vector<std::vector<std::string>>, 3> gameBoxBeforePlay{};
    int prompts = 0, changedBehind = 0, boxChangedBehind = 0, rests = 0, madeWhole = 0;
    // From the line that brings a penalized skater back to make his side whole, the lineup lists
    // that side's unit then on the ice: the play's skaters and him in the centre's place the play
    // began without, each by his last name.
    const QRegularExpression back("^ (.+) is back on the ice \\(");
    std::array<std::string, 3> returned{};
    int linesSeen = f.w.ReplayList->count();
    for (int n = 0; prompts < 25 && !f.game->gameOver(); ++n) {
        ASSERT_LT(n, 40000) << "not enough shots";
        f.move();
        const bool held = f.w.scoreboardHeld && f.w.scoreboardHeld();
        if (!held) returned = {};
        for (; linesSeen < f.w.ReplayList->count(); ++linesSeen) {
            const auto m = back.match(f.w.ReplayList->item(linesSeen)->text());
            if (!m.hasMatch()) continue;
            for (std::size_t side = 1; side <= 2; ++side)
                for (const core::PlayerRecord& p : f.g().Sides.SidePlayers[side])
                    if (platform::TrimSpaces(p.ShortName) == platform::qt::toRecordText(m.captured(1)) &&
                        f.g().marks.PreviousOnIce[side][2] == 0)
                        returned[side] = platform::TrimSpaces(p.LastName);
        }
        const std::optional<gamescreen::GameScreenModel> now =
            gamescreen::BuildGameScreenModel({f.g(), f.s.league, &f.setup, &f.s.words, &f.s.monthNames, {}});
        if (held) {
            // Line by line, and above all while a shot waits for its click.
            const bool prompt = f.w.ClickToShootShown();
            prompts += prompt ? 1 : 0;
            for (int side = 1; side <= 2; ++side) {
                const auto i = static_cast<std::size_t>(side);
                const bool whole = !returned[i].empty();
                auto [listed, played] = f.lineupAgainst(side, f.g().marks.PreviousOnIce, whole);
                if (whole && played.size() >= 2) {
                    EXPECT_EQ(played[1], "");
                    played[1] = returned[i];
                    ++madeWhole;
                }
                EXPECT_EQ(listed, played) << "side " << side << " at move " << n;
                if (prompt && f.lineupAgainst(side, f.g().ice.OnIceSlots).second != played) ++changedBehind;
                EXPECT_EQ(gridText(f.w.PenaltyBoxGrid[i]), boxBeforePlay[i])
                    << "side " << side << " at move " << n;
                if (prompt && now && now->sides[i].penaltyBox.cells != gameBoxBeforePlay[i])
                    ++boxChangedBehind;
            }
        } else if (now) {
            // Once a play has been shown, and at every decision, the panel shows the game as it
            // stands (a continue box draws nothing).
            rests += f.game->nextTickMs() < 0 ? 1 : 0;
            for (int side = 1; side <= 2; ++side) {
                const auto i = static_cast<std::size_t>(side);
                const auto& cells = now->sides[i].lineup.cells;
                for (int p = 1; p <= 6; ++p)
                    EXPECT_EQ(
                        f.w.TeamGrid[i]->item(p, 1)->text().toStdString(),
                        platform::qt::fromRecordText(cells[static_cast<std::size_t>(p)][1]).toStdString())
                        << "side " << side << " place " << p << " at move " << n;
                boxBeforePlay[i] = gridText(f.w.PenaltyBoxGrid[i]);
                gameBoxBeforePlay[i] = now->sides[i].penaltyBox.cells;
            }
        }
    }
    EXPECT_GE(prompts, 25);
    EXPECT_GT(changedBehind, 0) << "no shot came with new units already sent out behind it";
    EXPECT_GT(boxChangedBehind, 0) << "no shot came with a penalty called behind it";
    EXPECT_GT(rests, 10);
    EXPECT_GT(madeWhole, 0) << "no skater came back to make his side whole";
}

// A game the user coaches with the computer's calls: the note on players back from the box or
// back from an injury shows with the play that brought them back and goes with it; before, the
// first note stayed under every play after it, each later one added to it.
TEST(PlayShownWindow, TheNoteOnPlayersBackShowsOnlyWithThePlayThatBroughtThemBack) {
    Shown f(2045, {"", "H", "C"});
    const std::string separator = platform::qt::fromRecordText(gamescreen::kReplaySeparator).toStdString();
    // Who was in the box and who was hurt when the last play had been shown.
    core::PerSlot<int> inBox = f.g().box.ShorthandedPenalty, hurt = f.g().injury.GameInjuryStatus;
    int shownCount = f.w.ReplayList->count(), plays = 0, notes = 0, playsAfterNote = 0;
    for (int n = 0; n < 60000 && !f.game->gameOver() && (notes < 3 || playsAfterNote < 30); ++n) {
        f.move();
        const int count = f.w.ReplayList->count();
        if (count == shownCount) continue;
        shownCount = count;
        if (f.w.ReplayList->item(count - 1)->text().toStdString() != separator) continue;
        ++plays;  // a play has been shown to its end
        bool back = false;
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
                back = back || (inBox[side][slot] == 1 && f.g().box.ShorthandedPenalty[side][slot] == 0) ||
                       (hurt[side][slot] > 0 && f.g().injury.GameInjuryStatus[side][slot] == 0);
            }
        inBox = f.g().box.ShorthandedPenalty;
        hurt = f.g().injury.GameInjuryStatus;
        if (notes > 0) ++playsAfterNote;
        if (!f.w.PlayerReturnLabel->isVisible()) continue;
        ++notes;
        EXPECT_TRUE(back) << "play " << plays << " shows \"" << f.w.PlayerReturnLabel->text().toStdString()
                          << "\" and brought nobody back";
    }
    EXPECT_GE(notes, 3);
    EXPECT_GE(playsAfterNote, 30);
}

// A game tied into sudden-death overtime, watched: a goal ends it with time left, and the board
// and the play's header keep the clock where the goal stopped it once the play has been shown;
// a game the overtime left tied goes to the shootout, whose board reads "0:00" whatever time
// the overtime's clock held. Each seed's game is told by what decided it: the overtime's one
// goal, or the shootout's goals.
TEST(PlayShownWindow, AnOvertimeGoalLeavesTheClockWhereItStoppedTheGame) {
    bool overtimeGoal = false, shootout = false;
    for (std::uint64_t seed = 2033; seed < 2053 && !(overtimeGoal && shootout); ++seed) {
        SCOPED_TRACE(seed);
        Shown f(seed, {"", "C", "C"}, [](engine::Game& g) {
            g.clock.CurrentPeriod = 4;
            g.clock.PeriodSecondsLeft = 300;
        });
        f.s.league.Rules.LeagueRules.OvertimeType = 0;  // sudden death
        f.s.league.Rules.LeagueRules.OvertimeLength = 5;
        for (int n = 0; n < 40000 && !f.game->gameOver(); ++n) f.move();
        ASSERT_TRUE(f.game->gameOver());
        const engine::Game& g = f.g();
        const auto& overtime = g.endStage.GoalsByPeriod[4];
        const int shootoutGoals = g.flow.ShootoutGoals[1] + g.flow.ShootoutGoals[2];
        if (g.flow.PlaySituation == engine::Word::Shootout) {
            if (shootout) continue;
            shootout = true;
            EXPECT_EQ(overtime[1] + overtime[2], 0);
            EXPECT_GT(shootoutGoals, 0);
            EXPECT_EQ(g.score.SideScores[1], g.score.SideScores[2]);
            EXPECT_EQ(f.w.ClockLabel->text().toStdString(), "0:00");
            EXPECT_TRUE(f.w.FinalScoreLabel->isVisible());
            continue;
        }
        if (overtimeGoal) continue;
        overtimeGoal = true;
        // The overtime's one goal, and no shootout.
        ASSERT_EQ(g.clock.CurrentPeriod, 4);
        ASSERT_EQ(overtime[1] + overtime[2], 1);
        ASSERT_EQ(shootoutGoals, 0);
        ASSERT_EQ(std::abs(g.score.SideScores[1] - g.score.SideScores[2]), 1);
        ASSERT_GT(g.clock.PeriodSecondsLeft, 0);
        const std::string clock = platform::TrimSpaces(gamescreen::ClockText(g));
        ASSERT_NE(clock, "0:00");
        EXPECT_EQ(f.w.ClockLabel->text().toStdString(), clock);
        EXPECT_EQ(f.w.ExtraPbpHeader->text().trimmed().toStdString(), clock);
        EXPECT_TRUE(f.w.FinalScoreLabel->isVisible());
    }
    EXPECT_TRUE(overtimeGoal) << "no seed ended its overtime with a goal";
    EXPECT_TRUE(shootout) << "no seed went to the shootout";
}

}  // namespace
}  // namespace play_shown_window_test

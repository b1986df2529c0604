// The penalty clocks beside the game clock as a coached game shows them: a player the edit
// window takes out of the box loses his clock at once, and an instigator's clock counts down his
// minor alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "gamescreen/manualentry/EditGameStats.h"
#include "gamescreen/panels/PenaltyClocks.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/EditGameStatsWindow.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace penalty_clocks_window_test {
namespace {

using gamescreen::ui::CoachedGame;
using gamescreen::ui::EditGameStatsWindow;
using gamescreen::ui::GameWindow;

int statsRow(const char* label) {
    for (int r = 0; r < gamescreen::kEditStatsRows; ++r)
        if (std::string_view(gamescreen::EditStatsRowLabel(r)) == label) return r;
    return -1;
}

struct Coached {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s{41};
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    platform::qt::ScopedScriptedDialogs dialogs;
    CoachedGame game{w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup};

    Coached() {
        w.resize(1300, 850);
        w.show();
        s.game->Sides.SideControl = {"", "C", "H"};
        game.setTickInterval(0);
        game.start();
        // A few plays, so the players who took a shift are listed by the edit window.
        for (int turn = 0; turn < 4 && !game.gameOver(); ++turn) {
            game.runUntilHumanTurn();
            if (!game.gameOver()) game.key('1');
        }
        game.runUntilHumanTurn();
        // The continue box leaves the window as it stands: the clocks are read at a decision
        // the window draws.
        for (int n = 0; n < 10 && !game.gameOver() && s.game->flow.PlaySituation == engine::Word::ContinueBox;
             ++n) {
            w.ContinueCommand->click();
            game.runUntilHumanTurn();
        }
    }
    std::vector<std::string> clocks(int side) const {
        std::vector<std::string> shown;
        for (int k = 1; k <= gamescreen::kPenaltyClocksPerSide; ++k) {
            const QLabel* label = w.PenaltyBoxLabel[static_cast<std::size_t>(k + 10 * (side - 1))];
            if (label->isVisible()) shown.push_back(label->text().toStdString());
        }
        return shown;
    }
};

// Edit Game Stats gives the shown player a minute in the box, then clears his "in penalty box"
// check: the minute stays on his record, but he no longer serves it, so his clock goes.
TEST(PenaltyClocksWindow, APlayerTheEditWindowTakesOutOfTheBoxLosesHisClock) {
    Coached f;
    ASSERT_FALSE(f.game.gameOver());
    int slot = 0;
    std::string name;
    bool inBoxChecked = true;
    auto edit = [&](bool clearTheCheck) {
        f.game.modalHook = [&](QDialog& dialog) {
            auto* editor = dynamic_cast<EditGameStatsWindow*>(&dialog);
            ASSERT_NE(editor, nullptr);
            slot = editor->shownSlot();
            if (!clearTheCheck) {
                editor->onPlusClicked(statsRow("Box-Min"));
            } else {
                editor->PenaltyBoxCheck->click();  // the user clears it
            }
            inBoxChecked = editor->PenaltyBoxCheck->isChecked();
        };
        f.game.editGameStats(1);
    };
    const std::vector<std::string> before = f.clocks(1);  // whoever the plays put in the box
    auto shows = [&](const std::string& clock) {
        const std::vector<std::string> now = f.clocks(1);
        return std::find(now.begin(), now.end(), clock) != now.end();
    };
    edit(false);
    ASSERT_GT(slot, 0);
    EXPECT_TRUE(inBoxChecked);
    name = platform::TrimSpaces(f.s.game->Sides.SidePlayers[1][static_cast<std::size_t>(slot)].ShortName);
    const std::string clock = " " + name + " 1:00 ";
    EXPECT_TRUE(shows(clock));
    EXPECT_EQ(f.clocks(1).size(), before.size() + 1);

    edit(true);
    EXPECT_FALSE(inBoxChecked);
    EXPECT_EQ(f.s.game->box.PenaltyBoxSeconds[1][static_cast<std::size_t>(slot)], 60);
    EXPECT_FALSE(shows(clock));
    EXPECT_EQ(f.clocks(1), before);
}

// The stored game keeps an instigator's flag: his seven minutes read as the two of his minor.
TEST(PenaltyClocksWindow, AnInstigatorsClockReadsHisMinor) {
    Coached f;
    ASSERT_FALSE(f.game.gameOver());
    engine::Game& g = *f.s.game;
    const int slot = g.ice.OnIceSlots[2][2];
    ASSERT_GT(slot, 0);
    const auto at = static_cast<std::size_t>(slot);
    g.box.PenaltyBoxSeconds[2][at] = 420;
    g.box.ShorthandedPenalty[2][at] = 1;
    g.penalty.InstigatorMark[2][at] = 1;
    f.w.RefreshGameScreen(g);
    const std::string name = platform::TrimSpaces(g.Sides.SidePlayers[2][at].ShortName);
    EXPECT_EQ(f.clocks(2), std::vector<std::string>{" " + name + " 2:00 "});
    g.penalty.InstigatorMark[2][at] = 0;
    f.w.RefreshGameScreen(g);
    EXPECT_EQ(f.clocks(2), std::vector<std::string>{" " + name + " 7:00 "});
}

}  // namespace
}  // namespace penalty_clocks_window_test

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "engine/driver/PlayDriver.h"
#include "engine/participants/Participants.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/Numbers.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// The unit ratings of the skaters on the ice as they stand now, worked out on a copy so the game
// itself is left as it is.
std::array<std::string, 3> ratingsGridCurrentOffense(engine::GameContext& ctx) {
    auto copy = std::make_unique<engine::Game>(ctx.game);
    core::Dice dice = ctx.dice;
    engine::PlayServices services;
    engine::NullGameView view;
    engine::NoWaitService wait;
    engine::GameContext run(*copy, ctx.league, ctx.era, dice, services, view, wait, ctx.phrases, ctx.setup);
    engine::ComputeOnIceRatings(run);
    return {"", platform::FormatNumber(copy->marks.UnitOffenseRating[1], "#0.0"),
            platform::FormatNumber(copy->marks.UnitOffenseRating[2], "#0.0")};
}

// The ratings comparison rates the unit the lineup grid lists: after the computer has changed
// its lines at a stoppage the grid shows the new unit's ratings, not those of the unit that
// played the play before.
TEST(RatingsGridWindow, TheComparisonRatesTheUnitOnTheIceAtEveryDecision) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s(2026);
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
    s.game->Sides.SideControl = {"", "C", "H"};
    game.setTickInterval(0);
    w.resize(1300, 850);
    w.show();
    game.start();
    platform::qt::ScopedScriptedDialogs dialogs;
    int compared = 0, stale = 0;
    for (int decision = 0; decision < 120 && !game.gameOver(); ++decision) {
        if (game.runUntilHumanTurn() != gamescreen::CoachStep::HumanTurn) break;
        // The continue box leaves the side grids as the decision before it drew them.
        if (s.game->flow.PlaySituation == engine::Word::ContinueBox) {
            w.CPUCommand->click();
            continue;
        }
        const std::array<std::string, 3> now = ratingsGridCurrentOffense(game.context());
        const QTableWidgetItem* visitor = w.TeamRatingGrid[1]->item(0, 1);
        const QTableWidgetItem* home = w.TeamRatingGrid[2]->item(0, 0);
        ASSERT_NE(visitor, nullptr);
        ASSERT_NE(home, nullptr);
        ++compared;
        if (visitor->text().toStdString() != now[1] + "   " || home->text().toStdString() != now[2]) ++stale;
        // The window's ratings are its own: the ratings the game holds (and its computer coach
        // reads) stay those its last play was rated by.
        const auto held = s.game->marks.UnitDefenseRating;
        const decltype(held) marked = {0, 1.25, 4.75};
        s.game->marks.UnitDefenseRating = marked;
        w.RefreshGameScreen(*s.game);
        EXPECT_EQ(s.game->marks.UnitDefenseRating, marked);
        s.game->marks.UnitDefenseRating = held;
        w.CPUCommand->click();
    }
    EXPECT_GT(compared, 30);
    EXPECT_EQ(stale, 0) << "of " << compared << " decisions";
}

}  // namespace

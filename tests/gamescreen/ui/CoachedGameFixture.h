#pragma once
// A sample-league game in the game window, coached through the window's own handlers: the
// fixture the coached-game tests share.
#include <QPushButton>
#include <vector>

#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace coached_game_test {

using engine::CommandResult;
using gamescreen::PlayCallPanelKind;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// A sample-league game in the window: the visitor coached by the computer, the home side by the
// user, the decisions run with no pause between them.
struct Coached {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game;

    explicit Coached(std::uint64_t seed, core::PerSide<std::string> control = {"", "C", "H"})
        : s(seed), game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        s.game->Sides.SideControl = control;
        game.setTickInterval(0);
        w.resize(1300, 850);
        w.show();
        game.start();
    }

    // "CPU" at the home user's decisions until his side has five skaters on: true when it has.
    bool untilTheHomeSideHasFive() {
        for (int i = 0; i < 400; ++i) {
            if (game.runUntilHumanTurn() != gamescreen::CoachStep::HumanTurn) return false;
            if (s.game->ice.SkatersOnIce[2] == 5) return true;
            w.CPUCommand->click();
        }
        return false;
    }

    // The home user's first decision, with the league's limits below what his side dresses (nine
    // skaters, two goalies): true when it stands in the game's first ten seconds. The roster
    // windows the limits' questions open are noted in `rosters` instead.
    bool firstDecisionOverTheLimits(std::vector<int>& rosters) {
        s.league.Rules.LeagueRules.SkaterLimit = 9;
        s.league.Rules.LeagueRules.GoalieLimit = 2;
        if (game.runUntilHumanTurn() != gamescreen::CoachStep::HumanTurn) return false;
        game.showRoster = [&rosters](int side) { rosters.push_back(side); };
        return s.game->flow.PuckSide == 2 && s.game->clock.PeriodSecondsLeft >= 1190;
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

}  // namespace coached_game_test

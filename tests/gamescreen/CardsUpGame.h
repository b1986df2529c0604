#pragma once
// A sample-league game coached in the game window with seeded dice, the play's cards standing
// over the rink until clicked (the tip about them already told), no starting lineups, and no
// pause between decisions: for the tests of what the window shows at and between decisions.
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gamescreen/control/GameCoach.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace pelvane::test {

struct CardsUpGame {
    QtTestAppMember app;
    SampleGame s;
    core::SetupRecord setup;
    gamescreen::ui::GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    gamescreen::ui::CoachedGame game;
    platform::qt::ScopedScriptedDialogs dialogs;

    // `control` says who coaches each side; `periodMinutes` 0 keeps the league's periods, and an
    // unset `viewComputerPlays` the set-up's own choice.
    CardsUpGame(std::uint64_t seed, core::PerSide<std::string> control, int periodMinutes = 0,
                std::optional<std::uint8_t> viewComputerPlays = std::nullopt)
        : s(seed), game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        engine::Game& g = *s.game;
        g.Sides.SideControl = control;
        if (periodMinutes > 0) {
            s.league.Rules.LeagueRules.PeriodFormat[1] = static_cast<std::int16_t>(periodMinutes);
            g.clock.PeriodSecondsLeft = periodMinutes * 60;
        }
        if (viewComputerPlays) setup.ViewComputerPlays = *viewComputerPlays;
        setup.ShowPregameLineups = 0;
        setup.PostPlayPopups.fill(1);
        setup.PostPlayPopupClose = 0;  // "Click To Close"
        setup.CardTipShown = 99;
        game.setTickInterval(0);
        game.modalHook = [](QDialog&) {};
        w.resize(1300, 850);
        w.show();
        game.start();
    }
    engine::Game& g() { return *s.game; }
    bool cardShown() const {
        for (std::size_t k = 1; k <= 3; ++k)
            if (w.CardPicture[k] != nullptr && w.CardPicture[k]->isVisible()) return true;
        return false;
    }
    bool panelShown() const {
        for (const QLabel* row : w.PbpLabel)
            if (row->isVisible()) return true;
        return false;
    }
    // The user's "CPU" until `done` holds at one of his decisions, each play shown to its end.
    void playUntil(const std::function<bool()>& done, int limit = 600) {
        for (int n = 0; n < limit; ++n) {
            ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
            if (done()) return;
            w.CPUCommand->click();
        }
        FAIL() << "never came";
    }
};

}  // namespace pelvane::test

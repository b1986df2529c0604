// The offensive zone's and the shooter's buttons in the game window, played through the window's
// own handlers: each decision shows the buttons it drew (greyed where it drew them away), the
// shooter's chance on "7-Shoot" with its tool tip, the prompt by the attacker's spot and the
// shooter's band; a league that leaves the zone's calls to the computer shows only "Continue"
// and the team's picture.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <string>

#include "core/teamload/SideSetup.h"
#include "engine/control/OffenseZoneChoices.h"
#include "gamescreen/control/GameCoach.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/ui/CoachedGameFixture.h"

namespace {

using namespace coached_game_test;
using engine::Word;

std::string text(const QString& s) { return platform::qt::toRecordText(s); }

int spotOf(const engine::Game& g) {
    const int chosen = g.ice.ChosenSlot;
    return chosen >= 1 && chosen <= engine::kOnIcePositions
               ? g.ice.SpotCodes[static_cast<std::size_t>(chosen)]
               : 0;
}

// The players named as a start path names them, so the prompts carry the acting player's name.
void nameSides(Coached& f) {
    for (int side = 1; side <= 2; ++side) {
        core::TeamLoad load{f.s.league,
                            *f.s.era,
                            f.s.dice,
                            f.s.game->Sides,
                            f.s.game->Sides.SideTeam[side],
                            side,
                            f.s.game->start.GameMonth,
                            f.s.game->start.GameDay,
                            {}};
        core::BuildPlayerDisplayNames(load);
    }
}

bool squareAndShown(const QLabel* image) {
    return image->isVisible() && image->width() == image->height() && !image->pixmap().isNull();
}

TEST(ZoneChoicesWindow, EachDecisionShowsTheButtonsAndFiguresItDrew) {
    Coached f(2026);
    nameSides(f);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    f.game.modalHook = [](QDialog&) {};
    int zones = 0, shooters = 0, greyedByDice = 0, figures = 0, decisions = 0;
    while (!f.game.gameOver() && (zones < 12 || shooters < 4)) {
        ASSERT_LT(++decisions, 6000);
        f.game.runUntilHumanTurn();
        if (f.game.gameOver()) break;
        const engine::ControlState& c = g.control;
        const std::string prompt = text(f.w.PlayCallLabel->text());
        if (g.flow.PlaySituation == Word::OffenseZone && f.w.OffensePlayCallPicture->isVisible() &&
            !g.flow.LineChangeMade) {
            SCOPED_TRACE("zone decision " + std::to_string(zones) + " spot " + std::to_string(spotOf(g)));
            ++zones;
            const auto& b = f.w.OffenseZoneCommand;
            EXPECT_EQ(b[7]->isEnabled(), c.ShootAllowed);
            EXPECT_EQ(b[8]->isEnabled(), c.PassAllowed);
            EXPECT_EQ(b[9]->isEnabled(), c.ClearAllowed);
            EXPECT_EQ(b[10]->isEnabled(), c.RetreatAllowed);
            EXPECT_TRUE(f.w.PlayCallList->isVisible());
            EXPECT_FALSE(b[11]->isVisible());
            // The attacker behind the net or screening the goalie neither shoots from here nor
            // retreats.
            if (spotOf(g) == 2) {
                EXPECT_FALSE(b[7]->isEnabled());
            }
            if (spotOf(g) <= 2) {
                EXPECT_FALSE(b[10]->isEnabled());
            }
            if (!c.PassAllowed || (!c.RetreatAllowed && spotOf(g) > 2)) ++greyedByDice;
            if (c.ShotPreviewPercent >= 0) {
                ++figures;
                const std::string n = std::to_string(c.ShotPreviewPercent);
                EXPECT_EQ(text(b[7]->text()), "7-Shoot " + n + "%");
                EXPECT_EQ(text(b[7]->toolTip()), " " + g.ice.ActingPlayerName + " SOG: " + n + "% ");
                if (figures == 1) f.w.grab().save("/tmp/h132-zone.png");
            } else {
                EXPECT_EQ(text(b[7]->text()), "7-Shoot");
                EXPECT_EQ(text(b[7]->toolTip()), "");
            }
            ASSERT_FALSE(g.ice.ActingPlayerName.empty());
            EXPECT_EQ(prompt.rfind(g.ice.ActingPlayerName + " has the puck", 0), 0u) << prompt;
        }
        if (g.flow.PlaySituation == Word::OffenseShooter && f.w.ShooterPlayCallPicture->isVisible()) {
            SCOPED_TRACE("shooter decision " + std::to_string(shooters));
            ++shooters;
            EXPECT_EQ(f.w.ShooterCommand[3]->isEnabled(), c.ShooterPassAllowed);
            const std::string band(engine::ShotBandText(c.ShotBand));
            ASSERT_FALSE(band.empty());
            EXPECT_EQ(prompt.rfind(g.ice.ActingPlayerName + " has the puck ", 0), 0u) << prompt;
            EXPECT_EQ(prompt.substr(prompt.size() - band.size() - 6), "(" + band + " SOG)") << prompt;
            EXPECT_TRUE(squareAndShown(f.w.PlayerShootBoxImage));
            if (shooters == 1) f.w.grab().save("/tmp/h132-shooter.png");
        }
        if (!f.clickFirstButton()) f.w.CPUCommand->click();
    }
    EXPECT_GE(zones, 12);
    EXPECT_GE(shooters, 4);
    EXPECT_GT(greyedByDice, 0);
    EXPECT_GT(figures, 0);
}

// With the league's rule off the zone offers "Continue" and the team's picture, nothing else; its
// keys for the calls are refused, and "Continue" plays on.
TEST(ZoneChoicesWindow, WithoutTheLeaguesZoneCallsOnlyContinueIsOffered) {
    Coached f(2026);
    nameSides(f);
    f.s.league.Rules.LeagueRules.OffensiveZonePlayCalls = 0;
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    f.game.modalHook = [](QDialog&) {};
    int zones = 0, decisions = 0;
    while (!f.game.gameOver() && zones < 3) {
        ASSERT_LT(++decisions, 6000);
        f.game.runUntilHumanTurn();
        if (f.game.gameOver()) break;
        EXPECT_NE(g.flow.PlaySituation, Word::OffenseShooter);
        if (g.flow.PlaySituation == Word::OffenseZone && f.w.OffensePlayCallPicture->isVisible()) {
            ++zones;
            const auto& b = f.w.OffenseZoneCommand;
            EXPECT_FALSE(f.w.PlayCallList->isVisible());
            for (int i = 7; i <= 10; ++i) EXPECT_FALSE(b[static_cast<std::size_t>(i)]->isVisible()) << i;
            ASSERT_TRUE(b[11]->isVisible());
            EXPECT_TRUE(squareAndShown(f.w.OffenseZoneImage));
            if (zones == 1) f.w.grab().save("/tmp/h132-zone-rule-off.png");
            const int plays = g.flow.PlayNumber;
            for (char key : {'1', '7', '8', '9', '0'})
                EXPECT_EQ(f.game.key(key), CommandResult::NotAvailable) << key;
            EXPECT_EQ(g.flow.PlayNumber, plays);
            b[11]->click();
            EXPECT_GT(g.flow.PlayNumber, plays);
            continue;
        }
        if (!f.clickFirstButton()) f.w.CPUCommand->click();
    }
    EXPECT_EQ(zones, 3);
}

}  // namespace

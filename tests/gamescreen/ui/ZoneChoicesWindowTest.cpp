// The offensive zone's and the shooter's buttons in the game window, played through the window's
// own handlers: each decision shows the buttons it drew (greyed where it drew them away), the
// shooter's chance on "7-Shoot" with its tool tip, the prompt by the attacker's spot and the
// shooter's band; a league that leaves the zone's calls to the computer shows only "Continue"
// and the team's picture.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "core/teamload/SideSetup.h"
#include "engine/control/OffenseZoneChoices.h"
#include "engine/game/OnIce.h"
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
    Coached f(2028);
    nameSides(f);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    f.game.modalHook = [](QDialog&) {};
    int zones = 0, shooters = 0, greyedByDice = 0, figures = 0, decisions = 0;
    while (!f.game.gameOver() && (zones < 12 || shooters < 4 || greyedByDice == 0 || figures == 0)) {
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
            // The defender he faces is named over the rink, where the potential stood.
            if (g.marks.CoveringDefenderSlot > 0) {
                EXPECT_TRUE(f.w.PlayPotentialLabel->isVisible());
                EXPECT_EQ(text(f.w.PlayPotentialLabel->text()).rfind("Defended by ", 0), 0u);
            }
            EXPECT_FALSE(f.w.LinePotentialLabel->isVisible());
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

// The offensive-zone decision as the window shows it and the game holds it.
struct DealtDecision {
    std::vector<std::string> list;
    std::array<std::string, 11> captions{};
    std::array<bool, 11> enabled{};
    std::string shootTip, prompt;
    std::array<int, engine::kOnIcePositions + 1> spots{};
    core::Dice::State dice{};
    int plays = 0;
    bool operator==(const DealtDecision&) const = default;
};

DealtDecision dealt(Coached& f) {
    DealtDecision d;
    for (int row = 0; row < f.w.PlayCallList->count(); ++row)
        d.list.push_back(text(f.w.PlayCallList->item(row)->text()));
    for (std::size_t i = 7; i <= 10; ++i) {
        d.captions[i] = text(f.w.OffenseZoneCommand[i]->text());
        d.enabled[i] = f.w.OffenseZoneCommand[i]->isEnabled();
    }
    d.shootTip = text(f.w.OffenseZoneCommand[7]->toolTip());
    d.prompt = text(f.w.PlayCallLabel->text());
    d.spots = f.s.game->ice.SpotCodes;
    d.dice = f.s.dice.GetState();
    d.plays = f.s.game->flow.PlayNumber;
    return d;
}

// What moved between two showings of a decision, for the failure's message.
std::string moved(const DealtDecision& a, const DealtDecision& b) {
    std::string m;
    if (a.list != b.list) m += " list";
    if (a.captions != b.captions) m += " captions(" + a.captions[7] + " -> " + b.captions[7] + ")";
    if (a.enabled != b.enabled) m += " buttons";
    if (a.shootTip != b.shootTip || a.prompt != b.prompt) m += " texts";
    if (a.spots != b.spots) m += " spots";
    if (a.dice != b.dice) m += " dice";
    if (a.plays != b.plays) m += " plays";
    return m;
}

// The list's row of an attacking position, -1 when he has none.
int rowOf(const QListWidget& list, int position) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(Qt::UserRole).toInt() == position) return row;
    return -1;
}

// A position the user may not pick at this decision: not on the ice at this strength, or his
// spot behind the net or screening. 0 when every listed one may be picked.
int refusedPosition(const engine::Game& g, bool byStrength) {
    const int own = g.ice.SkatersOnIce[g.flow.PuckSide];
    const int opp = g.ice.SkatersOnIce[engine::play::OtherSide(g.flow.PuckSide)];
    for (int p = 1; p <= 5; ++p) {
        const bool off = (own == 3 && opp != 3 && (p == 1 || p == 3)) ||
                         (own == 3 && opp == 3 && (p == 2 || p == 5)) || (own == 4 && p == 2);
        const int spot = g.ice.SpotCodes[static_cast<std::size_t>(p)];
        if (byStrength ? off : !off && (spot == 1 || spot == 2)) return p;
    }
    return 0;
}

void doubleClickRow(QListWidget& list, int row) {
    list.scrollToItem(list.item(row));
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

// The game window's own loop gets its turn, as between two presses of the user.
void letTheLoopRun() {
    for (int i = 0; i < 5; ++i) QTest::qWait(5);
}

// The key of a position's entry and the double-click on it, each followed by the window's own
// loop; what either moved is returned, nothing when the decision stayed as it was dealt.
std::string refusedPick(Coached& f, platform::qt::ScopedScriptedDialogs& dialogs, int position) {
    const DealtDecision before = dealt(f);
    const int beeps = dialogs.beeps;
    std::string m;
    QTest::keyClick(f.w.KeyPressList, static_cast<char>('0' + position));
    letTheLoopRun();
    if (const std::string d = moved(before, dealt(f)); !d.empty()) m += "key:" + d;
    // The list shows the teammate the key picked, refused or not.
    if (const int row = rowOf(*f.w.PlayCallList, position); row >= 0 && f.w.PlayCallList->currentRow() != row)
        m += " key: row " + std::to_string(f.w.PlayCallList->currentRow()) + " shown";
    if (const int row = rowOf(*f.w.PlayCallList, position); row >= 0) {
        doubleClickRow(*f.w.PlayCallList, row);
        letTheLoopRun();
        if (const std::string d = moved(before, dealt(f)); !d.empty()) m += " double-click:" + d;
    }
    if (f.s.game->flow.PlaySituation != Word::OffenseZone || !f.w.OffensePlayCallPicture->isVisible())
        m += " the decision closed";
    if (dialogs.beeps != beeps) m += " a beep";
    return m;
}

// A teammate the user may not pick, behind the net or screening the goalie or at a place not on
// the ice at this strength, is refused by a double-click on his entry and by his key without a
// sound, and the decision stays as it was dealt while the window's loop runs on: the same list,
// buttons, shot figure and prompt, and the game's dice where they were. A teammate who may be
// picked still plays.
TEST(ZoneChoicesWindow, ARefusedPickLeavesTheDecisionAsItWasDealt) {
    Coached f(2026);
    nameSides(f);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    f.game.modalHook = [](QDialog&) {};
    int bySpot = 0, accepted = 0;
    bool forcedStrength = false;
    for (int decisions = 0; !f.game.gameOver() && (bySpot < 4 || accepted < 2); ++decisions) {
        ASSERT_LT(decisions, 6000);
        f.game.runUntilHumanTurn();
        if (f.game.gameOver()) break;
        const bool zone = g.flow.PlaySituation == Word::OffenseZone && f.w.PlayCallList->isVisible() &&
                          f.w.PlayCallList->isEnabled();
        const int strengthRefused = zone ? refusedPosition(g, true) : 0;
        const int spotRefused = zone ? refusedPosition(g, false) : 0;
        if (strengthRefused != 0) {
            EXPECT_EQ(refusedPick(f, dialogs, strengthRefused), "") << "decision " << decisions;
        }
        if (spotRefused == 0) {
            if (!f.clickFirstButton()) f.w.CPUCommand->click();
            continue;
        }
        ++bySpot;
        EXPECT_EQ(refusedPick(f, dialogs, spotRefused), "")
            << "decision " << decisions << ", position " << spotRefused;
        if (!forcedStrength) {
            // A side down to four skaters has no centre, down to three no wings: an attacker who
            // could shoot from his spot is refused all the same when the strength leaves his
            // place empty.
            for (int p = 1; p <= 3 && !forcedStrength; ++p) {
                if (g.ice.SpotCodes[static_cast<std::size_t>(p)] <= 2) continue;
                forcedStrength = true;
                const auto strength = g.ice.SkatersOnIce;
                g.ice.SkatersOnIce[g.flow.PuckSide] = p == 2 ? 4 : 3;
                EXPECT_EQ(refusedPick(f, dialogs, p), "") << "position " << p << " at reduced strength";
                g.ice.SkatersOnIce = strength;
            }
        }
        // An attacker who may be picked: his pick plays.
        int pick = 0;
        for (int row = 0; row < f.w.PlayCallList->count() && pick == 0 && accepted < 2; ++row) {
            const int p = f.w.PlayCallList->item(row)->data(Qt::UserRole).toInt();
            if (p != strengthRefused && p >= 1 && p <= 5 && g.ice.SpotCodes[static_cast<std::size_t>(p)] > 2)
                pick = p;
        }
        if (pick != 0) {
            const int plays = g.flow.PlayNumber;
            doubleClickRow(*f.w.PlayCallList, rowOf(*f.w.PlayCallList, pick));
            EXPECT_GT(g.flow.PlayNumber, plays) << "decision " << decisions << ", position " << pick;
            ++accepted;
            continue;
        }
        if (!f.clickFirstButton()) f.w.CPUCommand->click();
    }
    EXPECT_GE(bySpot, 4);
    EXPECT_TRUE(forcedStrength);
    EXPECT_EQ(accepted, 2);
}

// A line change in the offensive zone locks the play-call list, and "CPU" then retreats with the
// puck for the user's side as the list it may no longer use leaves it: it does not pick a shooter
// or a pass the lock forbids.
TEST(ZoneChoicesWindow, AfterALineChangeInTheZoneTheComputerRetreatsForTheUser) {
    Coached f(2026);
    engine::Game& g = *f.s.game;
    platform::qt::ScopedScriptedDialogs dialogs;
    f.game.modalHook = [](QDialog&) {};
    int retreats = 0;
    for (int decisions = 0; !f.game.gameOver() && retreats < 3; ++decisions) {
        ASSERT_LT(decisions, 6000);
        f.game.runUntilHumanTurn();
        if (f.game.gameOver()) break;
        const bool zone = g.flow.PlaySituation == Word::OffenseZone && f.w.PlayCallList->isVisible() &&
                          f.w.PlayCallList->isEnabled() && g.flow.PuckSide == 2;
        if (!zone) {
            if (!f.clickFirstButton()) f.w.CPUCommand->click();
            continue;
        }
        // Another forward line and pair than those on the ice.
        bool sent = false;
        for (int line = 1; line <= 4 && !sent; ++line)
            for (int pair = 1; pair <= 3 && !sent; ++pair)
                sent = f.game.sendUnit(line, pair) == CommandResult::Done && g.flow.LineChangeMade;
        if (!sent) {
            f.w.CPUCommand->click();
            continue;
        }
        ASSERT_FALSE(f.w.PlayCallList->isEnabled()) << "decision " << decisions;
        f.w.CPUCommand->click();
        EXPECT_EQ(g.flow.LastPlayCall, Word::Retreat) << "decision " << decisions;
        ++retreats;
    }
    EXPECT_EQ(retreats, 3);
}

}  // namespace

// A network game as both users play it, each on his own machine's window over the in-memory link:
// the client's side changes lines by itself as the host's does, each shot waits for the click of
// its own side's user only, the client's opening presses play its anthems before a call goes,
// a player's card over the client's rink goes with the pointer,
// a shooter the client's user picks is named as on the host, a teammate he may not pick is
// refused without a sound, and a timeout neither machine takes is told why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/records/SoundsRecord.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/NetClientScreen.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkView.h"
#include "gamescreen/video/ShotLog.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/NetWindows.h"
#include "tests/gamescreen/RinkMarkerPress.h"
#include "tests/support/RecordingMedia.h"

namespace gamescreen::ui {
namespace {

using pelvane::test::clickFirstButton;
using pelvane::test::NetWindows;

// The forwards a side has on the ice, as one key.
std::array<int, 3> forwardsOf(const engine::Game& g, int side) {
    const auto& on = g.ice.OnIceSlots[static_cast<std::size_t>(side)];
    return {on[1], on[2], on[3]};
}

// The user's call on his window: the first play call offered, or "Continue" where the decision
// is only to go on.
bool callPlay(GameWindow& w) {
    if (clickFirstButton(w)) return true;
    if (!w.ContinueCommand->isVisible() || !w.ContinueCommand->isEnabled()) return false;
    w.ContinueCommand->click();
    return true;
}

// "CPU" for the user, or at his own shootout or penalty-shot attempt, where "CPU" idles, the shot.
void cpuOrShoot(GameWindow& w) {
    if (w.ShootOutPlayCallPicture->isVisible())
        w.ShootOutCommand->click();
    else if (w.PenaltyShotPlayCallPicture->isVisible())
        w.PenaltyShotCommand->click();
    else
        w.CPUCommand->click();
}

// Both users play every decision of their own side from the play calls, never the computer's
// "CPU": on the host, where the engine runs for both sides, the client's side sends out new
// forwards as the host's does, its first line long before it is spent; and the client's window
// shows its side's automatic lines on, as the league's rules have them.
TEST(NetGameClientSide, TheClientsSideChangesLinesByItselfAsTheHostsDoes) {
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    ASSERT_EQ(t.s.league.Rules.LeagueRules.AutoLines, 1) << "the sample league changes lines by itself";
    GameWindow& cw = *t.screen->window();
    std::array<std::set<std::array<int, 3>>, 3> units;
    double lowestFirstLine = 100;
    const std::array<int, 3> firstLine = forwardsOf(t.hg(), 1);
    int clientCalls = 0;
    for (int round = 0; clientCalls < 40; ++round) {
        ASSERT_LT(round, 4000) << "the game does not go on";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver());
        for (int side = 1; side <= 2; ++side)
            units[static_cast<std::size_t>(side)].insert(forwardsOf(t.hg(), side));
        if (forwardsOf(t.hg(), 1) == firstLine)
            for (int slot : firstLine)
                lowestFirstLine =
                    std::min(lowestFirstLine, t.hg().energy.PlayerEnergy[1][static_cast<std::size_t>(slot)]);
        if (t.screen->ourTurn()) {
            if (clientCalls == 0) {
                EXPECT_TRUE(cw.AutoLinesCheck[0]->isChecked()) << "the client's Auto-Lines";
                EXPECT_TRUE(cw.AutoLinesCheck[1]->isChecked()) << "the client's Auto-Lines FO";
            }
            ASSERT_TRUE(callPlay(cw)) << engine::Text(t.cg().flow.PlaySituation);
            ++clientCalls;
        } else {
            ASSERT_TRUE(callPlay(t.w)) << "the host's user has the decision";
        }
        t.link.Flush();
    }
    EXPECT_GE(units[2].size(), 3u) << "the host's side changes its lines";
    EXPECT_GE(units[1].size(), 3u) << "the client's side changes its lines as often";
    EXPECT_GT(lowestFirstLine, 50) << "the client's first line played itself out";
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
}

// A shadow pairing the client's user picks is kept on his machine for his side, also while the
// host's side decides, and reaches the host with his next call.
TEST(NetGameClientSide, TheClientsShadowPairingReachesTheHostWithItsCall) {
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    // Each machine's user calls plays until `reached` holds at a decision.
    auto playUntil = [&](const std::function<bool()>& reached) {
        for (int round = 0; round < 400; ++round) {
            t.game->runUntilHumanTurn();
            t.link.Flush();
            if (reached()) return true;
            if (!callPlay(t.screen->ourTurn() ? cw : t.w)) return false;
            t.link.Flush();
        }
        return false;
    };
    // A play call of the client's in play, not a faceoff's confirmation.
    ASSERT_TRUE(playUntil([&] {
        return t.screen->ourTurn() && !engine::IsFaceoff(t.cg().flow.PlaySituation);
    })) << "the client never decides";
    ASSERT_EQ(t.cg().flow.PuckSide, 1);
    ASSERT_GE(cw.ShadowDefenseList[2]->count(), 2);
    ASSERT_GE(cw.ShadowOffenseList[2]->count(), 2);
    emit cw.ShadowDefenseList[2]->activated(1);
    emit cw.ShadowOffenseList[2]->activated(1);
    const int player = t.cg().marks.ShadowPlayers[2][1], target = t.cg().marks.ShadowTargets[2][1];
    EXPECT_GT(player, 0);
    EXPECT_GT(target, 0);
    ASSERT_TRUE(callPlay(cw));
    t.link.Flush();
    EXPECT_EQ(t.hg().marks.ShadowPlayers[2][1], player);
    EXPECT_EQ(t.hg().marks.ShadowTargets[2][1], target);

    // While the host's side decides the lists still stand for the client's: a pick then is kept
    // for the client's side, and the host side's pairing stays as it was.
    ASSERT_TRUE(playUntil([&] { return t.cg().flow.PuckSide == 2 && !t.screen->ourTurn(); }))
        << "the host's side never decides";
    ASSERT_EQ(cw.ShadowListsSide(), 1);
    const auto before = t.cg().marks.ShadowPlayers;
    emit cw.ShadowDefenseList[1]->activated(1);
    EXPECT_EQ(t.cg().marks.ShadowPlayers[1][2], before[1][2]);
    EXPECT_GT(t.cg().marks.ShadowPlayers[1][1], 0);
    EXPECT_NE(t.cg().marks.ShadowPlayers[1][1], before[1][1]);
}

// Both machines with a new setup's "Delay Before Viewing Shot", "Click To Shoot" for human and
// computer shooters alike: every shot is shown on both rinks, and waits for one click only, on
// the machine of the side that shoots; the other machine's rink goes on with it unasked.
TEST(NetGameClientSide, EachShotWaitsForTheClickOfItsOwnSidesUserOnly) {
    NetWindows t(2031, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    for (core::SetupRecord* setup : {&t.setup, &t.clientSetup}) {
        setup->ShowShotVideo = 1;
        setup->VideoDelayHuman = 1;
        setup->VideoDelayComputer = 1;
    }
    t.w.IcePicture->setVideoSleeps(false);
    cw.IcePicture->setVideoSleeps(false);
    std::array<int, 3> shots{};
    const auto present = t.client->presentPlay;
    t.client->presentPlay = [&] {
        const ShotLog& got = t.client->shotLog();
        for (int n = 1; n <= std::min(t.cg().pbp.PbpLineCount, kShotLogLines); ++n)
            if (got.Has(n))
                ++shots[static_cast<std::size_t>(got.Sides[static_cast<std::size_t>(n)] == 1 ? 1 : 2)];
        present();
    };
    int hostPrompts = 0;
    for (int round = 0; !t.game->gameOver() && (shots[1] < 3 || shots[2] < 3); ++round) {
        ASSERT_LT(round, 6000) << "not enough shots";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        if (t.w.ClickToShootShown()) {
            // Every other shot is let go by a key: any key, though the call has gone and the
            // turn indicator is red.
            if (++hostPrompts % 2 == 0) {
                EXPECT_TRUE(t.w.OtherMachineDecides() || t.hg().flow.PuckSide == 2);
                EXPECT_EQ(t.game->key('x'), engine::CommandResult::Done);
                EXPECT_FALSE(t.w.ClickToShootShown());
            } else {
                t.w.ClickToShootCommand->click();
            }
            continue;
        }
        if (t.game->gameOver()) break;
        ASSERT_TRUE(callPlay(t.screen->ourTurn() ? cw : t.w));
        t.link.Flush();
    }
    t.link.Flush();
    // The client may have shown the last play before the host's rink has: the host shows it now.
    if (!t.game->gameOver()) t.game->runUntilHumanTurn();
    if (t.w.ClickToShootShown()) {
        ++hostPrompts;
        t.w.ClickToShootCommand->click();
    }
    EXPECT_GE(shots[1], 3);
    EXPECT_GE(shots[2], 3);
    EXPECT_EQ(t.screen->shotsFlown, shots[1] + shots[2]) << "every shot flies on the client's rink";
    EXPECT_EQ(t.screen->shotPrompts, shots[1]) << "the client's user clicks his own side's shots";
    EXPECT_EQ(hostPrompts, shots[2]) << "the host's user clicks his own side's shots";
    EXPECT_FALSE(cw.ClickToShootShown());
    t.client->presentPlay = present;
}

// With the anthems on, the client's user's first presses of "CPU" or of a play-call option at the
// opening faceoff play the anthems on his machine and send nothing, as on one machine; the next
// press sends the call, and later presses play no more.
TEST(NetGameClientSide, TheClientsOpeningPressesPlayItsAnthemsBeforeTheCallGoes) {
    enum class Press { Option, Cpu };
    for (const Press press : {Press::Option, Press::Cpu}) {
        SCOPED_TRACE(press == Press::Cpu ? "CPU" : "an option");
        NetWindows t(2029);
        platform::qt::ScopedScriptedDialogs dialogs;
        t.clientSetup.NationalAnthem = 1;
        t.clientSetup.SoundOn = 1;
        core::ProgramSoundsRecord table;
        core::SetDefaultSoundNames(table);
        core::NarratorTranslations translations;
        pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
        GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium}, nullptr,
                        {t.clientSetup, table, t.clientLeague, translations, t.clientFolder.path()});
        t.screen->setMedia(&media);
        ASSERT_NE(t.screen->window(), nullptr);
        GameWindow& cw = *t.screen->window();
        auto pressOn = [&] {
            if (press == Press::Cpu)
                cw.CPUCommand->click();
            else
                ASSERT_TRUE(clickFirstButton(cw)) << engine::Text(t.cg().flow.PlaySituation);
        };
        for (int round = 0; !t.screen->ourTurn(); ++round) {
            ASSERT_LT(round, 50) << "the client's side never decides";
            t.game->runUntilHumanTurn();
            t.link.Flush();
        }
        int presses = 0;
        while (t.screen->callsSent == 0 && presses < 5) {
            pressOn();
            ++presses;
        }
        const int anthems = t.screen->anthemsPlayed;
        EXPECT_GE(anthems, 1);
        EXPECT_LE(anthems, 2);
        EXPECT_EQ(static_cast<int>(anthem.played.size()), anthems);
        EXPECT_EQ(presses, anthems + 1) << "a press that plays an anthem sends no call";
        // Once the game is under way, presses play no more anthems.
        for (int round = 0; t.screen->callsSent < 3; ++round) {
            ASSERT_LT(round, 400) << "the game does not go on";
            t.game->runUntilHumanTurn();
            t.link.Flush();
            if (t.game->gameOver()) break;
            if (t.screen->ourTurn()) pressOn();
            t.link.Flush();
        }
        EXPECT_EQ(t.screen->anthemsPlayed, anthems);
        t.screen->setMedia(nullptr);
    }
}

// The client's "CPU" press checks its own lineup first, as one machine's does: with a wing's
// place empty it tells what is missing and neither plays an anthem nor sends anything; the place
// filled again by hand, the same press goes to the host and the computer calls the play there.
TEST(NetGameClientSide, TheClientsCpuPressIsRefusedUntilItsLineupIsMendedByHand) {
    NetWindows t(2029);
    platform::qt::ScopedScriptedDialogs dialogs;
    t.clientSetup.NationalAnthem = 1;
    t.clientSetup.SoundOn = 1;
    core::ProgramSoundsRecord table;
    core::SetDefaultSoundNames(table);
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    GameMedia media({&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium}, nullptr,
                    {t.clientSetup, table, t.clientLeague, translations, t.clientFolder.path()});
    t.screen->setMedia(&media);
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    for (int round = 0; !t.screen->ourTurn(); ++round) {
        ASSERT_LT(round, 50) << "the client's side never decides";
        t.game->runUntilHumanTurn();
        t.link.Flush();
    }
    const int cs = 1;
    auto& onIce = t.cg().ice.OnIceSlots[cs];
    const int wing = onIce[1];
    ASSERT_GT(wing, 0);
    onIce[1] = 0;
    const int runs = t.net.callsRun;
    for (const char* press : {"button", "screen"}) {
        SCOPED_TRACE(press);
        t.clientTold.clear();
        if (press[0] == 'b')
            cw.CPUCommand->click();
        else
            EXPECT_EQ(t.screen->click(PlayCallPanelKind::Window, kCpuOption),
                      engine::CommandResult::NotAvailable);
        t.link.Flush();
        ASSERT_EQ(t.clientTold.size(), 1u);
        EXPECT_NE(t.clientTold[0].find("lineup is invalid!"), std::string::npos) << t.clientTold[0];
        EXPECT_NE(t.clientTold[0].find("Left Wing"), std::string::npos) << t.clientTold[0];
        EXPECT_EQ(t.screen->callsSent, 0);
        EXPECT_EQ(t.net.callsRun, runs);
        EXPECT_EQ(t.screen->anthemsPlayed, 0);
        EXPECT_TRUE(anthem.played.empty());
        EXPECT_TRUE(t.screen->ourTurn());
        EXPECT_EQ(onIce[1], 0);
    }
    {  // a power-play option with the place empty is told why as well, and sends nothing
        SCOPED_TRACE("power play");
        const auto skaters = t.cg().ice.SkatersOnIce;
        t.cg().ice.SkatersOnIce = {0, 5, 4};
        t.clientTold.clear();
        EXPECT_EQ(t.screen->click(PlayCallPanelKind::PowerPlay, 1), engine::CommandResult::NotAvailable);
        t.link.Flush();
        ASSERT_EQ(t.clientTold.size(), 1u);
        EXPECT_NE(t.clientTold[0].find("Left Wing"), std::string::npos) << t.clientTold[0];
        EXPECT_EQ(t.screen->callsSent, 0);
        t.cg().ice.SkatersOnIce = skaters;
    }
    // Without a hook the user sees the message box one machine shows: his team's title over
    // what is missing.
    const auto hook = std::exchange(t.screen->tell, nullptr);
    cw.CPUCommand->click();
    t.link.Flush();
    t.screen->tell = hook;
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const std::string text = dialogs.shown[0].text.toStdString();
    const std::size_t cut = text.find(" lineup is invalid!\n\nLeft Wing");
    ASSERT_NE(cut, std::string::npos) << text;
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), text.substr(0, cut) + " Lineup Is Invalid!");
    EXPECT_EQ(dialogs.shown[0].icon, platform::qt::Icon::Critical);
    EXPECT_EQ(t.screen->callsSent, 0);
    onIce[1] = wing;
    t.clientTold.clear();
    for (int presses = 0; t.screen->callsSent == 0; ++presses) {
        ASSERT_LT(presses, 3) << "the mended lineup's press sends nothing";
        cw.CPUCommand->click();
    }
    t.link.Flush();
    t.game->runUntilHumanTurn();
    t.link.Flush();
    EXPECT_TRUE(t.clientTold.empty()) << t.clientTold.front();
    EXPECT_EQ(t.net.callsRun, runs + 1);
    EXPECT_EQ(t.net.lastCallRun, "CPUcommandCalled");
    t.screen->setMedia(nullptr);
}

// The pointer resting on one of the client's own skaters opens his card over the rink, while the
// host has the decision and the play calls lie covered; when the pointer leaves the rink for the
// covered play box, the card goes with it.
TEST(NetGameClientSide, AMarkersCardOverTheClientsRinkGoesWhenThePointerLeavesTheRink) {
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    // The host's turn: the client only watches.
    for (int round = 0; t.screen->ourTurn() || t.game->nextTickMs() >= 0; ++round) {
        ASSERT_LT(round, 100);
        if (t.screen->ourTurn()) {
            ASSERT_TRUE(callPlay(cw));
        }
        t.link.Flush();
        t.game->runUntilHumanTurn();
        t.link.Flush();
    }
    ASSERT_FALSE(t.screen->ourTurn());
    auto* card = cw.IcePicture->findChild<PlayerCardView*>("CardPicture0");
    ASSERT_NE(card, nullptr);
    RinkView& rink = *cw.IcePicture;
    const QPointF at = pelvane::test::MarkerCentre(rink, 2);  // the client's centre
    QMouseEvent move(QEvent::MouseMove, at, rink.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&rink, &move);
    ASSERT_TRUE(card->isVisible()) << "the pointer on the marker opens the card";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&rink, &leave);
    EXPECT_FALSE(card->isVisible()) << "the card stays over the rink the pointer has left";
}

// The client's user presses a play's key while a play is being shown on his window, as users do
// while they wait: nothing goes to the host until the next decision point opens, the host refuses
// nothing, and the game goes on, each user calling as soon as his turn comes.
TEST(NetGameClientSide, AKeyPressedWhileAPlayIsShownSendsNothingAndTheGameGoesOn) {
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    t.clientSetup.PbpSpeed = 3;  // each line stands for a pause, when the user's keys come
    int pressed = 0, sentWhileShown = 0, calls = 0;
    t.screen->pauseHook = [&](int) {
        ++pressed;
        const int before = t.screen->callsSent;
        t.screen->key('1');
        sentWhileShown += t.screen->callsSent - before;
    };
    for (int n = 0; calls < 60 && !t.game->gameOver(); ++n) {
        ASSERT_LT(n, 20000) << "the game stands still";
        if (t.game->nextTickMs() >= 0 || t.game->presenting())
            t.game->tick();
        else if (!t.screen->ourTurn() && callPlay(t.w))
            ++calls;
        t.link.Flush();
        if (t.screen->ourTurn() && callPlay(cw)) {
            ++calls;
            t.link.Flush();
        }
        ASSERT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    }
    EXPECT_GE(calls, 60);
    EXPECT_GT(pressed, 20);
    EXPECT_EQ(sentWhileShown, 0);
}

// The host's computer shooter in the shootout waits for the client's user: the client's window
// offers the press uncovered, the host's does not, and the press sends the attempt on.
TEST(NetGameClientSide, TheClientsUserPressesTheHostsComputerShooterOn) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key 1" : "the button");
        NetWindows t(2203);
        platform::qt::ScopedScriptedDialogs dialogs;
        ASSERT_NE(t.screen->window(), nullptr);
        GameWindow& cw = *t.screen->window();
        for (int round = 0;; ++round) {
            ASSERT_LT(round, 6000) << "the game does not go on";
            t.game->runUntilHumanTurn();
            t.link.Flush();
            ASSERT_FALSE(t.game->gameOver()) << "no computer shooter waited";
            if (t.hg().control.ShootoutContinueShown) break;
            ASSERT_TRUE(t.screen->ourTurn());
            cpuOrShoot(cw);
            t.link.Flush();
        }
        EXPECT_FALSE(t.w.PenaltyShootoutContinuePicture->isVisible())
            << "the host's user presses for the client";
        ASSERT_TRUE(cw.PenaltyShootoutContinuePicture->isVisible());
        EXPECT_FALSE(cw.HidePicture->isVisible());
        // The host's user's key 1 does not press for him either.
        EXPECT_NE(t.game->key('1'), engine::CommandResult::Done);
        t.link.Flush();
        ASSERT_TRUE(t.hg().control.ShootoutContinueShown);
        const int round = t.hg().flow.ShootoutRound;
        const int shooter = t.hg().ice.ActingSlot;
        const int side = t.hg().flow.PuckSide;
        // The button, or its key though the turn indicator stands red while the host's shooter waits.
        if (byKey)
            EXPECT_EQ(t.screen->key('1'), engine::CommandResult::Done);
        else
            cw.PenaltyShootoutContinueCommand->click();
        t.link.Flush();
        t.game->runUntilHumanTurn();
        t.link.Flush();
        EXPECT_EQ(t.hg().participants.ShootoutShotTaken[side][shooter], 1);
        EXPECT_TRUE(t.game->gameOver() || t.hg().flow.ShootoutRound != round || t.hg().flow.PuckSide != side);
        EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    }
}

// The client's user picks his own shootout shooter from the list: the client gives every player
// of both sides the host's name for him, the pick goes to the host, and the attempt the host
// narrates names the shooter picked under that name.
TEST(NetGameClientSide, TheShooterTheClientsUserPicksIsNamedAsOnTheHost) {
    NetWindows t(2179, 1, false, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    for (int round = 0;; ++round) {
        ASSERT_LT(round, 6000) << "the game does not go on";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver()) << "the client's side never shot in a shootout";
        if (t.hg().control.ShootoutContinueShown) {
            cw.PenaltyShootoutContinueCommand->click();
            t.link.Flush();
            continue;
        }
        ASSERT_TRUE(t.screen->ourTurn());
        if (t.cg().flow.PlaySituation == engine::Word::Shootout && cw.ShootOutList->count() > 1) break;
        cpuOrShoot(cw);
        t.link.Flush();
    }
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= core::kSideSlots; ++k)
            ASSERT_EQ(t.cg().Sides.SlotNames[s][k], t.hg().Sides.SlotNames[s][k]) << s << " " << k;
    // With nobody chosen to shoot the client's user is told so and nothing goes to the host.
    const int proposed = t.cg().ice.ActingSlot;
    const int sent = t.screen->callsSent;
    t.cg().ice.ActingSlot = 0;
    ASSERT_TRUE(clickFirstButton(cw));
    t.link.Flush();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You must select a shooter!");
    EXPECT_EQ(dialogs.shown[0].title, "You must select a shooter!");
    EXPECT_EQ(t.screen->callsSent, sent);
    t.cg().ice.ActingSlot = proposed;
    // Another shooter than the one proposed.
    const int row = cw.ShootOutList->findData(t.cg().ice.ActingSlot) == 0 ? 1 : 0;
    const int side = t.cg().flow.PuckSide;
    const int slot = cw.ShootOutList->itemData(row).toInt();
    // Chosen from the list he goes by his last name, on both machines, whatever the name the
    // game's lines give him.
    t.hg().Sides.SlotNames[side][slot] = "Zo\xEB O'Brien, \"Jr\"";
    const std::string name = platform::TrimSpaces(t.hg().Sides.SidePlayers[side][slot].LastName);
    ASSERT_FALSE(name.empty());
    cw.ShootOutList->setCurrentIndex(row);
    emit cw.ShootOutList->activated(row);
    EXPECT_EQ(t.cg().ice.ActingSlot, slot);
    EXPECT_EQ(t.cg().ice.ActingPlayerName, name);
    ASSERT_TRUE(clickFirstButton(cw));
    t.link.Flush();
    t.game->runUntilHumanTurn();
    t.link.Flush();
    EXPECT_EQ(t.hg().participants.ShootoutShotTaken[side][slot], 1);
    // The attempt's first line names the shooter.
    EXPECT_EQ(t.cg().pbp.PbpLines[1].rfind(name + " will shoot against ", 0), 0u) << t.cg().pbp.PbpLines[1];
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
}

// The client's user double-clicks, then presses the key of, a teammate he may not pick (behind
// the net or screening the goalie): nothing goes to the host and nothing sounds, the client's
// decision stays as it was shown and the host's dice where they were. A teammate he may pick
// goes to the host, and the game goes on.
TEST(NetGameClientSide, ATeammateTheClientsUserMayNotPickIsRefusedSilently) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    QListWidget& list = *cw.PlayCallList;
    auto press = [&](int row) {
        list.scrollToItem(list.item(row));
        const QPoint at = list.visualItemRect(list.item(row)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        t.link.Flush();
    };
    auto texts = [&] {
        std::vector<QString> v;
        for (int row = 0; row < list.count(); ++row) v.push_back(list.item(row)->text());
        return v;
    };
    int refused = 0, accepted = 0;
    for (int round = 0; refused < 2 || accepted < 2; ++round) {
        ASSERT_LT(round, 6000) << "the game does not go on";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver()) << refused << " refused, " << accepted << " accepted";
        if (t.hg().control.ShootoutContinueShown) {
            cw.PenaltyShootoutContinueCommand->click();
            t.link.Flush();
            continue;
        }
        ASSERT_TRUE(t.screen->ourTurn());
        const engine::Game& c = t.cg();
        int refusedRow = -1, pickRow = -1;
        if (c.flow.PlaySituation == engine::Word::OffenseZone && list.isVisible() && list.isEnabled() &&
            c.ice.SkatersOnIce[1] == 5)
            for (int row = 0; row < list.count(); ++row) {
                const int p = list.item(row)->data(Qt::UserRole).toInt();
                const int spot = p >= 1 && p <= 5 ? c.ice.SpotCodes[static_cast<std::size_t>(p)] : 0;
                if ((spot == 1 || spot == 2) && refusedRow < 0) refusedRow = row;
                if (spot > 2 && pickRow < 0) pickRow = row;
            }
        if (refusedRow >= 0) {
            ++refused;
            const auto shown = texts();
            const auto dice = t.s.dice.GetState();
            const int sent = t.screen->callsSent, beeps = dialogs.beeps;
            const int p = list.item(refusedRow)->data(Qt::UserRole).toInt();
            press(refusedRow);
            QTest::keyClick(cw.KeyPressList, static_cast<char>('0' + p));
            t.link.Flush();
            EXPECT_EQ(t.screen->callsSent, sent) << "position " << p;
            EXPECT_EQ(dialogs.beeps, beeps) << "position " << p;
            EXPECT_TRUE(t.screen->ourTurn());
            EXPECT_TRUE(cw.OffensePlayCallPicture->isVisible());
            EXPECT_EQ(texts(), shown);
            EXPECT_EQ(t.s.dice.GetState(), dice);
        }
        if (refusedRow >= 0 && pickRow >= 0 && accepted < 2) {
            const int sent = t.screen->callsSent;
            press(pickRow);
            EXPECT_EQ(t.screen->callsSent, sent + 1);
            ++accepted;
            continue;
        }
        cpuOrShoot(cw);
        t.link.Flush();
    }
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
}

}  // namespace
}  // namespace gamescreen::ui

namespace gamescreen::ui {
namespace {

// "Timeout" pressed at a faceoff the client's user decides: in a league without timeouts both
// machines say so, the host's too while it waits for the client; with timeouts allowed the host
// stays silent, and the client is told "Not Available!" once his side's timeout is spent, or
// sends "TIME" while it has one. Nothing is sent that the host would refuse.
TEST(NetGameClientSide, ATimeoutPressTheGameDoesNotTakeIsToldOnBothMachines) {
    using engine::CommandResult;
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    GameWindow& cw = *t.screen->window();
    const auto press = [&](CommandResult (*on)(NetWindows&)) {
        const std::size_t told = dialogs.shown.size();
        const int sent = t.screen->callsSent, beeps = dialogs.beeps;
        const CommandResult r = on(t);
        t.link.Flush();
        EXPECT_EQ(dialogs.beeps, beeps);
        return std::make_tuple(r, dialogs.shown.size() > told ? dialogs.shown.back().text : QString(),
                               t.screen->callsSent - sent);
    };
    const auto client = [](NetWindows& n) {
        return n.screen->click(PlayCallPanelKind::Window, kTimeoutOption);
    };
    const auto host = [](NetWindows& n) { return n.game->click(PlayCallPanelKind::Window, kTimeoutOption); };
    using Told = std::tuple<CommandResult, QString, int>;
    const QString forbidden = "Your league rules do not allow timeouts!";
    const auto allow = [&](std::uint8_t allowed) {
        for (core::League* league : {&t.s.league, &t.client->netLeague()})
            league->Rules.LeagueRules.TimeoutsAllowed = allowed;
    };
    bool hostsTurnSeen = false;
    for (int round = 0;; ++round) {
        ASSERT_LT(round, 4000) << "no faceoff for the client's user";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver());
        if (!t.screen->ourTurn() && !hostsTurnSeen) {
            // The host's user decides: the client's press is told the rules all the same.
            hostsTurnSeen = true;
            allow(0);
            EXPECT_EQ(press(client), Told(CommandResult::RulesForbid, forbidden, 0));
            allow(1);
            EXPECT_EQ(press(client), Told(CommandResult::NotYourTurn, QString(), 0));
        }
        if (hostsTurnSeen && t.screen->ourTurn() && engine::IsFaceoff(t.cg().flow.PlaySituation)) break;
        ASSERT_TRUE(callPlay(t.screen->ourTurn() ? cw : t.w));
        t.link.Flush();
    }
    allow(0);
    EXPECT_EQ(press(client), Told(CommandResult::RulesForbid, forbidden, 0));
    EXPECT_EQ(press(host), Told(CommandResult::RulesForbid, forbidden, 0));
    allow(1);
    EXPECT_EQ(press(host), Told(CommandResult::NotYourTurn, QString(), 0));
    t.cg().tactics.TimeoutAvailable[1] = 0;
    EXPECT_EQ(press(client), Told(CommandResult::NotAvailable, "Not Available!", 0));
    t.cg().tactics.TimeoutAvailable[1] = 1;
    EXPECT_EQ(press(client), Told(CommandResult::Done, QString(), 1));
    EXPECT_EQ(dialogs.shown.size(), 4u);
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
}

// Closing the client's game window during the game asks as one machine's does; "No" keeps the
// game, "Yes" ends it and the connection with it, so the host is not left waiting for a call.
TEST(NetGameClientSide, ClosingTheClientsWindowAsksAsOneMachineDoes) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    GameWindow& cw = *t.screen->window();
    using platform::qt::Answer;
    dialogs.answers = {Answer::No};
    cw.close();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Are you sure?");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "End The Game In Progress?");
    EXPECT_EQ(dialogs.shown[0].icon, platform::qt::Icon::Warning);
    EXPECT_TRUE(cw.isVisible());
    EXPECT_EQ(t.clientSession.status(), NetSession::Status::Connected);
    dialogs.answers = {Answer::Yes};
    cw.close();
    EXPECT_NE(t.clientSession.status(), NetSession::Status::Connected);
}

}  // namespace
}  // namespace gamescreen::ui

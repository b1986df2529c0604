// The play-call panels of the window model: the prompt over the offensive zone's and the
// shooter's panels (where the chosen attacker has the puck, by his spot, and for a shooter the
// band of his chance drawn with the decision); the panel's picture and captions by the situation
// and the strength, pulled goalies too, the prompt over it and the shooter named on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/control/PlayCallPanel.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"

namespace {

using engine::Word;
using pelvane::test::SampleGame;

TEST(ZonePrompt, BySpotAndTheShootersBand) {
    struct Case {
        Word situation;
        int spot;  // of the chosen attacker, position 2
        int band;  // the shooter's band, -1 none drawn
        const char* prompt;
    } cases[] = {
        {Word::OffenseZone, 1, -1, "Sorromb has the puck behind the net"},
        {Word::OffenseZone, 2, -1, "Sorromb has the puck in the offensive zone"},
        {Word::OffenseZone, 3, -1, "Sorromb has the puck inside"},
        {Word::OffenseZone, 4, -1, "Sorromb has the puck"},
        {Word::OffenseZone, 5, -1, "Sorromb has the puck outside"},
        {Word::OffenseZone, 0, 2, "Sorromb has the puck in the offensive zone"},
        {Word::OffenseShooter, 4, 0, "Sorromb has the puck MID-RANGE (0-10% SOG)"},
        {Word::OffenseShooter, 1, 1, "Sorromb has the puck MID-RANGE (10-20% SOG)"},
        {Word::OffenseShooter, 3, 2, "Sorromb has the puck INSIDE (20-30% SOG)"},
        {Word::OffenseShooter, 2, 3, "Sorromb has the puck MID-RANGE (30-40% SOG)"},
        {Word::OffenseShooter, 5, 4, "Sorromb has the puck OUTSIDE (40+% SOG)"},
        {Word::OffenseShooter, 4, -1, "Sorromb has the puck MID-RANGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        SampleGame s;
        s.game->flow.PlaySituation = c.situation;
        s.game->flow.PuckSide = 1;
        s.game->ice.ActingPlayerName = "Sorromb";
        s.game->Sides.SideControl[1] = "H";
        s.game->ice.ChosenSlot = 2;
        s.game->ice.SpotCodes[2] = c.spot;
        s.game->control.ShotBand = c.band;
        const auto prompt = s.model().playCallPrompt;
        ASSERT_TRUE(prompt.has_value());
        EXPECT_EQ(prompt->text, c.prompt);
    }
}

}  // namespace

// Its own namespace: the play-call panel's names would clash with the zone prompt's.
namespace game_screen_play_call_test {
namespace {

using engine::Word;
using gamescreen::PlayCallPanelKind;
using pelvane::test::SampleGame;

std::vector<std::string> visibleCaptions(const gamescreen::PlayCallPanel& p) {
    std::vector<std::string> out;
    for (int i = 1; i <= 4; ++i)
        if (p.offense[static_cast<std::size_t>(i)].visible)
            out.push_back(p.offense[static_cast<std::size_t>(i)].caption);
    return out;
}

TEST(GameScreenPlayCall, PanelAndCaptionsBySituationAndStrength) {
    struct Case {
        Word situation;
        int puckSide, visitors, home;
        PlayCallPanelKind kind;
        std::vector<std::string> captions;  // of the even-strength panel's visible buttons
    };
    const std::vector<std::string> balanced = {"1-Balanced", "2-Aggressive", "3-Safe", "4-Clear"};
    const Case cases[] = {
        {Word::FaceoffCenter1, 2, 5, 5, PlayCallPanelKind::Balanced, balanced},
        {Word::FaceoffNeutral21, 2, 4, 4, PlayCallPanelKind::Balanced, balanced},
        {Word::FaceoffDefense21,
         1,
         5,
         5,
         PlayCallPanelKind::Balanced,
         {"1-Normal", "2-Draw Back", "3-Draw Forward", "4-Clear"}},
        {Word::FaceoffDefense11, 1, 5, 5, PlayCallPanelKind::Balanced, balanced},
        {Word::FaceoffDefense21, 1, 5, 4, PlayCallPanelKind::PowerPlay, balanced},
        {Word::NeutralZone,
         1,
         3,
         3,
         PlayCallPanelKind::Balanced,
         {"1-Dump and Chase", "2-Skate or Pass", "3-Clear"}},
        {Word::DefenseZone, 2, 5, 3, PlayCallPanelKind::ShortHanded, balanced},
        {Word::DefenseZone, 1, 4, 3, PlayCallPanelKind::PowerPlay, balanced},
        {Word::OffenseZone, 1, 5, 5, PlayCallPanelKind::None, balanced},
        {Word::OffenseShooter, 1, 5, 4, PlayCallPanelKind::None, balanced},
        {Word::PenaltyShot, 1, 5, 5, PlayCallPanelKind::PenaltyShot, balanced},
        {Word::Shootout, 1, 5, 5, PlayCallPanelKind::Shootout, balanced},
    };
    for (const Case& c : cases) {
        SampleGame s;
        s.game->flow.PlaySituation = c.situation;
        s.game->flow.PuckSide = c.puckSide;
        s.game->ice.SkatersOnIce = {0, c.visitors, c.home};
        const auto p = s.model().playCall;
        EXPECT_EQ(p.kind, c.kind) << c.situation;
        if (c.kind == PlayCallPanelKind::Balanced) {
            EXPECT_EQ(visibleCaptions(p), c.captions) << c.situation;
        }
        if (c.kind == PlayCallPanelKind::PowerPlay) {
            EXPECT_EQ(p.power[1].caption, "1-Power Play");
        }
    }
}

TEST(GameScreenPlayCall, NeutralZoneButtonsStackFromTheTop) {
    SampleGame s;
    s.game->flow.PlaySituation = Word::NeutralZone;
    const auto p = s.model().playCall;
    EXPECT_FALSE(p.offense[1].visible);
    // Each button 495 twips high with 75 between: the hidden first one takes no room.
    EXPECT_EQ(p.offense[2].top, 0);
    EXPECT_EQ(p.offense[3].top, 570);
    EXPECT_EQ(p.offense[4].top, 1140);
    s.game->flow.PlaySituation = Word::DefenseZone;
    const auto all = s.model().playCall;
    EXPECT_EQ(all.offense[1].top, 0);
    EXPECT_EQ(all.offense[4].top, 1710);
}

// The panel the engine reads a key or an option by, for the picture the window paints.
engine::PlayCallPanel KeyPanelOf(PlayCallPanelKind kind) {
    switch (kind) {
        case PlayCallPanelKind::PowerPlay:
            return engine::PlayCallPanel::PowerPlay;
        case PlayCallPanelKind::ShortHanded:
            return engine::PlayCallPanel::ShortHand;
        case PlayCallPanelKind::EmptyNet:
            return engine::PlayCallPanel::EmptyNet;
        default:
            return engine::PlayCallPanel::Balanced;
    }
}

TEST(GameScreenPlayCall, PulledGoaliesAtAFaceoff) {
    struct Case {
        int visitorPulled, homePulled;
        const char* control;
        int netLocalSide;
        PlayCallPanelKind kind;
        bool powerPlay;
    };
    // The visitor decides at "FACEOFF-CENTER-1".
    const Case cases[] = {
        {1, 0, "H", 0, PlayCallPanelKind::PowerPlay, true},  // own goalie pulled: one "Continue"
        {0, 1, "H", 0, PlayCallPanelKind::EmptyNet, false},  // the opponent's net is empty
        {0, 1, "C", 0, PlayCallPanelKind::None, false},      // not for a computer coach
        {0, 1, "H", 2, PlayCallPanelKind::None, false},      // nor on the other machine
        {1, 1, "H", 0, PlayCallPanelKind::EmptyNet, true},   // both: the empty net over "Continue"
    };
    for (const Case& c : cases) {
        SampleGame s;
        s.game->ice.ExtraAttacker = {0, c.visitorPulled, c.homePulled};
        s.game->Sides.SideControl[1] = c.control;
        s.game->start.NetLocalSide = c.netLocalSide;
        const auto p = s.model().playCall;
        EXPECT_EQ(p.kind, c.kind) << c.visitorPulled << c.homePulled << c.control;
        // The keys and options answer the picture shown.
        if (c.kind != PlayCallPanelKind::None) {
            EXPECT_EQ(engine::CurrentPlayCallPanel(*s.game), KeyPanelOf(c.kind));
        }
        EXPECT_EQ(p.powerPlay, c.powerPlay);
        EXPECT_FALSE(p.balanced);
        if (c.visitorPulled) {
            EXPECT_EQ(p.power[1].caption, "Continue");
            EXPECT_FALSE(p.power[2].visible);
        }
    }
    // The home side decides against the visitor's empty net: only the home machine shows it.
    for (int local : {1, 2}) {
        SampleGame s;
        s.game->flow.PlaySituation = Word::FaceoffCenter2;
        s.game->ice.ExtraAttacker = {0, 1, 0};
        s.game->Sides.SideControl[2] = "H";
        s.game->start.NetLocalSide = local;
        EXPECT_EQ(s.model().playCall.kind, local == 2 ? PlayCallPanelKind::EmptyNet : PlayCallPanelKind::None)
            << local;
    }
}

// Between faceoffs the extra attacker on the ice counts as a skater: at even strength the side
// that pulled its goalie gets the power-play picture with one "Continue", its titles saying
// whose net is empty; against an empty net in the own half the empty-net picture shows.
TEST(GameScreenPlayCall, PulledGoaliesDuringPlay) {
    struct Case {
        Word situation;
        int visitorPulled, homePulled, visitorOnIce, homeOnIce;
        PlayCallPanelKind kind;
        const char* firstPowerButton;
        bool advanceEnabled;
    };
    // The visitor decides.
    const Case cases[] = {
        {Word::NeutralZone, 1, 0, 1, 0, PlayCallPanelKind::PowerPlay, "Continue", false},
        // Just pulled, the extra attacker not on yet: the extra-attacker panel all the same.
        {Word::DefenseZone, 1, 0, 0, 0, PlayCallPanelKind::PowerPlay, "Continue", true},
        {Word::NeutralZone, 0, 1, 0, 1, PlayCallPanelKind::EmptyNet, "1-Power Play", false},
        {Word::DefenseZone, 0, 1, 0, 1, PlayCallPanelKind::EmptyNet, "1-Power Play", true},
        {Word::FaceoffDefense21, 0, 1, 0, 0, PlayCallPanelKind::EmptyNet, "1-Power Play", false},
        {Word::FaceoffDefense11, 0, 1, 0, 0, PlayCallPanelKind::EmptyNet, "1-Power Play", true},
        {Word::FaceoffCenter1, 0, 1, 0, 0, PlayCallPanelKind::EmptyNet, "1-Power Play", false},
        {Word::FaceoffNeutral11, 0, 1, 0, 0, PlayCallPanelKind::EmptyNet, "1-Power Play", true},
    };
    for (const Case& c : cases) {
        SampleGame s;
        s.game->flow.PlaySituation = c.situation;
        s.game->ice.ExtraAttacker = {0, c.visitorPulled, c.homePulled};
        s.game->ice.ExtraAttackerOnIce = {0, c.visitorOnIce, c.homeOnIce};
        s.game->Sides.SideControl[1] = "H";
        const auto p = s.model().playCall;
        const std::string tag =
            std::string(engine::Text(c.situation)) + " " + std::to_string(c.visitorPulled);
        EXPECT_EQ(p.kind, c.kind) << tag;
        EXPECT_EQ(engine::CurrentPlayCallPanel(*s.game), KeyPanelOf(c.kind)) << tag;
        EXPECT_EQ(p.power[1].caption, c.firstPowerButton) << tag;
        EXPECT_EQ(p.emptyNetButtons[2].enabled, c.advanceEnabled) << tag;
        // Shooting at the empty net and clearing the puck are always open.
        EXPECT_TRUE(p.emptyNetButtons[1].enabled) << tag;
        EXPECT_TRUE(p.emptyNetButtons[3].enabled) << tag;
        const bool onIce = c.visitorOnIce + c.homeOnIce > 0;
        const bool ownNetEmpty = onIce || c.kind == PlayCallPanelKind::PowerPlay;
        EXPECT_EQ(p.powerPlayTitle, ownNetEmpty ? "* Own Empty Net *" : "Power Play") << tag;
        EXPECT_EQ(p.shortHandedTitle, onIce ? "* Opponent Empty Net *" : "Shorthanded") << tag;
    }
    // A side a skater short with its extra attacker on is at even strength: the balanced
    // picture, and the keys and options read it.
    SampleGame s;
    s.game->flow.PlaySituation = Word::DefenseZone;
    s.game->ice.SkatersOnIce = {0, 4, 5};
    s.game->ice.ExtraAttacker = {0, 1, 0};
    s.game->ice.ExtraAttackerOnIce = {0, 1, 0};
    s.game->Sides.SideControl[1] = "H";
    EXPECT_EQ(s.model().playCall.kind, PlayCallPanelKind::Balanced);
    EXPECT_EQ(engine::CurrentPlayCallPanel(*s.game), engine::PlayCallPanel::Balanced);
}

// The line over the panel names the deciding team and where it has the puck; between faceoffs
// only for the user's side.
TEST(GameScreenPlayCall, PromptBySituation) {
    struct Case {
        Word situation, rush;
        bool lineChangeMade;
        const char* control;
        const char* prompt;  // nullptr: the line is left as it was
        int spot = 0;        // of the chosen attacker, position 2
    };
    const Case cases[] = {
        {Word::FaceoffCenter1, Word::Empty, false, "C", "Faceoff - Aldervoss make line changes."},
        {Word::DefenseZone, Word::Empty, false, "H", "Aldervoss has the puck in their own zone."},
        {Word::NeutralZone, Word::Empty, false, "H", "Aldervoss has the puck in the neutral zone."},
        {Word::NeutralZone, Word::Empty, true, "H", "Aldervoss make line changes and click continue."},
        {Word::DefenseZone, Word::Empty, true, "H", "Aldervoss make line changes and click continue."},
        // In the zone and for a shooter their own prompts stand, a change made or not.
        {Word::OffenseZone, Word::Empty, true, "H", "Sorromb has the puck inside", 3},
        {Word::OffenseShooter, Word::Empty, true, "H", "Sorromb has the puck INSIDE", 3},
        {Word::Rush, Word::Rush2On1, false, "H", "Aldervoss with a 2-1 rush."},
        {Word::Rush, Word::Empty, false, "H", "Aldervoss"},
        {Word::Shootout, Word::Empty, false, "H", "Aldervoss now shooting."},
        {Word::OffenseZone, Word::Empty, false, "H", "Sorromb has the puck in the offensive zone"},
        {Word::OffenseZone, Word::Empty, false, "H", "Sorromb has the puck behind the net", 1},
        {Word::OffenseZone, Word::Empty, false, "H", "Sorromb has the puck", 4},
        {Word::OffenseZone, Word::Empty, false, "H", "Sorromb has the puck outside", 5},
        {Word::DefenseZone, Word::Empty, false, "C", nullptr},
    };
    for (const Case& c : cases) {
        SampleGame s;
        s.game->flow.PlaySituation = c.situation;
        s.game->flow.PuckSide = 1;
        s.game->flow.RushType = c.rush;
        s.game->ice.ActingPlayerName = "Sorromb";
        s.game->Sides.SideControl[1] = c.control;
        // The change was there as the decision was set up.
        s.game->flow.LineChangeMade = c.lineChangeMade;
        s.game->control.PromptLineChange = c.lineChangeMade;
        s.game->ice.ChosenSlot = 2;
        s.game->ice.SpotCodes[2] = c.spot;
        const auto prompt = s.model().playCallPrompt;
        if (c.prompt == nullptr) {
            EXPECT_FALSE(prompt.has_value()) << engine::Text(c.situation);
        } else {
            ASSERT_TRUE(prompt.has_value()) << engine::Text(c.situation);
            EXPECT_EQ(prompt->text, c.prompt);
        }
    }
}

// The computer's shooter alone on the ice is named with his team; the user's panel names the
// team (shootout) or the shooter's full name (penalty shot) instead.
TEST(GameScreenPlayCall, AComputerShooterIsNamedWithHisTeam) {
    namespace markup = pelvane::test::markup;
    const struct {
        Word situation;
        const char* control;
        int slot;
        std::string prompt;
    } cases[] = {
        {Word::Shootout, "C", 4, markup::kFirst1 + " " + markup::kLast2 + " (N&<) now shooting"},
        {Word::PenaltyShot, "C", 4, markup::kFirst1 + " " + markup::kLast2 + " (N&<) now shooting"},
        {Word::Shootout, "H", 4, "Aldervoss now shooting."},
        {Word::PenaltyShot, "H", 4, markup::kFirst1 + " " + markup::kLast1 + " Shooting"},
        {Word::Shootout, "C", 0, ""},
    };
    for (const auto& c : cases) {
        SampleGame s;
        engine::Game& g = *s.game;
        g.flow.PlaySituation = c.situation;
        g.flow.PuckSide = 1;
        g.Sides.SideControl[1] = c.control;
        g.ice.ActingSlot = c.slot;
        core::PlayerRecord& p = g.Sides.SidePlayers[1][4];
        p.FirstName = markup::kFirst1 + "     ";
        p.LastName = markup::kLast1;
        p.ShortName = markup::kLast2 + "  ";
        s.team(1).Abbreviation = "N&<";
        const auto prompt = s.model().playCallPrompt;
        SCOPED_TRACE(std::string(engine::Text(c.situation)) + " " + c.control);
        if (c.prompt.empty()) {
            EXPECT_FALSE(prompt.has_value());
        } else {
            ASSERT_TRUE(prompt.has_value());
            EXPECT_EQ(prompt->text, c.prompt);
        }
    }
}

TEST(GameScreenPlayCall, ShootoutRoundCaption) {
    SampleGame s;
    s.game->flow.PlaySituation = Word::Shootout;
    s.game->flow.ShootoutRound = 0;
    EXPECT_EQ(s.model().playCall.shootoutRoundCaption, "Shootout\rRound: 1");
    EXPECT_EQ(s.game->flow.ShootoutRound, 0);  // shown as round 1, the game's count untouched
    s.game->flow.PlaySituation = Word::PenaltyShot;
    s.game->flow.ShootoutRound = 3;
    EXPECT_EQ(s.model().playCall.shootoutRoundCaption, "Shootout\rRound: 3");
}

}  // namespace
}  // namespace game_screen_play_call_test

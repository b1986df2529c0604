// Which display template a zone situation takes, and what the placement makes of it: the
// forecheckers of the defending side, the spot of the chosen skater, the carrier after a goalie's
// pass, a template remembered by a stored game, the shot blocker and the point men.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/MarkerPlacement.h"
#include "gamescreen/rink/RinkModel.h"

namespace template_draw_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

struct DrawRink {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    core::Dice dice;
    gamescreen::RinkGameExtras extras{};

    explicit DrawRink(std::uint64_t seed) : dice(seed) {
        gamescreen::SizeRinkModel(model, 4500, 10500);
        game->flow.StrengthText = "5-5";
        game->flow.PuckSide = 1;
        game->flow.DefendingSide = 2;
    }
    void place(const core::DisplayTemplateSet& set) {
        gamescreen::PlaceMarkersFromTemplate(model, {*game, nullptr, extras}, set, dice);
    }
    double x(int side, int p) const { return model.MarkerX[RinkModel::Frac(side, p)]; }
    double y(int side, int p) const { return model.MarkerY[RinkModel::Frac(side, p)]; }
};

// Template `mark` (0.01 .. ) tells its markers apart from every other template's.
core::DisplayTemplateRecord drawTemplate(const char* box, double mark, int forecheckers = 0,
                                         int carrier = 2) {
    core::DisplayTemplateRecord t;
    t.TemplateInUse = 1;
    t.SetPlayBox(box);
    t.Manpower = "5-5";
    t.PuckCarrier = static_cast<std::uint8_t>(carrier);
    t.ForecheckersChoice = static_cast<std::uint8_t>(forecheckers);
    for (std::size_t i = 0; i < 5; ++i) {
        t.FirstGroupX[i] = 0.1 * static_cast<double>(i + 1) + mark;
        t.FirstGroupY[i] = 0.2 + mark;
        t.SecondGroupX[i] = 0.1 * static_cast<double>(i + 1) + 0.05 + mark;
        t.SecondGroupY[i] = 0.6 + mark;
        t.PlaceAreas[i] = 5;
    }
    return t;
}

core::DisplayTemplateSet setOf(std::vector<core::DisplayTemplateRecord> templates) {
    core::DisplayTemplateSet set;
    set.DisplayTemplateCount = static_cast<int>(templates.size());
    set.DisplayTemplates = {core::DisplayTemplateRecord{}};
    for (auto& t : templates) set.DisplayTemplates.push_back(std::move(t));
    return set;
}

constexpr int kDrawSeeds = 12;

// One template fits and another does not: over many seeds only the fitting one is taken.
TEST(TemplateDraw, OnlyTheFittingTemplateIsTaken) {
    struct Case {
        const char* what;
        Word situation;
        int forecheckers;  // the defending side's
        int chosenSlot, spotOfSlot;
        std::vector<core::DisplayTemplateRecord> templates;
        int taken;
    };
    auto spotted = [](core::DisplayTemplateRecord t, int position, int spot) {
        t.PlaceAreas[static_cast<std::size_t>(position - 1)] = static_cast<std::uint8_t>(spot);
        return t;
    };
    const Case cases[] = {
        // Three forecheckers take a template of at least two; one of one is too few.
        {"forecheck",
         Word::DefenseZone,
         3,
         0,
         0,
         {drawTemplate("DEFENSE", 0.01, 1), drawTemplate("DEFENSE", 0.02, 2),
          drawTemplate("OFFENSE", 0.03, 3)},
         2},
        // The chosen skater's spot must match the template's spot for him.
        {"spot",
         Word::OffenseZone,
         0,
         3,
         4,
         {spotted(drawTemplate("OFFENSE", 0.01), 3, 3), spotted(drawTemplate("OFFENSE", 0.02), 3, 4),
          spotted(drawTemplate("NEUTRAL", 0.03), 3, 4)},
         2},
        // A defenceman's spot nowhere in the set: after the long search any attacking template.
        {"defenceman's spot",
         Word::OffenseZone,
         0,
         4,
         1,
         {drawTemplate("NEUTRAL", 0.01), drawTemplate("OFFENSE", 0.02), drawTemplate("DEFENSE", 0.03)},
         2},
        {"neutral",
         Word::NeutralZone,
         0,
         0,
         0,
         {drawTemplate("OFFENSE", 0.01), drawTemplate("DEFENSE", 0.02), drawTemplate("NEUTRAL", 0.03)},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::DisplayTemplateSet set = setOf(c.templates);
        for (std::uint64_t seed = 1; seed <= kDrawSeeds; ++seed) {
            DrawRink r(seed);
            r.game->flow.PlaySituation = c.situation;
            r.game->tactics.SideForecheckers[2] = c.forecheckers;
            r.game->ice.ChosenSlot = c.chosenSlot;
            if (c.chosenSlot >= 1)
                r.game->ice.SpotCodes[static_cast<std::size_t>(c.chosenSlot)] = c.spotOfSlot;
            r.place(set);
            EXPECT_EQ(r.model.ChosenDisplayTemplate, c.taken) << "seed " << seed;
        }
    }
}

// A chosen skater who is the goalie (6) is never compared: the first attacking template drawn is
// taken, as with no skater chosen.
TEST(TemplateDraw, TheGoalieAsChosenSkaterTakesTheFirstAttackingTemplate) {
    const core::DisplayTemplateSet set =
        setOf({drawTemplate("OFFENSE", 0.01), drawTemplate("OFFENSE", 0.02), drawTemplate("OFFENSE", 0.03),
               drawTemplate("NEUTRAL", 0.04)});
    int differentFromLast = 0;
    int previous = 0;
    for (std::uint64_t seed = 1; seed <= kDrawSeeds; ++seed) {
        int taken[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            DrawRink r(seed);
            r.game->flow.PlaySituation = Word::OffenseZone;
            r.game->ice.ChosenSlot = k == 0 ? 0 : 6;
            r.game->ice.SpotCodes[6] = 1;  // no template holds this spot for anyone
            r.place(set);
            taken[k] = r.model.ChosenDisplayTemplate;
        }
        EXPECT_EQ(taken[1], taken[0]) << "seed " << seed;
        if (taken[0] != previous) ++differentFromLast;
        previous = taken[0];
    }
    EXPECT_GT(differentFromLast, 3);  // the seeds do draw different templates
}

TEST(TemplateDraw, CarrierRememberedTemplateAndTheirPlaces) {
    // The template's carrier takes the puck, unless a save ended in the goalie's pass.
    const core::DisplayTemplateSet neutral = setOf({drawTemplate("NEUTRAL", 0.01, 0, 5)});
    struct Carrier {
        Word result, rebound;
        int carrier;
    };
    for (const Carrier& c : {Carrier{Word::Save, Word::GoaliePass, 2}, Carrier{Word::Save, Word::Empty, 5},
                             Carrier{Word::Empty, Word::GoaliePass, 5}}) {
        DrawRink r(3);
        r.game->flow.PlaySituation = Word::NeutralZone;
        r.game->ice.ChosenSlot = 2;
        r.game->flow.PreviousResult = c.result;
        r.extras.ReboundOutcome = c.rebound;
        r.place(neutral);
        EXPECT_EQ(r.model.ChosenSlot, c.carrier);
    }

    // A stored game's template is put back once; the next placement draws again.
    const core::DisplayTemplateSet two =
        setOf({drawTemplate("NEUTRAL", 0.01), drawTemplate("OFFENSE", 0.02)});
    DrawRink r(5);
    r.game->flow.PlaySituation = Word::NeutralZone;
    r.model.RestoredDisplayTemplate = 2;
    r.place(two);
    EXPECT_EQ(r.model.ChosenDisplayTemplate, 2);
    EXPECT_EQ(r.model.RestoredDisplayTemplate, 0);
    EXPECT_DOUBLE_EQ(r.x(1, 1), 0.12);  // the puck side from the remembered template's first group
    EXPECT_DOUBLE_EQ(r.y(2, 3), 0.62);  // the defenders from its second
    r.place(two);
    EXPECT_EQ(r.model.ChosenDisplayTemplate, 1);
    EXPECT_DOUBLE_EQ(r.x(1, 1), 0.11);
    EXPECT_EQ(r.model.SpotCodes[1], 5);
}

// The blocker steps in front of his net: y from 0.15 to 0.25, x in one of two lanes from 0.25
// or 0.4, 0.15 wide; both lanes are used. Point men deep in the zone go back to 0.55, only in the
// offensive zone, and only those past 0.4.
TEST(TemplateDraw, ShotBlockerInFrontOfHisNetAndPointMenOnTheLine) {
    core::DisplayTemplateRecord t = drawTemplate("OFFENSE", 0.0);
    t.FirstGroupY[3] = 0.45;  // left defence
    t.FirstGroupY[4] = 0.4;   // right defence, on the line
    const core::DisplayTemplateSet set = setOf({t});
    int lanes[2] = {0, 0};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        DrawRink r(seed);
        r.game->flow.PlaySituation = seed % 2 ? Word::OffenseShooter : Word::Rush;
        r.extras.ShotBlockerPosition = 3;
        r.place(set);
        const double bx = r.x(2, 3), by = r.y(2, 3);
        EXPECT_GE(by, 0.15);
        EXPECT_LE(by, 0.25);
        const bool nearLane = bx >= 0.25 && bx <= 0.40;
        const bool farLane = bx >= 0.40 && bx <= 0.55;
        EXPECT_TRUE(nearLane || farLane) << bx;
        ++lanes[farLane ? 1 : 0];
        EXPECT_DOUBLE_EQ(r.y(2, 2), 0.6);   // the others keep the template's places
        EXPECT_DOUBLE_EQ(r.y(1, 4), 0.45);  // no point-man move outside the offensive zone
    }
    EXPECT_GT(lanes[0], 60);
    EXPECT_GT(lanes[1], 60);

    DrawRink zone(9);
    zone.game->flow.PlaySituation = Word::OffenseZone;
    zone.place(set);
    EXPECT_DOUBLE_EQ(zone.y(1, 4), 0.55);
    EXPECT_DOUBLE_EQ(zone.y(1, 5), 0.4);
    EXPECT_DOUBLE_EQ(zone.y(2, 3), 0.6);  // no blocker picked: nobody steps in
    DrawRink neutral(9);
    neutral.game->flow.PlaySituation = Word::DefenseZone;
    neutral.extras.ShotBlockerPosition = 3;
    neutral.place(setOf({drawTemplate("DEFENSE", 0.0)}));
    EXPECT_DOUBLE_EQ(neutral.y(2, 3), 0.6);  // a blocker steps in only on an attack
}

}  // namespace

}  // namespace template_draw_test

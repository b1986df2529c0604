/*
 * Checks which spotlight cards a finished play brings up, where each card is placed on the rink
 * and what its caption says. Small builders make a play with known slots, and preferences with
 * just the wanted kinds switched on. The chosen cards are flattened to short strings, so one table
 * can compare slot, position and order together. Placement and captions are then checked directly
 * against worked numbers, with no state carried over from the table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/presenter/PlaySpotlights.h"

namespace {

using namespace gamescreen;
using engine::Word;

// Side 1 has slots 11..16 at positions 1..6, side 2 slots 21..26.
SpotlightInputs onIce() {
    SpotlightInputs in;
    // Sides and positions count from 1, so index 0 of both dimensions is left alone. The tens
    // digit of a slot is its side and the units digit its position: side 2, position 4 gives 24,
    // so a wrong card can be read straight from a failure.
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p)
            in.snapshotSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = side * 10 + p;
    return in;
}

// The scorer's slot 12 stands at side 1, position 2. An assist of 0 means there was none; other
// values have to match a slot from onIce to earn a card.
SpotlightInputs goal(int a1, int a2) {
    SpotlightInputs in = onIce();
    in.result = Word::Goal;
    in.playSide = 1;
    in.playDefendingSide = 2;
    in.scorerSlot = 12;
    in.assistSlots = {a1, a2};
    return in;
}

// The flag and the side's count must change together. Call it once per player: a repeat would
// raise the count while the flag stays 1.
void penalise(SpotlightInputs& in, int side, int position) {
    in.penalisedAt[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)] = 1;
    ++in.penaltyCount[static_cast<std::size_t>(side)];
}

// "slot@position" per card, in card order.
std::vector<std::string> cards(const SpotlightChoice& c) {
    std::vector<std::string> out;
    for (const SpotlightCard& card : c.cards)
        out.push_back(std::to_string(card.card) + ":" + std::to_string(card.slot) + "@" +
                      std::to_string(card.position));
    return out;
}

// The kinds are cleared first so that no default preference can add a card. As the table shows, 0
// is the goal alone, 1 the goal with its assists, 2 penalties, 3 fights and 4 great saves.
SpotlightPrefs only(std::initializer_list<int> kinds, int delay = 0) {
    SpotlightPrefs p;
    p.kinds = {};
    for (int k : kinds) p.kinds[static_cast<std::size_t>(k)] = true;
    p.closeDelay = delay;
    return p;
}

TEST(PlaySpotlights, GoalsAssistsPenaltiesFightsAndSaves) {
    struct Case {
        const char* name;
        SpotlightInputs in;
        SpotlightPrefs prefs;
        std::vector<std::string> expected;
        SpotlightLayout layout;
    };
    SpotlightInputs twoAssists = goal(11, 14);
    SpotlightInputs unassisted = goal(0, 0);
    SpotlightInputs assistOffIce = goal(99, 0);  // a passer no longer at a position is not counted

    SpotlightInputs single = onIce();
    single.result = Word::Penalty;
    penalise(single, 2, 4);
    // Position 4 stays flagged in this copy, yet the expected card is 26@6: the goalie flag takes
    // precedence over the flagged skater.
    SpotlightInputs goalie = single;
    goalie.goaliePenalised = true;
    SpotlightInputs matching = onIce();
    matching.result = Word::Penalty;
    // Side 2 is the offence and is penalised first here, yet card 1 is expected to be side 1's
    // player, 15@5, and card 2 to be 23@3.
    matching.offenseSide = 2;
    matching.defenseSide = 1;
    penalise(matching, 2, 3);
    penalise(matching, 1, 5);
    // Copied after both penalties are set, so only the pairing value differs. The rows below need
    // kinds 2 and 3 together; either one alone gives no card.
    SpotlightInputs fight = matching;
    fight.pairedPenalty = 2;
    SpotlightInputs sameSide = onIce();  // two of one side and none of the other: no card
    sameSide.result = Word::Penalty;
    penalise(sameSide, 1, 1);
    penalise(sameSide, 1, 2);

    SpotlightInputs save = onIce();
    save.result = Word::Save;
    save.greatSave = true;
    save.playDefendingSide = 2;
    SpotlightInputs saveWithCall = save;  // a called penalty turns the save into a penalty card
    penalise(saveWithCall, 1, 3);
    // It keeps the penalty at side 1, position 3, so only the delayed state separates 26@6 from
    // 13@3.
    SpotlightInputs saveSignalled = saveWithCall;  // only signalled: still the save
    saveSignalled.delayedPenaltyState = 1;
    SpotlightInputs computers = twoAssists;
    computers.bothComputer = true;

    const std::vector<Case> table = {
        {"two assists", twoAssists, only({1}), {"1:12@2", "2:11@1", "3:14@4"}, SpotlightLayout::Trio},
        {"goals only", twoAssists, only({0}), {"1:12@2"}, SpotlightLayout::Single},
        {"unassisted", unassisted, only({1}), {"1:12@2"}, SpotlightLayout::Single},
        {"assist off ice", assistOffIce, only({1}), {"1:12@2"}, SpotlightLayout::Single},
        {"goal kinds off", twoAssists, only({2, 3, 4}), {}, SpotlightLayout::Single},
        {"single penalty", single, only({2}), {"1:24@4"}, SpotlightLayout::Single},
        {"goalie penalty", goalie, only({2}), {"1:26@6"}, SpotlightLayout::Single},
        {"matching penalties", matching, only({2}), {"1:15@5", "2:23@3"}, SpotlightLayout::Pair},
        {"fight", fight, only({2, 3}), {"1:15@5", "2:23@3"}, SpotlightLayout::Pair},
        {"fight without penalties", fight, only({3}), {}, SpotlightLayout::Single},
        {"fight without fights", fight, only({2}), {}, SpotlightLayout::Single},
        {"same side", sameSide, only({2}), {}, SpotlightLayout::Single},
        {"great save", save, only({4}), {"1:26@6"}, SpotlightLayout::Single},
        {"save with a called penalty", saveWithCall, only({2, 4}), {"1:13@3"}, SpotlightLayout::Single},
        {"save with a signalled penalty", saveSignalled, only({2, 4}), {"1:26@6"}, SpotlightLayout::Single},
        {"computers, close delay", computers, only({1}, 3), {}, SpotlightLayout::Single},
        {"computers, click to close",
         computers,
         only({1}, 0),
         {"1:12@2", "2:11@1", "3:14@4"},
         SpotlightLayout::Trio},
    };
    for (const Case& c : table) {
        const SpotlightChoice got = ChooseSpotlights(c.in, c.prefs);
        EXPECT_EQ(cards(got), c.expected) << c.name;
        // Rows that expect no cards carry Single merely as a filler, so their layout is not
        // compared.
        if (!c.expected.empty()) {
            EXPECT_EQ(got.layout, c.layout) << c.name;
        }
    }
}

TEST(PlaySpotlights, PlacesAndCaptions) {
    // Horizontal rink 9000 wide, cards 2000 wide: centred, side by side, three in a row.
    EXPECT_EQ(PlaceSpotlight(SpotlightLayout::Single, 1, 0, 9000, 4000, 2000).left, 3500);
    // The pair is centred with 120 between the cards: 2440 + 2000 + 120 = 4560, and 2440 remains
    // on the right.
    EXPECT_EQ(PlaceSpotlight(SpotlightLayout::Pair, 1, 0, 9000, 4000, 2000).left, 2440);
    EXPECT_EQ(PlaceSpotlight(SpotlightLayout::Pair, 2, 0, 9000, 4000, 2000).left, 4560);
    // One card width and a gap of 100 beyond the centred place: 3500 + 2000 + 100 = 5600.
    EXPECT_EQ(PlaceSpotlight(SpotlightLayout::Trio, 3, 0, 9000, 4000, 2000).left, 5600);
    // Vertical rink: the scorer at the top centre, the assists below at the edges.
    const SpotlightPlace scorer = PlaceSpotlight(SpotlightLayout::Trio, 1, 1, 4000, 9000, 1500);
    const SpotlightPlace first = PlaceSpotlight(SpotlightLayout::Trio, 2, 1, 4000, 9000, 1500);
    const SpotlightPlace second = PlaceSpotlight(SpotlightLayout::Trio, 3, 1, 4000, 9000, 1500);
    EXPECT_EQ(scorer.left, 1250);
    EXPECT_EQ(scorer.top, 90);
    // The assists keep 200 from either edge: 4000 - 1500 - 200 = 2300 for the second. Their top is
    // half the rink's height below the scorer's: 90 + 4500 = 4590.
    EXPECT_EQ(first.left, 200);
    EXPECT_EQ(first.top, 4590);
    EXPECT_EQ(second.left, 2300);
    EXPECT_EQ(second.top, 4590);

    core::PlayerRecord p;
    // Each figure is different, so a caption that reads the wrong field cannot pass by chance.
    p.Stats[2].Goals = 12;
    p.Stats[2].Assists = 30;
    p.Stats[2].PenaltyMinutes = 44;
    p.ReplayFights = 3;
    p.GreatSaves[core::PlayerRecord::pairIndex(2)] = 7;
    EXPECT_EQ(SpotlightCaption(SpotlightEvent::Goal, p, false), "GOAL\r#12");
    EXPECT_EQ(SpotlightCaption(SpotlightEvent::Assist, p, false), "Assist\r#30");
    EXPECT_EQ(SpotlightCaption(SpotlightEvent::Penalty, p, false), "Penalty\rPIM 44");
    EXPECT_EQ(SpotlightCaption(SpotlightEvent::Fight, p, false), "Fight!\r# 3");
    EXPECT_EQ(SpotlightCaption(SpotlightEvent::GreatSave, p, false), "Great Save #7");
    // With the last argument true the number is dropped, along with the line break before it.
    EXPECT_EQ(SpotlightCaption(SpotlightEvent::Goal, p, true), "GOAL");
    EXPECT_EQ(SpotlightCaption(SpotlightEvent::GreatSave, p, true), "Great Save!");
}

}  // namespace

#pragma once
// The after-play spotlights: which players' cards pop up over the rink once a play has been
// shown (the scorer and his assists, the penalised players or the fighters, the goalie of a
// great save), where each card stands, the event written on its badge, and how long the cards
// stay. Worked out as plain data when the play is presented; the window shows the cards.
#include <array>
#include <string>
#include <vector>

#include "core/records/SetupRecord.h"
#include "engine/game/Game.h"

namespace gamescreen {

// What the choice reads of the play, in the game's own terms (filled from the game by
// SpotlightInputsOf; tests build it directly).
struct SpotlightInputs {
    engine::Word result = engine::Word::Empty;
    bool faceoffSituation = false;  // the situation after the play is a faceoff
    bool exhibition = false;
    bool bothComputer = false;  // both sides coached by the computer
    int playSide = 1;           // the side with the puck as the play began, and the other side
    int playDefendingSide = 2;
    int offenseSide = 1;  // the side with the puck now, and the other side
    int defenseSide = 2;
    int scorerSlot = 0;
    std::array<int, 2> assistSlots{};          // 0 none
    engine::PerPosition<int> snapshotSlots{};  // who stood where as the play began
    core::PerSide<int> penaltyCount{};         // players of each side penalised on the play
    engine::PerPosition<int> penalisedAt{};    // 1 at a penalised player's position
    bool goaliePenalised = false;
    int pairedPenalty = 0;  // 0 one side, 1 both sides, 2 a fight
    int delayedPenaltyState = 0;
    bool greatSave = false;
};

SpotlightInputs SpotlightInputsOf(const engine::Game& game);

// The preferences: the five kinds ("Goals", "Goals + Assists", "Penalties", "Fights", "Great
// Saves") and the close delay (0 "Click To Close", 1..10 seconds).
struct SpotlightPrefs {
    std::array<bool, 5> kinds{true, true, true, true, true};
    int closeDelay = 0;
    bool tipShown = false;
    int rinkOrientation = 0;
};
SpotlightPrefs SpotlightPrefsOf(const core::SetupRecord* setup, int rinkOrientation);

enum class SpotlightEvent { Goal, Assist, Penalty, Fight, GreatSave };
enum class SpotlightLayout { Single, Pair, Trio };

struct SpotlightCard {
    int card = 1;  // 1..3
    int side = 1, slot = 0, position = 1;
    SpotlightEvent event = SpotlightEvent::Goal;
    int assistIndex = 0;  // the first or second assist
};

struct SpotlightChoice {
    SpotlightLayout layout = SpotlightLayout::Single;
    std::vector<SpotlightCard> cards;
};

// The cards of the play, in the order they are shown; none when the gate, the kinds or the
// play give none. Pure: the unit tests drive it with built inputs.
SpotlightChoice ChooseSpotlights(const SpotlightInputs& in, const SpotlightPrefs& prefs);

// The card's left (and on the vertical rink its top) edge on the rink picture of W x H, for
// cards w wide; on the horizontal rink the top is the card's own (centred) and returned as 0.
struct SpotlightPlace {
    double left = 0, top = 0;
};
SpotlightPlace PlaceSpotlight(SpotlightLayout layout, int card, int rinkOrientation, double W, double H,
                              double w);

// The badge caption: the bare event in an exhibition, else with the player's season count
// (lines parted by '\r'): "GOAL\r#12", "Assist\r#30", "Penalty\rPIM 44", "Fight!\r# 3",
// "Great Save #7".
std::string SpotlightCaption(SpotlightEvent event, const core::PlayerRecord& player, bool exhibition);

// Everything the window needs for the play's spotlights.
struct SpotlightShow {
    SpotlightChoice choice;
    std::vector<std::string> captions;  // one per card
    int waitBeforeMs = 0;               // the great save lets the play sink in first
    int closeAfterMs = 0;               // 0: the cards stay until clicked or the next play
    bool showTip = false;               // "Did You Know?" the first time cards stay up
};
SpotlightShow PlanSpotlights(const engine::Game& game, const SpotlightPrefs& prefs);

inline constexpr const char* kSpotlightTipText = "Click the 'X' on the player card to close all cards.";
inline constexpr const char* kSpotlightTipTitle = "Did You Know?";

}  // namespace gamescreen

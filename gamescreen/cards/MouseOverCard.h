#pragma once
// The game screen's marker card: which player a rink marker stands for, and the card request
// the card widget paints for him.
#include <filesystem>

#include "core/league/League.h"
#include "core/settings/WordLists.h"
#include "engine/game/Game.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/cards/PlayerCard.h"

namespace gamescreen {

struct CardTarget {
    int side = 0, slot = 0, position = 0;  // slot 0: no player, the card hides
};

// Marker 1..6 is side 1 at that place, 7..12 side 2. During a line change the marker still
// stands for the player on the ice; in a shootout every skater marker shows the shooter.
CardTarget CardTargetOfMarker(const engine::Game& game, int marker);

struct MouseOverCardLook {
    double W = 0, H = 0;  // twips, from PlaceMouseOverCard
    platform::Colour teamBack = platform::colours::Black, teamFore = platform::colours::White;
    std::filesystem::path photoFolder;
    double imageScale = 1.5;
    const CareerIndex* career = nullptr;
    bool showCareerStats = false;
    bool closeButton = false;  // play cards in "Click To Close" mode
};

// A card of the size `place` gives, in the scoreboard colours of its team.
MouseOverCardLook CardLookAt(const MouseOverPlacement& place, const ColouredText& team,
                             const std::filesystem::path& photoFolder);

// The face of the card of `target` during the game; the play cards show no career line.
PlayerCardFace MouseOverCardFace(const engine::Game& game, const core::League& league,
                                 const core::WordTables& words, const CardTarget& target, int cardIndex,
                                 const MouseOverCardLook& look);

// Whether a marker move may open card 0 now: never over a card already up, nor over a play card.
bool MarkerCardMayOpen(bool card0Visible, bool anyPlayCardVisible);

}  // namespace gamescreen

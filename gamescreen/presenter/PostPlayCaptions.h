#pragma once
// What follows the skaters when a shown line has moved them: the captions of the markers, the
// on-ice lineup lines of the side with the puck, and every marker's photo put back beside its
// marker (a marker whose photo would leave the rink is nudged away from the edge). Plain data:
// the window writes the lineup lines into its grid and moves its photo labels.
#include <array>
#include <string>

#include "engine/game/Game.h"
#include "gamescreen/rink/IcePhotos.h"
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

// One on-ice lineup row as a layout rewrites it: column 1 the screen name as stored, column 2
// the energy ("79*" when tired). A row without a player is left as it was.
struct PostPlayLineupLine {
    bool written = false;
    std::string name;
    std::string energy;
};
using PostPlayLineup = std::array<PostPlayLineupLine, 6>;  // [1..5] by position

// The roster slot shown at (side, position): the one on the ice now, else the one who held the
// position when the play began; 0 or less none.
int PostPlaySlot(const engine::Game& game, int side, int position);

// The caption of a skater's marker after a layout: on the horizontal rink by the "Player Label
// Text" preference, on the upright rink the name with the position and number where they fit.
std::string PostPlayCaption(const core::PlayerRecord& player, int position, bool noStick,
                            const RinkSettings& settings);

// The lineup row of a player: his screen name and his energy as a whole number.
PostPlayLineupLine PostPlayLineupLineOf(const core::PlayerRecord& player, double energy);

// The captions of `side`'s skaters 1..5 and the lineup rows of that side.
void ShowSideCaptions(RinkModel& model, const engine::Game& game, int side, PostPlayLineup& lineup);

// The captions of both sides' skaters, then the photo of each of the twelve markers beside its
// marker, bounded by the rink (horizontal) or the window's height in twips (upright rink);
// without photos only the captions.
void ShowCaptionsAndPhotos(RinkModel& model, const engine::Game& game, RinkPhotos* photos,
                           double windowHeight);

// Photo place of marker m alone, as ShowCaptionsAndPhotos puts it; may move the marker.
void PlacePostPlayPhoto(RinkModel& model, RinkPhotos& photos, int marker, double windowHeight);

}  // namespace gamescreen

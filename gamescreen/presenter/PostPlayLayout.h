#pragma once
// The skaters' moves while a play's lines are shown: a line that carries the puck into another
// zone (or changes hands there) rearranges the twelve markers into the standard formation for
// that zone and the side with the puck, scatters them a little, glides them there on the
// horizontal rink, shows the markers the manpower calls for, and asks for a short pause. It
// writes only the rink model; the draws come from the dice handed in, never the game's.
#include <array>

#include "engine/game/Game.h"
#include "gamescreen/presenter/PostPlayCaptions.h"
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

// What one play-by-play line asks of the rink: the side with the puck (0 none) and the zone seen
// from that side, 'O' attacking, 'N' neutral, 'D' its own end.
struct PostPlayMove {
    int side = 0;
    char zone = 'O';
    bool any() const { return side == 1 || side == 2; }
};

// The move of line `line` of the game's line buffer; an unknown zone letter counts as 'O'.
PostPlayMove PostPlayMoveOf(const engine::Game& game, int line);

// What the layout reads of the game besides the model: per side the skaters shown, the pulled
// goalie, the 3-on-3 formation (1 two forwards and a defenceman, 2 one forward and two
// defencemen), and whether the play's clear went to icing or the play is a rush.
struct PostPlayFacts {
    std::array<int, 3> skaters{0, 5, 5};
    std::array<int, 3> extraAttacker{};
    std::array<int, 3> threeManFormation{};
    bool iced = false;
    bool rush = false;
    bool zoom = false;  // the game runs to a stop point: no captions, photos or pause
};
PostPlayFacts PostPlayFactsOf(const engine::Game& game, const core::League* league);

// The pause after a layout: 500 + 100 x pause ms in the neutral zone, else 250 + 50 x pause,
// kept within 250..1500.
int PostPlayPauseMs(char zone, int pbpPause);

// Forgets the zone drawn last, as each play starts afresh.
void BeginPostPlayLayouts(RinkModel& model);

// What a window shows beside the markers and hands to a layout: its marker photos (moved with
// the markers, hidden on the upright rink), its height in twips, and the lineup rows of the side
// with the puck that the layout rewrites.
struct PostPlayDisplay {
    RinkPhotos* photos = nullptr;
    double windowHeight = 0;
    PostPlayLineup lineup{};
    int lineupSide = 0;  // the side whose rows were written, 0 none
};

// The layout for `move`. Returns the pause the window lets it stand, or -1 when the markers were
// left where they are (still in the zone of the last layout, a rush, locked places, zoom mode).
// With a display the captions, lineup rows and photos follow the markers.
int ShowPostPlayLayout(RinkModel& model, const RinkInputs& in, const PostPlayFacts& facts, PostPlayMove move,
                       int pbpPause, core::Dice& dice, PostPlayDisplay* display = nullptr);

}  // namespace gamescreen

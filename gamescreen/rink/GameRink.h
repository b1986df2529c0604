#pragma once
// The rink of the game window as one full refresh leaves it: the placement and view of the
// markers (RefreshRink), then the steps the screen runs after them - the shooter alone on
// marker 1 in a shootout or on a penalty shot, the puck beside the player who has it, the
// shapes of hidden markers hidden - and the caption of the rush players. The window keeps one
// GameRink and paints its model; nothing here writes the game.
#include <array>
#include <cstdint>
#include <string>

#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

// Where each window's markers stand, [side 1..2][position 1..6], as fractions of the rink
// picture's width (X) and height (Y); 0, 0 where no marker is shown.
struct RinkPlaces {
    std::array<std::array<double, 7>, 3> X{};
    std::array<std::array<double, 7>, 3> Y{};
};

class GameRink {
public:
    // The rink draws with its own dice: a picture never takes a draw from the game's dice, so
    // a game watched in the window plays as it would unwatched.
    explicit GameRink(std::uint64_t seed = 0x5EEDu);

    RinkModel model;

    // The full refresh of the rink for a picture of `widthTwips` x `heightTwips`. Without
    // templates (or with none loaded) the factory templates stand in. Nothing changes in fast
    // mode, with no game in progress, or while the continue box waits.
    void Refresh(const engine::Game& game, const core::League* league, const RinkSettings& settings,
                 const core::DisplayTemplateSet* templates, double widthTwips, double heightTwips);

    // The on-ice position acting for the display (0 none): the game's chosen position, the one
    // the zone template put the puck with, or the acting player's own.
    int ActingPosition() const { return acting_; }

    // The places another window showed for `game`'s decision: the refreshes of that play and
    // situation put the markers there instead of where this rink's own dice would.
    void ShowPlaces(const engine::Game& game, const RinkPlaces& places);
    // The places the markers stand at once any glide has ended; none unless the last refresh
    // drew `game`'s play and situation.
    RinkPlaces ShownPlaces(const engine::Game& game) const;

private:
    void takeGivenPlaces(const engine::Game& game);

    RinkPlaces given_;
    bool placesGiven_ = false;
    int givenPlay_ = 0;
    engine::Word givenSituation_ = engine::Word::None;
    int drawnPlay_ = -1;
    engine::Word drawnSituation_ = engine::Word::None;

    core::Dice dice_;
    core::DisplayTemplateSet factory_;
    int acting_ = 0;
};

// The factory templates as a set, read from their bytes without touching any file.
core::DisplayTemplateSet FactoryDisplayTemplateSet();

// The on-ice position with the puck for the display: the given one; else the position of the
// acting slot (the last one holding it); in the defensive or neutral zone with none, or an
// empty one, a defenceman at random (4 or 5).
int DisplayActingPosition(const engine::Game& game, int chosen, core::Dice& dice);

// The shooter of a shootout or penalty shot on marker 1: his full name on the vertical rink (on
// the horizontal one the shootout panel's caption stands), his team's colours taken from his
// goalie's marker, his spot and the puck at his stick. Other situations: nothing.
void ShowShootoutShooter(RinkModel& model, const RinkInputs& in);

// The on-ice position whose marker has the puck in open play, `acting` the chosen carrier's.
int OpenPlayPuckPosition(const engine::Game& g, int acting);

// The puck beside its carrier at `acting` (rules in screen order: the carrier on the vertical
// rink, between the takers at a vertical faceoff, beside the carrier in open play). A glide
// planned for the markers carries the puck to the same spot.
void PlaceGamePuck(RinkModel& model, const RinkInputs& in, int acting);

// " " + the short names of the skaters in the rush joined by " - " + " "; two blanks for none.
std::string RushPlayersCaption(const engine::Game& game);

}  // namespace gamescreen

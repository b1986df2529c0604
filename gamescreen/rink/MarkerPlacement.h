#pragma once
// Where the skaters stand for a situation, as fractions of the rink picture (MarkerX across the
// ice, MarkerY along it): around a faceoff dot, in a rush formation, or copied from a display
// template of the zone. The views turn the fractions into places.
#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

// The skaters around the faceoff spot of the situation, each side's taker on the taker spot.
void PlaceFaceoffMarkers(RinkModel& model, const RinkInputs& in);

// The rush formation: rushers, defencemen back and (horizontal view) everyone else, scattered a
// little, with the " RUSH " tag in the rushing team's colours.
void PlaceRushMarkers(RinkModel& model, const RinkInputs& in, core::Dice& dice);

// Whether a template drawn for `templateStrength` may stand for the game's `strength`.
bool TemplateStrengthFits(const core::Manpower& templateStrength, const core::Manpower& strength);

// The draws after which any strength fits, and after which the search stops with the last draw.
inline constexpr int kTemplateStrengthDraws = 5000;
inline constexpr int kTemplateForecheckDraws = 1000;
inline constexpr int kTemplateDrawLimit = 10000;

// Picks a template that fits the zone, strength and puck carrier, at random, and copies its
// fractions and spot codes; the chosen slot and spots are handed back in the model. A search
// that finds nothing ends after 10001 draws with the last one drawn.
void PlaceMarkersFromTemplate(RinkModel& model, const RinkInputs& in,
                              const core::DisplayTemplateSet& templates, core::Dice& dice);

}  // namespace gamescreen

#pragma once
// The horizontal rink: side 1 defends the left goal, side 2 the right. Goalies, the goal lamp,
// the faceoff layouts around the dot, the zone places from the placement fractions, the lattice
// that keeps shot-video markers apart, and the glide of the markers after a play.
#include <span>

#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

// Lays the markers out for the situation and plans the post-play glide. Leaves everything
// where it is while the glide of this play is done or the lineup tab holds the markers.
void DisplayHorizontalRink(RinkModel& model, const RinkInputs& in, core::Dice& dice);

// Turns the placement fractions into places on the horizontal rink for a situation that is not
// a faceoff: zone spans, the turnover scatter, the spread to the boards, name rows, jitter.
void PlaceHorizontalZoneMarkers(RinkModel& model, const RinkInputs& in, core::Dice& dice);

// Moves apart the zone markers that stand on one another: the goalies stand first, then the
// skaters in placing order (puck side first); one that meets a marker already standing moves up
// or down (sideways only when no such place is free) just far enough to stand clear of
// all of them inside the boards. Every marker that stands clear keeps its place; an extra
// attacker, placed later beside his defencemen, is left out.
void KeepZoneMarkersApart(RinkModel& model, const RinkInputs& in);

// The same for the markers of `order`, in that order: the first stands, each later one that
// meets one before it moves across the ice (along it only when no such place is free) just far
// enough, inside the boards of the orientation drawn. Marker numbers outside 1..12 are skipped.
void KeepMarkersApart(RinkModel& model, std::span<const int> order);
// The same for a faceoff's places with short captions: the goalies and the two players taking
// the draw stand first.
void KeepFaceoffMarkersApart(RinkModel& model, const RinkInputs& in);

// Snaps a wanted place (`top`, `left`, twips) to a free point of the 9 x 15 lattice over the
// picture and marks it taken; nothing while the captions show names. A crowded lattice ends the
// search after 1001 tries with the last candidate, taken or not.
void FindFreeIceSpot(RinkModel& model, core::Dice& dice, long long& top, long long& left);
inline constexpr int kFreeSpotTries = 1000;

// Plans the glide of the markers from the places recorded before the redraw to their new ones
// (once per play) and carries the puck to its new carrier after a clear, offside, icing or
// turnover. Without a glide the markers end at their places at once.
void MoveSkatersAfterPlay(RinkModel& model, const RinkInputs& in, core::Dice& dice);
// One step of a planned glide, and its end (every marker exactly at its place, the puck shown).
void GlideStep(RinkModel& model, int k);
void EndGlide(RinkModel& model);

}  // namespace gamescreen

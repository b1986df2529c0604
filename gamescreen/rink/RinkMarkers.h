#pragma once
// The player markers of the rink: each marker's caption, shape kind, visibility, colours and
// font, the extra attacker's and the shootout's places. The skaters' places come from the views.
#include <string>
#include <string_view>

#include "core/records/PlayerRecord.h"
#include "core/records/TeamRecord.h"
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

// The caption a marker starts from: the short name (or "NS! " and 12 characters of it without a
// stick), then "-" and the position text when it fits in 14, then the uniform number in front
// when that still fits and the number is shown.
std::string MarkerBaseCaption(const core::PlayerRecord& player, std::string_view positionText, bool noStick,
                              bool showUniformNumbers);

// A rating byte (ten times the rating) as a caption: 85 "8.5", 0 "0.0", 100 "10".
std::string RatingCaption(int tenths);

// Shape kind of every marker for the orientation and the caption and shape styles.
void SetMarkerShapeKinds(RinkModel& model);

// Sets the hidden flags for the situation and strength, as the full refresh does before a view
// draws: three or four skaters, a rush, the shooter situation.
void SetMarkerHiddenFlags(RinkModel& model, const RinkInputs& in);

// Brings the twelve markers up to date with the players on the ice and the situation: shape
// kinds, captions, visibility, the extra attacker, the shootout layout and the vertical view's
// overlaps; ends by fitting the shapes.
void DisplayPlayerMarkers(RinkModel& model, const RinkInputs& in);

// The stored colours of a side's markers: the visitor skates in its road colours (a road text
// colour past 25000000 counts as 0), the home side in its home colours.
struct MarkerColours {
    std::int32_t fore = 0, back = 0;
};
MarkerColours MarkerColoursOf(const core::TeamRecord& team, int side);

// Sizes and centres each shape on its label and gives label and shape the team's font and colours.
void FitMarkerShapes(RinkModel& model, const RinkInputs& in);

}  // namespace gamescreen

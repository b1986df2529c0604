#pragma once
// The photos beside the scoring and penalty sections: each side's three best performers of the
// game with a caption of their game, and the places they stand in.
#include "reports/BoxScreen.h"

namespace reports {

// A performer's score: 11 a goal, 10 an assist, 3 a takeaway, 2 a hit, 1 a blocked shot.
double BoxPerformerScore(const core::StatBlockRecord& s);

// The statistics line under a photo, e.g. "1 G  2 A" (trimmed).
std::string BoxPhotoStatLine(const core::StatBlockRecord& s);

// The 20 places, laid out for this painting and all hidden.
std::vector<BoxPhotoPlace> LayoutBoxPhotos(const BoxPaint& p, const BoxScreenState& state,
                                           const BoxScreenGeometry& geometry);

// Fills places 1..3 and 11..13 with each side's top performers of the stored game.
void FillBoxPhotos(const BoxPaint& p, const BoxScreenState& state, std::vector<BoxPhotoPlace>& places);

}  // namespace reports

#pragma once
// The game film section of the graphical box score: the stored film's plays as blocks of text,
// a column per period, filtered by the search box.
#include "reports/BoxScreen.h"

namespace reports {

// A painting stops taking frames once this many labels are used.
inline constexpr int kFilmLabelLimit = 3000;

// Paints the film of the game in `p.data` from the running top. Reads the film file only (never
// creates one); a film that is not there is said in one message label naming the file.
void BoxScoreGameFilm(BoxPaint& p);

}  // namespace reports

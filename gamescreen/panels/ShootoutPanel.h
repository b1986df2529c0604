#pragma once
// The shootout tally under the play box: the two teams, nine rounds ending at the current one
// once the shootout runs past nine, each side's mark for a round (" G" a goal, " X" a miss,
// " " not shot yet) and the goals so far.
#include <filesystem>

#include "core/league/League.h"
#include "engine/game/Game.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/rink/RinkModel.h"

namespace gamescreen {

inline constexpr int kShootoutGridRounds = 9;

// 3 rows by 11 columns; row 0 and column 0 are the headers. Rounds past the last one kept show
// no marks.
GridModel ShootoutGrid(const engine::Game& game, const core::League& league);

// The rink's texts of a shootout attempt or a penalty shot: the two goalie markers (6 and 12)
// and the shooter's marker 1 by the "Player Label Text" preference on the horizontal rink (the
// goalies' short names on the upright one, where the shooter's caption is left alone), and
// marker 1 put in the middle of the rink. Other situations and fast mode: nothing.
void ShowShootoutCaptions(RinkModel& model, const RinkInputs& in);

// The shooter's picture in the shootout and penalty-shot play-call boxes.
struct ShootoutPictures {
    bool shown = false;              // false: a situation without these boxes, or fast mode
    bool photo = false;              // his photo; else his team's image from the scoreboard
    std::filesystem::path file;      // set with `photo`
    bool penaltyShotCopies = false;  // the penalty-shot image takes the shootout image's picture
    double widthPerHeight = 1;       // both images' width to their height
};
// A photo counts when its name ends in ".jpg", ".jpeg" or ".bmp" (any case), the file is in the
// photo folder and is longer than 10 bytes; a shorter file still hands the team image on to
// the penalty-shot box. `imageScale` is the photos' height-to-width ratio.
ShootoutPictures ShootoutShooterPicture(const engine::Game& game, double imageScale,
                                        const std::filesystem::path& photoFolder);

}  // namespace gamescreen

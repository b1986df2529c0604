#pragma once
// The player photos of a shot's scene: the defending goalie's photo beside his net, the shooter's
// photo beside him, every other skater's photo out of sight. Plain data, like the rest of the
// rink's photos (gamescreen/rink/IcePhotos.h); the window loads and paints what this decides.
#include "gamescreen/rink/IcePhotos.h"
#include "gamescreen/video/ShotVideo.h"

namespace gamescreen {

// Lays the photos out for the scene of line `line` of `log` just drawn on `model`
// (DrawShotVideoScene, which filled in the line's shooting and defending sides). `in` holds the
// play's start: its situation, the players then on the ice, and, for a penalty shot or shootout,
// the shooter in `in.shooter`. The photos of the refresh before the scene are the starting point:
// the goalies keep their pictures and are moved, the skaters' are laid out again beside the
// scene's markers. A skater's label may move sideways to keep the shooter's photo on the ice;
// the puck and its spot move with the shooter then.
void PlaceShotScenePhotos(RinkPhotos& photos, RinkModel& model, ShotScene& scene, const PhotoInputs& in,
                          const ShotLog& log, int line);

}  // namespace gamescreen

#pragma once
// When the scenes around a play run as the play is shown: at a line, the iced puck before its
// text, the shoving pair and the scorer's mates once the text and the lamp are up, the draw
// after the line; after the play's lines, a scrum whose pair the scene picks; once the lamp is
// out, the penalised players skating to the box. What may run was settled when the play was
// handed over (the rink's orientation and the display preferences); nothing here reads them.
#include "core/Dice.h"
#include "engine/game/Game.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/rink/RinkModel.h"
#include "gamescreen/video/ShotVideo.h"

namespace gamescreen {

enum class LineSceneMoment { BeforeText, AfterText, AfterLine };
enum class PlaySceneMoment { AfterLines, AfterLamp };

// True when a scene is due at the moment, so the window need not touch its picture otherwise.
bool LineSceneDue(const PresentedLine& line, LineSceneMoment at);
bool PlaySceneDue(const PlayPresentation& play, PlaySceneMoment at);

// Runs the scenes due on `model` through `pacer`, with the screen's dice; `sounds` null: silent.
void RunLineScenes(RinkModel& model, const engine::Game& game, const PlayPresentation& play,
                   const PresentedLine& line, LineSceneMoment at, core::Dice& dice, VideoPacer& pacer,
                   const VideoSettings& settings, VideoSounds* sounds);
void RunPlayScenes(RinkModel& model, const engine::Game& game, const PlayPresentation& play,
                   PlaySceneMoment at, core::Dice& dice, VideoPacer& pacer, const VideoSettings& settings,
                   VideoSounds* sounds);

}  // namespace gamescreen

#pragma once
// The small scenes around a play on the horizontal rink: the iced puck sliding to the far end,
// the shoving (or the fight) after a whistle, the faceoff draw, the scorer's team-mates gathering
// around him, and penalised players skating to the penalty box. Each moves the rink model and
// paces itself through the shot video's pacer; the sounds go to the scene player interface.
#include <array>

#include "core/Dice.h"
#include "engine/game/Game.h"
#include "gamescreen/rink/RinkModel.h"
#include "gamescreen/video/ShotVideo.h"

namespace gamescreen {

// The effects of the sound table the scenes play.
inline constexpr int kSlapShotEffect = 9;
inline constexpr int kFightEffect = 16;
inline constexpr int kPunchEffect = 17;
inline constexpr int kPassEffect = 7;

// The puck slides to the far end boards, slowing down; the skaters drift after it.
void AnimateIcing(RinkModel& model, core::Dice& dice, VideoPacer& pacer, const VideoSettings& settings);

struct ScrumInputs {
    const engine::Game& game;
    std::array<int, 3> positions{};  // [side]: the on-ice position (1..6) of each side's player, 0 none
    bool pickPair = false;           // a scrum was told with no pair recorded: the scene picks one
    bool roughingPair = false;       // the pair is a coincidental roughing pair
    int penaltyPairKind = 0;         // 0 none, 1 both sides penalised, 2 a fight
    bool soundOn = false;
    VideoSounds* sounds = nullptr;
};

// What a scrum left: the pair it showed (picked or given) and whether blood was drawn.
struct ScrumOutcome {
    std::array<int, 3> positions{};
    int shoves = 0;
    bool blood = false;
};

ScrumOutcome AnimatePostWhistleScrum(RinkModel& model, const ScrumInputs& in, core::Dice& dice,
                                     VideoPacer& pacer);

struct FaceoffDrawInputs {
    int winnerSide = 1;
    int tensionSteps = 1;                // 1..3 crowding steps
    std::array<int, 3> takers{0, 2, 2};  // [side]: the taker's on-ice position (1..3)
    int strategySide = 0;                // the side whose defensive-zone draw choice applies
    bool drawForward = false;            // that side chose to draw forward
    bool soundOn = false;
    VideoSounds* sounds = nullptr;
};

void AnimateFaceoffDraw(RinkModel& model, const FaceoffDrawInputs& in, core::Dice& dice, VideoPacer& pacer);

// The scorer of side `side` at on-ice position `chosenSlot`, his team-mates around him.
void AnimateGoalCelebration(RinkModel& model, int side, int chosenSlot, core::Dice& dice, VideoPacer& pacer);

// The penalised players (`penalized[side][position]` 1) glide to the box; nothing while a delayed
// penalty is pending.
void AnimatePlayersToPenaltyBox(RinkModel& model, const engine::PerPosition<int>& penalized,
                                bool delayedPenalty, VideoPacer& pacer);

}  // namespace gamescreen

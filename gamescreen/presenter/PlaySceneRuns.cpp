/*
 * Turns each moment in the showing of a play into calls of the rink animations, filling their
 * inputs from the play's `scenes`, the line and the video settings. The Due functions only test,
 * while the Run functions change the model. RunPlayScenes asks PlaySceneDue itself, but
 * RunLineScenes repeats the conditions of LineSceneDue, so a change to one of those two needs the
 * same change in the other.
 */
#include "gamescreen/presenter/PlaySceneRuns.h"

#include "gamescreen/presenter/PlayScenes.h"

namespace gamescreen {

namespace {

// A scrum of the play: its pair, the play's penalty kind and the sound as they stand.
ScrumInputs scrumOf(const engine::Game& game, const PlayPresentation::Scenes& c,
                    const VideoSettings& settings, VideoSounds* sounds) {
    // The pair is left for the caller: either `positions` or `pickPair` has to be set before the
    // scene runs.
    ScrumInputs in{game};
    in.penaltyPairKind = c.penaltyPairKind;
    in.soundOn = settings.soundOn;
    in.sounds = sounds;
    return in;
}

}  // namespace

// A scrum counts only with a position above 0 on both sides, so {0, 3, 0} brings none. Index 0 is
// unused because sides count from 1.
bool LineSceneDue(const PresentedLine& line, LineSceneMoment at) {
    switch (at) {
        case LineSceneMoment::BeforeText:
            return line.icing;
        case LineSceneMoment::AfterText:
            return (line.scrumPositions[1] > 0 && line.scrumPositions[2] > 0) || line.celebrate;
        case LineSceneMoment::AfterLine:
            return line.drawWinner == 1 || line.drawWinner == 2;
    }
    return false;
}

bool PlaySceneDue(const PlayPresentation& play, PlaySceneMoment at) {
    return at == PlaySceneMoment::AfterLines ? play.scenes.scrumAfterPlay
                                             : play.scenes.penaltyWalk && !play.scenes.delayedPenalty;
}

void RunLineScenes(RinkModel& model, const engine::Game& game, const PlayPresentation& play,
                   const PresentedLine& line, LineSceneMoment at, core::Dice& dice, VideoPacer& pacer,
                   const VideoSettings& settings, VideoSounds* sounds) {
    const PlayPresentation::Scenes& c = play.scenes;
    switch (at) {
        case LineSceneMoment::BeforeText:
            if (line.icing) AnimateIcing(model, dice, pacer, settings);
            return;
        case LineSceneMoment::AfterText:
            if (line.scrumPositions[1] > 0 && line.scrumPositions[2] > 0) {
                ScrumInputs in = scrumOf(game, c, settings, sounds);
                // These positions hold only while `pickPair` is false: with it true the scene
                // clears them and draws a pair of its own.
                in.positions = line.scrumPositions;
                // A scrum after the whistle with no pair of its own shows a picked pair, quietly.
                in.pickPair = c.scrumAfterPlay;
                in.roughingPair = line.scrumRoughing;
                AnimatePostWhistleScrum(model, in, dice, pacer);
            }
            // When a scrum ran on the same line, the mates start from where its last frame left
            // the markers, since both scenes move the same labels.
            if (line.celebrate) AnimateGoalCelebration(model, c.scorerSide, c.scorerPosition, dice, pacer);
            return;
        case LineSceneMoment::AfterLine:
            if (line.drawWinner == 1 || line.drawWinner == 2) {
                FaceoffDrawInputs in;
                in.winnerSide = line.drawWinner;
                in.tensionSteps = c.drawSteps;
                in.takers = c.drawTakers;
                in.strategySide = c.drawStrategySide;
                in.drawForward = c.drawForward;
                in.soundOn = settings.soundOn;
                in.sounds = sounds;
                AnimateFaceoffDraw(model, in, dice, pacer);
            }
            return;
    }
}

void RunPlayScenes(RinkModel& model, const engine::Game& game, const PlayPresentation& play,
                   PlaySceneMoment at, core::Dice& dice, VideoPacer& pacer, const VideoSettings& settings,
                   VideoSounds* sounds) {
    const PlayPresentation::Scenes& c = play.scenes;
    // Past this test a scrum is known to be wanted at AfterLines, and at the other moment the
    // penalty is known not to be delayed.
    if (!PlaySceneDue(play, at)) return;
    if (at == PlaySceneMoment::AfterLines) {
        ScrumInputs in = scrumOf(game, c, settings, sounds);
        in.pickPair = true;
        AnimatePostWhistleScrum(model, in, dice, pacer);
        return;
    }
    AnimatePlayersToPenaltyBox(model, c.penalized, c.delayedPenalty, pacer);
}

}  // namespace gamescreen

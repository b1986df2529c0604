/*
 * Brings the rink picture in line with the game's current situation: it places the markers, then
 * has the chosen orientation's view and the marker drawing show them. The placement, hidden-flag
 * and drawing functions share the one RinkModel and run in sequence. Calls in fast mode or in the
 * continue box leave the model untouched.
 */
#include "gamescreen/rink/RinkRefresh.h"

#include "gamescreen/panels/ShootoutPanel.h"
#include "gamescreen/rink/HorizontalRink.h"
#include "gamescreen/rink/MarkerPlacement.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "gamescreen/rink/VerticalRink.h"

namespace gamescreen {

using engine::Word;

void RefreshRink(RinkModel& m, const RinkInputs& in, const core::DisplayTemplateSet& templates,
                 core::Dice& dice) {
    const engine::Game& g = in.game;
    const Word situation = g.flow.PlaySituation;
    // Returning ahead of the play-number test leaves LastPlayNumber as it was, so a play that
    // began in fast mode still resets its guards at the first ordinary refresh.
    if (g.modes.FastMode || situation == Word::ContinueBox) return;
    // A new play clears the once-per-play guards: the glide and the zone's template.
    if (g.flow.PlayNumber != m.LastPlayNumber) {
        m.LastPlayNumber = g.flow.PlayNumber;
        m.SkaterMoveDone = false;
        m.ChosenDisplayTemplate = 0;
    }
    m.NameCaptionFlag = m.settings.MarkerCaptionStyle == 4 ? 1 : 0;
    m.HandBack = false;
    m.Tag.Visible = false;
    if (situation == Word::Shootout || situation == Word::PenaltyShot) {
        // Markers 6 and 12, the two goalies, keep their visibility; the ten skaters are hidden.
        for (int k = 1; k <= kMarkers; ++k)
            if (k != 6 && k != 12) m.label(k).Visible = m.shape(k).Visible = false;
        ShowShootoutCaptions(m, in);
    }
    if (situation == Word::Rush) {
        PlaceRushMarkers(m, in, dice);
    } else if (situation == Word::OffenseShooter) {
        PlaceMarkersFromTemplate(m, in, templates, dice);
    } else if (situation == Word::OffenseZone || situation == Word::DefenseZone ||
               situation == Word::NeutralZone) {
        // One arrangement stays on the ice for the whole decision.
        if (m.ChosenDisplayTemplate == 0) PlaceMarkersFromTemplate(m, in, templates, dice);
    } else if (engine::IsFaceoff(situation) && situation != Word::Faceoff) {
        PlaceFaceoffMarkers(m, in);
    }
    // DisplayVerticalRink reads MarkerX, MarkerY and MarkerHidden, so placement and flags must
    // come before it.
    SetMarkerHiddenFlags(m, in);
    if (m.settings.RinkOrientation == 0) DisplayHorizontalRink(m, in, dice);
    if (m.settings.RinkOrientation == 1) DisplayVerticalRink(m, in);
    DisplayPlayerMarkers(m, in);
    FitMarkerShapes(m, in);
}

}  // namespace gamescreen

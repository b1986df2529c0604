#include "engine/control/PlayCallPanel.h"

#include "engine/game/OnIce.h"

namespace engine {

using namespace play;

namespace {

// A faceoff in a defensive zone whose side still to choose attacks that zone: its options are
// the set draw plays.
bool drawPlayOptions(const Game& g) {
    const Word s = g.flow.PlaySituation;
    const int P = g.flow.PuckSide;
    int zone = 0;
    if (s == Word::FaceoffDefense11 || s == Word::FaceoffDefense12) zone = 1;
    if (s == Word::FaceoffDefense21 || s == Word::FaceoffDefense22) zone = 2;
    return zone != 0 && zone != P;
}

}  // namespace

PlayCallPanel CurrentPlayCallPanel(const Game& g) {
    const Word s = g.flow.PlaySituation;
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int D = OtherSide(P);
    if (g.flow.GameOver) return PlayCallPanel::None;
    if (s == Word::Shootout) return PlayCallPanel::Shootout;
    if (s == Word::PenaltyShot) return PlayCallPanel::PenaltyShot;
    if (s == Word::Rush) return PlayCallPanel::Rush;
    if (s == Word::OffenseShooter) return PlayCallPanel::Shooter;
    if (s == Word::OffenseZone) return PlayCallPanel::Offense;
    if (s == Word::ContinueBox || s == Word::Empty) return PlayCallPanel::None;
    if (g.ice.ExtraAttacker[D] == 1) return PlayCallPanel::EmptyNet;
    // The picture the window shows: an extra attacker on the ice counts as a skater, and at a
    // faceoff, or at even strength before the extra attacker has come on, a side with its goalie
    // pulled has the one "Continue" of the power play.
    if (IsFaceoff(s) && g.ice.ExtraAttacker[P] == 1) return PlayCallPanel::PowerPlay;
    const int mine = EffectiveSkaters(g, P);
    const int theirs = EffectiveSkaters(g, D);
    if (mine > theirs) return PlayCallPanel::PowerPlay;
    if (mine < theirs) return PlayCallPanel::ShortHand;
    if (g.ice.ExtraAttacker[P] == 1 && g.ice.ExtraAttackerOnIce[P] == 0) return PlayCallPanel::PowerPlay;
    return PlayCallPanel::Balanced;
}

Word OptionCall(const Game& g, PlayCallPanel panel, int option) {
    switch (panel) {
        case PlayCallPanel::PowerPlay:
            return option == 1 ? Word::Balanced : option == 2 ? Word::Safe : Word::Empty;
        case PlayCallPanel::ShortHand:
            return option == 1   ? Word::Clear
                   : option == 2 ? Word::Safe
                   : option == 3 ? Word::Aggressive
                                 : Word::Empty;
        case PlayCallPanel::Balanced:
            if (g.flow.PlaySituation == Word::NeutralZone) {
                // The neutral-zone panel shows options 2..4 (its keys are shifted by one).
                if (option == 2) return Word::DumpChase;
                if (option == 3) return Word::SkatePass;
                if (option == 4) return Word::Clear;
                return Word::Empty;
            }
            if (drawPlayOptions(g)) {
                // "1-Normal": no set play, and not the balanced call either.
                if (option == 1) return Word::Normal;
                if (option == 2) return Word::DrawBack;
                if (option == 3) return Word::DrawForward;
                // "4-Clear" stands as on any balanced panel.
                if (option == 4) return Word::Clear;
                return Word::Empty;
            }
            if (option == 1) return Word::Balanced;
            if (option == 2) return Word::Aggressive;
            if (option == 3) return Word::Safe;
            if (option == 4) return Word::Clear;
            return Word::Empty;
        default:
            return Word::Empty;
    }
}

}  // namespace engine

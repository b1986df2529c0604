/*
 * Turns the markers' stored fractions into label positions on the upright rink. It first settles
 * the goalies' fractions from the situation, then converts each marker according to who has the
 * puck, and last pushes the skaters' labels inside the picture. The fractions live in the model
 * and some are rewritten here, so the placement step must have filled them beforehand.
 */
#include "gamescreen/rink/VerticalRink.h"

#include <cmath>

namespace gamescreen {

using engine::Word;

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }
// Offsets in twips: side 2's skaters drop below the goal line, and labels keep off the boards.
constexpr double kSideTwoDrop = 40;
constexpr double kEdgeRoom = 20;
}  // namespace

void DisplayVerticalRink(RinkModel& m, const RinkInputs& in) {
    const engine::Game& g = in.game;
    if (m.KeepMarkerPlaces) return;
    const Word situation = g.flow.PlaySituation;  // the situation being drawn
    if (situation == Word::NeutralZone) m.LastDrawnZone.assign(1, 'N');
    for (int k = 1; k <= kMarkers; ++k) m.shape(k).Visible = false;

    const double W = m.PictureWidth, H = m.PictureHeight, Hi = m.ImageHeight;
    const double lw = m.label(1).Width, lh = m.label(1).Height;
    // q is the shown height ratio, r the stretch and d a small shift for the goalies. With q =
    // 0.5, r is 1.204 and d is 0.0204; at q = 0.602 they are 1 and 0 and change nothing.
    const double q = H / Hi, r = kVerticalNeutralRatio / q, d = (kVerticalNeutralRatio - q) * 0.2;
    const int puckSide = g.flow.PuckSide, defending = g.flow.DefendingSide;
    auto X = [&](int side, int p) -> double& { return m.MarkerX[RinkModel::Frac(side, p)]; };
    auto Y = [&](int side, int p) -> double& { return m.MarkerY[RinkModel::Frac(side, p)]; };

    // Half a label left of the middle centres the goalie, and the mirrored formula (1 - x) * W -
    // lw gives the same place.
    X(1, 6) = X(2, 6) = 0.5 - (lw / 2) / W;
    double& G1 = Y(1, 6);
    double& G2 = Y(2, 6);
    // A goalie given no place below stays far outside the picture. The closing edge loop skips
    // markers 6 and 12, or it would pull him back in.
    G1 = G2 = 9999;
    const bool attack =
        situation == Word::OffenseZone || situation == Word::OffenseShooter || situation == Word::Rush;
    if (attack) {
        if (puckSide == 1) G2 = 0.13;
        if (puckSide == 2) G1 = 0.12;
        G1 *= r;
        G2 *= r;
    } else if (situation == Word::FaceoffNeutral11 || situation == Word::FaceoffNeutral12 ||
               situation == Word::FaceoffDefense11 || situation == Word::FaceoffDefense12) {
        G1 = 0.09;
    } else if (situation == Word::FaceoffNeutral21 || situation == Word::FaceoffNeutral22) {
        G2 = 0.88;
    } else if (situation == Word::DefenseZone) {
        if (puckSide == 1) {
            G1 = 0.91;
            // The taller the rink shows, the nearer the goal line stands to the net.
            for (double step : {1.07, 1.14, 1.21})
                if (r > step) G1 -= 0.02;
        }
        if (puckSide == 2) G2 = 0.9;
    } else if (situation == Word::FaceoffDefense21 || situation == Word::FaceoffDefense22) {
        G2 = 0.87;
    }
    if (!attack) {
        G1 += d;
        G2 -= d;
    }
    // An extra attacker takes over marker 6 of his side, placed between skaters 4 and 5. This must
    // follow the goalie rules, whose value it overwrites.
    for (int side = 1; side <= 2; ++side)
        if (g.ice.ExtraAttacker[at(side)] == 1) {
            Y(side, 6) = (Y(side, 4) + Y(side, 5)) / 2 - 0.1;
            X(side, 6) = (X(side, 4) + X(side, 5)) / 2;
        }

    const bool faceoff = engine::IsFaceoff(situation);
    for (int p = 1; p <= 6; ++p)
        for (int side = 1; side <= 2; ++side) {
            const int k = RinkModel::Marker(side, p);
            // The drop goes to the skaters of both sides while side 2 has the puck, except at
            // faceoffs.
            const double v = (!faceoff && puckSide == 2 && p <= 5) ? kSideTwoDrop : 0;
            double f = 1;
            if (p <= 5) {
                if (situation == Word::DefenseZone && side == defending) f = q / kVerticalNeutralRatio;
                if (attack) f = r;
                const double xg = X(side, 6), yg = Y(side, 6);
                // A skater almost on top of his own marker 6 is nudged by 0.01. Y returns a
                // reference, so the stored fraction itself changes.
                if (std::abs(X(side, p) - xg) <= 0.7 * lw / W && std::abs(Y(side, p) - yg) <= 0.02)
                    Y(side, p) += side == 1 ? 0.01 : -0.01;
            }
            const double x = X(side, p), y = Y(side, p);
            MarkerLabel& label = m.label(k);
            // Faceoff fractions run from the top. Otherwise they are measured from the bottom when
            // side 1 has the puck and from the top when side 2 has it, with x mirrored in the
            // first case: x = 0.25, W = 4000 and lw = 200 give Left 2800 for side 1 and 1000 for
            // side 2.
            if (faceoff) {
                label.Left = (1 - x) * W - lw;
                label.Top = H * y + v;
            } else if (puckSide == 1) {
                label.Left = (1 - x) * W - lw;
                label.Top = Nearest((1 - f * y) * H) + v;
            } else if (puckSide == 2) {
                label.Left = x * W;
                label.Top = Nearest(f * y * H - lh) + v;
            }
            const int flag = m.MarkerHidden[RinkModel::Hid(side, p)];
            // A flag other than 0 or 1 leaves the label's visibility as it was.
            if (flag == 0) label.Visible = true;
            if (flag == 1) label.Visible = false;
            m.shape(k).Visible = label.Visible;
            if (situation == Word::OffenseShooter && g.ice.ChosenSlot != 6 &&
                (puckSide == 1 || puckSide == 2) && g.ice.ExtraAttacker[at(puckSide)] == 1)
                m.label(puckSide == 1 ? 6 : 12).Visible = false;
        }
    for (int k = 1; k <= kMarkers; ++k) {
        if (k == 6 || k == 12) continue;
        MarkerLabel& label = m.label(k);
        if (label.Top < kEdgeRoom) label.Top = kEdgeRoom;
        // Tested after the top edge, so the bottom edge wins if a label cannot satisfy both.
        if (label.Top + label.Height + kEdgeRoom > H) label.Top = H - label.Height - kEdgeRoom;
    }
}

}  // namespace gamescreen

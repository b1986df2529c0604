/*
 * Plays short scenes on the rink by moving the puck and the player markers of a RinkModel frame by
 * frame, with the pacer showing each frame and timing it. Markers 1 to 6 are side 1's positions
 * and 7 to 12 side 2's, so a marker is (side - 1) * 6 + position. A scene starts from where the
 * labels and the puck stand and does not put them back, so the next one carries on from its last
 * frame. Chance comes from the dice passed in, and the order of the rolls is part of a scene's
 * result.
 */
#include "gamescreen/presenter/PlayScenes.h"

#include <algorithm>
#include <cmath>

#include "engine/game/OnIce.h"

namespace gamescreen {

namespace {

double Uniform(core::Dice& d) { return static_cast<double>(d.Fraction()); }

// r1 - r2 of two fresh draws, the first drawn first: the operands of a subtraction are evaluated
// in no set order, and a scene must draw the same way on every build.
double UniformSpread(core::Dice& d) {
    const double r1 = Uniform(d);
    const double r2 = Uniform(d);
    return r1 - r2;
}

// Two fresh draws, the first drawn first, for a formula that uses them apart.
struct UniformPair {
    double r1, r2;
};
UniformPair TwoUniforms(core::Dice& d) {
    const double r1 = Uniform(d);
    const double r2 = Uniform(d);
    return {r1, r2};
}

// RollDie(n) - RollDie(n), the first rolled first.
int DieSpread(core::Dice& d, int n) {
    const int first = d.RollDie(n);
    const int second = d.RollDie(n);
    return first - second;
}

// A pause of a scene: paint, sleep, run the message loop.
void Pause(VideoPacer& pacer, const RinkModel& m, double seconds) {
    // The frame is shown before the sleep, so the time given is how long the new positions stand:
    // 0.12 seconds sleeps 120 ms.
    pacer.Show(m);
    pacer.Sleep(static_cast<int>(Nearest(seconds * 1000)));
    pacer.Yield();
}

// The label holds a marker's position and the shape is centred again after it, so scenes read
// positions back from the label. A number outside 1..kMarkers is ignored.
void MoveMarker(RinkModel& m, int k, double left, double top) {
    if (k < 1 || k > kMarkers) return;
    m.label(k).Left = Nearest(left);
    m.label(k).Top = Nearest(top);
    CentreShape(m, k);
}

const core::PlayerRecord& OnIcePlayer(const engine::Game& g, int side, int position) {
    return engine::play::Player(g, side, engine::play::OnIce(g, side, position));
}

// Callers roll the slot and the player before this null test, so a null `sounds` leaves the dice
// sequence as it was. Turning `soundOn` off does change it, because the rolls are then skipped.
void PlayEffect(VideoSounds* sounds, ScenePlayer player, int volume, int effect, int slot) {
    if (sounds != nullptr) sounds->PlayEffect(player, volume, effect, slot);
}

}  // namespace

void AnimateIcing(RinkModel& m, core::Dice& dice, VideoPacer& pacer, const VideoSettings& settings) {
    if (m.settings.RinkOrientation == 1) return;
    const double IW = m.PictureWidth, IH = m.PictureHeight, EW = m.ImageWidth, PW = m.Puck.Width;
    const double x0 = m.Puck.Left, y0 = m.Puck.Top;
    // The puck goes to the far end: from the left half it stops one or two puck widths short of
    // the right edge, otherwise one or two widths from the left edge.
    const double x1 = static_cast<float>(0.5 * EW) > static_cast<float>(x0) ? EW - dice.RollDie(2) * PW
                                                                            : dice.RollDie(2) * PW;
    const UniformPair ry = TwoUniforms(dice);
    double y1 = y0 + ry.r1 * 0.4 * IH - ry.r2 * 0.4 * IH;
    // A target too near the top or bottom is drawn again inside a thin band rather than set on the
    // limit, so such pucks do not all end at one height: 0.05 * IH becomes a value from 0.15 to
    // 0.18 of IH.
    if (y1 < 0.15 * IH) y1 = (0.15 + 0.03 * Uniform(dice)) * IH;
    if (y1 > 0.85 * IH) y1 = (0.85 - 0.03 * Uniform(dice)) * IH;
    double n = 30 + dice.RollDie(10);
    // A puck starting in the middle has less far to go and gets fewer frames. n is 31 to 40, or
    // 0.7 of that, and may be fractional: at 21.7 the last frame is k = 21, about 97% of the way.
    // A zero picture width gives share 0 and avoids the division.
    const float share = IW > 0 ? static_cast<float>(x0 / IW) : 0.0f;
    if (share >= 0.35f && share <= 0.65f) n *= 0.7;
    // Each moving marker follows the puck for 0.3 to 0.5 of its travel, so a drift of 0.4 on a
    // slide of 4000 moves it 1600. Markers 6 and 12 stay where they are.
    std::array<double, kMarkers + 1> drift{};
    for (int i = 1; i <= 11; ++i)
        if (i != 6) drift[static_cast<std::size_t>(i)] = 0.2 * Uniform(dice) + 0.3;
    for (int k = 1; k <= n; ++k) {
        const double g = k / n;
        m.Puck.Left = Nearest(x0 * (1 - g) + x1 * g);
        m.Puck.Top = Nearest(y0 * (1 - g) + y1 * g);
        // The factors multiply as the slide passes each mark, so the puck slows towards the end.
        // Beyond 0.9 of n all six apply, about 3.33 together: with skaterSpeed 10 a frame grows
        // from 20 ms to 67 ms.
        double c = 1;
        static constexpr double kSlowing[][2] = {{0.4, 1.1},  {0.5, 1.15}, {0.6, 1.2},
                                                 {0.7, 1.25}, {0.8, 1.3},  {0.9, 1.35}};
        for (const auto& s : kSlowing)
            if (k > s[0] * n) c *= s[1];
        for (int i = 1; i <= 11; ++i) {
            if (i == 6) continue;
            MoveMarker(m, i, m.label(i).Left - drift[static_cast<std::size_t>(i)] * (x0 - x1) / n,
                       m.label(i).Top);
        }
        pacer.Show(m);
        pacer.Sleep(static_cast<int>(Nearest(2 * settings.skaterSpeed * c)));
    }
}

ScrumOutcome AnimatePostWhistleScrum(RinkModel& m, const ScrumInputs& in, core::Dice& dice,
                                     VideoPacer& pacer) {
    ScrumOutcome out;
    out.positions = in.positions;
    const engine::Game& g = in.game;
    if (in.pickPair) {
        out.positions = {0, 0, 0};
        // Each side has skaters on the ice, and a drawn player is taken at least one time in a
        // hundred, so the pick ends; the bound only guards an empty side.
        for (int tries = 0; tries < 100000 && (out.positions[1] == 0 || out.positions[2] == 0); ++tries) {
            const int side = dice.RollDie(2);
            // A side already settled is passed over before its position is rolled, so only the
            // side still open uses further dice.
            if (out.positions[static_cast<std::size_t>(side)] != 0) continue;
            const int p = dice.RollDie(5);
            if (engine::play::OnIce(g, side, p) < 1) continue;
            const core::PlayerRecord& pl = OnIcePlayer(g, side, p);
            const int a = dice.RollDie(100);
            const int d = dice.RollDie(7);
            // Rough players are picked more readily: an Enforcer is taken at once, and a
            // SportsmanshipRating of 3 passes when d is 3 to 7, five times in seven. The roll of 1
            // in a hundred lets anyone through.
            if (a == 1 || pl.Enforcer == 1 || pl.SportsmanshipRating <= d)
                out.positions[static_cast<std::size_t>(side)] = p;
        }
        // With a side still empty the scene ends before any marker moves or any frame is shown.
        if (out.positions[1] == 0 || out.positions[2] == 0) return out;
    }
    const int p1 = std::clamp(out.positions[1], 1, 6), p2 = std::clamp(out.positions[2], 1, 6);
    const int road = p1, home = p2 + 6;
    const double W = m.label(1).Width, H = m.label(1).Height;
    const double x1 = m.label(road).Left, y1 = m.label(road).Top;
    const double x2 = m.label(home).Left, y2 = m.label(home).Top;
    const UniformPair rx = TwoUniforms(dice);
    // The meeting point lies around the middle of the two markers, up to five marker sizes off
    // each way. Subtracting two draws makes small offsets likelier than large ones.
    double Xm = (x1 + x2) / 2 - W + 5 * W * rx.r1 - 5 * W * rx.r2;
    const UniformPair ry = TwoUniforms(dice);
    double Ym = (y1 + y2) / 2 - H / 2 + 5 * H * ry.r1 - 5 * H * ry.r2;
    // Xm is the home marker's left edge and the road marker ends W + 20 to the left of it, so this
    // lower limit still leaves the road marker 80 units inside the picture.
    if (Xm < W + 100) Xm = W + 100;
    if (Xm + W + 100 > m.ImageWidth) Xm = m.ImageWidth - W - 100;
    if (Ym < H + 100) Ym = H + 100;
    if (Ym + H + 100 > m.ImageHeight) Ym = m.ImageHeight - H - 100;
    double N = 13 + dice.RollDie(4);
    // Only kind 2 keeps the long approach of 14 to 17 steps. Otherwise N is 8.4 to 10.2 and the
    // loop takes whole steps: N = 8.4 ends at 8 / 8.4 of the way, and the first shove closes the
    // rest.
    if (in.penaltyPairKind != 2) N *= 0.6;
    for (int s = 1; s <= N; ++s) {
        MoveMarker(m, road, Xm * s / N + x1 * (N - s) / N - W - 20, Ym * s / N + y1 * (N - s) / N);
        MoveMarker(m, home, Xm * s / N + x2 * (N - s) / N, Ym * s / N + y2 * (N - s) / N);
        Pause(pacer, m, 0.03);
    }
    Pause(pacer, m, 0.25);
    const core::PlayerRecord& R = OnIcePlayer(g, 1, p1);
    const core::PlayerRecord& M = OnIcePlayer(g, 2, p2);
    // The shoves number 16 to 25, plus 10 for each test that passes, so 55 at most. The rating
    // roll is made only after its coin came up 1, so the count of dice used varies too.
    int D = 15 + dice.RollDie(10);
    if (dice.RollDie(2) == 1 && R.SportsmanshipRating <= dice.RollDie(7)) D += 10;
    if (dice.RollDie(2) == 1 && M.Enforcer == 1) D += 10;
    if (dice.RollDie(2) == 1 && R.Enforcer == 1) D += 10;
    bool blood = false;
    // One scrum in three can draw blood at all. Within that, two Enforcers have an even chance by
    // the last test alone, so about one in six over all.
    if (dice.RollDie(3) == 1) {
        if (dice.RollDie(100) == 1) blood = true;
        const int e = dice.RollDie(5), f = dice.RollDie(5), gg = dice.RollDie(5);
        if (e == 1 && R.SportsmanshipRating <= f && M.SportsmanshipRating <= gg) blood = true;
        if (dice.RollDie(2) == 1 && R.Enforcer == 1 && M.Enforcer == 1) blood = true;
    }
    const bool quiet = in.pickPair || in.roughingPair;
    // A picked or roughing pair gets 2 to 4 shoves and no blood. This overrides the results above
    // after their dice were rolled, so moving it up would change every later roll.
    if (quiet) {
        blood = false;
        D = dice.RollDie(3) + 1;
    }
    const bool fightSounds = in.soundOn && !quiet && in.penaltyPairKind == 2;
    for (int s = 1; s <= D; ++s) {
        // Each shove is placed afresh from the meeting point, not from the last frame, so the pair
        // jostles within 0.7 of a marker and never drifts away.
        const double rx = Xm + 0.7 * W * Uniform(dice);
        MoveMarker(m, road, rx - W - 20, Ym + 0.7 * H * Uniform(dice));
        const double hx = Xm + 0.7 * W * Uniform(dice);
        MoveMarker(m, home, hx, Ym + 0.7 * H * Uniform(dice));
        if (fightSounds) {
            // The quarter mark is rounded half up, so D = 18 gives 4.5 and then frame 5. D is at
            // least 16 here, so the effect falls on exactly one frame.
            if (s == static_cast<int>(std::floor(D * 0.25 + 0.5)))
                PlayEffect(in.sounds, ScenePlayer::Anthem, 25, kSlapShotEffect, dice.RollDie(10) - 1);
            if (dice.RollDie(10) <= 8) {
                const int slot = dice.RollDie(10) - 1;
                int effect = kPunchEffect;
                // The coin is rolled before `s == 1` is looked at, so it costs a die on each frame
                // that sounds, though only the first can get the fight effect.
                if (dice.RollDie(2) == 1 && s == 1) effect = kFightEffect;
                PlayEffect(in.sounds, ScenePlayer::Action, 100, effect, slot);
            }
        }
        if (blood) {
            const UniformPair rx = TwoUniforms(dice);
            const double bx = Xm + W * rx.r1 - W * rx.r2;
            const UniformPair ry = TwoUniforms(dice);
            const double by = Ym + H * ry.r1 - H * ry.r2 + H;
            // There are ten spots for up to 55 frames: a spot drawn again is moved and resized, so
            // earlier ones vanish as the fight goes on.
            const auto i = static_cast<std::size_t>(dice.RollDie(10) - 1);
            m.BloodKind[i] = dice.RollDie(6) - 1;
            m.Blood[i].Width = 30 + dice.RollDie(50);
            m.Blood[i].Height = 30 + dice.RollDie(50);
            m.Blood[i].Visible = true;
            m.Blood[i].Left = Nearest(bx);
            m.Blood[i].Top = Nearest(by);
        }
        Pause(pacer, m, 0.12);
    }
    pacer.Show(m);
    pacer.Sleep(500);
    out.shoves = D;
    out.blood = blood;
    return out;
}

void AnimateFaceoffDraw(RinkModel& m, const FaceoffDrawInputs& in, core::Dice& dice, VideoPacer& pacer) {
    const double IW = m.ImageWidth, IH = m.ImageHeight, PW = m.PictureWidth, PH = m.PictureHeight;
    const double W = m.label(1).Width, H = m.label(1).Height;
    RinkBox& P = m.Puck;
    auto keepInside = [&](double& x, double& y) {
        if (x < 3 * P.Width) x = 3 * P.Height;
        if (x > PW - 3 * P.Width) x = PW - 3 * P.Width;
        if (y < 3 * P.Height) y = 3 * P.Height;
        if (y > PH - 3 * P.Height) y = PH - 3 * P.Height;
    };
    Pause(pacer, m, 0.25);
    // A puck in the left or top tenth of the picture is put at the centre first, so the draw is
    // not held at the edge.
    if (0.1 * IW > P.Left || 0.1 * IH > P.Top) {
        P.Left = Nearest(0.5 * IW);
        P.Top = Nearest(0.5 * IH);
    }
    const int steps = std::clamp(in.tensionSteps, 1, 3);
    for (int k = 1; k <= steps; ++k) {
        const double share = IW > 0 ? P.Left / IW : 0.5;
        // In the outer quarters the puck's sideways shift shrinks to 0.15 of its size. With IH
        // 4000 it is under 160 units in the middle and under 24 near an end.
        const double f = share < 0.25 || share > 0.75 ? 0.15 : 1;
        double x = P.Left + f * 0.04 * IH * UniformSpread(dice);
        double y = P.Top + 0.04 * IH * UniformSpread(dice);
        keepInside(x, y);
        P.Left = Nearest(x);
        P.Top = Nearest(y);
        P.Visible = true;
        for (int side = 1; side <= 2; ++side) {
            const int pos = std::clamp(in.takers[static_cast<std::size_t>(side)], 1, 3);
            const int mk = side == 1 ? pos : pos + 6;
            // Only on the last step does the winner's marker touch the puck, level with it and
            // with its sound certain. Until then, and for the loser throughout, a taker stands 31
            // to 180 units off, at a height that varies.
            const bool winnerStep = k == steps && side == in.winnerSide;
            double my = P.Height / 2 + P.Top - H / 2;
            double mx = 0;
            if (winnerStep) {
                mx = side == 1 ? P.Left - W : P.Left + P.Width;
            } else {
                my += DieSpread(dice, 300);
                mx = side == 1 ? P.Left - 30 - dice.RollDie(150) - W
                               : P.Left + P.Width + 30 + dice.RollDie(150);
            }
            if (in.soundOn) {
                const int d = dice.RollDie(10);
                if (d <= 9 || winnerStep) {
                    const int which = dice.RollDie(3);
                    const ScenePlayer player = which == 1   ? ScenePlayer::Anthem
                                               : which == 2 ? ScenePlayer::Crowd
                                                            : ScenePlayer::Action;
                    PlayEffect(in.sounds, player, 100, kPassEffect, 0);
                }
            }
            MoveMarker(m, mk, mx, my);
        }
        Pause(pacer, m, 0.2);
    }
    const int n = 7 + dice.RollDie(7);
    double dy = 50 + dice.RollDie(100);
    if (dice.RollDie(2) == 1) dy = -dy;
    double dx = 75 + dice.RollDie(100);
    // The puck goes left when side 1 wins and right when side 2 does; a forward draw by the winner
    // turns it round. A dx of 120 becomes -120 for side 1, and 120 again if that side drew
    // forward.
    if (in.winnerSide == 1) dx = -dx;
    if (in.winnerSide == in.strategySide && in.drawForward) dx = -dx;
    for (int s = 1; s <= n; ++s) {
        // The inner max keeps the upper bound from falling below 100 on a tiny picture, since
        // std::clamp is undefined when its bounds are reversed.
        double x = std::clamp(P.Left + dx, 100.0, std::max(100.0, IW - 100));
        double y = std::clamp(P.Top + dy, 100.0, std::max(100.0, IH - 100));
        // Close to the top or bottom the puck is held further from the ends, which keeps it out of
        // the corners: with PW 10000, an x of 200 becomes 550.
        if (PH > 0 && PW > 0 && (y / PH <= 0.12 || y / PH >= 0.88)) {
            if (x / PW <= 0.05)
                x = 0.055 * PW;
            else if (x / PW >= 0.95)
                x = 0.945 * PW - P.Width;
        }
        keepInside(x, y);
        P.Left = Nearest(x);
        P.Top = Nearest(y);
        Pause(pacer, m, 0.05);
    }
    pacer.Sleep(500);
}

void AnimateGoalCelebration(RinkModel& m, int side, int chosenSlot, core::Dice& dice, VideoPacer& pacer) {
    if (side != 1 && side != 2) return;
    const int scorer = (side - 1) * 6 + chosenSlot;
    if (scorer < 1 || scorer > kMarkers) return;
    const double W = m.label(1).Width, H = m.label(1).Height;
    std::array<double, kMarkers + 1> sx{}, sy{}, ex{}, ey{};
    const UniformPair rf = TwoUniforms(dice);
    // f lies between 0.5 and 0.9, so the gathering point is nearer the scorer than the puck. With
    // f = 0.7, a scorer at 5000 and the puck at 8000, it is 5900.
    const double f = 0.7 + 0.2 * rf.r1 - 0.2 * rf.r2;
    sx[static_cast<std::size_t>(scorer)] = m.label(scorer).Left;
    sy[static_cast<std::size_t>(scorer)] = m.label(scorer).Top;
    const double X = Nearest((1 - f) * m.Puck.Left + f * m.label(scorer).Left);
    const double Y = Nearest((1 - f) * m.Puck.Top + f * m.label(scorer).Top);
    ex[static_cast<std::size_t>(scorer)] = X;
    ey[static_cast<std::size_t>(scorer)] = Y;
    std::array<bool, 10> taken{};
    m.MarkerLabelWidth = static_cast<int>(Nearest(W));
    const double Wp = m.MarkerLabelWidth;
    for (int o = 1; o <= 11; ++o) {
        if (o == 6 || o == scorer) continue;
        const auto oi = static_cast<std::size_t>(o);
        // Equal start and end keep the other side's markers in place through the approach loop;
        // only mates get a new end below.
        sx[oi] = ex[oi] = m.label(o).Left;
        sy[oi] = ey[oi] = m.label(o).Top;
        const bool mate = side == 1 ? o <= 6 : o >= 7;
        if (!mate) continue;
        // The mates take cells of a 3 by 3 grid whose centre, 5, is the scorer's. At most five
        // mates share the eight other cells, so the search for a free one ends. Cell 3 is column
        // 2, row 0: right by 1.5 widths and up by 1.5 heights.
        int k = 5;
        while (k == 5 || taken[static_cast<std::size_t>(k)]) k = dice.RollDie(9);
        taken[static_cast<std::size_t>(k)] = true;
        const int col = (k - 1) % 3, row = (k - 1) / 3;  // 0 left / top, 1 middle, 2 right / bottom
        double x = X + (col - 1) * 1.5 * Wp;
        double y = Y + (row - 1) * (col == 1 ? 2.0 : 1.5) * H;
        x += DieSpread(dice, 50);
        y += DieSpread(dice, 50);
        ex[oi] = x;
        ey[oi] = y;
    }
    for (int s = 1; s <= 15; ++s) {
        for (int u = 1; u <= 11; ++u) {
            if (u == 6) continue;
            const auto ui = static_cast<std::size_t>(u);
            MoveMarker(m, u, ex[ui] * s / 15 + sx[ui] * (15 - s) / 15,
                       ey[ui] * s / 15 + sy[ui] * (15 - s) / 15);
        }
        for (int u = 1; u <= 11; ++u) m.shape(u).Visible = m.label(u).Visible;
        Pause(pacer, m, 0.04);
    }
    const int n = 8 + dice.RollDie(3);
    for (int s = 1; s <= n; ++s) {
        // Unlike the scrum's shoves, these jumps add up from frame to frame, so the group loosens
        // as it celebrates. With H = 240, a is 72 and one jump is at most 71 units each way.
        const int a = static_cast<int>(Nearest(0.3 * H));
        for (int gk = (side - 1) * 6 + 1; gk <= (side - 1) * 6 + 5; ++gk) {
            const double x = m.label(gk).Left + DieSpread(dice, a);
            const double y = m.label(gk).Top + DieSpread(dice, a);
            MoveMarker(m, gk, x, y);
            m.shape(gk).Visible = m.label(gk).Visible;
        }
        Pause(pacer, m, 0.05);
    }
}

void AnimatePlayersToPenaltyBox(RinkModel& m, const engine::PerPosition<int>& penalized, bool delayedPenalty,
                                VideoPacer& pacer) {
    if (delayedPenalty) return;
    const double W = m.label(1).Width, IW = m.ImageWidth;
    std::array<double, kMarkers + 1> sx{}, sy{}, ex{}, ey{};
    std::array<bool, kMarkers + 1> going{};
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p) {
            const int mk = RinkModel::Marker(side, p);
            const auto i = static_cast<std::size_t>(mk);
            sx[i] = ex[i] = m.label(mk).Left;
            sy[i] = ey[i] = m.label(mk).Top;
            if (penalized[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] != 1) continue;
            going[i] = true;
            // A penalised player whose marker was hidden is shown again, so that he can be seen
            // skating off.
            m.label(mk).Visible = true;
            m.shape(mk).Visible = true;
            // The sides end on either side of the middle at the top: with IW 10000 and W 300, at
            // 4500 and 5200. Several players of one side end on the same spot.
            ex[i] = side == 1 ? 0.48 * IW - W : 0.52 * IW;
            ey[i] = 20;
        }
    // Positions are worked out from the saved start, so rounding does not build up over the 35
    // frames. The frames are shown even when nobody is going, and the scene then still takes about
    // a second and a half.
    for (int s = 1; s <= 35; ++s) {
        for (int mk = 1; mk <= kMarkers; ++mk) {
            const auto i = static_cast<std::size_t>(mk);
            if (going[i])
                MoveMarker(m, mk, sx[i] * (35 - s) / 35 + ex[i] * s / 35,
                           sy[i] * (35 - s) / 35 + ey[i] * s / 35);
        }
        Pause(pacer, m, 0.03);
    }
    Pause(pacer, m, 0.5);
}

}  // namespace gamescreen

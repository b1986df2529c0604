/*
 * Places the markers of both sides on the horizontal rink picture and plans the glide that carries
 * them there from their earlier places. DisplayHorizontalRink stands the goalies first, then uses
 * the locked layout, a faceoff layout or the zone places, and ends in MoveSkatersAfterPlay. All
 * steps share the RinkModel: the labels hold the current places, and the MarkerFrom and MarkerTo
 * arrays hold the two ends of a glide. GlideStep then sets one frame of that plan and EndGlide
 * puts the markers at their ends. Moving a label does not move its shape, so the shapes must be
 * centred or fitted before a step that measures them.
 */
#include "gamescreen/rink/HorizontalRink.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gamescreen/rink/RinkMarkers.h"

namespace gamescreen {

using engine::Word;

namespace {

std::size_t horizontalAt(int i) { return static_cast<std::size_t>(i); }
double R(double x) { return Nearest(x); }

// The character at position 17 of the situation: the end ("1" left, "2" right) of a zone faceoff.
char endDigit(Word situation) {
    // A text shorter than 17 characters gives a blank, which matches neither end, so the callers'
    // tests for '1' and '2' both fail instead of reading past the text.
    const std::string_view t = engine::Text(situation);
    return t.size() >= 17 ? t[16] : ' ';
}

// Moves the caption alone. The shape stays behind until CentreShape or FitMarkerShapes runs, so
// nothing may measure the marker's box in between.
void move(RinkModel& m, int k, double left, double top) {
    m.label(k).Left = left;
    m.label(k).Top = top;
}

// Faceoff layouts around the dot; each ends with the shapes fitted by the caller.
void faceoffLayout(RinkModel& m, Word situation, double w, double h) {
    const double W = m.PictureWidth, H = m.PictureHeight;
    const double pw = m.Puck.Width, ph = m.Puck.Height;
    // The flag serves as a factor: with short captions n is 0 and the terms with it vanish, with
    // name captions it is 1 and they make room for the wide labels.
    const double n = m.NameCaptionFlag;
    const double D1 = R(0.34 * W), D2 = R(0.635 * W), HalfW = R(0.5 * W);
    // These read the labels as they stand at that moment, so the order of the moves below is part
    // of the layout. Markers 2 and 8 are placed from the dot first, and the others take their
    // places from them.
    auto L = [&](int k) { return m.label(k).Left; };
    auto T = [&](int k) { return m.label(k).Top; };
    auto Wd = [&](int k) { return m.label(k).Width; };
    auto Ht = [&](int k) { return m.label(k).Height; };
    // The goalie places come from the model, where DisplayHorizontalRink stores them before it
    // calls this. Calling the layout earlier would set the end-zone rows from an older picture.
    auto GL = [&](int s) { return m.GoalieMarkerLeft[horizontalAt(s)]; };
    auto GT = [&](int s) { return m.GoalieMarkerTop[horizontalAt(s)]; };
    const std::string_view text = engine::Text(situation);
    const char end = endDigit(situation);

    if (text.starts_with("FACEOFF-CENTER")) {
        m.FaceoffRefX = HalfW - 0.3 * pw;
        m.FaceoffRefY = H / 2 - h / 2;
        // Marker 2's right edge ends one label height left of the reference point, and marker 8
        // starts one label height plus a puck's width right of it, which leaves the gap for the
        // puck.
        move(m, 2, m.FaceoffRefX - h - w, m.FaceoffRefY - 0.3 * ph);
        move(m, 1, L(2), T(2) - 0.18 * H);
        move(m, 3, L(2), T(2) + 0.18 * H);
        // The row is halfway between markers 2 and 1, so both must already have moved. With T(2)
        // at 4000 and H at 8000, marker 1 stands at 2560 and marker 4 at 3280.
        move(m, 4, D1 + w - n * w, (T(2) + T(1)) / 2);
        move(m, 5, D1 + w - n * w, (T(2) + T(3)) / 2);
        move(m, 8, m.FaceoffRefX + h + pw, T(2));
        move(m, 7, L(8), T(8) + 0.18 * H);
        move(m, 9, L(8), T(8) - 0.18 * H);
        move(m, 11, D2 - w + n * w, T(4));
        move(m, 10, D2 - w + n * w, T(5));
    } else if (text.starts_with("FACEOFF-NEUTRAL")) {
        // The dot side picks the row and the end digit the column. With H at 8000, dot side 2
        // gives 5816 and another value gives 1760.
        m.FaceoffRefY = m.FaceoffDotSide == 2 ? 0.727 * H : 0.22 * H;
        m.FaceoffRefX = end == '2' ? 0.615 * W : 0.38 * W;
        move(m, 2, m.FaceoffRefX - h - w, m.FaceoffRefY - 0.3 * ph);
        move(m, 1, L(2), T(2) - 0.18 * H);
        move(m, 3, L(2), T(2) + 0.18 * H);
        move(m, 4, L(2) - 2 * w, T(2) - 0.12 * H);
        move(m, 5, L(2) - 2 * w, T(2) + 0.12 * H);
        move(m, 8, m.FaceoffRefX + h + pw, T(2));
        move(m, 7, L(8), T(8) + 0.18 * H);
        move(m, 9, L(8), T(8) - 0.18 * H);
        move(m, 10, L(8) + 2 * w, T(8) + 0.12 * H);
        move(m, 11, L(8) + 2 * w, T(8) - 0.12 * H);
    } else if (text.starts_with("FACEOFF-DEFENSE")) {
        m.FaceoffRefX = end == '2' ? 0.842 * W : 0.157 * W;
        m.FaceoffRefY = m.FaceoffDotSide == 2 ? 0.727 * H : 0.22 * H;
        move(m, 2, m.FaceoffRefX - h - w, m.FaceoffRefY - 0.3 * ph);
        move(m, 8, m.FaceoffRefX + h + pw, T(2));
        const int dot = m.FaceoffDotSide;
        // The four cases are the two ends by the two dots. Skaters on the goal side of the dot
        // take rows or columns from the goalie's stored place, the rest from the two takers. An
        // end other than 1 or 2 matches no case, so just the two takers are moved.
        if (end == '1' && dot == 2) {
            move(m, 3, L(2), T(2) + 0.18 * H);
            move(m, 4, L(2), T(2) - 0.18 * H + 1.5 * n * Ht(4));
            move(m, 5, GL(1) - 0.6 * n * Wd(5), T(2) + 1.5 * n * Ht(5));
            // The column comes from marker 4, which was moved two steps earlier, and the row from
            // the goalie. The name caption term pushes it one and a half label heights down, off
            // the goalie's own row.
            move(m, 1, L(4), GT(1) + 1.5 * n * Ht(4));
            move(m, 9, L(8), T(8) - 0.18 * H);
            move(m, 7, L(8), T(8) + 0.18 * H);
            move(m, 11, 0.27 * W, T(9));
            move(m, 10, 0.27 * W, T(7));
        } else if (end == '1' && dot == 1) {
            move(m, 1, L(2), T(2) - 0.18 * H);
            move(m, 5, L(2), T(2) + 0.18 * H - 1.5 * n * Ht(5));
            move(m, 4, GL(1) - 0.6 * n * Wd(4), T(2) - 1.5 * n * Ht(2));
            move(m, 3, L(5), GT(1) - 1.5 * n * Ht(3));
            move(m, 9, L(8), T(8) - 0.18 * H);
            move(m, 7, L(8), T(8) + 0.18 * H);
            move(m, 11, 0.27 * W, T(9));
            move(m, 10, 0.27 * W, T(7));
        } else if (end == '2' && dot == 2) {
            move(m, 1, L(2), T(2) - 0.18 * H);
            move(m, 3, L(2), T(2) + 0.18 * H);
            move(m, 4, L(1) - w - h, T(1));
            move(m, 5, L(3) - w - h, T(3));
            move(m, 11, L(8) + 0.5 * n * w, T(8) - 0.18 * H + 1.5 * n * h);
            move(m, 7, L(8), T(8) + 0.18 * H);
            move(m, 9, L(8), GT(2) + 1.5 * n * h);
            move(m, 10, GL(2) + 0.5 * n * w, T(8) + 1.5 * n * h);
        } else if (end == '2' && dot == 1) {
            move(m, 1, L(2), T(2) - 0.18 * H);
            move(m, 3, L(2), T(2) + 0.18 * H);
            move(m, 4, 0.7 * W - n * w, T(1));
            move(m, 5, 0.7 * W - n * w, T(3));
            move(m, 9, L(8), T(8) - 0.18 * H);
            move(m, 10, L(8) - 0.6 * n * w, T(8) + 0.18 * H - n * h);
            // The row is the goalie's, raised for name captions by one and a half label heights,
            // while marker 11 below is lowered by as much from the taker's row.
            move(m, 7, L(8), GT(2) - 1.5 * n * h);
            move(m, 11, GL(2) + 0.5 * n * w, T(8) + 1.5 * n * h);
        }
    }
}

// How far inside the picture's edges a marker stays: the width of the boards' line at the ends,
// less along the sides; the zone placements keep the same margins.
constexpr double kEndBoardMargin = 40, kSideBoardMargin = 20;

// The boards' corners are rounded, so beside an end dot a marker inside the picture's margins
// can still stand over the boards. How far along the rink a caption at these edges must move
// toward centre ice for its corners to be inside the rounded line drawn the margins inside the
// boards; 0 when they are. The caption is what must stay on the ice: a rating's ellipse is drawn
// round it, far from its box's corners.
double cornerOverlap(const RinkModel& m, double left, double top, double right, double bottom) {
    const double W = m.PictureWidth, H = m.PictureHeight;
    // The corner is a quarter ellipse because the picture's two scales can differ. Its centre lies
    // rx and ry in from the corner, and the margins shorten its half-axes but leave the centre
    // where it is.
    const double rx = kRinkCornerFeet / kRinkLengthFeet * W, ry = kRinkCornerFeet / kRinkWidthFeet * H;
    const double ax = rx - kEndBoardMargin, ay = ry - kSideBoardMargin;
    if (ax <= 0 || ay <= 0) return 0;
    // How far from the side boards the caption's nearer edge stands.
    const double y = std::min(top, H - bottom);
    // Beyond the corner's height the end boards run straight, and the end margins of the callers
    // cover that part.
    if (y >= ry) return 0;
    // Worked through with rx 1040 and ry 1020, both half-axes are 1000. A caption 420 from the
    // side boards gives v = 0.6, a root of 0.8 and a least distance of 240, so a left edge at 100
    // must move 140. Capping v at 1 keeps the root real for a caption nearer the side than the
    // margin, and the least distance is then rx.
    const double v = std::min(1.0, (ry - y) / ay);
    const double least = rx - ax * std::sqrt(1 - v * v);  // distance from the end boards
    return std::max({0.0, least - left, least - (W - right)});
}

// A caption over a corner moves along the rink until it is on the rounded line; it keeps its row.
void keepOutOfTheCorners(RinkModel& m, int k) {
    MarkerLabel& l = m.label(k);
    const double shift = cornerOverlap(m, l.Left, l.Top, l.Left + l.Width, l.Top + l.Height);
    if (shift <= 0) return;
    // The caption's middle decides which end it stands at, so the shift leads toward centre ice
    // from either end.
    l.Left += l.Left + l.Width / 2 < m.PictureWidth / 2 ? shift : -shift;
    CentreShape(m, k);
}

// The faceoff places beside the end dots leave room for a short caption only: a name caption,
// more than twice as wide, can stand over the rounded corners of the boards, and a wider label
// past the end boards and out of the picture. A marker that would cross the boards moves back
// onto the ice just far enough, its shape with it; every other one keeps its place.
void keepMarkersOnTheIce(RinkModel& m) {
    const double W = m.PictureWidth, H = m.PictureHeight;
    for (int k = 1; k <= kMarkers; ++k) {
        MarkerLabel& l = m.label(k);
        const MarkerShape& s = m.shape(k);
        // The box covers caption and shape together, since a wide name can stick out past its
        // shape and an ellipse past a short rating.
        const double left = std::min(l.Left, s.Left), right = std::max(l.Left + l.Width, s.Left + s.Width);
        const double top = std::min(l.Top, s.Top), bottom = std::max(l.Top + l.Height, s.Top + s.Height);
        double dx = 0, dy = 0;
        if (right > W - kEndBoardMargin) dx = W - kEndBoardMargin - right;
        // This test counts the shift just made, so a marker too wide for both margins ends on the
        // left one. With W at 10000, a right edge at 10100 first gives a shift of -140. The
        // vertical pair below works the same way and favours the top.
        if (left + dx < kEndBoardMargin) dx = kEndBoardMargin - left;
        if (bottom > H - kSideBoardMargin) dy = H - kSideBoardMargin - bottom;
        if (top + dy < kSideBoardMargin) dy = kSideBoardMargin - top;
        l.Left += dx;
        l.Top += dy;
        CentreShape(m, k);
        // The corner test comes last because the distance it needs depends on the row, which the
        // shift above may have changed.
        keepOutOfTheCorners(m, k);
    }
}

// The rectangle round a marker's caption and shape together, in picture units with top growing
// downward.
struct MarkerBox {
    double left, top, right, bottom;
};

MarkerBox markerBox(const RinkModel& m, int k) {
    const MarkerLabel& l = m.label(k);
    const MarkerShape& s = m.shape(k);
    return {std::min(l.Left, s.Left), std::min(l.Top, s.Top), std::max(l.Left + l.Width, s.Left + s.Width),
            std::max(l.Top + l.Height, s.Top + s.Height)};
}

bool boxesMeet(const MarkerBox& a, const MarkerBox& b) {
    // The comparisons are strict, so boxes that just touch do not meet. KeepMarkersApart depends
    // on this, because the places it tries are edge to edge with another marker.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void lockedLayout(RinkModel& m, double w, double h) {
    const double W = m.PictureWidth, H = m.PictureHeight;
    const double D1 = R(0.34 * W), D2 = R(0.635 * W), HalfW = R(0.5 * W);
    auto L = [&](int k) { return m.label(k).Left; };
    auto T = [&](int k) { return m.label(k).Top; };
    m.FaceoffRefX = HalfW;
    m.FaceoffRefY = H / 2 - h / 2;
    // Both centres are set from the middle of the ice and their wings from them, so markers 2 and
    // 8 must move before the rest of their side.
    move(m, 2, HalfW - 1.5 * w, m.FaceoffRefY);
    move(m, 1, L(2), T(2) - 0.22 * H);
    move(m, 3, L(2), T(2) + 0.22 * H);
    move(m, 4, D1 - 1.5 * w, T(2) - 0.14 * H);
    move(m, 5, D1 - 1.5 * w, T(2) + 0.14 * H);
    move(m, 8, HalfW + 0.7 * w, m.FaceoffRefY);
    move(m, 7, L(8), T(8) + 0.22 * H);
    move(m, 9, L(8), T(8) - 0.22 * H);
    move(m, 10, D2 + 1.5 * w, T(8) + 0.14 * H);
    move(m, 11, D2 + 1.5 * w, T(8) - 0.14 * H);
}

}  // namespace

// The zone's template places, the spread toward the boards and the jitter can put one marker on
// another, most often a skater on his goalie or a defender on the shooter in front of the net.
void KeepZoneMarkersApart(RinkModel& m, const RinkInputs& in) {
    const engine::Game& g = in.game;
    std::array<int, kMarkers> order{};
    std::size_t count = 0;
    // Hidden markers and empty positions are left out, so they do not push a visible marker aside.
    const auto shown = [&](int side, int p) {
        return m.MarkerHidden[RinkModel::Hid(side, p)] == 0 &&
               g.ice.OnIceSlots[horizontalAt(side)][horizontalAt(p)] != 0;
    };
    // An extra attacker is placed beside his defencemen after this, so he is left out.
    for (int side = 1; side <= 2; ++side)
        if (g.ice.ExtraAttacker[horizontalAt(side)] != 1 && shown(side, 6))
            order[count++] = RinkModel::Marker(side, 6);
    // Order is priority, since KeepMarkersApart lets earlier markers stand and moves later ones.
    // After the goalies the side with the puck comes first, so a defender makes way for the
    // shooter. A puck side other than 2 counts as side 1.
    const int first = g.flow.PuckSide == 2 ? 2 : 1;
    for (const int side : {first, 3 - first})
        for (int p = 1; p <= 5; ++p)
            if (shown(side, p)) order[count++] = RinkModel::Marker(side, p);
    KeepMarkersApart(m, std::span<const int>(order.data(), count));
}

// Beside an end dot the faceoff places put a rating's ellipse on its goalie's or on a defender's.
// The goalies and the two players taking the draw keep their places; the others step aside.
void KeepFaceoffMarkersApart(RinkModel& m, const RinkInputs& in) {
    // Name captions stand in rows of their own, which the layout keeps apart.
    if (m.NameCaptionFlag == 1) return;
    const engine::Game& g = in.game;
    std::array<int, kMarkers> order{};
    std::size_t count = 0;
    const auto shown = [&](int side, int p) {
        return m.MarkerHidden[RinkModel::Hid(side, p)] == 0 &&
               g.ice.OnIceSlots[horizontalAt(side)][horizontalAt(p)] != 0;
    };
    for (int side = 1; side <= 2; ++side)
        if (g.ice.ExtraAttacker[horizontalAt(side)] != 1 && shown(side, 6))
            order[count++] = RinkModel::Marker(side, 6);
    // A taker outside positions 1 to 5 falls back to 2, the position the layout puts at the dot.
    // The takers go into the order right after the goalies, and the loop below must skip them or
    // they would be listed twice.
    std::array<int, 3> taker{};
    for (int side = 1; side <= 2; ++side) {
        const int p = m.FaceoffTakerPosition[horizontalAt(side)];
        taker[horizontalAt(side)] = p >= 1 && p <= 5 ? p : 2;
        if (shown(side, taker[horizontalAt(side)]))
            order[count++] = RinkModel::Marker(side, taker[horizontalAt(side)]);
    }
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p)
            if (p != taker[horizontalAt(side)] && shown(side, p)) order[count++] = RinkModel::Marker(side, p);
    KeepMarkersApart(m, std::span<const int>(order.data(), count));
}

// Works through the markers once, in the given order. A marker that meets none of those before it
// stays; another moves by the shortest step that clears them all, and its final box then blocks
// the later ones. The captions and shapes must be in step on entry, because the boxes are measured
// from both.
void KeepMarkersApart(RinkModel& m, std::span<const int> order) {
    const double W = m.PictureWidth, H = m.PictureHeight;
    // The ends of the rink are left and right on the horizontal picture, top and bottom on the
    // upright one; a marker moves across the ice first, so it keeps its distance from the nets.
    const bool upright = m.settings.RinkOrientation == 1;
    const double marginX = upright ? kSideBoardMargin : kEndBoardMargin;
    const double marginY = upright ? kEndBoardMargin : kSideBoardMargin;
    std::array<MarkerBox, kMarkers + 1> standing{};
    const std::size_t count = std::min(order.size(), standing.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int k = order[i];
        if (k < 1 || k > kMarkers) continue;
        const MarkerBox box = markerBox(m, k);
        // A move stays inside the boards' margins, or no further over them than the marker was.
        const auto clear = [&](double dx, double dy) {
            const MarkerBox moved{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
            // The limits stretch to the marker's own box when it already stands over a margin.
            // Without that it would have no allowed place at all and could not even be moved away
            // from another marker.
            if (moved.top < std::min(box.top, marginY) || moved.bottom > std::max(box.bottom, H - marginY) ||
                moved.left < std::min(box.left, marginX) || moved.right > std::max(box.right, W - marginX))
                return false;
            const MarkerLabel& l = m.label(k);
            // The corner test is skipped for a marker that has not moved, so standing at a corner
            // is no reason by itself to shift it here.
            if ((dx != 0 || dy != 0) &&
                cornerOverlap(m, l.Left + dx, l.Top + dy, l.Left + l.Width + dx, l.Top + l.Height + dy) > 0)
                return false;
            for (std::size_t j = 0; j < i; ++j)
                if (boxesMeet(moved, standing[j])) return false;
            return true;
        };
        double dx = 0, dy = 0;
        if (!clear(0, 0)) {
            // The nearest free place is edge to edge with one of those standing.
            double best = -1;
            // The direction across the ice is tried first, which is up and down on the horizontal
            // picture. The other direction is tried when the first gave no free place, even if a
            // step along the rink would be shorter.
            for (const bool alongY : {!upright, upright}) {
                for (std::size_t j = 0; j < i; ++j) {
                    const MarkerBox& o = standing[j];
                    // Two steps for each marker standing, one to each side of it. A box from 100
                    // to 400 against one from 300 to 600 gets steps of -100 and 500, and the
                    // shorter is taken if it is clear of all the others too.
                    const double steps[] = {alongY ? o.top - box.bottom : o.left - box.right,
                                            alongY ? o.bottom - box.top : o.right - box.left};
                    for (const double step : steps) {
                        // A step no shorter than the best so far is passed over before the
                        // costlier test, so on a tie the first one found stays.
                        if (best >= 0 && std::abs(step) >= best) continue;
                        if (!(alongY ? clear(0, step) : clear(step, 0))) continue;
                        best = std::abs(step);
                        dx = alongY ? 0 : step;
                        dy = alongY ? step : 0;
                    }
                }
                if (best >= 0) break;
            }
        }
        // When no step was free both shifts are still 0, so the marker keeps its place and may go
        // on overlapping.
        MarkerLabel& l = m.label(k);
        l.Left += dx;
        l.Top += dy;
        CentreShape(m, k);
        standing[i] = markerBox(m, k);
    }
}

void DisplayHorizontalRink(RinkModel& m, const RinkInputs& in, core::Dice& dice) {
    const engine::Game& g = in.game;
    const Word situation = g.flow.PlaySituation;
    // MoveSkatersAfterPlay sets SkaterMoveDone, so without this reset a second call returns below.
    // That return is what stops a repeated refresh from rolling new dice and making the markers
    // jump.
    if (situation == Word::OffenseZone) {
        m.SkaterMoveDone = false;
        m.KeepMarkerPlaces = false;
    }
    if (m.SkaterMoveDone || m.KeepMarkerPlaces) return;
    // The roll is kept in the model and made in any situation, not just at a faceoff. Later draws
    // from the same dice depend on whether it took place.
    if (m.FaceoffDotSide == 0) m.FaceoffDotSide = dice.RollDie(2);
    if (situation == Word::NeutralZone) m.LastDrawnZone.assign(1, 'N');
    for (auto& row : m.IceSpotTaken) row.fill(0);

    const double W = m.PictureWidth, H = m.PictureHeight;
    m.Lamp.Top = R(H / 2 - m.Lamp.Height / 2);
    if (g.flow.PuckSide == 1) m.Lamp.Left = R(0.97 * W - m.Lamp.Width * 0.5);
    if (g.flow.PuckSide == 2) m.Lamp.Left = R(0.03 * W - m.Lamp.Width * 0.5);

    const double wd1 = m.label(1).Width, ht1 = m.label(1).Height;
    for (int side = 1; side <= 2; ++side) {
        const double top = R(H / 2 - ht1 / 2);
        double left = side == 1 ? R(0.055 * W + 0.4 * wd1) : R(0.925 * W - 0.6 * wd1);
        if (side == 1 && m.NameCaptionFlag == 1) left = R(left - wd1 * 15 / 40);
        // With an extra attacker on, marker 6 or 12 is a skater and the zone placement sets it as
        // position 6. The stored goalie place then keeps its earlier value.
        if (g.ice.ExtraAttacker[horizontalAt(side)] == 1) continue;
        const int k = side * 6;
        move(m, k, left, top);
        CentreShape(m, k);
        // Stored before the layouts run, because the end-zone faceoffs line up their skaters on
        // these two values.
        m.GoalieMarkerTop[horizontalAt(side)] = R(m.label(k).Top);
        m.GoalieMarkerLeft[horizontalAt(side)] = R(m.label(k).Left);
    }

    const bool faceoff = engine::IsFaceoff(situation);
    if (m.settings.LockMarkerPlaces == 1) {
        lockedLayout(m, R(wd1), ht1);
        FitMarkerShapes(m, in);
    } else {
        const double w = R(wd1), h = ht1;
        if (faceoff) {
            faceoffLayout(m, situation, w, h);
            FitMarkerShapes(m, in);
            for (int side = 1; side <= 2; ++side) {
                const int taker = m.FaceoffTakerPosition[horizontalAt(side)];
                // The layout stands position 2 at the dot, so another taker trades places with
                // him. A taker at position 4 of side 2 makes a 10 and b 8. Both captions move, so
                // the shapes are fitted again.
                if (taker == 2) continue;
                const int a = (side - 1) * 6 + taker, b = (side - 1) * 6 + 2;
                const double al = m.label(a).Left, atop = m.label(a).Top;
                move(m, a, m.label(b).Left, m.label(b).Top);
                move(m, b, al, atop);
                FitMarkerShapes(m, in);
            }
            FitMarkerShapes(m, in);
            keepMarkersOnTheIce(m);
            KeepFaceoffMarkersApart(m, in);
            for (int k = 1; k <= kMarkers; ++k) {
                // Start and end of the glide become the same here, so the longest move found later
                // stays at its floor of 100 and a faceoff's markers are set down without gliding.
                m.MarkerFromLeft[horizontalAt(k)] = m.label(k).Left;
                m.MarkerFromTop[horizontalAt(k)] = m.label(k).Top;
            }
        } else {
            // The shapes are fitted before the zone placement and again after it, since the margin
            // and overlap steps that follow measure caption and shape together. The margins come
            // first, so that markers are separated from where they will really stand.
            FitMarkerShapes(m, in);
            PlaceHorizontalZoneMarkers(m, in, dice);
            FitMarkerShapes(m, in);
            // The zone's spread toward the boards can carry a rating's ellipse over the end boards.
            keepMarkersOnTheIce(m);
            KeepZoneMarkersApart(m, in);
        }
    }
    if (faceoff) {
        m.Puck.Left = m.FaceoffRefX;
        m.Puck.Top = m.FaceoffRefY;
        m.Puck.Visible = true;
    }
    MoveSkatersAfterPlay(m, in, dice);
}

void PlaceHorizontalZoneMarkers(RinkModel& m, const RinkInputs& in, core::Dice& dice) {
    const engine::Game& g = in.game;
    const Word situation = g.flow.PlaySituation;
    const double W = m.PictureWidth, H = m.PictureHeight, IW = m.ImageWidth, IH = m.ImageHeight;
    const double w = R(m.label(1).Width), h = m.label(1).Height;
    const bool names = m.NameCaptionFlag == 1;
    for (int k = 1; k <= kMarkers; ++k) {
        // The previous picture is saved before its markers are hidden and moved.
        // MoveSkatersAfterPlay uses it as the start of the glide, so saving later would lose the
        // way travelled.
        m.MarkerWasVisible[horizontalAt(k)] = m.label(k).Visible;
        m.MarkerFromLeft[horizontalAt(k)] = m.label(k).Left;
        m.MarkerFromTop[horizontalAt(k)] = m.label(k).Top;
        m.label(k).Visible = m.shape(k).Visible = false;
    }
    const int puckSide = g.flow.PuckSide;
    auto sideOrOne = [](int s) { return s >= 1 && s <= 2 ? s : 1; };
    const std::array<int, 2> order = {sideOrOne(puckSide), sideOrOne(g.flow.DefendingSide)};
    for (const int s : order) {
        const bool defendingSide = s == g.flow.DefendingSide;
        // An extra attacker adds position 6 to the five skaters; otherwise marker 6 is the goalie,
        // whose place was set by the caller.
        for (int p = 1; p <= 5 + g.ice.ExtraAttacker[horizontalAt(s)]; ++p) {
            const int k = RinkModel::Marker(s, p);
            const double mx = m.MarkerX[RinkModel::Frac(s, p)], my = m.MarkerY[RinkModel::Frac(s, p)];
            double X = R(0.6 * my * W), Y = R((1 - mx) * H);
            const bool attack = situation == Word::Rush || situation == Word::OffenseZone ||
                                situation == Word::OffenseShooter;
            // Side 1 attacks the right end and side 2 the left, each the other's mirror in both
            // directions. A template place of mx 0.25 and my 0.1 gives 0.94 W and 0.25 H for side
            // 1, and 0.06 W and 0.75 H for side 2. Against a shooter the defenders stand a further
            // one and a half label heights toward the goal under attack.
            if (attack && puckSide == 1) {
                X = R((1 - 0.6 * my) * W);
                Y = R(mx * H);
                if (situation == Word::OffenseShooter && defendingSide) X = R(X + 1.5 * h);
            } else if (attack && puckSide == 2) {
                X = R(0.6 * my * W);
                Y = R((1 - mx) * H);
                if (situation == Word::OffenseShooter && defendingSide) X = R(X - 1.5 * h);
            } else if ((situation == Word::NeutralZone || situation == Word::DefenseZone) &&
                       (puckSide == 1 || puckSide == 2)) {
                const bool neutral = situation == Word::NeutralZone;
                if (puckSide == 1) {
                    // As my goes from 0 to 1, side 1 covers 0.68 W back to 0.31 W in the neutral
                    // zone and 0.42 W back to 0 in its own. Side 2 runs the other way, from 0.30 W
                    // to 0.67 W and from 0.5 W to 0.87 W.
                    X = neutral ? R(0.37 * (1 - my) * W + 0.31 * W) : R(0.42 * (1 - my) * W);
                    Y = R(mx * H + 2 * h);
                } else {
                    X = neutral ? R(0.37 * my * W + 0.3 * W) : R(0.37 * my * W + 0.5 * W);
                    Y = R((1 - mx) * H - 2 * h);
                }
                if (defendingSide) {
                    // The defenders stand off toward their own goal, the defencemen further.
                    const double step = puckSide == 1 ? 1.5 * h : -1.5 * h;
                    X = R(X + step);
                    // Positions 4 and up take the step twice. With h at 300 the forwards stand 450
                    // off and the defencemen 900.
                    if (p >= 4) X = R(X + step);
                }
            }
            if (situation == Word::DefenseZone && g.flow.PlayResult == Word::To && g.ice.ChosenSlot != 6) {
                const double dir = puckSide == 2 ? -1 : puckSide == 1 ? 1 : 0;
                const int first = dice.RollDie(static_cast<int>(R(h)));
                X = R(X + dir * first);
                // Both dice are rolled before the test, so its short-circuiting cannot change how
                // many draws are used up to here. The roll inside is made when the test passes,
                // even if the direction is 0 and the result goes unused.
                const int coin = dice.RollDie(2), tenth = dice.RollDie(10);
                if (g.ice.ChosenSlot <= 3 || (in.extras.PreviousChosenSlot >= 4 && coin == 1) || tenth == 1) {
                    const int more = dice.RollDie(static_cast<int>(R(h)));
                    // With h at 300, a first roll of 100 and a second of 200, the marker ends 100
                    // + 300 + 200 = 600 further up the ice.
                    if (dir != 0) X = R(X + dir * (h + more));
                }
            }
            if (situation == Word::OffenseZone || situation == Word::NeutralZone ||
                situation == Word::DefenseZone) {
                // Moves a marker one ninth of its distance toward the nearer side boards and
                // leaves the middle band alone. With H at 9000 and h at 300, a Y of 1800 becomes
                // 1600 and 7200 becomes 7400.
                if (Y < R(0.45 * H - h))
                    Y = R(8 * Y / 9);
                else if (Y > R(0.56 * H))
                    Y = R((H + 8 * Y) / 9);
            }
            if (names) {
                // Name captions snap to rows of 5 percent of the picture's height, even rows for
                // the side with the puck and odd ones for the other, so the two sides' wide names
                // do not share a row.
                int row = static_cast<int>(std::floor(Y / IH / 0.05 + 0.5));
                row = std::clamp(row, 0, 20);
                const bool wantEven = s == puckSide;
                if ((row % 2 == 0) != wantEven) {
                    // Positions 1 and 3 step away from the middle row and 2, 4 and 5 step toward
                    // it. An extra attacker at position 6 keeps his row. An odd-row player on row
                    // 0 can go to -1, which the top limit below brings back into the picture.
                    if (p == 1 || p == 3)
                        row = row < 10 ? row - 1 : row + 1;
                    else if (p >= 2 && p <= 5)
                        row = row > 10 ? row - 1 : row + 1;
                }
                // Near either net the three middle rows are left to the goalie. The move is two
                // rows, so the row stays even or odd: 9 goes to 7, 10 to 8 and 11 to 13.
                if (row >= 9 && row <= 11 && (X / IW < 0.15 || (X + w) / IW > 0.85))
                    row = row <= 10 ? row - 2 : row + 2;
                Y = R(row * 0.05 * IH);
            }
            Y = R(Y - 0.4 * h);
            X = R(X - 0.4 * h);
            if (!names) {
                // Each draw is a declaration of its own, so the order is fixed and one seed gives
                // one picture. Names take no jitter, as it would pull them off their rows.
                const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction(),
                             r4 = dice.Fraction();
                // Two draws pull against each other, so the marker can shift either way. With w at
                // 500, draws of 0.9 and 0.4 give 90 - 40 = 50 to the right.
                X = R(X + 0.2 * w * r1 - 0.2 * w * r2);
                Y = R(Y + 0.2 * w * r3 - 0.2 * w * r4);
            }
            if (X < 40) X = 40;
            if (X + w + m.MarkerPhotoSize + 40 > W - 40) X = R(W - w - 40);
            if (Y < 20) Y = 20;
            if (Y + h + 20 > H) Y = R(H - h - 20);
            move(m, k, X, Y);
            CentreShape(m, k);
        }
    }
}

// Snaps a place to a grid of 9 rows by 15 columns, looks for a free cell if that one is a goal's
// or taken, marks the cell and writes its place back through top and left. With name captions it
// returns at once and both stay as they came.
void FindFreeIceSpot(RinkModel& m, core::Dice& dice, long long& top, long long& left) {
    if (m.NameCaptionFlag == 1) return;
    m.MarkerLabelWidth = static_cast<int>(R(m.label(1).Width));
    const double H = m.PictureHeight, W = m.PictureWidth, w = m.MarkerLabelWidth;
    int row = static_cast<int>(std::floor(static_cast<double>(top) / H * 8 + 0.5));
    int col = static_cast<int>(std::floor(static_cast<double>(left) / W * 14 + 0.5));
    row = std::clamp(row, 0, 8);
    col = std::clamp(col, 0, 14);
    auto taken = [&](int r, int c) { return m.IceSpotTaken[horizontalAt(r)][horizontalAt(c)] != 0; };
    // The middle row's two outermost columns at each end belong to the nets, so no search may end
    // there.
    auto goal = [](int r, int c) { return r == 4 && (c == 0 || c == 1 || c == 13 || c == 14); };

    // A place on a goal moves to another row of its column, nearest rows first. If the whole
    // column is full it goes to the column just in front, 2 or 12, where row 8 is the fallback and
    // can itself be taken.
    if (goal(row, col)) {
        constexpr std::array<int, 8> sameColumn = {3, 5, 2, 6, 1, 7, 0, 8};
        constexpr std::array<int, 8> innerColumn = {4, 5, 2, 6, 1, 7, 0, 8};
        bool found = false;
        for (int r : sameColumn)
            if (!taken(r, col)) {
                row = r;
                found = true;
                break;
            }
        if (!found) {
            col = col <= 1 ? 2 : 12;
            row = 8;
            for (int r : innerColumn)
                if (!taken(r, col)) {
                    row = r;
                    break;
                }
        }
    }
    // From here cells are tried at random round the taken one, further out as the tries mount up.
    // In the first 20 tries just the row changes, by at most one.
    if (taken(row, col)) {
        const int centreRow = row, centreCol = col;
        // The first die less the second: the two rolls are sequenced, so one seed gives one search.
        auto diff = [&](int k) {
            const int first = dice.RollDie(k);
            return first - dice.RollDie(k);
        };
        for (int tries = 1;; ++tries) {
            // Each try rolls the dice of every band it has reached; the last band reached counts.
            int dr = diff(2), dc = 0;
            if (tries > 20) dr = diff(2), dc = diff(2);
            if (tries > 40) dr = diff(3), dc = diff(2);
            if (tries > 80) dr = diff(2), dc = diff(3);
            if (tries > 120) dr = diff(3), dc = diff(3);
            if (tries > 200) dr = diff(4), dc = diff(4);
            if (tries > 300) dr = diff(5), dc = diff(5);
            row = centreRow + dr;
            col = centreCol + dc;
            // A cell off the grid or on a goal is replaced by the starting cell. That one is known
            // to be taken, so the try fails and the loop goes on.
            if (row < 0 || row > 8 || col < 0 || col > 14 || goal(row, col)) {
                row = centreRow;
                col = centreCol;
            }
            // The limit on tries ends the search on a crowded grid. The last cell is then used
            // although it is taken, so two markers can share it.
            if (!taken(row, col) || tries > kFreeSpotTries) break;
        }
    }
    m.IceSpotTaken[horizontalAt(row)][horizontalAt(col)] = 1;
    top = static_cast<long long>(R(H * row / 8));
    double l = R(W * col / 14);
    // The columns next to the nets are drawn in toward centre ice by a whole or half label. With W
    // at 14000 and labels 500 wide, columns 1 and 2 give 1500 and 2250, and columns 12 and 13 give
    // 11750 and 12500.
    if (col == 1) l += w;
    if (col == 2) l = R(l + w / 2);
    if (col == 12) l = R(l - w / 2);
    if (col == 13) l -= w;
    left = static_cast<long long>(l);
}

// Takes the labels as the end of the glide and the places saved earlier as its start, then plans
// the steps for GlideStep. It must run after the markers have their final places. A short way, a
// speed of 0 or move style 2 ends the move at once through EndGlide.
void MoveSkatersAfterPlay(RinkModel& m, const RinkInputs& in, core::Dice& dice) {
    const engine::Game& g = in.game;
    FitMarkerShapes(m, in);
    // The old plan is dropped before the return, so a call with the move already done, or on the
    // vertical rink, also cancels a glide under way.
    m.Glide = SkaterGlide{};
    if (m.SkaterMoveDone || m.settings.RinkOrientation == 1) return;
    m.SkaterMoveDone = true;
    m.PuckShown = 0;
    m.PuckCarrierMarker = 0;
    const Word result = g.flow.PlayResult;
    const int puckSide = g.flow.PuckSide;
    if (result == Word::Clear || result == Word::Offside || result == Word::Icing || result == Word::To ||
        result == Word::ToDefense || result == Word::ToNeutral) {
        // HandBack marks a carrier picked by the dice just below. While it is set the game's
        // choice is not copied over him, so the puck does not change hands.
        if (!m.HandBack) m.ChosenSlot = g.ice.ChosenSlot;
        if (m.ChosenSlot == 0) {
            m.ChosenSlot = dice.RollDie(5);
            m.HandBack = true;
        }
        if (m.ChosenSlot > 0) {
            m.PuckShown = 1;
            m.PuckCarrierMarker = m.ChosenSlot + (puckSide == 2 ? 6 : 0);
        }
    }
    m.Puck.Visible = m.PuckShown == 1;
    for (int k = 1; k <= kMarkers; ++k) {
        m.label(k).Visible = m.MarkerWasVisible[horizontalAt(k)];
        m.MarkerToLeft[horizontalAt(k)] = m.label(k).Left;
        m.MarkerToTop[horizontalAt(k)] = m.label(k).Top;
    }
    // Starts below the limit of 200, so with no marker to measure the move counts as too short to
    // show. Markers that were hidden, or have an end at 0 or less, are not measured.
    double D = 100;
    for (int k = 1; k <= kMarkers; ++k) {
        const std::size_t i = horizontalAt(k);
        if (!m.MarkerWasVisible[i] || m.MarkerFromLeft[i] <= 0 || m.MarkerToLeft[i] <= 0 ||
            m.MarkerFromTop[i] <= 0 || m.MarkerToTop[i] <= 0)
            continue;
        D = std::max(
            D, std::hypot(m.MarkerToLeft[i] - m.MarkerFromLeft[i], m.MarkerToTop[i] - m.MarkerFromTop[i]));
    }
    SkaterGlide& gl = m.Glide;
    gl.EndPauseMs = engine::IsFaceoff(g.flow.PlaySituation) ? 0 : 300;
    if (D < 200 || m.settings.SkaterMoveSpeed == 0 || m.settings.SkaterMoveStyle == 2) {
        EndGlide(m);
        return;
    }
    gl.PuckStartLeft = m.Puck.Left;
    gl.PuckStartTop = m.Puck.Top;
    if (m.PuckCarrierMarker > 0) {
        const std::size_t c = horizontalAt(m.PuckCarrierMarker);
        // The puck goes to the carrier's right for side 1 and to his left otherwise. In a full
        // refresh PlaceGamePuck runs later and replaces this end if it finds a carrier.
        gl.PuckEndLeft = m.MarkerToLeft[c] + (puckSide == 1 ? m.shape(4).Width : -m.Puck.Width);
        gl.PuckEndTop = m.MarkerToTop[c];
        const double P = m.Puck.Width, Q = m.Puck.Height;
        // The upper limit is never let below the lower one, because std::clamp is undefined when
        // they cross, as they would in a picture narrower than four pucks.
        gl.PuckEndLeft = std::clamp(gl.PuckEndLeft, 2 * P, std::max(2 * P, m.ImageWidth - 2 * P));
        gl.PuckEndTop = std::clamp(gl.PuckEndTop, 2 * Q, std::max(2 * Q, m.ImageHeight - 2 * Q));
    }
    // One step for each 200 units of the longest move, and at least 3: a move of 2100 takes 10
    // steps and one of 450 takes 3.
    gl.Steps = std::max(3, static_cast<int>(std::floor(D / 200)));
    gl.Increment = m.settings.SkaterMoveStyle == 1 ? 3 : 1;
    const double r = dice.Fraction();
    // The puck gets fewer steps than the skaters, so it arrives first. With 10 steps and r at 0.5
    // it takes 8; after an icing or a clear, r2 at 0.5 makes it 7. The first draw is used up in
    // both cases.
    gl.PuckSteps = static_cast<int>(std::floor((0.7 + 0.2 * r) * gl.Steps + 0.5));
    if (result == Word::Icing || result == Word::Clear) {
        const double r2 = dice.Fraction();
        gl.PuckSteps = static_cast<int>(std::floor((0.6 + 0.15 * r2) * gl.Steps + 0.5));
    }
    gl.PasserMarker = in.extras.PasserMarker;
    gl.PasserSide = in.extras.ShotLineSide == 1 || in.extras.ShotLineSide == 2 ? in.extras.ShotLineSide
                                                                               : g.marks.PlayStartSides[0];
    gl.PauseMs = 2 * m.settings.SkaterMoveSpeed;
    gl.Active = true;
}

// Sets the model to frame k by weighting start and end, so frames do not build on each other and
// may be skipped. It does nothing without an active plan.
void GlideStep(RinkModel& m, int k) {
    const SkaterGlide& gl = m.Glide;
    if (!gl.Active || gl.Steps <= 0) return;
    const double P = m.Puck.Width;
    if (m.PuckShown == 1 && m.PuckCarrierMarker > 0 && gl.PasserMarker == 0) {
        // The share is capped at 1, so the puck waits at its end while the skaters finish. With 8
        // puck steps and 10 steps in all, frame 4 has the puck halfway and the markers at 0.4.
        const double f = std::min(1.0, static_cast<double>(k) / std::max(1, gl.PuckSteps));
        m.PuckLeft = gl.PuckStartLeft * (1 - f) + gl.PuckEndLeft * f;
        m.PuckTop = gl.PuckStartTop * (1 - f) + gl.PuckEndTop * f;
        m.PuckLeft = std::clamp(m.PuckLeft, 3 * P, std::max(3 * P, m.PictureWidth - 3 * P));
        m.PuckTop = std::min(m.PuckTop, m.PictureHeight - 3 * P);
        m.Puck.Left = m.PuckLeft;
        m.Puck.Top = m.PuckTop;
        m.Puck.Visible = true;
    }
    // This share has no cap, so k must stay between 0 and Steps or the markers run past their
    // ends.
    const double f = static_cast<double>(k) / gl.Steps;
    for (int i = 1; i <= kMarkers; ++i) {
        const std::size_t s = horizontalAt(i);
        if (!m.MarkerWasVisible[s]) continue;
        m.label(i).Left = Nearest(m.MarkerFromLeft[s] * (1 - f) + m.MarkerToLeft[s] * f);
        m.label(i).Top = Nearest(m.MarkerFromTop[s] * (1 - f) + m.MarkerToTop[s] * f);
        m.label(i).Visible = true;
        CentreShape(m, i);
        m.shape(i).Visible = true;
        // With a passer the puck does not travel by itself; it is set beside his shape again in
        // each frame. That needs the shape centred on the moved label first, as is done above.
        if (i == gl.PasserMarker) {
            const MarkerShape& s = m.shape(i);
            m.PuckTop = s.Top + s.Height * 0.5 - m.Puck.Height * 0.5;
            m.PuckLeft = s.Left;
            if (gl.PasserSide == 1) m.PuckLeft = s.Left + s.Width - 0.1 * P;
            if (gl.PasserSide == 2) m.PuckLeft = s.Left - 0.9 * P;
            m.Puck.Left = m.PuckLeft;
            m.Puck.Top = m.PuckTop;
            m.Puck.Visible = true;
        }
    }
}

// Visibility is left as the marker drawing set it after the plan: a glide drawn after the
// refresh must not hide a marker that the refresh has just shown.
void EndGlide(RinkModel& m) {
    for (int i = 1; i <= kMarkers; ++i) {
        const std::size_t s = horizontalAt(i);
        m.label(i).Left = m.MarkerToLeft[s];
        m.label(i).Top = m.MarkerToTop[s];
        CentreShape(m, i);
    }
    if (m.PuckShown == 1 && m.PuckCarrierMarker > 0) {
        // An active plan has the puck's end ready. When no glide was started, the planned end was
        // never filled in, so the puck keeps the place it has.
        m.Puck.Left = m.Glide.Active ? m.Glide.PuckEndLeft : m.Puck.Left;
        m.Puck.Top = m.Glide.Active ? m.Glide.PuckEndTop : m.Puck.Top;
    }
    m.Puck.Visible = true;
    // Cleared last, because the lines above still ask whether the plan was active. After this
    // GlideStep returns without moving anything.
    m.Glide.Active = false;
}

}  // namespace gamescreen

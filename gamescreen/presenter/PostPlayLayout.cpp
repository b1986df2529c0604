/*
 * Rearranges the twelve markers when a shown line moves play into another zone. PostPlayMoveOf and
 * PostPlayFactsOf copy what is needed out of the game; ShowPostPlayLayout then decides whether to
 * redraw, records the old places, hides the markers, sets new places for the rink's orientation,
 * shows those the manpower allows, and ends with captions, photos and shapes. LastDrawnZone in the
 * model carries over between lines and suppresses repeats, so BeginPostPlayLayouts has to run
 * before a play's first line. Markers 1 to 6 belong to side 1 and 7 to 12 to side 2, the sixth
 * being the goalie or an extra attacker.
 */
#include "gamescreen/presenter/PostPlayLayout.h"

#include <algorithm>

#include "core/league/League.h"
#include "gamescreen/rink/HorizontalRink.h"
#include "gamescreen/rink/RinkMarkers.h"

namespace gamescreen {

namespace {

std::size_t layoutAt(int i) { return static_cast<std::size_t>(i); }

// One row of a horizontal formation: the marker, its spot as fractions of the rink, and how
// much of the name shift it takes (the zone shift always applies, in the attack's direction).
struct Spot {
    int marker;
    double x, y;
    double nameShare;
};

// Visitors with the puck attack to the right; home skaters stand between them and the net.
constexpr Spot kVisitorsAttack[] = {
    {1, 0.70, 0.20, -0.4}, {2, 0.70, 0.50, -0.4}, {3, 0.70, 0.80, -0.4}, {4, 0.62, 0.35, -0.4},
    {5, 0.62, 0.65, -0.4}, {6, 0.66, 0.50, -0.4}, {7, 0.75, 0.75, 0.0},  {8, 0.75, 0.50, 0.0},
    {9, 0.75, 0.25, 0.0},  {10, 0.85, 0.65, 0.0}, {11, 0.85, 0.35, 0.0}, {12, 0.70, 0.50, -0.4},
};
constexpr Spot kHomeAttacks[] = {
    {7, 0.27, 0.80, 0.2},  {8, 0.27, 0.50, 0.2},  {9, 0.27, 0.20, 0.2},  {10, 0.35, 0.65, 0.2},
    {11, 0.35, 0.35, 0.2}, {12, 0.31, 0.50, 0.2}, {1, 0.22, 0.25, -0.4}, {2, 0.22, 0.50, -0.4},
    {3, 0.22, 0.75, -0.4}, {4, 0.12, 0.35, -0.4}, {5, 0.12, 0.65, -0.4}, {6, 0.17, 0.50, -0.4},
};

// A scatter of +-a: a x r1 - a x r2 with two fresh draws, nearer the middle more often.
double scatter(core::Dice& dice, double a) {
    // Separate statements fix the order of the two draws, which a single expression would leave
    // open. With a = 0.03, draws of 0.9 and 0.2 give 0.021.
    const double r1 = dice.Fraction();
    const double r2 = dice.Fraction();
    return a * r1 - a * r2;
}

void horizontalLayout(RinkModel& m, const PostPlayFacts& f, int offense, double zoneShift, core::Dice& dice) {
    const double W = m.PictureWidth, H = m.PictureHeight;
    const double LH = m.label(1).Height;
    // PlacePostPlayPhoto reads this width later, when it pushes a marker in from the right edge.
    m.MarkerLabelWidth = static_cast<int>(Nearest(m.label(1).Width));
    // Nonzero only when the markers show the short name; spots then shift by a share of the
    // label's width.
    const double s = (m.settings.MarkerCaptionStyle == 4 ? 1 : 0) * m.MarkerLabelWidth;
    for (int side = 1; side <= 2; ++side) {
        MarkerLabel& goalie = m.label(6 * side);
        goalie.Left = m.GoalieMarkerLeft[layoutAt(side)];
        goalie.Top = m.GoalieMarkerTop[layoutAt(side)];
        // A side with its goalie pulled has its sixth marker parked at top centre; if that side
        // has the puck, the spot table below moves it into the formation.
        if (f.extraAttacker[layoutAt(side)] == 1) {
            goalie.Left = Nearest(0.5 * W);
            goalie.Top = Nearest(0.15 * H);
        }
    }
    // Without a side in possession only the sixth markers have been placed, and no dice are drawn.
    if (offense != 1 && offense != 2) return;
    // The formation slides back towards the side's own net in the neutral and defensive zones.
    const double z = offense == 1 ? -zoneShift : zoneShift;
    for (const Spot& spot : offense == 1 ? kVisitorsAttack : kHomeAttacks) {
        // Marker 6 or 12 joins the formation only as an extra attacker; marker / 6 turns it into
        // side 1 or 2. A goalie in net uses up no draws.
        if (spot.marker % 6 == 0 && f.extraAttacker[layoutAt(spot.marker / 6)] != 1) continue;
        MarkerLabel& L = m.label(spot.marker);
        // Visitors in their own end on a rink 10000 wide have z = -3000, so marker 1 at 0.70 lands
        // near 4000 before scatter; a name label 500 wide takes off 200 more.
        const double shift = spot.nameShare * s + z;
        const double x = spot.x + scatter(dice, 0.03);
        L.Left = Nearest(x * W + shift);
        L.Top = Nearest((spot.y + scatter(dice, 0.03)) * H - LH / 2);
    }
    // Then every skater of slots 1-5 is jostled within four marker heights.
    const double d = 4 * LH;
    // The loop stops at 11 and skips 6, so goalies and extra attackers are not jostled.
    for (int k = 1; k <= 11; ++k) {
        if (k == 6) continue;
        MarkerLabel& L = m.label(k);
        L.Left = Nearest(L.Left + scatter(dice, d));
        L.Top = Nearest(L.Top + scatter(dice, d));
    }
}

// The upright rink shows the attacked end only; the formation is fixed, without scatter.
void verticalLayout(RinkModel& m, const PostPlayFacts& f, int offense) {
    const double W = m.PictureWidth, H = m.PictureHeight;
    const double LW = m.label(1).Width;
    // Lines up the image's bottom with the picture's when the visitors attack, and its top when
    // the home side does.
    if (offense == 1) m.ImageTop = m.PictureHeight - m.ImageHeight;
    if (offense == 2) m.ImageTop = 0;
    if (offense != 1 && offense != 2) return;
    struct Place {
        int marker;
        double left, top;
    };
    // For W = 6000 and LW = 600 these are 300, 2400, 5100, 600 and 4800. Lefts are in the
    // picture's units, while the tops in the tables are fractions of H.
    const double wide = 0.5 * LW, mid = 0.4 * W, far = W - 1.5 * LW, dLeft = LW, dRight = W - 2 * LW;
    const double goalie = 0.5 * W - 0.5 * LW;
    const Place visitors[] = {{3, wide, 0.38},   {2, mid, 0.38},     {1, far, 0.38},    {5, dLeft, 0.21},
                              {4, dRight, 0.21}, {7, wide, 0.55},    {8, mid, 0.55},    {9, far, 0.55},
                              {10, dLeft, 0.72}, {11, dRight, 0.72}, {12, goalie, 0.83}};
    const Place home[] = {{7, wide, 0.52},    {8, mid, 0.52},    {9, far, 0.52},   {10, dLeft, 0.79},
                          {11, dRight, 0.79}, {3, wide, 0.35},   {2, mid, 0.35},   {1, far, 0.35},
                          {5, dLeft, 0.20},   {4, dRight, 0.20}, {6, goalie, 0.14}};
    for (const Place& p : offense == 1 ? visitors : home) {
        m.label(p.marker).Left = Nearest(p.left);
        m.label(p.marker).Top = Nearest(p.top * H);
    }
    // An extra attacker stands just above the middle of his two defencemen.
    if (f.extraAttacker[layoutAt(offense)] == 1) {
        // This has to follow the loop, since it reads the places just given to the defencemen.
        const int d1 = RinkModel::Marker(offense, 4), d2 = RinkModel::Marker(offense, 5);
        const MarkerLabel& a = m.label(d1);
        const MarkerLabel& b = m.label(d2);
        MarkerLabel& x = m.label(6 * offense);
        x.Left = Nearest((a.Left + b.Left) / 2 + a.Width / 2);
        x.Top = Nearest((a.Top + b.Top) / 2 - 1.1 * a.Height);
    }
}

// Shows the markers the manpower calls for; a marker not shown keeps what it had.
void showByManpower(RinkModel& m, const PostPlayFacts& f, int offense) {
    // Nothing is turned off here; ShowPostPlayLayout has hidden all twelve markers first.
    const bool threeOnThree = f.skaters[1] == 3 && f.skaters[2] == 3;
    for (int side = 1; side <= 2; ++side) {
        const int n = f.skaters[layoutAt(side)];
        const int formation = f.threeManFormation[layoutAt(side)];
        for (int pos = 1; pos <= 6; ++pos) {
            bool shown = false;
            // Four skaters give positions 1, 3, 4 and 5; three give 2, 4 and 5, unless both sides
            // have three and a formation is set.
            if (pos == 1 || pos == 3) shown = n >= 4;
            if (pos == 2) shown = n == 5 || n == 3;
            if (pos == 4 || pos == 5) shown = true;
            if (pos == 6) shown = side != offense;
            if (threeOnThree && formation == 1) shown = pos == 1 || pos == 3 || pos == 4 || pos == 6;
            if (threeOnThree && formation == 2) shown = pos == 1 || pos == 4 || pos == 5 || pos == 6;
            if (shown) m.label(RinkModel::Marker(side, pos)).Visible = true;
        }
    }
}

}  // namespace

// A line outside 0 to the buffer's capacity yields the default move, which has no side.
PostPlayMove PostPlayMoveOf(const engine::Game& g, int line) {
    PostPlayMove move;
    if (line < 0 || line > engine::kPbpLineCapacity) return move;
    move.side = g.pbp.PbpLineZoneSides[layoutAt(line)];
    const char zone = g.participants.PbpLineZones[layoutAt(line)];
    move.zone = zone == 'N' || zone == 'D' ? zone : 'O';
    return move;
}

PostPlayFacts PostPlayFactsOf(const engine::Game& g, const core::League* league) {
    PostPlayFacts f;
    for (int side = 1; side <= 2; ++side) {
        f.skaters[layoutAt(side)] = g.ice.SkatersOnIce[layoutAt(side)];
        f.extraAttacker[layoutAt(side)] = g.ice.ExtraAttacker[layoutAt(side)];
        const int team = g.Sides.SideTeam[layoutAt(side)];
        // Without a matching plan the formation stays 0, which selects neither three-on-three
        // lineup in showByManpower.
        if (league != nullptr && team >= 0 && layoutAt(team) < league->Plans.size())
            f.threeManFormation[layoutAt(side)] = league->Plans[layoutAt(team)].ThreeOnThreeChoice;
    }
    f.iced = g.driver.ClearDestination == engine::Word::Icing;
    f.rush = g.flow.PlaySituation == engine::Word::Rush;
    f.zoom = g.modes.ZoomTarget != engine::Word::None;
    return f;
}

int PostPlayPauseMs(char zone, int pbpPause) {
    // A pause setting of 3 gives 800 ms in the neutral zone and 400 elsewhere; 12 in the neutral
    // zone gives 1700, cut to 1500.
    const int pause = zone == 'N' ? 500 + 100 * pbpPause : 250 + 50 * pbpPause;
    return std::clamp(pause, 250, 1500);
}

void BeginPostPlayLayouts(RinkModel& m) {
    m.LastDrawnZone.clear();
    m.SkaterMoveDone = false;
}

int ShowPostPlayLayout(RinkModel& m, const RinkInputs& in, const PostPlayFacts& f, PostPlayMove move,
                       int pbpPause, core::Dice& dice, PostPlayDisplay* display) {
    // The next glide of this play animates, whatever this line draws.
    m.SkaterMoveDone = false;
    const std::string zone(1, move.zone);
    // An iced play passes this test even during a rush or in the zone already drawn.
    if (!f.iced && (f.rush || zone == m.LastDrawnZone)) return -1;
    if (m.settings.LockMarkerPlaces == 1) return -1;
    const bool vertical = m.settings.RinkOrientation == 1;
    for (int k = 1; k <= kMarkers; ++k) {
        // Saved before the layout functions overwrite them, so the starting places of the move
        // survive.
        m.MarkerWasVisible[layoutAt(k)] = m.label(k).Visible;
        m.MarkerFromLeft[layoutAt(k)] = m.label(k).Left;
        m.MarkerFromTop[layoutAt(k)] = m.label(k).Top;
        m.label(k).Visible = false;
        m.shape(k).Visible = false;
        if (vertical && display != nullptr && display->photos != nullptr)
            display->photos->onIce[layoutAt(k)].visible = false;
    }
    const double zoneShift = move.zone == 'N'   ? 0.15 * m.PictureWidth
                             : move.zone == 'D' ? 0.3 * m.PictureWidth
                                                : 0;
    if (!vertical) {
        horizontalLayout(m, f, move.side, zoneShift, dice);
        MoveSkatersAfterPlay(m, in, dice);
        m.PuckCarrierMarker = 0;
    } else {
        verticalLayout(m, f, move.side);
    }
    showByManpower(m, f, move.side);
    if (vertical) {
        // Only the defending goalie stands in the end the rink shows.
        if (move.side == 1 || move.side == 2) {
            m.label(6).Visible = move.side == 2;
            m.label(12).Visible = move.side == 1;
        }
    }
    if (display != nullptr && move.any()) {
        ShowSideCaptions(m, in.game, move.side, display->lineup);
        display->lineupSide = move.side;
    }
    if (f.zoom) return 0;
    if (display != nullptr) ShowCaptionsAndPhotos(m, in.game, display->photos, display->windowHeight);
    // Comes after the photos, because placing them may have moved marker labels.
    FitMarkerShapes(m, in);
    m.LastDrawnZone = zone;
    return PostPlayPauseMs(move.zone, pbpPause);
}

}  // namespace gamescreen

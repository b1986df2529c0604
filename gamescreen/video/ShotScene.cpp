// The scene of a logged shot: the shooter, the clock, the defending goalie, and the places of
// the shooter, the puck, the blocker and the screening skater on either rink.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "gamescreen/presenter/PostPlayCaptions.h"
#include "gamescreen/rink/HorizontalRink.h"
#include "gamescreen/video/ShotVideo.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

using engine::Word;

// Where a placement rule needs a value nothing else gives it, these are the values used.
// The screening skater stands one to two label widths in front of the goalie he screens.
// A middle-range shot on the vertical rink spreads toward the net when 0.52 + 0.15 r beats this.
constexpr double kMiddleRangeSpreadLevel = 0.6;
// The horizontal empty-net depth is measured in heights of the picture.
constexpr double kEmptyNetDepthScale = 1.0;

double sceneUniform(core::Dice& d) { return static_cast<double>(d.Fraction()); }
// r1 - r2 of two fresh draws, the first drawn first: the operands of a subtraction are evaluated
// in no set order, and a scene must draw the same way on every build.
double sceneSpread(core::Dice& d) {
    const double r1 = sceneUniform(d);
    const double r2 = sceneUniform(d);
    return r1 - r2;
}
// Two fresh draws, the first drawn first, for a formula that uses them apart.
struct SceneDrawPair {
    double r1, r2;
};
SceneDrawPair sceneTwoDraws(core::Dice& d) {
    const double r1 = sceneUniform(d);
    const double r2 = sceneUniform(d);
    return {r1, r2};
}
long sceneRound(double x) { return static_cast<long>(Nearest(x)); }

bool sceneShootoutLike(Word w) { return w == Word::PenaltyShot || w == Word::Shootout; }

// The penalty-shot or shootout shooter stands as marker 1, captioned as the markers of the view
// are: his last name on the vertical rink, by the caption style on the horizontal one.
std::string shotSceneShooterCaption(const core::PlayerRecord& p, bool vertical, int captionStyle) {
    if (vertical) return platform::TrimSpaces(p.LastName);
    switch (captionStyle) {
        case 0:
            return platform::FormatNumber(p.OffenseRating / 10.0, "#0.0");
        case 2:
            return platform::TrimSpaces(p.UniformNumber);
        case 4:
            return platform::TrimSpaces(p.ShortName);
        default:
            return p.FirstName.substr(0, 1) + p.LastName.substr(0, 1);
    }
}

// The marker of `side`'s skater at `position` (1..5) named after the player at roster slot
// `slot`, as the view captions its skaters; nothing for no position or no player.
void captionLoggedSkater(RinkModel& m, const engine::Game& g, int position, int side, int slot) {
    if (position < 1 || position > 5 || slot < 1 || slot > core::kSideSlots || !engine::play::ValidSide(side))
        return;
    const auto us = static_cast<std::size_t>(side), ul = static_cast<std::size_t>(slot);
    m.label(RinkModel::Marker(side, position)).Caption = PostPlayCaption(
        g.Sides.SidePlayers[us][ul], position, g.marks.NoStickAtPlayStart[us][ul] == 1, m.settings);
}

// A copy of the sizes taken when it is built, so the formulas keep one base while markers move and
// change. LW and LH come from marker 1 and stand for the size of every marker.
struct Sizes {
    double IW, IH, EW, EH, LW, LH, PW, PH;
    explicit Sizes(const RinkModel& m)
        : IW(m.PictureWidth),
          IH(m.PictureHeight),
          EW(m.ImageWidth),
          EH(m.ImageHeight),
          LW(m.label(1).Width),
          LH(m.label(1).Height),
          PW(m.Puck.Width),
          PH(m.Puck.Height) {}
};

void MoveLabel(RinkModel& m, int k, double left, double top) {
    // Marker 0 is accepted here but refused by ShowCentred, so a place can be written to it
    // without it being shown.
    if (k < 0 || k > kMarkers) return;
    m.label(k).Left = left;
    m.label(k).Top = top;
}

void ShowCentred(RinkModel& m, int k) {
    if (k < 1 || k > kMarkers) return;
    m.label(k).Visible = true;
    CentreShape(m, k);
}

// The scene's own choices, one drawing long.
struct Working {
    // Offsets that turn a position into a marker number. Side 1 has markers 1 to 6 and side 2 has
    // 7 to 12, so for a side 2 shot own is 6 and position 3 becomes marker 9.
    int own = 0;
    int opponent = 6;
    // The defending side, 1 or 2; it also indexes the goalie marker places.
    int d = 2;
    // How many quarters of the way from the shooter to the goalie the blocker stands: 2 is
    // halfway, 4 would be on the goalie.
    double q = 2;
    // Picture width over height. A depth written as a share of IH times A is therefore in effect a
    // share of the width: with a picture 6000 wide and 8000 high, 0.7 gives about 4200.
    double A = 1;
    // Set when the shot is to come from in front of the net, which replaces the sideways place
    // worked out from the shooter's position.
    bool netSpread = false;
};

// Places the scene on the horizontal rink in a fixed order. The puck is first put beside the
// shooter where he stands now, because PlaceShooterAndPuck reads the puck's place to decide which
// half he ends in. The blocker follows once the shooter has arrived, since his place is measured
// from the shooter's, and the screen comes last.
void PlaceHorizontal(RinkModel& m, ShotScene& sc, const ShotVideoInputs& in, core::Dice& dice,
                     VideoPacer& pacer, Working& w) {
    const Sizes z(m);
    const ShotLog& log = in.log;
    const auto L = static_cast<std::size_t>(in.line);
    const int side = log.Sides[L];
    const int S = std::clamp(sc.ShooterMarker, 0, kMarkers);
    // The puck on the stick side of the shooter, three puck widths inside the picture.
    sc.PuckSize = static_cast<int>(Nearest(z.PH));
    const MarkerLabel& sl = m.label(S);
    sc.PuckSpotY = sl.Top + sl.Height / 2 - z.PH / 2;
    sc.PuckSpotX = side == 1 ? sl.Left + sl.Width - 0.1 * z.PW : sl.Left - 0.9 * z.PW;
    if (sc.PuckSpotX < 3 * z.PW) sc.PuckSpotX = 3 * z.PW;
    if (sc.PuckSpotX > z.IW - 3 * z.PW) sc.PuckSpotX = z.IW - 3 * z.PW;
    if (sc.PuckSpotY < 3 * z.PW) sc.PuckSpotY = 3 * z.PW;
    if (sc.PuckSpotY > z.IH - 3 * z.PW) sc.PuckSpotY = z.IH - 3 * z.PW;
    // Both values can still be under the margin only when the picture is less than six puck widths
    // in both directions. The puck then stays where it is.
    if (sc.PuckSpotX < 3 * z.PW && sc.PuckSpotY < 3 * z.PW) {
        sc.PuckSpotX = m.Puck.Left;
        sc.PuckSpotY = m.Puck.Top;
    }
    m.Puck.Left = sc.PuckSpotX;
    m.Puck.Top = sc.PuckSpotY;
    m.Puck.Visible = true;
    PlaceShooterAndPuck(m, sc, in, dice, pacer);

    const bool styleFour = m.settings.MarkerCaptionStyle == 4;
    const int blocker = log.BlockerPositions[L];
    // The blocker belongs to the side that did not shoot, so his offset is the opposite of own.
    w.opponent = side == 2 ? 0 : 6;
    const int B = blocker + w.opponent;
    if (blocker > 0) {
        // The blocker stands q/4 of the way from the shooter to the net he defends.
        if (log.Calls[L] == Word::Penetrate || log.Situations[L] == Word::Rush) w.q = sceneUniform(dice) + 3;
        const auto di = static_cast<std::size_t>(w.d);
        // The marker number is read again here because PlaceShooterAndPuck may have filled it in
        // or changed it to 1.
        const MarkerLabel& shooter = m.label(std::clamp(sc.ShooterMarker, 0, kMarkers));
        // With the shooter at 2000 and the goalie at 6000, q of 2 gives 4000, while q of 3.5 on a
        // rush gives 5500, much closer to the net.
        long x = sceneRound(((4 - w.q) * shooter.Left + w.q * m.GoalieMarkerLeft[di]) / 4);
        const long y = sceneRound(((4 - w.q) * shooter.Top + w.q * m.GoalieMarkerTop[di]) / 4);
        // A high q could carry the blocker into the goalie's end, so he stops at 13 percent of the
        // width on the left and 86 percent on the right.
        if (w.d == 1 && 0.13 * z.IW > static_cast<double>(x)) x = sceneRound(0.13 * z.IW);
        if (w.d == 2 && static_cast<double>(x) > 0.86 * z.IW) x = sceneRound(0.86 * z.IW);
        // Caption style 4 ignores the computed depth and uses one fixed column in front of either
        // net; the height still comes from the line between shooter and goalie.
        if (styleFour) x = sceneRound(w.d == 1 ? 0.15 * z.IW : 0.85 * z.IW);
        MoveLabel(m, B, static_cast<double>(x), static_cast<double>(y));
        ShowCentred(m, B);
        if (styleFour && z.EH > 0) {
            const float s = static_cast<float>(m.label(S).Top / z.EH);
            const float b = static_cast<float>(m.label(B).Top / z.EH);
            // When shooter and blocker fall in different halves of the image height, the blocker
            // is set at half height.
            if ((s < 0.5f && b > 0.5f) || (s >= 0.5f && b < 0.5f)) m.label(B).Top = 0.5 * z.EH;
        }
    }
    // Read back from the blocker's marker, marker 6 when no blocker is logged (the offset
    // is only set for the home side when there is a blocker to place).
    const int Bk = blocker > 0 ? std::clamp(B, 0, kMarkers) : 6;
    sc.BlockSpotX = sceneRound(m.label(Bk).Left);
    sc.HorizontalBlockSpotY = sceneRound(m.label(Bk).Top - sc.PuckSize / 2.0);
    const int T0 = std::clamp(log.ScreenSlots[L] + w.opponent, 0, kMarkers);
    sc.ScreenSpotX = sceneRound(m.label(T0).Left);
    sc.HorizontalScreenSpotY = sceneRound(m.label(T0).Top - sc.PuckSize / 2.0);
    // A logged screen replaces the spots read just above with a place in front of the goalie he
    // screens.
    if (log.ScreenSlots[L] > 0) {
        const int T = std::clamp(log.ScreenSlots[L] + w.own, 0, kMarkers);
        const auto di = static_cast<std::size_t>(w.d);
        const double e = z.LW;  // one label width: the screen stands just off the goalie's crease
        const SceneDrawPair ry = sceneTwoDraws(dice);
        const double y = m.GoalieMarkerTop[di] + e * ry.r1 - e * ry.r2;
        // The two height draws are taken before this one, and both sides use a single draw here,
        // so the dice sequence does not depend on the side. With a label width of 300, a goalie at
        // 9000 and a draw of 0.5, a side 1 screen stands at 8550.
        const double x = side == 1 ? m.GoalieMarkerLeft[di] - e - e * sceneUniform(dice)
                                   : m.GoalieMarkerLeft[di] + e + e * sceneUniform(dice);
        sc.ScreenSpotX = sceneRound(x);
        sc.HorizontalScreenSpotY = sceneRound(Nearest(y) - sc.PuckSize / 2.0);
        MoveLabel(m, T, Nearest(x), Nearest(y));
        CentreShape(m, T);
        // A marker with a blank caption is moved but not turned on, so no nameless skater appears.
        if (!m.label(T).Caption.empty() && m.label(T).Caption.find_first_not_of(' ') != std::string::npos)
            m.label(T).Visible = true;
    }
}

// Places the scene on the vertical rink without a glide. The depth y is first worked out as if the
// attacked net were at the top, then mirrored for side 1, which attacks the bottom. The sideways
// place passes through several rules, of which the later ones override the earlier. The puck, the
// blocker and the screen then follow from the finished places.
void PlaceVertical(RinkModel& m, ShotScene& sc, const ShotVideoInputs& in, core::Dice& dice, Working& w) {
    const Sizes z(m);
    const ShotLog& log = in.log;
    const auto L = static_cast<std::size_t>(in.line);
    const int side = log.Sides[L];
    const int M = std::clamp(sc.MarkerIndex, 1, kMarkers);
    const int chosen = sc.ChosenSlot;
    const double W1 = m.label(std::clamp(w.own + chosen, 0, kMarkers)).Width;
    long x = sceneRound(W1 / 2 + m.label(M).Left - 100);
    long y = 0;
    const Word call = log.Calls[L];
    if (sceneShootoutLike(call)) {
        y = sceneRound(0.7 * z.IH * w.A);
    } else if (call == Word::Rush) {
        y = sceneRound((0.35 + 0.2 * sceneUniform(dice)) * z.IH * w.A);
    } else {
        const int range = log.Ranges[L];
        if (range == 1) {
            y = sceneRound((0.21 + 0.22 * sceneUniform(dice)) * z.IH * w.A);
            // Close shots are centred on the net mouth. This x is replaced further down by the
            // netSpread rule, but its two draws still count in the dice sequence.
            x = sceneRound(static_cast<double>(sc.NetMouthX) + 0.4 * z.LW * sceneSpread(dice));
            w.netSpread = true;
            // A shot from behind gets a depth of 6 percent of the image height, beyond the
            // goalie's place. The marker's present half decides on which side of the net he
            // stands, and netSpread is cleared so that he is not pulled back to the middle.
            if (log.Spots[L] == 1) {
                y = sceneRound(0.06 * z.EH);
                x = 0.5 * z.EW > m.label(M).Left ? sceneRound(0.25 * z.EW - m.MarkerLabelWidth)
                                                 : sceneRound(0.75 * z.EW);
                w.netSpread = false;
            }
        } else if (range == 2) {
            y = sceneRound((0.41 + 0.19 * sceneUniform(dice)) * z.IH * w.A);
            if (MiddleRangeSpreads(sceneUniform(dice))) w.netSpread = true;
        } else if (range == kEmptyNetRange) {
            y = sceneRound((0.75 + 0.1 * sceneUniform(dice)) * z.IH * w.A);
            const bool goal = log.Results[L] == Word::Goal;
            // The die stands first in both conditions so that it is drawn whatever the result. The
            // later rule wins: a miss ends two to three label heights short of the full depth, and
            // so does a goal when the second die shows 1.
            if (dice.RollDie(4) == 1 || goal) y = sceneRound((0.65 + 0.1 * sceneUniform(dice)) * z.IH * w.A);
            const bool miss = log.Results[L] == Word::Miss;
            if (dice.RollDie(2) == 1 || miss) y = sceneRound(z.IH * w.A - (2 + sceneUniform(dice)) * z.LH);
        } else {
            y = sceneRound((0.53 + 0.03 * sceneUniform(dice)) * z.IH * w.A);
        }
    }
    // A penalty shot or shootout attempt starts from one depth on the centre line, whatever the
    // call gave above.
    if (sceneShootoutLike(log.Situations[L])) {
        y = sceneRound(0.75 * z.IH * w.A);
        x = sc.NetMouthX;
    }
    // Mirrors the marker, including its own height. With a picture 8000 high, a label 300 high and
    // y of 2000, the top becomes 5700.
    if (side == 1) y = sceneRound(z.IH - static_cast<double>(y) - z.LH);
    x = sceneRound(static_cast<double>(x) - z.LW / 2);
    const double s = (sceneUniform(dice) + 0.1) * 0.2 * z.IW;
    const bool leftSide = chosen == 1 || chosen == 4;
    // Positions 1 and 4 shift one way and the others the opposite way, and the direction flips
    // with the side because the two sides face each other.
    x = sceneRound(static_cast<double>(x) + ((leftSide == (side == 1)) ? s : -s));
    x = sceneRound(static_cast<double>(x) + 0.1 * z.IW * sceneSpread(dice));
    // Keeps the marker within the middle 60 percent of the width. The net spread and the bad angle
    // are applied after this on purpose of order: placed earlier, a bad-angle shooter near the
    // boards would be pulled back in.
    if (0.2 * z.IW > static_cast<double>(x)) x = sceneRound(0.2 * z.IW);
    if (static_cast<double>(x) + z.LW > 0.8 * z.IW) x = sceneRound(0.8 * z.IW - z.LW);
    if (w.netSpread) x = sceneRound(static_cast<double>(sc.NetMouthX) + 0.7 * z.LW * sceneSpread(dice));
    if (log.BadAngleFlags[L] == 1) {
        bool right = chosen == 3 || chosen == 5;
        // Position 2 belongs to neither wing, so a die picks his side. The flip for side 2 comes
        // after it and applies to that choice as well.
        if (chosen == 2) right = dice.RollDie(2) == 1;
        if (side == 2) right = !right;
        x = right ? sceneRound(0.99 * z.IW - 0.12 * z.IW * sceneUniform(dice) - z.LW)
                  : sceneRound(0.01 * z.IW + 0.12 * z.IW * sceneUniform(dice));
    }
    MoveLabel(m, M, static_cast<double>(x), static_cast<double>(y));
    ShowCentred(m, M);
    m.shape(M).Visible = m.label(M).Visible;
    sc.PuckSize = static_cast<int>(Nearest(z.PH));
    const double P = sc.PuckSize;
    // The puck lies at the corner of the marker that faces the attacked net: bottom right for side
    // 1, top left for side 2.
    if (side == 1) {
        m.Puck.Left = m.label(M).Left + m.label(M).Width - 0.7 * P;
        m.Puck.Top = static_cast<double>(y) + m.label(M).Height - 0.7 * P;
    } else {
        m.Puck.Left = m.label(M).Left - 0.7 * P;
        m.Puck.Top = static_cast<double>(y) - 0.7 * P;
    }
    m.Puck.Visible = true;
    if (log.BlockerPositions[L] > 0) {
        w.opponent = side == 2 ? 0 : 6;
        const int B = log.BlockerPositions[L] + w.opponent;
        const int G = 6 + w.opponent;
        if (call == Word::Penetrate || log.Situations[L] == Word::Rush) w.q = sceneUniform(dice) + 3;
        // The goalie's label has already been moved by DrawShotVideoScene, so the line to the net
        // is measured to where he is drawn in this scene.
        const long bx = sceneRound(((4 - w.q) * m.label(M).Left + w.q * m.label(G).Left) / 4);
        const long by = sceneRound(((4 - w.q) * m.label(M).Top + w.q * m.label(G).Top) / 4);
        sc.BlockSpotX = bx;
        // The spot is the edge of the blocker that faces the shooter, his top for side 1 and his
        // bottom for side 2, less half a puck so that the puck is centred on it.
        sc.VerticalBlockSpotY = side == 1 ? sceneRound(static_cast<double>(by) - P / 2)
                                          : sceneRound(z.LH + static_cast<double>(by) - P / 2);
        MoveLabel(m, B, static_cast<double>(bx), static_cast<double>(by));
        ShowCentred(m, B);
    }
    if (log.ScreenSlots[L] > 0) {
        const int T = std::clamp(log.ScreenSlots[L] + w.own, 0, kMarkers);
        const long tx = sceneRound(static_cast<double>(sc.NetMouthX) + 0.2 * z.LW * sceneSpread(dice));
        // One to two label heights out from the goal line, upward for side 1 and downward for side
        // 2, so the screen stands between the shooter and the goalie.
        const double out = (1 + sceneUniform(dice)) * z.LH;
        const long ty = side == 1 ? sceneRound(static_cast<double>(sc.GoalLineY) - out)
                                  : sceneRound(static_cast<double>(sc.GoalLineY) + out);
        sc.ScreenSpotX = tx;
        sc.VerticalScreenSpotY = sceneRound(static_cast<double>(ty) - P / 2);
        MoveLabel(m, T, static_cast<double>(tx), static_cast<double>(ty));
        CentreShape(m, T);
        if (m.label(T).Caption.find_first_not_of(' ') != std::string::npos) m.label(T).Visible = true;
    }
}

using SceneEntryPlaces = std::array<std::pair<double, double>, kMarkers + 1>;

// The skaters the scene did not place itself (all but the shooter, the blocker and the screen)
// are those on the ice when the play began, captioned and shown as the play's start drew them.
// The rink the scene starts from may already show the next decision's line, so one the scene left
// where that refresh put him stands where the start drew him; on the upright rink he moves with
// the ice the scene scrolled into view, and one the picture would cut off stays hidden.
void standPlayStartSkaters(RinkModel& m, const RinkModel& start, const ShotLog& log, std::size_t L, int side,
                           int shooter, const SceneEntryPlaces& entry) {
    const bool vertical = m.settings.RinkOrientation == 1;
    // The blocker and the screen are on opposite sides, so their offsets are opposite too. For a
    // side 2 shot, position 3 is marker 3 as blocker and marker 9 as screen; 0 means there is none
    // and matches no marker.
    const int blocker = log.BlockerPositions[L] > 0 ? log.BlockerPositions[L] + (side == 2 ? 0 : 6) : 0;
    const int screen = log.ScreenSlots[L] > 0 ? log.ScreenSlots[L] + (side == 2 ? 6 : 0) : 0;
    // How far the ice image has moved since the start was captured. Adding it keeps a skater on
    // the same spot of the ice; the horizontal rink needs none.
    const double scroll = vertical ? m.ImageTop - start.ImageTop : 0;
    for (int k = 1; k <= kMarkers; ++k) {
        // Multiples of 6 are the goalies, whom the scene places itself.
        if (k % 6 == 0 || k == shooter || k == blocker || k == screen) continue;
        const MarkerLabel& was = start.label(k);
        MarkerLabel& l = m.label(k);
        const auto at = entry[static_cast<std::size_t>(k)];
        // The exact comparison works because entry was copied from these same labels before
        // anything moved, so an untouched marker is still equal. On the horizontal rink a marker
        // that did move keeps its new place.
        if (vertical || (l.Left == at.first && l.Top == at.second)) {
            l.Left = was.Left;
            l.Top = was.Top + scroll;
        }
        l.Caption = was.Caption;
        l.Width = was.Width;
        l.Height = was.Height;
        // The whole marker has to fit: one that crosses an edge of the picture is hidden, as is
        // one that was hidden at the start.
        const bool inPicture = l.Left >= 0 && l.Top >= 0 && l.Left + l.Width <= m.PictureWidth &&
                               l.Top + l.Height <= m.PictureHeight;
        l.Visible = was.Visible && inPicture;
        m.shape(k).Visible = l.Visible;
    }
}

// The scene's places come from the zone play, the shooter's walk and the blocker's and the
// screen's own rules, none of which looks at the others: a screen beside the goalie stood on his
// rating ellipse, a blocker on the way to the net on the shooter or a skater. The goalies stand
// first, then the shooter, the blocker and the screen, then every other marker shown; the puck
// moves with its shooter, and the spots the flight aims at with the blocker and the screen.
void keepShotSceneMarkersApart(RinkModel& m, ShotScene& sc, const ShotLog& log, std::size_t L, int side,
                               int defendingSide, int shooter) {
    const bool vertical = m.settings.RinkOrientation == 1;
    const int blocker = log.BlockerPositions[L] > 0 ? log.BlockerPositions[L] + (side == 2 ? 0 : 6) : 0;
    const int screen = log.ScreenSlots[L] > 0 ? log.ScreenSlots[L] + (side == 2 ? 6 : 0) : 0;
    std::array<int, kMarkers> order{};
    std::size_t count = 0;
    // Builds the order of precedence. Hidden markers and the 0 of a missing blocker or screen are
    // dropped, and a marker already listed keeps its earlier rank, so the closing loop over all
    // markers adds just the rest.
    const auto add = [&](int k) {
        if (k < 1 || k > kMarkers || !m.label(k).Visible) return;
        for (std::size_t i = 0; i < count; ++i)
            if (order[i] == k) return;
        order[count++] = k;
    };
    add(6 * defendingSide);
    add(6 * (3 - defendingSide));
    add(shooter);
    add(blocker);
    add(screen);
    for (int k = 1; k <= kMarkers; ++k) add(k);
    // The places before the separation, needed to tell which markers were moved and by how much.
    std::array<double, kMarkers + 1> left{}, top{};
    for (int k = 1; k <= kMarkers; ++k) {
        left[static_cast<std::size_t>(k)] = m.label(k).Left;
        top[static_cast<std::size_t>(k)] = m.label(k).Top;
    }
    KeepMarkersApart(m, std::span<const int>(order.data(), count));
    const auto moved = [&](int k) {
        return k >= 1 && k <= kMarkers &&
               (m.label(k).Left != left[static_cast<std::size_t>(k)] ||
                m.label(k).Top != top[static_cast<std::size_t>(k)]);
    };
    const double P = sc.PuckSize;
    // The puck takes the same shift as the shooter, so it keeps its place at his stick. The stored
    // puck spot is corrected on the horizontal rink alone, since PlaceVertical does not set it.
    if (moved(shooter)) {
        const double dx = m.label(shooter).Left - left[static_cast<std::size_t>(shooter)];
        const double dy = m.label(shooter).Top - top[static_cast<std::size_t>(shooter)];
        m.Puck.Left += dx;
        m.Puck.Top += dy;
        if (!vertical) {
            sc.PuckSpotX += dx;
            sc.PuckSpotY += dy;
        }
    }
    // The spots are worked out again with the formulas of the placing functions. If those change,
    // these have to change with them, or the spot would no longer match the marker.
    if (moved(blocker)) {
        const MarkerLabel& b = m.label(blocker);
        sc.BlockSpotX = sceneRound(b.Left);
        if (vertical)
            sc.VerticalBlockSpotY =
                side == 1 ? sceneRound(b.Top - P / 2) : sceneRound(b.Height + b.Top - P / 2);
        else
            sc.HorizontalBlockSpotY = sceneRound(b.Top - P / 2);
    }
    if (moved(screen)) {
        const MarkerLabel& t = m.label(screen);
        sc.ScreenSpotX = sceneRound(t.Left);
        (vertical ? sc.VerticalScreenSpotY : sc.HorizontalScreenSpotY) = sceneRound(t.Top - P / 2);
    }
}

}  // namespace

// The level is passed when r is above about 0.533: a draw of 0.5 gives 0.595 and does not spread,
// 0.6 gives 0.61 and does.
bool MiddleRangeSpreads(double r) { return 0.52 + 0.15 * r > kMiddleRangeSpreadLevel; }

// Builds the whole scene of one logged line. It settles the side and the shooter, captions the
// markers, sets the goalies, and hands over to the placing function for the rink's orientation.
// Afterwards the goalie leans, the other skaters return to their places at the start of the play,
// and overlapping markers are separated. A zoomed view or a line outside the log leaves the model
// untouched.
void DrawShotVideoScene(RinkModel& m, ShotScene& sc, const ShotVideoInputs& in, core::Dice& dice,
                        VideoPacer& pacer) {
    const engine::Game& g = in.game;
    if (g.modes.ZoomTarget != Word::None) return;
    if (in.line < 1 || in.line > kShotLogLines) return;
    ShotLog& log = in.log;
    const auto L = static_cast<std::size_t>(in.line);
    const Sizes z(m);
    const bool vertical = m.settings.RinkOrientation == 1;
    // Taken before the first move, because standPlayStartSkaters later compares against it to see
    // which markers the scene left alone.
    SceneEntryPlaces entry{};
    for (int k = 1; k <= kMarkers; ++k)
        entry[static_cast<std::size_t>(k)] = {m.label(k).Left, m.label(k).Top};
    Working w;
    w.A = z.IH > 0 ? z.IW / z.IH / 0.9999 : 1;
    sc.PuckSize = static_cast<int>(Nearest(z.PH));
    if (vertical)
        for (int k = 1; k <= kMarkers; ++k) m.label(k).Visible = m.shape(k).Visible = false;

    int side = log.Sides[L];
    if (side != 1 && side != 2)
        side = engine::play::ValidSide(g.marks.PlayStartSides[0]) ? g.marks.PlayStartSides[0] : 1;
    // Written back so that the placing functions, which read the side from the log themselves,
    // work with the same valid value.
    log.Sides[L] = side;
    const bool shootout = sceneShootoutLike(log.Situations[L]);

    // The shooter: on the ice now, or among those on the ice when the play began.
    sc.ChosenSlot = 0;
    // Position 6 is included, so a goalie can be found as the shooter. The test for a slot above 0
    // keeps an unknown shooter from matching an empty position.
    for (int p = 1; p <= 6; ++p)
        if (engine::play::OnIce(g, side, p) == log.ShooterSlots[L] && log.ShooterSlots[L] > 0) {
            sc.ChosenSlot = p;
            sc.ShooterMarker = p + 6 * side - 6;
        }
    if (sc.ChosenSlot == 0)
        for (int p = 1; p <= 6; ++p)
            if (g.marks.PreviousOnIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] ==
                    log.ShooterSlots[L] &&
                log.ShooterSlots[L] > 0) {
                sc.ChosenSlot = p;
                sc.ShooterMarker = p + 6 * side - 6;
            }
    // Position 4 of side 2 gives marker 10. A penalty shot or shootout uses marker 1 for either
    // side, and for that reason its caption and colours are set separately below.
    sc.MarkerIndex = shootout ? 1 : sc.ChosenSlot + 6 * side - 6;
    // The rink may already show the next decision's skaters: the shooter's marker names the
    // player who shot, captioned as the view captions its skaters.
    if (!shootout && sc.ChosenSlot >= 1 && sc.ChosenSlot <= 5) {
        const int slot = log.ShooterSlots[L];
        if (slot >= 1 && slot <= core::kSideSlots) {
            const auto us = static_cast<std::size_t>(side), ul = static_cast<std::size_t>(slot);
            m.label(sc.MarkerIndex).Caption =
                PostPlayCaption(g.Sides.SidePlayers[us][ul], sc.ChosenSlot,
                                g.marks.NoStickAtPlayStart[us][ul] == 1, m.settings);
        }
    }
    // So do the blocker's and the screen's markers, placed below by where they stood at the shot.
    if (!shootout) {
        captionLoggedSkater(m, g, log.BlockerPositions[L], 3 - side, log.BlockerSlots[L]);
        captionLoggedSkater(m, g, log.ScreenSlots[L], side, log.ScreenerSlots[L]);
    }
    if (shootout) {
        sc.ChosenSlot = 1;
        sc.MarkerIndex = 1;
        // Marker 1 normally belongs to side 1, so it borrows the colours of the goalie marker of
        // the shooter's own side.
        const int g6 = side == 1 ? 6 : 12;
        m.label(1).TextColor = m.label(g6).TextColor;
        m.shape(1).BackColor = m.shape(g6).BackColor;
        m.shape(1).BorderColor = m.shape(g6).BorderColor;
        const int slot = log.ShooterSlots[L];
        if (slot >= 1 && slot <= core::kSideSlots)
            m.label(1).Caption = shotSceneShooterCaption(
                g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)], vertical,
                m.settings.MarkerCaptionStyle);
    }
    // The clock of the shot.
    sc.ClockCaption = ShotClockCaption(log.ClockSeconds[L], g.clock.ClockTenths);

    if (vertical) {
        for (int k = 1; k <= kMarkers; ++k) m.label(k).Visible = m.shape(k).Visible = false;
    } else {
        m.label(6).Visible = m.label(12).Visible = true;
    }
    m.shape(6).Visible = m.label(6).Visible;
    m.shape(12).Visible = m.label(12).Visible;
    // Scrolls the ice to the attacked end. For side 1 a picture 8000 high over an image 14000 high
    // gives a top of -6000, which brings the bottom of the image into view; side 2 sees the top.
    m.ImageTop = side == 1 ? m.PictureHeight - m.ImageHeight : 0;
    w.d = side == 1 ? 2 : 1;
    // The log entry gets its defending side here and not when the shot is logged. The rebound rule
    // in PlaceShooterAndPuck reads it, so this has to come before the placing.
    log.DefendingSides[L] = w.d;
    w.own = side == 2 ? 6 : 0;

    if (vertical) {
        // The attacked net: the home net at the bottom for a road shot, the road net at the top.
        sc.NetMouthX = sceneRound(z.IW * 0.5 - z.LW * 0.5);
        if (side == 1) {
            const long y = sceneRound((1 - w.A * 0.16) * z.IH - m.label(12).Height);
            // The goal line used by the screen and stored for the scene is the edge of the
            // goalie's marker that faces the shooter, less half a puck.
            sc.GoalLineY = sceneRound(static_cast<double>(y) - sc.PuckSize * 0.5);
            MoveLabel(m, 12, static_cast<double>(sc.NetMouthX), static_cast<double>(y));
            m.label(12).Visible = true;
            m.label(6).Visible = g.ice.ExtraAttacker[1] == 1;
        } else {
            const long y = sceneRound(z.IH * w.A * 0.19);
            sc.GoalLineY = sceneRound(z.LH + static_cast<double>(y) - sc.PuckSize * 0.5);
            MoveLabel(m, 6, static_cast<double>(sc.NetMouthX), static_cast<double>(y));
            m.label(6).Visible = true;
            m.label(12).Visible = g.ice.ExtraAttacker[2] == 1;
        }
        CentreShape(m, 6);
        CentreShape(m, 12);
        const int gk = shootout ? 1 : (w.d == 1 ? 6 : 12);
        MarkerLabel& gl = m.label(gk);
        gl.Left = z.IW / 2 - gl.Width / 2;
        // Moves the goalie back from the shooter, up at the top net and down at the bottom one.
        // GoalLineY was stored before this and keeps the earlier place. In an attempt it is marker
        // 1 that moves, and PlaceVertical then places it anew.
        gl.Top = w.d == 1 ? gl.Top - m.MarkerPhotoSize - 10 : gl.Top + gl.Height + 10;
        CentreShape(m, gk);
        // The goalies' shapes follow the labels the attacked net showed.
        m.shape(6).Visible = m.label(6).Visible;
        m.shape(12).Visible = m.label(12).Visible;
    }
    // A shooter found neither on the ice nor among those at the start of the play is drawn as
    // position 1. The captions above were decided before this, so the marker is not renamed for
    // him.
    if (sc.ChosenSlot == 0) sc.ChosenSlot = 1;
    const SceneDrawPair rq = sceneTwoDraws(dice);
    // One to three quarters of the way, halfway on average. The pair is drawn even when there is
    // no blocker, which keeps the dice sequence the same for every scene.
    w.q = rq.r1 + 2 - rq.r2;

    if (m.settings.RinkOrientation == 0)
        PlaceHorizontal(m, sc, in, dice, pacer, w);
    else if (vertical)
        PlaceVertical(m, sc, in, dice, w);

    // The tail: shapes follow their labels, the defending goalie leans toward the shooter.
    for (int i = 1; i <= 11; ++i) m.shape(i).Visible = m.label(i).Visible;
    m.MarkerLabelWidth = static_cast<int>(Nearest(z.LW));
    const int mk = shootout ? 1 : std::clamp(sc.ChosenSlot + 6 * side - 6, 1, kMarkers);
    if (!vertical) {
        const double yS = m.label(mk).Top + m.MarkerLabelWidth / 2.0;
        const int gk = w.d == 1 ? 6 : 12;
        // The goalie's top before the lean, kept for whoever needs his upright place.
        sc.DefendingGoalieTop = m.label(gk).Top;
        // The lean is skipped while the defending side has an extra attacker.
        if (g.ice.ExtraAttacker[w.d] == 0 && z.IH > 0) {
            // The further the shooter is from mid-height, the more the goalie moves. With a
            // picture 6000 high and labels 400 wide, a shooter at 4500 moves him 83 down, and one
            // at 1500 moves him 83 up.
            if (yS > 0.49 * z.IH)
                m.label(gk).Top += 0.8 * m.MarkerLabelWidth * (yS / z.IH - 0.49);
            else if (yS < 0.51 * z.IH)
                m.label(gk).Top += 0.8 * m.MarkerLabelWidth * (yS / z.IH - 0.51);
            CentreShape(m, gk);
        }
        if (shootout) {
            for (int k = 2; k <= 11; ++k)
                if (k != 6) m.label(k).Visible = m.shape(k).Visible = false;
            CentreShape(m, 1);
            CentreShape(m, 6);
            CentreShape(m, 12);
        }
    }
    if (!shootout) {
        // This has to follow the placing, since it skips the markers placed there and looks for
        // those left untouched. Without a captured start the other skaters stay as they are.
        if (in.playStart != nullptr) standPlayStartSkaters(m, *in.playStart, log, L, side, mk, entry);
        for (int k = 1; k <= kMarkers; ++k)
            if (m.label(k).Visible) CentreShape(m, k);
    }
    // Runs last because the steps above still move markers, and separating them earlier would let
    // new overlaps in.
    keepShotSceneMarkersApart(m, sc, log, L, side, w.d, mk);
}

// Finds where the shooter ends up and glides him there with the puck at his stick. The target
// starts from his present place and passes through rules for range, rebound, bad angle, edges and
// rink half, where a later rule overrides an earlier one, so their order matters. It relies on the
// puck already lying at his starting place and on the log holding a valid side.
void PlaceShooterAndPuck(RinkModel& m, ShotScene& sc, const ShotVideoInputs& in, core::Dice& dice,
                         VideoPacer& pacer) {
    const Sizes z(m);
    const ShotLog& log = in.log;
    const auto L = static_cast<std::size_t>(in.line);
    const int side = log.Sides[L];
    auto r = [&] { return sceneUniform(dice); };
    auto jitter = [&](double a) {
        // A shift between minus a and plus a, with small shifts the most frequent. It uses two
        // draws per call.
        const SceneDrawPair rj = sceneTwoDraws(dice);
        return rj.r1 * a - rj.r2 * a;
    };
    // A marker number that is already set is kept; 0 means it is still to be worked out from side
    // and position.
    if (sc.ShooterMarker == 0) sc.ShooterMarker = (side - 1) * 6 + sc.ChosenSlot;
    if (sc.ShooterMarker <= 0) sc.ShooterMarker = 1;
    if (sceneShootoutLike(log.Situations[L])) sc.ShooterMarker = 1;
    const int mk = std::clamp(sc.ShooterMarker, 1, kMarkers);
    const int chosen = std::clamp(sc.ChosenSlot, 0, kMarkers);
    const double x0 = m.label(mk).Left, y0 = m.label(mk).Top;
    long x = sceneRound(x0);
    m.MarkerLabelWidth = static_cast<int>(Nearest(z.LW));
    long y = sceneRound(m.shape(chosen).Top + m.label(chosen).Height / 2);
    auto addY = [&](double v) { y = sceneRound(static_cast<double>(y) + v); };
    auto addX = [&](double v) { x = sceneRound(static_cast<double>(x) + v); };
    auto atLeastX = [&](double a) {
        if (static_cast<double>(x) < a) x = sceneRound(a);
    };
    auto atMostX = [&](double a) {
        if (static_cast<double>(x) > a) x = sceneRound(a);
    };
    auto atLeastY = [&](double a) {
        if (static_cast<double>(y) < a) y = sceneRound(a);
    };
    auto atMostY = [&](double a) {
        if (static_cast<double>(y) > a) y = sceneRound(a);
    };
    int s = 0;
    // The wing as a sign: positions 3 and 5 go one way, 1 and 4 the other, reversed for side 2. It
    // stays 0 for the rest, so an outside shot of theirs gets no push toward the boards.
    if (side == 1) s = (chosen == 3 || chosen == 5) ? 1 : (chosen == 1 || chosen == 4) ? -1 : 0;
    if (side == 2) s = (chosen == 3 || chosen == 5) ? -1 : (chosen == 1 || chosen == 4) ? 1 : 0;
    const Word call = log.Calls[L];
    const int range = log.Ranges[L];
    if (sceneShootoutLike(call) || call == Word::Rush) {
        x = sceneRound(side == 1 ? 0.74 * z.IW : 0.22 * z.IW);
    } else if (range == kEmptyNetRange) {
        // The empty-net depth, in heights of the picture.
        const double depth = z.IH * kEmptyNetDepthScale;
        y = sceneRound((0.75 + 0.1 * r()) * depth);
        // The die is drawn into a variable first, so it is used up even when the result alone
        // would decide the branch.
        const bool goalRoll = dice.RollDie(4) == 1;
        if (log.Results[L] == Word::Goal || goalRoll) y = sceneRound((0.65 + 0.1 * r()) * depth);
        const bool missRoll = dice.RollDie(2) == 1;
        if (log.Results[L] == Word::Miss || missRoll) y = sceneRound(depth - (2 + r()) * z.LH);
    } else {
        // Range 3, range 4 and any other value share the widest band.
        const int band = range == 1 ? 1 : range == 2 ? 2 : 3;
        // The tables are indexed by band, and entry 0 is a filler so that bands count from 1. For
        // band 1 on a picture 10000 wide, side 1 starts at 8200 or further right and side 2 at
        // 1800 or further left.
        static constexpr double jitterY[] = {0, 0.03, 0.04, 0.05};
        static constexpr double roadMin[] = {0, 0.82, 0.76, 0.68};
        static constexpr double homeMax[] = {0, 0.18, 0.21, 0.29};
        static constexpr double push[] = {0, 0.01, 0.03, 0.03};
        static constexpr double bandA[] = {0, 0.17, 0.19, 0.26};
        static constexpr double bandB[] = {0, 0.83, 0.78, 0.71};
        static constexpr double bandK[] = {0, 0.03, 0.06, 0.08};
        const auto b = static_cast<std::size_t>(band);
        addY(jitter(jitterY[b] * z.IH));
        if (band == 3) addY(s * z.IH * (0.13 + 0.35 * r()));
        if (side == 1) {
            atLeastX(roadMin[b] * z.IW);
            if (dice.RollDie(2) == 1) addX(r() * push[b] * z.IW);
        } else if (side == 2) {
            atMostX(homeMax[b] * z.IW);
            if (dice.RollDie(2) == 1) addX(-r() * push[b] * z.IW);
        }
        // The extra sideways scatter applies only between the two limits, so a shooter already
        // deep in either end is not scattered further by it.
        if (x >= sceneRound(bandA[b] * z.IW) && x <= sceneRound(bandB[b] * z.IW))
            addX(jitter(bandK[b] * z.IW));
        if (band == 1) {
            // A start at the top edge is nudged down, any other above the bottom tenth up.
            if (y < sceneRound(0.1 * z.EH))
                addY(r() * 0.1 * z.EH);
            else if (y < sceneRound(0.9 * z.EH))
                addY(-r() * 0.1 * z.EH);
        } else if (y >= sceneRound(0.2 * z.EH) && y <= sceneRound(0.8 * z.EH)) {
            addY(jitter((band == 2 ? 0.03 : 0.05) * z.IH));
            if (dice.RollDie(2) == 1) {
                const int sign = dice.RollDie(2) == 1 ? 1 : -1;
                addY(sign * r() * 0.05 * z.IH);
            }
        }
        if (band == 1 && log.Spots[L] == 1) {
            x = side == 1 ? sceneRound(z.EW - 1.3 * z.LH) : sceneRound(0.3 * z.LH);
            y = static_cast<double>(static_cast<float>(0.5 * z.EH)) > m.label(mk).Top
                    ? sceneRound(0.35 * z.EH - z.LH)
                    : sceneRound(0.65 * z.EH);
        }
    }
    if (log.ReboundFlags[L] == 1) {
        const int k = std::clamp(log.DefendingSides[L], 1, 2);
        const auto ki = static_cast<std::size_t>(k);
        // The rebound place replaces what the range gave: up to one label height below the
        // goalie's top, and three to four label heights out from him toward the middle of the
        // rink.
        y = sceneRound(m.GoalieMarkerTop[ki] + r() * z.LH);
        x = k == 1 ? sceneRound(m.GoalieMarkerLeft[ki] + 3 * z.LH + r() * z.LH)
                   : sceneRound(m.GoalieMarkerLeft[ki] - (3 * z.LH + r() * z.LH));
    }
    if (log.BadAngleFlags[L] == 1) {
        int push = 0;  // -1 up, +1 down
        if (chosen == 1 || chosen == 4) {
            push = -1;
        } else if (chosen == 3 || chosen == 5) {
            push = 1;
        } else if (chosen == 2) {
            const bool roll = dice.RollDie(2) == 1;
            push = side == 1 ? (roll ? 1 : 0) : 1;
        } else {
            push = side == 1 ? 0 : 1;
        }
        if (push < 0) {
            addY(-0.1 * z.IH);
            if (static_cast<double>(y) > 0.25 * z.IH) y = sceneRound(0.25 * z.IH);
        } else if (push > 0) {
            addY(0.1 * z.IH);
            if (static_cast<double>(y) < 0.75 * z.IH) y = sceneRound(0.5 * z.IH);
        }
    }
    addX(jitter(0.01 * z.IW));
    addX(r() * 0.02 * z.IW);
    // Pulls a shooter out of the outer 15 percent at the top or bottom. In a picture 6000 high,
    // 500 is below the limit of 900 and becomes a value between 960 and 1320.
    if (static_cast<double>(y) < 0.15 * z.IH) y = sceneRound((0.16 + 0.06 * r()) * z.IH);
    if (static_cast<double>(y) > 0.85 * z.IH) y = sceneRound((0.8 - 0.06 * r()) * z.IH);
    // This is the puck's place before the glide, not the target. It ties the shooter to the end
    // where he started, even if the rules above sent him elsewhere.
    const float puckLeft = static_cast<float>(m.Puck.Left);
    if (static_cast<float>(0.15 * z.IW) > puckLeft || puckLeft >= static_cast<float>(0.83 * z.IW)) {
        x = static_cast<float>(0.15 * z.IW) > puckLeft ? sceneRound(0.15 * z.IW) : sceneRound(0.83 * z.IW);
        atLeastY(0.3 * z.EH);
        atMostY(0.7 * z.EH);
    }
    // The final limits on x: 15 to 40 percent of the image width in the left half, 60 to 78
    // percent in the right.
    const bool leftHalf = puckLeft <= static_cast<float>(0.5 * z.EW);
    if (leftHalf) {
        atMostX(0.4 * z.EW);
        atLeastX(0.15 * z.EW);
    } else {
        atLeastX(0.6 * z.EW);
        atMostX(0.78 * z.EW);
    }
    // Applied after those limits because 9 and 86 percent lie outside them; a shooter behind the
    // net would otherwise be drawn back in front of it.
    if (log.Spots[L] == 1) {
        y = y <= sceneRound(0.5 * z.EH) ? sceneRound((0.39 + 0.02 * r()) * z.EH)
                                        : sceneRound((0.55 + 0.02 * r()) * z.EH);
        x = leftHalf ? sceneRound(0.09 * z.EW) : sceneRound(0.86 * z.EW);
    }
    // The glide, one step per 100 twips.
    auto place = [&](bool last) {
        CentreShape(m, mk);
        m.label(mk).Visible = true;
        m.shape(mk).Visible = true;
        sc.PuckSize = static_cast<int>(Nearest(z.PH));
        const MarkerLabel& l = m.label(mk);
        sc.PuckSpotY = l.Top + l.Height / 2 - z.PH / 2;
        sc.PuckSpotX = side == 1 ? l.Left + l.Width - 0.1 * z.PW : side == 2 ? l.Left - 0.9 * z.PW : l.Left;
        if (sc.PuckSpotX < 3 * z.PW) sc.PuckSpotX = 3 * z.PW;
        if (sc.PuckSpotX > z.IW - 3 * z.PW) sc.PuckSpotX = z.IW - 3 * z.PW;
        if (sc.PuckSpotY < 3 * z.PW) sc.PuckSpotY = 3 * z.PW;
        if (sc.PuckSpotY > z.IH - 3 * z.PW) sc.PuckSpotY = z.IH - 3 * z.PW;
        // A picture too small for the margins both ways leaves the puck where it stands.
        if (last && sc.PuckSpotX < 3 * z.PW && sc.PuckSpotY < 3 * z.PW) {
            sc.PuckSpotX = m.Puck.Left;
            sc.PuckSpotY = m.Puck.Top;
        }
        m.Puck.Left = sc.PuckSpotX;
        m.Puck.Top = sc.PuckSpotY;
        m.Puck.Visible = true;
    };
    const double xe = static_cast<double>(x), ye = static_cast<double>(y);
    const double d = std::hypot(xe - x0, ye - y0);
    // A walk of 1000 takes ten steps. Under 50 the count is 0, the loop is skipped, which also
    // avoids dividing by n, and the shooter is set straight on the target.
    const int n = static_cast<int>(std::floor(d / 100 + 0.5));
    for (int i = 1; i <= n; ++i) {
        const double f = static_cast<double>(i) / n;
        MoveLabel(m, mk, Nearest(x0 * (1 - f) + xe * f), Nearest(y0 * (1 - f) + ye * f));
        place(false);
        pacer.Show(m);
        pacer.Sleep(2 * in.settings.skaterSpeed);
    }
    // Sets the exact target once more and runs the last placement, which is the one that may leave
    // the puck in place in a tiny picture.
    MoveLabel(m, mk, xe, ye);
    place(true);
}

// Choice 1 waits for the user. From 2 on the pause grows by 100 a step, so 2 gives 100 and 11 or
// more gives 1000; 0 or less gives no pause.
ShotVideoPause ShotVideoPauseOf(int humanChoice, int computerChoice, bool computerShoots) {
    const int choice = computerShoots ? computerChoice : humanChoice;
    if (choice == 1) return {true, 0};
    return {false, choice >= 2 ? (std::min(choice, 11) - 1) * 100 : 0};
}

bool ShotTakesComputerPause(const engine::Game& g, int side) {
    const int local = g.start.NetLocalSide;
    // In a network game the other side's shots count as the computer's, even when a person plays
    // that side. A local side of 0 switches that rule off.
    return engine::IsComputerSide(g.Sides, side) || (local > 0 && side != local);
}

ShotVideoPause ShotVideoPauseHere(int humanChoice, int computerChoice, const engine::Game& g, int side) {
    ShotVideoPause pause = ShotVideoPauseOf(humanChoice, computerChoice, ShotTakesComputerPause(g, side));
    const int local = g.start.NetLocalSide;
    // The wait for the user is dropped for the remote side's shots. Choice 1 carries a pause of 0,
    // so such a shot then goes on at once.
    if (local > 0 && side != local) pause.forUser = false;
    return pause;
}

// Overwrites the live game state with that of the start of the play, so a caller who needs the
// present state has to save it first. An empty start situation falls back to the logged one, and
// an invalid stored side leaves the current side in place.
void RestorePlayStart(engine::Game& g, engine::Word loggedSituation) {
    const engine::Word start = g.resolution.StartSituation;
    g.flow.PlaySituation = start != engine::Word::Empty ? start : loggedSituation;
    if (engine::play::ValidSide(g.marks.PlayStartSides[0])) g.flow.PuckSide = g.marks.PlayStartSides[0];
    if (engine::play::ValidSide(g.marks.PlayStartSides[1])) g.flow.DefendingSide = g.marks.PlayStartSides[1];
    // The slots and the skater counts are restored together, since the count has to describe the
    // same players.
    g.ice.OnIceSlots = g.marks.PreviousOnIce;
    g.ice.SkatersOnIce = g.marks.PlayStartSkaters;
    g.marks.NoStick = g.marks.NoStickAtPlayStart;
    // The skaters above are the play's own: no change waits to be drawn beside them.
    g.marks.LineChangeUnderway = {};
}

}  // namespace gamescreen

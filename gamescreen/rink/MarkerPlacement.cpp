/*
 * Turns the game's situation into places for the skaters, written to the model as fractions of the
 * rink picture for positions 1 to 5 of both sides. A faceoff starts from a fixed table of five
 * spots, a rush from columns and depths, and other play from a display template drawn at random
 * until it fits. The game itself is only read, so the slot and spot codes that come with a
 * template go into the model. The faceoff and rush routines do nothing in fast mode.
 */
#include "gamescreen/rink/MarkerPlacement.h"

#include "core/league/League.h"

namespace gamescreen {

using engine::Word;

namespace {

std::size_t placementAt(int i) { return static_cast<std::size_t>(i); }

// One spot of a faceoff layout: the place of side 1 and of side 2.
struct SpotPlace {
    double x1, y1, x2, y2;
};
// The order matches the rows of the layouts and the standing list in PlaceFaceoffMarkers, so all
// three must change together.
enum PlacementSpot { Taker, LeftWing, RightWing, LeftDefence, RightDefence };

void setPlace(RinkModel& m, int side, int position, double x, double y) {
    m.MarkerX[RinkModel::Frac(side, position)] = x;
    m.MarkerY[RinkModel::Frac(side, position)] = y;
}

// Swaps the lowest and third bytes and drops the top one: a stored 255 becomes 0xFF0000. The cast
// to unsigned comes first so that a negative value shifts without dragging its sign along.
std::uint32_t rgb(std::int32_t stored) {
    const auto v = static_cast<std::uint32_t>(stored);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

}  // namespace

// Works in three steps: a table for the part of the rink in view, the skaters set on its rows by
// who takes the draw, then shifts for the other dot and the scroll. Label 1 stands for the size of
// the other labels, and the picture and image sizes are divisors, so they must be set beforehand.
void PlaceFaceoffMarkers(RinkModel& m, const RinkInputs& in) {
    const engine::Game& g = in.game;
    if (g.modes.FastMode) return;
    m.SkaterMoveDone = false;
    // The takers were picked by the game when the faceoff was set up.
    for (int side = 1; side <= 2; ++side) {
        const int taker = g.participants.FaceoffTakerPos[placementAt(side)];
        // A taker outside 1 to 3 becomes the centre. Position 4 here would appear twice in the
        // standing list below and leave a forward without a place.
        m.FaceoffTakerPosition[placementAt(side)] = taker >= 1 && taker <= 3 ? taker : 2;
    }
    // 2.0 is twice the picture's length, so a situation without a layout returns with the skaters
    // parked off the picture instead of at their old places.
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) m.MarkerY[RinkModel::Frac(side, p)] = 2.0;
    for (int k = 1; k <= kMarkers; ++k) m.shape(k).Visible = false;

    const double lw = m.label(1).Width, lh = m.label(1).Height;
    // Places are a label's left and top edge. H is half a label's height, W its width plus a small
    // gap, C the left edge that centres it. With a label a tenth of the picture wide, W is 0.11
    // and C 0.45, so the wings at centre ice start at 0.34 and 0.56.
    const double H = lh / 2 / m.PictureHeight;
    const double W = lw / m.PictureWidth + 0.01;
    const double C = 0.5 - lw / 2 / m.PictureWidth;
    const bool scrolled = m.ImageTop != 0;
    const Word situation = g.flow.PlaySituation;
    const std::string_view text = engine::Text(situation);
    const bool centre = text.starts_with("FACEOFF-CENTER");
    const bool neutral = text.starts_with("FACEOFF-NEUTRAL");
    const bool defence = text.starts_with("FACEOFF-DEFENSE");
    if (!centre && !neutral && !defence) return;

    std::array<SpotPlace, 5> spots{};
    if (centre) {
        spots = {{{C, H + 0.44, C, H + 0.5},
                  {C - W, H + 0.44, C + W, H + 0.5},
                  {C + W, H + 0.44, C - W, H + 0.5},
                  {C - W, H + 0.28, C + W, H + 0.66},
                  {C + W, H + 0.28, C - W, H + 0.66}}};
    } else if (neutral && !scrolled) {
        // Side 1 lines up above the dot and side 2 below it, with side 2's left and right swapped
        // because it faces the other way. The scrolled tables describe the same kind of layout
        // with the dot at another height, here 0.62 against 0.33.
        spots = {{{0.87 - W, 0.62 - 2 * H, 0.87 - W, 0.62 + 2 * H},
                  {0.76 - W, 0.58 - 2 * H, 0.98 - W, 0.66 + 2 * H},
                  {0.98 - W, 0.58 - 2 * H, 0.76 - W, 0.66 + 2 * H},
                  {0.76 - W, 0.45, 0.98 - W, 0.85},
                  {0.98 - W, 0.45, 0.76 - W, 0.85}}};
    } else if (neutral) {
        spots = {{{0.87 - W, 0.33 - 2 * H, 0.87 - W, 0.33 + 2 * H},
                  {0.76 - W, 0.29 - 2 * H, 0.98 - W, 0.37 + 2 * H},
                  {0.98 - W, 0.29 - 2 * H, 0.76 - W, 0.37 + 2 * H},
                  {0.76 - W, 0.1, 0.98 - W, 0.52 + 2 * H},
                  {0.98 - W, 0.1, 0.76 - W, 0.52 + 2 * H}}};
    } else if (!scrolled) {
        spots = {{{0.36 - W, 0.23 - 2 * H, 0.36 - W, 0.23 + 2 * H},
                  {0.25 - W, 0.195 - 2 * H, 0.47 - W, 0.28 + 2 * H},
                  {0.45, 0.195 - 2 * H, 0.25 - W, 0.28 + 2 * H},
                  {0.36 - W, 0.11 - 2 * H, 0.47 - W, 0.51 + 2 * H},
                  {0.47 - W, 0.195 - 2 * H, 0.25 - W, 0.51 + 2 * H}}};
    } else {
        spots = {{{0.36 - W, 0.75 - 2 * H, 0.36 - W, 0.75 + 2 * H},
                  {0.25 - W, 0.71 - 2 * H, 0.47, 0.79 + 2 * H},
                  {0.47 - W, 0.71 - 2 * H, 0.25 - W, 0.79 + 2 * H},
                  {0.25 - W, H + 0.41, 0.47 - W, 0.79 + 2 * H},
                  {0.47 - W, H + 0.41, 0.36 - W, 0.86 + 2 * H}}};
    }

    for (int side = 1; side <= 2; ++side) {
        const int taker = m.FaceoffTakerPosition[placementAt(side)];
        // The centre goes to whichever wing the taker left. Taker 2 gives 2, 1, 3, 4, 5; taker 1
        // gives 1, 2, 3, 4, 5 with the centre on the left wing; taker 3 gives 3, 1, 2, 4, 5 with
        // him on the right.
        const std::array<int, 5> standing = {taker, taker == 1 ? 2 : 1, taker == 3 ? 2 : 3, 4, 5};
        for (int s = Taker; s <= RightDefence; ++s) {
            const SpotPlace& sp = spots[placementAt(s)];
            setPlace(m, side, standing[placementAt(s)], side == 1 ? sp.x1 : sp.x2, side == 1 ? sp.y1 : sp.y2);
        }
    }

    // The neutral tables are written for the dot at 0.87 across; the other one lies at 0.36.
    if (neutral && m.FaceoffDotSide == 2)
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 5; ++p) m.MarkerX[RinkModel::Frac(side, p)] -= 0.51;

    if (!centre) {
        const double Z = (0.602 - m.PictureHeight / m.ImageHeight) * (neutral ? 1.35 : 0.6);
        // The third character from the end of the situation's text sets the direction. With a
        // picture half as high as its image, Z at a neutral dot is 0.102 * 1.35, about 0.138, so
        // '1' adds 0.158 to the skaters' places and '2' takes off 0.143. Another character shifts
        // nothing.
        const char digit = text.size() >= 3 ? text[text.size() - 3] : ' ';
        double shift = 0;
        if (digit == '1') shift = 0.02 + Z;
        if (digit == '2') shift = -(neutral ? 0.005 : 0.02) - Z;
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 5; ++p) m.MarkerY[RinkModel::Frac(side, p)] += shift;
    }
}

// The joining attackers and the defencemen who are back are placed in either view. The horizontal
// view then fills in the others, while the vertical one leaves them at 2.0, off the picture. A
// side other than 1 or 2 is skipped, not used as an index.
void PlaceRushMarkers(RinkModel& m, const RinkInputs& in, core::Dice& dice) {
    const engine::Game& g = in.game;
    if (g.modes.FastMode) return;
    const int orientation = m.settings.RinkOrientation;
    if (orientation == 1)
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 5; ++p) setPlace(m, side, p, 2.0, 2.0);
    for (int k = 1; k <= kMarkers; ++k) m.shape(k).Visible = false;
    const double c = 0.5 - (m.label(1).Width / 2) / m.PictureWidth;
    const int puckSide = g.flow.PuckSide, defending = g.flow.DefendingSide;
    const bool puckSideValid = puckSide == 1 || puckSide == 2;
    const bool defendingValid = defending == 1 || defending == 2;

    // Across-offsets of positions 1..5 and the along-places of each column of the formation.
    constexpr std::array<double, 6> across = {0, -0.3, 0, 0.3, -0.25, 0.25};
    // With pairDepth, a joining forward stands at 0.63 and a joining defenceman at 0.78; those who
    // trail stand at 1.1 and 1.25. A defending defenceman who is not back stands at 0.95.
    constexpr double rusherY = 0.63, trailingY = 1.1, forwardBackY = 0.9, defenceBackY = 0.35;
    constexpr double pairDepth = 0.15;  // attacking defencemen trail their forwards by this much
    auto joins = [&](int p) { return g.marks.RushJoiners[placementAt(p)] == 1; };
    auto back = [&](int p) { return in.extras.RushDefendersBack[placementAt(p)] == 1; };

    if (puckSideValid)
        for (int p = 1; p <= 5; ++p)
            if (joins(p))
                setPlace(m, puckSide, p, c + across[placementAt(p)], rusherY + (p >= 4 ? pairDepth : 0));
    if (defendingValid)
        for (int p = 4; p <= 5; ++p)
            if (back(p)) setPlace(m, defending, p, c + (p == 4 ? -0.2 : 0.2), defenceBackY);
    if (orientation == 0) {
        if (puckSideValid)
            for (int p = 1; p <= 5; ++p)
                if (!joins(p))
                    setPlace(m, puckSide, p, c + across[placementAt(p)],
                             trailingY + (p >= 4 ? pairDepth : 0));
        if (defendingValid) {
            setPlace(m, defending, 1, c - 0.4, forwardBackY);
            setPlace(m, defending, 2, c, forwardBackY);
            setPlace(m, defending, 3, c + 0.4, forwardBackY);
            for (int p = 4; p <= 5; ++p)
                if (!back(p)) setPlace(m, defending, p, c + across[placementAt(p)], trailingY - pairDepth);
        }
    }

    // The home colours serve whichever side rushes. Without a league or a valid team the tag keeps
    // its earlier colours.
    if (puckSideValid && in.league != nullptr) {
        const int team = g.Sides.SideTeam[placementAt(puckSide)];
        if (team >= 0 && placementAt(team) < in.league->Teams.size()) {
            m.TagTextColor = rgb(in.league->Teams[placementAt(team)].HomeForeColor);
            m.TagBackColor = rgb(in.league->Teams[placementAt(team)].HomeBackColor);
        }
    }
    const double W = m.PictureWidth, H = m.PictureHeight, Lw = m.label(1).Width;
    // The tag is lined up with a label centred on the ice: by its left edge for side 1, by its
    // right edge for side 2. With W 6000, Lw 600 and a tag 1000 wide, Left is 2700 or 2300.
    if (puckSide == 1) {
        m.TagCaption = " RUSH ";
        m.Tag.Left = W / 2 - Lw / 2;
        m.Tag.Top = H / 2 - m.Tag.Height / 2;
    } else if (puckSide == 2) {
        m.TagCaption = " RUSH ";
        m.Tag.Left = W / 2 - m.Tag.Width + Lw / 2;
        m.Tag.Top = H / 2 - m.Tag.Height / 2;
    }
    m.Tag.Visible = true;

    constexpr double scatter = 0.07;
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) {
            // Subtracting two draws centres the scatter on 0. Separate declarators fix the order
            // of the rolls, and skaters parked off the picture roll too, so a call uses forty
            // fractions whatever the formation.
            const double r1 = dice.Fraction(), r2 = dice.Fraction(), r3 = dice.Fraction(),
                         r4 = dice.Fraction();
            m.MarkerX[RinkModel::Frac(side, p)] += scatter * r1 - scatter * r2;
            m.MarkerY[RinkModel::Frac(side, p)] += scatter * r3 - scatter * r4;
        }
}

// The rule runs one way: a 5-5 template serves a 4-4 game, but a 4-4 template does not serve a 5-5
// one. Equality comes first and also covers strengths that are not a pair.
bool TemplateStrengthFits(const core::Manpower& t, const core::Manpower& strength) {
    if (t == strength) return true;
    const auto is = [](const core::Manpower& m, int attackers, int defenders) {
        return m.IsPair() && m.Attackers() == attackers && m.Defenders() == defenders;
    };
    // An even-strength template stands for any smaller even or one-man-short strength.
    if (is(t, 5, 5) && (is(strength, 5, 4) || is(strength, 4, 4) || is(strength, 4, 5) || is(strength, 3, 3)))
        return true;
    // The template's defenders do not count here, so 3-3 may stand for 3-5. A 5-3 game is met only
    // by an equal template.
    return t.Attackers() == 3 && (is(strength, 3, 4) || is(strength, 3, 5));
}

void PlaceMarkersFromTemplate(RinkModel& m, const RinkInputs& in, const core::DisplayTemplateSet& templates,
                              core::Dice& dice) {
    const engine::Game& g = in.game;
    const Word situation = g.flow.PlaySituation;
    const int puckSide = g.flow.PuckSide, defending = g.flow.DefendingSide;
    const int forecheckers =
        defending >= 1 && defending <= 2 ? g.tactics.SideForecheckers[placementAt(defending)] : 0;
    m.ChosenSlot = g.ice.ChosenSlot;
    m.SpotCodes = g.ice.SpotCodes;

    // The game's strength is read once; each draw compares numbers.
    const core::Manpower strength(g.flow.StrengthText);
    int candidate = 0;
    bool stop = false;
    for (int draws = 1; !stop; ++draws) {
        // The round that sets stop still draws, and a continue also reaches the loop's test, so
        // candidate ends as the last template drawn even when it fits nothing.
        if (draws > kTemplateDrawLimit) stop = true;
        candidate = dice.RollDie(templates.DisplayTemplateCount);
        const core::DisplayTemplateRecord& t = templates.at(candidate);
        // After the first thousand defensive-zone draws the forecheckers no longer count, so a
        // template of the zone and strength is taken rather than none.
        const bool forecheckOk = situation != Word::DefenseZone || t.ForecheckersChoice >= forecheckers - 1 ||
                                 draws > kTemplateForecheckDraws;
        if (!(TemplateStrengthFits(t.Manpower, strength) || draws > kTemplateStrengthDraws)) continue;
        const core::TemplateBox box = t.PlayBox;
        if (situation == Word::DefenseZone) {
            if (box == core::TemplateBox::Defense && forecheckOk) break;
        } else if (situation == Word::NeutralZone) {
            if (box == core::TemplateBox::Neutral) break;
        } else if (box == core::TemplateBox::Offense) {
            // Slots 0 and 6 accept any offensive template. For 1 to 5 the carrier's area must
            // match the spot code; PlaceAreas counts from 0 and SpotCodes from 1, so slot 3
            // compares entry 2 with entry 3. Defencemen are freed from this after the strength
            // limit, forwards are not.
            const int slot = g.ice.ChosenSlot;
            if (slot == 0 || slot == 6) break;
            if (slot >= 1 && slot <= 5 &&
                t.PlaceAreas[placementAt(slot - 1)] == g.ice.SpotCodes[placementAt(slot)])
                break;
            if (slot >= 4 && draws > kTemplateStrengthDraws) break;
        }
    }
    const core::DisplayTemplateRecord& chosen0 = templates.at(candidate);

    // Outside the offensive zone the drawn template names the puck carrier, even when a restored
    // template replaces it for the places below.
    if (situation == Word::NeutralZone || situation == Word::DefenseZone) {
        const int old = m.ChosenSlot;
        m.ChosenSlot = chosen0.PuckCarrier;
        // SetMarkerHiddenFlags hides position 2 in both three-on-three formations and 5 in the
        // first, but 4 in neither, so the puck goes to a marker that shows.
        if (g.flow.StrengthText == "3-3" && (m.ChosenSlot == 2 || m.ChosenSlot == 5)) m.ChosenSlot = 4;
        if (g.flow.PreviousResult == Word::Save && m.ChosenSlot >= 1 &&
            in.extras.ReboundOutcome == Word::GoaliePass)
            m.ChosenSlot = old;
    }
    m.ChosenDisplayTemplate = candidate;
    // A restored template is used once and cleared, so the next call goes by its own draw again.
    if (m.RestoredDisplayTemplate > 0) {
        m.ChosenDisplayTemplate = m.RestoredDisplayTemplate;
        m.RestoredDisplayTemplate = 0;
    }
    const core::DisplayTemplateRecord& t = templates.at(m.ChosenDisplayTemplate);

    const bool attackSituation =
        situation == Word::OffenseZone || situation == Word::OffenseShooter || situation == Word::Rush;
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p) {
            const std::size_t i = placementAt(p - 1);
            m.SpotCodes[placementAt(p)] = t.PlaceAreas[i];
            if (side == puckSide) {
                setPlace(m, side, p, t.FirstGroupX[i], t.FirstGroupY[i]);
            } else if (side == defending) {
                setPlace(m, side, p, t.SecondGroupX[i], t.SecondGroupY[i]);
                if (attackSituation && p == in.extras.ShotBlockerPosition) {
                    // The blocker steps in front of his own net.
                    m.MarkerY[RinkModel::Frac(side, p)] = 0.15 + 0.1 * dice.Fraction();
                    const int lane = dice.RollDie(2);
                    m.MarkerX[RinkModel::Frac(side, p)] = (lane == 1 ? 0.25 : 0.4) + 0.15 * dice.Fraction();
                }
            }
            // Places of 0.48 and 0.7 both become 0.55, while 0.4 or less stays as the template has
            // it.
            if (situation == Word::OffenseZone && side == puckSide && p >= 4 &&
                m.MarkerY[RinkModel::Frac(side, p)] > 0.4)
                m.MarkerY[RinkModel::Frac(side, p)] = 0.55;  // the point men hold the blue line
        }
    m.HandBack = true;
}

}  // namespace gamescreen

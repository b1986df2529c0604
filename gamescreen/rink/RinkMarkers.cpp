/*
 * Decides what the twelve markers show: caption, visibility, colours, shape and size, and it moves
 * the extra attackers, the shootout pair and labels that overlap. Markers 1 to 6 belong to side 1,
 * 7 to 12 to side 2. SetMarkerHiddenFlags turns strength and situation into flags,
 * DisplayPlayerMarkers reads them while writing captions and then shifts labels, and
 * FitMarkerShapes ends the pass by fitting the shapes to the labels. The ordinary labels must
 * already be in place, because the later steps measure from them.
 */
#include "gamescreen/rink/RinkMarkers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/league/League.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace gamescreen {

using engine::Word;

namespace {

// Entry 0 is blank so that positions 1 to 6 index the table directly. An extra attacker in
// position 6 is captioned XA instead of G.
constexpr std::array<std::string_view, 7> kMarkerPositionCodes = {"", "LW", "C", "RW", "LD", "RD", "G"};
// The marker caption holds a name, a position and a number only while they fit this length.
constexpr std::size_t kCaptionRoom = 14;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Both limits lie above 0xFFFFFF (16777215), so a value in between is accepted and markerRgb drops
// its top byte.
constexpr std::int32_t kLargestThirdColour = 99999999, kLargestRoadTextColour = 25000000;

// The result points into s and must not outlive it; a text shorter than n comes back whole.
std::string_view leftChars(std::string_view s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// The number at the start of a text (blanks ignored), 0 when it does not start with one.
long leadingNumber(std::string_view s) { return std::strtol(platform::TrimSpaces(s).c_str(), nullptr, 10); }

std::size_t markersAt(int i) { return static_cast<std::size_t>(i); }

bool markerStartsWith(Word w, std::string_view head) { return engine::Text(w).starts_with(head); }

// OnIceSlots gives the roster slot at a position, and that slot indexes SidePlayers. A slot of 0
// or one past the roster gives null, so callers must test before reading the player.
const core::PlayerRecord* playerAt(const RinkInputs& in, int side, int position) {
    const engine::Game& g = in.game;
    const int slot = g.ice.OnIceSlots[markersAt(side)][markersAt(position)];
    if (slot < 1 || slot > core::kSideSlots) return nullptr;
    return &g.Sides.SidePlayers[markersAt(side)][markersAt(slot)];
}

// Team numbers count from 0, so 0 is a real team and only a negative or too large one gives null,
// as does a missing league.
const core::TeamRecord* teamOf(const RinkInputs& in, int side) {
    if (in.league == nullptr) return nullptr;
    const int team = in.game.Sides.SideTeam[markersAt(side)];
    if (team < 0 || markersAt(team) >= in.league->Teams.size()) return nullptr;
    return &in.league->Teams[markersAt(team)];
}

std::uint32_t markerRgb(std::int32_t stored) {
    // Stored colours keep red in the low byte.
    const auto v = static_cast<std::uint32_t>(stored);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

// The computer's home lineup is kept from the visitors while they choose theirs for a faceoff;
// once the game is over nobody chooses, and the last lineup is shown.
bool hiddenLineup(const RinkInputs& in, int side) {
    const engine::Game& g = in.game;
    // Only side 2 is ever held back, and only while side 1 has the puck. ResolvingPlay or
    // NetworkRefresh lifts the hold even when the rest applies.
    return engine::IsFaceoff(g.flow.PlaySituation) && !g.flow.GameOver &&
           (g.Sides.SideControl[2] == "C" || in.extras.NetworkGame) && side == 2 && g.flow.PuckSide == 1 &&
           !in.extras.ResolvingPlay && !in.extras.NetworkRefresh;
}

// Replaces the ordinary marker pass for a shootout or penalty shot: DisplayPlayerMarkers returns
// right after it, so FitMarkerShapes does not run and the colours set here stay. Label 1 serves as
// the shooter's marker whichever side he plays for.
void shootoutLayout(RinkModel& m, const RinkInputs& in) {
    const engine::Game& g = in.game;
    const bool vertical = m.settings.RinkOrientation == 1;
    const double W = m.PictureWidth, H = m.PictureHeight;
    const double w = m.label(1).Width, h = m.label(1).Height;
    // Both position-6 markers stay on the ice, an extra attacker's as well as a goalie's.
    for (int k = 1; k <= kMarkers; ++k) m.label(k).Visible = (k == 6 || k == 12);
    const int puckSide = g.flow.PuckSide;
    if (vertical) {
        // The shooter is looked up by his roster slot, not by a position on the ice. With no valid
        // side or slot, the caption stays as it was.
        if (const core::PlayerRecord* p = [&]() -> const core::PlayerRecord* {
                const int slot = g.ice.ActingSlot;
                if (puckSide < 1 || puckSide > 2 || slot < 1 || slot > core::kSideSlots) return nullptr;
                return &g.Sides.SidePlayers[markersAt(puckSide)][markersAt(slot)];
            }())
            m.label(1).Caption = platform::TrimSpaces(p->FirstName) + " " + platform::TrimSpaces(p->LastName);
    }
    // Only a shootout brings marker 1 back here; for a penalty shot it stays hidden by the loop
    // above.
    if (g.flow.PlaySituation == Word::Shootout) {
        if (const core::TeamRecord* t = teamOf(in, puckSide)) {
            m.label(1).TextColor = markerRgb(t->HomeForeColor);
            m.shape(1).BackColor = markerRgb(t->HomeBackColor);
        }
        if (vertical) {
            m.label(1).Left = W / 2 - w / 2;
            m.label(1).Top = H / 2;
        }
        CentreShape(m, 1);
        m.label(1).Visible = m.shape(1).Visible = true;
        m.Puck.Top = m.label(1).Top + m.Puck.Height / 2;
        m.Puck.Left = m.label(1).Left + w / 2;  // the shooter's marker, whatever the view left there
        if (vertical) {
            m.Puck.Left = m.label(1).Left + w / 2 - 130;
            // The puck lies on the shooter's side that faces the goalie. Side 1 shoots at the
            // goalie placed at 0.87 of the height, so its puck goes below the label; side 2 shoots
            // at the one at 0.1, so its puck goes above.
            m.Puck.Top = puckSide == 1 ? m.label(1).Top + h : m.label(1).Top - m.Puck.Width;
        }
        m.Puck.Visible = true;
    }
    // The defending side is worked out from the puck side, not read from the game, so a puck side
    // other than 1 gives goalie marker 6.
    const int defending = puckSide == 1 ? 2 : 1;
    const int goalie = defending == 1 ? 6 : 12;
    MarkerLabel& gl = m.label(goalie);
    if (vertical) {
        gl.Left = W / 2 - gl.Width / 2;
        gl.Top = defending == 1 ? 0.1 * H : 0.87 * H;
    } else {
        gl.Top = H / 2 - h / 2;
        // With W 10000 and w 500 the goalie's left edge is 750 for side 1 and 8950 for side 2.
        gl.Left = defending == 1 ? 0.055 * W + 0.4 * w : 0.925 * W - 0.6 * w;
    }
    CentreShape(m, goalie);
    for (int k = 1; k <= kMarkers; ++k) m.shape(k).Visible = m.label(k).Visible;
}

}  // namespace

// Builds the caption in order of importance: name, then position, then number, the later parts
// only while there is room. A six-letter name with position C and number 9 grows from 6 to 8 to 10
// characters. A name of 13 gets neither addition. The no-stick mark takes four characters, so the
// name is cut at 12 instead of 14.
std::string MarkerBaseCaption(const core::PlayerRecord& player, std::string_view positionText, bool noStick,
                              bool showUniformNumbers) {
    std::string caption = noStick ? "NS! " + platform::TrimSpaces(leftChars(player.ShortName, 12))
                                  : platform::TrimSpaces(leftChars(player.ShortName, 14));
    if (caption.size() + 2 <= kCaptionRoom) caption += "-" + std::string(positionText);
    // leadingNumber returns 0 both for a text that is no number and for a real zero, so "0" and
    // "00" are accepted by name.
    const std::string number = platform::TrimSpaces(player.UniformNumber);
    if (caption.size() + 2 <= kCaptionRoom && !number.empty() && showUniformNumbers &&
        (leadingNumber(number) > 0 || number == "00" || number == "0"))
        caption = number + "-" + caption;
    return caption;
}

// Ratings are stored in tenths: 87 reads 8.7 and 100 reads 10, without its decimal so that it
// stays as short as the others.
std::string RatingCaption(int tenths) {
    std::string text = platform::FormatNumber(tenths / 10.0, "#0.0");
    return text == "10.0" ? "10" : text;
}

// Caption style 4 writes the name and needs an oblong shape; the shorter captions sit in a circle
// or rounded square, which FitMarkerShapes enlarges to 2.1 times the label. In the horizontal
// view, a shape or caption style beyond those tested leaves the kind unchanged.
void SetMarkerShapeKinds(RinkModel& m) {
    const RinkSettings& s = m.settings;
    for (int k = 1; k <= kMarkers; ++k) {
        MarkerShape& shape = m.shape(k);
        if (s.RinkOrientation == 1) {
            shape.Kind = ShapeKind::RoundedRectangle;
        } else if (s.RinkOrientation == 0 && s.MarkerShapeStyle <= 1 && s.MarkerCaptionStyle <= 4) {
            const bool square = s.MarkerShapeStyle == 1;
            if (s.MarkerCaptionStyle == 4)
                shape.Kind = square ? ShapeKind::RoundedRectangle : ShapeKind::Rectangle;
            else
                shape.Kind = square ? ShapeKind::RoundedSquare : ShapeKind::Circle;
        }
    }
}

// Flags are built in layers, and the order matters: first the strength, then the shooter and his
// cover brought back, then a rush, which starts over. Empty positions are hidden last, because the
// earlier layers can clear the flag of a position nobody holds.
void SetMarkerHiddenFlags(RinkModel& m, const RinkInputs& in) {
    const engine::Game& g = in.game;
    m.MarkerHidden.fill(0);
    const int puckSide = g.flow.PuckSide, defending = g.flow.DefendingSide;
    auto hide = [&](int side, int p) { m.MarkerHidden[RinkModel::Hid(side, p)] = 1; };
    for (int side = 1; side <= 2; ++side) {
        const int other = side == 1 ? 2 : 1;
        const int mine = g.ice.SkatersOnIce[markersAt(side)], theirs = g.ice.SkatersOnIce[markersAt(other)];
        // Four skaters show as two wings and two defencemen. Three against any number but three
        // show as the centre and both defencemen, since the branch below hides the wings.
        if (mine == 4) hide(side, 2);
        if (mine == 3 && theirs == 3) {
            // The team's three-on-three choice: 1 two wings and the left defenceman, 2 the left
            // wing and both defencemen; with no choice every skater the line put on shows.
            int formation = 0;
            if (in.league != nullptr) {
                const int team = g.Sides.SideTeam[markersAt(side)];
                if (team >= 0 && markersAt(team) < in.league->Plans.size())
                    formation = in.league->Plans[markersAt(team)].ThreeOnThreeChoice;
            }
            if (formation == 1 || formation == 2) {
                hide(side, 2);
                hide(side, formation == 1 ? 5 : 3);
            }
        } else if (mine == 3) {
            hide(side, 1);
            hide(side, 3);
        }
    }
    if (g.flow.PlaySituation == Word::OffenseShooter && puckSide >= 1 && puckSide <= 2) {
        // The shooter and the defender who covers him are drawn even where the strength hides
        // their positions; the other skaters show as the strength has it.
        const int shooter = g.ice.ChosenSlot;
        if (shooter >= 1 && shooter <= 6) m.MarkerHidden[RinkModel::Hid(puckSide, shooter)] = 0;
        // The covering defender is known by roster slot, so his position is found by comparison.
        // The test above 0 matters because an empty position holds slot 0 and would match.
        if (defending >= 1 && defending <= 2 && g.marks.CoveringDefenderSlot > 0)
            for (int p = 1; p <= 5; ++p)
                if (g.ice.OnIceSlots[markersAt(defending)][markersAt(p)] == g.marks.CoveringDefenderSlot)
                    m.MarkerHidden[RinkModel::Hid(defending, p)] = 0;
    }
    // Of the side defending a rush, only positions 4 and 5 can be hidden here; its forwards and
    // goalie keep their cleared flags.
    if (g.flow.PlaySituation == Word::Rush && puckSide >= 1 && puckSide <= 2) {
        // A rush shows who takes part in it, whatever the strength hid: the attackers who join
        // it (their goalie too, when he does) and the defencemen back against it.
        m.MarkerHidden.fill(0);
        for (int p = 1; p <= 6; ++p)
            if (g.marks.RushJoiners[markersAt(p)] == 0) hide(puckSide, p);
        for (int p = 4; p <= 5; ++p)
            if (in.extras.RushDefendersBack[markersAt(p)] == 0) hide(defending, p);
    }
    // A position nobody holds has no marker to show.
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p)
            if (g.ice.OnIceSlots[markersAt(side)][markersAt(p)] == 0) hide(side, p);
}

void DisplayPlayerMarkers(RinkModel& m, const RinkInputs& in) {
    const engine::Game& g = in.game;
    if (g.modes.FastMode) return;
    const RinkSettings& s = m.settings;
    const bool horizontal = s.RinkOrientation == 0, vertical = s.RinkOrientation == 1;
    const Word situation = g.flow.PlaySituation;
    const int puckSide = g.flow.PuckSide, defending = g.flow.DefendingSide;
    const double W = m.PictureWidth, H = m.PictureHeight;
    const double w = m.label(1).Width, h = m.label(1).Height;

    SetMarkerShapeKinds(m);
    if (situation == Word::PenaltyShot || situation == Word::Shootout) {
        shootoutLayout(m, in);
        return;
    }

    if (situation == Word::Rush) {
        m.MarkerHidden.fill(0);
        // The vertical view shows only the rush itself. The loops reach position 6 only when an
        // extra attacker is on, so a goalie in his net keeps flag 0 and stays visible. The
        // horizontal view shows everyone.
        if (vertical) {
            for (int p = 1; p <= 5 + g.ice.ExtraAttacker[markersAt(puckSide)]; ++p)
                if (g.marks.RushJoiners[markersAt(p)] == 0) m.MarkerHidden[RinkModel::Hid(puckSide, p)] = 1;
            for (int p = 1; p <= 5 + g.ice.ExtraAttacker[markersAt(defending)]; ++p)
                if (!((p == 4 || p == 5) && in.extras.RushDefendersBack[markersAt(p)] == 1))
                    m.MarkerHidden[RinkModel::Hid(defending, p)] = 1;
        }
    }

    // Only the start of the text is tested, so a faceoff in the neutral zone does not count as
    // zone play.
    const bool zoneRatings = markerStartsWith(situation, "NEUTRAL") ||
                             markerStartsWith(situation, "DEFENSE") ||
                             markerStartsWith(situation, "OFFENSE") || situation == Word::Rush;
    for (int p = 1; p <= 6; ++p) {
        for (int side = 1; side <= 2; ++side) {
            const int k = RinkModel::Marker(side, p);
            MarkerLabel& label = m.label(k);
            const core::PlayerRecord* player = playerAt(in, side, p);
            // The final horn clears a pull but leaves the extra attacker in the goalie's place;
            // the next period's bench upkeep would put the goalie back, but after the game there
            // is none, so he is shown as the skater he is, not rated as a goalie.
            const bool skaterInNetAtTheEnd =
                p == 6 && g.flow.GameOver && player != nullptr && player->PlaysGoal != 1;
            const bool extra = p == 6 && (g.ice.ExtraAttacker[markersAt(side)] == 1 || skaterInNetAtTheEnd);
            const std::string_view posText = extra ? "XA" : kMarkerPositionCodes[markersAt(p)];
            std::string caption;
            if (player != nullptr) {
                const int slot = g.ice.OnIceSlots[markersAt(side)][markersAt(p)];
                caption = MarkerBaseCaption(*player, posText,
                                            g.marks.NoStick[markersAt(side)][markersAt(slot)] == 1,
                                            s.ShowUniformNumbers == 1);
            }
            const bool hidden = hiddenLineup(in, side);
            // The dashes replace name, position and number together. In the vertical view they are
            // what the visitors see; in the horizontal view the caption style below overwrites
            // them wherever a player is found.
            if (hidden) caption = std::string(21, '-');
            if (horizontal && player != nullptr) {
                const std::string initials = std::string(leftChars(player->FirstName, 1)) +
                                             std::string(leftChars(player->LastName, 1));
                switch (s.MarkerCaptionStyle) {
                    case 0: {
                        int rating = p <= 3   ? player->OffenseRating
                                     : p <= 5 ? player->DefenseRating
                                              : player->GoalieRating;
                        if (extra) rating = player->OffenseRating;
                        // In zone play the side with the puck shows offence ratings and the other
                        // side defence ratings, whatever the position. A left wing of the side
                        // without the puck shows defence here, but offence at a faceoff. This
                        // replaces the choice above, so a real goalie has to be put back to his
                        // own rating.
                        if (zoneRatings) {
                            rating = side == puckSide ? player->OffenseRating : player->DefenseRating;
                            if (p == 6 && !extra) rating = player->GoalieRating;
                        }
                        caption = RatingCaption(rating);
                        break;
                    }
                    case 2:
                        caption = platform::TrimSpaces(player->UniformNumber);
                        break;
                    case 3:
                        caption = std::string(posText);
                        break;
                    case 4:
                        caption = platform::TrimSpaces(player->ShortName);
                        break;
                    default:
                        caption = initials;
                        break;
                }
                // A goalie's caption survives the hold, but that of an extra attacker in his place
                // is cleared with the skaters'.
                if (hidden && !(p == 6 && !extra) && s.ShowHomeLinesAtFaceoff == 0) caption.clear();
            }
            if (caption == "10.0") caption = "10";
            label.Caption = caption;
            const int flag = m.MarkerHidden[RinkModel::Hid(side, p)];
            // Any flag other than 0 or 1 would leave the label as it was.
            if (flag == 0) label.Visible = true;
            if (flag == 1) label.Visible = false;
            m.shape(k).Visible = label.Visible;
        }
    }

    // A centre thrown out of the circle (the mark lasts while the draw is on the board): the
    // winger who takes the draw is named at the dot, the centre at the winger's place.
    for (int side = 1; side <= 2; ++side) {
        // Only the captions change hands; places and visibility stay with the markers. It must
        // follow the caption loop, which would otherwise overwrite the swap.
        const int standIn = g.participants.FaceoffStandIn[markersAt(side)];
        if (standIn == 1 || standIn == 3)
            std::swap(m.label(RinkModel::Marker(side, standIn)).Caption,
                      m.label(RinkModel::Marker(side, 2)).Caption);
    }

    // Hides the extra attacker when someone else shoots. The caption loop has just shown him by
    // his flag, so this has to come after it.
    if (situation == Word::OffenseShooter && g.ice.ExtraAttacker[markersAt(puckSide)] == 1 &&
        g.ice.ChosenSlot != 6) {
        const int k = puckSide == 1 ? 6 : 12;
        m.label(k).Visible = m.shape(k).Visible = false;
    }
    m.LineChangesShown = g.flow.LineChangeMade;

    // Position 6 has no ordinary skater's place, so the extra attacker's is derived from
    // teammates. In open play he stands off the midpoint of his two defencemen, side 1 to the
    // right and down, side 2 to the left and up. With W 6000 and defencemen at 1000 and 2000, his
    // left edge is 2700 for side 1 and 300 for side 2.
    for (int side = 1; side <= 2; ++side) {
        if (g.ice.ExtraAttacker[markersAt(side)] != 1) continue;
        const int k = side * 6;
        MarkerLabel& xa = m.label(k);
        const MarkerLabel& ld = m.label(side == 1 ? 4 : 10);
        const MarkerLabel& rd = m.label(side == 1 ? 5 : 11);
        if (engine::IsFaceoff(situation)) {
            if (horizontal) {
                xa.Top = m.Puck.Top;
                xa.Left = ld.Left;
            } else {
                const MarkerLabel& taker = m.label(m.FaceoffTakerPosition[markersAt(side)]);
                xa.Left = taker.Left;
                xa.Top = side == 1 ? taker.Top - 6 * h : taker.Top + 8 * h;
            }
        } else if (side == 1) {
            xa.Left = (ld.Left + rd.Left) / 2 + 0.2 * W;
            xa.Top = (ld.Top + rd.Top) / 2 + 2.5 * h;
        } else {
            xa.Left = (ld.Left + rd.Left) / 2 - 0.2 * W;
            xa.Top = (ld.Top + rd.Top) / 2 - 2.5 * h;
        }
        CentreShape(m, k);
    }
    // As the shooter he takes the middle of the picture and is shown whatever his flag says,
    // overriding the place just worked out.
    if (situation == Word::OffenseShooter && g.ice.ChosenSlot == 6) {
        const int k = puckSide == 1 ? 6 : 12;
        m.label(k).Visible = m.shape(k).Visible = true;
        m.label(k).Left = W / 2;
        m.label(k).Top = H / 2;
    }
    // A second pass, so that the stored place is the final one, including a move to the middle.
    for (int side = 1; side <= 2; ++side) {
        if (g.ice.ExtraAttacker[markersAt(side)] != 1) continue;
        const int k = side * 6;
        m.MarkerFromLeft[markersAt(k)] = m.label(k).Left;
        m.MarkerFromTop[markersAt(k)] = m.label(k).Top;
        CentreShape(m, k);
    }

    // Separates labels that overlap in the vertical view; faceoff layouts are left as they are.
    if (vertical && !engine::IsFaceoff(situation)) {
        m.MarkerLabelWidth = static_cast<int>(Nearest(w));
        const double lw = m.MarkerLabelWidth;
        auto skater = [](int k) { return k != 6 && k <= 11; };
        for (int i = 1; i <= 11; ++i) {
            for (int j = i + 1; j <= 11; ++j) {
                if (!skater(i) || !skater(j)) continue;
                MarkerLabel& a = m.label(i);
                MarkerLabel& b = m.label(j);
                if (!a.Visible || !b.Visible || a.Left <= 10 || b.Left <= 10) continue;
                // Two labels collide when they are within 1.1 widths across and 1.5 heights down.
                // With h 200 and tops at 1000 and 1100, the lower one moves to 1300, or in the
                // scrolled picture the upper one to 800. On equal tops the higher-numbered label
                // moves. Either way the move is away from the goalie guarded below.
                if (std::abs(a.Left - b.Left) > 1.1 * lw || std::abs(a.Top - b.Top) > 1.5 * h) continue;
                if (m.ImageTop == 0) {
                    MarkerLabel& lower = a.Top > b.Top ? a : b;
                    const MarkerLabel& other = a.Top > b.Top ? b : a;
                    lower.Top = other.Top + 1.5 * h;
                } else {
                    MarkerLabel& upper = a.Top < b.Top ? a : b;
                    const MarkerLabel& other = a.Top < b.Top ? b : a;
                    upper.Top = other.Top - 1.5 * h;
                }
                CentreShape(m, i);
                CentreShape(m, j);
            }
        }
        // The unscrolled picture guards side 1's goalie and the scrolled one side 2's. A hidden
        // goalie still pushes skaters away in the unscrolled picture, but not in the scrolled one.
        const int guard = m.ImageTop != 0 ? 12 : 6;
        const MarkerLabel& goalie = m.label(guard);
        if (m.ImageTop == 0 || goalie.Visible) {
            for (int side = 1; side <= 2; ++side)
                for (int p = 1; p <= 5; ++p) {
                    if (g.ice.OnIceSlots[markersAt(side)][markersAt(p)] == 0) continue;
                    const int k = RinkModel::Marker(side, p);
                    MarkerLabel& l = m.label(k);
                    if (std::abs(l.Left - goalie.Left) > 1.1 * lw || std::abs(l.Top - goalie.Top) > 1.5 * h)
                        continue;
                    // With h 200, a goalie at 900 sends the skater to 1300, and in the scrolled
                    // picture one at 5000 sends him to 4400.
                    l.Top = m.ImageTop != 0 ? goalie.Top - 3 * h : goalie.Top + 2 * h;
                    CentreShape(m, k);
                }
        }
    }
    // Comes last because it copies the labels' final visibility and centres the shapes on their
    // final places.
    FitMarkerShapes(m, in);
}

// Side 1 wears the road colours and side 2 the home ones, still in stored byte order, so a caller
// converts them before painting. A road text colour of 25000000 passes, while 25000001 turns
// black.
MarkerColours MarkerColoursOf(const core::TeamRecord& team, int side) {
    if (side == 1)
        return {team.RoadForeColor > kLargestRoadTextColour ? 0 : team.RoadForeColor, team.RoadBackColor};
    return {team.HomeForeColor, team.HomeBackColor};
}

// Sizes, centres and colours the shapes from their labels, so it has to run again after a label
// moves or changes visibility. Without a team the size, place and visibility are still set, and
// the colours stay as they were.
void FitMarkerShapes(RinkModel& m, const RinkInputs& in) {
    if (in.game.modes.FastMode) return;
    const RinkSettings& s = m.settings;
    for (int k = 1; k <= kMarkers; ++k) {
        MarkerLabel& label = m.label(k);
        MarkerShape& shape = m.shape(k);
        if (s.RinkOrientation == 0) {
            // The factor leaves room around a short caption such as a rating or number; a written
            // name already fills its label. The size is set before CentreShape because a centred
            // place depends on it.
            const double f = s.MarkerCaptionStyle <= 3 ? 2.1 : 1.0;
            shape.Width = f * label.Width;
            shape.Height = f * label.Height;
        } else if (s.RinkOrientation == 1) {
            shape.Width = label.Width;
            shape.Height = 2.1 * label.Height;
        }
        CentreShape(m, k);
        shape.Visible = label.Visible;
        const int side = k <= 6 ? 1 : 2;
        const core::TeamRecord* team = teamOf(in, side);
        // The font comes from Plans, which is a separate list from Teams and needs its own bound
        // check.
        if (in.league != nullptr) {
            const int t = in.game.Sides.SideTeam[markersAt(side)];
            if (t >= 0 && markersAt(t) < in.league->Plans.size())
                label.FontName = platform::TrimSpaces(in.league->Plans[markersAt(t)].TeamFont);
        }
        if (team == nullptr) continue;
        // A third colour past eight digits is damage and counts as 0, as the scoreboard repairs it.
        const std::int32_t storedThird = team->ThirdColor > kLargestThirdColour ? 0 : team->ThirdColor;
        const std::uint32_t homeFore = markerRgb(team->HomeForeColor), third = markerRgb(storedThird);
        const MarkerColours colours = MarkerColoursOf(*team, side);
        label.TextColor = markerRgb(colours.fore);
        shape.BackColor = markerRgb(colours.back);
        // The border avoids white while another colour is left to try. Side 1 takes the home text
        // colour, then the third colour, then its own text colour; side 2 takes the third colour,
        // then the home text colour. A third colour reset to 0 is black, not white, so side 2 uses
        // it.
        if (side == 1)
            shape.BorderColor = homeFore != kWhite ? homeFore : third != kWhite ? third : label.TextColor;
        else
            shape.BorderColor = third != kWhite ? third : homeFore;
    }
}

}  // namespace gamescreen

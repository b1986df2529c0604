// The markers' own moves: the extra attacker's place, the vertical view's overlaps and the
// shootout layout.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RinkMarkersFixture.h"

namespace rink_marker_moves_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;
using pelvane::test::Markers;
namespace markup = pelvane::test::markup;

// Turns a side or marker number, both counted from 1, into an array index without a
// sign-conversion warning; a negative number would wrap to a huge index.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Places the extra attacker for both views and both sides and compares him with positions computed
// from the layout as it stood before the draw. Outside faceoffs the defence pair decides his
// place; at a faceoff it is the puck in the horizontal view and the taker in the vertical one.
TEST(RinkMarkerMoves, ExtraAttackerGoesBetweenItsDefenceOrBesideTheFaceoff) {
    struct Case {
        int orientation, side;
        Word situation;
    };
    const Case cases[] = {
        {0, 1, Word::NeutralZone},      {0, 2, Word::NeutralZone},    {0, 1, Word::FaceoffCenter1},
        {0, 2, Word::FaceoffNeutral12}, {1, 1, Word::FaceoffCenter1}, {1, 2, Word::FaceoffDefense22},
    };
    for (const Case& c : cases) {
        Markers m(c.orientation);
        m.game->flow.PlaySituation = c.situation;
        m.game->ice.ExtraAttacker[at(c.side)] = 1;
        m.game->flow.PuckSide = c.side;
        m.game->flow.DefendingSide = 3 - c.side;
        // The horizontal faceoff rows expect exactly this number back as the label's top, so a
        // place taken from anything but the puck would show.
        m.model.Puck.Top = 1777;
        m.model.FaceoffTakerPosition = {0, 3, 2};
        const double W = m.model.PictureWidth, h = m.h();
        const int ld = c.side == 1 ? 4 : 10, rd = ld + 1;
        // Read before draw(), which may move labels; reading them afterwards would compare the
        // result with itself.
        const double ldLeft = m.model.label(ld).Left, rdLeft = m.model.label(rd).Left;
        const double ldTop = m.model.label(ld).Top, rdTop = m.model.label(rd).Top;
        const int taker = c.side == 1 ? 3 : 2;  // a marker number 1 to 3 for both sides
        const double takerLeft = m.model.label(taker).Left, takerTop = m.model.label(taker).Top;
        m.draw();
        double left = 0, top = 0;
        if (!engine::IsFaceoff(c.situation)) {
            // Side 1 is pushed right and down from the midpoint of its defence pair, side 2 left
            // and up by the same amounts. With defence tops of 1000 and 2000, side 1 lands at 1500
            // plus 2.5 label heights.
            const double sign = c.side == 1 ? 1 : -1;
            left = (ldLeft + rdLeft) / 2 + sign * 0.2 * W;
            top = (ldTop + rdTop) / 2 + sign * 2.5 * h;
        } else if (c.orientation == 0) {
            left = ldLeft;
            top = 1777;
        } else {
            left = takerLeft;
            // The distances differ by side: six label heights above the taker for side 1, eight
            // below him for side 2.
            top = c.side == 1 ? takerTop - 6 * h : takerTop + 8 * h;
        }
        // Marker 6 or 12, the sixth place of the side, which the extra attacker takes over.
        const int k = c.side * 6;
        const std::string what = std::string(engine::Text(c.situation)) + " side " + std::to_string(c.side);
        EXPECT_DOUBLE_EQ(m.model.label(k).Left, left) << what;
        EXPECT_DOUBLE_EQ(m.model.label(k).Top, top) << what;
        EXPECT_DOUBLE_EQ(m.model.MarkerFromLeft[at(k)], left) << what;  // the glide starts there
        EXPECT_DOUBLE_EQ(m.model.MarkerFromTop[at(k)], top) << what;
        // The vertical view builds the caption from the player's number, S16-XA for side 1 and
        // S26-XA for side 2.
        EXPECT_EQ(m.model.label(k).Caption,
                  c.orientation == 1 ? "S" + std::to_string(c.side * 10 + 6) + "-XA" : "7.1")
            << what;  // a rating caption shows his offence
    }

    // With the shot his, he shoots from the middle of the ice; with another shooter he is off it.
    for (int chosen : {6, 5}) {
        // Slot 6 of side 2 is marker 12, so choosing 6 makes the extra attacker the shooter, while
        // 5 names marker 11 and must hide both his label and his shape.
        Markers m(1);
        m.game->flow.PlaySituation = Word::OffenseShooter;
        m.game->flow.PuckSide = 2;
        m.game->flow.DefendingSide = 1;
        m.game->ice.ExtraAttacker = {0, 0, 1};
        m.game->ice.ChosenSlot = chosen;
        m.draw();
        EXPECT_EQ(m.model.label(12).Visible, chosen == 6);
        EXPECT_EQ(m.model.shape(12).Visible, chosen == 6);
        if (chosen == 6) {
            // The label's left edge goes to the middle, not its centre; the shootout layout below
            // differs by subtracting half the label width.
            EXPECT_DOUBLE_EQ(m.model.label(12).Left, m.model.PictureWidth / 2);
            EXPECT_DOUBLE_EQ(m.model.label(12).Top, m.model.PictureHeight / 2);
        }
    }
}

TEST(RinkMarkerMoves, VerticalOverlapsPartByTheRinkImageTop) {
    // Markers 2 and 9 overlap; with the image at the top the lower moves below the other,
    // otherwise the upper moves above it. Equal tops move the later marker.
    struct Case {
        double imageTop, top2, top9;
        int moved;
        double expected;  // in label heights from the other's top
    };
    // Row one: image top 0, tops 3000 and 3100, so marker 9 is the lower and ends 1.5 label
    // heights below 3000. Row four has the same tops with image top 80, so marker 2 goes 1.5
    // heights above 3100.
    const Case cases[] = {
        {0, 3000, 3100, 9, 1.5},   {0, 3100, 3000, 2, 1.5},   {0, 3000, 3000, 9, 1.5},
        {80, 3000, 3100, 2, -1.5}, {80, 3100, 3000, 9, -1.5}, {80, 3000, 3000, 9, -1.5},
    };
    for (const Case& c : cases) {
        Markers m(1);
        m.game->flow.PlaySituation = Word::NeutralZone;
        m.model.ImageTop = c.imageTop;
        m.onlyNear(2, 9);
        m.model.label(2).Left = 2000;
        m.model.label(9).Left = 2000 + m.w();  // within 1.1 label widths
        m.model.label(2).Top = c.top2;
        m.model.label(9).Top = c.top9;
        m.draw();
        const int other = c.moved == 2 ? 9 : 2;
        const double otherTop = c.moved == 2 ? c.top9 : c.top2;
        EXPECT_DOUBLE_EQ(m.model.label(c.moved).Top, otherTop + c.expected * m.h()) << c.imageTop;
        // Only one of the pair may move; shifting both would change the gap.
        EXPECT_DOUBLE_EQ(m.model.label(other).Top, otherTop) << c.imageTop;
        // The shape must follow its label, keeping their vertical centres together.
        EXPECT_DOUBLE_EQ(m.model.shape(c.moved).Top + m.model.shape(c.moved).Height / 2,
                         m.model.label(c.moved).Top + m.h() / 2);
        EXPECT_EQ(m.model.MarkerLabelWidth, static_cast<int>(gamescreen::Nearest(m.w())));
    }
    // Just beyond the reach (1.1 widths across, 1.5 heights down) nothing moves.
    Markers apart(1);
    apart.game->flow.PlaySituation = Word::NeutralZone;
    apart.onlyNear(2, 9);
    apart.model.label(2).Left = 2000;
    apart.model.label(9).Left = 2000 + 1.1 * apart.model.label(1).Width + 30;
    // Equal tops leave the sideways gap, 30 twips past the reach, as the only thing keeping the
    // two apart.
    apart.model.label(2).Top = apart.model.label(9).Top = 3000;
    apart.draw();
    EXPECT_DOUBLE_EQ(apart.model.label(9).Top, 3000);

    // A skater over a goalie: under the far goalie (12) when the image is lower, below the near
    // goalie (6) when it is at the top.
    for (double imageTop : {0.0, 80.0}) {
        Markers m(1);
        m.game->flow.PlaySituation = Word::DefenseZone;
        m.model.ImageTop = imageTop;
        const int goalie = imageTop != 0 ? 12 : 6;
        m.onlyNear(goalie, 8);
        m.model.label(goalie).Left = 2100;
        m.model.label(goalie).Top = 5000;
        m.model.label(8).Left = 2150;
        m.model.label(8).Top = 5100;
        m.draw();
        // The skater starts 100 twips below the goalie's top in both runs, yet beside goalie 12 he
        // ends three label heights above it, and beside goalie 6 two below.
        EXPECT_DOUBLE_EQ(m.model.label(8).Top, imageTop != 0 ? 5000 - 3 * m.h() : 5000 + 2 * m.h())
            << imageTop;
    }
}

// Whichever side shoots, marker 1 stands for the shooter and takes that side's team colours,
// though the acting slot is 4. Both sides also have an extra attacker flagged, which must not
// drive the goalie from his net.
TEST(RinkMarkerMoves, ShootoutShowsTheShooterThePuckAndTheGoalieInItsNet) {
    for (int orientation : {0, 1})
        for (int puckSide : {1, 2}) {
            Markers m(orientation);
            core::League league;
            league.Teams.resize(4);
            league.Teams[3].HomeForeColor = 0x0000FF;  // stored with red in the low byte
            league.Teams[3].HomeBackColor = 0x00FF00;
            // The fixture keeps just the address, so the league has to outlive the draw.
            m.league = &league;
            m.game->Sides.SideTeam[at(puckSide)] = 3;
            m.game->Sides.SideTeam[at(3 - puckSide)] = 1;
            m.game->flow.PlaySituation = Word::Shootout;
            m.game->flow.PuckSide = puckSide;
            m.game->ice.ActingSlot = 4;
            m.game->ice.ExtraAttacker = {0, 1, 1};
            m.draw();
            const std::string what = std::to_string(orientation) + " side " + std::to_string(puckSide);
            const double W = m.model.PictureWidth, H = m.model.PictureHeight, w = m.w(), h = m.h();
            for (int k = 1; k <= 12; ++k) {
                EXPECT_EQ(m.model.label(k).Visible, k == 1 || k == 6 || k == 12) << what << " " << k;
                EXPECT_EQ(m.model.shape(k).Visible, m.model.label(k).Visible) << what << " " << k;
            }
            const auto& shooter = m.model.label(1);
            // Stored 0x0000FF comes out as 0xFF0000 because the red and blue bytes swap; the green
            // background reads the same either way.
            EXPECT_EQ(shooter.TextColor, 0xFF0000u) << what;
            EXPECT_EQ(m.model.shape(1).BackColor, 0x00FF00u) << what;
            const auto& goalie = m.model.label(puckSide == 1 ? 12 : 6);
            if (orientation == 1) {
                EXPECT_EQ(shooter.Caption, markup::kFirst1 + " " + markup::kLast1) << what;
                EXPECT_DOUBLE_EQ(shooter.Left, W / 2 - w / 2) << what;
                EXPECT_DOUBLE_EQ(shooter.Top, H / 2) << what;
                EXPECT_DOUBLE_EQ(m.model.Puck.Left, shooter.Left + w / 2 - 130) << what;
                // The puck lies on the side facing the goalie: below the label when side 1 shoots
                // at the net at 0.87 of the height, above it when side 2 shoots at 0.1.
                EXPECT_DOUBLE_EQ(m.model.Puck.Top,
                                 puckSide == 1 ? shooter.Top + h : shooter.Top - m.model.Puck.Width)
                    << what;
                EXPECT_DOUBLE_EQ(goalie.Left, W / 2 - goalie.Width / 2) << what;
                EXPECT_DOUBLE_EQ(goalie.Top, puckSide == 1 ? 0.87 * H : 0.1 * H) << what;
            } else {
                EXPECT_DOUBLE_EQ(m.model.Puck.Top, shooter.Top + m.model.Puck.Height / 2) << what;
                EXPECT_DOUBLE_EQ(goalie.Top, H / 2 - h / 2) << what;
                EXPECT_DOUBLE_EQ(goalie.Left, puckSide == 1 ? 0.925 * W - 0.6 * w : 0.055 * W + 0.4 * w)
                    << what;
            }
        }
    // A penalty shot shows the two position-6 markers only, an extra attacker's as well.
    Markers ps(0);
    ps.game->flow.PlaySituation = Word::PenaltyShot;
    ps.game->ice.ExtraAttacker = {0, 1, 0};
    ps.draw();
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(ps.model.label(k).Visible, k == 6 || k == 12) << k;
}

}  // namespace

}  // namespace rink_marker_moves_test

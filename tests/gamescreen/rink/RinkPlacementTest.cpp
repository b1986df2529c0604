// The rink's placements and views on a bare game: captions and shapes, faceoff, rush and
// template placements, both views, the free-spot lattice and the post-play glide.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "core/league/League.h"
#include "core/settings/DisplayTemplates.h"
#include "gamescreen/panels/TeamStatPanel.h"
#include "gamescreen/rink/HorizontalRink.h"
#include "gamescreen/rink/MarkerPlacement.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "gamescreen/rink/VerticalRink.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace rink_placement_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

// Picture sizes in twips. The expected values further down are worked out from these, so a change
// here moves most of them: 4500 across gives the vertical view a label 867 wide, and 10080 across
// gives the horizontal one a label of 293.55.
constexpr double kHorizontalW = 10080, kHorizontalH = 4500;
constexpr double kVerticalW = 4500, kVerticalH = 10500;

// A small game ready for placement: both sides have six players on the ice, the strength is 5-5
// and the model is already sized. A test changes the game or the model first and then calls a
// placement function with in(). Sides and positions count from 1, and marker k is position k of
// side 1 or position k - 6 of side 2, so 6 and 12 are the goalies.
struct Rink {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    core::Dice dice;

    // Both arguments have defaults, so two rinks built alike start with dice of the same seed and
    // their placements can be compared with one another. Tests of random scatter pass their own
    // seeds.
    explicit Rink(int orientation = 0, std::uint64_t seed = 7) : dice(seed) {
        model.settings.RinkOrientation = orientation;
        // The orientation has to be in the settings before the sizing. Orientation 1 takes the
        // tall picture, anything else the wide one. A test that changes a caption style later
        // sizes the model again, as the label size was worked out under the old settings.
        gamescreen::SizeRinkModel(model, orientation == 1 ? kVerticalW : kHorizontalW,
                                  orientation == 1 ? kVerticalH : kHorizontalH);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                // The roster slot equals the position, so an expected slot can be read as a
                // position and the other way round. Row 0 and column 0 of the tables stay unused.
                const int slot = p;
                game->ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = slot;
                core::PlayerRecord& r =
                    game->Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
                // The name carries side and position, for instance Skater12 for side 1, position
                // 2. The caption test relies on that, on the initials AB and on the offence rating
                // 70, which is shown as 7.0 and differs from the defence rating 60.
                r.ShortName = "Skater" + std::to_string(side * 10 + p);
                r.FirstName = "Ann";
                r.LastName = "Berg";
                r.OffenseRating = 70;
                r.DefenseRating = 60;
                r.GoalieRating = 90;
                // Both sides get the same numbers, 11 to 16, so a uniform number alone does not
                // tell the sides apart.
                r.UniformNumber = std::to_string(p + 10);
            }
        game->flow.StrengthText = "5-5";
    }
    // Inputs with no league and default extras. Tests that need team colours, game plans or rush
    // details build the three-part value themselves instead. Calling this anew for each placement
    // keeps it in step with the changes made to the game.
    gamescreen::RinkInputs in() const { return {*game, nullptr, {}}; }
    // Marker places are kept as fractions of the picture, with Frac mapping side and position to
    // the index. Values such as 2.0 or 9999 therefore stand for a place outside the picture.
    double x(int side, int p) const { return model.MarkerX[RinkModel::Frac(side, p)]; }
    double y(int side, int p) const { return model.MarkerY[RinkModel::Frac(side, p)]; }
};

core::PlayerRecord player(const std::string& shortName, const std::string& number) {
    core::PlayerRecord r;
    r.ShortName = shortName;
    r.UniformNumber = number;
    return r;
}

// The rows pin which parts are dropped first. A number goes in front only while the whole stays
// within 15 characters: 12-Abcdefghi-LW has exactly 15 and is kept, while one more letter would
// make 16, so the number goes and Abcdefghij-LW remains. If name and position alone pass 15, the
// position goes too. An empty or negative number is left out, but 0 and 00 are real numbers.
TEST(RinkMarkers, CaptionsFitNamePositionAndNumberIntoFourteen) {
    struct Case {
        const char* name;
        const char* position;
        const char* number;
        bool noStick, showNumbers;
        const char* caption;
    };
    // With the no-stick mark the longest row ends at 16 characters: the four of the mark and its
    // blank, then twelve letters of the name, with neither position nor number. A short name keeps
    // all parts, and the number stands before the mark.
    const Case cases[] = {
        {"Abcdefghijkl", "LW", "12", false, true,
         "Abcdefghijkl-LW"},                                          // 15 characters, no room for the number
        {"Abcdefghijklm", "LW", "12", false, true, "Abcdefghijklm"},  // 13: the name alone
        {"Abcdefghi", "LW", "12", false, true, "12-Abcdefghi-LW"},
        {"Abcdefghij", "LW", "12", false, true, "Abcdefghij-LW"},
        {"Abcdefghij", "C", "12", false, true, "12-Abcdefghij-C"},
        {"Abcdefghijk", "C", "12", false, true, "Abcdefghijk-C"},
        {"Lund", "G", "00", false, true, "00-Lund-G"},
        {"Lund", "G", "0", false, true, "0-Lund-G"},
        {"Lund", "G", "", false, true, "Lund-G"},
        {"Lund", "G", "-3", false, true, "Lund-G"},
        {"Lund", "G", "7", false, false, "Lund-G"},
        {"Abcdefghijklmno", "RD", "4", true, true, "NS! Abcdefghijkl"},
        {"Lund", "RD", "4", true, true, "4-NS! Lund-RD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            gamescreen::MarkerBaseCaption(player(c.name, c.number), c.position, c.noStick, c.showNumbers),
            c.caption)
            << c.name << " " << c.number;
    // Pins the count behind the first row: twelve letters, a hyphen and two letters of position.
    EXPECT_EQ(std::string("Abcdefghijkl-LW").size(), 15u);
    // Ratings come in tenths and keep one decimal, with a leading zero below 1.0. A full 100 is
    // the exception: it becomes 10 without a decimal.
    const std::pair<int, const char*> ratings[] = {
        {100, "10"}, {85, "8.5"}, {0, "0.0"}, {7, "0.7"}, {99, "9.9"}};
    for (const auto& [tenths, text] : ratings) EXPECT_EQ(gamescreen::RatingCaption(tenths), text) << tenths;
}

// In the horizontal view caption styles 0 and 3 give a shape 2.1 times the label both ways, while
// style 4, the full names, gives one exactly as large as the label. The vertical view stretches
// the height alone. Shape style 1 picks the rounded or square variant of the same size.
TEST(RinkMarkers, ShapeSizeAndKindByOrientationAndStyle) {
    struct Case {
        int orientation, captionStyle, shapeStyle;
        double widthFactor, heightFactor;
        gamescreen::ShapeKind kind;
    };
    using gamescreen::ShapeKind;
    const Case cases[] = {
        {0, 0, 0, 2.1, 2.1, ShapeKind::Circle},           {0, 3, 1, 2.1, 2.1, ShapeKind::RoundedSquare},
        {0, 4, 0, 1.0, 1.0, ShapeKind::Rectangle},        {0, 4, 1, 1.0, 1.0, ShapeKind::RoundedRectangle},
        {1, 0, 0, 1.0, 2.1, ShapeKind::RoundedRectangle},
    };
    for (const Case& c : cases) {
        Rink r(c.orientation);
        r.model.settings.MarkerCaptionStyle = c.captionStyle;
        r.model.settings.MarkerShapeStyle = c.shapeStyle;
        // Sized again because the caption style changed after the constructor had sized the model.
        // The square picture does no harm, since the expected sizes are factors of the label's own
        // width and height.
        gamescreen::SizeRinkModel(r.model, 9000, 9000);
        r.model.label(3).Left = 1000;
        r.model.label(3).Top = 2000;
        r.model.label(3).Visible = true;
        // Kinds and sizes come from two separate calls: this one sets the kind from the settings,
        // the next one sets size, place, visibility and colours from the labels.
        gamescreen::SetMarkerShapeKinds(r.model);
        gamescreen::FitMarkerShapes(r.model, r.in());
        const auto& l = r.model.label(3);
        const auto& s = r.model.shape(3);
        EXPECT_DOUBLE_EQ(s.Width, c.widthFactor * l.Width) << c.orientation << c.captionStyle;
        EXPECT_DOUBLE_EQ(s.Height, c.heightFactor * l.Height);
        EXPECT_DOUBLE_EQ(s.Left + s.Width / 2, l.Left + l.Width / 2);  // centred
        EXPECT_DOUBLE_EQ(s.Top + s.Height / 2, l.Top + l.Height / 2);
        EXPECT_TRUE(s.Visible);
        EXPECT_FALSE(r.model.shape(4).Visible);  // a hidden label keeps its shape hidden
        EXPECT_EQ(s.Kind, c.kind);
    }
}

// Each side's marker colours from its team record (red in the low byte of a stored colour): the
// visitors wear road colours with the home text, the third colour or their own text as border;
// the home side its home colours with the third colour or the home text. A third colour past
// eight digits and a road text past 25000000 are damage and count as 0 (black).
TEST(RinkMarkers, BorderAndTextColoursFromTheTeamsWithDamagedColoursBlack) {
    // The last two members have defaults, so a row names them only when the road text matters.
    // Pure green reads the same with its bytes in either order, which is why stored and expected
    // default are equal.
    struct Case {
        std::int32_t homeFore, third;
        std::uint32_t visitorBorder, homeBorder;
        std::int32_t roadFore = 0x00FF00;
        std::uint32_t visitorText = 0x00FF00;
    };
    constexpr std::int32_t white = 0xFFFFFF, red = 0x0000FF, blue = 0xFF0000;
    // Stored colours have red in the low byte, expected ones have it in the high byte, and a
    // fourth byte is dropped. So 99999999, which is 0x05F5E0FF, gives 0xFFE0F5, and 25000000,
    // which is 0x017D7840, gives 0x40787D. Both are the largest values still kept; one more turns
    // the colour black.
    const Case cases[] = {
        {red, blue, 0xFF0000, 0x0000FF},       // home text, then the third colour
        {white, blue, 0x0000FF, 0x0000FF},     // a white home text gives way to the third colour
        {white, white, 0x00FF00, 0xFFFFFF},    // ...and a white third to the road text, the home text
        {red, white, 0xFF0000, 0xFF0000},      // a white third gives way to the home text
        {red, 100000000, 0xFF0000, 0x000000},  // damaged: black
        {white, 100000000, 0x000000, 0x000000},
        {red, 99999999, 0xFF0000, 0xFFE0F5},
        // A road text past 25000000 is damage as well: black text, and border when it stands in.
        {white, white, 0x000000, 0xFFFFFF, 25000001, 0x000000},
        {white, white, 0x40787D, 0xFFFFFF, 25000000, 0x40787D},  // kept: 0x05F5E0FF read with red low
    };
    for (const Case& c : cases) {
        Rink r(0);
        core::League league;
        // Team numbers index these tables directly, so they are filled to full size before teams 1
        // and 2 are written.
        league.Teams.resize(core::kTeamTableSize);
        league.Plans.resize(core::kTeamTableSize);
        for (int side = 1; side <= 2; ++side) {
            // Side and team number are the same here, and both teams get identical colours. A
            // difference between marker 3 and marker 9 can then come only from the rules for
            // visitors and home side.
            r.game->Sides.SideTeam[static_cast<std::size_t>(side)] = side;
            core::TeamRecord& t = league.Teams[static_cast<std::size_t>(side)];
            t.HomeForeColor = c.homeFore;
            t.ThirdColor = c.third;
            t.RoadForeColor = c.roadFore;
            // The two backgrounds have different bytes throughout, so the checks catch both a
            // mix-up of road and home colours and a missing swap: 0x123456 must arrive as
            // 0x563412.
            t.RoadBackColor = 0x123456;
            t.HomeBackColor = 0x654321;
        }
        // No label has been made visible, yet the colours are expected: they are set for hidden
        // markers as well, not just for those on show.
        gamescreen::FitMarkerShapes(r.model, {*r.game, &league, {}});
        const std::string where = std::to_string(c.homeFore) + " " + std::to_string(c.third);
        EXPECT_EQ(r.model.shape(3).BorderColor, c.visitorBorder) << where;
        EXPECT_EQ(r.model.shape(9).BorderColor, c.homeBorder) << where;
        EXPECT_EQ(r.model.label(3).TextColor, c.visitorText) << where;
        EXPECT_EQ(r.model.shape(3).BackColor, 0x563412u) << where;
        EXPECT_EQ(r.model.shape(9).BackColor, 0x214365u) << where;
    }
}

// One rink goes through the five caption styles. Marker 2 is the visitors' centre, whose caption
// must change with the style, and marker 8 is his opponent on the computer's side, whose caption
// must stay empty in the horizontal view. The vertical view shows a row of dashes in its place.
TEST(RinkMarkers, HorizontalCaptionStylesAndHiddenHomeLineup) {
    Rink r(0);
    r.game->flow.PlaySituation = Word::FaceoffCenter1;
    r.game->flow.PuckSide = 1;
    r.game->Sides.SideControl[2] = "C";
    r.game->ice.SpotCodes = {};
    auto& p = r.game->Sides.SidePlayers[1][2];
    // The number differs from the 12 the fixture gave him, so a caption of 19 proves that the
    // uniform number was read and not the position or the end of his name.
    p.UniformNumber = "19";
    const std::pair<int, const char*> styles[] = {
        {0, "7.0"}, {1, "AB"}, {2, "19"}, {3, "C"}, {4, "Skater12"}};
    for (const auto& [style, caption] : styles) {
        r.model.settings.MarkerCaptionStyle = style;
        gamescreen::DisplayPlayerMarkers(r.model, r.in());
        EXPECT_EQ(r.model.label(2).Caption, caption) << style;
        EXPECT_EQ(r.model.label(8).Caption, "") << style;   // the computer's home line stays secret
        EXPECT_NE(r.model.label(12).Caption, "") << style;  // but not its goalie
    }
    // Only the orientation changes; the model keeps its horizontal size, which is enough as the
    // caption text alone is checked here.
    r.model.settings.RinkOrientation = 1;
    gamescreen::DisplayPlayerMarkers(r.model, r.in());
    EXPECT_EQ(r.model.label(8).Caption, std::string(21, '-'));
}

// Fractions are for the marker's top left corner. With Wt about 0.2027 the two columns of dots
// come out at 0.87 - Wt = 0.6673 and 0.36 - Wt = 0.1573, and C is about 0.4037. The second side's
// taker stands 0.06 lower at centre ice and 0.04 lower at the other dots.
TEST(FaceoffPlacement, TakerSpotForEverySpotAndSide) {
    // The label is Int(4500 x 1420 / 7364) = 867 x 210 twips on a 4500 x 10500 picture:
    // half-height 0.01, width term 867 / 4500 + 0.01, centring x 0.5 - 433.5 / 4500. The image
    // is sized so that the zone shift is 0.
    constexpr double Wt = 867.0 / 4500 + 0.01, C = 0.5 - 433.5 / 4500;
    struct Case {
        Word situation;
        int dot;
        double x1, y1, x2, y2;  // the taker of each side
    };
    const Case cases[] = {
        {Word::FaceoffCenter, 1, C, 0.45, C, 0.51},
        {Word::FaceoffCenter2, 2, C, 0.45, C, 0.51},  // dot and zone shift do not apply at centre
        {Word::FaceoffNeutral11, 1, 0.87 - Wt, 0.62, 0.87 - Wt, 0.66},
        {Word::FaceoffNeutral12, 2, 0.36 - Wt, 0.62, 0.36 - Wt, 0.66},  // the far dot: 0.51 across
        {Word::FaceoffNeutral21, 1, 0.87 - Wt, 0.595, 0.87 - Wt, 0.635},
        {Word::FaceoffNeutral22, 1, 0.87 - Wt, 0.595, 0.87 - Wt, 0.635},
        {Word::FaceoffDefense11, 1, 0.36 - Wt, 0.23, 0.36 - Wt, 0.27},
        {Word::FaceoffDefense12, 2, 0.36 - Wt, 0.23, 0.36 - Wt, 0.27},  // always the same dot
        {Word::FaceoffDefense21, 1, 0.36 - Wt, 0.19, 0.36 - Wt, 0.23},
        {Word::FaceoffDefense22, 1, 0.36 - Wt, 0.19, 0.36 - Wt, 0.23},
    };
    for (const Case& c : cases) {
        Rink r(1);
        // Makes picture height over image height equal to the neutral ratio, which is the case
        // where the zone shift vanishes. Another image height would move the expected rows.
        r.model.ImageHeight = kVerticalH / gamescreen::kVerticalNeutralRatio;
        r.model.FaceoffDotSide = c.dot;
        // Set on purpose, as if a glide had ended before: the check after the call shows that a
        // new faceoff clears the flag.
        r.model.SkaterMoveDone = true;
        r.game->flow.PlaySituation = c.situation;
        // The constants above are built on this width, so the test stops here if the label size
        // changes, instead of reporting a long list of wrong places.
        ASSERT_DOUBLE_EQ(r.model.label(1).Width, 867);
        gamescreen::PlaceFaceoffMarkers(r.model, r.in());
        const std::string_view name = engine::Text(c.situation);
        EXPECT_NEAR(r.x(1, 2), c.x1, 1e-9) << name;
        EXPECT_NEAR(r.y(1, 2), c.y1, 1e-9) << name;
        EXPECT_NEAR(r.x(2, 2), c.x2, 1e-9) << name;
        EXPECT_NEAR(r.y(2, 2), c.y2, 1e-9) << name;
        EXPECT_FALSE(r.model.SkaterMoveDone) << name;
        // Markers put outside the picture have fractions around 2.0, so anything under 1.9 means
        // that the skater got a place of his own.
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 5; ++p) EXPECT_LT(r.y(side, p), 1.9) << name << side << p;  // all ten placed
    }
}

// Compares two rinks that differ in one value, the position taking the draw for side 1. Position 3
// must get the place the centre would have had and the centre that of the wing. The other three
// skaters and the whole other side must not move.
TEST(FaceoffPlacement, WingTakerSwapsSpotsWithTheCentre) {
    Rink centre(1), wing(1);
    for (Rink* r : {&centre, &wing}) {
        r->game->flow.PlaySituation = Word::FaceoffDefense11;
        r->model.FaceoffDotSide = 1;
    }
    wing.game->participants.FaceoffTakerPos[1] = 3;
    gamescreen::PlaceFaceoffMarkers(centre.model, centre.in());
    gamescreen::PlaceFaceoffMarkers(wing.model, wing.in());
    EXPECT_DOUBLE_EQ(wing.x(1, 3), centre.x(1, 2));
    EXPECT_DOUBLE_EQ(wing.y(1, 3), centre.y(1, 2));
    EXPECT_DOUBLE_EQ(wing.x(1, 2), centre.x(1, 3));
    for (int p : {1, 4, 5}) EXPECT_DOUBLE_EQ(wing.x(1, p), centre.x(1, p)) << p;
    for (int p = 1; p <= 5; ++p) EXPECT_DOUBLE_EQ(wing.x(2, p), centre.x(2, p)) << p;
}

// The dot side picks the height, 0.22 or 0.727 of the picture, and the situation picks the
// distance along the ice. For the first row that is 0.615 x 10080 = 6199.2 across and 0.727 x 4500
// = 3271.5 down. The puck's left edge lies exactly on the anchor.
TEST(HorizontalRink, FaceoffAnchorsAndTakerSwap) {
    struct Case {
        Word situation;
        int dot;
        double refX, refY;  // fractions of W and H, before the puck-width terms
    };
    const Case cases[] = {
        {Word::FaceoffNeutral21, 2, 0.615, 0.727},
        {Word::FaceoffNeutral11, 1, 0.38, 0.22},
        {Word::FaceoffDefense22, 2, 0.842, 0.727},
        {Word::FaceoffDefense11, 1, 0.157, 0.22},
    };
    for (const Case& c : cases) {
        Rink r(0);
        r.model.FaceoffDotSide = c.dot;
        r.game->flow.PlaySituation = c.situation;
        gamescreen::DisplayHorizontalRink(r.model, r.in(), r.dice);
        EXPECT_DOUBLE_EQ(r.model.FaceoffRefX, c.refX * kHorizontalW) << engine::Text(c.situation);
        EXPECT_DOUBLE_EQ(r.model.FaceoffRefY, c.refY * kHorizontalH);
        EXPECT_DOUBLE_EQ(r.model.Puck.Left, r.model.FaceoffRefX);
    }
    Rink centreTaker(0), wingTaker(0);
    for (Rink* r : {&centreTaker, &wingTaker}) {
        r->model.FaceoffDotSide = 1;
        r->game->flow.PlaySituation = Word::FaceoffCenter1;
    }
    wingTaker.game->participants.FaceoffTakerPos[1] = 1;
    // This goes through the full refresh rather than the view alone, with an empty template set,
    // since a faceoff is placed without one. Both rinks have the same seed, so the taker is the
    // only difference.
    gamescreen::RefreshRink(centreTaker.model, centreTaker.in(), {}, centreTaker.dice);
    gamescreen::RefreshRink(wingTaker.model, wingTaker.in(), {}, wingTaker.dice);
    EXPECT_DOUBLE_EQ(wingTaker.model.label(1).Left, centreTaker.model.label(2).Left);
    EXPECT_DOUBLE_EQ(wingTaker.model.label(1).Top, centreTaker.model.label(2).Top);
    EXPECT_DOUBLE_EQ(wingTaker.model.label(2).Top, centreTaker.model.label(1).Top);
    // The centres stand h + w left and h + pw right of the anchor, w the label's width rounded
    // to a whole twip: 293.55 on this rink, so w is 294 and the centre stands at 4500, not 4500.45.
    const auto& m = centreTaker.model;
    const double w = gamescreen::Nearest(m.label(1).Width);
    // Guards the rounding the next line depends on: with the unrounded 293.55 the centre would
    // stand 0.45 twips off.
    ASSERT_DOUBLE_EQ(w, 294);
    EXPECT_DOUBLE_EQ(m.label(2).Left, m.FaceoffRefX - m.label(1).Height - w);
    EXPECT_DOUBLE_EQ(m.label(8).Left, m.FaceoffRefX + m.label(1).Height + m.Puck.Width);
}

// A goalie appears only when his end of the ice is in view, and in neutral play neither does. The
// rows give his place as a fraction of the height. In the same runs the skaters start far outside,
// which tests the limits for their labels.
TEST(VerticalRink, GoaliePlacesAndLabelClamps) {
    struct Case {
        Word situation;
        int puckSide;
        double g1, g2;  // 9999 for off the picture
    };
    const Case cases[] = {
        {Word::DefenseZone, 1, 0.91, 9999},      {Word::DefenseZone, 2, 9999, 0.9},
        {Word::OffenseZone, 1, 9999, 0.13},      {Word::FaceoffNeutral12, 1, 0.09, 9999},
        {Word::FaceoffDefense21, 2, 9999, 0.87}, {Word::NeutralZone, 1, 9999, 9999},
    };
    for (const Case& c : cases) {
        Rink r(1);
        r.model.ImageHeight = kVerticalH / gamescreen::kVerticalNeutralRatio;  // H / Hi = 0.602
        r.game->flow.PlaySituation = c.situation;
        r.game->flow.PuckSide = c.puckSide;
        r.game->flow.DefendingSide = 3 - c.puckSide;
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 5; ++p) {
                r.model.MarkerX[RinkModel::Frac(side, p)] = 0.1 * p;
                // Even positions start above the picture, odd ones below it. At a height of 10500
                // they would be drawn at -10500 and 31500; with labels 210 high the limits must
                // bring them to between 20 and 10270.
                r.model.MarkerY[RinkModel::Frac(side, p)] = p % 2 == 0 ? -1.0 : 3.0;  // far off both ends
            }
        gamescreen::DisplayVerticalRink(r.model, r.in());
        const std::string_view name = engine::Text(c.situation);
        EXPECT_NEAR(r.y(1, 6), c.g1, 1e-9) << name;
        EXPECT_NEAR(r.y(2, 6), c.g2, 1e-9) << name;
        const double h = r.model.label(1).Height;
        // Goalies 6 and 12 are left out, because a goalie out of view is meant to stay far off the
        // picture and not be pulled back to its edge.
        for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
            EXPECT_GE(r.model.label(k).Top, 20) << name << k;
            EXPECT_LE(r.model.label(k).Top, kVerticalH - h - 20) << name << k;
        }
    }
    Rink tall(1);
    // A taller image, where the zone shift is no longer 0. The ratio falls from 0.602 to about
    // 0.5235, a fifth of the difference is 0.0157, and the goalie stands at 0.91 - 0.04 + 0.0157 =
    // 0.8857.
    tall.model.ImageHeight = kVerticalH / (0.602 / 1.15);  // r = 1.15
    tall.game->flow.PlaySituation = Word::DefenseZone;
    tall.game->flow.PuckSide = 1;
    gamescreen::DisplayVerticalRink(tall.model, tall.in());
    const double d = (0.602 - 0.602 / 1.15) * 0.2;
    EXPECT_NEAR(tall.y(1, 6), 0.91 - 0.04 + d, 1e-9);
}

// The lattice has points H / 8 = 562.5 apart downwards and W / 14 = 720 apart across. A call takes
// a wished place in top and left, overwrites both with the point it found and marks that point as
// taken in the model, so the results depend on the calls made before.
TEST(FreeSpotGrid, SnapsToLatticeAndNeverHandsOutOneSpotTwice) {
    Rink r(0);
    // The push off the goal is the label's width rounded: 293.55 becomes 294.
    const double W = kHorizontalW, H = kHorizontalH, w = gamescreen::Nearest(r.model.label(1).Width);
    // This wish is exactly the goal point, row 4 and column 1. It must not be used, so the answer
    // lies one row higher and is pushed right by the label's width: 720 + 294 = 1014.
    long long top = static_cast<long long>(H / 2), left = static_cast<long long>(W / 14);
    gamescreen::FindFreeIceSpot(r.model, r.dice, top, left);
    EXPECT_EQ(top, static_cast<long long>(gamescreen::Nearest(3 * H / 8)));
    EXPECT_EQ(left, static_cast<long long>(gamescreen::Nearest(W / 14) + w));
    EXPECT_EQ(r.model.IceSpotTaken[4][1], 0);  // the goal point stays free

    top = -50, left = 999999;  // off the picture: the nearest corner
    gamescreen::FindFreeIceSpot(r.model, r.dice, top, left);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left, static_cast<long long>(W));

    // The worst case for the search: twelve markers all ask for centre ice. Twenty seeds vary the
    // random way out of a taken point, and the set refuses a pair it already holds, so a point
    // handed out twice fails at once.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Rink crowd(0, seed);
        std::set<std::pair<long long, long long>> handedOut;
        for (int marker = 1; marker <= 12; ++marker) {
            long long t = static_cast<long long>(H / 2), l = static_cast<long long>(W / 2);
            gamescreen::FindFreeIceSpot(crowd.model, crowd.dice, t, l);
            EXPECT_TRUE(handedOut.insert({t, l}).second) << "seed " << seed << " marker " << marker;
        }
        int taken = 0;
        // The entries are 0 or 1, so the sum counts the taken points. Exactly twelve means that a
        // call marks the one point it returns and leaves no trace of those it tried and rejected.
        for (const auto& row : crowd.model.IceSpotTaken)
            for (int v : row) taken += v;
        EXPECT_EQ(taken, 12);
    }
    // Names switch the lattice off.
    Rink names(0);
    // With this flag set the wished place must come back untouched, not even moved to the nearest
    // lattice point.
    names.model.NameCaptionFlag = 1;
    long long t = 123, l = 456;
    gamescreen::FindFreeIceSpot(names.model, names.dice, t, l);
    EXPECT_EQ(t, 123);
    EXPECT_EQ(l, 456);
}

TEST(FreeSpotGrid, FullLatticeEndsItsSearch) {
    Rink r(0);
    // With no free point left the search could never succeed, so its limit on tries is what ends
    // it. The place returned is then one already taken; the test merely asks that it is still
    // within the picture's height.
    for (auto& row : r.model.IceSpotTaken) row.fill(1);
    long long t = 2000, l = 5000;
    gamescreen::FindFreeIceSpot(r.model, r.dice, t, l);  // ends after 1001 tries
    EXPECT_GE(t, 0);
    EXPECT_LE(t, static_cast<long long>(kHorizontalH));
}

// Scatter moves a rush marker by at most 0.07 of the picture from its formation place, hence the
// tolerance, and several seeds sample it. In the vertical view skaters who take no part go to 2.0,
// off the picture. The horizontal view gives them fixed rows instead, with the defencemen further
// back than the forwards.
TEST(RushPlacement, FormationByRinkAndScatterBound) {
    for (int orientation : {0, 1}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            Rink r(orientation, seed);
            r.game->flow.PlaySituation = Word::Rush;
            r.game->flow.PuckSide = 2;
            r.game->flow.DefendingSide = 1;
            // Indexed by position from 1 with entry 0 unused, and so is the list of defenders who
            // got back. Here one attacker joins and no defender is back.
            r.game->marks.RushJoiners = {0, 0, 1, 0, 0, 0, 0};  // a breakaway by the centre
            gamescreen::RinkGameExtras extras;
            extras.RushDefendersBack = {0, 0, 0, 0, 0, 0, 0};
            gamescreen::PlaceRushMarkers(r.model, {*r.game, nullptr, extras}, r.dice);
            EXPECT_NEAR(r.y(2, 2), 0.63, 0.07 + 1e-9);
            EXPECT_TRUE(r.model.Tag.Visible);
            EXPECT_EQ(r.model.TagCaption, " RUSH ");
            for (int side = 1; side <= 2; ++side)
                for (int p = 1; p <= 5; ++p) {
                    if (side == 2 && p == 2) continue;
                    double expected = 2.0;  // vertical: off the picture
                    if (orientation == 0)
                        expected = side == 2 ? (p >= 4 ? 1.25 : 1.1) : (p >= 4 ? 0.95 : 0.9);
                    EXPECT_NEAR(r.y(side, p), expected, 0.07 + 1e-9) << orientation << side << p;
                }
        }
    }
    // A two-on-two in the vertical view: the wing and the centre up the middle, both defencemen
    // back a little inside the wings' lanes; the markers are as big as the rink says.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Rink r(1, seed);
        EXPECT_EQ(r.model.MarkerPhotoSize, 140);  // two thirds of the label height
        r.game->flow.PlaySituation = Word::Rush;
        r.game->flow.PuckSide = 1;
        r.game->flow.DefendingSide = 2;
        r.game->marks.RushJoiners = {0, 1, 1, 0, 0, 0, 0};
        gamescreen::RinkGameExtras extras;
        extras.RushDefendersBack = {0, 0, 0, 0, 1, 1, 0};
        gamescreen::PlaceRushMarkers(r.model, {*r.game, nullptr, extras}, r.dice);
        // The left edge of a label centred across the picture: 0.5 - 433.5 / 4500, about 0.4037.
        // The wing then belongs at 0.1037 and the two defencemen at 0.2037 and 0.6037, each within
        // the scatter.
        const double c = 0.5 - (r.model.label(1).Width / 2) / r.model.PictureWidth;
        const struct {
            int side, p;
            double x, y;
        } placed[] = {{1, 1, c - 0.3, 0.63}, {1, 2, c, 0.63}, {2, 4, c - 0.2, 0.35}, {2, 5, c + 0.2, 0.35}};
        for (const auto& m : placed) {
            EXPECT_NEAR(r.x(m.side, m.p), m.x, 0.07 + 1e-9) << seed << " " << m.side << m.p;
            EXPECT_NEAR(r.y(m.side, m.p), m.y, 0.07 + 1e-9) << seed << " " << m.side << m.p;
        }
    }
    EXPECT_EQ(Rink(0).model.MarkerPhotoSize, 231);  // the horizontal rink's photos are a tenth taller
}

// Builds a template whose numbers show where a marker's place came from. The first group runs
// across at 0.1, 0.25, 0.4, 0.55, 0.7 and the second at 0.15, 0.3, 0.45, 0.6, 0.75. Forwards of
// the first group lie at 0.2 and its two defencemen at 0.45. Index 0 belongs to position 1.
core::DisplayTemplateRecord templateOf(const char* box, const char* strength, int carrier) {
    core::DisplayTemplateRecord t;
    t.TemplateInUse = 1;
    t.SetPlayBox(box);
    t.Manpower = strength;
    t.PuckCarrier = static_cast<std::uint8_t>(carrier);
    for (std::size_t i = 0; i < 5; ++i) {
        t.FirstGroupX[i] = 0.1 + 0.15 * static_cast<double>(i);
        t.FirstGroupY[i] = i >= 3 ? 0.45 : 0.2;
        t.SecondGroupX[i] = 0.15 + 0.15 * static_cast<double>(i);
        t.SecondGroupY[i] = 0.3;
        t.PlaceAreas[i] = static_cast<std::uint8_t>(i + 1);
    }
    return t;
}

// The strength is ordered: a 4-5 template does not serve a 5-4 play. It need not match exactly, as
// 5-5 also serves 5-4, 4-4 and 3-3, but not 5-3. Blanks at the end are ignored.
TEST(TemplatePlacement, StrengthFitsAndZoneDraw) {
    struct Case {
        const char *templateStrength, *strength;
        bool fits;
    };
    const Case cases[] = {
        {"5-4", "5-4", true},  {"5-5", "5-4", true},  {"4-5", "5-4", false}, {"5-3", "5-4", false},
        {"5-5", "4-4", true},  {"5-5", "3-3", true},  {"3-5", "3-4", true},  {"3-5", "3-5", true},
        {"5-5", "5-3", false}, {"5-5 ", "5-5", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gamescreen::TemplateStrengthFits(c.templateStrength, c.strength), c.fits)
            << c.templateStrength << " for " << c.strength;

    core::DisplayTemplateSet set;
    // Templates are numbered from 1, so the blank first entry only fills index 0 and the count of
    // 4 leaves it out.
    set.DisplayTemplates = {core::DisplayTemplateRecord{}, templateOf("OFFENSE", "5-5", 2),
                            templateOf("NEUTRAL", "4-5", 5), templateOf("NEUTRAL", "5-5", 5),
                            templateOf("DEFENSE", "5-5", 1)};
    set.DisplayTemplateCount = 4;
    // Of the four templates two are for the neutral zone, and the one for 4-5 does not fit a 3-3
    // play. Number 3 is thus the sole candidate and must be found with all ten seeds, however the
    // random draw begins.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Rink r(0, seed);
        r.game->flow.PlaySituation = Word::NeutralZone;
        r.game->flow.StrengthText = "3-3";
        gamescreen::PlaceMarkersFromTemplate(r.model, r.in(), set, r.dice);
        EXPECT_EQ(r.model.ChosenDisplayTemplate, 3);
        EXPECT_EQ(r.model.ChosenSlot, 4);  // a 3-on-3 carrier of 5 becomes 4
        EXPECT_TRUE(r.model.HandBack);
        EXPECT_EQ(r.model.SpotCodes[3], 3);
    }
    Rink attack(0);
    attack.game->flow.PlaySituation = Word::OffenseZone;
    attack.game->flow.PuckSide = 1;
    attack.game->flow.DefendingSide = 2;
    gamescreen::PlaceMarkersFromTemplate(attack.model, attack.in(), set, attack.dice);
    EXPECT_EQ(attack.model.ChosenDisplayTemplate, 1);
    // The template has this defenceman at 0.45, which the placement changes to 0.55. The forward
    // checked next keeps his 0.2, so the correction does not touch him.
    EXPECT_DOUBLE_EQ(attack.y(1, 4), 0.55);  // a point man deep in the zone goes back to the line
    EXPECT_DOUBLE_EQ(attack.y(1, 1), 0.2);
    // Side 2 is defending and takes the second group: position 3 is index 2, so 0.15 + 2 x 0.15 =
    // 0.45.
    EXPECT_DOUBLE_EQ(attack.x(2, 3), 0.45);

    core::DisplayTemplateSet empty;  // nothing loaded: the search still ends
    Rink none(0);
    none.game->flow.PlaySituation = Word::DefenseZone;
    gamescreen::PlaceMarkersFromTemplate(none.model, none.in(), empty, none.dice);
    // With no template to find, the choice falls back to number 1 and the places come out as zero.
    EXPECT_EQ(none.model.ChosenDisplayTemplate, 1);
    EXPECT_DOUBLE_EQ(none.x(1, 1), 0.0);
}

// Runs 160 combinations of view, caption style, situation, puck side and seed through the real
// refresh. The limits are checked after the placement, at the glide steps that would be drawn and
// once more at the end, since a path between two good places could still leave the ice.
TEST(HorizontalZonePlacement, EveryMarkerStaysOnTheIceAndTheGlideToo) {
    core::DisplayTemplateSet templates;
    pelvane::test::TempFolder tmp;
    // The temporary folder has no templates of its own and the second path does not exist, yet the
    // loader must still deliver some. The assertion after it matters, as with an empty set the
    // zone scenes would not test real placements.
    core::LoadDisplayTemplates(templates, tmp.path(), tmp.path() / "none");
    ASSERT_GT(templates.DisplayTemplateCount, 0);
    const Word situations[] = {Word::OffenseZone, Word::NeutralZone, Word::DefenseZone, Word::Rush,
                               Word::OffenseShooter};
    for (int orientation : {0, 1})
        for (int captionStyle : {0, 4})
            for (const Word situation : situations)
                for (int puckSide : {1, 2})
                    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                        Rink r(orientation, seed);
                        r.model.settings.MarkerCaptionStyle = captionStyle;
                        // The caption style affects the label size, and the limits below use that
                        // size, so the model is sized again with its picture unchanged.
                        gamescreen::SizeRinkModel(r.model, r.model.PictureWidth, r.model.PictureHeight);
                        r.game->flow.PuckSide = puckSide;
                        r.game->flow.DefendingSide = 3 - puckSide;
                        r.game->flow.PlayResult = Word::To;
                        r.game->marks.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
                        // A faceoff first, so the zone scene glides from somewhere.
                        r.game->flow.PlaySituation = Word::FaceoffCenter1;
                        gamescreen::RefreshRink(r.model, r.in(), templates, r.dice);
                        r.game->flow.PlaySituation = situation;
                        r.game->flow.PlayNumber = 1;
                        gamescreen::RefreshRink(r.model, r.in(), templates, r.dice);
                        const double W = r.model.PictureWidth, H = r.model.PictureHeight;
                        auto onIce = [&](const char* when) {
                            for (int k = 1; k <= 12; ++k) {
                                const auto& l = r.model.label(k);
                                // Hidden labels may keep any place, and goalies follow rules of
                                // their own that can put them outside the picture.
                                if (!l.Visible || k == 6 || k == 12) continue;
                                // The vertical view keeps only the tops inside; a label may
                                // stand partly over the side boards.
                                if (orientation == 0) {
                                    EXPECT_GE(l.Left, 40) << when << engine::Text(situation) << k;
                                    EXPECT_LE(l.Left + l.Width, W - 40)
                                        << when << engine::Text(situation) << k;
                                }
                                EXPECT_GE(l.Top, 20) << when << engine::Text(situation) << k;
                                EXPECT_LE(l.Top + l.Height, H - 20) << when << engine::Text(situation) << k;
                            }
                        };
                        onIce("placed ");
                        // Not all combinations produce a glide, for example when the skaters move
                        // too little; the placed markers have been checked by then.
                        if (!r.model.Glide.Active) continue;
                        for (int k = 1; k <= r.model.Glide.Steps; k += r.model.Glide.Increment) {
                            gamescreen::GlideStep(r.model, k);
                            onIce("gliding ");
                        }
                        gamescreen::EndGlide(r.model);
                        onIce("glided ");
                    }
}

// The longest way a marker has to go sets the number of steps. The rows agree with one step per
// 200 twips and no fewer than three: 1000 gives 5, 2500 gives 12 and 400 gives 3, while 199 is too
// short to glide. Style 1 draws fewer of the steps, style 2 and speed 0 turn the glide off.
TEST(PostPlayMoves, GlideStepsByDistanceAndStyle) {
    struct Case {
        double distance;
        int style, speed;
        bool glides;
        int steps, drawn;
    };
    // The last column counts the steps the loop below visits. For the 2500 row in style 1 these
    // are 1, 4, 7 and 10, so 4 of 12.
    const Case cases[] = {
        {1000, 0, 15, true, 5, 5},  {1000, 1, 15, true, 5, 2}, {1000, 2, 15, false, 0, 0},
        {1000, 0, 0, false, 0, 0},  {199, 0, 15, false, 0, 0}, {400, 0, 15, true, 3, 3},
        {2500, 1, 15, true, 12, 4},
    };
    for (const Case& c : cases) {
        Rink r(0);
        r.model.settings.SkaterMoveStyle = c.style;
        r.model.settings.SkaterMoveSpeed = c.speed;
        r.game->flow.PlaySituation = Word::NeutralZone;
        r.game->flow.PlayResult = Word::To;
        r.game->ice.ChosenSlot = 0;
        r.game->flow.PuckSide = 2;
        for (int k = 1; k <= 12; ++k) {
            // Start places and visibility normally stem from the scene before. They are filled in
            // by hand here, and the labels already stand at their destination when the move is
            // called.
            r.model.MarkerWasVisible[static_cast<std::size_t>(k)] = true;
            r.model.MarkerFromLeft[static_cast<std::size_t>(k)] = 1000;
            r.model.MarkerFromTop[static_cast<std::size_t>(k)] = 1000;
            // Marker 5 goes 0.6 of the distance across and 0.8 down, which makes its way exactly
            // the given distance. The others move about 14 twips, so they never decide the number
            // of steps.
            r.model.label(k).Left = 1000 + (k == 5 ? c.distance * 0.6 : 10);
            r.model.label(k).Top = 1000 + (k == 5 ? c.distance * 0.8 : 10);
        }
        gamescreen::MoveSkatersAfterPlay(r.model, r.in(), r.dice);
        EXPECT_TRUE(r.model.SkaterMoveDone);
        EXPECT_GE(r.model.ChosenSlot, 1);  // a turnover hands the puck to somebody
        EXPECT_LE(r.model.ChosenSlot, 5);
        // The puck belongs to side 2, whose markers follow the six of side 1.
        EXPECT_EQ(r.model.PuckCarrierMarker, r.model.ChosenSlot + 6);
        EXPECT_EQ(r.model.Glide.Active, c.glides) << c.distance << " " << c.style;
        if (!c.glides) {
            // Without a glide the label stays at its destination, 1600 for a distance of 1000, and
            // does not go back to its start.
            EXPECT_DOUBLE_EQ(r.model.label(5).Left, 1000 + c.distance * 0.6);
            continue;
        }
        int drawn = 0;
        for (int k = 1; k <= r.model.Glide.Steps; k += r.model.Glide.Increment) ++drawn;
        EXPECT_EQ(r.model.Glide.Steps, c.steps) << c.distance;
        EXPECT_EQ(drawn, c.drawn) << c.distance << " " << c.style;
        EXPECT_GE(r.model.Glide.PuckSteps, 2);
        EXPECT_LE(r.model.Glide.PuckSteps, r.model.Glide.Steps);
        // Read before the first step, because the steps overwrite the label. Step 1 must still
        // fall short of the target, and EndGlide must land on it exactly, without rounding left
        // over from the steps.
        const double toLeft = r.model.MarkerToLeft[5];
        gamescreen::GlideStep(r.model, 1);
        EXPECT_LT(r.model.label(5).Left, toLeft);
        gamescreen::EndGlide(r.model);
        EXPECT_DOUBLE_EQ(r.model.label(5).Left, toLeft);
        // A second call within the same play moves nothing.
        gamescreen::MoveSkatersAfterPlay(r.model, r.in(), r.dice);
        EXPECT_FALSE(r.model.Glide.Active);
    }
}

TEST(TeamStatPanel, RowsFromCountsAndSeasonRecord) {
    gamescreen::TeamStatCounts a, b;
    a.FaceoffWins = 7;
    b.FaceoffWins = 5;
    a.ShotsOnGoal = 10;
    a.MissedShots = 4;
    b.BlockedShots = 3;
    a.PowerPlayGoals = 1;
    a.PowerPlays = 3;
    core::TeamRecord team, fresh;
    team.ReplayWins = 10;
    team.ReplayLosses = 5;
    team.ReplayTies = 2;
    team.ReplayOvertimeLosses = 3;
    team.ReplayGoalsFor() = 60;
    team.ReplayGoalsAgainst() = 50;
    // A decoy: were the penalty minutes read one place too early, the last row would show 4.95
    // instead of 12.00.
    team.TeamStatsA[0].LeadIntegers[3] = 99;  // the counter between goals for and penalty minutes
    team.TeamStatsA[0].LeadIntegers[4] = 240;
    const auto rows = gamescreen::BuildTeamStatPanel(a, b, team, true);
    EXPECT_EQ(rows[1].Heading, "FO%");
    EXPECT_EQ(rows[1].Value, "58.3");
    EXPECT_EQ(gamescreen::BuildTeamStatPanel(b, a, team, true)[1].Value, "41.7");
    EXPECT_EQ(rows[4].Value, "17");  // shots, misses and the ones the other side blocked
    EXPECT_EQ(rows[7].Value, "1-3");
    EXPECT_EQ(rows[9].Value, "10-5-3");
    // The last argument decides the third number of the record: overtime losses when true, ties
    // when false. The games behind the averages include both.
    EXPECT_EQ(gamescreen::BuildTeamStatPanel(a, b, team, false)[9].Value, "10-5-2");
    EXPECT_EQ(rows[10].Value, "3.00");
    EXPECT_EQ(rows[11].Value, "2.50");
    EXPECT_EQ(rows[12].Heading, "PIM");
    EXPECT_EQ(rows[12].Value, "12.00");
    // Nothing counted and no games played. The shares of this game show zeros, while the season
    // rows show dashes, so neither case divides by zero.
    const auto none = gamescreen::BuildTeamStatPanel({}, {}, fresh, true);
    EXPECT_EQ(none[1].Value, "0.0");
    EXPECT_EQ(none[7].Value, "0-0");
    for (int r = 9; r <= 12; ++r) EXPECT_EQ(none[static_cast<std::size_t>(r)].Value, "------------");
}

}  // namespace

namespace {

// Three cases where the horizontal view departs from normal placement. The values 777 and 55 are
// places the view would not choose itself, so finding them unchanged proves that the call left
// markers and lamp alone.
TEST(HorizontalRink, GuardsLockAndShootout) {
    // A finished glide holds every marker until the next play.
    Rink held(0);
    held.game->flow.PlaySituation = Word::NeutralZone;
    held.model.SkaterMoveDone = true;
    held.model.label(3).Left = 777;
    held.model.Lamp.Left = 55;
    gamescreen::DisplayHorizontalRink(held.model, held.in(), held.dice);
    EXPECT_DOUBLE_EQ(held.model.label(3).Left, 777);
    EXPECT_DOUBLE_EQ(held.model.Lamp.Left, 55);
    // ... except in the offensive zone, which always redraws.
    held.game->flow.PlaySituation = Word::OffenseZone;
    gamescreen::DisplayHorizontalRink(held.model, held.in(), held.dice);
    EXPECT_NE(held.model.label(3).Left, 777);

    // The lock puts the same layout down in any situation, the puck at the centre at a faceoff.
    for (const Word situation : {Word::FaceoffDefense22, Word::OffenseZone}) {
        Rink locked(0);
        // With the lock on, a defensive faceoff and an offensive play must give equal results. The
        // puck is compared for the faceoff alone, as in open play its place is not part of the
        // fixed layout being tested.
        locked.model.settings.LockMarkerPlaces = 1;
        locked.game->flow.PlaySituation = situation;
        gamescreen::DisplayHorizontalRink(locked.model, locked.in(), locked.dice);
        // w is the label's width rounded (293.55 to 294): 5040 - 441 = 4599 and 5040 + 205.8.
        const double w = gamescreen::Nearest(locked.model.label(1).Width);
        EXPECT_DOUBLE_EQ(locked.model.label(2).Left, kHorizontalW / 2 - 1.5 * w) << engine::Text(situation);
        EXPECT_DOUBLE_EQ(locked.model.label(8).Left, kHorizontalW / 2 + 0.7 * w);
        if (situation == Word::FaceoffDefense22) {
            EXPECT_DOUBLE_EQ(locked.model.Puck.Left, kHorizontalW / 2);
        }
    }

    // A shootout shows the shooter, the goalies and nobody else.
    for (int orientation : {0, 1}) {
        Rink so(orientation);
        so.game->flow.PlaySituation = Word::Shootout;
        so.game->flow.PuckSide = 2;
        // All markers start visible, so those found hidden afterwards were hidden by the call.
        // Marker 1 is the shooter although side 2 has the puck.
        for (int k = 1; k <= 12; ++k) so.model.label(k).Visible = true;
        gamescreen::DisplayPlayerMarkers(so.model, so.in());
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(so.model.label(k).Visible, k == 1 || k == 6 || k == 12) << orientation << " " << k;
        // In the vertical view the goalie is at a tenth of the height, 1050 twips. In the
        // horizontal one half the label height is taken off the middle, so that the label is
        // centred there.
        EXPECT_DOUBLE_EQ(so.model.label(6).Top,
                         orientation == 1 ? 0.1 * so.model.PictureHeight
                                          : so.model.PictureHeight / 2 - so.model.label(1).Height / 2);
    }
}

// A missing fourth skater hides position 2. At three against three the team's own choice decides:
// 1 hides 2 and 5, 2 hides 2 and 3, while 0 and 3 hide nobody. At three against five the short
// side loses 1 and 3 whatever its choice. A shooter or covering defender is then taken off the
// hidden list, which turns 1 and 3 into just 1.
TEST(RinkMarkers, HiddenFlagsByStrengthAndSituation) {
    struct Case {
        int skaters1, skaters2;
        int formation1, formation2;  // the teams' three-on-three choices
        Word situation;
        int cover;  // the home side's position covering the shooter, 0 none
        std::vector<int> hidden1, hidden2;
    };
    const Case cases[] = {
        {5, 5, 1, 1, Word::NeutralZone, 0, {}, {}},
        {4, 5, 1, 1, Word::NeutralZone, 0, {2}, {}},
        {3, 3, 1, 2, Word::NeutralZone, 0, {2, 5}, {2, 3}},
        {3, 3, 0, 3, Word::NeutralZone, 0, {}, {}},  // no choice: the line's three show
        {3, 5, 2, 2, Word::NeutralZone, 0, {1, 3}, {}},
        {5, 3, 1, 1, Word::DefenseZone, 0, {}, {1, 3}},
        // At the shot the strength decides, but the shooter (3) and the defender who covers him
        // show even at a position the strength hides.
        {5, 5, 1, 1, Word::OffenseShooter, 4, {}, {}},
        {3, 5, 1, 1, Word::OffenseShooter, 4, {1}, {}},
        {5, 3, 1, 1, Word::OffenseShooter, 3, {}, {1}},
    };
    for (const Case& c : cases) {
        Rink r(0);
        core::League league;
        league.Plans.resize(3);
        league.Plans[1].ThreeOnThreeChoice = static_cast<std::uint8_t>(c.formation1);
        league.Plans[2].ThreeOnThreeChoice = static_cast<std::uint8_t>(c.formation2);
        r.game->Sides.SideTeam = {0, 1, 2};
        r.game->ice.SkatersOnIce = {0, c.skaters1, c.skaters2};
        r.game->flow.PlaySituation = c.situation;
        r.game->flow.PuckSide = 1;
        r.game->flow.DefendingSide = 2;
        r.game->ice.ChosenSlot = 3;
        r.game->marks.CoveringDefenderSlot =
            c.cover == 0 ? 0 : r.game->ice.OnIceSlots[2][static_cast<std::size_t>(c.cover)];
        gamescreen::SetMarkerHiddenFlags(r.model, {*r.game, &league, {}});
        for (int side = 1; side <= 2; ++side) {
            const std::vector<int>& hidden = side == 1 ? c.hidden1 : c.hidden2;
            // Position 6 is part of the loop though no row lists it, so a goalie hidden by mistake
            // fails too.
            for (int p = 1; p <= 6; ++p) {
                const bool expected = std::find(hidden.begin(), hidden.end(), p) != hidden.end();
                EXPECT_EQ(r.model.MarkerHidden[RinkModel::Hid(side, p)] == 1, expected)
                    << engine::Text(c.situation) << " " << c.skaters1 << "-" << c.skaters2 << " side " << side
                    << " position " << p;
            }
        }
    }
}

// An extra attacker uses the marker of the goalie he replaces. He stands halfway between the two
// defencemen across, (0.2 + 0.6) / 2 = 0.4, but downwards he gets 0.5 and not their mean of 0.6.
TEST(VerticalRink, ExtraAttackerAndHeldMarkers) {
    Rink r(1);
    r.game->flow.PlaySituation = Word::NeutralZone;
    r.game->ice.ExtraAttacker = {0, 0, 1};
    r.model.MarkerX[RinkModel::Frac(2, 4)] = 0.2;
    r.model.MarkerX[RinkModel::Frac(2, 5)] = 0.6;
    r.model.MarkerY[RinkModel::Frac(2, 4)] = 0.5;
    r.model.MarkerY[RinkModel::Frac(2, 5)] = 0.7;
    gamescreen::DisplayVerticalRink(r.model, r.in());
    EXPECT_DOUBLE_EQ(r.x(2, 6), 0.4);
    EXPECT_DOUBLE_EQ(r.y(2, 6), 0.5);
    EXPECT_EQ(r.model.LastDrawnZone, "N");

    // With places held the view must return before it draws or records anything. The odd top of
    // 1234 and the emptied zone name would both be overwritten by a normal call.
    r.model.KeepMarkerPlaces = true;
    r.model.label(4).Top = 1234;
    r.model.LastDrawnZone.clear();
    gamescreen::DisplayVerticalRink(r.model, r.in());
    EXPECT_DOUBLE_EQ(r.model.label(4).Top, 1234);
    EXPECT_TRUE(r.model.LastDrawnZone.empty());
}

}  // namespace

namespace {

// After a goal the puck moves along with the passer rather than with a new carrier. It overlaps
// his shape by a tenth of its width: on the right edge for shot side 1, on the left edge for side
// 2, where 0.9 of it lies outside. Its centre is level with that of the shape.
TEST(PostPlayMoves, PuckRidesBesideThePasserAfterAGoal) {
    for (int side : {1, 2}) {
        Rink r(0);
        r.game->flow.PlaySituation = Word::FaceoffCenter1;
        r.game->flow.PlayResult = Word::Goal;
        gamescreen::RinkGameExtras extras;
        extras.PasserMarker = 3;
        extras.ShotLineSide = side;
        for (int k = 1; k <= 12; ++k) {
            r.model.MarkerWasVisible[static_cast<std::size_t>(k)] = true;
            r.model.MarkerFromLeft[static_cast<std::size_t>(k)] = 500;
            r.model.MarkerFromTop[static_cast<std::size_t>(k)] = 500;
            // From 500, 500 to 2500, 1500 is about 2236 twips, well over the shortest way that
            // glides, so the assertion after the move can count on a glide.
            r.model.label(k).Left = 2500;
            r.model.label(k).Top = 1500;
        }
        gamescreen::MoveSkatersAfterPlay(r.model, {*r.game, nullptr, extras}, r.dice);
        ASSERT_TRUE(r.model.Glide.Active);
        EXPECT_EQ(r.model.PuckCarrierMarker, 0);  // a goal hands the puck to nobody
        gamescreen::GlideStep(r.model, 2);
        // The expected place is read from the shape after the step, since shape and puck move
        // together and both stand between start and destination at step 2.
        const auto& s = r.model.shape(3);
        const double P = r.model.Puck.Width;
        EXPECT_DOUBLE_EQ(r.model.Puck.Left, side == 1 ? s.Left + s.Width - 0.1 * P : s.Left - 0.9 * P);
        EXPECT_DOUBLE_EQ(r.model.Puck.Top + r.model.Puck.Height / 2, s.Top + s.Height / 2);
        EXPECT_EQ(r.model.Glide.EndPauseMs, 0);  // no pause after a faceoff
    }
}

}  // namespace

}  // namespace rink_placement_test

// Faceoff markers on the horizontal rink as they are drawn: every marker and its caption inside
// the picture at every faceoff spot, with short and with name captions, and the layout's own
// places kept wherever they fit; and a centre thrown out of the circle, whose stand-in the board
// drawn for the draw names at the dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/game/GameView.h"
#include "engine/participants/Participants.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/RinkMarkersFixture.h"

namespace faceoff_on_the_ice_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

constexpr double kW = 10080, kH = 4500;
constexpr int kNameCaptions = 4, kRatingCaptions = 0;

struct Faceoff {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    core::Dice dice{11};

    // `labelWidth`, when given, widens every label past the rink's own size for it.
    Faceoff(Word situation, int dot, int captionStyle, int taker, double width = kW, double height = kH,
            double labelWidth = 0) {
        model.settings.MarkerCaptionStyle = captionStyle;
        gamescreen::SizeRinkModel(model, width, height);
        if (labelWidth > 0)
            for (int k = 0; k <= gamescreen::kMarkers; ++k) model.label(k).Width = labelWidth;
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                const auto s = static_cast<std::size_t>(side), q = static_cast<std::size_t>(p);
                game->ice.OnIceSlots[s][q] = p;
                core::PlayerRecord& r = game->Sides.SidePlayers[s][q];
                r.ShortName = p % 2 == 0 ? "Åldervoss, Nørd" : "<b>Al Nordé & <i>";
                r.FirstName = "Zoë";
                r.LastName = "O'Brien, \"Jr\"";
                r.UniformNumber = std::to_string(p + 10);
            }
        game->flow.StrengthText = "5-5";
        game->flow.PlaySituation = situation;
        game->participants.FaceoffTakerPos[1] = taker;
        game->participants.FaceoffTakerPos[2] = taker;
        model.FaceoffDotSide = dot;
        gamescreen::RefreshRink(model, {*game, nullptr, {}}, {}, dice);
    }
};

// Whether a point of the picture lies on the drawn rink: inside the boards, whose corners are
// rounded with 28 of the rink's 200 by 85 feet.
bool onTheRink(double x, double y, double w, double h) {
    const double rx = 28.0 / 200 * w, ry = 28.0 / 85 * h;
    const double dx = std::max({0.0, rx - x, x - (w - rx)}) / rx;
    const double dy = std::max({0.0, ry - y, y - (h - ry)}) / ry;
    return x >= 0 && x <= w && y >= 0 && y <= h && dx * dx + dy * dy <= 1;
}

const Word kSpots[] = {Word::FaceoffCenter1,   Word::FaceoffCenter2,   Word::FaceoffNeutral11,
                       Word::FaceoffNeutral12, Word::FaceoffNeutral21, Word::FaceoffNeutral22,
                       Word::FaceoffDefense11, Word::FaceoffDefense12, Word::FaceoffDefense21,
                       Word::FaceoffDefense22};

TEST(FaceoffOnTheIce, EveryMarkerAndCaptionStaysInsideTheBoards) {
    // The picture follows the window; the captions keep their size, so a small picture is
    // where the shapes reach the side boards too.
    struct Size {
        double w, h;
    };
    for (const Size size : {Size{kW, kH}, Size{6300, 2800}, Size{19500, 8700}})
        for (const Word spot : kSpots)
            for (int dot : {1, 2})
                for (int captions : {kRatingCaptions, kNameCaptions})
                    for (int taker : {1, 2, 3}) {
                        const Faceoff f(spot, dot, captions, taker, size.w, size.h);
                        const std::string where =
                            std::to_string(size.w) + " " + std::string(engine::Text(spot)) + " dot " +
                            std::to_string(dot) + " captions " + std::to_string(captions) + " taker " +
                            std::to_string(taker) + " marker ";
                        int shown = 0;
                        for (int k = 1; k <= 12; ++k) {
                            const auto& l = f.model.label(k);
                            const auto& s = f.model.shape(k);
                            if (!l.Visible) continue;
                            ++shown;
                            // Each corner of the caption stands on the rink as it is drawn.
                            for (const double x : {l.Left, l.Left + l.Width})
                                for (const double y : {l.Top, l.Top + l.Height}) {
                                    EXPECT_TRUE(onTheRink(x, y, size.w, size.h))
                                        << where << k << " corner " << x << "," << y;
                                }
                            EXPECT_GE(std::min(l.Left, s.Left), 40) << where << k;
                            EXPECT_LE(std::max(l.Left + l.Width, s.Left + s.Width), size.w - 40)
                                << where << k;
                            EXPECT_GE(std::min(l.Top, s.Top), 20) << where << k;
                            EXPECT_LE(std::max(l.Top + l.Height, s.Top + s.Height), size.h - 20)
                                << where << k;
                            // The shape stays centred on its caption when a marker is moved back.
                            EXPECT_DOUBLE_EQ(s.Left + s.Width / 2, l.Left + l.Width / 2) << where << k;
                        }
                        EXPECT_EQ(shown, 12) << where;
                    }
}

// With short captions a faceoff's places beside the end dots would put a rating's ellipse on
// its goalie's or a defender's: no two markers shown meet, at any spot, dot, taker or size.
TEST(FaceoffOnTheIce, ShortCaptionMarkersStandApart) {
    struct Size {
        double w, h;
    };
    int met = 0;
    for (const Size size : {Size{kW, kH}, Size{6300, 2800}, Size{19500, 8700}})
        for (const Word spot : kSpots)
            for (int dot : {1, 2})
                for (int taker : {1, 2, 3}) {
                    const Faceoff f(spot, dot, kRatingCaptions, taker, size.w, size.h);
                    for (int a = 1; a <= 12; ++a)
                        for (int b = a + 1; b <= 12; ++b) {
                            if (!f.model.label(a).Visible || !f.model.label(b).Visible) continue;
                            if (pelvane::test::BoxesMeet(pelvane::test::MarkerBoxOf(f.model, a),
                                                         pelvane::test::MarkerBoxOf(f.model, b)) &&
                                ++met <= 5)
                                ADD_FAILURE() << size.w << " " << engine::Text(spot) << " dot " << dot
                                              << " taker " << taker << ": markers " << a << " and " << b;
                        }
                }
    EXPECT_EQ(met, 0);
}

TEST(FaceoffOnTheIce, PlacesThatFitAreKeptAndOnlyACrossingMarkerMoves) {
    // Name captions on this rink: Int(10080 x 1430 / 7364) x 0.35 = 684.95 wide, w = 685 in the
    // layouts, h = 210, the puck 120. A label of 1200 stands for any caption wider than that.
    const double h = 210, wide = 1200;
    struct Case {
        Word spot;
        int dot, marker;
        double left;  // in twips, or from the faceoff anchor below
        bool fromAnchor;
        double labelWidth = 0;
    };
    const Case cases[] = {
        // In the open ice the layout's places stand as they are: D1 = Round(0.34 x 10080).
        {Word::FaceoffCenter1, 1, 4, 3427, false},
        // Beside the end dots the name captions fit: L(8) + 0.5 w = anchor + h + 120 + 342.5 ...
        {Word::FaceoffDefense22, 2, 11, 672.5, true},
        // ... and L(2) - 2w = anchor - h - 3w.
        {Word::FaceoffNeutral11, 1, 5, -2265, true},
        // A wider caption beside the right end boards comes back to end at the margin...
        {Word::FaceoffDefense22, 2, 11, kW - 40 - wide, false, wide},
        // ...and beside the left end boards it starts at it.
        {Word::FaceoffNeutral11, 1, 5, 40, false, wide},
    };
    for (const Case& c : cases) {
        const Faceoff f(c.spot, c.dot, kNameCaptions, 2, kW, kH, c.labelWidth);
        const double want = c.fromAnchor ? f.model.FaceoffRefX + c.left : c.left;
        EXPECT_NEAR(f.model.label(c.marker).Left, want, 1e-9)
            << engine::Text(c.spot) << " marker " << c.marker << " width " << c.labelWidth;
    }
    // In a corner the rounded boards come first: the caption moves toward centre ice until its
    // outer corner stands on the rounded line drawn the margins (40 at the ends, 20 along the
    // sides) inside the boards, and no further.
    struct Corner {
        Word spot;
        int dot, marker;
        double labelWidth = 0;
    };
    const Corner corners[] = {
        {Word::FaceoffDefense22, 2, 7},       {Word::FaceoffDefense22, 2, 10},
        {Word::FaceoffDefense12, 2, 5},       {Word::FaceoffDefense11, 1, 4},
        {Word::FaceoffDefense22, 2, 8, wide}, {Word::FaceoffNeutral11, 1, 4, wide},
    };
    const double rx = 28.0 / 200 * kW, ry = 28.0 / 85 * kH, ax = rx - 40, ay = ry - 20;
    for (const Corner& c : corners) {
        const Faceoff f(c.spot, c.dot, kNameCaptions, 2, kW, kH, c.labelWidth);
        const auto& l = f.model.label(c.marker);
        const double x = std::min(l.Left, kW - (l.Left + l.Width));
        const double y = std::min(l.Top, kH - (l.Top + l.Height));
        const double u = (rx - x) / ax, v = (ry - y) / ay;
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-9)
            << engine::Text(c.spot) << " marker " << c.marker << " width " << c.labelWidth;
    }
    // A pushed marker keeps its row.
    const Faceoff f(Word::FaceoffDefense22, 2, kNameCaptions, 2);
    EXPECT_DOUBLE_EQ(f.model.label(10).Top, f.model.label(8).Top + 1.5 * h);
}

// A computer-coached home side keeps its lineup from the visitors while they choose theirs for
// a faceoff: its skaters' captions are empty, its goalie's is shown. Once the game is over
// nobody chooses, and the home captions read as the visitors' do.
TEST(FaceoffOnTheIce, TheHomeLineupIsHiddenOnlyWhileTheVisitorsChoose) {
    for (const bool over : {false, true}) {
        Faceoff f(Word::FaceoffCenter1, 1, kRatingCaptions, 2);
        f.game->Sides.SideControl[1] = "H";
        f.game->Sides.SideControl[2] = "C";
        f.game->flow.PuckSide = 1;
        f.game->flow.GameOver = over;
        for (int p = 1; p <= 6; ++p) {
            auto& player = f.game->Sides.SidePlayers[2][static_cast<std::size_t>(p)];
            player.OffenseRating = player.DefenseRating = 74;
        }
        f.game->Sides.SidePlayers[2][6].GoalieRating = 91;
        f.game->Sides.SidePlayers[2][6].PlaysGoal = 1;
        gamescreen::RefreshRink(f.model, {*f.game, nullptr, {}}, {}, f.dice);
        for (int k = 7; k <= 11; ++k) {
            EXPECT_EQ(f.model.label(k).Caption, over ? "7.4" : "") << over << " marker " << k;
            EXPECT_TRUE(f.model.label(k).Visible) << over << " marker " << k;
        }
        EXPECT_EQ(f.model.label(12).Caption, "9.1") << over;
    }
}

}  // namespace

}  // namespace faceoff_on_the_ice_test

namespace thrown_out_centre_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

using Captions = std::array<std::array<std::string, 4>, 3>;  // [side][forward position 1..3]

// The forwards' captions of the board drawn for the game as it stands.
Captions forwardCaptions(const engine::Game& game) {
    RinkModel m;
    m.settings.RinkOrientation = 1;
    gamescreen::SizeRinkModel(m, 4500, 10500);
    gamescreen::RinkGameExtras extras;
    extras.ResolvingPlay = true;  // the home lineup is no secret once the draw is taken
    gamescreen::DisplayPlayerMarkers(m, {game, nullptr, extras});
    Captions c;
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 3; ++p)
            c[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] =
                m.label(RinkModel::Marker(side, p)).Caption;
    return c;
}

// The game window's redraw from inside the draw, once the removal has been told.
class BoardView : public engine::NullGameView {
public:
    void RefreshGameScreen(const engine::Game& game) override {
        const int n = game.pbp.PbpLineCount;
        if (n < 2 || !game.pbp.PbpLines[static_cast<std::size_t>(n - 1)].ends_with(" will take the draw"))
            return;
        ++redraws;
        faceoffShown = engine::IsFaceoff(game.flow.PlaySituation);
        captions = forwardCaptions(game);
    }
    int redraws = 0;
    bool faceoffShown = false;
    Captions captions;
};

TEST(ThrownOutCentre, TheWingerWhoTakesTheDrawIsNamedAtTheDotUntilTheBoardLeavesTheFaceoff) {
    pelvane::test::DriverFixture fx;
    engine::Game& g = *fx.game;
    BoardView view;
    engine::GameContext ctx{g, fx.league, *fx.era, fx.dice, fx.services, view, fx.wait};
    g.energy.GameIceSeconds[1][19] = g.energy.GameIceSeconds[2][19] = 300;  // no goalie to announce
    g.modes.FastMode = 0;                                                   // the game is shown
    namespace mk = pelvane::test::markup;
    // Side 1's right wing outrates his left wing and steps in; side 2's left wing does (a tie).
    g.Sides.SidePlayers[1][3].FaceoffRating = 7;
    for (int side = 1; side <= 2; ++side) {
        g.Sides.SidePlayers[side][1].ShortName = mk::kFirst2 + " " + mk::kLast2;
        g.Sides.SidePlayers[side][2].ShortName = "\xC5ldervoss, N\xF8rd";
        g.Sides.SidePlayers[side][3].ShortName = mk::kFirst1 + " O'Brien";
    }

    g.flow.PlaySituation = Word::FaceoffNeutral12;
    const Captions ordinary = forwardCaptions(g);
    // The captions hold the first fourteen characters of the short names.
    ASSERT_TRUE(ordinary[1][2].starts_with("\xC5ldervoss, N\xF8r"));
    ASSERT_TRUE(ordinary[1][3].starts_with(mk::kFirst1 + " O'Brien"));
    ASSERT_TRUE(ordinary[2][1].starts_with(mk::kFirst2 + " Nord\xE9 &"));

    std::array<bool, 3> seen{};
    for (int i = 0; i < 5000 && !(seen[1] && seen[2]); ++i) {
        g.flow.PlaySituation = Word::FaceoffNeutral12;
        g.clock.PeriodSecondsLeft = 600;
        const int before = view.redraws;
        engine::ResolveFaceoff(ctx);
        if (view.redraws == before) continue;
        const int r = g.pbp.PbpLines[1] == g.Sides.SlotNames[1][2] + " is removed from the circle" ? 1 : 2;
        const int standIn = r == 1 ? 3 : 1;
        const int o = 3 - r;
        seen[static_cast<std::size_t>(r)] = true;
        SCOPED_TRACE("side " + std::to_string(r));
        EXPECT_TRUE(view.faceoffShown);
        const auto& shown = view.captions;
        // At the dot his stand-in, at the stand-in's place the centre; the other wing stays.
        EXPECT_EQ(shown[r][2], ordinary[r][standIn]);
        EXPECT_EQ(shown[r][standIn], ordinary[r][2]);
        EXPECT_EQ(shown[r][4 - standIn], ordinary[r][4 - standIn]);
        // The other side's centre takes his draw.
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(shown[o][p], ordinary[o][p]) << p;
        // Once the draw is taken every player is named at his own place again: on the board of
        // the winner's first play and on the next faceoff's board before its draw.
        EXPECT_EQ(forwardCaptions(g)[r][2], ordinary[r][2]);
        g.flow.PlaySituation = Word::FaceoffNeutral12;
        EXPECT_EQ(forwardCaptions(g), ordinary);
    }
    EXPECT_TRUE(seen[1]);
    EXPECT_TRUE(seen[2]);
}

}  // namespace

}  // namespace thrown_out_centre_test

#pragma once
// A bare game for the rink's marker routines: every position held by a player with the markup
// names, every marker placed far from the others and shown, side 1 with the puck.
#include <algorithm>
#include <memory>
#include <string>

#include "core/league/League.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "tests/support/MarkupNames.h"

namespace pelvane::test {

inline std::size_t markerIndex(int i) { return static_cast<std::size_t>(i); }

// What a marker covers on the picture, its caption and its shape together, worked out here
// apart from the rink's own routines so a sweep checks them rather than repeats them.
struct MarkerBox {
    double left, top, right, bottom;
};
inline MarkerBox MarkerBoxOf(const gamescreen::RinkModel& m, int k) {
    const auto& l = m.label(k);
    const auto& s = m.shape(k);
    return {std::min(l.Left, s.Left), std::min(l.Top, s.Top), std::max(l.Left + l.Width, s.Left + s.Width),
            std::max(l.Top + l.Height, s.Top + s.Height)};
}
inline bool BoxesMeet(const MarkerBox& a, const MarkerBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every position of both sides held by a player with the markup names (Windows-1252), each
// skater a tenth of offence better than the one before, as the marker sweeps place them.
inline void PutMarkupPlayersOnIce(engine::Game& game) {
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 6; ++p) {
            game.ice.OnIceSlots[markerIndex(side)][markerIndex(p)] = p;
            core::PlayerRecord& r = game.Sides.SidePlayers[markerIndex(side)][markerIndex(p)];
            r.ShortName = p % 2 == 0 ? "\xC5ldervoss, N\xF8rd" : "<b>Al Nord\xE9 & <i>";
            r.FirstName = "Zo\xEB";
            r.LastName = "O'Brien, \"Jr\"";
            r.OffenseRating = static_cast<std::uint8_t>(60 + p);
            r.DefenseRating = 55;
            r.GoalieRating = 90;
            r.UniformNumber = std::to_string(p + 10);
        }
}

// On a picture of the view's size, every position held, every marker far apart.
struct Markers {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    gamescreen::RinkModel model;
    gamescreen::RinkGameExtras extras;
    const core::League* league = nullptr;

    explicit Markers(int orientation) {
        model.settings.RinkOrientation = orientation;
        gamescreen::SizeRinkModel(model, orientation == 1 ? 4500 : 10080, orientation == 1 ? 10500 : 4500);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                game->ice.OnIceSlots[markerIndex(side)][markerIndex(p)] = p;
                core::PlayerRecord& r = game->Sides.SidePlayers[markerIndex(side)][markerIndex(p)];
                r.ShortName = "S" + std::to_string(side * 10 + p);
                r.FirstName = pelvane::test::markup::kFirst1;
                r.LastName = pelvane::test::markup::kLast1;
                r.OffenseRating = 71;
                r.DefenseRating = 62;
                r.GoalieRating = 93;
                const int k = gamescreen::RinkModel::Marker(side, p);
                model.label(k).Left = 300.0 * k + 20;
                model.label(k).Top = 700.0 * k;
                model.label(k).Visible = true;
            }
        game->flow.PuckSide = 1;
        game->flow.DefendingSide = 2;
    }
    gamescreen::RinkInputs in() const { return {*game, league, extras}; }
    void draw() { gamescreen::DisplayPlayerMarkers(model, in()); }
    // Every marker but these two stands at the board, out of the overlap test's reach.
    void onlyNear(int a, int b) {
        for (int k = 1; k <= 12; ++k)
            if (k != a && k != b) model.label(k).Left = 5;
    }
    double w() const { return model.label(1).Width; }
    double h() const { return model.label(1).Height; }
};

}  // namespace pelvane::test

// The opening lines of a game: the welcome, in the playoffs the game of the series, the two
// teams, and what is at stake in the series. A narrator who speaks the full play-by-play makes
// his own welcome instead.
#include "core/records/PlayoffFile.h"
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
#include "platform/Text.h"

namespace engine {

using namespace participants;

namespace {

// The reference points into the shared line table, so each caller finishes its text before asking
// for the next line. Clearing drops whatever the slot held before.
std::string& openingAddLine(Game& g) {
    std::string& text = g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())];
    text.clear();
    return text;
}

// Sixteen bytes hold any 32-bit int with sign and terminator; a failed conversion appends nothing.
void openingAppendNumber(std::string& s, int v) {
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%d", v);
    s.append(buf, static_cast<std::size_t>(n > 0 ? n : 0));
}

// An index outside the team table gives an empty name instead of a bad read. The result is a view
// of the league's own text.
std::string_view teamNameOf(const GameContext& ctx, int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Teams.size()) return {};
    return platform::TrimSpacesView(ctx.league.Teams[static_cast<std::size_t>(team)].City);
}

}  // namespace

void AnnounceGameStart(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    // Returns before any line is claimed or die rolled, so this path leaves the dice sequence
    // untouched.
    if (ctx.setup != nullptr && ctx.setup->NarratorFullPbp == 1 && ctx.setup->NarratorOn == 1 &&
        g.modes.FastMode == 0)
        return;
    const std::string_view arena =
        platform::TrimSpacesView(ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[2])].Arena);
    // An arena name under five characters after trimming counts as missing, and one general line
    // replaces the two.
    if (arena.size() >= 5) {
        std::string& text = openingAddLine(g);
        text = "welcome to ";
        text += arena;
        openingAddLine(g) = "for tonight's game";
    } else {
        openingAddLine(g) = "welcome to tonight's game";
    }
    // Only a series number from 1 to 15 may index the playoff arrays; otherwise the counts below
    // stay 0 and unread.
    const bool playoff = g.Sides.PlayoffGame && g.start.PlayoffSeries >= 1 && g.start.PlayoffSeries <= 15;
    int w1 = 0, w2 = 0, game = 0, needed = 0, last = 0, round = 0;
    const core::PlayoffRecord& po = ctx.league.Playoffs;
    const auto s = static_cast<std::size_t>(g.start.PlayoffSeries);
    if (playoff) {
        round = core::PlayoffRecord::RoundOf(g.start.PlayoffSeries);
        w1 = po.SeriesVisitorWins[s];
        w2 = po.SeriesHomeWins[s];
        // With wins at 2-1 this is game 4; with 4 wins needed, the last possible game is 2 * 4 - 1
        // = 7.
        game = w1 + w2 + 1;
        needed = po.WinsNeeded[static_cast<std::size_t>(round)];
        last = 2 * needed - 1;
        const int d = dice.RollDie(10);
        std::string& text = openingAddLine(g);
        text = d <= 3 ? "for game " : (d <= 6 ? "it's game " : "game ");
        openingAppendNumber(text, game);
        if (game == last) text += '!';
    }
    {
        std::string& text = openingAddLine(g);
        text = "between ";
        text += teamNameOf(ctx, g.Sides.SideTeam[1]);
        text += " and ";
        text += teamNameOf(ctx, g.Sides.SideTeam[2]);
    }
    if (playoff) {
        if (round == 4 && game == last)
            openingAddLine(g) =
                dice.RollDie(10) <= 2 ? "the cup is on the line!" : "this one is for the championship!";
        int k = 0;
        // Finds a side one win from taking the series: with 4 needed, 3-1 gives k = 1, 1-3 gives
        // 2, and 2-1 or 3-3 gives 0.
        if (w1 != w2 && game < last) k = w1 == needed - 1 ? 1 : (w2 == needed - 1 ? 2 : 0);
        // Names come from the series record, not from tonight's sides, so that they match w1 and
        // w2.
        const std::string_view team1 = teamNameOf(ctx, po.SeriesVisitor[s]);
        const std::string_view team2 = teamNameOf(ctx, po.SeriesHome[s]);
        if (k != 0) {
            const std::string_view x = k == 1 ? team1 : team2;
            const std::string_view y = k == 1 ? team2 : team1;
            // One roll picks the wording: 10% send home, 30% one win away, 20% facing elimination,
            // 40% can eliminate.
            const int d = dice.RollDie(10);
            std::string& text = openingAddLine(g);
            if (d == 1) {
                text = x;
                text += " can send ";
                text += y;
                text += " home";
            } else if (d <= 4) {
                text = x;
                text += " is one win from moving on";
            } else if (d <= 6) {
                text = y;
                text += " is a loss away from elimination";
            } else {
                text = x;
                text += " can eliminate ";
                text += y;
            }
        } else if (game > 1 && (w1 == w2 || game < last)) {
            // Reached from game 2 on when neither side alone is one win away. A 3-3 series still
            // gets its tied line here, after any championship line.
            std::string& text = openingAddLine(g);
            if (w1 == w2) {
                text = "all tied at ";
                openingAppendNumber(text, w1);
            } else {
                // The leader's wins go first, so 1-2 reads as the second team leading 2-1.
                text = w1 > w2 ? team1 : team2;
                text += " leads the series ";
                openingAppendNumber(text, w1 > w2 ? w1 : w2);
                text += '-';
                openingAppendNumber(text, w1 > w2 ? w2 : w1);
            }
        }
    }
    openingAddLine(g) = "..";
}

}  // namespace engine

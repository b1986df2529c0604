#include "engine/clock/GameEnd.h"

#include <string>
#include <string_view>

#include "core/records/PlayoffFile.h"
#include "engine/clock/ClockService.h"
#include "engine/clock/GameClock.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace engine {

using namespace play;

namespace {

constexpr std::string_view kGameOver = "Game Over";
constexpr int kGameOverCue = 10;       // the sound cue of the "Game Over" line
constexpr int kHomeWinCue = 99;        // the same line after a home win: the home team's own sound
constexpr int kSavesWorthTelling = 5;  // a star's saves are told above this many

std::string_view teamNameOf(const GameContext& ctx, int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= ctx.league.Teams.size()) return {};
    return platform::TrimSpacesView(ctx.league.Teams[static_cast<std::size_t>(team)].City);
}

std::string_view sideName(const GameContext& ctx, int side) {
    return platform::TrimSpacesView(SideTeamRecord(ctx, side).City);
}

// Side 2 when it has more goals than side 1, the shootout's goals counted; else side 1.
int winningSide(const Game& g) {
    const auto& goals = g.score.SideScores;
    const auto& shootout = g.flow.ShootoutGoals;
    return goals[1] + shootout[1] < goals[2] + shootout[2] ? 2 : 1;
}

// " <team> <number> , " with the number's leading blank, as the narrator's texts write numbers.
void appendSideNumber(std::string& spoken, std::string_view team, int number) {
    spoken.append(" ").append(team).append(" ").append(platform::NumText(number)).append(" , ");
}

void appendStar(const GameContext& ctx, std::string& spoken, int star) {
    const Game& g = ctx.game;
    const int side = g.control.StarSides[static_cast<std::size_t>(star)];
    const int slot = g.control.StarSlots[static_cast<std::size_t>(star)];
    if (!ValidSide(side) || !ValidSlot(slot)) return;  // no player earned this star
    static constexpr std::string_view kOrder[] = {"", " first star, ", " second star, ", " and third star, "};
    const core::PlayerRecord& p = Player(g, side, slot);
    spoken.append(kOrder[star]);
    spoken.append(platform::TrimSpacesView(p.FirstName))
        .append(" ")
        .append(platform::TrimSpacesView(p.LastName));
    spoken.append(" of ").append(sideName(ctx, side)).append(" ");
    const core::StatBlockRecord& game = p.stats(3);
    const int goals = game.Goals;
    const int assists = game.Assists;
    if (goals > 0 || assists > 0) {
        spoken.append(" with ");
        if (goals == 1) spoken.append(" one goal ");
        if (goals > 1) spoken.append(platform::NumText(goals)).append(" goals ");
        if (goals > 0 && assists > 0) spoken.append(" and ");
        if (assists == 1) spoken.append(" one assist ");
        if (assists > 1) spoken.append(platform::NumText(assists)).append(" assists ");
    }
    const int saves = game.Saves;
    if (saves > kSavesWorthTelling) {
        spoken.append(" with ").append(platform::NumText(saves)).append(" saves ");
        const int great = p.GreatSaves[core::PlayerRecord::pairIndex(3)];
        if (great == 1) spoken.append(" and one great save ");
        if (great > 1) spoken.append(" and ").append(platform::NumText(great)).append(" great saves ");
    }
    spoken.append(" , ");
}

}  // namespace

void AddGameOverLine(GameContext& ctx, bool tieStandsAsFinal) {
    Game& g = ctx.game;
    const auto n = static_cast<std::size_t>(g.pbp.NewPbpLine());
    g.pbp.PbpLines[n] = kGameOver;
    g.pbp.PbpClockNoteFlags[n] = 1;
    // The line belongs to neither side; a film frame taken before the end is announced must not
    // read the side a line of an earlier play left in this slot.
    g.pbp.PbpLineSides[n] = 0;
    const auto& goals = g.score.SideScores;
    std::string& spoken = g.narration.SpokenScoreSummary;
    if (goals[1] == goals[2]) {
        spoken = " at the end of regulation , the score , ";
        if (g.clock.CurrentPeriod > RegulationPeriods(ctx)) spoken = " at the end of overtime , the score , ";
        if (tieStandsAsFinal && !g.Sides.PlayoffGame && ctx.rules().OvertimeLength == 0)
            spoken = " the final score , ";
    } else {
        spoken = " the final score , ";
    }
    // The shootout's winner is given one goal more; level shootout goals count for side 2.
    auto& bonus = g.narration.ShootoutBonus;
    bonus = {};
    const auto& shootout = g.flow.ShootoutGoals;
    if (shootout[1] > 0 || shootout[2] > 0) bonus[shootout[1] > shootout[2] ? 1 : 2] = 1;
    const int winner = winningSide(g);
    const int loser = OtherSide(winner);
    appendSideNumber(spoken, sideName(ctx, winner), bonus[winner] + goals[winner]);
    appendSideNumber(spoken, sideName(ctx, loser), bonus[loser] + goals[loser]);
}

void AnnounceGameEnd(GameContext& ctx) {
    Game& g = ctx.game;
    // The period's end may have told the end of the game already, with its own spoken score.
    if (g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)] != kGameOver) AddGameOverLine(ctx, true);
    const auto last = static_cast<std::size_t>(g.pbp.PbpLineCount);
    g.pbp.PbpLineKinds[last] = g.score.SideScores[1] < g.score.SideScores[2] ? kHomeWinCue : kGameOverCue;
    g.pbp.PbpLineSides[last] = 0;
    std::string& spoken = g.narration.SpokenScoreSummary;
    spoken.append(" shots on goal in the game , ");
    for (int side = 1; side <= 2; ++side)
        appendSideNumber(spoken, sideName(ctx, side), g.endStage.SideShots[side]);
    spoken.append(" The stars of the game, ");
    for (int star = 1; star <= 3; ++star) appendStar(ctx, spoken, star);
    if (g.Sides.PlayoffGame) DescribeSeriesStatus(ctx);
    ctx.presenter.ShowPlayResult(ctx);
}

void DescribeSeriesStatus(GameContext& ctx) {
    Game& g = ctx.game;
    const int s = g.start.PlayoffSeries;
    if (s < 1 || s > 15) return;  // not a game of the bracket
    const auto si = static_cast<std::size_t>(s);
    const core::PlayoffRecord& po = ctx.league.Playoffs;
    const int round = core::PlayoffRecord::RoundOf(s);
    const int winner = winningSide(g);
    // The wins as they stood before this game, and this game's win for its winner.
    int opponentWins = po.SeriesVisitorWins[si];
    int homeIceWins = po.SeriesHomeWins[si];
    int& winnerWins = g.Sides.SideTeam[winner] == po.SeriesVisitor[si] ? opponentWins : homeIceWins;
    ++winnerWins;
    const int need = po.WinsNeeded[static_cast<std::size_t>(round)];
    const std::string_view winnerName = sideName(ctx, winner);

    std::string& line = g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())];
    bool told = false;
    if (homeIceWins == opponentWins) {
        line = "the series is tied at " + std::to_string(homeIceWins);
        if (homeIceWins == need - 1) line += "!";
        told = true;
    }
    if (homeIceWins != opponentWins && winnerWins == need - 1) {
        line.assign(winnerName).append(" is one win away");
        if (round == 4) line.append(" from the Cup");
        line.append("!");
        told = true;
    }
    if (winnerWins == need) {
        const int d = ctx.dice.RollDie(10);
        line.assign(winnerName);
        if (round == 4)
            line.append(d <= 4 ? " wins the Championship!" : " wins the Cup!");
        else
            line.append(d <= 4 ? " wins the series!" : " moves on!");
        told = true;
    }
    if (told) return;
    const bool homeIceLeads = homeIceWins > opponentWins;
    line.assign(teamNameOf(ctx, homeIceLeads ? po.SeriesHome[si] : po.SeriesVisitor[si]));
    line.append(" leads the series ");
    line.append(std::to_string(homeIceLeads ? homeIceWins : opponentWins)).append("-");
    line.append(std::to_string(homeIceLeads ? opponentWins : homeIceWins));
}

void EndGame(GameContext& ctx, ClockService& seam) {
    Game& g = ctx.game;
    if (!g.flow.GameOver || g.start.GameEnded) return;
    // Marked first: nothing the presentation or the posting runs can end the game again.
    g.start.GameEnded = true;
    seam.PickThreeStars(ctx);
    // A game decided in a shootout was told by the shootout's last attempt.
    if (g.flow.ShootoutRound < 2) AnnounceGameEnd(ctx);
    seam.PostGame(ctx);
    if (g.start.NetHost) ctx.network.SendGameUpdate(ctx);
    if (g.modes.FastMode != 0) return;
    ctx.view.ShowFinalClock(g);
    // A playoff game played behind the playoff window ends without the box.
    if (!g.Sides.PlayoffGame || ctx.view.IsGameScreenVisible()) {
        ctx.view.ShowGameOverMessage();
        g.modes.ZoomReached = false;
    }
}

}  // namespace engine

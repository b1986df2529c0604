/*
 * Paints the team section of the box score as six blocks from top to bottom, adding labels to the
 * list held by BoxPaint. The numbers of the first two blocks come from the stored game, while the
 * stars, notables, winning goal and injuries are cut by column from the lines of the text box
 * score. The blocks share the running top, and many cells are placed relative to the last label
 * taken, so the order of the calls decides the layout. BoxTeamStatValues must return its values in
 * the order of the row captions in BoxTeamTotals.
 */
#include "reports/BoxTeamTotals.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/BoxPenalties.h"

namespace reports {

namespace {

using platform::LabelAlignment;
using platform::RoundHalfEven;

// The highest period read from ShotsByPeriod; it bounds the count loop whatever CurrentPeriod
// holds.
constexpr int kStoredShotPeriods = 20;

// Halves go to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102.
int rounded(double x) { return static_cast<int>(RoundHalfEven(x)); }

std::string text(int n) { return std::to_string(n); }

void white(platform::LabelItem& item) {
    item.backColor = platform::colours::White;
    item.foreColor = platform::colours::Black;
}

}  // namespace

std::string AttackTimeText(int seconds) {
    const long long m = platform::IntPart(seconds / 60.0);
    // For 605 seconds m is 10 and r is 605 - 600 = 5, which needs the added zero to read "10:05".
    const long long r = seconds - 60 * m;
    const std::string minutes = m < 1 ? "0:" : std::to_string(m) + ":";
    if (r == 0) return minutes + "00";
    if (r < 10) return minutes + "0" + std::to_string(r);
    return minutes + std::to_string(r);
}

// The game's arrays are indexed by side number, so s must be 1 or 2; 3 - s is then the opponent.
std::vector<std::string> BoxTeamStatValues(const season::StoredGame& g, int s) {
    const auto i = static_cast<std::size_t>(s);
    const auto o = static_cast<std::size_t>(3 - s);
    int faceoffs = g.FaceoffsWon[1] + g.FaceoffsWon[2];
    // Without a face-off the divisor becomes 1 and the share prints as 0.0; 30 wins against 20
    // give 30 / 50 * 100 = 60.0.
    if (faceoffs == 0) faceoffs = 1;
    return {text(g.ShotsOnGoal[i]), text(g.FaceoffsWon[i]),
            platform::FormatNumber(static_cast<double>(g.FaceoffsWon[i]) / faceoffs * 100, "##0.0"),
            text(g.TeamHits[i]), text(g.TeamBlocks[i]), text(g.MissedShots[i]),
            // The other side's blocks are this side's blocked attempts.
            text(g.MissedShots[i] + g.ShotsOnGoal[i] + g.TeamBlocks[o]), text(g.ScoringChances[i]),
            text(g.TeamPenaltyMinutes[i]), text(g.PowerPlayGoals[i]) + "-" + text(g.PowerPlayChances[i]),
            AttackTimeText(g.TimeOfAttack[i])};
}

void BoxTeamTotals(BoxPaint& p) {
    static const season::StoredGame kNoGame{};
    // Without a stored game a default one stands in, so the grid and table are still painted; the
    // blocks cut from the text lines do not need it.
    const season::StoredGame& g = p.data->game ? *p.data->game : kNoGame;
    const double W = p.W;
    const auto& teams = p.data->teams;

    // Block 1: shots on goal by period.
    *p.columnLeft = rounded(p.gridLeft + 100);
    p.left = *p.columnLeft;
    const int P = g.CurrentPeriod;
    // At least three headings are painted and at most nine: period 2 still gives SOG 1 to SOG 3,
    // period 5 gives SOG 1 to SOG 5.
    for (int n = 1; n <= std::max(3, std::min(P, 9)); ++n) {
        platform::LabelItem& head = n == 1 ? p.cell(p.left, 0.05, "SOG 1", LabelAlignment::Center)
                                           : p.next(0.05, "SOG " + text(n), LabelAlignment::Center);
        p.header(head);
    }
    for (int side = 1; side <= 2; ++side) {
        p.top = rounded(p.top + p.rowHeight);
        const BoxTeam& t = teams[static_cast<std::size_t>(side - 1)];
        std::string name = t.Name;
        // Brings the name to exactly 20 characters, padding a short one and cutting a long one.
        name.resize(20, ' ');
        // The name cell ends one gap before columnLeft, where the first heading starts; the counts
        // are then chained to its right.
        platform::LabelItem& team =
            p.cell(*p.columnLeft - 0.11 * W - p.gap, 0.11, " " + name, LabelAlignment::Left);
        team.backColor = side == 1 ? t.RoadBack : t.HomeBack;
        team.foreColor = side == 1 ? t.RoadFore : t.HomeFore;
        for (int period = 1; period <= std::min(P, kStoredShotPeriods); ++period)
            p.next(0.05,
                   text(g.ShotsByPeriod[static_cast<std::size_t>(period)][static_cast<std::size_t>(side)]),
                   LabelAlignment::Center);
    }

    // Block 2: the statistics table.
    p.top = rounded(p.top + 1.5 * p.rowHeight);
    const int L1 = rounded(0.48 * W);
    const int L2 = rounded(L1 + 0.06 * W + p.gap);
    // The home cell is taken before the visitors' so that last() is the visitors' cell below, from
    // which the top of the rows and the caption column are measured. With W 14678 and gap 45, L1
    // is 7045 and L2 is 7971.
    p.cell(L2, 0.06, platform::TrimSpaces(teams[1].Abbreviation), LabelAlignment::Center);
    p.highlight(2);
    p.cell(L1, 0.06, platform::TrimSpaces(teams[0].Abbreviation), LabelAlignment::Center);
    p.highlight(1);
    const int T1 = rounded(p.last().top + p.rowHeight);
    const int captionLeft = rounded(p.last().left - 0.13 * W - p.gap);
    static const char* kCaptions[] = {
        " SOG", " FOW", " FO%", " Hits", " Blocks", " Missed Net", " Shot Attempts", " Scoring Chances",
        " PIM", " PP",  " TOA"};
    p.top = T1;
    for (const char* caption : kCaptions) {
        p.header(p.cell(captionLeft, 0.13, caption, LabelAlignment::Left));
        p.top = rounded(p.top + p.rowHeight);
    }
    for (int side = 1; side <= 2; ++side) {
        p.top = T1;
        // On the second pass the last label is the visitors' bottom value, so the home column
        // starts one cell and one gap to its right.
        const int left = side == 1 ? L1 : rounded(p.last().left + p.last().width + p.gap);
        for (const std::string& value : BoxTeamStatValues(g, side)) {
            white(p.cell(left, 0.06, value, LabelAlignment::Center));
            p.top = rounded(p.top + p.rowHeight);
        }
    }

    // Block 3: the three stars.
    for (int n = 1; n <= 3; ++n) {
        // The row is used up even when no line names this star, which keeps the blocks below in
        // place.
        p.top = rounded(p.top + p.rowHeight);
        p.left = rounded(0.25 * W);
        const std::string word = "Star " + text(n);
        for (int i = 1; i <= p.lineCount(); ++i) {
            const std::string& l = p.line(i);
            if (!StartsWithTrimmed(l, word)) continue;
            p.header(p.cell(rounded(0.25 * W), 0.08, " Star " + text(n), LabelAlignment::Center));
            // Cut positions count from 1 and include both ends, so 9 to 11 is a three-character
            // team abbreviation.
            white(p.next(0.035, " " + CutTrim(l, 9, 11), LabelAlignment::Center));
            MatchBoxTeamCell(p);
            white(p.next(0.25, " " + CutTrim(l, 12, 46), LabelAlignment::Left));
        }
    }

    // Block 4: notables, the visitors' line and the home line under it.
    for (int i = 1; i <= p.lineCount(); ++i) {
        if (!StartsWithTrimmed(p.line(i), "Notables")) continue;
        p.left = rounded(0.25 * W);
        p.top = rounded(p.top + 1.5 * p.rowHeight);
        p.header(p.cell(p.left, 0.08, "Notables", LabelAlignment::Center));
        white(p.next(0.035, " " + CutTrim(p.line(i), 11, 13), LabelAlignment::Center));
        *p.totalsLeft = p.last().left;
        MatchBoxTeamCell(p);
        white(p.next(0.62, " " + CutTrim(p.line(i), 15, 113), LabelAlignment::Left));
        p.top = rounded(p.top + p.rowHeight);
        // The home line is the one after "Notables" and has no heading of its own, so its team
        // cell goes to the left edge saved in totalsLeft. If "Notables" is the last line, line(i +
        // 1) is empty and the cells hold a single blank.
        white(p.cell(*p.totalsLeft, 0.035, " " + CutTrim(p.line(i + 1), 11, 13), LabelAlignment::Center));
        MatchBoxTeamCell(p);
        white(p.next(0.62, " " + CutTrim(p.line(i + 1), 15, 113), LabelAlignment::Left));
    }

    // Block 5: the game-winning goal.
    for (int i = 1; i <= p.lineCount(); ++i) {
        // Without a GWG line this block takes no height, unlike the injuries block.
        if (!StartsWithTrimmed(p.line(i), "GWG")) continue;
        p.left = rounded(0.33 * W);
        p.top = rounded(p.top + 1.5 * p.rowHeight);
        p.header(p.cell(p.left, 0.04, "GWG", LabelAlignment::Center));
        white(p.next(0.16, " " + CutTrim(p.line(i), 5, 103), LabelAlignment::Left));
    }

    // Block 6: injuries, always with its header.
    p.left = rounded(0.25 * W);
    p.top = rounded(p.top + 1.5 * p.rowHeight);
    p.header(p.cell(p.left, 0.08, " Injuries ", LabelAlignment::Left));
    // Each matching line is chained to the right of the header on the same row.
    for (int i = 1; i <= p.lineCount(); ++i)
        if (StartsWithTrimmed(p.line(i), "Injuries"))
            white(p.next(0.6, " " + CutTrim(p.line(i), 11, 70), LabelAlignment::Left));
    p.top = rounded(p.top + 1.5 * p.rowHeight);
}

}  // namespace reports

/*
 * Repaints the scoring lines of the text box score as rows of cells and adds a shootout table when
 * the stored game has shootout goals. The goal rows come from the text alone, while the stored
 * game decides whether they and the shootout appear. MatchBoxTeamCell colours the label painted
 * last, so it is called straight after each team cell.
 */
#include "reports/BoxScoring.h"

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/BoxPenalties.h"

namespace reports {

namespace {

using platform::LabelAlignment;
using platform::TrimSpaces;

// Gives the first line that starts with the word once trimmed, 1-based, or 0 when there is none.
int findLine(const BoxPaint& p, const std::string& word) {
    for (int i = 1; i <= p.lineCount(); ++i)
        if (StartsWithTrimmed(p.line(i), word)) return i;
    return 0;
}

}  // namespace

void BoxScoreScoring(BoxPaint& p) {
    const double W = p.W;
    *p.columnLeft = static_cast<double>(platform::RoundHalfEven(0.19 * W));
    p.left = *p.columnLeft;
    p.sectionLine = findLine(p, "Scoring");
    p.header(p.cell(p.left, 0.12, " Scoring Summary", LabelAlignment::Left));
    p.top = static_cast<int>(platform::RoundHalfEven(p.top + 1.15 * p.rowHeight));

    p.header(p.cell(p.left, 0.03, "Per", LabelAlignment::Center));
    p.header(p.next(0.04, "Time", LabelAlignment::Center));
    p.header(p.next(0.03, "Str", LabelAlignment::Center));
    p.header(p.next(0.045, " Team", LabelAlignment::Center));
    p.header(p.next(0.45, " Scoring", LabelAlignment::Left));

    const season::StoredGame* game = p.data->game ? &*p.data->game : nullptr;
    // Without the stored game (a game still being played) the text alone decides.
    const bool rows =
        p.sectionLine != 0 &&
        (!game || (!game->ScoringSummaryLines.empty() && game->SideScores[1] + game->SideScores[2] >= 1));
    // With a stored game that has no goals or no summary lines, the section stops at its captions
    // even if the text has a Scoring heading.
    if (rows) {
        bool first = true;
        for (int i = p.sectionLine + 2; i <= p.lineCount(); ++i) {
            // The line directly before the Penalty heading is taken as the separator, not as a
            // goal.
            if (StartsWithTrimmed(p.line(i + 1), "Penalty") || p.line(i).size() < 3) break;
            // The step down from the caption row happens only once a goal row is certain, so an
            // empty list leaves the running top on the captions.
            if (first) p.down(1);
            first = false;
            const std::string& l = p.line(i);
            p.cell(*p.columnLeft, 0.03, CutTrim(l, 1, 2), LabelAlignment::Center);
            p.next(0.04, CutTrim(l, 4, 10) + " ", LabelAlignment::Right);
            p.next(0.03, CutTrim(l, 9, 12), LabelAlignment::Center);
            p.next(0.045, CutTrim(l, 14, 17) + " ", LabelAlignment::Center);
            MatchBoxTeamCell(p);
            p.next(0.45, " " + CutTrim(l, 18, 83), LabelAlignment::Left);
            p.down(1);
        }
    }

    // Without a stored game no shootout is painted, whatever the text holds.
    if (!game || (game->ShootoutGoals[1] == 0 && game->ShootoutGoals[2] == 0)) return;
    p.left = *p.columnLeft;
    p.down(1);
    p.header(p.cell(p.left, 0.07, " Shootout", LabelAlignment::Center));
    for (int side = 1; side <= 2; ++side) {
        const BoxTeam& t = p.data->teams[static_cast<std::size_t>(side - 1)];
        p.next(
            0.1,
            " " + TrimSpaces(t.Name) + platform::NumText(game->ShootoutGoals[static_cast<std::size_t>(side)]),
            LabelAlignment::Center);
        p.currentSide = side;
        p.highlight(side);
    }
    p.top = static_cast<int>(platform::RoundHalfEven(p.top + 1.25 * p.rowHeight));
    const int shooter = findLine(p, "Shooter");
    // The attempts begin on the line after the Shooter heading, and sectionLine now points there
    // instead of at the scoring section.
    p.sectionLine = shooter == 0 ? 0 : shooter + 1;
    if (shooter == 0) return;
    for (int i = p.sectionLine; i <= p.lineCount(); ++i) {
        const std::string& l = p.line(i);
        if (TrimSpaces(l).size() < 3) break;
        platform::LabelItem& team = p.cell(*p.columnLeft, 0.04, " " + Cut(l, 1, 4), LabelAlignment::Left);
        // Black and white is the fallback: MatchBoxTeamCell replaces it when the abbreviation
        // belongs to one of the two teams.
        p.header(team);
        MatchBoxTeamCell(p);
        p.next(0.095, " " + CutTrim(l, 5, 19), LabelAlignment::Left);
        p.next(0.1, " vs " + CutTrim(l, 21, 35), LabelAlignment::Left);
        // The result stands off from the names by a double gap.
        p.header(p.next(0.03, CutTrim(l, 36, 38), LabelAlignment::Center, 2.0 * p.gap));
        p.down(1);
    }
}

}  // namespace reports

/*
 * Turns the penalty lines of the text box score into rows of cells, cut at fixed character
 * columns. BoxPenaltySummary finds the section, paints title and captions, then a row per line.
 * After each team cell it calls MatchBoxTeamCell, which works on the newest label and so must run
 * before the next cell is added.
 */
#include "reports/BoxPenalties.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace reports {

using platform::LabelAlignment;

void MatchBoxTeamCell(BoxPaint& p) {
    const std::string team = platform::TrimSpaces(p.last().text);
    for (int side = 1; side <= 2; ++side) {
        if (team == platform::TrimSpaces(p.data->teams[static_cast<std::size_t>(side - 1)].Abbreviation)) {
            // The match also moves currentSide; without one, neither it nor the label's colours
            // change.
            p.currentSide = side;
            p.highlight(side);
            return;
        }
    }
}

void BoxPenaltySummary(BoxPaint& p) {
    *p.columnLeft = static_cast<double>(platform::RoundHalfEven(0.21 * p.W));
    p.left = *p.columnLeft;
    p.sectionLine = 0;
    for (int i = 1; i <= p.lineCount() && p.sectionLine == 0; ++i)
        if (StartsWithTrimmed(p.line(i), "Penalty")) p.sectionLine = i;
    p.header(p.cell(p.left, 0.12, " Penalty Summary", LabelAlignment::Left));
    p.top = static_cast<int>(platform::RoundHalfEven(p.top + 1.15 * p.rowHeight));

    p.header(p.cell(p.left, 0.03, "Per", LabelAlignment::Center));
    p.header(p.next(0.04, "Time", LabelAlignment::Center));
    p.header(p.next(0.045, "Team", LabelAlignment::Center));
    p.header(p.next(0.45, " Penalty", LabelAlignment::Left));
    if (p.sectionLine == 0) return;

    bool first = true;
    for (int i = p.sectionLine + 2; i <= p.lineCount(); ++i) {
        const std::string& l = p.line(i);
        // A line directly before one starting with SOG ends the list unpainted. Reading line i + 1
        // at the end of the text is fine, since line() answers an empty string there.
        if (l.size() < 3 || StartsWithTrimmed(p.line(i + 1), "SOG")) break;
        if (first) p.down(1);
        first = false;
        p.cell(*p.columnLeft, 0.03, CutTrim(l, 1, 2), LabelAlignment::Center);
        p.next(0.04, CutTrim(l, 4, 9) + " ", LabelAlignment::Right);
        p.next(0.045, CutTrim(l, 10, 13) + " ", LabelAlignment::Center);
        MatchBoxTeamCell(p);
        p.next(0.45, " " + CutTrim(l, 14, 79), LabelAlignment::Left);
        p.down(1);
    }
}

}  // namespace reports

/*
 * Finds one side's goalie block in the text box score and repaints it as coloured cells.
 * BoxGoalieHeaderLine picks the block's header by counting matches; BoxGoalieStats then looks for
 * the block's end, paints a header row in the team's home colours and cuts each goalie line at
 * fixed character columns. The side comes from currentSide, which the caller must set first.
 */
#include "reports/BoxGoalies.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace reports {

namespace {

using platform::LabelAlignment;

constexpr int kFirstGoalieLine = 5;  // the headline and the score lines come first

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int BoxGoalieHeaderLine(const std::vector<std::string>& lines, int side) {
    int seen = 0;
    for (int i = kFirstGoalieLine; i <= static_cast<int>(lines.size()); ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i - 1)];
        const std::string t = platform::TrimSpaces(line);
        if (!(endsWith(t, " L  T") || endsWith(t, "OL") || endsWith(t, "Rate"))) continue;
        if (line.find(" GA SV  Save%") == std::string::npos) continue;
        // Side 1 takes the first matching header and side 2 the second, so a text with a single
        // header gives 0 for side 2.
        if (++seen == side) return i;
    }
    return 0;
}

void BoxGoalieStats(BoxPaint& p) {
    const int side = p.currentSide;
    const BoxTeam& team = p.data->teams[side == 1 ? 0 : 1];
    const int H = BoxGoalieHeaderLine(p.data->lines, side);
    int E = 0;  // the last goalie line
    if (H != 0) {
        for (int i = H + 1; i <= p.lineCount(); ++i) {
            if (platform::TrimSpaces(p.line(i)).size() < 3) {
                E = i - 1;
                break;
            }
        }
    }
    *p.columnLeft = static_cast<double>(platform::RoundHalfEven(0.24 * p.W));
    p.left = *p.columnLeft;

    auto teamColours = [&](platform::LabelItem& item) {
        item.backColor = team.HomeBack;
        item.foreColor = team.HomeFore;
    };
    std::string name = team.Name;
    // Pads a short name with blanks and cuts a long one, so it is 20 characters either way.
    name.resize(20, ' ');
    teamColours(p.cell(p.left, 0.13, " " + name, LabelAlignment::Left));
    const char* captions[] = {"GA", "SV", "Save%", "TOI", "W", "L"};
    const double widths[] = {0.03, 0.03, 0.06, 0.06, 0.03, 0.03};
    for (int c = 0; c < 6; ++c) teamColours(p.next(widths[c], captions[c], LabelAlignment::Center));
    // This caption is read from the header line itself, because headers ending in T and in OL are
    // both accepted.
    teamColours(p.next(0.03, H ? CutTrim(p.line(H), 46, 48) : std::string(), LabelAlignment::Center));
    teamColours(p.next(0.1, "Rate", LabelAlignment::Center));
    p.down(1);
    if (H == 0) return;

    for (int i = H + 1; i <= E; ++i) {
        const std::string& l = p.line(i);
        // The name and its decision end at column 16; the goals against follow.
        teamColours(p.cell(*p.columnLeft, 0.13, " " + CutTrim(l, 1, 16), LabelAlignment::Left));
        p.next(0.03, CutTrim(l, 17, 19), LabelAlignment::Center);
        p.next(0.03, CutTrim(l, 20, 22), LabelAlignment::Center);
        p.next(0.06, CutTrim(l, 24, 29), LabelAlignment::Center);
        p.next(0.06, CutTrim(l, 31, 36), LabelAlignment::Center);
        p.next(0.03, CutTrim(l, 40, 41), LabelAlignment::Center);
        p.next(0.03, CutTrim(l, 43, 44), LabelAlignment::Center);
        p.next(0.03, CutTrim(l, 46, 47), LabelAlignment::Center);
        p.next(0.1, CutTrim(l, 50, 61), LabelAlignment::Center);
        p.down(1);
    }
}

}  // namespace reports

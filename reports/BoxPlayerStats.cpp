/*
 * Repaints one side's skater block as a table. BoxPlayerLayout decides which of three text layouts
 * is in use, BoxSkaterTeamLine finds the block, and BoxScorePlayerStats cuts each line at the
 * character columns kColumns gives for that layout. Header and player rows walk the same table
 * with the same widths and gaps, which keeps captions above their values.
 */
#include "reports/BoxPlayerStats.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace reports {

namespace {

using platform::LabelAlignment;

constexpr const char* kColumnHeaderStart = "G A P +/-  PIM";  // columns 25 to 38
constexpr const char* kOldHeader =
    "G A P +/-  PIM P#   S Ms Hit Gv Tk Bs  FW FL    F%    TOI Shft   Avg     PP    SH     EV";
constexpr const char* kNewHeader =
    "G A P +/-  PIM P#   S SC Ms Hit Gv Tk Bs  FW FL    F%    TOI Shft   Avg     PP    SH     EV";

// One column of the painted table. The value is read from `start` for `length` characters: "Hit"
// in the NEW layout starts at 53 and is 3 long, so it covers characters 53 to 55.
struct Column {
    const char* caption;
    double width;
    bool wide;                 // 2.5 gaps before it
    std::array<int, 3> start;  // BASIC, OLD, NEW; 0 when the layout has no such column
    int length;
    int trailing;  // blanks after the value
    LabelAlignment align;
};

// clang-format off
const Column kColumns[] = {
    {"G", 0.03, true, {25, 25, 25}, 1, 0, LabelAlignment::Center},
    {"A", 0.03, false, {27, 27, 27}, 1, 0, LabelAlignment::Center},
    {"P", 0.03, false, {29, 29, 29}, 1, 0, LabelAlignment::Center},
    {"+/-", 0.04, false, {31, 31, 31}, 4, 0, LabelAlignment::Center},
    {"PIM", 0.03, true, {36, 36, 36}, 3, 1, LabelAlignment::Right},
    {"P#", 0.03, false, {0, 40, 40}, 2, 0, LabelAlignment::Center},
    {"S", 0.03, true, {41, 44, 44}, 2, 0, LabelAlignment::Center},
    {"SC", 0.03, false, {0, 0, 47}, 2, 0, LabelAlignment::Center},
    {"Ms", 0.03, false, {0, 47, 50}, 2, 0, LabelAlignment::Center},
    {"Hit", 0.03, false, {44, 50, 53}, 3, 0, LabelAlignment::Center},
    {"Gv", 0.03, false, {0, 54, 57}, 2, 0, LabelAlignment::Center},
    {"Tk", 0.03, false, {0, 57, 60}, 2, 0, LabelAlignment::Center},
    {"Bs", 0.03, false, {0, 60, 63}, 2, 0, LabelAlignment::Center},
    {"FW", 0.03, true, {49, 64, 67}, 2, 2, LabelAlignment::Right},
    {"FL", 0.03, false, {52, 67, 70}, 2, 2, LabelAlignment::Right},
    {"F%", 0.04, false, {0, 70, 73}, 5, 2, LabelAlignment::Right},
    {"TOI", 0.04, true, {56, 77, 80}, 5, 2, LabelAlignment::Right},
    {"Shift", 0.04, false, {64, 83, 86}, 4, 3, LabelAlignment::Right},
    {"Avg", 0.04, false, {0, 88, 91}, 5, 0, LabelAlignment::Center},
    {"PP", 0.04, false, {0, 95, 98}, 5, 0, LabelAlignment::Center},
    {"SH", 0.04, false, {0, 101, 104}, 5, 0, LabelAlignment::Center},
    {"EV", 0.045, false, {0, 108, 111}, 5, 2, LabelAlignment::Right},
};
// clang-format on

bool boxEndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Tells whether the first seven characters are blank, whatever the rest of the line holds.
bool blankStart(const std::string& line) { return platform::TrimSpaces(Cut(line, 1, 7)).empty(); }

}  // namespace

std::string BoxPlayerLayout(const std::vector<std::string>& lines) {
    std::string kept;
    // Each matching header overwrites the one before, so the last decides for both sides. The
    // comparison needs the full caption text, blanks included; a text with no header, or with
    // another one, counts as BASIC.
    for (const std::string& line : lines)
        if (Cut(line, 25, 38) == kColumnHeaderStart) kept = CutTrim(line, 25, 123);
    if (kept == kOldHeader) return "OLD";
    if (kept == kNewHeader) return "NEW";
    return "BASIC";
}

int BoxSkaterTeamLine(const std::vector<std::string>& lines, int side) {
    int seen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string t = platform::TrimSpaces(lines[i]);
        // The ending alone is not enough: the captions must also stand exactly at columns 25 to
        // 38.
        if (!(boxEndsWith(t, "Shft") || boxEndsWith(t, "EV")) || Cut(lines[i], 25, 38) != kColumnHeaderStart)
            continue;
        if (++seen == side) return static_cast<int>(i) + 1;
    }
    return 0;
}

void BoxScorePlayerStats(BoxPaint& p) {
    const BoxTeam& team = p.data->teams[p.currentSide == 1 ? 0 : 1];
    const int teamLine = BoxSkaterTeamLine(p.data->lines, p.currentSide);
    int lastLine = 0;
    for (int i = teamLine + 1; i <= p.lineCount(); ++i) {
        if (blankStart(p.line(i + 1)) && blankStart(p.line(i))) {
            lastLine = i - 1;
            break;
        }
    }
    const std::string layout = BoxPlayerLayout(p.data->lines);
    // This index selects the entry of Column::start, so it must keep the order BASIC, OLD, NEW.
    const std::size_t which = layout == "BASIC" ? 0 : layout == "OLD" ? 1 : 2;
    // The layouts with more columns start further left to make room for them.
    const double edge = which == 0 ? 0.21 : which == 1 ? 0.027 : 0.01;
    *p.columnLeft = static_cast<double>(platform::RoundHalfEven(edge * p.W));
    p.left = *p.columnLeft;
    const double g = p.gap;

    auto teamColours = [&](platform::LabelItem& item) {
        item.backColor = team.HomeBack;
        item.foreColor = team.HomeFore;
    };
    // Widths and places in single precision, as the columns were laid out.
    auto place = [&](bool first, double fraction, const std::string& caption, LabelAlignment align,
                     double space) -> platform::LabelItem& {
        const float width = static_cast<float>(fraction * p.W);
        // The first cell of a row starts at the column edge; the others start where the previous
        // label ends, plus the given space. Cells must therefore be placed strictly from left to
        // right.
        const float at = first ? static_cast<float>(*p.columnLeft)
                               : static_cast<float>(p.left) + static_cast<float>(p.last().width) +
                                     static_cast<float>(space);
        // The cell is made with width 0 and gets its real width on the next line, rounded from the
        // single precision value.
        platform::LabelItem& item = p.cell(at, 0, caption, align);
        item.width = static_cast<int>(std::lround(width));
        return item;
    };

    teamColours(place(true, 0.173, " " + CutTrim(p.line(teamLine), 1, 24), LabelAlignment::Left, 0));
    for (const Column& c : kColumns) {
        // A column the layout lacks is skipped in the header and in the rows alike, and leaves no
        // hole.
        if (c.start[which] == 0) continue;
        teamColours(place(false, c.width, c.caption, LabelAlignment::Center, c.wide ? 2.5 * g : g));
    }
    p.down(1);

    for (int i = teamLine + 1; i <= lastLine; ++i) {
        const std::string& l = p.line(i);
        // A single blank line inside the block becomes a gap of 0.3 row.
        if (platform::TrimSpaces(l).empty()) {
            p.down(0.3);
            continue;
        }
        teamColours(place(true, 0.05, " " + CutTrim(l, 1, 8), LabelAlignment::Left, 0));
        // Number, gap and name together fill the 0.173 of the team name cell above: 0.05 + g / W +
        // (0.123 - g / W). Without the subtraction the statistics would shift right of their
        // captions.
        teamColours(place(false, 0.123 - g / p.W, " " + CutTrim(l, 9, 23), LabelAlignment::Left, g));
        for (const Column& c : kColumns) {
            const int start = c.start[which];
            if (start == 0) continue;
            std::string value = CutTrim(l, start, start + c.length - 1);
            if (std::string(c.caption) == "+/-" && value == "0") value = " 0";
            // Trailing blanks push a right-aligned value away from the cell's edge. An empty value
            // gets none, so its cell text stays empty.
            if (!value.empty() || c.trailing == 0)
                value += std::string(static_cast<std::size_t>(c.trailing), ' ');
            place(false, c.width, value, c.align, c.wide ? 2.5 * g : g);
        }
        p.down(1);
    }
}

}  // namespace reports

/*
 * Works out the rows of one viewer page and the numbers for scrolling, row height and print size.
 * PageRows takes each row's style from ViewerRowStyle; the other functions are arithmetic on their
 * arguments, and nothing is kept between calls.
 */
#include "reports/ReportPage.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace reports {

namespace {
constexpr std::size_t kRowTextLimit = 250;  // characters of a line a row shows
constexpr std::size_t kRowPadding = 110;    // blanks after it, so a row is never short
constexpr int kBoxStepTwips = 300;          // one scroll step of the graphical box score
}  // namespace

std::vector<PageRow> PageRows(const std::string& reportKind, const std::vector<std::string>& lines,
                              int topLine) {
    std::vector<PageRow> rows;
    rows.reserve(kPageLineCount);
    for (int i = 0; i < kPageLineCount; ++i) {
        PageRow row;
        row.lineNumber = topLine + i;
        // With 120 lines and topLine 95, rows 95 to 120 carry text and 121 to 194 stay empty.
        const bool inReport = row.lineNumber >= 1 && row.lineNumber <= static_cast<int>(lines.size());
        const std::string line =
            inReport ? lines[static_cast<std::size_t>(row.lineNumber - 1)] : std::string();
        if (row.lineNumber >= 1) row.style = ViewerRowStyle(reportKind, row.lineNumber, line);
        if (!line.empty() && line[0] == '.') {
            row.hidden = true;
            row.style = RowStyle::Plain;
        } else {
            row.text = " " + line.substr(0, kRowTextLimit) + std::string(kRowPadding, ' ');
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int WheelTarget(int maximum, int selection) {
    int steps = std::min(maximum, kWheelEntries);
    // Keeps the division below from dividing by zero.
    if (steps <= 0) steps = 1;
    long long target = platform::IntPart(static_cast<double>(maximum) *
                                         (static_cast<double>(selection) / static_cast<double>(steps)));
    if (target == 0) target = 1;
    // Comes after the lift to 1, so a maximum of 0 gives 0. A maximum of 200 with selection 25
    // gives 200 * 25 / 50 = 100.
    if (target > maximum) target = maximum;
    return static_cast<int>(target);
}

int BoxPictureTop(int position, int boxHeight, int areaHeight) {
    if (boxHeight <= areaHeight) return 0;
    int top = -kBoxStepTwips * (position - 1);
    // For a box 5000 high in an area of 3000, position 4 gives -900, while position 9 gives -2400
    // and is held at -2000.
    if (top + boxHeight < areaHeight) top = areaHeight - boxHeight;
    return std::min(top, 0);
}

int ViewerFontPoints(int reportFontSetting) { return reportFontSetting + 2; }

int RowHeightTwips(int points) { return points * 26 + 2; }

int PrintFontPoints(const std::vector<std::string>& lines) {
    // Hidden lines count too; exactly 70 characters still prints at 9 points.
    const bool wide =
        std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.size() > 70; });
    return wide ? 8 : 9;
}

}  // namespace reports

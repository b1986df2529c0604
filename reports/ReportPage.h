#pragma once
// One page of the report viewer as plain data: which line each of the page's rows shows and how,
// and the arithmetic of the scroll bar, the wheel list and the printed type size.
#include <string>
#include <vector>

#include "reports/ReportKinds.h"

namespace reports {

inline constexpr int kPageLineCount = 100;  // rows on a page
inline constexpr int kWheelEntries = 50;    // the wheel list holds "0" .. "50"

struct PageRow {
    int lineNumber = 0;  // the report line shown (0 and lines past the end are empty)
    std::string text;    // Windows-1252: one blank, the line (at most 250 characters), padding
    RowStyle style = RowStyle::Plain;
    bool hidden = false;  // a line beginning with "." keeps its row but shows nothing
};

// The page's rows for lines topLine .. topLine + 99; `lines` holds report line n at index n - 1.
std::vector<PageRow> PageRows(const std::string& reportKind, const std::vector<std::string>& lines,
                              int topLine);

// The scroll bar position a wheel-list selection (0..50) asks for, with `maximum` the bar's
// maximum (the number of report lines, at least 1): entries spread evenly over the report.
int WheelTarget(int maximum, int selection);

// The top (in twips, 0 or negative) of a graphical box score `boxHeight` high inside an area
// `areaHeight` high at scroll position `position`: 300 twips a step, never above the bottom.
int BoxPictureTop(int position, int boxHeight, int areaHeight);

// The viewer's type size in points for the report font setting (menu item "6" is setting 6).
int ViewerFontPoints(int reportFontSetting);
// The row height in twips for a type size.
int RowHeightTwips(int points);

// Printed type: 9 points, 8 when any line is longer than 70 characters.
int PrintFontPoints(const std::vector<std::string>& lines);

}  // namespace reports

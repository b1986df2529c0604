/*
 * Builds the graphical box score as a list of positioned labels, with the places for photos, arena
 * picture and footer. DisplayBoxScore2014 sets up a BoxPaint, lets the chosen section's painters
 * add labels to it, then measures the lowest label to place what comes below. The painters share a
 * running top and left: cell() starts at a given place, next() continues to the right of the
 * newest label and down() moves to another row. The text helpers here cut the 1-based character
 * columns the painters rely on.
 */
#include "reports/BoxScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/BoxArena.h"
#include "reports/BoxGameFilm.h"
#include "reports/BoxGoalies.h"
#include "reports/BoxPenalties.h"
#include "reports/BoxPhotos.h"
#include "reports/BoxPlayerStats.h"
#include "reports/BoxScoring.h"
#include "reports/BoxTeamTotals.h"

namespace reports {

namespace {

using platform::LabelAlignment;
using platform::RoundHalfEven;

// The surface width the font sizes were chosen for, and the form width the grid's columns were.
constexpr double kFontBaseWidth = 14678;
constexpr double kGridBaseWidth = 19560;
constexpr double kFilmScale = 0.7;  // the film's labels are smaller, to fit its four columns

std::string str(int n) { return platform::NumText(n); }

}  // namespace

int BoxScoreGrid::width() const {
    int sum = 0;
    for (int w : widths) sum += w;
    return sum;
}

// Column 0 holds the names, then comes one column per period, an optional shootout column, the
// final score and a narrow closing column. Four periods and a shootout give 4 + 3 + 1 = 8 columns:
// names at 0, periods at 1 to 4, SO at 5, the final score at 6 and the closing one at 7.
BoxScoreGrid MakeBoxScoreGrid(const season::StoredGame& game, const std::array<BoxTeam, 2>& teams,
                              int formWidth, int formHeight) {
    BoxScoreGrid grid;
    const bool shootout = game.ShootoutGoals[1] != 0 || game.ShootoutGoals[2] != 0;
    const int periods = game.CurrentPeriod;
    const int columns = periods + 3 + (shootout ? 1 : 0);
    // Widths follow the form: at a form width of 9780 the scale is 0.5, so a period column of 500
    // becomes 250. A width of 100 or less is not used for scaling.
    const double scale = formWidth > 100 ? formWidth / kGridBaseWidth : 1.0;
    for (int c = 0; c < columns; ++c) {
        int width = 500;
        std::string head, v, h;
        if (c == 0) {
            width = 2600;
            v = "  " + platform::TrimSpaces(teams[0].Name);
            h = "  " + platform::TrimSpaces(teams[1].Name);
        } else if (c == columns - 1) {
            width = 150;
        } else if (c == columns - 2) {
            // The cast keeps the ratio from being cut to a whole number, and the + 1 avoids
            // dividing by zero when the height is 0.
            head = static_cast<double>(formWidth) / (formHeight + 1) < 1.3 ? "  Final" : " Final";
            width = 700;
            v = "    " + str(game.SideScores[1]);
            h = "    " + str(game.SideScores[2]);
        } else {
            head = std::to_string(c);
            const std::size_t period = static_cast<std::size_t>(std::min(c, 10));
            v = std::to_string(game.GoalsByPeriod[period][1]);
            h = std::to_string(game.GoalsByPeriod[period][2]);
        }
        grid.header.push_back(head);
        grid.visitors.push_back(v);
        grid.home.push_back(h);
        grid.widths.push_back(static_cast<int>(RoundHalfEven(width * scale)));
    }
    if (shootout) {
        // The loop above filled this column like one more period, so its texts are replaced here.
        const std::size_t so = static_cast<std::size_t>(periods + 1);
        grid.header[so] = "SO";
        grid.visitors[so] = "   " + str(game.ShootoutGoals[1]);
        grid.home[so] = "   " + str(game.ShootoutGoals[2]);
        const std::size_t fin = static_cast<std::size_t>(columns - 2);
        // A level score gives the shootout winner one goal more: 2-2 with the visitors ahead 2-1
        // in the shootout shows 3 and 2.
        if (grid.visitors[fin] == grid.home[fin] && game.ShootoutGoals[1] > game.ShootoutGoals[2]) {
            grid.visitors[fin] = "   " + str(game.SideScores[1] + 1);
            grid.home[fin] = "   " + str(game.SideScores[2]) + " ";
        } else {
            grid.home[fin] = "   " + str(game.SideScores[2] + 1);
            grid.visitors[fin] = "   " + str(game.SideScores[2]) + " ";
        }
    }
    return grid;
}

// A size setting outside 0 to 2 counts as 0. At a surface width of 14678 the sizes 0, 1 and 2 give
// 7.6, 9.6 and 11.6 points, and 9.6 points give a height of 9.6 * 23.75 * 1.1 = 250.8.
BoxFont BoxFontFor(int surfaceWidth, int boxFontSize) {
    if (boxFontSize < 0 || boxFontSize > 2) boxFontSize = 0;
    BoxFont f;
    f.points = surfaceWidth * 0.96 / kFontBaseWidth * 10 + 2 * (boxFontSize - 1);
    f.height = f.points * 23.75 * 1.1;
    return f;
}

// One scroll step covers 300 units: a surface of 15000 in a window of 9000 gives 20 steps. The
// result stays at 1 or more even when the surface fits the window.
int BoxScrollMax(int surfaceHeight, int windowHeight) {
    return std::max(1, static_cast<int>(RoundHalfEven((surfaceHeight - windowHeight) / 300.0)));
}

// Adds a label with the painting's font and height and returns a reference to it. Finish with that
// reference before the next label is added.
platform::LabelItem& BoxPaint::take() {
    platform::LabelItem item;
    item.alignment = LabelAlignment::Right;
    item.fontSize = fontPoints;
    item.height = labelHeight;
    labels.push_back(std::move(item));
    return labels.back();
}

platform::LabelItem& BoxPaint::cell(double at, double fraction, const std::string& caption,
                                    LabelAlignment align) {
    platform::LabelItem& item = take();
    item.left = static_cast<int>(std::lround(at));
    item.top = top;
    item.width = static_cast<int>(std::lround(fraction * W));
    item.text = caption;
    item.alignment = align;
    // The running left keeps the unrounded position, so the rounding of this label's left edge is
    // not carried into the next one.
    left = at;
    return item;
}

// Needs a label to continue from, so a row must begin with cell(). A negative space means the
// normal gap. With the last label at 1000, 300 wide, and a gap of 50, the new one starts at 1350.
platform::LabelItem& BoxPaint::next(double fraction, const std::string& caption, LabelAlignment align,
                                    double space) {
    const double before = left + static_cast<double>(labels.back().width) + (space < 0 ? gap : space);
    return cell(before, fraction, caption, align);
}

// Recolours the newest label: visitors in their road colours, the home side in its home colours.
void BoxPaint::highlight(int side) {
    const BoxTeam& t = data->teams[side == 1 ? 0 : 1];
    platform::LabelItem& item = labels.back();
    item.backColor = side == 1 ? t.RoadBack : t.HomeBack;
    item.foreColor = side == 1 ? t.RoadFore : t.HomeFore;
}

void BoxPaint::header(platform::LabelItem& item) const {
    item.backColor = platform::colours::Black;
    item.foreColor = platform::colours::White;
}

// Takes fractions of a row too: with a row height of 280, down(0.3) adds 84.
void BoxPaint::down(double rows) { top = static_cast<int>(RoundHalfEven(top + rows * rowHeight)); }

const std::string& BoxPaint::line(int i) const {
    // Static, because a reference to it is returned. Answering an empty string outside the text
    // lets the painters look one line past the end without a check of their own.
    static const std::string kNone;
    if (i < 1 || i > lineCount()) return kNone;
    return data->lines[static_cast<std::size_t>(i - 1)];
}

// Both ends count and start at 1, so columns 2 to 3 of "ABCDE" are "BC". A line that ends early
// gives what is there, and one that ends before `first` gives an empty string; without that check
// substr could throw.
std::string Cut(const std::string& line, int first, int last) {
    if (first < 1 || last < first || static_cast<std::size_t>(first) > line.size()) return {};
    return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

std::string CutTrim(const std::string& line, int first, int last) {
    return platform::TrimSpaces(Cut(line, first, last));
}

bool StartsWithTrimmed(const std::string& line, const std::string& word) {
    return platform::TrimSpaces(line).compare(0, word.size(), word) == 0;
}

std::array<std::string, 10> BoxSectionButtons(const std::array<BoxTeam, 2>& teams) {
    std::array<std::string, 10> captions;
    for (std::size_t i = 1; i <= kBoxSectionCount; ++i) captions[i] = kBoxSectionCaptions[i];
    // These captions are trimmed in the same way as the names DisplayBoxScore2014 compares the
    // section with. Entry 0 stays empty, as the sections are numbered from 1.
    captions[7] = platform::TrimSpaces(teams[0].Name);
    captions[8] = platform::TrimSpaces(teams[1].Name);
    return captions;
}

// An unset mark means no choice has been stored yet, so both bytes are set to start with the
// complete view. A stored choice out of range answers 2 but is itself left as it was.
int ChooseBoxSection(std::uint8_t& BoxSectionMark, std::uint8_t& BoxScoreScreenChoice) {
    if (BoxSectionMark != kBoxSectionMarkSet) {
        BoxSectionMark = kBoxSectionMarkSet;
        BoxScoreScreenChoice = kBoxSectionComplete;
    }
    if (BoxScoreScreenChoice < 1 || BoxScoreScreenChoice > kBoxSectionCount) return 2;
    return BoxScoreScreenChoice;
}

namespace {

// Both sides' skaters and then goalies, or one side's: the player sections.
void playerPass(BoxPaint& p, int side) {
    p.currentSide = side;
    BoxScorePlayerStats(p);
    p.down(1);
    // Two rows are counted from the last skater label, not from the running top.
    p.top = static_cast<int>(RoundHalfEven(p.lastTop() + 2 * p.rowHeight));
    BoxGoalieStats(p);
    p.down(1);
}

// Sections leave the running top at different distances below their last row, so the space between
// sections is measured from the last label instead.
void afterLast(BoxPaint& p, double rows) {
    p.top = static_cast<int>(RoundHalfEven(p.lastTop() + rows * p.rowHeight));
}

}  // namespace

BoxScreenPaint DisplayBoxScore2014(const BoxScreenData& data, BoxScreenState& state, int boxFontSize,
                                   const BoxScreenGeometry& geometry) {
    BoxScreenPaint out;
    const BoxFont font = BoxFontFor(geometry.surfaceWidth, boxFontSize);
    const bool film = state.section == kBoxSectionCaptions[kBoxSectionGameFilm];
    const double k = film ? kFilmScale : 1.0;

    BoxPaint p;
    p.data = &data;
    p.W = geometry.surfaceWidth;
    p.fontPoints = k * font.points;
    // A font height of 250.8 gives labels of 251 and rows of 281; for the film, 0.7 of it gives
    // 176 and 206.
    p.labelHeight = static_cast<int>(std::lround(k * font.height));
    p.rowHeight = p.labelHeight + 30;
    p.top = p.topStart;
    // The painters write their left edges through these pointers into the caller's state, so the
    // values outlast this painting.
    p.columnLeft = &state.columnLeft;
    p.totalsLeft = &state.totalsLeft;
    p.gridLeft = geometry.gridLeft;
    p.gridWidth = 0;
    out.fontPoints = p.fontPoints;
    // With no text, only the font size is filled in.
    if (data.lines.empty()) return out;
    out.painted = true;
    if (data.game)
        p.gridWidth =
            MakeBoxScoreGrid(*data.game, data.teams, geometry.formWidth, geometry.formHeight).width();

    const std::string& s = state.section;
    const double RH = p.rowHeight;
    if (film) {
        p.top = 2 * p.topStart;
        out.searchShown = true;
        BoxScoreGameFilm(p);
    } else if (s == "Complete") {
        platform::LabelItem& title =
            p.cell(0, 1.0, platform::TrimSpaces(p.line(1)), platform::LabelAlignment::Center);
        title.width = p.W;
        title.top = 40;
        p.header(title);
        // Reads the title through its reference, so this must come before BoxScoreScoring adds
        // labels.
        p.top = static_cast<int>(RoundHalfEven(title.top + 1.75 * RH));
        BoxScoreScoring(p);
        afterLast(p, 1.75);
        BoxPenaltySummary(p);
        afterLast(p, 1.75);
        BoxTeamTotals(p);
        afterLast(p, 1.75);
        for (int side = 1; side <= 2; ++side) {
            // MatchBoxTeamCell may have moved currentSide while the earlier sections were painted,
            // so it is set again before each block.
            p.currentSide = side;
            BoxGoalieStats(p);
            p.down(1);
        }
        afterLast(p, 1.75);
        for (int side = 1; side <= 2; ++side) {
            p.currentSide = side;
            BoxScorePlayerStats(p);
            p.down(1);
        }
    } else if (s == "Goalies") {
        p.top = 40;
        // The heading spans the score grid: same left edge, and the width worked out from the same
        // columns.
        platform::LabelItem& head = p.cell(p.gridLeft, 0, "Goalies", platform::LabelAlignment::Center);
        head.width = p.gridWidth;
        p.header(head);
        p.top = static_cast<int>(RoundHalfEven(head.top + 1.5 * RH));
        for (int side = 1; side <= 2; ++side) {
            p.currentSide = side;
            BoxGoalieStats(p);
            p.down(1);
        }
    } else if (s == "Player Statistics") {
        for (int side = 1; side <= 2; ++side) playerPass(p, side);
    } else if (s == platform::TrimSpaces(data.teams[0].Name)) {
        playerPass(p, 1);
    } else if (s == platform::TrimSpaces(data.teams[1].Name)) {
        playerPass(p, 2);
    } else if (s == "Scoring") {
        p.top = 2 * p.topStart;
        BoxScoreScoring(p);
    } else if (s == "Penalties") {
        p.top = 2 * p.topStart;
        BoxPenaltySummary(p);
    } else if (s == "Team Totals") {
        p.top = 2 * p.topStart;
        BoxTeamTotals(p);
    }

    // Below the lowest label: the arena picture, then the footer.
    double bottom = 0;
    // Looks at all labels, since the last one added need not be the lowest. A section that matched
    // no branch leaves bottom at 0, and the footer is still placed.
    for (const auto& item : p.labels) bottom = std::max(bottom, item.top + 1.2 * item.height);
    int running = static_cast<int>(RoundHalfEven(bottom));
    const int footerH = geometry.footerHeight;
    out.arenaHeight = geometry.arenaHeight;
    out.arenaWidth = 2 * geometry.arenaHeight;
    out.arena = StatReportDisplayArena(data.arenaFolder, data.teams[1].ArenaPhoto);
    out.arenaLeft = p.W / 2 - out.arenaWidth / 2;
    out.arenaTop = static_cast<int>(std::lround(running + 0.2 * footerH));
    // Space is reserved only when there is a picture; otherwise the footer moves up to the labels.
    if (out.arena) running = out.arenaTop + out.arenaHeight + 60;
    double t = running + 0.4 * footerH;
    // On a short page the footer drops to the foot of the window. With a footer height of 500, a
    // window of 9000 and running at 3000, t is 3200; since 3800 is less than 8400, t becomes 8400
    // and the surface height 9400.
    if (t + 1.2 * footerH < geometry.windowHeight - 1.2 * footerH) t = geometry.windowHeight - 1.2 * footerH;
    out.footerLeft = p.W / 2 - geometry.footerWidth / 2;
    out.footerTop = static_cast<int>(std::lround(t));
    out.surfaceHeight = static_cast<int>(RoundHalfEven(t + footerH)) + footerH;
    out.scrollMax = BoxScrollMax(out.surfaceHeight, geometry.windowHeight);

    out.photos = LayoutBoxPhotos(p, state, geometry);
    // Sections past index 3 and the film still get the 20 laid-out places, but unfilled.
    if (state.sectionIndex <= 3 && !film) FillBoxPhotos(p, state, out.photos);
    // The labels are moved out last, after the arithmetic above has read them.
    out.labels = std::move(p.labels);
    return out;
}

}  // namespace reports

/*
 * Lays out one page of the team board: which divisions get a column, in what order their teams
 * stand, and the position, caption and colours of each slot. BuildTeamList drives the work:
 * StandingKeys turns each team's results into a number, BoardTeamOrder sorts by it, and
 * BoardColumnLeft spreads the columns that have something to show. BoardLabelItems and
 * BoardHeadingCell then turn the finished board into drawable cells. One decision for the whole
 * league, BoardShowsReplayResults, selects replayed or real results, so sorting and captions use
 * the same figures.
 */
#include "tools/organiser/OrganiserBoard.h"

#include <algorithm>
#include <utility>

#include "platform/Text.h"
#include "team/edit/MoveTeam.h"

namespace tools {

namespace {

// Key parts: a shown team stands above every hidden one, an active team above an open slot.
constexpr int kShownKey = 100000;
constexpr int kActiveKey = 1000;
// A whole point outweighs the loss deduction made for winless teams as long as that stays below
// 1000.
constexpr int kPointKey = 1000;
// Only the first teams decide whether the league has started its replay.
constexpr int kReplayDecidingTeams = 28;
// Column gap: a share of the heading width, widened as fewer columns stand on the page.
constexpr double kGapShare = 0.015;
// Added to the gap for each column fewer than eight: six columns give a factor of 1.4, two give
// 2.2.
constexpr double kGapWidening = 0.2;
constexpr int kMinimumLeft = 50;
constexpr double kMinimumLeftShare = 0.01;
// Headings stand below the league name; slots step down by a little more than their height.
constexpr double kHeadingBelowName = 1.3;
constexpr double kSlotStep = 1.15;
constexpr int kBorder = 15;

int replaySum(const core::TeamRecord& t) {
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}

// A colour outside the 24-bit range is ignored, and the slot keeps its default: white fill, black
// border and text.
bool applicable(platform::Colour c) { return c >= 0 && c <= 0xFFFFFF; }

// Column j's left edge as c + a·w + b·g, by the number of columns.
struct ColumnShift {
    double widths;
    int gaps;
};
// Row n - 1 serves a page of n columns and entry j - 1 its column j; the rest of a row is zero
// filler. With two columns the left edges are c - w - 2g and c + 3g.
constexpr std::array<std::array<ColumnShift, 6>, 6> kColumnShifts{{
    {{{-0.5, 0}}},
    {{{-1, -2}, {0, 3}}},
    {{{-1.5, -3}, {-0.5, 0}, {0.5, 3}}},
    {{{-2, -3}, {-1, -1}, {0, 3}, {1, 5}}},
    {{{-2.5, -5}, {-1.5, -3}, {-0.5, 0}, {0.5, 3}, {1.5, 5}}},
    {{{-3, -5}, {-2, -3}, {-1, -1}, {0, 3}, {1, 5}, {2, 7}}},
}};

}  // namespace

int OrganiserDivision(int slot) { return team::DivisionOfSlot(slot); }

int ClampDivisionPage(int page) { return std::clamp(page, 1, kBoardPages); }

std::string DivisionPageCaption(int page) {
    const int first = kDivisionsPerPage * (ClampDivisionPage(page) - 1) + 1;
    return "Div: " + std::to_string(first) + "-" + std::to_string(first + kDivisionsPerPage - 1);
}

// A game with level scores counts for neither side, even when overtime was played.
int OvertimeWins(const std::vector<core::GameRecord>& played, int team) {
    int wins = 0;
    for (const core::GameRecord& g : played) {
        if (g.OvertimeKind == 0) continue;
        if ((g.VisitorTeam == team && g.VisitorScore > g.HomeScore) ||
            (g.HomeTeam == team && g.HomeScore > g.VisitorScore))
            ++wins;
    }
    return wins;
}

bool BoardShowsReplayResults(const core::TeamTable& teams) {
    // The size is cast to int before subtracting, so an empty table gives -1 and the loop is
    // skipped instead of the unsigned size wrapping round.
    const int last = std::min<int>(kReplayDecidingTeams, static_cast<int>(teams.size()) - 1);
    for (int t = 1; t <= last; ++t) {
        const core::TeamRecord& team = teams[static_cast<std::size_t>(t)];
        // One such team switches the entire board to replayed results; teams in slots above 28
        // have no say.
        if (team.Active == 1 && replaySum(team) > 0) return true;
    }
    return false;
}

namespace {
struct Results {
    int w, l, t, ol;
};
Results resultsOf(const core::TeamRecord& team, bool replay) {
    if (replay) return {team.ReplayWins, team.ReplayLosses, team.ReplayTies, team.ReplayOvertimeLosses};
    return {team.RealWins, team.RealLosses, team.RealTies, team.RealOvertimeLosses};
}
}  // namespace

std::string BoardRecordText(const core::TeamRecord& team, bool replay, bool overtimeLossPoint) {
    const Results r = resultsOf(team, replay);
    // The two kinds are tested differently: a replayed record of 0-0-1 is shown, while a real
    // season with ties but neither wins nor losses yields an empty text.
    if (replay ? (r.w == 0 && r.l == 0 && r.t == 0 && r.ol == 0) : (r.w == 0 && r.l == 0)) return {};
    return std::to_string(r.w) + "-" + std::to_string(r.l) + "-" +
           std::to_string(overtimeLossPoint ? r.ol : r.t);
}

// Hidden slots keep key 0, and BuildTeamList relies on them sorting behind the shown ones. Under
// 2-point scoring without the overtime point, an active team at 10-5-2 has 22 points and the key
// 22000 + 100000 + 1000 = 123000.
std::array<int, core::kTeamTableSize> StandingKeys(const core::League& league, bool displayOpenSlots) {
    std::array<int, core::kTeamTableSize> keys{};
    const auto& rules = league.Rules.LeagueRules;
    const bool replay = BoardShowsReplayResults(league.Teams);
    const int last = std::min<int>(core::kMaxTeams, static_cast<int>(league.Teams.size()) - 1);
    for (int t = 1; t <= last; ++t) {
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        const bool shown = displayOpenSlots || team.Active == 1;
        if (!shown) continue;
        const Results r = resultsOf(team, replay);
        const int overtimeWins =
            team.Active == 1 && replaySum(team) > 0 ? OvertimeWins(league.PlayedGames, t) : 0;
        // With StandingsScoring 1 a win is worth 3 points, or 2 when it came in overtime, and an
        // overtime loss 1. Ten wins, two of them in overtime, and three overtime losses make 30 -
        // 2 + 3 = 31.
        int points = rules.StandingsScoring == 1 ? 3 * r.w - overtimeWins : 2 * r.w + r.t;
        if (rules.OvertimeLossPoint == 1 || rules.StandingsScoring == 1) points += r.ol;
        int key = kPointKey * points;
        // Losses separate only teams without a win: at no points, 0-3 gets 100997 and stands above
        // 0-5 with 100995.
        if (r.w == 0) key -= r.l;
        key += kShownKey;
        if (team.Active == 1) key += kActiveKey;
        keys[static_cast<std::size_t>(t)] = key;
    }
    return keys;
}

std::vector<int> BoardTeamOrder(const std::array<int, core::kTeamTableSize>& keys) {
    std::vector<int> order(core::kMaxTeams);
    for (int i = 0; i < core::kMaxTeams; ++i) order[static_cast<std::size_t>(i)] = i + 1;
    // Do not replace this with a library sort, since the order of ties would change. With keys 5,
    // 5, 9 for teams 1, 2, 3, the first pass swaps 1 and 3 and the result is 3, 2, 1, where a
    // stable sort would give 3, 1, 2.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i; j < order.size(); ++j)
            if (keys[static_cast<std::size_t>(order[i])] < keys[static_cast<std::size_t>(order[j])])
                std::swap(order[i], order[j]);
    return order;
}

// With the default geometry w is 2149 and c is 7200. For six columns g is about 45.1, so column 1
// starts at 7200 - 6447 - 225.6, cut to 527. An impossible column number or count returns 0.
int BoardColumnLeft(int n, int j, const BoardGeometry& geometry) {
    if (n < 1 || n > kDivisionsPerPage || j < 1 || j > n) return 0;
    const double w = geometry.headingWidth();
    const double c = geometry.frameWidth / 2.0;
    double g = 0;
    if (n >= 2) g = kGapShare * w * (1 + kGapWidening * (8 - n));
    const ColumnShift shift = kColumnShifts[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(j - 1)];
    double left = c + shift.widths * w + shift.gaps * g;
    // The larger of the two minimums wins: 50 twips, or one percent of the frame, which is 144 at
    // the default width.
    if (left < kMinimumLeft) left = kMinimumLeft;
    if (left < kMinimumLeftShare * geometry.frameWidth) left = kMinimumLeftShare * geometry.frameWidth;
    return static_cast<int>(left);
}

std::vector<int> OrganiserBoard::SlotTeams() const {
    std::vector<int> teams(teamSlots.size() + 1, 0);
    // Shifted by one so that the index equals the id BoardLabelItems gives to the slot's cells.
    for (std::size_t k = 0; k < teamSlots.size(); ++k) teams[k + 1] = teamSlots[k].team;
    return teams;
}

// The league is not const because equal road colours are corrected in it while the slots are
// built. A page where no division has a shown team comes back without columns or slots.
OrganiserBoard BuildTeamList(core::League& league, int page, bool displayOpenSlots,
                             const BoardGeometry& geometry) {
    OrganiserBoard board;
    board.page = ClampDivisionPage(page);
    board.pageCaption = DivisionPageCaption(board.page);
    const int last = std::min<int>(core::kMaxTeams, static_cast<int>(league.Teams.size()) - 1);
    // Must stay the same rule as in StandingKeys, because the count taken with it is later used to
    // cut the sorted list.
    auto shown = [&](int t) {
        return displayOpenSlots || league.Teams[static_cast<std::size_t>(t)].Active == 1;
    };

    std::array<int, kBoardDivisions + 1> shownInDivision{};
    int shownCount = 0;
    for (int t = 1; t <= last; ++t) {
        if (!shown(t)) continue;
        ++shownCount;
        ++shownInDivision[static_cast<std::size_t>(OrganiserDivision(t))];
    }
    const bool replay = BoardShowsReplayResults(league.Teams);
    const bool overtimeLossPoint = league.Rules.LeagueRules.OvertimeLossPoint == 1;
    const std::vector<int> order = BoardTeamOrder(StandingKeys(league, displayOpenSlots));

    const int firstDivision = kDivisionsPerPage * (board.page - 1) + 1;
    // Divisions with nothing to show get no column, so the others move together. Their left edges
    // stay 0 for now, as they depend on the final number of columns.
    for (int d = firstDivision; d < firstDivision + kDivisionsPerPage; ++d)
        if (shownInDivision[static_cast<std::size_t>(d)] > 0)
            board.columns.push_back(
                {d,
                 platform::TrimSpaces(
                     league.Rules.LeagueRules.DivisionNames[static_cast<std::size_t>(d - 1)]),
                 0});
    const int n = static_cast<int>(board.columns.size());
    const int h = geometry.headingHeight();
    board.headingTop = geometry.nameTop + static_cast<int>(kHeadingBelowName * geometry.nameHeight);

    for (int j = 1; j <= n; ++j) {
        BoardColumn& column = board.columns[static_cast<std::size_t>(j - 1)];
        column.left = BoardColumnLeft(n, j, geometry);
        int top = board.headingTop + static_cast<int>(kSlotStep * h);
        // Shown teams have the higher keys, so the first shownCount entries of the order are
        // exactly those teams, and hidden ones need no further test.
        for (int pos = 0; pos < shownCount; ++pos) {
            const int t = order[static_cast<std::size_t>(pos)];
            // The order covers the whole league; picking out one division keeps its teams in
            // standing order from top to bottom.
            if (OrganiserDivision(t) != column.division) continue;
            core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
            BoardSlot slot;
            slot.team = t;
            slot.left = column.left;
            slot.top = top;
            top += static_cast<int>(kSlotStep * h);
            // An open slot keeps the default colours and has no tool tip.
            if (team.Active != 1) {
                slot.open = true;
                slot.caption = "-----";
            } else {
                slot.caption =
                    platform::TrimSpaces(team.City) + " " + BoardRecordText(team, replay, overtimeLossPoint);
                slot.toolTip = " " + slot.caption + " ";
                // These two colours become fill and text, so equal values would make the caption
                // invisible. The replacement has to come before they are copied into the slot.
                if (team.RoadForeColor == team.RoadBackColor) {
                    team.RoadForeColor = team.HomeForeColor;
                    team.RoadBackColor = team.HomeBackColor;
                }
                if (applicable(team.RoadForeColor)) slot.fill = team.RoadForeColor;
                if (applicable(team.ThirdColor)) slot.border = team.ThirdColor;
                if (applicable(team.RoadBackColor)) slot.text = team.RoadBackColor;
            }
            board.teamSlots.push_back(std::move(slot));
        }
    }
    return board;
}

// The id is left at its default, unlike the slot cells, whose ids are board slot numbers.
platform::LabelItem BoardHeadingCell(const OrganiserBoard& board, const BoardColumn& column,
                                     const BoardGeometry& geometry) {
    platform::LabelItem heading;
    heading.left = column.left;
    heading.top = board.headingTop;
    heading.width = geometry.headingWidth();
    heading.height = geometry.headingHeight();
    heading.text = column.heading;
    heading.bold = true;
    heading.alignment = platform::LabelAlignment::Center;
    heading.backColor = platform::colours::ButtonFace;
    return heading;
}

platform::LabelItems BoardLabelItems(const OrganiserBoard& board, const BoardGeometry& geometry) {
    platform::LabelItems items;
    const int w = geometry.headingWidth();
    const int h = geometry.headingHeight();
    for (std::size_t k = 0; k < board.teamSlots.size(); ++k) {
        const BoardSlot& slot = board.teamSlots[k];
        platform::LabelItem box;
        box.left = slot.left;
        box.top = slot.top;
        box.width = w;
        box.height = h;
        box.backColor = slot.border;
        box.id = static_cast<int>(k + 1);
        box.toolTip = slot.toolTip;
        // Copied after id and tool tip are set, so both cells answer alike, and before the box is
        // moved into the list. The inset of 15 on each side turns 2149 x 300 into 2119 x 270 and
        // leaves the border colour visible around it.
        platform::LabelItem label = box;
        label.left += kBorder;
        label.top += kBorder;
        label.width -= 2 * kBorder;
        label.height -= 2 * kBorder;
        label.backColor = slot.fill;
        label.foreColor = slot.text;
        label.text = slot.caption;
        items.push_back(std::move(box));
        items.push_back(std::move(label));
    }
    return items;
}

}  // namespace tools

namespace tools {

std::string RecentListItem(const std::string& folder) {
    const std::string text = platform::TrimSpaces(folder);
    const std::string head = text.substr(0, 3);
    // Guards the size() - 2 below, which would wrap round for a shorter text.
    if (text.size() < 2) return head;
    // The search starts before the last character, so a closing separator is not taken for the one
    // in front of the folder name. "C:\Seasons\1985" becomes "C:\...1985", and with a closing
    // backslash that backslash stays at the end.
    const std::size_t cut = text.find_last_of("\\/", text.size() - 2);
    if (cut == std::string::npos || cut < 2) return head;
    return head + "..." + text.substr(cut + 1, 99);
}

}  // namespace tools

/*
 * Turns league data already gathered in memory into positioned labels for the opening screen: the
 * standings or playoff panel and one team's snapshot. Both painters follow the pointers in their
 * inputs unchecked, so the league and the gathered news must be set before either is called. They
 * build a result from top to bottom, placing most cells from the one added last, so the order of
 * the add calls is the layout. Beside the labels each painter fills a list with the same indexes,
 * teams in one and links in the other. The remaining functions settle captions, stepping, logo and
 * photo files and link checks.
 */
#include "shell/OpeningScreen.h"

#include <algorithm>
#include <cmath>

#include "core/league/PlayerTable.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "season/PlayoffBracket.h"

namespace shell {

namespace {

using platform::LabelAlignment;
using platform::LabelItem;

constexpr int kMaxGroups = 36;
constexpr int kGroupsPerPage = 6;
// The offset runs from 1 in steps of 6, and 37 is the sixth step: 1, 7, 13, 19, 25, 31, 37.
constexpr int kMostNewsOffset = 37;
constexpr int kNewsOffsetStep = 6;

std::string num(long long v) { return std::to_string(v); }

// Team numbers are 1-based and index the table directly, so slot 0 is never handed out. A number
// of 0, one above the limit or one beyond the loaded table gives null, which callers use as the
// test for "no such team".
const core::TeamRecord* teamAt(const core::League& league, int team) {
    if (team < 1 || team > core::kMaxTeams || static_cast<std::size_t>(team) >= league.Teams.size())
        return nullptr;
    return &league.Teams[static_cast<std::size_t>(team)];
}

LabelItem cell(int left, int top, int width, int height, std::string text,
               LabelAlignment align = LabelAlignment::Left) {
    LabelItem item;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.text = std::move(text);
    item.alignment = align;
    return item;
}

void headingStyle(LabelItem& item) {
    item.backColor = platform::colours::Black;
    item.foreColor = platform::colours::White;
    item.bold = true;
}

// The next cell of a row: left at the previous cell's right less the overlap, same top.
LabelItem nextTo(const LabelItem& previous, int width, int overlap, std::string text, LabelAlignment align) {
    // The overlap is taken off the left edge: after a cell at 40 that is 100 wide, an overlap of 7
    // puts the next one at 133. A row therefore ends up narrower than the sum of its widths unless
    // a caller adds the 7 back.
    return cell(previous.left + previous.width - overlap, previous.top, width, previous.height,
                std::move(text), align);
}

}  // namespace

SeasonMode SeasonModeOf(const core::League& league) {
    const bool playoffs = league.Rules.LeagueRules.PlayoffLeagueFlag == 1;
    std::string name = platform::TrimSpaces(league.Rules.LeagueRules.LeagueName);
    // A league name under 3 characters counts as no name, and team 1's season year stands in. The
    // size test keeps slot 1 from being read in a table that lacks it; the first line is then
    // empty.
    if (name.size() < 3) name = league.Teams.size() > 1 ? std::to_string(league.Teams[1].SeasonYear) : "";
    return {name + "\r" + (playoffs ? "Playoffs" : "Regular Season"),
            playoffs ? kPlayoffsColour : kRegularSeasonColour};
}

bool CreatePlayoffFolderShown(const core::League& league) {
    // The empty schedule has to be refused here, because none_of is true for an empty range and
    // would report a season with no games as finished.
    if (league.ScheduleGames.empty() || league.Rules.LeagueRules.PlayoffModuleExists == 1) return false;
    return std::none_of(league.ScheduleGames.begin(), league.ScheduleGames.end(),
                        [](const core::GameRecord& g) { return g.Status == "N" || g.Status == "U"; });
}

// Going right from 31 gives 37, and further steps stay there. Going left, 37 gives 31 and 7 gives
// 1; an offset of 6 would reach 0 and is lifted to 1, while 1 to 5 stay as they are.
int StepNewsOffset(int offset, bool right) {
    if (right) return std::min(offset + kNewsOffsetStep, kMostNewsOffset);
    if (offset >= kNewsOffsetStep) return std::max(offset - kNewsOffsetStep, 1);
    // A setup that never stepped it holds 0, which the first step down makes 1.
    return std::max(offset, 1);
}

// Builds one page of standings, or the list of series when the league is a playoff one. The groups
// are computed first, then each team's record, then as many groups as fit are laid out in two
// columns, beginning at the requested group.
StandingsPaint PaintStandings(const StandingsInputs& in) {
    StandingsPaint out;
    const core::League& league = *in.league;
    const core::RulesRecord& rules = league.Rules.LeagueRules;
    const double W = in.width, H = in.height;
    const int h = in.labelHeight;
    // Work goes on in the result's own groups, because the conference layout below renumbers teams
    // and counts, and the caller gets the groups as they were painted.
    out.Groups = in.news->Groups;
    core::StandingsGroups& groups = out.Groups;
    core::ComputeDivisionGroups(groups, league.Teams);

    // The id is the label's index in Items, and SlabTeams grows in step with it, so a label's id
    // also finds its team. Headings and series lines carry team 0. Adding to Items elsewhere would
    // break that pairing.
    auto add = [&](LabelItem item, int team) {
        item.id = static_cast<int>(out.Items.size());
        out.Items.push_back(std::move(item));
        out.SlabTeams.push_back(team);
        out.LowestTop = std::max(out.LowestTop, out.Items.back().top);
    };

    if (rules.PlayoffLeagueFlag == 1) {
        const core::PlayoffRecord& po = league.Playoffs;
        // The title is added before any series, so the loop can rely on Items.back() for the
        // position of its first line.
        LabelItem title = cell(298, 298, static_cast<int>(0.31 * W), h,
                               rules.PeriodFormat[0] == 2 ? "   Tournament " : "   Playoffs ");
        headingStyle(title);
        add(title, 0);
        for (int s = 1; s <= 15; ++s) {
            const int a = po.SeriesHome[static_cast<std::size_t>(s)];
            const int b = po.SeriesVisitor[static_cast<std::size_t>(s)];
            // A series with either side still 0 has no pairing yet and takes no line; the next one
            // moves up into its place.
            if (a == 0 || b == 0) continue;
            // Series 1 to 8 form round 1, 9 to 12 round 2, 13 and 14 round 3, and 15 is round 4.
            // The round is needed to look up how many wins decide the series.
            const int round = s <= 8 ? 1 : s <= 12 ? 2 : s <= 14 ? 3 : 4;
            int aCount = po.SeriesHomeWins[static_cast<std::size_t>(s)];
            int bCount = po.SeriesVisitorWins[static_cast<std::size_t>(s)];
            // This is settled from the wins before the counts may be replaced by goals below, so
            // it keeps meaning that a game has been decided.
            const bool started = aCount > 0 || bCount > 0;
            // Where one win decides the round, the goals of the last game are shown instead of the
            // wins: a 4 to 2 game reads 4 and 2, not 1 and 0.
            if (po.WinsNeeded[static_cast<std::size_t>(round)] == 1) {
                aCount = po.SeriesLastHomeGoals[static_cast<std::size_t>(s)];
                bCount = po.SeriesLastVisitorGoals[static_cast<std::size_t>(s)];
            }
            const std::string aName = teamAt(league, a) ? platform::TrimSpaces(teamAt(league, a)->City) : "";
            const std::string bName = teamAt(league, b) ? platform::TrimSpaces(teamAt(league, b)->City) : "";
            std::string text;
            // Before the first win the line reads visitor @ home. Afterwards the side with more
            // wins comes first, judged by wins even when goals are shown; a level series, say 2 to
            // 2, takes the last branch and names the visitor first.
            if (!started)
                text = "   " + bName + " @ " + aName;
            else if (po.SeriesHomeWins[static_cast<std::size_t>(s)] >
                     po.SeriesVisitorWins[static_cast<std::size_t>(s)])
                text = "   " + aName + " " + num(aCount) + " " + bName + " " + num(bCount);
            else
                text = "   " + bName + " " + num(bCount) + " " + aName + " " + num(aCount);
            const LabelItem& above = out.Items.back();
            add(cell(298, above.top + above.height, static_cast<int>(0.31 * W), h, text), 0);
        }
        return out;
    }

    // With no played games there is no replay record to show, so the real standings appear
    // whatever was asked for.
    const bool realView = in.showRealStandings || league.PlayedGames.empty();
    const bool conference = rules.StandingsLayout == 1;
    const int periods = rules.PeriodFormat[0];
    const bool otlColumn = rules.OvertimeLossPoint == 1;

    // Per team: its record in the view, and its wins after regulation from the played games.
    std::vector<core::TeamResults> records(core::kTeamTableSize);
    std::vector<int> overtimeWins(core::kTeamTableSize, 0);
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        const core::TeamRecord* team = teamAt(league, t);
        if (!team || team->Active != 1) continue;
        records[static_cast<std::size_t>(t)] =
            realView ? core::RealRecordOf(*team) : core::ReplayRecordOf(*team);
        if (core::ReplayGamesPlayed(*team) > 0)
            overtimeWins[static_cast<std::size_t>(t)] = core::OvertimeWins(league.PlayedGames, t);
        // The flag decides further down whether a group's first row gets a logo. One active team
        // with a game in the shown view is enough to raise it for the whole division.
        if (!conference && records[static_cast<std::size_t>(t)].Games() > 0)
            groups.DivisionHasGames[static_cast<std::size_t>(
                groups.TeamDivisions[static_cast<std::size_t>(t)])] = 1;
    }
    // In this layout the divisions are folded into two groups. With a split of 4, teams of
    // divisions 1 to 3 go to group 1 and the rest to group 2. The split must be taken before the
    // loop, which overwrites the division numbers, and the active flags and team counts are
    // cleared so that they can be rebuilt for the new groups.
    if (conference && periods == 3) {
        const int split = core::ConferenceSplit(groups);
        groups.DivisionActive.fill(0);
        groups.DivisionTeamCounts.fill(0);
        for (int t = 1; t <= core::kMaxTeams; ++t) {
            const core::TeamRecord* team = teamAt(league, t);
            if (!team || team->Active != 1) continue;
            auto& g = groups.TeamDivisions[static_cast<std::size_t>(t)];
            g = static_cast<std::int16_t>(g < split ? 1 : 2);
            groups.DivisionActive[static_cast<std::size_t>(g)] = 1;
            ++groups.DivisionTeamCounts[static_cast<std::size_t>(g)];
        }
    }
    auto groupName = [&](int g) {
        // Conference names are read only up to group 10; a higher group gets a blank heading. Both
        // name tables start at 0 while groups start at 1.
        if (conference)
            return g <= 10 ? platform::TrimSpaces(rules.ConferenceNames[static_cast<std::size_t>(g - 1)])
                           : std::string();
        return platform::TrimSpaces(rules.DivisionNames[static_cast<std::size_t>(g - 1)]);
    };

    platform::Grid order = in.news->TeamGrid;
    // Row 0 holds the headings and stays out of the sort. Since the whole table is sorted once by
    // its points key, picking out one group's teams later keeps them in ranking order.
    if (order.rows() > 1)
        order.sortRows(1, order.rows() - 1, core::kTeamGridPointsKey, platform::SortMode::GenericDescending);

    // Each width is a share of the panel width and belongs to the heading and the row text at the
    // same index, so the three arrays must keep the same order and length.
    const std::array<double, 8> widths{0.19, 0.035, 0.035, 0.035, 0.04, 0.05, 0.05, 0.05};
    const std::array<const char*, 8> headings{"", "GP ", "W ", "L ", "T ", "Pts ", "GF ", "GA  "};
    double x = 144;
    int placed = 0;
    bool rightColumn = false;
    std::array<bool, kMaxGroups + 1> onPage{};
    const int firstGroup = std::max(in.standingsPage, 1);
    auto lastTop = [&] { return out.Items.empty() ? 0 : out.Items.back().top; };
    // Numbers outside 1 to 36 count as 0 teams. The fit test below asks for the neighbours of a
    // group, and for group 36 that means 37.
    auto teamCount = [&](int g) {
        return g >= 1 && g <= kMaxGroups ? groups.DivisionTeamCounts[static_cast<std::size_t>(g)] : 0;
    };
    // The search wraps round: starting at group 3 it goes through 3 to 36, then 1 and 2, and ends
    // on 3 again. Position g stays within 1 to 36 as long as the starting group is at most 36.
    for (int d = firstGroup; d <= firstGroup + kMaxGroups; ++d) {
        const int g = d > kMaxGroups ? d - kMaxGroups : d;
        // A page ends after six groups, or once the right-hand column has passed half the panel's
        // height.
        if (placed == kGroupsPerPage || (rightColumn && lastTop() > H / 2)) break;
        // The onPage test keeps the wrapped search from painting its starting group a second time.
        if (onPage[static_cast<std::size_t>(g)] || groups.DivisionActive[static_cast<std::size_t>(g)] != 1)
            continue;
        onPage[static_cast<std::size_t>(g)] = true;
        ++placed;
        // A group below another one starts 298 under the last cell, and the y > 350 step adds 200
        // more. The first group, and one moved to the top at 237, stay below that limit and are
        // not pushed down.
        double y = out.Items.empty() ? 237 : out.Items.back().top + out.Items.back().height + 298;
        if (placed >= 4) x = 0.51 * W;
        if (((groups.ActiveDivisionCount == 2 && placed == 2) ||
             (placed == 4 && groups.ActiveDivisionCount > 4)) &&
            !rightColumn) {
            // Moved to the top on the right, but only a column break opens that column: a
            // group that fits still follows below this one.
            y = 237;
            x = 0.51 * W;
        }
        if (y > 350) y += 200;
        // Decides whether this group should open the right-hand column. The first test counts the
        // heading with the teams: 5 teams at label height 255 from y 5000 need 6 x 255 + 5000 =
        // 6530, past 0.72 x 9000 = 6480. The second asks the same for the next group from this
        // place. The others break after a group of more than 12 teams, before the third group
        // placed when three are active, and before group 3 when three or four are active.
        bool wanted = (teamCount(g) + 1) * h + y > 0.72 * H || (teamCount(g + 1) + 1) * h + y > 0.72 * H ||
                      (g >= 2 && teamCount(g - 1) > 12) || (placed == 3 && groups.ActiveDivisionCount == 3) ||
                      (g == 3 && (groups.ActiveDivisionCount == 3 || groups.ActiveDivisionCount == 4));
        // Only one break is possible per page, and group 1 does not cause one. The conference rule
        // that follows comes later on purpose of order: it can set the break again and sends group
        // 2 to the right while x is still in the left column.
        if (rightColumn || g == 1) wanted = false;
        if (conference && g == 2 && x < 1000) wanted = true;
        if (wanted) {
            // A group that would open the right-hand column from a place already right of the
            // left one waits for the next page.
            if (x > 999) {
                // The group was counted when it was picked, so the count is taken back;
                // GroupsPlaced then covers only painted groups and the scroll bar is offered for
                // the one left over.
                --placed;
                break;
            }
            rightColumn = true;
            y = 237;
            x = 0.51 * W;
        }

        LabelItem header = cell(static_cast<int>(x), static_cast<int>(y), static_cast<int>(widths[0] * W), h,
                                std::string(10, ' ') + groupName(g));
        headingStyle(header);
        add(header, 0);
        for (std::size_t c = 1; c < headings.size(); ++c) {
            std::string text = headings[c];
            // Column 4 holds ties or overtime losses, never both; the same otlColumn flag picks
            // the matching figure in the rows.
            if (c == 4 && otlColumn) text = "  OT ";
            LabelItem next =
                nextTo(out.Items.back(), static_cast<int>(widths[c] * W), 7, text, LabelAlignment::Right);
            headingStyle(next);
            add(next, 0);
        }
        bool firstRow = true;
        for (int r = 1; r < order.rows(); ++r) {
            // The ids in the team table must be numbers of loaded teams: stoi throws on other
            // text, and the team found is dereferenced without a null test.
            const int t = std::stoi(order.text(r, core::kTeamGridId));
            if (groups.TeamDivisions[static_cast<std::size_t>(t)] != g) continue;
            // The test looks at the last row already placed, so one row may still start just past
            // 0.72 of the height before the remaining teams of the group are left out.
            if (lastTop() > 0.72 * H) continue;
            const core::TeamRecord& team = *teamAt(league, t);
            const core::TeamResults& rec = records[static_cast<std::size_t>(t)];
            const int points = core::StandingsPoints(rec, overtimeWins[static_cast<std::size_t>(t)],
                                                     rules.StandingsScoring, otlColumn);
            const std::string gap = realView ? "  " : " ";
            // The real goals come from the team's plan record. A plan table too short for this
            // team gives 0 for both columns, while the replay goals come from the team itself.
            const core::GamePlanRecord* plan = static_cast<std::size_t>(t) < league.Plans.size()
                                                   ? &league.Plans[static_cast<std::size_t>(t)]
                                                   : nullptr;
            const int gf = realView ? (plan ? plan->RealGoalsFor : 0) : team.ReplayGoalsFor();
            const int ga = realView ? (plan ? plan->RealGoalsAgainst : 0) : team.ReplayGoalsAgainst();
            const std::string name =
                platform::TrimSpaces(in.nicknames ? team.Nickname : team.City).substr(0, 15);
            // This refers into Items, which may move its elements when it grows. The row's top is
            // therefore worked out before the first cell of the row is added.
            const LabelItem& above = out.Items.back();
            const int rowTop = firstRow ? above.top + above.height - 10 : above.top + above.height - 10;
            std::array<std::string, 8> texts{std::string(10, ' ') + name,
                                             num(rec.Games()) + " ",
                                             num(rec.Wins) + " ",
                                             num(rec.Losses) + " ",
                                             num(otlColumn ? rec.OvertimeLosses : rec.Ties) + " ",
                                             num(points) + " ",
                                             num(gf) + gap,
                                             num(ga) + gap};
            const bool highlight =
                rules.FavouriteTeams[static_cast<std::size_t>(t)] != 0 || rules.HighlightAllTeams == 1;
            LabelItem nameCell =
                cell(static_cast<int>(x), rowTop, static_cast<int>(widths[0] * W), h, texts[0]);
            // "Åldervoss, Nørd" too wide is cut at the cell's edge, never wrapped to "Åldervoss,".
            nameCell.oneLine = true;
            // Each cell after the name is placed against Items.back(), which is the previous cell
            // of this same row, so nothing else may be added in between.
            for (std::size_t c = 0; c < texts.size(); ++c) {
                LabelItem item = c == 0 ? nameCell
                                        : nextTo(out.Items.back(), static_cast<int>(widths[c] * W), 7,
                                                 texts[c], LabelAlignment::Right);
                if (highlight) {
                    item.backColor = static_cast<platform::Colour>(team.HomeBackColor);
                    item.foreColor = static_cast<platform::Colour>(team.HomeForeColor);
                }
                add(item, t);
            }
            // The first row is the group's best-ranked team, and its logo stands for the group.
            // The square's lower edge rests on the row's top: label height 200 and a row at 1000
            // give size 290 and top 710.
            if (firstRow && groups.DivisionHasGames[static_cast<std::size_t>(g)] > 0) {
                const int size = static_cast<int>(1.45 * h);
                out.Logos.push_back({g, t, nameCell.left, rowTop - size, size});
            }
            firstRow = false;
        }
    }
    out.GroupsPlaced = placed;
    // The bar appears when fewer groups were placed than are active. With 8 active groups a page
    // holds at most 6, so it shows with a maximum of 8.
    out.ScrollVisible = placed < groups.ActiveDivisionCount;
    out.ScrollMaximum = out.ScrollVisible ? groups.ActiveDivisionCount : 0;
    return out;
}

// Wings and centre are listed in a fixed order, so left wing and centre read "LW C". All three
// forward places collapse to "F", which has to happen before defence is appended: a player of
// every skating position reads "F D". With no flag set the text is empty.
std::string SnapshotPositionText(const core::PlayerRecord& p) {
    std::string text;
    if (p.PlaysLeftWing == 1) text += " LW";
    if (p.PlaysCenter == 1) text += " C";
    if (p.PlaysRightWing == 1) text += " RW";
    if (p.PlaysLeftWing == 1 && p.PlaysCenter == 1 && p.PlaysRightWing == 1) text = "F";
    if (p.PlaysDefense == 1) text += " D";
    return platform::TrimSpaces(text);
}

// Lays out one team's panel: heading, skaters, goalies, then recent and upcoming games side by
// side. A team number without a record returns an empty result whose painted flag is not set by
// this code.
SnapshotPaint PaintFavouriteTeam(const SnapshotInputs& in) {
    SnapshotPaint out;
    const core::League& league = *in.league;
    const core::TeamRecord* team = teamAt(league, in.team);
    if (!team) return out;
    out.painted = true;
    const double W = in.width, H = in.height;
    const int h = in.labelHeight;
    const int t = in.team;
    // One replayed game is enough to switch all player figures to the replay; before that the real
    // season is shown. The record in the header is the replay one in both cases.
    const int kind = core::ReplayGamesPlayed(*team) > 0 ? 2 : 1;
    const core::SeasonMonthNameList& names = *in.monthNames;

    // Every label gets a link at the same index, an empty one by default. The label is returned by
    // value, so callers can keep it and go on adding without it being invalidated when Items
    // grows.
    auto add = [&](LabelItem item, PanelLink link = {}) {
        item.id = static_cast<int>(out.Items.size());
        out.Items.push_back(std::move(item));
        out.Links.push_back(std::move(link));
        return out.Items.back();
    };

    // Header: the record, the year before a nickname that is no year itself.
    std::string nickname = platform::TrimSpaces(team->Nickname);
    if (platform::LeadingNumber(nickname) == 0) nickname = std::to_string(team->SeasonYear) + " " + nickname;
    LabelItem header = cell(40, 40, static_cast<int>(W - 80), h,
                            "  " + nickname + " " + num(team->ReplayWins) + "-" + num(team->ReplayLosses) +
                                "-" + num(team->ReplayTies + team->ReplayOvertimeLosses));
    header.backColor = static_cast<platform::Colour>(team->HomeBackColor);
    header.foreColor = static_cast<platform::Colour>(team->HomeForeColor);
    header.bold = true;
    add(header);
    const std::string coach = platform::TrimSpaces(team->CoachName);
    if (coach.size() > 3) {
        // The coach's line stands level with the chooser and ends 50 short of it: it starts at 40
        // and is the chooser's left less 90 wide. A chooser too far left gives width 0 instead of
        // a negative one.
        LabelItem coachLine = cell(40, static_cast<int>(H - in.chooserHeight - 60),
                                   std::max(0, in.chooserLeft - 90), in.chooserHeight, coach);
        coachLine.backColor = header.backColor;
        coachLine.foreColor = header.foreColor;
        add(coachLine);
    }

    // Paints a black heading row and returns the top for the first row beneath, 6 above the
    // heading's bottom edge. The row helper returns its successor's top in the same way, so the
    // callers only pass the value along.
    auto heading = [&](const char* first, const std::vector<std::pair<const char*, double>>& cols, int top) {
        LabelItem lead = cell(40, top, static_cast<int>(0.21 * W), h, first);
        headingStyle(lead);
        add(lead);
        for (const auto& [text, share] : cols) {
            LabelItem next = nextTo(out.Items.back(), static_cast<int>(share * W), 7, std::string(text) + " ",
                                    LabelAlignment::Right);
            next.backColor = platform::colours::Black;
            next.foreColor = platform::colours::White;
            add(next);
        }
        return out.Items.back().top + out.Items.back().height - 6;
    };
    auto row = [&](int top, const std::vector<std::pair<std::string, double>>& cells, int player) {
        bool first = true;
        for (const auto& [text, share] : cells) {
            // A share of exactly 0.08 marks the position column, which is aligned left like the
            // name. Changing that width in the skater table without changing it here would turn
            // the positions to the right.
            const LabelAlignment align = first || (out.Items.size() > 0 && share == 0.08)
                                             ? LabelAlignment::Left
                                             : LabelAlignment::Right;
            LabelItem item = first ? cell(40, top, static_cast<int>(share * W), h, text)
                                   : nextTo(out.Items.back(), static_cast<int>(share * W), 7, text, align);
            add(item, {LinkKind::Player, player, {}});
            first = false;
        }
        return out.Items.back().top + out.Items.back().height - 6;
    };

    platform::Grid grid = in.news->PlayerGrid;
    // Looks up the player behind a table row. Players are numbered from 1, so an id equal to the
    // count is still valid; 0, a negative id or one above the count gives null and the row is
    // skipped.
    auto playerOf = [&](int r) -> const core::PlayerRecord* {
        const int n = std::stoi(grid.text(r, core::kPlayerGridId));
        if (n <= 0 || static_cast<std::size_t>(n) > in.players->Count()) return nullptr;
        return &in.players->Players[static_cast<std::size_t>(n)];
    };

    int top = heading("   Skaters",
                      {{"", 0.08},
                       {"GP", 0.05},
                       {"G", 0.05},
                       {"Ast", 0.05},
                       {"Pts", 0.05},
                       {"+/-", 0.05},
                       {"PIM", 0.05},
                       {"S%", 0.065},
                       {"TOI", 0.06},
                       {"TkA", 0.065},
                       {"GvA", 0.05},
                       {"Hits", 0.05},
                       {"BkS", 0.05},
                       {"Fights", 0.071}},
                      40 + h + 40);
    if (grid.rows() > 1)
        grid.sortRows(1, grid.rows() - 1, core::kPlayerGridPoints, platform::SortMode::GenericDescending);
    // The table holds more than this team's players, so it is walked in points order and filtered
    // until 20 skaters are found.
    for (int r = 1; r < grid.rows() && out.Skaters < 20; ++r) {
        const core::PlayerRecord* p = playerOf(r);
        if (!p || p->TeamNumber != t || p->PlaysGoal != 0) continue;
        const core::StatBlockRecord& b = p->stats(kind);
        // Besides leaving out players without a game, this keeps the ice time per game from
        // dividing by zero. 72000 seconds over 60 games come out as 20.0 minutes.
        if (b.GamesPlayed < 1) continue;
        const int n = std::stoi(grid.text(r, core::kPlayerGridId));
        const double shotPct = b.ShotsOnGoal > 0 ? 100.0 * b.Goals / b.ShotsOnGoal : 0;
        top =
            row(top,
                {{"   " + platform::TrimSpaces(p->FirstName) + " " + platform::TrimSpaces(p->LastName), 0.21},
                 {SnapshotPositionText(*p), 0.08},
                 {num(b.GamesPlayed) + " ", 0.05},
                 {num(b.Goals) + " ", 0.05},
                 {num(b.Assists) + " ", 0.05},
                 {num(b.Goals + b.Assists) + " ", 0.05},
                 {num(b.PlusMinus) + " ", 0.05},
                 {num(b.PenaltyMinutes) + " ", 0.05},
                 {platform::FormatNumber(shotPct, "##0.0") + " ", 0.065},
                 {platform::FormatNumber(b.IceSeconds / 60.0 / b.GamesPlayed, "##0.0") + " ", 0.06},
                 {num(b.Takeaways) + " ", 0.065},
                 {num(b.Giveaways) + " ", 0.05},
                 {num(b.Hits) + " ", 0.05},
                 {num(b.BlockedShots) + " ", 0.05},
                 {num(kind == 1 ? p->RealFights : p->ReplayFights) + " ", 0.071}},
                n);
        ++out.Skaters;
    }

    const LabelItem& last = out.Items.back();
    top = heading("   Goalies",
                  {{"GP", 0.05},
                   {"Sv%", 0.07},
                   {"GAA", 0.07},
                   {"W", 0.05},
                   {"L", 0.05},
                   {"T", 0.05},
                   {"OL", 0.05},
                   {"SO", 0.05}},
                  static_cast<int>(last.top + 1.5 * last.height));
    // The same table is sorted again, now by games, so the four goalies listed are those who rank
    // highest by that column.
    if (grid.rows() > 1)
        grid.sortRows(1, grid.rows() - 1, core::kPlayerGridGames, platform::SortMode::GenericDescending);
    for (int r = 1; r < grid.rows() && out.Goalies < 4; ++r) {
        const core::PlayerRecord* p = playerOf(r);
        if (!p || p->TeamNumber != t || p->PlaysGoal != 1) continue;
        const core::StatBlockRecord& b = p->stats(kind);
        // Requiring at least one save and one game keeps the divisors of the save percentage and
        // of the per-game average above zero.
        if (b.GamesPlayed < 1 || b.Saves <= 0) continue;
        const int n = std::stoi(grid.text(r, core::kPlayerGridId));
        // Every listed goalie shows his own save percentage: a share of the team's games is a
        // leaders' qualification, and a goalie who shared the net has not stopped no shots.
        const double savePct = static_cast<double>(b.Saves) / (b.Saves + b.GoalsAgainst);
        // Goals against are scaled to 60 minutes: 150 goals in 180000 seconds, or 3000 minutes,
        // give 3.00. Without recorded ice time the average per game is used, so 150 goals in 50
        // games also give 3.00.
        const double gaa = b.IceSeconds > 0 ? b.GoalsAgainst / (b.IceSeconds / 60.0) * 60
                                            : static_cast<double>(b.GoalsAgainst) / b.GamesPlayed;
        std::string sv = platform::FormatNumber(savePct, "####.000");
        top =
            row(top,
                {{"   " + platform::TrimSpaces(p->FirstName) + " " + platform::TrimSpaces(p->LastName), 0.21},
                 {num(b.GamesPlayed) + " ", 0.05},
                 {sv + " ", 0.07},
                 {platform::FormatNumber(gaa, "###0.00") + " ", 0.07},
                 {num(b.Wins) + " ", 0.05},
                 {num(b.Losses) + " ", 0.05},
                 {num(b.Ties) + " ", 0.05},
                 {num(b.OvertimeLosses) + " ", 0.05},
                 {num(b.Shutouts) + " ", 0.05}},
                n);
        ++out.Goalies;
    }

    // The game lists, as far as the panel's height allows.
    auto fits = [&](int lineTop) { return H - 3 * h >= lineTop; };
    top += h;
    if (!fits(top)) return out;
    LabelItem recentHead =
        cell(40, top, static_cast<int>(0.42 * W), h, "Recent Games", LabelAlignment::Center);
    headingStyle(recentHead);
    add(recentHead);
    // Kept so that the upcoming games start level with the recent ones, however many lines the
    // left list takes.
    const int listsTop = top;
    top += h;
    auto dateText = [&](int month, int day) { return "  " + ShortGameDate(names, month, day); };
    bool full = false;
    // Newest first through the whole season year, so that playoff games in May come before
    // the regular season's April.
    for (int month : {8, 7, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9}) {
        // Each day makes its own pass over the played games, so they need not be stored in date
        // order; games of one day keep their stored order. Days a month does not have simply match
        // nothing.
        for (int day = 31; day >= 1 && !full; --day) {
            for (const core::GameRecord& g : league.PlayedGames) {
                if (g.Month != month || g.Day != day || (g.VisitorTeam != t && g.HomeTeam != t)) continue;
                if (!fits(top)) {
                    // The break leaves only the loop over games. The flag is what ends the day and
                    // month loops too, so no later day can slip a line in below the limit.
                    full = true;
                    break;
                }
                const std::string box = platform::TrimSpaces(g.BoxFile);
                const LabelItem date = add(cell(40, top, static_cast<int>(0.08 * W), h, dateText(month, day)),
                                           {LinkKind::BoxScore, 0, box});
                std::string result =
                    platform::TrimSpaces(teamAt(league, g.VisitorTeam) ? teamAt(league, g.VisitorTeam)->City
                                                                       : "") +
                    " " + num(g.VisitorScore) + " " +
                    platform::TrimSpaces(teamAt(league, g.HomeTeam) ? teamAt(league, g.HomeTeam)->City : "") +
                    " " + num(g.HomeScore);
                if (g.OvertimeKind == 1) result += " (OT)";
                if (g.OvertimeKind == 2) result += " (SO)";
                // The added 7 makes up for the overlap, so date and result together span 0.08 +
                // 0.34 = 0.42 of the width, the same as the heading above them.
                add(nextTo(date, static_cast<int>(0.34 * W + 7), 7, result, LabelAlignment::Left),
                    {LinkKind::BoxScore, 0, box});
                ++out.RecentGames;
                top = date.top + date.height - 6;
            }
        }
        if (full) break;
    }

    LabelItem upcomingHead = cell(static_cast<int>(0.445 * W), listsTop, static_cast<int>(0.42 * W), h,
                                  "Upcoming Games", LabelAlignment::Center);
    headingStyle(upcomingHead);
    add(upcomingHead);
    top = listsTop + h;
    auto cityOf = [&](int team) {
        const core::TeamRecord* r = teamAt(league, team);
        return r ? platform::TrimSpaces(r->City) : std::string();
    };
    // A match too wide for its cell is cut in the snapshot team's own name, so the opponent
    // always shows ("Nov 1 Åldervo… @ Corvalee", never "Nov 1 Åldervoss, Nørd @").
    auto upcoming = [&](int month, int day, int visitor, const std::string& join, int home) {
        const LabelItem date =
            add(cell(static_cast<int>(0.445 * W), top, static_cast<int>(0.08 * W), h, dateText(month, day)));
        LabelItem match = nextTo(date, static_cast<int>(0.25 * W + 7), 7,
                                 cityOf(visitor) + join + cityOf(home), LabelAlignment::Left);
        match.oneLine = true;
        // The cut offsets are counted in the joined text. For "Corvalee @ Northport" with
        // Northport as the snapshot team, cutting starts at 8 + 3 = 11, where its name begins.
        // When the team is the visitor, the cut ends where its own name does.
        if (home == t)
            match.cutFrom = cityOf(visitor).size() + join.size();
        else
            match.cutTo = cityOf(visitor).size();
        const LabelItem shown = add(match);
        // An empty third cell fills the row up to the heading's width: 0.08 + 0.25 + 0.09 = 0.42.
        add(nextTo(shown, static_cast<int>(0.09 * W + 7), 7, "", LabelAlignment::Left));
        ++out.UpcomingGames;
        top = shown.top + shown.height - 6;
    };
    // A playoff folder holds the regular season's schedule too: its coming games are the team's
    // open series, at the date of the series' next game.
    if (league.Rules.LeagueRules.PlayoffLeagueFlag == 1) {
        const core::PlayoffRecord& p = league.Playoffs;
        for (int s = 1; s <= 15; ++s) {
            const auto i = static_cast<std::size_t>(s);
            // A series is listed only if the team plays in it, it is still open, both sides are
            // known and its start date has a month of 1 to 12 and a day of at least 1.
            if ((p.SeriesHome[i] != t && p.SeriesVisitor[i] != t) || !season::SeriesOpen(p, s) ||
                p.SeriesHome[i] == 0 || p.SeriesVisitor[i] == 0 || p.SeriesStartMonth[i] < 1 ||
                p.SeriesStartMonth[i] > 12 || p.SeriesStartDay[i] < 1)
                continue;
            if (!fits(top)) return out;
            // The wins of both sides add up to the games played, so a series at 2 to 1 is about to
            // play game 4. That number and the wins needed in the round decide who hosts, and home
            // and visitor are swapped when the road team does.
            const int game = p.SeriesHomeWins[i] + p.SeriesVisitorWins[i] + 1;
            const bool roadHosts = season::RoadTeamHostsGame(
                p.WinsNeeded[static_cast<std::size_t>(season::PlayoffRoundOf(s))], game);
            const int home = roadHosts ? p.SeriesVisitor[i] : p.SeriesHome[i];
            const int visitor = roadHosts ? p.SeriesHome[i] : p.SeriesVisitor[i];
            upcoming(p.SeriesStartMonth[i], p.SeriesStartDay[i], visitor, " @ ", home);
        }
        // Leaving here keeps the regular season's schedule out of the list in a playoff league.
        return out;
    }
    // Months run from September to August, so a January game follows those of December. Only games
    // with status "U" are taken, and the first one that does not fit ends the panel.
    for (int month : {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8}) {
        for (int day = 1; day <= 31; ++day) {
            for (const core::GameRecord& g : league.ScheduleGames) {
                if (g.Status != "U" || g.Month != month || g.Day != day ||
                    (g.VisitorTeam != t && g.HomeTeam != t))
                    continue;
                if (!fits(top)) return out;
                upcoming(month, day, g.VisitorTeam, g.ScheduleMark == 1 ? " vs " : " @ ", g.HomeTeam);
            }
        }
    }
    return out;
}

// Places a square logo on each side of a caption with a gap of a tenth of its height. For a
// caption at 1000, 500 wide and 200 high, the logos go to 780, ending at 980, and to 1520.
std::array<LogoPlace, 2> LeagueLogoPlaces(int left, int top, int width, int height) {
    const int gapLeft = static_cast<int>(std::lround(1.1 * height));
    const int gapRight = static_cast<int>(std::lround(0.1 * height));
    return {{{left - gapLeft, top, height}, {left + width + gapRight, top, height}}};
}

std::optional<std::filesystem::path> SnapshotLogoFile(const std::filesystem::path& logoFolder,
                                                      const std::string& name) {
    platform::PhotoFileRule rule;
    rule.minBytes = 11;
    rule.kinds = platform::kRecordPictures;
    return platform::FindPhotoFile(logoFolder, name, rule);
}

// Asks for a larger file than the snapshot logo does and for a name of some length, so that a stub
// of a name does not count as a photo.
std::optional<std::filesystem::path> CoachPhotoFile(const std::filesystem::path& photoFolder,
                                                    const std::string& name) {
    platform::PhotoFileRule rule;
    rule.minBytes = 50;
    rule.minNameLength = 6;
    // Every kind the loader reads, and a name ending "jpeg" without its dot, as the record
    // screens take it.
    rule.kinds = platform::PictureKinds({platform::PictureKind::Bitmap, platform::PictureKind::Jpeg,
                                         platform::PictureKind::Gif, platform::PictureKind::Metafile},
                                        platform::JpegEndings::LastFour);
    return platform::FindPhotoFile(photoFolder, name, rule);
}

std::optional<std::filesystem::path> StandingsLogoFile(const std::filesystem::path& logoFolder,
                                                       const core::TeamRecord& team) {
    platform::PhotoFileRule rule;
    rule.minBytes = 50;
    rule.minNameLength = 6;
    rule.kinds = platform::kAllPictures;
    // The logo named in the team's record wins. Only if none is found is the city's name tried
    // with ".jpg", "Northport.jpg" for Northport, under a lower size limit and the default name
    // length.
    if (auto found = platform::FindPhotoFile(logoFolder, team.LogoFile, rule)) return found;
    platform::PhotoFileRule fallback;
    fallback.minBytes = 26;
    fallback.kinds = platform::kAllPictures;
    return platform::FindPhotoFile(logoFolder, platform::TrimSpaces(team.City) + ".jpg", fallback);
}

bool IsBoxScoreLink(const std::string& name) {
    const std::string trimmed = platform::TrimSpaces(name);
    // The length test must come first, since size() - 4 would wrap round for a shorter name.
    // Upper-casing the ending lets "game.box" match as well.
    return trimmed.size() >= 4 && platform::AsciiUpper(trimmed.substr(trimmed.size() - 4)) == ".BOX";
}

std::string LeagueWebAddress(const core::League& league) {
    const std::string address = platform::TrimSpaces(league.Rules.LeagueRules.LeagueWebsite);
    // This upper-case form serves only the comparison; the address is returned as it was entered,
    // less outer blanks. Text that does not begin with one of the two web schemes gives an empty
    // string.
    const std::string lower = platform::AsciiUpper(address);
    if (lower.rfind("HTTP://", 0) == 0 || lower.rfind("HTTPS://", 0) == 0) return address;
    return {};
}

}  // namespace shell

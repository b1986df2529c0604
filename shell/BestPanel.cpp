/*
 * Lays out the season's bests as labels on one PanelPaint: player highs in two columns, team highs
 * in the same two columns from a lower start, and the awards in a third. DisplayOpeningBest runs
 * these steps in that order, and the order matters, because labels are placed relative to the last
 * one added or to label 1, the first player heading. A row is a group of labels; the number of its
 * first label is noted before any is taken, so that the box-score or player link can start from
 * it. TeamHighRows picks the games for the team lists and touches no labels.
 */
#include "shell/BestPanel.h"

#include <cmath>

#include "platform/Numbers.h"
#include "platform/Text.h"
#include "reports/PlayerText.h"

namespace shell {

namespace {

constexpr int kLeftEdge = 198;
constexpr int kFirstTop = 237;
// List rows are drawn this much into the row above. teamHighs subtracts the same amount when it
// tracks the bottom of a list, so both uses must keep the same value.
constexpr int kLineOverlap = 7;
constexpr int kAwardOverlap = 5;
constexpr std::uintmax_t kNoGamesBelow = 10;  // a played-games file this short holds no game
constexpr int kPlayerHighRows = 5;

// One player list; category is the second index given to Top40Table::at.
struct PlayerHighList {
    int category;
    const char* heading;
};
// The order is the layout: entries 0 to 2 fill the left column from the top down, entries 3 to 5
// the right one.
constexpr PlayerHighList kPlayerHighs[] = {{1, "High Points Game"},  {2, "High Goals Games"},
                                           {3, "High Assist Games"}, {4, "High PIM Games"},
                                           {5, "High Save Games"},   {6, "High Great Save Games"}};

// One team list: top is the highest value searched for, so a larger one is not listed, and rows is
// the most games shown.
struct TeamHighList {
    TeamHigh high;
    bool bothTeams;
    int top;
    int rows;
    const char* heading;
};
// Three lists to a column, as above: the one-team lists go left and the both-teams lists right.
constexpr TeamHighList kTeamHighs[] = {
    {TeamHigh::Goals, false, 39, 5, "High Scoring Games - One Team"},
    {TeamHigh::Shots, false, 199, 3, "High SOG Games - One Team"},
    {TeamHigh::PenaltyMinutes, false, 499, 3, "High PIM Games - One Team"},
    {TeamHigh::Goals, true, 99, 5, "High Scoring Games - Both Teams"},
    {TeamHigh::Shots, true, 299, 3, "High SOG Games - Both Teams"},
    {TeamHigh::PenaltyMinutes, true, 499, 3, "High PIM Games - Both Teams"},
};

// Side 0 is the visitor and 1 the home team, unlike the game engine's sides, which count from 1.
int sideValue(const core::GameRecord& g, TeamHigh high, int side) {
    const auto s = static_cast<std::size_t>(side);
    switch (high) {
        case TeamHigh::Goals:
            return side == 0 ? g.VisitorScore : g.HomeScore;
        case TeamHigh::Shots:
            return g.ShotTotal[s];
        case TeamHigh::PenaltyMinutes:
            return g.PimTotal[s];
    }
    return 0;
}

// A stored month above 12 stands for the month less 12.
int shownMonth(int month) { return month > 12 ? month - 12 : month; }

void heading(PanelPaint& paint, const char* caption, double width, double minus, double left, double top) {
    platform::LabelItem& h = paint.take(caption, width, minus);
    h.alignment = platform::LabelAlignment::Center;
    paint.headingStyle(h);
    paint.moveTo(left, top);
}

// Null for a number outside 1 to kMaxTeams or beyond the loaded table, so callers must test the
// result. The pointer refers into the league's own team table.
const core::TeamRecord* bestTeamOf(const core::League& league, int team) {
    if (team < 1 || team > core::kMaxTeams || static_cast<std::size_t>(team) >= league.Teams.size())
        return nullptr;
    return &league.Teams[static_cast<std::size_t>(team)];
}

// The highest active team whose trimmed abbreviation is the game text's first three characters.
int teamOfGameText(const core::League& league, const std::string& gameText) {
    const std::string abbreviation = platform::TrimSpaces(gameText.substr(0, 3));
    // Stays 0 when no active team matches; a later match replaces an earlier one.
    int found = 0;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < league.Teams.size(); ++t) {
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        if (team.Active == 1 && platform::TrimSpaces(team.Abbreviation) == abbreviation) found = t;
    }
    return found;
}

void playerHighs(PanelPaint& paint, const BestInputs& in) {
    const double W = paint.geometry.newsWidth;
    const double rightEdge = RoundTwips(0.367 * W);
    for (std::size_t l = 0; l < std::size(kPlayerHighs); ++l) {
        const bool columnStart = l % 3 == 0;
        const double edge = l < 3 ? kLeftEdge : rightEdge;
        // The first list of a column starts at the fixed top. The others hang 1.4 label heights
        // below the top of the last label drawn, so a list with few rows pulls the next one up.
        const double top =
            columnStart ? kFirstTop : paint.last().top + 1.4 * static_cast<double>(paint.last().height);
        heading(paint, kPlayerHighs[l].heading, 0.34, 0, edge, top);
        const double lineLeft = l < 3 ? paint.label(1).left : edge;
        int rows = 0;
        // Goes through the ranks until five rows are drawn, passing over entries without a
        // positive value. Without a top-40 table the headings still appear, with no rows under
        // them.
        for (int rank = 1; rank <= season::Top40Table::kRanks && rows < kPlayerHighRows && in.top40; ++rank) {
            const season::Top40Entry& e = in.top40->at(rank, kPlayerHighs[l].category);
            if (!(e.Value > 0)) continue;
            ++rows;
            // The number the row's first label is about to get, as labels count from 1.
            const int first = paint.count() + 1;
            paint.take(platform::NumText(std::llround(e.Value)) + " ", 0.03).alignment =
                platform::LabelAlignment::Right;
            paint.lineBelow(lineLeft, kLineOverlap);
            paint.take(" " + platform::TrimSpaces(e.Name) + " ", 0.15);
            paint.beside();
            paint.take(platform::TrimSpaces(e.Game) + " ", 0.165);
            paint.beside();
            paint.linkCells(first, PanelLink{LinkKind::BoxScore, 0, platform::TrimSpaces(e.BoxFile)});
            paint.favouriteColours(first, *in.league, teamOfGameText(*in.league, e.Game));
        }
    }
}

void teamHighs(PanelPaint& paint, const BestInputs& in) {
    const core::League& league = *in.league;
    const double W = paint.geometry.newsWidth;
    const double columnTop = RoundTwips(0.57 * paint.geometry.leaderHeight);
    double rowPosition = columnTop;
    for (std::size_t l = 0; l < std::size(kTeamHighs); ++l) {
        const TeamHighList& list = kTeamHighs[l];
        const bool columnStart = l % 3 == 0;
        const double edge = l < 3 ? kLeftEdge : RoundTwips(0.367 * W);
        if (columnStart) rowPosition = columnTop;
        // A later list starts 0.4 label heights below the tracked bottom of the list above. With a
        // last row at top 300 and labels 20 high, the bottom is 300 + 20 - 7 = 313 and the next
        // heading goes to 321.
        const double top =
            columnStart ? columnTop : rowPosition + 0.4 * static_cast<double>(paint.last().height);
        heading(paint, list.heading, 0.34, 21, edge, top);
        for (const TeamHighRow& row :
             TeamHighRows(*in.played, list.high, list.bothTeams, list.top, list.rows)) {
            const core::GameRecord& g = (*in.played)[row.game];
            const core::TeamRecord* visitor = bestTeamOf(league, g.VisitorTeam);
            const core::TeamRecord* home = bestTeamOf(league, g.HomeTeam);
            // A team number the league does not have gives empty text here and below; the row is
            // still drawn and keeps its box-score link.
            const auto name = [](const core::TeamRecord* t) { return t ? t->City : std::string(); };
            const auto abbreviation = [](const core::TeamRecord* t) {
                return t ? platform::TrimSpaces(t->Abbreviation) : std::string();
            };
            const std::string date =
                platform::NumText(shownMonth(g.Month)) + "/" + std::to_string(static_cast<int>(g.Day));
            const int first = paint.count() + 1;
            paint.take(platform::NumText(row.value) + " ", 0.04).alignment = platform::LabelAlignment::Right;
            paint.lineBelow(edge, kLineOverlap);
            // Measured while the value cell is still the last label, before the other cells of the
            // row are added.
            rowPosition = paint.last().top + paint.last().height - kLineOverlap;
            if (list.bothTeams) {
                paint.take(
                    " " + platform::TrimSpaces(name(visitor)) + " @ " + platform::TrimSpaces(name(home)),
                    0.25);
                paint.beside();
                paint.take(date, 0.05);
                paint.beside();
            } else {
                paint.take(" " + name(row.home ? home : visitor) + " ", 0.14);
                paint.beside();
                paint.take(abbreviation(visitor) + " vs " + abbreviation(home) + date, 0.165);
                paint.beside();
            }
            paint.linkCells(first, PanelLink{LinkKind::BoxScore, 0, platform::TrimSpaces(g.BoxFile)});
            // A both-teams row belongs to no single team, so it gets no favourite colours.
            if (!list.bothTeams) paint.favouriteColours(first, league, row.home ? g.HomeTeam : g.VisitorTeam);
        }
    }
}

void awardRow(PanelPaint& paint, const core::League& league, double edge, const std::string& number,
              double numberWidth, const std::string& text, double textWidth, int player, int team) {
    const int first = paint.count() + 1;
    paint.take(number, numberWidth, 7).alignment = platform::LabelAlignment::Right;
    // The label before the one just taken, that is, the last cell of the row or heading above.
    const platform::LabelItem& prev = paint.label(paint.count() - 1);
    paint.last().left = static_cast<int>(edge);
    paint.last().top = prev.top + prev.height - kAwardOverlap;
    paint.take(text, textWidth, 7);
    paint.beside();
    paint.linkCells(first, PanelLink{LinkKind::Player, player, {}});
    paint.favouriteColours(first, league, team);
}

void awards(PanelPaint& paint, const BestInputs& in) {
    const core::League& league = *in.league;
    const double edge = RoundTwips(0.715 * paint.geometry.leaderWidth);
    // Level with the first player heading, which is why playerHighs has to run first.
    heading(paint, "All-Stars", 0.275, 21, edge, paint.label(1).top);
    static const char* const kTeams[] = {"First Team", "Second Team", "Third Team"};
    static const char* const kPositions[] = {"LW", "C", "RW", "LD", "RD", "G"};
    for (int t = 1; t <= 3; ++t) {
        const platform::LabelItem& prev = paint.last();
        heading(paint, kTeams[t - 1], 0.275, 21, edge, prev.top + prev.height);
        for (int row = 1; row <= 6; ++row) {
            // Stands in when there are no all-star tables, so the position rows are still drawn.
            reports::AwardEntry empty;
            const reports::AwardEntry* e = &empty;
            if (in.allStars) {
                // Both defence positions share list 4, two ranks to a team: the first team takes
                // ranks 1 and 2, the second 3 and 4, the third 5 and 6. The other positions use
                // their own row number and one rank per team.
                if (row == 4)
                    e = &in.allStars->at(4, 2 * t - 1);
                else if (row == 5)
                    e = &in.allStars->at(4, 2 * t);
                else
                    e = &in.allStars->at(row, t);
            }
            awardRow(paint, league, edge, std::string(kPositions[row - 1]) + " ", 0.04, " " + e->Name, 0.235,
                     e->Player, e->Team);
        }
    }
    const platform::LabelItem& goalie = paint.last();
    heading(paint, "League MVP", 0.275, 21, edge, goalie.top + 1.45 * paint.label(1).height);
    if (!in.mvp) return;
    const core::PlayerTable& players = *in.players;
    for (int i = 1; i <= 10; ++i) {
        const reports::AwardEntry& e = (*in.mvp)[static_cast<std::size_t>(i)];
        // A name of five characters or fewer counts as no candidate. The number shown is the rank
        // itself, so a skipped entry leaves a gap in the numbering.
        if (e.Name.size() <= 5) continue;
        std::string text;
        // Player numbers count from 1; for one outside the table the text stays empty.
        if (e.Player > 0 && static_cast<std::size_t>(e.Player) <= players.Count()) {
            const core::PlayerRecord& p = players.Players[static_cast<std::size_t>(e.Player)];
            const core::TeamRecord* team = bestTeamOf(league, e.Team);
            text = " " + platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + " " +
                   platform::TrimSpaces(reports::PositionText(p)) + " " +
                   (team ? platform::TrimSpaces(team->Abbreviation) : std::string());
        }
        awardRow(paint, league, edge, std::to_string(i) + " ", 0.03, text, 0.245, e.Player, e.Team);
    }
}

}  // namespace

std::vector<TeamHighRow> TeamHighRows(const std::vector<core::GameRecord>& played, TeamHigh high,
                                      bool bothTeams, int top, int rows) {
    std::vector<TeamHighRow> out;
    // Rescans all games for each value from top down to 1, which gives the order without a sort; a
    // value of 0 is not listed. For goals by one team, three rows and visitor-home scores of 6-4
    // and 5-6, the rows are 6 (first game, visitor), 6 (second game, home) and 5 (second game,
    // visitor).
    for (int value = top; value >= 1; --value) {
        for (std::size_t i = 0; i < played.size(); ++i) {
            const int visitor = sideValue(played[i], high, 0);
            const int home = sideValue(played[i], high, 1);
            // In a one-team list a game can appear once for each side's value, but a 5-5 game
            // gives a single row, credited to the visitor.
            if (bothTeams ? visitor + home == value : (visitor == value || home == value))
                out.push_back({value, i, !bothTeams && visitor != value});
            if (static_cast<int>(out.size()) >= rows) return out;
        }
    }
    return out;
}

PanelPaint DisplayOpeningBest(const PanelGeometry& geometry, const BestInputs& in) {
    PanelPaint paint(geometry);
    playerHighs(paint, in);
    // The steps below dereference league and played without a test, so both must be set once there
    // are games; players must be set whenever mvp is.
    if (in.scoresLength < kNoGamesBelow) {
        paint.notice("No Games Played", 0.33, kLeftEdge, kFirstTop);
        return paint;
    }
    teamHighs(paint, in);
    awards(paint, in);
    return paint;
}

}  // namespace shell

/*
 * Turns the player table into sortable text boards, three for the real season (kind 1) and three
 * for the replayed one (kind 2). FillLeaderBoards walks the players once, works out season length
 * and team success for each kind, and passes them to the row writers, which apply the category
 * minimums. A player has the same row number on each board he appears on, and column 0 holds his
 * player number, the link back to his record. A figure below its minimum is replaced by a value
 * that the display leaves out. The fill has to run before a display, and runs again only once its
 * flag is cleared.
 */
#include "reports/LeaderBoards.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "core/league/StatFigures.h"
#include "platform/Numbers.h"

namespace reports {
namespace {

using platform::FormatNumber;
using platform::Grid;

// Minimum shares of the season's games G that a category asks for.
constexpr double kRegularShare = 0.7;     // per-game figures, S%, minutes
// With 82 season games this asks for 164 faceoffs, wins and losses together.
constexpr double kFaceoffsPerGame = 2.0;  // faceoffs taken per season game for FO%
constexpr double kGoalieAverageShare = 0.3125;
// Slightly stricter than the average's share: in an 80-game season 25 games are enough for a
// goals-against average, but the MVP score needs 26.
constexpr double kGoalieMvpShare = 0.315;
constexpr double kPointsPerGameShare = 0.625;
// Ice time, not games, decides here: 82 season games ask for 820 minutes.
constexpr double kPlusMinusMinutesPerGame = 10.0;
constexpr int kOnIceCountLimit = 10000;  // a count this large is damaged: no share

std::string num(long long v) { return std::to_string(v); }

// Team numbers 1 to 288 index the team table. A player with another number has no team record to
// read.
bool teamSlot(int t) { return t >= 1 && t <= 288; }

// Plain decimal notation, 15 significant digits, no trailing zeros.
std::string plainNumber(double v) {
    // The display sorts on this text and computes MVP shares from it, so the digits are kept
    // instead of rounding to a few decimals. Fifteen digits with sign, point and exponent fit well
    // within 64 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

bool isGoalie(const core::PlayerRecord& p) { return p.PlaysGoal == 1; }

// The goals-against average: per game, replaced by per 60 minutes when ice time is kept.
double goalsAgainstAverage(const core::StatBlockRecord& b) {
    // With neither games nor ice time the result is 0. Example: 50 goals in 20 games give 2.50,
    // but if 66000 seconds (1100 minutes) are kept the result becomes 50 / 1100 * 60 = 2.73.
    double c = 0;
    if (b.GamesPlayed > 0) c = static_cast<double>(b.GoalsAgainst) / b.GamesPlayed;
    if (b.IceSeconds > 0) c = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60.0;
    return c;
}

// The yearly averages of a player's statistics year; none for a year outside the table.
const core::EraRecord* eraYear(const core::EraTable& era, int year) {
    // Callers must test for null. A null year leaves the real season's game count at 0, which in
    // turn drops its minimums.
    if (year < core::EraTable::kFirstYear || year > core::EraTable::kLastYear) return nullptr;
    return &era.forYear(year);
}

// What the minimums and the skater MVP score are measured against: G is the season's games, b the
// team's success from 0 to 1. With G at 0 each share of it is 0 too, so the minimums are met by
// any count of zero or more.
struct Season {
    int G = 0;
    double b = 0;
};

void headers(Grid& g, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [c, t] : cells) g.setText(0, c, t);
}

void statHeaders(Grid& g) {
    // Column numbers must agree with LeaderStatColumn and with the set calls in statRow. The
    // display copies these headings into its lists, and the printed report picks column widths
    // from some of them, so a changed text can also change a width.
    headers(g, {{1, "  GP"},   {2, "   G"},   {3, " Ast"},     {4, "  Pts"},  {5, " PIM"},  {6, " +/-"},
                {7, " Sog"},   {8, " S%"},    {9, " "},        {10, " "},     {11, " "},    {12, "Shifts"},
                {13, " TOI"},  {14, " Avg"},  {15, " "},       {16, " PROD"}, {17, " "},    {18, " FOW"},
                {19, " FOL"},  {20, "  FO%"}, {21, " "},       {22, " MsS"},  {23, " GvA"}, {24, " TkA"},
                {25, " Hits"}, {26, " Bks"},  {27, " GWG"},    {28, " ENG"},  {29, " PPG"}, {30, " PPA"},
                {31, " SHG"},  {32, " SHA"},  {33, " Fights"}, {34, " "},     {35, " "},    {36, " "},
                {37, " "}});
}

void goalieHeaders(Grid& g) {
    headers(g, {{1, "  GP"},
                {2, "  GA"},
                {3, " GAA"},
                {4, "  Sv"},
                {5, "Save%"},
                {6, "  W"},
                {7, "  L"},
                {8, "  T"},
                {9, " OL"},
                {10, " SO"},
                {11, "Great"}});
}

// Most columns of this board have no heading here, because the display shows the category title
// instead.
void miscHeaders(Grid& g) {
    headers(g, {{1, "  GP"}, {2, "   TOI"}, {3, " TOI/G"}, {11, " PIM"}, {12, "PIM/G"}});
}

// Leaves just the heading row, emptied, so the headings must be written after this call.
void reset(Grid& g) {
    g.setCols(kLeaderBoardColumns);
    g.setRows(1);
    g.clear();
}

// Makes room for row r (blank rows in between stay blank).
void reach(Grid& g, int r) {
    if (g.rows() < r + 1) g.setRows(r + 1);
}

// Shares below their minimum are written as 0.0, and the display lists only values above 0, so
// such a player drops out of that category but keeps his row in the others.
void statRow(Grid& g, int r, int p, const core::PlayerRecord& pl, const core::StatBlockRecord& b, int kind,
             const Season& s) {
    const auto set = [&](int c, std::string t) { g.setText(r, c, std::move(t)); };
    const int points = b.Goals + b.Assists;
    set(0, num(p));
    set(1, num(b.GamesPlayed));
    set(2, num(b.Goals));
    set(3, num(b.Assists));
    set(4, num(points));
    set(5, num(b.PenaltyMinutes));
    set(6, num(b.PlusMinus));
    set(7, num(b.ShotsOnGoal));
    // In an 82-game season the minimum is 0.7 * 82 = 57.4, so 58 shots are needed.
    const auto shooting = core::ShootingPercent(b.Goals, b.ShotsOnGoal);
    set(8, FormatNumber(shooting && b.ShotsOnGoal >= kRegularShare * s.G ? *shooting : 0.0, "##0.0"));
    set(12, num(b.Shifts));
    set(13, num(b.IceSeconds));
    set(14, FormatNumber(b.GamesPlayed > 0 ? b.IceSeconds / 60.0 / b.GamesPlayed : 0.0, "#0.0"));
    const auto prod = core::TimePerPoint(b.IceSeconds, points);
    set(16, prod ? prod->text() : "");
    set(18, num(b.FaceoffsWon));
    set(19, num(b.FaceoffsLost));
    const auto faceoffs = core::FaceoffPercent(b.FaceoffsWon, b.FaceoffsLost);
    set(20,
        FormatNumber(faceoffs && b.FaceoffsWon + b.FaceoffsLost >= kFaceoffsPerGame * s.G ? *faceoffs : 0.0,
                     "##0.0"));
    set(22, num(b.MissedShots));
    set(23, num(b.Giveaways));
    set(24, num(b.Takeaways));
    set(25, num(b.Hits));
    set(26, num(b.BlockedShots));
    set(27, num(b.GameWinningGoals));
    set(28, num(b.EmptyNetGoals));
    set(29, num(b.PowerPlayGoals));
    set(30, num(b.PowerPlayAssists));
    set(31, num(b.ShortHandedGoals));
    set(32, num(b.ShortHandedAssists));
    set(33, num(kind == 1 ? pl.RealFights : pl.ReplayFights));
}

void goalieRow(Grid& g, int r, int p, const core::PlayerRecord& pl, const core::StatBlockRecord& b, int kind,
               const Season& s) {
    const auto set = [&](int c, std::string t) { g.setText(r, c, std::move(t)); };
    // A skater who stood in goal now and then is no goalie unless he faced real work.
    bool notGoalie =
        pl.PlaysLeftWing == 1 || pl.PlaysCenter == 1 || pl.PlaysRightWing == 1 || pl.PlaysDefense == 1;
    // The order of these tests matters. A marked skating position first rules the player out, then
    // more than 20 saves or 10 goals against bring him back, and last a replayed season under 15
    // saves a game rules out anyone, real goalies included. The added 0.1 avoids a division by
    // zero and tightens the limit a little: 300 saves in 20 games give 300 / 20.1 = 14.9 and fail.
    if (b.Saves > 20 || b.GoalsAgainst > 10) notGoalie = false;
    if (kind == 2 && b.Saves / (b.GamesPlayed + 0.1) < 15) notGoalie = true;
    // Only the average and the save percentage are withheld; the counts below are written either
    // way. The average gets the high substitute because it is sorted with low values first.
    const bool missing = notGoalie || b.GamesPlayed < kGoalieAverageShare * s.G;
    set(0, num(p));
    set(1, num(b.GamesPlayed));
    set(2, num(b.GoalsAgainst));
    set(3, FormatNumber(missing ? kLeaderLowMissing : goalsAgainstAverage(b), "##0.00"));
    set(4, num(b.Saves));
    const int faced = b.Saves + b.GoalsAgainst;
    const double pct = faced > 0 ? static_cast<double>(b.Saves) / faced : 0.0;
    set(5, FormatNumber(missing ? kLeaderHighMissing : pct, "#.000"));
    set(6, num(b.Wins));
    set(7, num(b.Losses));
    set(8, num(b.Ties));
    set(9, num(b.OvertimeLosses));
    set(10, num(b.Shutouts));
    set(11, kind == 2 ? num(pl.GreatSaves[core::PlayerRecord::pairIndex(2)]) : "");
    set(12, kind == 2 ? num(pl.SavesInARow) : "");
}

void miscRow(Grid& g, int r, int p, const core::PlayerRecord& pl, const core::StatBlockRecord& b, int kind,
             const Season& s, double goalsPerGame) {
    const auto set = [&](int c, std::string t) { g.setText(r, c, std::move(t)); };
    const bool goalie = isGoalie(pl);
    const double minutes = b.IceSeconds / 60.0;
    const bool regular = b.GamesPlayed >= kRegularShare * s.G;
    const double gp = b.GamesPlayed;
    set(0, num(p));
    set(1, num(b.GamesPlayed));
    // Goalies leave both ice time columns blank, so they stay out of the ice time lists.
    if (!goalie) {
        set(2, num(platform::IntPart(minutes + 0.5)));
        set(3, regular && gp > 0 ? FormatNumber(minutes / gp, "###.0") : "-999");
    }
    // The test for games above 0 is needed because a season length of 0 makes even a player
    // without games a regular. The flags stand in the order of columns 4 to 7, and a player marked
    // at two positions gets the same minutes per game in both.
    if (regular && gp > 0) {
        const std::uint8_t flags[] = {pl.PlaysLeftWing, pl.PlaysCenter, pl.PlaysRightWing, pl.PlaysDefense};
        for (int k = 0; k < 4; ++k)
            if (flags[k] == 1) set(4 + k, FormatNumber(minutes / gp, "###.0"));
        set(8, FormatNumber(b.PowerPlaySeconds / 60.0 / gp, "###.0"));
        set(9, FormatNumber(b.ShortHandedSeconds / 60.0 / gp, "###.0"));
    }
    set(10, num(minutes < kPlusMinusMinutesPerGame * s.G ? kLeaderHighMissing : b.PlusMinus));
    set(11, num(b.PenaltyMinutes));
    set(12, regular && gp > 0 ? FormatNumber(b.PenaltyMinutes / gp, "###.0") : "-999");
    set(13, num(kind == 1 ? pl.RealFights : pl.ReplayFights));
    // Both sets of penalty counts live on the player record rather than in the statistics block,
    // so the kind has to choose between them here. Their sum goes into the total column.
    const int minors = kind == 1 ? pl.RealMinors : pl.ReplayMinors;
    const int majors = kind == 1 ? pl.RealMajors : pl.ReplayMajors;
    const int misconducts = kind == 1 ? pl.RealMisconducts : pl.ReplayMisconducts;
    const int gameMisconducts = kind == 1 ? pl.RealGameMisconducts : pl.ReplayGameMisconducts;
    const int match = kind == 1 ? pl.RealMatchPenalties : pl.ReplayMatchPenalties;
    set(14, num(minors + majors + misconducts + gameMisconducts + match));
    set(15, num(minors));
    set(16, num(majors));
    set(17, num(misconducts));
    set(18, num(gameMisconducts));
    set(19, num(match));

    double corsi = 0, fenwick = 0;
    // The real season has no such counts here, so both shares stay 0.0 for it, as they do for
    // players short of the games minimum.
    if (kind == 2 && regular) {
        // For and against at even strength: shots, missed shots, blocked shots.
        const auto& on = pl.EvenOnIceCounts;
        // Even indexes hold the counts for, odd ones the counts against. Example: shots 300 and
        // 280, missed 120 and 110, blocked 100 and 90 give 520 of 1000, a Corsi of 52.0, and
        // without the blocked shots 420 of 810, a Fenwick of 51.9.
        const int sf = on[2], sa = on[3], mf = on[4], ma = on[5], bf = on[6], ba = on[7];
        // Each share tests just the counts it uses, so a damaged blocked-shot count costs the
        // Corsi figure but not the Fenwick.
        const auto below = [](std::initializer_list<int> v) {
            return std::all_of(v.begin(), v.end(), [](int x) { return x < kOnIceCountLimit; });
        };
        const double all = sf + sa + mf + ma + bf + ba;
        if (below({sf, sa, mf, ma, bf, ba}) && all > 0) corsi = (sf + mf + bf) / all * 100;
        const double unblocked = sf + sa + mf + ma;
        if (below({sf, sa, mf, ma}) && unblocked > 0) fenwick = (sf + mf) / unblocked * 100;
    }
    set(25, FormatNumber(corsi, "##0.0"));
    set(26, FormatNumber(fenwick, "##0.0"));

    // Low values lead in this category, so everyone without a figure gets 999999, which sorts
    // behind the real ones and is then skipped.
    if (regular && !goalie) {
        const auto prod = core::TimePerPoint(b.IceSeconds, b.Goals + b.Assists);
        set(27, FormatNumber(prod ? prod->number() : kLeaderLowMissing, "#######0.00"));
    } else {
        set(27, num(kLeaderLowMissing));
    }
    // Star points weigh the three stars 3, 2 and 1: four first, two second and three third stars
    // make 12 + 4 + 3 = 19. For the real season these columns stay blank.
    if (kind == 2) {
        set(28, num(pl.HatTricks));
        set(29, num(b.GameWinningGoals));
        set(30, num(3 * pl.StarCounts[0] + 2 * pl.StarCounts[1] + pl.StarCounts[2]));
        set(31, num(pl.GoalStreak));
        set(32, num(pl.AssistStreak));
        set(33, num(pl.PointStreak));
    }
    set(35, num(platform::IntPart(SkaterMvpScore(pl, kind, s.b, s.G) + 0.5)));
    set(36, plainNumber(GoalieMvpScore(pl, kind, s.G, goalsPerGame)));
    // With 82 season games the minimum is 51.25, so 52 games are needed.
    const bool pointsRow = gp > 0 && b.GamesPlayed >= kPointsPerGameShare * s.G;
    set(37, pointsRow ? FormatNumber((b.Goals + b.Assists) / gp, "#0.0") : "-999");
}

}  // namespace

// Adds weighted counts, then scales by team success. Example: 30 goals, 40 assists, 200 shots, 50
// hits, 30 takeaways, 40 blocks, 20 giveaways and 30 penalty minutes give 51 + 40 + 10 + 5 + 3 + 4
// - 3 - 3 = 107. A success of 0.6 multiplies that by 4.6 / 4.5 to about 109.4, while 0.5 leaves it
// unchanged and less lowers it. Goalies and negative sums return -999, and without season games
// the scaling is left out.
double SkaterMvpScore(const core::PlayerRecord& p, int kind, double teamSuccess, int seasonGames) {
    const core::StatBlockRecord& b = p.stats(kind);
    double v = 1.7 * b.Goals + b.Assists + 0.05 * b.ShotsOnGoal + 0.1 * b.Hits + 0.1 * b.Takeaways +
               0.1 * b.BlockedShots - 0.15 * b.Giveaways - 0.1 * b.PenaltyMinutes;
    if (isGoalie(p) || v < 0) v = kLeaderHighMissing;
    // A winning team lifts its skaters' score by up to a ninth.
    if (v > 0 && seasonGames >= 1 && !isGoalie(p)) v = (teamSuccess + 4) / 4.5 * v;
    return v;
}

// Games times (10 - average), weighted by the square of the save percentage, with bonuses after
// that. Example: 60 games at 2.50 and .915 give 2.1 * 60 * 7.5 = 945, then about 791. In a
// replayed season 40 great saves add 80, a 36-18 record multiplies by 1.033 to about 900, and 7
// shutouts raise it to about 990.
double GoalieMvpScore(const core::PlayerRecord& p, int kind, int seasonGames, double goalsPerGame) {
    const core::StatBlockRecord& b = p.stats(kind);
    if (!isGoalie(p) || b.GoalsAgainst <= 5 || b.GamesPlayed < kGoalieMvpShare * seasonGames)
        return kLeaderHighMissing;
    double c = goalsAgainstAverage(b);
    // Stops an extremely low average from inflating the score: with 3.1 goals per game nothing
    // below 0.93 counts.
    const double floor = 0.3 * goalsPerGame;
    if (floor > c) c = floor;
    double v = 2.1 * b.GamesPlayed * (10 - c);
    const int faced = b.Saves + b.GoalsAgainst;
    const double sv = faced > 0 ? static_cast<double>(b.Saves) / faced : 0.0;
    v = sv * sv * v;
    if (kind == 2) v += 2 * p.GreatSaves[core::PlayerRecord::pairIndex(2)];
    // A .500 record changes nothing, and the factor runs from 0.9 to 1.1. Ties and overtime losses
    // are left out, and fewer than 7 decisions leave the score alone.
    if (b.Wins + b.Losses >= 7) v *= 1 + 0.2 * (static_cast<double>(b.Wins) / (b.Wins + b.Losses) - 0.5);
    // The division cannot meet zero games: with 20 or more season games the early return has
    // already dropped goalies with fewer than 7.
    if (b.Shutouts > 1 && seasonGames >= 20 && static_cast<double>(b.Shutouts) / b.GamesPlayed >= 0.1)
        v *= 1.1;
    // An average above 10 turns the product negative.
    if (v < 0) v = kLeaderHighMissing;
    return v;
}

void FillLeaderBoards(LeaderBoardData& d, const core::LeaguePlayers& players, const core::TeamTable& teams,
                      const core::EraTable& era) {
    if (d.LeaderBoardsFilled) return;
    d.LeaderBoardsFilled = true;
    d.LeaderNoGames = {1, 1, 1};
    for (int k = 1; k <= 2; ++k) {
        reset(d.StatGrid[static_cast<std::size_t>(k)]);
        reset(d.GoalieGrid[static_cast<std::size_t>(k)]);
        reset(d.MiscGrid[static_cast<std::size_t>(k)]);
        statHeaders(d.StatGrid[static_cast<std::size_t>(k)]);
        goalieHeaders(d.GoalieGrid[static_cast<std::size_t>(k)]);
    }
    // Indexed by player number, unlike the boards, so sorting a board does not disturb them.
    d.LeaderTeamAbbreviations.assign(players.size(), std::string());
    d.LeaderTeamForeColors.assign(players.size(), 0);
    d.LeaderTeamBackColors.assign(players.size(), 0);

    // A combined-totals record has no team: its replayed-season minimums use the most games any
    // active team has played so far.
    int leagueGames = 0;
    for (int t = 1; t <= 288 && static_cast<std::size_t>(t) < teams.size(); ++t) {
        const core::TeamRecord& tr = teams[static_cast<std::size_t>(t)];
        if (tr.Active == 1)
            leagueGames = std::max(leagueGames,
                                   tr.ReplayWins + tr.ReplayLosses + tr.ReplayTies + tr.ReplayOvertimeLosses);
    }

    int r = 0;
    // Element 0 is skipped, so a player number of 0 can stand for a blank row. The row counter
    // goes up even if the player has no figures of a kind, which is what keeps his row number
    // equal on all boards.
    for (std::size_t p = 1; p < players.size(); ++p) {
        const core::PlayerRecord& pl = players[p];
        const int team = pl.TeamNumber;
        if (!teamSlot(team) && team != 777) continue;
        ++r;
        const core::TeamRecord* tr = teamSlot(team) && static_cast<std::size_t>(team) < teams.size()
                                         ? &teams[static_cast<std::size_t>(team)]
                                         : nullptr;
        const core::EraRecord* year = eraYear(era, pl.BaseYear);
        for (int k = 1; k <= 2; ++k) {
            const core::StatBlockRecord& b = pl.stats(k);
            // The row stays blank on this kind's boards, and the display passes over it because it
            // holds no player number.
            if (b.GamesPlayed < 1 && b.IceSeconds <= 0) continue;
            Season s;
            if (k == 1) {
                s.G = year ? year->ProGames : 0;
                // Success is counted only when the recorded results cover more than 70% of the
                // season, 58 of 82 games for example. Otherwise it stays 0.
                if (tr && s.G > 0 &&
                    tr->RealWins + tr->RealLosses + tr->RealTies + tr->RealOvertimeLosses >
                        kRegularShare * s.G)
                    s.b = (tr->RealWins + 0.5 * tr->RealTies) / s.G;
            } else if (tr) {
                s.G = tr->ReplayWins + tr->ReplayLosses + tr->ReplayTies + tr->ReplayOvertimeLosses;
                s.b = s.G > 0 ? (tr->ReplayWins + 0.5 * tr->ReplayTies) / s.G : 0.0;
            } else {
                s.G = leagueGames;
            }
            // One player with figures is enough to mark this kind as having something to show.
            d.LeaderNoGames[static_cast<std::size_t>(k)] = 0;
            const auto kk = static_cast<std::size_t>(k);
            if (tr) {
                d.LeaderTeamAbbreviations[p] = tr->Abbreviation;
                d.LeaderTeamForeColors[p] = tr->HomeForeColor;
                d.LeaderTeamBackColors[p] = tr->HomeBackColor;
            }
            reach(d.StatGrid[kk], r);
            statRow(d.StatGrid[kk], r, static_cast<int>(p), pl, b, k, s);
            // Skaters with a single save get a row as well; goalieRow decides whether their
            // averages count.
            if (b.GoalsAgainst > 0 || b.Saves > 0) {
                reach(d.GoalieGrid[kk], r);
                goalieRow(d.GoalieGrid[kk], r, static_cast<int>(p), pl, b, k, s);
            }
            miscHeaders(d.MiscGrid[kk]);
            reach(d.MiscGrid[kk], r);
            miscRow(d.MiscGrid[kk], r, static_cast<int>(p), pl, b, k, s, year ? year->ProGoalsPerGame : 0.0);
        }
    }
}

}  // namespace reports

/*
 * Turns numeric column codes into grid columns and into the text of one player's cells.
 * PlayerDbLayout reads a report's stored codes and asks PlayerDbColumnFor for the header and width
 * of each. PlayerDbCell sends the same code, by range, to the helper for season, home, road,
 * game-high, rating, real/replay or on-ice figures, then clears or masks some results. Nothing is
 * kept between calls: the helpers work from the player record and a context that the caller fills
 * beforehand, including the kind, the team's attempt shares and the salary. The code numbers tie
 * the stored layouts, the word catalogue and the switches together, so renumbering one means
 * changing them all.
 */
#include "reports/PlayerDatabase.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>

#include "core/league/StatFigures.h"
#include "core/teamload/TeamLoadFinish.h"
#include "platform/Numbers.h"

namespace reports {

namespace {

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// characters beyond ASCII have where char is signed.
std::string databaseUpper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// Strips blanks only, not tabs, and turns an all-blank text into the empty one.
std::string databaseTrimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
// The last n characters of n blanks followed by s.
std::string rightAligned(const std::string& s, std::size_t n) {
    // The n blanks guarantee at least n characters, so the start position cannot wrap below zero.
    // A longer text loses its front: "Salary" in a field of 5 becomes "alary".
    const std::string padded = std::string(n, ' ') + s;
    return padded.substr(padded.size() - n);
}
// At most the last n characters of s.
std::string databaseLastChars(const std::string& s, std::size_t n) {
    return s.size() <= n ? s : s.substr(s.size() - n);
}
bool oneOf(const std::string& s, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}
bool databaseEndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string dbNum(long long v) { return std::to_string(v); }
std::string dbFmt(double v, const char* pattern) { return platform::FormatNumber(v, pattern); }
long long wholeMinutes(long long seconds) {
    return platform::IntPart(static_cast<double>(seconds) / 60.0 + 0.5);
}
// No value from TimePerPoint becomes an empty cell rather than a dash.
std::string perPoint(long long seconds, int points) {
    const auto t = core::TimePerPoint(seconds, points);
    return t ? t->text() : std::string();
}
// The caller supplies the guard because the condition differs by column. It must imply at least
// one game, since the division by games relies on it alone.
std::string perGame(double total, int games, bool guard) {
    return guard ? dbFmt(total / games, "#0.0") : "-";
}
// Scales a total to an hour of ice time: 2 goals in 2400 seconds give 2 / 2400 * 3600 = 3.0.
// Without ice time there is no rate, hence the dash.
std::string per60(double total, long long seconds) {
    return seconds >= 1 ? dbFmt(total / static_cast<double>(seconds) * 3600.0, "#0.0") : "-";
}
// The shots faced are saves plus goals against, so 90 saves and 10 against give 0.9. The cast
// prevents an integer division that would drop the fraction, and requiring a save keeps the
// divisor above zero.
std::string savePct(int saves, int against) {
    return saves >= 1 ? dbFmt(static_cast<double>(saves) / (against + saves), "###.000") : "-";
}
// Goals against per 60 minutes when ice time is known: 5 in 7200 seconds give 2.50. A record with
// no ice time falls back to goals per game, so 5 in 2 games also give 2.50.
std::string gaa(int against, long long seconds, int games) {
    if (against >= 1 && seconds >= 1) return dbFmt(against / (static_cast<double>(seconds) / 3600.0), "0.00");
    if (against >= 1 && seconds == 0 && games > 0) return dbFmt(static_cast<double>(against) / games, "0.00");
    return "-";
}
// Ratings on a 0..10 scale: above it either "10+" or a plain "10".
std::string rating(int r, bool plusAbove) { return r > 10 ? (plusAbove ? "10+" : "10") : dbNum(r); }
// These ratings are held in tenths: 87 shows as 8.7 and 100 as 10.0, while anything above 100
// shows as "10+".
std::string tenths(int r, const char* pattern) { return r > 100 ? "10+" : dbFmt(r / 10.0, pattern); }

// The context's kind picks the block once, so one code serves both seasons. Only the penalty
// counts, suspensions, ties and overtime losses need a separate test, because the two seasons
// store or count them differently.
std::string seasonCell(int code, const core::PlayerRecord& p, const PlayerDbCellContext& ctx) {
    const core::StatBlockRecord& b = p.stats(ctx.kind);
    const bool real = ctx.kind == 1;
    const int points = b.Goals + b.Assists;
    switch (code) {
        case 1:
            return dbNum(b.GamesPlayed);
        case 2:
            return dbNum(b.Goals);
        case 3:
            return dbNum(b.Assists);
        case 4:
            return dbNum(points);
        case 5:
            return dbNum(b.PlusMinus);
        case 6:
            return dbNum(b.PenaltyMinutes);
        case 7:
            return dbNum(wholeMinutes(b.IceSeconds));
        case 8:
            // The minutes are rounded before the division: 1000 seconds over 2 games are 17 whole
            // minutes and show as 8.5. Code 54 divides the exact minutes and shows 8.3 for the
            // same record.
            return b.GamesPlayed > 0
                       ? dbFmt(static_cast<double>(wholeMinutes(b.IceSeconds)) / b.GamesPlayed, "#0.0")
                       : "0.0";
        case 9:
            return dbNum(b.ShotsOnGoal);
        case 10:
            return dbFmt(core::ShootingPercent(b.Goals, b.ShotsOnGoal).value_or(0.0), "##0.0");
        case 11:
            return dbNum(b.PowerPlayGoals);
        case 12:
            return dbNum(b.ShortHandedGoals);
        case 13:
            return perPoint(b.IceSeconds, points);
        case 14:
            return dbNum(b.Shifts);
        case 15:
            return dbNum(b.MissedShots);
        case 16:
            return dbNum(b.Giveaways);
        case 17:
            return dbNum(b.Hits);
        case 18:
            return dbNum(b.BlockedShots);
        case 19:
            return dbNum(b.Takeaways);
        case 20:
            return dbNum(b.FaceoffsWon);
        case 21:
            return dbNum(b.FaceoffsLost);
        case 22:
            return dbFmt(core::FaceoffPercent(b.FaceoffsWon, b.FaceoffsLost).value_or(0.0), "##0.0");
        case 23:
            return dbNum(b.PenaltyShotAttempts);
        case 24:
            return dbNum(b.PenaltyShotGoals);
        case 25:
            return dbNum(wholeMinutes(b.PowerPlaySeconds));
        case 26:
            return dbNum(b.PowerPlayAssists);
        case 27:
            return dbNum(wholeMinutes(b.ShortHandedSeconds));
        case 28:
            return dbNum(b.ShortHandedAssists);
        case 29:
            return b.IceSeconds >= 1
                       ? dbFmt(b.PenaltyMinutes / (static_cast<double>(b.IceSeconds) / 3600.0), "0.0")
                       : "-";
        // The replayed season keeps its penalty counts outside the block; the real season has
        // its own five counts.
        case 30:
            return dbNum(real ? p.RealMinors : p.ReplayMinors);
        case 31:
            return dbNum(real ? p.RealMajors : p.ReplayMajors);
        case 32:
            return dbNum(real ? p.RealMisconducts : p.ReplayMisconducts);
        case 33:
            return dbNum(real ? p.RealGameMisconducts : p.ReplayGameMisconducts);
        case 34:
            return dbNum(real ? p.RealMatchPenalties : p.ReplayMatchPenalties);
        case 35:
            // Only a replay count of suspensions is read, so the real season's cell stays empty
            // instead of claiming zero.
            return real ? std::string() : dbNum(p.ReplaySuspensions);
        case 36:
            return dbNum(real ? p.RealFights : p.ReplayFights);
        case 37:
            return dbNum(b.Wins);
        case 38:
            return dbNum(b.Losses);
        // A league that gives a point for an overtime loss counted those games as ties in the
        // real statistics.
        case 39:
            return dbNum(real && ctx.overtimeLossPoint ? 0 : b.Ties);
        case 40:
            // With the point rule on, a real season holding 5 ties and no overtime losses shows 0
            // ties under code 39 and 5 overtime losses here. A stored overtime-loss count takes
            // precedence over the ties.
            return dbNum(real && ctx.overtimeLossPoint && b.OvertimeLosses == 0 ? b.Ties : b.OvertimeLosses);
        case 41:
            return dbNum(b.Shutouts);
        case 42:
            // Shots against are derived from saves and goals against, the same sum savePct divides
            // by, so the two columns agree.
            return dbNum(b.Saves + b.GoalsAgainst);
        case 43:
            return dbNum(b.Saves);
        case 44:
            return savePct(b.Saves, b.GoalsAgainst);
        case 45:
            return dbNum(b.GoalsAgainst);
        case 46:
            return gaa(b.GoalsAgainst, b.IceSeconds, b.GamesPlayed);
        case 47:
            return dbNum(b.PenaltyShotsFaced);
        case 48:
            return dbNum(b.PenaltyShotsFaced - b.PenaltyShotGoalsAgainst);
        case 49:
            return b.PenaltyShotsFaced > 0 ? dbFmt(100.0 * (b.PenaltyShotsFaced - b.PenaltyShotGoalsAgainst) /
                                                       b.PenaltyShotsFaced,
                                                   "0.0")
                                           : "-";
        // Per game: most need a game; ice time, shifts and shots need the total itself.
        case 50:
            return perGame(b.Goals, b.GamesPlayed, b.GamesPlayed >= 1);
        case 51:
            return perGame(b.Assists, b.GamesPlayed, b.GamesPlayed >= 1);
        case 52:
            return perGame(points, b.GamesPlayed, b.GamesPlayed >= 1);
        case 53:
            return perGame(b.PenaltyMinutes, b.GamesPlayed, b.GamesPlayed >= 1);
        case 54:
            return perGame(b.IceSeconds / 60.0, b.GamesPlayed, b.IceSeconds >= 1 && b.GamesPlayed >= 1);
        case 55:
            return perGame(b.Shifts, b.GamesPlayed, b.Shifts >= 1 && b.GamesPlayed >= 1);
        case 56:
            return perGame(b.ShotsOnGoal, b.GamesPlayed, b.ShotsOnGoal >= 1 && b.GamesPlayed >= 1);
        case 57:
            return perGame(b.Giveaways, b.GamesPlayed, b.GamesPlayed >= 1);
        case 58:
            return perGame(b.BlockedShots, b.GamesPlayed, b.GamesPlayed >= 1);
        case 59:
            return perGame(b.Hits, b.GamesPlayed, b.GamesPlayed >= 1);
        case 60:
            return perGame(b.Takeaways, b.GamesPlayed, b.GamesPlayed >= 1);
        case 70:
            return per60(b.Goals, b.IceSeconds);
        case 71:
            return per60(b.Assists, b.IceSeconds);
        case 72:
            return per60(points, b.IceSeconds);
        case 73:
            return per60(b.PenaltyMinutes, b.IceSeconds);
        case 74:
            return per60(b.ShotsOnGoal, b.IceSeconds);
        case 75:
            return per60(b.Giveaways, b.IceSeconds);
        case 76:
            return per60(b.BlockedShots, b.IceSeconds);
        case 77:
            return per60(b.Hits, b.IceSeconds);
        case 78:
            return per60(b.Takeaways, b.IceSeconds);
        default:
            return {};
    }
}

// Reads the separate home block. PlayerDbCell clears these columns for the real season after this
// returns, so no test of the kind is needed here.
std::string homeCell(int code, const core::StatBlockRecord& h) {
    switch (code) {
        case 79:
            return dbNum(h.GamesPlayed);
        case 80:
            return dbNum(h.Goals);
        case 81:
            return dbNum(h.Assists);
        case 82:
            return dbNum(h.Goals + h.Assists);
        case 83:
            return dbNum(h.PlusMinus);
        case 84:
            return dbNum(h.PenaltyMinutes);
        case 85:
            // Divides exact minutes, without the whole-minute rounding of season code 8, and
            // leaves the cell empty when there are no home games.
            return h.GamesPlayed > 0 ? dbFmt(h.IceSeconds / 60.0 / h.GamesPlayed, "#0.0") : "";
        case 86:
            return dbNum(h.ShotsOnGoal);
        case 87:
            return h.ShotsOnGoal >= 1 ? dbFmt(100.0 * h.Goals / h.ShotsOnGoal, "#0.0") : "-";
        case 88:
            return dbNum(h.PowerPlayGoals);
        case 89:
            return dbNum(h.ShortHandedGoals);
        case 90:
            return dbNum(h.Giveaways);
        case 91:
            return dbNum(h.BlockedShots);
        case 92:
            return dbNum(h.Hits);
        case 93:
            return dbNum(h.Takeaways);
        case 94:
            return perPoint(h.IceSeconds, h.Goals + h.Assists);
        default:
            return {};
    }
}

// Road games are what the season holds beyond the home games.
std::string roadCell(int code, const core::StatBlockRecord& s, const core::StatBlockRecord& h) {
    // Blank when the home count exceeds the season count, so blocks that disagree do not show a
    // negative number of games or goals. Columns that subtract directly can show a negative value,
    // which plus/minus needs anyway.
    const auto byteRoad = [](int season, int home) {
        return season < home ? std::string() : dbNum(season - home);
    };
    const int goals = s.Goals - h.Goals;
    const int points = s.Goals + s.Assists - (h.Goals + h.Assists);
    const int shots = s.ShotsOnGoal - h.ShotsOnGoal;
    // Widened before subtracting, so home seconds beyond the season's give a negative result that
    // code 122 can detect and leave blank.
    const long long seconds = static_cast<long long>(s.IceSeconds) - h.IceSeconds;
    switch (code) {
        case 116:
            return byteRoad(s.GamesPlayed, h.GamesPlayed);
        case 117:
            return byteRoad(s.Goals, h.Goals);
        case 118:
            return dbNum(s.Assists - h.Assists);
        case 119:
            return dbNum(points);
        case 120:
            return dbNum(s.PlusMinus - h.PlusMinus);
        case 121:
            return dbNum(s.PenaltyMinutes - h.PenaltyMinutes);
        case 122:
            return s.GamesPlayed < h.GamesPlayed || seconds < 0 ? std::string()
                                                                : dbFmt(seconds / 60.0, "#0.0");
        case 123:
            return dbNum(shots);
        case 124:
            return shots >= 1 ? dbFmt(goals * 100.0 / shots, "#0.0") : "-";
        case 125:
            return s.PowerPlayGoals < h.PowerPlayGoals ? "0" : dbNum(s.PowerPlayGoals - h.PowerPlayGoals);
        case 126:
            return byteRoad(s.ShortHandedGoals, h.ShortHandedGoals);
        case 127:
            return dbNum(s.Giveaways - h.Giveaways);
        case 128:
            return dbNum(s.BlockedShots - h.BlockedShots);
        case 129:
            return dbNum(s.Hits - h.Hits);
        case 130:
            return dbNum(s.Takeaways - h.Takeaways);
        case 131:
            return perPoint(seconds, points);
        default:
            return {};
    }
}

// The points highs stand outside the highs blocks, one byte a kind: the replayed season's is the
// field posting raises, the real season's the byte before it, which only imported records fill.
constexpr std::size_t kRealPointsHighOffset = 691;
// The stored byte is needed because goal and assist highs may come from different games: 3 goals
// in one and 4 assists in another are not a 7-point game. A record of 691 bytes or fewer has no
// byte at that offset and gives 0 for the real season.
int pointsHigh(const core::PlayerRecord& p, int kind) {
    if (kind != 1) return p.HighPoints;
    return p.raw.size() > kRealPointsHighOffset ? p.raw[kRealPointsHighOffset] : 0;
}

// The caller passes the highs block already chosen by kind; the kind is needed again only for
// points, which lie outside that block. Code 146 is within the range sent here but has no case, so
// it gives an empty cell.
std::string highCell(int code, const core::PlayerRecord& p, const core::StatBlockRecord& g, int kind) {
    switch (code) {
        case 132:
            return dbNum(g.IceSeconds);
        case 133:
            return dbNum(g.Goals);
        case 134:
            return dbNum(g.Assists);
        case 135:
            return dbNum(pointsHigh(p, kind));
        case 136:
            return dbNum(g.PenaltyMinutes);
        case 137:
            return dbNum(g.PowerPlayGoals);
        case 138:
            return dbNum(g.ShotsOnGoal);
        case 139:
            return dbNum(g.Hits);
        case 140:
            return dbNum(g.BlockedShots);
        case 141:
            return dbNum(g.Takeaways);
        case 142:
            return dbNum(g.Giveaways);
        case 143:
            return dbNum(g.MissedShots);
        case 144:
            return dbNum(g.FaceoffsWon);
        case 145:
            return dbNum(g.FaceoffsLost);
        case 147:
            return dbNum(g.Saves);
        case 148:
            return dbNum(g.GoalsAgainst);
        default:
            return {};
    }
}

// Two scales meet here: offense, defense and goalie ratings go through tenths, the others are
// whole numbers capped by rating. The flag decides per column whether a value above 10 is marked
// with a plus.
std::string ratingCell(int code, const core::PlayerRecord& p) {
    switch (code) {
        case 101:
            return tenths(p.OffenseRating, "0.0");
        case 102:
            return rating(p.PassingRating, true);
        case 103:
            return rating(p.ScoringInRating, true);
        case 104:
            return rating(p.ScoringOutRating, true);
        case 105:
            return rating(p.PenaltyShotRating, false);
        case 106:
            return rating(p.SkatingRating, false);
        case 107:
            return rating(p.FaceoffRating, false);
        case 108:
            return tenths(p.DefenseRating, "0.0");
        case 109:
            return rating(p.TakeawayRating, false);
        case 110:
            return rating(p.ShotBlockingRating, false);
        case 111: {
            // Shown as team loading would re-scale it, on a copy: the grid never writes a player.
            core::PlayerRecord copy = p;
            core::RescaleHitting(copy);
            return rating(copy.HittingRating, false);
        }
        case 112: {
            static constexpr const char* kStars[4] = {"   -", "   *", "   **", "  ***"};
            // Level 0 shows the dash and 1 to 3 that many stars; a higher level gives an empty
            // cell instead of reading past the table.
            return p.PenaltyKillLevel <= 3 ? kStars[p.PenaltyKillLevel] : "";
        }
        case 113:
            return rating(p.SportsmanshipRating, true);
        case 114:
            return rating(p.DurabilityRating, true);
        case 115:
            return tenths(p.GoalieRating, "#0.0");
        default:
            return {};
    }
}

// Takes no context because the code alone picks the season: 312 shows real goals and 313 replayed
// goals side by side, whatever kind the grid is showing.
std::string realReplayCell(int code, const core::PlayerRecord& p) {
    // Real and replay alternate: even codes read the real season, odd ones the replay.
    const core::StatBlockRecord& b = p.stats(code % 2 == 0 ? 1 : 2);
    // Zero and negative totals become blank here, whereas the season columns print them.
    const auto atLeastOne = [](long long v) { return v >= 1 ? dbNum(v) : std::string(); };
    switch (code) {
        case 310:
        case 311:
        case 330:
        case 331:
            return atLeastOne(b.GamesPlayed);
        case 312:
        case 313:
            return atLeastOne(b.Goals);
        case 314:
        case 315:
            return atLeastOne(b.Assists);
        case 316:
        case 317:
            return atLeastOne(b.Goals + b.Assists);
        case 318:
        case 319:
            return atLeastOne(b.PenaltyMinutes);
        case 320:
        case 321:
            // No ice time leaves the cell blank; ice time without a recorded game still shows 0.0.
            if (b.IceSeconds < 1) return {};
            return b.GamesPlayed > 0
                       ? dbFmt(static_cast<double>(wholeMinutes(b.IceSeconds)) / b.GamesPlayed, "#0.0")
                       : "0.0";
        case 332:
        case 333:
            return atLeastOne(b.GoalsAgainst);
        case 334:
        case 335:
            return gaa(b.GoalsAgainst, b.IceSeconds, b.GamesPlayed);
        case 336:
        case 337:
            return savePct(b.Saves, b.GoalsAgainst);
        default:
            return {};
    }
}

// The database shows every player's on-ice figures, goalies and players without replayed games
// included; the team shares need a record of one of the league's teams (not an earlier team's,
// the totals or a free agent).
std::string onIceCell(int code, const core::PlayerRecord& p, const PlayerDbCellContext& ctx) {
    const auto& on = p.EvenOnIceCounts;  // goals, shots, missed, blocked: for, against
    const double gf = on[0], ga = on[1], sf = on[2], sa = on[3];
    // Attempts are shots on goal plus missed plus blocked ones. Goals are not added, because the
    // percentages below divide goals by shots and so already treat them as part of the shots.
    const double cf = on[2] + on[4] + on[6], ca = on[3] + on[5] + on[7];
    // The same attempts without the blocked ones.
    const double ff = on[2] + on[4], fa = on[3] + on[5];
    const bool ofTeam = p.TeamNumber <= 288;
    const auto pct = [](double v) { return dbFmt(v, "##0.0"); };
    // The relative figures set the share as shown (one decimal) against the team's unrounded one.
    const auto relative = [&](double forCount, double against, const std::optional<double>& team) {
        if (!ofTeam || !team) return std::string();
        // The share is formatted and parsed back so that the subtraction uses the figure the
        // reader sees. With 1 attempt for, 2 against and a team share of 31.26, the result is 33.3
        // - 31.26, shown as 2.0; the unrounded share would give 2.1. A player without attempts
        // counts as 0.0 and so shows the team's share with a minus sign.
        const double own = forCount + against > 0
                               ? platform::LeadingNumber(pct(100 * forCount / (forCount + against)))
                               : 0.0;
        return pct(own - *team);
    };
    // Stands in when the context has no team, so the cases below need no null test. It must
    // outlive the reference bound to it, which a local of the same scope does.
    const core::TeamAttemptShares none;
    const core::TeamAttemptShares& team = ctx.team ? *ctx.team : none;
    switch (code) {
        case 350:
            return on[0] >= 1 ? dbNum(on[0]) : std::string();
        case 351:
            return on[1] >= 1 ? dbNum(on[1]) : std::string();
        case 352:
            return ofTeam && sf >= 1 ? pct(100 * gf / sf) : std::string();
        case 353:
            return ofTeam && sa >= 1 ? pct(100 * (sa - ga) / sa) : std::string();
        case 354: {
            // Adds on-ice shooting and save rates: 8 goals on 100 shots for and 8 on 100 against
            // give 0.08 + 0.92, shown as 100.0. A side without shots adds 0, and unlike the two
            // percentages above this one does not depend on ofTeam.
            const double sh = sf >= 1 ? gf / sf : 0.0;
            const double sv = sa >= 1 ? (sa - ga) / sa : 0.0;
            return sh + sv > 0 ? pct(100 * (sh + sv)) : std::string();
        }
        case 355:
            return ofTeam && cf + ca > 0 ? pct(100 * cf / (cf + ca)) : std::string();
        case 356:
            return relative(cf, ca, team.Corsi);
        case 357:
            return ofTeam && ff + fa > 0 ? pct(100 * ff / (ff + fa)) : std::string();
        case 358:
            return relative(ff, fa, team.Fenwick);
        default:
            return {};
    }
}

}  // namespace

// Builds the header in steps whose order matters, as later ones overwrite earlier ones: the last
// characters of the short name, the real and replay suffix rules, full names for the on-ice codes,
// the width table, then trailing blanks. A code outside the catalogue keeps a blank header and
// width 500.
PlayerDbColumn PlayerDbColumnFor(int code, const core::WordTables& words) {
    const std::string a = code >= 0 && code <= core::WordTables::kStatCategoryCount
                              ? words.StatCategoryAbbreviations[static_cast<std::size_t>(code)]
                              : "";
    const std::string u = databaseUpper(a);
    PlayerDbColumn col{code, databaseLastChars("   " + a, 5), 500};
    if (databaseEndsWith(u, "(REAL)")) {
        // Drops the six characters of "(REAL)" and aligns the rest, so "AST(REAL)" becomes "
        // AST". The nine blanks in front do not change the result, as rightAligned pads as well.
        col.header = rightAligned(std::string(9, ' ') + a.substr(0, a.size() - 6), 5);
        if (oneOf(databaseUpper(databaseTrimmed(col.header)), {"AST", "PTS", "GP"})) col.header += ' ';
    }
    if (code > 300 && databaseEndsWith(u, "REP")) {
        col.header = "  Rp";
        col.width = 400;
    }
    // Five characters would cut a name such as "CORSI REL" to "I REL", so these codes get the
    // whole name back.
    if (code >= 351 && code <= 358) col.header = a;
    // Names must be in upper case because they are compared with the upper-cased short name. A
    // null header keeps the one built so far, and a width of 0 leaves the column no room.
    struct WidthRow {
        std::initializer_list<const char*> names;
        int width;
        const char* header;
    };
    static const WidthRow kRows[] = {
        {{"PDO"}, 550, "  PDO"},
        {{"GF"}, 500, nullptr},
        {{"GA"}, 450, nullptr},
        {{"T-SHOOT%", "TEAM SHOOTING%", "T-SAVE%", "TEAM SAVE%"}, 1000, nullptr},
        {{"CORSI"}, 570, nullptr},
        {{"CORSI REL", "FENWICK"}, 950, nullptr},
        {{"FENWICK REL"}, 1100, nullptr},
        {{"SAVE%(REAL)", "SAVE%-REPLAY"}, 600, nullptr},
        {{"RATE"}, 480, nullptr},
        {{"G", "GS", "BK", "TO", "ST", "DQ", "PF", "AST"}, 370, nullptr},
        {{"+/-", "PIM", "HITS", "GP"}, 450, nullptr},
        {{"P"}, 370, "   P"},
        {{"PPG", "GVA", "MSS", "SHFT"}, 500, nullptr},
        {{"SHG"}, 520, nullptr},
        {{"PROD"}, 750, nullptr},
        {{"TOI/PK", "TOI/PP", "GMSCH", "GMSC"}, 700, nullptr},
        {{"MAJ", "FIGHT", "MIN", "SUSP", "SOG", "FOW"}, 550, nullptr},
        {{"BKS", "TKA", "FOL", "TKW"}, 525, nullptr},
        {{"OFF", "DEF", "OUT", "PEN", "PASS", "PEN%", "PENS", "PENA", "PENG"}, 575, nullptr},
        {{"SALARY"}, 1250, "   Salary"},
        {{"HIDDEN SALARY"}, 0, nullptr},
    };
    for (const WidthRow& row : kRows) {
        // Matches the complete short name, not the shortened header, and the first matching row
        // ends the search. A name in no row keeps the width set above.
        if (!std::any_of(row.names.begin(), row.names.end(), [&](const char* n) { return u == n; })) continue;
        col.width = row.width;
        if (row.header != nullptr) col.header = row.header;
        break;
    }
    // Trailing blanks keep the short headers of wide columns over their figures.
    const std::string t = databaseUpper(databaseTrimmed(col.header));
    // Tests the header as it now stands, so one that was cut or replaced is judged by its new
    // text. PlayerDbHeaderGridText trims these blanks off again.
    if (oneOf(t, {"PROD", "OFF"}))
        col.header += "    ";
    else if (oneOf(t, {"SHFT", "SKT", "PEN", "DEF", "OUT"}))
        col.header += "  ";
    else if (oneOf(t, {"TKW", "SPO", "HIT", "DUR"}))
        col.header += " ";
    return col;
}

// A report number out of range gives an empty layout. Because empty slots are skipped, a position
// in the result is not a slot number: codes 2, 0, 5 in slots 1 to 3 give two columns, the second
// from slot 3.
std::vector<PlayerDbColumn> PlayerDbLayout(const core::SetupRecord& setup, int report,
                                           const core::WordTables& words) {
    std::vector<PlayerDbColumn> cols;
    if (report < 0 || report >= core::SetupRecord::kPlayerDbReports) return cols;
    for (int slot = 1; slot <= kPlayerDbShownSlots; ++slot) {
        const int code = setup.reportColumn(report, slot);
        if (code > 0) cols.push_back(PlayerDbColumnFor(code, words));
    }
    return cols;
}

// Trims first, since the headers carry their own padding, then picks the field by name: "PTS" gets
// 5 characters and "Salary" 11, that is five blanks in front. A name longer than its field loses
// its first characters.
std::string PlayerDbHeaderGridText(const std::string& header) {
    const std::string t = databaseTrimmed(header);
    const std::string u = databaseUpper(t);
    std::size_t n = 5;
    if (oneOf(u, {"PROD", "OFF"}))
        n = 8;
    else if (u == "SALARY")
        n = 11;
    else if (oneOf(u, {"FENWICK", "FENWICK REL", "CORSI REL"}))
        n = 13;
    else if (oneOf(u, {"TEAM SHOOTING%", "T-SHOOT%", "TEAM SAVE%", "T-SAVE%"}))
        n = 12;
    return rightAligned(t, n);
}

// Finds minutes per game, turns goals and assists into rates per 60 minutes, combines them with
// the ratings into a score, and maps the score to thousands on a cubic curve. The statistics are
// always the real season's; the kind matters only when minutes have to be estimated.
int PlayerDbSalaryEstimate(const core::PlayerRecord& p, int kind, const core::EraTable& era) {
    const core::StatBlockRecord& b = p.stats(1);
    const double gp = b.GamesPlayed, goals = b.Goals, assists = b.Assists;
    const double toi = b.IceSeconds;
    const bool college = p.StatsKindFlag == "C";
    const core::EraRecord& row = era.forYear(p.BaseYear);
    const double g = college ? row.CollegeGoalsPerGame : row.ProGoalsPerGame;
    const double a = college ? row.CollegeAssistsPerGoal : row.ProAssistsPerGoal;
    const int seasonGames = college ? row.CollegeGames : row.ProGames;
    // Points per game expected in the era, used only when ice time is missing. With 3 goals a game
    // and 1.7 assists a goal the sum is 16.2, giving about 0.43 for forwards and 0.36 for defence.
    const double forwardBase = (2 * g + 2 * g * a) / 37.46;
    const double defenceBase = (2 * g + 2 * g * a) / 45.4;
    const double ppg = gp != 0 && seasonGames != 0 ? (goals + assists) / gp : 0.0;

    double m = 0;
    if (toi != 0) {
        // Counting at least one game keeps the division valid for a record with ice time but no
        // games.
        m = (toi / 60.0) / (gp <= 1 ? 1.0 : gp);
    } else {
        if (p.PlaysDefense == 1 || p.PlaysGoal == 1) {
            // Defenders and goalies start from 20 minutes, forwards from 16, moved by how far
            // their points per game lie from the baseline. A forward one point above it gets 16 +
            // 3 = 19; the lower limits are 12 and 14.
            m = std::max(12.0, 20 + 2 * (ppg - defenceBase));
        } else {
            m = std::max(14.0, 16 + 3 * (ppg - forwardBase));
            // The two goal bonuses add up, so 50 real goals bring 3.5 minutes.
            if (kind == 1 && goals >= 40) m += 1.5;
            if (kind == 1 && goals >= 50) m += 2;
        }
        const double points = goals + assists;
        // These add up too: 150 points bring 2.5 minutes and 200 bring 4.5, before the cap below.
        if (points >= 200) m += 2;
        if (points >= 150) m += 1.5;
        if (points >= 100) m += 1;
        m = std::min(m, p.PlaysDefense == 1 ? 26.0 : 24.0);
    }
    // Also limits measured time: 7200 seconds over one game would be 120 minutes a game and count
    // as 60.
    m = std::min(m, 60.0);
    // The added 0.1 keeps the divisor above zero for a player without games and hardly moves the
    // others: 40 goals in 82 games of 20 minutes give 2400 / 1640.1 = 1.46 per 60.
    const double a60 = 60 * assists / (m * gp + 0.1);
    const double g60 = 60 * goals / (m * gp + 0.1);
    const int y = p.BaseYear < 1910 || p.BaseYear > 2050 ? 2010 : p.BaseYear;

    double s = 1.4 * p.GoalieRating;
    const double yearGoals = era.forYear(y).ProGoalsPerGame;
    // Only non-goalies earn value for defense and scoring. The factor 2.7 / yearGoals evens out
    // eras: in a year of 3.0 goals a game, scoring counts for 0.9 of its weight. The test on
    // yearGoals also guards that division.
    if (p.PlaysGoal == 0 && yearGoals > 0)
        s += 0.9 * p.DefenseRating + (2.7 / yearGoals) * (37 * g60 + 22 * a60);
    if (p.BaseYear >= 1900 && p.BaseYear <= 2099) {
        const double share = p.PlaysGoal == 1 ? 0.8 : 0.9;
        // A season year without a season length reads 2009's, on this local value only.
        int seasonYear = p.BaseYear;
        if (era.forYear(seasonYear).ProGames == 0) seasonYear = 2009;
        const int games = era.forYear(seasonYear).ProGames;
        // Part seasons cut the score in proportion. A skater reaches full value at 90% of the
        // schedule, a goalie at 80%: 41 of 82 games give a skater 41 / 73.8 = 0.56. The factor
        // stays between 0.1 and 1.
        if (games > 0) s *= std::clamp(gp / (share * games), 0.1, 1.0);
    }
    // Added after the cut for games played, so a short season does not reduce this base.
    s += 20;
    // Halves whatever exceeds 160, so 200 becomes 180, before the curve below magnifies it.
    if (s > 160) s = 160 + (s - 160) * 0.5;
    // The score counts to the third power: 80 gives 80 * 65 * 0.25 = 1300 thousand, while 160
    // gives 10400, eight times as much.
    long long whole = platform::IntPart(s * 65 * (s / 160) * (s / 160));
    // Minimums by games played: 400 above 40 games, 350 above 35, 300 above 30, and 250 for the
    // rest. Each test only raises the value, so a player who got a higher minimum keeps it.
    if (whole < 400 && gp > 40) whole = 400;
    if (whole < 350 && gp > 35) whole = 350;
    if (whole < 300 && gp > 30) whole = 300;
    if (whole < 250) whole = 250;
    // Capped while still a long long, so the narrowing to int cannot overflow.
    return static_cast<int>(std::min<long long>(whole, 2000000));
}

// The ranges do not overlap, so one helper at most fills the cell; a code in a gap, such as 95,
// leaves it empty. The two rules at the end run last because they override what a helper returned.
std::string PlayerDbCell(int code, const core::PlayerRecord& p, const PlayerDbCellContext& ctx) {
    std::string cell;
    if (code >= 1 && code <= 78)
        cell = seasonCell(code, p, ctx);
    else if (code >= 79 && code <= 94)
        cell = homeCell(code, p.HomeStats[core::PlayerRecord::kindIndex(ctx.kind)]);
    else if (code >= 101 && code <= 115)
        cell = ratingCell(code, p);
    else if (code >= 116 && code <= 131)
        cell = roadCell(code, p.stats(ctx.kind), p.HomeStats[core::PlayerRecord::kindIndex(ctx.kind)]);
    else if (code >= 132 && code <= 148)
        cell = highCell(code, p, p.GameHighs[core::PlayerRecord::kindIndex(ctx.kind)], ctx.kind);
    else if (code == 265) {
        // Digits grouped by threes: the estimate is in thousands.
        cell = platform::FormatNumber(static_cast<double>(ctx.salaryThousands) * 1000.0, "###,###,###");
    } else if (code == 300)
        cell = dbNum(ctx.salaryThousands);
    else if ((code >= 310 && code <= 321) || (code >= 330 && code <= 337))
        cell = realReplayCell(code, p);
    else if (code >= 350 && code <= 358)
        cell = onIceCell(code, p, ctx);

    // Real statistics hold no home or road split; a league hiding real statistics hides the
    // ratings drawn from them.
    if (ctx.kind == 1 && ((code >= 79 && code <= 94) || (code >= 116 && code <= 131))) cell.clear();
    // Holds for both kinds, because the rating cells do not depend on the kind shown.
    if (ctx.hideRealStats && code >= 101 && code <= 115) cell = "NA";
    return cell;
}

}  // namespace reports

/*
 * Builds the text reports of a hockey game as vectors of lines, and writes such a vector to a
 * report file for a league folder. BuildBoxScoreText passes one line buffer through the section
 * writers in print order, and they read their figures from the same constant input. Columns are
 * held by padded fields and tab stops, so a change to a field's width shifts whatever follows it
 * on that line. A section has to end its last line itself, because only ended lines are handed
 * over. Sides, slots and periods are counted from 1 when they index the input's tables.
 */
#include "season/BoxScoreText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/ReportWriter.h"
#include "platform/Text.h"

namespace season {

namespace {

// Report lines with the report writers' tab rule: a tab to a column the line has passed ends
// the line and pads the next one to it.
class Lines {
public:
    Lines& print(std::string_view text) {
        current_ += text;
        return *this;
    }
    // Columns count from 1, so tab(35) pads the line to 34 characters and the next character lands
    // in column 35. A line that is exactly 34 long is left as it is; at 35 or more it is ended,
    // and the blanks go into a new line.
    Lines& tab(int column) {
        const auto want = static_cast<std::size_t>(column - 1);
        if (current_.size() > want) end();
        if (current_.size() < want) current_.append(want - current_.size(), ' ');
        return *this;
    }
    Lines& end() {
        lines_.push_back(std::move(current_));
        // A moved-from string has an unspecified value, so it is cleared explicitly; tab() relies
        // on the new line starting at length zero.
        current_.clear();
        return *this;
    }
    // The text is added to whatever the current line already holds. Called without text it gives a
    // blank line only when the previous line has been ended; otherwise it just ends that one.
    Lines& line(std::string_view text = {}) { return print(text).end(); }
    // The line being written, for the writers that append their fields to it directly.
    std::string& current() { return current_; }
    // Moves the finished lines out, so it is meant to be the last call. Text still in the current
    // line is not included.
    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::string current_;
    std::vector<std::string> lines_;
};

// Keeps the leading blank of a number that is not negative, which serves as the separator in the
// title and the shootout score. Joined forms such as "4-2" use trimmed() instead.
std::string boxPlain(long long n) { return platform::NumText(n); }
std::string trimmed(long long n) { return std::to_string(n); }

// The appending forms of the field rules, for the lines written per player: they write into
// the line itself instead of building and copying a string for each field.

// `text` right-aligned in `width` columns; a longer text keeps its last `width` characters.
void appendRight(std::string& s, std::string_view text, std::size_t width) {
    // With a width of 3, "7" becomes "  7" and "12345" becomes "345". A field therefore never
    // grows past its width, at the price of dropping leading digits.
    if (text.size() < width)
        s.append(width - text.size(), ' ');
    else
        text.remove_prefix(text.size() - width);
    s += text;
}

std::string right(std::string_view text, std::size_t width) {
    std::string s;
    appendRight(s, text, width);
    return s;
}

// A whole number right-aligned as right(plain(v), width) puts it: the blank plain() puts
// before a number that is not negative is never among the characters a narrower field keeps.
void appendNumber(std::string& s, long long v, std::size_t width) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion fits in 24 and
    // its error code needs no check.
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), v).ptr;
    appendRight(s, std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
}

// `text` cut or padded with blanks to `width`.
void appendFixed(std::string& s, std::string_view text, std::size_t width) {
    const std::size_t n = std::min(width, text.size());
    s.append(text.substr(0, n));
    s.append(width - n, ' ');
}

// Minutes right-aligned in 3, a colon and two-digit seconds.
void appendMinutesSeconds(std::string& s, long long seconds) {
    // For 125 seconds, minutes is 2 and rest is 125 - 120 = 5, giving "  2:05". The field is
    // always three columns of minutes plus the colon and seconds, and the skater columns count on
    // those six characters.
    const long long minutes = platform::IntPart(static_cast<double>(seconds) / 60.0);
    const long long rest = seconds - 60 * minutes;
    appendNumber(s, minutes, 3);
    s += ':';
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), rest).ptr;
    if (end - digits < 2) s += '0';
    s.append(digits, static_cast<std::size_t>(end - digits));
}

// Does for a whole string what appendFixed does in place: resize cuts a longer text and pads a
// shorter one. The argument is taken by value because it is changed and returned.
std::string fixedWidth(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}
std::string firstChars(const std::string& text, std::size_t n) {
    return text.substr(0, std::min(n, text.size()));
}

std::string minutesSeconds(long long seconds) {
    std::string s;
    appendMinutesSeconds(s, seconds);
    return s;
}
// For places that do their own aligning or have less than six columns, such as the five-column
// time of attack.
std::string minutesSecondsTrimmed(long long seconds) { return platform::TrimSpaces(minutesSeconds(seconds)); }

std::size_t si(int v) { return static_cast<std::size_t>(v); }

// A team number outside the league's table yields a shared empty record, so callers can print
// blank fields without a check. That record is static because a reference to it is returned.
const core::TeamRecord& teamOfSide(const BoxScoreInput& in, int side) {
    static const core::TeamRecord kNone{};
    const int team = in.sides->SideTeam[si(side)];
    if (team < 0 || si(team) >= in.league->Teams.size()) return kNone;
    return in.league->Teams[si(team)];
}
std::string nameField(const core::TeamRecord& t) { return fixedWidth(t.City, 20); }

// Does no range check: the slot must be from 1 to kSideSlots. Loops keep to that range, and slots
// that come from the input are tested before the call.
const core::PlayerRecord& playerAt(const BoxScoreInput& in, int side, int slot) {
    return in.sides->SidePlayers[si(side)][si(slot)];
}
// Kind 3 is the block read for the figures of this game; writeGoalies takes the season's wins and
// losses from kind 2 of the same player.
const core::StatBlockRecord& gameBlock(const core::PlayerRecord& p) {
    return p.Stats[core::PlayerRecord::kindIndex(3)];
}
// A slot counts only when it holds a numbered player whose team is the one now on that side; empty
// slots and players of another team are passed over.
bool onSideTeam(const BoxScoreInput& in, int side, const core::PlayerRecord& p) {
    return p.PlayerNumber != 0 && p.TeamNumber == in.sides->SideTeam[si(side)];
}

std::string teamText(const core::TeamRecord& t) {
    const std::string name = nameField(t);
    // A name that already begins with a number is printed unchanged, so it does not get a second
    // year. The "00" test covers names whose leading number may be zero and would fail the test
    // for a positive one.
    if (name.rfind("00", 0) == 0 || platform::LeadingNumber(name) > 0) return platform::TrimSpaces(name);
    const std::string year = trimmed(t.SeasonYear);
    const std::string next = trimmed(t.SeasonYear + 1);
    // A season year of 1999 gives "1999-00 " and then up to 13 characters of the name. That is at
    // most 21 characters, which just fits before the record at tab 22 of the line score.
    return year.substr(year.size() > 4 ? year.size() - 4 : 0) + "-" +
           next.substr(next.size() > 2 ? next.size() - 2 : 0) + " " +
           firstChars(platform::TrimTrailingSpaces(name), 13);
}

std::string seriesText(const BoxSeries& s) {
    const std::string a = platform::TrimSpaces(s.TeamA);
    const std::string b = platform::TrimSpaces(s.TeamB);
    // The series is over once either side has the wins it needs. In the won and the leading forms
    // the team ahead is named and its wins come first, so 2 to 4 reads "Wins Series 4-2" for the
    // second team.
    if (s.WinsB == s.WinsNeeded || s.WinsA == s.WinsNeeded) {
        if (s.WinsB < s.WinsA) return a + " Wins Series " + trimmed(s.WinsA) + "-" + trimmed(s.WinsB);
        return b + " Wins Series " + trimmed(s.WinsB) + "-" + trimmed(s.WinsA);
    }
    if (s.WinsB < s.WinsA) return a + " Leads Series " + trimmed(s.WinsA) + "-" + trimmed(s.WinsB);
    if (s.WinsA == s.WinsB) return "Series Tied At " + trimmed(s.WinsA);
    return b + " Leads Series " + trimmed(s.WinsB) + "-" + trimmed(s.WinsA);
}

std::string notablesOf(const BoxScoreInput& in, int side) {
    std::string text;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const auto& p = playerAt(in, side, slot);
        if (!onSideTeam(in, side, p)) continue;
        const auto& g = gameBlock(p);
        // Most players have nothing to note: the name is looked at only for an item that holds.
        auto who = [&] {
            text += ' ';
            text += platform::TrimSpacesView(p.ShortName);
            text += ' ';
        };
        // Every item ends in a comma and starts with a blank and the name, so a player can appear
        // several times. Two goals and three assists give both "3 assists," and "5 points,". The
        // caller removes the last comma and the outer blanks.
        auto item = [&](bool holds, long long count, const char* suffix) {
            if (!holds) return;
            who();
            text += trimmed(count);
            text += suffix;
        };
        // Exactly three goals are worded without a count; the next item starts at four, so the two
        // never both appear.
        if (g.Goals == 3) {
            who();
            text += "hat trick,";
        }
        item(g.Goals > 3, g.Goals, " goals,");
        item(g.Assists > 2, g.Assists, " assists,");
        item(g.Takeaways > 4, g.Takeaways, " takeaways,");
        item(g.BlockedShots > 4, g.BlockedShots, " blocks,");
        item(g.Hits > 9, g.Hits, " hits,");
        item(g.FaceoffsWon > 14, g.FaceoffsWon, " faceoffs won,");
        item(g.PenaltyMinutes > 9, g.PenaltyMinutes, " PIM,");
        item(g.Saves > 29, g.Saves, " saves,");
        item(g.Goals + g.Assists >= 5, g.Goals + g.Assists, " points,");
    }
    return text;
}

void writeTitle(Lines& out, const BoxScoreInput& in) {
    out.print(" " + in.MonthName + boxPlain(in.GameDay) + boxPlain(in.GameYear));
    // The series text can carry the line past column 34. The tab to 35 then ends it, and the arena
    // and today's text go on a second line.
    if (in.sides->PlayoffGame && in.Series) out.print(" Playoff Game: " + seriesText(*in.Series) + "  ");
    out.tab(35).print(in.NeutralIce ? std::string("Neutral Ice") : fixedWidth(teamOfSide(in, 2).Arena, 30));
    out.tab(70).print(in.TodayText).end();
}

int finalScore(const BoxScoreInput& in, int side) {
    const int other = side == 1 ? 2 : 1;
    // Winning the shootout is worth one goal in the final score, whatever its margin: 2-2 with a
    // 3-1 shootout is shown as 3-2. SideScores itself stays without that goal.
    const bool shootoutWon = in.ShootoutRound > 1 && in.ShootoutGoals[si(side)] > in.ShootoutGoals[si(other)];
    return in.SideScores[si(side)] + (shootoutWon ? 1 : 0);
}

// The clamp keeps the period loops inside the per-period tables; with a current period of 0 no
// period columns are printed.
int periodsShown(const BoxScoreInput& in) { return std::clamp(in.CurrentPeriod, 0, kBoxPeriods); }

void writeLineScore(Lines& out, const BoxScoreInput& in) {
    const int periods = periodsShown(in);
    out.tab(35);
    // Each period takes four columns, as does the shootout, and the final score takes six. The
    // header and both team rows must use the same widths and the same shootout condition to stay
    // aligned.
    for (int p = 1; p <= periods; ++p) out.print(right(boxPlain(p), 4)).tab(35 + 4 * p);
    if (in.ShootoutRound > 1) out.print("  SO");
    out.print("     F").end();
    for (int side = 1; side <= 2; ++side) {
        const auto& t = teamOfSide(in, side);
        out.print(teamText(t)).tab(22);
        // A league game's record; a playoff game runs as a league game but shows none.
        if (in.sides->GameKind == "L" && !in.sides->PlayoffGame && in.GameOver) {
            out.print(trimmed(t.ReplayWins) + "-" + trimmed(t.ReplayLosses) + "-" + trimmed(t.ReplayTies));
            if (in.OvertimeLossPoint == 1) out.print("-" + trimmed(t.ReplayOvertimeLosses));
        }
        out.tab(35);
        for (int p = 1; p <= periods; ++p)
            out.print(right(boxPlain(in.GoalsByPeriod[si(p)][si(side)]), 4)).tab(35 + 4 * p);
        if (in.ShootoutRound > 1) out.print(right(boxPlain(in.ShootoutGoals[si(side)]), 4));
        out.print("  " + right(boxPlain(finalScore(in, side)), 4)).end();
    }
}

void writeShootout(Lines& out, const BoxScoreInput& in) {
    // The first line of round 1 decides whether there is anything to list, so the heading is not
    // printed above an empty table.
    if (in.ShootoutRound <= 1 || in.ShootoutLines[1][1].empty()) return;
    out.line();
    out.line("Shootout: " + platform::TrimSpaces(nameField(teamOfSide(in, 1))) +
             boxPlain(in.ShootoutGoals[1]) + "-" + platform::TrimSpaces(nameField(teamOfSide(in, 2))) +
             boxPlain(in.ShootoutGoals[2]));
    out.tab(5).print("Shooter").tab(21).print("Goaltender").tab(37).print("Result").end();
    for (int round = 1; round <= 30; ++round)
        for (int side = 1; side <= 2; ++side)
            if (!in.ShootoutLines[si(round)][si(side)].empty())
                out.line(in.ShootoutLines[si(round)][si(side)]);
}

void writeShotsByPeriod(Lines& out, const BoxScoreInput& in) {
    const int periods = periodsShown(in);
    out.line();
    out.tab(17);
    // Headings start at columns 17, 24 and 31 and are five wide. The counts below start two
    // columns earlier with the same width, so their last digit stands under the G of "SOG".
    for (int p = 1; p <= periods; ++p) out.print(right("SOG" + boxPlain(p), 5)).tab(17 + 7 * p);
    out.end();
    for (int side = 1; side <= 2; ++side) {
        out.print(firstChars(platform::TrimTrailingSpaces(nameField(teamOfSide(in, side))), 13))
            .tab(14)
            .tab(15);
        for (int p = 1; p <= periods; ++p)
            out.print(right(boxPlain(in.ShotsByPeriod[si(p)][si(side)]), 5)).tab(15 + 7 * p);
        out.end();
    }
}

void writeTeamTotals(Lines& out, const BoxScoreInput& in) {
    out.line();
    out.tab(14)
        .print(right(platform::TrimSpaces(teamOfSide(in, 1).Abbreviation), 6))
        .tab(25)
        .print(right(platform::TrimSpaces(teamOfSide(in, 2).Abbreviation), 6))
        .end();
    // The first value starts at the given column and the second 11 further on. Column and width
    // are chosen together so that the values end in columns 19 and 30 under the abbreviations: 17
    // with 3, 15 with 5, 14 with 6. A label has to be shorter than its column number.
    auto row = [&](const char* label, int column, std::size_t width, auto value) {
        out.print(label)
            .tab(column)
            .print(right(value(1), width))
            .tab(column + 11)
            .print(right(value(2), width))
            .end();
    };
    auto number = [](const core::PerSide<int>& v) {
        // The inner lambda keeps a reference to the array, which belongs to the input and so
        // outlives the row call that uses it.
        return [&v](int side) { return boxPlain(v[si(side)]); };
    };
    row("SOG", 17, 3, number(in.ShotsOnGoal));
    row("FOW", 17, 3, number(in.FaceoffsWon));
    row("FO%", 15, 5, [&](int side) {
        int both = in.FaceoffsWon[1] + in.FaceoffsWon[2];
        // With no faceoffs taken, dividing by 1 gives 0 percent for both sides instead of a
        // division by zero. Otherwise 30 won out of 50 gives 60.0.
        if (both == 0) both = 1;
        return platform::FormatNumber(100.0 * in.FaceoffsWon[si(side)] / both, "##0.0");
    });
    row("Hits", 17, 3, number(in.TeamHits));
    row("Blocks", 17, 3, number(in.TeamBlocks));
    row("Missed Net", 17, 3, number(in.MissedShots));
    row("Shot Attempts", 17, 3, [&](int side) {
        const int other = side == 1 ? 2 : 1;
        // The blocks come from the other side, since a shot this team had blocked is counted for
        // the team that blocked it. 30 on goal, 10 missed and 12 blocked by the opponent make 52
        // attempts.
        return boxPlain(in.ShotsOnGoal[si(side)] + in.MissedShots[si(side)] + in.TeamBlocks[si(other)]);
    });
    row("Scoring Chances", 17, 3, number(in.ScoringChances));
    row("PIM", 17, 3, number(in.TeamPenaltyMinutes));
    row("PP", 14, 6, [&](int side) {
        return trimmed(in.PowerPlayGoals[si(side)]) + "-" + trimmed(in.PowerPlayChances[si(side)]);
    });
    row("TOA", 15, 5, [&](int side) { return minutesSecondsTrimmed(in.TimeOfAttack[si(side)]); });
}

void writeGoalies(Lines& out, const BoxScoreInput& in) {
    for (int side = 1; side <= 2; ++side) {
        out.line();
        out.print("  " + firstChars(nameField(teamOfSide(in, side)), 13)).tab(17);
        if (in.OvertimeLossPoint == 1) out.print(" GA SV  Save%    TOI    W  L OL");
        if (in.OvertimeLossPoint == 0) out.print(" GA SV  Save%    TOI    W  L  T");
        if (in.Layout.ShowGoalieRating) out.print("   Rate");
        out.end();
        for (int slot : in.GoaliesUsed[si(side)]) {
            // Entries that are not a valid slot are skipped before they are used as an index.
            if (slot < 1 || slot > core::kSideSlots) continue;
            const auto& p = playerAt(in, side, slot);
            const auto& g = gameBlock(p);
            const auto& season = p.Stats[core::PlayerRecord::kindIndex(2)];
            std::string suffix = "   ";
            // Slot numbers repeat on both sides, so the side must match as well; otherwise the
            // goalie in the same slot of the other team would be marked too.
            if (slot == in.WinningGoalieSlot && side == in.DecisionSides[0]) suffix = " -W";
            if (slot == in.LosingGoalieSlot && side == in.DecisionSides[1])
                suffix = in.OvertimeLossFlag ? " -OL" : " -L";
            out.print("G " + firstChars(platform::TrimSpaces(p.ShortName), 14) + suffix).tab(17);
            const int faced = g.GoalsAgainst + g.Saves;
            // Shots faced are goals against plus saves: 3 and 27 make 30, and the save share is
            // 0.9. A goalie who has faced none gets 0. The cast avoids integer division.
            const double pct = faced == 0 ? 0.0 : static_cast<double>(g.Saves) / faced;
            out.print(right(boxPlain(g.GoalsAgainst), 3) + right(boxPlain(g.Saves), 3) + " " +
                      right(platform::FormatNumber(pct, "#.000"), 6) + " " +
                      minutesSeconds(in.TimeOnIce[si(side)][si(slot)]) + "  " +
                      right(boxPlain(season.Wins), 3) + right(boxPlain(season.Losses), 3) +
                      right(boxPlain(in.OvertimeLossPoint == 1 ? season.OvertimeLosses : season.Ties), 3));
            if (in.Layout.ShowGoalieRating) {
                if (!in.GameOver) {
                    out.print("   ----");
                } else {
                    const int adjustment = in.GoalieGameAdjustment[si(side)][si(slot)];
                    // Rating and adjustment are held in tenths: 72 with an adjustment of 5 prints
                    // as 7.7 followed by "(+0.5)". Ratings of 10 or more all show as 10.0, with
                    // one blank less in front so that the column keeps its width.
                    const double rating = (p.GoalieRating + adjustment) / 10.0;
                    out.print(rating >= 10 ? std::string("   10.0")
                                           : "    " + platform::FormatNumber(rating, "0.0"));
                    out.print(" " + right("(" + std::string(adjustment > 0 ? "+" : "") +
                                              platform::FormatNumber(adjustment / 10.0, "#0.0") + ")",
                                          6));
                }
            }
            out.end();
        }
    }
}

// The positions a skater plays, blank-separated in 8 columns, and a blank.
void appendPositions(std::string& s, const core::PlayerRecord& p) {
    // The line may already hold text, so both the separating blank and the final width are
    // measured from this start. A player at centre and right wing gets "C RW" padded to eight
    // columns.
    const std::size_t start = s.size();
    const std::pair<int, std::string_view> codes[] = {
        {p.PlaysLeftWing, "LW"}, {p.PlaysCenter, "C"}, {p.PlaysRightWing, "RW"}, {p.PlaysDefense, "D"}};
    for (const auto& [plays, code] : codes) {
        if (plays != 1) continue;
        if (s.size() > start) s += ' ';
        s += code;
    }
    s.resize(start + 8, ' ');
    s += ' ';
}

// A count right-aligned in `width`, or its own mark when it is zero.
void appendCount(std::string& s, long long v, std::size_t width, std::string_view zero) {
    // The mark is added as it stands, so it must itself be exactly `width` characters long or the
    // columns after it move.
    if (v == 0)
        s += zero;
    else
        appendNumber(s, v, width);
}

void writeSkaterHeader(Lines& out, bool expanded) {
    // Continues the line on which writeSkaters has put the team name, then ends it. The two
    // headings must match the fields that writeSkaterLine prints with and without the expanded
    // layout.
    out.tab(25).print(
        expanded
            ? "G A P +/-  PIM P#   S SC Ms Hit Gv Tk Bs  FW FL    F%    TOI Shft   Avg     PP    SH     EV"
            : "G A P +/-  PIM   S Hit  FW FL    TOI Shft");
    out.end();
}

void writeSkaterLine(Lines& out, const BoxScoreInput& in, int side, int slot) {
    const bool x = in.Layout.Expanded;
    const auto& g = gameBlock(playerAt(in, side, slot));
    const long long toi = in.TimeOnIce[si(side)][si(slot)];
    const long long pp = in.PowerPlaySeconds[si(side)][si(slot)];
    const long long sh = in.ShortHandedSeconds[si(side)][si(slot)];
    // The reference is to the line being built, so no tab or end may come between here and the
    // closing end(). The position and name fields before it take 21 characters, within the 22 that
    // this tab leaves.
    std::string& s = out.tab(23).current();
    appendCount(s, g.Goals, 3, "  -");
    appendCount(s, g.Assists, 2, " -");
    appendCount(s, g.Goals + g.Assists, 2, " -");
    if (g.PlusMinus == 0) {
        s += "   0";
    } else {
        // The sign is stored first and the digits of the absolute value after it, so a plus is
        // shown as well: 12 becomes " +12" in four columns. Zero is handled above because it
        // carries no sign.
        char text[24] = {g.PlusMinus > 0 ? '+' : '-'};
        const char* end = std::to_chars(text + 1, std::end(text), std::llabs(g.PlusMinus)).ptr;
        appendRight(s, std::string_view(text, static_cast<std::size_t>(end - text)), 4);
    }
    s += "   ";
    appendCount(s, g.PenaltyMinutes, 2, " -");
    if (x) appendCount(s, in.PenaltyCounts[si(side)][si(slot)], 3, "  -");
    s += "  ";
    appendCount(s, g.ShotsOnGoal, 2, " -");
    if (x) {
        s += ' ';
        appendCount(s, in.PlayerScoringChances[si(side)][si(slot)], 2, " -");
        appendCount(s, g.MissedShots, 3, "  -");
    }
    s += "  ";
    appendCount(s, g.Hits, 2, " -");
    if (x) {
        appendCount(s, g.Giveaways, 3, "  -");
        appendCount(s, g.Takeaways, 3, "  -");
        appendCount(s, g.BlockedShots, 3, "  -");
    }
    appendCount(s, g.FaceoffsWon, 4, "   -");
    appendCount(s, g.FaceoffsLost, 3, "  -");
    if (x) {
        const int faceoffs = g.FaceoffsWon + g.FaceoffsLost;
        if (faceoffs == 0)
            s += "     -";
        else
            appendRight(s, platform::FormatNumber(100.0 * g.FaceoffsWon / faceoffs, "##0.0"), 6);
    }
    s += ' ';
    appendMinutesSeconds(s, toi);
    appendCount(s, g.Shifts, 5, "    -");
    if (x) {
        if (g.Shifts == 0)
            s += "     -";
        else
            appendMinutesSeconds(
                s, static_cast<long long>(std::floor(static_cast<double>(toi) / g.Shifts + 0.5)));
        // Each time, or its mark when it is none: "      -" and " m:ss" fill the same columns.
        auto time = [&s](long long seconds, std::string_view none, bool blankBefore) {
            if (seconds == 0) {
                s += none;
                return;
            }
            if (blankBefore) s += ' ';
            appendMinutesSeconds(s, seconds);
        };
        time(pp, "      -", true);
        time(sh, "     -", false);
        // What remains after power play and short-handed time is even strength: 1200 - 180 - 60
        // leaves 960 seconds, or 16:00.
        time(toi - pp - sh, "      -", true);
    }
    out.end();
}

void writeSkaters(Lines& out, const BoxScoreInput& in) {
    for (int side = 1; side <= 2; ++side) {
        out.line();
        out.tab(10).print(firstChars(nameField(teamOfSide(in, side)), 13));
        writeSkaterHeader(out, in.Layout.Expanded);
        std::vector<int> skaters;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const auto& p = playerAt(in, side, slot);
            if (onSideTeam(in, side, p) && p.PlaysGoal != 1 && in.TimeOnIce[si(side)][si(slot)] > 0)
                skaters.push_back(slot);
        }
        // Most ice time first. The sort is stable, so players with equal time stay in slot order
        // and the report does not vary between runs.
        std::stable_sort(skaters.begin(), skaters.end(), [&](int a, int b) {
            return in.TimeOnIce[si(side)][si(a)] > in.TimeOnIce[si(side)][si(b)];
        });
        if (!in.Layout.SortByIceTime)
            std::stable_partition(skaters.begin(), skaters.end(),
                                  [&](int slot) { return playerAt(in, side, slot).PlaysDefense != 1; });
        bool defenceStarted = false;
        for (std::size_t i = 0; i < skaters.size(); ++i) {
            const auto& p = playerAt(in, side, skaters[i]);
            if (in.Layout.SortByIceTime) {
                // A list by ice time is split into blocks of five; the grouped list gets a single
                // blank line ahead of its first defenceman.
                if (i > 0 && i % 5 == 0) out.line();
            } else if (p.PlaysDefense == 1 && !defenceStarted) {
                out.line();
                defenceStarted = true;
            }
            appendPositions(out.current(), p);
            appendFixed(out.current(), p.ShortName, 12);
            writeSkaterLine(out, in, side, skaters[i]);
        }
    }
}

}  // namespace

// The league and sides pointers of the input must be set, as they are followed without a check;
// Series may be null. Sections with nothing to show are left out, and the short layout stops
// before the goalie and skater tables.
std::vector<std::string> BuildBoxScoreText(const BoxScoreInput& in) {
    Lines out;
    writeTitle(out, in);
    out.line();
    writeLineScore(out, in);
    if (!in.ScoringSummaryLines.empty()) {
        out.line().line("Scoring Summary").line("Per Time Str Team");
        for (const auto& l : in.ScoringSummaryLines) out.line(l);
    }
    if (!in.PenaltySummaryLines.empty()) {
        out.line().line("Penalty Summary").line("Per Time Team");
        for (const auto& l : in.PenaltySummaryLines) out.line(l);
    }
    writeShootout(out, in);
    writeShotsByPeriod(out, in);
    writeTeamTotals(out, in);
    out.line();
    // A text of five characters or fewer is taken as having no entry. The suspension line also
    // waits until the game is over.
    if (in.EjectionsText.size() > 5) out.line("Ejections: " + in.EjectionsText);
    if (in.InjuriesText.size() > 5) out.line("Injuries: " + in.InjuriesText);
    if (in.GameOver && in.SuspensionText.size() > 5) out.line("Suspension: " + in.SuspensionText);
    out.line();
    if (in.GameOver) {
        for (int k = 0; k < 3; ++k) out.line("Star " + trimmed(k + 1) + ": " + in.StarLines[si(k)]);
        out.line();
        if (in.GameWinningGoalSlot > 0 && in.GameWinningGoalSlot <= core::kSideSlots) {
            // Shootout goals are added because the scores can be level before them: 2-2 with a 3-1
            // shootout compares 5 with 3. The side matters since the scorer is known only by slot.
            const int winner =
                in.SideScores[1] + in.ShootoutGoals[1] > in.SideScores[2] + in.ShootoutGoals[2] ? 1 : 2;
            const auto& p = playerAt(in, winner, in.GameWinningGoalSlot);
            out.line("GWG: " + platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName));
            out.line();
        }
        for (int side = 1; side <= 2; ++side) {
            std::string text = notablesOf(in, side);
            // The placeholder ends in a comma like real items do, so the pop_back below can remove
            // one in either case and leave "None".
            if (text.empty()) text = "None,";
            text.pop_back();
            const std::string abbreviation = fixedWidth(teamOfSide(in, side).Abbreviation, 3);
            out.line((side == 1 ? "Notables: " : std::string(10, ' ')) + abbreviation + " " +
                     platform::TrimSpaces(text));
        }
        out.line();
    }
    if (!in.Layout.Short) {
        writeGoalies(out, in);
        writeSkaters(out, in);
        out.line();
    }
    return out.take();
}

std::vector<std::string> BuildGameSummaryText(const std::vector<SummaryEntry>& log) {
    std::vector<std::string> lines{"P  Time St     Event"};
    // Clock, strength, team, kind and text are each cut or padded to a fixed width, so a long
    // event text is limited to 60 characters.
    for (const auto& e : log)
        lines.push_back(trimmed(e.Period) + " " + fixedWidth(e.Clock, 5) + " " + fixedWidth(e.Strength, 2) +
                        " " + fixedWidth(e.Team, 3) + " " + fixedWidth(e.Kind, 10) + " " +
                        fixedWidth(e.Text, 60) + " ");
    return lines;
}

std::vector<std::string> BuildPlayByPlayText(const std::string& visitorAbbreviation,
                                             const std::string& homeAbbreviation,
                                             std::span<const std::string> pbpLines) {
    // The visitor is aligned right and the home team left, each in three columns, which keeps the
    // hyphen in one place. The play lines are copied unchanged beneath the heading.
    std::vector<std::string> lines{"Per  Time Team Zone " +
                                   right(platform::TrimSpaces(visitorAbbreviation), 3) + "-" +
                                   fixedWidth(homeAbbreviation, 3) + "  Play"};
    lines.insert(lines.end(), pbpLines.begin(), pbpLines.end());
    return lines;
}

std::optional<std::string> WriteReportLines(const std::filesystem::path& leagueFolder,
                                            const std::vector<std::string>& lines) {
    // Finding the folder, building the text and writing are all inside the try, so a standard
    // exception from any of them comes back as a message. An empty result means success.
    try {
        platform::writeFileAtomic(
            platform::findInFolder(platform::OutputFolderFor(leagueFolder), kReportFileName),
            platform::ReportFileText(lines));
    } catch (const std::exception& e) {
        return std::string("The report could not be written: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace season

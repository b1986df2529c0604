/*
 * Formats a player's statistics as fixed-width rows and his career totals as a short text. Three
 * of the tables share one row builder, which calls a function for each statistics kind and appends
 * what it returns to the kind word; the goalie's record table builds its two rows itself. Columns
 * line up only because each cell, dash and literal keeps the widths its header assumes. The career
 * text adds the seasons found through the name index to the player's current figures.
 */
#include "gamescreen/cards/CardTables.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/records/HistoryFiles.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

// All three words are five characters long, so the columns after them start at the same place.
constexpr std::array<const char*, 3> kKindWords{" Real", " Rep ", " Game"};
constexpr int kCardGameKind = 3;
// How far apart two birth years may lie and still be the same player: ages in the
// encyclopedia are rounded to the season, not to the birthday.
constexpr int kBirthYearSlack = 3;

std::string num(long long v) { return std::to_string(v); }
std::string dash(int width) { return CardColumn("-", width); }

// The rows Real, Rep and Game, each the kind word then the columns `columns` gives for that
// kind's statistics. Outside a game the all-players view leaves the game row as the bare word.
template <class Columns>
CardTable KindRows(const char* header, const core::PlayerRecord& p, const CardTableInputs& in,
                   Columns columns) {
    CardTable t{header, {}};
    for (int kind = 1; kind <= 3; ++kind) {
        std::string row = kKindWords[static_cast<std::size_t>(kind - 1)];
        const bool game = kind == kCardGameKind;
        if (!(game && in.blankGameRowsOutsideGame && !in.gameInProgress)) row += columns(p.stats(kind), game);
        t.rows.push_back(row);
    }
    return t;
}

}  // namespace

std::string CardColumn(const std::string& text, int width) {
    // Padding first means the cut always has enough characters: "7" in width 4 becomes three
    // spaces and 7, while "123456" in width 5 becomes "23456".
    const std::string padded = std::string(static_cast<std::size_t>(width), ' ') + text;
    return padded.substr(padded.size() - static_cast<std::size_t>(width));
}

CardTable SkaterScoringTable(const core::PlayerRecord& p, const CardTableInputs& in) {
    return KindRows("       GP   G  Ast  Pts  PIM", p, in, [](const core::StatBlockRecord& b, bool game) {
        // The game row counts as one game whatever the record holds, so its goals and assists
        // print as numbers, zeros included, rather than dashes.
        const int gp = game ? 1 : b.GamesPlayed;
        std::string row = game ? CardColumn("1", 4) : (gp != 0 ? CardColumn(num(gp), 4) : dash(4));
        if (gp >= 1) {
            row += CardColumn(num(b.Goals), 4) + CardColumn(num(b.Assists), 5) +
                   CardColumn(num(b.Goals + b.Assists), 5) + CardColumn(num(b.PenaltyMinutes), 5);
        } else {
            row += dash(4) + dash(5) + dash(5) + dash(5);
        }
        return row;
    });
}

CardTable SkaterIceTimeTable(const core::PlayerRecord& p, const CardTableInputs& in) {
    return KindRows("       TOI   S% Hit BkS  +/-", p, in, [&in](const core::StatBlockRecord& b, bool game) {
        std::string row;
        if (!game) {
            // The average is in minutes per game: 60000 seconds over 50 games give 20.0. Dividing
            // by 60.0 first keeps the whole sum in floating point.
            row += b.GamesPlayed != 0
                       ? CardColumn(platform::FormatNumber(b.IceSeconds / 60.0 / b.GamesPlayed, "##0.0"), 5)
                       : dash(5);
        } else {
            // The game's time comes from the caller's inputs, not from the statistics block: 930
            // seconds print as 15.5.
            row += in.gameIceSeconds > 0
                       ? CardColumn(platform::FormatNumber(in.gameIceSeconds / 60.0, "###.0"), 5)
                       : dash(5);
        }
        // Requiring at least one shot also keeps the percentage below from dividing by zero.
        if ((game && !in.gameInProgress) || b.ShotsOnGoal < 1) {
            row += dash(5);
        } else {
            const double pct = static_cast<double>(b.Goals) / b.ShotsOnGoal * 100.0;
            // "100.0" would fill all five places and run into the time before it, so a perfect
            // percentage is written without its decimal.
            row += pct == 100.0 ? std::string("  100") : CardColumn(platform::FormatNumber(pct, "##0.0"), 5);
        }
        // In the game row a player who has not yet been on the ice gets dashes, not zeros; the
        // other rows need a game played.
        const bool counts = game ? (in.gameInProgress && in.gameIceSeconds >= 1) : b.GamesPlayed != 0;
        if (counts) {
            row += CardColumn(num(b.Hits), 4) + CardColumn(num(b.BlockedShots), 4) +
                   CardColumn(num(b.PlusMinus), 5);
        } else {
            // The widths 4, 4 and 5 match the cells of the branch above.
            row += "   -   -    -";
        }
        return row;
    });
}

CardTable GoalieAgainstTable(const core::PlayerRecord& p, const CardTableInputs& in) {
    return KindRows("        GA   GAA  Svs   SV%", p, in, [](const core::StatBlockRecord& b, bool game) {
        const int gp = game ? 1 : b.GamesPlayed;
        // These dashes stand in columns of 5, 6, 5 and 6, as the numbers below do.
        if (gp < 1) return std::string("    -     -    -     -");
        double gaa = 0;
        if (b.GamesPlayed != 0) gaa = static_cast<double>(b.GoalsAgainst) / b.GamesPlayed;
        // Goals per 60 minutes replace the plain average per game whenever ice time is known: 3
        // goals in 2400 seconds are 3 / 40 * 60 = 4.5. With no time recorded the per-game figure
        // stands, and with no games either it is 0.
        if (b.IceSeconds > 0) gaa = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60.0;
        const int against = b.Saves + b.GoalsAgainst;
        // 27 saves and 3 goals against give 27 / 30 = 0.9; a goalie who has faced nothing gets 0
        // instead of a division by zero.
        const double svp = against > 0 ? static_cast<double>(b.Saves) / against : 0.0;
        return CardColumn(num(b.GoalsAgainst), 5) + CardColumn(platform::FormatNumber(gaa, "##0.00"), 6) +
               CardColumn(num(b.Saves), 5) + CardColumn(platform::FormatNumber(svp, "#.000"), 6);
    });
}

CardTable GoalieRecordTable(const core::PlayerRecord& p) {
    CardTable t{"       GP   W   L   T  OL  SO", {}};
    // Kinds 1 and 2 only, so this table has no row for the game being played.
    for (int kind = 1; kind <= 2; ++kind) {
        std::string row = kKindWords[static_cast<std::size_t>(kind - 1)];
        const core::StatBlockRecord& b = p.stats(kind);
        if (b.GamesPlayed != 0) {
            // The braces bring the fields to one type, which the list needs, and refuse a
            // conversion that could lose a value.
            for (int v : {int{b.GamesPlayed}, int{b.Wins}, int{b.Losses}, int{b.Ties}, int{b.OvertimeLosses},
                          int{b.Shutouts}})
                row += CardColumn(num(v), 4);
        } else {
            row += "   -   -   -   -   -   -";
        }
        t.rows.push_back(row);
    }
    return t;
}

namespace {

// Running sums over the seasons of one career. The goalie fields stay 0 for a skater, which keeps
// the save percentage out of his text.
struct CareerTotals {
    long long games = 0, goals = 0, assists = 0, pim = 0, against = 0, wins = 0, losses = 0, ties = 0,
              saves = 0;
    void add(const core::StatBlockRecord& b, bool goalie) {
        games += b.GamesPlayed;
        goals += b.Goals;
        assists += b.Assists;
        pim += b.PenaltyMinutes;
        if (!goalie) return;
        against += b.GoalsAgainst;
        wins += b.Wins;
        losses += b.Losses;
        ties += b.Ties;
        saves += b.Saves;
    }
};

}  // namespace

std::string CareerLine(const core::PlayerRecord& p, const CareerIndex& index, bool showCareerStats) {
    if (index.Entries.empty() || !showCareerStats) return {};
    // The record holds an age, not a birth year: a base year of 2020 and an age of 25 give 1995.
    const int birthYear = p.BaseYear - p.Age;
    const bool goalie = p.PlaysGoal == 1;
    // The index names are compared as they stand, so a match needs them to be in upper case
    // already.
    const std::string first = platform::AsciiUpper(platform::TrimSpaces(p.FirstName));
    const std::string last = platform::AsciiUpper(platform::TrimSpaces(p.LastName));
    // The file may have gone since the index was read (a folder moved or deleted): then
    // there is no career to show, rather than a part-career.
    std::error_code gone;
    if (!std::filesystem::is_regular_file(index.PlayerFile, gone)) return {};
    CareerTotals totals;
    // The current figures go in first, so a player with no match in the index can still have a
    // line.
    totals.add(p.stats(2), goalie);
    try {
        for (std::size_t i = 0; i < index.Entries.size(); ++i) {
            const CareerIndexEntry& e = index.Entries[i];
            if (e.LastName != last || e.FirstName != first) continue;
            // An entry born in 1990 matches computed birth years 1987 to 1993. This is what
            // separates most namesakes of different generations.
            if (birthYear < e.BirthYear - kBirthYearSlack || birthYear > e.BirthYear + kBirthYearSlack)
                continue;
            // Season records are numbered from 1 while entries count from 0, so the order of the
            // entries must stay that of the file.
            const std::optional<core::PlayerRecord> season = core::readPlayerSeason(index.PlayerFile, i + 1);
            // One season that cannot be read drops the whole line, since a partial sum would look
            // like a full career.
            if (!season) return {};
            totals.add(season->stats(2), goalie);
        }
    } catch (const platform::FileError&) {
        return {};
    }
    std::string text;
    if (totals.goals > 0) text = "Career Goals " + num(totals.goals);
    if (totals.assists > 0) {
        if (totals.goals < 1)
            text = "Career Ast " + num(totals.assists);
        else
            text += "\rAst " + num(totals.assists);
    }
    if (totals.pim > 0) {
        // Penalty minutes share the assists line when there are both goals and assists: "Career
        // Goals 120", then "Ast 200  PIM 90". With 5 goals and no assists they go on a line of
        // their own under the goals.
        if (totals.goals != 0 && totals.assists != 0)
            text += "  PIM " + num(totals.pim);
        else
            text += "\rPIM " + num(totals.pim);
    }
    if (goalie && totals.saves > 0) {
        const double svp =
            static_cast<double>(totals.saves) / static_cast<double>(totals.saves + totals.against);
        // This assignment replaces the scoring text built above; a goalie without saves keeps that
        // text.
        text = "Career Save% " + platform::FormatNumber(svp, "#.000") + "\rW-" + num(totals.wins) + " L-" +
               num(totals.losses) + " T-" + num(totals.ties);
    }
    text = platform::TrimSpaces(text);
    if (text.empty() || totals.games <= 0) return {};
    return text;
}

}  // namespace gamescreen

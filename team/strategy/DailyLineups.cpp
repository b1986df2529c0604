/*
 * Keeps the per-date lineup of the current team: who dresses, who is scratched and which line set
 * is used on a chosen day. A scratch is a date code in the player's MissedGameDates, and the grid,
 * the counts, the line set lists and the active game totals are all worked out from those codes.
 * ChooseOpeningDate sets the tab's date, and RefreshDailyTab must then build the grid and its
 * row-to-slot table before a click or a single-player season change can find its player. The bulk,
 * season and line set functions change the stored data but do not redraw the grid.
 */
#include "team/strategy/DailyLineups.h"

#include <algorithm>

#include "core/records/PositionText.h"
#include "core/teamload/TeamLoadPhases.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "team/strategy/TeamStrategy.h"

namespace team {

namespace {

// Counts months from September, which becomes 1; December is 4, January 5 and August 12. Dates of
// one season then compare in playing order across the new year.
int seasonMonthOf(int calendarMonth) { return calendarMonth <= 8 ? calendarMonth + 4 : calendarMonth - 8; }

bool playsIn(const core::GameRecord& g, int team) { return g.VisitorTeam == team || g.HomeTeam == team; }

// Puts month and day in one number that sorts by date: 20 October is 220 and 15 January is 515.
// The largest code, 1231, fits the 16-bit entries of MissedGameDates.
int gameDateCode(const core::GameRecord& g) { return seasonMonthOf(g.Month) * 100 + g.Day; }

// Finding the code means that the player is scratched on that date. A 0 marks a free entry, so 0
// must not be passed as a date.
bool hasDate(const core::PlayerRecord& p, int code) {
    return std::find(p.MissedGameDates.begin(), p.MissedGameDates.end(), code) != p.MissedGameDates.end();
}
void removeDate(core::PlayerRecord& p, int code) {
    // Goes through the whole list without stopping at the first match, because a code can be
    // stored twice and a leftover copy would keep the player scratched.
    for (auto& d : p.MissedGameDates)
        if (d == code) d = 0;
}
// The lowest free entry takes the code; a full list takes nothing.
bool addDate(core::PlayerRecord& p, int code) {
    // Does not look for the code first, so adding a date already in the list takes up a second
    // entry.
    for (auto& d : p.MissedGameDates)
        if (d == 0) {
            d = static_cast<std::int16_t>(code);
            return true;
        }
    return false;
}

// The transaction-date test of the tab's date.
bool availableOn(const core::TeamLoad& load, const core::PlayerRecord& p, int m, int d) {
    if (load.league.Rules.LeagueRules.UseTransactionDates != 1) return true;
    // Both ends of the active period count as available. The comparison relies on season months,
    // in which October comes before April.
    if (m < p.ActiveStartMonth || (m == p.ActiveStartMonth && d < p.ActiveStartDay) || m > p.ActiveEndMonth ||
        (m == p.ActiveEndMonth && d > p.ActiveEndDay))
        return false;
    const int code = m * 100 + d;
    for (std::size_t i = 0; i < 5; ++i) {
        // A span with a missing month or day is skipped, and so is one that ends before it starts.
        // A span from 215 to 305, 15 October to 5 November, makes the player unavailable at 220.
        if (!p.InactiveStartMonth[i] || !p.InactiveStartDay[i] || !p.InactiveStopMonth[i] ||
            !p.InactiveStopDay[i])
            continue;
        const int from = p.InactiveStartMonth[i] * 100 + p.InactiveStartDay[i];
        const int until = p.InactiveStopMonth[i] * 100 + p.InactiveStopDay[i];
        if (from <= until && from <= code && code <= until) return false;
    }
    return true;
}

bool inLineSet(const core::PlayerRecord& p, int set) {
    // One place in a single unit, at forward or on defence, is enough. Sets count from 1, and
    // fillLineSetLists returns before calling this for a lower number.
    for (int unit = 1; unit <= 30; ++unit) {
        const std::size_t i = core::PlayerRecord::planIndex(set, unit);
        if (p.PlanForwardPlaces[i] != 0 || p.PlanDefencePlaces[i] != 0) return true;
    }
    return false;
}

core::PlayerRecord& player(core::TeamLoad& load, int slot) {
    // Hands out a reference into the current side's table, so a change made through it is a change
    // to the loaded data.
    return load.sides.SidePlayers[load.CurrentSide][slot];
}

std::string trimmed(const std::string& s) { return platform::TrimSpaces(s); }

// Counts of the dressed on the date; `refreshStyle` writes the limits as the refresh does.
void count(core::TeamLoad& load, DailyTab& tab, bool refreshStyle) {
    int dressed = 0, goalies = 0, skaters = 0, forwards = 0, defence = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = player(load, slot);
        if (p.TeamNumber != load.CurrentTeam) continue;
        // Being dressed takes two things: no scratch on the date and availability by the
        // transaction dates.
        if (hasDate(p, tab.dateCode()) || !availableOn(load, p, tab.Month, tab.Day)) continue;
        ++dressed;
        if (p.PlaysGoal == 1)
            ++goalies;
        else
            ++skaters;
        // Goalies and skaters split the dressed players, but forwards and defencemen can overlap.
        // A defenceman also marked at wing counts in both, so the two can add up to more than the
        // skaters. A player without a marked position counts as a forward.
        if (p.PlaysDefense == 1) {
            ++defence;
            if (p.PlaysLeftWing == 1 || p.PlaysCenter == 1 || p.PlaysRightWing == 1) ++forwards;
        } else if (p.PlaysGoal != 1) {
            ++forwards;
        }
    }
    const int side = load.CurrentSide;
    const int goalieLimit = load.sides.DressedGoalieLimit[side];
    const int skaterLimit = load.sides.DressedSkaterLimit[side];
    auto limited = [&](const char* word, int n, int limit, bool& red) {
        std::string text = std::string(word) + " " + std::to_string(n);
        // Too few turns the text red just as too many does. With 17 skaters and a limit of 18 the
        // refresh writes "Skaters 17 (Max-18)" and a click writes "Skaters 17  Max-18".
        red = n != limit;
        if (red)
            text += refreshStyle ? " (Max-" + std::to_string(limit) + ")" : "  Max-" + std::to_string(limit);
        return text;
    };
    tab.DressedText = "Dressed: " + std::to_string(dressed);
    tab.GoalieText = limited("Goalies", goalies, goalieLimit, tab.GoalieRed);
    tab.SkaterText = limited("Skaters", skaters, skaterLimit, tab.SkaterRed);
    tab.ForwardText = "Forwards: " + std::to_string(forwards);
    tab.DefenceText = "Defensemen: " + std::to_string(defence);
}

void fillLineSetLists(core::TeamLoad& load, DailyTab& tab) {
    // Cleared before the test for a chosen set, so that choosing none empties the lists instead of
    // leaving the previous names.
    tab.ScratchListedInLineSet.clear();
    tab.DressNotListedInLineSet.clear();
    const int set = tab.LineSetChoice;
    if (set < 1) return;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = player(load, slot);
        if (p.TeamNumber != load.CurrentTeam || p.PlaysGoal == 1) continue;
        const std::string item = trimmed(p.LastName) + " " + PositionText(p);
        // Looks at the scratch alone, not at the transaction dates. The two lists hold the
        // mismatches in either direction; a dressed player in the set, or a scratched one outside
        // it, is in neither.
        const bool scratched = hasDate(p, tab.dateCode());
        if (scratched && inLineSet(p, set)) tab.ScratchListedInLineSet.push_back(item);
        if (!scratched && !inLineSet(p, set)) tab.DressNotListedInLineSet.push_back(item);
    }
}

void readLineSet(core::TeamLoad& load, DailyTab& tab) {
    const core::GamePlanRecord* plan = core::PlanOf(load.league, load.CurrentTeam);
    // The set number for a date is stored in the team's plan. Without a plan, or with a date
    // outside the table, the choice is 0, which stands for no set.
    tab.LineSetChoice = plan && tab.Month >= 1 && tab.Month <= 12 && tab.Day >= 1 && tab.Day <= 31
                            ? plan->SpareDate(tab.Month, tab.Day)
                            : 0;
}

}  // namespace

int TotalActiveGames(const core::League& league, int team, const core::PlayerRecord& p) {
    int n = 0;
    // Takes the team's games on the schedule less those on the player's scratched dates: 82 games
    // with 3 of them scratched give 79. Transaction dates play no part.
    for (const core::GameRecord& g : league.ScheduleGames)
        if (playsIn(g, team) && !hasDate(p, gameDateCode(g))) ++n;
    return n;
}

void ChooseOpeningDate(core::TeamLoad& load, DailyTab& tab) {
    int best = 9999, month = 10, day = 1;
    const int team = load.CurrentTeam;
    if (load.league.Rules.LeagueRules.PlayoffLeagueFlag == 0) {
        for (const core::GameRecord& g : load.league.ScheduleGames) {
            // Games with another status are passed over, so the tab opens on the earliest game
            // still marked "N" or "U".
            if ((g.Status != "N" && g.Status != "U") || !playsIn(g, team)) continue;
            if (gameDateCode(g) < best) {
                best = gameDateCode(g);
                month = seasonMonthOf(g.Month);
                day = g.Day;
            }
        }
    } else {
        const core::PlayoffRecord& po = load.league.Playoffs;
        bool found = false;
        for (std::size_t i = 1; i <= 15; ++i) {
            // The playoffs have no schedule search here; the earliest date among the series the
            // team plays in is taken.
            if (po.SeriesHome[i] != team && po.SeriesVisitor[i] != team) continue;
            found = true;
            const int m = seasonMonthOf(po.SeriesDateMonth[i]);
            const int code = m * 100 + po.SeriesDateDay[i];
            if (code < best) {
                best = code;
                month = m;
                day = po.SeriesDateDay[i];
            }
        }
        // A team without a series opens on day 1 of season month 8, which is April.
        if (!found) {
            month = 8;
            day = 1;
        }
    }
    // A series or game without a day would leave 0, which the date tables do not accept.
    if (day < 1) day = 1;
    tab.Month = month;
    tab.Day = day;
    const int sideTeam = load.sides.SideTeam[load.CurrentSide];
    int year = sideTeam >= 1 && sideTeam < static_cast<int>(load.league.Teams.size())
                   ? load.league.Teams[static_cast<std::size_t>(sideTeam)].SeasonYear
                   : 0;
    // Season month 6 is February. A 29th needs a leap year, so a season year of 2023 moves on to
    // 2024.
    if (month == 6 && day == 29 && year % 4 != 0) ++year;
    tab.Year = year;
}

void RefreshDailyTab(core::TeamLoad& load, const core::SeasonMonthNameList& months, DailyTab& tab) {
    const int side = load.CurrentSide;
    const int team = load.CurrentTeam;
    if (!core::IsGameSide(side)) return;
    // Repairs the players' date fields before the tab reads them.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) core::SetPlayerAvailability(load, slot);

    const std::string monthName =
        tab.Month >= 1 && tab.Month <= 12 ? months[static_cast<std::size_t>(tab.Month)] : "";
    const std::string dateText = monthName.substr(0, 3) + " " + std::to_string(tab.Day);
    // The text and colours for a day without a game are set first and stay if the search below
    // finds no match.
    tab.OpponentText = dateText + " Opponent: NONE";
    tab.OpponentFore = platform::colours::White;
    tab.OpponentBack = platform::colours::Black;
    if (load.league.Rules.LeagueRules.PlayoffLeagueFlag == 0) {
        for (const core::GameRecord& g : load.league.ScheduleGames) {
            if (!playsIn(g, team) || seasonMonthOf(g.Month) != tab.Month || g.Day != tab.Day) continue;
            const int other = g.VisitorTeam == team ? g.HomeTeam : g.VisitorTeam;
            // The opponent's number indexes the team table, so a number outside it is skipped.
            if (other < 1 || other >= static_cast<int>(load.league.Teams.size())) continue;
            const core::TeamRecord& t = load.league.Teams[static_cast<std::size_t>(other)];
            tab.OpponentText = dateText + " Opponent: " + trimmed(t.City);
            tab.OpponentFore = static_cast<platform::Colour>(t.HomeForeColor);
            tab.OpponentBack = static_cast<platform::Colour>(t.HomeBackColor);
        }
    } else {
        tab.OpponentText = "Playoff Game";
    }
    // Must run before fillLineSetLists at the end, which compares the players with the set chosen
    // here.
    readLineSet(load, tab);

    // Goalies first, then defencemen, then forwards, each by falling games.
    std::array<int, core::kSideSlots + 1> order{};
    std::array<int, core::kSideSlots + 1> key{};
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        order[static_cast<std::size_t>(slot)] = slot;
        const core::PlayerRecord& p = player(load, slot);
        if (p.TeamNumber != team) continue;
        // Position weights keep the groups apart: a goalie with 40 games gets 2040, a defenceman
        // with 82 gets 1082. The forward positions have weights too, so a right wing with 10
        // games, at 310, comes before a left wing with 80, at 180. Weights add up for several
        // positions.
        key[static_cast<std::size_t>(slot)] =
            p.stats(1).GamesPlayed + (p.PlaysLeftWing == 1 ? 100 : 0) + (p.PlaysCenter == 1 ? 200 : 0) +
            (p.PlaysRightWing == 1 ? 300 : 0) + (p.PlaysDefense == 1 ? 1000 : 0) +
            (p.PlaysGoal == 1 ? 2000 : 0);
    }
    // Sorts the slot numbers and leaves the players where they are, since slots are what the other
    // tables are indexed by. Slots of other teams keep key 0 and are skipped when the rows are
    // made.
    for (std::size_t a = 1; a <= core::kSideSlots; ++a)
        for (std::size_t b = a; b <= core::kSideSlots; ++b)
            if (key[order[b]] > key[order[a]]) std::swap(order[a], order[b]);

    tab.Grid.clear();
    tab.Grid.setRows(1);
    tab.Grid.setCols(6);
    static const char* const kHeaders[] = {"Today", "Pos",        "Player",
                                           "   GP", "Tot Active", "        Availability - Other"};
    // The six shares add up to 8000, so together the columns fill the grid; at a width of 4000,
    // Player gets 1150.
    static const int kWidths[] = {800, 900, 2300, 500, 1000, 2500};  // eight-thousandths of the grid
    for (int c = 0; c < 6; ++c) {
        tab.Grid.setText(0, c, kHeaders[c]);
        tab.Grid.setColWidth(c, static_cast<int>(platform::RoundHalfEven(tab.GridWidth * kWidths[c] / 8000)));
    }
    tab.RowCount = 0;
    tab.SeasonPlayerItems.clear();
    const std::string fullDate = monthName + " " + std::to_string(tab.Day);
    for (std::size_t i = 1; i <= core::kSideSlots; ++i) {
        const int slot = order[i];
        const core::PlayerRecord& p = player(load, slot);
        if (p.TeamNumber != team) continue;
        const bool available = availableOn(load, p, tab.Month, tab.Day);
        if (!available && tab.AvailableOnly) continue;
        const int row = ++tab.RowCount;
        tab.Grid.setRows(row + 1);
        // Clicks and the single-player season changes go from row to player through this table,
        // because sorting and the AvailableOnly filter break any direct link between row and slot.
        tab.GridRowSlots[static_cast<std::size_t>(row)] = slot;
        // ClickDailyGrid reads this cell back to decide what to do, by the word "Dress" or a
        // leading dash, so these texts must change in both places together.
        tab.Grid.setText(
            row, 0, available ? (hasDate(p, tab.dateCode()) ? "Scratch" : "Dress") : std::string(15, '-'));
        tab.Grid.setText(row, 1, PositionText(p));
        tab.Grid.setText(row, 2, trimmed(p.LastName) + ", " + trimmed(p.FirstName));
        tab.Grid.setText(row, 3, std::to_string(p.stats(1).GamesPlayed));
        tab.Grid.setText(row, 4, std::to_string(TotalActiveGames(load.league, team, p)));
        tab.Grid.setText(row, 5, available ? std::string() : "Not available " + fullDate);
        // One item goes in per grid row in the same order, so item 0 belongs to row 1. The season
        // functions depend on that offset.
        tab.SeasonPlayerItems.push_back(trimmed(p.LastName) + "," + trimmed(p.FirstName) + " " +
                                        PositionText(p));
    }
    count(load, tab, true);
    tab.AllActiveDateCaption = "All DRESS - " + fullDate;
    tab.AllInactiveDateCaption = "All SCRATCH - " + fullDate;
    fillLineSetLists(load, tab);
}

DailyClick ClickDailyGrid(core::TeamLoad& load, const core::SeasonMonthNameList&, DailyTab& tab, int row,
                          int col, const AskRemoveAlwaysActive& ask) {
    if (row < 1 || row > tab.RowCount || col != 0) return DailyClick::Nothing;
    const int slot = tab.GridRowSlots[static_cast<std::size_t>(row)];
    core::PlayerRecord& p = player(load, slot);
    const std::string cell = trimmed(tab.Grid.text(row, 0));
    // The dashes mark a player whom the transaction dates rule out; he is reported as not
    // available before anything in his record changes.
    if (!cell.empty() && cell[0] == '-') return DailyClick::NotAvailable;
    if (p.InactiveMark == 99) p.InactiveMark = 0;
    const int code = tab.dateCode();
    if (cell == "Dress") {
        if (!addDate(p, code)) {
            // A full list: first drop repeated dates, then a date without a game of the team.
            auto& dates = p.MissedGameDates;
            // Keeps the first copy of a repeated date and frees the later ones, which may already
            // make room for the new code.
            for (std::size_t i = 0; i < dates.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (dates[i] != 0 && dates[i] == dates[j]) dates[i] = 0;
            if (!addDate(p, code)) {
                // If each stored date turns out to be a game of the team, the index stays 0 and
                // the first entry gives way to the new date.
                std::size_t replace = 0;
                bool found = false;
                for (std::size_t i = 0; i < dates.size() && !found; ++i) {
                    bool gameDate = false;
                    for (const core::GameRecord& g : load.league.ScheduleGames)
                        if (playsIn(g, load.CurrentTeam) && gameDateCode(g) == dates[i]) gameDate = true;
                    if (!gameDate) {
                        replace = i;
                        found = true;
                    }
                }
                dates[replace] = static_cast<std::int16_t>(code);
            }
        }
    } else {
        // A player flagged as always active can be scratched on this date, and removing the
        // scratch goes through the question first. A refusal returns with the date and the flag
        // untouched.
        if (p.AlwaysActiveWhenAvailable == 1) {
            if (!ask(trimmed(p.LastName))) return DailyClick::Changed;
            p.AlwaysActiveWhenAvailable = 0;
        }
        removeDate(p, code);
    }
    // The text is read back from the record, so the cell shows what was really stored.
    tab.Grid.setText(row, 0, hasDate(p, code) ? "Scratch" : "Dress");
    fillLineSetLists(load, tab);
    count(load, tab, false);
    readLineSet(load, tab);
    return DailyClick::Changed;
}

void RunDailyCommand(core::TeamLoad& load, DailyTab& tab, DailyCommand command) {
    const int code = tab.dateCode();
    // Works on the side's slots without a team test. It changes player records and nothing in the
    // tab, so the grid and counts show the result after the next RefreshDailyTab.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        core::PlayerRecord& p = player(load, slot);
        switch (command) {
            case DailyCommand::AllActiveDate:
                removeDate(p, code);
                break;
            case DailyCommand::AllInactiveDate:
                addDate(p, code);
                break;
            case DailyCommand::AllActiveSeason:
                p.MissedGameDates.fill(0);
                break;
            case DailyCommand::AllInactiveSeason:
                // Old codes are cleared first to leave the whole list free for the schedule. Once
                // the list is full, addDate refuses further games.
                p.MissedGameDates.fill(0);
                for (const core::GameRecord& g : load.league.ScheduleGames)
                    if (playsIn(g, load.CurrentTeam)) addDate(p, gameDateCode(g));
                break;
        }
    }
}

void ActivatePlayerSeason(core::TeamLoad& load, DailyTab& tab, int item) {
    if (item < 0 || item >= tab.RowCount) return;
    // Items count from 0 and rows from 1, hence the added 1. The test against RowCount keeps the
    // index within the rows filled by the last refresh.
    core::PlayerRecord& p = player(load, tab.GridRowSlots[static_cast<std::size_t>(item + 1)]);
    p.InactiveMark = 0;
    p.MissedGameDates.fill(0);
}

void InactivatePlayerSeason(core::TeamLoad& load, DailyTab& tab, int item) {
    if (item < 0 || item >= tab.RowCount) return;
    const bool hasGames =
        std::any_of(load.league.ScheduleGames.begin(), load.league.ScheduleGames.end(),
                    [&](const core::GameRecord& g) { return playsIn(g, load.CurrentTeam); });
    // With no game on the schedule there is no date to scratch, so the mark is not set either.
    if (!hasGames) return;
    core::PlayerRecord& p = player(load, tab.GridRowSlots[static_cast<std::size_t>(item + 1)]);
    p.InactiveMark = 1;
    for (const core::GameRecord& g : load.league.ScheduleGames)
        if (playsIn(g, load.CurrentTeam)) addDate(p, gameDateCode(g));
}

void SetDailyLineSet(core::TeamLoad& load, DailyTab& tab, int index) {
    core::GamePlanRecord* plan = core::PlanOf(load.league, load.CurrentTeam);
    if (!plan || tab.Month < 1 || tab.Month > 12 || tab.Day < 1 || tab.Day > 31) return;
    // A negative index, meaning nothing is selected, is stored as 0. The choice is then read back
    // from the plan so that the tab holds the number as its byte keeps it.
    plan->SpareDate(tab.Month, tab.Day) = static_cast<std::uint8_t>(index < 0 ? 0 : index);
    tab.LineSetChoice = plan->SpareDate(tab.Month, tab.Day);
}

}  // namespace team

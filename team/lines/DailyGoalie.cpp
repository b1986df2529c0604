/*
 * Edits two parts of a team's game plan: the starting goalie of each date, and the lists of
 * dressed players. DisplayDailyGoalieGrid rebuilds the grid together with its two row vectors, and
 * a press uses those vectors to find the plan entry behind its row, so the display has to run
 * before a press can change anything. Entries and lists name players by roster slot. Changes stay
 * in the loaded league and player records; no function here writes a file.
 */
#include "team/lines/DailyGoalie.h"

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team {

namespace {

core::GamePlanRecord& planOf(RosterScreen& s) {
    return s.load.league.Plans[static_cast<std::size_t>(s.team())];
}

// The range test comes first because an entry of 0 means no starter and must not be used to look
// up a player.
bool validGoalie(const RosterScreen& s, int slot) {
    return slot >= 1 && slot <= core::kSideSlots && s.onTeam(slot) && s.player(slot).PlaysGoal == 1;
}

// All five conditions must hold. In AvailableFlags 0 is the usable state, while in ActiveFlags it
// is 1.
bool dressedAndFit(const RosterScreen& s, int slot) {
    const core::PlayerRecord& p = s.player(slot);
    return p.InactiveMark == 0 && s.load.sides.AvailableFlags[s.side()][slot] == 0 &&
           s.load.sides.ActiveFlags[s.side()][slot] == 1 && p.InjuryReturnMonth == 0 &&
           p.SuspensionGames == 0;
}

}  // namespace

void DisplayDailyGoalieGrid(RosterScreen& s, DailyGoalieGrid& g) {
    platform::Grid& grid = g.GoalieDailyGrid;
    const core::GamePlanRecord& plan = planOf(s);
    const int playoffs = s.load.league.Rules.LeagueRules.PlayoffLeagueFlag;
    grid.clear();
    grid.setRows(1);
    grid.setText(0, 0, playoffs == 1 ? "Playoffs" : "Date");
    grid.setText(0, 1, playoffs == 1 ? "  Game" : "    Opp");
    grid.setText(0, 2, "Starting Goalie");
    // Row 0 is the header, so both vectors start with one dummy entry and stay indexed by grid
    // row.
    g.GoalieRowMonth.assign(1, 0);
    g.GoalieRowDay.assign(1, 0);
    // Running number of starts by slot: a goalie's third row in schedule order reads "(3)" after
    // his name.
    std::vector<int> counts(core::kSideSlots + 1, 0);
    const auto addRow = [&](int month, int day, std::string date, std::string opponent, bool countStarts) {
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setText(row, 0, std::move(date));
        grid.setText(row, 1, std::move(opponent));
        const int e = plan.DateFlag(month, day);
        if (validGoalie(s, e)) {
            std::string text = s.RosterDisplayName[s.side()][e];
            if (countStarts) text += "(" + std::to_string(++counts[static_cast<std::size_t>(e)]) + ")";
            grid.setText(row, 2, text);
        }
        g.GoalieRowMonth.push_back(month);
        g.GoalieRowDay.push_back(day);
    };
    if (playoffs == 0) {
        for (const core::GameRecord& game : s.load.league.ScheduleGames) {
            if (game.VisitorTeam != s.team() && game.HomeTeam != s.team()) continue;
            if (game.Month < 1 || game.Month > 12 || game.Day < 1 || game.Day > 31) continue;
            // The schedule's month is shifted by four and wrapped: 1 becomes 5, 8 becomes 12, and
            // 9 becomes 13 and then 1. The shifted number picks both the month name and the plan
            // entry, so the two must use the same shift.
            int month = game.Month + 4;
            if (month > 12) month -= 12;
            const auto abbreviation = [&](int t) {
                return t >= 1 && t < static_cast<int>(s.load.league.Teams.size())
                           ? s.load.league.Teams[static_cast<std::size_t>(t)].Abbreviation
                           : std::string();
            };
            const bool visitor = game.VisitorTeam == s.team();
            addRow(month, game.Day,
                   s.monthNames[static_cast<std::size_t>(month)] + platform::NumText(game.Day),
                   visitor ? "@ " + abbreviation(game.HomeTeam) : "     " + abbreviation(game.VisitorTeam),
                   true);
        }
    } else if (playoffs == 1) {
        // Playoff rows use round and game in place of month and day, so they share storage with
        // the dates: round 2, game 3 is the entry of month 2, day 3. Only the first game of a
        // round carries the round's label.
        for (int round = 1; round <= 4; ++round)
            for (int game = 1; game <= 7; ++game)
                addRow(round, game, game == 1 ? "Round" + platform::NumText(round) : "",
                       "   " + platform::NumText(game), false);
    }
}

PressResult PressDailyGoalieGrid(RosterScreen& s, DailyGoalieGrid& g, int row, MouseButton button,
                                 const AskYesNo& ask) {
    platform::Grid& grid = g.GoalieDailyGrid;
    // Row 0 is the header, and a grid with no rows below it has nothing to press.
    if (s.SelectedSlot == 0 || grid.rows() < 2 || row < 1 || row >= grid.rows()) return PressResult::Nothing;
    if (s.load.sides.GameInProgress && s.load.sides.SideControl[s.side()] == "C") return PressResult::Beep;
    // A reference into the game plan, so assigning to it below changes the plan itself.
    std::uint8_t& entry = planOf(s).DateFlag(g.GoalieRowMonth[static_cast<std::size_t>(row)],
                                             g.GoalieRowDay[static_cast<std::size_t>(row)]);
    if (button == MouseButton::Right) {
        grid.setText(row, 2, "");
        entry = 0;
        s.HeldSlot = 0;
        return PressResult::Changed;
    }
    if (s.HeldSlot < 1 || s.HeldSlot > core::kSideSlots) return PressResult::Nothing;
    const core::PlayerRecord& p = s.player(s.HeldSlot);
    if (p.PlaysGoal != 1 && !ask(platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) +
                                 " is not a goalie! Play him out of position?"))
        return PressResult::Nothing;
    entry = static_cast<std::uint8_t>(s.HeldSlot);
    // A full rebuild is needed because a new starter also changes the start numbers in later rows.
    DisplayDailyGoalieGrid(s, g);
    return PressResult::Changed;
}

void ClearDailyGoalies(RosterScreen& s, DailyGoalieGrid& g, const AskYesNo& ask) {
    if (!ask("Clear daily goalie grid?")) return;
    // This empties every entry, whether it was set as a date or as a playoff game.
    planOf(s).DateFlags.fill(0);
    DisplayDailyGoalieGrid(s, g);
}

std::string SaveDressedList(RosterScreen& s, int list) {
    if (list < 1 || list > 5) return {};
    core::GamePlanRecord& plan = planOf(s);
    // Each slot is rewritten, so a player who has left the team or is unfit is stored as 0 and
    // nothing of the list's earlier content remains.
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        plan.SlotUnitByte(list, slot) = s.onTeam(slot) && dressedAndFit(s, slot) ? 1 : 0;
    return "Dressed List" + platform::NumText(list) + " Saved!";
}

std::string LoadDressedList(RosterScreen& s, int list,
                            const std::function<bool(const std::string&)>& confirm) {
    if (list < 1 || list > 5) return {};
    const core::GamePlanRecord& plan = planOf(s);
    const bool inGame = s.load.sides.GameInProgress;
    // Outside a game any listed player may be dressed. During one, a player who is injured or
    // whose active flag is not 1 stays out.
    const auto canDress = [&](int slot) {
        return !inGame ||
               (s.player(slot).InjuryReturnMonth == 0 && s.load.sides.ActiveFlags[s.side()][slot] == 1);
    };
    // Counts only the players who would really be dressed now, so a list saved with 20 names can
    // still ask when five of them are unusable. Declining returns before any player is changed.
    int count = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (s.onTeam(slot) && plan.SlotUnitByte(list, slot) == 1 && canDress(slot)) ++count;
    if (count <= 15 && !confirm("Please conform! Dressed List" + platform::NumText(list) + " includes on" +
                                platform::NumText(count) + " players! "))
        return {};
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!s.onTeam(slot)) continue;
        // Everybody on the team is first marked inactive and the usable listed players are then
        // set back to 0, so a player missing from the list ends up undressed.
        s.player(slot).InactiveMark = 99;
        if (plan.SlotUnitByte(list, slot) == 1 && canDress(slot)) s.player(slot).InactiveMark = 0;
    }
    return "Dressed List" + platform::NumText(list) + " Loaded";
}

void LoadPreviousGameDressedList(RosterScreen& s) {
    const core::GamePlanRecord& plan = planOf(s);
    const bool inGame = s.load.sides.GameInProgress;
    // Works like LoadDressedList but reads the plan's single slot byte instead of a numbered list,
    // and applies the result without counting or asking.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!s.onTeam(slot)) continue;
        core::PlayerRecord& p = s.player(slot);
        p.InactiveMark = 99;
        if (plan.SlotByte(slot) == 1 &&
            (!inGame || (p.InjuryReturnMonth == 0 && s.load.sides.ActiveFlags[s.side()][slot] == 1)))
            p.InactiveMark = 0;
    }
}

}  // namespace team

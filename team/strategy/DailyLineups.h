#pragma once
// The "Daily Dressed" tab of the strategy window: the team's dressed lineup date by date. For
// one date it lists the players with their status, counts the dressed against the league's
// limits and compares the date's choices with its preferred line set. Every choice is written
// into the players' scratch dates and the team's plan at once.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/PhraseTable.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Colour.h"
#include "platform/Grid.h"

namespace team {

enum class DailyCommand { AllActiveDate, AllInactiveDate, AllActiveSeason, AllInactiveSeason };

struct DailyTab {
    int Month = 10;  // season month of the date shown (1 = September)
    int Day = 1;
    int Year = 0;                // the calendar's year
    bool AvailableOnly = false;  // "Players Available This Date"
    platform::Grid Grid{1, 6, 1, 0};
    double GridWidth = 9000;  // twips the grid is laid out for
    std::array<int, core::kSideSlots + 1> GridRowSlots{};
    int RowCount = 0;
    std::string OpponentText;
    platform::Colour OpponentFore = platform::colours::White, OpponentBack = platform::colours::Black;
    std::string DressedText, GoalieText, SkaterText, ForwardText, DefenceText;
    bool GoalieRed = false, SkaterRed = false;
    std::string AllActiveDateCaption, AllInactiveDateCaption;
    std::vector<std::string> SeasonPlayerItems;  // item i stands for grid row i + 1
    std::vector<std::string> ScratchListedInLineSet, DressNotListedInLineSet;
    int LineSetChoice = 0;  // of the date: 0 none, 1..5

    int dateCode() const { return Month * 100 + Day; }
};

// Algorithm of the tab's opening date: the team's next unplayed or marked game (1 June
// without one); in a playoff module the earliest date of its series (1 April without one).
void ChooseOpeningDate(core::TeamLoad& load, DailyTab& tab);
// The whole refresh for the tab's date.
void RefreshDailyTab(core::TeamLoad& load, const core::SeasonMonthNameList& months, DailyTab& tab);

enum class DailyClick { Nothing, NotAvailable, Changed };
// Asks whether an always-active player's setting may go; true for Yes.
using AskRemoveAlwaysActive = std::function<bool(const std::string& lastName)>;
// A click on the grid's status column dresses or scratches the row's player on the date.
DailyClick ClickDailyGrid(core::TeamLoad& load, const core::SeasonMonthNameList& months, DailyTab& tab,
                          int row, int col, const AskRemoveAlwaysActive& ask);
// The four commands (the season ones after their question was answered Yes).
void RunDailyCommand(core::TeamLoad& load, DailyTab& tab, DailyCommand command);
// Season activation and inactivation of the player behind a season-list item.
void ActivatePlayerSeason(core::TeamLoad& load, DailyTab& tab, int item);
void InactivatePlayerSeason(core::TeamLoad& load, DailyTab& tab, int item);
void SetDailyLineSet(core::TeamLoad& load, DailyTab& tab, int index);

// The "Tot Active" count: the team's games whose own date is not among the player's scratch dates.
int TotalActiveGames(const core::League& league, int team, const core::PlayerRecord& p);

}  // namespace team

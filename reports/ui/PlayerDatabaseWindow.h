#pragma once
// Form name: HKVIEWDATAPLAYER (its objectName).
// The player database window: every player of the league in one grid, chosen by team,
// position, name, years and minimum boxes, real or replay, in one of the setup's report
// layouts; sorted by a header click, printed, exported as CSV, and a row opens the card.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Colour.h"
#include "reports/PlayerDbRows.h"
#include "reports/ReportWriter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

struct PlayerDatabaseHooks {
    std::function<void()> SaveSetup;
    std::function<void(int player)> OpenPlayerCard;       // the player's own record number
    std::function<void(const ReportText& report)> Route;  // "View/Print"
    // " Recent Leagues ": each entry as shown and the folder it switches to, the active league first.
    std::function<std::vector<std::pair<std::string, std::string>>()> RecentLeagues;
    // Makes a folder the active league and loads its player table; reports a refusal itself and
    // then answers nothing, else the new league folder.
    std::function<std::optional<std::filesystem::path>(const std::string& folder)> SwitchLeague;
};

struct PlayerDatabaseSources {
    const std::vector<core::PlayerRecord>* players = nullptr;
    const core::TeamTable* teams = nullptr;
    core::SetupRecord* setup = nullptr;
    const core::RulesRecord* rules = nullptr;
    const core::EraTable* era = nullptr;
    const core::WordTables* words = nullptr;
    std::filesystem::path leagueFolder;
    std::filesystem::path logoFolder;
    // The headers are drawn in the main window's season-mode colour, lettered in white.
    std::optional<platform::Colour> headerBack;
};

class PlayerDatabaseWindow : public QDialog {
    Q_OBJECT
public:
    PlayerDatabaseWindow(PlayerDatabaseSources sources, PlayerDatabaseHooks hooks, QWidget* parent = nullptr);

    // Rebuilds the rows from the boxes' current texts.
    void DisplayData();
    // "&Refresh": refuses the high-game reports for real statistics.
    void RefreshReport();
    void onReportListClicked(int index);
    void onTeamListClicked(int index);
    void MinimumChanged(PlayerDbMinimum box);
    // "Clear Skater Minimums" (with the name and year boxes) and "Clear Goalie Minimums": the
    // boxes and their stored values go back to no limit; the rows stay until the next display.
    void onClearSkaterFilterClicked();
    void onClearGoalieFilterClicked();
    // A header click: the left button sorts highest first, the right one lowest first.
    void HeaderClick(int column, bool rightButton);
    void onDataGridDoubleClicked(int row);
    void onPrintClicked();
    void onCsvClicked();
    // "&Layout": the report layout editor, then the grid again with the edited layouts.
    void onPreferencesClicked();
    // A recent league chosen: the window goes on with that league's players, or stays on its
    // own when the switch is refused.
    void onRecentListClicked(int index);
    // "Opening Screen": this window becomes, or stops being, the program's opening choice.
    void onOpeningCheckClicked(bool checked);
    // "E&xit": the setup is saved and the window closes.
    void onExitClicked();
    // The league logo beside the CSV button; hidden when the rules name no picture of the logo
    // folder.
    void DisplayLeagueLogo();

    // What the user sees and types, for tests and the handlers.
    platform::qt::GridView* DATAgrid = nullptr;
    QComboBox* ReportList = nullptr;  // reports 1..100 by name; the item's data is the report
    QComboBox* Zlist = nullptr;       // "Real Stats", "Replay Stats"
    QComboBox* TEAMlist = nullptr;
    QComboBox* RecentList = nullptr;  // the item's data is the league folder
    QComboBox* PositionList = nullptr;
    QCheckBox* PositionCheck = nullptr;
    QCheckBox* AgeCheck = nullptr;
    QCheckBox* SalaryCheck = nullptr;
    QCheckBox* FreeAgentsCheck = nullptr;
    // Adds the next search's players to the rows shown; only "&Refresh" rebuilds then.
    QCheckBox* ComboSearchCheck = nullptr;
    QCheckBox* OpeningCheck = nullptr;
    QLabel* LeagueLogoImage = nullptr;
    QLabel* PlayoffModuleLabel = nullptr;  // shown in a league folder made as a playoff module
    QPushButton* ExitCommand = nullptr;
    QLineEdit* FirstNameText = nullptr;
    QLineEdit* LastNameText = nullptr;
    QLineEdit* FirstYearText = nullptr;
    QLineEdit* LastYearText = nullptr;
    QComboBox* PrintMaxList = nullptr;  // "All", "10" .. "100": rows printed
    QPushButton* ClearSkaterFilterCommand = nullptr;
    QPushButton* ClearGoalieFilterCommand = nullptr;
    std::array<QLineEdit*, kPlayerDbMinimumCount> Minimums{};

    const PlayerDbGrid& Rows() const { return grid_; }
    int CurrentReport() const;

private:
    PlayerDbSearch search() const;
    // Tells the user that a high-game report has no real statistics; true when it did.
    bool RefusedForRealStats();
    void showGrid();
    void fillReportList();
    void fillTeamList();
    void fillRecentList();

    PlayerDatabaseSources src_;
    PlayerDatabaseHooks hooks_;
    PlayerDbGrid grid_;
    std::vector<int> teamOrder_;
    bool loading_ = true;
    bool forceDisplay_ = false;  // a refresh rebuilds even in "Combo Search" mode
    bool skipRefresh_ = false;   // while the clear buttons empty their boxes
};

}  // namespace reports::ui

#pragma once
// Form name: HKENCYCLOPEDIA (its objectName).
// The encyclopedia window: past seasons of the current slot searched as skater, goalie or team
// seasons or careers, the record book, printouts and CSV, and the slot's tools (adding seasons,
// deleting found seasons, cleaning, erasing, the name editors). Loaded once, afterwards only
// hidden; every showing re-reads the slot list and the seasons of the current slot.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/records/HistoryFiles.h"
#include "history/HistorySearch.h"
#include "platform/Grid.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace platform::qt {
class GridView;
}

namespace history::ui {

// What the window needs from the windows above it.
struct EncyclopediaHooks {
    // Saves the setup record (slot, slot names, records max).
    std::function<void()> SaveSetup;
    // The current slot changed: the league's copy is saved and the card's career index rebuilt.
    std::function<void(int slot)> SlotChosen;
    // Writes the lines as the league's report "PVN.txt" and routes it under the report kind.
    std::function<void(QWidget* parent, const std::string& kind, const std::vector<std::string>& lines)>
        ShowReport;
    // Opens the CSV export window on a grid.
    std::function<void(QWidget* parent, const platform::Grid& grid)> ExportCsv;
    // Runs a child window modally; tests drive the child instead.
    std::function<void(QDialog& child)> RunModal;
};

class EncyclopediaWindow : public QDialog {
    Q_OBJECT
public:
    // `folder` holds the slot files.
    EncyclopediaWindow(core::Session& session, std::filesystem::path folder, EncyclopediaHooks hooks,
                       QWidget* parent = nullptr);

    void onActivated();
    void BuildSeasonsIncludedList();
    void DisplayData();
    // The search of the current tab.
    void RunSearch();

    void onEncyclopediaListClicked(int index);
    void onSeasonsIncludedListClicked(int index);
    void onMaxRecordListClicked(int index);
    void onPlayerZListClicked(int index);
    void onEncTabClicked(int tab);
    void onGridClicked(int row, int col);
    void onRefreshClicked();    // Refresh
    void onViewPrintClicked();  // View/Print
    void onCsvClicked();
    void onClearFilterClicked();  // Clear Filter
    void onDeleteFoundRecordsClicked();
    void onCleanEncyclopediaClicked();
    void onEraseEncyclopediaClicked();
    void onAddDataClicked();
    void onEditNamesClicked();
    void onEditAbbreviationsClicked();
    void onEditPlayerNamesClicked();

    // The filter boxes as the searches read them.
    SearchFilter filter() const;
    std::filesystem::path folder() const { return folder_; }
    const std::vector<std::size_t>& foundRecords() const { return found_; }

    QTabBar* EncTab = nullptr;
    QStackedWidget* Pages = nullptr;
    platform::qt::GridView* Grid = nullptr;
    platform::qt::GridView* HeaderGrid = nullptr;
    std::array<platform::qt::GridView*, 3> RecordGrid{};
    QComboBox* EncyclopediaList = nullptr;
    QComboBox* SeasonsIncludedList = nullptr;
    QComboBox* MaxRecordList = nullptr;
    QLabel* RecordsFoundLabel = nullptr;
    QListWidget* PlayerZList = nullptr;
    QListWidget* PlayerSingleCareerList = nullptr;
    QListWidget* TeamStatsTypeList = nullptr;
    QLabel* firstFilterLabel = nullptr;
    QLabel* secondFilterLabel = nullptr;
    QLineEdit* FirstText = nullptr;
    QLineEdit* LastText = nullptr;
    std::array<QLineEdit*, 4> AbbrevText{};
    QLineEdit* StartYearText = nullptr;
    QLineEdit* LastYearText = nullptr;
    std::array<QCheckBox*, 3> PlayerTypeCheck{};
    QRadioButton* SkaterOption = nullptr;
    QRadioButton* GoalieOption = nullptr;
    // GP, G, Ast, Pts, PIM, Toi, Fight, SOG, PPG, W, L, SO, Sv, Sv%.
    std::array<QLineEdit*, 14> MinimumText{};
    QPushButton* exitButton = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* viewPrintButton = nullptr;
    QPushButton* clearFilterButton = nullptr;
    QPushButton* CsvCommand = nullptr;
    QAction* DeleteFoundAction = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string slotName() const;
    std::optional<core::HistorySlotFiles> slotFiles() const;
    StatsView view() const;
    // Forgets the found seasons: the slot changed or its files were rewritten.
    void forgetFound();
    // Forgets the found seasons and leaves the results grid with its header row alone.
    void clearResults();
    void showResult(SearchResult result);
    void runModal(QDialog& child);

    core::Session& session_;
    std::filesystem::path folder_;
    EncyclopediaHooks hooks_;
    std::vector<std::size_t> found_;
    int foundTab_ = -1;  // the tab whose file the found seasons are in
    SearchResult last_;  // what the grid shows, for the printout
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    bool loading_ = true;
};

}  // namespace history::ui

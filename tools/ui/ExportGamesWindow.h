#pragma once
// Form name: HKEXPORTGAMES (its objectName).
// "Export Games": the played games of the active league, newest first; the user marks games and
// writes them into one exchange file (".HKX") in a folder of his choice for the other members.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "platform/qt/FolderPicker.h"
#include "tools/exchange/GameExchange.h"

class QLineEdit;
class QTableWidget;

namespace tools::ui {

struct ExportGamesHooks {
    std::function<void()> SaveSetup;                  // writes the setup record as the session holds it
    std::function<void()> OpenScreenNamePreferences;  // the preferences window on its screen-name tab
    std::function<std::string()> Today;               // "MM-DD-YYYY"
};

class ExportGamesWindow : public QDialog {
    Q_OBJECT
public:
    ExportGamesWindow(core::League& league, core::SetupRecord& setup, ExportGamesHooks hooks,
                      platform::qt::LookInPlaces places, QWidget* parent = nullptr);

    // Fills the window; false (after the message) when the league has no played game.
    bool onActivated();
    void DisplayGames();
    void onGameGridClicked(int row, int column);
    void onSelectAllClicked();    // Select All
    void onSelectNoneClicked();   // Select None
    void onBeginExportClicked();  // Begin Export
    void onMyNameTextChanged();

    // Rows of the grid (below its header), newest game first.
    const std::vector<exchange::ExportRow>& rows() const { return rows_; }
    bool marked(int row) const;

    QTableWidget* GameGrid = nullptr;
    QLineEdit* ExportText = nullptr;
    QLineEdit* MyNameText = nullptr;
    platform::qt::FolderPicker* folderPicker = nullptr;
    exchange::ExportOutcome LastExport;

private:
    void setMark(int row, bool on);
    core::League& league_;
    core::SetupRecord& setup_;
    ExportGamesHooks hooks_;
    platform::qt::LookInPlaces places_;
    std::vector<exchange::ExportRow> rows_;
    std::vector<bool> ExportMarks;
};

// Shows the window modally over the active league.
void ShowExportGames(core::League& league, core::SetupRecord& setup, ExportGamesHooks hooks,
                     const platform::qt::LookInPlaces& places, QWidget* parent);

}  // namespace tools::ui

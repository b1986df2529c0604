#pragma once
// Form name: HKIMPORTGAMES (its objectName).
// "Import Games": the exchange files (".HKX") of a folder with their whole games; the marked
// files are imported into the active league and, once every game of a file is in, deleted.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/FolderPicker.h"
#include "tools/exchange/GameImport.h"

class QTableWidget;

namespace tools::ui {

class ImportGamesWindow : public QDialog {
    Q_OBJECT
public:
    ImportGamesWindow(exchange::ImportContext& ctx, platform::qt::LookInPlaces places,
                      std::function<void()> newsRefresh, QWidget* parent = nullptr);

    void onActivated();
    void DisplayImportGrid();
    void onImportGridClicked(int row, int column);
    void onBeginImportClicked();  // Begin Import

    // The files listed, in grid order (row 1 first).
    const std::vector<std::string>& files() const { return files_; }
    bool marked(int row) const;
    exchange::ImportRunOutcome LastRun;

    QTableWidget* ImportGrid = nullptr;
    platform::qt::FolderPicker* folderPicker = nullptr;

private:
    exchange::ImportContext& ctx_;
    platform::qt::LookInPlaces places_;
    std::function<void()> newsRefresh_;
    std::vector<std::string> files_;
    std::vector<bool> ImportMarks;
};

void ShowImportGames(exchange::ImportContext& ctx, const platform::qt::LookInPlaces& places,
                     std::function<void()> newsRefresh, QWidget* parent);

}  // namespace tools::ui

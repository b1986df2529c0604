#pragma once
// Form name: HKIMPORTCOACHES (its objectName).
// "Import Coaches": lists the coach files (".coa") of a folder; double-clicking one applies it to
// its team (Import Game Plan from a roster or the strategy window accepts that team's files
// only) and deletes it.
#include <QDialog>
#include <string>

#include "core/teamload/TeamLoad.h"
#include "platform/qt/FolderPicker.h"

class QListWidget;

namespace team::ui {

class GamePlanImportDialog : public QDialog {
    Q_OBJECT
public:
    // `importCoachTeam` 0 takes any team's file (the team is loaded into side 1 of `load` and
    // saved); a team number takes only that team's, which `load` holds in side 1 already.
    GamePlanImportDialog(core::TeamLoad& load, int importCoachTeam, platform::qt::LookInPlaces places,
                         QWidget* parent = nullptr);

    void onActivated();
    void onCoachFileDoubleClicked(int row);
    void onDataTreeClicked();  // the data tree
    void onLookInDownloadsFolderClicked();
    void onLookInGameClicked();
    void onLookInLeagueFolderFolderClicked();

    // The coach files listed (their names on disk), in the list's order.
    std::vector<std::string> fileNames() const;
    // True once a file was applied.
    bool Imported = false;

    platform::qt::FolderPicker* Picker = nullptr;
    QListWidget* coachFileList = nullptr;

private:
    void listFiles();
    // The names on disk behind the rows: a row's text is for showing and need not spell the
    // file's name byte for byte.
    std::vector<std::string> names_;
    core::TeamLoad& load_;
    int importCoachTeam_;
    platform::qt::LookInPlaces places_;
    bool SkipActiveateImportCoaches = false;
};

}  // namespace team::ui

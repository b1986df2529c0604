#pragma once
// Form name: HKIMPORTTEAM (its objectName).
// "Import Team": browse to another league folder, pick one of its teams and import it, with its
// game plan and players, into the free slot the opener chose. The folder browsed is only read;
// the active league's tables stay the active league's throughout.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Session.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace platform::qt {
class FolderPicker;
}

namespace team::ui {

inline constexpr const char* kSelectBlankLocation = "You must select a blank location!";

class ImportTeamDialog : public QDialog {
    Q_OBJECT
public:
    // `importTarget`: the free slot that receives the team; `leaguePlayerCount`: the records of
    // the active league's player file, after which the imported players are numbered.
    ImportTeamDialog(core::Session& session, int importTarget, int leaguePlayerCount,
                     QWidget* parent = nullptr);

    // A fresh browse: the data root's league folder, no team chosen.
    void onActivated();
    void onDriveChanged(int index);
    // The folder list moved (by code or by the user): the teams of its folder are listed.
    void onFolderChanged();
    void FillTeamList();
    void onTeamListClicked(int row);
    void onImportClicked();  // "&Import Team"
    void onCancelClicked();  // "&Cancel"

    int ImportTarget = 0;
    int LeaguePlayerCount = 0;
    std::vector<int> ListedTeams;  // the team number of each row of the team list
    int SelectedTeam = 0;          // 0 = none
    std::function<void()> NewsRefresh;

    QGroupBox* Frame1 = nullptr;
    QComboBox* Drive1 = nullptr;
    platform::qt::FolderPicker* Dir1 = nullptr;
    QListWidget* TEAMLIST = nullptr;
    QPushButton* IMPORTCommand = nullptr;
    QPushButton* CANCEL = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::filesystem::path dataRoot() const;
    core::Session& session_;
};

// The team organiser's "&Import Team" on slot `slot`: refuses a slot that holds a team, else
// saves the league rules, counts the player file and opens the form modally; the league's rules
// and teams are read again when it closes. True when the form was shown.
bool OpenImportTeam(core::Session& session, int slot, QWidget* parent,
                    const std::function<void()>& newsRefresh);

}  // namespace team::ui

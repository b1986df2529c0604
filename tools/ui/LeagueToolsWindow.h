#pragma once
// Form name: HKLEAGUETOOLS (its objectName).
// "Pelvane Hockey League Tools": one-off maintenance of the active league in four frames (team
// set-up in bulk, default photo names, the new-season reset with the playoff folder's deletion,
// and the draft tools). Every command asks first, works on the league files and hides the window;
// the window is kept by its owner and only hidden, so its boxes keep their state between
// showings except what activation clears.
#include <QDialog>
#include <functional>
#include <string>

#include "core/Session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tools::ui {

struct LeagueToolsHooks {
    // Reads the league's tables again after a command changed its files.
    std::function<void()> ReloadLeague;
};

class LeagueToolsWindow : public QDialog {
    Q_OBJECT
public:
    LeagueToolsWindow(core::Session& session, LeagueToolsHooks hooks, QWidget* parent = nullptr);

    // Run before each showing: the playoff-folder button follows the league's rules, the progress
    // text empties and the one-off boxes are cleared.
    void onActivated();

    void onSetupToolsClicked();
    void onDefaultPhotoNamesClicked();  // "Default Photo Names"
    void onResetClicked();
    void onExecuteDraftToolsClicked();  // "Execute Draft Tools"
    void onDeletePlayoffFolderClicked();
    void onExitClicked();

    // Team Setup Tools
    QCheckBox* PlayerYearResetCheck = nullptr;
    QCheckBox* ClearPlayerPreviousTeamAbbreviationsCheck = nullptr;
    QCheckBox* SetTeamTypeCheck = nullptr;
    QComboBox* TeamTypeList = nullptr;
    QCheckBox* SetTeamYearCheck = nullptr;
    QComboBox* YearList = nullptr;
    QCheckBox* AssignTeamNameCheck = nullptr;
    QCheckBox* AssignTeamCourtGraphicCheck = nullptr;
    QCheckBox* ResetSalariesCheck = nullptr;
    QPushButton* SetupToolsCommand = nullptr;
    // Player Photo Tools
    QCheckBox* FirstLastCheck = nullptr;
    QCheckBox* LastFirstCheck = nullptr;
    QCheckBox* ComaFirstLastCheck = nullptr;
    QCheckBox* ComaLastFirstCheck = nullptr;
    QCheckBox* PlayerYearPrefixCheck = nullptr;
    QCheckBox* PlayerYearSuffixCheck = nullptr;
    QLineEdit* CustomSuffixText = nullptr;
    QComboBox* PhotoTypeList = nullptr;
    QPushButton* defaultPhotoNamesButton = nullptr;
    QLabel* photoNamesNoteLabel = nullptr;
    // Reset Statistics
    QCheckBox* EncyclopediaCheck = nullptr;
    QCheckBox* ZEROCheck = nullptr;
    QCheckBox* RECORDCheck = nullptr;
    QCheckBox* AllTimeRecordCheck = nullptr;
    QCheckBox* InjuryCheck = nullptr;
    QCheckBox* SetAllActiveCheck = nullptr;
    QPushButton* RESETCommand = nullptr;
    QLabel* progressLabel = nullptr;
    QPushButton* DeletePlayoffFolderCommand = nullptr;
    // Draft Tools
    QCheckBox* ReleaseInactivePlayersCheck = nullptr;
    QCheckBox* ReleaseALLPlayersCheck = nullptr;
    QCheckBox* DeleteALLTeamsCheck = nullptr;
    QPushButton* executeDraftToolsButton = nullptr;
    QPushButton* EXITCommand = nullptr;

private:
    void photoFormatClicked(QCheckBox* box);
    void progress(const std::string& text);
    void reload();
    void finished();

    core::Session& session_;
    LeagueToolsHooks hooks_;
};

}  // namespace tools::ui

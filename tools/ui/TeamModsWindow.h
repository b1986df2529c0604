#pragma once
// Form name: HkModTools (its objectName).
// "HKM Mod Team Reference Tools": choose a folder of team mod files, pick teams of the active
// league, and create, import, show, assign and delete mods. Hidden, not closed, by "Cancel", so
// its folder and current mod stay for the rest of the run.
#include <QDialog>
#include <array>
#include <vector>

#include "tools/mods/TeamMods.h"
#include "tools/ui/ModWindowSupport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tools::ui {

class TeamModsWindow : public QDialog {
    Q_OBJECT
public:
    TeamModsWindow(core::Session& session, ModWindowHooks hooks, ModWindowState& state,
                   QWidget* parent = nullptr);

    // Rebuilds the team list (every activation).
    void onActivated();
    void UpdateModFolder();
    void BlankMod();
    void TestModFont();
    void DisplayMod();
    // The team list after a selection change: current team and the assign button.
    void onTeamListReleased();
    void onModFilesClicked(int row);
    void onSelectAllClicked();
    void onDeSelectAllTeamsClicked();
    void onCreateModsClicked();
    void onImportModsClicked();
    void onAssignToTeamClicked();
    void onDeleteModClicked();
    void onDeleteAllModsClicked();
    // The team number of each row of TeamList.
    const std::vector<int>& teamRows() const { return rows_; }

    platform::qt::FolderPicker* Picker = nullptr;
    QLabel* ModFolderLabel = nullptr;
    QListWidget* TeamList = nullptr;
    QPushButton* SelectAllCommand = nullptr;
    QPushButton* DeSelectAllTeamsCommand = nullptr;
    QPushButton* CreateModsCommand = nullptr;
    QLineEdit* DescriptionText = nullptr;
    std::array<QRadioButton*, 2> YearOption{};
    QLineEdit* FirstYearText = nullptr;
    QLineEdit* LastYearText = nullptr;
    QPushButton* ImportModsCommand = nullptr;
    QCheckBox* ImportAbbreviationCheck = nullptr;
    QCheckBox* ImportNicknameCheck = nullptr;
    QCheckBox* ImportYearCheck = nullptr;
    QListWidget* ModFiles = nullptr;
    QPushButton* DeleteModCommand = nullptr;
    QPushButton* DeleteAllModsCommand = nullptr;
    QPushButton* AssignToTeamCommand = nullptr;
    QLabel* HomeColorLabel = nullptr;
    QLabel* RoadColorLabel = nullptr;
    QLabel* ThirdColorLabel = nullptr;
    QLabel* AbbreviationLabel = nullptr;
    QLabel* AKALabel = nullptr;
    std::array<QLabel*, 4> ModImage{};
    std::array<QLabel*, 4> ModImageNotAvailableLabel{};
    QPushButton* ExitCommand = nullptr;

    TeamModRecord CurrentMod;
    int CurrentTeam = 0;
    int FontAvailable = 1;
    // The missing-files items of the team last imported.
    std::string MissingFilesText;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<int> selectedTeams() const;
    void rereadModList();
    void setAssignCaption(int selected);
    core::Session& session_;
    ModWindowHooks hooks_;
    ModWindowState& state_;
    std::vector<int> rows_;
    QString shownFont_;  // the font of the mod shown last
};

}  // namespace tools::ui

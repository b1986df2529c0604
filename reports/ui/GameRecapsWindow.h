#pragma once
// Form name: HkGameRecaps (its objectName).
// "Game Recaps": chosen played games written to one text or HTML file in the league folder and
// opened with the system's program for it. The list, the sections chosen and the file type are
// remembered (the type in the setup, the rest in the league rules when the window is left with
// "Exit"); no other league file is written.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "reports/GameRecaps.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;

namespace reports::ui {

struct GameRecapsHooks {
    std::function<void()> SaveSetup;                                  // the setup record changed
    std::function<bool(const std::filesystem::path&)> OpenRecapFile;  // the platform's opener when unset
    std::function<std::array<int, 3>()> Today;  // month, day, year; the clock when unset
};

class GameRecapsWindow : public QDialog {
    Q_OBJECT
public:
    GameRecapsWindow(core::Session& session, GameRecapsHooks hooks, QWidget* parent = nullptr);
    ~GameRecapsWindow() override;

    // Opening from the menu clears the one-shot skip a recap build sets.
    void ClearSkipActivate() { RecapSkipActivate = false; }
    void onActivated();
    void onTeamListClicked(int index);
    void onRecapFileTypeListClicked(int index);
    void onSelectAllClicked();
    void onClearClicked();
    void onCreateRecapReportClicked();
    void onExitClicked();

    QComboBox* TeamList = nullptr;
    QListWidget* BoxList = nullptr;
    QPushButton* SelectAllCommand = nullptr;
    QPushButton* ClearCommand = nullptr;
    QCheckBox* LeadersCheck = nullptr;
    QCheckBox* GameScoringPlaysCheck = nullptr;
    QCheckBox* BoxScoreCheck = nullptr;
    QComboBox* RecapFileTypeList = nullptr;
    QLineEdit* RecapText = nullptr;
    QLabel* FileExtLabel = nullptr;
    QPushButton* CreateRecapReportCommand = nullptr;
    QPushButton* ExitCommand = nullptr;
    QLabel* RecapStatusLabel = nullptr;  // the file the last recap was written to

    bool RecapSkipActivate = false;
    const std::vector<RecapGame>& Games() const { return games_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<int, 3> today() const;
    void failed();

    core::Session& session_;
    GameRecapsHooks hooks_;
    std::vector<int> teamOrder_;  // entry 1 onward
    std::vector<core::GameRecord> played_;
    std::vector<RecapGame> games_;
};

}  // namespace reports::ui

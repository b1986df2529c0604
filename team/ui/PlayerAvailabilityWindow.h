#pragma once
// Form name: HKAVAIL (its objectName).
// The player availability window ("<team> Roster Management"): each player's active state,
// active span and inactive periods, with the team's counts and two roster-management switches.
#include <QDialog>
#include <array>
#include <filesystem>

#include "team/lines/PlayerAvailability.h"
#include "team/lines/PlayerUsagePreferences.h"
#include "team/ui/UsagePreferenceControls.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace platform::qt {
class GridView;
}

namespace team::ui {

class PlayerAvailabilityWindow : public QDialog {
    Q_OBJECT
public:
    PlayerAvailabilityWindow(RosterScreen& screen, QWidget* parent = nullptr);

    void onActivated();
    void onPlayerListClicked(int item);
    void onActiveCheckClicked(bool checked);
    void onAlwaysActiveWhenAvailableCheckClicked(bool checked);
    void onOnlyActiveInEmergenciesCheckClicked(bool checked);
    void onSpanListClicked(AvailabilityField field, int item);
    void onInactiveListClicked(int period, int part, int item);
    void onClearInactiveDatesClicked();  // "Clear Inactive Dates"
    void onOkClicked();                  // "&Ok"
    void onUsageControlClicked(UsageSetting setting, int value);

    QListWidget* PLAYERList = nullptr;
    QCheckBox* ActiveCheck = nullptr;
    QCheckBox* AlwaysActiveWhenAvailableCheck = nullptr;
    QCheckBox* OnlyActiveInEmergenciesCheck = nullptr;
    QComboBox* StartMonthList = nullptr;
    QComboBox* StartDayList = nullptr;
    QComboBox* EndMonthList = nullptr;
    QComboBox* EndDayList = nullptr;
    std::array<std::array<QComboBox*, 4>, 6> InactiveLists{};  // period 1..5, entry 0..3
    QCheckBox* ActivateAdditionalPlayersCheck = nullptr;
    QCheckBox* UseDailyLinesIfAvailableCheck = nullptr;
    QLabel* EstimateToiLabel = nullptr;
    QLabel* LinesLabel = nullptr;
    QLabel* DepthLabel = nullptr;
    QLabel* PlayerLabel = nullptr;
    QLabel* TeamLabel = nullptr;
    // Active forwards, defencemen, goalies, skaters, total; injured forwards, defencemen, goalies.
    std::array<QLabel*, 8> CountLabels{};
    QLabel* PlayerImage = nullptr;
    QGroupBox* RosterAvailabilityFrame = nullptr;
    QGroupBox* InactivePeriodsFrame = nullptr;
    QGroupBox* PlayingTimeFrame = nullptr;
    QGroupBox* RosterManagementFrame = nullptr;
    QGroupBox* UsagePreferencesFrame = nullptr;
    QGroupBox* SubbingPreferencesFrame = nullptr;
    QGroupBox* GoalieUsageFrame = nullptr;
    // Where the players' photos are; the opener sets it.
    std::filesystem::path PhotoFolder;
    platform::qt::GridView* PlayerGrid = nullptr;  // the chosen player's main ratings
    QPushButton* okButton = nullptr;
    UsagePreferenceControls Usage;
    QCheckBox* DoubleShiftWhenBehindLateCheck = nullptr;
    QPushButton* clearInactiveDatesButton = nullptr;

private:
    void DisplayPlayer();
    void ActiveCountDisplay();
    bool refuse(bool done);
    void showPlayerGrid(const std::array<std::string, 7>& values);
    void showPhoto(const core::PlayerRecord& p);
    // The six frames that hold the chosen player's settings.
    std::array<QGroupBox*, 6> playerFrames() const;
    RosterScreen& s_;
    bool loading_ = false;
};

}  // namespace team::ui

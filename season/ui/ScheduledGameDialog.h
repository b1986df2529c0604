#pragma once
// Form name: HkScheduleEditGame (its objectName).
// "Edit Scheduled Game": the date and teams of one unplayed game, or its deletion.
#include <QDialog>
#include <array>
#include <vector>

#include "core/Session.h"

class QComboBox;
class QPushButton;

namespace season::ui {

class ScheduledGameDialog : public QDialog {
    Q_OBJECT
public:
    // `currentGameIndex` counts from 1 into the league's schedule; `scheduleListTeams` is the
    // schedule window's list of active teams, compacted here as the window builds its own.
    ScheduledGameDialog(core::Session& session, int currentGameIndex, std::vector<int>& scheduleListTeams,
                        QWidget* parent = nullptr);

    void onActivated();
    void onMonthListClicked();
    void onSaveClicked();
    void onDeleteClicked();
    void onCancelClicked();

    std::vector<int> EditTeamNumbers;      // [0] = 999, no team; [1..n] teams sorted by name
    std::array<QComboBox*, 3> TeamList{};  // [1] visitor, [2] home
    QComboBox* MonthList = nullptr;
    QComboBox* DayList = nullptr;
    QPushButton* SaveCommand = nullptr;
    QPushButton* DeleteCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    int teamOfRow(int side) const;
    bool saveSchedule();

    core::Session& session_;
    int game_;
    std::vector<int>& scheduleListTeams_;
};

}  // namespace season::ui

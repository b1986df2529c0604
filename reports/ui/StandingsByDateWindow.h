#pragma once
// Form name: HkStandingsByDate (its objectName).
// "Standings By Date": the division standings as they stood on a date picked in the calendar, or
// the results earned within a month picked in the list. The results are replayed from the played
// games into a copy of the teams; the league's teams and files are left as they are.
#include <QDialog>
#include <functional>
#include <string>

#include "core/Session.h"
#include "reports/StandingsByDate.h"

class QCalendarWidget;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QShowEvent;

namespace reports::ui {

struct StandingsByDateHooks {
    // The title of the choice, shown after the league's name in the standings ("" clears it).
    std::function<void(const std::string& title)> SetDateText;
    // "PVN.txt" holds the standings: shows them as `reportKind` ("STANDINGS").
    std::function<void(const std::string& reportKind)> Route;
    // After the report: the opening screen painted from the teams as they stood on the choice.
    std::function<void(const core::TeamTable& teams)> PaintNews;
};

class StandingsByDateWindow : public QDialog {
    Q_OBJECT
public:
    StandingsByDateWindow(core::Session& session, StandingsByDateHooks hooks, QWidget* parent = nullptr);

    // The calendar opens on the league's year: the first active team's year when it is a real one.
    void onActivated();
    void onMonthListDoubleClicked(int row);
    void MonthView_DateDblClick(int month, int day);
    void onCancelClicked();  // "Cancel"
    // Rebuilds, prints and shows the standings of the current choice.
    void BuildStandingsByDate();

    QCalendarWidget* MonthView = nullptr;
    QListWidget* MonthList = nullptr;
    QPushButton* cancelButton = nullptr;

    const StandingsDateChoice& Choice() const { return choice_; }
    const std::string& DateText() const { return dateText_; }

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    core::Session& session_;
    StandingsByDateHooks hooks_;
    StandingsDateChoice choice_;
    std::string dateText_;
    bool moveFocusToCancel_ = false;
    bool dateShown_ = false;
};

}  // namespace reports::ui

#pragma once
// Form name: HkPeriodRecap (its objectName).
// "Period Recap": the period that has just ended, for both teams; "Continue" hides it.
#include <QDialog>
#include <array>

#include "gamescreen/panels/PeriodRecap.h"

class QLabel;
class QPushButton;

namespace gamescreen::ui {

class PeriodRecapDialog : public QDialog {
    Q_OBJECT

public:
    explicit PeriodRecapDialog(QWidget* parent = nullptr);

    // At load: 0.3 of the screen's height in the designed shape (the icon is the parent window's).
    void onOpened();

    // The logos are those of the game window's scoreboard, shown or hidden as there.
    void onActivated(const PeriodRecapView& view, const std::array<QLabel*, 3>& gameTeamImages = {});
    void onHidePeriodRecapPictureClicked() { hide(); }

    QLabel* PeridoRecapLabelQuarter = nullptr;
    std::array<QLabel*, 5> RecapHeaderLabel{};
    std::array<QLabel*, 10> StatLabel{};
    std::array<QLabel*, 3> RecapTeamLabel{};  // [1..2]
    std::array<QLabel*, 3> RecapTeamImage{};  // [1..2]
    std::array<QLabel*, 3> RecapScoreLabel{};
    QPushButton* HidePeriodRecapPictureCommand = nullptr;
};

}  // namespace gamescreen::ui

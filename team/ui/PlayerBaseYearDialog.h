#pragma once
// Form name: HKPlayerBaseYear (its objectName).
// "Change Player Base Year": a double-clicked year becomes the player's base year, in memory;
// the roster saves the team when it closes.
#include <QDialog>

#include "core/records/PlayerRecord.h"

class QListWidget;
class QPushButton;

namespace team::ui {

class PlayerBaseYearDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFirstYear = 1920;
    static constexpr int kLastYear = 2050;

    explicit PlayerBaseYearDialog(core::PlayerRecord& player, QWidget* parent = nullptr);

    void onYearListDoubleClicked(int row);
    void onCancelClicked();

    QListWidget* YearList = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    core::PlayerRecord& player_;
};

}  // namespace team::ui

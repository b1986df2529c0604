#pragma once
// Form name: HKPLAYERDEFENSE (its objectName).
// "Player Defense": a player's defence window, headed with his name; its grid holds only the
// "Man" heading.
#include <QDialog>
#include <functional>

#include "core/records/PlayerRecord.h"

class QPushButton;
class QShowEvent;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

class PlayerDefenseWindow : public QDialog {
    Q_OBJECT
public:
    // `defender` names the player of the defending side the window is about when it is activated.
    explicit PlayerDefenseWindow(std::function<core::PlayerRecord()> defender, QWidget* parent = nullptr);

    void onActivated();
    void onOkClicked();

    platform::qt::GridView* Grid = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<core::PlayerRecord()> defender_;
};

}  // namespace reports::ui

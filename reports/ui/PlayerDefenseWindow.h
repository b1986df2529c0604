#pragma once
// Form name: HKPLAYERDEFENSE (its objectName).
// "Player Defense": a player's defence window, headed with his name; its grid holds only the
// "Man" heading.
#include <functional>

#include "core/records/PlayerRecord.h"
#include "reports/ui/OkGridWindow.h"

namespace reports::ui {

class PlayerDefenseWindow : public OkGridWindow {
    Q_OBJECT
public:
    // `defender` names the player of the defending side the window is about when it is activated.
    explicit PlayerDefenseWindow(std::function<core::PlayerRecord()> defender, QWidget* parent = nullptr);

private:
    void fill() override;

    std::function<core::PlayerRecord()> defender_;
};

}  // namespace reports::ui

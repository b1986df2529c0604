/*
 * Fills a one-heading grid window and titles it with the defender's name, asking the callback
 * again at each fill so that a change of player shows.
 */
#include "reports/ui/PlayerDefenseWindow.h"

#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "reports/GameRatings.h"

namespace reports::ui {

PlayerDefenseWindow::PlayerDefenseWindow(std::function<core::PlayerRecord()> defender, QWidget* parent)
    : OkGridWindow("HKPLAYERDEFENSE", "Player Defense", 360, 240, parent), defender_(std::move(defender)) {}

void PlayerDefenseWindow::fill() {
    // A missing callback leaves a default record.
    const core::PlayerRecord p = defender_ ? defender_() : core::PlayerRecord{};
    setWindowTitle(platform::qt::fromRecordText(PlayerDefenseCaption(p.FirstName, p.LastName)));
    platform::Grid& g = Grid->grid();
    g.clear();
    g.setText(0, 0, "Man");
}

}  // namespace reports::ui

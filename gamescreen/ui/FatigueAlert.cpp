/*
 * Decides whether a tired skater or goalie calls for a warning, and blinks a label over the rink
 * while one does. The timer starts in the constructor and runs for the object's whole life; each
 * tick asks the stateless rule again, so no alert state is kept beyond the label's own hidden
 * flag.
 */
#include "gamescreen/ui/FatigueAlert.h"

#include <QLabel>
#include <QTableWidget>

#include "engine/game/Game.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "platform/Numbers.h"

namespace gamescreen::ui {

namespace {

constexpr int kBlinkMs = 500;

}  // namespace

bool FatigueAlertDue(const engine::Game& g, int level, bool presenting, bool cardShown) {
    if (!g.Sides.GameInProgress || g.modes.FastMode || level == 0 || presenting || cardShown) return false;
    const int side = g.control.LinesPanelSide;
    if (side != 1 && side != 2) return false;
    const auto s = static_cast<std::size_t>(side);
    for (int p = 1; p <= 6; ++p) {
        const int slot = g.ice.OnIceSlots[s][static_cast<std::size_t>(p)];
        // Skips an empty place or a slot beyond the energy table, which the next line would
        // otherwise index out of range.
        if (slot <= 0 || slot >= static_cast<int>(g.energy.PlayerEnergy[s].size())) continue;
        // Rounding comes before the comparison: with level 50, 49.5 rounds to 50 and raises
        // nothing, while 49.4 rounds to 49 and does.
        if (platform::RoundHalfEven(g.energy.PlayerEnergy[s][static_cast<std::size_t>(slot)]) < level)
            return true;
    }
    return false;
}

FatigueAlert::FatigueAlert(GameWindow& window, const engine::Game& game, std::function<int()> level,
                           std::function<bool()> presenting)
    : window_(window), game_(game), level_(std::move(level)), presenting_(std::move(presenting)) {
    label_ = new QLabel("Fatigue Alert!", window_.IcePicture);
    label_->setObjectName("FatigueAlertLabel");
    label_->setAlignment(Qt::AlignCenter);
    label_->setMargin(2);
    label_->hide();
    timer_.setInterval(kBlinkMs);
    connect(&timer_, &QTimer::timeout, this, &FatigueAlert::onTimer);
    timer_.start();
}

void FatigueAlert::onTimer() {
    const PlayerCardView* card = window_.CardPicture[1];
    // An empty level callback counts as 0, which turns the alert off.
    const bool on = FatigueAlertDue(game_, level_ ? level_() : 0, presenting_ && presenting_(),
                                    card != nullptr && card->isVisible());
    if (!on) {
        label_->hide();
        return;
    }
    // In the colours of the defence header, centred low on the rink.
    if (const QTableWidgetItem* item = window_.DefensemenGridHeader->item(0, 0))
        label_->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                  .arg(item->foreground().color().name(), item->background().color().name()));
    // Sized before the move, which uses the label's width and height: on ice 400 high, a label 25
    // high gets its top at 400 - 52 = 348.
    label_->adjustSize();
    const QWidget* ice = window_.IcePicture;
    label_->move(ice->width() / 2 - label_->width() / 2,
                 ice->height() - static_cast<int>(2.1 * label_->height()));
    label_->raise();
    // Each due tick flips the label; as a tick that is not due hides it, a new alert starts shown.
    label_->setVisible(label_->isHidden());
}

}  // namespace gamescreen::ui

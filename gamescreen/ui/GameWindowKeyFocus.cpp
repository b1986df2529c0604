// The game window's keyboard: the hidden key list that holds the focus while a decision is
// pending, so that the number keys reach the game's key commands, and the coaching lists that
// take the focus while the user chooses from them and give it back once a choice is stored.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include "engine/game/Game.h"
#include "gamescreen/panels/StrategySliders.h"
#include "gamescreen/ui/GameWindow.h"

namespace gamescreen::ui {

void GameWindow::buildKeyPressList(QWidget* parent) {
    // Out of sight at the window's corner, with its one line chosen: it is there only to hold
    // the focus.
    KeyPressList = new QListWidget(parent);
    KeyPressList->setObjectName("KeyPressList");
    KeyPressList->addItem("X");
    KeyPressList->setCurrentRow(0);
    KeyPressList->setFocusPolicy(Qt::StrongFocus);
    KeyPressList->setGeometry(-200, -200, 40, 40);
    KeyPressList->installEventFilter(this);
}

void GameWindow::watchCoachListFocus() {
    coachLists_ = {OffenseSystemList,    ShadowOffenseList[1], ShadowOffenseList[2],
                   ShadowDefenseList[1], ShadowDefenseList[2], ShootOutList};
    for (QWidget* list : coachLists_) {
        // A click gives the list the focus, as the user chooses from it.
        list->setFocusPolicy(Qt::ClickFocus);
        list->installEventFilter(this);
    }
    // A choice stored (these run after the window has told the game of it): the keys go to the
    // game's commands again.
    connect(OffenseSystemList, &QListWidget::currentRowChanged, this, [this] { FocusKeyPressList(); });
    // A click on the system already chosen changes no row, yet it is the user's choice made:
    // stored again (the crowd going on) and the keys given back, as any other click.
    OffenseSystemList->viewport()->installEventFilter(this);
    connect(OffenseSystemList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = OffenseSystemList->row(item);
        if (row < 0 || row != systemRowAtPress_) return;
        emit strategyMoved(static_cast<int>(StrategySlider::OffenseSystem), row);
        FocusKeyPressList();
    });
    for (QComboBox* box : {ShadowOffenseList[1], ShadowOffenseList[2], ShadowDefenseList[1],
                           ShadowDefenseList[2], ShootOutList})
        connect(box, &QComboBox::activated, this, [this] { FocusKeyPressList(); });
}

namespace {

// The preferences window and the game teams window take the keyboard while they stand over a
// game; the game's number keys must not reach its commands meanwhile.
bool KeysTakenByAnotherWindow() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->objectName() == QLatin1String("HKGAMEsetup") ||
                               w->objectName() == QLatin1String("HKGameTeams2008")))
            return true;
    return false;
}

}  // namespace

void GameWindow::FocusKeyPressList() {
    const engine::Game* game = lastGame_;
    if (game == nullptr || !game->Sides.GameInProgress) return;
    if (!isVisible() || KeysTakenByAnotherWindow()) {
        KeyPressList->setEnabled(false);
        return;
    }
    if (game->flow.GameOver || game->modes.FastMode == 1 || game->modes.ZoomTarget != engine::Word::None)
        return;
    if (KeyPressList->count() == 0) return;
    KeyPressList->setCurrentRow(0);
    KeyPressList->setEnabled(true);
    KeyPressList->setFocus(Qt::OtherFocusReason);
}

bool GameWindow::keyFocusEvent(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && OffenseSystemList != nullptr &&
        watched == OffenseSystemList->viewport())
        systemRowAtPress_ = OffenseSystemList->currentRow();
    if (watched == KeyPressList && event->type() == QEvent::KeyPress)
        return typedKey(static_cast<QKeyEvent*>(event));
    // A wheel turned over a drop-down list the user has not opened scrolls the page it stands on,
    // as over any other part of it: the list's own wheel would pick an entry nobody chose.
    if (event->type() == QEvent::Wheel) {
        auto* box = qobject_cast<QComboBox*>(watched);
        if (box == nullptr || box->hasFocus()) return false;
        auto* page = findChild<QScrollArea*>("CoachPageScroll");
        if (page != nullptr && page->isAncestorOf(box))
            QCoreApplication::sendEvent(page->verticalScrollBar(), event);
        return true;
    }
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (!focusIn && event->type() != QEvent::FocusOut) return false;
    // A list's own drop-down coming and going is still the user choosing from it.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
    for (QWidget* list : coachLists_)
        if (watched == list) emit coachListFocused(focusIn);
    return false;
}

}  // namespace gamescreen::ui

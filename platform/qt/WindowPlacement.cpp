#include "platform/qt/WindowPlacement.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace platform::qt {

QRect CentredOver(const QRect& ownerClient, const QSize& size, const QMargins& frame,
                  const QRect& available) {
    QRect client(QPoint(0, 0), size);
    client.moveCenter(ownerClient.center());
    QRect framed = client.marginsAdded(frame);
    if (framed.right() > available.right()) framed.moveRight(available.right());
    if (framed.bottom() > available.bottom()) framed.moveBottom(available.bottom());
    if (framed.left() < available.left()) framed.moveLeft(available.left());
    if (framed.top() < available.top()) framed.moveTop(available.top());
    return framed.marginsRemoved(frame);
}

namespace {

QMargins frameOf(const QWidget& window) {
    const QRect client = window.geometry();
    const QRect framed = window.frameGeometry();
    return {client.left() - framed.left(), client.top() - framed.top(), framed.right() - client.right(),
            framed.bottom() - client.bottom()};
}

// The show event reaches an application's filter before the dialog's own handler, which centres
// the dialog by Qt's guess unless the dialog counts as placed: the place is set here, and the mark
// of a placed window taken back once the showing is done, so that the next showing is centred
// again while a move made by code is still respected.
class DialogPlacement : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->parentWidget() || dialog->testAttribute(Qt::WA_Moved))
            return false;
        const QWidget* owner = dialog->parentWidget()->window();
        if (!owner->isVisible()) return false;
        const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen) return false;
        dialog->setGeometry(
            CentredOver(owner->geometry(), dialog->size(), frameOf(*owner), screen->availableGeometry()));
        QTimer::singleShot(0, dialog, [placed = QPointer<QDialog>(dialog)] {
            if (placed) placed->setAttribute(Qt::WA_Moved, false);
        });
        return false;
    }
};

}  // namespace

void PlaceDialogsOverTheirOwners(QCoreApplication& app) {
    static DialogPlacement* installed = nullptr;
    if (installed) return;
    installed = new DialogPlacement(&app);
    app.installEventFilter(installed);
}

}  // namespace platform::qt

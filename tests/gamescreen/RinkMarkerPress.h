#pragma once
// A press of the left button in the middle of a rink marker, as the user gives it.
#include <QApplication>
#include <QMouseEvent>

#include "gamescreen/rink/RinkMarkers.h"
#include "gamescreen/ui/RinkView.h"

namespace pelvane::test {

// The middle of marker k in the rink widget.
inline QPointF MarkerCentre(const gamescreen::ui::RinkView& rink, int k) {
    const gamescreen::RinkModel& m = rink.model();
    const gamescreen::MarkerShape& shape = m.shape(k);
    const QRectF ice = rink.iceRect();
    return {ice.left() + (shape.Left + shape.Width / 2) * ice.width() / m.PictureWidth,
            ice.top() + (shape.Top + shape.Height / 2) * ice.height() / m.PictureHeight};
}

inline void PressMarker(gamescreen::ui::RinkView& rink, int k) {
    const QPointF p = MarkerCentre(rink, k);
    QMouseEvent e(QEvent::MouseButtonPress, p, rink.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&rink, &e);
}

}  // namespace pelvane::test

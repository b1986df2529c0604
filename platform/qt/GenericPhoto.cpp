/*
 * Paints a portrait from plain shapes sized as fractions of the target rectangle, so it fits a box
 * of any size; each shape covers the ones drawn before it.
 */
#include "platform/qt/GenericPhoto.h"

#include <QPainter>
#include <algorithm>

namespace platform::qt {

// A plain silhouette in place of a missing photo; goalies get a mask, defencemen a darker shirt.
void PaintGenericPhoto(QPainter& p, const QRectF& r, GenericPhotoKind kind) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(225, 225, 225));
    const QColor shirt = kind == GenericPhotoKind::Defenceman ? QColor(70, 70, 90) : QColor(110, 110, 130);
    p.setPen(Qt::NoPen);
    p.setBrush(shirt);
    // In a box 100 high the ellipse runs from 60 to 140 and the clip cuts it off at 100, which
    // leaves the shoulders.
    p.drawEllipse(
        QRectF(r.left() + 0.1 * r.width(), r.top() + 0.6 * r.height(), 0.8 * r.width(), 0.8 * r.height()));
    p.setBrush(QColor(150, 150, 160));
    const QRectF head(r.left() + 0.3 * r.width(), r.top() + 0.18 * r.height(), 0.4 * r.width(),
                      0.4 * r.height());
    p.drawEllipse(head);
    if (kind == GenericPhotoKind::Goalie) {
        p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, r.width() / 40)));
        for (int i = 1; i <= 3; ++i) {
            // The three bars lie at 0.45, 0.6 and 0.75 of the head's height.
            const double y = head.top() + head.height() * (0.3 + 0.15 * i);
            p.drawLine(QPointF(head.left() + 0.2 * head.width(), y),
                       QPointF(head.right() - 0.2 * head.width(), y));
        }
    }
    p.restore();
}

}  // namespace platform::qt

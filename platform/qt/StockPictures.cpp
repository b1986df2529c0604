/*
 * Paints each picture in fixed design units that the painter scales to the requested pixels.
 * Shapes go from back to front, so the order of the drawing calls decides what covers what.
 */
#include "platform/qt/StockPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace platform::qt {

QPixmap SkatePicture(int size) {
    QPixmap picture(size, size);
    picture.fill(QColor(214, 234, 248));  // the ice
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The design is 64 units square. At size 32 the factor is 0.5, so the boot's corner (14, 10)
    // lands on pixel (7, 5) and pen widths halve too.
    p.scale(size / 64.0, size / 64.0);
    // The boot: a high ankle and a toe pointing right, laced up its front.
    QPainterPath boot;
    boot.moveTo(14, 10);
    boot.lineTo(30, 10);
    boot.lineTo(32, 30);
    boot.cubicTo(42, 32, 52, 34, 54, 42);
    boot.lineTo(54, 46);
    boot.lineTo(12, 46);
    boot.cubicTo(10, 34, 12, 20, 14, 10);
    p.setPen(QPen(QColor(20, 20, 30), 1.5));
    p.setBrush(QColor(40, 40, 55));
    p.drawPath(boot);
    p.setPen(QPen(QColor(235, 235, 235), 1.5));
    // Each lace sits 2.5 right of and 5 below the last, following the boot's front; the fourth
    // starts at (31.5, 31).
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(24 + 2.5 * i, 16 + 5 * i), QPointF(31 + 2.5 * i, 15 + 5 * i));
    // The holder and the blade under it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(14, 46, 38, 4));
    p.setPen(QPen(QColor(120, 125, 135), 1));
    p.setBrush(QColor(190, 195, 205));
    QPainterPath blade;
    blade.moveTo(10, 50);
    blade.lineTo(54, 50);
    blade.cubicTo(58, 50, 58, 55, 54, 55);
    blade.lineTo(12, 55);
    blade.cubicTo(9, 55, 8, 52, 10, 50);
    p.drawPath(blade);
    return picture;
}

QPixmap RefereePicture(int width, int height) {
    // A pixmap with a zero side is null and cannot be painted on, so each side is at least 1; the
    // scale below uses the resulting size.
    QPixmap picture(std::max(1, width), std::max(1, height));
    picture.fill(QColor(214, 234, 248));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The axes scale separately from a 50 by 100 design, so 100 x 100 pixels stretches the round
    // head to 32 wide and 16 high.
    p.scale(picture.width() / 50.0, picture.height() / 100.0);
    p.setPen(Qt::NoPen);
    // Black trousers and skates, the striped shirt, the head; the right arm points up.
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(15, 58, 8, 34));
    p.drawRect(QRectF(27, 58, 8, 34));
    p.drawRect(QRectF(12, 92, 13, 4));
    p.drawRect(QRectF(25, 92, 13, 4));
    p.setBrush(Qt::white);
    const QRectF shirt(12, 24, 26, 36);
    p.drawRoundedRect(shirt, 4, 4);
    p.setBrush(QColor(25, 25, 25));
    // Stripes start at 15, 21, 27 and 33; the last ends at 36, inside the shirt's right edge at
    // 38.
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(shirt.left() + 3 + 6 * i, shirt.top(), 3, shirt.height()));
    p.setBrush(QColor(235, 195, 160));
    p.drawEllipse(QRectF(17, 8, 16, 16));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 28), QPointF(44, 4));
    p.drawLine(QPointF(14, 28), QPointF(6, 52));
    return picture;
}

}  // namespace platform::qt

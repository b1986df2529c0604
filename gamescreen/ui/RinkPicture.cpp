/*
 * Draws the ice surface that fills the widget: a supplied picture stretched over all of it, or a
 * stock rink drawn from measurements in feet. Both setters only store their value and schedule a
 * repaint. iceRect and paintEvent work out the same scale and centring separately, so a change to
 * one must be made in the other, or whatever is placed by iceRect will drift off the drawn ice.
 */
#include "gamescreen/ui/RinkPicture.h"

#include <QPainter>
#include <QPainterPath>

#include "gamescreen/rink/RinkModel.h"

namespace gamescreen::ui {

namespace {

// A rink is 200 by 85 feet; the lines stand where the rulebook puts them.
constexpr double kLength = kRinkLengthFeet;
constexpr double kWidth = kRinkWidthFeet;
constexpr double kCornerRadius = kRinkCornerFeet;
// Distances from one end of the rink; the line at the other end is mirrored, so the blue lines of
// a 200-foot rink stand at 75 and 125.
constexpr double kGoalLine = 11.0;
constexpr double kBlueLine = 75.0;
constexpr double kFaceoffCircle = 15.0;

}  // namespace

RinkPicture::RinkPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("IcePicture");
    setMinimumSize(240, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RinkPicture::setOrientation(int orientation) {
    // Any value other than 1 counts as horizontal.
    orientation_ = orientation == 1 ? 1 : 0;
    update();
}

void RinkPicture::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QRectF RinkPicture::iceRect() const {
    if (!picture_.isNull()) return QRectF(rect());
    const bool vertical = orientation_ == 1;
    const double w = vertical ? height() : width();
    const double h = vertical ? width() : height();
    // The tighter direction decides, with 4 pixels left free at each edge. A horizontal 672 by 300
    // widget allows 3.32 pixels a foot along and 3.44 across, so the rink is 664 by 282.2 with its
    // corner at (4, 8.9). The floor of 0 keeps a tiny widget from giving a negative size.
    const double scale = std::max(0.0, std::min((w - 8) / kLength, (h - 8) / kWidth));
    const double along = kLength * scale, across = kWidth * scale;
    const QSizeF size = vertical ? QSizeF(across, along) : QSizeF(along, across);
    return QRectF(QPointF(width() / 2.0 - size.width() / 2, height() / 2.0 - size.height() / 2), size);
}

QSize RinkPicture::sizeHint() const { return orientation_ == 1 ? QSize(300, 700) : QSize(672, 300); }

void RinkPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(40, 44, 52));
    if (!picture_.isNull()) {
        p.drawPixmap(rect(), picture_);
        return;
    }

    // Draw in rink feet, lying along x; the vertical rink is the same picture turned.
    const bool vertical = orientation_ == 1;
    const double w = vertical ? height() : width();
    const double h = vertical ? width() : height();
    const double scale = std::min((w - 8) / kLength, (h - 8) / kWidth);
    // The steps act on a point in reverse order: centre ice moves to the origin, is scaled, turned
    // and then put at the widget's middle. The quarter turn brings the x = 0 end to the top.
    p.translate(width() / 2.0, height() / 2.0);
    if (vertical) p.rotate(90);
    p.scale(scale, scale);
    p.translate(-kLength / 2, -kWidth / 2);

    QPainterPath boards;
    boards.addRoundedRect(QRectF(0, 0, kLength, kWidth), kCornerRadius, kCornerRadius);
    p.fillPath(boards, QColor(236, 244, 250));
    // The lines below run the full width of the rink; the clip trims whatever would pass the
    // rounded corners.
    p.setClipPath(boards);

    auto line = [&p](double x, const QColor& colour, double thickness) {
        p.setPen(QPen(colour, thickness));
        p.drawLine(QPointF(x, 0), QPointF(x, kWidth));
    };
    const QColor red(200, 30, 40), blue(30, 70, 190);
    line(kGoalLine, red, 0.5);
    line(kLength - kGoalLine, red, 0.5);
    line(kBlueLine, blue, 1.0);
    line(kLength - kBlueLine, blue, 1.0);
    line(kLength / 2, red, 1.0);

    p.setPen(QPen(blue, 0.4));
    p.drawEllipse(QPointF(kLength / 2, kWidth / 2), kFaceoffCircle, kFaceoffCircle);
    p.setPen(QPen(red, 0.4));
    for (double x : {31.0, kLength - 31.0})
        for (double y : {20.5, kWidth - 20.5}) {
            p.drawEllipse(QPointF(x, y), kFaceoffCircle, kFaceoffCircle);
            p.setBrush(red);
            p.drawEllipse(QPointF(x, y), 1.0, 1.0);
            // Cleared again so that the next large circle is an outline and not a red disc.
            p.setBrush(Qt::NoBrush);
        }
    p.setBrush(QColor(140, 190, 240));
    for (double x : {kGoalLine, kLength - kGoalLine}) {
        const double dir = x < kLength / 2 ? 1 : -1;
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
        // at -90 the half turn covers the right half, at 90 the left, so both creases bulge
        // towards centre ice. The net lies behind its line: from 7.7 to 11 feet at the near end.
        p.drawChord(QRectF(x - 6, kWidth / 2 - 6, 12, 12), dir > 0 ? -90 * 16 : 90 * 16, 180 * 16);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(dir > 0 ? x - 3.3 : x, kWidth / 2 - 3, 3.3, 6));
        p.setBrush(QColor(140, 190, 240));
    }
    // The clip would cut away the outer half of the boards' stroke.
    p.setClipping(false);
    p.setPen(QPen(QColor(250, 200, 40), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boards);
}

}  // namespace gamescreen::ui

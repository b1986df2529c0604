/*
 * Keeps a card's face, photo and logo, and scales the face's twip rectangles to whatever size the
 * widget has. setFace and setLogo store what they are given and ask for a repaint; paintEvent then
 * draws from back to front: badge, bands, photo, text lines, logo and close mark. mousePressEvent
 * runs the same rectangles through toPixels, so a click is tested against what was drawn at any
 * size.
 */
#include "gamescreen/ui/PlayerCardView.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/GenericPhoto.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

constexpr double kTwipsPerPoint = 20.0;

}  // namespace

QFont FitCardBandFont(QFont font, const QString& text, qreal width) {
    constexpr int kSmallestPixels = 6;
    constexpr qreal kMargin = 4;  // the band's outline and a little air
    // The font must carry a pixel size: pixelSize() is -1 for a font set in points, and the loop
    // would leave it alone. In a band 100 pixels wide the text may take 96; the size drops a pixel
    // at a time until it fits or reaches 6, where a longer text stays too wide.
    while (font.pixelSize() > kSmallestPixels &&
           QFontMetricsF(font).horizontalAdvance(text) > width - kMargin)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void PaintGenericPhoto(QPainter& p, const QRectF& r, GenericPicture kind) {
    // The cast carries the bare number over, so both enums must give the same value to the same
    // picture.
    platform::qt::PaintGenericPhoto(p, r, static_cast<platform::qt::GenericPhotoKind>(kind));
}

PlayerCardView::PlayerCardView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PlayerCardView::setFace(const PlayerCardFace& face) {
    face_ = face;
    // Dropped first, so that the last player's photo does not stay on the card when the new one is
    // missing or fails to load.
    photo_ = QImage();
    if (!face_.photoFile.empty()) {
        QImage img(QFile::decodeName(face_.photoFile.c_str()));
        if (!img.isNull()) photo_ = img;
    }
    QString tip;
    // The last line with a tip wins; with none, the empty text removes the tip of the previous
    // face.
    for (const CardLine& l : face_.lines)
        if (!l.toolTip.empty()) tip = platform::qt::fromRecordText(l.toolTip);
    setToolTip(tip);
    update();
}

void PlayerCardView::setLogo(const QImage& logo) {
    logo_ = logo;
    update();
}

QRectF PlayerCardView::toPixels(const CardRect& r) const {
    // The axes scale separately, so a card in a widget of another shape is stretched. With a face
    // 2000 twips wide in 200 pixels, a left of 500 lands at 50. A face without a size gives empty
    // rectangles, which no click can hit.
    const double sx = face_.W > 0 ? width() / face_.W : 0, sy = face_.H > 0 ? height() / face_.H : 0;
    return {r.left * sx, r.top * sy, r.width * sx, r.height * sy};
}

void PlayerCardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(245, 245, 240));
    // A face not yet set has no height to divide by; the plain background is all it shows.
    if (face_.H <= 0) return;
    const double scale = height() / face_.H;
    const QColor back = platform::qt::toQColor(face_.teamBack), fore = platform::qt::toQColor(face_.teamFore);
    const QColor frame = platform::qt::toQColor(face_.frameColour);
    auto font = [&](double points, bool bold, bool fixed) {
        QFont f(fixed ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
        if (fixed) f.setStyleHint(QFont::TypeWriter);
        // Points become twips and then pixels by the card's height: 8 points on a face 3200 twips
        // high, shown 160 pixels high, give 8 * 20 * 0.05 = 8 pixels. Qt refuses a pixel size of
        // 0, hence the floor of 1.
        f.setPixelSize(std::max(1, static_cast<int>(points * kTwipsPerPoint * scale)));
        f.setBold(bold);
        return f;
    };
    const double labelPoints = kCardLabelShare * face_.headerFontPoints;

    // Badge behind everything else.
    p.setPen(QPen(face_.badgeInverted ? fore : back, 1.5));
    p.setBrush(face_.badgeInverted ? back : fore);
    const QRectF badge = toPixels(face_.badgeRect);
    p.drawRoundedRect(badge, badge.height() / 4, badge.height() / 4);

    // Header and footer in team colours, outlined in the team's third colour.
    auto band = [&](const CardRect& r, const std::string& text, double points) {
        const QRectF px = toPixels(r);
        p.fillRect(px, back);
        p.setPen(QPen(frame, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(px);
        p.setPen(fore);
        const QString shown = platform::qt::fromRecordLines(text);
        p.setFont(FitCardBandFont(font(points, true, false), shown, px.width()));
        p.drawText(px, Qt::AlignCenter, shown);
    };
    band(face_.headerRect, face_.header, face_.headerFontPoints);
    band(face_.footerRect, face_.footer, labelPoints);

    // Photo, framed in the header's colour.
    const QRectF photo = toPixels(face_.photoRect);
    if (!photo_.isNull())
        p.drawImage(photo, photo_);
    else
        PaintGenericPhoto(p, photo, face_.generic);
    // Drawn after the photo, so that the frame lies over its edge.
    p.setPen(QPen(back, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(photo);

    for (const CardLine& l : face_.lines) {
        if (!l.visible) continue;
        const QRectF px = toPixels(l.rect);
        QColor text = Qt::black;
        switch (l.style) {
            case CardLineStyle::Team:
                p.fillRect(px, back);
                text = fore;
                break;
            case CardLineStyle::WhiteBox:
                p.fillRect(px, Qt::white);
                break;
            case CardLineStyle::TeamInverse:
                text = back;
                break;
            case CardLineStyle::TeamFore:
                text = fore;
                break;
            case CardLineStyle::Plain:
                break;
        }
        if (l.bordered) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(px);
        }
        p.setPen(text);
        p.setFont(font(labelPoints * l.fontScale, l.bold, l.fixedFont));
        const int align = (l.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        p.drawText(px, align, platform::qt::fromRecordLines(l.text));
    }

    if (!logo_.isNull()) p.drawImage(toPixels(face_.logoRect), logo_);
    if (face_.closeButton) {
        const QRectF x = toPixels(face_.closeRect);
        p.setPen(fore);
        p.setFont(font(labelPoints, true, false));
        p.drawText(x, Qt::AlignCenter, QStringLiteral("X"));
    }
}

void PlayerCardView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Tested before the header, so a click where the two overlap closes the card and does not also
    // open the player.
    if (face_.closeButton && toPixels(face_.closeRect).contains(at)) {
        emit closeClicked();
        return;
    }
    if (toPixels(face_.headerRect).contains(at)) emit nameClicked();
}

}  // namespace gamescreen::ui

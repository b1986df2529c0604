/*
 * Paints the other games' blocks from the stored view and scroll position. The two setters only
 * store their value and ask for a repaint, so all layout is worked out again in paintEvent from
 * the current width and font.
 */
#include "gamescreen/ui/TickerPicture.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/Text1252.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

using platform::qt::fromRecordText;

// Each block's labels are a little less than a third of the picture wide.
constexpr double kLabelWidthShare = 0.31 * 2130 / 2490;

}  // namespace

TickerPicture::TickerPicture(QWidget* parent) : QWidget(parent) {
    setObjectName("TickerPicture");
    setAutoFillBackground(true);
}

void TickerPicture::setTicker(TickerView view) {
    view_ = std::move(view);
    update();
}

void TickerPicture::setScroll(int value) {
    scroll_ = value;
    update();
}

int TickerPicture::lineHeight() const { return QFontMetrics(font()).height() + 4; }

void TickerPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int H = lineHeight();
    const double W = width();
    // The share is about 0.265, so a picture 1000 wide gives labels 265 wide.
    const int labelWidth = static_cast<int>(W * kLabelWidthShare);
    // A null back colour leaves the widget's own background showing, as the note line does.
    auto label = [&](int left, int top, const QString& text, const QColor& fore, const QColor* back,
                     Qt::Alignment align, bool bold) {
        const QRect r(left, top, labelWidth, H);
        if (back) p.fillRect(r, *back);
        QFont f = font();
        f.setBold(bold);
        p.setFont(f);
        p.setPen(fore);
        p.drawText(r.adjusted(2, 0, -2, 0), static_cast<int>(align | Qt::AlignVCenter), text);
    };
    for (const TickerBlock& b : view_.blocks) {
        const int left = static_cast<int>(b.leftShare * W);
        // Rows count from 1, and scroll 0 leaves one line free above the first. With H = 20, row 2
        // starts at 90 + 20 = 110; at scroll 3 it starts at 90 - 40 = 50.
        const int top = static_cast<int>(4.5 * H * (b.row - 1) + (1 - scroll_) * H);
        const QColor black(Qt::black);
        label(left, top, fromRecordText(b.header), Qt::white, &black, Qt::AlignHCenter, true);
        const QColor vb = platform::qt::toQColor(b.visitor.back), hb = platform::qt::toQColor(b.home.back);
        label(left, top + H, fromRecordText(b.visitor.text), platform::qt::toQColor(b.visitor.fore), &vb,
              Qt::AlignLeft, false);
        label(left, top + 2 * H, fromRecordText(b.home.text), platform::qt::toQColor(b.home.fore), &hb,
              Qt::AlignLeft, false);
        if (b.note)
            label(left, top + 3 * H, fromRecordText(*b.note), black, nullptr, Qt::AlignHCenter, false);
    }
}

}  // namespace gamescreen::ui

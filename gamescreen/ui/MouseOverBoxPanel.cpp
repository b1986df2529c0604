/*
 * Draws prepared text lines in a fixed-pitch font on a pale box below the scoreboard. The owner
 * places it, hands it lines and shows it; each repaint draws from the stored lines.
 */
#include "gamescreen/ui/MouseOverBoxPanel.h"

#include <QPainter>
#include <cmath>

#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

MouseOverBoxPanel::MouseOverBoxPanel(QWidget* parent) : QWidget(parent) { hide(); }

void MouseOverBoxPanel::placeUnder(const QRect& scoreboard, const QSize& window) {
    const int w = static_cast<int>(std::lround(0.9 * window.width()));
    // For a window of 800 by 600 and a scoreboard 100 high, the box is 720 by 450 at x = 40.
    const int h = static_cast<int>(std::lround(window.height() - 1.5 * scoreboard.height()));
    setGeometry((window.width() - w) / 2, scoreboard.top() + scoreboard.height(), w, h);
}

void MouseOverBoxPanel::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    update();
}

void MouseOverBoxPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xC0));  // pale yellow
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8.25);
    p.setFont(f);
    p.setPen(Qt::black);
    const int step = p.fontMetrics().lineSpacing();
    int y = p.fontMetrics().ascent();
    for (const std::string& line : lines_) {
        // Lines that would start below the bottom edge are not drawn.
        if (y - step > height()) break;
        p.drawText(0, y, platform::qt::fromRecordText(" " + line));
        y += step;
    }
}

}  // namespace gamescreen::ui

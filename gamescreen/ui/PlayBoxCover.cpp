/*
 * Lays an opaque panel with three centred lines over its parent widget. The constructor builds it
 * hidden and watches the parent; cover() copies the team labels, fits the fonts and shows it. A
 * resize of the parent runs fitToParent again, which starts from the sizes kept in fullFonts_, so
 * the texts can grow back as well as shrink.
 */
#include "gamescreen/ui/PlayBoxCover.h"

#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace gamescreen::ui {

PlayBoxCover::PlayBoxCover(QWidget* parent) : QWidget(parent) {
    setObjectName("HidePicture");
    setAutoFillBackground(true);
    // A QWidget subclass does not paint a style sheet background without this attribute. The
    // #HidePicture selector matches the object name set above and keeps the colour off the child
    // labels.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#HidePicture { background-color: #203040; }");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addStretch();
    // Each call appends to the layout, so the order of the calls is the order on screen, between
    // the two stretches.
    auto label = [this, v](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        l->setMargin(1);
        v->addWidget(l);
        return l;
    };
    HideTeamLabel[1] = label("HideTeamLabel1");
    TitleLabel = label("HideTitleLabel");
    TitleLabel->setText("Pelvane Hockey");
    TitleLabel->setStyleSheet("color: white;");
    QFont title = TitleLabel->font();
    title.setPointSize(title.pointSize() + 6);
    title.setBold(true);
    TitleLabel->setFont(title);
    fullFonts_[0] = title;
    HideTeamLabel[2] = label("HideTeamLabel2");
    v->addStretch();
    hide();
    if (parent != nullptr) parent->installEventFilter(this);
}

void PlayBoxCover::cover(const QLabel& visitor, const QLabel& home) {
    for (std::size_t side = 1; side <= 2; ++side) {
        const QLabel& from = side == 1 ? visitor : home;
        HideTeamLabel[side]->setText(from.text());
        HideTeamLabel[side]->setStyleSheet(from.styleSheet());
        fullFonts_[side] = from.font();
    }
    // Must follow the copying, since it measures the new texts in the new fonts.
    fitToParent();
    raise();
    show();
    // Paints at once instead of waiting for the event loop.
    repaint();
}

bool PlayBoxCover::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed; the parent still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize) fitToParent();
    return QWidget::eventFilter(watched, event);
}

void PlayBoxCover::fitToParent() {
    if (parentWidget() != nullptr) setGeometry(parentWidget()->rect());
    const std::array<QLabel*, 3> labels{TitleLabel, HideTeamLabel[1], HideTeamLabel[2]};
    auto needed = [&labels] {
        int total = 0;
        for (QLabel* l : labels) total += l->sizeHint().height();
        return total;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setFont(fullFonts_[i]);
    const QMargins m = layout()->contentsMargins();
    // Five layout items, two stretches and three labels, have four gaps between them.
    const int room = height() - m.top() - m.bottom() - 4 * std::max(0, layout()->spacing());
    // Point sizes step down together until the texts fit, or reach the smallest readable size.
    for (double scale = 0.9; needed() > room && scale > 0.3; scale -= 0.1)
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Scaled from the full size, so steps do not compound: 20 points gives 18, then 16. A
            // font set in pixels reports a point size of -1 and takes the other branch.
            QFont f = fullFonts_[i];
            if (f.pointSizeF() > 0)
                f.setPointSizeF(std::max(6.0, f.pointSizeF() * scale));
            else
                f.setPixelSize(std::max(8, static_cast<int>(f.pixelSize() * scale)));
            labels[i]->setFont(f);
        }
}

}  // namespace gamescreen::ui

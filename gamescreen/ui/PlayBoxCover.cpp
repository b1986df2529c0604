#include "gamescreen/ui/PlayBoxCover.h"

#include <QEvent>
#include <QVBoxLayout>

namespace gamescreen::ui {

PlayBoxCover::PlayBoxCover(QWidget* parent) : QWidget(parent) {
    setObjectName("HidePicture");
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#HidePicture { background-color: #203040; }");
    auto* v = new QVBoxLayout(this);
    v->addStretch();
    auto label = [this, v](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        l->setMargin(4);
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
        HideTeamLabel[side]->setFont(from.font());
    }
    if (parentWidget() != nullptr) setGeometry(parentWidget()->rect());
    raise();
    show();
    repaint();
}

bool PlayBoxCover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace gamescreen::ui

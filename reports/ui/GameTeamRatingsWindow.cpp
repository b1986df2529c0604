#include "reports/ui/GameTeamRatingsWindow.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/qt/GridView.h"

namespace reports::ui {

GameTeamRatingsWindow::GameTeamRatingsWindow(std::function<GameRatingsInputs()> inputs,
                                             std::array<std::string, 10> ratingWords, QWidget* parent)
    : QDialog(parent), inputs_(std::move(inputs)), words_(std::move(ratingWords)) {
    setObjectName("HKGAMERATINGS");
    setWindowTitle("Team Ratings");
    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    okButton = new QPushButton("&Ok", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    resize(420, 330);
}

void GameTeamRatingsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) onActivated();
}

void GameTeamRatingsWindow::onActivated() {
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    Grid->grid() = GameRatingsGrid(inputs_ ? inputs_() : GameRatingsInputs{}, words_);
    Grid->refresh();
}

void GameTeamRatingsWindow::onOkClicked() { hide(); }

}  // namespace reports::ui

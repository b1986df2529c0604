#include "reports/ui/PlayerDefenseWindow.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "reports/GameRatings.h"

namespace reports::ui {

PlayerDefenseWindow::PlayerDefenseWindow(std::function<core::PlayerRecord()> defender, QWidget* parent)
    : QDialog(parent), defender_(std::move(defender)) {
    setObjectName("HKPLAYERDEFENSE");
    setWindowTitle("Player Defense");
    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    okButton = new QPushButton("&Ok", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    resize(360, 240);
}

void PlayerDefenseWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) onActivated();
}

void PlayerDefenseWindow::onActivated() {
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    const core::PlayerRecord p = defender_ ? defender_() : core::PlayerRecord{};
    setWindowTitle(platform::qt::fromRecordText(PlayerDefenseCaption(p.FirstName, p.LastName)));
    platform::Grid& g = Grid->grid();
    g.clear();
    g.setText(0, 0, "Man");
    Grid->refresh();
}

void PlayerDefenseWindow::onOkClicked() { hide(); }

}  // namespace reports::ui

/*
 * Shows ten ratings for the two teams in a grid that Form_Activate rebuilds when the program shows
 * the dialog. Ok only hides the window, so the same object can be shown again.
 */
#include "reports/ui/HKGAMERATINGS.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/qt/GridView.h"

namespace reports::ui {

HKGAMERATINGS::HKGAMERATINGS(std::function<GameRatingsInputs()> inputs,
                             std::array<std::string, 10> ratingWords, QWidget* parent)
    : QDialog(parent), inputs_(std::move(inputs)), words_(std::move(ratingWords)) {
    setObjectName("HKGAMERATINGS");
    setWindowTitle("Team Ratings");
    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    Command1 = new QPushButton("&Ok", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    resize(420, 330);
}

void HKGAMERATINGS::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimized window
    // is restored; the ratings are not read again then.
    if (!event->spontaneous()) Form_Activate();
}

void HKGAMERATINGS::Form_Activate() {
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    // Calling an empty std::function would throw, so default inputs are used when none was given.
    Grid->grid() = GameRatingsGrid(inputs_ ? inputs_() : GameRatingsInputs{}, words_);
    Grid->refresh();
}

void HKGAMERATINGS::Command1_Click() { hide(); }

}  // namespace reports::ui

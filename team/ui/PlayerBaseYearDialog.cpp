/*
 * Offers a fixed range of years and writes the double-clicked one straight into the player record
 * passed by reference, which must outlive the dialog. A pick and a cancel both end in hide()
 * without accept(), so the dialog result does not tell them apart; only the record does.
 */
#include "team/ui/PlayerBaseYearDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace team::ui {

PlayerBaseYearDialog::PlayerBaseYearDialog(core::PlayerRecord& player, QWidget* parent)
    : QDialog(parent), player_(player) {
    setObjectName("HKPlayerBaseYear");
    setWindowTitle("Change Player Base Year");
    if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Double-click year to modify player's base year.", this));
    YearList = new QListWidget(this);
    for (int year = kFirstYear; year <= kLastYear; ++year) YearList->addItem(QString::number(year));
    layout->addWidget(YearList, 1);
    cancelButton = new QPushButton("Cancel", this);
    layout->addWidget(cancelButton);
    connect(YearList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onYearListDoubleClicked(YearList->row(item)); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    resize(260, 360);
}

void PlayerBaseYearDialog::onYearListDoubleClicked(int row) {
    if (row < 0 || row >= YearList->count()) return;
    // The year is read back from the row's text: row 0 gives 1920 and row 130 gives 2050.
    player_.BaseYear = static_cast<std::int16_t>(YearList->item(row)->text().toInt());
    hide();
}

void PlayerBaseYearDialog::onCancelClicked() { hide(); }

}  // namespace team::ui

/*
 * Asks what to do with a report file that already exists and leaves the answer in
 * DiskChoiceAnswer, which the caller reads after the dialog closes.
 */
#include "reports/ui/OverwriteOrAppendDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

OverwriteOrAppendDialog::OverwriteOrAppendDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("HKDISKCHOICE");
    setWindowTitle(QStringLiteral("File already exits"));
    auto* label = new QLabel(QStringLiteral("Warning , this file already exists!"), this);
    overwriteButton = new QPushButton(QStringLiteral("&Overwrite file"), this);
    appendButton = new QPushButton(QStringLiteral("&Add to existing file"), this);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    // The three buttons share this step, which stores the answer before closing. Cancel also ends
    // in accept, so the dialog's result code does not tell the answers apart; only
    // DiskChoiceAnswer does. The lambda is copied into each connection and so outlives the
    // constructor.
    auto answer = [this](SaveAnswer a) {
        DiskChoiceAnswer = a;
        accept();
    };
    connect(overwriteButton, &QPushButton::clicked, this, [answer] { answer(SaveAnswer::Output); });
    connect(appendButton, &QPushButton::clicked, this, [answer] { answer(SaveAnswer::Append); });
    connect(cancelButton, &QPushButton::clicked, this, [answer] { answer(SaveAnswer::Cancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(overwriteButton);
    buttons->addWidget(appendButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);
}

}  // namespace reports

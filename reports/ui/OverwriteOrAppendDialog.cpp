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
    Command1 = new QPushButton(QStringLiteral("&Overwrite file"), this);
    Command2 = new QPushButton(QStringLiteral("&Add to existing file"), this);
    Command3 = new QPushButton(QStringLiteral("&Cancel"), this);
    auto answer = [this](SaveAnswer a) {
        DiskChoiceAnswer = a;
        accept();
    };
    connect(Command1, &QPushButton::clicked, this, [answer] { answer(SaveAnswer::Output); });
    connect(Command2, &QPushButton::clicked, this, [answer] { answer(SaveAnswer::Append); });
    connect(Command3, &QPushButton::clicked, this, [answer] { answer(SaveAnswer::Cancel); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);
}

}  // namespace reports

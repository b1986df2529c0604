#include "tools/ui/NewLeagueDialog.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace tools::ui {

namespace {

QString newLeagueText(const std::string& s) { return platform::qt::fromProgramText(s); }

}  // namespace

NewLeagueDialog::NewLeagueDialog(core::Session& session, const char* objectName, const char* title,
                                 QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(objectName);
    setWindowTitle(title);
    column_ = new QVBoxLayout(this);
}

void NewLeagueDialog::addButtons(QPushButton*& commandButton, const char* caption, const char* commandName,
                                 QPushButton*& cancel, const char* cancelName,
                                 std::function<void()> command) {
    auto* buttons = new QHBoxLayout;
    commandButton = new QPushButton(caption, this);
    commandButton->setObjectName(commandName);
    cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName(cancelName);
    buttons->addWidget(commandButton);
    buttons->addWidget(cancel);
    column_->addLayout(buttons);
    connect(commandButton, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    connect(cancel, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void NewLeagueDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    onActivated();
}

void NewLeagueDialog::onCancelClicked() { hide(); }

void NewLeagueDialog::message(const std::string& t, const std::string& title) {
    platform::qt::dialogs().message(this, newLeagueText(t), newLeagueText(title));
}

bool NewLeagueDialog::askCritical(const std::string& t, const std::string& title) {
    return platform::qt::dialogs().question(this, newLeagueText(t), newLeagueText(title),
                                            platform::qt::Icon::Critical) == platform::qt::Answer::Yes;
}

void NewLeagueDialog::waitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace tools::ui

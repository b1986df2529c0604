#pragma once
// The window a new league folder is made from, which the blank league and the model league are
// built on: its objectName and title, the column its controls stand in, the row of its command
// button and "&Cancel", the read of its choices on every showing, and the messages, questions
// and wait cursor the folder work shows over it. Both buttons only hide it, so the choices of
// one use are there the next time it is shown.
#include <QDialog>
#include <functional>
#include <string>

#include "core/Session.h"

class QPushButton;
class QShowEvent;
class QVBoxLayout;

namespace tools::ui {

class NewLeagueDialog : public QDialog {
    Q_OBJECT
public:
    // Every showing: the folders the choices start from.
    virtual void onActivated() = 0;
    void onCancelClicked();  // "&Cancel"

protected:
    NewLeagueDialog(core::Session& session, const char* objectName, const char* title, QWidget* parent);
    // The command button and "&Cancel" (with their objectNames) at the foot of the column;
    // `command` runs when the first is clicked.
    void addButtons(QPushButton*& commandButton, const char* caption, const char* commandName,
                    QPushButton*& cancel, const char* cancelName, std::function<void()> command);
    void message(const std::string& text, const std::string& title);
    // A Yes/No question with the critical icon; true for Yes.
    bool askCritical(const std::string& text, const std::string& title);
    static void waitCursor(bool on);
    void showEvent(QShowEvent* event) override;

    core::Session& session_;
    QVBoxLayout* column_ = nullptr;
};

}  // namespace tools::ui

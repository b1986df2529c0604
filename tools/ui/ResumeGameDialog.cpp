#include "tools/ui/ResumeGameDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "platform/qt/Dialogs.h"
#include "tools/folders/SavedGames.h"
#include "tools/ui/FolderToolText.h"

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace tools::ui {

ResumeGameDialog::ResumeGameDialog(std::filesystem::path leagueFolder, QWidget* parent)
    : QDialog(parent), leagueFolder_(std::move(leagueFolder)) {
    setObjectName("HKRESUMECHOICES");
    setWindowTitle("Resume Game");
    auto* grid = new QGridLayout(this);
    gameList = new QListWidget(this);
    gameList->setSelectionMode(QAbstractItemView::MultiSelection);
    grid->addWidget(gameList, 0, 0, 1, 3);
    hintLabel = new QLabel("Double click to resume game.", this);
    grid->addWidget(hintLabel, 1, 0, 1, 3);
    deleteSelectedButton = new QPushButton("Delete Selected Games", this);
    ClearCommand = new QPushButton("Delete All Saved Games", this);
    CancelCommand = new QPushButton("Exit", this);
    grid->addWidget(deleteSelectedButton, 2, 0);
    grid->addWidget(ClearCommand, 2, 1);
    grid->addWidget(CancelCommand, 2, 2);
    connect(gameList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onGameDoubleClicked(gameList->row(item)); });
    connect(deleteSelectedButton, &QPushButton::clicked, this, [this] { onDeleteSelectedClicked(); });
    connect(ClearCommand, &QPushButton::clicked, this, [this] { onClearClicked(); });
    connect(CancelCommand, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 360);
    refreshGameList();
}

void ResumeGameDialog::refreshGameList() {
    files_ = SavedGameNames(leagueFolder_);
    gameList->clear();
    for (const std::string& name : files_) gameList->addItem(qs(name));
}

void ResumeGameDialog::onGameDoubleClicked(int row) {
    if (row < 0 || row >= static_cast<int>(files_.size())) return;
    boxFileName_ = files_[static_cast<std::size_t>(row)];
    accept();
}

void ResumeGameDialog::onDeleteSelectedClicked() {
    if (gameList->count() == 0) {
        dialogs().beep();
        return;
    }
    if (dialogs().question(this, "Delete Selected Saved Games?", "Delete Selected Saved Games?",
                           Icon::Critical) != Answer::Yes)
        return;
    std::vector<std::string> chosen;
    for (int i = 0; i < gameList->count() && i < static_cast<int>(files_.size()); ++i)
        if (gameList->item(i)->isSelected()) chosen.push_back(files_[static_cast<std::size_t>(i)]);
    reportFailures(DeleteSavedGames(leagueFolder_, chosen));
    refreshGameList();
}

void ResumeGameDialog::onClearClicked() {
    if (dialogs().question(this, "Clear All Saved Games?", "Clear All Saved Games?", Icon::Critical) !=
        Answer::Yes)
        return;
    reportFailures(DeleteSavedGames(leagueFolder_, SavedGameNames(leagueFolder_)));
    refreshGameList();
    boxFileName_.clear();
    reject();
}

void ResumeGameDialog::reportFailures(const std::vector<std::string>& failures) {
    if (failures.empty()) return;
    std::string text;
    for (const std::string& f : failures) text += (text.empty() ? "" : "\r") + f;
    dialogs().message(this, qs(text), "Resume Game", Icon::Warning);
}

}  // namespace tools::ui

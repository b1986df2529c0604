/*
 * Lists the skaters GoalieServerChoiceOf offers and passes a double-clicked row to
 * ChooseGoalieServer, closing as accepted once that takes it. The constructor only builds and
 * connects the widgets; onActivated reads the game and fills them, so it has to run before there
 * is a row to pick. The caller tells the two endings apart by the dialog's result or by
 * chosenSlot.
 */
#include "gamescreen/ui/GoaliePenaltyServerDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamescreen/control/GoalieServerChoice.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {
using platform::qt::fromRecordText;
}  // namespace

GoaliePenaltyServerDialog::GoaliePenaltyServerDialog(engine::Game& game, QWidget* parent)
    : QDialog(parent), game_(game) {
    setObjectName("HkGoaliePenaltyServer");
    setWindowTitle("Choose Skater To Serve Penalty");
    auto* layout = new QVBoxLayout(this);
    questionLabel = new QLabel("Choose skater to serve goalie penalty", this);
    questionLabel->setObjectName("Label1");
    questionLabel->setWordWrap(true);
    PlayerList = new QListWidget(this);
    PlayerList->setObjectName("PlayerList");
    CancelCommand = new QPushButton("Cancel", this);
    layout->addWidget(questionLabel);
    layout->addWidget(PlayerList);
    layout->addWidget(CancelCommand);
    connect(PlayerList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onPlayerListDoubleClicked(PlayerList->row(item)); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void GoaliePenaltyServerDialog::onActivated() {
    const GoalieServerChoiceView view = GoalieServerChoiceOf(game_);
    questionLabel->setText(fromRecordText(view.label));
    // Clears an earlier pick, so a dialog filled again and then cancelled reports 0.
    chosen_ = 0;
    PlayerList->clear();
    for (const std::string& row : view.rows) PlayerList->addItem(fromRecordText(row));
}

void GoaliePenaltyServerDialog::onPlayerListDoubleClicked(int row) {
    if (ChooseGoalieServer(game_, row) == GoalieServerOutcome::NoSkater) {
        platform::qt::dialogs().message(this, kNoSkaterMessage, kNoSkaterTitle);
        return;
    }
    // Rows count from 0 and the slots read here from 1: row 0 takes entry 1, row 4 takes entry 5.
    chosen_ = game_.participants.PlayedOnIceSlots[static_cast<std::size_t>(game_.penalty.GoalieServerSide)]
                                                 [static_cast<std::size_t>(row + 1)];
    accept();
}

// chosen_ is set only just before accept, so cancelling leaves the 0 that onActivated put there.
void GoaliePenaltyServerDialog::onCancelClicked() { reject(); }

}  // namespace gamescreen::ui

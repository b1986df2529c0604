/*
 * Asks which team should receive the player in one roster slot, and carries out the trade once the
 * user confirms it. onActivated builds two parallel lists, the visible city names and
 * TeamListTeams with the team number behind each row, so a row can be turned back into a team.
 * onTradeClicked makes that lookup, asks for confirmation and hands the work to TradePlayer, which
 * puts its own questions through callbacks. The result comes back in Traded and in the dialog's
 * accept or reject.
 */
#include "team/ui/TradePlayerDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/admin/PlayerAdmin.h"

namespace team::ui {

namespace {

using platform::qt::fromRecordText;

// Pads with blanks but never cuts: with width 20 a 6-letter city gains 14 blanks, while a
// 23-letter one stays whole.
std::string padded(std::string s, std::size_t width) {
    s.resize(std::max(width, s.size()), ' ');
    return s;
}

}  // namespace

TradePlayerDialog::TradePlayerDialog(core::TeamLoad& load, int slot, QWidget* parent)
    : QDialog(parent), load_(load), slot_(slot) {
    setObjectName("HKTRADEPLAYER");
    setModal(true);
    auto* top = new QVBoxLayout(this);
    questionLabel = new QLabel(this);
    TeamList = new QListWidget(this);
    TradeCommand = new QPushButton(this);
    CancelCommand = new QPushButton("&Cancel", this);
    top->addWidget(questionLabel);
    top->addWidget(TeamList);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TradeCommand);
    buttons->addWidget(CancelCommand);
    top->addLayout(buttons);
    connect(TradeCommand, &QPushButton::clicked, this, [this] { onTradeClicked(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    resize(360, 420);
}

// Must run before the user can choose, since the constructor leaves the list, the question and the
// Trade caption empty. It can run again, because both lists are cleared before they are refilled.
void TradePlayerDialog::onActivated() {
    const std::string shortName = platform::TrimSpaces(
        load_.sides.SidePlayers[static_cast<std::size_t>(load_.CurrentSide)][static_cast<std::size_t>(slot_)]
            .ShortName);
    const QString question = fromRecordText("Trade " + shortName + " to what team?");
    setWindowTitle(question);
    questionLabel->setText(question);
    TradeCommand->setText(platform::qt::recordCaption("Trade " + shortName));
    std::vector<int> teams;
    // Team numbers start at 1 here, and the size test keeps the index valid when the league holds
    // fewer than kMaxTeams entries.
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < load_.league.Teams.size(); ++t)
        if (load_.league.Teams[static_cast<std::size_t>(t)].Active == 1) teams.push_back(t);
    const auto name = [this](int t) {
        return padded(load_.league.Teams[static_cast<std::size_t>(t)].City, 20);
    };
    // Teams were gathered in ascending number, so the stable sort leaves those whose names compare
    // equal in number order. The names are padded for comparison only; the list shows them
    // trimmed.
    std::stable_sort(teams.begin(), teams.end(),
                     [&](int a, int b) { return platform::CompareAsRead(name(a), name(b)) < 0; });
    TeamList->clear();
    TeamListTeams.clear();
    for (int t : teams) {
        TeamList->addItem(
            fromRecordText(platform::TrimSpaces(load_.league.Teams[static_cast<std::size_t>(t)].City)));
        TeamListTeams.push_back(t);
    }
    // With no current row, a click on Trade before any choice is refused instead of falling on the
    // first team.
    TeamList->setCurrentRow(-1);
    TeamList->clearSelection();
}

void TradePlayerDialog::onTradeClicked() {
    auto& dialogs = platform::qt::dialogs();
    const int row = TeamList->currentRow();
    const auto& player =
        load_.sides.SidePlayers[static_cast<std::size_t>(load_.CurrentSide)][static_cast<std::size_t>(slot_)];
    const std::string shortName = platform::TrimSpaces(player.ShortName);
    // A Qt list can have a current row that isn't selected, so both are tested. The size test also
    // protects the lookup in TeamListTeams below.
    if (row < 0 || row >= static_cast<int>(TeamListTeams.size()) || TeamList->selectedItems().isEmpty()) {
        dialogs.message(this, "You must select a new team!", "No team selected!");
        return;
    }
    const int toTeam = TeamListTeams[static_cast<std::size_t>(row)];
    const std::string teamName =
        platform::TrimSpaces(load_.league.Teams[static_cast<std::size_t>(toTeam)].City);
    // Anything but Yes leaves the dialog open with the choice intact, so another team can be
    // picked.
    if (dialogs.question(this, fromRecordText("Trade " + shortName + " to " + teamName + "?"),
                         fromRecordText("Trade " + shortName + "?"),
                         platform::qt::Icon::Critical) != platform::qt::Answer::Yes)
        return;
    TradeQuestions ask;
    ask.allowFullRoster = [this, &dialogs](const std::string& text, const std::string& title) {
        // Its carriage returns break its lines, as the box shows them.
        return dialogs.question(this, platform::qt::fromRecordLines(text), fromRecordText(title)) ==
               platform::qt::Answer::Yes;
    };
    ask.resetStatistics = [this, &dialogs] {
        return dialogs.question(this, "Reset statistics to zero with his new team?") ==
               platform::qt::Answer::Yes;
    };
    // A trade that isn't done may carry no message; then nothing is shown and the dialog just
    // stays open.
    const AdminOutcome out = TradePlayer(load_, slot_, toTeam, ask);
    if (!out.done) {
        if (!out.message.empty())
            dialogs.message(this, fromRecordText(out.message), fromRecordText(out.title));
        return;
    }
    // Set before the dialog closes, so it is already true for code that runs on acceptance.
    // Cancelling leaves it as it was.
    Traded = true;
    hide();
    accept();
}

void TradePlayerDialog::onCancelClicked() {
    hide();
    reject();
}

}  // namespace team::ui

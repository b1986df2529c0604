/*
 * Lists the current team's players beside the teams they could go to, and deletes or releases the
 * selected ones. onActivated fills both lists; a button then gathers the selected slots, asks for
 * confirmation and hands them to DeletePlayers or ReleasePlayers. PlayerSlots and TeamNumbers run
 * parallel to the two list widgets, so each must be cleared and refilled together with its list or
 * a row would stand for the wrong player or team. The dialog ends accepted after a delete or
 * release and rejected on Exit.
 */
#include "team/ui/ReleasePlayersDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/admin/PlayerAdmin.h"

namespace team::ui {

namespace {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

using platform::qt::fromRecordText;

// Cuts or fills with blanks to exactly `width` characters: a six-letter name at width 20 gets 14
// blanks.
std::string releasePadded(const std::string& s, std::size_t width) {
    std::string out = s.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// "1 Player" or " n Players" after the verb: the count is written with its leading blank.
std::string countText(std::size_t n) { return n == 1 ? " 1 Player" : " " + std::to_string(n) + " Players"; }

// The text serves as both message and title. Only a Yes counts as consent; whatever else comes
// back is taken as no.
bool releaseAsk(QWidget* w, const std::string& text, Icon icon) {
    return dialogs().question(w, fromRecordText(text), fromRecordText(text), icon) == Answer::Yes;
}

}  // namespace

// Collects the numbers of the active teams, sorts them by name, then builds the line for each. The
// loop is bounded by the table's size as well as kMaxTeams, so a short table is not read past its
// end.
std::vector<TradeTeamLine> MultipleTradeTeams(const core::League& league) {
    std::vector<int> teams;
    for (int t = 1; t <= core::kMaxTeams && static_cast<std::size_t>(t) < league.Teams.size(); ++t)
        if (league.Teams[static_cast<std::size_t>(t)].Active == 1) teams.push_back(t);
    // The padded name is both the sort key and the default line text, so lines without a division
    // keep their trailing blanks.
    const auto name = [&](int t) {
        return releasePadded(league.Teams[static_cast<std::size_t>(t)].City, 20);
    };
    // The sort is stable: teams with equal names stay in team number order.
    std::stable_sort(teams.begin(), teams.end(),
                     [&](int a, int b) { return platform::CompareAsRead(name(a), name(b)) < 0; });
    // The heading carries team 0, which elsewhere in the dialog means that no team is chosen.
    std::vector<TradeTeamLine> out{{0, "Select A Trade Team"}};
    const auto& divisions = league.Rules.LeagueRules.DivisionNames;
    for (int t : teams) {
        const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        std::string text = name(t);
        // Divisions count from 1, so division 3 reads divisions[2]. A 0 or a number past the table
        // leaves the plain name.
        const int division = league.TeamTables.TeamDivision[static_cast<std::size_t>(t)];
        if (team.TeamKind == "C" && division >= 1 && division <= static_cast<int>(divisions.size())) {
            const std::string divisionName =
                platform::TrimSpaces(divisions[static_cast<std::size_t>(division - 1)]);
            // City "Denver" with division "West" reads "Denver - West"; a division name of one
            // character or none leaves the padded city alone.
            if (divisionName.size() > 1) text = platform::TrimSpaces(team.City) + " - " + divisionName;
        }
        out.push_back({t, text});
    }
    return out;
}

ReleasePlayersDialog::ReleasePlayersDialog(core::TeamLoad& load, std::vector<int> rowSlots,
                                           const QString& teamCaption, QWidget* parent)
    : QDialog(parent), load_(load), rowSlots_(std::move(rowSlots)), teamCaption_(teamCaption) {
    setObjectName("HkMoveMultiplePlayers");
    setWindowTitle("Delete/Release Multiple Players");
    auto* outer = new QVBoxLayout(this);
    TeamLabel = new QLabel(this);
    TeamLabel->setAutoFillBackground(true);
    outer->addWidget(TeamLabel);
    auto* lists = new QHBoxLayout;
    PlayerList = new QListWidget(this);
    // In this mode each click switches one row on or off and leaves the others, so several players
    // can be picked without holding a key.
    PlayerList->setSelectionMode(QAbstractItemView::MultiSelection);
    lists->addWidget(PlayerList, 1);
    TeamList = new QListWidget(this);
    lists->addWidget(TeamList, 1);
    outer->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    DeleteCommand = new QPushButton("Delete Players", this);
    ReleaseCommand = new QPushButton("Release Players To Free Agent Pool", this);
    TradeCommand = new QPushButton("Trade Players", this);
    ExitCommand = new QPushButton("Exit", this);
    for (QPushButton* b : {DeleteCommand, ReleaseCommand, TradeCommand, ExitCommand}) buttons->addWidget(b);
    outer->addLayout(buttons);
    // currentRowChanged also fires when code moves the row or clears the list, which is why
    // onActivated blocks it while filling.
    connect(TeamList, &QListWidget::currentRowChanged, this, [this](int row) { onTeamListClicked(row); });
    connect(DeleteCommand, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(ReleaseCommand, &QPushButton::clicked, this, [this] { onReleaseClicked(); });
    connect(TradeCommand, &QPushButton::clicked, this, [this] { onTradeClicked(); });
    connect(ExitCommand, &QPushButton::clicked, this, [this] { onExitClicked(); });
    resize(760, 520);
}

void ReleasePlayersDialog::onActivated() {
    TeamLabel->setText("  " + teamCaption_ + "  ");
    PlayerList->clear();
    DisplayPlayers();
    // Blocked until the method returns: otherwise the refill would call onTeamListClicked while
    // TeamNumbers is empty or half built.
    const QSignalBlocker block(TeamList);
    TeamList->clear();
    TeamNumbers.clear();
    for (const TradeTeamLine& line : MultipleTradeTeams(load_.league)) {
        TeamList->addItem(fromRecordText(line.text));
        TeamNumbers.push_back(line.team);
    }
    TeamList->setCurrentRow(0);
    // Set by hand, because the blocked signal did not report the move to row 0.
    TradeTeam = 0;
}

// Rebuilds the list from rowSlots_, keeping the grid's order. The team number is tested afresh on
// each call, so a player who has since left the team drops out of the list.
void ReleasePlayersDialog::DisplayPlayers() {
    PlayerList->clear();
    PlayerSlots.clear();
    const auto side = static_cast<std::size_t>(load_.CurrentSide);
    for (int slot : rowSlots_) {
        // Valid slots run from 1 to kSideSlots; others are passed over before they can be used as
        // an index.
        if (slot < 1 || slot > core::kSideSlots) continue;
        const core::PlayerRecord& p = load_.sides.SidePlayers[side][static_cast<std::size_t>(slot)];
        if (p.TeamNumber != load_.CurrentTeam) continue;
        PlayerList->addItem(
            fromRecordText(platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName)));
        // Added only for players who got a line, so row n of the list is PlayerSlots[n] even when
        // slots were skipped.
        PlayerSlots.push_back(slot);
    }
}

void ReleasePlayersDialog::onTeamListClicked(int row) {
    // Qt reports row -1 when no row is current; that, like the heading, gives team 0.
    TradeTeam = row >= 0 && row < static_cast<int>(TeamNumbers.size())
                    ? TeamNumbers[static_cast<std::size_t>(row)]
                    : 0;
}

// Maps selected rows to slots: with PlayerSlots {4, 7, 9} and the first and third rows selected,
// the result is {4, 9}.
std::vector<int> ReleasePlayersDialog::selectedSlots() const {
    std::vector<int> chosen;
    for (int row = 0; row < PlayerList->count() && row < static_cast<int>(PlayerSlots.size()); ++row)
        if (PlayerList->item(row)->isSelected()) chosen.push_back(PlayerSlots[static_cast<std::size_t>(row)]);
    return chosen;
}

void ReleasePlayersDialog::onDeleteClicked() {
    if (PlayerList->count() == 0) return;
    const std::vector<int> chosen = selectedSlots();
    if (chosen.empty()) {
        dialogs().message(this, "No Players Selected!", "No Players Selected!");
        return;
    }
    // countText brings its own leading blank, so three players read "Delete 3 Players From The
    // League Folder?" and one reads "Delete 1 Player From The League Folder?".
    const std::string question = "Delete" + countText(chosen.size()) + " From The League Folder?";
    // Deleting needs two Yes answers. A no to the first skips the second, and either one returns
    // before anything is changed, with the selection kept.
    if (!releaseAsk(this, question, Icon::Critical) ||
        !releaseAsk(this, "Please confirm. " + question, Icon::Critical))
        return;
    const AdminOutcome out = DeletePlayers(load_, chosen);
    if (!out.done && !out.message.empty()) {
        dialogs().message(this, fromRecordText(out.message), fromRecordText(out.title), Icon::Critical);
        return;
    }
    hide();
    accept();
}

void ReleasePlayersDialog::onReleaseClicked() {
    if (PlayerList->count() == 0) return;
    const std::vector<int> chosen = selectedSlots();
    if (chosen.empty()) {
        dialogs().message(this, "No Players Selected!", "No Players Selected!");
        return;
    }
    // Releasing is asked once, with the milder question icon.
    if (!releaseAsk(this, "Release" + countText(chosen.size()) + " To The Free Agent Pool?", Icon::Question))
        return;
    const AdminOutcome out = ReleasePlayers(load_, chosen, ReleaseStyle::Multiple);
    if (!out.done && !out.message.empty()) {
        // The players released before the failure stay released; the rest stay listed.
        dialogs().message(this, fromRecordText(out.message), fromRecordText(out.title), Icon::Critical);
        // Redrawing also clears the selection, so another attempt starts from a fresh pick among
        // the players still on the team.
        DisplayPlayers();
        return;
    }
    hide();
    accept();
}

void ReleasePlayersDialog::onTradeClicked() {
    if (TradeTeam == 0) {
        const char* text = "You must select a team to trade these player(s) to!";
        dialogs().message(this, text, text);
    }
}

void ReleasePlayersDialog::onExitClicked() {
    hide();
    // exec then returns Rejected, where a delete or release returns Accepted.
    reject();
}

}  // namespace team::ui

/*
 * Builds the draft order window and turns clicks on its grid into changes to the DraftState it was
 * handed. Edits go into that state in memory and DisplayGrid redraws the grid from it, so the grid
 * keeps no picks of its own. onActivated must run after the constructor and before the window is
 * shown, because it reads the draft files and fills the team list that sets the number of rows. Ok
 * writes the files and closes the window, while clearing the grid writes them at once. Grid rows
 * are picks and columns are rounds, with row 0 and column 0 as headings.
 */
#include "team/ui/DraftOrderDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "team/draft/DraftOrder.h"

namespace team::ui {

namespace {

constexpr int kPickColumnWidth = 700;    // twips
constexpr int kRoundColumnWidth = 2300;  // twips

}  // namespace

// Only widgets and connections are made here; the data arrives with onActivated. load and state
// are kept as references, so both must outlive the dialog.
DraftOrderDialog::DraftOrderDialog(core::TeamLoad& load, draft::DraftState& state, QWidget* parent)
    : QDialog(parent), load_(load), state_(state) {
    setObjectName("HKDRAFTORDER");
    setWindowTitle("Pelvane Hockey Draft Order");
    platform::qt::UseMainWindowTexture(this);
    resize(900, 600);
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QMenuBar(this);
    QMenu* tools = bar->addMenu("&Tools");
    tools->addAction("&Clear Draft Grid", this, [this] { onClearDraftGridClicked(); });
    tools->addAction("&Random Draft Order", this, [this] { onRandomDraftOrderClicked(); });
    layout->setMenuBar(bar);

    layout->addWidget(
        new QLabel("To enter a team in a pick slot, select the team and click on a grid location.", this));
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel("Teams", this));
    TeamList = new QComboBox(this);
    TeamList->setPlaceholderText("Team List");
    TeamList->setMinimumWidth(200);
    controls->addWidget(TeamList);
    controls->addWidget(new QLabel("Rounds", this));
    RoundsList = new QComboBox(this);
    controls->addWidget(RoundsList);
    auto* style = new QGroupBox("Draft Style", this);
    auto* styleLayout = new QHBoxLayout(style);
    DraftStyle[1] = new QRadioButton("Loop", style);
    DraftStyle[2] = new QRadioButton("Standard", style);
    styleLayout->addWidget(DraftStyle[1]);
    styleLayout->addWidget(DraftStyle[2]);
    controls->addWidget(style);
    controls->addStretch();
    okButton = new QPushButton("&Ok", this);
    controls->addWidget(okButton);
    layout->addLayout(controls);

    Grid = new platform::qt::GridView(this);
    // The pick and round headings in the colours of the main window's current-league label.
    if (const auto colours = platform::qt::MainWindowLabelColours()) {
        Grid->grid().foreColorFixed = platform::qt::fromQColor(colours->text);
        Grid->grid().backColorFixed = platform::qt::fromQColor(colours->back);
    }
    layout->addWidget(Grid, 1);
    layout->addWidget(new QLabel("* Pick already made.", this));

    // activated fires only for a choice made by the user, so refilling the team list does not
    // reach the handler. The rounds list uses currentIndexChanged, which also fires for changes
    // made by the program.
    connect(TeamList, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { onTeamListClicked(i); });
    connect(RoundsList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { onRoundsListClicked(i); });
    // Slot 0 of DraftStyle stays null so that a button's index equals the style number stored in
    // the settings.
    for (int k = 1; k <= 2; ++k)
        connect(DraftStyle[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { onDraftStyleClicked(k); });
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(Grid, &platform::qt::GridView::cellClicked, this, [this](int r, int c) { onGridClicked(r, c); });
}

void DraftOrderDialog::tell(const std::string& text) {
    platform::qt::dialogs().message(this, platform::qt::fromProgramText(text));
}

// If the files cannot be read, the assignment never happens: state_.files keeps what it held, the
// message is shown and the window is filled from that.
void DraftOrderDialog::onActivated() {
    try {
        state_.files = core::LoadDraftFiles(load_.league.LeagueFolder);
    } catch (const std::exception& e) {
        tell(e.what());
    }
    // This comes before DisplayGrid, since teamCount() is the size of this list and decides how
    // many pick rows are drawn.
    draftTeams_ = draft::DraftTeamsOf(load_.league);
    {
        const QSignalBlocker block(TeamList);
        TeamList->clear();
        for (int team : draftTeams_)
            TeamList->addItem(platform::qt::fromRecordText(draft::DraftTeamName(load_.league, team)));
        // Adding the first item selects it, so the selection is taken off again. The box then
        // shows its placeholder and agrees with SelectedDraftTeam being 0.
        TeamList->setCurrentIndex(-1);
    }
    SelectedDraftTeam = 0;
    {
        // Without the blocker the first addItem would emit index 0, and onRoundsListClicked would
        // store a round count of 1 over the one just loaded.
        const QSignalBlocker block(RoundsList);
        RoundsList->clear();
        for (int r = 1; r <= draft::kDraftRounds; ++r) RoundsList->addItem(QString::number(r));
        // The list starts at one round, so the index is the count less one: 5 rounds select index
        // 4.
        RoundsList->setCurrentIndex(state_.RoundCount() - 1);
    }
    const int style = state_.settings().DraftStyle;
    // A stored style other than 1 or 2 checks neither button and is left as it is.
    if (style == 1 || style == 2) DraftStyle[static_cast<std::size_t>(style)]->setChecked(true);
    DisplayGrid();
}

void DraftOrderDialog::DisplayGrid() {
    platform::Grid& g = Grid->grid();
    g.clear();
    const int rounds = state_.RoundCount();
    // One extra row and column hold the headings: 30 teams and 5 rounds give a grid of 31 by 6.
    g.setRows(teamCount() + 1);
    g.setCols(rounds + 1);
    g.setColWidth(0, kPickColumnWidth);
    for (int p = 1; p <= teamCount(); ++p) g.setText(p, 0, draft::DraftOrderRowHeading(p));
    for (int r = 1; r <= rounds; ++r) {
        g.setText(0, r, draft::DraftOrderColumnHeading(r));
        g.setColWidth(r, kRoundColumnWidth);
        for (int p = 1; p <= teamCount(); ++p)
            g.setText(p, r, draft::DraftOrderCellText(load_.league, state_, r, p));
    }
    Grid->refresh();
}

// An open slot takes the selected team; a slot with a player in it offers to cancel the pick. A
// refusal or a "no" returns before the redraw.
void DraftOrderDialog::onGridClicked(int row, int col) {
    if (row < 1 || col < 1) return;
    // The clicked slot becomes the state's current round and pick even when the click is refused
    // further down.
    state_.DraftRound = col;
    state_.DraftPickNo = row;
    const int player = state_.PickPlayer(col, row);
    // Below 1 means no player has been taken in this slot, though it may already belong to a team;
    // that team can be replaced.
    if (player < 1) {
        if (SelectedDraftTeam == 0) {
            tell("You must select a team to enter.");
            return;
        }
        bool everyRound = false;
        if (col == 1) {
            // The answer is asked before the cell is set, so a refusal below changes nothing.
            everyRound = platform::qt::dialogs().question(this, "Fill this selection for every round?") ==
                         platform::qt::Answer::Yes;
        }
        if (const auto refused =
                draft::AssignPick(state_, col, row, SelectedDraftTeam, teamCount(), everyRound)) {
            tell(refused->text);
            return;
        }
    } else {
        state_.SelectedSlot = player;
        // A player number past the end of the table gives an empty name in the question instead of
        // reading outside the vector.
        const auto n = static_cast<std::size_t>(player);
        const std::string name = n < load_.league.Players.size()
                                     ? platform::TrimTrailingSpaces(load_.league.Players[n].ShortName)
                                     : std::string();
        if (platform::qt::dialogs().question(this, "Cancel This Selection?",
                                             platform::qt::fromRecordText(name + " was selected here!")) !=
            platform::qt::Answer::Yes)
            return;
        // A failed cancel is reported and the grid is still redrawn, so it shows whatever the
        // state now holds.
        try {
            draft::CancelPick(load_, state_, col, row);
        } catch (const std::exception& e) {
            tell(e.what());
        }
    }
    DisplayGrid();
}

void DraftOrderDialog::onTeamListClicked(int index) {
    // Turns the list position into a team number through draftTeams_, which was used to fill the
    // list in the same order. Any other index gives 0, which onGridClicked takes as no team
    // chosen.
    SelectedDraftTeam = index >= 0 && index < teamCount() ? draftTeams_[static_cast<std::size_t>(index)] : 0;
}

void DraftOrderDialog::onRoundsListClicked(int index) {
    // Index -1 means no current item; stored, it would become a count of 0 rounds.
    if (index < 0) return;
    state_.settings().RoundCount = static_cast<std::uint8_t>(index + 1);
    DisplayGrid();
}

void DraftOrderDialog::onDraftStyleClicked(int k) {
    state_.settings().DraftStyle = static_cast<std::uint8_t>(k);
}

void DraftOrderDialog::onOkClicked() {
    // When the save fails the window stays open with the edits still in memory, so Ok can be
    // pressed again.
    try {
        core::SaveDraftFiles(load_.league.LeagueFolder, state_.files);
    } catch (const std::exception& e) {
        tell(e.what());
        return;
    }
    accept();
}

void DraftOrderDialog::onClearDraftGridClicked() {
    if (platform::qt::dialogs().question(this, "Clear all undrafted positions?") != platform::qt::Answer::Yes)
        return;
    draft::ClearDraftGrid(state_, teamCount());
    try {
        // Saving and reading back share one try: if the save throws, the reload is skipped and the
        // cleared grid stays in memory. The redraw below runs either way.
        core::SaveDraftFiles(load_.league.LeagueFolder, state_.files);
        state_.files = core::LoadDraftFiles(load_.league.LeagueFolder);
    } catch (const std::exception& e) {
        tell(e.what());
    }
    DisplayGrid();
}

void DraftOrderDialog::onRandomDraftOrderClicked() {
    // Tested before the question, so the user is not asked to confirm something that would then be
    // turned down.
    if (draft::DraftHasBegun(state_, teamCount())) {
        tell("The draft has already begun!");
        return;
    }
    if (platform::qt::dialogs().question(this, "Create random draft order?") != platform::qt::Answer::Yes)
        return;
    // The new order is drawn with the dice from load_ and stays in memory until Ok.
    if (const auto refused = draft::RandomDraftOrder(state_, draftTeams_, load_.dice)) {
        tell(refused->text);
        return;
    }
    DisplayGrid();
}

// The fresh state lives on this stack frame, which is enough because exec() returns only after the
// window has closed.
void ShowDraftOrder(core::TeamLoad& load, QWidget* parent) {
    draft::DraftState state;
    DraftOrderDialog window(load, state, parent);
    window.onActivated();
    window.exec();
}

}  // namespace team::ui

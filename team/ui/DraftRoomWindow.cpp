/*
 * Runs the draft room: a filtered free-agent list on the left, and on the right the team on the
 * clock, the draft controls and the selected player's ratings. The handlers share State, which
 * holds the draft files, the clock and the selected player, and ListState, which holds how the
 * list is shown; the picking, filtering and sorting are done by team::draft functions. The
 * constructor makes only widgets, so onActivated must follow to load files and players. It runs
 * again after the order, managers and player card windows, and since it rereads the draft files,
 * State is saved before those windows open. Both ways of picking pass the outcome of a draft loop
 * to afterLoop.
 */
#include "team/ui/DraftRoomWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "team/draft/ComputerDraftChoice.h"
#include "team/draft/DraftPickLoop.h"
#include "team/draft/DraftPicksReport.h"
#include "team/draft/DraftRoom.h"
#include "team/draft/FreeAgentListOutput.h"
#include "team/draft/FreeAgentSalaries.h"
#include "team/draft/PlayerPanel.h"
#include "team/ui/DraftEligibilityDialog.h"
#include "team/ui/DraftManagersDialog.h"
#include "team/ui/DraftOrderDialog.h"

namespace team::ui {

namespace {

using platform::qt::dialogs;
using team::draft::AgentFilterBox;

constexpr int kDesignedWidth = 1240;  // pixels; the list's widths scale with the window's width
constexpr int kDesignedHeight = 760;
// The player panel's grid in twips, as its layout is worked out.
constexpr int kPanelWidthTwips = 3300;
constexpr int kPanelHeightTwips = 4000;
// The list's headings are drawn in the colours of the main window's current-league label; these
// are its regular-season colours, for a draft room opened without the main window.
constexpr platform::Colour kHeadingBack = platform::Rgb(0, 128, 128);
constexpr platform::Colour kHeadingText = platform::Rgb(255, 255, 255);

using platform::qt::fromRecordText;

// The first item is selected from the start, so currentText() is never empty for a box made here
// with items.
QComboBox* comboOf(QWidget* parent, const std::vector<const char*>& items) {
    auto* box = new QComboBox(parent);
    for (const char* item : items) box->addItem(item);
    box->setCurrentIndex(0);
    return box;
}

}  // namespace

// session, sides, gameMonth and gameDay are held by reference and must outlive the window. The
// hooks are moved in; an empty one is tested for before each call.
DraftRoomWindow::DraftRoomWindow(core::Session& session, core::GameSides& sides, int& gameMonth, int& gameDay,
                                 DraftRoomHooks hooks, QWidget* parent)
    : QDialog(parent),
      session_(session),
      hooks_(std::move(hooks)),
      sides_(sides),
      gameMonth_(gameMonth),
      gameDay_(gameDay) {
    setObjectName("HKDRAFTFORM");
    setWindowTitle("Pelvane Hockey Draft");
    platform::qt::UseMainWindowTexture(this);
    buildWindow();
    resize(platform::qt::FitToScreen(QSize(kDesignedWidth, kDesignedHeight)));
    // This is the designed width, not the fitted one, so a window that had to shrink also shrinks
    // the list's columns: 930 pixels against 1240 gives a ratio of 0.75.
    InitialDraftW = kDesignedWidth;
    AgentsLoaded = false;
}

// Creates the widgets first and connects them at the end, so nothing that happens while the boxes
// are being filled reaches a handler.
void DraftRoomWindow::buildWindow() {
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* tools = menu->addMenu("&Tools");
    tools->setObjectName("TOOLS");
    QAction* partial = tools->addAction("&Delete Partial Players");
    partial->setObjectName("DELETEPARTIALPLAYERS");
    QAction* eligibility = tools->addAction("Set Draft Eligibility");
    eligibility->setObjectName("SetDraftEligibiltyMenu");
    connect(partial, &QAction::triggered, this, [this] { onDeletePartialPlayersClicked(); });
    connect(eligibility, &QAction::triggered, this, [this] { onSetDraftEligibiltyChosen(); });
    outer->setMenuBar(menu);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // Left: the free-agent list and its filters.
    auto* left = new QVBoxLayout;
    body->addLayout(left, 3);
    auto* filterFrame = new QGroupBox("Free Agent Display", this);
    auto* filters = new QGridLayout(filterFrame);
    // The captions double as filter values: filters() hands the chosen text of these three boxes
    // to the draft code, so rewording an item changes what is passed on.
    DisplayList = comboOf(filterFrame, {"Basic", "Ratings", "Statistics"});
    PositionList = comboOf(filterFrame, {"All Players", "Skaters", "Forwards", "Defensemen", "Goalies",
                                         "Wings", "Centers", "Left Wings", "Right Wings"});
    MinimumList = comboOf(filterFrame, {"None", "500 Minutes", "1000 Minutes", "1500 Minutes", "2000 Minutes",
                                        "30 Games", "40 Games", "50 Games", "60 Games", "70 Games"});
    // Takes the pointer by reference so that each call fills in the member field itself.
    const auto edit = [filterFrame](QLineEdit*& box, int width) {
        box = new QLineEdit(filterFrame);
        box->setMaximumWidth(width);
    };
    edit(MaxAgeText, 44);
    edit(MinOffenseText, 44);
    edit(MinDefenseText, 44);
    edit(MinGamesText, 44);
    edit(MinMinutesText, 54);
    edit(MinMinutesPerGameText, 44);
    edit(SearchText, 140);
    edit(FirstYearText, 54);
    edit(LastYearText, 54);
    ComboSearchCheck = new QCheckBox("Combo Search", filterFrame);
    SalaryCheck = new QCheckBox("Salary", filterFrame);
    // Puts the label in col and the widget in col + 1, so neighbouring pairs are two columns
    // apart: "Max Age" at 6 has its box at 7.
    const auto labelled = [filters, filterFrame](const char* text, QWidget* w, int row, int col) {
        filters->addWidget(new QLabel(text, filterFrame), row, col);
        filters->addWidget(w, row, col + 1);
    };
    labelled("Display", DisplayList, 0, 0);
    labelled("Pos", PositionList, 0, 2);
    labelled("Min", MinimumList, 0, 4);
    labelled("Max Age", MaxAgeText, 0, 6);
    labelled("Off", MinOffenseText, 0, 8);
    labelled("Def", MinDefenseText, 0, 10);
    labelled("GP", MinGamesText, 1, 0);
    labelled("TOI", MinMinutesText, 1, 2);
    labelled("TOI/G", MinMinutesPerGameText, 1, 4);
    labelled("Name", SearchText, 1, 6);
    auto* years = new QHBoxLayout;
    years->addWidget(FirstYearText);
    years->addWidget(new QLabel("-", filterFrame));
    years->addWidget(LastYearText);
    filters->addWidget(new QLabel("Year", filterFrame), 1, 8);
    filters->addLayout(years, 1, 9, 1, 3);
    filters->addWidget(ComboSearchCheck, 2, 0, 1, 2);
    filters->addWidget(SalaryCheck, 2, 2, 1, 2);
    refreshButton = new QPushButton("Refresh", filterFrame);
    viewPrintButton = new QPushButton("View/Print", filterFrame);
    CSVCommand = new QPushButton("CSV", filterFrame);
    filters->addWidget(refreshButton, 2, 5);
    filters->addWidget(viewPrintButton, 2, 7);
    filters->addWidget(CSVCommand, 2, 9);
    FilterRefusalLabel = new QLabel(filterFrame);
    FilterRefusalLabel->setObjectName("FilterRefusalLabel");
    // Plain text keeps a message that contains characters such as < from being read as markup.
    FilterRefusalLabel->setTextFormat(Qt::PlainText);
    FilterRefusalLabel->setStyleSheet("color: #c00000; font-weight: bold;");
    filters->addWidget(FilterRefusalLabel, 3, 0, 1, 12);
    left->addWidget(filterFrame);

    // A one-row copy of the list's headings, filled by refreshHeader. It has its own press signal,
    // which is what sorts the list.
    HeaderGrid = new platform::qt::GridView(this);
    HeaderGrid->setObjectName("HeaderGrid");
    HeaderGrid->setFixedHeight(24);
    HeaderGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HeaderGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->addWidget(HeaderGrid);
    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    Grid->grid().backColorFixed = kHeadingBack;
    Grid->grid().foreColorFixed = kHeadingText;
    left->addWidget(Grid, 1);
    left->addWidget(new QLabel("To sort draft list, highlight column, then right click.", this));

    // Right: the team on the clock, the draft controls, the player panel.
    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    TeamList = new QComboBox(this);
    TeamList->setPlaceholderText("Draft Team");
    right->addWidget(TeamList);
    onTheClockFrame = new QGroupBox("On The Clock", this);
    auto* clock = new QVBoxLayout(onTheClockFrame);
    TeamLabel = new QLabel(onTheClockFrame);
    TeamLabel->setAutoFillBackground(true);
    TeamLabel->setAlignment(Qt::AlignCenter);
    PickLabel = new QLabel("Pick", onTheClockFrame);
    OpeningCheck = new QCheckBox("Opening Screen", onTheClockFrame);
    clock->addWidget(TeamLabel);
    clock->addWidget(PickLabel);
    clock->addWidget(OpeningCheck);
    right->addWidget(onTheClockFrame);

    auto* modes = new QGroupBox(this);
    auto* modeRow = new QGridLayout(modes);
    // Slot 0 of DraftOption and PauseOption stays null, so a button's index is the number stored
    // as DraftMode or PauseChoice.
    DraftOption[1] = new QRadioButton("Manual Draft", modes);
    DraftOption[2] = new QRadioButton("Round-By-Round", modes);
    modeRow->addWidget(DraftOption[1], 0, 0);
    modeRow->addWidget(DraftOption[2], 1, 0);
    auto* pauses = new QGroupBox(this);
    auto* pauseRow = new QVBoxLayout(pauses);
    // The empty first entry lines the captions up with the buttons, which count from 1.
    const char* pauseTexts[] = {"", "After Each Pick", "After Each Round", "After Draft"};
    for (int k = 1; k <= 3; ++k) {
        PauseOption[static_cast<std::size_t>(k)] = new QRadioButton(pauseTexts[k], pauses);
        pauseRow->addWidget(PauseOption[static_cast<std::size_t>(k)]);
    }
    auto* choices = new QHBoxLayout;
    choices->addWidget(modes);
    choices->addWidget(pauses);
    right->addLayout(choices);

    DraftCommand = new QPushButton("Draft", this);
    ContinueCommand = new QPushButton("Continue Draft", this);
    computerSuggestButton = new QPushButton("Computer Suggest", this);
    draftOrderButton = new QPushButton("Modify Draft &Order", this);
    generalManagersButton = new QPushButton("General Managers", this);
    auto* commands = new QGridLayout;
    commands->addWidget(ContinueCommand, 0, 0);
    commands->addWidget(computerSuggestButton, 0, 1);
    commands->addWidget(draftOrderButton, 1, 0);
    commands->addWidget(generalManagersButton, 1, 1);
    right->addLayout(commands);
    ViewPicksList = new QComboBox(this);
    ViewPicksList->setPlaceholderText("View Team Picks");
    right->addWidget(ViewPicksList);
    right->addWidget(new QLabel("Click a team to view round-by-round draft picks.", this));

    PlayerFrame = new QGroupBox("Player", this);
    auto* panel = new QVBoxLayout(PlayerFrame);
    RatingsGrid = new platform::qt::GridView(PlayerFrame);
    RatingsGrid->setObjectName("RatingsGrid");
    RatingsGrid->grid().setFixedRows(0);
    RatingsGrid->grid().setFixedCols(0);
    panel->addWidget(RatingsGrid, 1);
    auto* panelButtons = new QHBoxLayout;
    viewButton = new QPushButton("View", PlayerFrame);
    deleteButton = new QPushButton("Delete", PlayerFrame);
    // DraftCommand was created with the other commands but sits here beside View and Delete; the
    // layout gives it PlayerFrame as its parent.
    panelButtons->addWidget(DraftCommand);
    panelButtons->addWidget(viewButton);
    panelButtons->addWidget(deleteButton);
    panel->addLayout(panelButtons);
    right->addWidget(PlayerFrame, 1);
    okButton = new QPushButton("&Ok", this);
    right->addWidget(okButton);

    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(draftOrderButton, &QPushButton::clicked, this, [this] { onModifyDraftOrderClicked(); });
    connect(generalManagersButton, &QPushButton::clicked, this, [this] { onGeneralManagersClicked(); });
    connect(viewButton, &QPushButton::clicked, this, [this] { onViewClicked(); });
    connect(computerSuggestButton, &QPushButton::clicked, this, [this] { onComputerSuggestClicked(); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(viewPrintButton, &QPushButton::clicked, this, [this] { onViewPrintClicked(); });
    connect(CSVCommand, &QPushButton::clicked, this, [this] { onCsvClicked(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(DraftCommand, &QPushButton::clicked, this, [this] { onDraftClicked(); });
    connect(ContinueCommand, &QPushButton::clicked, this, [this] { onContinueClicked(); });
    // activated is not emitted by setCurrentIndex, so onActivated has to call onTeamListClicked
    // itself when it restores a team.
    connect(TeamList, qOverload<int>(&QComboBox::activated), this, [this](int i) { onTeamListClicked(i); });
    connect(ViewPicksList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onViewPicksListClicked(i); });
    // clicked is likewise not emitted by setChecked. onActivated can therefore check a button
    // without running its handler, and calls the handler where it is wanted.
    for (int k = 1; k <= 2; ++k)
        connect(DraftOption[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { onDraftOptionClicked(k); });
    for (int k = 1; k <= 3; ++k)
        connect(PauseOption[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { onPauseOptionClicked(k); });
    connect(OpeningCheck, &QCheckBox::clicked, this, [this] { onOpeningCheckClicked(); });
    connect(Grid, &platform::qt::GridView::cellClicked, this, [this](int row, int col) {
        // The column is recorded before the row is handled, so ListState already knows the clicked
        // column when the player is selected.
        ListState.CurrentColumn = col;
        onGridClicked(row);
    });
    connect(HeaderGrid, &platform::qt::GridView::cellPressed, this,
            [this](int, int col, Qt::MouseButton) { onHeaderGridPressed(col); });
    connect(DisplayList, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        State.files.DraftLogHeader.AgentDisplayChoice = static_cast<std::uint8_t>(i);
        DisplayAgents();
    });
    connect(PositionList, qOverload<int>(&QComboBox::activated), this, [this](int) { DisplayAgents(); });
    connect(MinimumList, qOverload<int>(&QComboBox::activated), this, [this](int) { DisplayAgents(); });
    connect(SalaryCheck, &QCheckBox::clicked, this, [this] { DisplayAgents(); });
    // The list is rebuilt at each change of the text, so it narrows while the name is being typed.
    connect(SearchText, &QLineEdit::textChanged, this, [this] { DisplayAgents(); });
    // The year boxes take effect at the next rebuild; a year they do not take is named at once.
    for (QLineEdit* year : {FirstYearText, LastYearText})
        connect(year, &QLineEdit::textChanged, this, [this] {
            FilterRefusalLabel->setText(
                platform::qt::fromProgramText(team::draft::FilterRefusal(this->filters())));
        });
    const std::array<std::pair<QLineEdit*, AgentFilterBox>, 6> boxes{
        {{MaxAgeText, AgentFilterBox::MaxAge},
         {MinGamesText, AgentFilterBox::MinGames},
         {MinMinutesText, AgentFilterBox::MinToi},
         {MinMinutesPerGameText, AgentFilterBox::MinToiPerGame},
         {MinOffenseText, AgentFilterBox::MinOffense},
         {MinDefenseText, AgentFilterBox::MinDefense}}};
    for (const auto& [box, kind] : boxes) {
        // Plain copies are made because capturing a structured binding in a lambda is not allowed
        // before C++20. They also give each connection its own box and kind.
        QLineEdit* e = box;
        const AgentFilterBox k = kind;
        // A new maximum age waits for the next rebuild; the other boxes rebuild at once.
        connect(e, &QLineEdit::textChanged, this,
                [this, e, k] { filterBoxChanged(k, e, k != AgentFilterBox::MaxAge); });
    }
}

// Takes a snapshot of the filter controls as they stand, without checking anything. DisplayAgents
// gets the refusal text from it and passes it through TakenFilters before it reaches the list.
team::draft::FreeAgentFilters DraftRoomWindow::filters() const {
    team::draft::FreeAgentFilters f;
    const auto text = [](const QLineEdit* e) { return platform::qt::toRecordText(e->text()); };
    f.DisplayText = DisplayList->currentText().toStdString();
    f.PositionText = PositionList->currentText().toStdString();
    f.MinimumText = MinimumList->currentText().toStdString();
    f.MaxAgeText = text(MaxAgeText);
    f.MinOffenseText = text(MinOffenseText);
    f.MinDefenseText = text(MinDefenseText);
    f.MinGamesText = text(MinGamesText);
    f.MinMinutesText = text(MinMinutesText);
    f.MinMinutesPerGameText = text(MinMinutesPerGameText);
    f.SearchText = text(SearchText);
    f.FirstYearText = text(FirstYearText);
    f.LastYearText = text(LastYearText);
    f.ComboSearch = ComboSearchCheck->isChecked();
    f.ShowSalary = SalaryCheck->isChecked();
    return f;
}

// Handles a change in one of the six number boxes whose values are kept in the setup record. The
// text is checked, then stored, then saved, and only then is the list rebuilt, because the rebuild
// also reads the setup record.
void DraftRoomWindow::filterBoxChanged(AgentFilterBox box, QLineEdit* edit, bool rebuild) {
    // onActivated sets the boxes one after another and each setText emits textChanged. Without
    // this test every box would store its value again and most would rebuild the list.
    if (filling_) return;
    const std::string text = platform::qt::toRecordText(edit->text());
    // A text the box does not take is named at once and neither kept nor applied: the list
    // stays as the filters last taken built it.
    if (const std::string refusal = team::draft::AgentFilterRefusal(box, text); !refusal.empty()) {
        FilterRefusalLabel->setText(platform::qt::fromProgramText(refusal));
        return;
    }
    team::draft::StoreAgentFilter(session_.program.Settings.SetupData, box, text);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    // The rebuild refreshes the refusal label itself. Without one, the label is set here, so a
    // message about an earlier text goes away once the text is accepted.
    if (rebuild)
        DisplayAgents();
    else
        FilterRefusalLabel->setText(platform::qt::fromProgramText(team::draft::FilterRefusal(filters())));
}

// When loading throws, State.files is not assigned and keeps its former contents; the error is
// shown and the caller goes on with those.
void DraftRoomWindow::loadDraftFiles() {
    try {
        State.files = core::LoadDraftFiles(session_.league.LeagueFolder);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Pelvane Hockey Draft");
    }
}

void DraftRoomWindow::saveDraftFiles() {
    try {
        core::SaveDraftFiles(session_.league.LeagueFolder, State.files);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Pelvane Hockey Draft");
    }
}

// Brings the window in line with the files and the setup record, both on opening and after a child
// window. The draft files are read before the mode, pause and team sections, which take their
// values from State.files. Players are loaded only while AgentsLoaded is false, so coming back
// from a child window does not reload them.
void DraftRoomWindow::onActivated() {
    // The league label turns red in the playoffs; the headings follow it.
    if (const auto colours = platform::qt::MainWindowLabelColours()) {
        Grid->grid().foreColorFixed = platform::qt::fromQColor(colours->text);
        Grid->grid().backColorFixed = platform::qt::fromQColor(colours->back);
    }
    core::SetupRecord& setup = session_.program.Settings.SetupData;
    // Ticked only when the stored opening choice is the draft room. setChecked emits no clicked,
    // so nothing is written back to the setup.
    OpeningCheck->setChecked(setup.OpeningScreenChoice == team::draft::kDraftRoomStartup);
    loadDraftFiles();
    // The boxes take the kept filters without storing them again.
    filling_ = true;
    MaxAgeText->setText(platform::qt::fromRecordText(AgentFilterText(setup, AgentFilterBox::MaxAge)));
    MinGamesText->setText(platform::qt::fromRecordText(AgentFilterText(setup, AgentFilterBox::MinGames)));
    MinMinutesText->setText(platform::qt::fromRecordText(AgentFilterText(setup, AgentFilterBox::MinToi)));
    MinMinutesPerGameText->setText(
        platform::qt::fromRecordText(AgentFilterText(setup, AgentFilterBox::MinToiPerGame)));
    MinOffenseText->setText(platform::qt::fromRecordText(AgentFilterText(setup, AgentFilterBox::MinOffense)));
    MinDefenseText->setText(platform::qt::fromRecordText(AgentFilterText(setup, AgentFilterBox::MinDefense)));
    filling_ = false;
    PickLabel->clear();
    // The selection is dropped at each activation, so after a child window a player must be
    // clicked again before View, Delete or Draft.
    State.SelectedSlot = 0;
    // Both team boxes are filled in the order of DraftTeams, and their handlers use the box index
    // to look up the team number there. The three must be refilled together.
    DraftTeams = team::draft::DraftTeamsOf(session_.league);
    TeamList->clear();
    ViewPicksList->clear();
    for (int t : DraftTeams) {
        const QString name = fromRecordText(
            platform::TrimTrailingSpaces(session_.league.Teams[static_cast<std::size_t>(t)].City));
        TeamList->addItem(name);
        ViewPicksList->addItem(name);
    }
    TeamList->setCurrentIndex(-1);
    ViewPicksList->setCurrentIndex(-1);
    core::DraftLogHeaderRecord& h = State.files.DraftLogHeader;
    DraftCommand->setEnabled(h.DraftMode == 1);
    ContinueCommand->setEnabled(h.DraftMode != 1);
    // A value outside 1 to 3 becomes 3, "After Draft". A stored 0, for example, would otherwise
    // pick the null slot of PauseOption on the next line.
    if (h.PauseChoice < 1 || h.PauseChoice > 3) h.PauseChoice = 3;
    PauseOption[h.PauseChoice]->setChecked(true);
    onPauseOptionClicked(h.PauseChoice);
    if (!AgentsLoaded) LoadAgents();
    // Lowers the flag that onGeneralManagersClicked raises before its window opens.
    ListState.SkipAgentDisplay = false;
    // An unknown mode becomes 1, the manual draft, before it is used as an index into DraftOption.
    if (h.DraftMode != 1 && h.DraftMode != 2) h.DraftMode = 1;
    DraftOption[h.DraftMode]->setChecked(true);
    // Called directly because setChecked does not emit clicked; it enables the team list or the
    // continue button to suit the mode.
    onDraftOptionClicked(h.DraftMode);
    // In a manual draft the team on the clock survives a child window, but the refilled list has
    // lost its selection. It is selected again and its roster reloaded through onTeamListClicked.
    // A team that is no longer in DraftTeams is simply not selected.
    if (h.DraftMode == 1 && State.DraftTeamOnClock >= 1) {
        const auto it = std::find(DraftTeams.begin(), DraftTeams.end(), State.DraftTeamOnClock);
        if (it != DraftTeams.end()) {
            showTeamOnClock();
            const int index = static_cast<int>(it - DraftTeams.begin());
            TeamList->setCurrentIndex(index);
            onTeamListClicked(index);
        }
    }
}

// Shows the team's city in its home colours. Team 0, meaning nobody on the clock, or a number past
// the table clears the text.
void DraftRoomWindow::showTeamOnClock() {
    if (State.DraftTeamOnClock < 1 ||
        static_cast<std::size_t>(State.DraftTeamOnClock) >= session_.league.Teams.size()) {
        TeamLabel->clear();
        return;
    }
    const core::TeamRecord& t = session_.league.Teams[static_cast<std::size_t>(State.DraftTeamOnClock)];
    TeamLabel->setText(fromRecordText(platform::TrimTrailingSpaces(t.City)));
    QPalette palette = TeamLabel->palette();
    palette.setColor(QPalette::WindowText, platform::qt::toQColor(t.HomeForeColor));
    palette.setColor(QPalette::Window, platform::qt::toQColor(t.HomeBackColor));
    TeamLabel->setPalette(palette);
    // Paints at once instead of waiting for the event loop, so the label does not lag behind the
    // code that follows.
    TeamLabel->repaint();
}

// Fills the player table, setting a salary on the records through the callback, then works out the
// agent values and shows the list. After a read error the message is shown and the remaining steps
// run on the players in memory.
void DraftRoomWindow::LoadAgents() {
    setCursor(Qt::WaitCursor);
    const core::EraTable& era = session_.program.Era;
    try {
        // The season-year repairs stay in memory: opening the room writes no player.
        team::draft::LoadAgents(players(), session_.league.LeagueFolder,
                                [&era](int, core::PlayerRecord& p) { team::draft::SetAgentSalary(p, era); });
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Pelvane Hockey Draft");
    }
    // Worked out after the load, since it is computed from the whole player table.
    State.AgentValue = team::draft::AgentValues(players());
    DisplayAgents();
    AgentsLoaded = true;
    unsetCursor();
}

// Rebuilds the list from the current filters and copies its headings to the header strip. This is
// the common path after a filter change, a pick or a deletion; forceRefresh is passed on by the
// Refresh button.
void DraftRoomWindow::DisplayAgents(bool forceRefresh) {
    // Columns are scaled by the current width over the designed one: 1860 pixels against 1240
    // gives 1.5. A designed width of 0 would divide by zero, so the ratio is then 1.
    const double ratio = InitialDraftW > 0 ? static_cast<double>(width()) / InitialDraftW : 1.0;
    const core::EraTable& era = session_.program.Era;
    const auto repair = [&era](core::PlayerRecord& p) { team::draft::SetSalaryForFreeAgent(p, era); };
    const team::draft::FreeAgentFilters typed = filters();
    // The message is set before the rebuild is tried, so it appears even when the list is left
    // alone and the function returns early.
    FilterRefusalLabel->setText(platform::qt::fromProgramText(team::draft::FilterRefusal(typed)));
    if (!team::draft::DisplayAgents(Grid->grid(), players(), session_.league.Rules.LeagueRules,
                                    team::draft::TakenFilters(typed, session_.program.Settings.SetupData),
                                    ListState, forceRefresh, ratio, repair))
        return;
    State.files.DraftLogHeader.AgentDisplayChoice = 0;
    refreshHeader();
    Grid->refresh();
}

// Copies row 0 of the list with its column widths, so it has to run after a rebuild. The
// background follows the list's heading colour, while the text is white in every case.
void DraftRoomWindow::refreshHeader() {
    const platform::Grid& list = Grid->grid();
    platform::Grid& head = HeaderGrid->grid();
    head.setRows(1);
    head.setCols(list.cols());
    // The single row is made a fixed one so that it takes the heading colours set below.
    head.setFixedRows(1);
    head.setFixedCols(0);
    head.backColorFixed = list.backColorFixed;
    head.foreColorFixed = platform::Rgb(255, 255, 255);
    for (int c = 0; c < list.cols(); ++c) {
        head.setColWidth(c, list.colWidth(c));
        head.setText(0, c, list.text(0, c));
    }
    HeaderGrid->refresh();
}

// The draft code fills the ratings grid and hands back the frame's caption. It is also called with
// slot 0 after a pick, to take the drafted player off the panel.
void DraftRoomWindow::DisplayPlayer() {
    const std::string caption = team::draft::DisplayPlayer(RatingsGrid->grid(), players(), State.SelectedSlot,
                                                           kPanelWidthTwips, kPanelHeightTwips);
    PlayerFrame->setTitle(platform::qt::recordCaption(caption));
    RatingsGrid->refresh();
}

// The row is translated into a player number by SelectAgent, because sorting and filtering mean a
// row says nothing about the position in the player table.
void DraftRoomWindow::onGridClicked(int row) {
    State.SelectedSlot = team::draft::SelectAgent(Grid->grid(), row, players());
    DisplayPlayer();
}

// Sorts the rows already in the grid; no filter is read again and the headings keep their places.
void DraftRoomWindow::onHeaderGridPressed(int col) {
    team::draft::SortByHeading(Grid->grid(), ListState, col);
    Grid->refresh();
}

// The values are given by position, so they must stay in the order TeamLoad expects. The team is
// not set here: onTeamListClicked puts its own into CurrentTeam before loading a roster.
core::TeamLoad DraftRoomWindow::teamLoad() {
    return core::TeamLoad{
        session_.league, session_.program.Era, session_.dice, sides_, 0, 1, gameMonth_, gameDay_, {}};
}

// Callers build the child on their stack and read the files again straight after this call, so a
// RunModal hook must not return before the child is finished.
void DraftRoomWindow::runModal(QDialog& child) {
    if (hooks_.RunModal)
        hooks_.RunModal(child);
    else
        child.exec();
}

// Without programTitle the notice's own text is also the title of the message box.
void DraftRoomWindow::tell(const team::draft::DraftNotice& notice) {
    const QString text = fromRecordText(notice.text);
    dialogs().message(this, text, notice.programTitle ? QString("Pelvane Hockey") : text,
                      notice.critical ? platform::qt::Icon::Critical : platform::qt::Icon::None);
}

// Used for a command whose hook is empty. The command is worked into the sentence, so it has to be
// a phrase that can begin one, such as "The CSV export".
void DraftRoomWindow::notAvailable(const char* command) {
    const QString text = QString(command) + " is not available in this version.";
    dialogs().message(this, text, text);
}

void DraftRoomWindow::onOkClicked() {
    // Clearing the clock and AgentsLoaded means that activating this window again starts with no
    // team chosen and reads the players afresh.
    State.DraftTeamOnClock = 0;
    AgentsLoaded = false;
    // The mode is taken from the buttons before the save, so the file holds what is on the screen.
    State.files.DraftLogHeader.DraftMode = DraftOption[2]->isChecked() ? 2 : 1;
    saveDraftFiles();
    accept();
}

// The save comes first because the order window reads the draft files into this same State when it
// is activated; a pause or mode changed here but not yet saved would be lost. Afterwards
// onActivated reads the files again, which is how order changes closed without Ok are dropped.
void DraftRoomWindow::onModifyDraftOrderClicked() {
    saveDraftFiles();
    core::TeamLoad load = teamLoad();
    DraftOrderDialog order(load, State, this);
    order.onActivated();
    runModal(order);
    onActivated();
    // onActivated does not rebuild the list once the agents are loaded, so it is done here, in
    // case a pick was cancelled in the order window.
    DisplayAgents();
}

// Saves first for the same reason as the order window: the onActivated at the end replaces
// State.files with what is on disk.
void DraftRoomWindow::onGeneralManagersClicked() {
    saveDraftFiles();
    ListState.SkipAgentDisplay = true;
    DraftManagersDialog managers(session_.league, State, this);
    managers.onActivated();
    runModal(managers);
    onActivated();
}

void DraftRoomWindow::onViewClicked() {
    saveDraftFiles();
    // Slot 0 means nobody is selected. The upper bound is tested too, before the number is used as
    // an index.
    if (State.SelectedSlot <= 0 || static_cast<std::size_t>(State.SelectedSlot) >= players().size()) {
        dialogs().message(this, "You must specify a player!");
        return;
    }
    core::PlayerRecord& p = players()[static_cast<std::size_t>(State.SelectedSlot)];
    // The salary is set on the record in the table before the copy is made, so the card and the
    // table agree on it.
    team::draft::SetSalaryForFreeAgent(p, session_.program.Era);
    // The card works on a copy: no spare slot and no scratch file.
    if (hooks_.OpenPlayerCard) hooks_.OpenPlayerCard(this, core::PlayerRecord(p));
    onActivated();
}

// Only selects the suggested player and shows the ratings; the pick itself still needs the Draft
// button. A notice from the draft code ends the command with the selection as it was.
void DraftRoomWindow::onComputerSuggestClicked() {
    if (State.DraftTeamOnClock == 0) {
        dialogs().message(this, "You must specify a team!");
        return;
    }
    core::TeamLoad load = teamLoad();
    if (const auto notice = team::draft::ComputerSuggestPlayer(load, State)) return tell(*notice);
    State.SelectedSlot = State.SuggestedPlayer;
    DisplayPlayer();
}

// Passes forceRefresh as true; the other rebuilds leave it at its default.
void DraftRoomWindow::onRefreshClicked() { DisplayAgents(true); }

void DraftRoomWindow::onViewPrintClicked() {
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    if (!hooks_.ShowReport) return notAvailable("The report viewer");
    // The report lines are made from the grid rather than the player table, so they follow the
    // list as it is filtered and sorted at this moment.
    hooks_.ShowReport(this, team::draft::kFreeAgentReportKind,
                      team::draft::FreeAgentReportLines(Grid->grid()));
}

void DraftRoomWindow::onCsvClicked() {
    if (!hooks_.ExportCsv) return notAvailable("The CSV export");
    // As with the report, the export takes the grid as it now stands.
    hooks_.ExportCsv(this, team::draft::FreeAgentCsvGrid(Grid->grid()));
}

void DraftRoomWindow::onDeleteClicked() {
    if (State.SelectedSlot <= 0 || static_cast<std::size_t>(State.SelectedSlot) >= players().size()) {
        dialogs().message(this, "You must specify a player!");
        return;
    }
    const std::string name =
        platform::TrimSpaces(players()[static_cast<std::size_t>(State.SelectedSlot)].ShortName);
    const QString first = "Delete " + fromRecordText(name) + "?";
    // Two separate confirmations are needed, and anything but Yes to either leaves the player
    // alone.
    if (dialogs().question(this, first, first, platform::qt::Icon::Critical) != platform::qt::Answer::Yes)
        return;
    const QString second = "Please Confirm..Delete " + fromRecordText(name) + "?";
    if (dialogs().question(this, second, second, platform::qt::Icon::Critical) != platform::qt::Answer::Yes)
        return;
    try {
        team::draft::DeleteAgent(players(), session_.league.LeagueFolder, State.SelectedSlot);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Pelvane Hockey Draft");
    }
    // The list is rebuilt after a failed deletion as well, so it shows the player table as it now
    // is.
    DisplayAgents();
}

// Gives the selected player to the team on the clock. The result may carry a notice, a placed
// pick, the outcome of a draft loop, or several of these, and they are handled in that order.
void DraftRoomWindow::onDraftClicked() {
    core::TeamLoad load = teamLoad();
    // Both numbers are copied before the pick, because DraftPlayer works on State and the
    // selection is reset below, while the closing message still needs the original player and
    // team.
    const int player = State.SelectedSlot;
    const int team = State.DraftTeamOnClock;
    team::draft::HumanPickResult result;
    try {
        result = team::draft::DraftPlayer(load, State);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Pelvane Hockey Draft");
        return;
    }
    if (result.notice) tell(*result.notice);
    if (result.loop) afterLoop(*result.loop);
    // Neither a placed pick nor a loop means nothing was drafted: the player stays selected and
    // another team can be tried.
    if (!result.placed && !result.loop) return;
    DisplayAgents();
    // With the slot at 0, DisplayPlayer no longer shows the player who has just been drafted.
    State.SelectedSlot = 0;
    DisplayPlayer();
    // A signing outside a round-by-round draft has no loop to report on: it says who went where.
    if (result.placed && !result.loop) {
        const core::PlayerRecord& p = players()[static_cast<std::size_t>(player)];
        tell({platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + " signed with " +
              team::draft::DraftTeamName(session_.league, team) + "!"});
    }
}

// Runs the draft on from where State stands and lets afterLoop report the stop. If it throws, only
// the message is shown and the list and clock are not refreshed.
void DraftRoomWindow::onContinueClicked() {
    core::TeamLoad load = teamLoad();
    try {
        afterLoop(team::draft::ContinueDraft(load, State));
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Pelvane Hockey Draft");
    }
}

// Brings the window up to date after a draft loop: pick label, team on the clock, Draft button,
// list and, last, the loop's notice.
void DraftRoomWindow::afterLoop(const team::draft::LoopResult& loop) {
    // An empty label from the loop leaves the previous pick text in place.
    if (!loop.pickLabel.empty()) PickLabel->setText(fromRecordText(loop.pickLabel));
    showTeamOnClock();
    // The Draft button works only when the loop stopped for a human's turn; after any other stop
    // it is disabled.
    DraftCommand->setEnabled(loop.stop == team::draft::DraftStop::HumanTurn);
    if (loop.stop == team::draft::DraftStop::DraftComplete) ListState.SkipAgentDisplay = false;
    // The computer's picks leave the list at once, before any message about how the draft stopped.
    DisplayAgents();
    if (loop.notice) tell(*loop.notice);
}

// Puts the chosen team on the clock. A team whose Active is not 1 still goes on the clock, but its
// roster is not loaded.
void DraftRoomWindow::onTeamListClicked(int index) {
    if (index < 0 || index >= static_cast<int>(DraftTeams.size())) return;
    State.DraftTeamOnClock = DraftTeams[static_cast<std::size_t>(index)];
    showTeamOnClock();
    // The team's roster is loaded into game side 1 for the pick.
    if (session_.league.Teams[static_cast<std::size_t>(State.DraftTeamOnClock)].Active == 1) {
        core::TeamLoad load = teamLoad();
        // LoadTeam is told which team to read through this field, so it must be set before the
        // call.
        load.CurrentTeam = State.DraftTeamOnClock;
        core::LoadTeam(load);
    }
}

// Shows the picks of the chosen team without touching the team on the clock; the -1 of an empty
// selection is ignored.
void DraftRoomWindow::onViewPicksListClicked(int index) {
    if (index < 0 || index >= static_cast<int>(DraftTeams.size())) return;
    if (!hooks_.ShowReport) return notAvailable("The report viewer");
    hooks_.ShowReport(this, team::draft::kDraftPicksReportKind,
                      team::draft::DraftPicksReportLines(session_.league, State,
                                                         DraftTeams[static_cast<std::size_t>(index)]));
}

// Mode 1 opens the team list, as the user chooses who picks; mode 2 closes it and enables the
// continue button, as the draft loop then moves the clock. The mode stays in memory until the next
// save of the draft files.
void DraftRoomWindow::onDraftOptionClicked(int k) {
    DraftCommand->setEnabled(true);
    TeamList->setEnabled(k == 1);
    ContinueCommand->setEnabled(k == 2);
    State.files.DraftLogHeader.DraftMode = static_cast<std::uint8_t>(k);
}

void DraftRoomWindow::onPauseOptionClicked(int k) {
    // Kept in memory only; it reaches the file with the next saveDraftFiles, for instance when a
    // child window opens or Ok is pressed.
    State.files.DraftLogHeader.PauseChoice = static_cast<std::uint8_t>(k);
}

void DraftRoomWindow::onOpeningCheckClicked() {
    core::SetupRecord& setup = session_.program.Settings.SetupData;
    // The new value depends on the old one as well as on the tick, because the setting is a choice
    // of opening screen and not a plain yes or no. Unlike the draft mode, it is saved at once
    // through the hook.
    setup.OpeningScreenChoice = static_cast<std::uint8_t>(
        team::draft::StartupChoiceAfter(setup.OpeningScreenChoice, OpeningCheck->isChecked()));
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void DraftRoomWindow::onDeletePartialPlayersClicked() {
    const QString text =
        "Delete all partial season player records for players who played with multiple teams?";
    if (dialogs().question(this, text, text) != platform::qt::Answer::Yes) return;
    try {
        // The records to remove are found from the player table as it is at this moment, after the
        // user has agreed, and are then passed to the deletion.
        team::draft::DeletePartialPlayers(players(), session_.league.LeagueFolder,
                                          team::draft::PartialPlayerRecords(players()));
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Pelvane Hockey Draft");
    }
    DisplayAgents();
}

void DraftRoomWindow::onSetDraftEligibiltyChosen() {
    ShowDraftEligibility(session_.league, this);
    // The player table stays loaded; only the list is rebuilt, so that it takes account of changes
    // made in the eligibility window.
    DisplayAgents();
}

}  // namespace team::ui

/*
 * Shows the active league as a board of team slots and starts the work on its teams, rules,
 * schedule and games. BuildTeamList is the one path that redraws: it takes everything from the
 * session, so a command changes the session or its files first and then calls it, often through
 * teamsChanged. A press on the board goes through the event filter to CurrentTeam, which the slot
 * menu's commands read later. Other windows are reached through hooks the owner supplies, and an
 * unset hook gives a message or is skipped. Name and heading boxes write into the league rules as
 * their text changes.
 */
#include "tools/ui/LeagueOrganiserWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/league/DataFolders.h"
#include "core/league/LeagueLogo.h"
#include "core/league/LeagueRules.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/TeamFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "tools/organiser/TeamSlotCommands.h"
#include "tools/season/ReleaseAllPlayers.h"
#include "tools/ui/CreateTeamsDialog.h"
#include "tools/ui/DeleteTeamsDialog.h"
#include "tools/ui/ImportTeamsDialog.h"
#include "tools/ui/MoveTeamsDialog.h"
#include "tools/ui/OrganiserText.h"

namespace tools::ui {

namespace {

constexpr int kOpeningChoiceOrganiser = 2;
constexpr int kLeagueNameMinimum = 3;
constexpr int kTwipsPerPixel = 15;
constexpr int kBoardMargin = 40;  // pixels of frame and scroll area beside the board
// A logo picture is square, a little taller than the league name box; half a picture apart
// from the box on either side.
constexpr double kLogoToNameHeight = 1.2;
constexpr double kLogoGap = 0.5;
constexpr int kDivisionNameLength = 15;

QString q(const std::string& s) { return organiserText(s); }

void tell(QWidget* parent, const std::string& text, const std::string& title = {}) {
    platform::qt::dialogs().message(parent, q(text), q(title));
}

}  // namespace

LeagueOrganiserWindow::LeagueOrganiserWindow(core::Session& session, OrganiserHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HkRosters2021");
    setWindowTitle("Team Rosters");
    auto* layout = new QVBoxLayout(this);
    buildMenus();
    layout->setMenuBar(MenuBar);

    MainLeagueNameText = new QLineEdit(this);
    MainLeagueNameText->setObjectName("MainLeagueNameText");
    MainLeagueNameText->setAlignment(Qt::AlignCenter);
    QFont big = MainLeagueNameText->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    MainLeagueNameText->setFont(big);
    // The logos stand left and right of the name; hidden, they leave the name the whole width.
    nameRow_ = new QHBoxLayout;
    nameRow_->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < LeagueLogoImage.size(); ++i) {
        LeagueLogoImage[i] = new QLabel(this);
        LeagueLogoImage[i]->setObjectName(QString("LeagueLogoImage%1").arg(i));
        LeagueLogoImage[i]->setAlignment(Qt::AlignCenter);
        LeagueLogoImage[i]->hide();
    }
    nameRow_->addWidget(LeagueLogoImage[0], 0, Qt::AlignTop);
    nameRow_->addWidget(MainLeagueNameText, 1, Qt::AlignTop);
    nameRow_->addWidget(LeagueLogoImage[1], 0, Qt::AlignTop);
    layout->addLayout(nameRow_);
    connect(MainLeagueNameText, &QLineEdit::textChanged, this, [this](const QString& text) {
        // setText fires this as well, so a name or year that BuildTeamList puts into the box is
        // stored and saved like a typed one. While loading_ is set the name still goes to memory,
        // but no file is written.
        session_.league.Rules.LeagueRules.LeagueName = platform::TrimSpaces(organiserRecordText(text));
        if (!loading_) saveRules();
    });

    TeamBoard = new platform::qt::LabelCanvas(this);
    TeamBoard->setObjectName("LeagueFrame");
    TeamBoard->setBackgroundColor(platform::colours::ButtonFace);
    TeamBoard->installEventFilter(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(TeamBoard);
    scroll->setWidgetResizable(false);
    layout->addWidget(scroll, 1);
    // The headings are text boxes over the board, so a division is renamed where it stands.
    for (int d = 1; d <= kBoardDivisions; ++d) {
        QLineEdit* heading = new QLineEdit(TeamBoard);
        heading->setObjectName(QString("DivLabel%1").arg(d));
        // QLineEdit cuts text set by the program too: a name of 20 characters shown here goes back
        // into the rules as its first 15.
        heading->setMaxLength(kDivisionNameLength);
        heading->setAlignment(Qt::AlignCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->hide();
        // Indexed by the division number itself, from 1, which is also the number the handler
        // receives.
        DivLabel[static_cast<std::size_t>(d)] = heading;
        connect(heading, &QLineEdit::textChanged, this, [this, d] { onDivLabelChanged(d); });
    }

    auto* controls = new QHBoxLayout;
    DivisionSetFrame = new QGroupBox("Div: 1-6", this);
    auto* pages = new QHBoxLayout(DivisionSetFrame);
    for (int i = 1; i <= 2; ++i) {
        DivisionCommand[static_cast<std::size_t>(i)] = new QPushButton(i == 1 ? "<" : ">", DivisionSetFrame);
        pages->addWidget(DivisionCommand[static_cast<std::size_t>(i)]);
        connect(DivisionCommand[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { onDivisionClicked(i); });
    }
    controls->addWidget(DivisionSetFrame);
    DisplayOpenSlotsCheck = new QCheckBox("Display Open Slots", this);
    OpeningCheck = new QCheckBox("Opening Screen", this);
    controls->addWidget(DisplayOpenSlotsCheck);
    controls->addWidget(OpeningCheck);
    controls->addWidget(new QLabel("Recent", this));
    RecentList = new QComboBox(this);
    RecentList->setMinimumContentsLength(24);
    controls->addWidget(RecentList, 1);
    auto button = [&](QPushButton*& b, const char* caption, void (LeagueOrganiserWindow::*handler)()) {
        b = new QPushButton(caption, this);
        // QDialog would otherwise make the button a candidate for the Enter key, which the user
        // may press after typing a name.
        b->setAutoDefault(false);
        controls->addWidget(b);
        connect(b, &QPushButton::clicked, this, handler);
    };
    button(ExhibitionCommand, "Exhibition", &LeagueOrganiserWindow::onExhibitionClicked);
    button(PlayCommand, "Play", &LeagueOrganiserWindow::onPlayClicked);
    button(ScheduleCommand, "Schedule", &LeagueOrganiserWindow::onScheduleClicked);
    LeagueResetCommand = new QPushButton("Tools", this);
    RulesCommand = new QPushButton("Rules", this);
    for (QPushButton* b : {LeagueResetCommand, RulesCommand}) {
        b->setAutoDefault(false);
        controls->addWidget(b);
    }
    connect(LeagueResetCommand, &QPushButton::clicked, this,
            [this] { openWindow(OrganiserWindow::LeagueTools, "Tools"); });
    connect(RulesCommand, &QPushButton::clicked, this,
            [this] { openWindow(OrganiserWindow::LeagueRules, "Rules"); });
    button(FreeAgentsCommand, "Free Agents", &LeagueOrganiserWindow::onFreeAgentsChosen);
    button(ExitCommand, "Exit", &LeagueOrganiserWindow::onExitClicked);
    layout->addLayout(controls);

    // Loading: the stored choice sets the box without drawing the board twice.
    loading_ = true;
    DivisionPage = ClampDivisionPage(session_.league.Rules.LeagueRules.DivisionPage);
    DisplayOpenSlotsCheck->setChecked(session_.program.Settings.SetupData.OrganiserOpenSlots == 1);
    loading_ = false;
    // Connected after the box has its stored state, so setting that state neither saves the setup
    // nor draws the board.
    connect(DisplayOpenSlotsCheck, &QCheckBox::toggled, this, [this](bool on) {
        session_.program.Settings.SetupData.OrganiserOpenSlots = on ? 1 : 0;
        if (hooks_.SaveSetup) hooks_.SaveSetup();
        BuildTeamList();
    });
    connect(OpeningCheck, &QCheckBox::toggled, this, [this](bool on) {
        auto& choice = session_.program.Settings.SetupData.OpeningScreenChoice;
        // Ticking stores the organiser's value and unticking clears it only if it was the choice.
        // With choice 2, unticking gives 0; with choice 1, unticking changes nothing and returns
        // before the save, so another opening screen is not lost.
        if (on && choice != kOpeningChoiceOrganiser) {
            choice = kOpeningChoiceOrganiser;
        } else if (!on && choice == kOpeningChoiceOrganiser) {
            choice = 0;
        } else {
            return;
        }
        if (hooks_.SaveSetup) hooks_.SaveSetup();
    });
    // activated reports only the user's own choice; refilling the list in BuildTeamList therefore
    // does not switch leagues.
    connect(RecentList, qOverload<int>(&QComboBox::activated), this,
            &LeagueOrganiserWindow::onRecentListClicked);
    resize(OrganiserWindowSize(QSize(kOrganiserDesignedWidth, kOrganiserDesignedHeight)));
    // Qt holds back the resize event of a hidden window until it is shown, so the first board is
    // built here. It must come last, since it uses the boxes and lists created above.
    BuildTeamList();
}

// The height is a fixed share of the screen area and the width follows the designed proportions,
// cut to the area. A design of 1000 by 500 and a height of 900 give a width of 1800, which becomes
// 1600 on an area 1600 wide; the height stays 900. The test for empty sizes also prevents a
// division by zero.
QSize OrganiserWindowSize(QSize designed, const QRect& area) {
    if (designed.isEmpty() || area.isEmpty()) return designed;
    const int height = qRound(kOrganiserHeightShare * area.height());
    const int width = qRound(double(designed.width()) / designed.height() * height);
    return {std::min(width, area.width()), height};
}

QSize OrganiserWindowSize(QSize designed) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? OrganiserWindowSize(designed, screen->availableGeometry()) : designed;
}

// The columns depend on the window's width, so each resize lays the board out anew. It also reads
// the address book again, which is why a read failure is only noted there and not shown.
void LeagueOrganiserWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    BuildTeamList();
}

void LeagueOrganiserWindow::buildMenus() {
    MenuBar = new QMenuBar(this);
    auto item = [this](QMenu* menu, const char* caption, void (LeagueOrganiserWindow::*handler)()) {
        connect(menu->addAction(caption), &QAction::triggered, this, handler);
    };
    QMenu* teams = MenuBar->addMenu("Teams");
    item(teams, "Modify Teams", &LeagueOrganiserWindow::onModifyTeamsChosen);
    item(teams, "Create New Teams", &LeagueOrganiserWindow::onCreateNewTeamsChosen);
    item(teams, "Import Teams", &LeagueOrganiserWindow::onImportTeamsChosen);
    item(teams, "Move Teams", &LeagueOrganiserWindow::onMoveTeamsChosen);
    item(teams, "Delete Teams", &LeagueOrganiserWindow::onDeleteTeamsChosen);
    QMenu* league = MenuBar->addMenu("League");
    item(league, "Create New Blank League", &LeagueOrganiserWindow::onCreateNewBlankLeagueClicked);
    item(league, "Create New Draft League", &LeagueOrganiserWindow::onCreateNewDraftLeagueChosen);
    QMenu* players = MenuBar->addMenu("Players");
    item(players, "Database", &LeagueOrganiserWindow::onDatabaseChosen);
    item(players, "Leaders", &LeagueOrganiserWindow::onLeadersChosen);
    item(players, "Free Agents", &LeagueOrganiserWindow::onFreeAgentsChosen);
    item(players, "Release All Players", &LeagueOrganiserWindow::onReleaseAllPlayersChosen);

    // Not part of the menu bar: a right click on a slot pops it up, and its commands act on
    // CurrentTeam.
    SingleTeamMenu = new QMenu("Single Team", this);
    item(SingleTeamMenu, "Open", &LeagueOrganiserWindow::onSingleTeamOpenClicked);
    item(SingleTeamMenu, "Create", &LeagueOrganiserWindow::onSingleTeamCreateClicked);
    item(SingleTeamMenu, "Import", &LeagueOrganiserWindow::onSingleTeamImportClicked);
    item(SingleTeamMenu, "Move", &LeagueOrganiserWindow::onSingleTeamMoveClicked);
    item(SingleTeamMenu, "Delete", &LeagueOrganiserWindow::onSingleTeamDeleteClicked);
}

bool LeagueOrganiserWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TeamBoard && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int i = TeamBoard->itemAt(mouse->position().toPoint());
        // The item's id is the slot index used with slotTeams_, not its position in the canvas
        // list. Anything without a positive id is no slot.
        const int id = i >= 0 ? TeamBoard->items()[static_cast<std::size_t>(i)].id : -1;
        if (id > 0) onTeamLabelPressed(id, mouse->button(), mouse->globalPosition().toPoint());
        // Presses on the board end here, including those that miss a slot. The heading boxes are
        // widgets of their own and get their presses directly.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LeagueOrganiserWindow::onActivated() {
    // Setting the box would otherwise run its toggled handler, which can write the setup record.
    const QSignalBlocker block(OpeningCheck);
    OpeningCheck->setChecked(session_.program.Settings.SetupData.OpeningScreenChoice ==
                             kOpeningChoiceOrganiser);
    // The board may show other teams after another window was open, so no slot stays chosen.
    CurrentTeam = 0;
    BuildTeamList();  // reads the address book too
    reportAddressBookFailure();
    auto& shown = session_.program.Settings.SetupData.OrganiserValue;
    // The tip appears once per edition: the year is stored before the message opens, so activating
    // the window again while it is up shows no second one. Without a SaveSetup hook this is
    // remembered in memory only.
    if (shown != core::EditionYear) {
        shown = static_cast<std::int16_t>(core::EditionYear);
        if (hooks_.SaveSetup) hooks_.SaveSetup();
        tell(this, kOrganiserTip, "Did You Know?");
    }
}

// Redraws the whole window from the session: slots, headings, address book, name, recent list and
// logo. slotTeams_ is replaced together with the board, because a press is translated through it
// and must match what is drawn.
void LeagueOrganiserWindow::BuildTeamList() {
    core::League& league = session_.league;
    // The slots index into this table by team number, so it has its full size before the board is
    // worked out; a larger table is left as it is.
    if (league.Teams.size() < core::kTeamTableSize) league.Teams.resize(core::kTeamTableSize);
    DivisionPage = ClampDivisionPage(DivisionPage);
    // The board spreads over the width the window gives it (twips at 15 to a pixel).
    BoardGeometry geometry;
    // A window 1000 pixels wide gives (1000 - 40) * 15 = 14400 twips. The geometry's own width is
    // the lower limit, and a narrower window scrolls.
    geometry.frameWidth = std::max(geometry.frameWidth, (width() - kBoardMargin) * kTwipsPerPixel);
    board_ = tools::BuildTeamList(league, DivisionPage, DisplayOpenSlotsCheck->isChecked(), geometry);
    slotTeams_ = board_.SlotTeams();
    DivisionSetFrame->setTitle(q(board_.pageCaption));
    TeamBoard->setItems(BoardLabelItems(board_, geometry));
    // expandedTo takes the larger value for each side, so the canvas fills the frame's width
    // (14400 / 15 = 960 pixels) and is at least 200 high, yet grows with its contents.
    TeamBoard->resize(TeamBoard->sizeHint().expandedTo(QSize(geometry.frameWidth / kTwipsPerPixel, 200)));
    TeamBoard->update();
    placeHeadings(geometry);
    loadAddressBook();

    // A name too short to tell leagues apart becomes the league year.
    std::string name = platform::TrimSpaces(league.Rules.LeagueRules.LeagueName);
    // "AB" in a league whose team 1 has season year 1998 becomes "1998"; "ABC" stays.
    if (name.size() < static_cast<std::size_t>(kLeagueNameMinimum) && league.Teams.size() > 1)
        name = std::to_string(league.Teams[1].SeasonYear);
    // Compared first because setText moves the cursor to the end, even when the text is the same.
    // A different text runs the name handler and so reaches the rules file.
    if (MainLeagueNameText->text() != q(name)) MainLeagueNameText->setText(q(name));

    const QSignalBlocker block(RecentList);
    RecentList->clear();
    for (const std::string& folder : core::RecentLeagueChoices(session_.program.Folders))
        RecentList->addItem(q(RecentListItem(folder)), q(folder));
    // The first folder is selected, or nothing if the list is empty.
    RecentList->setCurrentIndex(RecentList->count() > 0 ? 0 : -1);
    DisplayLeagueLogo();
}

void LeagueOrganiserWindow::placeHeadings(const BoardGeometry& geometry) {
    // Hidden first, because the page may have changed: only the divisions that have a column on
    // the board come back. The hidden boxes keep their text.
    for (int d = 1; d <= kBoardDivisions; ++d) DivLabel[static_cast<std::size_t>(d)]->hide();
    for (const BoardColumn& column : board_.columns) {
        QLineEdit* heading = DivLabel[static_cast<std::size_t>(column.division)];
        const platform::LabelItem cell = BoardHeadingCell(board_, column, geometry);
        heading->setGeometry(TeamBoard->itemRect(cell));
        // Filling the box is a change like typing: the division takes the text (trimmed). A box
        // that already reads the name keeps what the user is typing into it.
        if (platform::TrimSpaces(organiserRecordText(heading->text())) != cell.text)
            heading->setText(q(cell.text));
        heading->show();
    }
}

// Headings count from 1 and the stored names from 0, so heading 7 writes entry 6.
void LeagueOrganiserWindow::onDivLabelChanged(int index) {
    if (index < 1 || index > kBoardDivisions) return;
    // In memory only: the rules file gets it with the next rules save (a page change, a league
    // name change, "Exit").
    session_.league.Rules.LeagueRules.DivisionNames[static_cast<std::size_t>(index - 1)] =
        platform::TrimSpaces(organiserRecordText(DivLabel[static_cast<std::size_t>(index)]->text()));
}

void LeagueOrganiserWindow::DisplayLeagueLogo() {
    // The size hint depends on the font and not on the window, so the logos keep their size when
    // the window grows. A hint of 40 pixels gives pictures of 48 and a gap of 24.
    const int side = static_cast<int>(kLogoToNameHeight * MainLeagueNameText->sizeHint().height());
    for (QLabel* image : LeagueLogoImage) {
        image->clear();
        image->setFixedSize(side, side);
    }
    nameRow_->setSpacing(static_cast<int>(kLogoGap * side));
    const auto file = core::LeagueLogoFile(session_.program.Folders.LogoFolder,
                                           session_.league.Rules.LeagueRules.LeagueLogoFile);
    QPixmap logo;
    // A missing file or one that is no picture leaves both places hidden.
    if (!file || !logo.load(QFile::decodeName(file->c_str()))) {
        for (QLabel* image : LeagueLogoImage) image->hide();
        return;
    }
    // The longer side fills the square: a picture of 200 by 100 becomes 48 by 24 in a 48-pixel
    // label, which centres it.
    logo = logo.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (QLabel* image : LeagueLogoImage) {
        image->setPixmap(logo);
        image->show();
    }
}

// addressBookFolder_ says which league the book in memory was read from. It is emptied first and
// set only after a successful read, so after a failure onExitClicked finds it empty and does not
// write the old book over the file. The error is kept for reportAddressBookFailure, as this runs
// with every redraw.
void LeagueOrganiserWindow::loadAddressBook() {
    addressBookFolder_.clear();
    addressBookError_.clear();
    if (session_.league.LeagueFolder.empty()) return;
    try {
        addressBook_ = core::LoadAddressBook(session_.league.LeagueFolder);
        addressBookFolder_ = session_.league.LeagueFolder;
    } catch (const std::exception& e) {
        addressBookError_ = e.what();
    }
}

void LeagueOrganiserWindow::reportAddressBookFailure() {
    if (!addressBookError_.empty()) tell(this, addressBookError_, "Address Book");
}

void LeagueOrganiserWindow::onTeamLabelPressed(int index, Qt::MouseButton button, const QPoint& at) {
    // With slotTeams_ {0, 5, 9}, index 2 chooses team 9 and index 3 chooses 0, no team. This must
    // be set before the menu opens: popup returns at once, and the chosen command reads
    // CurrentTeam afterwards.
    CurrentTeam = index >= 1 && index < static_cast<int>(slotTeams_.size())
                      ? slotTeams_[static_cast<std::size_t>(index)]
                      : 0;
    if (button == Qt::LeftButton)
        OpenRoster();
    else if (button == Qt::RightButton)
        SingleTeamMenu->popup(at);
}

void LeagueOrganiserWindow::OpenRoster() {
    // The slot rules decide whether there is a roster to open; any refusal gives the same hint to
    // pick a team, whatever its own text says.
    if (!SlotMenuRefusal(session_.league.Teams, CurrentTeam, SlotItem::Open).empty()) {
        platform::qt::dialogs().beep();
        tell(this, kHighlightTeam, kHighlightTeamTitle);
        return;
    }
    if (hooks_.OpenRoster)
        hooks_.OpenRoster(CurrentTeam);
    else
        openWindow(OrganiserWindow::Roster, "Rosters");
    // Needed for the OpenRoster hook, which does not pass through openWindow and its refresh.
    onActivated();
}

void LeagueOrganiserWindow::onSingleTeamOpenClicked() {
    // The slot menu's "Open" opens the roster as a left click does.
    OpenRoster();
}

void LeagueOrganiserWindow::onSingleTeamCreateClicked() {
    const std::string refusal = SlotMenuRefusal(session_.league.Teams, CurrentTeam, SlotItem::Create);
    // Without a chosen slot the command ends silently; a refused slot gets its reason. The number
    // is tested too, as it is used as the slot to fill.
    if (CurrentTeam < 1 || !refusal.empty()) {
        if (!refusal.empty()) tell(this, refusal);
        return;
    }
    try {
        CreateSlotTeam(session_.league, CurrentTeam, core::EditionYear,
                       core::EraShotsFrom(session_.program.Era));
    } catch (const std::exception& e) {
        tell(this, e.what(), "Create");
    }
    // Runs after a failure as well, so the board shows whatever state the league was left in.
    teamsChanged();
    CurrentTeam = 0;
}

void LeagueOrganiserWindow::onSingleTeamImportClicked() {
    const std::string refusal = SlotMenuRefusal(session_.league.Teams, CurrentTeam, SlotItem::Import);
    if (CurrentTeam < 1 || !refusal.empty()) {
        if (!refusal.empty()) tell(this, refusal);
        return;
    }
    // A slot number above 0 puts the dialog into its one-team form. It does not fill itself when
    // shown, hence the call to onActivated before exec.
    ImportTeamsDialog window(session_, CurrentTeam, this);
    window.onActivated();
    window.exec();
    CurrentTeam = 0;
    teamsChanged();
}

void LeagueOrganiserWindow::onSingleTeamMoveClicked() {
    const std::string refusal = SlotMenuRefusal(session_.league.Teams, CurrentTeam, SlotItem::Move);
    if (!refusal.empty()) {
        tell(this, refusal);
        return;
    }
    MoveTeamsDialog window(session_, CurrentTeam, this);
    window.exec();
    CurrentTeam = 0;
    teamsChanged();
}

void LeagueOrganiserWindow::onSingleTeamDeleteClicked() {
    const std::string refusal = SlotMenuRefusal(session_.league.Teams, CurrentTeam, SlotItem::Delete);
    if (!refusal.empty()) {
        tell(this, refusal);
        return;
    }
    // Read before the deletion, while the record still holds the team's name.
    const std::string name =
        platform::TrimSpaces(session_.league.Teams[static_cast<std::size_t>(CurrentTeam)].City);
    // Both questions need a Yes; the first other answer leaves the team untouched.
    for (const std::string& question : {"Delete " + name + "?", "Please Confirm! Delete " + name + "?"}) {
        const QString text = q(question);
        if (platform::qt::dialogs().question(this, text, text, platform::qt::Icon::Critical) !=
            platform::qt::Answer::Yes)
            return;
    }
    try {
        DeleteTeam(session_.league, CurrentTeam, core::EraShotsFrom(session_.program.Era));
    } catch (const std::exception& e) {
        tell(this, e.what(), "Delete");
    }
    teamsChanged();
}

void LeagueOrganiserWindow::onModifyTeamsChosen() {
    openWindow(OrganiserWindow::TeamEditor, "Modify Teams");
    BuildTeamList();
}

void LeagueOrganiserWindow::onCreateNewTeamsChosen() {
    const std::string refusal = TeamsMenuRefusal(session_.league.Teams, TeamsCommand::Create);
    // tell returns nothing, so returning its call shows the reason and leaves in one statement.
    if (!refusal.empty()) return tell(this, refusal);
    CreateTeamsDialog window(session_, DivisionPage, this);
    window.exec();
    teamsChanged();
}

void LeagueOrganiserWindow::onImportTeamsChosen() {
    const std::string refusal = TeamsMenuRefusal(session_.league.Teams, TeamsCommand::Import);
    if (!refusal.empty()) return tell(this, refusal);
    ImportTeamsDialog window(session_, 0, this);
    // The dialog calls this from its own exec, after an import that placed a team, so the captured
    // window still exists. The move window is a child of the import dialog and closes before the
    // user gets back to it; the organiser redraws once both are done.
    window.OpenMoveWindow = [this, &window] {
        MoveTeamsDialog move(session_, 0, &window);
        move.exec();
    };
    window.onActivated();
    window.exec();
    teamsChanged();
}

void LeagueOrganiserWindow::onMoveTeamsChosen() {
    const std::string refusal = TeamsMenuRefusal(session_.league.Teams, TeamsCommand::Move);
    if (!refusal.empty()) return tell(this, refusal);
    MoveTeamsDialog window(session_, 0, this);
    window.exec();
    teamsChanged();
}

void LeagueOrganiserWindow::onDeleteTeamsChosen() {
    const std::string refusal = TeamsMenuRefusal(session_.league.Teams, TeamsCommand::Delete);
    if (!refusal.empty()) return tell(this, refusal);
    DeleteTeamsDialog window(session_, this);
    window.onActivated();
    window.exec();
    teamsChanged();
}

void LeagueOrganiserWindow::onCreateNewBlankLeagueClicked() {
    // The result is not needed: openWindow has reported a missing hook itself, and the board is
    // redrawn either way.
    openWindow(OrganiserWindow::BlankLeague, "Create New Blank League");
    BuildTeamList();
}

void LeagueOrganiserWindow::onCreateNewDraftLeagueChosen() {
    openWindow(OrganiserWindow::NewDraftLeague, "Create New Draft League");
    teamsChanged();
}

void LeagueOrganiserWindow::onDatabaseChosen() {
    // The command hook has the first say. Only when it is unset or returns false is the database
    // opened as a window.
    if (hooks_.Run && hooks_.Run(OrganiserCommand::Database)) return BuildTeamList();
    openWindow(OrganiserWindow::PlayerDatabase, "Database");
}

void LeagueOrganiserWindow::onLeadersChosen() {
    // The boards are filled before the window that shows them opens.
    if (hooks_.FillLeaderBoards) hooks_.FillLeaderBoards();
    openWindow(OrganiserWindow::Leaders, "Leaders");
}

void LeagueOrganiserWindow::onFreeAgentsChosen() {
    openWindow(OrganiserWindow::DraftRoom, "Free Agents");
    BuildTeamList();
}

void LeagueOrganiserWindow::onReleaseAllPlayersChosen() {
    // Every roster, the draft register and the draft log: asked twice, as the other
    // destructive commands are.
    for (const char* question : {"Release all players", "Please confirm. Release all players"}) {
        if (platform::qt::dialogs().question(this, question, question, platform::qt::Icon::Critical) !=
            platform::qt::Answer::Yes)
            return;
    }
    std::string error;
    if (!ReleaseAllPlayers(session_.league, session_.program.Era, session_.dice, error))
        tell(this, error, "Release All Players");
    // The teams, plans and tables are loaded from the league folder after a failed release too, so
    // that memory follows the files and not a half-finished change.
    try {
        core::LoadTeamsAndGamePlans(session_.league.LeagueFolder, session_.league.Teams,
                                    session_.league.Plans, session_.league.TeamTables,
                                    core::EraShotsFrom(session_.program.Era));
    } catch (const std::exception& e) {
        tell(this, e.what(), "Release All Players");
    }
    teamsChanged();
}

void LeagueOrganiserWindow::onExhibitionClicked() {
    // Hidden before the command runs, so the organiser does not stand in front of the exhibition
    // game.
    hide();
    if (!hooks_.Run || !hooks_.Run(OrganiserCommand::ExhibitionGame))
        tell(this, "Exhibition is not available");
}

void LeagueOrganiserWindow::onPlayClicked() {
    if (!hooks_.Run || !hooks_.Run(OrganiserCommand::ScheduledLeagueGame))
        tell(this, "Play is not available");
    teamsChanged();
}

// A league counts as started when an active team has any result: a record of 0-0-1 is enough,
// while results left in an inactive slot do not count. The loop stops at the team limit or the end
// of the table, whichever comes first.
void LeagueOrganiserWindow::onScheduleClicked() {
    bool played = false;
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(session_.league.Teams.size()); ++t) {
        const core::TeamRecord& team = session_.league.Teams[static_cast<std::size_t>(t)];
        if (team.Active == 1 &&
            team.ReplayWins + team.ReplayLosses + team.ReplayTies + team.ReplayOvertimeLosses > 0)
            played = true;
    }
    if (played) {
        const QString text = "Warning: Games have already been played! Continue?";
        if (platform::qt::dialogs().question(this, text, text, platform::qt::Icon::Critical) !=
            platform::qt::Answer::Yes)
            return;
    }
    openWindow(OrganiserWindow::ScheduleEditor, "Schedule");
    BuildTeamList();
}

void LeagueOrganiserWindow::onDivisionClicked(int index) {
    // Button 1 steps back and button 2 forward. The step is clamped before the page is used or
    // narrowed to one byte for the rules.
    DivisionPage = ClampDivisionPage(DivisionPage + (index == 1 ? -1 : 1));
    // The league keeps its page, and the save brings the renamed divisions to the file too.
    session_.league.Rules.LeagueRules.DivisionPage = static_cast<std::uint8_t>(DivisionPage);
    saveRules();
    BuildTeamList();
}

void LeagueOrganiserWindow::onRecentListClicked(int index) {
    if (index < 0) return;
    // The visible entry is a display form; the folder itself travels as item data.
    const std::string folder = organiserRecordText(RecentList->itemData(index).toString());
    const core::LeagueSwitchResult result =
        core::SwitchActiveLeague(session_, folder, core::RecentShift::FirstNineteen);
    // A league that is not available gives one critical message, with the same text as its title;
    // otherwise the notes of the switch are shown one after another.
    if (!result.NotAvailable.empty()) {
        platform::qt::dialogs().message(this, q(result.NotAvailable), q(result.NotAvailable),
                                        platform::qt::Icon::Critical);
    } else {
        for (const std::string& m : result.messages) tell(this, m);
    }
    // Called after a refused switch too; the redraw then puts the recent list back to its first
    // entry.
    if (hooks_.LeagueChanged) hooks_.LeagueChanged();
    BuildTeamList();
    reportAddressBookFailure();
}

void LeagueOrganiserWindow::onExitClicked() {
    // Only a book read from the active league goes back to it.
    if (!addressBookFolder_.empty() && addressBookFolder_ == session_.league.LeagueFolder) {
        try {
            core::SaveAddressBook(addressBookFolder_, addressBook_);
        } catch (const std::exception& e) {
            tell(this, e.what(), "Address Book");
        }
    }
    // This save also carries the division names that were typed since the last one and are so far
    // only in memory.
    saveRules();
    if (hooks_.LeagueChanged) hooks_.LeagueChanged();
    hide();
}

// True means the window was opened and the organiser has refreshed itself. A hook that returns
// false gives no message here; only a hook that is not set does.
bool LeagueOrganiserWindow::openWindow(OrganiserWindow window, const std::string& caption) {
    // Back from a window it opened, the organiser is active again: the board and the address
    // book are read afresh, so "Exit" never writes back a book the other window changed.
    if (hooks_.OpenWindow && hooks_.OpenWindow(window, caption)) {
        onActivated();
        return true;
    }
    if (!hooks_.OpenWindow) tell(this, caption + " is not available");
    return false;
}

// The owner is told before the redraw, so the board already shows anything its hook changes in the
// session.
void LeagueOrganiserWindow::teamsChanged() {
    if (hooks_.LeagueChanged) hooks_.LeagueChanged();
    BuildTeamList();
}

void LeagueOrganiserWindow::saveRules() {
    // Without a league folder there is no place to write to, and the rules stay in memory. A
    // failed write is reported here and not passed on, because callers are signal handlers and
    // exceptions must not run through Qt's event loop.
    if (session_.league.LeagueFolder.empty()) return;
    try {
        core::SaveLeagueRules(session_.league.LeagueFolder, session_.league.Rules.LeagueRules);
    } catch (const std::exception& e) {
        tell(this, e.what(), "Rules");
    }
}

}  // namespace tools::ui

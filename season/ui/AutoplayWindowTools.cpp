// The autoplay window's Tools menu (every game's coaches at once, the speed of computer games)
// and the options of its left column: the team lists, the deselect list, the ticker, the record
// choice and the opening screen; and the side tab kept from one opening to the next.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <exception>

#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "season/ScheduleEditing.h"
#include "season/ui/AutoplayWindow.h"

namespace season::ui {

namespace {

using platform::qt::dialogs;
using platform::qt::Icon;

// The setup's start-up window choice that names this window; the other windows use their own.
constexpr std::uint8_t kAutoplayStartWindow = 1;

}  // namespace

void AutoplayWindow::buildTeamListsAndOptions(QGroupBox* frame, QBoxLayout* left) {
    playAllGamesForLabel = new QLabel("Play All Games For:", frame);
    playAllGamesForLabel->setObjectName("Label1");
    QFont heading = playAllGamesForLabel->font();
    heading.setBold(true);
    playAllGamesForLabel->setFont(heading);
    left->addWidget(playAllGamesForLabel);
    // Each list under its label; the lists are as wide as the column.
    auto* lists = new QGridLayout;
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setVerticalSpacing(1);
    auto* selectLabel = new QLabel("Select All Games For:", frame);
    selectLabel->setObjectName("Label2");
    SelectTeamList = new QComboBox(frame);
    SelectTeamList->setObjectName("SelectTeamList");
    auto* unselectLabel = new QLabel("Deselect All Games For:", frame);
    unselectLabel->setObjectName("Label3");
    UnselectTeamList = new QComboBox(frame);
    UnselectTeamList->setObjectName("UnselectTeamList");
    lists->addWidget(selectLabel, 0, 0);
    lists->addWidget(SelectTeamList, 1, 0);
    lists->addWidget(unselectLabel, 2, 0);
    lists->addWidget(UnselectTeamList, 3, 0);
    left->addLayout(lists);

    deselectFrame = new QGroupBox("Deselect", frame);
    deselectFrame->setObjectName("Frame2");
    deselectList = new QListWidget(deselectFrame);
    deselectList->setObjectName("UnselectList");
    for (const char* entry : {"This Day", "This Month", "All Games"}) deselectList->addItem(entry);
    deselectList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    deselectList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its three entries seen whole, nothing more.
    deselectList->setFixedHeight(3 * deselectList->sizeHintForRow(0) + 2 * deselectList->frameWidth());
    auto* deselect = new QVBoxLayout(deselectFrame);
    deselect->setContentsMargins(4, 2, 4, 4);
    deselect->addWidget(deselectList);
    left->addWidget(deselectFrame);

    TickerCheck = new QCheckBox("Ticker (Hide Scores)", frame);
    TickerCheck->setObjectName("TickerCheck");
    openingScreenCheck = new QCheckBox("Opening Screen", frame);
    openingScreenCheck->setObjectName("OpeningCheck");
    openingScreenCheck->setToolTip(" Display this screen when starting the program. ");
    recordFrame = new QGroupBox("Record", frame);
    recordFrame->setObjectName("StandingsFrame");
    auto* record = new QHBoxLayout(recordFrame);
    record->setContentsMargins(4, 2, 4, 2);
    const char* records[] = {"Total Record", "Conference"};
    for (std::size_t i = 0; i < recordOptions.size(); ++i) {
        recordOptions[i] = new QRadioButton(records[i], recordFrame);
        recordOptions[i]->setObjectName(QString("StandingsOption(%1)").arg(i));
        record->addWidget(recordOptions[i]);
    }
    recordOptions[0]->setChecked(true);
    left->addWidget(TickerCheck);
    left->addWidget(recordFrame);
    left->addWidget(openingScreenCheck);

    connect(TickerCheck, &QCheckBox::clicked, this, [this] { onTickerCheckClicked(); });
    connect(SelectTeamList, &QComboBox::activated, this, [this](int i) { onSelectTeamListClicked(i); });
    connect(UnselectTeamList, &QComboBox::activated, this, [this](int i) { onUnselectTeamListClicked(i); });
    connect(deselectList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onDeselectListClicked(deselectList->row(item)); });
    connect(openingScreenCheck, &QCheckBox::clicked, this, [this] { onOpeningScreenCheckClicked(); });
}

void AutoplayWindow::buildToolsMenu(QLayout* layout) {
    menuBar = new QMenuBar(this);
    toolsMenu = menuBar->addMenu("Tools");
    toolsMenu->setObjectName("ToolsMenu");
    setAllCoachesComputerAction = toolsMenu->addAction("Set All Coaches To Computer");
    setAllCoachesComputerAction->setObjectName("SetAllCoachesComputerMenu");
    setAllCoachesHumanAction = toolsMenu->addAction("Set All Coaches To Human");
    setAllCoachesHumanAction->setObjectName("SetAllCoachesHumanMenu");
    computerSpeedMenu = toolsMenu->addMenu("Computer Vs Computer Speed");
    computerSpeedMenu->setObjectName("ComputerVsComputerMenu");
    const char* speeds[] = {"Instant", "Regular - View Plays"};
    for (int i = 0; i < 2; ++i) {
        QAction* speed = computerSpeedMenu->addAction(speeds[i]);
        speed->setObjectName(QString("ComputerVsComputerSubMenu(%1)").arg(i));
        speed->setCheckable(true);
        computerSpeedActions[static_cast<std::size_t>(i)] = speed;
        connect(speed, &QAction::triggered, this, [this, i] { onComputerSpeedChosen(i); });
    }
    layout->setMenuBar(menuBar);
    connect(setAllCoachesComputerAction, &QAction::triggered, this,
            [this] { onSetAllCoachesComputerClicked(); });
    connect(setAllCoachesHumanAction, &QAction::triggered, this, [this] { onSetAllCoachesHumanClicked(); });

    // The side tab opens where the user left it (a value the tabs do not have opens "Leaders").
    std::uint8_t& tab = session_.program.Settings.SetupData.AutoplayLowerTab;
    if (tab > 2) tab = 0;
    SideTabs->setCurrentIndex(tab);
    connect(SideTabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int t) {
        if (t >= 0) onLowerTabClicked(t);
    });
}

void AutoplayWindow::showSavedOptions() {
    const core::SetupRecord& setup = session_.program.Settings.SetupData;
    // A stored speed other than the two the menu offers checks neither.
    for (std::size_t i = 0; i < computerSpeedActions.size(); ++i)
        computerSpeedActions[i]->setChecked(setup.ViewComputerPlays == static_cast<int>(i));
    // Checked when this window opens at start-up; never unchecked here.
    if (setup.OpeningScreenChoice == kAutoplayStartWindow) openingScreenCheck->setChecked(true);
}

void AutoplayWindow::saveSetup() {
    if (!hooks_.SaveSetup) return;
    try {
        hooks_.SaveSetup();
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Setup", Icon::Warning);
    }
}

void AutoplayWindow::onSetAllCoachesComputerClicked() {
    SetAllCoaches(session_.league.ScheduleGames, "C");
    saveSchedule();
    DisplaySked();
}

void AutoplayWindow::onSetAllCoachesHumanClicked() {
    SetAllCoaches(session_.league.ScheduleGames, "H");
    saveSchedule();
    DisplaySked();
}

void AutoplayWindow::onComputerSpeedChosen(int index) {
    core::SetupRecord& setup = session_.program.Settings.SetupData;
    if (autoplay_->AutoplayHold) {
        // A held game goes on at the speed it was started with.
        dialogs().beep();
        showSavedOptions();
        return;
    }
    // The one setting of the program ("View Computer vs Computer Plays" of the preferences); the
    // loop takes it at once.
    setup.ViewComputerPlays = static_cast<std::uint8_t>(index);
    autoplay_->ComputerGameSpeed = index;
    showSavedOptions();
    saveSetup();
}

void AutoplayWindow::onOpeningScreenCheckClicked() {
    std::uint8_t& choice = session_.program.Settings.SetupData.OpeningScreenChoice;
    if (openingScreenCheck->isChecked() && choice != kAutoplayStartWindow) {
        choice = kAutoplayStartWindow;
        saveSetup();
    } else if (!openingScreenCheck->isChecked() && choice == kAutoplayStartWindow) {
        // Another window's start-up choice is that window's to change.
        choice = 0;
        saveSetup();
    }
}

void AutoplayWindow::onDeselectListClicked(int entry) {
    if (entry < 0 || entry > 2) return;
    UnmarkGames(session_.league.ScheduleGames, static_cast<DeselectRange>(entry), BoardMonth, BoardDay);
    DisplaySked();
}

void AutoplayWindow::onLowerTabClicked(int tab) {
    session_.program.Settings.SetupData.AutoplayLowerTab = static_cast<std::uint8_t>(tab);
    saveSetup();
}

}  // namespace season::ui

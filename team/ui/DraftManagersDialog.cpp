/*
 * Lets the user set, for each drafting team, a human or computer general manager and three
 * drafting preferences. onActivated loads the draft files and fills the team list. Selecting a row
 * sets ShownGMTeam and calls DisplayTeam, which copies that team's values from state_ to the
 * controls. The control handlers write the other way, straight into state_ for ShownGMTeam, so
 * that member must be right before any control changes. "Ok" writes state_.files to the league
 * folder.
 */
#include "team/ui/DraftManagersDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/qt/Dialogs.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "team/draft/GeneralManagers.h"

namespace team::ui {

namespace {

QString q(const std::string& s) { return platform::qt::fromProgramText(s); }

}  // namespace

DraftManagersDialog::DraftManagersDialog(core::League& league, draft::DraftState& state, QWidget* parent)
    : QDialog(parent), league_(league), state_(state) {
    setObjectName("HKDRAFTGENERALMANAGERS");
    setWindowTitle("Pelvane Hockey General Managers");
    platform::qt::UseMainWindowTexture(this);
    resize(640, 420);
    auto* layout = new QHBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* tools = bar->addMenu("&Tools");
    tools->addAction("All &Computer General Managers", this, [this] { onAllComputerGmClicked(); });
    tools->addAction("All &Human General Managers", this, [this] { onAllHumanGmClicked(); });
    layout->setMenuBar(bar);

    TeamList = new QListWidget(this);
    TeamList->setMinimumWidth(200);
    layout->addWidget(TeamList);

    managersFrame = new QGroupBox("General Managers", this);
    auto* frame1Layout = new QVBoxLayout(managersFrame);
    managerFrame = new QGroupBox("General Manager", managersFrame);
    auto* frame2Layout = new QHBoxLayout(managerFrame);
    // The index is the manager kind plus one: human is kind 0 at index 1, computer is kind 1 at
    // index 2. DisplayTeam and onGmOptionClicked both rely on this.
    GMOption[1] = new QRadioButton("Human", managerFrame);
    GMOption[2] = new QRadioButton("Computer", managerFrame);
    frame2Layout->addWidget(GMOption[1]);
    frame2Layout->addWidget(GMOption[2]);
    frame1Layout->addWidget(managerFrame);

    preferencesFrame = new QGroupBox("Preferences", managersFrame);
    auto* grid = new QGridLayout(preferencesFrame);
    TeamLabel = new QLabel(preferencesFrame);
    TeamLabel->setAlignment(Qt::AlignCenter);
    TeamLabel->setAutoFillBackground(true);
    grid->addWidget(TeamLabel, 0, 0, 1, 3);
    grid->addWidget(new QLabel("Normal", preferencesFrame), 1, 1);
    grid->addWidget(new QLabel("High Priority", preferencesFrame), 1, 2, Qt::AlignRight);
    const char* kinds[] = {"", "Offense", "Defense", "Goaltending"};
    for (int k = 1; k <= 3; ++k) {
        grid->addWidget(new QLabel(kinds[k], preferencesFrame), k + 1, 0);
        auto* scroll = new QScrollBar(Qt::Horizontal, preferencesFrame);
        scroll->setRange(0, draft::kHighestPreference);
        scroll->setSingleStep(1);
        scroll->setPageStep(1);
        scroll->setMinimumWidth(220);
        grid->addWidget(scroll, k + 1, 1, 1, 2);
        Scroll[static_cast<std::size_t>(k)] = scroll;
        // valueChanged also fires when DisplayTeam moves the bar, not just when the user does. The
        // lambda copies k, so each bar reports its own preference number.
        connect(scroll, &QScrollBar::valueChanged, this, [this, k] { onScrollChanged(k); });
    }
    frame1Layout->addWidget(preferencesFrame);
    okButton = new QPushButton("&Ok", managersFrame);
    frame1Layout->addWidget(okButton);
    layout->addWidget(managersFrame, 1);

    // currentRowChanged covers mouse, keyboard and setCurrentRow alike, which is how activation
    // gets the first team shown.
    connect(TeamList, &QListWidget::currentRowChanged, this, [this](int row) { onTeamListClicked(row); });
    // clicked is not emitted by setChecked, so DisplayTeam can set the buttons without coming back
    // through onGmOptionClicked.
    for (int k = 1; k <= 2; ++k)
        connect(GMOption[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { onGmOptionClicked(k); });
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
}

void DraftManagersDialog::onActivated() {
    try {
        // A failed load is reported but does not stop the activation: the list is still filled,
        // and the controls show what state_ holds.
        state_.files = core::LoadDraftFiles(league_.LeagueFolder);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, q(e.what()));
    }
    draftTeams_ = draft::DraftTeamsOf(league_);
    // 0 means that no team is shown, and DisplayTeam does nothing in that case.
    ShownGMTeam = 0;
    // Signals are held back while the list is emptied and refilled, so no row change is handled
    // halfway. They must be on again before the first row is selected below, or that team would
    // not be displayed.
    TeamList->blockSignals(true);
    TeamList->clear();
    for (int team : draftTeams_)
        TeamList->addItem(platform::qt::fromRecordText(draft::DraftTeamName(league_, team)));
    TeamList->blockSignals(false);
    if (!draftTeams_.empty()) TeamList->setCurrentRow(0);
}

void DraftManagersDialog::onTeamListClicked(int index) {
    // Qt reports row -1 when no row is current, so both ends are checked before indexing.
    if (index < 0 || index >= static_cast<int>(draftTeams_.size())) return;
    // Set before DisplayTeam moves the scroll bars. Their handler stores into ShownGMTeam, so with
    // the old number still in place the new team's preferences would be written to the previous
    // team.
    ShownGMTeam = draftTeams_[static_cast<std::size_t>(index)];
    DisplayTeam();
}

void DraftManagersDialog::DisplayTeam() {
    const int team = ShownGMTeam;
    if (team == 0) return;
    // Checking one button clears the other, since radio buttons with the same parent exclude each
    // other.
    GMOption[static_cast<std::size_t>(draft::DraftManagerOf(state_, team) + 1)]->setChecked(true);
    const std::string name = draft::DraftTeamName(league_, team);
    managersFrame->setTitle(platform::qt::recordCaption(name + " General Manager"));
    preferencesFrame->setTitle(platform::qt::recordCaption(name + " Preferences"));
    const core::TeamRecord& record = league_.Teams[static_cast<std::size_t>(team)];
    TeamLabel->setText(platform::qt::fromRecordText(name));
    TeamLabel->setStyleSheet(platform::qt::colourStyle(record.HomeForeColor, record.HomeBackColor));
    // Each bar that moves calls onScrollChanged, which stores the value just read for the same
    // team.
    for (int k = 1; k <= 3; ++k)
        Scroll[static_cast<std::size_t>(k)]->setValue(draft::DraftPreferenceOf(state_, team, k));
}

void DraftManagersDialog::onGmOptionClicked(int k) {
    // Turns the button index back into a manager kind, then redraws the team from the state, so
    // the controls show what was really stored.
    draft::SetDraftManager(state_, ShownGMTeam, k - 1);
    DisplayTeam();
}

void DraftManagersDialog::onScrollChanged(int k) {
    draft::SetDraftPreference(state_, ShownGMTeam, k, Scroll[static_cast<std::size_t>(k)]->value());
}

void DraftManagersDialog::setAll(int kind) {
    try {
        draft::SetAllDraftManagers(league_, state_, draftTeams_, kind);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, q(e.what()));
    }
    // Runs after a failure as well, so the controls match whatever the state holds by then.
    DisplayTeam();
}

void DraftManagersDialog::onAllComputerGmClicked() { setAll(draft::kComputerGM); }
void DraftManagersDialog::onAllHumanGmClicked() { setAll(draft::kHumanGM); }

void DraftManagersDialog::onOkClicked() {
    try {
        core::SaveDraftFiles(league_.LeagueFolder, state_.files);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, q(e.what()));
        // A failed save keeps the window open with the choices still in state_, so "Ok" can be
        // pressed again.
        return;
    }
    accept();
}

void ShowDraftGeneralManagers(core::League& league, QWidget* parent) {
    // Declared before the window and so destroyed after it. It starts out fresh on every call and
    // is filled by onActivated, which must therefore run before exec.
    draft::DraftState state;
    DraftManagersDialog window(league, state, parent);
    window.onActivated();
    window.exec();
}

}  // namespace team::ui

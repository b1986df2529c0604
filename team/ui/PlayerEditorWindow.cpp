/*
 * Builds the dialog that edits one player's record and moves its values between the record and the
 * text boxes. DisplayPlayer turns the record into a PlayerEditForm and showForm puts that in the
 * boxes; readForm collects the boxes again, InputInRange checks them and SaveStats writes them to
 * the record. slot_ says which player the boxes belong to and shownKind_ which statistics, real
 * (1) or replay (2). Both must keep their old values until the boxes are saved, so the handlers
 * check, save, and only then switch and redraw. The stat tools work on the form and show their
 * result in the boxes.
 */
#include "team/ui/PlayerEditorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/teamload/SlotRatingNotes.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"

namespace team::ui {

namespace {

using B = EditBox;

// Ties a value of the form to the object name of its text box. The value is also the box's index
// in boxes_ and in PlayerEditForm::boxes.
struct BoxSpec {
    B box;
    const char* name;
};

// The boxes by block, in the order they are laid out.
const std::vector<BoxSpec> kGeneral{
    {B::First, "Firsttext"},
    {B::Last, "Lasttext"},
    {B::Short, "Shorttext"},
    {B::Nickname, "NicknameText"},
    {B::Salary, "Salarytext"},
    {B::HeightFeet, "HeightFeetText"},
    {B::HeightInches, "HeightInText"},
    {B::Weight, "WeightText"},
    {B::Year, "YearText"},
    {B::Age, "Agetext"},
    {B::Uniform, "UniformText"},
    {B::OriginalTeam, "OriginalTeamText"},
};
// Fifteen boxes at two to a row: the last one, Durability, stands alone in the eighth row.
const std::vector<BoxSpec> kRatings{
    {B::Offense, "Offensetext"},       {B::Defense, "Defensetext"},
    {B::Passing, "Passingtext"},       {B::Block, "Blocktext"},
    {B::Faceoff, "Faceofftext"},       {B::Hit, "Hittext"},
    {B::ShotIn, "ShotIntext"},         {B::ForceTO, "ForceTOtext"},
    {B::ShotOut, "ShotOuttext"},       {B::PenaltyKill, "PenaltyKilltext"},
    {B::Skate, "Skatetext"},           {B::Goalie, "Goalietext"},
    {B::PenShot, "PenShottext"},       {B::Sports, "Sportstext"},
    {B::Durability, "Durabilitytext"},
};
// GP, Goals, Ast and PIM must stay in this list, as the goalie block's copies are tied to these
// boxes.
const std::vector<BoxSpec> kStats{
    {B::GP, "GPtext"},
    {B::Goals, "GoalsText"},
    {B::Ast, "AstText"},
    {B::PlusMinus, "PlusMinusText"},
    {B::PIM, "PIMtext"},
    {B::TOI, "TOItext"},
    {B::Shifts, "SHFTtext"},
    {B::TOIPP, "TOIPPtext"},
    {B::TOIPK, "TOIPKtext"},
    {B::SOG, "SOGtext"},
    {B::PPG, "PPGtext"},
    {B::SHG, "SHGtext"},
    {B::PPA, "PPAtext"},
    {B::SHA, "SHAtext"},
    {B::FOW, "FOWtext"},
    {B::FOL, "FOLtext"},
    {B::GWG, "GWGtext"},
    {B::MsS, "MsStext"},
    {B::GvA, "GvAtext"},
    {B::PenAtt, "PenAttText"},
    {B::PenGoals, "PenGoalstext"},
    {B::ENG, "ENGtext"},
    {B::Hits, "Hitstext"},
    {B::BkS, "BkStext"},
    {B::TkA, "TkAtext"},
};
// Nine boxes at three to a row fill grid rows 0 to 2; the constructor puts the goalie's copies of
// skater boxes below them.
const std::vector<BoxSpec> kGoalie{
    {B::GoalsAgainst, "gGAtext"},
    {B::Wins, "gWtext"},
    {B::Losses, "gLtext"},
    {B::Ties, "gTtext"},
    {B::OvertimeLosses, "gOtText"},
    {B::Shutouts, "gShutoutstext"},
    {B::Saves, "gSavestext"},
    {B::PenShotsAgainst, "gPenAtttext"},
    {B::PenGoalsAgainst, "gPenGtext"},
};
// The order here sets only the place on screen. A value is found by its EditBox, so lines can be
// moved without touching the reading or saving.
const std::vector<BoxSpec> kPenalties{
    {B::Minors, "PenaltyMinorText"},
    {B::Majors, "PenaltyMajorText"},
    {B::Misconducts, "PenaltyMisconductText"},
    {B::GameMisconducts, "PenaltyGameMisconductText"},
    {B::Fights, "FightsText"},
    {B::Suspension, "SuspensionText"},
};

// The row in the list is the level handed to CreateStats, so the order matters. Row 3 is the plain
// "Average" that DisplayPlayer chooses.
const char* const kLevels[] = {"Average---", "Average--", "Average-",  "Average",
                               "Average+",   "Average++", "Average+++"};
// Fighting has its own five steps, and DisplayPlayer starts it on row 1, "Seldom".
const char* const kFighting[] = {"Never", "Seldom", "Moderate", "Major", "Goon"};

// The parent widget owns the box, so the pointers kept in boxes_ and goalieCopies_ are never
// deleted by hand.
QLineEdit* makeBox(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    return e;
}

// Mirrored boxes copy each other's text; the copy back finds the text equal and stops.
void mirror(QLineEdit* a, QLineEdit* b) {
    // textChanged also fires on setText, so when showForm fills a skater box the goalie's copy
    // follows without code of its own.
    QObject::connect(a, &QLineEdit::textChanged, b, [b](const QString& t) {
        if (b->text() != t) b->setText(t);
    });
    QObject::connect(b, &QLineEdit::textChanged, a, [a](const QString& t) {
        if (a->text() != t) a->setText(t);
    });
}

}  // namespace

// Lays out four columns: player list and buttons, general data with ratings, statistics, and the
// special tools. No player is shown yet; onActivated does that once the list order and the
// selected slot are set.
PlayerEditorWindow::PlayerEditorWindow(core::TeamLoad& load, int salaryRule, QWidget* parent)
    : QDialog(parent), load_(load), salaryRule_(salaryRule) {
    setObjectName("HkModifyPlayer");
    setWindowTitle("Modify Player");
    setModal(true);

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    Playerlist = new QListWidget(this);
    Playerlist->setObjectName("Playerlist");
    left->addWidget(Playerlist, 1);
    auto* statType = new QGroupBox("Stat Type", this);
    auto* statTypeLayout = new QVBoxLayout(statType);
    Realopt = new QRadioButton("Real Life Stats", statType);
    Computeropt = new QRadioButton("Replay Stats", statType);
    // One kind must be chosen from the start, because kind() takes anything but a checked Realopt
    // as replay.
    Realopt->setChecked(true);
    statTypeLayout->addWidget(Realopt);
    statTypeLayout->addWidget(Computeropt);
    left->addWidget(statType);
    cancelButton = new QPushButton("&Cancel", this);
    saveButton = new QPushButton("&Save", this);
    left->addWidget(cancelButton);
    left->addWidget(saveButton);
    top->addLayout(left);

    // A block of labelled boxes, `columns` pairs to a row.
    auto block = [this](const QString& title, const std::vector<BoxSpec>& specs, int columns) {
        auto* g = new QGroupBox(title, this);
        auto* grid = new QGridLayout(g);
        // Each pair takes two grid columns, caption then box. With three pairs to a row, i = 5
        // gives row 1 and column 4, so the caption is in column 4 and the box in column 5.
        for (std::size_t i = 0; i < specs.size(); ++i) {
            QLineEdit* e = makeBox(g, specs[i].name);
            // Registers the box under its value, which is how readForm, showForm and InputInRange
            // reach it. An entry with no box stays null and is skipped by the first two.
            boxes_[static_cast<std::size_t>(specs[i].box)] = e;
            const int row = static_cast<int>(i) / columns, col = static_cast<int>(i) % columns * 2;
            grid->addWidget(new QLabel(EditBoxCaption(specs[i].box), g), row, col);
            grid->addWidget(e, row, col + 1);
        }
        // The grid is returned too, so that the goalie block can add rows of its own.
        return std::make_pair(g, grid);
    };

    auto* middle = new QVBoxLayout;
    middle->addWidget(block("General Information", kGeneral, 2).first);
    middle->addWidget(block("Ratings", kRatings, 2).first);
    auto* positions = new QGroupBox("Positions", this);
    auto* posLayout = new QHBoxLayout(positions);
    const char* const posCaptions[] = {"LW", "C", "RW", "D", "G"};
    for (std::size_t i = 0; i < PositionCheck.size(); ++i) {
        PositionCheck[i] = new QCheckBox(posCaptions[i], positions);
        posLayout->addWidget(PositionCheck[i]);
    }
    EnforcerCheck = new QCheckBox("Enforcer", positions);
    posLayout->addWidget(EnforcerCheck);
    middle->addWidget(positions);
    top->addLayout(middle);

    auto* stats = new QVBoxLayout;
    // Must come before the goalie block: the copies made there are connected to boxes this call
    // creates.
    stats->addWidget(block("Stats", kStats, 3).first);
    auto [goalie, goalieGrid] = block("Goalie", kGoalie, 3);
    // The goalie's games, goals, assists and penalty minutes are the skater boxes' mirrors.
    const std::pair<QLineEdit**, std::pair<const char*, B>> mirrors[] = {{&gGPtext, {"GP", B::GP}},
                                                                         {&gGtext, {"Goals", B::Goals}},
                                                                         {&gAtext, {"Ast", B::Ast}},
                                                                         {&gPIMtext, {"PIM", B::PIM}}};
    const char* const mirrorNames[] = {"gGPtext", "gGtext", "gAtext", "gPIMtext"};
    // The first free row, 3 after nine boxes at three to a row. The four copies then go two to a
    // row: i = 3 lands in row 4, caption in column 2 and box in column 3.
    int row = goalieGrid->rowCount();
    for (std::size_t i = 0; i < 4; ++i) {
        *mirrors[i].first = makeBox(goalie, mirrorNames[i]);
        goalieGrid->addWidget(new QLabel(mirrors[i].second.first, goalie), row + static_cast<int>(i) / 2,
                              static_cast<int>(i) % 2 * 2);
        goalieGrid->addWidget(*mirrors[i].first, row + static_cast<int>(i) / 2,
                              static_cast<int>(i) % 2 * 2 + 1);
        // Both handlers below keep `at` by value, since the loop variable is gone when they run.
        const B copied = mirrors[i].second.second;
        mirror(box(copied), *mirrors[i].first);
        const auto at = static_cast<std::size_t>(copied);
        goalieCopies_[at] = *mirrors[i].first;
        // textEdited fires on typing only, not when mirror() or showForm sets the text. The flag
        // therefore tells in which box of the pair the user last typed, though both hold the same
        // text.
        connect(box(copied), &QLineEdit::textEdited, this, [this, at] { typedInGoalieCopy_[at] = false; });
        connect(*mirrors[i].first, &QLineEdit::textEdited, this,
                [this, at] { typedInGoalieCopy_[at] = true; });
    }
    stats->addWidget(goalie);
    stats->addWidget(block("Penalties", kPenalties, 3).first);
    DBratingsLabel = new QLabel("database ratings", this);
    DBratingsLabel->setObjectName("DBratingsLabel");
    stats->addWidget(DBratingsLabel);
    PlayerLabel = new QLabel(this);
    PlayerLabel->setTextFormat(Qt::PlainText);  // a name is never markup
    PlayerLabel->setObjectName("PlayerLabel");
    PlayerLabel->setAlignment(Qt::AlignCenter);
    PlayerLabel->setAutoFillBackground(true);
    stats->addWidget(PlayerLabel);
    top->addLayout(stats);

    // The special real-statistics tools.
    auto* frame3 = new QGroupBox("Special Real Stat Editing", this);
    auto* f3 = new QVBoxLayout(frame3);
    AllStatEditingCheck = new QCheckBox("Allow Special Real Stat Editing", frame3);
    f3->addWidget(AllStatEditingCheck);
    NotAvailableForReplayLabel = new QLabel(" Not Available For Replay Stats. ", frame3);
    NotAvailableForReplayLabel->setStyleSheet("color: white; background-color: red;");
    NotAvailableForReplayLabel->setVisible(false);
    f3->addWidget(NotAvailableForReplayLabel);
    statsFromAttributesFrame = new QGroupBox("Create Stats Based On Attributes", frame3);
    auto* f2 = new QGridLayout(statsFromAttributesFrame);
    GameList = new QComboBox(statsFromAttributesFrame);
    ToiList = new QComboBox(statsFromAttributesFrame);
    // Counting from 0 makes the row equal to the number, so readForm can take currentIndex() as
    // the games or minutes.
    for (int i = 0; i <= 99; ++i) {
        GameList->addItem(QString::number(i));
        ToiList->addItem(QString::number(i));
    }
    f2->addWidget(new QLabel("Games", statsFromAttributesFrame), 0, 0);
    f2->addWidget(GameList, 0, 1);
    f2->addWidget(new QLabel("TOI/G", statsFromAttributesFrame), 1, 0);
    f2->addWidget(ToiList, 1, 1);
    // Top to bottom: scoring, passing, defence, hitting, penalties, fighting, goalie.
    const std::pair<int, const char*> order[] = {{0, "Scoring"}, {1, "Passing"}, {2, "Defense"},
                                                 {6, "Hitting"}, {3, "PIM"},     {4, "Fighting"},
                                                 {5, "Goalie"}};
    int r = 2;
    // The index is the place in AttributeList, not the place on screen: Hitting is shown fourth
    // but kept at 6. readForm reads the lists by that index, so rows can be moved here freely as
    // long as the indexes stay.
    for (const auto& [index, caption] : order) {
        auto* list = new QComboBox(statsFromAttributesFrame);
        if (index == 4)
            for (const char* t : kFighting) list->addItem(t);
        else
            for (const char* t : kLevels) list->addItem(t);
        AttributeList[static_cast<std::size_t>(index)] = list;
        f2->addWidget(new QLabel(caption, statsFromAttributesFrame), r, 0);
        f2->addWidget(list, r++, 1);
    }
    CreateStatsCommand = new QPushButton("Create Stats", statsFromAttributesFrame);
    f2->addWidget(CreateStatsCommand, r, 0, 1, 2);
    f3->addWidget(statsFromAttributesFrame);
    AdjustRealStatsFrame = new QGroupBox("Real Playing Time Adjustment", frame3);
    auto* adj = new QGridLayout(AdjustRealStatsFrame);
    ProjectionText = new QLineEdit("10", AdjustRealStatsFrame);
    auto* minus = new QPushButton("-", AdjustRealStatsFrame);
    auto* plus = new QPushButton("+", AdjustRealStatsFrame);
    adj->addWidget(new QLabel("Adjustment %", AdjustRealStatsFrame), 0, 0);
    adj->addWidget(ProjectionText, 0, 1);
    adj->addWidget(minus, 1, 0);
    adj->addWidget(plus, 1, 1);
    auto* note1 = new QLabel("Increase or decrease ALL stat totals.", AdjustRealStatsFrame);
    auto* note2 =
        new QLabel("Note: Very small % changes may NOT change small stats totals.", AdjustRealStatsFrame);
    note2->setWordWrap(true);
    adj->addWidget(note1, 2, 0, 1, 2);
    adj->addWidget(note2, 3, 0, 1, 2);
    f3->addWidget(AdjustRealStatsFrame);
    f3->addStretch(1);
    // Both tool frames start disabled, to match the unticked box above them.
    statsFromAttributesFrame->setEnabled(false);
    AdjustRealStatsFrame->setEnabled(false);
    top->addWidget(frame3);

    connect(Playerlist, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onPlayerListClicked(Playerlist->row(item)); });
    connect(Realopt, &QRadioButton::clicked, this, [this] { onRealoptClicked(); });
    connect(Computeropt, &QRadioButton::clicked, this, [this] { onComputeroptClicked(); });
    connect(AllStatEditingCheck, &QCheckBox::clicked, this,
            [this](bool c) { onAllStatEditingCheckClicked(c); });
    connect(saveButton, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    connect(CreateStatsCommand, &QPushButton::clicked, this, [this] { onCreateStatsClicked(); });
    connect(minus, &QPushButton::clicked, this, [this] { onProjectionAdjustmentClicked(0); });
    connect(plus, &QPushButton::clicked, this, [this] { onProjectionAdjustmentClicked(1); });
    // Opens at its designed size, or at the screen's size on a smaller screen.
    resize(platform::qt::FitToScreen(sizeHint()));
    platform::qt::UseMainWindowTexture(this);
}

// Gives the record itself, not a copy, so writing through it changes the loaded side. It does no
// range check; slot_ has to lie between 1 and kSideSlots.
core::PlayerRecord& PlayerEditorWindow::player() {
    return load_.sides
        .SidePlayers[static_cast<std::size_t>(load_.CurrentSide)][static_cast<std::size_t>(slot_)];
}

// Tells what the buttons say now. Right after a click on one of them this differs from shownKind_,
// which still names the statistics in the boxes.
int PlayerEditorWindow::kind() const { return Realopt->isChecked() ? 1 : 2; }

// A NewPlayerSlot of 0 means no player is being created.
bool PlayerEditorWindow::newPlayer() const { return NewPlayerSlot != 0 && slot_ == NewPlayerSlot; }

// Starts an editing round: fills the list in RosterOrder's order and shows SelectedSlot. Both have
// to be set before the call, and text still in the boxes is replaced.
void PlayerEditorWindow::onActivated() {
    Playerlist->clear();
    // With one player or none there is nothing to choose between, so the list stays empty.
    if (RosterOrder.size() > 1) {
        for (int s : RosterOrder) {
            const core::PlayerRecord& p =
                load_.sides
                    .SidePlayers[static_cast<std::size_t>(load_.CurrentSide)][static_cast<std::size_t>(s)];
            Playerlist->addItem(platform::qt::fromRecordText(platform::TrimSpaces(p.LastName) + ", " +
                                                             platform::TrimSpaces(p.FirstName)));
        }
    }
    slot_ = SelectedSlot;
    DisplayPlayer();
}

PlayerEditForm PlayerEditorWindow::readForm() const {
    PlayerEditForm f;
    // Says for each value whether it was last typed in the goalie's copy; the text is read from
    // the skater box in either case.
    f.TypedInGoalieCopy = typedInGoalieCopy_;
    for (std::size_t i = 0; i < kEditBoxCount; ++i)
        if (boxes_[i] != nullptr) f.boxes[i] = platform::qt::toRecordText(boxes_[i]->text());
    for (std::size_t i = 0; i < PositionCheck.size(); ++i) f.Positions[i] = PositionCheck[i]->isChecked();
    f.Enforcer = EnforcerCheck->isChecked();
    // Filled by position: games, minutes, then the seven attributes by index. Changing the order
    // here would hand a level to the wrong attribute.
    f.Levels = {
        GameList->currentIndex(),         ToiList->currentIndex(),          AttributeList[0]->currentIndex(),
        AttributeList[1]->currentIndex(), AttributeList[2]->currentIndex(), AttributeList[3]->currentIndex(),
        AttributeList[4]->currentIndex(), AttributeList[5]->currentIndex(), AttributeList[6]->currentIndex()};
    return f;
}

// Leaves the level lists alone, so the choices made for CreateStats are still there after its
// result is shown.
void PlayerEditorWindow::showForm(const PlayerEditForm& f) {
    for (std::size_t i = 0; i < kEditBoxCount; ++i)
        if (boxes_[i] != nullptr) boxes_[i]->setText(platform::qt::fromRecordText(f.boxes[i]));
    for (std::size_t i = 0; i < PositionCheck.size(); ++i) PositionCheck[i]->setChecked(f.Positions[i]);
    EnforcerCheck->setChecked(f.Enforcer);
}

void PlayerEditorWindow::DisplayPlayer() {
    // Slots count from 1; outside the range there is no record to show and the window stays as it
    // was.
    if (slot_ < 1 || slot_ > core::kSideSlots) return;
    setWindowTitle(newPlayer() ? "Create Player" : "Modify Player");
    // From here on the boxes belong to this kind, and checks and saves go by it until the next
    // redraw.
    shownKind_ = kind();
    NotAvailableForReplayLabel->setVisible(shownKind_ == 2);
    showListedPlayer();
    // The qualifier is needed: a bare DisplayPlayer would mean this method and not the function
    // that makes the form.
    const PlayerEditForm f = team::DisplayPlayer(player(), shownKind_, salaryRule_);
    showForm(f);
    if (salaryRule_ == kShowPlayerValue || salaryRule_ == kShowUserSalary)
        box(B::Salary)->setEnabled(f.SalaryEnabled);
    GameList->setCurrentIndex(f.Levels.Games);
    ToiList->setCurrentIndex(f.Levels.Minutes);
    // The levels are not read from the player: each redraw sets the six others to "Average" and
    // Fighting (index 4) to "Seldom".
    for (QComboBox* list : AttributeList) list->setCurrentIndex(3);
    AttributeList[4]->setCurrentIndex(1);
    DBratingsLabel->setText(platform::qt::fromRecordText(
        platform::TrimSpaces(core::SlotRatingNotes()[static_cast<std::size_t>(load_.CurrentSide)]
                                                    [static_cast<std::size_t>(slot_)])));
    const core::PlayerRecord& p = player();
    PlayerLabel->setText(platform::qt::fromRecordText(platform::TrimSpaces(p.FirstName) + " " +
                                                      platform::TrimSpaces(p.LastName)));
    const auto team = static_cast<std::size_t>(load_.CurrentTeam);
    // A team number beyond the league's list leaves the label in the colours it had.
    if (team < load_.league.Teams.size()) {
        const core::TeamRecord& t = load_.league.Teams[team];
        PlayerLabel->setStyleSheet(platform::qt::colourStyle(t.HomeForeColor, t.HomeBackColor));
    }
}

// Writes the boxes into slot_'s record as statistics of shownKind_. It must run before either
// changes, or one player's or kind's figures would land in another's. The ranges are not tested
// here, so the handlers call InputInRange first.
void PlayerEditorWindow::SaveStats() {
    if (slot_ < 1 || slot_ > core::kSideSlots) return;
    team::SaveStats(readForm(), shownKind_, salaryRule_, player());
}

// Returns true when the boxes may be saved, or when no slot is chosen and there is nothing to
// check. Otherwise it reports the refusal itself, so callers just stop.
bool PlayerEditorWindow::InputInRange() {
    if (slot_ < 1 || slot_ > core::kSideSlots) return true;
    const auto refusal = CheckPlayerForm(readForm(), shownKind_, salaryRule_, player(), newPlayer());
    if (!refusal) return true;
    const auto at = static_cast<std::size_t>(refusal->field);
    // Points at the box the user typed in. For games typed in the goalie block that is gGPtext,
    // otherwise GPtext; a value with no copy has a null in goalieCopies_ and uses its own box.
    platform::qt::showRefusal(this, refusal->message,
                              typedInGoalieCopy_[at] && goalieCopies_[at] ? goalieCopies_[at] : boxes_[at]);
    return false;
}

void PlayerEditorWindow::showListedPlayer() {
    const auto it = std::find(RosterOrder.begin(), RosterOrder.end(), slot_);
    // The counts differ when onActivated left the list empty for a single player; there is then no
    // row to select.
    if (it != RosterOrder.end() && Playerlist->count() == static_cast<int>(RosterOrder.size())) {
        // Moving the row from code emits no list signals while this object lives.
        const QSignalBlocker block(Playerlist);
        Playerlist->setCurrentRow(static_cast<int>(it - RosterOrder.begin()));
    }
}

// Leaves the current player for the one clicked: ask if needed, check, save, then switch.
void PlayerEditorWindow::onPlayerListClicked(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= RosterOrder.size()) return;
    // Saving is the default. The question comes only while special stat editing is ticked, and
    // only a No drops what was typed, in which case the ranges are not checked either.
    bool save = true;
    if (AllStatEditingCheck->isChecked()) {
        const core::PlayerRecord& p = player();
        const std::string q =
            "Save " + platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + "?";
        save = platform::qt::dialogs().question(this, platform::qt::fromRecordText(q)) !=
               platform::qt::Answer::No;
    }
    if (save && !InputInRange()) {
        showListedPlayer();  // the list stays on the player whose box is wrong
        return;
    }
    // Has to come before slot_ changes, because SaveStats writes to the player slot_ points at.
    if (save) SaveStats();
    SelectedSlot = RosterOrder[static_cast<std::size_t>(row)];
    slot_ = SelectedSlot;
    DisplayPlayer();
}

void PlayerEditorWindow::onRealoptClicked() {
    if (slot_ < 1 || slot_ > core::kSideSlots) return;
    // Qt has already moved the button, but the check still goes by shownKind_, the kind the boxes
    // were filled for.
    if (!InputInRange()) {
        // The boxes still show the kind they were typed for: its button stays chosen.
        (shownKind_ == 1 ? Realopt : Computeropt)->setChecked(true);
        return;
    }
    // On a click from real to replay, shownKind_ is 1 and kind() is 2: the boxes are saved as
    // real, then DisplayPlayer loads replay and sets shownKind_ to 2. The other way round, the
    // typed figures would be overwritten before they were saved.
    SaveStats();
    DisplayPlayer();
}

// One handler serves both directions, since the new kind is read from the buttons.
void PlayerEditorWindow::onComputeroptClicked() { onRealoptClicked(); }

// The tick is also passed to both stat tools, and makes onPlayerListClicked ask before it saves.
void PlayerEditorWindow::onAllStatEditingCheckClicked(bool checked) {
    statsFromAttributesFrame->setEnabled(checked);
    AdjustRealStatsFrame->setEnabled(checked);
}

void PlayerEditorWindow::onSaveClicked() {
    // Only the five position boxes count; a tick at Enforcer alone does not pass.
    const bool any =
        std::any_of(PositionCheck.begin(), PositionCheck.end(), [](QCheckBox* c) { return c->isChecked(); });
    if (!any) {
        platform::qt::dialogs().message(this, "You must specify at least one position!", "Invalid Data!");
        return;
    }
    if (!InputInRange()) return;
    SaveStats();
    // Hides the dialog instead of accepting it, so no accepted signal is sent.
    hide();
}

// Drops only what is in the boxes now. Players already saved by a move in the list, or by a change
// of stat type, keep those changes.
void PlayerEditorWindow::onCancelClicked() {
    // Nothing typed, nothing to lose: the question is asked only when a box was changed.
    const bool edited = slot_ >= 1 && slot_ <= core::kSideSlots &&
                        PlayerFormEdited(readForm(), shownKind_, salaryRule_, player());
    if (edited && platform::qt::dialogs().question(this, "Exit without saving?", "Exit without saving?") ==
                      platform::qt::Answer::No)
        return;
    hide();
}

void PlayerEditorWindow::reject() {
    // Escape and the close box leave as Cancel does: asking first when something was typed.
    onCancelClicked();
    // Still visible means the user answered No and the dialog stays open. Once hidden, the base
    // class ends it as rejected.
    if (!isVisible()) QDialog::reject();
}

void PlayerEditorWindow::onCreateStatsClicked() {
    PlayerEditForm f = readForm();
    const auto team = static_cast<std::size_t>(load_.CurrentTeam);
    // A team number outside the league's list gives year 0.
    const int teamYear = team < load_.league.Teams.size() ? load_.league.Teams[team].SeasonYear : 0;
    const std::string message =
        CreateStats(f, kind(), AllStatEditingCheck->isChecked(), player(), teamYear, load_.era);
    // A text coming back means the tool refused; the boxes are then left as they were.
    if (!message.empty()) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(message));
        return;
    }
    showForm(f);
}

// Index 1 is the plus button and 0 the minus button. The work starts from the text now in the
// boxes, so a second press builds on the result of the first.
void PlayerEditorWindow::onProjectionAdjustmentClicked(int index) {
    PlayerEditForm f = readForm();
    // The percentage goes in as typed, without a check here. The player's record is not passed, so
    // the new totals exist only in the boxes until SaveStats runs.
    const std::string message = AdjustRealStats(f, kind(), AllStatEditingCheck->isChecked(),
                                                ProjectionText->text().toStdString(), index == 1);
    if (!message.empty()) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(message));
        return;
    }
    showForm(f);
}

}  // namespace team::ui

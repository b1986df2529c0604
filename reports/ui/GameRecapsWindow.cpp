/*
 * Lets the user pick played games and writes their recap to one file in the league folder, then
 * opens it. An activation sets the suggested name, the team list and the check boxes from the
 * league's data, and choosing a team rebuilds the game list. Creating a recap checks the name, the
 * selection and any existing file in that order before it writes. The rows of BoxList and the
 * entries of games_ must stay in step, because a selected row is turned into a box file by its
 * index. Choices reach the league rules only through Exit, while the file type goes to the setup
 * at once.
 */
#include "reports/ui/GameRecapsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "reports/ReportFiles.h"
#include "reports/TeamVsTeam.h"
#include "reports/ui/GameLogGrid.h"

namespace reports::ui {

namespace {

constexpr int kRecapsDesignWidth = 760;
constexpr int kRecapsDesignHeight = 560;
constexpr int kShortestName = 3;  // a name of 2 characters or fewer is refused

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

}  // namespace

GameRecapsWindow::GameRecapsWindow(core::Session& session, GameRecapsHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HkGameRecaps");
    setWindowTitle("Game Recaps");
    if (parent) setWindowIcon(parent->windowIcon());

    TeamList = new QComboBox(this);
    TeamList->setObjectName("TeamList");
    BoxList = new QListWidget(this);
    BoxList->setObjectName("BoxList");
    // In this mode a click switches one row on or off and leaves the others as they are, so
    // several games can be picked without holding a key.
    BoxList->setSelectionMode(QAbstractItemView::MultiSelection);
    BoxList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SelectAllCommand = new QPushButton("Select All", this);
    ClearCommand = new QPushButton("Clear", this);
    LeadersCheck = new QCheckBox("Game Stars", this);
    GameScoringPlaysCheck = new QCheckBox("Goals", this);
    BoxScoreCheck = new QCheckBox("Box", this);
    RecapFileTypeList = new QComboBox(this);
    RecapFileTypeList->setObjectName("RecapFileTypeList");
    // The order matters: index 0 is text and index 1 is HTML in the setup record, in the extension
    // label and in the choices passed to RecapLines.
    RecapFileTypeList->addItems({"Text File", "Html file"});
    RecapText = new QLineEdit(this);
    RecapText->setObjectName("RecapText");
    FileExtLabel = new QLabel(".txt", this);
    CreateRecapReportCommand = new QPushButton("Create Recap Report", this);
    ExitCommand = new QPushButton("Exit", this);
    auto* folderNote = new QLabel(
        "The recap file is created in the league folder. Paste it into an e-mail in a fixed-width font "
        "such as Courier to keep its layout.",
        this);
    folderNote->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    auto* teamRow = new QHBoxLayout;
    teamRow->addWidget(new QLabel("Display Boxes For:", this));
    teamRow->addWidget(TeamList, 1);
    layout->addLayout(teamRow);
    layout->addWidget(new QLabel("Select Games To Include", this));
    layout->addWidget(BoxList, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(SelectAllCommand);
    listButtons->addWidget(ClearCommand);
    listButtons->addStretch(1);
    layout->addLayout(listButtons);
    auto* include = new QHBoxLayout;
    include->addWidget(new QLabel("Include:", this));
    for (QCheckBox* c : {LeadersCheck, GameScoringPlaysCheck, BoxScoreCheck}) include->addWidget(c);
    include->addStretch(1);
    layout->addLayout(include);
    auto* file = new QGridLayout;
    file->addWidget(new QLabel("File Type", this), 0, 0);
    file->addWidget(RecapFileTypeList, 0, 1);
    file->addWidget(new QLabel("File Name", this), 1, 0);
    file->addWidget(RecapText, 1, 1);
    file->addWidget(FileExtLabel, 1, 2);
    layout->addLayout(file);
    layout->addWidget(folderNote);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CreateRecapReportCommand);
    buttons->addStretch(1);
    buttons->addWidget(ExitCommand);
    layout->addLayout(buttons);
    // Where the last recap went, so that a recap the desktop opens out of sight is not lost.
    RecapStatusLabel = new QLabel(this);
    RecapStatusLabel->setObjectName("RecapStatusLabel");
    RecapStatusLabel->setWordWrap(true);
    RecapStatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(RecapStatusLabel);

    // A stored value other than 1 counts as text, so the list and the extension label start out in
    // agreement whatever the setup holds.
    const int fileType = session_.program.Settings.SetupData.RecapFileType == 1 ? 1 : 0;
    RecapFileTypeList->setCurrentIndex(fileType);
    FileExtLabel->setText(fileType == 1 ? ".htm" : ".txt");

    connect(TeamList, qOverload<int>(&QComboBox::activated), this, [this](int i) { onTeamListClicked(i); });
    connect(RecapFileTypeList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onRecapFileTypeListClicked(i); });
    connect(SelectAllCommand, &QPushButton::clicked, this, [this] { onSelectAllClicked(); });
    connect(ClearCommand, &QPushButton::clicked, this, [this] { onClearClicked(); });
    connect(CreateRecapReportCommand, &QPushButton::clicked, this, [this] { onCreateRecapReportClicked(); });
    connect(ExitCommand, &QPushButton::clicked, this, [this] { onExitClicked(); });
    resize(platform::qt::FitToScreen(QSize(kRecapsDesignWidth, kRecapsDesignHeight)));
}

GameRecapsWindow::~GameRecapsWindow() = default;

void GameRecapsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a showing made by the program refills the window; a show event from the window system,
    // such as a restore after minimising, keeps the typed name and the selected games.
    if (!event->spontaneous()) onActivated();
}

// The order is month, day, year, and callers unpack it by position. A Today hook replaces the
// clock entirely.
std::array<int, 3> GameRecapsWindow::today() const {
    if (hooks_.Today) return hooks_.Today();
    const QDate d = QDate::currentDate();
    return {d.month(), d.day(), d.year()};
}

void GameRecapsWindow::onActivated() {
    // The skip serves one activation: the flag is cleared here, and the early return leaves the
    // name, the team, the list and the check boxes untouched. The activation after it refills
    // everything.
    if (RecapSkipActivate) {
        RecapSkipActivate = false;
        return;
    }
    const core::League& league = session_.league;
    const auto [m, d, y] = today();
    RecapText->setText(fromRecordText(DefaultRecapName(league.Rules.LeagueFolderName, m, d, y)));

    // Entry 0 of the list is "All Teams", so entry i belongs to teamOrder_[i - 1].
    teamOrder_ = TeamVsTeamListedTeams(league.Teams);
    TeamList->clear();
    TeamList->addItem("All Teams");
    for (const int t : teamOrder_)
        TeamList->addItem(
            fromRecordText(platform::TrimSpaces(league.Teams[static_cast<std::size_t>(t)].City)));
    const core::RulesRecord& rules = league.Rules.LeagueRules;
    // RecapTeam holds a list entry, not a team number. With 12 teams the list has 13 entries: a
    // stored 12 selects the last team, while a stored 13 falls back to "All Teams".
    const int choice = rules.RecapTeam < TeamList->count() ? rules.RecapTeam : 0;
    TeamList->setCurrentIndex(choice);
    // Setting the index from code does not emit activated, so the game list is filled by this
    // direct call.
    onTeamListClicked(choice);
    LeadersCheck->setChecked(rules.RecapGameStars == 1);
    // RecapSections holds the box choice at 0 and the goals choice at 1; onExitClicked writes them
    // back in the same order.
    BoxScoreCheck->setChecked(rules.RecapSections[0] == 1);
    GameScoringPlaysCheck->setChecked(rules.RecapSections[1] == 1);
}

void GameRecapsWindow::onTeamListClicked(int index) {
    // Index 0, -1 or one beyond the teams gives 0, which asks for the games of all teams. With
    // teamOrder_ {4, 9}, index 2 gives team 9.
    const int team = index > 0 && static_cast<std::size_t>(index) <= teamOrder_.size()
                         ? teamOrder_[static_cast<std::size_t>(index - 1)]
                         : 0;
    // played_ is kept as well as games_, because the recap is later built from the same games the
    // list was made from.
    played_ = ReadPlayedGamesForLogs(session_.league);
    games_ = RecapGameList(played_, session_.league.Teams, session_.program.SeasonMonthNames, team);
    // Rows are added in the order of games_, so row i is games_[i]. Clearing the list also drops
    // the selection, and a change of team therefore starts with no game selected.
    BoxList->clear();
    for (const RecapGame& g : games_) BoxList->addItem(fromRecordText(g.text));
}

void GameRecapsWindow::onRecapFileTypeListClicked(int index) {
    // Keeps the list from emitting signals while its index is set here, so the handler can also be
    // called directly with an index and still leave the list showing the right entry.
    const QSignalBlocker quiet(RecapFileTypeList);
    RecapFileTypeList->setCurrentIndex(index == 1 ? 1 : 0);
    FileExtLabel->setText(index == 1 ? ".htm" : ".txt");
    // The setup record is changed before the hook is called, so a hook that saves it finds the new
    // type already there.
    session_.program.Settings.SetupData.RecapFileType = static_cast<std::uint8_t>(index == 1 ? 1 : 0);
    if (hooks_.SaveSetup) hooks_.SaveSetup();
}

void GameRecapsWindow::onSelectAllClicked() {
    // An empty list gives a beep and nothing else; onClearClicked answers in the same way.
    if (BoxList->count() == 0) return platform::qt::dialogs().beep();
    for (int i = 0; i < BoxList->count(); ++i) BoxList->item(i)->setSelected(true);
}

void GameRecapsWindow::onClearClicked() {
    if (BoxList->count() == 0) return platform::qt::dialogs().beep();
    BoxList->clearSelection();
}

// Each way a recap can fail ends here: a refused name, lines that could not be built, or an
// exception while reading or writing. After the message the name box gets a new name made from the
// league name and today's date, replacing what was typed, so the user can try again.
void GameRecapsWindow::failed() {
    platform::qt::dialogs().message(this, kRecapFailedText, kRecapFailedTitle);
    const auto [m, d, y] = today();
    RecapText->setText(
        fromRecordText(FailedRecapName(session_.league.Rules.LeagueRules.LeagueName, m, d, y)));
}

void GameRecapsWindow::onCreateRecapReportClicked() {
    // The length is measured on the converted text, which is also what the file name is made from.
    // "ab" is refused and "abc" is accepted.
    const std::string typed = toRecordText(RecapText->text());
    if (typed.size() < kShortestName) {
        platform::qt::dialogs().message(this, kRecapNameText, kRecapNameText);
        return;
    }
    std::vector<std::string> boxFiles;  // oldest first: the list shows the newest first
    // Walking up from the last row turns the order round: with rows 0 and 2 selected, boxFiles
    // holds the file of games_[2] and then that of games_[0].
    for (int i = BoxList->count() - 1; i >= 0; --i)
        if (BoxList->item(i)->isSelected() && static_cast<std::size_t>(i) < games_.size())
            boxFiles.push_back(games_[static_cast<std::size_t>(i)].boxFile);
    if (boxFiles.empty()) {
        platform::qt::dialogs().message(this, kRecapNoGameText, kRecapNoGameTitle);
        return;
    }
    // Coming back from the program that shows the recap keeps the list and its selection.
    RecapSkipActivate = true;

    RecapChoices choices;
    choices.stars = LeadersCheck->isChecked();
    choices.goals = GameScoringPlaysCheck->isChecked();
    choices.box = BoxScoreCheck->isChecked();
    choices.html = RecapFileTypeList->currentIndex() == 1;
    const core::League& league = session_.league;
    // One bare file name in the league folder; a path or ".." is refused as a bad name.
    const std::filesystem::path file =
        SaveReportPath(league.LeagueFolder, typed, toRecordText(FileExtLabel->text()));
    // An empty path is how SaveReportPath reports a refused name, so the checks on the file below
    // always have a path to work with.
    if (file.empty()) return failed();
    // The overloads taking an error code do not throw. The test of ec is needed because file_size
    // returns the largest possible value when it fails, which would pass as greater than 0. An
    // existing file of 0 bytes is overwritten without a question, and any answer but Yes leaves
    // the file as it is.
    std::error_code ec;
    // Only looked at: an absent file stays absent until the recap is written.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > 0 && !ec &&
        platform::qt::dialogs().question(this, kRecapOverwriteText, kRecapOverwriteText) !=
            platform::qt::Answer::Yes)
        return;
    try {
        // Belongs to the try block, so it is gone before the status text is set and the recap is
        // opened.
        platform::qt::WaitCursor wait;
        const LeagueStoredGames stored(league.LeagueFolder, played_);
        const std::optional<std::vector<std::string>> lines =
            RecapLines(stored, league.ScheduleGames, boxFiles, choices);
        // No lines means the recap could not be built; leaving before WriteSavedReport keeps an
        // existing file unchanged.
        if (!lines) return failed();
        WriteSavedReport(file, ReportTextFile(*lines), SaveAnswer::Output);
    } catch (const std::exception&) {
        return failed();
    }
    // Decoding with Qt's file name rules keeps accented letters in the folder or file name
    // readable in the messages.
    const QString shown = QFile::decodeName(file.c_str());
    // Set before the file is opened, so the path is on the window whether or not a program can
    // show the recap.
    RecapStatusLabel->setText("The recap is written to " + shown + ".");
    // A hook that is set decides alone whether the recap was opened; the platform's opener is then
    // not tried as well.
    const bool opened = hooks_.OpenRecapFile ? hooks_.OpenRecapFile(file)
                                             : platform::qt::openFile(this, file, "The recap file");
    if (!opened)
        platform::qt::dialogs().message(this,
                                        "No program could open the recap. It is saved as " + shown + ".",
                                        "Game Recaps", platform::qt::Icon::Information);
}

void GameRecapsWindow::onExitClicked() {
    core::RulesRecord& rules = session_.league.Rules.LeagueRules;
    // An empty list reports index -1, which is stored as 0, the "All Teams" entry. The list
    // position is saved and not the team number, to match what onActivated reads.
    const std::uint8_t team = static_cast<std::uint8_t>(std::max(TeamList->currentIndex(), 0));
    const std::uint8_t stars = LeadersCheck->isChecked() ? 1 : 0;
    const std::array<std::uint8_t, 2> sections = {
        static_cast<std::uint8_t>(BoxScoreCheck->isChecked() ? 1 : 0),
        static_cast<std::uint8_t>(GameScoringPlaysCheck->isChecked() ? 1 : 0)};
    // The rules file is rewritten only when a choice changed.
    if (rules.RecapTeam != team || rules.RecapGameStars != stars || rules.RecapSections != sections) {
        // The rules in memory change before the file is written. If the write fails, the error is
        // shown, the new choices stay in memory and the window is still hidden.
        rules.RecapTeam = team;
        rules.RecapGameStars = stars;
        rules.RecapSections = sections;
        try {
            core::SaveLeagueRules(session_.league.LeagueFolder, rules);
        } catch (const std::exception& e) {
            platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), {},
                                            platform::qt::Icon::Critical);
        }
    }
    hide();
}

}  // namespace reports::ui

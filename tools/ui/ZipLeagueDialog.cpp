/*
 * Builds a dialog that packs chosen files of the session's league into one zip archive, and runs
 * it from opening to the finished file. The constructor lays out the widgets, connects them and
 * ends with onActivated, which offers a name and folder, reads the played games and ticks them
 * all. Clicks on the grid, the combo and the two select buttons all end in setRow, which keeps
 * selected_ in step with the Y/N column. onBeginZipClicked then checks the input, saves the league
 * rules, collects the file paths and writes the archive. Grid rows count from 1 with the newest
 * game first, while played-game numbers run the other way.
 */
#include "tools/ui/ZipLeagueDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "core/league/DataFolders.h"
#include "core/league/LeagueRules.h"
#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "tools/folders/LeagueFolderFiles.h"
#include "tools/folders/LeaguePackage.h"
#include "tools/ui/FolderToolText.h"

namespace fs = std::filesystem;
using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace tools::ui {

namespace {
// Archives shorter than this are taken as empty stand-ins and overwritten without asking.
constexpr std::uintmax_t kEmptyArchiveBytes = 10;
// Rows of the "Select Most Recent:" steps.
constexpr int kRecentStep = 25;
}  // namespace

ZipLeagueDialog::ZipLeagueDialog(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("HKZIPLEAGUEFILES");
    setWindowTitle("Zip League Files");
    auto* grid = new QGridLayout(this);

    // The widgets made from here on get a Qt parent, which deletes them, so the member pointers
    // only refer to them and must not be deleted by hand.
    auto* nameBox = new QGroupBox("Zip File Name", this);
    auto* nameRow = new QGridLayout(nameBox);
    zipNameText = new QLineEdit(nameBox);
    nameRow->addWidget(zipNameText, 0, 0);
    nameRow->addWidget(new QLabel(" .zip ", nameBox), 0, 1);
    IncludeDateInName = new QCheckBox("Include Date", nameBox);
    nameRow->addWidget(IncludeDateInName, 1, 0);
    grid->addWidget(nameBox, 0, 0);

    auto* saveBox = new QGroupBox("Save Zip Folder Location", this);
    auto* saveLayout = new QVBoxLayout(saveBox);
    saveFolderLabel = new QLabel(saveBox);
    saveLayout->addWidget(new QLabel("Save To:", saveBox));
    saveLayout->addWidget(saveFolderLabel);
    folderPicker = new platform::qt::FolderPicker(saveBox);
    // The "Save To:" label names the folder; the list's own caption would name it twice.
    folderPicker->FolderLabel->hide();
    saveLayout->addWidget(folderPicker);
    const core::DataFolders& folders = session_.program.Folders;
    // The data drive is read when the button is clicked, not when the dialog is built, so a later
    // change to it in the session is picked up.
    folderPicker->addButton("Vossfield-Data/Hockey Folder", [this] {
        folderPicker->setFolder(core::HockeyFolder(session_.program.Folders.DataDrive));
    });
    folderPicker->addButton("Downloads Folder", [this] {
        folderPicker->lookInDownloads(core::HockeyFolder(session_.program.Folders.DataDrive));
    });
    folderPicker->addButton("League Folder",
                            [this] { folderPicker->setFolder(session_.program.Folders.LeagueFolder); });
    folderPicker->addButton("Game Folder",
                            [this, &folders] { folderPicker->setFolder(folders.ProgramFolder); });
    connect(folderPicker, &platform::qt::FolderPicker::folderChanged, this,
            [this] { saveFolderLabel->setText(qs(folderPicker->folder().string())); });
    // Spans grid rows 1 and 2, so the left column reaches down beside both the game list and the
    // Begin and Cancel buttons.
    grid->addWidget(saveBox, 1, 0, 2, 1);

    auto* filesBox = new QGroupBox("Files To Include", this);
    auto* filesLayout = new QVBoxLayout(filesBox);
    // Boxes appear in the order of these calls. They start unticked and nothing in the dialog
    // ticks them, so the user has to pick at least one kind of file before zipping.
    auto check = [&](const char* caption) {
        auto* c = new QCheckBox(caption, filesBox);
        filesLayout->addWidget(c);
        return c;
    };
    PlayerCheck = check("Player and Team files");
    ScheduleCheck = check("Schedule");
    CoachesCheck = check("Game Plan File");
    RulesCheck = check("League Rules");
    RecordsCheck = check("League Records");
    AddressBookCheck = check("Address Book");
    BoxScoreCheck = check("Boxscores (listed  above)");
    TeamLogosCheck = check("Team Logos");
    grid->addWidget(filesBox, 0, 1);

    auto* gamesBox = new QGroupBox("Boxscore Files", this);
    auto* gamesLayout = new QGridLayout(gamesBox);
    GameGrid = new QTableWidget(gamesBox);
    GameGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GameGrid->verticalHeader()->hide();
    gamesLayout->addWidget(GameGrid, 0, 0, 1, 4);
    gamesLayout->addWidget(new QLabel("Select Most Recent:", gamesBox), 1, 0);
    SelectMostRecentGames = new QComboBox(gamesBox);
    gamesLayout->addWidget(SelectMostRecentGames, 1, 1);
    selectAllButton = new QPushButton("Select &All", gamesBox);
    selectNoneButton = new QPushButton("Select &None", gamesBox);
    gamesLayout->addWidget(selectAllButton, 1, 2);
    gamesLayout->addWidget(selectNoneButton, 1, 3);
    grid->addWidget(gamesBox, 1, 1);

    beginZipButton = new QPushButton("Begin &Zip", this);
    cancelButton = new QPushButton("&Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(beginZipButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 2, 1);

    // Qt reports rows from 0 while the handlers count from 1, hence r + 1; a click on the top row
    // arrives as row 1.
    connect(GameGrid, &QTableWidget::cellClicked, this,
            [this](int r, int c) { onGameGridClicked(r + 1, c); });
    // The activated signal comes from user choices only, so DisplayGames can clear and refill the
    // combo without selecting games by accident.
    connect(SelectMostRecentGames, &QComboBox::activated, this,
            [this](int item) { onSelectMostRecentGamesClicked(item); });
    connect(selectAllButton, &QPushButton::clicked, this, [this] { SelectAll(true); });
    connect(selectNoneButton, &QPushButton::clicked, this, [this] { SelectAll(false); });
    // Uses clicked because it is not sent by setChecked; onActivated can therefore set the box
    // without saving the rules again.
    connect(IncludeDateInName, &QCheckBox::clicked, this, [this] { onIncludeDateInNameClicked(); });
    connect(beginZipButton, &QPushButton::clicked, this, [this] { onBeginZipClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 640);
    // Has to come last: it uses the widgets through member pointers that are null until the code
    // above has created them.
    onActivated();
}

void ZipLeagueDialog::onActivated() {
    const core::RulesRecord& rules = session_.league.Rules.LeagueRules;
    // The box is set before the name is made, because OfferedZipName is given its state. Only a
    // stored value of exactly 1 ticks it.
    IncludeDateInName->setChecked(rules.ZipIncludeDate == 1);
    folderPicker->setFolder(session_.program.Folders.LeagueFolder);
    saveFolderLabel->setText(qs(folderPicker->folder().string()));
    zipNameText->setText(
        qs(OfferedZipName(session_.league.Rules.LeagueFolderName, IncludeDateInName->isChecked(),
                          ss(QDate::currentDate().toString("MM-dd-yyyy")))));
    // If reading throws, the assignment never happens, so PlayedGames keeps what it held before
    // and the grid is filled from that after the warning.
    try {
        session_.league.PlayedGames = core::LoadScores(session_.league.LeagueFolder);
    } catch (const std::exception& e) {
        dialogs().message(this, qs(e.what()), "Zip League Files", Icon::Warning);
    }
    DisplayGames();
    // DisplayGames leaves each row unchosen, so this must follow it; the other way round, the
    // ticks would be lost.
    SelectAll(true);
}

void ZipLeagueDialog::DisplayGames() {
    const std::vector<core::GameRecord>& played = session_.league.PlayedGames;
    const int count = static_cast<int>(played.size());
    SelectMostRecentGames->clear();
    SelectMostRecentGames->addItem(QString(99, '-'));
    // Offers whole steps only: 60 games give 25 and 50, and fewer than 25 give just the dashed
    // line. The handler works out the count from an entry's position, so entries must stay in this
    // order without gaps.
    for (int n = kRecentStep; n <= count; n += kRecentStep)
        SelectMostRecentGames->addItem(QString("%1 Games").arg(n));

    // Sized to the game count before any row can be switched, since setRow and the click handler
    // check their row against this size.
    selected_.assign(static_cast<std::size_t>(count), 0);
    GameGrid->clear();
    GameGrid->setColumnCount(5);
    GameGrid->setRowCount(count);
    GameGrid->setHorizontalHeaderLabels({"", "Y/N", "Game Score", "Game Date", "Played"});
    GameGrid->setColumnHidden(0, true);
    GameGrid->setColumnWidth(1, 40);
    GameGrid->setColumnWidth(2, 220);
    // The newest game goes on top. With 60 games, row 1 shows game 60, read from index 59, and row
    // 60 shows game 1, read from index 0.
    for (int r = 1; r <= count; ++r) {
        const int number = count - r + 1;
        const core::GameRecord& g = played[static_cast<std::size_t>(number - 1)];
        const QString date = QString("%1/%2/%3").arg(g.Month).arg(g.Day).arg(g.Year);
        const QString cells[] = {QString::number(number), "", qs(GameScoreText(g, session_.league.Teams)),
                                 date, qs(platform::TrimTrailingSpaces(g.PlayedDateText))};
        for (int c = 0; c < 5; ++c) GameGrid->setItem(r - 1, c, new QTableWidgetItem(cells[c]));
    }
}

// Changes the flag and the visible cell together, so the grid shows what will be packed. Rows
// outside 1 to the game count are ignored.
void ZipLeagueDialog::setRow(int row, bool chosen) {
    if (row < 1 || row > static_cast<int>(selected_.size())) return;
    selected_[static_cast<std::size_t>(row - 1)] = chosen ? 1 : 0;
    if (QTableWidgetItem* cell = GameGrid->item(row - 1, 1)) cell->setText(chosen ? "Yes" : "");
}

void ZipLeagueDialog::onGameGridClicked(int row, int column) {
    // Clicks outside the Y/N column do nothing. The range is tested here as well as in setRow,
    // because selected_ is indexed before setRow is called.
    if (column != 1 || row < 1 || row > static_cast<int>(selected_.size())) return;
    setRow(row, selected_[static_cast<std::size_t>(row - 1)] == 0);
}

void ZipLeagueDialog::onSelectMostRecentGamesClicked(int item) {
    // Position times step gives the number of rows: item 2 means 50. Item 0, the dashed line,
    // gives 0 and changes nothing.
    const int n = item <= 0 ? 0 : item * kRecentStep;
    // Only adds to the choice; rows already chosen further down stay chosen. The second test stops
    // the loop at the end of the list.
    for (int r = 1; r <= n && r <= static_cast<int>(selected_.size()); ++r) setRow(r, true);
}

void ZipLeagueDialog::SelectAll(bool chosen) {
    for (int r = 1; r <= static_cast<int>(selected_.size()); ++r) setRow(r, chosen);
}

std::vector<int> ZipLeagueDialog::chosenGames() const {
    std::vector<int> games;
    const int count = static_cast<int>(selected_.size());
    // Turns rows back into game numbers with the same formula as DisplayGames: of 60 games, rows 1
    // and 3 give 60 and 58. The two must change together.
    for (int r = 1; r <= count; ++r)
        if (selected_[static_cast<std::size_t>(r - 1)]) games.push_back(count - r + 1);
    return games;
}

void ZipLeagueDialog::onIncludeDateInNameClicked() {
    core::RulesRecord& rules = session_.league.Rules.LeagueRules;
    // Replaces whatever is in the name box, including a name the user typed.
    zipNameText->setText(
        qs(OfferedZipName(session_.league.Rules.LeagueFolderName, IncludeDateInName->isChecked(),
                          ss(QDate::currentDate().toString("MM-dd-yyyy")))));
    // The session's rules are changed before the save, so if saving fails the new setting still
    // holds in memory and only the warning tells of it.
    rules.ZipIncludeDate = IncludeDateInName->isChecked() ? 1 : 0;
    try {
        core::SaveLeagueRules(session_.league.LeagueFolder, rules);
    } catch (const std::exception& e) {
        dialogs().message(this, qs(e.what()), "Zip League Files", Icon::Warning);
    }
}

// An empty result is what makes onBeginZipClicked ask for a file name.
std::string ZipLeagueDialog::zipName() const { return LeagueZipFileName(ss(zipNameText->text())); }

bool ZipLeagueDialog::onBeginZipClicked() {
    const std::string name = zipName();
    if (name.empty()) {
        dialogs().message(this, "You must specify a zip file!");
        return false;
    }
    // The name is joined to the chosen folder below, and a name with path parts could send the
    // archive elsewhere; an absolute path would replace the folder altogether.
    if (!platform::isBareFileName(name)) {
        dialogs().message(this, qs("\"" + name + "\" cannot be a zip file's name: use one plain file name."),
                          "Zip League Files", Icon::Critical);
        return false;
    }
    // A package of nothing chosen would hold the game plan file alone and still be called saved.
    const bool chosen = PlayerCheck->isChecked() || ScheduleCheck->isChecked() || CoachesCheck->isChecked() ||
                        RulesCheck->isChecked() || RecordsCheck->isChecked() ||
                        AddressBookCheck->isChecked() ||
                        (BoxScoreCheck->isChecked() && !chosenGames().empty()) || TeamLogosCheck->isChecked();
    if (!chosen) {
        dialogs().message(this,
                          "Nothing was zipped: no kind of file is ticked under Files To Include (box scores "
                          "need a game chosen in the list).",
                          "Zip League Files", Icon::Warning);
        return false;
    }
    // This text form appears only in the messages; the path that is written comes from the
    // picker's folder itself.
    const std::string saveFolder = LeagueFolderText(folderPicker->folder());
    const fs::path archive = folderPicker->folder() / name;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(archive, ec);
    // For a missing file, file_size sets ec and returns the largest possible value, so ec must be
    // tested first or a new name would bring up the question. An existing file of 10 bytes asks,
    // one of 9 does not.
    if (!ec && size >= kEmptyArchiveBytes &&
        dialogs().question(this, qs(saveFolder + name + " already exists!\r\rOverwrite?"), "Overwrite",
                           Icon::Critical) != Answer::Yes)
        return false;

    // The packed rules, and the league's own, ask the league-file-change question again.
    core::League& league = session_.league;
    league.Rules.LeagueRules.EditionStamp = 0;
    try {
        // Saved before packing because the archive is built from files on disk, so a packed rules
        // file carries the cleared stamp. A failed save stops the run before any archive is
        // touched.
        core::SaveLeagueRules(league.LeagueFolder, league.Rules.LeagueRules);
    } catch (const std::exception& e) {
        dialogs().message(this, qs(std::string(e.what()) + " Nothing was zipped."), "Zip League Files",
                          Icon::Critical);
        return false;
    }

    PackageChoice choice;
    choice.PlayerAndTeamFiles = PlayerCheck->isChecked();
    choice.Schedule = ScheduleCheck->isChecked();
    choice.Rules = RulesCheck->isChecked();
    choice.Records = RecordsCheck->isChecked();
    choice.AddressBook = AddressBookCheck->isChecked();
    choice.BoxScores = BoxScoreCheck->isChecked();
    choice.TeamLogos = TeamLogosCheck->isChecked();
    PackageSources sources;
    sources.LeagueFolder = league.LeagueFolder;
    sources.LogoFolder = session_.program.Folders.LogoFolder;
    sources.ScheduleFileName = league.Rules.ScheduleFileText;
    // These pointers borrow the session's own lists, so sources must not outlive them; it is used
    // only for the PackageFiles call below.
    sources.Teams = &league.Teams;
    sources.Schedule = &league.ScheduleGames;
    sources.PlayedGames = &league.PlayedGames;
    sources.MonthNames = &session_.program.SeasonMonthNames;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<fs::path> files = PackageFiles(sources, choice, chosenGames());
    std::string error;
    // With no files found, the zip call is skipped and error stays empty, which is why the failure
    // branch supplies its own text.
    const bool written = !files.empty() && platform::ZipAddFiles(archive, files, true, error);
    // Restored before either message, so the user does not face a dialog box with a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        if (files.empty()) error = "No league file was found to pack.";
        dialogs().message(this, qs("The file '" + name + "' was not saved. " + error), "Zip League Files",
                          Icon::Critical);
        return false;
    }
    dialogs().message(this, qs("The file '" + name + "' has been saved in the folder " + saveFolder));
    // Only success closes the dialog. The failure paths return false and leave it open with the
    // choices intact, ready for another try.
    accept();
    return true;
}

}  // namespace tools::ui

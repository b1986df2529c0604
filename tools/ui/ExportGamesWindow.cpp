/*
 * Lets the user mark played games and writes the marked ones to one export file. onActivated must
 * come first: it loads the scores, builds rows_ and sizes ExportMarks to match, and the grid and
 * the click handlers depend on these staying in step. Rows count from 1 in the marks and from 0 in
 * the grid and rows_. Begin Export gathers the scores record numbers of the marked rows, passes
 * them to exchange::ExportGames and then keeps the typed name in the setup record.
 */
#include "tools/ui/ExportGamesWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/league/LeagueRules.h"
#include "core/records/ScheduleFiles.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace tools::ui {

namespace {

constexpr std::size_t kScreenNameAskedOffset = 22983;
constexpr std::uint8_t kAskedMark = 77;
constexpr const char* kSetupCopyFile = "HKGAMEPSECS";

// Drops trailing blanks and NULs, then leading blanks; a text of nothing but blanks and NULs
// becomes empty. A blank, "Ann" and three NULs give "Ann".
std::string exportTrim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Folds a name for comparison: "My Name" and "myname " both become "MYNAME". The cast to unsigned
// char is needed because toupper is undefined for negative char values.
std::string upperWithoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\0') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

ExportGamesWindow::ExportGamesWindow(core::League& league, core::SetupRecord& setup, ExportGamesHooks hooks,
                                     platform::qt::LookInPlaces places, QWidget* parent)
    : QDialog(parent), league_(league), setup_(setup), hooks_(std::move(hooks)), places_(std::move(places)) {
    setObjectName("HKEXPORTGAMES");
    setWindowTitle("Export Games");
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* label = new QLabel("Mark games for export:", this);
    label->setObjectName("Label1");
    left->addWidget(label);
    GameGrid = new QTableWidget(this);
    GameGrid->setObjectName("GameGrid");
    GameGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GameGrid->verticalHeader()->hide();
    left->addWidget(GameGrid, 1);
    auto* selection = new QHBoxLayout;
    auto* all = new QPushButton("Select &All", this);
    auto* none = new QPushButton("Select &None", this);
    selection->addWidget(all);
    selection->addWidget(none);
    left->addLayout(selection);
    auto* note = new QLabel(
        "Note: For each game selected for export a file with the HKX extension will be sent to the 'export "
        "folder'. These files should be zipped when sent via email.",
        this);
    note->setWordWrap(true);
    left->addWidget(note);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel("Export File Name:", this));
    auto* nameRow = new QHBoxLayout;
    ExportText = new QLineEdit(this);
    ExportText->setObjectName("ExportText");
    nameRow->addWidget(ExportText, 1);
    nameRow->addWidget(new QLabel(".HKX", this));
    right->addLayout(nameRow);
    right->addWidget(new QLabel("My Name:", this));
    MyNameText = new QLineEdit("MyName", this);
    MyNameText->setObjectName("MyNameText");
    right->addWidget(MyNameText);
    auto* frame = new QGroupBox("Export Folder:", this);
    auto* frameLayout = new QVBoxLayout(frame);
    folderPicker = new platform::qt::FolderPicker(frame);
    frameLayout->addWidget(folderPicker);
    // These buttons only move the picker; the export reads the picker's folder when it begins.
    folderPicker->addButton("Export To Vossfield-data/Hockey",
                            [this] { folderPicker->setFolder(places_.DataTree); });
    folderPicker->addButton("Export To Downloads Folder",
                            [this] { folderPicker->lookInDownloads(places_.SeasonsFolder); });
    folderPicker->addButton("Export To League Folder",
                            [this] { folderPicker->setFolder(places_.LeagueFolder); });
    folderPicker->addButton("Export To Game Folder",
                            [this] { folderPicker->setFolder(places_.ProgramFolder); });
    right->addWidget(frame, 1);
    auto* buttons = new QHBoxLayout;
    auto* begin = new QPushButton("&Begin Export", this);
    auto* cancel = new QPushButton("&Cancel", this);
    buttons->addWidget(begin);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    connect(all, &QPushButton::clicked, this, [this] { onSelectAllClicked(); });
    connect(none, &QPushButton::clicked, this, [this] { onSelectNoneClicked(); });
    connect(begin, &QPushButton::clicked, this, [this] { onBeginExportClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Rejected);
    });
    // Qt reports rows from 0, while the click handler and ExportMarks count from 1.
    connect(GameGrid, &QTableWidget::cellClicked, this,
            [this](int r, int c) { onGameGridClicked(r + 1, c); });
    // textEdited fires for the user's edits only, so the setText in onActivated does not write the
    // league rules back.
    connect(MyNameText, &QLineEdit::textEdited, this, [this] { onMyNameTextChanged(); });
    resize(900, 560);
}

// Prepares the window for a showing. False means there are no played games and the window should
// not be run.
bool ExportGamesWindow::onActivated() {
    folderPicker->setFolder(places_.LeagueFolder);
    league_.PlayedGames = core::LoadScores(league_.LeagueFolder);
    MyNameText->setText(platform::qt::fromRecordText(exportTrim(league_.Rules.LeagueRules.UserName)));
    const std::string today = hooks_.Today ? hooks_.Today() : std::string();
    // The league folder's own name, also when the folder is kept with a closing separator.
    std::filesystem::path folder = league_.LeagueFolder;
    // A path that ends in a separator has an empty filename: "seasons/Alpha/" becomes
    // "seasons/Alpha", whose filename is "Alpha".
    if (!folder.has_filename()) folder = folder.parent_path();
    ExportText->setText(platform::qt::fromProgramText(
        exchange::DefaultExportName(folder.filename().string(), setup_.ScreenName, today)));
    rows_ = exchange::ExportRowsOf(league_.PlayedGames, league_.Teams);
    if (league_.PlayedGames.empty()) {
        platform::qt::dialogs().message(this, exchange::kNoGamesToExportMessage);
        hide();
        return false;
    }
    // Entry 0 is unused, so 12 rows give 13 marks and 12 is the last valid row. This must come
    // before DisplayGames, which reads the marks.
    ExportMarks.assign(rows_.size() + 1, false);
    DisplayGames();
    if (upperWithoutBlanks(setup_.ScreenName) == "MYNAME" &&
        setup_.byteAt(kScreenNameAskedOffset) != kAskedMark) {
        // A record too short for the byte at 22983 is first grown with zeros to 22984 bytes. The
        // mark is set and saved before the question is asked, so answering No also keeps it from
        // being asked again.
        if (setup_.raw.size() <= kScreenNameAskedOffset) setup_.raw.resize(kScreenNameAskedOffset + 1, 0);
        setup_.raw[kScreenNameAskedOffset] = kAskedMark;
        if (hooks_.SaveSetup) hooks_.SaveSetup();
        const auto answer = platform::qt::dialogs().question(
            this, "To change your screen name (MyName) go to the setup sceen.", "Change Your Screen Name?");
        if (answer == platform::qt::Answer::Yes && hooks_.OpenScreenNamePreferences)
            hooks_.OpenScreenNamePreferences();
    }
    return true;
}

void ExportGamesWindow::DisplayGames() {
    // clear removes the header labels along with the cells, so both are set again below.
    GameGrid->clear();
    GameGrid->setColumnCount(5);
    GameGrid->setRowCount(static_cast<int>(rows_.size()));
    GameGrid->setHorizontalHeaderLabels({"", "", "Game Score", "Game Date", "Played"});
    GameGrid->setColumnHidden(0, true);
    GameGrid->setColumnWidth(1, 40);
    GameGrid->setColumnWidth(2, 220);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i);
        const auto& row = rows_[i];
        GameGrid->setItem(r, 0, new QTableWidgetItem(QString::number(row.ScoresRecord)));
        GameGrid->setItem(r, 1, new QTableWidgetItem(marked(r + 1) ? "Yes" : ""));
        GameGrid->setItem(r, 2, new QTableWidgetItem(platform::qt::fromRecordText(row.Score)));
        GameGrid->setItem(r, 3, new QTableWidgetItem(platform::qt::fromRecordText(row.Date)));
        GameGrid->setItem(r, 4, new QTableWidgetItem(platform::qt::fromRecordText(row.Played)));
    }
}

// A row outside the marks counts as unmarked instead of reading past the vector.
bool ExportGamesWindow::marked(int row) const {
    return row >= 1 && static_cast<std::size_t>(row) < ExportMarks.size() &&
           ExportMarks[static_cast<std::size_t>(row)];
}

void ExportGamesWindow::setMark(int row, bool on) {
    if (row < 1 || static_cast<std::size_t>(row) >= ExportMarks.size()) return;
    ExportMarks[static_cast<std::size_t>(row)] = on;
    // Keeps the visible cell in step with the mark; item returns null for a cell that was never
    // filled.
    if (auto* item = GameGrid->item(row - 1, 1)) item->setText(on ? "Yes" : "");
}

void ExportGamesWindow::onGameGridClicked(int row, int column) {
    // Only the "Yes" column toggles a mark; clicks on the score or the dates do nothing.
    if (column != 1) return;
    setMark(row, !marked(row));
}

void ExportGamesWindow::onSelectAllClicked() {
    for (std::size_t r = 1; r < ExportMarks.size(); ++r) setMark(static_cast<int>(r), true);
}

void ExportGamesWindow::onSelectNoneClicked() {
    for (std::size_t r = 1; r < ExportMarks.size(); ++r) setMark(static_cast<int>(r), false);
}

void ExportGamesWindow::onMyNameTextChanged() {
    // Trimmed first and then cut to 25 characters. The rules are saved on every edit; if saving
    // fails, the new name still stands in memory.
    league_.Rules.LeagueRules.UserName =
        exportTrim(platform::qt::toRecordText(MyNameText->text())).substr(0, 25);
    try {
        core::SaveLeagueRules(league_.LeagueFolder, league_.Rules.LeagueRules);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()));
    }
}

void ExportGamesWindow::onBeginExportClicked() {
    const std::string typed = ExportText->text().toStdString();
    const auto name = exchange::ExportFileNameOf(typed);
    auto& d = platform::qt::dialogs();
    // A rejected name stops here, before anything is written, and the window stays open for
    // another one.
    if (!name) {
        d.message(this, exchange::kExportNameTooShortMessage);
        return;
    }
    std::vector<int> records;
    // Mark r belongs to rows_[r - 1]: marks 1 and 3 take the ScoresRecord of rows_[0] and
    // rows_[2]. The record number is passed on, not the position in the grid.
    for (std::size_t r = 1; r < ExportMarks.size(); ++r)
        if (ExportMarks[r]) records.push_back(rows_[r - 1].ScoresRecord);
    const auto file = folderPicker->folder() / *name;
    try {
        LastExport = exchange::ExportGames(league_.LeagueFolder, league_.PlayedGames, records, file);
        // Set after the assignment above, which replaces the whole of LastExport.
        LastExport.file = file;
        std::string trimmed = typed;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        // Reached only when the export did not throw. What is kept is the typed text without
        // trailing blanks, at most 30 characters, not the file name made from it.
        setup_.ExportName = trimmed.substr(0, 30);
        if (hooks_.SaveSetup) hooks_.SaveSetup();
        if (!places_.ProgramFolder.empty()) {
            // A copy of the whole setup record beside the program, as every export leaves it.
            platform::Bytes copy = platform::packRecord(setup_);
            // Brings the copy to the fixed length: a shorter record is filled with zeros, a longer
            // one is cut.
            copy.resize(exchange::kExchangeRecordLength, 0);
            platform::writeFileAtomic(places_.ProgramFolder / kSetupCopyFile, copy);
        }
    } catch (const std::exception& e) {
        d.message(this, platform::qt::fromProgramText(e.what()), "Export Games",
                  platform::qt::Icon::Critical);
        // The window stays open with its marks, so the export can be tried again.
        return;
    }
    d.message(this, platform::qt::fromProgramText(exchange::ExportReport(LastExport)),
              "Export Games Complete!");
    hide();
    done(QDialog::Accepted);
}

// The window lives only for this call. onActivated runs before exec, so its boxes appear ahead of
// the window, and a false result skips the modal loop.
void ShowExportGames(core::League& league, core::SetupRecord& setup, ExportGamesHooks hooks,
                     const platform::qt::LookInPlaces& places, QWidget* parent) {
    ExportGamesWindow window(league, setup, std::move(hooks), places, parent);
    if (!window.onActivated()) return;
    window.exec();
}

}  // namespace tools::ui

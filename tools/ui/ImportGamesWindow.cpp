/*
 * Lists the exchange files of a folder, lets the user mark them, and passes the marked ones to the
 * importer in grid order. Choosing a folder rebuilds the file list and drops the marks; a click on
 * the first column flips one mark; Begin Import turns marks into paths and runs the import with
 * message boxes as its hooks. Grid rows, file names and marks are tied together only by position,
 * so they must change together. After a completed run the played games are reloaded before the
 * summary and the news refresh.
 */
#include "tools/ui/ImportGamesWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tools/exchange/GameExchange.h"

namespace tools::ui {

ImportGamesWindow::ImportGamesWindow(exchange::ImportContext& ctx, platform::qt::LookInPlaces places,
                                     std::function<void()> newsRefresh, QWidget* parent)
    : QDialog(parent), ctx_(ctx), places_(std::move(places)), newsRefresh_(std::move(newsRefresh)) {
    setObjectName("HKIMPORTGAMES");
    setWindowTitle("Import Games");
    auto* layout = new QHBoxLayout(this);
    ImportGrid = new QTableWidget(this);
    ImportGrid->setObjectName("ImportGrid");
    ImportGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ImportGrid->verticalHeader()->hide();
    layout->addWidget(ImportGrid, 3);
    auto* right = new QVBoxLayout;
    auto* frame = new QGroupBox("Import Folder:", this);
    auto* frameLayout = new QVBoxLayout(frame);
    folderPicker = new platform::qt::FolderPicker(frame);
    frameLayout->addWidget(folderPicker);
    folderPicker->addButton("Look In Downloads Folder",
                            [this] { folderPicker->lookInDownloads(places_.SeasonsFolder); });
    folderPicker->addButton("Look In League Folder",
                            [this] { folderPicker->setFolder(places_.LeagueFolder); });
    folderPicker->addButton("Look In Game Folder",
                            [this] { folderPicker->setFolder(places_.ProgramFolder); });
    right->addWidget(frame, 1);
    auto* buttons = new QHBoxLayout;
    auto* begin = new QPushButton("&Begin Import", this);
    auto* cancel = new QPushButton("&Cancel", this);
    buttons->addWidget(begin);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    layout->addLayout(right, 2);
    connect(begin, &QPushButton::clicked, this, [this] { onBeginImportClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Rejected);
    });
    // The table counts its rows from 0, while this window's own methods count from 1: a click on
    // the top file arrives as row 1.
    connect(ImportGrid, &QTableWidget::cellClicked, this,
            [this](int r, int c) { onImportGridClicked(r + 1, c); });
    connect(folderPicker, &platform::qt::FolderPicker::folderChanged, this, [this] {
        // Marks belong to row numbers and not to names, so they are dropped before another
        // folder's files take over those rows.
        ImportMarks.assign(1, false);
        DisplayImportGrid();
    });
    resize(860, 480);
}

void ImportGamesWindow::onActivated() {
    ImportMarks.assign(1, false);
    // The folderChanged handler draws the grid for a folder that was taken; when setFolder returns
    // false the grid is drawn here, so the window does not open without its headings.
    if (!folderPicker->setFolder(places_.LeagueFolder)) DisplayImportGrid();
}

void ImportGamesWindow::DisplayImportGrid() {
    files_.clear();
    for (const std::string& name : platform::folderEntryNames(folderPicker->folder())) {
        std::error_code ec;
        // The extension is matched in any letter case. The error_code form does not throw, so an
        // entry that vanishes meanwhile is simply left out.
        if (platform::asciiLower(name).find(".hkx") != std::string::npos &&
            std::filesystem::is_regular_file(folderPicker->folder() / name, ec))
            files_.push_back(name);
    }
    // Sorting fixes which file each row number means. The order is by character code, so "B.HKX"
    // comes before "a.hkx".
    std::sort(files_.begin(), files_.end());
    // Entry 0 is a filler for the 1-based rows: three files need four entries. Resizing keeps the
    // marks already set and adds new ones unset.
    ImportMarks.resize(files_.size() + 1, false);
    // clear() removes the header texts along with the cells, which is why the labels are set again
    // on every redraw.
    ImportGrid->clear();
    ImportGrid->setColumnCount(3);
    ImportGrid->setRowCount(static_cast<int>(files_.size()));
    ImportGrid->setHorizontalHeaderLabels({"Import?", "HKx File Name", "Games"});
    ImportGrid->setColumnWidth(0, 70);
    ImportGrid->setColumnWidth(1, 330);
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const int r = static_cast<int>(i);
        const auto length = platform::diskFileLength(folderPicker->folder() / files_[i]).value_or(0);
        ImportGrid->setItem(r, 0, new QTableWidgetItem(marked(r + 1) ? "Yes" : ""));
        ImportGrid->setItem(r, 1, new QTableWidgetItem(platform::qt::fromProgramText(files_[i])));
        ImportGrid->setItem(r, 2,
                            new QTableWidgetItem(QString::number(exchange::GamesListedForLength(length))));
    }
}

bool ImportGamesWindow::marked(int row) const {
    return row >= 1 && static_cast<std::size_t>(row) < ImportMarks.size() &&
           ImportMarks[static_cast<std::size_t>(row)];
}

void ImportGamesWindow::onImportGridClicked(int row, int column) {
    // Only the "Import?" column reacts, and the range test also keeps the filler entry 0 from
    // being marked.
    if (column != 0 || row < 1 || static_cast<std::size_t>(row) >= ImportMarks.size()) return;
    const bool on = !marked(row);
    ImportMarks[static_cast<std::size_t>(row)] = on;
    if (auto* item = ImportGrid->item(row - 1, 0)) item->setText(on ? "Yes" : "");
}

void ImportGamesWindow::onBeginImportClicked() {
    auto& d = platform::qt::dialogs();
    std::vector<std::filesystem::path> marked;
    // Mark r belongs to files_[r - 1], so a mark on row 3 picks files_[2].
    for (std::size_t r = 1; r < ImportMarks.size() && r <= files_.size(); ++r)
        if (ImportMarks[r]) marked.push_back(folderPicker->folder() / files_[r - 1]);
    if (marked.empty()) {
        d.message(this, exchange::kNothingMarkedMessage);
        return;
    }
    exchange::ImportHooks hooks;
    hooks.Critical = [this, &d](const std::string& text, const std::string& title) {
        // The messages name teams and players: record text.
        d.message(this, platform::qt::fromRecordText(text), platform::qt::fromRecordText(title),
                  platform::qt::Icon::Critical);
    };
    hooks.AskUnscheduled = [this, &d](const std::string& text, const std::string& title) {
        // Only a Yes lets the importer go on with the unscheduled game; any other answer counts as
        // no.
        return d.question(this, platform::qt::fromRecordText(text), platform::qt::fromRecordText(title),
                          platform::qt::Icon::Critical) == platform::qt::Answer::Yes;
    };
    try {
        // If the import throws, this assignment does not happen: LastRun keeps the outcome of the
        // run before, and the window stays open with its marks.
        LastRun = exchange::ImportExchangeFiles(ctx_, marked, hooks);
    } catch (const std::exception& e) {
        d.message(this, platform::qt::fromProgramText(e.what()), "Import Games",
                  platform::qt::Icon::Critical);
        return;
    }
    // A stopped run shows no summary and leaves the window open.
    if (LastRun.stopped) return;
    ctx_.league.PlayedGames = core::LoadScores(ctx_.league.LeagueFolder);
    d.message(this, platform::qt::fromRecordText(exchange::ImportSummary(LastRun, marked)),
              exchange::kImportCompleteMessage);
    if (newsRefresh_) newsRefresh_();
    hide();
    done(QDialog::Accepted);
}

void ShowImportGames(exchange::ImportContext& ctx, const platform::qt::LookInPlaces& places,
                     std::function<void()> newsRefresh, QWidget* parent) {
    ImportGamesWindow window(ctx, places, std::move(newsRefresh), parent);
    window.onActivated();
    window.exec();
}

}  // namespace tools::ui

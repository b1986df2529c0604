/*
 * Replaces a league's whole schedule with the games of a CSV file the user picks.
 * ImportCsvSchedule opens the dialog, whose file list follows its folder picker, and the Import
 * button hands the chosen name to ImportCsvScheduleFile. That function works on the session's
 * league directly: it asks, reads, checks and saves, and puts the old games back in memory when
 * the save throws. The dialog holds no games of its own, so closing it with Cancel after an import
 * undoes nothing.
 */
#include "season/ui/CsvScheduleImport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>
#include <exception>
#include <fstream>
#include <iterator>

#include "core/records/ScheduleFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "platform/qt/RecordText.h"
#include "season/Autoplay.h"
#include "season/ScheduleEditing.h"
#include "season/ui/SeasonWindowHooks.h"

namespace season::ui {

namespace {

constexpr const char* kTitle = "Import CSV Schedule";
// Messages the import shows without a title of their own carry the program's name.
constexpr const char* kProgramTitle = "Pelvane Hockey";

}  // namespace

bool ImportCsvScheduleFile(core::Session& session, const std::filesystem::path& csvFolder,
                           const std::string& name, QWidget* parent) {
    using platform::qt::dialogs;
    core::League& league = session.league;
    // An empty name means that no row was chosen and gets its own message. The bare-name test
    // stands before the folder search, so a name that fails it is refused without a lookup.
    if (name.empty() || !platform::isBareFileName(name) || !platform::existsInFolder(csvFolder, name)) {
        dialogs().message(parent,
                          q(name.empty() ? std::string("Choose the CSV file to import.")
                                         : name + " was not found in " + csvFolder.string() + "."),
                          kTitle);
        return false;
    }
    std::string folder = csvFolder.string();
    // The trimmed text serves the question's wording; the file itself is found through csvFolder.
    // "/games/east/" is shown as "/games/east", while a lone "/" stays because the last character
    // is never removed.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();  // the folder as a folder list shows it
    const std::string question = "Import " + name + " from " + folder + "?";
    if (dialogs().question(parent, q(question), {}, platform::qt::Icon::None) != platform::qt::Answer::Yes)
        return false;
    // Binary mode gives the parser the file's bytes with no newline translation, so it meets the
    // line ends just as the file has them.
    std::ifstream in(platform::findInFolder(csvFolder, name), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened stops here, before the league has been touched.
    if (!in.good() && !in.eof()) {
        dialogs().message(parent, q(name + " could not be read."), kTitle);
        return false;
    }
    const CsvScheduleImport read = ReadCsvSchedule(content, league.Teams);
    if (!read.problem.empty()) {
        // Every game is checked before anything is written: the schedule stays as it was.
        dialogs().message(parent, q(read.problem), kProgramTitle);
        return false;
    }
    // The old games are moved aside, not copied, so that the handler below can put them back. From
    // here until the save returns, the league in memory is ahead of its file.
    std::vector<core::GameRecord> before = std::move(league.ScheduleGames);
    league.ScheduleGames = read.games;
    std::size_t written = 0;
    try {
        // One atomic replacement of the file: the old schedule is whole until the new one is.
        SaveLeagueSchedule(league);
        // The number reported comes from the length of the saved file, not from the games read.
        // The error_code form keeps a failed size query from throwing, which would send a schedule
        // already saved into the handler below; the count is then 0 and the import still succeeds.
        const auto file = platform::findInFolder(league.LeagueFolder, league.Rules.ScheduleFileText);
        std::error_code ec;
        const auto length = std::filesystem::file_size(file, ec);
        written = ec ? 0 : core::ScheduleGameCountForLength(static_cast<std::size_t>(length));
    } catch (const std::exception& e) {
        // The schedule on file is whole as it was; the one in memory goes back to it.
        league.ScheduleGames = std::move(before);
        dialogs().message(parent, platform::qt::fromProgramText(e.what()), kTitle,
                          platform::qt::Icon::Warning);
        return false;
    }
    dialogs().message(parent, q("Imported" + platform::NumText(static_cast<long long>(written)) + " games!"),
                      kProgramTitle);
    return true;
}

namespace {

// The list shows the names with ".csv" or ".txt" in them, any case, as the folder holds them.
bool csvListed(const std::string& name) {
    // The search takes the ending anywhere in the name, so "East.CSV" and "east.csv.bak" are both
    // listed. The cast to unsigned char is needed because tolower is undefined for negative char
    // values.
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(".csv") != std::string::npos || lower.find(".txt") != std::string::npos;
}

}  // namespace

// Builds and connects the controls but leaves the file list empty; onActivated must run before the
// window is shown.
CsvScheduleImportDialog::CsvScheduleImportDialog(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("HkImportCsvSchedule");
    setWindowTitle(kTitle);
    auto* layout = new QHBoxLayout(this);
    folderPicker = new platform::qt::FolderPicker(this);
    layout->addWidget(folderPicker, 1);
    auto* right = new QVBoxLayout;
    fileList = new QListWidget(this);
    right->addWidget(fileList, 1);
    right->addWidget(new QLabel("Required File Format:", this));
    right->addWidget(new QLabel(" Month, Day, Visitor, Home", this));
    right->addWidget(new QLabel("File Format Notes:", this));
    auto* note = new QLabel(
        "Note: Month may be a number (1-12), full name (April) or three letter abbreviation (Apr). Team "
        "name must be the full city name used in your game folder.",
        this);
    note->setWordWrap(true);
    right->addWidget(note);
    auto* buttons = new QHBoxLayout;
    importButton = new QPushButton("Import", this);
    saveButton = new QPushButton("Save", this);
    cancelButton = new QPushButton("Cancel", this);
    for (QPushButton* b : {importButton, saveButton, cancelButton}) {
        // Without this, Qt would let the Enter key press one of these buttons, and so start an
        // import or close the window.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    right->addLayout(buttons);
    layout->addLayout(right, 1);
    connect(folderPicker, &platform::qt::FolderPicker::folderChanged, this, [this] { onFolderChanged(); });
    connect(importButton, &QPushButton::clicked, this, [this] { onImportClicked(); });
    // The import has saved the schedule already: both buttons only close the window.
    connect(saveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 460);
}

// Fills the list itself after setting the folder, so the first listing does not depend on the
// picker announcing a change.
void CsvScheduleImportDialog::onActivated() {
    folderPicker->setFolder(session_.league.LeagueFolder);
    onFolderChanged();
}

void CsvScheduleImportDialog::onFolderChanged() {
    fileList->clear();
    for (const std::string& name : platform::folderEntryNames(folderPicker->folder())) {
        std::error_code ec;
        // A folder named "old.csv" passes the name test and is dropped by the second one. An entry
        // whose status cannot be read is skipped too, since the error goes into ec and is not
        // thrown.
        if (csvListed(name) && std::filesystem::is_regular_file(folderPicker->folder() / name, ec)) {
            // The name is kept as the folder spells it, whatever the list shows.
            auto* item = new QListWidgetItem(platform::qt::fromProgramText(name), fileList);
            item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        }
    }
}

// With no current row the name stays empty, and ImportCsvScheduleFile then asks the user to choose
// a file. The window stays open whatever the result, so another file can be imported after this
// one.
bool CsvScheduleImportDialog::onImportClicked() {
    const QListWidgetItem* chosen = fileList->currentItem();
    const std::string name = chosen ? chosen->data(Qt::UserRole).toByteArray().toStdString() : std::string();
    return ImportCsvScheduleFile(session_, folderPicker->folder(), name, this);
}

void ImportCsvSchedule(core::Session& session, QWidget* parent) {
    CsvScheduleImportDialog window(session, parent);
    window.onActivated();
    window.exec();
}

}  // namespace season::ui

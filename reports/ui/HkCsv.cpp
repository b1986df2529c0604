/*
 * Lets the user browse to a folder, name a file and write the text of Grid there as CSV.
 * ShowFolder sets Folder and refills both lists; the save handler later joins Folder with the
 * typed name. Grid has to be filled before Save is pressed, because its text is produced only at
 * that moment. The dialog ends as accepted only after a successful write.
 */
#include "reports/ui/HkCsv.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "reports/CsvExport.h"

namespace reports {

HkCsv::HkCsv(const std::filesystem::path& leagueFolder, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Export To CSV File"));
    FolderLabel = new QLabel(this);
    Dir1 = new QListWidget(this);
    File1 = new QListWidget(this);
    FileNameText = new QLineEdit(this);
    FileNameExtLabel = new QLabel(QStringLiteral(".csv"), this);
    SaveCommand = new QPushButton(QStringLiteral("Save"), this);
    CancelCommand = new QPushButton(QStringLiteral("Cancel"), this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(FolderLabel, 0, 0, 1, 3);
    grid->addWidget(Dir1, 1, 0);
    grid->addWidget(File1, 1, 1, 1, 2);
    grid->addWidget(FileNameText, 2, 0, 1, 2);
    grid->addWidget(FileNameExtLabel, 2, 2);
    grid->addWidget(SaveCommand, 3, 1);
    grid->addWidget(CancelCommand, 3, 2);
    connect(Dir1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { Dir1_DoubleClick(Dir1->row(i)); });
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { File1_Click(File1->row(i)); });
    connect(SaveCommand, &QPushButton::clicked, this, [this] { SaveCommand_Click(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
    resize(560, 380);
    ShowFolder(leagueFolder);
}

void HkCsv::ShowFolder(const std::filesystem::path& folder) {
    Folder = folder;
    FolderLabel->setText(QString::fromStdString(folder.string()));
    Dir1->clear();
    File1->clear();
    // A root folder can be its own parent, so ".." is offered only where going up leads somewhere
    // else.
    if (folder.has_parent_path() && folder.parent_path() != folder) Dir1->addItem(QStringLiteral(".."));
    std::vector<std::string> dirs, files;
    std::error_code ec;
    // The error_code forms do not throw: a folder that cannot be read just ends the loop and
    // leaves the lists short or empty.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory(ec))
            dirs.push_back(name);
        else if (platform::AsciiUpper(name).find(".CSV") != std::string::npos)
            files.push_back(name);
    }
    // Directory iteration has no defined order, so the names are sorted here. The comparison is by
    // character code, which puts "Zeta" before "alpha".
    std::sort(dirs.begin(), dirs.end());
    std::sort(files.begin(), files.end());
    for (const auto& d : dirs) Dir1->addItem(QString::fromStdString(d));
    for (const auto& f : files) File1->addItem(QString::fromStdString(f));
}

void HkCsv::Dir1_DoubleClick(int row) {
    if (row < 0 || row >= Dir1->count()) return;
    const QString name = Dir1->item(row)->text();
    // The row is told apart by its text, not its position, since row 0 is a real subfolder when
    // ".." was not added.
    ShowFolder(name == QStringLiteral("..") ? Folder.parent_path() : Folder / name.toStdString());
}

void HkCsv::File1_Click(int row) {
    if (row < 0 || row >= File1->count()) return;
    const QString name = File1->item(row)->text();
    // Cuts the last four characters: "roster.csv" has 10, so left(6) gives "roster". The extension
    // stands in its own label beside the box.
    FileNameText->setText(name.left(std::max<qsizetype>(0, name.size() - 4)));
}

void HkCsv::SaveCommand_Click() {
    auto& d = platform::qt::dialogs();
    const auto file = CsvFilePath(Folder, FileNameText->text().toStdString());
    // An empty path is how CsvFilePath reports a name it cannot use.
    if (file.empty()) {
        d.message(this, QStringLiteral("Please select a valid file name!"));
        return;
    }
    if (CsvAsksBeforeOverwrite(file)) {
        const QString question =
            QString::fromStdString(file.string()) + QStringLiteral(" Already Exists. Overwrite?");
        // An answer other than Yes returns with the dialog still open, so another name can be
        // typed.
        if (d.question(this, question) != platform::qt::Answer::Yes) return;
    }
    try {
        // A failed write arrives as an exception. It is caught here because Qt does not support
        // exceptions passing out of a slot, and the early return keeps accept() from being
        // reached.
        platform::writeFileAtomic(file, CsvText(Grid));
    } catch (const std::exception& e) {
        d.message(this, QStringLiteral("The file could not be written.\r") + QString::fromStdString(e.what()),
                  QStringLiteral("Export To CSV File"), platform::qt::Icon::Critical);
        return;
    }
    accept();
}

void HkCsv::CancelCommand_Click() { reject(); }

}  // namespace reports

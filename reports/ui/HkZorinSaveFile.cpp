/*
 * Lets the user pick a folder and a file name and leaves the result in SaveFileFolder and
 * SaveFileName; it writes no file itself. ShowFolder changes SaveFileFolder at every step of the
 * browsing, so a filled folder does not mean that Save was pressed. The caller has to go by
 * SaveFileName or the dialog result.
 */
#include "reports/ui/HkZorinSaveFile.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"

namespace reports {

namespace {
QString fromPath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
}  // namespace

// ShowFolder comes last because it fills the label and lists created above and filters by
// extension_, which the initializer list has already set.
HkZorinSaveFile::HkZorinSaveFile(const std::filesystem::path& startFolder, const std::string& extension,
                                 QWidget* parent)
    : QDialog(parent), extension_(extension) {
    setWindowTitle(QStringLiteral("Choose file name and location."));
    FolderLabel = new QLabel(this);
    Dir1 = new QListWidget(this);
    File1 = new QListWidget(this);
    FileNameText = new QLineEdit(this);
    FileNameExtLabel = new QLabel(QString::fromStdString(extension), this);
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
    ShowFolder(startFolder);
}

void HkZorinSaveFile::ShowFolder(const std::filesystem::path& folder) {
    SaveFileFolder = folder;
    FolderLabel->setText(fromPath(folder));
    Dir1->clear();
    File1->clear();
    // The parent of a root folder can be the root itself; ".." is left out there, as it would lead
    // nowhere.
    if (folder.has_parent_path() && folder.parent_path() != folder) Dir1->addItem(QStringLiteral(".."));
    std::vector<std::string> dirs, files;
    std::error_code ec;
    // With an error_code the iterator does not throw, so an unreadable folder gives empty lists
    // instead of an exception.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory(ec)) dirs.push_back(name);
        // The list shows files whose names contain the extension, in any case.
        else if (platform::AsciiUpper(name).find(platform::AsciiUpper(extension_)) != std::string::npos)
            files.push_back(name);
    }
    // The order of directory iteration is unspecified, hence the sort; it goes by character code,
    // with capitals before small letters.
    std::sort(dirs.begin(), dirs.end());
    std::sort(files.begin(), files.end());
    for (const auto& d : dirs) Dir1->addItem(QString::fromStdString(d));
    for (const auto& f : files) File1->addItem(QString::fromStdString(f));
}

void HkZorinSaveFile::Dir1_DoubleClick(int row) {
    // The row must exist, since item() returns null outside the list.
    if (row < 0 || row >= Dir1->count()) return;
    const QString name = Dir1->item(row)->text();
    ShowFolder(name == QStringLiteral("..") ? SaveFileFolder.parent_path()
                                            : SaveFileFolder / name.toStdString());
}

void HkZorinSaveFile::File1_Click(int row) {
    if (row < 0 || row >= File1->count()) return;
    const QString name = File1->item(row)->text();
    // Four is the length of both ".txt" and ".htm": "notes.txt" has 9 characters and becomes
    // "notes". An extension of another length would need a different cut.
    FileNameText->setText(name.left(std::max<qsizetype>(0, name.size() - 4)));
}

void HkZorinSaveFile::SaveCommand_Click() {
    // Trimming first makes a name of spaces alone count as empty, and the dialog then stays open.
    const QString name = FileNameText->text().trimmed();
    if (name.isEmpty()) {
        platform::qt::dialogs().message(this, QStringLiteral("You must enter a file name!"));
        return;
    }
    // The extension is added only when the name does not carry it already.
    SaveFileName = name.toStdString();
    const std::string upper = platform::AsciiUpper(SaveFileName);
    const std::string ext = platform::AsciiUpper(extension_);
    // The size test runs first, because the unsigned subtraction would wrap for a name shorter
    // than the extension. With ".txt", "Notes.TXT" matches in upper case and stays as typed, while
    // "notes" becomes "notes.txt" and "notes.htm" becomes "notes.htm.txt".
    if (upper.size() < ext.size() || upper.compare(upper.size() - ext.size(), ext.size(), ext) != 0)
        SaveFileName += extension_;
    accept();
}

void HkZorinSaveFile::CancelCommand_Click() {
    // Both results are cleared before reject(), so a caller that reads them after Cancel finds
    // neither the browsed folder nor an earlier name.
    SaveFileName.clear();
    SaveFileFolder.clear();
    reject();
}

}  // namespace reports

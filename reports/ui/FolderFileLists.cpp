/*
 * Provides the window for picking a folder and a file name, on which dialogs such as the CSV
 * export are built. Free functions create the widgets, fill the two lists and turn a clicked row
 * back into a path or name; the window class keeps the current folder and connects the signals.
 * Double-clicking a folder lists that folder in turn, while clicking a file only copies its name
 * into the text box.
 */
#include "reports/ui/FolderFileLists.h"

#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/Text.h"
#include "platform/qt/RecordText.h"

namespace reports {

// The widgets are created with the window as parent, so Qt deletes them with it and the returned
// struct holds plain pointers that are valid only while the window lives.
FolderFileControls CreateFolderFileControls(QDialog* window, const std::string& extension) {
    FolderFileControls c;
    c.FolderLabel = new QLabel(window);
    c.folderList = new QListWidget(window);
    c.fileList = new QListWidget(window);
    c.FileNameText = new QLineEdit(window);
    c.FileNameExtLabel = new QLabel(platform::qt::fromProgramText(extension), window);
    c.SaveCommand = new QPushButton(QStringLiteral("Save"), window);
    c.CancelCommand = new QPushButton(QStringLiteral("Cancel"), window);
    auto* grid = new QGridLayout(window);
    grid->addWidget(c.FolderLabel, 0, 0, 1, 3);
    grid->addWidget(c.folderList, 1, 0);
    grid->addWidget(c.fileList, 1, 1, 1, 2);
    grid->addWidget(c.FileNameText, 2, 0, 1, 2);
    grid->addWidget(c.FileNameExtLabel, 2, 2);
    grid->addWidget(c.SaveCommand, 3, 1);
    grid->addWidget(c.CancelCommand, 3, 2);
    window->resize(560, 380);
    return c;
}

void ListFolder(const FolderFileControls& c, const std::filesystem::path& folder,
                const std::string& extension) {
    c.FolderLabel->setText(QFile::decodeName(folder.c_str()));
    c.folderList->clear();
    c.fileList->clear();
    // A root folder is its own parent, so "/" gets no ".." row while "/league" does.
    if (folder.has_parent_path() && folder.parent_path() != folder)
        c.folderList->addItem(QStringLiteral(".."));
    // Names are collected before they are shown because a directory iterator gives them in no
    // particular order; sorting here leaves ".." first, as it was added earlier.
    std::vector<std::string> dirs, files;
    const std::string ext = platform::AsciiUpper(extension);
    std::error_code ec;
    // The error code overloads keep an unreadable folder from throwing: the loop ends and the
    // lists show what was read up to then.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory(ec))
            dirs.push_back(name);
        else if (platform::AsciiUpper(name).find(ext) != std::string::npos)
            files.push_back(name);
    }
    std::sort(dirs.begin(), dirs.end());
    std::sort(files.begin(), files.end());
    for (const auto& d : dirs) c.folderList->addItem(platform::qt::fromProgramText(d));
    for (const auto& f : files) c.fileList->addItem(platform::qt::fromProgramText(f));
}

// The row's text is the only link back to the folder, so the list must hold bare names. From
// "/league", the row "old" gives "/league/old" and ".." gives "/"; a row out of range gives an
// empty path.
std::filesystem::path FolderOfRow(const FolderFileControls& c, const std::filesystem::path& current,
                                  int row) {
    if (row < 0 || row >= c.folderList->count()) return {};
    const QString name = c.folderList->item(row)->text();
    return name == QStringLiteral("..") ? current.parent_path() : current / name.toStdString();
}

QString NameOfFileRow(const FolderFileControls& c, int row) {
    if (row < 0 || row >= c.fileList->count()) return {};
    const QString name = c.fileList->item(row)->text();
    // Drops the last four characters, so "season.csv" becomes "season"; the lower bound of 0 turns
    // a shorter name into an empty one.
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

FolderFileWindow::FolderFileWindow(const std::string& extension, QWidget* parent)
    : QDialog(parent),
      controls(CreateFolderFileControls(this, extension)),
      folderList(controls.folderList),
      fileList(controls.fileList),
      FileNameText(controls.FileNameText),
      extension_(extension) {
    // The lambdas call the handlers when a click arrives, not during construction, so a derived
    // window's overrides are the ones that run.
    connect(folderList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { onFolderDoubleClicked(folderList->row(i)); });
    connect(fileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { onFileClicked(fileList->row(i)); });
    connect(controls.SaveCommand, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(controls.CancelCommand, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void FolderFileWindow::ShowFolder(const std::filesystem::path& folder) {
    // The current folder is stored first because later double clicks are resolved against it, and
    // it has to match the rows on display.
    Folder = folder;
    ListFolder(controls, folder, extension_);
    FolderShown(folder);
}

void FolderFileWindow::onFolderDoubleClicked(int row) {
    const auto folder = FolderOfRow(controls, Folder, row);
    // An empty path means the row named no folder, and the present listing stays.
    if (!folder.empty()) ShowFolder(folder);
}

void FolderFileWindow::onFileClicked(int row) {
    if (row >= 0 && row < fileList->count()) FileNameText->setText(NameOfFileRow(controls, row));
}

}  // namespace reports

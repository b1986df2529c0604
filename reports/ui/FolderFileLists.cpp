#include "reports/ui/FolderFileLists.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/Text.h"

namespace reports {

FolderFileControls CreateFolderFileControls(QDialog* window, const std::string& extension) {
    FolderFileControls c;
    c.FolderLabel = new QLabel(window);
    c.Dir1 = new QListWidget(window);
    c.File1 = new QListWidget(window);
    c.FileNameText = new QLineEdit(window);
    c.FileNameExtLabel = new QLabel(QString::fromStdString(extension), window);
    c.SaveCommand = new QPushButton(QStringLiteral("Save"), window);
    c.CancelCommand = new QPushButton(QStringLiteral("Cancel"), window);
    auto* grid = new QGridLayout(window);
    grid->addWidget(c.FolderLabel, 0, 0, 1, 3);
    grid->addWidget(c.Dir1, 1, 0);
    grid->addWidget(c.File1, 1, 1, 1, 2);
    grid->addWidget(c.FileNameText, 2, 0, 1, 2);
    grid->addWidget(c.FileNameExtLabel, 2, 2);
    grid->addWidget(c.SaveCommand, 3, 1);
    grid->addWidget(c.CancelCommand, 3, 2);
    window->resize(560, 380);
    return c;
}

void ListFolder(const FolderFileControls& c, const std::filesystem::path& folder,
                const std::string& extension) {
    c.FolderLabel->setText(QString::fromStdString(folder.string()));
    c.Dir1->clear();
    c.File1->clear();
    if (folder.has_parent_path() && folder.parent_path() != folder) c.Dir1->addItem(QStringLiteral(".."));
    std::vector<std::string> dirs, files;
    const std::string ext = platform::AsciiUpper(extension);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory(ec))
            dirs.push_back(name);
        else if (platform::AsciiUpper(name).find(ext) != std::string::npos)
            files.push_back(name);
    }
    std::sort(dirs.begin(), dirs.end());
    std::sort(files.begin(), files.end());
    for (const auto& d : dirs) c.Dir1->addItem(QString::fromStdString(d));
    for (const auto& f : files) c.File1->addItem(QString::fromStdString(f));
}

std::filesystem::path FolderOfRow(const FolderFileControls& c, const std::filesystem::path& current,
                                  int row) {
    if (row < 0 || row >= c.Dir1->count()) return {};
    const QString name = c.Dir1->item(row)->text();
    return name == QStringLiteral("..") ? current.parent_path() : current / name.toStdString();
}

QString NameOfFileRow(const FolderFileControls& c, int row) {
    if (row < 0 || row >= c.File1->count()) return {};
    const QString name = c.File1->item(row)->text();
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

FolderFileWindow::FolderFileWindow(const std::string& extension, QWidget* parent)
    : QDialog(parent),
      controls(CreateFolderFileControls(this, extension)),
      Dir1(controls.Dir1),
      File1(controls.File1),
      FileNameText(controls.FileNameText),
      extension_(extension) {
    connect(Dir1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { Dir1_DoubleClick(Dir1->row(i)); });
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { File1_Click(File1->row(i)); });
    connect(controls.SaveCommand, &QPushButton::clicked, this, [this] { SaveCommand_Click(); });
    connect(controls.CancelCommand, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
}

void FolderFileWindow::ShowFolder(const std::filesystem::path& folder) {
    Folder = folder;
    ListFolder(controls, folder, extension_);
    FolderShown(folder);
}

void FolderFileWindow::Dir1_DoubleClick(int row) {
    const auto folder = FolderOfRow(controls, Folder, row);
    if (!folder.empty()) ShowFolder(folder);
}

void FolderFileWindow::File1_Click(int row) {
    if (row >= 0 && row < File1->count()) FileNameText->setText(NameOfFileRow(controls, row));
}

}  // namespace reports

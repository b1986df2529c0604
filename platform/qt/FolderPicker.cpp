/*
 * Shows one folder's subfolders and lets the user walk the tree from there. Every move goes
 * through setFolder, which checks the target, stores it in folder_, refills the list and only then
 * emits folderChanged, so a listener finds the new folder and its rows together. Row 0 is the
 * parent; the rows below it hold bare names, joined to folder_ again when one is read.
 */
#include "platform/qt/FolderPicker.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>
#include <vector>

namespace platform::qt {

std::filesystem::path DownloadsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
}

FolderPicker::FolderPicker(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FolderLabel = new QLabel(this);
    FolderLabel->setWordWrap(true);
    FolderList = new QListWidget(this);
    layout->addWidget(FolderLabel);
    layout->addWidget(FolderList, 1);
    buttons_ = new QVBoxLayout;
    layout->addLayout(buttons_);
    connect(FolderList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { enterRow(FolderList->row(item)); });
}

bool FolderPicker::setFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // With an error code, is_directory answers false for a path it cannot examine instead of
    // throwing, and folder_ keeps its old value.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;
    folder_ = std::filesystem::absolute(folder, ec).lexically_normal();
    // "a/b/" names the same folder as "a/b".
    if (!folder_.has_filename() && folder_ != folder_.root_path()) folder_ = folder_.parent_path();
    fill();
    emit folderChanged();
    return true;
}

std::filesystem::path FolderPicker::highlighted() const {
    const int row = FolderList->currentRow();
    // Row 0 is "..", which counts as no choice. A row can be current without being selected, so
    // both are tested.
    if (row <= 0 || !FolderList->currentItem() || !FolderList->currentItem()->isSelected()) return folder_;
    return folder_ / FolderList->item(row)->text().toStdString();
}

bool FolderPicker::lookInDownloads(const std::filesystem::path& fallback) {
    // When both folders can be shown, folderChanged is emitted twice, first for the fallback.
    setFolder(fallback);
    return setFolder(DownloadsFolder());
}

QPushButton* FolderPicker::addButton(const QString& caption, std::function<void()> onClick) {
    auto* button = new QPushButton(caption, this);
    buttons_->addWidget(button);
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

void FolderPicker::enterRow(int row) {
    if (row < 0 || row >= FolderList->count()) return;
    if (row == 0) {
        setFolder(folder_.parent_path());
        return;
    }
    setFolder(folder_ / FolderList->item(row)->text().toStdString());
}

void FolderPicker::fill() {
    FolderLabel->setText(QString::fromStdString(folder_.string()));
    FolderList->clear();
    FolderList->addItem("..");
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives the end iterator at once, so the list holds just "..".
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind) && it->path().filename().string().front() != '.')
            names.push_back(it->path().filename().string());
    }
    // Byte order puts capitals first: "Zeta" comes before "alpha".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) FolderList->addItem(QString::fromStdString(name));
}

}  // namespace platform::qt

#pragma once
// Form names: HKModToolCreateZips and HKModToolInstallZips (their objectNames).
// The media package windows: "Create User Zip Files" makes one package per checked kind for the
// chosen teams; "Install User Zip Files" unpacks chosen packages into the media folders. Both are
// hidden, not closed, by "Cancel", and set the working folder they share with the mod window.
#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/mods/MediaPackages.h"
#include "tools/ui/ModWindowSupport.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tools::ui {

class MediaPackageCreateDialog : public QDialog {
    Q_OBJECT
public:
    MediaPackageCreateDialog(core::Session& session, ModWindowState& state, QWidget* parent = nullptr);

    void onActivated();
    void UpdateModFolder();
    void onDescriptionTextChanged();
    void onCreateZipsClicked();
    const std::vector<int>& teamRows() const { return rows_; }

    platform::qt::FolderPicker* Picker = nullptr;
    QLabel* ModFolderLabel = nullptr;
    QListWidget* TeamList = nullptr;
    QPushButton* SelectAllCommand = nullptr;
    QPushButton* DeSelectAllTeamsCommand = nullptr;
    std::array<QCheckBox*, kMediaPackageKinds> IncludeCheck{};
    QLineEdit* DescriptionText = nullptr;
    QPushButton* CreateZipsCommand = nullptr;
    QPushButton* ExitCommand = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::Session& session_;
    ModWindowState& state_;
    std::vector<int> rows_;
};

class MediaPackageInstallDialog : public QDialog {
    Q_OBJECT
public:
    MediaPackageInstallDialog(core::Session& session, ModWindowState& state, QWidget* parent = nullptr);

    void UpdateModFolder();
    void BuildZipFileList();
    void onInstallZipsClicked();

    platform::qt::FolderPicker* Picker = nullptr;
    QLabel* ModFolderLabel = nullptr;
    QListWidget* ZipFileList = nullptr;
    QPushButton* InstallZipsCommand = nullptr;
    QPushButton* ExitCommand = nullptr;

private:
    core::Session& session_;
    ModWindowState& state_;
};

}  // namespace tools::ui

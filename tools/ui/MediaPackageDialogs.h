#pragma once
// Form names: HKModToolCreateZips and HKModToolInstallZips (their objectNames).
// The media package windows: "Create User Zip Files" makes one package per checked kind for the
// chosen teams; "Install User Zip Files" unpacks chosen packages into the media folders. Both are
// hidden, not closed, by "Cancel", and set the working folder they share with the mod window.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/mods/MediaPackages.h"
#include "tools/ui/ModFolderDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tools::ui {

class MediaPackageCreateDialog : public ModFolderDialog {
    Q_OBJECT
public:
    MediaPackageCreateDialog(core::Session& session, ModWindowState& state, QWidget* parent = nullptr);

    void onActivated();
    void onDescriptionTextChanged();
    void onCreateZipsClicked();
    const std::vector<int>& teamRows() const { return rows_; }

    QListWidget* TeamList = nullptr;
    QPushButton* SelectAllCommand = nullptr;
    QPushButton* DeSelectAllTeamsCommand = nullptr;
    std::array<QCheckBox*, kMediaPackageKinds> IncludeCheck{};
    QLineEdit* DescriptionText = nullptr;
    QPushButton* CreateZipsCommand = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<int> rows_;
};

class MediaPackageInstallDialog : public ModFolderDialog {
    Q_OBJECT
public:
    MediaPackageInstallDialog(core::Session& session, ModWindowState& state, QWidget* parent = nullptr);

    // The folder chosen, and the packages it holds listed.
    void UpdateModFolder() override;
    void BuildZipFileList();
    void onInstallZipsClicked();

    QListWidget* ZipFileList = nullptr;
    QPushButton* InstallZipsCommand = nullptr;
};

}  // namespace tools::ui

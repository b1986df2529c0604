#pragma once
// Form name: HkExportCoachLocation (its objectName).
// "Export Coach Location": where a game-plan export goes. Each button returns one folder in
// CoachExportFolder; Cancel, and the close box, return "CANCEL".
#include <QDialog>
#include <string>

#include "platform/qt/FolderPicker.h"

class QPushButton;

namespace team::ui {

inline constexpr const char* kCancelExport = "CANCEL";

class GamePlanExportFolderDialog : public QDialog {
    Q_OBJECT
public:
    GamePlanExportFolderDialog(platform::qt::LookInPlaces places, QWidget* parent = nullptr);

    void onActivated();
    void onDataTreeClicked();  // the data tree
    void onHighlightFolderClicked();
    void onLookInGameClicked();
    void onLookInLeagueFolderFolderClicked();
    void onLookInDownloadsFolderClicked();
    void onCancelClicked();

    std::string CoachExportFolder = kCancelExport;
    platform::qt::FolderPicker* Picker = nullptr;

    void reject() override;  // the close box and Esc mean "Cancel"

private:
    void choose(const std::filesystem::path& folder);
    platform::qt::LookInPlaces places_;
};

// Shows the window modally; the chosen folder, or "CANCEL".
std::string ChooseCoachExportFolder(const platform::qt::LookInPlaces& places, QWidget* parent);

}  // namespace team::ui

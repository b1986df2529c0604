#pragma once
// Form name: HKPHOTOS (its objectName).
// The Player Photos window: gives each player of the roster's team a picture from the photo
// folder, edits the nickname and uniform number shown beside it, and resets every player's photo
// name to one pattern. It changes the side's records in memory; the roster screen saves them.
#include <QDialog>
#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/teamload/TeamLoad.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace team::ui {

class PlayerPhotosWindow : public QDialog {
    Q_OBJECT
public:
    PlayerPhotosWindow(core::TeamLoad& load, std::filesystem::path photoFolder, QWidget* parent = nullptr);
    // The folder the next showing lists; the league's photo folder may have changed since.
    void SetPhotoFolder(std::filesystem::path photoFolder) { folder_ = std::move(photoFolder); }

    // --- the window's events ---
    void onActivated();
    void onPlayerListClicked(int row);
    void onPhotoListClicked(int index, int row);  // index 1..3
    void onSuggestedListClicked(int row);
    void DisplayPlayerPhoto();
    void onUseClicked();
    void onAssignAllClicked();
    void onDeleteClicked();
    void onDeleteAllClicked();
    void onNicknameTextChanged();
    void onUniformTextChanged();
    void onDefaultPhotoClicked();

    const std::string& ChosenPhoto() const { return chosen_; }
    int SelectedSlot() const { return selected_; }

    QLabel* TEAMLABEL = nullptr;
    QListWidget* PLAYERlist = nullptr;
    QLabel* PLAYERlabel = nullptr;
    QLabel* LOGOImage = nullptr;
    QLabel* noPhotoLabel = nullptr;
    QLabel* FileNameLabel = nullptr;
    QLineEdit* NicknameText = nullptr;
    QLineEdit* UniformText = nullptr;
    QLabel* FolderLabel = nullptr;
    std::array<QListWidget*, 3> PhotoList{};
    QListWidget* SuggestedList = nullptr;
    QLabel* AVAILImage = nullptr;
    QLabel* PleaseWaitLabel = nullptr;
    QLineEdit* SearchText = nullptr;
    QPushButton* USECommand = nullptr;
    QPushButton* AssignAllCommand = nullptr;
    QPushButton* DELETECOMMAND = nullptr;
    QPushButton* DELETEALLCommand = nullptr;
    QPushButton* okButton = nullptr;
    // "Reset All Player Photos"
    QCheckBox* FirstLastCheck = nullptr;
    QCheckBox* LastFirstCheck = nullptr;
    QCheckBox* ComaFirstLastCheck = nullptr;
    QCheckBox* ComaLastFirstCheck = nullptr;
    QCheckBox* PlayerYearPrefixCheck = nullptr;
    QCheckBox* PlayerYearSuffixCheck = nullptr;
    QLineEdit* CustomSuffixText = nullptr;
    QComboBox* PhotoTypeList = nullptr;
    QPushButton* DefaultPhotoCommand = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::PlayerRecord& slot(int s);
    bool loadInto(QLabel* image, const std::string& name);
    void choosePhoto(const std::string& name);
    // A chosen name longer than the photo field is refused, not stored cut short.
    void refuseLongPhotoName();

    core::TeamLoad& load_;
    std::filesystem::path folder_;
    std::vector<int> order_;
    std::vector<std::string> names_;
    std::string chosen_;
    bool ignoreClick_ = false;
    bool activated_ = false;
    int selected_ = 0;
};

}  // namespace team::ui

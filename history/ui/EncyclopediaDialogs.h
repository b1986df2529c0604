#pragma once
// Form names: HKENCADD, HkEncEditNames, HkEditEncyclopediaTeamAbbreviations and HkEditEncyclopediaPlayerNames
// (their objectNames). The encyclopedia window's child windows: adding seasons of league folders, and the
// three name editors (slot names, season team abbreviations, player names). Each works on the current slot.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "core/records/HistoryFiles.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace history::ui {

// "Add Data To Encyclopedia": season folders listed from a parent folder, several chosen.
class EncyclopediaAddSeasonsDialog : public QDialog {
    Q_OBJECT
public:
    EncyclopediaAddSeasonsDialog(core::HistorySlotFiles slot, std::string slotName,
                                 std::filesystem::path parentFolder, QWidget* parent = nullptr);

    // Lists the sub-folders of the folder in folderText.
    void onFolderChanged();
    void onAddDataClicked();
    // The years already in the slot.
    void setIncluded(const std::vector<std::string>& entries);
    // True once seasons were added (the slot's files changed).
    bool added() const { return added_; }
    // True once the slot was emptied before the add.
    bool emptied() const { return emptied_; }

    QLineEdit* folderText = nullptr;
    QListWidget* FolderList = nullptr;
    QListWidget* IncludedList = nullptr;
    QCheckBox* PlayerDataCheck = nullptr;
    QCheckBox* TeamDataCheck = nullptr;
    QCheckBox* DeleteCurrentEncyCheck = nullptr;
    QPushButton* AddDataCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    core::HistorySlotFiles slot_;
    std::string slotName_;
    bool added_ = false;
    bool emptied_ = false;
};

// "Edit Encyclopedia Names": the ten slot names.
class EncyclopediaNamesDialog : public QDialog {
    Q_OBJECT
public:
    EncyclopediaNamesDialog(std::filesystem::path folder,
                            std::array<std::string, core::kHistorySlotCount>& names,
                            std::function<void()> saveSetup, QWidget* parent = nullptr);
    void onSaveClicked();  // Save
    std::array<QLineEdit*, core::kHistorySlotCount> EncText{};

private:
    std::filesystem::path folder_;
    std::array<std::string, core::kHistorySlotCount>& names_;
    std::function<void()> saveSetup_;
};

// "Edit Encyclopedia Team Abbreviations".
class EncyclopediaTeamAbbreviationsDialog : public QDialog {
    Q_OBJECT
public:
    EncyclopediaTeamAbbreviationsDialog(std::filesystem::path playerFile, QWidget* parent = nullptr);
    void onEditClicked();
    QLineEdit* OldText = nullptr;
    QLineEdit* NewText = nullptr;

private:
    std::filesystem::path playerFile_;
};

// "Edit Encyclopedia Player Names": the current name copies itself into the new-name boxes.
class EncyclopediaPlayerNamesDialog : public QDialog {
    Q_OBJECT
public:
    EncyclopediaPlayerNamesDialog(std::filesystem::path playerFile, QWidget* parent = nullptr);
    void onEditClicked();
    std::array<QLineEdit*, 2> FirstNameText{};  // 0 current, 1 new
    std::array<QLineEdit*, 2> LastNameText{};

private:
    std::filesystem::path playerFile_;
};

}  // namespace history::ui

#pragma once
// Form names: HkPlayerPhotoAssignment and HkInjuryReset (their objectNames).
// The two windows the player card opens on its player: the photo assignment and the injury
// and suspension reset.
#include <QDialog>
#include <filesystem>

#include "core/records/PlayerRecord.h"
#include "core/settings/PhraseTable.h"
#include "team/card/CardEdits.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace team::ui {

class PhotoAssignmentDialog : public QDialog {
    Q_OBJECT
public:
    PhotoAssignmentDialog(core::PlayerRecord& player, std::filesystem::path photoFolder,
                          QWidget* parent = nullptr);
    void onPhotoFileClicked(const std::string& name);
    void onAssignClicked();
    void onDeleteClicked();
    // "Find <name> Photos Online": the player's photos searched on the web.
    void onInternetClicked();

    // The image search's address, up to where the query begins.
    std::string ImageSearchBase = "https://duckduckgo.com/?iax=images&ia=images&q=";

    QListWidget* photoFileList = nullptr;
    QLabel* TempImage = nullptr;
    QLabel* CurrentImage = nullptr;
    QPushButton* AssignCommand = nullptr;
    QPushButton* DeleteCommand = nullptr;
    QPushButton* InternetCommand = nullptr;
    QPushButton* ExitCommand = nullptr;

private:
    core::PlayerRecord& player_;
    std::filesystem::path folder_;
    PhotoChoice choice_;
};

class InjuryResetDialog : public QDialog {
    Q_OBJECT
public:
    InjuryResetDialog(core::PlayerRecord& player, const core::SeasonMonthNameList& months,
                      QWidget* parent = nullptr);
    void onSaveClicked();

    QComboBox* ReturnMonthList = nullptr;
    QComboBox* ReturnDayList = nullptr;
    QLineEdit* SuspensionText = nullptr;
    QPushButton* SaveCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    core::PlayerRecord& player_;
};

}  // namespace team::ui

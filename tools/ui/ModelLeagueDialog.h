#pragma once
// Form name: HkModelLeague (its objectName).
// "Model League": the window that builds next season's league of a draft league from a new
// season's player file. Three folder frames (original league, new data, new league), each a text
// box with its folder list; "&Begin Model" runs tools::folders::BuildModelLeague.
#include "core/Session.h"
#include "tools/folders/ModelLeague.h"
#include "tools/ui/NewLeagueDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::qt {
class FolderPicker;
}

namespace tools::ui {

class ModelLeagueDialog : public NewLeagueDialog {
    Q_OBJECT
public:
    explicit ModelLeagueDialog(core::Session& session, QWidget* parent = nullptr);

    // Every showing: the active league as the original, the default new folder, the new-data list
    // in the seasons folder. Typed paths do not survive a reopening.
    void onActivated() override;
    void onBeginModelClicked();  // "&Begin Model"

    const tools::folders::ModelLeagueOutcome& outcome() const { return outcome_; }

    QLabel* explanationLabel = nullptr;
    QLineEdit* OldText = nullptr;
    QLineEdit* SourceText = nullptr;
    QLineEdit* NewText = nullptr;
    platform::qt::FolderPicker* OldDir = nullptr;
    platform::qt::FolderPicker* FromDir = nullptr;
    platform::qt::FolderPicker* NewDir = nullptr;
    QPushButton* beginModelButton = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    tools::folders::ModelLeagueOutcome outcome_;
};

}  // namespace tools::ui

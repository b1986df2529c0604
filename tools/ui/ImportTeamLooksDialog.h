#pragma once
// Form name: HkImportTeamColorsNicknamesLogos (its objectName).
// "Import Colors, Nicknames, Logos": the same-named teams of another league folder give the
// active league's teams their nicknames, abbreviations, colours and logo names.
#include <QDialog>

#include "tools/ui/ModWindowSupport.h"

class QLabel;
class QPushButton;

namespace tools::ui {

class ImportTeamLooksDialog : public QDialog {
    Q_OBJECT
public:
    ImportTeamLooksDialog(core::Session& session, ModWindowHooks hooks, QWidget* parent = nullptr);

    void onActivated();
    void onImportClicked();

    QLabel* CurrentLeagueLabel = nullptr;
    platform::qt::FolderPicker* Picker = nullptr;
    QPushButton* importButton = nullptr;  // "Import"
    QPushButton* cancelButton = nullptr;  // "Cancel"

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::Session& session_;
    ModWindowHooks hooks_;
};

}  // namespace tools::ui

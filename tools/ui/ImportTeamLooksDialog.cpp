/*
 * Takes a league folder from the user and has the import command copy the look of its teams into
 * the active league. Each time the dialog is shown, the label and the picker are set afresh from
 * the session. A finished import calls the TeamsChanged hook before the dialog closes, so its
 * owner can react to the new data.
 */
#include "tools/ui/ImportTeamLooksDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/FolderPicker.h"
#include "team/ui/GamePlanExchange.h"
#include "tools/mods/TeamColorsImport.h"
#include "tools/ui/DeveloperToolsWindow.h"

namespace tools::ui {

ImportTeamLooksDialog::ImportTeamLooksDialog(core::Session& session, ModWindowHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HkImportTeamColorsNicknamesLogos");
    setWindowTitle("Import Team Colors, Nicknames, Logos");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Current League:", this));
    CurrentLeagueLabel = new QLabel(this);
    CurrentLeagueLabel->setWordWrap(true);
    layout->addWidget(CurrentLeagueLabel);
    layout->addWidget(new QLabel(
        "Double-click a folder to import team nicknames, abbreviations, colors, and logos.", this));
    Picker = new platform::qt::FolderPicker(this);
    layout->addWidget(Picker, 1);
    auto* buttons = new QHBoxLayout;
    importButton = new QPushButton("Import", this);
    cancelButton = new QPushButton("Cancel", this);
    buttons->addWidget(importButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(importButton, &QPushButton::clicked, this, [this] { onImportClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Rejected);
    });
    resize(560, 520);
}

void ImportTeamLooksDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done on showing and not in the constructor, so a dialog shown again names the league active
    // now and starts at the seasons folder.
    onActivated();
}

void ImportTeamLooksDialog::onActivated() {
    CurrentLeagueLabel->setText(qs(" " + session_.league.LeagueFolder.string() + " "));
    Picker->setFolder(team::ui::LookInPlacesOf(session_).SeasonsFolder);
}

void ImportTeamLooksDialog::onImportClicked() {
    DialogPrompter prompter(this);
    // The prompter puts the command's questions and messages over this dialog. When the command
    // returns false the dialog stays open, and the user can pick another folder or cancel.
    if (!ImportTeamColorsCommand(ModTargetOf(session_), Picker->folder(), prompter)) return;
    if (hooks_.TeamsChanged) hooks_.TeamsChanged();
    hide();
    done(QDialog::Accepted);
}

}  // namespace tools::ui

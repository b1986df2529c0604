/*
 * Takes a schedule name and either creates a blank schedule file under it or renames the current
 * one, depending on the mode string. After the file step succeeds, the new name goes to the
 * caller's string and the league's rules, and then rules and schedule are loaded again from disk.
 * A refusal or a declined question before that point leaves the window open and the name
 * unchanged.
 */
#include "season/ui/ScheduleNameDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/LeagueRules.h"
#include "core/records/ScheduleFiles.h"
#include "platform/FormFields.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/RecordText.h"
#include "season/ScheduleFileCommands.h"
#include "season/ui/SeasonWindowHooks.h"

namespace season::ui {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

// EditedScheduleName is kept as a reference, so the caller's string must outlive the dialog. It is
// read as the old name and later overwritten with the new one.
ScheduleNameDialog::ScheduleNameDialog(core::Session& session, std::string mode,
                                       std::string& editedScheduleName, QWidget* parent)
    : QDialog(parent),
      session_(session),
      ScheduleNameMode(std::move(mode)),
      EditedScheduleName(editedScheduleName) {
    setObjectName("HKNEWSCHEDULE");
    setWindowTitle("Edit Schedule Name");
    auto* layout = new QVBoxLayout(this);
    nameLabel = new QLabel("Schedule Name", this);
    layout->addWidget(nameLabel);
    auto* row = new QHBoxLayout;
    nameText = new QLineEdit("ScheduleName", this);
    // The rules keep the name with its ".skd" in 30 characters: a longer one would be stored cut,
    // naming a file that does not exist, and the games would be out of reach.
    nameText->setMaxLength(static_cast<int>(kScheduleNameWidth - 4));
    extensionLabel = new QLabel(".skd", this);
    row->addWidget(nameText);
    row->addWidget(extensionLabel);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    okButton = new QPushButton("&Ok", this);
    cancelButton = new QPushButton("&Cancel", this);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void ScheduleNameDialog::onOkClicked() {
    // The rules always name a schedule: an emptied name is refused before any file is touched.
    platform::FieldCheck check;
    if (!check.name(0, "Schedule Name", fromQ(nameText->text()), EditedScheduleName)) {
        platform::qt::showRefusal(this, check.refusal()->message, nameText);
        return;
    }
    core::League& league = session_.league;
    const std::string newName = ScheduleNameFromText(fromQ(nameText->text()));
    // Any mode other than "NEW" takes the rename branch.
    if (ScheduleNameMode == "NEW") {
        // The question comes up only when the file already holds games. Without a Yes nothing has
        // been written and another name can be typed.
        if (ScheduleFileHoldsGames(league.LeagueFolder, newName) &&
            dialogs().question(
                this, q("The schedule " + newName + " holds games. Replace it with a blank schedule?"),
                "Create New Blank Schedule", Icon::Critical) != Answer::Yes)
            return;
        if (auto refusal = CreateBlankScheduleFile(league.LeagueFolder, newName)) {
            dialogs().message(this, q(*refusal));
            return;
        }
        // The games in memory are emptied to match the blank file. A rename keeps them, since only
        // the file's name changes.
        league.ScheduleGames.clear();
    } else {
        // This needs the old name, so it must run before EditedScheduleName is overwritten below.
        if (auto refusal = RenameScheduleFile(league.LeagueFolder, EditedScheduleName, newName)) {
            dialogs().message(this, q(*refusal));
            return;
        }
    }
    EditedScheduleName = newName;
    league.Rules.LeagueRules.ScheduleFileName = RulesScheduleName(newName);
    // The order matters: the rules are saved with the new name, loading them refreshes
    // league.Rules, and the schedule load then reads its file name from there. An exception skips
    // the steps after it and is shown as a warning.
    try {
        core::SaveLeagueRules(league.LeagueFolder, league.Rules.LeagueRules);
        core::LoadLeagueRules(league.LeagueFolder, league.Rules, league.LeagueYear());
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Schedule", Icon::Warning);
    }
    // Reached even after a warning, because the file has already been created or renamed by then.
    accept();
}

void ScheduleNameDialog::onCancelClicked() { reject(); }

}  // namespace season::ui

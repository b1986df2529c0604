#include "season/ui/ScheduleNameDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/LeagueRules.h"
#include "core/records/ScheduleFiles.h"
#include "platform/qt/Dialogs.h"
#include "season/ScheduleFileCommands.h"
#include "season/ui/SeasonWindowHooks.h"

namespace season::ui {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

ScheduleNameDialog::ScheduleNameDialog(core::Session& session, std::string mode,
                                       std::string& editedScheduleName, QWidget* parent)
    : QDialog(parent),
      session_(session),
      ScheduleNameMode(std::move(mode)),
      EditedScheduleName(editedScheduleName) {
    setObjectName("HKNEWSCHEDULE");
    setWindowTitle("Edit Schedule Name");
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel("Schedule Name", this);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout;
    Text1 = new QLineEdit("ScheduleName", this);
    Label2 = new QLabel(".skd", this);
    row->addWidget(Text1);
    row->addWidget(Label2);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton("&Ok", this);
    Command2 = new QPushButton("&Cancel", this);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void ScheduleNameDialog::Command1_Click() {
    core::League& league = session_.league;
    const std::string newName = ScheduleNameFromText(fromQ(Text1->text()));
    if (ScheduleNameMode == "NEW") {
        if (ScheduleFileHoldsGames(league.LeagueFolder, newName) &&
            dialogs().question(
                this, q("The schedule " + newName + " holds games. Replace it with a blank schedule?"),
                "Create New Blank Schedule", Icon::Critical) != Answer::Yes)
            return;
        if (auto refusal = CreateBlankScheduleFile(league.LeagueFolder, newName)) {
            dialogs().message(this, q(*refusal));
            return;
        }
        league.ScheduleGames.clear();
    } else {
        if (auto refusal = RenameScheduleFile(league.LeagueFolder, EditedScheduleName, newName)) {
            dialogs().message(this, q(*refusal));
            return;
        }
    }
    EditedScheduleName = newName;
    league.Rules.LeagueRules.ScheduleFileName = RulesScheduleName(newName);
    try {
        core::SaveLeagueRules(league.LeagueFolder, league.Rules.LeagueRules);
        core::LoadLeagueRules(league.LeagueFolder, league.Rules, league.LeagueYear());
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
    } catch (const std::exception& e) {
        dialogs().message(this, QString::fromStdString(e.what()), "Schedule", Icon::Warning);
    }
    accept();
}

void ScheduleNameDialog::Command2_Click() { reject(); }

}  // namespace season::ui

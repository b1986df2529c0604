/*
 * Moves a team's game plan out of the program as a coach file or an e-mail, and back in through an
 * import window. Export and e-mail share one file name, built from the league folder's name, the
 * team's city and a date the caller passes in. A cancelled or failed export returns an empty path,
 * while import reports whether a file was applied.
 */
#include "team/ui/GamePlanExchange.h"

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/records/AddressBook.h"
#include "engine/game/Game.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/exchange/CoachFiles.h"
#include "team/exchange/GamePlanMail.h"
#include "team/ui/GamePlanExportFolderDialog.h"
#include "team/ui/GamePlanImportDialog.h"

namespace team::ui {

namespace {

// Gives an empty city when CurrentTeam is outside the team table. The same test covers a negative
// number, since the cast turns -1 into a huge value.
std::string cityOf(const core::TeamLoad& load) {
    const auto t = static_cast<std::size_t>(load.CurrentTeam);
    return t < load.league.Teams.size() ? load.league.Teams[t].City : std::string();
}

// The coach file carries the name of the team's own league folder.
std::string coaNameFor(const core::TeamLoad& load, std::array<int, 3> today,
                       const std::filesystem::path& teamFolder) {
    // Appending an empty part gives the path a trailing separator, so /data/East and /data/East/
    // both yield East. Calling filename() directly would yield an empty name for the second.
    const std::string folderName = teamFolder.empty() ? load.league.Rules.LeagueFolderName
                                                      : (teamFolder / "").parent_path().filename().string();
    return CoachExportFileName(folderName, cityOf(load), today[0], today[1], today[2]);
}

}  // namespace

std::array<int, 3> TodaysDate() {
    const QDate now = QDate::currentDate();
    return {now.month(), now.day(), now.year()};
}

platform::qt::LookInPlaces LookInPlacesOf(const core::Session& session) {
    platform::qt::LookInPlaces places;
    places.ProgramFolder = session.program.Folders.ProgramFolder;
    places.LeagueFolder = session.league.LeagueFolder;
    places.DataTree = core::HockeyFolder(session.program.Paths.DataRoot);
    // Built from DataTree, so it must come after the line that sets it.
    places.SeasonsFolder = places.DataTree / "Seasons";
    return places;
}

std::filesystem::path ExportCoachCommand(core::TeamLoad& load,
                                         const std::function<std::string()>& chooseFolder,
                                         std::array<int, 3> today, QWidget* parent,
                                         const std::filesystem::path& teamFolder) {
    BuildExportCoach(load);
    const std::string folder = chooseFolder();
    if (folder.rfind(kCancelExport, 0) == 0) return {};
    const std::string name = coaNameFor(load, today, teamFolder);
    std::filesystem::path written;
    // The try also covers at(), which throws when CurrentTeam has no entry in Plans, so a bad team
    // number ends in the same message as a failed write.
    try {
        written =
            WriteCoachFile(folder, name, load.league.Plans.at(static_cast<std::size_t>(load.CurrentTeam)));
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(
            parent,
            platform::qt::fromProgramText("The game plan could not be exported: " + std::string(e.what())),
            "Export Game Plan", platform::qt::Icon::Critical);
        return {};
    }
    std::string shown = folder;
    // The separator is added for display: /data/out is shown as /data/out/, and an empty folder
    // stays empty. The returned path is the one WriteCoachFile gave.
    if (!shown.empty() && shown.back() != '/') shown += '/';
    platform::qt::dialogs().message(
        parent, platform::qt::fromProgramText("The file " + name + " has been saved in the folder " + shown));
    return written;
}

bool ShowImportCoaches(core::TeamLoad& load, int team, const platform::qt::LookInPlaces& places,
                       QWidget* parent) {
    GamePlanImportDialog window(load, team, places, parent);
    // Sets the starting folder and fills the list before exec shows the window. The answer is then
    // taken from Imported and not from exec's result, because Exit gives Rejected even after a
    // file has been applied.
    window.onActivated();
    window.exec();
    return window.Imported;
}

void OpenImportCoaches(core::Session& session, engine::Game& game, QWidget* parent) {
    if (game.Sides.GameInProgress) {
        platform::qt::dialogs().message(parent, "Coaches cannot be imported during a game!");
        return;
    }
    core::TeamLoad load{session.league,
                        session.program.Era,
                        session.dice,
                        game.Sides,
                        0,
                        1,
                        game.start.GameMonth,
                        game.start.GameDay,
                        {}};
    // Team 0 keeps the import window open after an applied file, so several can be imported in one
    // visit.
    ShowImportCoaches(load, 0, LookInPlacesOf(session), parent);
}

void EmailGamePlanCommand(core::TeamLoad& load, std::array<int, 3> today, QWidget* parent,
                          const std::filesystem::path& teamFolder) {
    const std::filesystem::path folder = teamFolder.empty() ? load.league.LeagueFolder : teamFolder;
    const core::AddressBookRecord book = core::LoadAddressBook(folder);
    const std::vector<MailMember> members = GamePlanMailMembers(book);
    if (members.empty()) {
        platform::qt::dialogs().message(parent, kEmptyAddressBookMessage);
        return;
    }
    QDialog choose(parent);
    choose.setObjectName("HKEMAILGAMEPLAN");
    choose.setWindowTitle("Email Gameplan");
    auto* layout = new QVBoxLayout(&choose);
    layout->addWidget(new QLabel("Double-click the member to send the game plan to.", &choose));
    auto* list = new QListWidget(&choose);
    // Rows are added in the order of members and the list is not sorted, so a row number is also
    // an index into members.
    for (const MailMember& m : members)
        list->addItem(platform::qt::fromProgramText(m.name + "  <" + m.address + ">"));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &choose);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &choose, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &choose, [&choose] { choose.accept(); });
    layout->addWidget(buttons);
    // There is no OK button: a double-click accepts, and Cancel or Esc leaves without mailing. The
    // row test keeps -1, Qt's value for no current row, from being used as an index.
    if (choose.exec() != QDialog::Accepted || list->currentRow() < 0) return;
    const MailMember& member = members[static_cast<std::size_t>(list->currentRow())];
    const GamePlanMail mail = MailGamePlan(load, folder, coaNameFor(load, today, teamFolder), member.address);
    if (!mail.written) {
        platform::qt::dialogs().message(
            parent, platform::qt::fromProgramText("Unable to send the game plan: " + mail.error),
            "Email Gameplan", platform::qt::Icon::Critical);
        return;
    }
    platform::qt::openFile(parent, mail.message, "The message");
}

}  // namespace team::ui

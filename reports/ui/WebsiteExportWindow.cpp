/*
 * Builds the window where the user picks reports and a range of box scores, then turns those picks
 * into one BuildWebsite call. A build runs in a fixed order: create the leader board window once,
 * reload the league, read the choices, assemble the report callbacks, build, then show the
 * outcome. The wait cursor covers everything up to the outcome message. The session and player
 * table are held by reference, so both must outlive the window.
 */
#include "reports/ui/WebsiteExportWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <ctime>

#include "platform/qt/Dialogs.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/RecordText.h"
#include "reports/WebTeamStats.h"
#include "reports/ui/LeaderBoardWindow.h"

namespace reports::ui {

namespace {

// The parent owns the box and y is relative to it. Callers step y by 28 for boxes 24 high, so the
// sixth, at 164, ends at 188 inside the 200 high frame.
QCheckBox* check(const char* name, const char* caption, QWidget* parent, int y) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setGeometry(16, y, 200, 24);
    return c;
}

// Uses local time, not UTC; localtime_r fills the caller's own struct rather than a shared static
// buffer.
std::string nowStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return WebUpdateStamp(local);
}

}  // namespace

WebsiteExportWindow::WebsiteExportWindow(core::Session& session, const core::PlayerTable& players,
                                         CreateWebsiteHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), players_(players), hooks_(std::move(hooks)) {
    setObjectName("HKCREATEWEBSITE");
    setWindowTitle("Create Website");
    if (parent) setWindowIcon(parent->windowIcon());
    platform::qt::UseMainWindowTexture(this);
    setFixedSize(420, 300);

    reportsFrame = new QGroupBox("Reports To Include", this);
    reportsFrame->setObjectName("Frame1");
    reportsFrame->setGeometry(12, 12, 250, 200);
    StandingsCheck = check("StandingsCheck", "Standings", reportsFrame, 24);
    RecordsCheck = check("RecordsCheck", "League Records", reportsFrame, 52);
    LeadersCheck = check("LeadersCheck", "League Leaders", reportsFrame, 80);
    TeamCompareCheck = check("TeamCompareCheck", "Team Compare Charts", reportsFrame, 108);
    TeamPagesCheck = check("TeamPagesCheck", "Team Pages", reportsFrame, 136);
    SkedCheck = check("SkedCheck", "Upcoming Games", reportsFrame, 164);
    // No page of upcoming games exists: the choice is shown but offers nothing yet.
    SkedCheck->setEnabled(false);
    for (QCheckBox* c : {StandingsCheck, RecordsCheck, LeadersCheck, TeamCompareCheck, TeamPagesCheck})
        c->setChecked(true);

    boxScoresLabel = new QLabel("Boxscores", this);
    boxScoresLabel->setObjectName("Label2");
    boxScoresLabel->setGeometry(280, 24, 128, 20);
    GameList = new QComboBox(this);
    GameList->setObjectName("GameList");
    GameList->setGeometry(280, 46, 128, 26);
    // Choices() passes on the position, not the text, so the order here carries meaning: 0 is
    // "None", 3 is "Last 30" and 6 is "All Games".
    GameList->addItems({"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"});
    GameList->setCurrentIndex(0);

    buildButton = new QPushButton("&Build Website", this);
    buildButton->setObjectName("Command1");
    buildButton->setGeometry(40, 236, 150, 36);
    cancelButton = new QPushButton("&Cancel", this);
    cancelButton->setObjectName("Command2");
    cancelButton->setGeometry(230, 236, 150, 36);
    connect(buildButton, &QPushButton::clicked, this, [this] { onBuildClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

// Reads the widgets afresh on each call. SkedCheck has no counterpart here, so its state never
// reaches the build.
WebSiteChoices WebsiteExportWindow::Choices() const {
    WebSiteChoices c;
    c.Standings = StandingsCheck->isChecked();
    c.Records = RecordsCheck->isChecked();
    c.Leaders = LeadersCheck->isChecked();
    c.TeamCompare = TeamCompareCheck->isChecked();
    c.TeamPages = TeamPagesCheck->isChecked();
    c.GameList = GameList->currentIndex();
    return c;
}

void WebsiteExportWindow::onBuildClicked() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The leader board is loaded hidden first: its load reads and saves the setup.
    if (!LeaderBoard) {
        LeaderBoardHooks hooks;
        // The hooks are copied, not moved, because hooks_ must stay usable for later builds.
        hooks.SaveSetup = hooks_.SaveSetup;
        hooks.LoadSetup = hooks_.LoadSetup;
        LeaderBoard = new LeaderBoardWindow(session_, players_, std::move(hooks), this);
    }
    try {
        if (hooks_.ReloadLeague) hooks_.ReloadLeague();
    } catch (const std::exception& e) {
        // Override cursors stack, so this early exit needs its own restore to match the set above.
        // The window stays open, letting the user try again.
        QApplication::restoreOverrideCursor();
        platform::qt::dialogs().message(this, QString("The league could not be read: ") + e.what(),
                                        "Create Website", platform::qt::Icon::Warning);
        return;
    }
    const WebSiteChoices choices = Choices();

    WebSiteReports reports;
    reports.Records = hooks_.RecordsReport;
    reports.LogoFolder = session_.program.Folders.LogoFolder;
    // Runs when the build calls it; LeaderBoard is already set by the block above.
    reports.Leaders = [this] { return LeaderBoard->WebLeadersReport(); };
    std::map<int, std::vector<std::string>> teamStats;
    // Gathered after the reload so the pages use the fresh league. When Team Pages is off the map
    // stays empty and each lookup below yields no lines.
    if (choices.TeamPages) teamStats = WebTeamStats(session_);
    // Captures the local map by reference, so this callback must not be kept beyond this function.
    reports.TeamStats = [&teamStats](int team) {
        const auto it = teamStats.find(team);
        return it == teamStats.end() ? std::vector<std::string>{} : it->second;
    };
    const LeagueStoredGames games(session_.league.LeagueFolder, session_.league.PlayedGames);
    const WebSiteResult result = BuildWebsite(session_.league, choices, reports, games, nowStamp());
    QApplication::restoreOverrideCursor();

    QString notes;
    // Each note brings its own leading line break, so the notes can be appended to either message
    // below.
    for (const auto& n : result.notes) notes += "\r" + platform::qt::fromProgramText(n);
    if (result.finished()) {
        platform::qt::dialogs().message(this, kWebsiteFinished + notes, kWebsiteFinished);
    } else {
        QString text = "The website is not complete:";
        for (const auto& f : result.failures) text += "\r" + platform::qt::fromProgramText(f);
        platform::qt::dialogs().message(this, text + notes, "Create Website", platform::qt::Icon::Warning);
    }
    // Hides after a complete or an incomplete build alike, keeping the choices and the leader
    // board for next time.
    hide();
}

void WebsiteExportWindow::onCancelClicked() { hide(); }

}  // namespace reports::ui

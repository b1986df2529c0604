// The player card window driven through its handlers: what it shows of a roster player, the
// usage edits it makes through the roster's routines, and the commands' refusals.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <fstream>

#include "RosterTestTeam.h"
#include "core/Session.h"
#include "core/league/LeaderGrids.h"
#include "core/records/HistoryFiles.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "season/FinishedGame.h"
#include "season/GameHighlights.h"
#include "support/QtTestApp.h"
#include "support/SmallScreen.h"
#include "support/TempFolder.h"
#include "team/ui/PlayerCardDialogs.h"
#include "team/ui/PlayerCardWindow.h"

namespace {

using pelvane::test::RosterTestTeam;

struct PlayerCardWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    RosterTestTeam t;
    core::Program program;
    platform::qt::ScopedScriptedDialogs dialogs;
    std::vector<std::pair<std::string, std::vector<std::string>>> reports;
    std::unique_ptr<team::ui::PlayerCardWindow> card;
    int chosenEncyclopedia = 0;
    int setupSaves = 0;

    PlayerCardWindowTest() {
        program.SeasonMonthNames = t.months;
        t.ctx->league.LeagueFolder = tmp.path();
        core::PlayerRecord& p = t.add(3, "Lamb");
        p.stats(1).GamesPlayed = 3, p.stats(1).Goals = 7, p.stats(1).ShotsOnGoal = 50;
        p.stats(1).IceSeconds = 3725;
        t.add(5, "Reed", "00010");
        team::ui::PlayerCardHooks hooks;
        hooks.ShowReport = [this](QWidget*, const std::string& kind, const std::vector<std::string>& lines) {
            reports.emplace_back(kind, lines);
        };
        hooks.ChooseEncyclopedia = [this](int slot) { chosenEncyclopedia = slot; };
        hooks.SaveSetup = [this] { ++setupSaves; };
        card = std::make_unique<team::ui::PlayerCardWindow>(t.ctx->league, program, nullptr, hooks);
    }
    void open(int slot) {
        team::ui::CardSubject s;
        s.sides = t.ctx->sides.get();
        s.side = 1;
        s.slot = slot;
        s.CurrentTeam = 1;
        s.rowSlots = {3, 5};
        s.roster = t.screen.get();
        card->Open(std::move(s));
    }
    core::PlayerRecord& slot(int k) { return t.ctx->sides->SidePlayers[1][static_cast<std::size_t>(k)]; }
};

TEST_F(PlayerCardWindowTest, ShowsTheRosterPlayerAndSwitchesThroughItsList) {
    open(3);
    EXPECT_EQ(card->windowTitle().toStdString(), "Al Lamb");
    EXPECT_EQ(card->PLAYERLabel->text().toStdString(), " Al Lamb - Harbor Comets");
    const platform::Grid& s = card->Statsgrid->grid();
    EXPECT_EQ(s.text(1, 8), "14.0");
    EXPECT_EQ(s.text(1, 11), "62");
    EXPECT_EQ(s.text(1, 12), "20.7");
    ASSERT_EQ(card->PlayerList->count(), 2);
    card->onPlayerListClicked(1);
    EXPECT_EQ(card->windowTitle().toStdString(), "Al Reed");
    EXPECT_EQ(card->Statsgrid->grid().text(1, 1), "");
}

TEST_F(PlayerCardWindowTest, PhotoAndLeagueRankInTheHeader) {
    // No photo of his own: the generic picture stands in, and no rank line without a table.
    open(3);
    EXPECT_TRUE(card->PlayerImage->property("genericPhoto").toBool());
    EXPECT_FALSE(card->PlayerImage->pixmap().isNull());
    EXPECT_TRUE(card->LeagueRankLabel->isHidden());
    // The club's colours on the fixed cells of the statistics grids, not on the history's.
    t.ctx->league.Teams[1].HomeBackColor = platform::Rgb(0, 0, 128);
    card->DisplayPlayer();
    EXPECT_EQ(card->Statsgrid->grid().backColorFixed, platform::Rgb(0, 0, 128));
    EXPECT_EQ(card->ShotGrid->grid().backColorFixed, platform::Rgb(0, 0, 128));
    EXPECT_NE(card->HistoryGrid->grid().backColorFixed, platform::Rgb(0, 0, 128));

    program.Folders.PhotoFolder = tmp.path();
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    ASSERT_TRUE(photo.save(QString::fromStdString((tmp.path() / "p3.bmp").string())));
    slot(3).PhotoName = "p3.bmp";
    slot(3).PlayerNumber = 3;
    core::LoadStatCategoryLabels(program.Settings.Words);
    platform::Grid ranking;
    ranking.setCols(core::kLeaderGridColumns);
    ranking.setRows(2);
    ranking.setText(1, core::kPlayerGridId, "3");
    ranking.setText(1, core::kPlayerGridTeam, "1");
    ranking.setText(1, core::kPlayerGridGoalsKey, std::to_string(core::LeaderKey(7, 3)));
    core::PlayerTable table;
    team::ui::CardSubject s;
    s.sides = t.ctx->sides.get();
    s.side = 1;
    s.slot = 3;
    s.CurrentTeam = 1;
    s.ranks = {&ranking, &table, 1};
    card->Open(std::move(s));
    EXPECT_FALSE(card->PlayerImage->property("genericPhoto").toBool());
    EXPECT_EQ(card->PlayerImage->pixmap().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(card->LeagueRankLabel->isHidden());
    EXPECT_EQ(card->LeagueRankLabel->text().toStdString(), "   Goals 1st   ");
}

TEST_F(PlayerCardWindowTest, UsageNoticesAndMetricsHelp) {
    t.ctx->league.Rules.LeagueRules.InjuryExemptions = 0;
    t.ctx->league.Rules.LeagueRules.UseTransactionDates = 0;
    open(3);
    card->Tabs->setCurrentIndex(2);
    EXPECT_EQ(card->InjuryExemptCheck->text().toStdString(), "Injury Exempt(NA)");
    EXPECT_FALSE(card->InjuryExemptCheck->isEnabled());
    EXPECT_FALSE(card->TransactionRuleLabel->isHidden());
    const auto notes = card->findChildren<QLabel*>("UsageNoteLabel");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0]->text().toStdString(),
              "Note: Higher levels of aggressiveness yield more SOG attempts at a lower shooting%.");
    t.ctx->league.Rules.LeagueRules.InjuryExemptions = 1;
    t.ctx->league.Rules.LeagueRules.UseTransactionDates = 1;
    card->DisplayPlayer();
    EXPECT_EQ(card->InjuryExemptCheck->text().toStdString(), "Injury Exempt");
    EXPECT_TRUE(card->InjuryExemptCheck->isEnabled());
    EXPECT_TRUE(card->TransactionRuleLabel->isHidden());
    card->onInjuryExemptCheckClicked(true);
    EXPECT_EQ(slot(3).InjuryExempt, 1);
    card->onInjuryExemptCheckClicked(false);
    EXPECT_EQ(slot(3).InjuryExempt, 0);

    // The " ? " opens the help beside the metrics grid; redrawing keeps it; " X " closes it.
    card->Tabs->setCurrentIndex(0);
    EXPECT_TRUE(card->MetricsFrame->isHidden());
    card->onMetricsInfoLabelClicked();
    EXPECT_FALSE(card->MetricsFrame->isHidden());
    ASSERT_EQ(card->MetricsLabel.size(), 9u);
    EXPECT_EQ(card->MetricsLabel[4]->text().toStdString(), "PDO");
    card->DisplayPlayer();
    EXPECT_FALSE(card->MetricsFrame->isHidden());
    card->onMetricFrameXClicked();
    EXPECT_TRUE(card->MetricsFrame->isHidden());
}

TEST_F(PlayerCardWindowTest, UsageEditsGoToTheShownRecord) {
    slot(3).GoaliePullAfterGoals = 11;
    open(3);
    card->Tabs->setCurrentIndex(2);
    EXPECT_TRUE(card->UsagePage->isEnabled());
    // A pull byte beyond the list shows the team's setting, and is stored so.
    EXPECT_EQ(card->Usage.GoaliePullAfterGoalsAllowedList->currentText().toStdString(), "Team Setting");
    EXPECT_EQ(slot(3).GoaliePullAfterGoals, 0);
    card->onUsageControlClicked(team::UsageSetting::Deflect, 4);  // "Very Aggressive"
    EXPECT_EQ(slot(3).DeflectUsage, 5);
    card->onActiveCheckClicked(false);
    EXPECT_EQ(slot(3).InactiveMark, 99);
    EXPECT_EQ(t.ctx->sides->AvailableFlags[1][3], 1);
    EXPECT_FALSE(card->ActiveCheck->isChecked());
    EXPECT_EQ(slot(5).InactiveMark, 0);  // only the card's player
    card->onActiveCheckClicked(true);
    EXPECT_EQ(slot(3).InactiveMark, 0);
}

// Each subbing preference shows its own byte and its box writes only that byte.
TEST_F(PlayerCardWindowTest, SubbingChecksShowAndWriteTheirOwnBytes) {
    core::PlayerRecord& p = slot(3);
    const std::pair<const char*, std::uint8_t core::PlayerRecord::*> checks[] = {
        {"Never Use On Power Play", &core::PlayerRecord::NeverUseOnPowerPlay},
        {"Never Use As Extra Attacker", &core::PlayerRecord::NeverUseAsExtraAttacker},
        {"Double Shift When Behind Late", &core::PlayerRecord::DoubleShiftWhenBehindLate},
        {"Never Use On Penalty Kill", &core::PlayerRecord::NeverUseOnPenaltyKill},
        {"Never Use Late With Lead", &core::PlayerRecord::NeverUseLateWithLead},
        {"Never Use On Faceoffs", &core::PlayerRecord::NeverUseOnFaceoffs},
        {"Never Pull In Games Started", &core::PlayerRecord::GoalieNeverPullInStarts}};
    for (const auto& [caption, field] : checks) {
        for (const auto& [other, otherField] : checks) p.*otherField = 0;
        p.*field = 1;
        open(3);
        card->Tabs->setCurrentIndex(2);
        QCheckBox* box = nullptr;
        for (const auto& [check, setting] : card->Usage.UsageChecks) {
            EXPECT_EQ(check->isChecked(), check->text() == caption)
                << caption << " / " << check->text().toStdString();
            if (check->text() == caption) box = check;
        }
        ASSERT_NE(box, nullptr) << caption;
        box->click();  // cleared
        for (const auto& [other, otherField] : checks)
            EXPECT_EQ(p.*otherField, 0) << caption << " / " << other;
        box->click();
        EXPECT_EQ(p.*field, 1) << caption;
    }
}

TEST_F(PlayerCardWindowTest, UsageIsReadOnlyDuringAGame) {
    t.ctx->sides->GameInProgress = true;
    open(3);
    card->Tabs->setCurrentIndex(2);
    EXPECT_FALSE(card->UsagePage->isEnabled());
    card->onActiveCheckClicked(false);
    EXPECT_EQ(slot(3).InactiveMark, 0);
}

TEST_F(PlayerCardWindowTest, CommandRefusals) {
    open(3);
    card->Tabs->setCurrentIndex(1);  // no stored games in the league folder
    card->onViewPrintGameLogsClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "No games played!");
    EXPECT_TRUE(reports.empty());
    t.ctx->sides->GameInProgress = true;
    card->DisplayPlayer();
    card->onInjuryLabelClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text.toStdString(), "You may not reset an injury during a game!");
}

TEST_F(PlayerCardWindowTest, ReportsGoToTheReportViewer) {
    t.ctx->league.Teams[1].Abbreviation = "HAR";
    std::ofstream(tmp.path() / "HkInjuryHistory") << "October 3,HAR,C,Al Reed,October 9,Flu\r\n";
    open(3);
    EXPECT_TRUE(card->InjuryHistoryCommand->isHidden());
    card->onViewPrintPlayerReportClicked();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "PLAYERREPORT");
    EXPECT_EQ(reports[0].second[0], card->YearLabel->text().toStdString() + "     " +
                                        card->PLAYERLabel->text().toStdString() + "     " +
                                        card->PositionLabel->text().toStdString());
    card->onPlayerListClicked(1);
    EXPECT_FALSE(card->InjuryHistoryCommand->isHidden());
    card->onInjuryHistoryClicked();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].first, "INJURIES");
    EXPECT_EQ(reports[1].second.size(), 4u);
}

TEST_F(PlayerCardWindowTest, PhotoAndInjuryWindowsEditTheShownRecord) {
    std::ofstream(tmp.path() / "blank.jpg", std::ios::binary) << std::string(100, 'x');
    slot(3).PhotoName = "old.jpg";
    slot(3).FirstName = platform::utf8ToCp1252(" Zoë ");
    slot(3).LastName = "O'Brien, \"Jr\" ";
    team::ui::PhotoAssignmentDialog photos(slot(3), tmp.path());
    const QString name = QString::fromUtf8("Zoë O'Brien, \"Jr\"");
    EXPECT_EQ(photos.windowTitle(), "Assign Photo For " + name);
    EXPECT_EQ(photos.AssignCommand->text(), "Assign Above Photo To " + name);
    EXPECT_EQ(photos.DeleteCommand->text(), "Delete Current Photo For " + name);
    EXPECT_EQ(photos.InternetCommand->text(), "Find " + name + " Photos Online");
    ASSERT_EQ(photos.photoFileList->count(), 1);
    photos.onPhotoFileClicked("blank.jpg");
    photos.onAssignClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Can't assign a blank image!");
    EXPECT_EQ(slot(3).PhotoName, "old.jpg");
    photos.onDeleteClicked();
    EXPECT_EQ(slot(3).PhotoName, "Blank.jpg");
    {
        platform::qt::ScopedRecordedUrls urls;
        EXPECT_TRUE(photos.InternetCommand->text().startsWith("Find "));
        EXPECT_TRUE(photos.InternetCommand->text().endsWith(" Photos Online"));
        photos.ImageSearchBase = "https://images.example/?q=";
        photos.onInternetClicked();
        ASSERT_EQ(urls.opened.size(), 1u);
        EXPECT_TRUE(urls.opened[0].toString().endsWith("hockey Images"))
            << urls.opened[0].toString().toStdString();
        photos.ImageSearchBase = "file:///etc/";  // only a web address is opened
        photos.onInternetClicked();
        EXPECT_EQ(urls.opened.size(), 1u);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].text.toStdString(), "Unable To Find Find Page!");
    }

    slot(3).InjuryReturnMonth = 4, slot(3).InjuryReturnDay = 10, slot(3).SuspensionGames = 3;
    team::ui::InjuryResetDialog reset(slot(3), t.months);
    EXPECT_EQ(reset.ReturnMonthList->currentText().toStdString(), "December");
    EXPECT_EQ(reset.SuspensionText->text().toStdString(), "3");
    reset.ReturnMonthList->setCurrentIndex(0);
    reset.SuspensionText->setText("150");
    reset.onSaveClicked();
    EXPECT_EQ(slot(3).InjuryReturnMonth, 0);  // the injury ends; 150 is not taken
    EXPECT_EQ(slot(3).SuspensionGames, 3);
    reset.SuspensionText->setText("5");
    reset.onSaveClicked();
    EXPECT_EQ(slot(3).SuspensionGames, 5);
}

// The injury reset's boxes through Save: each value stored as chosen or typed; a suspension
// outside 0..99 is not taken, without a word, while the injury change is; a text that is no number
// is refused by name with the record left as it was (it once wiped the suspension as 0).
TEST_F(PlayerCardWindowTest, InjuryResetStoresOrRefusesEachValue) {
    const struct {
        int month, day;  // list rows; -1 for none chosen
        const char* suspension;
        const char* refusal;  // "" when stored
        int storedSuspension;
    } cases[] = {
        {0, 0, "0", "", 0},
        {0, 0, "99", "", 99},
        {0, 0, "", "", 0},
        {3, 30, "2", "", 2},
        {0, 0, "100", "", 3},
        {2, 4, "-1", "", 3},
        {0, 0, "abc", "Current Suspension must be a number.", 3},
        {0, 0, "2x", "Current Suspension must be a number.", 3},
        {5, -1, "2", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suspension);
        slot(3).InjuryReturnMonth = 4, slot(3).InjuryReturnDay = 10, slot(3).SuspensionGames = 3;
        team::ui::InjuryResetDialog reset(slot(3), t.months);
        reset.ReturnMonthList->setCurrentIndex(c.month);
        reset.ReturnDayList->setCurrentIndex(c.day);
        reset.SuspensionText->setText(c.suspension);
        dialogs.shown.clear();
        reset.onSaveClicked();
        EXPECT_EQ(dialogs.shown.empty() ? "" : dialogs.shown.back().text.toStdString(), c.refusal);
        EXPECT_EQ(slot(3).SuspensionGames, c.storedSuspension);
        EXPECT_EQ(slot(3).InjuryReturnMonth, *c.refusal ? 4 : c.month);
        EXPECT_EQ(slot(3).InjuryReturnDay, *c.refusal ? 10 : c.month == 0 ? 0 : c.day + 1);
    }
    // A suspension the league set (100 and more) is left alone, whatever the box holds.
    slot(3).SuspensionGames = 120;
    team::ui::InjuryResetDialog reset(slot(3), t.months);
    reset.SuspensionText->setText("abc");
    reset.onSaveClicked();
    EXPECT_EQ(slot(3).SuspensionGames, 120);
}

// The injury history as a finished game writes it: a name with a comma and a file the league
// spells in capitals still give the card its button and its lines.
TEST_F(PlayerCardWindowTest, InjuryHistoryAsTheGameWroteIt) {
    t.ctx->league.Teams[1].Abbreviation = "HAR";
    std::ofstream(tmp.path() / "HKINJURYHISTORY", std::ios::binary) << "";
    core::PlayerRecord& p = slot(3);
    p.FirstName = "Zo\xEB";
    p.LastName = "O'Brien, \"Jr\"";
    p.TeamNumber = 1;
    p.InjuryReturnMonth = 6, p.InjuryReturnDay = 3, p.InjuryKind = 2;
    season::FinishedGame game;
    game.GameMonth = 5, game.GameDay = 10;
    game.TimeOnIce[1][3] = 600;
    game.GameInjuryStatus[1][3] = 99;
    std::array<std::string, 102> kinds{};
    kinds[2] = "knee";
    season::PostGameHighlights(t.ctx->league, *t.ctx->sides, game, {&kinds, &t.months});
    open(3);
    EXPECT_FALSE(card->InjuryHistoryCommand->isHidden());
    card->onInjuryHistoryClicked();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, "INJURIES");
    ASSERT_EQ(reports.back().second.size(), 4u);
    EXPECT_NE(reports.back().second[3].find("Zo\xEB O'Brien \"Jr\""), std::string::npos)
        << reports.back().second[3];
}

// The club's colours: its fore and back colours on the banner, the back colour on the nickname and
// the photo's frame, its third colour round the banner; a card of no club is white on black.
TEST_F(PlayerCardWindowTest, ClubColoursAndPictureShapesOfTheHeader) {
    core::TeamRecord& club = t.ctx->league.Teams[1];
    club.HomeForeColor = platform::Rgb(255, 255, 0);
    club.HomeBackColor = platform::Rgb(0, 0, 128);
    club.ThirdColor = platform::Rgb(200, 16, 46);
    struct Case {
        int team;
        QColor fore, back, border;
    };
    for (const Case& c : {Case{1, QColor(255, 255, 0), QColor(0, 0, 128), QColor(200, 16, 46)},
                          Case{999, QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 192)}}) {
        SCOPED_TRACE(c.team);
        team::ui::CardSubject s;
        s.sides = t.ctx->sides.get();
        s.side = 1;
        s.slot = 3;
        s.CurrentTeam = c.team;
        card->Open(std::move(s));
        EXPECT_EQ(card->PLAYERLabel->palette().color(QPalette::WindowText), c.fore);
        EXPECT_EQ(card->PLAYERLabel->palette().color(QPalette::Window), c.back);
        EXPECT_EQ(card->NicknameLabel->palette().color(QPalette::WindowText), c.back);
        EXPECT_EQ(card->PlayerImage->palette().color(QPalette::WindowText), c.back);
        EXPECT_EQ(card->PlayerBorder->palette().color(QPalette::WindowText), c.border);
    }
    // The photo and the uniforms take the league's picture height-to-width ratio.
    t.ctx->league.Rules.ImageScale = 1.25;
    open(3);
    EXPECT_EQ(card->PlayerImage->width(), std::lround(card->PlayerImage->height() / 1.25));
    EXPECT_EQ(card->UniformImage[2]->width(), std::lround(card->TeamImage->height() / 1.25));
}

TEST_F(PlayerCardWindowTest, HistoryChoicesAreKept) {
    open(3);
    card->Tabs->setCurrentIndex(3);
    EXPECT_EQ(card->HistoryLabel->text().toStdString(), "Records Found: 0");
    card->onHistorySeasonsClicked(1);
    EXPECT_EQ(program.Settings.SetupData.CardHistorySeasons, 1);
    EXPECT_EQ(setupSaves, 1);
    card->onEncyclopediaListClicked(2);
    EXPECT_EQ(chosenEncyclopedia, 3);
    // Real or replay history is kept in the setup too, and a card opened later shows the kept one.
    card->EncyclopediaZlist->setCurrentIndex(0);
    card->onEncyclopediaZlistClicked(0);
    EXPECT_EQ(program.Settings.SetupData.CardEncyclopediaKind, 0);
    EXPECT_EQ(setupSaves, 2);
    card->EncyclopediaZlist->setCurrentIndex(1);
    open(3);
    EXPECT_EQ(card->EncyclopediaZlist->currentIndex(), 0);
    program.Settings.SetupData.CardEncyclopediaKind = 1;
    open(3);
    EXPECT_EQ(card->EncyclopediaZlist->currentIndex(), 1);
}

TEST_F(PlayerCardWindowTest, WebSearchOpensOnlyAWebAddress) {
    platform::qt::ScopedRecordedUrls urls;
    slot(3).BaseYear = 2020;
    open(3);
    card->WebSearchBase = "https://search.example/?q=";
    card->onInternetClicked();
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].toString(QUrl::FullyEncoded).toStdString(),
              "https://search.example/?q=hockey%20statistics%20Al%20Lamb%20Hockey%202020");
    card->WebSearchBase = "file:///tmp/x?";
    card->onInternetClicked();
    EXPECT_EQ(urls.opened.size(), 1u);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Unable To Find Find Page!");
}

TEST_F(PlayerCardWindowTest, LeaguePlayerShownFromACopy) {
    team::ui::CardSubject s;
    s.detached = slot(3);
    s.detached.TeamNumber = 1001;  // the record his earlier team keeps
    s.CurrentTeam = 1001;
    const core::PlayerRecord before = slot(1);
    open(3);
    EXPECT_EQ(card->YearLabel->toolTip().toStdString(), " Click to change player year. ");
    card->Open(std::move(s));
    EXPECT_EQ(card->YearLabel->toolTip().toStdString(), "");  // no roster window to change it in
    EXPECT_EQ(card->PLAYERLabel->text().toStdString(), " Al Lamb - Harbor Comets");
    EXPECT_EQ(card->subject().detached.TeamNumber, 1001);
    EXPECT_EQ(slot(1).LastName, before.LastName);
    card->Tabs->setCurrentIndex(2);
    EXPECT_FALSE(card->UsagePage->isEnabled());
    // The settings still show, read only, the pull-after value beyond the list reset as shown.
    team::ui::CardSubject copy;
    copy.detached = slot(3);
    copy.detached.PreferredSide = 2, copy.detached.DeflectUsage = 5, copy.detached.PullWhenFatigueBelow = 40;
    copy.detached.GoaliePullAfterGoals = 12;
    copy.CurrentTeam = 1;
    card->Open(std::move(copy));
    EXPECT_EQ(card->Usage.PreferredSideList->currentIndex(), 2);
    EXPECT_EQ(card->Usage.UsageList[2]->currentText().toStdString(), "Very Aggressive");
    EXPECT_EQ(card->Usage.PullWhenFatigueBelowList->currentText().toStdString(), " 40");
    EXPECT_EQ(card->Usage.GoaliePullAfterGoalsAllowedList->currentText().toStdString(), "Team Setting");
    EXPECT_EQ(card->subject().detached.GoaliePullAfterGoals, 0);
}

TEST_F(PlayerCardWindowTest, EveryTabFitsASmallScreenWithLongMarkupNames) {
    core::PlayerRecord& p = slot(3);
    p.FirstName = "<b>Al Nord\xE9 &";
    p.LastName = "O'Brien, \"Jr\"";
    p.Nickname = "'<i>\xC5ldervoss, N\xF8rd'";
    p.UniformNumber = "00";
    t.ctx->league.Teams[1].City = "Zo\xEB O'Brien City";
    t.ctx->league.Teams[1].Nickname = "<b>N\xF8rd & <i>";
    open(3);
    card->show();
    QCoreApplication::processEvents();
    pelvane::test::ExpectFitsSmallScreen(*card);
    // The size the card opens at on a 1366 x 768 screen: its designed 1260 x 840 within the
    // screen's share for a window.
    card->resize(1260, 729);
    for (int tab = 0; tab < card->Tabs->count(); ++tab) {
        SCOPED_TRACE(tab);
        card->Tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        pelvane::test::ExpectNoOverlappingControls(*card);
        pelvane::test::ExpectNoCutLabels(*card);
    }
}

// A picture file must hold more than 10 bytes: one of exactly 10 leaves the generic photo and no
// logo, one of 11 is shown. (A one-pixel bitmap in the portable text form fits in either size,
// and the picture loader reads it whatever the name's ending.)
TEST_F(PlayerCardWindowTest, APhotoOrLogoOfTenBytesIsNotShownAndOneOfElevenIs) {
    program.Folders.PhotoFolder = tmp.path();
    program.Folders.LogoFolder = tmp.path();
    slot(3).PhotoName = "p3face.gif";
    t.ctx->league.Teams[1].LogoFile = "crest.gif";
    for (const std::size_t bytes : {std::size_t{10}, std::size_t{11}}) {
        SCOPED_TRACE(std::to_string(bytes) + " bytes");
        const std::string image = std::string("P1 1 1 1\n") + std::string(bytes - 9, '\n');
        ASSERT_EQ(image.size(), bytes);
        for (const char* name : {"p3face.gif", "crest.gif"})
            std::ofstream(tmp.path() / name, std::ios::binary) << image;
        open(3);
        const bool shown = bytes > 10;
        EXPECT_EQ(card->PlayerImage->property("genericPhoto").toBool(), !shown);
        EXPECT_EQ(card->TeamImage->isHidden(), !shown);
    }
}

}  // namespace

namespace {

// The career row counts the encyclopedia seasons of a player born within three years of the
// shown one, either way, and follows the history list: "All Seasons" counts later seasons too,
// "Previous Seasons" only earlier ones.
TEST_F(PlayerCardWindowTest, TheCareerRowCountsSeasonsBornWithinThreeYearsAndFollowsTheHistoryChoice) {
    core::PlayerRecord& p = slot(3);
    p.BaseYear = 2020, p.Age = 25;  // born 1995
    p.stats(2).GamesPlayed = 10;
    const auto season = [&](int year, int age, int games) {
        core::PlayerRecord s = p;
        s.BaseYear = static_cast<std::int16_t>(year), s.Age = static_cast<std::uint8_t>(age);
        s.stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
        return s;
    };
    const auto file = tmp.path() / "encyclopedia";
    core::appendPlayerSeasons(file, {season(2013, 21, 20),    // born three years earlier: counts
                                     season(2011, 20, 9),     // four years earlier
                                     season(2022, 24, 15),    // three years later, a later season
                                     season(2024, 25, 8),     // four years later
                                     season(2019, 24, 30)});  // born the same year
    const core::CareerIndex index = core::LoadCareerIndex(file);
    t.ctx->league.Rules.LeagueRules.DisplayCareerStats = 1;
    const auto show = [&] {
        team::ui::CardSubject s;
        s.sides = t.ctx->sides.get();
        s.side = 1;
        s.slot = 3;
        s.CurrentTeam = 1;
        s.rowSlots = {3, 5};
        s.roster = t.screen.get();
        s.career = &index;
        card->Open(std::move(s));
    };
    show();
    const platform::Grid& stats = card->Statsgrid->grid();
    EXPECT_EQ(stats.text(4, 0), " Career(4)");
    EXPECT_EQ(stats.text(4, 1), "75");
    card->HistorySeasons->setCurrentIndex(1);  // "Previous Seasons", as the user picks it
    card->onHistorySeasonsClicked(1);
    EXPECT_EQ(stats.text(4, 0), " Career(3)");
    EXPECT_EQ(stats.text(4, 1), "60");
}

// The draft room's viewing slot 51 shows its player, without an estimated time on ice.
TEST_F(PlayerCardWindowTest, TheDraftRoomsViewingSlotShowsItsPlayer) {
    t.add(51, "Zo\xEB O'Brien");
    open(51);
    card->Tabs->setCurrentIndex(2);  // the usage tab holds the estimate
    EXPECT_NE(card->PLAYERLabel->text().indexOf(QString::fromUtf8("Zo\xC3\xAB O'Brien")), -1)
        << card->PLAYERLabel->text().toStdString();
    EXPECT_EQ(card->EstimateToiLabel->text().toStdString(), "Estimated TOI: Not Available");
}

}  // namespace

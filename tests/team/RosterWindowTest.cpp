// The roster window offscreen on a team of the sample league.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <map>

#include "core/records/PlayerFile.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "support/FixtureLeague.h"
#include "support/GridText.h"
#include "support/MarkupNames.h"
#include "support/QtTestApp.h"
#include "support/SmallScreen.h"
#include "support/TempFolder.h"
#include "team/SampleTeamWindow.h"
#include "team/roster/RosterPictures.h"
#include "team/ui/PlayerEditorWindow.h"
#include "team/ui/PlayerPhotosWindow.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/TeamEditorWindow.h"

namespace fs = std::filesystem;

namespace {

struct RosterWindowTest : pelvane::test::SampleTeamWindow {
    void SetUp() override {
        openSampleLeague();
        core::LoadStatCategoryLabels(settings.Words);
        core::LoadInjuryNames(settings.Words);
        core::FillUnitAndCrowdNames(settings.Words);
        settings.SetupData.RosterDisplayOption = 1;
        loadFirstTeam();
    }
    std::unique_ptr<team::ui::RosterWindow> open() {
        auto w =
            std::make_unique<team::ui::RosterWindow>(ctx->load, settings, months, [this] { ++setupSaves; });
        w->onActivated();
        return w;
    }
    std::vector<int> rows(team::ui::RosterWindow& w) {
        std::vector<int> listed;
        for (int r = 1; r <= w.screen().ListedSlotCount; ++r)
            listed.push_back(w.screen().ListedSlots[static_cast<std::size_t>(r)]);
        return listed;
    }
    platform::Bytes playerFile() {
        return platform::readWholeFile(platform::findInFolder(tmp.path() / "league", "HKPLAYER"));
    }
};

TEST_F(RosterWindowTest, CaptionTeamLabelAndCounts) {
    core::TeamRecord& tr = ctx->league.Teams[1];
    tr.ReplayWins = 30;
    tr.ReplayLosses = 20;
    tr.ReplayOvertimeLosses = 5;
    auto w = open();
    const std::string city = platform::TrimSpaces(tr.City);
    EXPECT_EQ(w->windowTitle().toStdString(), city + " Roster");
    const std::string label = w->TeamLabel->text().toStdString();
    EXPECT_EQ(label.rfind(" " + std::to_string(tr.SeasonYear) + "-", 0), 0u) << label;
    EXPECT_NE(label.find(city + " " + platform::TrimSpaces(tr.Nickname) + "  30-20-"), std::string::npos)
        << label;
    EXPECT_FALSE(w->SkatersAndGoaliesLabel->text().isEmpty());
    // Goals per game with the league ranks, one line each.
    const std::string goals = w->screen().header.GfGaLabel;
    EXPECT_EQ(goals.rfind("GF ", 0), 0u) << goals;
    EXPECT_NE(goals.find(")\rGA "), std::string::npos) << goals;
    EXPECT_TRUE(w->GfGaLabel->isVisibleTo(w.get()));
    // Every listed row belongs to the team and the grid has the stats view's columns.
    EXPECT_EQ(w->RosterGrid->grid().cols(), 23);
    for (int slot : rows(*w)) EXPECT_EQ(ctx->sides->SidePlayers[1][slot].TeamNumber, 1);
}

// "Replay Stats" rests in a league that hides real statistics: there is nothing else to show.
TEST_F(RosterWindowTest, ReplayStatsRestsWhileTheLeagueHidesRealStatistics) {
    for (const bool hidden : {false, true}) {
        core::RulesRecord& rules = ctx->league.Rules.LeagueRules;
        rules.HideRealStats = hidden ? 1 : 0;
        if (rules.raw.size() > 1712) rules.raw[1712] = hidden ? 0 : 1;
        auto w = open();
        EXPECT_EQ(w->ZCheck->isEnabled(), !hidden) << (hidden ? "hidden" : "shown");
    }
}

TEST_F(RosterWindowTest, HeaderSortsDescendingThenAscendingAndTheChoiceComesBack) {
    auto w = open();
    const auto goals = [&](int slot) { return ctx->sides->SidePlayers[1][slot].stats(1).Goals; };
    w->onRosterGridHeaderClicked(5);
    const std::vector<int> down = rows(*w);
    for (std::size_t i = 1; i < down.size(); ++i) EXPECT_GE(goals(down[i - 1]), goals(down[i]));
    w->onRosterGridHeaderClicked(5);
    const std::vector<int> up = rows(*w);
    for (std::size_t i = 1; i < up.size(); ++i) EXPECT_LE(goals(up[i - 1]), goals(up[i]));
    EXPECT_GE(setupSaves, 2);
    EXPECT_EQ(settings.SetupData.RosterSortColumns[0], 5);
    w->onOkClicked();

    auto again = open();
    const std::vector<int> reopened = rows(*again);
    for (std::size_t i = 1; i < reopened.size(); ++i) EXPECT_GE(goals(reopened[i - 1]), goals(reopened[i]));
    // A click on a row selects the player shown there.
    again->onRosterGridClicked(2);
    EXPECT_EQ(again->screen().SelectedSlot, reopened[1]);
}

TEST_F(RosterWindowTest, ExitSavesTheTeamAndOnlyTheChangedPlayerBytesChange) {
    auto w = open();
    w->onOkClicked();
    const platform::Bytes before = playerFile();

    auto again = open();
    const int slot = again->screen().ListedSlots[3];
    again->onRosterGridClicked(3);
    again->LineGrid_Press(team::LineGrid::ExtraAttacker, 1, 1, team::MouseButton::Left);
    again->onOkClicked();
    const platform::Bytes after = playerFile();

    ASSERT_EQ(before.size(), after.size());
    const std::size_t record = static_cast<std::size_t>(ctx->sides->SidePlayers[1][slot].PlayerNumber - 1) *
                               1500;  // record n is player n
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i] != after[i]) changed.push_back(i);
    ASSERT_FALSE(changed.empty());
    for (std::size_t i : changed) {
        // The new first place of the extra-attacker order, and the player who held it before.
        EXPECT_EQ(i % 1500, 763u) << i;
    }
    EXPECT_EQ(after[record + 763], 15);
}

TEST_F(RosterWindowTest, DressedListSavedDuringAGameGoesToThePlanFileAtOnce) {
    auto w = open();
    ctx->sides->GameInProgress = true;
    platform::qt::ScopedScriptedDialogs dialogs;
    const auto planFile = [&] {
        return platform::readWholeFile(platform::findInFolder(tmp.path() / "league", "HKgameplan"));
    };
    const platform::Bytes before = planFile();
    w->onSaveCurrentActivesAsDressedListSubClicked(3);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Dressed List 3 Saved!");
    const platform::Bytes after = planFile();
    ASSERT_EQ(before.size(), after.size());
    int dressed = 0;
    for (int slot = 1; slot <= 50; ++slot) dressed += after[31190 + 5 * (slot - 1) + 2];  // team 1's record
    EXPECT_GT(dressed, 15);
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i] != after[i]) {
            EXPECT_TRUE(i >= 31190 && i < 31440) << i;
        }
}

TEST_F(RosterWindowTest, PreferencesAreSavedAsTheyChange) {
    auto w = open();
    w->onTabChanged(team::kGoaliesTab);
    EXPECT_EQ(settings.SetupData.RosterTab, team::kGoaliesTab);
    EXPECT_EQ(w->RosterGrid->grid().text(0, 5), "Rate");
    w->onPhotosCheckClicked(true);
    w->onLineUsageCheckClicked(true);
    EXPECT_EQ(settings.SetupData.ShowPhotoBar, 0);
    EXPECT_EQ(settings.SetupData.RosterSetting, 1);
    w->onDisplayOptionClicked(4);
    w->onTabChanged(team::kSkatersTab);
    EXPECT_EQ(w->RosterGrid->grid().text(0, 7), "Current Lines");
    EXPECT_GE(setupSaves, 5);
}

}  // namespace

namespace {

// A long last name in a photo place takes smaller letters to stand whole in the place (it was
// centred and lost its first and last letters to the edges); the tip holds it.
TEST_F(RosterWindowTest, APhotoPlaceShowsALongNameWhole) {
    auto w = open();
    const int slot = w->screen().ListedSlots[1];
    ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)].LastName = "Lindqvist-\xC5kers";  // 15
    w->onPhotosCheckClicked(true);
    QLabel* place = w->PlayerImageLabel[1];
    ASSERT_TRUE(place->isVisibleTo(w.get()));
    const QString name = QString::fromUtf8("Lindqvist-\xC3\x85kers");
    EXPECT_TRUE(place->text().startsWith(name + "\n"));
    EXPECT_LE(QFontMetrics(place->font()).horizontalAdvance(name), place->width());
    EXPECT_EQ(place->toolTip(), place->text());
    // A short name keeps the window's letters and needs no tip.
    const QLabel* other = w->PlayerImageLabel[2];
    EXPECT_EQ(other->font().pointSizeF(), w->PlayerPhotoBox->font().pointSizeF());
    EXPECT_TRUE(other->toolTip().isEmpty());
}

TEST_F(RosterWindowTest, PhotoBarOnThePlayerTabsOnlyAndExclusiveWithTheUsageBox) {
    auto w = open();
    w->onPhotosCheckClicked(true);
    EXPECT_TRUE(w->PlayerPhotoBox->isVisibleTo(w.get()));
    EXPECT_TRUE(w->PlayerImage[1]->isVisibleTo(w.get()));  // a generic picture where no photo exists
    // The generic picture goes by position; a goalie who also plays defence gets the goalie's.
    const struct {
        std::uint8_t defence, goal;
        int generic;
    } cases[] = {{0, 0, 1}, {1, 0, 4}, {1, 1, 5}};
    ASSERT_GE(w->screen().ListedSlotCount, 3);
    std::map<int, int> wanted;  // slot: its generic picture
    for (int k = 1; k <= 3; ++k) {
        const int slot = w->screen().ListedSlots[static_cast<std::size_t>(k)];
        core::PlayerRecord& p = ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)];
        p.PlaysDefense = cases[k - 1].defence;
        p.PlaysGoal = cases[k - 1].goal;
        p.PhotoName.clear();
        wanted[slot] = cases[k - 1].generic;
    }
    w->onPhotosCheckClicked(true);
    std::size_t checked = 0;
    for (int k = 1; k <= 12 && k <= w->screen().ListedSlotCount; ++k) {
        const auto it = wanted.find(w->screen().ListedSlots[static_cast<std::size_t>(k)]);
        if (it == wanted.end()) continue;
        ++checked;
        EXPECT_EQ(w->PlayerImage[k]->property("genericPhoto").toInt(), it->second) << it->first;
    }
    EXPECT_EQ(checked, wanted.size());
    w->onTabChanged(team::kUsageTab);
    EXPECT_FALSE(w->PlayerPhotoBox->isVisibleTo(w.get()));
    w->onTabChanged(team::kSkatersTab);
    w->onLineUsageCheckClicked(true);
    EXPECT_FALSE(w->PlayerPhotoBox->isVisibleTo(w.get()));
    EXPECT_TRUE(w->LineupStrategyBox->isVisibleTo(w.get()));
    EXPECT_EQ(settings.SetupData.ShowPhotoBar, 0);
}

}  // namespace

namespace {

// The roster grid's columns are fitted to the grid's width, which is known only once the window
// is shown at its size; a wider window gives the player names more room.
TEST_F(RosterWindowTest, ColumnsFollowTheGridsWidthOnceShown) {
    auto w = open();
    w->resize(600, 700);
    w->show();
    QApplication::processEvents();
    const int narrow = w->RosterGrid->columnWidth(3);
    w->resize(1400, 900);
    QApplication::processEvents();
    EXPECT_GT(w->RosterGrid->columnWidth(3), narrow);
    w->hide();
}

// A stored History tab comes back; the Games tab never does.
TEST_F(RosterWindowTest, TheGamesTabIsNeverRestored) {
    settings.SetupData.RosterTab = team::kHistoryTab;
    EXPECT_EQ(open()->Tabs->currentIndex(), team::kHistoryTab);
    settings.SetupData.RosterTab = team::kGamesTab;
    EXPECT_EQ(open()->Tabs->currentIndex(), team::kSkatersTab);
}

// The line grids show their unit names ("Power Play 1", "Penalty Kill 2") and the depth charts
// their headings whole, also in a window narrower than a 1366 x 768 screen.
// The usage box's title wears the team's colours, and "Display All Lines" cannot stay cleared:
// a click redraws the lines, which ticks it again.
TEST_F(RosterWindowTest, UsageTitleInTheTeamColoursAndDisplayAllLinesStaysTicked) {
    core::TeamRecord& team = ctx->league.Teams[static_cast<std::size_t>(ctx->load.CurrentTeam)];
    team.HomeForeColor = platform::Rgb(250, 240, 10);
    team.HomeBackColor = platform::Rgb(20, 30, 140);
    auto w = open();
    w->onLineUsageCheckClicked(true);
    EXPECT_EQ(w->LineUsageTeamLabel->styleSheet(),
              platform::qt::colourStyle(team.HomeForeColor, team.HomeBackColor));
    EXPECT_TRUE(w->DisplayAllLinesCheck->isChecked());
    EXPECT_EQ(w->DisplayAllLinesCheck->text(), "Display All Lines");
    w->DisplayAllLinesCheck->click();
    EXPECT_TRUE(w->DisplayAllLinesCheck->isChecked());
}

TEST_F(RosterWindowTest, LineGridsShowTheirUnitNamesWhole) {
    auto w = open();
    w->resize(1000, 768 - 40);
    w->show();
    QApplication::processEvents();
    for (int tab : {0, 1}) {
        w->Linestab->setCurrentIndex(tab);  // a line grid has its size once its tab is shown
        QApplication::processEvents();
        platform::qt::GridView* view = tab == 0 ? w->ForwardLinesGrid : w->DefenseLinesGrid;
        const platform::Grid& g = view->grid();
        int named = 0;
        for (int r = 1; r < g.rows(); ++r) {
            const QString text = QString::fromStdString(g.text(r, 0));
            if (text.trimmed().isEmpty()) continue;
            ++named;
            EXPECT_LE(view->fontMetrics().horizontalAdvance(text), view->columnWidth(0))
                << text.toStdString();
        }
        EXPECT_GT(named, 8);
    }
    // The depth charts' headings ("Left Wing", "Right Wing") are read whole too.
    const platform::Grid& depth = w->EvenDepthGrid->grid();
    for (int c = 1; c < depth.cols(); ++c) {
        const QString heading = QString::fromStdString(depth.text(0, c));
        EXPECT_LE(w->EvenDepthGrid->fontMetrics().horizontalAdvance(heading),
                  w->EvenDepthGrid->columnWidth(c))
            << heading.toStdString();
    }
    w->hide();
}

}  // namespace

namespace {

// The card opens on the double-clicked row's player; what it changed shows once it closes, and
// during a game the game's lines follow at once.
TEST_F(RosterWindowTest, DoubleClickShowsThePlayersCardAndTheRosterAsTheCardLeftIt) {
    for (const bool inGame : {false, true}) {
        ctx->sides->GameInProgress = inGame;
        auto w = open();
        int lineChanges = 0;
        w->ChangeGameLines = [&lineChanges](int) { ++lineChanges; };
        std::vector<std::pair<int, int>> asked;
        QObject::connect(w.get(), &team::ui::RosterWindow::playerCardRequested, [&](int side, int slot) {
            asked.emplace_back(side, slot);
            ctx->sides->SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)].LastName =
                pelvane::test::markup::kLast2;  // what the card saved
        });
        const std::vector<int> listed = rows(*w);
        ASSERT_GE(listed.size(), 2u);
        emit w->RosterGrid->cellDoubleClicked(2, 3);
        emit w->RosterGrid->cellDoubleClicked(0, 3);  // the header row sorts, it opens nothing
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], std::make_pair(w->screen().side(), listed[1]));
        EXPECT_EQ(lineChanges, inGame ? 1 : 0);
        EXPECT_EQ(w->screen().SelectedSlot, 0);
        EXPECT_EQ(w->screen().HeldSlot, 0);
        const auto at =
            std::find(w->screen().ListedSlots.begin() + 1, w->screen().ListedSlots.end(), listed[1]);
        const int row = static_cast<int>(at - w->screen().ListedSlots.begin());
        EXPECT_NE(w->RosterGrid->grid().text(row, 3).find(pelvane::test::markup::kLast2), std::string::npos)
            << w->RosterGrid->grid().text(row, 3);
        // Without a highlighted player (below the rows) the card is refused.
        platform::qt::ScopedScriptedDialogs dialogs;
        w->onRosterGridDoubleClicked(w->screen().ListedSlotCount + 1);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), "You must highlight a player!");
        EXPECT_EQ(asked.size(), 1u);
        ctx->sides->GameInProgress = false;
        core::LoadTeam(ctx->load);
    }
}

}  // namespace

namespace {

TEST_F(RosterWindowTest, HockeyCardsAskForTheCardsOfTheListOnThePlayerTabsOnly) {
    auto w = open();
    platform::qt::ScopedScriptedDialogs dialogs;
    QSignalSpy asked(w.get(), &team::ui::RosterWindow::hockeyCardsRequested);
    for (int tab : {team::kSkatersTab, team::kMetricsTab, team::kHistoryTab, team::kGamesTab}) {
        w->onTabChanged(tab);
        const int before = static_cast<int>(asked.size());
        w->onHockeyCardsClicked();
        EXPECT_EQ(static_cast<int>(asked.size()) - before, tab < team::kHistoryTab ? 1 : 0) << tab;
    }
    EXPECT_EQ(dialogs.beeps, 2);
}

}  // namespace

namespace {

// The roster opens within a 1366 x 768 screen; its grids scroll rather than push the window past it.
TEST_F(RosterWindowTest, FitsASmallScreen) {
    auto w = open();
    w->show();
    QApplication::processEvents();
    pelvane::test::ExpectFitsSmallScreen(*w);
}

TEST_F(RosterWindowTest, TeamListInTheExchangeSortsOrderOfEveryNamedTeam) {
    // Equal names end where the exchanges leave them, inactive namesakes taking part; names
    // go as read: "\xD8rsta" after "Bay" with its "O", "\xC5ldervoss" first with its "A" (its
    // code would put it last).
    struct Case {
        bool inactiveNamesake;
        std::vector<int> want;
    };
    for (const Case& c : {Case{false, {1, 2, 5, 4, 3}}, Case{true, {1, 2, 5, 3, 4}}}) {
        for (std::size_t k = 1; k < ctx->league.Teams.size() && k <= 288; ++k) ctx->league.Teams[k].City = "";
        const std::vector<std::string> names = {"", "Bay", "Bay", "\xD8rsta", "\xD8rsta", "Bay"};
        for (std::size_t k = 1; k <= 5; ++k) {
            ctx->league.Teams[k].City = names[k];
            ctx->league.Teams[k].Active = 1;
        }
        ctx->league.Teams[6].City = c.inactiveNamesake ? "Bay" : "";
        ctx->league.Teams[6].Active = 0;
        auto w = open();
        EXPECT_EQ(w->TeamListTeams, c.want) << c.inactiveNamesake;
        EXPECT_EQ(w->TeamList->itemText(0).toStdString(), "Bay");
        EXPECT_EQ(w->TeamList->itemText(4).toStdString(), "\xC3\x98rsta");
    }
    ctx->league.Teams[6].City = "\xC5ldervoss";
    ctx->league.Teams[6].Active = 1;
    auto w = open();
    EXPECT_EQ(w->TeamListTeams.front(), 6);
    EXPECT_EQ(w->TeamList->itemText(0).toStdString(), "\xC3\x85ldervoss");
}

TEST_F(RosterWindowTest, DressedListMenusAndThePreparationBeforeTheClock) {
    ctx->league.Rules.LeagueRules.PeriodFormat[1] = 20;
    core::GamePlanRecord& plan = ctx->league.Plans[static_cast<std::size_t>(ctx->load.CurrentTeam)];
    struct Case {
        bool inGame;
        int period, secondsLeft, previousSaved;
        bool saved, previous, daily, firstPlayAfter;
    };
    const Case cases[] = {
        {false, 1, 1200, 1, true, true, true, true},   {false, 1, 1200, 0, true, false, true, true},
        {true, 1, 1200, 1, true, true, false, false},  // before the clock: prepared again
        {true, 1, 1199, 1, false, false, false, true}, {true, 2, 1200, 1, false, false, false, true},
    };
    auto w = open();
    for (const Case& c : cases) {
        ctx->sides->GameInProgress = c.inGame;
        ctx->sides->FirstPlayRun = true;
        w->screen().game.CurrentPeriod = c.period;
        w->screen().game.PeriodSecondsLeft = c.secondsLeft;
        plan.NewTeamByte = static_cast<std::uint8_t>(c.previousSaved);
        w->onActivated();
        const std::string at = std::to_string(c.period) + " " + std::to_string(c.secondsLeft);
        EXPECT_EQ(w->LoadSavedDressedListMAIN->isEnabled(), c.saved) << at;
        EXPECT_EQ(w->LoadPreviousGameDressedListMENU->isEnabled(), c.previous) << at;
        EXPECT_EQ(w->DailyLineupsMenu->isEnabled(), c.daily) << at;
        EXPECT_EQ(ctx->sides->FirstPlayRun, c.firstPlayAfter) << at;
    }
}

TEST_F(RosterWindowTest, PhotoBarHoldsAsManyPlacesAsTheGridsWidth) {
    struct Case {
        double width;
        int places;
    };
    // A place and one and a half gaps: 84 per place, rounded half up, never above 20.
    for (const Case& c : {Case{1000, 12}, Case{966, 12}, Case{965, 11}, Case{41, 0}, Case{3000, 20}})
        EXPECT_EQ(team::PhotoBarCapacity(c.width, 72, 8), c.places) << c.width;

    auto w = open();
    ASSERT_GT(w->screen().ListedSlotCount, 12);
    w->onPhotosCheckClicked(true);
    std::vector<int> shown;
    for (const int width : {1300, 2400}) {
        w->resize(width, 740);
        w->show();
        QApplication::processEvents();
        int visible = 0;
        for (int k = 1; k <= team::kPhotoBarPlaces; ++k) visible += w->PlayerImage[k]->isVisible() ? 1 : 0;
        const int places = team::PhotoBarCapacity(w->RosterGrid->width(), team::ui::kPhotoPlaceWidth,
                                                  team::ui::kPhotoPlaceGap);
        EXPECT_EQ(visible, std::min(places, w->screen().ListedSlotCount)) << width;
        shown.push_back(visible);
    }
    EXPECT_LT(shown[0], shown[1]);
    w->hide();
}

// Whether a cell of the grid holds the text.
bool shows(const platform::qt::GridView* view, const std::string& text) {
    return pelvane::test::GridShows(view->grid(), text);
}

// "Player Photos" is hidden, not closed, by its Ok: the photo chosen at one opening is still
// chosen at the next, which lists the roster's photo folder as it is then.
TEST_F(RosterWindowTest, PlayerPhotosKeepsTheChosenPhotoBetweenOpenings) {
    auto w = open();
    pelvane::test::TempFolder first, second;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((first.path() / "crest.bmp").string())));
    ASSERT_TRUE(image.save(QString::fromStdString((second.path() / "Zo\xC3\xAB.bmp").string())));
    platform::qt::ScopedScriptedDialogs dialogs;
    const auto photos = [] {
        return qobject_cast<team::ui::PlayerPhotosWindow*>(QApplication::activeModalWidget());
    };
    w->PhotoFolder = first.path();
    QTimer::singleShot(0, [&] {
        ASSERT_NE(photos(), nullptr);
        photos()->onPhotoListClicked(1, 0);
        EXPECT_EQ(photos()->ChosenPhoto(), "crest.bmp");
        photos()->okButton->click();
    });
    w->onPlayerPhotosChosen();
    w->PhotoFolder = second.path();
    QTimer::singleShot(0, [&] {
        ASSERT_NE(photos(), nullptr);
        EXPECT_EQ(photos()->ChosenPhoto(), "crest.bmp");
        ASSERT_EQ(photos()->PhotoList[0]->count(), 1);
        EXPECT_EQ(photos()->PhotoList[0]->item(0)->text(), QString::fromUtf8("Zo\xC3\xAB.bmp"));
        photos()->onPlayerListClicked(0);
        photos()->onUseClicked();
        photos()->okButton->click();
    });
    w->onPlayerPhotosChosen();
    EXPECT_TRUE(dialogs.shown.empty());
    const auto& side = ctx->sides->SidePlayers[1];
    EXPECT_EQ(std::count_if(side.begin() + 1, side.begin() + 51,
                            [](const core::PlayerRecord& p) { return p.PhotoName == "crest.bmp"; }),
              1);
}

// The roster stays open under its editors: once one saves, every panel shows what it saved.
TEST_F(RosterWindowTest, EveryPanelShowsWhatAnEditorSaved) {
    namespace markup = pelvane::test::markup;
    auto w = open();
    // The first player of the first forward line, by the short name the line grid shows.
    int slot = 0;
    for (int s = 1; s <= w->screen().ListedSlotCount && slot == 0; ++s) {
        const int listed = w->screen().ListedSlots[static_cast<std::size_t>(s)];
        const std::string name = platform::TrimSpaces(ctx->sides->SidePlayers[1][listed].ShortName);
        if (shows(w->ForwardLinesGrid, name) && shows(w->EvenDepthGrid, name)) slot = listed;
    }
    ASSERT_GT(slot, 0);
    // The roster grid shows the last name, the line and depth grids the short name.
    const std::string renamed = markup::kLast2;  // "Nordé & <i>", as record text

    platform::qt::ScopedScriptedDialogs dialogs;
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<team::ui::PlayerEditorWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        for (team::EditBox b : {team::EditBox::Last, team::EditBox::Short})
            editor->box(b)->setText(QString::fromLatin1(renamed.c_str()));
        editor->onSaveClicked();
    });
    w->screen().SelectedSlot = slot;
    w->onModifyPlayerChosen();
    EXPECT_EQ(ctx->sides->SidePlayers[1][slot].ShortName, renamed);
    for (const platform::qt::GridView* view : {w->RosterGrid, w->ForwardLinesGrid, w->EvenDepthGrid})
        EXPECT_TRUE(shows(view, renamed)) << view->objectName().toStdString();

    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<team::ui::TeamEditorWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        editor->CITYText->setText(QString::fromLatin1(markup::kCity.c_str()));
        editor->onOkClicked();
    });
    w->onModifyTeamChosen();
    EXPECT_EQ(platform::TrimSpaces(ctx->league.Teams[1].City), markup::kCity);
    EXPECT_EQ(w->TeamList->currentText().toStdString(), markup::kCityUtf8);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
}

}  // namespace

namespace {

// The team, player and coach commands during a game: a computer-coached side, or any side once
// its first play has run, keeps its roster; the lines stay the coach's.
TEST_F(RosterWindowTest, CommandsRestDuringAGameAsItsSideAndFirstPlayAllow) {
    auto w = open();
    struct Case {
        bool inGame, firstPlay;
        const char* control;
        bool playerBar, teamCoachDepth, create, activeInactive, defaultRatings, startingGoalie;
    };
    const Case cases[] = {
        {false, false, "H", true, true, true, true, true, true},
        {true, false, "H", false, true, true, true, false, true},
        {true, false, "C", false, false, false, true, false, false},
        {true, true, "H", false, false, false, false, false, false},
        {false, false, "C", true, true, true, true, true, true},  // everything comes back after it
    };
    const auto action = [&](const char* name) {
        QAction* a = w->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a != nullptr && a->isEnabled();
    };
    for (const Case& c : cases) {
        ctx->sides->GameInProgress = c.inGame;
        ctx->sides->FirstPlayRun = c.firstPlay;
        ctx->sides->SideControl[1] = c.control;
        w->screen().game.CurrentPeriod = 2;  // past the clock's start: the first-play flag stays
        w->onActivated();
        const std::string at = std::to_string(c.inGame) + std::to_string(c.firstPlay) + c.control;
        EXPECT_EQ(w->PlayerMenu->menuAction()->isEnabled(), c.playerBar) << at;
        for (QMenu* m : {w->TeamMenu, w->CoachMenu, w->DepthToolsMenu})
            EXPECT_EQ(m->menuAction()->isEnabled(), c.teamCoachDepth) << at << m->title().toStdString();
        for (const char* name : {"CREATEPLAYER", "ModifyPlayerMenu", "DELETEPLAYER", "TRADEPLAYER",
                                 "RELEASEPLAYER", "COPYPLAYER", "ImportPlayerMenu", "DRAFTMENU",
                                 "RosterManagementMenu", "DefaultPlayerUsageMenu", "GamePlanMenu"})
            EXPECT_EQ(action(name), c.create) << at << name;
        EXPECT_EQ(action("ActiveInactiveMenu"), c.activeInactive) << at;
        EXPECT_EQ(action("SetAllPlayersActiveMenu"), c.activeInactive) << at;
        EXPECT_EQ(action("DEFAULTRATINGS"), c.defaultRatings) << at;
        EXPECT_EQ(action("ReleaseAllPlayersMenu"), c.defaultRatings) << at;
        EXPECT_EQ(w->StartingGoalieList->isEnabled(), c.startingGoalie) << at;
        EXPECT_TRUE(action("RosterLimitMenuMain")) << at;
        EXPECT_EQ(w->TeamList->isEnabled(), !c.inGame) << at;
    }
}

// A right press anywhere on the grid pops up the Player menu; the highlighted player stays.
TEST_F(RosterWindowTest, RightPressOnTheGridPopsUpThePlayerMenuKeepingTheSelection) {
    auto w = open();
    w->show();
    QApplication::processEvents();
    w->onRosterGridClicked(2);
    const int selected = w->screen().SelectedSlot;
    ASSERT_NE(selected, 0);
    QWidget* view = w->RosterGrid->viewport();
    const int viewRow = w->RosterGrid->currentIndex().row();
    const QPoint at(view->width() / 2, w->RosterGrid->rowViewportPosition(4) + 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    EXPECT_TRUE(w->PlayerMenu->isVisible());
    EXPECT_EQ(w->screen().SelectedSlot, selected);
    EXPECT_EQ(w->RosterGrid->grid().row(), 2);
    EXPECT_EQ(w->RosterGrid->currentIndex().row(), viewRow);  // the highlight stays too
    w->PlayerMenu->hide();
    // Left presses are the grid's own: no menu.
    QMouseEvent left(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &left);
    EXPECT_FALSE(w->PlayerMenu->isVisible());
    w->hide();
}

// Leaving the window: by Exit or the close box the team is saved outside a game; a network
// client sends its coach record instead.
TEST_F(RosterWindowTest, LeavingSavesTheTeamOutsideAGameAndAClientSendsItsCoachRecord) {
    struct Case {
        bool closeBox, inGame, netClient;
        bool saved;
    };
    const Case cases[] = {{false, false, false, true},
                          {true, false, false, true},
                          {true, true, false, false},
                          {false, true, false, false},
                          {false, true, true, false}};
    int row = 0;
    for (const Case& c : cases) {
        ++row;  // each case places another player on another place of the extra-attacker order
        auto w = open();
        int sent = 0;
        w->SendClientCoach = [&sent] { ++sent; };
        w->screen().net.NetClient = c.netClient;
        w->screen().net.NetClientSide = 1;
        ctx->sides->GameInProgress = c.inGame;
        const platform::Bytes before = playerFile();
        w->onRosterGridClicked(row + 1);
        w->LineGrid_Press(team::LineGrid::ExtraAttacker, row, 1, team::MouseButton::Left);
        if (c.closeBox)
            w->reject();
        else
            w->onOkClicked();
        const std::string at =
            std::to_string(c.closeBox) + std::to_string(c.inGame) + std::to_string(c.netClient);
        EXPECT_EQ(playerFile() != before, c.saved) << at;
        EXPECT_EQ(sent, c.netClient ? 1 : 0) << at;
        EXPECT_FALSE(w->isVisible()) << at;
        ctx->sides->GameInProgress = false;
        core::LoadTeam(ctx->load);  // the next case starts from the file
    }
}

}  // namespace

namespace {

// A click on a row picks the player up: his name and position follow the pointer over the grid
// in the team's colours, until the pointer crosses the window, a header sorts or the tab changes.
TEST_F(RosterWindowTest, TheHeldPlayersTagFollowsThePointerUntilItIsPutAside) {
    auto w = open();
    w->show();
    QApplication::processEvents();
    const int slot = w->screen().ListedSlots[2];
    core::PlayerRecord& p = ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)];
    p.FirstName = pelvane::test::markup::kFirst1;
    p.LastName = pelvane::test::markup::kLast2;
    w->onRosterGridClicked(2);
    const std::string want = "Zo\xC3\xAB Nord\xC3\xA9 & <i> " + core::PositionText(p) + " ";
    EXPECT_EQ(w->DragLabel->text().toStdString(), want);
    EXPECT_TRUE(w->DragPicture->isVisible());
    EXPECT_NE(w->DragPicture->styleSheet().indexOf(
                  platform::qt::colourStyle(w->screen().header.ForeColor, w->screen().header.BackColor)),
              -1);
    QWidget* view = w->RosterGrid->viewport();
    for (const QPoint at : {QPoint(40, 30), QPoint(200, 90)}) {
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        const QPoint pointer = view->mapTo(w.get(), at);
        EXPECT_GT(w->DragPicture->x(), pointer.x()) << at.x();
        EXPECT_LT(w->DragPicture->x(), pointer.x() + 60) << at.x();
        EXPECT_LE(w->DragPicture->y(), pointer.y()) << at.y();
        EXPECT_GE(w->DragPicture->y() + w->DragPicture->height(), pointer.y()) << at.y();
        EXPECT_TRUE(w->DragPicture->isVisible());
    }
    QMouseEvent across(QEvent::MouseMove, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &across);
    EXPECT_FALSE(w->DragPicture->isVisible());
    w->onRosterGridClicked(3);
    ASSERT_TRUE(w->DragPicture->isVisible());
    w->onRosterGridHeaderClicked(5);
    EXPECT_FALSE(w->DragPicture->isVisible());
    // A sort put the player down: over the grid the tag stays away.
    EXPECT_EQ(w->screen().HeldSlot, 0);
    QMouseEvent move(QEvent::MouseMove, QPoint(40, 30), view->mapToGlobal(QPoint(40, 30)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    EXPECT_FALSE(w->DragPicture->isVisible());
    w->onRosterGridClicked(3);
    w->onTabChanged(team::kForwardsTab);
    EXPECT_FALSE(w->DragPicture->isVisible());
    w->hide();
}

}  // namespace

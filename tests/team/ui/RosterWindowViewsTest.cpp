// The roster window's views offscreen on a team of the sample league, driven through its own
// handlers: what a usage change, a redraw and the labels around the grid leave on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/WordLists.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "team/SampleTeamWindow.h"
#include "team/lines/LineEditing.h"
#include "team/ui/RosterWindow.h"

namespace {

struct RosterWindowViewsTest : pelvane::test::SampleTeamWindow {
    void SetUp() override {
        openSampleLeague();
        core::LoadInjuryNames(settings.Words);
        core::FillUnitAndCrowdNames(settings.Words);
        settings.SetupData.RosterDisplayOption = 1;
        loadFirstTeam();
    }
    std::unique_ptr<team::ui::RosterWindow> openRoster() {
        auto w = std::make_unique<team::ui::RosterWindow>(ctx->load, settings, months, [] {});
        w->onActivated();
        return w;
    }
    // Column `col` of every row of the grid the window shows.
    static std::vector<std::string> shownColumn(team::ui::RosterWindow& w, int col) {
        std::vector<std::string> cells;
        const platform::Grid& g = w.RosterGrid->grid();
        for (int r = 0; r < g.rows(); ++r) cells.push_back(g.text(r, col));
        return cells;
    }
};

// A usage scroll bar rewrites the estimate column of the skater tabs; on the other tabs the
// grid's last column is the view's own (the goalies' run of games, the status view's plain
// figure its Value header sorts by) and stays as the redraw drew it.
TEST_F(RosterWindowViewsTest, AUsageChangeLeavesTheLastColumnOfTheOtherTabsAlone) {
    auto w = openRoster();
    w->onLineUsageCheckClicked(true);
    for (const int tab : {team::kGoaliesTab, team::kStatusTab, team::kUsageTab}) {
        SCOPED_TRACE(team::kRosterTabCaptions[tab]);
        w->onTabChanged(tab);
        ASSERT_TRUE(w->LineupStrategyBox->isVisibleTo(w.get()));
        ASSERT_GE(w->RosterGrid->grid().rows(), 2);
        const int last = w->RosterGrid->grid().cols() - 1;
        const std::vector<std::string> before = shownColumn(*w, last);
        w->onUsageScrollChanged(team::UsageGroup::Line, 1, 25);
        w->onUsageScrollChanged(team::UsageGroup::Line, 1, 3);
        EXPECT_EQ(shownColumn(*w, last), before);
    }
    // On a skater tab the estimates follow the bar.
    w->onTabChanged(team::kSkatersTab);
    const int last = w->RosterGrid->grid().cols() - 1;
    ASSERT_EQ(w->RosterGrid->grid().text(0, last), "Est TOI");
    w->onUsageScrollChanged(team::UsageGroup::Line, 1, 25);
    const std::vector<std::string> high = shownColumn(*w, last);
    w->onUsageScrollChanged(team::UsageGroup::Line, 1, 0);
    EXPECT_NE(shownColumn(*w, last), high);
}

// A redraw leaves no player's tag standing; the next click picks him up again.
TEST_F(RosterWindowViewsTest, ARedrawPutsTheHeldPlayersTagAway) {
    auto w = openRoster();
    w->onRosterGridClicked(1);
    ASSERT_TRUE(w->DragPicture->isVisibleTo(w.get()));
    w->onDisplayOptionClicked(2);
    EXPECT_FALSE(w->DragPicture->isVisibleTo(w.get()));
    EXPECT_EQ(w->screen().SelectedSlot, 0);
    w->onRosterGridClicked(1);
    EXPECT_TRUE(w->DragPicture->isVisibleTo(w.get()));
}

// The held player's tag follows the pointer over the line grids, beside and a little above it;
// a drop keeps him in hand with his tag, a removal from the lines puts him down, and a right
// press on the extra-attacker list releases him but leaves the tag where it is.
TEST_F(RosterWindowViewsTest, TheHeldPlayersTagOverTheLineGrids) {
    auto w = openRoster();
    w->show();
    QApplication::processEvents();
    const auto moveOver = [&w](platform::qt::GridView* grid, QPoint at) {
        QWidget* view = grid->viewport();
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        const QPoint pointer = view->mapTo(w.get(), at);
        EXPECT_EQ(w->DragPicture->pos(),
                  QPoint(pointer.x() + 13, static_cast<int>(std::lround((pointer.y() - 6) * 1.06))));
    };
    const auto away = [&w] {
        QMouseEvent across(QEvent::MouseMove, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &across);
    };
    w->onRosterGridClicked(1);
    const QString name = w->DragLabel->text();
    away();
    moveOver(w->ForwardLinesGrid, QPoint(60, 40));
    EXPECT_TRUE(w->DragPicture->isVisible());
    away();
    moveOver(w->Even3DefenseGrid, QPoint(20, 10));
    EXPECT_TRUE(w->DragPicture->isVisible());

    w->LineGrid_Press(team::LineGrid::Forward, 2, 2, team::MouseButton::Left);
    EXPECT_NE(w->screen().HeldSlot, 0);
    EXPECT_TRUE(w->DragPicture->isVisible());
    EXPECT_EQ(w->DragLabel->text(), name);
    w->LineGrid_Press(team::LineGrid::Forward, 2, 2, team::MouseButton::Right);
    EXPECT_EQ(w->screen().HeldSlot, 0);
    EXPECT_FALSE(w->DragPicture->isVisible());
    moveOver(w->ForwardLinesGrid, QPoint(60, 40));
    EXPECT_FALSE(w->DragPicture->isVisible());

    w->onRosterGridClicked(1);
    w->LineGrid_Press(team::LineGrid::ExtraAttacker, 1, 1, team::MouseButton::Right);
    EXPECT_EQ(w->screen().HeldSlot, 0);
    EXPECT_TRUE(w->DragPicture->isVisible());
    w->hide();
}

// The labels around the grid: the photo places in the team's colours, as the grid's headers are;
// the coach's label only where it names someone; "Playoffs" while the league is its playoff league.
TEST_F(RosterWindowViewsTest, PhotoPlacesCoachAndPlayoffLabels) {
    core::TeamRecord& tr = ctx->league.Teams[1];
    tr.HomeForeColor = platform::Rgb(0x11, 0x22, 0x33);
    tr.HomeBackColor = platform::Rgb(0xEE, 0xDD, 0xCC);
    tr.CoachName = "Zo\xEB O'Brien, \"Jr\"";
    tr.Email.clear();
    auto w = openRoster();
    w->onPhotosCheckClicked(true);
    ASSERT_TRUE(w->PlayerImageLabel[1]->isVisibleTo(w.get()));
    const QString colours = platform::qt::colourStyle(tr.HomeForeColor, tr.HomeBackColor);
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(w->PlayerImageLabel[k]->styleSheet(), colours) << k;
    EXPECT_TRUE(w->CoachLabel->isVisibleTo(w.get()));
    EXPECT_EQ(w->CoachLabel->text(), QString::fromUtf8(" Zo\u00EB O'Brien, \"Jr\" "));
    EXPECT_FALSE(w->PlayoffModuleLabel->isVisibleTo(w.get()));

    tr.CoachName.clear();
    ctx->league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    w->onActivated();
    EXPECT_FALSE(w->CoachLabel->isVisibleTo(w.get()));
    EXPECT_TRUE(w->PlayoffModuleLabel->isVisibleTo(w.get()));
    EXPECT_EQ(w->PlayoffModuleLabel->text(), "Playoffs");
    // An address alone still makes a label of two lines.
    tr.Email = "coach@example.org";
    w->onActivated();
    EXPECT_TRUE(w->CoachLabel->isVisibleTo(w.get()));
    ctx->league.Rules.LeagueRules.PlayoffLeagueFlag = 0;
    w->onActivated();
    EXPECT_FALSE(w->PlayoffModuleLabel->isVisibleTo(w.get()));
}

// The view options stand below the grid on the player tabs and the Usage tab only, in the team's
// colours; the window's commands stay on every tab.
TEST_F(RosterWindowViewsTest, ViewOptionsOnThePlayerAndUsageTabsOnly) {
    core::TeamRecord& tr = ctx->league.Teams[1];
    tr.HomeForeColor = platform::Rgb(0x11, 0x22, 0x33);
    tr.HomeBackColor = platform::Rgb(0xEE, 0xDD, 0xCC);
    auto w = openRoster();
    for (int tab = team::kSkatersTab; tab <= team::kGamesTab; ++tab) {
        SCOPED_TRACE(team::kRosterTabCaptions[tab]);
        w->onTabChanged(tab);
        EXPECT_EQ(w->Picture1->isVisibleTo(w.get()), tab <= team::kUsageTab);
        EXPECT_TRUE(w->OkCommand->isVisibleTo(w.get()));
    }
    EXPECT_TRUE(w->Picture1->styleSheet().contains("#112233"));
    EXPECT_TRUE(w->Picture1->styleSheet().contains("#eeddcc"));
}

// A photo place shows the player's photo; without a photo file (or with one of 50 bytes or fewer)
// the generic picture of his position; a longer file that does not load leaves the place blank.
TEST_F(RosterWindowViewsTest, PhotoPlacesPhotoGenericOrBlank) {
    auto w = openRoster();
    w->PhotoFolder = tmp.path() / "photos";
    std::filesystem::create_directories(w->PhotoFolder);
    QImage image(12, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(platform::qt::fromProgramText((w->PhotoFolder / "good.bmp").string())));
    std::ofstream(w->PhotoFolder / "broken.jpg", std::ios::binary) << std::string(200, 'x');
    std::ofstream(w->PhotoFolder / "short.jpg", std::ios::binary) << std::string(50, 'x');
    const struct {
        const char* photo;
        bool shown;
        int generic;
    } cases[] = {{"good.bmp", true, 0}, {"broken.jpg", false, 0}, {"short.jpg", true, 1}, {"", true, 1}};
    ASSERT_GE(w->screen().ListedSlotCount, 4);
    for (int k = 1; k <= 4; ++k) {
        core::PlayerRecord& p =
            ctx->sides->SidePlayers[1][w->screen().ListedSlots[static_cast<std::size_t>(k)]];
        p.PhotoName = cases[k - 1].photo;
        p.PlaysDefense = p.PlaysGoal = 0;
    }
    w->onPhotosCheckClicked(true);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(cases[k - 1].photo);
        EXPECT_TRUE(w->PlayerImage[k]->isVisibleTo(w.get()));
        EXPECT_EQ(!w->PlayerImage[k]->pixmap().isNull(), cases[k - 1].shown);
        EXPECT_EQ(w->PlayerImage[k]->property("genericPhoto").toInt(), cases[k - 1].generic);
    }
    EXPECT_EQ(w->PlayerImage[1]->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    // The photos take the league's height-to-width ratio.
    for (const auto& [scale, width] : {std::pair{1.25, 51}, std::pair{1.0, 64}}) {
        ctx->league.Rules.ImageScale = scale;
        w->onPhotosCheckClicked(true);
        EXPECT_EQ(w->PlayerImage[1]->width(), width) << scale;
        EXPECT_EQ(w->PlayerImage[1]->height(), 64);
    }
}

}  // namespace

// The game window's analysis tab, shootout tally and coach panel, driven through the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "gamescreen/panels/StrategySliders.h"
#include "gamescreen/presenter/PlayAnalysis.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/Text.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/WindowPictures.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace panels_window_test {

namespace {

using namespace gamescreen;
using gamescreen::ui::GameWindow;

// Drives a real game window over a sample game: a test changes the game's state directly, asks the
// window to refresh and reads the result from its widgets. The window is given pointers to the
// setup record and the sample's data, so these are declared before it and outlive it, and the
// application object comes first because widgets cannot exist without one. Changes made to the
// state later show only after a refresh or a redraw set off by a tab change. The window is shown
// at a fixed size, as visibility and layout checks depend on it.
struct Window {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s{31};
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    Window() {
        w.resize(1300, 850);
        w.show();
    }
};

TEST(PanelsWindow, TheScoreboardKeepsItsLookWhenOnlyTheScoreIsRepainted) {
    Window f;
    engine::Game& g = *f.s.game;
    f.setup.ScoreboardTeamName = 1;  // "Nickname (Away & Home)"
    f.setup.ScoreboardType = 3;      // "Black & White"
    f.w.RefreshGameScreen(g);
    const QString nickname = platform::qt::fromRecordText(platform::TrimSpaces(f.s.team(1).Nickname));
    ASSERT_EQ(f.w.TeamLabel[1]->text(), nickname);
    // The style left by the full refresh is the reference. DisplayScoreboard() repaints without
    // that refresh, so it has to arrive at the same name and style by itself.
    const QString look = f.w.TeamLabel[1]->styleSheet();
    g.score.SideScores[1] = 1;  // a goal: the announcement repaints the board alone
    f.w.DisplayScoreboard(g);
    EXPECT_EQ(f.w.ScoreLabel[1]->text(), "1");
    EXPECT_EQ(f.w.TeamLabel[1]->text(), nickname);
    EXPECT_EQ(f.w.TeamLabel[1]->styleSheet(), look);
}

TEST(PanelsWindow, ChoosingTheAnalysisTabListsTheCallsWithTheirFigures) {
    Window f;
    engine::Game& g = *f.s.game;
    g.Sides.FirstPlayRun = true;
    engine::GameContext ctx = f.s.ctx();
    int asked = 0;
    f.w.analysisSource = [&](bool tabShown, bool wide) {
        ++asked;
        return BuildPlayAnalysis(ctx, tabShown, wide);
    };
    f.w.RefreshGameScreen(g);
    // The refresh has run, but isVisible() is false for a widget on a tab page that is not the
    // current one.
    EXPECT_FALSE(f.w.AnalGrid->isVisible());
    f.w.LineupTab->setCurrentIndex(3);  // the tab's change redraws the window
    ASSERT_TRUE(f.w.AnalGrid->isVisible());
    QTableWidget* grid = f.w.AnalGrid;
    EXPECT_EQ(grid->rowCount(), 14);
    EXPECT_TRUE(grid->item(0, 1)->text().endsWith("Balanced"));
    EXPECT_EQ(grid->item(1, 0)->text(), "Shot");
    EXPECT_TRUE(grid->item(1, 1)->text().endsWith("  "));
    EXPECT_FALSE(grid->isColumnHidden(3));
    EXPECT_TRUE(grid->isColumnHidden(4));  // the clear call is worked out, never shown
    EXPECT_FALSE(f.w.AnalNotAvailableForInteretPicture->isVisible());
    // One request comes from the first refresh and at least one more from the tab change, hence
    // two or more.
    EXPECT_GE(asked, 2);

    // In the offensive zone the tab says that no analysis is available.
    g.flow.PlaySituation = engine::Word::OffenseZone;
    f.w.RefreshGameScreen(g);
    EXPECT_FALSE(f.w.AnalGrid->isVisible());
    EXPECT_TRUE(f.w.AnalNotAvailableForInteretPicture->isVisible());
    EXPECT_EQ(f.w.AnalNotAvailableForInteretPicture->text(), "Play Analysis Not Available ");
}

TEST(PanelsWindow, AShootoutShowsItsRoundsAndACoachedSideShortOfASkaterItsPenaltyKill) {
    Window f;
    engine::Game& g = *f.s.game;
    // Sides are numbered 1 and 2, so entry 0 in these arrays is a filler.
    g.Sides.SideControl = {"", "H", "C"};
    g.flow.PuckSide = 1;
    // Side 1 has four skaters against five, which is what makes its strength label read Penalty
    // Kill.
    g.ice.SkatersOnIce = {0, 4, 5};
    f.w.RefreshGameScreen(g);
    f.w.LineupTab->setCurrentIndex(2);
    pelvane::test::SaveWindowPicture(f.w, "coach-panel-4-on-5");
    EXPECT_EQ(f.w.CoachTabStrengthLabel->text(), " Penalty Kill ");
    // Either spelling of pure red is accepted, as the style sheet may write the colour as numbers
    // or as hex.
    EXPECT_TRUE(f.w.CoachTabStrengthLabel->styleSheet().contains("255, 0, 0") ||
                f.w.CoachTabStrengthLabel->styleSheet().contains("#ff0000"))
        << f.w.CoachTabStrengthLabel->styleSheet().toStdString();
    EXPECT_EQ(f.w.ShadowOffenseList[1]->currentText(), "None");
    // Each shadow pair reads "own player With > opponent" in the "Shadows" frame.
    const auto* shadows = f.w.findChild<QGroupBox*>("ShadowFrame");
    ASSERT_NE(shadows, nullptr);
    EXPECT_EQ(shadows->title(), "Shadows");
    const auto* grid = static_cast<QGridLayout*>(shadows->layout());
    // The lists count from 1 and the layout rows from 0: p = 1 compares row 0 with entry 1 of each
    // list.
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(grid->itemAtPosition(p - 1, 0)->widget(),
                  f.w.ShadowDefenseList[static_cast<std::size_t>(p)]);
        EXPECT_EQ(static_cast<QLabel*>(grid->itemAtPosition(p - 1, 1)->widget())->text(), "With >");
        EXPECT_EQ(grid->itemAtPosition(p - 1, 2)->widget(),
                  f.w.ShadowOffenseList[static_cast<std::size_t>(p)]);
    }
    EXPECT_TRUE(f.w.TeamOffenseLabel[1]->text().startsWith("Off:"));
    EXPECT_TRUE(f.w.LinePotentialLabel->text().startsWith("Potential "));
    EXPECT_FALSE(f.w.ShootOutGrid->isVisible());

    g.flow.PlaySituation = engine::Word::Shootout;
    g.flow.ShootoutRound = 2;
    // Round 1 of side 1 is a goal while round 2 is being played. The result appears in row 1,
    // column 1, and the side's total of 1 in column 10, the last of the 11.
    g.control.ShootoutResults[1][1] = 'G';
    g.flow.ShootoutGoals = {0, 1, 0};
    f.w.RefreshGameScreen(g);
    ASSERT_TRUE(f.w.ShootOutGrid->isVisible());
    EXPECT_EQ(f.w.ShootOutGrid->columnCount(), 11);
    EXPECT_EQ(f.w.ShootOutGrid->item(1, 1)->text(), " G");
    EXPECT_EQ(f.w.ShootOutGrid->item(1, 10)->text(), "  1");
    // Every round's column and the goals column are in sight, and both rows.
    EXPECT_LE(f.w.ShootOutGrid->horizontalHeader()->length(), f.w.ShootOutGrid->viewport()->width());
    EXPECT_LE(f.w.ShootOutGrid->verticalHeader()->length(), f.w.ShootOutGrid->viewport()->height());
    // The computer, continue and timeout commands are idle while a shooter stands alone, also once
    // the user's turn is shown over the panel.
    EXPECT_FALSE(f.w.TimeoutCommand->isEnabled());
    EXPECT_FALSE(f.w.CPUCommand->isEnabled());
    f.w.ShowTurn(g, true);
    EXPECT_FALSE(f.w.CPUCommand->isEnabled());
    EXPECT_FALSE(f.w.ContinueCommand->isEnabled());
    EXPECT_FALSE(f.w.LinePotentialLabel->isVisible());
    EXPECT_FALSE(f.w.PlayPotentialLabel->isVisible());

    // The shooter's photo in the shootout box, in the photos' proportions, and copied into the
    // penalty-shot box.
    QImage photo(30, 45, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // The photo is saved in the sample's temporary folder, the one the window was constructed
    // with, so the player's record needs only the bare file name.
    ASSERT_TRUE(photo.save(QString::fromStdString((f.s.tmp.path() / "shooter.jpg").string()), "JPG"));
    const int slot = f.s.slotAt(1, 2);
    g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].PhotoName = "shooter.jpg";
    // The acting slot must be the slot that was given the photo, since it picks the shooter whose
    // picture is shown.
    g.ice.ActingSlot = slot;
    f.w.RefreshGameScreen(g);
    pelvane::test::SaveWindowPicture(f.w, "shootout-shooter");
    ASSERT_FALSE(f.w.ShootOutImage->isHidden());
    EXPECT_FALSE(f.w.ShootOutImage->pixmap().isNull());
    // The source is 30 by 45, so a picture that keeps its proportions stays taller than it is
    // wide.
    EXPECT_LT(f.w.ShootOutImage->width(), f.w.ShootOutImage->height());
    EXPECT_EQ(f.w.PenaltyShotImage->size(), f.w.ShootOutImage->size());
    EXPECT_EQ(f.w.PenaltyShotImage->pixmap().toImage(), f.w.ShootOutImage->pixmap().toImage());
}

TEST(PanelsWindow, TheCoachTabShowsTheOffenceTacticsAndReportsOnlyTheUsersMoves) {
    Window f;
    engine::Game& g = *f.s.game;
    g.Sides.SideControl = {"", "H", "C"};
    g.flow.PuckSide = 1;
    g.tactics.SideOffensiveSystem[1] = 2;
    g.tactics.SideOffenseZoneSetting[1] = 4;
    std::vector<std::pair<int, int>> moves;
    // Connected before the first refresh, so that a signal sent while the tab is being filled
    // would be recorded and fail the empty check.
    QObject::connect(&f.w, &GameWindow::strategyMoved,
                     [&](int slider, int value) { moves.emplace_back(slider, value); });
    f.w.RefreshGameScreen(g);
    f.w.ShowTurn(g, true);
    EXPECT_TRUE(moves.empty());  // filling the tab stores nothing
    ASSERT_EQ(f.w.OffenseSystemList->count(), 4);
    EXPECT_EQ(f.w.OffenseSystemList->currentItem()->text(), "Cycle Low");
    EXPECT_EQ(f.w.OffenseZoneScroll->value(), 4);
    EXPECT_TRUE(f.w.OffenseZoneScroll->isEnabled());

    // Both new values differ from those on show, system 2 to 1 and zone setting 4 to 2, because
    // Qt's controls signal only a real change.
    f.w.OffenseSystemList->setCurrentRow(1);
    f.w.OffenseZoneScroll->setValue(2);
    const std::vector<std::pair<int, int>> want = {{static_cast<int>(StrategySlider::OffenseSystem), 1},
                                                   {static_cast<int>(StrategySlider::ZoneEntry), 2}};
    // The whole list is compared, so a repeated signal, an extra one or a different order fails
    // too.
    EXPECT_EQ(moves, want);

    // A computer side's turn leaves the controls idle.
    f.w.ShowTurn(g, false);
    EXPECT_FALSE(f.w.OffenseSystemList->isEnabled());
}

TEST(PanelsWindow, TheDefenceSlidersStandUnderTheirCaptionWithTheDepthScaleAboveItsSlider) {
    Window f;
    engine::Game& g = *f.s.game;
    g.Sides.SideControl = {"", "H", "C"};
    g.flow.PuckSide = 1;
    f.w.RefreshGameScreen(g);
    f.w.LineupTab->setCurrentIndex(2);
    // Positions are settled by the layout once the page is shown, so pending events are processed
    // before anything is measured.
    QApplication::processEvents();
    QWidget* page = f.w.AggressivenessScroll->parentWidget();
    // Heights are mapped to the page because a widget's own y() is relative to its direct parent,
    // and the controls need not share one.
    auto top = [&](const QWidget* w) { return w->mapTo(page, QPoint(0, 0)).y(); };
    QLabel* scale = nullptr;
    // The scale is looked up by its text. If no label matches, the pointer stays null and the
    // assertion stops the test before top() would use it.
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == "Net.....................Point") scale = l;
    ASSERT_NE(scale, nullptr);
    EXPECT_TRUE(f.w.DefenseCoachFrame->text().endsWith(" Defense"));
    // Offence tactics, then the defence caption, its strength and its three sliders in order.
    const std::vector<int> order = {top(f.w.OffenseZoneScroll),     top(f.w.DefenseCoachFrame),
                                    top(f.w.CoachTabStrengthLabel), top(f.w.AggressivenessScroll),
                                    top(f.w.ForecheckScroll),       top(scale),
                                    top(f.w.DefDepthScroll)};
    // Seven heights give six comparisons, each strict, so two controls standing at the same height
    // fail as well.
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1], order[i]) << "item " << i;
    // Each control answers to the form's name.
    EXPECT_EQ(f.w.findChild<QLabel*>("ForecheckLabel"), f.w.ForecheckLabel);
    EXPECT_EQ(f.w.findChild<QCheckBox*>("ChangesApplyCheck"), f.w.ChangesApplyCheck);
    EXPECT_EQ(f.w.ChangesApplyCheck->text(), "Changes Apply To This Shift Only");
    EXPECT_EQ(f.w.findChild<QLabel*>("CoachTabStrengthLabel"), f.w.CoachTabStrengthLabel);
    // findChild() returns the first match, so this also fails if another scroll bar found earlier
    // has the same name.
    for (QScrollBar* bar : {f.w.AggressivenessScroll, f.w.ForecheckScroll, f.w.DefDepthScroll})
        EXPECT_EQ(f.w.findChild<QScrollBar*>(bar->objectName()), bar);
}

}  // namespace

}  // namespace panels_window_test

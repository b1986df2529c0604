/*
 * Drives the display template editor through its own lists, buttons and mouse events and checks
 * both the window and the template set behind it. The window works on the caller's set, so a save
 * or delete made in it can be read back from the set or the saved list. The first test builds
 * everything by hand; the others share a fixture that shows the window and finds the ice widget.
 * Dragging is checked in editor units, converted from the widget's pixels, and the window's draft
 * tells where each marker stands.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "gamescreen/ui/DisplayTemplateEditorWindow.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPictures.h"

namespace {

TEST(DisplayTemplateEditorWindow, OpensOnTheOffensiveZoneAndSavesANewTemplate) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder program;
    core::DisplayTemplateSet set;
    core::LoadDisplayTemplates(set, program.path(), program.path() / "none");
    gamescreen::ui::DisplayTemplateEditorWindow w(set, program.path(), program.path() / "none");
    w.show();
    EXPECT_EQ(w.windowTitle(), "Display Test Area");
    EXPECT_EQ(w.PlayboxList->currentItem()->text(), "OFFENSE");
    EXPECT_EQ(w.IceStatusList->currentItem()->text(), "5-5");
    EXPECT_EQ(w.PuckGuyList->currentItem()->text(), "2-C");
    // The count before the save is the baseline: one save must add exactly one row and one delete
    // must bring it back, however many templates were loaded.
    const int rows = w.SavedDisplayList->count();
    EXPECT_EQ(rows, set.DisplayTemplateCount);
    EXPECT_TRUE(w.SaveDisplayCommand->isEnabled());
    // A picture is written only when the variable names a folder; unset, getenv gives null and the
    // step is skipped.
    if (const char* dir = std::getenv("PELVANE_RINK_SHOTS"))
        w.grab().save(QString(dir) + "/display-test-area.png");

    w.IceStatusList->setCurrentRow(4);  // "3-5"
    w.PlayboxList->setCurrentRow(2);    // "DEFENSE"
    w.SaveDisplayCommand->click();
    EXPECT_EQ(w.SavedDisplayList->count(), rows + 1);
    const int selected = w.SavedDisplayList->currentRow();
    ASSERT_GE(selected, 0);
    // Rows of the list count from 0 and templates from 1, so row 0 is template 1. The save leaves
    // the new row selected, which is how the test finds it.
    EXPECT_EQ(set.at(selected + 1).PlayBox, core::TemplateBox::Defense);
    EXPECT_EQ(set.at(selected + 1).Manpower, "3-5");

    w.DeleteCommand->click();  // the saved one is highlighted
    EXPECT_EQ(w.SavedDisplayList->count(), rows);
    // Row -1 clears the selection, the state in which the second delete must leave the list alone.
    w.SavedDisplayList->setCurrentRow(-1);
    w.DeleteCommand->click();  // nothing highlighted: nothing goes
    EXPECT_EQ(w.SavedDisplayList->count(), rows);
}

}  // namespace

namespace {

class EditorWindowTest : public ::testing::Test {
public:
    // The set is loaded before the window is built on it. The events are run after show() so that
    // the ice has its laid-out size before a test converts points with it. If the ice is not
    // found, the fatal check in SetUp keeps the test body from running on a null pointer.
    void SetUp() override {
        core::LoadDisplayTemplates(set, program.path(), program.path() / "none");
        w = std::make_unique<gamescreen::ui::DisplayTemplateEditorWindow>(set, program.path(),
                                                                          program.path() / "none");
        w->show();
        QCoreApplication::processEvents();
        ice = w->findChild<QWidget*>("IcePicture");
        ASSERT_NE(ice, nullptr);
    }
    // A point of the ice in editor units, as the widget's pixel the mouse stands on.
    QPoint pixelOf(double x, double y) const {
        // The cast drops the fraction, so the pixel can lie a little short of the point asked for.
        // On an ice 300 pixels wide, a point at 0.335 of the width is pixel 100, not 100.5.
        return {static_cast<int>(x * ice->width() / gamescreen::kEditorIceWidth),
                static_cast<int>(y * ice->height() / gamescreen::kEditorIceHeight)};
    }
    // Back from the pixel to editor units. Expected places are worked out from this value and not
    // from the point first asked for: pixel 100 of 300 is a third of the width, though 0.335 was
    // meant.
    double unitsX(QPoint p) const { return p.x() * gamescreen::kEditorIceWidth / ice->width(); }
    double unitsY(QPoint p) const { return p.y() * gamescreen::kEditorIceHeight / ice->height(); }

    // Members are destroyed in reverse order, so the window goes before the set and folder it was
    // built with, and before the application member. Keep w below them.
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder program;
    core::DisplayTemplateSet set;
    std::unique_ptr<gamescreen::ui::DisplayTemplateEditorWindow> w;
    // Not owned here: it is a child of the window and dies with it.
    QWidget* ice = nullptr;
};

// A dropped marker lands where the mouse let go, lower by a fifteenth of its depth on the image
// and offset by the top of the zone's image; past the right edge it cannot be saved.
TEST_F(EditorWindowTest, DroppedMarkersLandByTheZonesImageTop) {
    // The image keeps a 200 to 85 ratio of length to width, so its height follows from the ice's
    // width, about 2.35 times it.
    const double imageHeight = gamescreen::kEditorIceWidth * 200.0 / 85.0;
    struct Case {
        int row;  // of the play box list
        double imageTop;
    };
    // Row 0 has the image's top at the top of the ice, row 1 centres the image and lowers it by
    // 150, and row 2 sets its bottom 300 units below the bottom of the ice.
    const Case cases[] = {{0, 0.0},
                          {1, gamescreen::kEditorIceHeight / 2 - imageHeight / 2 + 150},
                          {2, gamescreen::kEditorIceHeight - imageHeight + 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        w->PlayboxList->setCurrentRow(c.row);
        // Read afresh for each row, because the drop of the row before has moved this marker and
        // the press must land on it where it stands now.
        const gamescreen::TemplateDraft before = w->draft();
        const QPoint press = pixelOf(before.Left[0] + 200, before.Top[0] + 100);
        const QPoint release = pixelOf(2500, 4000);
        QTest::mousePress(ice, Qt::LeftButton, {}, press);
        QTest::mouseRelease(ice, Qt::LeftButton, {}, release);
        // How far inside the marker the mouse took hold; the marker keeps this distance from the
        // mouse while it is dragged.
        const double grabX = unitsX(press) - before.Left[0], grabY = unitsY(press) - before.Top[0];
        const double onImage = unitsY(release) - c.imageTop;
        const gamescreen::TemplateDraft after = w->draft();
        EXPECT_NEAR(after.Left[0], unitsX(release) - grabX, 1e-6);
        // 800/12000 is the fifteenth. With the image's top at 0, a release at 4000 and a hold 100
        // below the marker's top, the new top is 4000 - 100 + 266.67 = 4166.67.
        EXPECT_NEAR(after.Top[0], onImage - grabY + onImage * 800 / 12000 + c.imageTop, 1e-6);
        EXPECT_TRUE(w->SaveDisplayCommand->isEnabled());
    }
    // The goalie's guide marker stands only in the offensive zone.
    EXPECT_FALSE(w->markerShown(12));
    // The loop ended on row 2, so the marker was just seen missing in the defensive zone; going
    // back to row 0 must bring it up again.
    w->PlayboxList->setCurrentRow(0);
    EXPECT_TRUE(w->markerShown(12));
    // Dragged past the right edge: no save until it comes back.
    const gamescreen::TemplateDraft d = w->draft();
    QTest::mousePress(ice, Qt::LeftButton, {}, pixelOf(d.Left[6] + 300, d.Top[6] + 150));
    QTest::mouseRelease(ice, Qt::LeftButton, {}, pixelOf(gamescreen::kEditorIceWidth - 800, d.Top[6] + 150));
    // The marker must really have travelled, or the disabled save button would prove nothing about
    // the edge.
    EXPECT_GT(w->draft().Left[6], d.Left[6] + 3000);
    EXPECT_FALSE(w->SaveDisplayCommand->isEnabled());
    const gamescreen::TemplateDraft off = w->draft();
    // The press is taken from the new draft, since the marker no longer stands where d has it.
    QTest::mousePress(ice, Qt::LeftButton, {}, pixelOf(off.Left[6] + 300, off.Top[6] + 150));
    QTest::mouseRelease(ice, Qt::LeftButton, {}, pixelOf(3000, off.Top[6] + 150));
    EXPECT_TRUE(w->SaveDisplayCommand->isEnabled());
}

// Rows 1 and 2 hide markers from 7 to 11, rows 3 and 4 from 1 to 5, and marker 6 is hidden in all
// five. The rows are chosen one after another in the same window, so a marker hidden by one
// strength must return at the next: 7 and 9 go at row 2 and are back at row 3.
TEST_F(EditorWindowTest, StrengthHidesTheMissingSkaters) {
    struct Case {
        int row;
        std::vector<int> hidden;
    };
    const Case cases[] = {{0, {6}}, {1, {6, 8}}, {2, {6, 7, 9}}, {3, {2, 6}}, {4, {1, 3, 6}}};
    for (const Case& c : cases) {
        w->IceStatusList->setCurrentRow(c.row);
        for (int k = 1; k <= 11; ++k) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), k) != c.hidden.end();
            EXPECT_EQ(w->markerShown(k), !hidden)
                << w->IceStatusList->currentItem()->text().toStdString() << " " << k;
        }
    }
}

// A saved display shown again: its lists and its markers at its fractions of the ice; a shooter
// template opens on the offensive zone.
TEST_F(EditorWindowTest, ASavedDisplayShowsItsChoicesAndPlaces) {
    core::DisplayTemplateRecord t;
    t.TemplateInUse = 1;
    t.SetPlayBox("SHOOTER");
    t.Manpower = "4-5";
    t.PuckCarrier = 4;
    t.ForecheckersChoice = 3;
    t.UsageChoice = 2;
    t.ShotQualityChoice = 1;
    // Each marker gets its own fraction across: the first group runs from 0.1 to 0.5 and the
    // second from 0.15 to 0.55, so a mix-up of markers would show.
    for (std::size_t i = 0; i < 5; ++i) {
        t.FirstGroupX[i] = 0.1 + 0.1 * static_cast<double>(i);
        t.FirstGroupY[i] = 0.05 + 0.02 * static_cast<double>(i);
        t.SecondGroupX[i] = 0.15 + 0.1 * static_cast<double>(i);
        t.SecondGroupY[i] = 0.5;
    }
    core::DisplayTemplateRecord neutral = t;
    neutral.SetPlayBox("NEUTRAL");
    neutral.Manpower = "3-5";
    // Record 0 is only a placeholder, as templates count from 1; the two pushed become 1 and 2,
    // and the count leaves the placeholder out. The set is changed behind the window's back, so
    // the list has to be rebuilt by hand.
    set.DisplayTemplates.resize(1);
    set.DisplayTemplates.push_back(t);
    set.DisplayTemplates.push_back(neutral);
    set.DisplayTemplateCount = 2;
    w->BuildSavedList();
    ASSERT_EQ(w->SavedDisplayList->count(), 2);
    // Moved off the offensive zone first, so that row 0 below can only come from loading the
    // shooter template.
    w->PlayboxList->setCurrentRow(2);
    w->SavedDisplayList->setCurrentRow(0);
    EXPECT_EQ(w->PlayboxList->currentRow(), 0);
    EXPECT_EQ(w->IceStatusList->currentItem()->text(), "4-5");
    EXPECT_EQ(w->PuckGuyList->currentItem()->text(), "4-LD");
    EXPECT_EQ(w->ForecheckersList->currentRow(), 3);
    EXPECT_EQ(w->UsageList->currentRow(), 2);
    EXPECT_EQ(w->ShotQualityList->currentRow(), 1);
    // The draft holds the first group at 0 to 4 and the second at 5 to 9. Top[2] is 0.05 + 2 *
    // 0.02 = 0.09 of the height, and Left[9] is 0.15 + 4 * 0.1 = 0.55 of the width.
    const gamescreen::TemplateDraft d = w->draft();
    EXPECT_DOUBLE_EQ(d.Left[0], 0.1 * gamescreen::kEditorIceWidth);
    EXPECT_DOUBLE_EQ(d.Top[2], 0.09 * gamescreen::kEditorIceHeight);
    EXPECT_DOUBLE_EQ(d.Left[9], 0.55 * gamescreen::kEditorIceWidth);
    EXPECT_DOUBLE_EQ(d.Top[9], 0.5 * gamescreen::kEditorIceHeight);
    EXPECT_FALSE(w->markerShown(2));  // four attackers
    w->SavedDisplayList->setCurrentRow(1);
    EXPECT_EQ(w->PlayboxList->currentRow(), 1);
    // The strength 3-5 takes away markers 1 and 3, the neutral zone marker 12.
    EXPECT_FALSE(w->markerShown(1) || w->markerShown(3) || w->markerShown(12));
    EXPECT_EQ(w->SavedDisplayList->item(1)->text().toStdString(), gamescreen::SavedDisplayLine(neutral));
    // Opened again, it is back on the offensive zone at 5-5 with the markers where they were.
    w->hide();
    // Showing the window again resets its lists but not its draft, so the first marker is still at
    // 0.1 of the width.
    w->show();
    EXPECT_EQ(w->PlayboxList->currentRow(), 0);
    EXPECT_EQ(w->IceStatusList->currentItem()->text(), "5-5");
    EXPECT_TRUE(w->markerShown(1) && w->markerShown(3) && w->markerShown(12));
    EXPECT_DOUBLE_EQ(w->draft().Left[0], 0.1 * gamescreen::kEditorIceWidth);
    pelvane::test::SaveWindowPicture(*w, "display-test-area-reopened");
}

}  // namespace

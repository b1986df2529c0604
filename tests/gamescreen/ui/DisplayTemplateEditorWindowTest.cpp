#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "gamescreen/ui/DisplayTemplateEditorWindow.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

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
    const int rows = w.SavedDisplayList->count();
    EXPECT_EQ(rows, set.DisplayTemplateCount);
    EXPECT_TRUE(w.SaveDisplayCommand->isEnabled());
    if (const char* dir = std::getenv("PELVANE_RINK_SHOTS"))
        w.grab().save(QString(dir) + "/display-test-area.png");

    w.IceStatusList->setCurrentRow(4);  // "3-5"
    w.PlayboxList->setCurrentRow(2);    // "DEFENSE"
    w.SaveDisplayCommand->click();
    EXPECT_EQ(w.SavedDisplayList->count(), rows + 1);
    const int selected = w.SavedDisplayList->currentRow();
    ASSERT_GE(selected, 0);
    EXPECT_EQ(set.at(selected + 1).PlayBox, core::TemplateBox::Defense);
    EXPECT_EQ(set.at(selected + 1).Manpower, "3-5");

    w.DeleteCommand->click();  // the saved one is highlighted
    EXPECT_EQ(w.SavedDisplayList->count(), rows);
    w.SavedDisplayList->setCurrentRow(-1);
    w.DeleteCommand->click();  // nothing highlighted: nothing goes
    EXPECT_EQ(w.SavedDisplayList->count(), rows);
}

}  // namespace

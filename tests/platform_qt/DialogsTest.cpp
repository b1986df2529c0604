#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/Dialogs.h"
#include "tests/support/QtTestApp.h"

using namespace platform::qt;

TEST(Dialogs, ScriptRecordsAndAnswersInOrder) {
    ScopedScriptedDialogs script;
    script.answers = {Answer::No, Answer::Yes};
    script.inputs = {QString("Pelvane"), std::nullopt};

    DialogService& d = dialogs();
    d.message(nullptr, "Season complete.", {}, Icon::Information);
    EXPECT_EQ(d.question(nullptr, "Save changes?", "Teams"), Answer::No);
    EXPECT_EQ(d.question(nullptr, "Really?"), Answer::Yes);
    EXPECT_EQ(d.question(nullptr, "Again?"), Answer::Yes);  // script ran out: Yes
    EXPECT_EQ(d.input(nullptr, "League name:", "New league", "Old"), std::optional<QString>("Pelvane"));
    EXPECT_EQ(d.input(nullptr, "City:"), std::nullopt);
    EXPECT_EQ(d.input(nullptr, "Coach:"), std::nullopt);  // script ran out: cancelled
    d.beep();
    d.beep();

    ASSERT_EQ(script.shown.size(), 7u);
    const auto& m = script.shown[0];
    EXPECT_EQ(m.text, "Season complete.");
    EXPECT_EQ(m.title, "Season complete.");  // no title: the text doubles as the title
    EXPECT_EQ(m.icon, Icon::Information);
    EXPECT_FALSE(m.question);
    EXPECT_FALSE(m.inputBox);
    EXPECT_EQ(script.shown[1].title, "Teams");
    EXPECT_TRUE(script.shown[1].question);
    EXPECT_EQ(script.shown[1].icon, Icon::Question);
    EXPECT_TRUE(script.shown[4].inputBox);
    EXPECT_EQ(script.shown[4].text, "League name:");
    EXPECT_EQ(script.shown[4].title, "New league");
    EXPECT_EQ(script.shown[4].initial, "Old");
    EXPECT_EQ(script.beeps, 2);
}

TEST(Dialogs, ScopeRestoresTheRealService) {
    DialogService* real = &dialogs();
    {
        ScopedScriptedDialogs script;
        EXPECT_EQ(&dialogs(), &script);
    }
    EXPECT_EQ(&dialogs(), real);
}

TEST(Dialogs, AnswersKeepTheirStoredNumbers) {
    EXPECT_EQ(static_cast<int>(Answer::Yes), 6);
    EXPECT_EQ(static_cast<int>(Answer::No), 7);
}

namespace {

// Runs `act` on the modal box once its event loop is running.
template <class F>
void whenModalShows(F act) {
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

}  // namespace

TEST(Dialogs, RealQuestionShowsYesNoWithTheGivenTexts) {
    pelvane::test::qtTestApp();
    whenModalShows([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Delete team");
        EXPECT_EQ(box.text(), "Delete this team?");
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_NE(box.button(QMessageBox::Yes), nullptr);
        EXPECT_NE(box.button(QMessageBox::No), nullptr);
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(dialogs().question(nullptr, "Delete this team?", "Delete team", Icon::Warning), Answer::Yes);

    // Escape is No.
    whenModalShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(dialogs().question(nullptr, "Again?"), Answer::No);
}

TEST(Dialogs, RealMessageUsesTheTextAsTitleWhenNoneIsGiven) {
    pelvane::test::qtTestApp();
    whenModalShows([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "File not found.");
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        box.button(QMessageBox::Ok)->click();
    });
    dialogs().message(nullptr, "File not found.", {}, Icon::Critical);
}

// A box whose text is as short as its title still shows the whole title beside the title bar's
// icon and buttons (the window manager shortened "Installation complete!" to "Insta...lete!").
TEST(Dialogs, RealBoxesAreWideEnoughForTheirTitles) {
    pelvane::test::qtTestApp();
    const QString title = "Installation complete!";
    const auto wideEnough = [title](QMessageBox& box) {
        QFont bold = box.font();
        bold.setBold(true);
        EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(title) + 120) << box.width();
    };
    whenModalShows([wideEnough](QMessageBox& box) {
        wideEnough(box);
        box.button(QMessageBox::Ok)->click();
    });
    dialogs().message(nullptr, title, title);
    whenModalShows([wideEnough](QMessageBox& box) {
        wideEnough(box);
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs().question(nullptr, "Sure?", title), Answer::No);
}

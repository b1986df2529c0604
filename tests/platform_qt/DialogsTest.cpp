#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/Dialogs.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/MarkupShown.h"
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

// A long note (what the league check found and what to do) used as its own title made a box as
// wide as a title bar cannot be, and the title was cut anyway: such a box is titled with the
// program's name and is as wide as its text needs.
TEST(Dialogs, ALongNoteIsTitledWithTheProgramsNameAndOnlyAsWideAsItsText) {
    pelvane::test::qtTestApp();
    const QString note =
        "The schedule \"Sked.skd\" marks 1312 games as played that the played-games file \"SCORES\" does not "
        "hold (the first: Grenvoe at Elsinvar on 10/8): one of the files was damaged, lost or restored on "
        "its "
        "own. Games posted now would agree with neither; restore both files from the same copy of the league "
        "before playing on.";
    int width = 0;
    whenModalShows([&width](QMessageBox& box) {
        width = box.width();
        box.button(QMessageBox::Ok)->click();
    });
    dialogs().message(nullptr, note, "Pelvane Hockey");
    ASSERT_GT(width, 0);
    for (const QString& title : {QString(), note}) {  // no title, or the text given as the title
        whenModalShows([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Pelvane Hockey");
            EXPECT_EQ(box.text(), note);
            EXPECT_EQ(box.width(), width);
            box.button(QMessageBox::Ok)->click();
        });
        dialogs().message(nullptr, note, title);
    }
    // The script records what the real boxes show; a title that fits is kept, long as it is.
    ScopedScriptedDialogs script;
    const QString path =
        "/home/user/.local/share/pelvane-hockey/vossfield-data/hockey/Seasons/Pro/ is not "
        "available!";
    script.message(nullptr, note, {}, Icon::None);
    script.message(nullptr, path, path, Icon::Critical);
    EXPECT_EQ(script.shown[0].title, "Pelvane Hockey");
    EXPECT_EQ(script.shown[1].title, path);
}

// A message or question naming a team "<b>Al Nordé & <i>" shows the name as written, brackets and
// all, never as bold or italic text.
TEST(Dialogs, RealBoxesShowMarkupNamesAsWritten) {
    pelvane::test::qtTestApp();
    const QString text = QString::fromStdString("Release " + pelvane::test::markup::kFull2Utf8 + "?");
    const auto asWritten = [text](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(pelvane::test::MarkupShownAsFormatting(box), std::vector<std::string>{});
    };
    whenModalShows([asWritten](QMessageBox& box) {
        asWritten(box);
        box.button(QMessageBox::Ok)->click();
    });
    dialogs().message(nullptr, text, "Roster");
    whenModalShows([asWritten](QMessageBox& box) {
        asWritten(box);
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs().question(nullptr, text, "Roster"), Answer::No);
}

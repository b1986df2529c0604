#include <gtest/gtest.h>

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <fstream>

#include "gamescreen/ui/PhraseEditorWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace phrase_editor_window_test {

namespace {

namespace fs = std::filesystem;
using gamescreen::ui::PhraseEditorWindow;
using platform::qt::Answer;

// The editor over a fresh program folder whose active file is the standard one.
struct Editor {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    core::PhraseTable table;
    core::DefaultPhraseList defaults;
    core::SeasonMonthNameList months;
    std::string fileName = "HKpbp.HKp";
    int setupSaves = 0;
    platform::qt::ScopedScriptedDialogs dialogs;
    PhraseEditorWindow w{{table, defaults, months, fileName, tmp.path(), [this] { ++setupSaves; }}};

    Editor() { w.onActivated(); }

    // The wording stored in a phrase file for (kind, variant).
    std::string stored(const std::string& file, int kind, int variant) {
        core::PhraseTable t;
        core::DefaultPhraseList d;
        core::SeasonMonthNameList m;
        std::string name = file;
        core::LoadPlayByPlayPhrases(t, d, m, name, tmp.path());
        return t.get(kind, variant);
    }
};

TEST(PhraseEditorWindow, AnEditIsSavedAndARowTooLongIsRefusedWithAClearMessage) {
    Editor f;
    EXPECT_EQ(f.w.PBPlist->count(), 223);
    EXPECT_TRUE(f.w.PBPlist->item(0)->text().startsWith("1 "));
    EXPECT_EQ(f.w.fileLabel->text(), "Play-by-play file: HKpbp.HKp");
    f.w.PBPlist->setCurrentRow(6);  // kind 7
    EXPECT_EQ(f.w.editor().currentKind(), 7);
    EXPECT_EQ(f.w.PBPframe->title(), "'" + QString::fromStdString(f.defaults[7]) + "'");

    f.w.PBPtext[3]->setText("drives it home");
    // A row past the 40 places a phrase file holds is refused with a message, never cut silently.
    f.w.PBPtext[4]->setMaxLength(100);
    const QString before = f.w.PBPtext[4]->text();
    f.w.PBPtext[4]->setText(QString(41, 'x'));
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, "A phrase may be at most 40 characters long!");
    EXPECT_EQ(f.w.PBPtext[4]->text(), before);
    EXPECT_EQ(f.w.PBPtext[5]->maxLength(), 40);

    f.w.SAVECommand->click();
    EXPECT_EQ(f.stored("HKpbp.HKp", 7, 3), "drives it home");
    EXPECT_EQ(f.stored("HKpbp.HKp", 7, 4), before.toStdString());

    // Cancel drops an edit: the next activation shows the file's wording.
    f.w.onActivated();
    f.w.PBPlist->setCurrentRow(6);
    f.w.PBPtext[3]->setText("never kept");
    f.w.CANCELCommand->click();
    f.w.onActivated();
    f.w.PBPlist->setCurrentRow(6);
    EXPECT_EQ(f.w.PBPtext[3]->text(), "drives it home");
}

TEST(PhraseEditorWindow, SaveAsWritesAFullFileThatBecomesActiveAndOnlyBareNamesAreTaken) {
    Editor f;
    f.w.SaveAsCommand->click();
    EXPECT_FALSE(f.w.SaveAsFrame->isHidden());
    EXPECT_EQ(f.w.SaveAsText->text(), "NewPbpFile");
    struct Case {
        const char* typed;
        const char* message;  // nullptr: saved
        const char* file;
    };
    const Case cases[] = {
        {"../Elsewhere", "Please type a file name without a folder!", nullptr},
        // The setup keeps 50 characters of the name, its extension among them.
        {"A23456789B23456789C23456789D23456789E23456789F2",
         "Please type a file name of at most 46 characters!", nullptr},
        {"A23456789B23456789C23456789D23456789E23456789F.HKp", nullptr,
         "A23456789B23456789C23456789D23456789E23456789F.HKp"},
        {"   ", nullptr, nullptr},  // an empty name only beeps
        {"Test", nullptr, "Test.HKp"},
        {"Other.HKp", nullptr, "Other.HKp"},  // no second extension
        {"Third.hkp", nullptr, "Third.hkp.HKp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.dialogs.shown.clear();
        f.dialogs.beeps = 0;
        f.w.SaveAsText->setText(c.typed);
        f.w.SmallSaveAsCommandCommand->click();
        if (c.message) {
            ASSERT_EQ(f.dialogs.shown.size(), 1u);
            EXPECT_EQ(f.dialogs.shown[0].text, c.message);
        } else if (!c.file) {
            EXPECT_EQ(f.dialogs.beeps, 1);
        } else {
            EXPECT_EQ(fs::file_size(f.tmp.path() / c.file), 200000u);
            EXPECT_EQ(f.fileName, c.file);  // the new file is the active one
            EXPECT_EQ(f.w.fileLabel->text().toStdString(), std::string("Play-by-play file: ") + c.file);
            EXPECT_TRUE(f.w.SaveAsFrame->isHidden());
        }
    }
    EXPECT_FALSE(fs::exists(f.tmp.path().parent_path() / "Elsewhere.HKp"));
    EXPECT_EQ(f.w.PbpFileList->findItems("Test.HKp", Qt::MatchExactly).size(), 1);
}

TEST(PhraseEditorWindow, ChoosingAFileSavesTheEditsThenAsksAndDeletingFallsBackToAFileOfTheBuiltInWording) {
    Editor f;
    f.w.SaveAsText->setText("Mine");
    f.w.SmallSaveAsCommandCommand->click();
    ASSERT_EQ(f.fileName, "Mine.HKp");
    f.w.PBPlist->setCurrentRow(0);
    f.w.PBPtext[2]->setText("an edit kept whatever the answer");
    const int standard = f.w.PbpFileList->row(f.w.PbpFileList->findItems("HKpbp.HKp", Qt::MatchExactly)[0]);

    // No: the edits were saved to the active file before the question, and it stays active.
    f.dialogs.answers = {Answer::No};
    f.w.onPbpFileListClicked(standard);
    EXPECT_EQ(f.dialogs.shown.back().text, "Change play-by-play file to HKpbp.HKp?");
    EXPECT_EQ(f.fileName, "Mine.HKp");
    EXPECT_EQ(f.stored("Mine.HKp", 1, 2), "an edit kept whatever the answer");

    // Delete the chosen file, found whatever the letter case of its name on disk: asked, then
    // "HckyPbp.HKp" is active, made of the built-in wording.
    fs::rename(f.tmp.path() / "Mine.HKp", f.tmp.path() / "mine.hkp");
    f.dialogs.answers = {Answer::Yes, Answer::Yes};
    f.w.DeleteCommand->click();
    EXPECT_EQ(f.dialogs.shown.back().text, "Delete Mine.HKp?");
    EXPECT_FALSE(fs::exists(f.tmp.path() / "mine.hkp"));
    EXPECT_EQ(f.fileName, "HckyPbp.HKp");
    EXPECT_EQ(f.setupSaves, 2);  // the save-as and the delete each keep their file in the setup
    EXPECT_EQ(f.w.fileLabel->text(), "Play-by-play file: HckyPbp.HKp");
    EXPECT_TRUE(fs::exists(f.tmp.path() / "HckyPbp.HKp"));
    EXPECT_EQ(f.w.PBPtext[2]->text().toStdString(), f.defaults[1]);
    // That one may be deleted in turn (and is made again as the active one); the standard file
    // never is.
    f.w.DeleteCommand->click();
    EXPECT_EQ(f.dialogs.shown.back().text, "Delete HckyPbp.HKp?");
    f.fileName = "HKpbp.HKp";
    f.w.DeleteCommand->click();
    EXPECT_EQ(f.dialogs.shown.back().text, "You may not delete the standard play-by-play file!");
    EXPECT_TRUE(fs::exists(f.tmp.path() / "HKpbp.HKp"));
}

// A file chosen from the list that the loader cannot use (its name does not end in the phrase
// files' extension) leaves the standard file in use, and the label names that one.
TEST(PhraseEditorWindow, AChosenFileTheLoaderCannotUseLeavesTheStandardOneNamed) {
    Editor f;
    std::ofstream(f.tmp.path() / "Mine.HKp.bak") << "x";
    f.w.onActivated();
    const auto items = f.w.PbpFileList->findItems("Mine.HKp.bak", Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    f.dialogs.answers = {Answer::Yes};
    f.w.onPbpFileListClicked(f.w.PbpFileList->row(items[0]));
    EXPECT_EQ(f.dialogs.shown.back().text, "Change play-by-play file to Mine.HKp.bak?");
    EXPECT_EQ(f.fileName, "HKpbp.HKp");
    EXPECT_EQ(f.w.fileLabel->text(), "Play-by-play file: HKpbp.HKp");
    // The file in use is the standard one: it may not be deleted.
    f.w.DeleteCommand->click();
    EXPECT_EQ(f.dialogs.shown.back().text, "You may not delete the standard play-by-play file!");
}

// A save-as name the file system refuses is told, and the file that was active stays active: the
// setup never names a phrase file that cannot be written. The edits stay in the editor, and
// "&Save" writes them as typed (a wording beyond plain letters included) to the active file.
TEST(PhraseEditorWindow, ARefusedSaveAsNameKeepsTheActiveFileAndTheEditsAsTyped) {
    Editor f;
    const QString wording = QString::fromUtf8("Zoë O'Brien, \"Jr\" & <i>");
    f.w.PBPlist->setCurrentRow(11);  // kind 12
    f.w.PBPtext[6]->setText(wording);
    f.w.SaveAsCommand->click();
    fs::create_directory(f.tmp.path() / "Blocked.HKp");  // a folder stands where the file would go
    f.w.SaveAsText->setText("Blocked");
    f.w.SmallSaveAsCommandCommand->click();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Pelvane Hockey");
    EXPECT_EQ(f.fileName, "HKpbp.HKp");
    EXPECT_EQ(f.setupSaves, 0);
    EXPECT_EQ(f.w.fileLabel->text(), "Play-by-play file: HKpbp.HKp");
    EXPECT_FALSE(f.w.SaveAsFrame->isHidden());
    EXPECT_EQ(f.w.PBPtext[6]->text(), wording);

    f.w.SAVECommand->click();
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.stored("HKpbp.HKp", 12, 6), platform::qt::toRecordText(wording));
    f.w.onActivated();
    f.w.PBPlist->setCurrentRow(11);
    EXPECT_EQ(f.w.PBPtext[6]->text(), wording);
}

// An active file that cannot be written is told on "&Save", and the editor stays open with its
// edits rather than closing as if they were kept.
TEST(PhraseEditorWindow, AnUnwritableActiveFileKeepsTheEditorOpenOnSave) {
    Editor f;
    f.w.show();
    fs::create_directory(f.tmp.path() / "Held.HKp");  // a folder where the file would be
    f.fileName = "Held.HKp";
    f.w.PBPtext[3]->setText("kept in the editor");
    f.w.SAVECommand->click();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].title, "Pelvane Hockey");
    EXPECT_TRUE(f.w.isVisible());
    EXPECT_EQ(f.w.PBPtext[3]->text(), "kept in the editor");
}

// The editor wears the main window's leader picture and takes its icon.
TEST(PhraseEditorWindow, TheMainWindowsLeaderPictureIsTheBackground) {
    Editor f;
    QWidget main;
    main.setObjectName("HKMAINMENU");
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    main.setWindowIcon(QIcon(icon));
    auto* panel = new QLabel(&main);
    panel->setObjectName("LeaderPicture");
    QPixmap texture(16, 8);
    texture.fill(Qt::darkGreen);
    panel->setPixmap(texture);
    PhraseEditorWindow w({f.table, f.defaults, f.months, f.fileName, f.tmp.path(), {}}, &main);
    w.onActivated();
    EXPECT_EQ(w.palette().brush(QPalette::Window).texture().size(), QSize(16, 8));
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.windowIcon().pixmap(8, 8).toImage().pixelColor(2, 2), QColor(Qt::red));
}

TEST(PhraseEditorWindow, SearchFindsPhrasesBeginningInTheFirstFortyPlaces) {
    Editor f;
    f.w.SEARCHText->clear();
    f.w.SearchCommand->click();
    EXPECT_EQ(f.w.SearchList->count(), 5000);
    f.w.PBPlist->setCurrentRow(8);  // kind 9
    f.w.PBPtext[5]->setText("a Zebra crossing");
    f.w.PBPlist->setCurrentRow(109);  // kind 110
    f.w.PBPtext[2]->setText(QString::fromUtf8("past Åldervoss, Nørd"));
    // Case is ignored in accented letters as in plain ones.
    const struct {
        const char* typed;
        const char* item;
    } cases[] = {
        {"zEBRA", "  9 a Zebra crossing"},
        {"  åLDERVOSS, nØRD ", "110 past Åldervoss, Nørd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.w.SEARCHText->setText(QString::fromUtf8(c.typed));
        f.w.SearchCommand->click();
        ASSERT_EQ(f.w.SearchList->count(), 1);
        EXPECT_EQ(f.w.SearchList->item(0)->text(), QString::fromUtf8(c.item));
    }
    f.w.SEARCHText->setText("zEBRA");
    // "Set Default PBP" puts every variant back to the kind's built-in wording.
    f.w.setDefaultButton->click();
    f.w.SearchCommand->click();
    EXPECT_EQ(f.w.SearchList->count(), 0);
}

}  // namespace

}  // namespace phrase_editor_window_test

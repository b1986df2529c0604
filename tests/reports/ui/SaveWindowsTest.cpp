// The save-as window of the viewer and the CSV export window, driven through their handlers.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <fstream>
#include <iterator>

#include "platform/qt/Dialogs.h"
#include "reports/ui/CsvExportDialog.h"
#include "reports/ui/ReportSaveAsDialog.h"
#include "tests/reports/CsvParse.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace save_windows_test {

namespace {

// Each test plays the user: it fills the name field, calls the click handlers directly, then looks
// at the window's public fields, the temporary folder and the recorded dialogs.
// ScopedScriptedDialogs stands in for message boxes, collecting what was shown and replying to
// questions from answers. The steps build on each other, since dialogs.shown keeps growing and
// files or folders from one step are used by later ones, so moving a step changes the counts and
// indexes after it.
std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first exact match wins; -1 means that no row has this text.
int rowOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return i;
    return -1;
}

TEST(ReportSaveAsDialog, NameFolderAndExtension) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "Sub Folder");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // window lists the folder.
    std::ofstream(tmp.path() / "week1.txt") << "x";
    std::ofstream(tmp.path() / "notes.htm") << "x";

    reports::ReportSaveAsDialog window(tmp.path(), ".txt");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Choose file name and location."));
    ASSERT_EQ(window.fileList->count(), 1);  // only files carrying the extension
    window.onFileClicked(0);
    EXPECT_EQ(window.FileNameText->text(), QStringLiteral("week1"));

    // Three spaces count as no name: one message appears and SaveFileName stays empty.
    window.FileNameText->setText(QStringLiteral("   "));
    window.onSaveClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("You must enter a file name!"));
    EXPECT_TRUE(window.SaveFileName.empty());

    struct Case {
        const char* typed;
        std::string name;
    };
    // " Week1 " loses its spaces and gains .txt, "week1.txt" does not become week1.txt.txt, and
    // "a.TXT" shows that the extension is recognised in either case and kept as typed.
    for (const Case& c :
         {Case{" Week1 ", "Week1.txt"}, Case{"week1.txt", "week1.txt"}, Case{"a.TXT", "a.TXT"}}) {
        window.FileNameText->setText(QString::fromLatin1(c.typed));
        window.onSaveClicked();
        EXPECT_EQ(window.SaveFileName, c.name);
    }

    window.onFolderDoubleClicked(rowOf(window.folderList, QStringLiteral("Sub Folder")));
    EXPECT_EQ(window.SaveFileFolder, tmp.path() / "Sub Folder");
    window.onFolderDoubleClicked(rowOf(window.folderList, QStringLiteral("..")));
    EXPECT_EQ(window.SaveFileFolder, tmp.path());
    // Cancel also wipes what the earlier saves and folder clicks had set, so no old choice is left
    // to read.
    window.onCancelClicked();
    EXPECT_TRUE(window.SaveFileName.empty());
    EXPECT_TRUE(window.SaveFileFolder.empty());
}

TEST(CsvExportDialog, ExportsTheGridAndAsksBeforeReplacingAFile) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder tmp;
    reports::CsvExportDialog window(tmp.path());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Export To CSV File"));
    window.Grid.setRows(2);
    window.Grid.setCols(3);
    // The comma in "Lund, Bo" must survive the CSV form. Of the two amounts, 1,250.6 stays as it
    // is, while $1,250.6 is written as the whole number 1251.
    const char* cells[2][3] = {{"Name", "Points", "Salary"}, {"Lund, Bo", "1,250.6", "$1,250.6"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) window.Grid.setText(r, c, cells[r][c]);

    window.onSaveClicked();  // blank name
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Please select a valid file name!"));

    window.FileNameText->setText(QStringLiteral("sked"));
    window.onSaveClicked();
    const auto file = tmp.path() / "sked.csv";
    const auto rows = reports::test::parseCsv(fileBytes(file));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Lund, Bo", "1,250.6", "1251"}));

    // Typed with its extension, the same file: asked; No keeps it, Yes replaces it.
    window.ShowFolder(tmp.path());
    window.onFileClicked(rowOf(window.fileList, QStringLiteral("sked.csv")));
    EXPECT_EQ(window.FileNameText->text(), QStringLiteral("sked"));
    window.FileNameText->setText(QStringLiteral("sked.csv"));
    window.Grid.setText(1, 0, "Kerr");
    // The first save below uses up No and leaves "Lund, Bo" in the file; the second uses Yes and
    // writes "Kerr".
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::Yes};
    window.onSaveClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text.toStdString(), file.string() + " Already Exists. Overwrite?");
    EXPECT_EQ(reports::test::parseCsv(fileBytes(file))[1][0], "Lund, Bo");
    window.onSaveClicked();
    EXPECT_EQ(reports::test::parseCsv(fileBytes(file))[1][0], "Kerr");
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "sked.csv.csv"));

    // A folder that cannot be written is reported and the window stays.
    window.ShowFolder(tmp.path() / "gone");
    window.FileNameText->setText(QStringLiteral("x"));
    window.onSaveClicked();
    // The blank name, two overwrite questions and this failure make four dialogs, so the new one
    // is shown[3].
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_TRUE(dialogs.shown[3].text.startsWith(QStringLiteral("The file could not be written.")));
}

}  // namespace

}  // namespace save_windows_test

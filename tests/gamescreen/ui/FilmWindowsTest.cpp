/*
 * Writes small game films into a temporary folder and opens them through the film list as a user
 * would, by double-click. The list hands each opened film window to the showFilm callback, which
 * the tests replace to press the film's buttons and read its labels, or merely to note that it
 * opened. Film names are checked as shown in the list and as used to open the file.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>

#include "gamescreen/ui/GameFilmListWindow.h"
#include "gamescreen/ui/GameFilmWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPictures.h"

namespace {

using namespace gamescreen::ui;

TEST(FilmWindowsTest, DoubleClickOpensTheFilmAndItsCommandsStepThroughThePlays) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    std::vector<season::FilmFrame> frames(25);
    // The frames differ in ways the labels can show: plays 1 to 10 are in period 1 and 21 to 25 in
    // period 3, play n + 1 has a visitor score of n, and 305 seconds reads as 5:05.
    for (int n = 0; n < 25; ++n) {
        auto& f = frames[static_cast<std::size_t>(n)];
        f.VisitorName = "Brackwater";
        f.HomeName = "Aldmoor";
        f.Period = 1 + n / 10;
        f.SecondsLeft = 305;
        f.VisitorScore = n;
        f.LineCount = 1;
        f.Lines[0] = "Faceoff won by play " + std::to_string(n + 1);
    }
    season::WriteGameFilm(tmp.path(), "7 0203 Nov 3 Brackwater 2 Aldmoor 1.flm", frames);

    GameFilmListWindow list(tmp.path());
    ASSERT_EQ(list.filmList->count(), 1);
    EXPECT_EQ(list.folderLabel->text().toStdString(), "Games in " + tmp.path().string());
    std::vector<std::string> seen;
    // Must be set before the double-click, which calls it with the film already on its first play.
    list.showFilm = [&](GameFilmWindow& film) {
        EXPECT_EQ(film.PlayLabel->text(), " 1 of  25");
        EXPECT_EQ(film.ClockLabel->text(), " 5:05");
        film.NextPlayCommand->click();
        film.NextPlayCommand->click();
        seen.push_back(film.PlayLabel->text().toStdString());
        film.show();
        pelvane::test::SaveWindowPicture(film, "film-viewer");
        // The scroll bar counts plays from 1, as the label does: two steps on from play 1 give 3,
        // whose frame has the score 2.
        EXPECT_EQ(film.HScroll->value(), 3);
        // The line's 21 characters are followed by 39 spaces, filling it to 60.
        EXPECT_TRUE(film.PlayText->toPlainText().endsWith("Faceoff won by play 3" + QString(39, ' ')));
        EXPECT_EQ(film.TeamScore[1]->text(), "2");
        film.LastPlayCommand->click();
        EXPECT_EQ(film.QuarterLabel->text(), "3");
        // Moving the scroll bar alone must also change the play shown.
        film.HScroll->setValue(10);
        seen.push_back(film.PlayLabel->text().toStdString());
        film.FirstPlayCommand->click();
        // Already on the first play, so stepping back must stay there.
        film.PreviousPlayCommand->click();
        seen.push_back(film.PlayLabel->text().toStdString());
    };
    emit list.filmList->itemDoubleClicked(list.filmList->item(0));
    EXPECT_EQ(seen, (std::vector<std::string>{" 3 of  25", " 10 of  25", " 1 of  25"}));

    // A film gone since the list was read is told in a message; nothing opens.
    platform::qt::ScopedScriptedDialogs dialogs;
    bool opened = false;
    list.showFilm = [&](GameFilmWindow&) { opened = true; };
    // No file of this name was written, which gives the same state as a film deleted after the
    // list was read.
    list.OpenFilm("gone.flm");
    EXPECT_FALSE(opened);
    ASSERT_EQ(dialogs.shown.size(), 1u);
}

// A film an older version named with raw Windows-1252 bytes shows by its UTF-8 spelling and
// opens from the list by the name it has on disk.
TEST(FilmWindowsTest, AFilmNamedInWindows1252ShowsItsNameAndOpens) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    std::vector<season::FilmFrame> frames(1);
    frames[0].LineCount = 1;
    frames[0].Lines[0] = "Opening faceoff";
    season::WriteGameFilm(tmp.path(), "film.flm", frames);
    // Written under a plain name and then renamed, so the name on disk holds the single byte C5.
    // That is the letter whose UTF-8 form is the two bytes C3 85, expected in the list below.
    std::filesystem::rename(tmp.path() / "film.flm",
                            tmp.path() / "3 1012 Oct12 \xC5ldervoss 5 Ivrenport 1.flm");

    GameFilmListWindow list(tmp.path());
    ASSERT_EQ(list.filmList->count(), 1);
    EXPECT_EQ(list.filmList->item(0)->text().toStdString(),
              "3 1012 Oct12 \xC3\x85ldervoss 5 Ivrenport 1.flm");
    platform::qt::ScopedScriptedDialogs dialogs;
    bool opened = false;
    list.showFilm = [&](GameFilmWindow&) { opened = true; };
    // The text of the row is not the name on disk, so opening by that text would not find the
    // file; the list has to keep the raw name for each row.
    emit list.filmList->itemDoubleClicked(list.filmList->item(0));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace

// The Player Photos window driven through its handlers on a small team and photo folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <memory>

#include "platform/qt/Dialogs.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/RosterTestTeam.h"
#include "team/ui/PlayerPhotosWindow.h"

namespace {

// Runs the photo window on a temporary folder of tiny pictures and a test team, then checks both
// the widgets and the records it edits. A test first starts the Qt application, writes its photos
// and adds its players, and only then calls open(), which builds the window on that folder and
// activates it. Handlers are called directly with row numbers, and player rows follow the last
// name rather than the slot. The fixture's team, folder and scripted dialogs are shared by the
// helpers and the test body, so changes to a record show at once through t.
std::string text(const QListWidget* list, int row) { return list->item(row)->text().toStdString(); }

struct PlayerPhotosWindowTest : ::testing::Test {
    pelvane::test::RosterTestTeam t;
    pelvane::test::TempFolder folder;
    platform::qt::ScopedScriptedDialogs dialogs;
    // A pointer, because the fixture is constructed before the test body starts the Qt
    // application, and a widget cannot be created before that.
    std::unique_ptr<team::ui::PlayerPhotosWindow> w;

    void photo(const char* name, Qt::GlobalColor colour) {
        // One flat colour per file lets a single pixel tell which photo is on screen. QImage picks
        // the format from the file extension; the tests use .bmp, which keeps the colour exact.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString((folder.path() / name).string())));
    }
    void open() {
        w = std::make_unique<team::ui::PlayerPhotosWindow>(t.ctx->load, folder.path());
        w->onActivated();
    }
    QColor shownColour(const QLabel* image) const { return image->pixmap().toImage().pixelColor(0, 0); }
};

TEST_F(PlayerPhotosWindowTest, SelectingAPlayerShowsHisPhotoAndSuggestionsAndRewritesHisBoxes) {
    pelvane::test::qtTestApp();
    photo("Ames_Al.bmp", Qt::red);
    photo("Berg.bmp", Qt::green);
    photo("ames_2.bmp", Qt::blue);
    t.add(1, "Berg").PhotoName = "";
    core::PlayerRecord& ames = t.add(2, "Ames");
    // The case differs from the file on disk on purpose. The label shows the stored spelling,
    // while the chosen photo takes the spelling found in the folder.
    ames.PhotoName = "ames_al.BMP";
    ames.Nickname = "Ace";
    ames.UniformNumber = "07";
    t.ctx->league.Teams[1].City = "Harbor   ";
    open();

    EXPECT_EQ(w->TEAMLABEL->text().toStdString(), "Harbor");
    ASSERT_EQ(w->PLAYERlist->count(), 2);
    // Ames sits in slot 2 but sorts before Berg, so row 0 is Ames and row 1 is Berg in the clicks
    // below.
    EXPECT_EQ(text(w->PLAYERlist, 0), "Ames,Al");
    EXPECT_EQ(w->PhotoList[0]->count(), 3);  // fewer than ten photos: one column
    EXPECT_TRUE(w->USECommand->isHidden());
    EXPECT_FALSE(w->AssignAllCommand->isEnabled());

    w->onPlayerListClicked(0);
    EXPECT_EQ(w->PLAYERlabel->text().toStdString(), "Al Ames");
    EXPECT_EQ(w->USECommand->text().toStdString(), "Use Photo For Al Ames");
    EXPECT_EQ(w->FileNameLabel->text().toStdString(), "File Name: ames_al.BMP");
    // Filling the boxes stores them back in the stored forms.
    EXPECT_EQ(ames.Nickname, "'Ace'");
    EXPECT_EQ(ames.UniformNumber, "7");
    EXPECT_TRUE(w->noPhotoLabel->isHidden());
    EXPECT_EQ(shownColour(w->LOGOImage), QColor(Qt::red));
    // The current photo is found in its column and becomes the chosen one.
    EXPECT_EQ(w->ChosenPhoto(), "Ames_Al.bmp");
    EXPECT_TRUE(w->AssignAllCommand->isEnabled());
    ASSERT_EQ(w->SuggestedList->count(), 2);
    EXPECT_EQ(text(w->SuggestedList, 0), "Ames_Al.bmp");
    EXPECT_EQ(text(w->SuggestedList, 1), "ames_2.bmp");  // last name only: after

    // A player without a photo shows the empty label and keeps the earlier choice.
    w->onPlayerListClicked(1);
    EXPECT_FALSE(w->noPhotoLabel->isHidden());
    EXPECT_TRUE(w->noPhotoLabel->text().isEmpty());
    EXPECT_TRUE(w->LOGOImage->pixmap().isNull());
    // The list selection is cleared but the choice stays, so one photo can be picked once and used
    // for several players.
    EXPECT_EQ(w->PhotoList[0]->currentRow(), -1);
    EXPECT_EQ(w->ChosenPhoto(), "Ames_Al.bmp");
    w->NicknameText->setText("");
    EXPECT_EQ(t.player(1).Nickname, "''");
    // Set in two steps as if typed: the box stores at each change, and the second value must
    // replace the first.
    w->UniformText->setText("1");
    w->UniformText->setText("12");
    EXPECT_EQ(t.player(1).UniformNumber, "12");
    w->UniformText->setText("");
    EXPECT_EQ(t.player(1).UniformNumber, "");
    // The edits above went to Berg, the selected player; Ames keeps the number stored while he was
    // selected.
    EXPECT_EQ(ames.UniformNumber, "7");
}

TEST_F(PlayerPhotosWindowTest, ButtonsChangeTheSideRecordsOnly) {
    pelvane::test::qtTestApp();
    photo("Berg.bmp", Qt::green);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // window lists the folder.
    std::ofstream(folder.path() / "broken.jpg") << "not a picture";
    t.add(1, "Berg");
    t.add(3, "Cole").PhotoName = "old.jpg";
    open();

    // Nothing chosen yet: the only refusal.
    w->onPlayerListClicked(0);
    w->onUseClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "No Photo Selected!");
    EXPECT_EQ(t.player(1).PhotoName, "");

    // A file that does not load as a picture is not a choice.
    const auto found = w->PhotoList[0]->findItems("broken.jpg", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The handler counts columns from 1 while PhotoList is indexed from 0, so both arguments mean
    // the first column.
    w->onPhotoListClicked(1, w->PhotoList[0]->row(found.front()));
    EXPECT_EQ(w->ChosenPhoto(), "");
    w->onSuggestedListClicked(0);  // "Berg.bmp" is suggested for Berg
    EXPECT_EQ(w->ChosenPhoto(), "Berg.bmp");
    w->onUseClicked();
    EXPECT_EQ(t.player(1).PhotoName, "Berg.bmp");
    EXPECT_EQ(shownColour(w->LOGOImage), QColor(Qt::green));

    w->onDeleteClicked();
    EXPECT_EQ(t.player(1).PhotoName, "");
    EXPECT_EQ(t.player(3).PhotoName, "old.jpg");

    // Answers are used in order: the first Assign All is declined and changes nothing, the second
    // goes through.
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::Yes};
    w->onAssignAllClicked();
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "Assign Berg.bmp to ALL players?");
    EXPECT_EQ(t.player(3).PhotoName, "old.jpg");
    w->onAssignAllClicked();
    EXPECT_EQ(t.player(3).PhotoName, "Berg.bmp");
    EXPECT_EQ(t.player(50).PhotoName, "Berg.bmp");  // every slot, with or without a player

    dialogs.answers = {platform::qt::Answer::Yes};
    w->onDeleteAllClicked();
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "Delete Photo Assignments For All Players?");
    // Deleting for all players writes "Blank.jpg" into the records, unlike the single delete
    // above, which leaves the name empty.
    EXPECT_EQ(t.player(1).PhotoName, "Blank.jpg");
    EXPECT_EQ(t.player(3).PhotoName, "Blank.jpg");
}

TEST_F(PlayerPhotosWindowTest, NamesOutsideAsciiAreRecordTextAndLongNamesAreRefused) {
    pelvane::test::qtTestApp();
    photo("Zo\u00EB O'Brien.bmp", Qt::red);                        // on disk in UTF-8
    photo("\u00C5ldervoss, N\u00F8rd & the elder.bmp", Qt::blue);  // 33 characters
    t.add(1, "O'Brien");
    t.add(3, "\xC5ldervoss");
    open();

    // Rows by the stored last name's character codes: O'Brien, then \xC5ldervoss.
    w->onPlayerListClicked(0);  // O'Brien: his photo is suggested by his name
    ASSERT_EQ(w->SuggestedList->count(), 1);
    EXPECT_EQ(w->SuggestedList->item(0)->text(), QString::fromUtf8("Zo\u00EB O'Brien.bmp"));
    w->onSuggestedListClicked(0);
    w->onUseClicked();
    // On disk the letter takes two bytes in UTF-8, in the record one byte, \xEB. The red pixel
    // below shows that the stored form still leads back to the file.
    EXPECT_EQ(t.player(1).PhotoName, "Zo\xEB O'Brien.bmp");
    EXPECT_EQ(shownColour(w->LOGOImage), QColor(Qt::red));

    // Cut to the photo field the name would name no file: refused, nothing stored or asked.
    w->onPlayerListClicked(1);
    ASSERT_EQ(w->SuggestedList->count(), 1);
    w->onSuggestedListClicked(0);
    // Choosing a long name is allowed, since the photo can be shown; the length is checked when
    // the name is about to be stored.
    EXPECT_EQ(w->ChosenPhoto(), "\xC5ldervoss, N\xF8rd & the elder.bmp");
    // Exactly two more dialogs are expected, one for each button, so Assign All must refuse before
    // it asks for confirmation.
    const std::size_t before = dialogs.shown.size();
    w->onUseClicked();
    w->onAssignAllClicked();
    ASSERT_EQ(dialogs.shown.size(), before + 2);
    EXPECT_EQ(dialogs.shown.back().title.toStdString(), "Photo name too long!");
    EXPECT_EQ(
        dialogs.shown.back().text,
        QString::fromUtf8("\u00C5ldervoss, N\u00F8rd & the elder.bmp is longer than the 25 characters a "
                          "photo name holds: rename the file to use it."));
    EXPECT_EQ(t.player(3).PhotoName, "");
    EXPECT_EQ(t.player(1).PhotoName, "Zo\xEB O'Brien.bmp");
}

TEST_F(PlayerPhotosWindowTest, TheFolderIsShownAsItIsNamedOnDisk) {
    pelvane::test::qtTestApp();
    const std::filesystem::path named = folder.path() / "N\xC3\xB8rd & <i>";  // UTF-8, as on disk
    std::filesystem::create_directory(named);
    t.add(1, "Berg");
    // A separate window is built here because open() uses the top of the temporary folder, not
    // this subfolder.
    team::ui::PlayerPhotosWindow window(t.ctx->load, named);
    window.onActivated();
    EXPECT_EQ(window.FolderLabel->text().toStdString(), "Photo Folder: " + named.string() + "/");
    // A label left to guess would take the "<i>" for markup.
    EXPECT_EQ(window.FolderLabel->textFormat(), Qt::PlainText) << "markup in the name shows as text";
}

TEST_F(PlayerPhotosWindowTest, DefaultNamesNeedExactlyOneFormatAndAConfirmation) {
    pelvane::test::qtTestApp();
    core::PlayerRecord& p = t.add(1, "Smith");
    p.FirstName = "John";
    p.BaseYear = 1957;
    p.PhotoName = "old.jpg";
    open();

    // The first click has no format ticked and the second has two, so each gives its own refusal
    // and leaves "old.jpg" in place.
    w->onDefaultPhotoClicked();
    w->FirstLastCheck->setChecked(true);
    w->ComaLastFirstCheck->setChecked(true);
    w->onDefaultPhotoClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "You must select a photo format!");
    EXPECT_EQ(dialogs.shown[1].text.toStdString(), "You may select only one photo format!");

    w->FirstLastCheck->setChecked(false);
    // The year prefix does not count as a format: with it and one format ticked the request is
    // accepted. The name is put together as "1957", "-", "Smith,John" and ".bmp", with the dot
    // added to the typed type.
    w->PlayerYearPrefixCheck->setChecked(true);
    w->PhotoTypeList->setEditText("bmp");
    // Only one answer is queued, so this click is declined and the next one falls back to Yes.
    dialogs.answers = {platform::qt::Answer::No};
    w->onDefaultPhotoClicked();
    EXPECT_EQ(p.PhotoName, "old.jpg");
    EXPECT_EQ(dialogs.shown.back().text.toStdString(),
              "Assign photo names in the format: 1957-Smith,John.bmp?");

    w->onDefaultPhotoClicked();  // Yes
    EXPECT_EQ(p.PhotoName, "1957-Smith,John.bmp");
    EXPECT_EQ(t.player(2).PhotoName, "0-,.bmp");  // an empty slot: year 0 and the separator
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "Player Photos Have Been Reset!");

    // Every showing empties the custom suffix.
    w->CustomSuffixText->setText("x");
    w->onActivated();
    EXPECT_TRUE(w->CustomSuffixText->text().isEmpty());
}

}  // namespace

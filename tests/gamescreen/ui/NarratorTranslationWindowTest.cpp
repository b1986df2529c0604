// The narrator translation editor offscreen, driven through its handlers, over a translation
// file in a temporary sounds folder and a recording voice.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <iterator>

#include "gamescreen/ui/NarratorTranslationWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingMedia.h"
#include "tests/support/TempFolder.h"

namespace {

using gamescreen::ui::NarratorTranslationWindow;

struct Editor {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    core::NarratorTranslations table;
    core::SetupRecord setup;
    pelvane::test::RecordingVoice voice;
    platform::qt::ScopedScriptedDialogs dialogs;
    NarratorTranslationWindow form{table, setup, tmp.path(), 2025, &voice};

    Editor() {
        table.Add("SMITH", "smitt");
        table.Add("Jones", "jonz");
        table.Add("smith", "smythe");
        form.show();
    }
    std::string readAll() const {
        std::ifstream in(tmp.path() / "PVN-HK-Translate2025.csv", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST(NarratorTranslationWindow, TypingFindsTheLastEntryAndSavingChangesEveryMatch) {
    Editor e;
    EXPECT_FALSE(e.form.NameSpeechCommand->isEnabled());
    EXPECT_FALSE(e.form.SaveTranslationCommand->isEnabled());
    e.form.NameText->setText("smith");  // lower case finds the entries
    EXPECT_EQ(e.form.TranslationText->text(), "smythe");
    EXPECT_TRUE(e.form.NameSpeechCommand->isEnabled());
    EXPECT_TRUE(e.form.SaveTranslationCommand->isEnabled());
    EXPECT_TRUE(e.form.TestTranslationCommand->isEnabled());

    e.form.NameSpeechCommandClick();
    ASSERT_EQ(e.voice.said.size(), 1u);
    EXPECT_EQ(e.voice.said[0].text, " smythe");

    e.form.TranslationText->setText("smith, senior");  // a comma keeps the pairing in the file
    e.form.SaveTranslationCommandClick();
    EXPECT_EQ(e.form.TranslationSaveLabel->text(), "'smith' - 'smith, senior' Saved!");
    EXPECT_EQ(e.form.NameText->text(), "");
    EXPECT_FALSE(e.form.SaveTranslationCommand->isEnabled());
    EXPECT_EQ(e.readAll(),
              "\"SMITH\",\"smith, senior\"\r\n\"Jones\",\"jonz\"\r\n\"smith\",\"smith, senior\"\r\n");

    e.form.NameText->setText(" Brown ");
    e.form.TranslationText->setText(" brun ");
    e.form.SaveTranslationCommandClick();
    ASSERT_EQ(e.table.TranslationCount(), 4u);
    EXPECT_EQ(e.table.TranslationNames[3], "Brown");
    core::NarratorTranslations read;
    core::LoadNarratorTranslations(read, e.tmp.path(), 2025);
    ASSERT_EQ(read.TranslationCount(), 4u);
    EXPECT_EQ(read.Translations[0], "smith, senior");
    EXPECT_EQ(read.Translations[3], "brun");
}

TEST(NarratorTranslationWindow, BlankInputBeepsAndAWordWithoutEntrySpeaksAsBuiltIn) {
    Editor e;
    e.form.NameSpeechCommandClick();
    e.form.TestTranslationCommandClick();
    e.form.SaveTranslationCommandClick();
    EXPECT_EQ(e.dialogs.beeps, 3);
    EXPECT_TRUE(e.voice.said.empty());
    EXPECT_FALSE(std::filesystem::exists(e.tmp.path() / "PVN-HK-Translate2025.csv"));

    e.form.NameText->setText("10th");
    e.form.NameSpeechCommandClick();
    ASSERT_EQ(e.voice.said.size(), 1u);
    EXPECT_EQ(e.voice.said[0].text, " tenth");
    e.form.TranslationText->setText("the tenth");
    e.form.TestTranslationCommandClick();
    EXPECT_EQ(e.voice.said.back().text, " the tenth");

    e.form.hide();  // nothing is spoken from a hidden editor
    e.form.TestTranslationCommandClick();
    EXPECT_EQ(e.voice.said.size(), 2u);
    e.form.show();
    EXPECT_EQ(e.form.NameText->text(), "");  // coming up again empties the boxes
    // A translation typed before the written form: it can be heard, not saved.
    e.form.TranslationText->setText("jonz");
    EXPECT_TRUE(e.form.TestTranslationCommand->isEnabled());
    EXPECT_FALSE(e.form.SaveTranslationCommand->isEnabled());
    // A written form without an entry empties the translation an earlier one showed.
    e.form.NameText->setText("jones");
    EXPECT_EQ(e.form.TranslationText->text(), "jonz");
    e.form.NameText->setText("jonesy");
    EXPECT_EQ(e.form.TranslationText->text(), "");
}

// What is typed is record text in the table and the file, as the narration's names are, so a
// name that is not plain ASCII finds its entry and the narration says its translation; the
// voice hears UTF-8 and the confirmation shows markup characters as written.
TEST(NarratorTranslationWindow, NamesBeyondAsciiAreRecordTextAndShowAsWritten) {
    using namespace pelvane::test::markup;
    Editor e;
    e.table.Add(kLast2, "nor-day");
    e.form.NameText->setText(QString::fromUtf8("nord\xC3\xA9 & <I>"));
    EXPECT_EQ(e.form.TranslationText->text(), "nor-day");
    e.form.NameSpeechCommandClick();
    ASSERT_EQ(e.voice.said.size(), 1u);
    EXPECT_EQ(e.voice.said[0].text, " nor-day");

    e.form.NameText->setText(QString::fromUtf8("\xC3\x85ldervoss"));
    e.form.TranslationText->setText(QString::fromStdString(kFull1Utf8));
    e.form.TestTranslationCommandClick();
    EXPECT_NE(e.voice.said.back().text.find("Zo\xC3\xAB"), std::string::npos) << e.voice.said.back().text;
    e.form.SaveTranslationCommandClick();
    ASSERT_EQ(e.table.TranslationCount(), 5u);
    EXPECT_EQ(e.table.TranslationNames[4], "\xC5ldervoss");
    EXPECT_EQ(e.table.Translations[4], kFirst1 + " " + kLast1);
    EXPECT_NE(e.readAll().find("\xC5ldervoss"), std::string::npos);
    EXPECT_EQ(e.readAll().find("\xC3\x85"), std::string::npos);
    EXPECT_EQ(core::PrepareSpeechText(e.table, "\xC5ldervoss shoots"),
              " " + kFirst1 + " " + kLast1 + " shoots");

    e.form.NameText->setText(QString::fromStdString(kFull2Utf8));
    e.form.TranslationText->setText("al");
    e.form.SaveTranslationCommandClick();
    EXPECT_EQ(e.form.TranslationSaveLabel->text().toStdString(), "'" + kFull2Utf8 + "' - 'al' Saved!");
    EXPECT_EQ(e.form.TranslationSaveLabel->textFormat(), Qt::PlainText);
}

}  // namespace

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
}

}  // namespace

// The narrator's clean-up of a text, its translation table and the translation file.
#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/NarratorTranslations.h"
#include "support/TempFolder.h"

namespace {

using core::NarratorTranslations;

// The text is split at blanks and each word is spoken with one blank before it, so a word that
// becomes empty still leaves its blank: "Smith Jr. scores" keeps two blanks where "Jr." was. Outer
// blanks are dropped first, which is why three blanks give one. Forms outside the built-in set,
// such as 12th and 1:00, pass through.
TEST(NarratorSpeech, BuiltInFormsSuffixesAndCuts) {
    const NarratorTranslations none;
    const struct {
        const char* text;
        const char* spoken;
    } cases[] = {
        {"the 9TH minute", " the ninth minute"},
        {"a 2:00 minor", " a two minutes minor"},
        {"Smith Jr. scores", " Smith  scores"},
        {"12th and 1:00 stay", " 12th and 1:00 stay"},
        {"9 10th 3rd", " nine tenth third"},
        // A bracketed remark is cut at its "(": the empty word leaves a trailing blank.
        {"Jones! (again)", " Jones "},
        {"two  blanks", " two  blanks"},
        {"   ", " "},
        // A word is cut at a closing bracket too.
        {"Lund) shoots", " Lund shoots"},
        // Every built-in form, in any case.
        {"II III jr SR. sr 1st 2ND 4th 5th 6th 7TH", "      first second fourth fifth sixth seventh"},
        {"5:00 10:00", " five minutes ten minutes"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::PrepareSpeechText(none, c.text), c.spoken) << c.text;
}

// A word runs once through the entries, and each entry is compared with what the earlier ones made
// of it. Forward, KOWALSKI becomes "koh vahl ski" and then "kovalski"; backward, the entry that
// could take the second step has already gone by.
TEST(NarratorSpeech, EntriesChainInOrderAndIgnoreCase) {
    NarratorTranslations forward;
    forward.Add("KOWALSKI", "koh vahl ski");
    forward.Add("koh vahl ski", "kovalski");
    EXPECT_EQ(core::PrepareSpeechText(forward, "kowalski scores"), " kovalski scores");

    NarratorTranslations backward;
    backward.Add("koh vahl ski", "kovalski");
    backward.Add("KOWALSKI", "koh vahl ski");
    EXPECT_EQ(core::PrepareSpeechText(backward, "Kowalski"), " koh vahl ski");

    // Of two entries with one written form the first changes the word, so the second no
    // longer matches it.
    NarratorTranslations twice;
    twice.Add("Lee", "lay");
    twice.Add("lee", "lie");
    EXPECT_EQ(core::TranslateSpeechWord(twice, "LEE"), "lay");
}

// The input is 10000 characters and the output 15000. The blank after the last "9th" adds no empty
// word at the end.
TEST(NarratorSpeech, ATextOfAnyLengthIsSpokenWhole) {
    const NarratorTranslations none;
    std::string text;
    for (int i = 0; i < 2500; ++i) text += "9th ";
    const std::string spoken = core::PrepareSpeechText(none, text);
    std::string expected;
    for (int i = 0; i < 2500; ++i) expected += " ninth";
    EXPECT_EQ(spoken, expected);
}

// A comma inside a field must not be taken for the separator between a written form and its
// translation, so the samples put one on each side, and a quote mark in a name.
TEST(NarratorTranslationFile, CommasAndQuotesKeepThePairing) {
    pelvane::test::TempFolder tmp;
    NarratorTranslations table;
    table.Add("St. Louis, MO", "saint louis");
    table.Add("O\"Neil", "oh kneel, please");
    table.Add("Zed", "zee");
    core::SaveNarratorTranslations(table, tmp.path(), 2025);
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "PVN-HK-Translate2025.csv"));

    NarratorTranslations read;
    read.Add("kept", "first");  // reading appends behind what the table holds
    core::LoadNarratorTranslations(read, tmp.path(), 2025);
    ASSERT_EQ(read.TranslationCount(), 4u);
    EXPECT_EQ(read.TranslationNames[1], "St. Louis, MO");
    EXPECT_EQ(read.Translations[1], "saint louis");
    EXPECT_EQ(read.TranslationNames[2], "O\"Neil");
    EXPECT_EQ(read.Translations[2], "oh kneel, please");
    EXPECT_EQ(read.TranslationNames[3], "Zed");
    EXPECT_EQ(read.Translations[3], "zee");
}

// A file of 9 bytes is ignored as a whole, while one of 16 is read, including a last line without
// a comma or line end.
TEST(NarratorTranslationFile, ShortFilesAreIgnoredAndALoneWrittenFormGetsAnEmptyTranslation) {
    pelvane::test::TempFolder tmp;
    const auto file = tmp.path() / "PVN-HK-Translate2025.csv";
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before the next load. Opening it replaces the earlier content.
    const auto write = [&](const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; };
    NarratorTranslations table;
    write("Abc,defgh");  // 9 bytes
    core::LoadNarratorTranslations(table, tmp.path(), 2025);
    EXPECT_EQ(table.TranslationCount(), 0u);

    write("Abc,defghi\r\nLone");
    core::LoadNarratorTranslations(table, tmp.path(), 2025);
    ASSERT_EQ(table.TranslationCount(), 2u);
    EXPECT_EQ(table.Translations[0], "defghi");
    EXPECT_EQ(table.TranslationNames[1], "Lone");
    EXPECT_EQ(table.Translations[1], "");

    NarratorTranslations missing;  // no file: nothing, no error
    core::LoadNarratorTranslations(missing, tmp.path() / "nowhere", 2025);
    EXPECT_EQ(missing.TranslationCount(), 0u);
}

// Lookup trims the name, ignores case and takes the last match, unlike speech, where the first
// entry to match changes the word.
TEST(NarratorTranslationEditing, MatchingEntriesAllChangeAndANewOneIsAppendedTrimmed) {
    NarratorTranslations table;
    table.Add("SMITH", "smitt");
    table.Add("Jones", "jonz");
    table.Add("smith", "smythe");
    EXPECT_EQ(core::LastTranslationOf(table, "  Smith "), "smythe");
    EXPECT_FALSE(core::LastTranslationOf(table, "Brown").has_value());

    // Both spellings of the name get the new text, and its trailing blank is kept; trimming
    // applies to an entry appended because nothing matched.
    core::StoreTranslation(table, "smith", "smith ");
    EXPECT_EQ(table.Translations[0], "smith ");
    EXPECT_EQ(table.Translations[2], "smith ");
    core::StoreTranslation(table, " Brown ", " brun ");
    ASSERT_EQ(table.TranslationCount(), 4u);
    EXPECT_EQ(table.TranslationNames[3], "Brown");
    EXPECT_EQ(table.Translations[3], "brun");
}

}  // namespace

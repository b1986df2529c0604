#pragma once
// The narrator's translation table: written forms found in narration texts (a player's or
// team's name, any word) and what the voice says instead, kept in the user's translation file
// "PVN-HK-Translate<edition>.csv" in the sounds folder. Also the clean-up every spoken text
// goes through: split into words, each cut at its first "!", "(" or ")", translated by the
// table and by a few built-in spoken forms (numbers, ordinals, penalty times, name suffixes).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct NarratorTranslations {
    // Entries keep their order; a written form may occur more than once (the later decides).
    std::vector<std::string> TranslationNames;
    std::vector<std::string> Translations;

    // The most entries the table holds; reading stops there.
    static constexpr std::size_t kCapacity = 100000;

    std::size_t TranslationCount() const { return TranslationNames.size(); }
    void Add(std::string name, std::string spoken);
};

// Whether an entry's written form matches a typed one: both trimmed, case ignored.
bool MatchesWrittenForm(const std::string& entryName, const std::string& typed);
// The spoken form of the last entry matching the typed written form; nothing when none does.
std::optional<std::string> LastTranslationOf(const NarratorTranslations& table, const std::string& typed);
// The translation editor's save: every entry matching the written form gets `translation` as
// typed; when none matched, a new entry with both forms trimmed is appended.
void StoreTranslation(NarratorTranslations& table, const std::string& written,
                      const std::string& translation);

// "PVN-HK-Translate<edition>.csv".
std::string TranslationFileName(int editionYear);

// Appends the file's entries to the table (the table is not emptied first). A missing file or
// one shorter than 10 bytes adds nothing; a file that cannot be read adds what was read before
// the failure. A last written form without its spoken form gets an empty one.
void LoadNarratorTranslations(NarratorTranslations& table, const std::filesystem::path& soundsFolder,
                              int editionYear);

// Replaces the file with every entry in table order, one per line, both forms in double quotes
// so that a comma or a quote inside a form reads back whole. Throws platform::FileError.
void SaveNarratorTranslations(const NarratorTranslations& table, const std::filesystem::path& soundsFolder,
                              int editionYear);

// One word through the table (every entry in order, so entries chain: A to B and a later B to
// C speaks A as C; case is ignored) and then the built-in spoken forms.
std::string TranslateSpeechWord(const NarratorTranslations& table, std::string word);

// The whole clean-up of a text to speak: the result has each word preceded by one blank; two
// blanks in a row leave an empty word and so an extra blank. Any number of words.
std::string PrepareSpeechText(const NarratorTranslations& table, const std::string& text);

}  // namespace core

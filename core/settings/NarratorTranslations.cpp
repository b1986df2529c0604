/*
 * Turns narration text into the words a voice should say, using a table of two parallel lists that
 * can be loaded from, edited and saved to one file per edition year. PrepareSpeechText splits a
 * text and passes its words one at a time to TranslateSpeechWord, which runs them through the
 * table and then the built-in forms. Nothing is kept here between calls: the caller owns the table
 * and hands it in.
 */
#include "core/settings/NarratorTranslations.h"

#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/records/DelimitedText.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace {

// A file shorter than this holds no entry worth reading.
constexpr std::uintmax_t kShortestFile = 10;

struct SpokenForm {
    std::string_view written;  // lower case
    // An empty form silences the word but not the blank before it: with no table entry involved,
    // "Smith Jr." becomes " Smith " in PrepareSpeechText.
    std::string_view spoken;
};

// The forms the voice would misread on its own. A suffix after a name is dropped.
constexpr std::array<SpokenForm, 20> kBuiltInForms = {{
    {"9", "nine"},
    {"ii", ""},
    {"iii", ""},
    {"jr.", ""},
    {"jr", ""},
    {"sr.", ""},
    {"sr", ""},
    {"1st", "first"},
    {"2nd", "second"},
    {"3rd", "third"},
    {"4th", "fourth"},
    {"5th", "fifth"},
    {"6th", "sixth"},
    {"7th", "seventh"},
    {"8th", "eighth"},
    {"9th", "ninth"},
    {"10th", "tenth"},
    {"2:00", "two minutes"},
    {"5:00", "five minutes"},
    {"10:00", "ten minutes"},
}};

std::filesystem::path translationPath(const std::filesystem::path& folder, int editionYear) {
    return platform::findInFolder(folder, TranslationFileName(editionYear));
}

}  // namespace

// Both lists must grow together, because TranslationCount looks at the names alone and the loops
// use its index in both.
void NarratorTranslations::Add(std::string name, std::string spoken) {
    TranslationNames.push_back(std::move(name));
    Translations.push_back(std::move(spoken));
}

bool MatchesWrittenForm(const std::string& entryName, const std::string& typed) {
    return platform::AsciiUpper(platform::TrimSpaces(entryName)) ==
           platform::AsciiUpper(platform::TrimSpaces(typed));
}

std::optional<std::string> LastTranslationOf(const NarratorTranslations& table, const std::string& typed) {
    std::optional<std::string> found;
    for (std::size_t i = 0; i < table.TranslationCount(); ++i)
        if (MatchesWrittenForm(table.TranslationNames[i], typed)) found = table.Translations[i];
    return found;
}

void StoreTranslation(NarratorTranslations& table, const std::string& written,
                      const std::string& translation) {
    bool matched = false;
    for (std::size_t i = 0; i < table.TranslationCount(); ++i) {
        // The loop goes on after a match. An earlier duplicate left alone would turn the word into
        // its old form before TranslateSpeechWord reached the later one.
        if (!MatchesWrittenForm(table.TranslationNames[i], written)) continue;
        table.Translations[i] = translation;
        matched = true;
    }
    // TranslateSpeechWord trims the word but not the entry's name, so a name added with outer
    // blanks would not match there.
    if (!matched) table.Add(platform::TrimSpaces(written), platform::TrimSpaces(translation));
}

std::string TranslationFileName(int editionYear) {
    return "PVN-HK-Translate" + std::to_string(editionYear) + ".csv";
}

void LoadNarratorTranslations(NarratorTranslations& table, const std::filesystem::path& soundsFolder,
                              int editionYear) {
    const std::filesystem::path path = translationPath(soundsFolder, editionYear);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // For a missing file, size is the largest value of its type, so the length test alone would
    // let it through.
    if (error || size < kShortestFile) return;
    std::string content;
    try {
        const platform::Bytes bytes = platform::readWholeFile(path);
        content.assign(bytes.begin(), bytes.end());
    } catch (const std::exception&) {
        return;  // an unreadable file adds nothing; the table keeps what it held
    }
    DelimitedReader reader(std::move(content));
    while (!reader.atEnd() && table.TranslationCount() < NarratorTranslations::kCapacity) {
        std::optional<std::string> name = reader.next();
        if (!name) break;
        // Fields pair up by order: A, B, C give A spoken as B, then C with an empty form.
        std::optional<std::string> spoken = reader.next();
        table.Add(std::move(*name), spoken ? std::move(*spoken) : std::string());
    }
}

void SaveNarratorTranslations(const NarratorTranslations& table, const std::filesystem::path& soundsFolder,
                              int editionYear) {
    DelimitedWriter out;
    for (std::size_t i = 0; i < table.TranslationCount(); ++i)
        out.text(table.TranslationNames[i]).text(table.Translations[i]).endStatement();
    out.save(translationPath(soundsFolder, editionYear));
}

std::string TranslateSpeechWord(const NarratorTranslations& table, std::string word) {
    for (std::size_t i = 0; i < table.TranslationCount(); ++i) {
        // The word's upper case is worked out afresh for each entry, as an earlier entry may have
        // replaced the word. There is one pass only: with B to C listed before A to B, A comes out
        // as B.
        if (platform::AsciiUpper(platform::TrimSpaces(word)) ==
            platform::AsciiUpper(table.TranslationNames[i]))
            word = table.Translations[i];
    }
    const std::string lower = platform::asciiLower(word);
    for (const SpokenForm& form : kBuiltInForms)
        if (lower == form.written) return std::string(form.spoken);
    return word;
}

std::string PrepareSpeechText(const NarratorTranslations& table, const std::string& text) {
    const std::string trimmed = platform::TrimSpaces(text);
    // One empty word to start with lets back() work on the first character.
    std::vector<std::string> words(1);
    for (const char c : trimmed) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    std::string out;
    for (std::string& word : words) {
        // Everything from the mark on goes, so "goal!now" leaves "goal" and "(PP)" leaves an empty
        // word.
        const std::size_t cut = word.find_first_of("!()");
        if (cut != std::string::npos) word.erase(cut);
        out += ' ';
        out += TranslateSpeechWord(table, platform::TrimSpaces(word));
    }
    return out;
}

}  // namespace core

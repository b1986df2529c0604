#pragma once
// The play-by-play phrases: the built-in wording of every narration moment, the phrase files
// in the program folder ("HCKYpbp" built from the built-in wording, and the user's own file
// named in the setup record) and the table in memory from which all narration reads.
//
// A phrase kind is one narration moment; each kind has variants 1..20 that narration picks
// from. Phrases hold no placeholders: narration joins them to names with single spaces.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace core {

// One record of a phrase file: a single 40-character text, space padded, cut at 40.
struct PhraseRecord {
    static constexpr std::size_t kLength = 40;
    static constexpr std::size_t kWritten = 40;

    platform::Bytes raw;
    std::string Phrase;

    template <class Io, class Self>
    static void mapFields(Io& io, Self& r) {
        io.text(0, 40, r.Phrase);
    }
};

// Kinds 0..300 and variants 0..20 in memory. The files hold kinds 1..250 with variants 1..20;
// kinds 0..223 have a built-in phrase; variant 0 is never filled.
inline constexpr int kPhraseKindLimit = 300;
inline constexpr int kPhraseVariantLimit = 20;
inline constexpr int kStoredPhraseKinds = 250;
inline constexpr int kBuiltInPhraseKinds = 224;  // kinds 0..223

inline constexpr std::size_t kPhraseFileRecords = 5000;  // 250 kinds of 20 variants
inline constexpr std::size_t kPhraseFileLength = kPhraseFileRecords * PhraseRecord::kLength;  // 200000
// A default phrase file shorter than this is rebuilt from the built-in phrases.
inline constexpr std::size_t kDefaultPhraseFileMinimumLength = 150000;
// A file phrase shorter than this (empty included) is replaced by its kind's built-in phrase.
inline constexpr std::size_t kShortestFilePhrase = 5;

inline constexpr const char* kDefaultPhraseFileName = "HCKYpbp";
inline constexpr const char* kStandardPhraseFileName = "HKpbp.HKp";

// One text per (kind, variant); element number = variant * 301 + kind, kind varying fastest.
class PhraseTable {
public:
    static constexpr std::size_t kKinds = kPhraseKindLimit + 1;
    static constexpr std::size_t kVariants = kPhraseVariantLimit + 1;

    static bool inRange(int kind, int variant) {
        return kind >= 0 && kind <= kPhraseKindLimit && variant >= 0 && variant <= kPhraseVariantLimit;
    }
    static std::size_t elementNumber(int kind, int variant) {
        return static_cast<std::size_t>(variant) * kKinds + static_cast<std::size_t>(kind);
    }

    // The phrase of (kind, variant); empty outside kinds 0..300 and variants 0..20, so a
    // narration step with a stray kind says nothing rather than failing the game.
    const std::string& get(int kind, int variant) const;
    // Throws std::out_of_range outside kinds 0..300 and variants 0..20.
    void set(int kind, int variant, std::string text);

    // The whole table in element order.
    const std::array<std::string, kKinds * kVariants>& elements() const { return texts_; }

    bool operator==(const PhraseTable&) const = default;

private:
    std::array<std::string, kKinds * kVariants> texts_{};
};

// One built-in phrase per kind 0..300; only kinds 0..223 are filled.
using DefaultPhraseList = std::array<std::string, PhraseTable::kKinds>;
// Month names by season month 1..12 (1 = September); index 0 stays empty.
using SeasonMonthNameList = std::array<std::string, 13>;

// The built-in phrase of a kind; empty for kinds outside 0..223.
const char* BuiltInPhrase(int kind);

// The record number (from 1) of (kind 1..250, variant 1..20) in a phrase file.
inline std::size_t PhraseRecordNumber(int kind, int variant) {
    return static_cast<std::size_t>(kind - 1) * kPhraseVariantLimit + static_cast<std::size_t>(variant);
}

// The complete default phrase file: 5000 records, every variant of a kind holding the kind's
// built-in phrase cut to 40 characters, kinds 224..250 blank. 200000 bytes.
platform::Bytes BuildDefaultPhraseFile();

// The user phrase file name a setup field stands for: the field trimmed of spaces when it is a
// bare file name (one name inside the program folder, no path) ending in "HKP" in any case;
// otherwise the standard name "HKpbp.HKp".
std::string SettlePhraseFileName(const std::string& pbpPhraseFile);

// Fills defaultPhrases with the built-in phrases, rebuilds "HCKYpbp" in programFolder when it
// is shorter than 150000 bytes, loads kinds 1..250 of phraseTable from the user phrase file,
// sets kind 0, the forced variants and the repairs, and fills seasonMonthNames.
// pbpPhraseFile is the setup record's `PbpPhraseFile`; it is replaced by its settled name
// (SettlePhraseFileName) in memory only. A missing user file is created empty, and then every
// variant takes its built-in phrase. Variant 1 of every kind is always the built-in phrase.
// Throws platform::FileError naming the file when a phrase file cannot be read or written. A phrase
// file longer than kLongestPhraseFile is set aside first (SetAsideOverlongProgramFile, its note to
// `notes`) and taken as missing.
void LoadPlayByPlayPhrases(PhraseTable& phraseTable, DefaultPhraseList& defaultPhrases,
                           SeasonMonthNameList& seasonMonthNames, std::string& pbpPhraseFile,
                           const std::filesystem::path& programFolder,
                           std::vector<std::string>* notes = nullptr);

// The longest phrase file taken: four times the records of every kind and variant (a longer file
// keeps records past those the program writes).
inline constexpr std::uintmax_t kLongestPhraseFile =
    std::uintmax_t{4} * (kPhraseKindLimit + 1) * kPhraseVariantLimit * PhraseRecord::kLength;

// Writes kinds 1..250, variants 1..20 of phraseTable, each cut or padded to 40 characters,
// into the user phrase file named by pbpPhraseFile (settled as SettlePhraseFileName does) in
// programFolder. Records past 5000 of a longer file are kept. Atomic; throws
// platform::FileError naming the file on failure.
void SavePlayByPlayPhrases(const PhraseTable& phraseTable, const std::string& pbpPhraseFile,
                           const std::filesystem::path& programFolder);

}  // namespace core

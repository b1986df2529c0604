#include "gamescreen/presenter/PhraseEditor.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"

namespace gamescreen {

namespace {

constexpr int kSearchStarts = 40;  // a phrase is found only when it begins within these places

std::string rtrim(const std::string& s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool endsWithPhraseExtension(const std::string& name) {
    const std::string u = upper(name);
    return u.size() >= 3 && u.compare(u.size() - 3, 3, "HKP") == 0;
}

}  // namespace

void PhraseEditor::load() {
    // The loader puts the standard file in place of a name it cannot use: the setup then names the
    // file in use, and so does the window's label.
    core::LoadPlayByPlayPhrases(f_.table, f_.defaults, f_.monthNames, f_.phraseFileName, f_.programFolder);
}

void PhraseEditor::Activate() {
    load();
    kind_ = 1;
}

std::string PhraseEditor::FileCaption() const {
    return "Play-by-play file: " + platform::TrimSpaces(f_.phraseFileName);
}

std::vector<std::string> PhraseEditor::KindList() const {
    std::vector<std::string> items;
    items.reserve(kEditablePhraseKinds);
    for (int k = 1; k <= kEditablePhraseKinds; ++k)
        items.push_back(std::to_string(k) + " " + f_.defaults[static_cast<std::size_t>(k)]);
    return items;
}

void PhraseEditor::ShowKind(int kind) { kind_ = std::clamp(kind, 1, kEditablePhraseKinds); }

std::string PhraseEditor::FrameCaption() const { return "'" + rtrim(f_.table.get(kind_, 1)) + "'"; }

std::array<std::string, 21> PhraseEditor::Variants() const {
    std::array<std::string, 21> v{};
    for (int i = 1; i <= core::kPhraseVariantLimit; ++i)
        v[static_cast<std::size_t>(i)] = rtrim(f_.table.get(kind_, i));
    return v;
}

std::string PhraseEditor::SetVariant(int variant, const std::string& text) {
    if (variant < 1 || variant > core::kPhraseVariantLimit) return {};
    const std::string trimmed = rtrim(text);
    if (trimmed.size() > kPhraseWidth) return kTooLongMessage;
    f_.table.set(kind_, variant, trimmed);
    return {};
}

void PhraseEditor::SetDefaults() {
    for (int k = 1; k <= core::kStoredPhraseKinds; ++k) {
        const std::string first = f_.table.get(k, 1);
        for (int v = 1; v <= core::kPhraseVariantLimit; ++v) f_.table.set(k, v, first);
    }
}

void PhraseEditor::Save() { core::SavePlayByPlayPhrases(f_.table, f_.phraseFileName, f_.programFolder); }

void PhraseEditor::Cancel() { load(); }

std::vector<std::string> PhraseEditor::PhraseFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(f_.programFolder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().filename().string();
        // The list's pattern "*.HKp*" (any case, as the file system of old ignored it).
        if (upper(name).find(".HKP") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool PhraseEditor::ChooseFile(const std::string& name, const Confirm& confirm) {
    const std::string chosen = platform::TrimSpaces(name);
    // The edits go to the active file before anything is asked, whatever the answer.
    Save();
    if (!confirm("Change play-by-play file to " + chosen + "?")) return false;
    Save();
    f_.phraseFileName = chosen;
    if (f_.saveSetup) f_.saveSetup();
    load();
    return true;
}

std::string PhraseEditor::SaveAs(const std::string& typed) {
    std::string name = platform::TrimSpaces(typed);
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".HKp") == 0) name.resize(name.size() - 4);
    if (name.empty()) return kBeep;
    // A bare name inside the program folder only.
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        return kBareNameMessage;
    if (name.size() > kLongestSaveAsName) return kLongNameMessage;
    Save();
    // A name the file system refuses leaves the file that was active in use: the setup must never
    // name a phrase file that cannot be written, or every later load of the phrases fails.
    const std::string active = f_.phraseFileName;
    f_.phraseFileName = name + ".HKp";
    try {
        Save();
    } catch (const platform::FileError&) {
        f_.phraseFileName = active;
        throw;
    }
    if (f_.saveSetup) f_.saveSetup();
    load();
    return {};
}

std::string PhraseEditor::Delete(const Confirm& confirm) {
    const std::string name = platform::TrimSpaces(f_.phraseFileName);
    if (upper(name) == upper(core::kStandardPhraseFileName) || !endsWithPhraseExtension(name))
        return kStandardDeleteMessage;
    if (!confirm("Delete " + name + "?")) return {};
    // The file as it is spelt on disk, found as loading and saving find it.
    std::error_code ec;
    if (const auto file = platform::joinBareName(f_.programFolder, name)) std::filesystem::remove(*file, ec);
    f_.phraseFileName = kFileAfterDelete;
    load();
    if (f_.saveSetup) f_.saveSetup();
    return {};
}

std::vector<std::string> PhraseEditor::Search(const std::string& text) const {
    // Case is ignored in every letter a phrase may hold, accented ones too.
    const std::string s = platform::Cp1252Upper(platform::TrimSpaces(text));
    const std::size_t n = s.size();
    std::vector<std::string> found;
    for (int k = 1; k <= core::kStoredPhraseKinds; ++k)
        for (int v = 1; v <= core::kPhraseVariantLimit; ++v) {
            const std::string& entry = f_.table.get(k, v);
            const std::string u = platform::Cp1252Upper(entry);
            bool match = false;
            for (std::size_t p = 0; p < static_cast<std::size_t>(kSearchStarts) && !match; ++p)
                match = p + n <= u.size() && u.compare(p, n, s) == 0;
            // An empty text matches every entry, however short.
            if (n == 0) match = true;
            if (!match) continue;
            std::string number = std::to_string(k);
            if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
            found.push_back(number + " " + entry);
        }
    return found;
}

}  // namespace gamescreen

#include "platform/JournalFormat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/ChangedRanges.h"
#include "platform/JournalNames.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace platform::journal_format {

std::string folderKey(const fs::path& folder) {
    std::string key = folder.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

// A file of the journal's own folder is named by its bare name, so a league folder moved
// elsewhere still finds its files; a file of another folder (the all-leagues records book) by
// its whole path.
std::string storedName(const std::string& ownKey, const fs::path& file) {
    // Written as the recovery reads it: absolute, with no "." or ".." part.
    return folderKey(file.parent_path()) == ownKey ? file.filename().string()
                                                   : fs::absolute(file).lexically_normal().string();
}

namespace {

void putU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putU64(Bytes& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putText(Bytes& out, const std::string& text) {
    putU16(out, static_cast<std::uint16_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Reads the journal's text front to back; any read past its end marks it damaged.
class Reader {
public:
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    std::size_t at() const { return at_; }
    bool atEnd() const { return at_ >= bytes_.size(); }
    std::uint64_t number(int width) {
        if (!take(static_cast<std::size_t>(width))) return 0;
        std::uint64_t v = 0;
        for (int i = width - 1; i >= 0; --i) v = (v << 8) | bytes_[at_ - static_cast<std::size_t>(width - i)];
        return v;
    }
    const std::uint8_t* span(std::size_t n) {
        if (!take(n)) return nullptr;
        return bytes_.data() + at_ - n;
    }
    std::string text() {
        const auto n = static_cast<std::size_t>(number(2));
        const std::uint8_t* p = span(n);
        return p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
    }

private:
    bool take(std::size_t n) {
        if (!ok_ || bytes_.size() - at_ < n) {
            ok_ = false;
            return false;
        }
        at_ += n;
        return true;
    }
    const Bytes& bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace

Bytes journalText(const fs::path& folder, const std::vector<Step>& steps) {
    Bytes out(std::begin(kMagic), std::end(kMagic));
    // A file's steps come one after another: its name is worked out once for them all.
    const std::string ownKey = folderKey(folder);
    const fs::path* named = nullptr;
    std::string name;
    for (const Step& s : steps) {
        const std::size_t start = out.size();
        out.push_back(static_cast<std::uint8_t>(s.kind));
        if (named == nullptr || named->native() != s.file.native()) {
            name = storedName(ownKey, s.file);
            named = &s.file;
        }
        putText(out, name);
        switch (s.kind) {
            case StepKind::Length:
                putU64(out, s.offset);
                putU64(out, s.oldLength);
                putU32(out, static_cast<std::uint32_t>(s.oldSize));
                out.insert(out.end(), s.oldData, s.oldData + s.oldSize);
                break;
            case StepKind::Write:
                putU64(out, s.offset);
                putU32(out, static_cast<std::uint32_t>(s.size));
                out.insert(out.end(), s.data, s.data + s.size);
                putU32(out, static_cast<std::uint32_t>(s.oldSize));
                out.insert(out.end(), s.oldData, s.oldData + s.oldSize);
                break;
            case StepKind::Rename:
                putText(out, s.other.filename().string());
                putU64(out, s.offset);
                putU32(out, s.crc);
                break;
            case StepKind::Remove:
                putText(out, s.other.filename().string());
                break;
        }
        putU32(out, Crc32(out.data() + start, out.size() - start));
    }
    const std::uint32_t whole = Crc32(out.data(), out.size());
    out.push_back(kCommitMark);
    putU32(out, static_cast<std::uint32_t>(steps.size()));
    putU32(out, whole);
    out.insert(out.end(), std::begin(kDone), std::end(kDone));
    return out;
}

namespace {

// A name as a message may show it: a stranger's journal may name anything.
std::string shownName(std::string_view name) {
    constexpr std::size_t kShown = 200;
    std::string out;
    for (const char c : name.substr(0, kShown)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return "\"" + out + (name.size() > kShown ? "...\"" : "\"");
}

// Why a step's file (or the temporary or set-aside name beside it) may not be changed: it is not
// a regular file of its own. A link in a league folder would take the change to its target.
std::string kindFault(const Step& s) {
    for (const fs::path* f : {&s.file, &s.other})
        if (!f->empty())
            if (std::string fault = NotAPlainFile(*f); !fault.empty())
                return "it names " + shownName(f->filename().string()) + ", which " + fault;
    return {};
}

}  // namespace

// The journal's steps, pointing into `text`; `whole` tells whether its commit mark is there and
// every checksum agrees, `undoable` whether its steps carry the bytes that undo them.
std::vector<Step> parseJournal(const fs::path& folder, const Bytes& text, const fs::path& outsideFile,
                               bool& whole, bool& undoable, std::string& refused) {
    whole = false;
    refused.clear();
    std::vector<Step> steps;
    Reader r(text);
    const std::uint8_t* magic = r.span(sizeof kMagic);
    if (!magic) return steps;
    undoable = std::memcmp(magic, kMagic, sizeof kMagic) == 0;
    if (!undoable && std::memcmp(magic, kMagicWithoutUndo, sizeof kMagicWithoutUndo) != 0) return steps;
    const auto undo = [&](Step& s) {
        s.oldSize = static_cast<std::size_t>(r.number(4));
        s.oldData = r.span(s.oldSize);
    };
    while (r.ok() && !r.atEnd()) {
        const std::size_t start = r.at();
        const auto kind = static_cast<std::uint8_t>(r.number(1));
        if (kind == kCommitMark) {
            const std::uint32_t whole32 = Crc32(text.data(), start);
            const auto count = r.number(4);
            const auto crc = r.number(4);
            const std::uint8_t* done = r.span(sizeof kDone);
            whole = r.ok() && r.atEnd() && done && std::memcmp(done, kDone, sizeof kDone) == 0 &&
                    count == steps.size() && crc == whole32;
            return steps;
        }
        Step s;
        s.kind = static_cast<StepKind>(kind);
        const std::string name = r.text();
        const std::optional<fs::path> file = JournalStepFile(folder, name, outsideFile);
        const bool wholePath = !IsJournalBareName(name);
        // Judged once the step's checksum agrees: a damaged step is damage, not a stranger's.
        std::string refusal = file ? "" : "it names " + shownName(name) + ", a file outside its folder";
        s.file = file.value_or(folder);
        switch (s.kind) {
            case StepKind::Length:
                s.offset = r.number(8);
                if (undoable) {
                    s.oldLength = r.number(8);
                    undo(s);
                }
                break;
            case StepKind::Write:
                s.offset = r.number(8);
                s.size = static_cast<std::size_t>(r.number(4));
                s.data = r.span(s.size);
                if (undoable) undo(s);
                break;
            case StepKind::Rename:
            case StepKind::Remove: {
                const std::string other = r.text();
                // The temporary and set-aside names are bare names beside their file.
                if (!IsJournalBareName(other)) return steps;
                // Beside a file of another folder, only a name of the temporary naming is touched.
                if (file && wholePath &&
                    asciiLower(other).rfind(asciiLower("." + s.file.filename().string() + ".tmp"), 0) != 0)
                    refusal = "it names " + shownName((s.file.parent_path() / other).string()) +
                              ", a file outside its folder";
                s.other = s.file.parent_path() / other;
                if (s.kind == StepKind::Rename) {
                    s.offset = r.number(8);
                    s.crc = static_cast<std::uint32_t>(r.number(4));
                }
                break;
            }
            default:
                return steps;
        }
        const std::size_t end = r.at();
        const auto crc = r.number(4);
        if (!r.ok() || crc != Crc32(text.data() + start, end - start)) return steps;
        if (refusal.empty() && file) refusal = kindFault(s);
        if (!refusal.empty()) {
            refused = std::move(refusal);
            return steps;
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

}  // namespace platform::journal_format

/*
 * Lists, unpacks, reads and writes zip archives through libzip, reporting failure as false with a
 * message in `error`. Both ways of taking files out start from ZipEntryNames, whose positions
 * serve as libzip entry indexes, and ignore the folders stored in the names. Unpacking checks
 * names, sizes and free space before it writes, then works through part files that are renamed at
 * the end. Adding files likewise builds a work copy beside the archive and renames it over the old
 * one. Names are compared without regard to ASCII case.
 */
#include "platform/Zip.h"

#include <zip.h>

#include <cstdio>
#include <set>
#include <system_error>

#include "platform/RecordFile.h"
#include "platform/Text1252.h"

namespace platform {

namespace {

// The text belongs to the error object, so it is copied into the string before zip_error_fini
// releases it.
std::string libzipMessage(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// Works on ASCII only and ignores the locale, so the bytes of a UTF-8 character pass through
// unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The file-name part of a stored name; archives made elsewhere may separate with either slash.
std::string storedBaseName(const std::string& stored) {
    const auto cut = stored.find_last_of("/\\");
    return cut == std::string::npos ? stored : stored.substr(cut + 1);
}

// Either slash at the end marks a folder, matching the separators storedBaseName cuts at.
bool isFolderEntry(const std::string& stored) {
    return !stored.empty() && (stored.back() == '/' || stored.back() == '\\');
}

// Why a stored name may not be extracted, or empty when it may.
std::string unsafeEntryReason(const std::string& stored) {
    if (stored.empty()) return "an entry without a name";
    // The second test catches drive names such as "C:file", which start with no slash.
    if (stored.front() == '/' || stored.front() == '\\' || (stored.size() > 1 && stored[1] == ':'))
        return "the absolute entry \"" + stored + "\"";
    // Goes through the name one component at a time, with either slash as separator. "a/../b" is
    // refused at its second component, while "a..b" passes because only a whole component equal to
    // ".." counts.
    std::size_t start = 0;
    while (start <= stored.size()) {
        std::size_t end = stored.find_first_of("/\\", start);
        if (end == std::string::npos) end = stored.size();
        if (stored.compare(start, end - start, "..") == 0 && end - start == 2)
            return "the entry \"" + stored + "\" that points outside its folder";
        start = end + 1;
    }
    // A folder entry ends in a slash and so has an empty base name; it is exempt here. For a file,
    // "dir/." is refused because its base name would mean the folder itself.
    if (!isFolderEntry(stored)) {
        const std::string base = storedBaseName(stored);
        if (base.empty() || base == ".") return "the entry \"" + stored + "\" without a file name";
    }
    return {};
}

bool hasControlCharacter(const std::string& stored) {
    // Read as unsigned, since a signed char would make the bytes of accented letters negative and
    // count them as control characters.
    for (unsigned char c : stored)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// Shown in a message: control characters as \xNN, so the message itself stays one clean line.
std::string shownName(const std::string& stored) {
    std::string out;
    for (unsigned char c : stored) {
        if (c < 0x20 || c == 0x7f) {
            // Four characters and the closing zero fit: a line feed shows as \x0A.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The entry name of a file on disk: UTF-8, as archives say they hold. A file an older version
// named with the record's raw Windows-1252 bytes gets the UTF-8 spelling of the same name.
std::string entryNameOf(const std::filesystem::path& file) { return anyToUtf8(file.filename().string()); }

}  // namespace

// The whole name must match, '?' standing for one character and '*' for any run, even an empty
// one. An empty pattern matches only an empty name.
bool MatchesFilePattern(const std::string& name, const std::string& pattern) {
    // Greedy match with one back-track point: the last * seen.
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // After a mismatch the last star takes one more character and matching resumes behind
            // it. For "a.x.dat" against "*.dat", the first dot matches, 'x' fails against 'd', and
            // the star grows until it covers "a.x". Earlier stars need no second try.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool ZipEntryNames(const std::filesystem::path& archive, std::vector<std::string>& names,
                   std::string& error) {
    // On success names[i] belongs to libzip's entry i. UnzipFlattened and ZipReadFile open entries
    // by that position, so no entry may be left out or reordered here.
    names.clear();
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        error = "The archive " + archive.string() + " could not be read: " + libzipMessage(code);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // The stored bytes, read as UTF-8 when they are; archives written by older versions hold
        // Windows-1252 names without saying so (a guess would read them as the old DOS set).
        const char* name = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        // A missing name becomes an empty one, which keeps the positions in step; UnzipFlattened
        // then refuses the archive for an entry without a name.
        names.emplace_back(anyToUtf8(name ? name : ""));
    }
    // The archive was only read, so it is closed without writing anything back.
    zip_discard(z);
    return true;
}

namespace {

// The longest file name the disk takes, in bytes; a file is first written under its name with
// this suffix, so the name must leave room for it.
constexpr std::size_t kLongestFileName = 255;
constexpr const char* kPartSuffix = ".unzip-part";

// The part file lies in the target's own folder, so the final rename stays within one file system.
std::filesystem::path partOf(const std::filesystem::path& target) {
    std::filesystem::path part = target;
    part += kPartSuffix;
    return part;
}

// A long name cut for a message, so the message stays readable.
std::string cutForMessage(const std::string& name) {
    constexpr std::size_t kShown = 60;
    return name.size() <= kShown ? name : name.substr(0, kShown) + "...";
}

// One entry chosen for unpacking: `index` finds it in the archive, `stored` is its full name for
// messages and `base` is the file name it gets in the folder.
struct TakenEntry {
    zip_uint64_t index = 0;
    std::string stored;
    std::string base;
    std::uintmax_t size = 0;  // as the archive states it (the limit when it states none)
};

}  // namespace

// Works in stages: choose entries by name, check their stated sizes and the free space, write the
// part files, then rename them in place. A refusal in the first two stages leaves the folder
// untouched. The folder is not created here.
bool UnzipFlattened(const std::filesystem::path& archive, const std::filesystem::path& folder,
                    const std::string& select, std::vector<std::string>& written, std::string& error,
                    const UnzipRules& rules, std::vector<std::string>* skipped) {
    written.clear();
    if (skipped) skipped->clear();
    std::vector<std::string> names;
    if (!ZipEntryNames(archive, names, error)) return false;
    // Returns false itself, so a check can set the message and leave in one statement. Once the
    // archive is open, it must be discarded before this is called.
    const auto refuse = [&](const std::string& reason) {
        error = "The archive " + archive.string() + " was not unpacked: it holds " + reason + ".";
        return false;
    };
    // "*.*" is handled apart because the matcher would demand a dot, and a file named README would
    // be left out.
    const bool every = select.empty() || select == "*.*";
    std::vector<TakenEntry> taken;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& stored = names[i];
        // This comes before the other name checks because their messages quote the stored name as
        // it is. All three name tests up to the folder test run before the selection, so one
        // refused name stops the archive even if `select` would not have picked it.
        if (hasControlCharacter(stored))
            return refuse("the entry \"" + shownName(stored) + "\" whose name holds a control character");
        const std::string reason = unsafeEntryReason(stored);
        if (!reason.empty()) return refuse(reason);
        if (isFolderEntry(stored)) continue;
        const std::string base = storedBaseName(stored);
        if (!every && !MatchesFilePattern(base, select)) continue;
        // A file the rules turn down is reported in `skipped` and does not stop the rest. It also
        // never reaches the duplicate test.
        if (rules.takes && !rules.takes(base)) {
            if (skipped) skipped->push_back(base);
            continue;
        }
        // Folders are dropped, so "x/A.DAT" and "y/a.dat" would both land on one file; the folded
        // key makes them collide here.
        std::string key = base;
        for (char& c : key) c = lower(c);
        if (!seen.insert(key).second)
            return refuse("the file " + base + " twice; which one is meant cannot be told");
        // The suffix takes 11 bytes, so a base name may have at most 244.
        if (base.size() + std::char_traits<char>::length(kPartSuffix) > kLongestFileName)
            return refuse("the entry \"" + cutForMessage(base) +
                          "\" whose name is longer than a file name may be");
        taken.push_back({static_cast<zip_uint64_t>(i), stored, base, 0});
    }
    const auto limitOf = [&](const std::string& base) {
        // Calling an empty std::function would throw, so the default limit stands in when the
        // rules give none.
        return rules.entryLimit ? rules.entryLimit(base) : kDefaultReadLimit;
    };
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        error = "The archive " + archive.string() + " could not be read: " + libzipMessage(code);
        return false;
    }
    // Stated sizes first, so an oversized entry or archive is refused before anything is written.
    std::uintmax_t total = 0;
    for (TakenEntry& entry : taken) {
        const std::uintmax_t limit = limitOf(entry.base);
        zip_stat_t st;
        zip_stat_init(&st);
        const bool stated = zip_stat_index(z, entry.index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
        // An entry without a stated size counts with its full limit, both in the total and as the
        // cap while it is unpacked.
        entry.size = stated ? st.size : limit;
        if (entry.size > limit) {
            zip_discard(z);
            return refuse("the file " + entry.base + " of " + std::to_string(entry.size) +
                          " bytes, more than the " + std::to_string(limit) + " such a file can hold");
        }
        total += entry.size;
    }
    // A total limit of 0 means there is none.
    if (rules.totalLimit != 0 && total > rules.totalLimit) {
        zip_discard(z);
        return refuse("files of " + std::to_string(total) + " bytes together, more than the " +
                      std::to_string(rules.totalLimit) + " bytes such an archive can hold");
    }
    std::error_code spaceError;
    const std::filesystem::space_info room = std::filesystem::space(folder, spaceError);
    // When the free space cannot be learned, this check is passed over and a full disk shows up as
    // a failed write below.
    if (!spaceError && total > room.available) {
        zip_discard(z);
        error = "The archive " + archive.string() + " was not unpacked: its files take " +
                std::to_string(total) + " bytes and the disk of " + folder.string() + " has only " +
                std::to_string(room.available) + " bytes free.";
        return false;
    }

    // Every entry is written beside its target first and the targets replaced only once all of
    // them were written, so a damaged entry or a full disk never leaves part of an archive.
    std::vector<std::filesystem::path> parts;
    // Failures to remove are ignored, so the message already set in `error` stands.
    const auto dropParts = [&parts] {
        std::error_code ec;
        for (const auto& part : parts) std::filesystem::remove(part, ec);
    };
    std::vector<char> buffer(64 * 1024);
    for (std::size_t n = 0; n < taken.size(); ++n) {
        const TakenEntry& entry = taken[n];
        zip_file_t* in = zip_fopen_index(z, entry.index, 0);
        if (!in) {
            // The reason is read from `z`, so the message must be built before `z` is discarded.
            error = "The entry " + entry.stored + " of " + archive.string() +
                    " could not be read: " + zip_strerror(z);
            zip_discard(z);
            dropParts();
            return false;
        }
        const std::filesystem::path target = folder / entry.base;
        const std::filesystem::path part = partOf(target);
        std::FILE* out = std::fopen(part.c_str(), "wb");
        // Noted only once the file is open, so dropParts removes only files this call opened. As
        // each failure leaves the function, parts[n] always belongs to taken[n] in the rename
        // loop.
        if (out) parts.push_back(part);
        bool ok = out != nullptr;
        bool tooLong = false;
        std::uintmax_t got = 0;
        while (ok) {
            const zip_int64_t read = zip_fread(in, buffer.data(), buffer.size());
            if (read < 0) {
                ok = false;
                break;
            }
            if (read == 0) break;
            got += static_cast<std::uintmax_t>(read);
            // The stated size is only a claim, so the bytes really unpacked are counted against
            // it. The test comes before the write, so a part file never grows beyond that size.
            if (got > entry.size) {
                ok = false;
                tooLong = true;
                break;
            }
            ok = std::fwrite(buffer.data(), 1, static_cast<std::size_t>(read), out) ==
                 static_cast<std::size_t>(read);
        }
        zip_fclose(in);
        // Buffered bytes may reach the disk only at the close, so a full disk can first show here.
        if (out && std::fclose(out) != 0) ok = false;
        if (!ok) {
            error = tooLong ? "The archive " + archive.string() + " was not unpacked: its file " +
                                  entry.base + " unpacks to more than the " + std::to_string(entry.size) +
                                  " bytes it says it holds."
                            : "The file " + target.string() + " could not be written from " +
                                  archive.string() + "; nothing of the archive was unpacked.";
            zip_discard(z);
            dropParts();
            return false;
        }
        // Counts from 1, so the last call reports all files done.
        if (rules.progress) rules.progress(n + 1, taken.size());
    }
    zip_discard(z);
    for (std::size_t n = 0; n < taken.size(); ++n) {
        std::error_code ec;
        std::filesystem::rename(parts[n], folder / taken[n].base, ec);
        // Targets before this one are already replaced and stay named in `written`. The message is
        // built before the clean-up, because the removals reuse `ec`.
        if (ec) {
            error = "The file " + (folder / taken[n].base).string() +
                    " could not be replaced: " + ec.message() + ".";
            for (std::size_t rest = n; rest < parts.size(); ++rest) std::filesystem::remove(parts[rest], ec);
            return false;
        }
        written.push_back(taken[n].base);
    }
    return true;
}

// Twelve names give the first ten, then " and 2 more"; an empty list gives empty text.
std::string LeftOutFilesText(const std::vector<std::string>& names) {
    constexpr std::size_t kNamed = 10;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > kNamed) text += " and " + std::to_string(names.size() - kNamed) + " more";
    return text;
}

// `fileName` is a bare file name, as it is compared with base names; one with a folder in it finds
// nothing. On failure `bytes` is left empty.
bool ZipReadFile(const std::filesystem::path& archive, const std::string& fileName, std::uintmax_t maxBytes,
                 std::vector<std::uint8_t>& bytes, std::string& error) {
    bytes.clear();
    std::vector<std::string> names;
    if (!ZipEntryNames(archive, names, error)) return false;
    const auto folded = [](std::string text) {
        for (char& c : text) c = lower(c);
        return text;
    };
    // The size of the list stands for "not found". The loop ends at the first match, so the
    // earliest entry wins when several share a name.
    std::size_t found = names.size();
    for (std::size_t i = 0; i < names.size() && found == names.size(); ++i)
        if (!isFolderEntry(names[i]) && folded(storedBaseName(names[i])) == folded(fileName)) found = i;
    if (found == names.size()) {
        error = "The archive " + archive.string() + " holds no file " + fileName + ".";
        return false;
    }
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        error = "The archive " + archive.string() + " could not be read: " + libzipMessage(code);
        return false;
    }
    zip_file_t* in = zip_fopen_index(z, found, 0);
    bool ok = in != nullptr;
    std::vector<std::uint8_t> buffer(64 * 1024);
    while (ok) {
        const zip_int64_t got = zip_fread(in, buffer.data(), buffer.size());
        if (got <= 0) {
            // Zero is the proper end of the entry and a negative count a read error.
            ok = got == 0;
            break;
        }
        // Tested before the bytes are added, so `bytes` never holds more than `maxBytes`; a file
        // of exactly that size is still accepted.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + got);
    }
    if (in) zip_fclose(in);
    zip_discard(z);
    if (!ok) {
        error = "The file " + fileName + " of " + archive.string() + " could not be read whole.";
        bytes.clear();
    }
    return ok;
}

// Until the final rename the archive itself is only read, so a failure before it leaves the old
// one as it was.
bool ZipAddFiles(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files,
                 bool fresh, std::string& error) {
    std::error_code ec;
    for (const auto& file : files) {
        if (!std::filesystem::is_regular_file(file, ec)) {
            error = "The file " + file.string() + " does not exist.";
            return false;
        }
    }
    std::filesystem::path work = archive;
    work += ".zip-part";
    // A work file left by an interrupted run must go first: the copy below would fail on it, and
    // ZIP_CREATE would open it and keep its entries.
    std::filesystem::remove(work, ec);
    const bool keepOld = !fresh && std::filesystem::exists(archive, ec);
    if (keepOld) {
        std::filesystem::copy_file(archive, work, ec);
        if (ec) {
            error = "The archive " + archive.string() + " could not be copied: " + ec.message();
            return false;
        }
    }
    // With no files but an old archive to keep, the other branch runs and the copy goes through
    // unchanged.
    if (files.empty() && !keepOld) {
        // libzip writes no file for an archive without entries: an empty archive is its end
        // record alone.
        static const unsigned char kEmptyArchive[22] = {0x50, 0x4b, 0x05, 0x06};
        std::FILE* out = std::fopen(work.c_str(), "wb");
        bool ok = out && std::fwrite(kEmptyArchive, 1, sizeof kEmptyArchive, out) == sizeof kEmptyArchive;
        if (out && std::fclose(out) != 0) ok = false;
        if (!ok) {
            error = "The archive " + archive.string() + " could not be written.";
            std::filesystem::remove(work, ec);
            return false;
        }
    } else {
        int code = 0;
        zip_t* z = zip_open(work.c_str(), ZIP_CREATE, &code);
        if (!z) {
            error = "The archive " + archive.string() + " could not be opened: " + libzipMessage(code);
            std::filesystem::remove(work, ec);
            return false;
        }
        for (const auto& file : files) {
            // Entries are named by file name alone and overwrite their namesakes, so of two listed
            // files with one name in different folders the later stays. libzip reads the contents
            // at zip_close, so the files must remain in place until then.
            zip_source_t* source = zip_source_file(z, file.c_str(), 0, -1);
            if (!source ||
                zip_file_add(z, entryNameOf(file).c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                error = "The file " + file.string() + " could not be added to " + archive.string() + ": " +
                        zip_strerror(z);
                // A successful add hands the source over to the archive; only after a failed one
                // is it still ours to free.
                if (source) zip_source_free(source);
                zip_discard(z);
                std::filesystem::remove(work, ec);
                return false;
            }
        }
        if (zip_close(z) != 0) {
            error = "The archive " + archive.string() + " could not be written: " + zip_strerror(z);
            // A failed zip_close leaves the archive open, so it still has to be discarded, after
            // its message was read.
            zip_discard(z);
            std::filesystem::remove(work, ec);
            return false;
        }
    }
    std::filesystem::rename(work, archive, ec);
    if (ec) {
        error = "The archive " + archive.string() + " could not be replaced: " + ec.message();
        std::filesystem::remove(work, ec);
        return false;
    }
    return true;
}

// Makes an archive holding just this file. Unlike ZipAddFiles it writes under the final name
// directly, and the old archive is removed before anything else.
bool ZipSingleFile(const std::filesystem::path& archive, const std::filesystem::path& file,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::remove(archive, ec);
    // An archive that was not there is no error; `ec` is set only when an existing one cannot be
    // removed.
    if (ec) {
        error = "The old archive " + archive.string() + " could not be removed: " + ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "The file " + file.string() + " does not exist.";
        return false;
    }
    int code = 0;
    // ZIP_EXCL makes the open fail if a file has appeared under the name since the removal.
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = "The archive " + archive.string() + " could not be made: " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    // Length -1: to the end of the file.
    zip_source_t* source = zip_source_file(z, file.c_str(), 0, -1);
    if (!source || zip_file_add(z, entryNameOf(file).c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        error = "The file could not be added to " + archive.string() + ": " + zip_strerror(z);
        if (source) zip_source_free(source);
        // Nothing has been written to disk before zip_close, so discarding is all the clean-up
        // needed here.
        zip_discard(z);
        return false;
    }
    if (zip_close(z) != 0) {
        error = "The archive " + archive.string() + " could not be written: " + zip_strerror(z);
        zip_discard(z);
        std::filesystem::remove(archive, ec);
        return false;
    }
    return true;
}

}  // namespace platform

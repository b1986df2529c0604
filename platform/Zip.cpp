#include "platform/Zip.h"

#include <zip.h>

#include <cstdio>
#include <set>
#include <system_error>

#include "platform/RecordFile.h"

namespace platform {

namespace {

std::string libzipMessage(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The file-name part of a stored name; archives made elsewhere may separate with either slash.
std::string storedBaseName(const std::string& stored) {
    const auto cut = stored.find_last_of("/\\");
    return cut == std::string::npos ? stored : stored.substr(cut + 1);
}

bool isFolderEntry(const std::string& stored) {
    return !stored.empty() && (stored.back() == '/' || stored.back() == '\\');
}

// Why a stored name may not be extracted, or empty when it may.
std::string unsafeEntryReason(const std::string& stored) {
    if (stored.empty()) return "an entry without a name";
    if (stored.front() == '/' || stored.front() == '\\' || (stored.size() > 1 && stored[1] == ':'))
        return "the absolute entry \"" + stored + "\"";
    std::size_t start = 0;
    while (start <= stored.size()) {
        std::size_t end = stored.find_first_of("/\\", start);
        if (end == std::string::npos) end = stored.size();
        if (stored.compare(start, end - start, "..") == 0 && end - start == 2)
            return "the entry \"" + stored + "\" that points outside its folder";
        start = end + 1;
    }
    if (!isFolderEntry(stored)) {
        const std::string base = storedBaseName(stored);
        if (base.empty() || base == ".") return "the entry \"" + stored + "\" without a file name";
    }
    return {};
}

bool hasControlCharacter(const std::string& stored) {
    for (unsigned char c : stored)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// Shown in a message: control characters as \xNN, so the message itself stays one clean line.
std::string shownName(const std::string& stored) {
    std::string out;
    for (unsigned char c : stored) {
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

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
    names.clear();
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        error = "The archive " + archive.string() + " could not be read: " + libzipMessage(code);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        names.emplace_back(name ? name : "");
    }
    zip_discard(z);
    return true;
}

bool UnzipFlattened(const std::filesystem::path& archive, const std::filesystem::path& folder,
                    const std::string& select, std::vector<std::string>& written, std::string& error,
                    const ZipEntryLimit& sizeLimit) {
    written.clear();
    std::vector<std::string> names;
    if (!ZipEntryNames(archive, names, error)) return false;
    const auto refuse = [&](const std::string& reason) {
        error = "The archive " + archive.string() + " was not unpacked: it holds " + reason + ".";
        return false;
    };
    std::set<std::string> seen;
    for (const auto& stored : names) {
        if (hasControlCharacter(stored))
            return refuse("the entry \"" + shownName(stored) + "\" whose name holds a control character");
        const std::string reason = unsafeEntryReason(stored);
        if (!reason.empty()) return refuse(reason);
        if (isFolderEntry(stored)) continue;
        std::string key = storedBaseName(stored);
        for (char& c : key) c = lower(c);
        if (!seen.insert(key).second)
            return refuse("the file " + storedBaseName(stored) + " twice; which one is meant cannot be told");
    }
    const auto limitOf = [&](const std::string& base) {
        return sizeLimit ? sizeLimit(base) : kDefaultReadLimit;
    };
    const bool every = select.empty() || select == "*.*";
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        error = "The archive " + archive.string() + " could not be read: " + libzipMessage(code);
        return false;
    }
    // Stated sizes first, so an oversized entry refuses the archive before anything is written.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (isFolderEntry(names[i])) continue;
        const std::string base = storedBaseName(names[i]);
        if (!every && !MatchesFilePattern(base, select)) continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, i, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size > limitOf(base)) {
            zip_discard(z);
            return refuse("the file " + base + " of " + std::to_string(st.size) + " bytes, more than the " +
                          std::to_string(limitOf(base)) + " such a file can hold");
        }
    }
    std::vector<char> buffer(64 * 1024);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (isFolderEntry(names[i])) continue;
        const std::string base = storedBaseName(names[i]);
        if (!every && !MatchesFilePattern(base, select)) continue;
        const std::uintmax_t limit = limitOf(base);
        std::uintmax_t total = 0;
        bool tooLong = false;
        zip_file_t* in = zip_fopen_index(z, i, 0);
        if (!in) {
            error = "The entry " + names[i] + " of " + archive.string() +
                    " could not be read: " + zip_strerror(z);
            zip_discard(z);
            return false;
        }
        // Written beside the target and renamed over it, so a damaged entry never leaves half a
        // file where a whole one was.
        const std::filesystem::path target = folder / base;
        std::filesystem::path part = target;
        part += ".unzip-part";
        std::FILE* out = std::fopen(part.c_str(), "wb");
        bool ok = out != nullptr;
        while (ok) {
            const zip_int64_t got = zip_fread(in, buffer.data(), buffer.size());
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0) break;
            total += static_cast<std::uintmax_t>(got);
            if (total > limit) {
                ok = false;
                tooLong = true;
                break;
            }
            ok = std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), out) ==
                 static_cast<std::size_t>(got);
        }
        zip_fclose(in);
        if (out && std::fclose(out) != 0) ok = false;
        std::error_code ec;
        if (ok) std::filesystem::rename(part, target, ec);
        if (!ok || ec) {
            std::filesystem::remove(part, ec);
            error = tooLong ? "The archive " + archive.string() + " was not unpacked whole: its file " +
                                  base + " unpacks to more than the " + std::to_string(limit) +
                                  " bytes such a file can hold."
                            : "The file " + target.string() + " could not be written from " +
                                  archive.string() + ".";
            zip_discard(z);
            return false;
        }
        written.push_back(base);
    }
    zip_discard(z);
    return true;
}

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
    std::filesystem::remove(work, ec);
    const bool keepOld = !fresh && std::filesystem::exists(archive, ec);
    if (keepOld) {
        std::filesystem::copy_file(archive, work, ec);
        if (ec) {
            error = "The archive " + archive.string() + " could not be copied: " + ec.message();
            return false;
        }
    }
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
            zip_source_t* source = zip_source_file(z, file.c_str(), 0, -1);
            if (!source ||
                zip_file_add(z, file.filename().c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                error = "The file " + file.string() + " could not be added to " + archive.string() + ": " +
                        zip_strerror(z);
                if (source) zip_source_free(source);
                zip_discard(z);
                std::filesystem::remove(work, ec);
                return false;
            }
        }
        if (zip_close(z) != 0) {
            error = "The archive " + archive.string() + " could not be written: " + zip_strerror(z);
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

bool ZipSingleFile(const std::filesystem::path& archive, const std::filesystem::path& file,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::remove(archive, ec);
    if (ec) {
        error = "The old archive " + archive.string() + " could not be removed: " + ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "The file " + file.string() + " does not exist.";
        return false;
    }
    int code = 0;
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
    if (!source || zip_file_add(z, file.filename().c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        error = "The file could not be added to " + archive.string() + ": " + zip_strerror(z);
        if (source) zip_source_free(source);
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

/*
 * Turns names into paths inside a folder, and decides where output may be written. Look-ups go to
 * the FolderStore serving the folder when there is one, and otherwise to the file system. The
 * joining functions refuse a name that is not bare before they look anything up, and record text
 * is first converted to its UTF-8 spelling. File system errors are taken through error codes and
 * end up in the returned value.
 */
#include "platform/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string_view>
#include <system_error>

#include "platform/FolderStore.h"
#include "platform/Text1252.h"

namespace platform {

namespace fs = std::filesystem;

std::string asciiLower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

namespace {

// Works byte by byte without the locale. Bytes of UTF-8 letters beyond ASCII pass unchanged, so
// "É" and "é" remain different names.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

}  // namespace

fs::path findInFolder(const fs::path& folder, const std::string& name) {
    // A folder a store serves is looked up in the store's list of its names.
    if (FolderStore* store = FolderStore::serving(folder)) return store->find(folder, name);
    fs::path exact = folder / name;
    std::error_code ec;
    // The exact spelling is tried first, which spares a scan and settles the choice when two
    // entries differ only in case. Without it the first match in directory order, which is
    // unspecified, would win.
    if (fs::exists(exact, ec)) return exact;
    // A new file's name is looked up in a folder that grows with the season's box files and
    // films: each entry is compared in place, with no copy of its name.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // This view points into the path held by the iterator, so it is valid only until the next
        // increment.
        std::string_view entry = it->path().native();
        if (const auto slash = entry.rfind('/'); slash != std::string_view::npos)
            entry.remove_prefix(slash + 1);
        if (sameIgnoringAsciiCase(entry, name)) return it->path();
    }
    return exact;
}

std::vector<std::string> folderEntryNames(const fs::path& folder) {
    if (FolderStore* store = FolderStore::serving(folder)) return store->names(folder);
    std::vector<std::string> names;
    std::error_code ec;
    // An error partway ends the loop, and the names read so far are returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

bool existsInFolder(const fs::path& folder, const std::string& name) {
    if (FolderStore* store = FolderStore::serving(folder))
        return store->length(store->find(folder, name)).has_value();
    std::error_code ec;
    // findInFolder returns a path even when nothing matched, so existence has to be asked
    // separately.
    return fs::exists(findInFolder(folder, name), ec);
}

bool isBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Read as unsigned, since with a signed char the bytes of UTF-8 letters would be negative and
    // fall under the control character test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::optional<fs::path> joinBareName(const fs::path& folder, const std::string& name) {
    if (!isBareFileName(name)) return std::nullopt;
    return findInFolder(folder, name);
}

std::string recordTextFileName(const std::string& recordText) { return cp1252ToUtf8(recordText); }

std::string recordTextOfFileName(const std::string& onDisk) {
    // A name that is not valid UTF-8 is taken as raw record bytes. "é" stored as C3 A9 becomes the
    // single byte E9, while a name ending in a lone E9 comes back as it is.
    return isUtf8(onDisk) ? utf8ToCp1252(onDisk) : onDisk;
}

std::optional<fs::path> joinRecordName(const fs::path& folder, const std::string& recordText) {
    const std::string name = recordTextFileName(recordText);
    if (!isBareFileName(name)) return std::nullopt;
    const fs::path current = findInFolder(folder, name);
    // When conversion changed nothing, as with plain ASCII, there is no second spelling to look
    // for.
    if (name == recordText || existsInFolder(folder, name)) return current;
    if (existsInFolder(folder, recordText)) return findInFolder(folder, recordText);
    return current;
}

std::optional<fs::path> unusedRecordName(const fs::path& folder, const std::string& stem,
                                         const std::string& extension) {
    for (int n = 1;; ++n) {
        const std::string name = stem + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + extension;
        // Going through joinRecordName makes a name in another letter case or in the raw spelling
        // count as taken. Nothing is created here, so asking again before the file is made gives
        // the same path.
        const auto path = joinRecordName(folder, name);
        if (!path) return std::nullopt;
        std::error_code ec;
        if (!fs::exists(*path, ec)) return path;
    }
}

// Here a backslash is an ordinary character in a name, so "a\b.txt" would be one file name until
// it becomes "a/b.txt".
std::string fromStoredPath(const std::string& stored) {
    std::string out = stored;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

bool ensureFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    // Asks again instead of using the result of create_directories, which is false when the folder
    // already existed, for instance because another process had just made it.
    return fs::is_directory(folder, ec);
}

fs::path OutputFolderFor(const fs::path& folder) {
    if (FolderAcceptsWrites(folder)) return folder;
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    // One folder per folder read from, named after it, so two leagues' reports never meet.
    std::string name = folder.filename().string();
    // A path with a trailing slash has an empty last part: "/a/league/" takes its name from the
    // parent path, "/a/league".
    if (name.empty()) name = folder.parent_path().filename().string();
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(folder.lexically_normal().string()));
    // The user id keeps users who share one temporary folder apart, and the hash of the whole path
    // separates folders that have the same last name.
    const fs::path out =
        temp / ("pelvane-hockey-" + std::to_string(::getuid())) / (name + "-" + std::string(hash));
    ensureFolder(out);
    return out;
}

bool FolderAcceptsWrites(const fs::path& folder) {
    std::error_code ec;
    // A missing folder answers true, so OutputFolderFor hands it back unchanged. For an existing
    // one, write permission allows making entries and execute permission allows reaching them.
    if (!fs::is_directory(folder, ec)) return true;
    // The system's own answer for this user, read-only media included.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string NotAPlainFile(const fs::path& file) {
    struct stat st {};
    // lstat describes the link itself; stat would follow it and report the target as a regular
    // file.
    if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISLNK(st.st_mode)) return "is a link to another file, and no file is written through a link";
    if (S_ISDIR(st.st_mode)) return "is a folder, not a file: " + std::generic_category().message(EISDIR);
    return "is not a regular file";
}

}  // namespace platform

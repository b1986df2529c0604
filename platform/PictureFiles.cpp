/*
 * Judges file names by their ending and turns a name taken from a record into the path of a
 * picture file. PictureKindOf maps an ending to a kind, and IsPictureName adjusts that answer to
 * the caller's JPEG rule. UsablePhotoName and FindPhotoFile trim the record text, then build on
 * IsPictureName. No state is kept between calls.
 */
#include "platform/PictureFiles.h"

#include <system_error>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

namespace {

// True when the name ends in `ending` (given in lower case), letters compared in any case.
bool endsWithLower(std::string_view name, std::string_view ending) {
    // Without this guard the subtraction below would wrap around for a name shorter than the
    // ending.
    if (name.size() < ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i]) return false;
    }
    return true;
}

}  // namespace

PictureKind PictureKindOf(std::string_view fileName) {
    if (endsWithLower(fileName, ".bmp")) return PictureKind::Bitmap;
    if (endsWithLower(fileName, ".jpg") || endsWithLower(fileName, ".jpeg")) return PictureKind::Jpeg;
    if (endsWithLower(fileName, ".gif")) return PictureKind::Gif;
    if (endsWithLower(fileName, ".wmf")) return PictureKind::Metafile;
    return PictureKind::None;
}

bool IsPictureName(std::string_view fileName, PictureKinds accepted) {
    const PictureKind kind = PictureKindOf(fileName);
    // Both spellings already have the kind Jpeg here, so "a.jpeg" has to be turned down by its
    // ending while "a.JPG" passes.
    if (kind == PictureKind::Jpeg && accepted.jpegEndings() == JpegEndings::JpgOnly)
        return accepted.has(kind) && !endsWithLower(fileName, ".jpeg");
    // "teamjpeg" has no dot and so no kind, yet it counts as a JPEG under this rule.
    if (kind == PictureKind::None && accepted.jpegEndings() == JpegEndings::LastFour)
        return accepted.has(PictureKind::Jpeg) && endsWithLower(fileName, "jpeg");
    return accepted.has(kind);
}

bool UsablePhotoName(const std::string& rawField) {
    const std::string name = TrimSpaces(rawField);
    // The leading blank is looked for in the raw field, since the trimmed name no longer shows it.
    // The length test also makes name.front() below valid.
    if (!IsPictureName(name, kAllPictures) || rawField.empty() || rawField.front() == ' ' || name.size() < 6)
        return false;
    const char first = name.front();
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || (first >= '1' && first <= '9')))
        return false;
    return isBareFileName(name) && name.find("..") == std::string::npos;
}

std::optional<std::filesystem::path> FindPhotoFile(const std::filesystem::path& folder,
                                                   const std::string& recordName, PhotoFileRule rule) {
    const std::string name = TrimSpaces(recordName);
    if (name.size() < rule.minNameLength || !IsPictureName(name, rule.kinds) || !isBareFileName(name))
        return std::nullopt;
    // The name is record text: the file is on disk under its UTF-8 spelling (or an older raw one).
    const std::optional<std::filesystem::path> joined = joinRecordName(folder, name);
    if (!joined) return std::nullopt;
    const std::filesystem::path& path = *joined;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file sets ec. With the default rule 10 bytes give nothing and 11 pass.
    if (ec || size < rule.minBytes) return std::nullopt;
    return path;
}

}  // namespace platform

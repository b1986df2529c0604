#pragma once
// Picture files named by the league's records: which kind of picture a file name's ending names,
// whether a caller takes that kind, and finding such a file in its folder. A name from a record
// is only ever a bare file name inside its folder; looking never opens (or creates) a file: the
// size comes from the folder entry.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PictureKind : std::uint8_t { None = 0, Bitmap = 1, Jpeg = 2, Gif = 4, Metafile = 8 };

// How a JPEG's ending may be written for a caller.
enum class JpegEndings : std::uint8_t {
    JpgOrJpeg,  // ".jpg" or ".jpeg"
    JpgOnly,    // ".jpg" only: a ".jpeg" name is not taken
    LastFour,   // ".jpg", or last four letters "jpeg" with or without a dot before them (the
                // older record screens test only the last four characters)
};

// The kind a file name's ending names, letters in any case: ".bmp", ".jpg" or ".jpeg", ".gif",
// ".wmf"; None for any other ending.
PictureKind PictureKindOf(std::string_view fileName);

// The set of picture kinds a caller takes.
class PictureKinds {
public:
    constexpr PictureKinds(std::initializer_list<PictureKind> kinds,
                           JpegEndings jpeg = JpegEndings::JpgOrJpeg)
        : jpeg_(jpeg) {
        for (PictureKind k : kinds) bits_ = static_cast<std::uint8_t>(bits_ | static_cast<std::uint8_t>(k));
    }
    constexpr bool has(PictureKind kind) const {
        return kind != PictureKind::None && (bits_ & static_cast<std::uint8_t>(kind)) != 0;
    }
    constexpr JpegEndings jpegEndings() const { return jpeg_; }

private:
    std::uint8_t bits_ = 0;
    JpegEndings jpeg_;
};

// Logos and player photos as most screens take them: bitmap, JPEG or GIF, on the last four
// characters.
inline constexpr PictureKinds kRecordPictures{{PictureKind::Bitmap, PictureKind::Jpeg, PictureKind::Gif},
                                              JpegEndings::LastFour};
// Every kind the picture loader reads.
inline constexpr PictureKinds kAllPictures{
    {PictureKind::Bitmap, PictureKind::Jpeg, PictureKind::Gif, PictureKind::Metafile}};

// True when the name's ending is one of the kinds the caller takes (no trimming).
bool IsPictureName(std::string_view fileName, PictureKinds accepted);

struct PhotoFileRule {
    std::uintmax_t minBytes = 11;          // shorter files are no picture
    std::size_t minNameLength = 0;         // after trimming
    PictureKinds kinds = kRecordPictures;  // the endings taken
};

// A stored photo name of usable form: a picture ending, no leading blank, at least six
// characters, a letter or a digit 1-9 first, and a bare name with no folder in it.
bool UsablePhotoName(const std::string& rawField);

// The photo's path when the trimmed name passes the rule, is a bare file name and the file is in
// the folder (matched in any case); a name with a path part, a missing file or one too short
// gives nothing.
std::optional<std::filesystem::path> FindPhotoFile(const std::filesystem::path& folder,
                                                   const std::string& recordName, PhotoFileRule rule = {});

}  // namespace platform

/*
 * Checks that picture files are recognised by the ending of their names and then found in a
 * folder. The first test runs one table of names through the kind lookup and four sets of accepted
 * kinds, so a row shows where the sets disagree. The second fills a temporary folder with files of
 * chosen lengths, then looks names up under a strict rule, the default rule and a wider set of
 * kinds, and last with accented names.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/PictureFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::IsPictureName;
using platform::JpegEndings;
using platform::PictureKind;
using platform::PictureKinds;

void writeFile(const std::filesystem::path& path, std::size_t bytes) {
    // The stream is a temporary, closed at the end of this statement, so the full length is on
    // disk before a lookup measures it.
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

TEST(PictureFiles, KindsByEndingAndTheSetsCallersTake) {
    const PictureKinds bmpJpeg{{PictureKind::Bitmap, PictureKind::Jpeg}};
    // JpgOnly narrows the endings, not the kind: Crest.JpEg is still of kind Jpeg, yet this set
    // refuses it while bmpJpeg takes it.
    const PictureKinds jpgOnly{{PictureKind::Jpeg, PictureKind::Gif}, JpegEndings::JpgOnly};
    const struct {
        const char* name;
        PictureKind kind;
        // The record column can't be derived from kind: crestjpeg has kind None but is accepted,
        // and crest.WMF has a kind but is refused.
        bool record, all, bmpJpeg, jpgOnly;
    } cases[] = {
        {"crest.bmp", PictureKind::Bitmap, true, true, true, false},
        {"CREST.JPG", PictureKind::Jpeg, true, true, true, true},
        {"Crest.JpEg", PictureKind::Jpeg, true, true, true, false},
        {"crest.gif", PictureKind::Gif, true, true, false, true},
        {"crest.WMF", PictureKind::Metafile, false, true, false, false},
        {"crestjpeg", PictureKind::None, true, false, false, false},  // only on the last four
        {"crest.png", PictureKind::None, false, false, false, false},
        {"crest.jpg ", PictureKind::None, false, false, false, false},  // not trimmed here
        {"bmp", PictureKind::None, false, false, false, false},
        {"", PictureKind::None, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::PictureKindOf(c.name), c.kind) << c.name;
        EXPECT_EQ(IsPictureName(c.name, platform::kRecordPictures), c.record) << c.name;
        EXPECT_EQ(IsPictureName(c.name, platform::kAllPictures), c.all) << c.name;
        EXPECT_EQ(IsPictureName(c.name, bmpJpeg), c.bmpJpeg) << c.name;
        EXPECT_EQ(IsPictureName(c.name, jpgOnly), c.jpgOnly) << c.name;
    }
}

TEST(PictureFiles, FindsBareNamesOfPictureTypeLongEnoughInTheFolder) {
    pelvane::test::TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "sub");
    writeFile(tmp.path() / "abcdef.jpg", 20);
    // One byte under the minimum of 20 that abcdef.jpg just meets, so the pair pins the limit as
    // inclusive.
    writeFile(tmp.path() / "short1.gif", 19);
    writeFile(tmp.path() / "a.bmp", 40);
    // Long enough in bytes and name, so only the path part can cause its refusal.
    writeFile(tmp.path() / "sub" / "inner1.jpg", 40);
    writeFile(tmp.path() / "Face01.png", 40);
    writeFile(tmp.path() / "Face02.wmf", 40);
    // At least 20 bytes, and at least 6 characters of name with the ending counted.
    const platform::PhotoFileRule rule{20, 6};
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"abcdef.jpg", true},       {"  ABCDEF.JPG  ", true},  // trimmed, matched in any case
        {"short1.gif", false},                                 // 19 bytes
        {"a.bmp", false},                                      // a name of 5 characters
        {"sub/inner1.jpg", false},  {"../abcdef.jpg", false},
        {"sub\\inner1.jpg", false},                         // path parts
        {"Face01.png", false},      {"Face02.wmf", false},  // not a kind taken
        {"absent.jpg", false},      {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::FindPhotoFile(tmp.path(), c.name, rule).has_value(), c.found) << c.name;
    // The defaults: more than ten bytes, any length of name; a wider set of kinds when asked.
    EXPECT_TRUE(platform::FindPhotoFile(tmp.path(), "a.bmp").has_value());
    // Same limits as rule, so the wider set alone turns the refusal above into a find.
    EXPECT_TRUE(platform::FindPhotoFile(tmp.path(), "Face02.wmf", {20, 6, platform::kAllPictures}));
    // A name from a record is Windows-1252; the file is on disk under its UTF-8 spelling, or
    // under the raw bytes an older version wrote.
    writeFile(tmp.path() / "\u00C5ldervoss, N\u00F8rd.jpg", 40);
    writeFile(tmp.path() / "Zo\xEB.jpg", 40);
    EXPECT_EQ(platform::FindPhotoFile(tmp.path(), "\xC5ldervoss, N\xF8rd.jpg  ", rule),
              tmp.path() / "\u00C5ldervoss, N\u00F8rd.jpg");
    // No UTF-8 spelling of this name exists here, so the lookup must fall back to the raw bytes.
    EXPECT_EQ(platform::FindPhotoFile(tmp.path(), "Zo\xEB.jpg", rule), tmp.path() / "Zo\xEB.jpg");
}

}  // namespace

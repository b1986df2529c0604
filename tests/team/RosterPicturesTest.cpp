// Which picture files the roster screen takes for names from the league's records.
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"
#include "team/roster/RosterPictures.h"

namespace {

void writeFile(const std::filesystem::path& path, std::size_t bytes) {
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

TEST(RosterPictures, EndingsLengthsAndBareNamesOnly) {
    pelvane::test::TempFolder tmp;
    const auto media = tmp.path() / "TeamLogos";
    std::filesystem::create_directories(media);
    writeFile(media / "club.jpg", 11);
    writeFile(media / "tiny.jpg", 10);
    writeFile(media / "club.png", 500);
    writeFile(media / "clubjpeg", 500);
    writeFile(media / "coach.gif", 50);
    writeFile(media / "short.gif", 49);
    writeFile(media / "a.gif", 500);
    writeFile(tmp.path() / "outside.jpg", 500);
    writeFile(media / "photo.jpg", 50);
    writeFile(media / "photo2.jpg", 51);
    EXPECT_TRUE(team::LogoFile(media, "club.jpg   "));
    EXPECT_TRUE(team::LogoFile(media, "CLUB.JPG"));  // looked up without regard to case
    EXPECT_FALSE(team::LogoFile(media, "tiny.jpg"));
    EXPECT_FALSE(team::LogoFile(media, "club.png"));
    EXPECT_TRUE(team::LogoFile(media, "clubjpeg"));
    EXPECT_TRUE(team::TeamPictureFile(media, "coach.gif"));
    EXPECT_FALSE(team::TeamPictureFile(media, "short.gif"));
    EXPECT_FALSE(team::TeamPictureFile(media, "a.gif"));  // names of 5 characters are not tried
    EXPECT_FALSE(team::PlayerPhotoFile(media, "photo.jpg"));
    EXPECT_TRUE(team::PlayerPhotoFile(media, "photo2.jpg"));
    // A name from the records never leaves its media folder.
    for (const char* name : {"../outside.jpg", "..\\outside.jpg", "sub/club.jpg", "/etc/club.jpg"}) {
        EXPECT_FALSE(team::LogoFile(media, name)) << name;
        EXPECT_FALSE(team::TeamPictureFile(media, name)) << name;
    }
}

}  // namespace

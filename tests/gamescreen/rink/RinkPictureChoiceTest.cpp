#include <gtest/gtest.h>

#include "gamescreen/rink/RinkPictureChoice.h"

namespace {

TEST(RinkPictureChoice, HomeTeamPictureByOrientationNameAndKind) {
    struct Case {
        const char *horizontal, *vertical;
        int orientation;
        const char* picture;  // "" for the stock rink
    };
    const Case cases[] = {
        {"Gardens.jpg  ", "", 0, "Gardens.jpg"},
        {"Gardens.JPEG", "", 0, "Gardens.JPEG"},
        {"Gardens.bmp", "Tall.jpg", 1, "Tall.jpg"},
        {"", "Tall.jpg", 0, ""},  // only the orientation's own name counts
        {"Gardens.png", "", 0, ""},
        {"Gardens.gif", "", 0, ""},
        {"a.jpg", "", 0, ""},   // too short to be a picture of its own
        {"ab.jpg", "", 0, ""},  // six characters are still too few
        {"abc.BMP", "", 0, "abc.BMP"},
        {"../../etc.jpg", "", 0, ""},
    };
    for (const Case& c : cases) {
        core::TeamRecord home;
        home.HorizontalIceFile = c.horizontal;
        home.VerticalIceFile = c.vertical;
        const auto path = gamescreen::HomeRinkPicture(home, c.orientation, "/rinks");
        if (*c.picture == 0) {
            EXPECT_FALSE(path.has_value()) << c.horizontal << "|" << c.vertical;
        } else {
            ASSERT_TRUE(path.has_value()) << c.horizontal;
            EXPECT_EQ(*path, std::filesystem::path("/rinks") / c.picture);
        }
    }
}

}  // namespace

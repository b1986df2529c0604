// The shooter's picture in the shootout and penalty-shot play-call boxes: which photo names and
// files count, when the penalty-shot box takes the picture, and the photo's proportions.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "gamescreen/panels/ShootoutPanel.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ShootoutPictures, PhotoNamesSizesAndThePenaltyShotCopy) {
    pelvane::test::TempFolder folder;
    auto write = [&](const char* name, std::size_t bytes) {
        std::ofstream(folder.path() / name, std::ios::binary) << std::string(bytes, 'x');
    };
    write("shooter.jpg", 400);
    write("lower.jpeg", 400);
    write("upper.BMP", 400);
    write("tiny.jpg", 10);
    write("eleven.jpg", 11);
    write("moving.gif", 400);
    struct Case {
        const char* name;
        bool photo, copies;
    };
    const Case cases[] = {
        {"shooter.jpg", true, true},   {"lower.jpeg", true, true}, {"upper.BMP", true, true},
        {"tiny.jpg", false, true},     {"eleven.jpg", true, true}, {"moving.gif", false, false},
        {"missing.jpg", false, false}, {"", false, false},
    };
    auto game = std::make_unique<engine::Game>();
    engine::Game& g = *game;
    g.flow.PuckSide = 2;
    g.ice.ActingSlot = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.flow.PlaySituation = engine::Word::PenaltyShot;
        g.Sides.SidePlayers[2][4].PhotoName = c.name;
        const gamescreen::ShootoutPictures p = gamescreen::ShootoutShooterPicture(g, 1.25, folder.path());
        EXPECT_TRUE(p.shown);
        EXPECT_EQ(p.photo, c.photo);
        EXPECT_EQ(p.penaltyShotCopies, c.copies);
        EXPECT_DOUBLE_EQ(p.widthPerHeight, c.photo ? 0.8 : 1.0);
        if (c.photo) {
            EXPECT_EQ(p.file.filename(), c.name);
        }
    }
    // No shooter: the team's image alone; another situation or fast mode: nothing at all.
    g.ice.ActingSlot = 0;
    EXPECT_FALSE(gamescreen::ShootoutShooterPicture(g, 1.25, folder.path()).penaltyShotCopies);
    g.flow.PlaySituation = engine::Word::OffenseZone;
    EXPECT_FALSE(gamescreen::ShootoutShooterPicture(g, 1.25, folder.path()).shown);
    g.flow.PlaySituation = engine::Word::Shootout;
    g.modes.FastMode = true;
    EXPECT_FALSE(gamescreen::ShootoutShooterPicture(g, 1.25, folder.path()).shown);
}

}  // namespace

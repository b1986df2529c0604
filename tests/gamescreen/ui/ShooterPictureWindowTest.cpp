// The picture of the shooter's panel on the rink, offscreen: his photo when there is one, else
// the generic face when the preference asks for it, else his team's logo, square.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/WindowPictures.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace shooter_picture_window_test {

namespace {

using engine::Word;
using gamescreen::ui::GameWindow;

struct ShooterWindow {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::SetupRecord setup;
    std::filesystem::path photos = s.tmp.path() / "photos";
    std::filesystem::path logos = s.tmp.path() / "logos";
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, photos, s.tmp.path()}};
    int shooter = 0;

    ShooterWindow() {
        std::filesystem::create_directories(photos);
        std::filesystem::create_directories(logos);
        w.logoFolder = logos;
        w.resize(1300, 850);
        w.show();
        engine::Game& g = *s.game;
        g.flow.PlaySituation = Word::OffenseShooter;
        g.flow.PuckSide = 1;
        shooter = s.slotAt(1, 1);
        g.ice.ActingSlot = shooter;
        // Record text: the names as the league's files hold them.
        player().FirstName = "Zo\xEB";
        player().LastName = "<b>Al Nord\xE9 & <i>";
        // The visitor's logo: a picture 40 wide and 20 high, all blue.
        core::TeamRecord& team = s.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[1])];
        team.LogoFile = "visitor.bmp";
        write(logos / "visitor.bmp", 40, 20, Qt::blue);
    }
    core::PlayerRecord& player() { return s.game->Sides.SidePlayers[1][static_cast<std::size_t>(shooter)]; }
    static void write(const std::filesystem::path& file, int width, int height, QColor colour) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(QString::fromStdString(file.string()), "BMP"));
    }
    QImage shown() const { return w.PlayerShootImage->pixmap().toImage(); }
};

TEST(ShooterPictureWindow, PhotoGenericFaceOrTheTeamsLogo) {
    struct Case {
        const char* photoName;
        bool writePhoto;
        int genericPhotos;
        QColor centre;  // the picture's middle: red the photo, blue the logo; invalid the generic face
        bool portrait;  // narrower than high, as a photo is; else square
    };
    const Case cases[] = {
        {"tarrenby.bmp", true, 0, Qt::red, true},
        {"nophoto.bmp", false, 0, Qt::blue, false},
        {"", false, 0, Qt::blue, false},
        {"nophoto.bmp", false, 1, QColor(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photoName);
        ShooterWindow f;
        f.player().PhotoName = c.photoName;
        f.setup.GenericPhotos = static_cast<std::uint8_t>(c.genericPhotos);
        if (c.writePhoto) ShooterWindow::write(f.photos / c.photoName, 60, 90, Qt::red);
        f.w.RefreshGameScreen(*f.s.game);
        pelvane::test::SaveWindowPicture(f.w, std::string("shooter-picture-") +
                                                  (*c.photoName ? c.photoName : "none") +
                                                  (c.genericPhotos ? "-generic" : ""));
        ASSERT_TRUE(f.w.PlayerShootPicture->isVisible());
        EXPECT_EQ(f.w.PlayerShootLabel->text(), QString::fromUtf8("Zo\xC3\xAB <b>Al Nord\xC3\xA9 & <i> LW"));
        EXPECT_EQ(f.w.PlayerShootLabel->textFormat(), Qt::PlainText);
        ASSERT_TRUE(f.w.PlayerShootImage->isVisible());
        const QImage picture = f.shown();
        ASSERT_FALSE(picture.isNull());
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        if (c.centre.isValid())
            EXPECT_EQ(middle.rgb(), c.centre.rgb());
        else
            EXPECT_NE(middle.rgb(), QColor(Qt::blue).rgb());
        const QSize size = f.w.PlayerShootImage->size();
        if (c.portrait)
            EXPECT_LT(size.width(), size.height());
        else
            EXPECT_EQ(size.width(), size.height());
    }
}

}  // namespace

}  // namespace shooter_picture_window_test

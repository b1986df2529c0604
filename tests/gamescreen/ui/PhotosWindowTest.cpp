// The game window's player photos, offscreen: a photo file in the photo folder shows beside
// the right marker and in the rink's border; a missing file or a name with a path part shows
// nothing and raises no message. With PELVANE_WINDOW_SHOTS set the window is saved to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <fstream>

#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/WindowPictures.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace photos_window_test {

namespace {

using engine::Word;
using gamescreen::ui::GameWindow;

struct Window {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::SetupRecord setup;
    std::filesystem::path photos = s.tmp.path() / "photos";
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, photos, s.tmp.path()}};

    Window() {
        std::filesystem::create_directories(photos);
        setup.GoaliePhotos = {1, 1};
        setup.SkaterPhotoChoice = {1, 1};
        setup.PhotoSize = {2, 2};
        setup.BorderPhotos = 1;
        w.resize(2400, 800);  // wide enough for a margin beside the rink
        w.show();
        // Every player on the ice names a photo that is not there.
        for (std::size_t side = 1; side <= 2; ++side)
            for (std::size_t p = 1; p <= 6; ++p) player(side, p).PhotoName = "nophoto.bmp";
    }
    core::PlayerRecord& player(std::size_t side, std::size_t pos) {
        engine::Game& g = *s.game;
        return g.Sides.SidePlayers[side][static_cast<std::size_t>(g.ice.OnIceSlots[side][pos])];
    }
    void writePhoto(const std::string& name, QColor colour) {
        QImage img(60, 90, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(QString::fromStdString((photos / name).string()), "BMP"));
    }
    void centreFaceoff() {
        engine::Game& g = *s.game;
        g.flow.PlaySituation = Word::FaceoffCenter1;
        g.flow.PuckSide = 2;
        g.flow.PlayNumber += 1;
        w.RefreshGameScreen(g);
    }
};

TEST(GameWindowPhotos, APhotoFileShowsForItsPlayerOnlyAndNeverFromAnotherFolder) {
    Window f;
    f.writePhoto("Tarrenby.bmp", Qt::red);
    f.player(1, 2).PhotoName = "Tarrenby.bmp";            // the visitor's centre: marker 2
    f.player(2, 4).PhotoName = "../photos/Tarrenby.bmp";  // a path part: refused though it reaches the file
    f.player(2, 6).PhotoName = "Missing1.bmp";
    f.centreFaceoff();
    pelvane::test::SaveWindowPicture(f.w, "window-player-photos");

    ASSERT_TRUE(f.w.IcePicture->model().label(2).Visible);
    QLabel* photo = f.w.OlabImage[2];
    ASSERT_TRUE(photo->isVisible());
    const QImage shown = photo->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    EXPECT_TRUE(photo->toolTip().startsWith(" C "));
    // The photo sits beside its marker on the rink, left of the visitor's label.
    const auto& label = f.w.IcePicture->model().label(2);
    EXPECT_LT(photo->x(), f.w.IcePicture->iceRect().left() + label.Left / gamescreen::kTwipsPerPixel);
    EXPECT_TRUE(f.w.HorOlabImage[2]->isVisible());
    EXPECT_LT(f.w.HorOlabImage[2]->geometry().right(), f.w.IcePicture->iceRect().left());
    EXPECT_GE(f.w.HorOlabImage[2]->geometry().left(), 0);
    EXPECT_GT(f.w.HorOlabImage[2]->width(), 20);

    for (int m = 1; m <= 12; ++m) {
        if (m == 2) continue;
        EXPECT_FALSE(f.w.OlabImage[static_cast<std::size_t>(m)]->isVisible()) << m;
        EXPECT_FALSE(f.w.HorOlabImage[static_cast<std::size_t>(m)]->isVisible()) << m;
    }
    EXPECT_TRUE(f.dialogs.shown.empty());

    // A shot's scene moves the markers away from the places the photos were laid out for: the
    // shooter's photo is laid out again beside him, every other skater's leaves the rink until the
    // next refresh.
    {
        gamescreen::ShotLog shots;
        shots.VideoLines[1] = 1;
        shots.Sides[1] = 1;
        shots.ShooterSlots[1] = f.s.game->ice.OnIceSlots[1][2];
        shots.Results[1] = Word::Save;
        shots.Situations[1] = Word::OffenseZone;
        shots.Calls[1] = Word::Shoot;
        shots.Ranges[1] = 3;
        f.s.game->modes.ZoomTarget = Word::None;
        f.s.game->flow.PuckSide = 1;
        f.s.game->marks.PlayStartSides = {1, 2};
        f.s.game->marks.PreviousOnIce = f.s.game->ice.OnIceSlots;  // the play began with these on
        f.s.game->resolution.StartSituation = Word::OffenseZone;
        f.player(1, 4).PhotoName = "Tarrenby.bmp";  // on the ice with the shooter, but he did not shoot
        core::Dice dice(5);
        f.w.PlayerShootPicture->show();  // the shooter's panel of the call before, over the rink
        ASSERT_EQ(f.w.DrawShotVideoScene(*f.s.game, shots, 1, dice), 1);
        EXPECT_FALSE(f.w.PlayerShootPicture->isVisible());
        QLabel* shooter = f.w.OlabImage[2];
        ASSERT_TRUE(shooter->isVisible());
        EXPECT_EQ(shooter->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
        // Left of the visitor's label as the scene placed it.
        const QRect ice = f.w.IcePicture->iceRect().toRect();
        const auto& scene = f.w.IcePicture->model().label(2);
        EXPECT_NEAR(shooter->geometry().right() + 1, ice.left() + scene.Left / gamescreen::kTwipsPerPixel, 2);
        EXPECT_FALSE(f.w.OlabImage[4]->isVisible());
        pelvane::test::SaveWindowPicture(f.w, "window-shot-scene-photos");
        f.player(1, 4).PhotoName = "nophoto.bmp";
        EXPECT_FALSE(f.w.ClickToShootShown());
        core::Dice flightDice(6);
        f.w.FlyShotVideo(*f.s.game, flightDice, nullptr, nullptr);
        f.centreFaceoff();
        EXPECT_TRUE(f.w.OlabImage[2]->isVisible());
    }

    // With the generic fallback the players without a photo get the generic picture instead.
    f.setup.GenericPhotos = 1;
    f.centreFaceoff();
    for (int m : {10, 12}) {
        EXPECT_TRUE(f.w.OlabImage[static_cast<std::size_t>(m)]->isVisible()) << m;
        EXPECT_EQ(f.w.photos().onIce[static_cast<std::size_t>(m)].picture, gamescreen::PhotoPicture::Generic);
    }
    // A file that has a photo's name but is no picture falls back too, rather than show empty.
    std::ofstream(f.photos / "Broken.bmp") << std::string(64, 'x');
    f.player(1, 2).PhotoName = "Broken.bmp";
    f.centreFaceoff();
    EXPECT_TRUE(f.w.OlabImage[2]->isVisible());
    EXPECT_NE(f.w.OlabImage[2]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

    // Fast mode draws nothing new.
    f.s.game->modes.FastMode = true;
    f.player(1, 2).PhotoName = "Tarrenby.bmp";
    f.centreFaceoff();
    EXPECT_EQ(f.w.photos().onIce[2].file.filename(), "Broken.bmp");
}

// While the shot prompt waits the markers stand in the shot's scene: no photo shows, not even
// after a refresh, so none is left over a marker that moved; once answered the photos return.
TEST(GameWindowPhotos, NoPhotoShowsWhileTheShotPromptWaits) {
    Window f;
    f.setup.GenericPhotos = 1;
    f.centreFaceoff();
    auto shownCount = [&f] {
        int n = 0;
        for (std::size_t m = 1; m <= 12; ++m) n += f.w.OlabImage[m]->isVisible() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(shownCount(), 12);
    f.w.ShowClickToShoot();
    EXPECT_EQ(shownCount(), 0);
    // Nor does a layout that only moves the photos after their markers bring them back.
    for (std::size_t m = 1; m <= 12; ++m) EXPECT_FALSE(f.w.photos().onIce[m].visible) << m;
    f.centreFaceoff();
    EXPECT_EQ(shownCount(), 0);
    f.w.HideClickToShoot();
    f.centreFaceoff();
    EXPECT_EQ(shownCount(), 12);
}

// The faceoff draw moves the takers away from the places their photos were laid out for: the
// skaters' photos leave the rink for the draw, the goalies' stay by their nets.
TEST(GameWindowPhotos, AFaceoffDrawHidesTheSkatersPhotosAndKeepsTheGoalies) {
    Window f;
    f.setup.GenericPhotos = 1;
    f.centreFaceoff();
    for (std::size_t m = 1; m <= 12; ++m) ASSERT_TRUE(f.w.OlabImage[m]->isVisible()) << m;
    f.w.IcePicture->setVideoSleeps(false);
    gamescreen::PlayPresentation play;
    play.scenes.drawSteps = 1;
    play.scenes.drawTakers = {0, 2, 2};
    gamescreen::PresentedLine line;
    line.drawWinner = 2;
    core::Dice dice(3);
    f.w.PlayLineScenes(*f.s.game, play, line, gamescreen::LineSceneMoment::AfterLine, dice, nullptr);
    for (std::size_t m = 1; m <= 12; ++m) {
        const bool goalie = m == 6 || m == 12;
        EXPECT_EQ(f.w.OlabImage[m]->isVisible(), goalie) << m;
    }
    // The next refresh lays them out again.
    f.centreFaceoff();
    for (std::size_t m = 1; m <= 12; ++m) EXPECT_TRUE(f.w.OlabImage[m]->isVisible()) << m;
}

TEST(GameWindowPhotos, WithUniformsPreferredASidesHeldUniformStandsInForItsPhotos) {
    Window f;
    const std::filesystem::path uniforms = f.s.tmp.path() / "uniforms";
    std::filesystem::create_directories(uniforms);
    f.w.uniformFolder = uniforms;
    f.writePhoto("Tarrenby.bmp", Qt::red);
    f.player(1, 2).PhotoName = "Tarrenby.bmp";
    QImage uniform(60, 90, QImage::Format_RGB32);
    uniform.fill(Qt::blue);
    ASSERT_TRUE(uniform.save(QString::fromStdString((uniforms / "Road.bmp").string()), "BMP"));
    f.s.team(1).UniformFiles[0] = "Road.bmp";
    f.s.team(2).UniformFiles[1] = "Gone.bmp";  // named but not there: the home holder stays hidden
    f.setup.UniformInsteadOfPhoto = 1;
    f.centreFaceoff();
    ASSERT_TRUE(f.w.HiddenUniformImage[1]->isVisible());
    EXPECT_FALSE(f.w.HiddenUniformImage[2]->isVisible());
    EXPECT_EQ(f.w.HiddenUniformImage[1]->width(), 27);  // 40 high at the league's 1.5 ratio
    ASSERT_TRUE(f.w.OlabImage[2]->isVisible());
    const QImage shown = f.w.OlabImage[2]->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::blue));

    // The preference off: the player's own photo again, the holder still loaded.
    f.setup.UniformInsteadOfPhoto = 0;
    f.centreFaceoff();
    EXPECT_EQ(f.w.OlabImage[2]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

    // The vertical rink keeps the holder out of sight yet serving the photos.
    f.setup.UniformInsteadOfPhoto = 1;
    f.setup.ScreenLayout = 1;
    f.centreFaceoff();
    EXPECT_FALSE(f.w.HiddenUniformImage[1]->isVisible());
    int photosShown = 0;
    for (std::size_t m = 1; m <= 6; ++m) {
        if (!f.w.photos().onIce[m].visible) continue;
        ++photosShown;
        EXPECT_EQ(f.w.photos().onIce[m].picture, gamescreen::PhotoPicture::Uniform) << m;
    }
    EXPECT_GT(photosShown, 0);
}

}  // namespace

}  // namespace photos_window_test

// The rink painted on a prepared sample-league game, in both orientations. With
// PELVANE_RINK_SHOTS set to a folder the scenes are also saved there as pictures to look at.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <utility>
#include <vector>

#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "gamescreen/ui/RinkView.h"
#include "gamescreen/video/ShotLog.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using engine::Word;

struct Scene {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::DisplayTemplateSet templates;
    gamescreen::ui::RinkView view;
    gamescreen::RinkModel model;

    explicit Scene(int orientation) {
        core::LoadDisplayTemplates(templates, s.tmp.path(), s.tmp.path() / "none");
        view.resize(orientation == 1 ? QSize(280, 660) : QSize(660, 280));
        model.settings.RinkOrientation = orientation;
        view.setOrientation(orientation);
        model.settings.SkaterMoveSpeed = 0;  // no glide: the picture shows the places at once
        gamescreen::SizeRinkModel(model, view.widthTwips(), view.heightTwips());
        view.show();
    }
    void draw(Word situation, int puckSide) {
        engine::Game& g = *s.game;
        g.flow.PlaySituation = situation;
        g.flow.PuckSide = puckSide;
        g.flow.DefendingSide = 3 - puckSide;
        ++g.flow.PlayNumber;
        gamescreen::RefreshRink(model, {g, &s.league, {}}, templates, s.dice);
        view.setModel(model);
    }
    QImage picture() { return view.grab().toImage(); }
    QColor at(double leftTwips, double topTwips) {
        const QImage img = picture();
        const QPointF ice = view.iceRect().topLeft();
        return img.pixelColor(static_cast<int>(ice.x() + leftTwips / gamescreen::kTwipsPerPixel),
                              static_cast<int>(ice.y() + topTwips / gamescreen::kTwipsPerPixel));
    }
    void save(const char* name) {
        if (const char* dir = std::getenv("PELVANE_RINK_SHOTS"))
            picture().save(QString(dir) + "/" + name + ".png");
    }
};

QColor shown(std::int32_t stored) {
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

TEST(RinkView, PaintsEachMarkerInItsTeamColoursInBothOrientations) {
    for (int orientation : {0, 1}) {
        Scene f(orientation);
        f.draw(Word::FaceoffCenter1, 1);
        f.save(orientation == 0 ? "horizontal-faceoff" : "vertical-faceoff");
        const auto& m = f.view.model();
        const core::TeamRecord& visitor = f.s.team(1);
        const core::TeamRecord& home = f.s.team(2);
        // Inside a shape, beside its caption: the team's fill.
        for (int k : {4, 10}) {
            const auto& shape = m.shape(k);
            ASSERT_TRUE(shape.Visible) << orientation << " " << k;
            const QColor fill = f.at(shape.Left + shape.Width * 0.5, shape.Top + shape.Height * 0.12);
            EXPECT_EQ(fill, shown(k <= 6 ? visitor.RoadBackColor : home.HomeBackColor))
                << orientation << " marker " << k;
        }
        // Every shown skater stands on the picture (the vertical view puts a goalie it does not
        // place far below it).
        for (int k = 1; k <= 12; ++k) {
            const auto& l = m.label(k);
            if (!l.Visible || k == 6 || k == 12) continue;
            EXPECT_GE(l.Left, 0) << k;
            EXPECT_LE(l.Top + l.Height, m.PictureHeight) << k;
        }
        EXPECT_TRUE(m.Puck.Visible || orientation == 1);
    }
}

TEST(RinkView, RushAndZoneScenesShowTheirMarkers) {
    for (int orientation : {0, 1}) {
        Scene f(orientation);
        f.draw(Word::FaceoffCenter1, 1);
        f.s.game->marks.RushJoiners = {0, 1, 1, 0, 0, 0, 0};
        f.draw(Word::Rush, 1);
        f.save(orientation == 0 ? "horizontal-rush" : "vertical-rush");
        const auto& rush = f.view.model();
        EXPECT_TRUE(rush.Tag.Visible);
        const int shownCount = [&] {
            int n = 0;
            for (int k = 1; k <= 12; ++k)
                if (k != 6 && k != 12) n += rush.label(k).Visible ? 1 : 0;
            return n;
        }();
        // The vertical view shows only the rushers and the defencemen back.
        EXPECT_EQ(shownCount, orientation == 1 ? 4 : 10) << orientation;
        f.draw(Word::OffenseZone, 2);
        f.save(orientation == 0 ? "horizontal-offense-zone" : "vertical-offense-zone");
        const auto& zone = f.view.model();
        EXPECT_GT(zone.ChosenDisplayTemplate, 0);
        EXPECT_TRUE(zone.HandBack);
        const QImage img = f.picture();
        const auto& l = zone.label(8);
        ASSERT_TRUE(l.Visible);
        // Side 2 attacks the left goal on the horizontal rink.
        if (orientation == 0) {
            EXPECT_LT(l.Left, zone.PictureWidth / 2);
        }
        EXPECT_FALSE(img.isNull());
    }
}

// A refresh while a drawn shot waits for its flight (a window opened and closed over the shot
// prompt) leaves the scene on the ice; once the shot has flown the rink follows its refreshes.
TEST(RinkView, AShotSceneStaysOnTheIceUntilItsShotHasFlown) {
    Scene f(0);
    f.draw(Word::OffenseZone, 1);
    engine::Game& g = *f.s.game;
    g.modes.ZoomTarget = Word::None;
    g.flow.PlayResult = Word::Save;
    gamescreen::ShotLog log;
    gamescreen::ShotFacts shot;
    shot.actingSlot = g.ice.OnIceSlots[1][2];
    shot.offenseSide = 1;
    shot.playCall = Word::Shoot;
    shot.playResult = Word::Save;
    shot.playSituation = Word::OffenseZone;
    shot.shotRange = 1;
    shot.spotCode = 4;
    shot.defenseSkatersOnIce = 4;
    ASSERT_TRUE(gamescreen::LogShotForVideo(log, shot, f.s.dice));
    f.view.setVideoSleeps(false);
    const gamescreen::VideoSettings settings{0, 0, false, false};
    f.view.drawShotScene({g, log, 1, settings, nullptr, nullptr}, f.s.dice);
    const gamescreen::RinkModel scene = f.view.model();
    gamescreen::RinkModel other = f.model;
    for (int k = 1; k <= 12; ++k) other.label(k).Left += 333;
    f.view.setModel(other);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(f.view.model().label(k).Left, scene.label(k).Left) << k;
    gamescreen::ReplayFrames frames;
    f.view.flyShot({g, log, 1, settings, nullptr, nullptr}, f.s.dice, frames);
    EXPECT_GT(frames.Count, 0);
    f.view.setModel(other);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(f.view.model().label(k).Left, other.label(k).Left) << k;
}

TEST(RinkView, ShotVideoFliesThePuckOnBothRinksAndTheReplayPutsEverythingBack) {
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        Scene f(orientation);
        f.draw(Word::OffenseZone, 1);
        engine::Game& g = *f.s.game;
        g.modes.ZoomTarget = Word::None;
        g.flow.PlayResult = Word::Goal;
        // A wrist shot by the road centre from the middle of the zone, logged on line 1.
        gamescreen::ShotLog log;
        gamescreen::ShotFacts shot;
        shot.actingSlot = g.ice.OnIceSlots[1][2];
        shot.offenseSide = 1;
        shot.playCall = Word::Shoot;
        shot.playResult = Word::Goal;
        shot.playSituation = Word::OffenseZone;
        shot.shotRange = 2;
        shot.spotCode = 4;
        shot.screenSlot = 1;
        shot.defenseSkatersOnIce = 4;
        ASSERT_TRUE(gamescreen::LogShotForVideo(log, shot, f.s.dice));
        log.ClockSeconds[1] = 65;

        // Every picture of the flight, with the frames recorded by then; the one halfway
        // through shows the puck in the air.
        std::vector<std::pair<int, QImage>> shown;
        gamescreen::ReplayFrames frames;
        QObject::connect(&f.view, &gamescreen::ui::RinkView::videoPictureShown,
                         [&] { shown.emplace_back(frames.Count, f.picture()); });
        gamescreen::ui::RinkView& view = f.view;
        view.setVideoSleeps(false);
        view.playShotVideo(g, log, 1, {0, 0, false, false}, f.s.dice, frames);
        ASSERT_GT(frames.Count, 2);
        const int pictures = static_cast<int>(shown.size());
        QImage midFlight;
        for (const auto& [count, picture] : shown)
            if (count == frames.Count / 2) midFlight = picture;
        ASSERT_FALSE(midFlight.isNull());
        EXPECT_GT(pictures, frames.Count);
        if (const char* dir = std::getenv("PELVANE_RINK_SHOTS"))
            midFlight.save(QString(dir) + (orientation == 0 ? "/horizontal-shot-midflight.png"
                                                            : "/vertical-shot-midflight.png"));
        // The puck flew from the shooter toward the net it attacks.
        const auto& after = view.model();
        EXPECT_TRUE(after.Puck.Visible);
        if (orientation == 0)
            EXPECT_GT(frames.PuckLeft[static_cast<std::size_t>(frames.Count)], frames.PuckLeft[1]);
        else
            EXPECT_GT(frames.PuckTop[static_cast<std::size_t>(frames.Count)], frames.PuckTop[1]);
        // The replay plays the frames and puts the picture back as the flight left it.
        const gamescreen::RinkModel flown = view.model();
        EXPECT_TRUE(view.replayShot(frames));
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(view.model().label(k).Left, flown.label(k).Left) << k;
        EXPECT_EQ(view.model().Puck.Left, flown.Puck.Left);
    }
}

// Names on the horizontal rink's narrow labels stand on their boxes: beside each box the picture
// is the same with the names and without them.
TEST(RinkView, NameCaptionsStayOnTheirBoxes) {
    Scene f(0);
    f.model.settings.MarkerCaptionStyle = 4;
    gamescreen::SizeRinkModel(f.model, f.view.widthTwips(), f.view.heightTwips());
    const char* names[] = {"\xC5ldervoss, N\xF8rd", "<b>Al Nord\xE9 & <i>", "Zo\xEB O'Brien, \"Jr\""};
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= 5; ++p)
            f.s.game->Sides
                .SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(f.s.slotAt(side, p))]
                .ShortName = names[(p + side) % 3];
    // A short name fits at any size: it shows the size names start at.
    f.s.game->Sides.SidePlayers[1][static_cast<std::size_t>(f.s.slotAt(1, 2))].ShortName = "Nord";
    f.draw(Word::FaceoffCenter1, 1);
    const QImage named = f.picture();
    gamescreen::RinkModel bare = f.view.model();
    for (int k = 1; k <= 12; ++k) bare.label(k).Caption.clear();
    f.view.setModel(bare);
    const QImage plain = f.picture();
    const auto& m = f.view.model();
    const QPointF ice = f.view.iceRect().topLeft();
    auto px = [&](double twips, double origin) {
        return static_cast<int>(origin + twips / gamescreen::kTwipsPerPixel);
    };
    auto onAShape = [&](int x, int y) {
        for (int j = 1; j <= 12; ++j) {
            const auto& s = m.shape(j);
            if (s.Visible && x >= px(s.Left, ice.x()) - 1 && x <= px(s.Left + s.Width, ice.x()) + 1 &&
                y >= px(s.Top, ice.y()) - 1 && y <= px(s.Top + s.Height, ice.y()) + 1)
                return true;
        }
        return false;
    };
    int looked = 0, captioned = 0;
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
        const auto& l = m.label(k);
        ASSERT_TRUE(l.Visible) << k;
        if (!f.model.label(k).Caption.empty()) ++captioned;
        for (int y = px(l.Top, ice.y()); y <= px(l.Top + l.Height, ice.y()); ++y)
            for (int x = px(l.Left - l.Width, ice.x()); x <= px(l.Left + 2 * l.Width, ice.x()); ++x) {
                if (onAShape(x, y) || !named.rect().contains(x, y)) continue;
                ++looked;
                EXPECT_EQ(named.pixelColor(x, y), plain.pixelColor(x, y))
                    << "marker " << k << " at " << x << "," << y;
            }
    }
    // "Nord" on marker 2 is drawn at seven tenths of the caption size: as wide as that font gives.
    int columns = 0;
    const auto& nord = m.label(2);
    for (int x = px(nord.Left, ice.x()); x <= px(nord.Left + nord.Width, ice.x()); ++x) {
        bool differs = false;
        for (int y = px(nord.Top, ice.y()); y <= px(nord.Top + nord.Height, ice.y()); ++y)
            differs = differs || named.pixelColor(x, y) != plain.pixelColor(x, y);
        columns += differs ? 1 : 0;
    }
    // Half way between the widths of the name at seven tenths of the size and at the whole size.
    QFont font = f.view.font();
    if (!f.model.label(2).FontName.empty())
        font.setFamily(platform::qt::fromRecordText(f.model.label(2).FontName));
    font.setBold(true);
    const double full = nord.Height / gamescreen::kTwipsPerPixel * 0.8;
    font.setPixelSize(static_cast<int>(full * 0.7));
    const double narrow = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Nord"));
    font.setPixelSize(static_cast<int>(full));
    const double wide = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Nord"));
    ASSERT_GT(wide - narrow, 4);
    EXPECT_LT(columns, (narrow + wide) / 2);
    EXPECT_GT(columns, narrow / 2);
    EXPECT_GE(captioned, 5);  // the computer's home line keeps its names to itself at a faceoff
    EXPECT_GT(looked, 1000);
}

// A caption starts at eight tenths of its label's height, a name on the horizontal rink at seven
// tenths of that, and shrinks only as far as its room needs, never below seven pixels.
TEST(RinkView, CaptionFontsStartByTheCaptionKindAndShrinkToTheirRoom) {
    pelvane::test::qtTestApp();
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    const QString name = QString::fromUtf8("<b>Al Nord\u00E9 & <i>");
    struct Case {
        bool horizontalName;
        double height, room;
        int pixels;
    };
    for (const Case& c : {Case{false, 30, 1000, 24}, Case{true, 30, 1000, 16}, Case{false, 14, 1000, 11},
                          Case{true, 14, 1000, 7}, Case{true, 30, 5, 7}}) {
        EXPECT_EQ(
            gamescreen::ui::FitMarkerCaption(f, name, c.height, c.room, c.horizontalName).font.pixelSize(),
            c.pixels)
            << c.horizontalName << " " << c.height << " " << c.room;
    }
    QFont at16 = f;
    at16.setPixelSize(16);
    const double room = QFontMetricsF(at16).horizontalAdvance(name) * 0.7;
    for (const bool horizontalName : {false, true}) {
        const auto [fitted, text] = gamescreen::ui::FitMarkerCaption(f, name, 30, room, horizontalName);
        EXPECT_EQ(text, name) << horizontalName;
        EXPECT_LT(fitted.pixelSize(), 16) << horizontalName;
        EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(name), room) << horizontalName;
        QFont larger = fitted;
        larger.setPixelSize(fitted.pixelSize() + 1);
        EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(name), room)
            << horizontalName;  // no smaller than it must
    }
    // At the smallest size a name still too long is cut short, its start kept.
    const auto [smallest, cut] = gamescreen::ui::FitMarkerCaption(f, name, 14, 30, true);
    EXPECT_EQ(smallest.pixelSize(), 7);
    EXPECT_LE(QFontMetricsF(smallest).horizontalAdvance(cut), 30);
    ASSERT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_TRUE(name.startsWith(cut.left(cut.size() - 1))) << cut.toStdString();
}

}  // namespace

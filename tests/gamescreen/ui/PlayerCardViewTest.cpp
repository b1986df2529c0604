// The card widget painted offscreen over the rink, and the all-players view driven through its
// commands on a prepared sample-league game. With PELVANE_CARD_SHOTS set to a folder the
// pictures are also saved there to look at.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fstream>

#include "core/settings/DisplayTemplates.h"
#include "gamescreen/cards/MouseOverCard.h"
#include "gamescreen/panels/BoxScorePanel.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "gamescreen/ui/LineupMouseOverPanel.h"
#include "gamescreen/ui/MouseOverBoxPanel.h"
#include "gamescreen/ui/PlayerCardGalleryWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkView.h"
#include "gamescreen/ui/StartingLineupsDialog.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/MarkupShown.h"
#include "tests/support/QtTestApp.h"

namespace {

using namespace gamescreen;

// Without the environment variable this does nothing, so ordinary runs write no files. The folder
// has to exist already, because saving a pixmap does not create one, and the save's result is
// ignored so that a picture cannot decide a test.
void saveShot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("PELVANE_CARD_SHOTS"))
        w.grab().save(QString(dir) + "/" + name + ".png");
}

// What the tests here share. Members are built in the order written, so the Qt application exists
// before the game and the scripted dialogs, and is destroyed after them. Messages the views raise
// are recorded in dialogs.shown instead of waiting for a user.
struct Cards {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    platform::qt::ScopedScriptedDialogs dialogs;

    // Builds what a card view reads. The game, league and words go in as pointers into this
    // fixture, so later changes to the game reach the view, and the fixture has to outlive it:
    // declare the Cards object before any view.
    ui::CardViewInputs inputs() {
        ui::CardViewInputs in;
        in.game = s.game.get();
        in.league = &s.league;
        in.words = &s.words;
        in.photoFolder = s.tmp.path() / "photos";
        for (int side = 1; side <= 2; ++side) {
            const core::TeamRecord& t = s.team(side);
            // Side 1 is the visitor in road colours and side 2 the home team in home colours. The
            // arrays are indexed by side number, so this loop leaves entry 0 alone.
            in.back[static_cast<std::size_t>(side)] = side == 1 ? t.RoadBackColor : t.HomeBackColor;
            in.fore[static_cast<std::size_t>(side)] = side == 1 ? t.RoadForeColor : t.HomeForeColor;
        }
        return in;
    }
};

TEST(PlayerCardViewTest, MarkerCardPaintsOverTheRinkInTeamColours) {
    Cards f;
    core::DisplayTemplateSet templates;
    core::LoadDisplayTemplates(templates, f.s.tmp.path(), f.s.tmp.path() / "none");
    ui::RinkView rink;
    rink.resize(900, 400);
    RinkModel model;
    model.settings.SkaterMoveSpeed = 0;
    // The rink is sized from the widget before the refresh, so that the markers are laid out on
    // the same area in twips as the widget paints.
    SizeRinkModel(model, rink.widthTwips(), rink.heightTwips());
    engine::Game& g = *f.s.game;
    g.flow.PlaySituation = engine::Word::FaceoffCenter1;
    // Half a minute for the visitor's centre: 30 / 60 gives the ".5" expected on the card's Game
    // row below.
    g.energy.GameIceSeconds[1][static_cast<std::size_t>(f.s.slotAt(1, 2))] = 30;
    RefreshRink(model, {g, &f.s.league, {}}, templates, f.s.dice);
    rink.setModel(model);

    // The puck in the left half: the card opens on the right half.
    const MouseOverPlacement place = PlaceMouseOverCard(0, 0, rink.widthTwips(), rink.heightTwips(),
                                                        rink.heightTwips(), 0.3 * rink.widthTwips());
    // Fatal on failure, since the card is placed from this result. The puck stands at 0.3 of the
    // width, so the card has to begin beyond the middle to leave it uncovered.
    ASSERT_GT(place.left, rink.widthTwips() / 2);
    const ui::CardViewInputs in = f.inputs();
    MouseOverCardLook look;
    look.W = place.W;
    look.H = place.H;
    look.teamBack = in.back[1];
    look.teamFore = in.fore[1];
    look.photoFolder = in.photoFolder;
    // Marker 2 is the visitor's centre, the same player that slotAt(1, 2) gave ice time above; the
    // header's "C " and the Game row depend on the two agreeing.
    const CardTarget target = CardTargetOfMarker(g, 2);
    ui::PlayerCardView card(&rink);
    // Placement works in twips and widgets in pixels, so each of the four values is converted
    // here.
    card.setGeometry(platform::qt::twipsToPixels(place.left), platform::qt::twipsToPixels(place.top),
                     platform::qt::twipsToPixels(place.W), platform::qt::twipsToPixels(place.H));
    card.setFace(MouseOverCardFace(g, f.s.league, f.s.words, target, 0, look));
    rink.show();
    card.show();
    saveShot(rink, "card-over-rink");

    const PlayerCardFace& face = card.face();
    EXPECT_EQ(face.header.substr(0, 2), "C ");
    EXPECT_FALSE(card.photoLoaded());  // no photos shipped: the generic picture
    EXPECT_EQ(face.lines[19].text.substr(0, 10), " Game   .5");
    const QImage img = card.grab().toImage();
    // The sample point lies 5% in from the left and 3% down, inside the header band. Multiplying
    // before dividing keeps the integer arithmetic from dropping to 0: a height of 400 gives 400 *
    // 3 / 100 = 12.
    const QColor headerFill = img.pixelColor(img.width() / 20, img.height() * 3 / 100);
    EXPECT_EQ(headerFill, platform::qt::toQColor(look.teamBack));
    // The ratings box is white behind its text.
    const CardLine& skills = face.lines[5];
    // The face measures in twips and the grabbed picture in its own pixels. Taking the scale from
    // the two sizes keeps the sample point right even where the screen's pixel ratio makes the
    // picture larger than the widget.
    const double sx = img.width() / face.W, sy = img.height() / face.H;
    EXPECT_EQ(img.pixelColor(static_cast<int>((skills.rect.left + 3 * 15) * sx),
                             static_cast<int>((skills.rect.top + skills.rect.height / 2) * sy)),
              QColor(Qt::white));
}

TEST(PlayerCardViewTest, ALongHeaderShrinksToStandWholeAndAShortOneKeepsItsSize) {
    // Font metrics need a running Qt application, and this test builds no Cards fixture to supply
    // one.
    pelvane::test::qtTestApp();
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(20);
    const QString longHeader = QString::fromUtf8("LW-RW Zo\u00EB O'Brien, \"Jr\" 56");
    // The band is 80% of what the text needs at 20 pixels, so the header cannot fit unshrunk. If
    // the text took 250 pixels, the band would be 200 and the text would have to fit in 196,
    // because 4 pixels are kept free.
    const qreal width = QFontMetricsF(f).horizontalAdvance(longHeader) * 0.8;
    const QFont fitted = ui::FitCardBandFont(f, longHeader, width);
    EXPECT_LT(fitted.pixelSize(), 20);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(longHeader), width - 4);
    // One pixel larger must overflow. Together with the check above this pins the result to the
    // largest whole pixel size that fits, not just some size that does.
    QFont larger = fitted;
    larger.setPixelSize(fitted.pixelSize() + 1);
    EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(longHeader), width - 4);  // no smaller than it must
    EXPECT_EQ(ui::FitCardBandFont(f, QStringLiteral("C Al Lamb 9"), width).pixelSize(), 20);
}

TEST(PlayerCardViewTest, TeamViewPagesElevenPlayersAndTipsShowOnce) {
    Cards f;
    engine::Game& g = *f.s.game;
    // Eleven players of the visitor have played, with distinct times.
    std::vector<int> played;
    // Takes the first eleven slots that hold a named player of the visiting team. Blank records
    // and players whose team number differs are passed over, as they would upset the count of
    // cards checked below.
    for (int slot = 1; slot <= core::kSideSlots && played.size() < 11; ++slot) {
        const core::PlayerRecord& r = g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)];
        if (r.LastName.empty() || r.TeamNumber != g.Sides.SideTeam[1]) continue;
        played.push_back(slot);
    }
    ASSERT_EQ(played.size(), 11u);
    // All times are cleared first, so that only the eleven chosen players count as having played.
    for (auto& row : g.energy.GameIceSeconds) row.fill(0);
    // Times run from 60 seconds for the first chosen slot to 660 for the last. Being distinct they
    // leave one possible order, most time first: played[10], played[9], played[8] and so on.
    for (std::size_t i = 0; i < played.size(); ++i)
        g.energy.GameIceSeconds[1][static_cast<std::size_t>(played[i])] =
            static_cast<std::int32_t>(60 * (i + 1));

    // The view reads and writes both tip marks through pointers, so they are declared before it
    // and outlive it. Zero stands for a tip that has not been shown yet.
    std::uint8_t closeTip = 0;
    std::uint8_t nameTip = 0;
    int saves = 0;
    // The literal is split after \x8A because the "e" that follows is a hex digit and would be
    // read as part of the escape. In Windows-1252 the byte is an S with caron; in Latin-1 it would
    // be a control character, so the button's text tells which reading was used.
    f.s.team(1).City =
        "\x8A"
        "elder \xC5s <b>";  // record text: the Team command reads it as such
    ui::CardViewInputs in = f.inputs();
    in.closeTipShown = &closeTip;
    in.nameTipEdition = &nameTip;
    in.editionYear = 2025;
    // Counts the requests to store the setup; the test expects one for each of the two tips, 2 in
    // all.
    in.saveSetup = [&] { ++saves; };
    ui::PlayerCardGalleryWindow view;
    view.setInputs(in);
    EXPECT_EQ(view.objectName(), "HkPlayerCardsALL");
    view.openIn(CardViewMode::Ice);
    saveShot(view, "all-players-ice");
    // isVisibleTo asks whether the widget would show if the view did, so the check does not depend
    // on the window being on screen.
    EXPECT_TRUE(view.iceCommand()->isVisibleTo(&view));
    EXPECT_EQ(view.teamCommand(1)->text(), QString::fromUtf8("\u0160elder \u00C5s <b>"));

    view.TeamCommandClick(1);
    saveShot(view, "all-players-team");
    // Eleven players fill cards 0 to 10, hence the inclusive bound; the next card must stay
    // hidden.
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(view.card(i)->isVisibleTo(&view)) << "card " << i;
    EXPECT_FALSE(view.card(11)->isVisibleTo(&view));
    EXPECT_EQ(view.cardChoice(0).slot, played.back());  // most time first
    view.ArrowCommandClick(1);
    // The arrow moves by two entries. With 660, 600 and 540 seconds at the head of the list,
    // offset 2 puts the player with 540, played[8], on card 0. The nine players left end at card
    // 8, so card 10 is hidden.
    EXPECT_EQ(view.pageOffset(), 2);
    EXPECT_EQ(view.cardChoice(0).slot, played[8]);  // entry 3
    EXPECT_FALSE(view.card(10)->isVisibleTo(&view));
    // A second step forward must leave the offset where it is, and two steps back must end at 0
    // and not below it. The click test further down relies on this return to the first page.
    view.ArrowCommandClick(1);
    EXPECT_EQ(view.pageOffset(), 2);
    view.ArrowCommandClick(0);
    view.ArrowCommandClick(0);
    EXPECT_EQ(view.pageOffset(), 0);

    // The name line opens the full card of that player.
    int requestedSlot = 0;
    QObject::connect(&view, &ui::PlayerCardGalleryWindow::playerCardRequested,
                     [&](int, int slot) { requestedSlot = slot; });
    view.show();
    ui::PlayerCardView* first = view.card(0);
    // The click lands at half the width and a fortieth of the height, on the name line: a card 400
    // pixels high is hit at y = 10. Lower down it would miss the line that opens the full card.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() / 2, first->height() / 40));
    EXPECT_EQ(requestedSlot, played.back());

    // The view is closed, opened and closed again with the same tip marks, so a tip that ignored
    // its mark would turn up twice in the counts below.
    view.CloseCommandClick();
    view.openIn(CardViewMode::Ice);
    view.CloseCommandClick();
    int nameTips = 0, closeTips = 0;
    // The two tips' titles differ only in the case of "know", so the comparison has to be exact.
    // Each match adds 1, since true converts to 1.
    for (const auto& shown : f.dialogs.shown) {
        nameTips += shown.title == "Did you know?";
        closeTips += shown.title == "Did You Know?";
    }
    EXPECT_EQ(nameTips, 1);
    EXPECT_EQ(closeTips, 1);
    // The name tip's mark holds the edition, 2025 kept as 25 because a byte cannot hold the full
    // year. The close tip's mark carries no edition and ends at 99.
    EXPECT_EQ(nameTip, 25);
    EXPECT_EQ(closeTip, 99);
    EXPECT_EQ(saves, 2);
}

TEST(PlayerCardViewTest, TeamViewBeforeAnyoneHasPlayedSaysSo) {
    Cards f;
    // With no ice time for anyone the team view has no player to list, which is the state before
    // the first play.
    for (auto& row : f.s.game->energy.GameIceSeconds) row.fill(0);
    ui::PlayerCardGalleryWindow view;
    view.setInputs(f.inputs());
    view.TeamCommandClick(2);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, "Not available until the game starts!");
    // The message does not cancel the switch: the view is in team mode even though it had nobody
    // to show.
    EXPECT_EQ(view.mode(), CardViewMode::Team);
}

TEST(StartingLineupsWindowTest, ShownOncePerGameWithEveryStarter) {
    Cards f;
    ui::StartingLineupsDialog window;
    // Nearly the screen's height, in the window's own proportions.
    EXPECT_NEAR(window.height(), 0.92 * window.screen()->geometry().height(), 1);
    // Width follows from height at 11088 : 9555. On a screen 1080 high the window is about 993
    // high and 993 * 11088 / 9555, about 1152, wide; the tolerance of one pixel allows for
    // rounding.
    EXPECT_NEAR(window.width(), window.height() * 11088.0 / 9555.0, 1);
    bool lineupsShown = false;
    int showings = 0;
    // Both attempts share one flag. The first shows the window and sets it, the second finds it
    // set and returns false, so the sum is 1.
    for (int attempt = 0; attempt < 2; ++attempt)
        showings += window.DisplayStartingLineupPicture(*f.s.game, f.s.league, f.s.words.PositionCodes,
                                                        f.s.tmp.path(), lineupsShown);
    EXPECT_EQ(showings, 1);
    EXPECT_TRUE(window.playerLabel(5)->text().endsWith("   G"));
    {  // names are record text: a curly apostrophe and a euro sign show as themselves
        engine::Game& g = *f.s.game;
        // Labels count from 0 and on-ice positions from 1, so the goalie at position 6 is the
        // visitor's label 5. The reference writes into the game itself, and the names set here are
        // what the next showing reads.
        core::PlayerRecord& goalie = g.Sides.SidePlayers[1][static_cast<std::size_t>(g.ice.OnIceSlots[1][6])];
        goalie.FirstName = "Zo\xEB";
        goalie.LastName =
            "O\x92"
            "Brien \x80";
        // A fresh flag, because lineupsShown is already set and would keep the window from being
        // filled again.
        bool again = false;
        ASSERT_TRUE(window.DisplayStartingLineupPicture(g, f.s.league, f.s.words.PositionCodes,
                                                        f.s.tmp.path(), again));
        EXPECT_EQ(window.playerLabel(5)->text(), QString::fromUtf8("Zoë O’Brien €   G"));
    }
    EXPECT_TRUE(window.playerText(0)->text().startsWith("\n"));
    {  // a name with markup characters is shown as written, never drawn as formatting
        engine::Game& g = *f.s.game;
        core::PlayerRecord& goalie = g.Sides.SidePlayers[1][static_cast<std::size_t>(g.ice.OnIceSlots[1][6])];
        goalie.FirstName = pelvane::test::markup::kFirst2;
        goalie.LastName = pelvane::test::markup::kLast2;
        bool again = false;
        ASSERT_TRUE(window.DisplayStartingLineupPicture(g, f.s.league, f.s.words.PositionCodes,
                                                        f.s.tmp.path(), again));
        window.show();
        EXPECT_EQ(window.playerLabel(5)->text().toStdString(), pelvane::test::markup::kFull2Utf8 + "   G");
        // Comparing with an empty list instead of testing for emptiness makes a failure print the
        // entries that were found.
        EXPECT_EQ(pelvane::test::MarkupShownAsFormatting(window), std::vector<std::string>{});
    }
    window.show();
    saveShot(window, "starting-lineups");
    window.HideStartingLineupCommandClick();
    EXPECT_FALSE(window.isVisible());
    // The next game clears its flag: the lineups show again.
    lineupsShown = false;
    EXPECT_TRUE(window.DisplayStartingLineupPicture(*f.s.game, f.s.league, f.s.words.PositionCodes,
                                                    f.s.tmp.path(), lineupsShown));
}

// Each side is dressed as the game screen shows it: the team in its label's colours, the coach
// the other way round, its logo, its uniform when the file holds a picture, and photos at the
// league's ratio.
TEST(StartingLineupsWindowTest, EachSideInItsColoursWithItsLogoAndUniform) {
    Cards f;
    const std::filesystem::path uniforms = f.s.tmp.path() / "uniforms";
    std::filesystem::create_directories(uniforms);
    QImage picture(60, 90, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(platform::qt::fromProgramText((uniforms / "RoadJersey.bmp").string()), "BMP"));
    // A whole picture, but under 50 bytes.
    const unsigned char tinyGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                     0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                     0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                     0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the next line reads it. Binary mode keeps the bytes unchanged, and sizeof is the
    // exact length, 43, as the array has no terminator.
    std::ofstream(uniforms / "Tiny.gif", std::ios::binary)
        .write(reinterpret_cast<const char*>(tinyGif), sizeof tinyGif);
    // Shows that Qt can read the picture. When the window hides it below, the reason is therefore
    // its size and not a broken file.
    ASSERT_FALSE(QImage(QString::fromStdString((uniforms / "Tiny.gif").string())).isNull());
    ui::StartingLineupsLooks looks;
    looks.teamColours = true;
    looks.back = {0, platform::Rgb(200, 0, 0), platform::Rgb(0, 0, 150)};
    looks.fore = {0, platform::Rgb(255, 255, 0), platform::Rgb(255, 255, 255)};
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::green);
    looks.logos[1] = logo;  // the home side's scoreboard shows none
    // Photos are 1.25 times as high as wide: one 125 pixels high is 100 wide. The check below
    // truncates to whole pixels in the same way.
    looks.imageScale = 1.25;
    looks.uniformFolder = uniforms;
    looks.background = QImage(40, 30, QImage::Format_RGB32);
    looks.background.fill(Qt::darkCyan);
    // The visitor's name in its game plan's font; the home team has none and keeps the window's.
    const auto plan = [&](int side) -> core::GamePlanRecord& {
        // Goes from side to team number to that team's plan, and returns a reference so that the
        // font assignments below change the league the window reads.
        return f.s.league
            .Plans[static_cast<std::size_t>(f.s.game->Sides.SideTeam[static_cast<std::size_t>(side)])];
    };
    plan(1).TeamFont = "Courier New";
    plan(2).TeamFont = "";
    struct Case {
        const char* file;
        bool shown;
    };
    // The visitor's uniform is in turn a usable picture, one below the size limit and a missing
    // file; only the first may show. The home side names a missing file in all three rounds, so
    // its picture stays hidden whatever the visitor has.
    for (const Case& c : {Case{"RoadJersey.bmp", true}, Case{"Tiny.gif", false}, Case{"Gone.bmp", false}}) {
        SCOPED_TRACE(c.file);
        // The visitor's road uniform is entry 0 and the home team's home uniform entry 1, so the
        // two sides read different places in the list.
        f.s.team(1).UniformFiles[0] = c.file;
        f.s.team(2).UniformFiles[1] = "Gone.bmp";
        // A new window and a new flag for each case, so that a picture from the round before
        // cannot remain and the showing is not refused.
        ui::StartingLineupsDialog window;
        bool lineupsShown = false;
        ASSERT_TRUE(window.DisplayStartingLineupPicture(*f.s.game, f.s.league, f.s.words.PositionCodes,
                                                        f.s.tmp.path(), lineupsShown, looks));
        EXPECT_EQ(window.uniformImage(1)->isVisibleTo(&window), c.shown);
        EXPECT_FALSE(window.uniformImage(2)->isVisibleTo(&window));
        EXPECT_TRUE(window.teamImage(1)->isVisibleTo(&window));
        EXPECT_EQ(window.teamImage(1)->width(), window.teamImage(1)->height());
        EXPECT_FALSE(window.teamImage(2)->isVisibleTo(&window));
        for (int side = 1; side <= 2; ++side) {
            const auto s = static_cast<std::size_t>(side);
            EXPECT_EQ(window.teamLabel(side)->styleSheet(),
                      platform::qt::colourStyle(looks.fore[s], looks.back[s]));
            // The coach's label takes the same two colours with text and background exchanged.
            EXPECT_EQ(window.coachLabel(side)->styleSheet(),
                      platform::qt::colourStyle(looks.back[s], looks.fore[s]));
            // side * 6 - 1 is the last of a side's six labels, the goalie's: 5 for the visitor and
            // 11 for the home team.
            EXPECT_EQ(window.playerLabel(side * 6 - 1)->styleSheet(),
                      platform::qt::colourStyle(looks.fore[s], looks.back[s]));
        }
        const QPixmap photo = window.photo(0)->pixmap();
        EXPECT_EQ(photo.width(), static_cast<int>(photo.height() / 1.25));
        EXPECT_EQ(window.teamLabel(1)->font().family(), "Courier New");
        EXPECT_NE(window.teamLabel(2)->font().family(), "Courier New");
        window.show();
        EXPECT_TRUE(window.backgroundPicture()->isVisibleTo(&window));
        // The background has to cover the whole window. It is checked after show(), once the
        // window has its final layout.
        EXPECT_EQ(window.backgroundPicture()->geometry(), window.rect());
        if (c.shown) saveShot(window, "starting-lineups-dressed");
    }
}

// Names are record text: the bytes above 0x7F that Windows-1252 gives its own letters and
// marks show as those, markup as written.
TEST(PlayerCardViewTest, CardAndLineupTextsShowRecordTextAsWritten) {
    pelvane::test::QtTestAppMember app;
    // Record text parts its lines with a carriage return, which has to come out as a newline. The
    // literal is split after \x92 because the "B" that follows is a hex digit.
    EXPECT_EQ(platform::qt::fromRecordLines("Zo\xEB O\x92"
                                            "Brien\r<b>Al Nord\xE9 & <i> \x80"),
              QString::fromUtf8("Zoë O’Brien\n<b>Al Nordé & <i> €"));
    LineupPanel panel;
    panel.caption = " \xC5ldervoss Line 1 ";
    panel.hasUnit = true;
    panel.members[1].shown = true;
    panel.members[1].position = "LW";
    panel.members[1].name =
        "Zo\xEB O\x92"
        "Brien, \"Jr\"";
    panel.members[1].ratings = "Offense 7.5\rFatigue 80";
    ui::LineupMouseOverPanel shown;
    shown.setPanel(panel, platform::colours::White, platform::colours::Black);
    const auto* name = shown.findChild<QLabel*>("LineupMouseOverPlayerLabel1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString::fromUtf8("Zoë O’Brien, \"Jr\""));
    panel.members[1].name = "<b>Al Nord\xE9 & <i>";
    // The label found above is kept and read again after this second call, so setPanel has to
    // change the text of the existing labels; rebuilding them would leave the pointer dangling.
    shown.setPanel(panel, platform::colours::White, platform::colours::Black);
    EXPECT_EQ(name->text(), QString::fromUtf8("<b>Al Nordé & <i>"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);  // a name is never read as markup
    EXPECT_EQ(shown.findChild<QLabel*>("MouseOverTeamLineupLabel")->text(),
              QString::fromUtf8(" Åldervoss Line 1 "));
}

TEST(MouseOverBoxPanelTest, CentredBelowTheScoreboardWithEqualMargins) {
    Cards f;
    QWidget screen;
    screen.resize(1000, 700);
    ui::MouseOverBoxPanel panel(&screen);
    panel.placeUnder(QRect(100, 20, 800, 80), screen.size());
    // The scoreboard ends at y = 100 and the panel starts there. It leaves 50 pixels at either
    // side (1000 - 50 - 900) and 20 below (700 - 100 - 580), the same 20 that lie above the
    // scoreboard.
    EXPECT_EQ(panel.geometry(), QRect(50, 100, 900, 580));
    panel.setLines(MouseOverBoxLines(*f.s.game, f.s.league, "February"));
    EXPECT_FALSE(panel.lines().empty());
    panel.show();
    screen.show();
    saveShot(screen, "box-score-panel");
}

}  // namespace

namespace {

// The team view's cards tell the game being played in their " Game" rows; once it is over the
// rows read " Game" alone.
TEST(PlayerCardViewTest, TheTeamViewsGameRowsHoldFiguresOnlyDuringTheGame) {
    Cards f;
    engine::Game& g = *f.s.game;
    int skater = 0;
    // Finds the visitor's first named skater and stops there; a goalie is passed over. Slots start
    // at 1, so 0 can mean that none was found.
    for (int slot = 1; slot <= core::kSideSlots && skater == 0; ++slot) {
        const core::PlayerRecord& r = g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)];
        if (!r.LastName.empty() && r.TeamNumber == g.Sides.SideTeam[1] && r.PlaysGoal == 0) skater = slot;
    }
    ASSERT_NE(skater, 0);
    for (auto& row : g.energy.GameIceSeconds) row.fill(0);
    // The only player with ice time, so he must be on card 0. The 90 seconds are 90 / 60 = 1.5
    // minutes, the figure expected in the Game row.
    g.energy.GameIceSeconds[1][static_cast<std::size_t>(skater)] = 90;
    ui::PlayerCardGalleryWindow view;
    view.setInputs(f.inputs());
    for (const bool inGame : {true, false}) {
        SCOPED_TRACE(inGame ? "during the game" : "after it");
        g.Sides.GameInProgress = inGame;
        // The same view is used in both rounds, so the click has to build the cards anew from the
        // game's present state; figures kept from the first round would fail the second.
        view.TeamCommandClick(1);
        ASSERT_EQ(view.cardChoice(0).slot, skater);
        const PlayerCardFace& face = view.card(0)->face();
        ASSERT_GE(face.lines.size(), 20u);
        if (inGame) {
            EXPECT_EQ(face.lines[15].text.substr(0, 9), " Game   1");  // games played: 1
            EXPECT_EQ(face.lines[19].text.substr(0, 10), " Game  1.5");
        } else {
            // The whole text is compared here, not just its start, so that a leftover figure after
            // the label is caught.
            EXPECT_EQ(face.lines[15].text, " Game");
            EXPECT_EQ(face.lines[19].text, " Game");
        }
    }
}

}  // namespace

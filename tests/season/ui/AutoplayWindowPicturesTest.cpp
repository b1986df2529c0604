// The autoplay window's mouse-over box and its pictures, offscreen on the fixture league: the
// box's table from a crafted stored game, its colours and place over the side tabs, and each
// place's own rule for a team's logo file.
#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <map>

#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "season/LeadersFile.h"
#include "tests/season/ui/AutoplayWindowFixture.h"

namespace {

using namespace autoplay_window_test;

class AutoplayPicturesTest : public AutoplayWindowTest {
public:
    // The board back on October 5, whose two games have been played.
    std::unique_ptr<season::ui::AutoplayWindow> openOnAPlayedDay() {
        auto w = open();
        w->onPlayDayClicked(1);
        runTimer(*w);
        w->MonthView->setSelectedDate(QDate(w->MonthView->selectedDate().year(), 10, 5));
        return w;
    }
    // A PNG picture `side` pixels square, whatever the file's name says.
    void writePicture(const std::filesystem::path& file, int side) {
        QImage picture(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                picture.setPixelColor(x, y, QColor((x * 37) % 256, (y * 91) % 256, 7));
        ASSERT_TRUE(picture.save(platform::qt::fromProgramText(file.string()), "PNG"));
    }
};

TEST_F(AutoplayPicturesTest, TheBoxShowsTheStoredGamesTableStarsAndColoursOverTheSideTabs) {
    auto& teams = session.league.Teams;
    auto w = openOnAPlayedDay();
    const int game = w->Board->tiles().at(0).scheduleIndex;
    core::GameRecord& g = session.league.ScheduleGames.at(static_cast<std::size_t>(game - 1));
    const std::string box = platform::TrimSpaces(g.BoxFile);
    auto stored = season::LoadBoxScoreFile(fx.folder, box);
    ASSERT_TRUE(stored);
    stored->ShotsOnGoal = {0, 31, 28};
    stored->FaceoffsWon = {0, 30, 25};
    stored->TeamHits = {0, 12, 9};
    stored->TeamBlocks = {0, 5, 7};
    stored->MissedShots = {0, 10, 100};
    stored->ScoringChances = {0, 14, 4};
    stored->TeamPenaltyMinutes = {0, 8, 12};
    stored->PowerPlayGoals = {0, 1, 0};
    stored->PowerPlayChances = {0, 4, 3};
    season::SaveBoxScoreFile(fx.folder, box, *stored);
    g.GameStars = {"Zo\xEB O'Brien, \"Jr\"", "", "<b>Al Nord\xE9 & <i>"};
    core::TeamRecord& visitor = teams.at(static_cast<std::size_t>(g.VisitorTeam));
    core::TeamRecord& home = teams.at(static_cast<std::size_t>(g.HomeTeam));
    visitor.Abbreviation = "<&>";
    home.Abbreviation = "HOM";
    visitor.RoadForeColor = 0x0000FF;
    visitor.RoadBackColor = 0x00FF00;
    home.HomeForeColor = 0xFF0000;
    home.HomeBackColor = 0x00FFFF;

    const auto preview = season::BuildBoxPreview(session.league, game);
    ASSERT_TRUE(preview);
    std::vector<std::string> lines;
    for (const auto& line : preview->lines) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "                <&>       HOM", "    SOG          31        28",
                         "    FOW          30        25", "   Hits          12         9",
                         "    BkS           5         7", "    MsS          10       100",
                         "Chances          14         4", "    PIM           8        12",
                         "     PP         1-4       0-3", "", "", "", "", "",
                         "  Star 1 Zo\xEB O'Brien, \"Jr\"", "  Star 2 ", "  Star 3 <b>Al Nord\xE9 & <i>"}));
    for (std::size_t i = 0; i < preview->lines.size(); ++i)
        EXPECT_EQ(preview->lines[i].underlined, i == 0 || i == 8) << i;

    w->onGameBoxMouseMoved(0);
    ASSERT_TRUE(w->MouseBox->isVisible());
    const QString table = w->GameBoxStatLabel->text();
    EXPECT_TRUE(table.contains("<u>                &lt;&amp;&gt;       HOM</u>")) << table.toStdString();
    EXPECT_TRUE(table.contains(QString::fromUtf8("  Star 3 &lt;b&gt;Al Nord\u00E9 &amp; &lt;i&gt;")));
    EXPECT_TRUE(table.contains(QString::fromUtf8("  Star 1 Zo\u00EB O'Brien, &quot;Jr&quot;")));
    EXPECT_EQ(w->MouseVisitorLabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w->MouseVisitorLabel->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(w->MouseHomeLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(w->MouseHomeLabel->palette().color(QPalette::Window), QColor(255, 255, 0));
    // It lies over the side tabs.
    const QRect tabs = w->SideTabs->geometry();
    EXPECT_EQ(w->MouseBox->geometry().topLeft(), tabs.topLeft());
    EXPECT_EQ(w->MouseBox->width(), tabs.width());
    EXPECT_GE(w->MouseBox->height(), tabs.height());
    pelvane::test::SaveWindowPicture(*w, "autoplay-box-preview");
    // The mouse over the window's own background hides it.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &move);
    EXPECT_FALSE(w->MouseBox->isVisible());
}

// The tiles take a bitmap, JPEG or GIF of more than 10 bytes; the live panel a file of 50 bytes
// or more with a name of six characters at least; the mouse-over box a name of seven.
TEST_F(AutoplayPicturesTest, EachPlaceTakesALogoByItsOwnRule) {
    const auto logos = tmp.path() / "Logos";
    std::filesystem::create_directories(logos);
    session.program.Folders.LogoFolder = logos;
    // Pictures of other kinds under the names the teams' records keep (bitmap or JPEG).
    writePicture(logos / "ab.jpg", 24);
    // A GIF of one pixel: 43 bytes.
    const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    std::ofstream(logos / "abcd.jpg", std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
    writePicture(logos / "abcde.png", 24);
    writePicture(logos / "abcdef.jpg", 24);
    // The first game's visitor and home side, then the two other teams.
    const int visitor = session.league.ScheduleGames.at(0).VisitorTeam;
    const int home = session.league.ScheduleGames.at(0).HomeTeam;
    std::vector<int> order = {visitor, home};
    for (int t = 1; t <= 4; ++t)
        if (t != visitor && t != home) order.push_back(t);
    struct Logo {
        const char* name;
        bool tile, live, box;
    };
    const Logo logo[] = {{"ab.jpg", true, true, false},
                         {"abcd.jpg", true, false, false},
                         {"abcde.png", false, false, false},
                         {"abcdef.jpg", true, true, true}};
    std::map<int, Logo> expected;
    for (std::size_t k = 0; k < order.size(); ++k) {
        core::TeamRecord& team = session.league.Teams[static_cast<std::size_t>(order[k])];
        team.LogoFile = logo[k].name;
        team.LogoMarker = 11;
        expected.emplace(order[k], logo[k]);
    }
    // On file too: the game read its teams from the league's files.
    core::SaveTeams(fx.folder, session.league.Teams);
    auto w = open();
    for (const auto& [team, e] : expected) EXPECT_EQ(w->Board->logoOf(team) != nullptr, e.tile) << e.name;
    // The live panel follows the first game, holding on nothing; the box shows it once played.
    session.league.Rules.LeagueRules.PauseTeams.fill(0);
    w->SideTabs->setCurrentIndex(1);
    const season::BoardTile first = w->Board->tiles().at(0);
    w->onGameAutoClicked(0);
    w->MonthView->setSelectedDate(QDate(w->MonthView->selectedDate().year(), 10, 5));
    w->onGameBoxMouseMoved(0);
    ASSERT_TRUE(w->MouseBox->isVisible());
    ASSERT_EQ(first.visitorTeam, visitor);
    ASSERT_EQ(w->SideTabs->currentIndex(), 1);
    ASSERT_FALSE(w->NotAvailableLabel->isVisibleTo(w.get()));
    for (int side = 1; side <= 2; ++side) {
        const Logo& e = expected.at(side == 1 ? first.visitorTeam : first.homeTeam);
        EXPECT_EQ(w->TeamImage[static_cast<std::size_t>(side)]->isVisibleTo(w.get()), e.live) << e.name;
        EXPECT_EQ(w->MouseImage[static_cast<std::size_t>(side)]->isVisibleTo(w.get()), e.box) << e.name;
    }
}

// The league's logo lies behind the board's tiles, across its middle where the fifth row begins;
// a logo file that is missing shows none and is never made.
TEST_F(AutoplayPicturesTest, TheLeagueLogoLiesBehindTheTilesOfTheFifthRow) {
    const auto logos = tmp.path() / "Logos";
    std::filesystem::create_directories(logos);
    session.program.Folders.LogoFolder = logos;
    writePicture(logos / "Zo\xC3\xAB League.jpg", 24);
    session.league.Rules.LeagueRules.LeagueLogoFile = "  Zo\xEB League.jpg ";
    auto w = open();
    ASSERT_FALSE(w->Board->leagueLogo().isNull());
    const QRect logo = w->Board->leagueLogoRect();
    EXPECT_EQ(logo.top(), w->Board->tileRect(13).top());
    EXPECT_EQ(logo.width(), logo.height());
    EXPECT_NEAR(logo.height(), 0.53 * season::ui::AutoplayTileBoard::kTileHeight, 1);
    EXPECT_NEAR(logo.center().x(), w->Board->width() / 2, 1);
    session.league.Rules.LeagueRules.LeagueLogoFile = "Gone.jpg";
    w->hide();
    w->show();
    EXPECT_TRUE(w->Board->leagueLogo().isNull());
    EXPECT_FALSE(std::filesystem::exists(logos / "Gone.jpg"));
}

// The five photos of the leaders tab: a leader's own photo, or the generic picture of his place
// when his file is too short or his photo name is not of usable form (which then gets the default
// name, in memory); none for a category without a leader, and none while the day hides scores.
TEST_F(AutoplayPicturesTest, TheLeadersPhotosOrTheirGenericPictures) {
    const auto photos = tmp.path() / "Photos";
    std::filesystem::create_directories(photos);
    session.program.Folders.PhotoFolder = photos;
    writePicture(photos / "ownphoto.jpg", 24);
    std::ofstream(photos / "short1.jpg", std::ios::binary) << std::string(19, 'x');
    auto& players = session.league.Players;
    ASSERT_GE(players.size(), 5u);
    players[1].FirstName = "Zo\xEB";
    players[1].LastName = "O'Brien, \"Jr\"";
    players[1].PhotoName = "ownphoto.jpg";
    players[2].PhotoName = "short1.jpg";  // 19 bytes
    players[2].PlaysDefense = 1;
    players[3].FirstName = "Al";
    players[3].LastName = "<b>Nord\xE9 &";
    players[3].PhotoName = "0abcde.jpg";  // a name may not begin with 0
    players[3].PlaysDefense = 0;
    players[4].PhotoName = "missing.jpg";
    players[4].PlaysDefense = 1;
    season::LeadersTable leaders = season::ReadLeadersFile(fx.folder);
    leaders.Marker = season::kLeadersMarker;
    leaders.at(1, 1) = {"Zo\xEB O'Brien", "AAA", 9, 1};  // points
    leaders.at(1, 2) = {"Second", "BBB", 5, 2};          // goals: a defenceman
    leaders.at(1, 3) = {"Third", "CCC", 4, 3};           // assists
    leaders.at(1, 5) = {"Fourth", "DDD", 9123, 4};       // save percentage: always the goalie's picture
    season::WriteLeadersFile(fx.folder, leaders);        // no fights leader
    auto w = open();
    struct Shown {
        bool visible;
        int generic;
    };
    const Shown expected[] = {{true, 0}, {true, 4}, {true, 1}, {true, 5}, {false, 0}};
    for (std::size_t k = 0; k < 5; ++k) {
        const QLabel* photo = w->LeaderImage[k];
        EXPECT_EQ(photo->isVisibleTo(w.get()), expected[k].visible) << k;
        if (expected[k].visible) {
            EXPECT_EQ(photo->property("genericPhoto").toInt(), expected[k].generic) << k;
        }
    }
    EXPECT_TRUE(w->LeaderImage[0]->property("photoFile").toString().endsWith("ownphoto.jpg"));
    EXPECT_EQ(w->LeaderImage[0]->toolTip(), QString::fromUtf8(" Zo\u00EB O'Brien, \"Jr\" "));
    EXPECT_EQ(w->LeaderImage[2]->toolTip(), QString::fromUtf8(" Al <b>Nord\u00E9 & "));
    EXPECT_EQ(players[3].PhotoName, "<b>Nord\xE9 &_Al.jpg");
    EXPECT_EQ(players[2].PhotoName, "short1.jpg");
    EXPECT_FALSE(std::filesystem::exists(photos / "missing.jpg"));

    // A day with a game played and one to play, scores hidden: no photo.
    session.league.ScheduleGames[0].Status = "P";
    w->TickerCheck->click();
    ASSERT_TRUE(w->board().scoresHidden);
    for (const QLabel* photo : w->LeaderImage) EXPECT_FALSE(photo->isVisibleTo(w.get()));
}

// The main window's leader-panel picture lies behind the window and its board; without a main
// window the board keeps its own colour. The headings of the game list, the standings and the
// leader grids take the main window's season colour, the leaders' titles white on it and their
// ranks on white, whatever the desktop's colours.
TEST_F(AutoplayPicturesTest, TheMainWindowsTextureAndSeasonColourAndTheLeaderGridsColours) {
    {
        auto w = open();
        EXPECT_EQ(w->Board->palette().brush(QPalette::Window).style(), Qt::SolidPattern);
        EXPECT_EQ(w->Board->palette().color(QPalette::Window), QColor(40, 60, 90));
        EXPECT_EQ(w->Grid->item(0, 1)->background().color(), w->Grid->palette().color(QPalette::Button));
    }
    QWidget main;
    main.setObjectName("HKMAINMENU");
    auto* panel = new QLabel(&main);
    panel->setObjectName("LeaderPicture");
    QPixmap texture(16, 8);
    texture.fill(Qt::darkGreen);
    panel->setPixmap(texture);
    // A desktop whose lists are grey, put back at the end.
    struct GreyLists {
        QPalette desktop = QApplication::palette();
        GreyLists() {
            QPalette grey = desktop;
            grey.setColor(QPalette::Base, QColor(90, 90, 90));
            QApplication::setPalette(grey);
        }
        ~GreyLists() { QApplication::setPalette(desktop); }
    } greyLists;
    const QColor season(0, 128, 128);
    hooks.HeadingColour = [] { return platform::Rgb(0, 128, 128); };
    auto w = open();
    for (const QWidget* shown :
         {static_cast<const QWidget*>(w.get()), static_cast<const QWidget*>(w->Board)}) {
        EXPECT_EQ(shown->palette().brush(QPalette::Window).texture().size(), QSize(16, 8));
        EXPECT_TRUE(shown->autoFillBackground());
    }
    EXPECT_EQ(w->Grid->item(0, 1)->text(), "Visitor");
    for (const QTableWidget* grid : {w->Grid, w->StandingsGrid})
        for (int c : {0, 1, 5}) EXPECT_EQ(grid->item(0, c)->background().color(), season) << c;
    EXPECT_NE(w->Grid->item(1, 1)->background().color(), season);
    EXPECT_EQ(w->LeagueNameLabel->palette().color(QPalette::Window), season);
    EXPECT_TRUE(w->LeagueNameLabel->autoFillBackground());
    for (const QTableWidget* grid : w->LeaderGrid) {
        EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(Qt::white));
        for (int c = 0; c < 3; ++c) {
            ASSERT_NE(grid->item(0, c), nullptr);
            EXPECT_EQ(grid->item(0, c)->background().color(), season);
            EXPECT_EQ(grid->item(0, c)->foreground().color(), QColor(Qt::white));
        }
    }
    EXPECT_EQ(w->LeaderGrid[0]->item(0, 0)->text(), "Points");
}

}  // namespace

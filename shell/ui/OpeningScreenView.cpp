/*
 * Fills the main window's two opening panels with the active league's standings, recent and
 * upcoming games and a leader or favourite-team panel, and answers the clicks on them. Paint draws
 * from the news held in the window's state, in a fixed order: the standings first, then the games
 * below them, then the leader panel, since the later steps read what the standings step stored.
 * Each drawing step also keeps its result, so that a click's item number can be looked up as a
 * team, player or box score. Handlers that change what is shown store the choice, mark the news
 * for refresh where it has to be gathered again, and go back through the window's SetNews and
 * PaintNews. Sizes go to the layout code in twips and come back to be placed in pixels.
 */
#include "shell/ui/OpeningScreenView.h"

#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "core/league/DataFolders.h"
#include "core/league/LeagueLogo.h"
#include "core/league/LeagueRules.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/TeamLoad.h"
#include "gamescreen/control/GamePreview.h"
#include "gamescreen/ui/GamePreviewWindow.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GenericPhoto.h"
#include "platform/qt/GridView.h"
#include "platform/qt/LabelCanvas.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"
#include "reports/ReportWriter.h"
#include "shell/LeaderPanels.h"
#include "shell/OpeningLists.h"
#include "shell/StartUp.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ReportOutput.h"
#include "shell/ui/SeasonWindows.h"
#include "shell/ui/Splash.h"

namespace shell {

namespace {

using platform::qt::pixelsToTwips;
using platform::qt::twipsToPixels;

QString openingFromUtf8(const std::string& s) { return platform::qt::fromProgramText(s); }

constexpr double kLeaguePanelPoints = 8;
constexpr int kSplashWaitMs = 1000;

// The games grids: a black heading row, every column left-aligned.
void prepareGrid(platform::Grid& grid, int cols) {
    grid.clear();
    grid.setCols(cols);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int c = 0; c < cols; ++c) {
        grid.setColAlignment(c, platform::Alignment::LeftCenter);
        grid.setCellBackColor(0, c, platform::colours::Black);
        grid.setCellForeColor(0, c, platform::colours::White);
    }
}

// A missing name and a file that will not load end the same way, with the label hidden. Callers
// may therefore ask the label whether it is visible to learn if there was a picture, as the coach
// photo's placing does.
void showPicture(QLabel* label, const std::optional<std::filesystem::path>& file) {
    QPixmap pixmap;
    if (!file || !pixmap.load(QFile::decodeName(file->c_str()))) {
        label->hide();
        return;
    }
    label->setPixmap(pixmap);
    label->setScaledContents(true);
    label->show();
}

}  // namespace

// Builds each widget once, as a child of the panel it lies on, so Qt deletes it with that panel.
// Nothing gets its place or contents here: that waits for Paint, which may run many times over the
// same widgets.
OpeningScreenView::OpeningScreenView(MainWindow& window) : QObject(&window), window_(window) {
    QWidget* news = window.NewsPicture;
    QWidget* leader = window.LeaderPicture;
    Slab = new platform::qt::LabelCanvas(news);
    Slab->setObjectName("Slab");
    Slab->setAttribute(Qt::WA_TranslucentBackground);
    connect(Slab, &platform::qt::LabelCanvas::clicked, this, [this](int id) { onSlabClicked(id); });
    RecentGamesGrid = new platform::qt::GridView(news);
    RecentGamesGrid->setObjectName("RecentGamesGrid");
    connect(RecentGamesGrid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int) { onRecentGamesGridClicked(row); });
    UpcomingGamesGrid = new platform::qt::GridView(news);
    UpcomingGamesGrid->setObjectName("UpcomingGamesGrid");
    connect(UpcomingGamesGrid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int) { onUpcomingGamesGridClicked(row); });
    // The columns share the whole grid's width, so with the rows' scroll bar shown they overrun
    // the view by that bar alone; a second bar for a sliver of the last column is only clutter.
    for (platform::qt::GridView* games : {RecentGamesGrid, UpcomingGamesGrid})
        games->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StandingsScroll = new QScrollBar(Qt::Horizontal, news);
    StandingsScroll->setObjectName("StandingsScroll");
    StandingsScroll->hide();
    connect(StandingsScroll, &QScrollBar::valueChanged, this, [this](int v) { onStandingsScrollChanged(v); });
    // Makes 33 labels, 0 to 32, so that a division's group number is its index without subtracting
    // one. Groups count from 1, and label 0 stays hidden.
    for (int g = 0; g <= 32; ++g) {
        auto* image = new QLabel(news);
        image->setObjectName(QString("DivisionLeaderImage%1").arg(g));
        image->hide();
        DivisionLeaderImage.push_back(image);
    }

    Llab = new platform::qt::LabelCanvas(leader);
    Llab->setObjectName("Llab");
    Llab->setAttribute(Qt::WA_TranslucentBackground);
    connect(Llab, &platform::qt::LabelCanvas::clicked, this, [this](int id) { onLlabClicked(id); });
    TeamImage = new QLabel(leader);
    TeamImage->setObjectName("TeamImage");
    TeamImage->hide();
    CoachImage = new QLabel(leader);
    CoachImage->setObjectName("CoachImage");
    CoachImage->hide();
    // The order of these names matters: showLeaderPhotos gives the label at position i the photo
    // at position i of the painted panel, so a name moved here would show another category's
    // leader.
    for (const char* name : {"ScoringLeaderImage", "GoalsLeaderImage", "AssistsLeaderImage", "PIMLeaderImage",
                             "SavesLeaderImage", "GAALeaderImage"}) {
        auto* image = new QLabel(leader);
        image->setObjectName(name);
        image->setScaledContents(true);
        image->hide();
        LeaderImages.push_back(image);
    }
    LeaderPictureList = new QComboBox(leader);
    LeaderPictureList->setObjectName("LeaderPictureList");
    // The activated signal comes only from a user's choice, not from setCurrentIndex, so refilling
    // the list during a paint does not count as picking a panel.
    connect(LeaderPictureList, &QComboBox::activated, this, [this](int i) { onLeaderPictureListClicked(i); });
    OpeningSeasonList = new QComboBox(leader);
    OpeningSeasonList->setObjectName("OpeningSeasonList");
    // Its text names the active league's folder, which is not one of its entries; what the user
    // types there switches nothing (only a chosen entry does) and comes back as it was.
    OpeningSeasonList->setEditable(true);
    OpeningSeasonList->setInsertPolicy(QComboBox::NoInsert);
    connect(OpeningSeasonList, &QComboBox::activated, this, [this](int i) { onOpeningSeasonListClicked(i); });
    RecentList = new QComboBox(leader);
    RecentList->setObjectName("RecentList");
    connect(RecentList, &QComboBox::activated, this, [this](int i) { onRecentListClicked(i); });
    LeftCommand = new QPushButton("<", leader);
    LeftCommand->setObjectName("LeftCommand");
    connect(LeftCommand, &QPushButton::clicked, this, [this] { onLeftClicked(); });
    RightCommand = new QPushButton(">", leader);
    RightCommand->setObjectName("RightCommand");
    connect(RightCommand, &QPushButton::clicked, this, [this] { onRightClicked(); });

    // The label shares the league label's parent, and so does the standings toggle below. Their
    // positions can then be worked out from the league label's x and y with no mapping between
    // widgets.
    AlternateRealityModeLabel = new QLabel(" Alternate Reality Mode ", window.CurrentLabel->parentWidget());
    AlternateRealityModeLabel->setObjectName("AlternateRealityModeLabel");
    AlternateRealityModeLabel->setAutoFillBackground(true);
    AlternateRealityModeLabel->setStyleSheet("background-color: rgb(255,255,0); color: black;");
    AlternateRealityModeLabel->hide();
    RealLifeStandingsLabel = new QLabel(window.CurrentLabel->parentWidget());
    RealLifeStandingsLabel->setObjectName("RealLifeStandingsLabel");
    // A QLabel has no clicked signal, so the two labels that act as buttons send their mouse
    // events through eventFilter.
    RealLifeStandingsLabel->installEventFilter(this);
    window.CurrentLabel->installEventFilter(this);
    // A move of the mouse over either panel, or over the lines drawn on it, brings the season
    // list's text back.
    for (QWidget* w : {news, leader, static_cast<QWidget*>(Slab), static_cast<QWidget*>(Llab)})
        w->setMouseTracking(true);
    news->installEventFilter(this);
    leader->installEventFilter(this);
}

// Serves both panels and both clickable labels. Returning true ends the event here, as for the
// labels; the panels' events return false or fall through, so the panels still get them.
bool OpeningScreenView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove &&
        (watched == window_.NewsPicture || watched == window_.LeaderPicture))
        onPictureMouseMoved();
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click on the panel itself, off its lines, paints the screen again; a line's click
        // is the line's own.
        if (watched == window_.LeaderPicture) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The position is relative to the leader panel, yet it can be tested against the
            // canvas directly, because paintPanel lays the canvas over the panel's whole rectangle
            // from its top left corner. A negative item number means that no line was hit.
            if (mouse->button() == Qt::LeftButton && Llab->itemAt(mouse->position().toPoint()) < 0)
                window_.PaintNews();
            return false;
        }
        if (watched == RealLifeStandingsLabel) {
            onRealLifeStandingsLabelClicked();
            return true;
        }
        if (watched == window_.CurrentLabel) {
            onCurrentLabelClicked();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OpeningScreenView::Paint() {
    // The steps below change the layout, which can resize the panels and ask for another paint. A
    // call that arrives while one is running is dropped rather than nested.
    if (painting_) return;
    painting_ = true;
    core::Session& session = window_.session();
    MainMenuState& state = window_.state();
    core::League& league = session.league;

    const SeasonMode mode = SeasonModeOf(league);
    QString text = openingFromUtf8(mode.Text);
    text.replace('\r', '\n');
    // Compared before the new text is set, because afterwards the two would always be equal. The
    // window is laid out again only when the text, and so the room it needs, has changed.
    const bool modeWidthChanged = window_.SeasonModeLabel->text() != text;
    window_.SeasonModeLabel->setText(text);
    window_.SeasonModeLabel->setStyleSheet(QString("background-color: rgb(%1,%2,%3); color: white;")
                                               .arg(platform::RedOf(mode.Back))
                                               .arg(platform::GreenOf(mode.Back))
                                               .arg(platform::BlueOf(mode.Back)));
    window_.CurrentLabel->setText(openingFromUtf8(" " + league.LeagueFolder.string() + " "));
    if (modeWidthChanged) window_.Relayout();
    const bool createFolder = CreatePlayoffFolderShown(league);
    // The bottom row follows the folder the screen shows: a season switch changes it without the
    // window coming to the front again.
    const bool playoffButtons = PlayoffButtonsVisible(session);
    // isHidden equals the wanted visibility exactly when the button is in the wrong state: hidden
    // while it should show gives true == true, shown while it should hide gives false == false.
    // The layout is thus redone only on a real change. isHidden is used rather than isVisible,
    // which is also false while a parent is not on screen.
    if (window_.CreatePlayoffFolderCommand->isHidden() == createFolder ||
        window_.PlayoffBracketsCommand->isHidden() == playoffButtons ||
        window_.SwitchToRegularSeasonCommand->isHidden() == playoffButtons) {
        window_.CreatePlayoffFolderCommand->setVisible(createFolder);
        window_.PlayoffBracketsCommand->setVisible(playoffButtons);
        window_.SwitchToRegularSeasonCommand->setVisible(playoffButtons);
        window_.Relayout();
    }
    // With a game in progress or no news built, only the labels and buttons above are brought up
    // to date. The panels keep what they had, the painted size is not recorded, and the opening
    // window is not tried yet.
    if (state.GameInProgress() || !state.News.Built) {
        painting_ = false;
        return;
    }
    // Remembered so that FitToNewsPicture can tell a real change of size from a layout pass that
    // left the panel as it was.
    paintedNewsSize_ = window_.NewsPicture->size();

    const bool playoffs = league.Rules.LeagueRules.PlayoffLeagueFlag == 1;
    RealLifeStandingsLabel->setText(openingFromUtf8(state.News.StandingsCaption));
    // Here the test is turned round, since the toggle is hidden in the playoffs: hidden should
    // equal playoffs, and the layout is redone when it does not.
    if (RealLifeStandingsLabel->isHidden() != playoffs) {
        RealLifeStandingsLabel->setVisible(!playoffs);
        window_.Relayout();
    }
    // A league that hides real statistics says so, and the notice leads to its rules.
    if (window_.HideRealStatsLabel->isHidden() == state.News.HideRealStatsShown) {
        window_.HideRealStatsLabel->setVisible(state.News.HideRealStatsShown);
        window_.Relayout();
    }
    PlaceStandingsToggle();
    // The alternate-reality rule replays the season with changed form, so the screen says so.
    AlternateRealityModeLabel->setVisible(league.Rules.LeagueRules.AlternateReality != 0);
    AlternateRealityModeLabel->adjustSize();
    // Cut short in a narrow window rather than over the season mode.
    AlternateRealityModeLabel->resize(
        std::min(AlternateRealityModeLabel->width(), std::max(0, window_.CurrentLabel->width() - 8)),
        AlternateRealityModeLabel->height());
    // At the league label's bottom right, below the standings toggle, beside the season mode.
    AlternateRealityModeLabel->move(
        window_.CurrentLabel->x() + window_.CurrentLabel->width() - AlternateRealityModeLabel->width() - 4,
        window_.CurrentLabel->y() + window_.CurrentLabel->height() - AlternateRealityModeLabel->height());
    AlternateRealityModeLabel->raise();
    showLeagueLogo();
    // The order is needed: paintGames starts below the lowest standings line and stops above the
    // standings scroll bar, and paintPanel lines its contents up with the first standings item.
    paintStandings();
    paintGames();
    paintPanel();
    // Cleared before the opening window is tried, because a window opened there can lead to a
    // rebuild of this screen, and that paint would be dropped while the flag was still set.
    painting_ = false;
    openingWindow();
}

// Paints again only if the news panel's size differs from the one last painted. Until a full paint
// has stored a size, the stored one is empty and nothing happens, so a layout done early does not
// start the first paint.
void OpeningScreenView::FitToNewsPicture() {
    if (painting_ || paintedNewsSize_.isEmpty()) return;
    if (window_.NewsPicture->size() != paintedNewsSize_) Paint();
}

namespace {
// Either caption fits, so the row does not move when the toggle switches.
constexpr const char* kWiderStandingsCaption = " Replay Standings ";
constexpr double kStandingsToggleGapTwips = 100;
}  // namespace

// The width to keep free to the right of the league label: the gap plus the toggle, or 0 while the
// toggle is hidden. It uses the same gap and width as PlaceStandingsToggle, and the two must stay
// in step or the toggle would overlap its neighbour.
int OpeningScreenView::StandingsToggleRoom() const {
    if (RealLifeStandingsLabel->isHidden()) return 0;
    return twipsToPixels(kStandingsToggleGapTwips) + standingsToggleWidth();
}

// Measures the wider caption instead of asking for the label's size hint, which would follow the
// caption now on show. The margins are added on both sides, as the label itself draws them.
int OpeningScreenView::standingsToggleWidth() const {
    const QMargins m = RealLifeStandingsLabel->contentsMargins();
    return m.left() + m.right() + 2 * RealLifeStandingsLabel->margin() +
           RealLifeStandingsLabel->fontMetrics().horizontalAdvance(kWiderStandingsCaption);
}

void OpeningScreenView::PlaceStandingsToggle() {
    const QLabel* league = window_.CurrentLabel;
    RealLifeStandingsLabel->setGeometry(
        league->x() + league->width() + twipsToPixels(kStandingsToggleGapTwips), league->y(),
        standingsToggleWidth(), RealLifeStandingsLabel->sizeHint().height());
    RealLifeStandingsLabel->raise();
}

void OpeningScreenView::showLeagueLogo() {
    core::Session& session = window_.session();
    // Both places are emptied before the file is looked for, so the logo of the league shown
    // before cannot stay on after a switch to one without a logo.
    for (QLabel* image : window_.LeagueLogoImage) {
        image->hide();
        image->clear();
    }
    const auto file = core::LeagueLogoFile(session.program.Folders.LogoFolder,
                                           session.league.Rules.LeagueRules.LeagueLogoFile);
    QPixmap logo;
    // A file the loader cannot read leaves both places empty, as a missing one does.
    if (!file || !logo.load(QFile::decodeName(file->c_str()))) return;
    for (QLabel* image : window_.LeagueLogoImage) {
        image->setPixmap(logo);
        image->show();
        image->raise();
    }
}

// Hands the panel's measures to PaintStandings in twips, keeps the result in standings_ for the
// games, the leader panel and the clicks, and then places the items and logos.
void OpeningScreenView::paintStandings() {
    core::Session& session = window_.session();
    MainMenuState& state = window_.state();
    QWidget* news = window_.NewsPicture;
    StandingsInputs in;
    in.league = &session.league;
    in.news = &state.News;
    in.showRealStandings = state.ShowRealStandings;
    in.nicknames = session.program.Settings.SetupData.StandingsTeamName == 1;
    in.standingsPage = session.league.Rules.LeagueRules.StandingsScrolling;
    in.width = pixelsToTwips(news->width());
    in.height = pixelsToTwips(news->height());
    in.labelHeight = pixelsToTwips(news->fontMetrics().height() + 2);
    standings_ = PaintStandings(in);
    state.News.Groups = standings_.Groups;
    Slab->setGeometry(news->rect());
    Slab->setItems(standings_.Items);
    Slab->show();
    // All logos are hidden first, since the new page may have fewer groups than the one painted
    // before.
    for (QLabel* image : DivisionLeaderImage) image->hide();
    const std::filesystem::path& logos = session.program.Folders.LogoFolder;
    for (const LeaderLogo& logo : standings_.Logos) {
        // Groups outside 1 to 32 have no label and get no logo.
        if (logo.group < 1 || logo.group >= static_cast<int>(DivisionLeaderImage.size())) continue;
        QLabel* image = DivisionLeaderImage[static_cast<std::size_t>(logo.group)];
        image->setGeometry(twipsToPixels(logo.left), twipsToPixels(logo.top), twipsToPixels(logo.size),
                           twipsToPixels(logo.size));
        showPicture(image,
                    StandingsLogoFile(logos, session.league.Teams[static_cast<std::size_t>(logo.team)]));
        image->raise();
    }
    {
        // setRange and setValue both emit valueChanged when they alter the value. Unblocked, that
        // would reach onStandingsScrollChanged, which saves the league's rules and paints again,
        // all in the middle of this paint.
        const QSignalBlocker block(StandingsScroll);
        StandingsScroll->setRange(0, standings_.ScrollMaximum);
        StandingsScroll->setValue(session.league.Rules.LeagueRules.StandingsScrolling);
    }
    StandingsScroll->setGeometry(news->width() / 2 - 60, news->height() - 24, 120, 16);
    StandingsScroll->setVisible(standings_.ScrollVisible);
}

void OpeningScreenView::paintGames() {
    MainMenuState& state = window_.state();
    QWidget* news = window_.NewsPicture;
    const int w = news->width();
    // The grids start below the standings, with two text lines and 16 pixels to spare, but never
    // above 55 % of the panel's height. In a panel 400 pixels high, short standings still leave
    // the grids at 220.
    const int top = std::max(twipsToPixels(standings_.LowestTop) + 2 * news->fontMetrics().height() + 16,
                             static_cast<int>(0.55 * news->height()));
    const int bottom = StandingsScroll->isVisible() ? StandingsScroll->y() - 4 : news->height() - 4;
    // At least 40 pixels, even where long standings push the top past the bottom and the
    // difference is negative.
    const int height = std::max(40, bottom - top);

    platform::Grid& recent = RecentGamesGrid->grid();
    prepareGrid(recent, 3);
    recent.setText(0, 2, "Recent Games");
    // Column 0 has no width: it carries the name of the box score file, which
    // onRecentGamesGridClicked reads back from the clicked row.
    recent.setColWidth(0, 0);
    const int recentDate = RecentGamesGrid->fontMetrics().horizontalAdvance("Sep 30 ") + 8;
    // The date column gets 14 % of the grid, but at least the width of a sample date and 8 pixels.
    // With a panel 1000 pixels wide its share is 68 pixels, so a larger font takes the minimum
    // instead.
    recent.setColWidth(1, pixelsToTwips(std::max(static_cast<int>(0.49 * w * 0.14), recentDate)));
    recent.setColWidth(2, pixelsToTwips(static_cast<int>(0.49 * w * 0.86)) - 60);
    for (const RecentGameRow& r : state.News.RecentGames) {
        const int row = recent.rows();
        recent.setRows(row + 1);
        recent.setText(row, 0, r.BoxFile);
        recent.setText(row, 1, r.Date);
        recent.setText(row, 2, r.Result);
    }
    RecentGamesGrid->refresh();
    RecentGamesGrid->setGeometry(4, top, static_cast<int>(0.49 * w), height);
    RecentGamesGrid->show();

    platform::Grid& upcoming = UpcomingGamesGrid->grid();
    prepareGrid(upcoming, 5);
    upcoming.setText(0, 1, "Upcoming Games");
    const int dateWidth = UpcomingGamesGrid->fontMetrics().horizontalAdvance("Sep 30 ") + 8;
    upcoming.setColWidth(0, pixelsToTwips(std::max(static_cast<int>(0.47 * w * 0.14), dateWidth)));
    upcoming.setColWidth(1, pixelsToTwips(static_cast<int>(0.47 * w * 0.60)));
    upcoming.setColWidth(2, pixelsToTwips(static_cast<int>(0.47 * w * 0.26)) - 60);
    upcoming.setColWidth(3, 0);
    upcoming.setColWidth(4, 0);
    // Rows must stay in the order of the news list, because a click finds its game by row number:
    // row 1 is the first entry.
    for (const UpcomingGameRow& r : state.News.UpcomingGames) {
        const int row = upcoming.rows();
        upcoming.setRows(row + 1);
        upcoming.setText(row, 0, r.Date);
        upcoming.setText(row, 1, r.Match);
        upcoming.setText(row, 4, r.FullDate);
    }
    UpcomingGamesGrid->refresh();
    UpcomingGamesGrid->setGeometry(static_cast<int>(0.51 * w), top, static_cast<int>(0.47 * w), height);
    UpcomingGamesGrid->show();
}

void OpeningScreenView::paintPanel() {
    core::Session& session = window_.session();
    MainMenuState& state = window_.state();
    QWidget* leader = window_.LeaderPicture;
    {
        // The list is rebuilt on each paint, as its entries come from the news and can change with
        // the league. It has to be filled before the stored choice is checked, since the check
        // uses its count.
        const QSignalBlocker block(LeaderPictureList);
        LeaderPictureList->clear();
        for (const std::string& entry : state.News.LeaderPictureList)
            LeaderPictureList->addItem(openingFromUtf8(platform::TrimTrailingSpaces(entry)));
        // A reference into the settings, so a choice the list no longer holds is reset there too:
        // 12 with only 10 entries becomes 0. Nothing is written to disk at this point.
        std::int16_t& choice = session.program.Settings.SetupData.LeaderPictureChoice;
        if (choice < 0 || choice >= LeaderPictureList->count()) choice = 0;
        LeaderPictureList->setCurrentIndex(choice);
    }
    LeaderPictureList->adjustSize();
    LeaderPictureList->move(leader->width() - LeaderPictureList->width() - 3,
                            leader->height() - LeaderPictureList->height() - 3);
    // Both buttons are placed back from the chooser's left edge. With the chooser at 700, the left
    // one covers 644 to 668 and the right one 672 to 696, with 4 pixels after each.
    LeftCommand->setGeometry(LeaderPictureList->x() - 56, LeaderPictureList->y(), 24,
                             LeaderPictureList->height());
    RightCommand->setGeometry(LeaderPictureList->x() - 28, LeaderPictureList->y(), 24,
                              LeaderPictureList->height());
    TeamImage->hide();
    CoachImage->hide();
    // Comes after the arrow buttons are placed, since the lists take their width from the left
    // button's position.
    fillLeagueLists();

    snapshot_ = SnapshotPaint{};
    const int choice = session.program.Settings.SetupData.LeaderPictureChoice;
    // The team is found at the choice less 9, so choice 11 reads entry 2. A choice past the end of
    // the team list paints no snapshot and goes on to the test for a league panel.
    if (choice >= kFirstTeamPanel &&
        static_cast<std::size_t>(choice - 9) < state.News.LeaderPictureTeams.size()) {
        SnapshotInputs in;
        in.league = &session.league;
        in.players = &state.Players;
        in.news = &state.News;
        in.monthNames = &session.program.SeasonMonthNames;
        in.team = state.News.LeaderPictureTeams[static_cast<std::size_t>(choice - 9)];
        in.width = pixelsToTwips(leader->width());
        in.height = pixelsToTwips(leader->height());
        in.labelHeight = pixelsToTwips(leader->fontMetrics().height() + 2);
        in.chooserLeft = pixelsToTwips(LeftCommand->x());
        in.chooserTop = pixelsToTwips(LeaderPictureList->y());
        in.chooserHeight = pixelsToTwips(LeaderPictureList->height());
        snapshot_ = PaintFavouriteTeam(in);
        if (snapshot_.painted) {
            const core::TeamRecord& team = session.league.Teams[static_cast<std::size_t>(in.team)];
            const int size = static_cast<int>(0.12 * leader->width());
            TeamImage->setGeometry(leader->width() - size - 3, LeaderPictureList->y() - size - 10, size,
                                   size);
            showPicture(TeamImage, SnapshotLogoFile(session.program.Folders.LogoFolder, team.LogoFile));
            const int cw = static_cast<int>(0.7 * size);
            const int ch = static_cast<int>(1.5 * cw);
            // The coach stands above the team's logo, or just above the chooser when the logo did
            // not load, which is why the logo must be tried first. In a panel 1000 pixels wide the
            // logo is 120 square and the photo 84 by 126, both centred on 937.
            const int coachTop =
                TeamImage->isVisible() ? TeamImage->y() - ch - 7 : LeaderPictureList->y() - ch - 4;
            CoachImage->setGeometry(leader->width() - size / 2 - cw / 2 - 3, coachTop, cw, ch);
            // The league's own photo folder when its rules keep one, as the cards use.
            showPicture(CoachImage, CoachPhotoFile(session.program.Folders.PhotoFolder, team.CoachPhotoFile));
        }
    }
    // Starting from an empty result drops the last panel's lines, links and photos. If neither a
    // team nor a league panel applies, the canvas is blank and its clicks lead nowhere.
    panel_ = PanelPaint{};
    // Trimmed in the same way as the entries in the chooser. With an empty list the choice is 0,
    // which is not below the size 0, and the name stays empty.
    const std::string chosen =
        static_cast<std::size_t>(choice) < state.News.LeaderPictureList.size()
            ? platform::TrimTrailingSpaces(state.News.LeaderPictureList[static_cast<std::size_t>(choice)])
            : std::string();
    // Puts back the ordinary font, which a league panel painted earlier may have replaced with the
    // compact one.
    Llab->setFont(leader->font());
    if (snapshot_.painted) {
        panel_.Items = snapshot_.Items;
        panel_.Links = snapshot_.Links;
    } else if (IsLeaguePanel(chosen)) {
        // The league panels' cells are narrow (a figure gets 4 % of the panel): a compact font
        // keeps their numbers apart.
        QFont compact = leader->font();
        compact.setPointSizeF(kLeaguePanelPoints);
        Llab->setFont(compact);
        NewsPanelInputs in;
        // The leader picture takes the news picture's size, so one width serves both.
        in.geometry.newsWidth = pixelsToTwips(leader->width());
        in.geometry.leaderWidth = in.geometry.newsWidth;
        in.geometry.leaderHeight = pixelsToTwips(leader->height());
        in.geometry.labelHeight = pixelsToTwips(QFontMetrics(compact).height() + 1);
        in.choice = chosen;
        // Read from the standings painted just before, so both panels start at the same height;
        // 237 twips is used when there are no standings items.
        in.standingsTop = standings_.Items.empty() ? 237 : standings_.Items.front().top;
        panel_ = PaintNewsPanel(session, state, in);
    }
    Llab->setGeometry(leader->rect());
    Llab->setItems(panel_.Items);
    Llab->show();
    // Sends the canvas, which covers the whole panel, beneath its siblings, so that the chooser,
    // buttons, lists and pictures are seen and can be clicked.
    Llab->lower();
    showLeaderPhotos();
}

// Refills both league lists on each paint. An entry shows a short text and carries its folder as
// item data, which is what the click handlers pass to switchLeague.
void OpeningScreenView::fillLeagueLists() {
    const core::Session& session = window_.session();
    const std::string active = platform::TrimSpaces(session.program.Folders.LeagueFolder);
    {
        const QSignalBlocker block(OpeningSeasonList);
        OpeningSeasonList->clear();
        const std::string seasons = core::DefaultLeagueFolder(session.program.Paths.DataRoot);
        for (const std::string& name : OpeningSeasonFolders(seasons))
            OpeningSeasonList->addItem(openingFromUtf8(name), openingFromUtf8(seasons + name + "/"));
        // No entry is chosen: the text names the active league's own folder.
        OpeningSeasonList->setCurrentIndex(-1);
        OpeningSeasonList->setEditText(openingFromUtf8(SeasonListText(active, seasons)));
    }
    {
        const QSignalBlocker block(RecentList);
        RecentList->clear();
        for (const RecentListEntry& e : RecentListEntries(session.program.Folders))
            RecentList->addItem(openingFromUtf8(e.text), openingFromUtf8(e.folder));
        RecentList->setCurrentIndex(0);
    }
    // Beside the panel chooser, at the panel's lower left, while there is room for them.
    const int width = LeftCommand->x() / 2 - 8;
    const bool room = width >= 80;
    OpeningSeasonList->setGeometry(4, LeaderPictureList->y(), width, LeaderPictureList->height());
    RecentList->setGeometry(8 + width, LeaderPictureList->y(), width, LeaderPictureList->height());
    OpeningSeasonList->setToolTip("Seasons");
    RecentList->setToolTip("Recent Leagues");
    OpeningSeasonList->setVisible(room);
    RecentList->setVisible(room);
}

void OpeningScreenView::switchLeague(const std::string& folder, bool known) {
    core::Session& session = window_.session();
    // Choosing the league already active does nothing. The folders are compared as text, so
    // another spelling of the same path counts as a different league.
    if (folder.empty() || folder == platform::TrimSpaces(session.program.Folders.LeagueFolder)) return;
    window_.state().NewsHold = 0;
    const core::LeagueSwitchResult result =
        known ? core::MakeActiveLeague(session, folder) : core::SwitchActiveLeague(session, folder);
    // Messages are shown before the folder test, so the user learns why a switch failed. When the
    // folder was not found the method stops there and the screen is not rebuilt.
    if (!result.NotAvailable.empty())
        platform::qt::dialogs().message(&window_, openingFromUtf8(result.NotAvailable),
                                        openingFromUtf8(result.NotAvailable), platform::qt::Icon::Critical);
    if (!result.messages.empty()) {
        std::string text;
        for (const std::string& m : result.messages) text += (text.empty() ? "" : "\n") + m;
        platform::qt::dialogs().message(&window_, openingFromUtf8(text));
    }
    if (!result.FolderFound) return;
    // Set before the rebuild, so that the news is gathered anew for the new league and not reused
    // from the old one.
    window_.state().NewsRefresh = true;
    rebuild();
}

void OpeningScreenView::onOpeningSeasonListClicked(int index) {
    if (index < 0 || index >= OpeningSeasonList->count()) return;
    switchLeague(OpeningSeasonList->itemData(index).toString().toStdString(), true);
}

void OpeningScreenView::onPictureMouseMoved() {
    // Only a blank text is replaced; whatever the user is typing stays until the next paint.
    if (!OpeningSeasonList->currentText().trimmed().isEmpty()) return;
    const core::Session& session = window_.session();
    const std::string text = SeasonListText(session.program.Folders.LeagueFolder,
                                            core::DefaultLeagueFolder(session.program.Paths.DataRoot));
    if (!text.empty()) OpeningSeasonList->setEditText(openingFromUtf8(text));
}

void OpeningScreenView::onRecentListClicked(int index) {
    if (index < 0 || index >= RecentList->count()) return;
    switchLeague(RecentList->itemData(index).toString().toStdString(), false);
}

void OpeningScreenView::showLeaderPhotos() {
    for (std::size_t i = 0; i < LeaderImages.size(); ++i) {
        QLabel* image = LeaderImages[i];
        const LeaderPhoto& photo = panel_.Photos[i];
        // Hidden first, so a category without a photo in this panel does not keep the last panel's
        // picture.
        image->hide();
        if (!photo.shown) continue;
        // The size is at least 1 by 1. A measure that rounds to 0 would otherwise give an empty
        // pixmap below, on which a painter cannot draw.
        const QRect r(twipsToPixels(photo.left), twipsToPixels(photo.top),
                      std::max(1, twipsToPixels(photo.width)), std::max(1, twipsToPixels(photo.height)));
        image->setGeometry(r);
        image->setToolTip(QString::fromLatin1(photo.toolTip.c_str()));
        QPixmap pixmap;
        // A photo that does not load gives the generic picture, as a missing one does.
        const bool generic = !photo.file || !pixmap.load(QFile::decodeName(photo.file->c_str()));
        if (generic) {
            // Drawn at twice the label's size and scaled down by the label: a place of 40 by 50
            // gets a picture of 80 by 100.
            pixmap = QPixmap(r.size() * 2);
            QPainter painter(&pixmap);
            platform::qt::PaintGenericPhoto(painter, QRectF(pixmap.rect()),
                                            static_cast<platform::qt::GenericPhotoKind>(photo.generic));
        }
        image->setPixmap(pixmap);
        image->setProperty("genericPhoto", generic);
        image->show();
        image->raise();
    }
}

void OpeningScreenView::openingWindow() {
    MainMenuState& state = window_.state();
    if (state.OpeningWindowDone) return;
    // Set before any window opens or the splash is waited for. Events run during both and can
    // paint this screen again, which would otherwise open the window a second time.
    state.OpeningWindowDone = true;
    const int choice = window_.session().program.Settings.SetupData.OpeningScreenChoice;
    // The window chosen for the start of a run opens once the splash has had its second, on a
    // main window without it, never over it.
    const bool opensWindow = choice >= 1 && choice <= 7 && choice != 4;
    if (opensWindow && window_.SplashPicture && window_.SplashPicture->isVisible()) {
        // A local event loop, not a sleep, so the main window and the splash go on being drawn
        // during the wait.
        QEventLoop wait;
        QTimer::singleShot(kSplashWaitMs, &wait, &QEventLoop::quit);
        wait.exec();
        window_.SplashPicture->hide();
    }
    MainCommands& c = window_.Commands();
    switch (choice) {
        case 1:
            c.Run(MainCommandId::ScheduledLeagueGame);
            break;
        case 2:
            state.NewsRefresh = true;
            c.OpenWindow(MainWindowId::LeagueOrganiser, "Rosters");
            break;
        case 3:
            c.Run(MainCommandId::Database);
            break;
        case 5:
            c.OpenWindow(MainWindowId::DraftRoom, "Draft");
            break;
        case 6:
            c.OpenWindow(MainWindowId::Encyclopedia, "Encyclopedia");
            break;
        case 7:
            c.OpenWindow(MainWindowId::LeagueChooser, "Season");
            break;
        default:
            break;
    }
}

// The news comes first, because painting only shows what the state's news already holds.
void OpeningScreenView::rebuild() {
    window_.SetNews();
    window_.PaintNews();
}

// The canvas's item number is an index into SlabTeams, where 0 marks a line that names no team.
// The chosen team goes into side 1 before the roster window opens, and the screen is rebuilt after
// it.
void OpeningScreenView::onSlabClicked(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= standings_.SlabTeams.size()) return;
    const int team = standings_.SlabTeams[static_cast<std::size_t>(id)];
    if (team == 0 || window_.state().GameInProgress()) return;
    window_.state().game->Sides.SideTeam[1] = static_cast<std::int16_t>(team);
    window_.Commands().OpenWindow(MainWindowId::Roster, "Roster");
    rebuild();
}

void OpeningScreenView::onLlabClicked(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= panel_.Links.size()) return;
    if (window_.state().GameInProgress()) return;
    // A copy, not a reference: the rebuild after a roster paints the panel again and replaces the
    // list this link came from.
    const PanelLink link = panel_.Links[static_cast<std::size_t>(id)];
    switch (link.kind) {
        case LinkKind::Team:
            window_.state().game->Sides.SideTeam[1] = static_cast<std::int16_t>(link.id);
            window_.Commands().OpenWindow(MainWindowId::Roster, "Roster");
            rebuild();
            break;
        case LinkKind::Player: {
            // Player numbers run from 1 up to and including the count, so 0 and anything larger
            // are turned away.
            if (link.id <= 0 || static_cast<std::size_t>(link.id) > window_.state().Players.Count()) return;
            // The card shows its own copy of the record: the loaded sides stay as they are.
            window_.state().CardPlayerId = link.id;
            window_.Commands().OpenWindow(MainWindowId::PlayerCard, "Player Card");
            break;
        }
        case LinkKind::BoxScore:
            openBoxScore(link.text);
            break;
        case LinkKind::None:
            break;
    }
}

void OpeningScreenView::openBoxScore(const std::string& boxFile) {
    if (!IsBoxScoreLink(boxFile)) return;
    core::Session& session = window_.session();
    core::League& league = session.league;
    // The box score names the teams as the league's files have them now, whatever a window
    // left in memory.
    core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables,
                                core::EraShotsFrom(session.program.Era));
    ShowStoredBoxScore(session, &window_, boxFile);
}

void OpeningScreenView::onRecentGamesGridClicked(int row) {
    const platform::Grid& grid = RecentGamesGrid->grid();
    // Row 0 is the heading. The test also covers a grid that holds no games.
    if (row < 1 || row >= grid.rows()) return;
    // While a game counts as in progress, Paint stops after the top labels and buttons; clearing
    // the flag lets the panels be painted again.
    window_.state().SetGameInProgress(false);
    openBoxScore(grid.text(row, 0));
}

void OpeningScreenView::onUpcomingGamesGridClicked(int row) {
    MainMenuState& state = window_.state();
    // The heading is row 0, so the last valid row equals the number of games, and row 1 stands for
    // entry 0 of the news.
    if (row < 1 || static_cast<std::size_t>(row) > state.News.UpcomingGames.size()) return;
    core::Session& session = window_.session();
    const UpcomingGameRow& game = state.News.UpcomingGames[static_cast<std::size_t>(row - 1)];
    // The preview counts schedule entries from 1; the news rows keep them from 0.
    const auto shown = gamescreen::GamePreviewOf(session.league, game.ScheduleIndex + 1, game.FullDate,
                                                 "League", session.program.Folders.LogoFolder);
    if (!shown) return;  // a schedule entry without two teams of the league has nothing to show
    gamescreen::ui::GamePreviewWindow preview(&window_);
    preview.setBackground(window_.LeaderPicture->pixmap());
    preview.onActivated(shown);
    preview.exec();
    if (!preview.PlayNowChosen) return;
    // The game starts as the scheduled league game it is, through the game start the season's
    // board uses.
    window_.PlayScheduledGame(game.ScheduleIndex + 1);
    state.NewsRefresh = true;
    rebuild();
}

void OpeningScreenView::onLeaderPictureListClicked(int index) {
    // The chooser's position is the setting itself, and paintPanel reads it back, so it has to be
    // stored before the paint.
    window_.session().program.Settings.SetupData.LeaderPictureChoice = static_cast<std::int16_t>(index);
    saveSetup();
    window_.PaintNews();
}

void OpeningScreenView::onStandingsScrollChanged(int value) {
    core::League& league = window_.session().league;
    // The page is kept in one byte, so the value is held to 0 to 255 before the cast; without
    // that, 256 would wrap round to page 0.
    league.Rules.LeagueRules.StandingsScrolling = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    // A league open for reading only keeps the page for this run.
    if (!league.ReadOnly) {
        try {
            core::SaveLeagueRules(league.LeagueFolder, league.Rules.LeagueRules);
        } catch (const std::exception& e) {
            platform::qt::dialogs().message(&window_, openingFromUtf8(e.what()), "Pelvane Hockey");
        }
    }
    window_.PaintNews();
}

void OpeningScreenView::onRealLifeStandingsLabelClicked() {
    MainMenuState& state = window_.state();
    // The caption decides which way the toggle goes, with its surrounding spaces removed. It must
    // match these words exactly; any other caption leaves the setting alone and only refreshes the
    // screen.
    const std::string caption = platform::TrimSpaces(RealLifeStandingsLabel->text().toStdString());
    if (caption == "Replay Standings") state.ShowRealStandings = true;
    if (caption == "Real Standings") state.ShowRealStandings = false;
    state.NewsRefresh = true;
    rebuild();
}

void OpeningScreenView::onLeftClicked() { stepNewsOffset(false); }

void OpeningScreenView::onRightClicked() { stepNewsOffset(true); }

void OpeningScreenView::stepNewsOffset(bool right) {
    // A reference, so the stepped value lands in the settings and is saved with them before the
    // news is gathered from the new offset.
    std::uint8_t& offset = window_.session().program.Settings.SetupData.NewsSetting;
    offset = static_cast<std::uint8_t>(StepNewsOffset(offset, right));
    saveSetup();
    window_.state().NewsRefresh = true;
    window_.SetNews();
}

// The opening screen's choices are preferences of the program: kept from one run to the next.
void OpeningScreenView::saveSetup() {
    // A failure to save is shown as a message and goes no further, so the callers carry on and the
    // choice holds for this run.
    try {
        SaveSessionSetup(window_.session());
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(&window_, openingFromUtf8(e.what()), "Pelvane Hockey");
    }
}

void OpeningScreenView::onCurrentLabelClicked() {
    const std::string address = LeagueWebAddress(window_.session().league);
    if (address.empty()) return;  // only a web page opens from here
    platform::qt::openWebPage(&window_, address, "league");
}

}  // namespace shell

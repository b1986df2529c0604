// The game window's lineup tabs: the lineups, ratings and penalty box grids, the box score, the
// coach page, the analysis, the skater stats and the ticker.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "engine/game/StoredFlags.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/panels/CoachPanel.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkPicture.h"
#include "gamescreen/ui/TickerPicture.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"

namespace gamescreen::ui {

namespace {

using platform::qt::fromRecordText;

// Builds the tabbed side panel once and then fills its pages from the current game. buildLineupTab
// creates the widgets and wires user actions to signals of the window, and the paint methods later
// write into those widgets without creating new ones. Arrays that belong to a side or a pair are
// used from index 1, so index 0 stays empty. Several painters compare the current tab index with a
// fixed number and skip costly work while their page is not up. A change of tab runs a full
// refresh from lastGame_ and then puts back the markers and play-call pictures the refresh would
// have changed.
constexpr int kBoxTab = 1;
// Tab numbers follow the order of the addTab calls in buildLineupTab: Lineups 0, Box 1, Coach 2,
// Analysis 3, Game 4, Real 5, Replay 6, Ticker 7. A tab inserted or moved there means changing
// these two and kAnalysisTab in paintAnalysis, or a painter will watch the wrong page.
constexpr int kTickerTab = 7;

}  // namespace

// Returns the tab widget without a parent, so the caller has to place it in a layout or parent
// that will own it. Starting values are set before the matching signals are connected, so building
// the page reports no choice to the rest of the game.
QWidget* GameWindow::buildLineupTab() {
    LineupTab = new QTabWidget;
    LineupTab->setObjectName("LineupTab");
    LineupTab->setMinimumWidth(400);
    LineupTab->setMaximumWidth(500);
    // Lays out up to four widgets as two columns, side 1 on the left and side 2 on the right. The
    // bottom entries may be null, which leaves that row out; the top ones are added unchecked and
    // must exist.
    auto sidePage = [](std::array<QWidget*, 2> top, std::array<QWidget*, 2> bottom) {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        g->setContentsMargins(2, 2, 2, 2);
        for (int c = 0; c < 2; ++c) {
            g->addWidget(top[static_cast<std::size_t>(c)], 0, c);
            if (bottom[static_cast<std::size_t>(c)]) g->addWidget(bottom[static_cast<std::size_t>(c)], 1, c);
        }
        return page;
    };
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        TeamGrid[i] = namedGrid(QString("TeamGrid%1").arg(side));
        // A click on a player on the ice opens his card.
        connect(TeamGrid[i], &QTableWidget::cellClicked, this,
                [this, side](int row, int) { onTeamGridClicked(side, row); });
        TeamRatingGrid[i] = namedGrid(QString("TeamRatingGrid%1").arg(side));
        PenaltyBoxGrid[i] = namedGrid(QString("PenaltyBoxGrid%1").arg(side));
        // The box lists names and kinds, not columns of figures to line up: the plain face reads
        // them in less width.
        QFont names = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        names.setBold(true);
        names.setPointSizeF(8.25);
        PenaltyBoxGrid[i]->setFont(names);
    }
    auto* lineups = new QWidget;
    auto* lg = new QGridLayout(lineups);
    lg->setContentsMargins(2, 2, 2, 2);
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        // Sides count from 1 and grid columns from 0, hence side - 1: side 2 lands in column 1.
        lg->addWidget(TeamGrid[i], 0, side - 1);
        lg->addWidget(TeamRatingGrid[i], 1, side - 1);
        lg->addWidget(PenaltyBoxGrid[i], 2, side - 1);
    }
    LineupTab->addTab(lineups, "Lineups");
    BoxScoreText = new QPlainTextEdit;
    BoxScoreText->setObjectName("BoxScoreText");
    BoxScoreText->setReadOnly(true);
    // Without a focus policy a click here would take the keyboard from the rest of the window; the
    // coach page's lists, boxes and sliders are set the same way.
    BoxScoreText->setFocusPolicy(Qt::NoFocus);
    // The box score is lined up with spaces, so it needs both unwrapped lines and the fixed-width
    // font set below.
    BoxScoreText->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont boxFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    boxFont.setPointSizeF(8);
    BoxScoreText->setFont(boxFont);
    LineupTab->addTab(BoxScoreText, "Box");
    auto* coach = new QWidget;
    auto* cl = new QVBoxLayout(coach);
    cl->setContentsMargins(4, 4, 4, 4);
    cl->addWidget(new QLabel("Double-Click To Send A Forward Line", coach));
    ForwardLineList = new QListWidget(coach);
    ForwardLineList->setObjectName("ForwardLineList");
    ForwardLineList->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(ForwardLineList);
    cl->addWidget(new QLabel("Double-Click To Select A Defensive Pair", coach));
    DefencePairList = new QListWidget(coach);
    DefencePairList->setObjectName("DefencePairList");
    DefencePairList->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(DefencePairList);
    AutoLinesCheck[0] = new QCheckBox("Auto-Lines", coach);
    AutoLinesCheck[1] = new QCheckBox("Auto-Lines FO", coach);
    AutoLinesCheck[1]->setToolTip(" Auto-Lines On Faceoffs ");
    AutoLinesCheck[0]->setObjectName("AutoLinesCheck0");
    AutoLinesCheck[1]->setObjectName("AutoLinesCheck1");
    for (QCheckBox* c : AutoLinesCheck) {
        c->setFocusPolicy(Qt::NoFocus);
        cl->addWidget(c);
        // The clicked signal comes from the user only, not from setChecked. Ticking "Auto-Lines"
        // while "Auto-Lines FO" is off therefore ticks the second box silently and emits once,
        // with true and true.
        connect(c, &QCheckBox::clicked, this, [this, c](bool on) {
            // Lines the computer changes at every decision it changes at the faceoffs too; off,
            // "Auto-Lines" leaves the faceoffs' box as it is.
            if (c == AutoLinesCheck[0] && on) AutoLinesCheck[1]->setChecked(true);
            // Both states go out together whichever box was clicked, so the receiver can store the
            // pair as it comes.
            emit autoLinesClicked(AutoLinesCheck[0]->isChecked(), AutoLinesCheck[1]->isChecked());
        });
    }
    // The defence tactics under their caption: the strength they apply to, then the sliders.
    DefenseCoachFrame = namedLabel("DefenseCoachFrame", {}, coach);
    cl->addWidget(DefenseCoachFrame);
    CoachTabStrengthLabel = new QLabel("Regular Settings", coach);
    CoachTabStrengthLabel->setObjectName("CoachTabStrengthLabel");
    cl->addWidget(CoachTabStrengthLabel);
    // Makes a slider running from 1 to max that starts at 3. The value is set here, before any
    // caller connects valueChanged, so the starting position is not reported as a move.
    auto slider = [&](const char* name, int max) {
        auto* bar = new QScrollBar(Qt::Horizontal, coach);
        bar->setObjectName(name);
        bar->setRange(1, max);
        bar->setPageStep(1);
        bar->setValue(3);
        bar->setFocusPolicy(Qt::NoFocus);
        return bar;
    };
    auto* tactics = new QGridLayout;
    AggressivenessScroll = slider("AggressivenessScroll", 5);
    ForecheckScroll = slider("ForecheckScroll", 7);
    DefDepthScroll = slider("DefDepthScroll", 5);
    ForecheckLabel = namedLabel("ForecheckLabel", "Forecheck: 1-2", coach);
    tactics->addWidget(new QLabel("DZ Aggressiveness:", coach), 0, 0);
    tactics->addWidget(AggressivenessScroll, 0, 1);
    tactics->addWidget(ForecheckLabel, 1, 0);
    tactics->addWidget(ForecheckScroll, 1, 1);
    // The depth's scale stands above its slider.
    tactics->addWidget(new QLabel("Net.....................Point", coach), 2, 1);
    tactics->addWidget(new QLabel("DZ Depth:", coach), 3, 0);
    tactics->addWidget(DefDepthScroll, 3, 1);
    cl->addLayout(tactics);
    ChangesApplyCheck = new QCheckBox("Changes Apply To This Shift Only", coach);
    ChangesApplyCheck->setObjectName("ChangesApplyCheck");
    ChangesApplyCheck->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(ChangesApplyCheck);
    const std::array<std::pair<QScrollBar*, StrategySlider>, 3> sliders = {
        std::pair{AggressivenessScroll, StrategySlider::Aggressiveness},
        std::pair{ForecheckScroll, StrategySlider::Forecheck},
        std::pair{DefDepthScroll, StrategySlider::Depth}};
    // Unlike clicked, valueChanged also fires when code calls setValue. Whoever loads stored
    // tactics into these sliders has to block their signals, or the loading is emitted as
    // strategyMoved.
    for (const auto& [bar, which] : sliders)
        connect(bar, &QScrollBar::valueChanged, this,
                [this, which](int value) { emit strategyMoved(static_cast<int>(which), value); });
    connect(ChangesApplyCheck, &QCheckBox::clicked, this, [this](bool on) { emit shiftOnlyClicked(on); });
    OffenseCoachFrame = namedLabel("OffenseCoachFrame", {}, coach);
    auto* coachRow = new QHBoxLayout;
    CoachImage = namedLabel("CoachImage", {}, coach);
    CoachImage->setFixedSize(40, 54);
    CoachImage->setScaledContents(true);
    // Stays hidden until paintCoachPanel has loaded a photo that decodes.
    CoachImage->hide();
    CoachLabel = namedLabel("CoachLabel", {}, coach);
    coachRow->addWidget(CoachImage);
    coachRow->addWidget(CoachLabel, 1);
    auto* compare = new QGridLayout;
    compare->addWidget(new QLabel("Team Compare", coach), 0, 0, 1, 3);
    for (int r = 1; r <= 2; ++r) {
        const auto i = static_cast<std::size_t>(r);
        TeamCompareAbbrev[i] = namedLabel(QString("TeamCompareAbbrev%1").arg(r), {}, coach);
        TeamOffenseLabel[i] = namedLabel(QString("TeamOffenseLabel%1").arg(r), {}, coach);
        TeamDefenseLabel[i] = namedLabel(QString("TeamDefenseLabel%1").arg(r), {}, coach);
        compare->addWidget(TeamCompareAbbrev[i], r, 0);
        compare->addWidget(TeamOffenseLabel[i], r, 1);
        compare->addWidget(TeamDefenseLabel[i], r, 2);
    }
    // Each pair reads "<own player> With > <opponent>".
    auto* shadowFrame = new QGroupBox("Shadows", coach);
    shadowFrame->setObjectName("ShadowFrame");
    auto* shadows = new QGridLayout(shadowFrame);
    for (int p = 1; p <= 2; ++p) {
        const auto i = static_cast<std::size_t>(p);
        ShadowOffenseList[i] = new QComboBox(shadowFrame);
        ShadowOffenseList[i]->setObjectName(QString("ShadowOffenseList%1").arg(p));
        ShadowDefenseList[i] = new QComboBox(shadowFrame);
        ShadowDefenseList[i]->setObjectName(QString("ShadowDefenseList%1").arg(p));
        shadows->addWidget(ShadowDefenseList[i], p - 1, 0);
        shadows->addWidget(new QLabel("With >", shadowFrame), p - 1, 1);
        shadows->addWidget(ShadowOffenseList[i], p - 1, 2);
        // The activated signal reports the user's choice only. The row is turned into a slot
        // through the list paintCoachPanel stored with the rows: row 2 of the first pair sends
        // shadowTargetSlots_[1][2]. A row beyond that list sends nothing. The flag is true for the
        // opponent to be shadowed and false for the own player.
        connect(ShadowOffenseList[i], &QComboBox::activated, this, [this, i](int row) {
            if (row >= 0 && static_cast<std::size_t>(row) < shadowTargetSlots_[i].size())
                emit shadowChosen(static_cast<int>(i), true,
                                  shadowTargetSlots_[i][static_cast<std::size_t>(row)]);
        });
        connect(ShadowDefenseList[i], &QComboBox::activated, this, [this, i](int row) {
            if (row >= 0 && static_cast<std::size_t>(row) < shadowPlayerSlots_[i].size())
                emit shadowChosen(static_cast<int>(i), false,
                                  shadowPlayerSlots_[i][static_cast<std::size_t>(row)]);
        });
    }
    // These go above the widgets already added, so the positions matter and build on each other:
    // coach row 0, offence caption 1, system list 2, zone entry 3. The forward line caption, first
    // until now, ends up fifth.
    cl->insertLayout(0, coachRow);
    cl->insertWidget(1, OffenseCoachFrame);
    // The offence tactics under the offence caption; like the sliders, their loading stores nothing.
    OffenseSystemList = new QListWidget(coach);
    OffenseSystemList->setObjectName("OffenseSystemList");
    OffenseSystemList->addItems({"Balanced", "Point/Screens", "Cycle Low", "Defensive"});
    // The height is four rows plus the frame above and below, so no row needs scrolling. The row
    // height can only be measured once the items are in, so this must follow addItems.
    OffenseSystemList->setFixedHeight(4 * OffenseSystemList->sizeHintForRow(0) +
                                      2 * OffenseSystemList->frameWidth());
    OffenseZoneScroll = slider("OffenseZoneScroll", 5);
    auto* zone = new QGridLayout;
    zone->addWidget(new QLabel("Zone Entry:", coach), 0, 0);
    zone->addWidget(OffenseZoneScroll, 0, 1);
    zone->addWidget(new QLabel("Dump/Chase.........Skate/Pass", coach), 1, 1);
    cl->insertWidget(2, OffenseSystemList);
    cl->insertLayout(3, zone);
    // The row is -1 when the list has no current item, and that is not a choice. Rows are sent
    // counted from 0, so "Balanced" is 0, while the sliders send values from 1.
    connect(OffenseSystemList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit strategyMoved(static_cast<int>(StrategySlider::OffenseSystem), row);
    });
    connect(OffenseZoneScroll, &QScrollBar::valueChanged, this,
            [this](int value) { emit strategyMoved(static_cast<int>(StrategySlider::ZoneEntry), value); });
    cl->addLayout(compare);
    cl->addWidget(shadowFrame);
    cl->addStretch();
    // The unit number travels in the item's UserRole data, so whoever fills the list must set it;
    // an item without it would send 0. The defence list below sends its number as the second
    // argument, with 0 for the forwards.
    connect(ForwardLineList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit unitChosen(item->data(Qt::UserRole).toInt(), 0); });
    connect(DefencePairList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit unitChosen(0, item->data(Qt::UserRole).toInt()); });
    // The coach page is the tallest; it scrolls rather than make the whole window taller.
    auto* coachScroll = new QScrollArea;
    coachScroll->setObjectName("CoachPageScroll");
    coachScroll->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the scroll area. With the horizontal bar switched off,
    // anything wider than the view could not be reached.
    coachScroll->setWidgetResizable(true);
    coachScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coachScroll->setWidget(coach);
    LineupTab->addTab(coachScroll, "Coach");
    LineupTab->addTab(buildAnalysisPage(), "Analysis");
    // Odd grids belong to side 1 and even ones to side 2, two per tab: 1 and 2 for Game, 3 and 4
    // for Real, 5 and 6 for Replay. paintGrids relies on this numbering.
    for (int g = 1; g <= 6; ++g)
        SkaterStatGrid[static_cast<std::size_t>(g)] = namedGrid(QString("SkaterStatGrid%1").arg(g));
    LineupTab->addTab(sidePage({SkaterStatGrid[1], SkaterStatGrid[2]}, {nullptr, nullptr}), "Game");
    LineupTab->addTab(sidePage({SkaterStatGrid[3], SkaterStatGrid[4]}, {nullptr, nullptr}), "Real");
    LineupTab->addTab(sidePage({SkaterStatGrid[5], SkaterStatGrid[6]}, {nullptr, nullptr}), "Replay");

    auto* tickerPage = new QWidget;
    auto* stack = new QStackedLayout(tickerPage);
    // StackAll lets the label and the ticker lie over each other with their visibility set
    // separately, which paintTicker does. The default mode would show the current page only and
    // work against those calls.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* tickerHolder = new QWidget;
    auto* th = new QHBoxLayout(tickerHolder);
    th->setContentsMargins(0, 0, 0, 0);
    Ticker = new TickerPicture(tickerHolder);
    TickerScroll = new QScrollBar(Qt::Vertical, tickerHolder);
    TickerScroll->setObjectName("TickerScroll");
    TickerScroll->setRange(0, 50);
    th->addWidget(Ticker, 1);
    th->addWidget(TickerScroll);
    TickerNotAvailableLabel = namedLabel("TickerNotAvailableLabel", "Not Available", nullptr);
    TickerNotAvailableLabel->setAlignment(Qt::AlignCenter);
    stack->addWidget(TickerNotAvailableLabel);
    stack->addWidget(tickerHolder);
    // Until the first paintTicker the tab reads "Not Available".
    tickerHolder->hide();
    LineupTab->addTab(tickerPage, "Ticker");
    // The new offset is set first, then the ticker is rebuilt from the last game shown. Before any
    // game has been shown only the offset is kept.
    connect(TickerScroll, &QScrollBar::valueChanged, this, [this](int v) {
        Ticker->setScroll(v);
        if (lastGame_) paintTicker(*lastGame_);
    });
    // Choosing a tab redraws the window, so the tab shows the game as it stands; the play-call
    // pictures stay as the decision in progress left them (the redraw alone would show the
    // model's picture, and hide the one the window chose for a rush, a shot or the zone).
    connect(LineupTab, &QTabWidget::currentChanged, this, [this] {
        if (!lastGame_) return;
        // The order here pairs each picture with its flag in shown, both when saving and when
        // restoring.
        const std::array<QWidget*, 9> pictures = {
            BalancedPlayCallPicture,    PowerPlayPlayCallPicture, ShortHandPlayCallPicture,
            PenaltyShotPlayCallPicture, ShootOutPlayCallPicture,  EmptyNetPlayCallPicture,
            RushPlayCallPicture,        ShooterPlayCallPicture,   OffensePlayCallPicture};
        std::array<bool, 9> shown{};
        // isHidden asks whether the picture itself was hidden. isVisible would also be false when
        // only a parent is hidden, and the picture would then be wrongly hidden at the end.
        for (std::size_t i = 0; i < pictures.size(); ++i) shown[i] = !pictures[i]->isHidden();
        // Nor do the skaters and the puck move: the rink stays as the decision left it.
        const RinkModel onIce = IcePicture->model();
        RefreshGameScreen(*lastGame_);
        // The markers go back in two places: the window's own model, which later painting starts
        // from, and the model the rink picture draws. Everything else in both stays as refreshed.
        PutMarkersBack(rink_.model, onIce);
        RinkModel kept = IcePicture->model();
        PutMarkersBack(kept, onIce);
        IcePicture->setModel(kept);
        // Must come after the refresh, which sets the visibility of these pictures itself.
        for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->setVisible(shown[i]);
    });
    return LineupTab;
}

// Repaints the grids only when the game yields a model that asks for a full redraw. While drawing
// is held it does nothing, and the grids keep their rows.
void GameWindow::DisplayRatingsAndPenaltyBox(const engine::Game& game) {
    if (drawingHeld_) return;
    if (const auto m = modelOf(game); m && m->fullRedraw) paintGrids(*m);
}

// When no panel can be built the page keeps what it showed. Otherwise it also stores the side the
// shadow lists belong to and the slots behind their rows, which the combo box handlers need.
void GameWindow::paintCoachPanel(const engine::Game& game) {
    const std::optional<CoachPanel> c =
        BuildCoachPanel(game, sources_.league, sources_.words, shown_.scoreboard.teams, sources_.photoFolder);
    if (!c) return;
    shadowListsSide_ = c->side;
    setColoured(CoachTabStrengthLabel, c->strength);
    CoachLabel->setText(fromRecordText(c->coachName));
    // The pixmap stays null when there is no path or the file will not load. One test of isNull
    // below then covers both cases and hides the image.
    QPixmap photo;
    if (!c->coachPhoto.empty()) photo.load(QFile::decodeName(c->coachPhoto.c_str()));
    CoachImage->setPixmap(photo);
    CoachImage->setToolTip(fromRecordText(c->coachPhotoTip));
    CoachImage->setVisible(!photo.isNull());
    OffenseCoachFrame->setText(fromRecordText(c->offenseFrame));
    DefenseCoachFrame->setText(fromRecordText(c->defenseFrame));
    for (std::size_t r = 1; r <= 2; ++r) {
        setColoured(TeamCompareAbbrev[r], c->compareAbbrev[r]);
        setColoured(TeamOffenseLabel[r], c->compareOffense[r]);
        setColoured(TeamDefenseLabel[r], c->compareDefense[r]);
    }
    // Filling the lists stores nothing: only the user's choice is reported.
    auto fill = [](QComboBox* box, const ShadowList& list) {
        const QSignalBlocker block(box);
        box->clear();
        for (const std::string& row : list.rows) box->addItem(fromRecordText(row));
        // A selected value of -1 leaves the box with no current row. Without this call the first
        // row added would appear chosen.
        box->setCurrentIndex(list.selected);
    };
    for (std::size_t p = 1; p <= 2; ++p) {
        fill(ShadowOffenseList[p], c->shadowTargets[p]);
        fill(ShadowDefenseList[p], c->shadowPlayers[p]);
        // These must be replaced together with the rows above: the handlers look a row up by
        // position, so old slots under new rows would report the wrong player.
        shadowTargetSlots_[p] = c->shadowTargets[p].rowSlots;
        shadowPlayerSlots_[p] = c->shadowPlayers[p].rowSlots;
    }
}

// Builds the page with both the grid and the message hidden; paintAnalysis decides which of the
// two appears, if either.
QWidget* GameWindow::buildAnalysisPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    AnalGrid = namedGrid("AnalGrid");
    AnalGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AnalGrid->hide();
    AnalNotAvailableForInteretPicture =
        namedLabel("AnalNotAvailableForInteretPicture", kAnalysisNotAvailable, page);
    AnalNotAvailableForInteretPicture->setAlignment(Qt::AlignCenter);
    AnalNotAvailableForInteretPicture->hide();
    // The grid has the only stretch factor, so it takes the free height when shown. When it is
    // hidden, the stretch at the end fills the space below the message.
    v->addWidget(AnalGrid, 1);
    v->addWidget(AnalNotAvailableForInteretPicture);
    v->addStretch();
    return page;
}

// Asks analysisSource for the page's state, passing on whether the tab is up and the window is
// wide. With no source set, the tab shows the message while it is up and nothing otherwise.
void GameWindow::paintAnalysis() {
    constexpr int kAnalysisTab = 3;
    const bool tabShown = LineupTab->currentIndex() == kAnalysisTab;
    // Adding 1.0 makes this a floating-point division and keeps the divisor above zero at height
    // 0. A window of 1600 by 900 gives 1600 / 901, about 1.78, and is wide; 1200 by 900 gives
    // about 1.33 and is not.
    const bool wide = width() / (height() + 1.0) > 1.66;
    const PlayAnalysis a =
        analysisSource ? analysisSource(tabShown, wide)
                       : PlayAnalysis{tabShown ? AnalysisState::NotAvailable : AnalysisState::Hidden, {}};
    AnalNotAvailableForInteretPicture->setVisible(a.state == AnalysisState::NotAvailable);
    // Filled before it is made visible, so old rows do not show first. In the other states the
    // rows are left alone, only hidden.
    if (a.state == AnalysisState::Grid) fillGrid(AnalGrid, a.grid);
    AnalGrid->setVisible(a.state == AnalysisState::Grid);
}

void GameWindow::paintBoxTab(bool gameOver) {
    // The text box score of the game so far; built only while its tab is up, and once more
    // after the final horn so the finished game's box waits there.
    if (!boxSource || finalBoxShown_ || (LineupTab->currentIndex() != kBoxTab && !gameOver)) return;
    std::vector<std::string> lines;
    try {
        lines = boxSource();
    } catch (const std::exception&) {
        // A box score that cannot be built leaves the tab as it was; the game goes on.
        return;
    }
    QStringList text;
    for (const std::string& line : lines) text << fromRecordText(line);
    // setPlainText throws the view back to the top. Restoring the old position lets the user keep
    // reading while the game runs on, and setValue limits it to the new range if the text became
    // shorter.
    const int keep = BoxScoreText->verticalScrollBar()->value();
    BoxScoreText->setPlainText(text.join('\n'));
    BoxScoreText->verticalScrollBar()->setValue(keep);
    // During play this stays false, so the box is rebuilt at each call while its tab is up.
    finalBoxShown_ = gameOver;
}

void GameWindow::paintGrids(const GameScreenModel& m) {
    for (std::size_t side = 1; side <= 2; ++side) {
        const SidePanels& s = m.sides[side];
        paintLineupGrids(s, side);
        // The index side + 2 * k picks the grid by side and tab. For side 2, k = 0, 1, 2 gives
        // grids 2, 4 and 6, on the Game, Real and Replay tabs.
        for (std::size_t k = 0; k < 3; ++k) fillGrid(SkaterStatGrid[side + 2 * k], s.stats[k]);
    }
}

void GameWindow::paintLineupGrids(const SidePanels& s, std::size_t side) {
    // While a play is still being shown the Lineups tab lists the skaters it was played with, and
    // the ratings and the penalty box wait as the board does; its end shows the game as it stands.
    fillGrid(TeamGrid[side], s.lineup);
    // Leaving here keeps the earlier rows in the two lower grids rather than clearing them; the
    // next call with the board released fills them.
    if (BoardHeld()) return;
    fillGrid(TeamRatingGrid[side], s.ratings);
    fillGrid(PenaltyBoxGrid[side], s.penaltyBox);
}

// Reads the records from the league folder only while the tab is up; otherwise, or when reading
// fails, BuildTicker gets an empty list.
void GameWindow::paintTicker(const engine::Game& game) {
    std::vector<core::TickerRecord> records;
    const bool tabShown = LineupTab->currentIndex() == kTickerTab;
    if (tabShown) {
        try {
            records = ReadTickerRecords(sources_.league.LeagueFolder);
        } catch (const std::exception&) {
            // A ticker that cannot be read shows the games still to come; the game goes on.
        }
    }
    const std::optional<TickerView> view = BuildTicker(game, sources_.league, records, tabShown);
    // With no view the ticker and its message stay as they were.
    if (!view) return;
    // The parent is the holder made in buildLineupTab, so the scroll bar shows and hides with the
    // ticker. The label takes the opposite state, which keeps exactly one of the two switched on.
    Ticker->parentWidget()->setVisible(view->shown);
    TickerNotAvailableLabel->setVisible(!view->shown);
    Ticker->setTicker(*view);
}

}  // namespace gamescreen::ui

#include "gamescreen/ui/GameWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <span>

#include "engine/game/StoredFlags.h"
#include "gamescreen/cards/MouseOverCard.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/panels/CoachPanel.h"
#include "gamescreen/panels/PenaltyClocks.h"
#include "gamescreen/panels/ScoreboardLook.h"
#include "gamescreen/panels/ShootoutPanel.h"
#include "gamescreen/panels/ShootoutShooterList.h"
#include "gamescreen/rink/RinkPictureChoice.h"
#include "gamescreen/rink/TeamPictures.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkPicture.h"
#include "gamescreen/ui/TickerPicture.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

namespace {

using platform::qt::colourStyle;
using platform::qt::toQColor;

constexpr int kBoxTab = 1;
constexpr int kTickerTab = 7;
// Play-by-play lines the window keeps on show, the newest last.
constexpr std::size_t kPlayLogLines = 400;

using platform::qt::fromRecordText;

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Labels show names and narration: text as written, never read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* namedButton(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setMinimumHeight(30);
    // Digits and Enter are the game's key commands: they go to the window, not to a button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QTableWidget* namedGrid(const QString& name) {
    auto* g = new QTableWidget;
    g->setObjectName(name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideNone);
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setBold(true);
    f.setPointSizeF(8.25);
    g->setFont(f);
    g->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 2);
    return g;
}

void fillGrid(QTableWidget* grid, const GridModel& m) {
    const int rows = static_cast<int>(m.cells.size());
    const int cols = rows > 0 ? static_cast<int>(m.cells[0].size()) : 0;
    grid->clearContents();
    grid->setRowCount(rows);
    grid->setColumnCount(cols);
    const QColor fore = toQColor(m.fore), back = toQColor(m.back);
    grid->setStyleSheet(QStringLiteral("QTableWidget { background-color: %1; gridline-color: %2; }"
                                       " QTableWidget::item { padding: 0px; }")
                            .arg(back.name(), fore.name()));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto* item = new QTableWidgetItem(
                fromRecordText(m.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            const bool fixed = r < m.fixedRows;  // header rows in reversed colours
            item->setForeground(fixed ? back : fore);
            item->setBackground(fixed ? fore : back);
            grid->setItem(r, c, item);
        }
    const int width = grid->viewport()->width() > 50 ? grid->viewport()->width() : grid->width();
    for (int c = 0; c < cols && c < static_cast<int>(m.columnShares.size()); ++c) {
        const double share = m.columnShares[static_cast<std::size_t>(c)];
        grid->setColumnHidden(c, share <= 0);
        if (share > 0) grid->setColumnWidth(c, static_cast<int>(share * width));
    }
}

void setColoured(QLabel* label, const ColouredText& t) {
    label->setText(fromRecordText(t.text));
    label->setStyleSheet(colourStyle(t.fore, t.back));
}

}  // namespace

GameWindow::GameWindow(ScreenSources sources, QWidget* parent) : QMainWindow(parent), sources_(sources) {
    setObjectName("HkGamescreen");
    setWindowTitle("Pelvane Hockey");
    resize(platform::qt::FitToScreen(QSize(1300, 850)));

    QMenu* options = menuBar()->addMenu("Options");
    const std::array<const char*, 10> optionCaptions = {
        "Switch To Vertical Rink",    "Shot Video", "Sound Effects", "Narrator", "Strategy",
        "Edit Narrator Translations", "Rules",      "Box",           "Setup",    "Shot Video Replay (R)"};
    for (std::size_t i = 0; i < OptionMenu.size(); ++i) {
        OptionMenu[i] = options->addAction(optionCaptions[i]);
        OptionMenu[i]->setCheckable(i >= 1 && i <= 3);
        // The shot video is not switched off under a shot waiting for the user (the rink switch
        // is disabled then); the strategy, the box score and the set-up wait for that shot too.
        connect(OptionMenu[i], &QAction::triggered, this, [this, i] {
            if (i == 1 && ClickToShootShown()) {
                OptionMenu[i]->setChecked(!OptionMenu[i]->isChecked());
                return;
            }
            if ((i == 4 || i == 7 || i == 8) && ClickToShootShown()) return;
            emit optionChosen(static_cast<int>(i));
        });
    }
    QMenu* zoom = menuBar()->addMenu("Zoom");
    const std::array<engine::Word, 13> zoomWords = {
        engine::Word::Zoom1At10, engine::Word::Zoom1At5, engine::Word::Zoom1At2, engine::Word::ZoomEnd1,
        engine::Word::Zoom2At10, engine::Word::Zoom2At5, engine::Word::Zoom2At2, engine::Word::ZoomEnd2,
        engine::Word::Zoom3At10, engine::Word::Zoom3At5, engine::Word::Zoom3At2, engine::Word::Zoom3At1,
        engine::Word::ZoomEnd3};
    for (std::size_t i = 0; i < ZoomMenu.size(); ++i) {
        ZoomMenu[i] = zoom->addAction(QString::fromUtf8(engine::Text(zoomWords[i])));
        connect(ZoomMenu[i], &QAction::triggered, this, [this, i] { emit zoomChosen(static_cast<int>(i)); });
    }
    TraceMenu = options->addAction("Trace Next Play");
    TraceMenu->setObjectName("TraceMenu");

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 4, 4, 4);
    buildScoreboard(central);
    outer->addWidget(central->findChild<QWidget*>("ScoreboardPicture"));

    auto* middle = new QHBoxLayout;
    middle_ = middle;
    IcePicture = new RinkView(central);
    IcePicture->installEventFilter(this);
    buildShooterPanel();
    middle->addWidget(buildLineupTab(), 0);
    middle->addWidget(IcePicture, 1);
    // The upright rink takes the whole height under the scoreboard, at the left of the lineups,
    // the play call and the play-by-play; the horizontal one lies in the middle row.
    body_ = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    column->addLayout(middle, 1);
    body_->addLayout(column, 1);
    outer->addLayout(body_, 1);

    PlayCallLabel = namedLabel("PlayCallLabel", {}, central);
    PlayCallLabel->setAlignment(Qt::AlignCenter);
    PlayCallLabel->setMinimumHeight(24);
    column->addWidget(PlayCallLabel);

    auto* bottom = new QHBoxLayout;
    PlayByPlay = new QPlainTextEdit(central);
    PlayByPlay->setObjectName("PlayByPlayPicture");
    PlayByPlay->setReadOnly(true);
    PlayByPlay->setFocusPolicy(Qt::NoFocus);
    // A list of lines: the dashed line between plays runs to the edge, never wraps to a stub.
    PlayByPlay->setLineWrapMode(QPlainTextEdit::NoWrap);
    bottom->addWidget(PlayByPlay, 1);
    bottom->addWidget(buildPbpPanel(central), 1);
    playBox_ = buildPlayBox();
    bottom->addWidget(playBox_, 1);
    manualEntryPanel = new ManualEntryPanel(playBox_);
    manualEntryPanel->attachShootoutList(
        ShootOutPlayCallPicture->findChild<QListWidget*>("ManualEntryList99"));
    // The shot prompt lies over the play-by-play, out of any layout; it only hides itself.
    ClickToShootCommand = namedButton("ClickToShootCommand", PlayByPlay);
    ClickToShootCommand->setText("Click Or Press Any Key To Shoot");
    ClickToShootCommand->hide();
    connect(ClickToShootCommand, &QPushButton::clicked, this, [this] { HideClickToShoot(); });
    column->addLayout(bottom);
    setCentralWidget(central);
    attachRinkAndCards();
}

QWidget* GameWindow::buildPbpPanel(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName("PbpPanelArea");
    area->setWidgetResizable(true);
    auto* panel = new QWidget(area);
    panel->setObjectName("PbpPanel");
    panel->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (std::size_t i = 0; i < PbpLabel.size(); ++i) {
        auto* row = new QHBoxLayout;
        PbpLabel[i] = namedLabel(QString("PbpLabel_%1").arg(i), {}, panel);
        PbpIconLabel[i] = namedLabel(QString("PbpIconLabel_%1").arg(i), {}, panel);
        PbpIconLabel[i]->setAlignment(Qt::AlignCenter);
        PbpIconLabel[i]->setMinimumWidth(28);
        PbpLabel[i]->hide();
        PbpIconLabel[i]->hide();
        row->addWidget(PbpLabel[i], 1);
        row->addWidget(PbpIconLabel[i], 0);
        rows->addLayout(row);
    }
    PbpStatLabel = namedLabel("PbpStatLabel", {}, panel);
    PbpStatLabel->hide();
    rows->addWidget(PbpStatLabel, 0, Qt::AlignLeft);
    PlayerReturnLabel = namedLabel("PlayerReturnLabel", {}, panel);
    PlayerReturnLabel->hide();
    rows->addWidget(PlayerReturnLabel, 0, Qt::AlignLeft);
    rows->addStretch(1);
    area->setWidget(panel);

    // The lamp frames the rink and lets every click through to it.
    GoalLamp = namedLabel("GoalLamp", {}, IcePicture);
    GoalLamp->setAttribute(Qt::WA_TransparentForMouseEvents);
    GoalLamp->setStyleSheet("border: 7px solid rgb(255, 0, 0); background: transparent;");
    GoalLamp->hide();
    return area;
}

void GameWindow::ClearPbpPanel() {
    HideSpotlights();
    for (std::size_t i = 0; i < PbpLabel.size(); ++i) {
        PbpLabel[i]->hide();
        PbpIconLabel[i]->hide();
    }
    PbpStatLabel->hide();
    PlayerReturnLabel->hide();
}

void GameWindow::ShowPresentedLine(const PresentedLine& line) {
    PbpStatLabel->hide();
    PlayerReturnLabel->hide();
    if (line.line == 1) HideSpotlights();  // the last play's cards go when the next one starts
    if (line.scrolls) {
        // Every row moves up one; the icon of the row below goes with it.
        for (int r = 0; r < line.row; ++r) {
            const auto at = static_cast<std::size_t>(r);
            PbpLabel[at]->setText(PbpLabel[at + 1]->text());
            PbpLabel[at]->setStyleSheet(PbpLabel[at + 1]->styleSheet());
            PbpLabel[at]->setVisible(PbpLabel[at + 1]->isVisibleTo(PbpLabel[at + 1]->parentWidget()));
            PbpIconLabel[at]->setText(PbpIconLabel[at + 1]->text());
            PbpIconLabel[at]->setStyleSheet(PbpIconLabel[at + 1]->styleSheet());
            PbpIconLabel[at]->setToolTip(PbpIconLabel[at + 1]->toolTip());
            PbpIconLabel[at]->setVisible(
                PbpIconLabel[at + 1]->isVisibleTo(PbpIconLabel[at + 1]->parentWidget()));
            PbpIconLabel[at + 1]->hide();
        }
    }
    const auto row = static_cast<std::size_t>(std::clamp(line.row, 0, static_cast<int>(PbpLabel.size()) - 1));
    PbpLabel[row]->setStyleSheet(colourStyle(line.fore, line.back));
    PbpLabel[row]->setText(fromRecordText(line.text));
    PbpLabel[row]->show();
    if (line.icon) {
        QLabel* icon = PbpIconLabel[row];
        icon->setText(QString::fromStdString(line.icon->text));
        // An icon without a background of its own keeps the colours the label had.
        if (line.icon->back) icon->setStyleSheet(colourStyle(line.icon->fore, *line.icon->back));
        icon->setToolTip(QString::fromStdString(line.icon->tip));
        icon->show();
    }
    if (line.lampLit) {
        GoalLamp->setGeometry(IcePicture->rect());
        GoalLamp->raise();
        GoalLamp->show();
    }
}

void GameWindow::ShowPlayEnd(const PlayPresentation& play) {
    // The end of the game covers the play calls; any other play uncovers them. The log gets the
    // line that closes the play.
    if (play.coverPlayBox)
        HidePicture->cover(*TeamLabel[1], *TeamLabel[2]);
    else
        HidePicture->hide();
    playLog_.push_back(kReplaySeparator);
    PlayByPlay->appendPlainText(QString::fromStdString(kReplaySeparator));
    PlayByPlay->verticalScrollBar()->setValue(PlayByPlay->verticalScrollBar()->maximum());
    PlayerReturnLabel->setText(fromRecordText(play.returnNote));
    PlayerReturnLabel->setVisible(!play.returnNote.empty());
    if (play.resultWord.empty()) return;
    PbpStatLabel->setStyleSheet(colourStyle(platform::colours::Black, play.resultBack));
    PbpStatLabel->setText(fromRecordText(play.resultWord));
    PbpStatLabel->show();
}

void GameWindow::HideGoalLamp() { GoalLamp->hide(); }

void GameWindow::ShowSpotlights(const engine::Game& game, const SpotlightShow& show) {
    HideSpotlights();
    static const core::WordTables stockWords = [] {
        core::WordTables w;
        const std::array<const char*, 7> codes = {"", "LW", "C", "RW", "D", "D", "G"};
        for (std::size_t i = 1; i < codes.size(); ++i) w.PositionCodes[i] = codes[i];
        return w;
    }();
    const core::WordTables& words = sources_.words ? *sources_.words : stockWords;
    const int orientation = IcePicture->orientation();
    const double W = platform::qt::pixelsToTwips(IcePicture->width());
    const double H = platform::qt::pixelsToTwips(IcePicture->height());
    // Every card is sized alike; its width places the cards side by side. A rink too narrow for
    // the row of cards shrinks them all, so none covers another.
    const double across = 0.73 * 0.97 * H * (static_cast<double>(show.choice.cards.size()) * 1.1) + 200;
    const double scale = orientation == 0 && across > W ? W / across : 1.0;
    const double w = 0.73 * (orientation == 0 ? 0.95 * H : 0.47 * H) * scale;
    for (std::size_t i = 0; i < show.choice.cards.size() && i < show.captions.size(); ++i) {
        const SpotlightCard& c = show.choice.cards[i];
        const auto k = static_cast<std::size_t>(c.card);
        if (k < 1 || k > 3) continue;
        if (!CardPicture[k]) {
            CardPicture[k] = new PlayerCardView(IcePicture);
            CardPicture[k]->setObjectName(QString("CardPicture%1").arg(c.card));
            connect(CardPicture[k], &PlayerCardView::closeClicked, this, [this] { HideSpotlights(); });
        }
        const SpotlightPlace at = PlaceSpotlight(show.choice.layout, c.card, orientation, W, H, w);
        MouseOverPlacement place = PlaceMouseOverCard(orientation, c.card, W, H, H, 0, at.left, at.top);
        if (scale < 1.0) {
            place.W *= scale;
            place.H *= scale;
            place.top = H / 2 - place.H / 2;
            place.left = std::clamp(at.left, 100.0, std::max(100.0, W - place.W - 100));
        }
        MouseOverCardLook look = CardLookAt(place, shown_.scoreboard.teams[static_cast<std::size_t>(c.side)],
                                            sources_.photoFolder);
        look.closeButton = show.closeAfterMs == 0;
        PlayerCardFace face =
            MouseOverCardFace(game, sources_.league, words, {c.side, c.slot, c.position}, c.card, look);
        // The event takes the ratings' place on the badge; the last line is not shown.
        CardLine& badge = face.lines[4];
        badge.text = show.captions[i];
        face.lines[20].visible = false;
        face.badgeRect.width = 0.6 * face.W;
        face.badgeRect.height = 1.15 * badge.rect.height;
        face.badgeRect.left = badge.rect.left + badge.rect.width / 2 - face.badgeRect.width / 2;
        face.badgeRect.top = badge.rect.top + badge.rect.height / 2 - face.badgeRect.height / 2;
        if (c.event == SpotlightEvent::GreatSave) {
            const CardLine& top = face.lines[0];
            badge.fontScale = 0.8;
            badge.rect.width = 0.55 * face.W;
            badge.rect.left = top.rect.left + top.rect.width / 2 - badge.rect.width / 2;
        }
        PlayerCardView* card = CardPicture[k];
        card->setGeometry(platform::qt::twipsToPixels(place.left), platform::qt::twipsToPixels(place.top),
                          platform::qt::twipsToPixels(place.W), platform::qt::twipsToPixels(place.H));
        card->setFace(face);
        card->raise();
        card->show();
    }
    if (show.showTip && !cardTipShown_ && CardPicture[1] && CardPicture[1]->isVisible()) {
        cardTipShown_ = true;
        platform::qt::dialogs().message(this, kSpotlightTipText, kSpotlightTipTitle);
        if (cardTipSeen) cardTipSeen();
    }
}

void GameWindow::HideSpotlights() {
    for (std::size_t k = 1; k <= 3; ++k)
        if (CardPicture[k]) CardPicture[k]->hide();
}

void GameWindow::paintPenaltyClocks(const engine::Game& game) {
    for (int side = 1; side <= 2; ++side) {
        const std::vector<std::string> captions = PenaltyClockCaptions(game, side);
        for (int k = 1; k <= kPenaltyClocksPerSide; ++k) {
            QLabel* label = PenaltyBoxLabel[static_cast<std::size_t>(k + 10 * (side - 1))];
            const bool shown = static_cast<std::size_t>(k) <= captions.size();
            if (shown) label->setText(fromRecordText(captions[static_cast<std::size_t>(k - 1)]));
            label->setVisible(shown);
        }
    }
}

void GameWindow::buildScoreboard(QWidget* parent) {
    auto* board = new QWidget(parent);
    board->setObjectName("ScoreboardPicture");
    board->setAutoFillBackground(true);
    board->setStyleSheet("#ScoreboardPicture { background-color: #101418; } QLabel { color: white; }");
    auto* row = new QGridLayout(board);
    QFont big = board->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        TeamLabel[i] = namedLabel(QString("TeamLabel%1").arg(side), {}, board);
        TeamLabel[i]->setFont(big);
        TeamLabel[i]->setMargin(4);
        ScoreLabel[i] = namedLabel(QString("ScoreLabel%1").arg(side), "0", board);
        ScoreLabel[i]->setFont(big);
        ShotsLabel[i] = namedLabel(QString("ShotsLabel%1").arg(side), {}, board);
        PowerPlayLabel[i] = namedLabel(QString("PowerPlayLabel%1").arg(side), " Power Play ", board);
        PowerPlayLabel[i]->setStyleSheet("background-color: #c01818; color: white;");
        PowerPlayLabel[i]->hide();
    }
    PowerPlayShotsLabel = namedLabel("PowerPlayShotsLabel", {}, board);
    PowerPlayShotsLabel->hide();
    for (int side = 1; side <= 2; ++side)
        for (int k = 1; k <= kPenaltyClocksPerSide; ++k) {
            const int index = k + 10 * (side - 1);
            QLabel*& label = PenaltyBoxLabel[static_cast<std::size_t>(index)];
            label = namedLabel(QString("PenaltyBoxLabel%1").arg(index), {}, board);
            label->setStyleSheet("background-color: black; color: white;");
            label->hide();
        }
    PeriodLabel = namedLabel("PeriodLabel", {}, board);
    ClockLabel = namedLabel("ClockLabel", {}, board);
    ClockLabel->setFont(big);
    IceQualityLabel = namedLabel("IceQualityLabel", {}, board);
    IceStatusLabel = namedLabel("IceStatusLabel", {}, board);
    IntimidationLabel = namedLabel("IntimidationLabel", {}, board);
    IntimidationLabel->setStyleSheet("background-color: #f0c020; color: black;");
    IntimidationLabel->hide();
    ControlShape = namedLabel("ControlShape", {}, board);
    ControlShape->setFixedSize(14, 14);
    ControlShape->setStyleSheet("background-color: #20a040;");
    for (QLabel* l : {PeriodLabel, ClockLabel, IceQualityLabel, IceStatusLabel})
        l->setAlignment(Qt::AlignCenter);

    for (std::size_t side = 1; side <= 2; ++side) {
        TeamImage[side] = namedLabel(QString("TeamImage%1").arg(side), {}, board);
        TeamImage[side]->setFixedSize(40, 40);
        TeamImage[side]->setScaledContents(true);
        TeamImage[side]->hide();
    }
    LeagueLogoImage = namedLabel("LeagueLogoImage", {}, board);
    LeagueLogoImage->setFixedSize(32, 32);
    LeagueLogoImage->setScaledContents(true);
    LeagueLogoImage->hide();
    for (std::size_t side = 1; side <= 2; ++side) {
        HiddenUniformImage[side] = namedLabel(QString("HiddenUniformImage%1").arg(side), {}, board);
        HiddenUniformImage[side]->setFixedHeight(40);
        HiddenUniformImage[side]->setScaledContents(true);
        HiddenUniformImage[side]->hide();
    }
    auto* visitorBox = new QHBoxLayout;
    visitorBox->addWidget(TeamImage[1]);
    visitorBox->addWidget(HiddenUniformImage[1]);
    visitorBox->addWidget(TeamLabel[1]);
    visitorBox->addWidget(IntimidationLabel);
    visitorBox->addWidget(ScoreLabel[1]);
    visitorBox->addStretch();
    auto* homeBox = new QHBoxLayout;
    homeBox->addStretch();
    homeBox->addWidget(ScoreLabel[2]);
    homeBox->addWidget(TeamLabel[2]);
    homeBox->addWidget(HiddenUniformImage[2]);
    homeBox->addWidget(TeamImage[2]);
    auto* middle = new QVBoxLayout;
    auto* clockRow = new QHBoxLayout;
    clockRow->addWidget(LeagueLogoImage);
    clockRow->addWidget(PeriodLabel);
    clockRow->addWidget(ClockLabel);
    clockRow->addWidget(ControlShape);
    middle->addLayout(clockRow);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(IceStatusLabel);
    statusRow->addWidget(IceQualityLabel);
    middle->addLayout(statusRow);
    row->addLayout(visitorBox, 0, 0);
    row->addLayout(middle, 0, 1, 2, 1);
    row->addLayout(homeBox, 0, 2);
    auto* visitorShots = new QHBoxLayout;
    visitorShots->addWidget(ShotsLabel[1]);
    visitorShots->addWidget(PowerPlayLabel[1]);
    visitorShots->addStretch();
    // The visitor's clocks grow leftwards from the game clock, the home side's rightwards.
    for (int k = kPenaltyClocksPerSide; k >= 1; --k)
        visitorShots->addWidget(PenaltyBoxLabel[static_cast<std::size_t>(k)]);
    auto* homeShots = new QHBoxLayout;
    for (int k = 1; k <= kPenaltyClocksPerSide; ++k)
        homeShots->addWidget(PenaltyBoxLabel[static_cast<std::size_t>(k + 10)]);
    homeShots->addStretch();
    homeShots->addWidget(PowerPlayShotsLabel);
    shotsRows_ = {nullptr, visitorShots, homeShots};
    homeShots->addWidget(PowerPlayLabel[2]);
    homeShots->addWidget(ShotsLabel[2]);
    row->addLayout(visitorShots, 1, 0);
    row->addLayout(homeShots, 1, 2);
    row->setColumnStretch(0, 1);
    row->setColumnStretch(2, 1);
}

QWidget* GameWindow::buildPlayBox() {
    auto* box = new QWidget;
    box->setObjectName("PlayBoxPicture");
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);

    PowerPlayStatPicture = new QWidget(box);
    PowerPlayStatPicture->setObjectName("PowerPlayStatPicture");
    auto* stat = new QVBoxLayout(PowerPlayStatPicture);
    stat->setContentsMargins(0, 0, 0, 0);
    stat->setSpacing(0);
    for (std::size_t i = 0; i < 2; ++i) {
        PowerPlayStatPictureLabel[i] =
            namedLabel(QString("PowerPlayStatPictureLabel%1").arg(i), {}, PowerPlayStatPicture);
        stat->addWidget(PowerPlayStatPictureLabel[i]);
    }
    PowerPlayStatPicture->hide();
    v->addWidget(PowerPlayStatPicture);

    auto* frame = new QWidget(box);
    frame->setObjectName("PlayCallFrame");
    HidePicture = new PlayBoxCover(frame);
    auto* panels = new QHBoxLayout(frame);
    panels->setContentsMargins(0, 0, 0, 0);
    auto panel = [&](const QString& name, const QString& title) {
        auto* w = new QWidget(frame);
        w->setObjectName(name);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        if (!title.isEmpty()) l->addWidget(namedLabel(name + "Label", title, w));
        panels->addWidget(w);
        w->hide();
        return w;
    };
    auto click = [this](QPushButton* b, PlayCallPanelKind kind, int option) {
        connect(b, &QPushButton::clicked, this, [this, kind, option] { emit playCallClicked(kind, option); });
    };
    // Options 1.. of a panel, one a button named `name` and the option; `captions` where the
    // panel gives them their text here.
    auto options = [&](auto& commands, const char* name, QWidget* picture, PlayCallPanelKind kind,
                       std::initializer_list<const char*> captions = {}) {
        for (std::size_t i = 1; i < commands.size(); ++i) {
            QPushButton*& b = commands[i];
            b = namedButton(QString("%1%2").arg(name).arg(i), picture);
            if (i <= captions.size()) b->setText(captions.begin()[i - 1]);
            picture->layout()->addWidget(b);
            click(b, kind, static_cast<int>(i));
        }
    };

    BalancedPlayCallPicture = panel("BalancedPlayCallPicture", "Select How To Proceed");
    options(OffenseCommand, "OffenseCommand", BalancedPlayCallPicture, PlayCallPanelKind::Balanced);
    PowerPlayPlayCallPicture = panel("PowerPlayPlayCallPicture", "Power Play");
    options(PowerPlayCommand, "PowerPlayCommand", PowerPlayPlayCallPicture, PlayCallPanelKind::PowerPlay);
    ShortHandPlayCallPicture = panel("ShortHandPlayCallPicture", "Shorthanded");
    options(ShortHandCommand, "ShortHandCommand", ShortHandPlayCallPicture, PlayCallPanelKind::ShortHanded);
    PenaltyShotPlayCallPicture = panel("PenaltyShotPlayCallPicture", "Penalty Shot");
    PenaltyShotCommand = namedButton("PenaltyShotCommand", PenaltyShotPlayCallPicture);
    PenaltyShotPlayCallPicture->layout()->addWidget(PenaltyShotCommand);
    click(PenaltyShotCommand, PlayCallPanelKind::PenaltyShot, 1);
    ShootOutPlayCallPicture = panel("ShootOutPlayCallPicture", {});
    ShootOutRoundLabel = namedLabel("ShootOutRoundLabel", {}, ShootOutPlayCallPicture);
    ShootOutPlayCallPicture->layout()->addWidget(ShootOutRoundLabel);
    ShootOutList = new QComboBox(ShootOutPlayCallPicture);
    ShootOutList->setObjectName("ShootOutList");
    ShootOutList->setFocusPolicy(Qt::NoFocus);
    ShootOutPlayCallPicture->layout()->addWidget(ShootOutList);
    connect(ShootOutList, &QComboBox::activated, this,
            [this](int row) { emit shootoutShooterChosen(ShootOutList->itemData(row).toInt()); });
    // The result of an attempt entered by hand, over the shoot button.
    auto* entryList = new QListWidget(ShootOutPlayCallPicture);
    entryList->setObjectName("ManualEntryList99");
    ShootOutPlayCallPicture->layout()->addWidget(entryList);
    ShootOutCommand = namedButton("ShootOutCommand", ShootOutPlayCallPicture);
    ShootOutPlayCallPicture->layout()->addWidget(ShootOutCommand);
    click(ShootOutCommand, PlayCallPanelKind::Shootout, 1);
    EmptyNetPlayCallPicture = panel("EmptyNetPlayCallPicture", "* Opponent Empty Net *");
    options(EmptyNetCommand, "EmptyNetCommand", EmptyNetPlayCallPicture, PlayCallPanelKind::EmptyNet);
    RushPlayCallPicture = panel("RushPlayCallPicture", "Rush");
    options(RushCommand, "RushCommand", RushPlayCallPicture, PlayCallPanelKind::Rush,
            {"1-Rush", "2-Setup", "3-Clear"});
    ShooterPlayCallPicture = panel("ShooterPlayCallPicture", "Shooter");
    options(ShooterCommand, "ShooterCommand", ShooterPlayCallPicture, PlayCallPanelKind::Shooter,
            {"1-Shoot", "2-Penetrate", "3-Pass", "4-Clear"});
    OffensePlayCallPicture = panel("OffensePlayCallPicture", "Offensive Zone");
    PlayCallList = new QListWidget(OffensePlayCallPicture);
    PlayCallList->setObjectName("PlayCallList");
    PlayCallList->setFocusPolicy(Qt::NoFocus);
    PlayCallList->setMaximumHeight(110);
    OffensePlayCallPicture->layout()->addWidget(PlayCallList);
    connect(PlayCallList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        emit playCallClicked(PlayCallPanelKind::Offense, item->data(Qt::UserRole).toInt());
    });
    auto* zoneRow = new QHBoxLayout;
    const std::array<const char*, 5> zoneCaptions = {"7-Shoot", "8-Pass/Cycle", "9-Dump", "0-Retreat",
                                                     "Continue"};
    for (int i = 7; i <= 11; ++i) {
        auto*& b = OffenseZoneCommand[static_cast<std::size_t>(i)];
        b = namedButton(QString("OffenseZoneCommand%1").arg(i), OffensePlayCallPicture);
        b->setText(zoneCaptions[static_cast<std::size_t>(i - 7)]);
        zoneRow->addWidget(b);
        click(b, PlayCallPanelKind::Offense, i);
    }
    static_cast<QVBoxLayout*>(OffensePlayCallPicture->layout())->addLayout(zoneRow);
    for (QWidget* w : {BalancedPlayCallPicture, PowerPlayPlayCallPicture, ShortHandPlayCallPicture,
                       PenaltyShotPlayCallPicture, ShootOutPlayCallPicture, EmptyNetPlayCallPicture,
                       RushPlayCallPicture, ShooterPlayCallPicture, OffensePlayCallPicture})
        static_cast<QVBoxLayout*>(w->layout())->addStretch();
    v->addWidget(frame, 1);

    FinalScoreLabel = namedLabel("FinalScoreLabel", {}, box);
    FinalScoreLabel->setAlignment(Qt::AlignCenter);
    QFont finalFont = FinalScoreLabel->font();
    finalFont.setPointSize(finalFont.pointSize() + 4);
    finalFont.setBold(true);
    FinalScoreLabel->setFont(finalFont);
    FinalScoreLabel->hide();
    v->addWidget(FinalScoreLabel);

    auto* lineChange = new QWidget(box);
    lineChange->setObjectName("LineChangeFrame");
    auto* lc = new QHBoxLayout(lineChange);
    lc->setContentsMargins(0, 0, 0, 0);
    LineChangeLabel = namedLabel("LineChangeLabel", {}, lineChange);
    LineChangeLabel->hide();
    TimeoutCommand = namedButton("TimeoutCommand", lineChange);
    TimeoutCommand->setText("Timeout");
    PauseCommand = namedButton("PauseCommand", lineChange);
    PauseCommand->setText("Continue");
    PauseCommand->hide();
    PullGoalieCommand = namedButton("PullGoalieCommand", lineChange);
    PullGoalieCommand->setText("Goalie");
    connect(PauseCommand, &QPushButton::clicked, this, [this] { emit pauseClicked(); });
    connect(PullGoalieCommand, &QPushButton::clicked, this, [this] { emit goalieClicked(); });
    CPUCommand = namedButton("CPUCommand", lineChange);
    CPUCommand->setText("CPU");
    CPUCommand->setToolTip(" The computer decides this play ");
    ContinueCommand = namedButton("ContinueCommand", lineChange);
    ContinueCommand->setText("Continue");
    ContinueCommand->hide();
    connect(CPUCommand, &QPushButton::clicked, this,
            [this] { emit playCallClicked(PlayCallPanelKind::Window, kCpuOption); });
    connect(ContinueCommand, &QPushButton::clicked, this,
            [this] { emit playCallClicked(PlayCallPanelKind::Window, kContinueOption); });
    connect(TimeoutCommand, &QPushButton::clicked, this,
            [this] { emit playCallClicked(PlayCallPanelKind::Window, kTimeoutOption); });
    LinePotentialLabel = namedLabel("LinePotentialLabel", {}, box);
    LinePotentialLabel->hide();
    v->addWidget(LinePotentialLabel);
    ShootOutGrid = namedGrid("ShootOutGrid");
    ShootOutGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShootOutGrid->setFixedHeight(3 * ShootOutGrid->verticalHeader()->defaultSectionSize() + 4);
    ShootOutGrid->hide();
    v->addWidget(ShootOutGrid);
    lc->addWidget(LineChangeLabel);
    lc->addStretch();
    lc->addWidget(CPUCommand);
    lc->addWidget(ContinueCommand);
    lc->addWidget(PauseCommand);
    lc->addWidget(PullGoalieCommand);
    lc->addWidget(TimeoutCommand);
    v->addWidget(lineChange);
    return box;
}

QWidget* GameWindow::buildLineupTab() {
    LineupTab = new QTabWidget;
    LineupTab->setObjectName("LineupTab");
    LineupTab->setMinimumWidth(400);
    LineupTab->setMaximumWidth(500);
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
        TeamRatingGrid[i] = namedGrid(QString("TeamRatingGrid%1").arg(side));
        PenaltyBoxGrid[i] = namedGrid(QString("PenaltyBoxGrid%1").arg(side));
    }
    auto* lineups = new QWidget;
    auto* lg = new QGridLayout(lineups);
    lg->setContentsMargins(2, 2, 2, 2);
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        lg->addWidget(TeamGrid[i], 0, side - 1);
        lg->addWidget(TeamRatingGrid[i], 1, side - 1);
        lg->addWidget(PenaltyBoxGrid[i], 2, side - 1);
    }
    LineupTab->addTab(lineups, "Lineups");
    BoxScoreText = new QPlainTextEdit;
    BoxScoreText->setObjectName("BoxScoreText");
    BoxScoreText->setReadOnly(true);
    BoxScoreText->setFocusPolicy(Qt::NoFocus);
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
    DefencePairList->setObjectName("ExtraDefensePairList");
    DefencePairList->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(DefencePairList);
    AutoLinesCheck[0] = new QCheckBox("Auto-Lines", coach);
    AutoLinesCheck[1] = new QCheckBox("Auto-Lines FO", coach);
    AutoLinesCheck[1]->setToolTip(" Auto-Lines On Faceoffs ");
    for (QCheckBox* c : AutoLinesCheck) {
        c->setFocusPolicy(Qt::NoFocus);
        cl->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] {
            emit autoLinesClicked(AutoLinesCheck[0]->isChecked(), AutoLinesCheck[1]->isChecked());
        });
    }
    CoachTabStrengthLabel = new QLabel("Regular Settings", coach);
    CoachTabStrengthLabel->setObjectName("CoachTabStrengthLabel");
    cl->addWidget(CoachTabStrengthLabel);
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
    ForecheckLabel = new QLabel("Forecheck: 1-2", coach);
    tactics->addWidget(new QLabel("DZ Aggressiveness:", coach), 0, 0);
    tactics->addWidget(AggressivenessScroll, 0, 1);
    tactics->addWidget(ForecheckLabel, 1, 0);
    tactics->addWidget(ForecheckScroll, 1, 1);
    tactics->addWidget(new QLabel("DZ Depth:", coach), 2, 0);
    tactics->addWidget(new QLabel("Net.....................Point", coach), 3, 1);
    tactics->addWidget(DefDepthScroll, 2, 1);
    cl->addLayout(tactics);
    ChangesApplyCheck = new QCheckBox("Changes Apply To This Shift Only", coach);
    ChangesApplyCheck->setFocusPolicy(Qt::NoFocus);
    cl->addWidget(ChangesApplyCheck);
    const std::array<std::pair<QScrollBar*, StrategySlider>, 3> sliders = {
        std::pair{AggressivenessScroll, StrategySlider::Aggressiveness},
        std::pair{ForecheckScroll, StrategySlider::Forecheck},
        std::pair{DefDepthScroll, StrategySlider::Depth}};
    for (const auto& [bar, which] : sliders)
        connect(bar, &QScrollBar::valueChanged, this,
                [this, which](int value) { emit strategyMoved(static_cast<int>(which), value); });
    connect(ChangesApplyCheck, &QCheckBox::clicked, this, [this](bool on) { emit shiftOnlyClicked(on); });
    OffenseCoachFrame = namedLabel("OffenseCoachFrame", {}, coach);
    DefenseCoachFrame = namedLabel("DefenseCoachFrame", {}, coach);
    auto* coachRow = new QHBoxLayout;
    CoachImage = namedLabel("CoachImage", {}, coach);
    CoachImage->setFixedSize(40, 54);
    CoachImage->setScaledContents(true);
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
    auto* shadows = new QGridLayout;
    for (int p = 1; p <= 2; ++p) {
        const auto i = static_cast<std::size_t>(p);
        shadows->addWidget(new QLabel(QString("Shadow #%1").arg(p), coach), p - 1, 0);
        ShadowOffenseList[i] = new QComboBox(coach);
        ShadowOffenseList[i]->setObjectName(QString("ShadowOffenseList%1").arg(p));
        ShadowDefenseList[i] = new QComboBox(coach);
        ShadowDefenseList[i]->setObjectName(QString("ShadowDefenseList%1").arg(p));
        for (QComboBox* box : {ShadowOffenseList[i], ShadowDefenseList[i]}) box->setFocusPolicy(Qt::NoFocus);
        shadows->addWidget(ShadowOffenseList[i], p - 1, 1);
        shadows->addWidget(ShadowDefenseList[i], p - 1, 2);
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
    cl->insertLayout(0, coachRow);
    cl->insertWidget(1, OffenseCoachFrame);
    // The offence tactics under the offence caption; like the sliders, their loading stores nothing.
    OffenseSystemList = new QListWidget(coach);
    OffenseSystemList->setObjectName("OffenseSystemList");
    OffenseSystemList->setFocusPolicy(Qt::NoFocus);
    OffenseSystemList->addItems({"Balanced", "Point/Screens", "Cycle Low", "Defensive"});
    OffenseSystemList->setFixedHeight(4 * OffenseSystemList->sizeHintForRow(0) +
                                      2 * OffenseSystemList->frameWidth());
    OffenseZoneScroll = slider("OffenseZoneScroll", 5);
    auto* zone = new QGridLayout;
    zone->addWidget(new QLabel("Zone Entry:", coach), 0, 0);
    zone->addWidget(OffenseZoneScroll, 0, 1);
    zone->addWidget(new QLabel("Dump/Chase.........Skate/Pass", coach), 1, 1);
    cl->insertWidget(2, OffenseSystemList);
    cl->insertLayout(3, zone);
    connect(OffenseSystemList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit strategyMoved(static_cast<int>(StrategySlider::OffenseSystem), row);
    });
    connect(OffenseZoneScroll, &QScrollBar::valueChanged, this,
            [this](int value) { emit strategyMoved(static_cast<int>(StrategySlider::ZoneEntry), value); });
    cl->addWidget(DefenseCoachFrame);
    cl->addLayout(compare);
    cl->addLayout(shadows);
    cl->addStretch();
    connect(ForwardLineList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit unitChosen(item->data(Qt::UserRole).toInt(), 0); });
    connect(DefencePairList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit unitChosen(0, item->data(Qt::UserRole).toInt()); });
    // The coach page is the tallest; it scrolls rather than make the whole window taller.
    auto* coachScroll = new QScrollArea;
    coachScroll->setObjectName("CoachPageScroll");
    coachScroll->setFrameShape(QFrame::NoFrame);
    coachScroll->setWidgetResizable(true);
    coachScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coachScroll->setWidget(coach);
    LineupTab->addTab(coachScroll, "Coach");
    LineupTab->addTab(buildAnalysisPage(), "Analysis");
    for (int g = 1; g <= 6; ++g)
        SkaterStatGrid[static_cast<std::size_t>(g)] = namedGrid(QString("SkaterStatGrid%1").arg(g));
    LineupTab->addTab(sidePage({SkaterStatGrid[1], SkaterStatGrid[2]}, {nullptr, nullptr}), "Game");
    LineupTab->addTab(sidePage({SkaterStatGrid[3], SkaterStatGrid[4]}, {nullptr, nullptr}), "Real");
    LineupTab->addTab(sidePage({SkaterStatGrid[5], SkaterStatGrid[6]}, {nullptr, nullptr}), "Replay");

    auto* tickerPage = new QWidget;
    auto* stack = new QStackedLayout(tickerPage);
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
    tickerHolder->hide();
    LineupTab->addTab(tickerPage, "Ticker");
    connect(TickerScroll, &QScrollBar::valueChanged, this, [this](int v) {
        Ticker->setScroll(v);
        if (lastGame_) paintTicker(*lastGame_);
    });
    // Choosing a tab redraws the window, so the tab shows the game as it stands.
    connect(LineupTab, &QTabWidget::currentChanged, this, [this] {
        if (lastGame_) RefreshGameScreen(*lastGame_);
    });
    return LineupTab;
}

std::optional<GameScreenModel> GameWindow::modelOf(const engine::Game& game) const {
    ScreenInputs in{game, sources_.league, sources_.setup, sources_.words, sources_.monthNames, extras};
    return BuildGameScreenModel(in);
}

bool GameWindow::IsGameScreenVisible() const { return isVisible(); }

void GameWindow::DisplayScoreboard(const engine::Game& game) {
    if (drawingHeld_) return;
    if (const auto m = modelOf(game)) paintScoreboard(*m);
}

void GameWindow::SetDefaultMousePointer() { unsetCursor(); }

void GameWindow::HidePlayCallPictures() {
    for (QWidget* w : {BalancedPlayCallPicture, PowerPlayPlayCallPicture, ShortHandPlayCallPicture,
                       PenaltyShotPlayCallPicture, ShootOutPlayCallPicture, EmptyNetPlayCallPicture,
                       RushPlayCallPicture, ShooterPlayCallPicture, OffensePlayCallPicture})
        w->hide();
}

void GameWindow::SetControlShapeRed() { ControlShape->setStyleSheet("background-color: #e02020;"); }

void GameWindow::ShowContinueCommand() { PauseCommand->show(); }

void GameWindow::RedrawFirstPbpLabel(const engine::Game& game) {
    if (drawingHeld_) return;
    // The engine clears a play's lines right after this; the window keeps them, play after
    // play, so the user reads what happened while deciding. The engine shows a play twice
    // (before and after its lines are tidied): the second showing is the same play.
    if (game.pbp.PbpLineCount > 0) {
        std::vector<std::string> block;
        for (int i = 1; i <= game.pbp.PbpLineCount; ++i)
            block.emplace_back(platform::TrimSpacesView(game.pbp.PbpLines[static_cast<std::size_t>(i)]));
        const bool samePlay = block.size() == lastPlayBlock_.size() &&
                              std::equal(block.begin(), block.end(), lastPlayBlock_.begin(),
                                         [](const std::string& now, const std::string& before) {
                                             return now == before || now == "..";
                                         });
        if (samePlay) {
            lastPlayBlock_ = block;
        } else {
            // A play whose showing closed with the separator needs no blank line before the next.
            if (!playLog_.empty() && playLog_.back() != kReplaySeparator) playLog_.emplace_back();
            playLog_.insert(playLog_.end(), block.begin(), block.end());
            lastPlayBlock_ = std::move(block);
            if (playLog_.size() > kPlayLogLines)
                playLog_.erase(playLog_.begin(), playLog_.begin() + static_cast<std::ptrdiff_t>(
                                                                        playLog_.size() - kPlayLogLines));
        }
    }
    paintPlayByPlay(game);
}

void GameWindow::DisplayRatingsAndPenaltyBox(const engine::Game& game) {
    if (drawingHeld_) return;
    if (const auto m = modelOf(game); m && m->fullRedraw) paintGrids(*m);
}

void GameWindow::ShowFinalClock(const engine::Game&) { ClockLabel->setText("0:00"); }

void GameWindow::ShowGameOverMessage() { platform::qt::dialogs().message(this, "Game Over", "Game Over!"); }

void GameWindow::RefreshGameScreen(const engine::Game& game) {
    if (drawingHeld_) return;
    const std::optional<GameScreenModel> m = modelOf(game);
    if (!m) return;
    lastGame_ = &game;
    paintScoreboard(*m);
    paintScoreboardLook(game);
    paintPenaltyClocks(game);
    paintMenus(m->menus);
    if (sources_.league.Rules.LeagueRules.GameScoreTicker == 1) paintTicker(game);
    if (!m->fullRedraw) return;
    shown_ = *m;
    setWindowTitle(fromRecordText(m->caption));
    if (IcePicture->orientation() != m->rinkOrientation) {
        // The vertical rink stands at the left of everything under the scoreboard; the
        // horizontal rink lies right of the lineups.
        middle_->removeWidget(IcePicture);
        body_->removeWidget(IcePicture);
        if (m->rinkOrientation == 1)
            body_->insertWidget(0, IcePicture, 0);
        else
            middle_->addWidget(IcePicture, 1);
    }
    IcePicture->setOrientation(m->rinkOrientation);
    paintRinkPicture(game, m->rinkOrientation);
    paintPlayCall(*m);
    paintGrids(*m);
    paintPlayByPlay(game);
    ScreenInputs in{game, sources_.league, sources_.setup, sources_.words, sources_.monthNames, extras};
    paintShooter(BuildShooterPanel(in, sources_.photoFolder));
    PlayPotentialLabel->setVisible(m->playPotentialShown && !PlayPotentialLabel->text().isEmpty());
    paintShootout(game);
    paintBoxTab(m->gameOver);
    paintAnalysis();
    paintCoachPanel(game);
    paintTeamPictures(game);
    paintUniformHolders(game);
    const LinePotential potential =
        LinePotentialLine(game, sources_.league, PlayCallLabel->text().toStdString());
    LinePotentialLabel->setText(QString::fromStdString(potential.text));
    if (potential.colours)
        LinePotentialLabel->setStyleSheet(colourStyle(potential.colours->fore, potential.colours->back));
    LinePotentialLabel->setVisible(m->playPotentialShown &&
                                   game.flow.PlaySituation != engine::Word::Shootout);
    // Last, so the markers are placed for the rink's size once the panels above have settled.
    paintRink(game);
}

// The name labels in the team fonts and the chosen colours; the other labels in the board's
// font. A team font this system does not have shows in "Arial".
void GameWindow::paintScoreboardLook(const engine::Game& game) {
    const ScoreboardLook look = BuildScoreboardLook(game, sources_.league, sources_.setup);
    static const QStringList families = QFontDatabase::families();
    for (std::size_t side = 1; side <= 2; ++side) {
        const ScoreboardSideLook& s = look.sides[side];
        if (s.name.text.empty()) continue;
        setColoured(TeamLabel[side], s.name);
        QFont font = TeamLabel[side]->font();
        const QString family = QString::fromStdString(s.nameFont);
        font.setFamily(families.contains(family, Qt::CaseInsensitive) ? family : QStringLiteral("Arial"));
        TeamLabel[side]->setFont(font);
        if (s.powerPlay)
            PowerPlayLabel[side]->setStyleSheet(colourStyle(s.powerPlay->fore, s.powerPlay->back));
    }
    if (look.otherFont) {
        const QString family = QString::fromStdString(*look.otherFont);
        for (QLabel* l : {ClockLabel, IceStatusLabel, ShotsLabel[1], ShotsLabel[2], PowerPlayLabel[1],
                          PowerPlayLabel[2], PowerPlayShotsLabel}) {
            QFont font = l->font();
            font.setFamily(family);
            l->setFont(font);
        }
    }
}

// The logos are loaded again only when the picture to show changes; a picture that does not
// load leaves its place empty.
void GameWindow::paintTeamPictures(const engine::Game& game) {
    auto show = [this](std::size_t at, QLabel* label, const std::optional<std::filesystem::path>& path) {
        if (shownPictures_[at] == path && (path.has_value() == label->isVisible())) return;
        shownPictures_[at] = path;
        QPixmap picture;
        if (path) picture.load(QString::fromStdString(path->string()));
        label->setPixmap(picture);
        label->setVisible(!picture.isNull());
    };
    show(0, LeagueLogoImage, LeagueLogoPicture(sources_.league.Rules.LeagueRules, logoFolder));
    for (std::size_t side = 1; side <= 2; ++side) {
        const int team = game.Sides.SideTeam[side];
        std::optional<std::filesystem::path> logo;
        if (team >= 1 && static_cast<std::size_t>(team) < sources_.league.Teams.size())
            logo = TeamLogoPicture(sources_.league.Teams[static_cast<std::size_t>(team)], logoFolder);
        show(side, TeamImage[side], logo);
    }
}

// Each side's uniform, held for the on-ice photos. A picture that passes the file tests but will
// not decode leaves the holder with what it held before.
void GameWindow::paintUniformHolders(const engine::Game& game) {
    if (game.modes.FastMode) return;
    const double scale = sources_.league.Rules.ImageScale > 0 ? sources_.league.Rules.ImageScale : 1.5;
    for (std::size_t side = 1; side <= 2; ++side) {
        QLabel* holder = HiddenUniformImage[side];
        holder->hide();
        uniformHeld_[side] = false;
        holder->setFixedWidth(static_cast<int>(std::lround(holder->height() / scale)));
        const int team = game.Sides.SideTeam[side];
        if (uniformFolder.empty() || team < 1 ||
            static_cast<std::size_t>(team) >= sources_.league.Teams.size())
            continue;
        const std::optional<std::filesystem::path> file = UniformPicture(
            sources_.league.Teams[static_cast<std::size_t>(team)], static_cast<int>(side), uniformFolder);
        if (!file) continue;
        if (uniformFiles_[side] != *file) {
            QPixmap picture;
            if (picture.load(QString::fromStdString(file->string()))) {
                holder->setPixmap(picture);
                uniformFiles_[side] = *file;
            }
        }
        uniformHeld_[side] = true;
        // With the vertical rink the holder serves the photos without being seen.
        holder->setVisible(shown_.rinkOrientation == 0);
    }
}

void GameWindow::paintCoachPanel(const engine::Game& game) {
    const std::optional<CoachPanel> c =
        BuildCoachPanel(game, sources_.league, sources_.words, shown_.scoreboard.teams, sources_.photoFolder);
    if (!c) return;
    setColoured(CoachTabStrengthLabel, c->strength);
    CoachLabel->setText(fromRecordText(c->coachName));
    QPixmap photo;
    if (!c->coachPhoto.empty()) photo.load(QString::fromStdString(c->coachPhoto.string()));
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
        box->setCurrentIndex(list.selected);
    };
    for (std::size_t p = 1; p <= 2; ++p) {
        fill(ShadowOffenseList[p], c->shadowTargets[p]);
        fill(ShadowDefenseList[p], c->shadowPlayers[p]);
        shadowTargetSlots_[p] = c->shadowTargets[p].rowSlots;
        shadowPlayerSlots_[p] = c->shadowPlayers[p].rowSlots;
    }
}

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
    v->addWidget(AnalGrid, 1);
    v->addWidget(AnalNotAvailableForInteretPicture);
    v->addStretch();
    return page;
}

void GameWindow::paintAnalysis() {
    constexpr int kAnalysisTab = 3;
    const bool tabShown = LineupTab->currentIndex() == kAnalysisTab;
    const bool wide = width() / (height() + 1.0) > 1.66;
    const PlayAnalysis a =
        analysisSource ? analysisSource(tabShown, wide)
                       : PlayAnalysis{tabShown ? AnalysisState::NotAvailable : AnalysisState::Hidden, {}};
    AnalNotAvailableForInteretPicture->setVisible(a.state == AnalysisState::NotAvailable);
    if (a.state == AnalysisState::Grid) fillGrid(AnalGrid, a.grid);
    AnalGrid->setVisible(a.state == AnalysisState::Grid);
}

// The rounds of a shootout under the play box; a penalty shot, like a shootout attempt, leaves
// the computer, continue and timeout commands idle.
void GameWindow::paintShootout(const engine::Game& game) {
    const engine::Word s = game.flow.PlaySituation;
    const bool shootout = s == engine::Word::Shootout;
    // The continue command comes back with the next decision; the computer command with the
    // turn indicator, the timeout at the next faceoff.
    const bool shot = shootout || s == engine::Word::PenaltyShot;
    for (QPushButton* b : {CPUCommand, TimeoutCommand})
        if (shot) b->setEnabled(false);
    ContinueCommand->setEnabled(!shot);
    if (shootout) {
        fillGrid(ShootOutGrid, ShootoutGrid(game, sources_.league));
        PlayPotentialLabel->hide();
    }
    ShootOutGrid->setVisible(shootout);
    paintShootoutImages(game);
}

// The home team's own rink once it loads; the stock rink otherwise. Loaded again only when the
// picture to show changes (a new game, the other orientation).
void GameWindow::paintRinkPicture(const engine::Game& game, int orientation) {
    const int home = game.Sides.SideTeam[2];
    std::optional<std::filesystem::path> path;
    if (home >= 1 && static_cast<std::size_t>(home) < sources_.league.Teams.size())
        path = HomeRinkPicture(sources_.league.Teams[static_cast<std::size_t>(home)], orientation,
                               sources_.rinksFolder);
    const std::filesystem::path wanted = path.value_or(std::filesystem::path());
    if (rinkPicturePath_ && *rinkPicturePath_ == wanted) return;
    rinkPicturePath_ = wanted;
    QPixmap picture;
    if (path) picture.load(QString::fromStdString(path->string()));
    IcePicture->setPicture(picture);
}

void GameWindow::buildShooterPanel() {
    PlayerShootPicture = new QWidget(IcePicture);
    PlayerShootPicture->setObjectName("PlayerShootPicture");
    PlayerShootPicture->setAutoFillBackground(true);
    auto* g = new QGridLayout(PlayerShootPicture);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(2);
    PlayerShootImage = namedLabel("PlayerShootImage", {}, PlayerShootPicture);
    PlayerShootImage->setFixedSize(64, 64);
    PlayerShootImage->setScaledContents(true);
    PlayerShootLabel = namedLabel("PlayerShootLabel", {}, PlayerShootPicture);
    QFont bold = PlayerShootLabel->font();
    bold.setBold(true);
    PlayerShootLabel->setFont(bold);
    TeamPlayerShootLabel = namedLabel("TeamPlayerShootLabel", {}, PlayerShootPicture);
    PlayerShootAbbrevLabel = namedLabel("PlayerShootAbbrevLabel", {}, PlayerShootPicture);
    PlayerShootRatingLabel = namedLabel("PlayerShootRatingLabel", {}, PlayerShootPicture);
    PlayerShootGrid = namedGrid("PlayerShootGrid");
    PlayerShootGrid->setParent(PlayerShootPicture);
    PlayerShootGrid->setFixedSize(300, 4 * PlayerShootGrid->verticalHeader()->defaultSectionSize() + 4);
    PlayerShootGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->addWidget(PlayerShootLabel, 0, 0, 1, 3);
    g->addWidget(PlayerShootImage, 1, 0, 3, 1);
    g->addWidget(TeamPlayerShootLabel, 1, 1);
    g->addWidget(PlayerShootAbbrevLabel, 1, 2);
    g->addWidget(PlayerShootRatingLabel, 2, 1, 1, 2);
    g->addWidget(PlayerShootGrid, 3, 1, 1, 2);
    for (int i = 1; i <= 5; ++i) {
        auto*& l = ShooterScoringLabel[static_cast<std::size_t>(i)];
        l = namedLabel(QString("ShooterScoringLabel%1").arg(i), {}, PlayerShootPicture);
        g->addWidget(l, 3 + i, 0, 1, 3);
    }
    PlayPotentialLabel = namedLabel("PlayPotentialLabel", {}, PlayerShootPicture);
    g->addWidget(PlayPotentialLabel, 9, 0, 1, 3);
    PlayerShootPicture->hide();
}

void GameWindow::paintShooter(const ShooterPanel& panel) {
    shooter_ = panel;
    PlayerShootPicture->setVisible(panel.shown);
    if (!panel.shown) return;
    setColoured(PlayerShootLabel, panel.shooter);
    setColoured(TeamPlayerShootLabel, panel.nickname);
    setColoured(PlayerShootAbbrevLabel, panel.abbreviation);
    PlayerShootRatingLabel->setText(QString::fromStdString(panel.ratingCaption));
    PlayerShootPicture->setStyleSheet(colourStyle(panel.nickname.fore, panel.nickname.back));
    GridModel grid;
    for (const auto& row : panel.stats) grid.cells.push_back({row[0], row[1]});
    grid.fixedRows = 1;
    grid.fore = panel.nickname.fore;
    grid.back = panel.nickname.back;
    grid.columnShares = {0.2, 0.8};
    fillGrid(PlayerShootGrid, grid);
    QPixmap picture;
    if (panel.picture == ShooterPanel::Picture::Photo)
        picture.load(QString::fromStdString(panel.photo.string()));
    PlayerShootImage->setPixmap(picture);
    PlayerShootImage->setVisible(!picture.isNull());
    for (std::size_t i = 1; i <= 5; ++i) {
        ShooterScoringLabel[i]->setText(QString::fromStdString(panel.scoringLines[i]));
        ShooterScoringLabel[i]->setVisible(!panel.scoringLines[i].empty());
    }
    if (panel.defendedBy) setColoured(PlayPotentialLabel, *panel.defendedBy);
    PlayPotentialLabel->setVisible(panel.defendedBy.has_value());
    PlayerShootPicture->adjustSize();
    placeShooter();
    PlayerShootPicture->raise();
}

// The panel stands at the shooting side's end of the rink: the left or top end for the
// visitor, the other end for the home side.
void GameWindow::placeShooter() {
    if (!PlayerShootPicture->isVisible()) return;
    const QSize ice = IcePicture->size(), box = PlayerShootPicture->size();
    const bool visitor = shooter_.side == 1;
    if (IcePicture->orientation() == 0) {
        const int top = (ice.height() - box.height()) / 2;
        PlayerShootPicture->move(visitor ? 8 : ice.width() - box.width() - 8, top);
    } else {
        const int left = (ice.width() - box.width()) / 2;
        PlayerShootPicture->move(left, visitor ? 24 : ice.height() - box.height() - 24);
    }
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == IcePicture && event->type() == QEvent::Resize) placeShooter();
    return QMainWindow::eventFilter(watched, event);
}

void GameWindow::paintScoreboard(const GameScreenModel& m) {
    const Scoreboard& s = m.scoreboard;
    for (std::size_t side = 1; side <= 2; ++side) {
        setColoured(TeamLabel[side], s.teams[side]);
        ScoreLabel[side]->setText(QString::fromStdString(s.scores[side]));
        ShotsLabel[side]->setText(QString::fromStdString(s.shots[side]));
        PowerPlayLabel[side]->setVisible(m.powerPlay.side == static_cast<int>(side));
    }
    if (const int p = m.powerPlay.side; p == 1 || p == 2) {
        // Right of the visitor's power-play label, left of the home side's.
        QHBoxLayout* row = shotsRows_[static_cast<std::size_t>(p)];
        QHBoxLayout* other = shotsRows_[static_cast<std::size_t>(3 - p)];
        if (row->indexOf(PowerPlayShotsLabel) < 0) {
            other->removeWidget(PowerPlayShotsLabel);
            const int at = row->indexOf(PowerPlayLabel[static_cast<std::size_t>(p)]);
            row->insertWidget(p == 1 ? at + 1 : at, PowerPlayShotsLabel);
        }
    }
    PowerPlayShotsLabel->setText(QString::fromStdString(m.powerPlay.shotsText));
    PowerPlayShotsLabel->setVisible(m.powerPlay.side != 0);
    PeriodLabel->setText(QString::fromStdString(s.period));
    ClockLabel->setText(QString::fromStdString(s.clock));
    IceQualityLabel->setText(QString::fromStdString(s.iceQuality));
    IceStatusLabel->setText(QString::fromStdString(s.strength));
    IceStatusLabel->setStyleSheet(QStringLiteral("color: %1;").arg(toQColor(s.strengthColour).name()));
    IntimidationLabel->setText(QString::fromStdString(s.intimidationText));
    IntimidationLabel->setToolTip(fromRecordText(s.intimidationTip));
    IntimidationLabel->setVisible(s.intimidationShown);
}

void GameWindow::paintMenus(const Menus& m) {
    OptionMenu[0]->setText(QString::fromStdString(m.rinkSwitchCaption));
    OptionMenu[1]->setChecked(m.shotVideoChecked);
    OptionMenu[2]->setChecked(m.soundChecked);
    OptionMenu[3]->setChecked(m.narratorChecked);
    OptionMenu[6]->setEnabled(m.rulesEnabled);
    for (std::size_t i = 0; i < ZoomMenu.size(); ++i) ZoomMenu[i]->setEnabled(m.zoomEnabled[i]);
    if (m.timeoutEnabled) TimeoutCommand->setEnabled(*m.timeoutEnabled);
}

void GameWindow::paintPlayCall(const GameScreenModel& m) {
    const PlayCallPanel& p = m.playCall;
    auto buttons = [](std::span<QPushButton* const> widgets, std::span<const PlayCallButton> model) {
        for (std::size_t i = 1; i < widgets.size() && i < model.size(); ++i) {
            widgets[i]->setText(QString::fromStdString(model[i].caption));
            widgets[i]->setVisible(model[i].visible);
        }
    };
    buttons(OffenseCommand, p.offense);
    buttons(PowerPlayCommand, p.power);
    buttons(ShortHandCommand, p.shortHand);
    buttons(EmptyNetCommand, p.emptyNetButtons);
    for (std::size_t i = 1; i < EmptyNetCommand.size() && i < p.emptyNetButtons.size(); ++i)
        EmptyNetCommand[i]->setEnabled(p.emptyNetButtons[i].enabled);
    findChild<QLabel*>("PowerPlayPlayCallPictureLabel")->setText(QString::fromStdString(p.powerPlayTitle));
    findChild<QLabel*>("ShortHandPlayCallPictureLabel")->setText(QString::fromStdString(p.shortHandedTitle));
    PenaltyShotCommand->setText(QString::fromStdString(p.penaltyShotButtons[1].caption));
    ShootOutCommand->setText(QString::fromStdString(p.shootoutButtons[1].caption));
    QString round = QString::fromStdString(p.shootoutRoundCaption);
    ShootOutRoundLabel->setText(round.replace('\r', '\n'));
    const ColouredText& team = m.scoreboard.teams[static_cast<std::size_t>(p.side)];
    ShootOutRoundLabel->setStyleSheet(colourStyle(team.fore, team.back));

    // One picture at a time: the one the deciding side answers first.
    HidePlayCallPictures();
    switch (p.kind) {
        case PlayCallPanelKind::Balanced:
            BalancedPlayCallPicture->show();
            break;
        case PlayCallPanelKind::PowerPlay:
            PowerPlayPlayCallPicture->show();
            break;
        case PlayCallPanelKind::ShortHanded:
            ShortHandPlayCallPicture->show();
            break;
        case PlayCallPanelKind::PenaltyShot:
            PenaltyShotPlayCallPicture->show();
            break;
        case PlayCallPanelKind::Shootout:
            ShootOutPlayCallPicture->show();
            break;
        case PlayCallPanelKind::EmptyNet:
            EmptyNetPlayCallPicture->show();
            break;
        case PlayCallPanelKind::Rush:
        case PlayCallPanelKind::Shooter:
        case PlayCallPanelKind::Offense:
        case PlayCallPanelKind::Window:
        case PlayCallPanelKind::None:
            break;
    }

    const PowerPlayDisplay& pp = m.powerPlay;
    for (std::size_t i = 0; i < 2; ++i) setColoured(PowerPlayStatPictureLabel[i], pp.lines[i]);
    PowerPlayStatPicture->setVisible(pp.specialTeamsShown);

    LineChangeLabel->setText(m.lineChangeLabelShown ? "Line Changes" : "");
    LineChangeLabel->setVisible(m.lineChangeLabelShown);
    if (m.playCallPrompt && m.playCallPrompt->text.empty()) {
        PlayCallLabel->clear();
        PlayCallLabel->setStyleSheet({});
    } else if (m.playCallPrompt) {
        setColoured(PlayCallLabel, *m.playCallPrompt);
    }
    findChild<QWidget*>("LineChangeFrame")->setVisible(m.lineChangeFrameShown);
    paintGameOver(m);
}

void GameWindow::paintGameOver(const GameScreenModel& m) {
    // After the final horn the cover lies over the play calls and nothing of the window's own
    // commands acts any more; every later redraw (a tab chosen, a window closed over the game)
    // keeps it so.
    const bool over = m.gameOver;
    if (over) {
        HidePlayCallPictures();
        HidePicture->cover(*TeamLabel[1], *TeamLabel[2]);
        ContinueCommand->hide();
        PauseCommand->hide();
        CPUCommand->setEnabled(false);
    }
    PullGoalieCommand->setEnabled(!over);
    if (cards_ != nullptr) cards_->cardsCommand()->setEnabled(!over);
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
    const int keep = BoxScoreText->verticalScrollBar()->value();
    BoxScoreText->setPlainText(text.join('\n'));
    BoxScoreText->verticalScrollBar()->setValue(keep);
    finalBoxShown_ = gameOver;
}

void GameWindow::paintGrids(const GameScreenModel& m) {
    for (std::size_t side = 1; side <= 2; ++side) {
        const SidePanels& s = m.sides[side];
        fillGrid(TeamGrid[side], s.lineup);
        fillGrid(TeamRatingGrid[side], s.ratings);
        fillGrid(PenaltyBoxGrid[side], s.penaltyBox);
        for (std::size_t k = 0; k < 3; ++k) fillGrid(SkaterStatGrid[side + 2 * k], s.stats[k]);
    }
}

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
    if (!view) return;
    Ticker->parentWidget()->setVisible(view->shown);
    TickerNotAvailableLabel->setVisible(!view->shown);
    Ticker->setTicker(*view);
}

void GameWindow::paintPlayByPlay(const engine::Game&) {
    QStringList lines;
    for (const std::string& line : playLog_) lines << fromRecordText(line);
    PlayByPlay->setPlainText(lines.join('\n'));
    PlayByPlay->verticalScrollBar()->setValue(PlayByPlay->verticalScrollBar()->maximum());
}

void GameWindow::ShowTurn(const engine::Game& game, bool humanTurn) {
    const bool over = game.flow.GameOver;
    // The computer's shooter waits for the press of the other side's human: only the continue
    // panel answers it.
    if (showShootoutContinue(game)) humanTurn = false;
    const PlayCallPanelKind panel =
        humanTurn ? HumanPanelOf(game, shown_.playCall.kind) : PlayCallPanelKind::None;
    RushPlayCallPicture->setVisible(panel == PlayCallPanelKind::Rush);
    ShooterPlayCallPicture->setVisible(panel == PlayCallPanelKind::Shooter);
    OffensePlayCallPicture->setVisible(panel == PlayCallPanelKind::Offense);
    if (panel == PlayCallPanelKind::Offense) {
        PlayCallList->clear();
        const auto entries = PlayCallListEntries(game);
        for (int p = 1; p <= 6; ++p) {
            const std::string& e = entries[static_cast<std::size_t>(p)];
            if (e.empty()) continue;
            auto* item = new QListWidgetItem(QString("%1-").arg(p) + fromRecordText(e), PlayCallList);
            item->setData(Qt::UserRole, p);
        }
        OffenseZoneCommand[7]->setEnabled(OffenseShootAllowed(game));
    }
    if (panel == PlayCallPanelKind::Shootout) {
        const QSignalBlocker blockList(ShootOutList);
        ShootOutList->clear();
        const ShootoutListView list = FillShootoutList(game);
        for (const ShootoutListRow& row : list.rows)
            ShootOutList->addItem(fromRecordText(row.text), row.slot);
        // The box names the proposed shooter, whether or not he is one of the rows.
        ShootOutList->setPlaceholderText(fromRecordText(list.proposedText));
        ShootOutList->setCurrentIndex(ShootOutList->findData(game.ice.ActingSlot));
    }
    // The model's picture stays only while a human answers it.
    if (!humanTurn || over)
        for (QWidget* w : {BalancedPlayCallPicture, PowerPlayPlayCallPicture, ShortHandPlayCallPicture,
                           PenaltyShotPlayCallPicture, ShootOutPlayCallPicture, EmptyNetPlayCallPicture})
            w->hide();
    // The coach tab offers the deciding human side's units.
    const int side = game.flow.PuckSide;
    const bool coaching = humanTurn && !over && side >= 1 && side <= 2;
    ForwardLineList->clear();
    DefencePairList->clear();
    if (coaching) {
        // With manual entry up, "Ln-" may have turned the line lists to either side.
        const int linesSide =
            manualEntryPanel != nullptr ? ManualEntryLinesSide(manualEntryPanel->state, game) : side;
        const auto lines = ForwardLineCaptions(game, linesSide);
        for (int u = 1; u <= 4; ++u)
            (new QListWidgetItem(fromRecordText(lines[static_cast<std::size_t>(u)]), ForwardLineList))
                ->setData(Qt::UserRole, u);
        const auto pairs = DefencePairCaptions(game, linesSide);
        for (int u = 1; u <= 3; ++u)
            (new QListWidgetItem(fromRecordText(pairs[static_cast<std::size_t>(u)]), DefencePairList))
                ->setData(Qt::UserRole, u);
        const QSignalBlocker b0(AutoLinesCheck[0]), b1(AutoLinesCheck[1]);
        AutoLinesCheck[0]->setChecked(game.tactics.AutoLinesAlways[static_cast<std::size_t>(side)] != 0);
        AutoLinesCheck[1]->setChecked(game.tactics.AutoLinesAtFaceoffs[static_cast<std::size_t>(side)] != 0);
    }
    for (QCheckBox* c : AutoLinesCheck) c->setEnabled(coaching);
    if (coaching) {
        // The panel's own loading stores nothing.
        const StrategyView v = StrategyViewOf(game, side);
        const QSignalBlocker a(AggressivenessScroll), f(ForecheckScroll), d(DefDepthScroll),
            c(ChangesApplyCheck);
        AggressivenessScroll->setValue(v.aggressiveness);
        ForecheckScroll->setMaximum(v.forecheckMax);
        ForecheckScroll->setValue(v.forecheck);
        DefDepthScroll->setValue(v.depth);
        ChangesApplyCheck->setChecked(v.shiftOnly);
        const QSignalBlocker os(OffenseSystemList), oz(OffenseZoneScroll);
        if (v.offenseSystem < 0) OffenseSystemList->clearSelection();
        OffenseSystemList->setCurrentRow(v.offenseSystem);
        OffenseZoneScroll->setValue(v.zoneEntry);
        ForecheckLabel->setText(QString::fromStdString(v.forecheckLabel));
        const int other = 3 - side;
        const int own = game.ice.SkatersOnIce[static_cast<std::size_t>(side)];
        const int theirs = game.ice.SkatersOnIce[static_cast<std::size_t>(other)];
        CoachTabStrengthLabel->setText(own > theirs   ? " Power Play "
                                       : own < theirs ? " Penalty Kill "
                                                      : " Even Strength ");
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{AggressivenessScroll, ForecheckScroll, DefDepthScroll,
                                         ChangesApplyCheck, OffenseSystemList, OffenseZoneScroll})
        w->setEnabled(coaching);
    const bool continueBox = humanTurn && game.flow.PlaySituation == engine::Word::ContinueBox;
    ContinueCommand->setVisible(continueBox);
    CPUCommand->setEnabled(humanTurn && !over);
    ControlShape->setStyleSheet(humanTurn && !over ? "background-color: #20a040;"
                                                   : "background-color: #e02020;");
    if (over) {
        FinalScoreLabel->setText(fromRecordText(FinalScoreText(game, sources_.league)));
        ScoreLabel[1]->setText(QString::number(game.score.SideScores[1]));
        ScoreLabel[2]->setText(QString::number(game.score.SideScores[2]));
    }
    FinalScoreLabel->setVisible(over);
}

void GameWindow::ShowClickToShoot() {
    // Only the prompt, the keys and the other menus act while the shot waits.
    unsetCursor();
    IcePicture->setEnabled(false);
    LineupTab->setEnabled(false);
    OptionMenu[0]->setEnabled(false);
    // As wide as the play-by-play less 120 twips, 60 twips in; its top 40 twips above the
    // play-by-play's, or 60 twips above the foot of the lines' visible area when that would
    // overhang it: over the lines, never under the box's scroll bar or outside it.
    constexpr auto px = [](double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); };
    const int h = ClickToShootCommand->sizeHint().expandedTo(ClickToShootCommand->minimumSize()).height();
    const QRect area = PlayByPlay->viewport()->geometry();
    int top = PlayByPlay->y() - h - px(40);
    if (top + h > area.bottom() - px(60)) top = area.bottom() - h - px(60);
    top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() - h));
    ClickToShootCommand->setGeometry(px(60), top, std::max(1, PlayByPlay->width() - px(120)), h);
    ClickToShootCommand->show();
    ClickToShootCommand->raise();
}

void GameWindow::HideClickToShoot() {
    ClickToShootCommand->hide();
    IcePicture->setEnabled(true);
    LineupTab->setEnabled(true);
    OptionMenu[0]->setEnabled(true);
}

bool GameWindow::ClickToShootShown() const { return !ClickToShootCommand->isHidden(); }

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Any key answers the shot prompt, the game's key commands decide how.
    if (ClickToShootShown()) {
        const bool plain = text.size() == 1 && text[0].unicode() < 128 && text[0].isPrint();
        emit keyTyped(plain ? static_cast<char>(text[0].unicode()) : ' ');
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit keyTyped('\r');
        return;
    }
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].isLetterOrNumber()) {
        emit keyTyped(static_cast<char>(text[0].unicode()));
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (closeRequest && !closeRequest()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    HideClickToShoot();
    emit closed();
}

}  // namespace gamescreen::ui

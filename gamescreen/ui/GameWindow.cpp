#include "gamescreen/ui/GameWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/game/StoredFlags.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/panels/CoachPanel.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "gamescreen/ui/PlayBoxCover.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkPicture.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

namespace {

using platform::qt::colourStyle;
using platform::qt::fromRecordText;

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

std::optional<GameScreenModel> GameWindow::modelOf(const engine::Game& game) const {
    ScreenInputs in{game, sources_.league, sources_.setup, sources_.words, sources_.monthNames, extras};
    return BuildGameScreenModel(in);
}

bool GameWindow::IsGameScreenVisible() const { return isVisible(); }

void GameWindow::SetDefaultMousePointer() { unsetCursor(); }

void GameWindow::ShowGameOverMessage() { platform::qt::dialogs().message(this, "Game Over", "Game Over!"); }

void GameWindow::RefreshGameScreen(const engine::Game& game) {
    if (drawingHeld_) return;
    const std::optional<GameScreenModel> m = modelOf(game);
    if (!m) return;
    // The shot scene stands while the prompt waits for the user; a redraw would wipe it.
    if (ClickToShootShown()) return;
    lastGame_ = &game;
    paintScoreboard(*m);
    paintScoreboardLook(game);
    paintPenaltyClocks(game);
    paintMenus(m->menus);
    if (sources_.league.Rules.LeagueRules.GameScoreTicker == 1) paintTicker(game);
    if (!m->fullRedraw) return;
    shown_ = *m;
    // The red of a skater without his stick is over once the faceoff hands every stick back.
    if (engine::IsFaceoff(game.flow.PlaySituation) && pbpStatBack_ == platform::Rgb(255, 0, 0))
        PbpStatLabel->hide();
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
    LinePotentialLabel->setText(platform::qt::fromRecordText(potential.text));
    if (potential.colours)
        LinePotentialLabel->setStyleSheet(colourStyle(potential.colours->fore, potential.colours->back));
    LinePotentialLabel->setVisible(m->playPotentialShown &&
                                   game.flow.PlaySituation != engine::Word::Shootout);
    // Last, so the markers are placed for the rink's size once the panels above have settled.
    paintRink(game);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == IcePicture && event->type() == QEvent::Resize) placeShooter();
    return QMainWindow::eventFilter(watched, event);
}

void GameWindow::paintMenus(const Menus& m) {
    OptionMenu[0]->setText(platform::qt::fromRecordText(m.rinkSwitchCaption));
    OptionMenu[1]->setChecked(m.shotVideoChecked);
    OptionMenu[2]->setChecked(m.soundChecked);
    OptionMenu[3]->setChecked(m.narratorChecked);
    OptionMenu[6]->setEnabled(m.rulesEnabled);
    for (std::size_t i = 0; i < ZoomMenu.size(); ++i) ZoomMenu[i]->setEnabled(m.zoomEnabled[i]);
    if (m.timeoutEnabled) TimeoutCommand->setEnabled(*m.timeoutEnabled);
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
    hideMarkerPhotos();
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

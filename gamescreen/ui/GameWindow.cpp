#include "gamescreen/ui/GameWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/game/OnIce.h"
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
    setWindowTitle("Ice");
    resize(platform::qt::FitToScreen(QSize(1300, 850)));

    // The sides' rosters; they wait while the other machine decides and under the watched
    // game's or the zoom's button. The visitor's, like a click on a team's name, brings the
    // ratings on the ice up to date afterwards; the home side's does not.
    QMenu* rosters = menuBar()->addMenu("Rosters");
    VisitorMenu = rosters->addAction("Visitor");
    VisitorMenu->setObjectName("VisitorMenu");
    connect(VisitorMenu, &QAction::triggered, this, [this] {
        emit sideChosen(1);
        if (!OtherMachineDecides() && !PauseCommand->isVisible()) emit teamRosterChosen(1);
    });
    HomeMenu = rosters->addAction("Home");
    HomeMenu->setObjectName("HomeMenu");
    connect(HomeMenu, &QAction::triggered, this, [this] {
        emit sideChosen(2);
        if (!OtherMachineDecides() && !PauseCommand->isVisible()) emit rosterChosen(2);
    });
    QMenu* options = menuBar()->addMenu("Options");
    optionsMenu_ = options;
    // The rink switch offers the other rink from the start; the first drawn refresh words it
    // again, and a game the window does not draw (run fast) keeps this caption.
    const bool upright = sources_.setup != nullptr && sources_.setup->ScreenLayout == 1;
    const std::array<const char*, 10> optionCaptions = {
        upright ? "Switch To Horizontal Ice" : "Switch To Vertical Rink",
        "Shot Video",
        "Sound Effects",
        "Narrator",
        "Strategy",
        "Edit Narrator Translations",
        "Rules",
        "Box",
        "Setup",
        "Shot Video Replay (R)"};
    for (std::size_t i = 0; i < OptionMenu.size(); ++i) {
        OptionMenu[i] = options->addAction(optionCaptions[i]);
        OptionMenu[i]->setCheckable(i >= 1 && i <= 3);
        // The shot video is not switched off under a shot waiting for the user (the item and the
        // rink switch are disabled then). The wait yields to the user, so the strategy, the box
        // score and the set-up open over it, and the shot still waits for its click when they close.
        connect(OptionMenu[i], &QAction::triggered, this, [this, i] {
            if (i == 1 && ClickToShootShown()) {
                OptionMenu[i]->setChecked(!OptionMenu[i]->isChecked());
                return;
            }
            // The rink switch, the strategy and the box score wait while the other machine
            // decides; the strategy and the box score also while the watched game's or the
            // zoom's button is up.
            if ((i == 0 || i == 4 || i == 7) && OtherMachineDecides()) return;
            if ((i == 4 || i == 7) && PauseCommand->isVisible()) return;
            // The preferences wait for the other machine and while a watched game runs.
            if (i == 8 &&
                (OtherMachineDecides() || (PauseCommand->isVisible() && PauseCommand->text() == "Pause")))
                return;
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
    // The game's summary so far and its whole play-by-play, as reports; they wait as the roster
    // does.
    QMenu* reports = menuBar()->addMenu("Reports");
    PlayByPlayMenu = reports->addAction("Play-By-Play");
    PlayByPlayMenu->setObjectName("PlayByPlayMenu");
    connect(PlayByPlayMenu, &QAction::triggered, this, [this] {
        if (!OtherMachineDecides() && !PauseCommand->isVisible()) emit playByPlayReportChosen();
    });
    SummaryMenu = reports->addAction("Summary");
    SummaryMenu->setObjectName("SummaryMenu");
    connect(SummaryMenu, &QAction::triggered, this, [this] {
        if (!OtherMachineDecides() && !PauseCommand->isVisible()) emit summaryReportChosen();
    });
    // The box score of the game so far, as Options > "Box" shows it (the preferences left alone).
    BoxMenu = reports->addAction("Box");
    BoxMenu->setObjectName("BoxMenu");
    connect(BoxMenu, &QAction::triggered, this, [this] {
        if (!OtherMachineDecides() && !PauseCommand->isVisible()) emit boxReportChosen();
    });
    // The host of a network game sends the decision point again, to rebuild the other
    // machine's screen; whoever hosts enables it.
    QMenu* internet = menuBar()->addMenu("Internet");
    InternetResetGameScreenMenu = internet->addAction("Reset Game Screen");
    InternetResetGameScreenMenu->setObjectName("InternetResetGameScreenMenu");
    InternetResetGameScreenMenu->setEnabled(false);
    connect(InternetResetGameScreenMenu, &QAction::triggered, this, [this] { emit resetGameScreenChosen(); });
    // The chat panel of a network game comes up again from here once hidden; its panel enables it.
    ChatMenu = internet->addAction("Chat");
    ChatMenu->setObjectName("ChatMenu");
    ChatMenu->setEnabled(false);
    // The manual and the strategy guide, as the main window's Help menu opens them.
    QMenu* help = menuBar()->addMenu("Help");
    QAction* manual = help->addAction("Manual");
    manual->setObjectName("ManualMenu");
    QAction* guide = help->addAction("Strategy Guide");
    guide->setObjectName("StrategyGuideMenu");
    connect(manual, &QAction::triggered, this, [this] { emit helpChosen(1); });
    connect(guide, &QAction::triggered, this, [this] { emit helpChosen(2); });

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
    buildTeamStatPanels();
    middle->addWidget(teamStatPanels_[1], 0);
    middle->addWidget(IcePicture, 1);
    middle->addWidget(teamStatPanels_[2], 0);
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
    // A change to the panel that is not the log's own leaves the log to be written on it whole.
    connect(PlayByPlay->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!playLogWriting_) playLogOnPanel_ = false;
    });
    // The line-change frame stands over the play-by-play, where the user looks between plays.
    // The two take the height the play-by-play alone took, decision or play, so neither the rink
    // above nor the row moves when the play calls come and go.
    auto* leftColumn = new QWidget(central);
    leftColumn->setObjectName("PlayByPlayColumn");
    leftColumn->setMinimumHeight(PlayByPlay->sizeHint().height());
    PlayByPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(buildLinesFrame(central));
    left->addWidget(PlayByPlay, 1);
    bottom->addWidget(leftColumn, 1);
    QWidget* pbpPanel = buildPbpPanel(central);
    bottom->addWidget(pbpPanel, 1);
    playBox_ = buildPlayBox();
    bottom->addWidget(playBox_, 1);
    manualEntryPanel = new ManualEntryPanel(playBox_);
    manualEntryPanel->attachShootoutList(
        ShootOutPlayCallPicture->findChild<QListWidget*>("ManualEntryList99"));
    // The shot prompt lies over the play-by-play panel, where the play being shown is read,
    // out of any layout; it only hides itself. The lines frame and the play log beside it
    // leave the log too little height to carry it on a small screen.
    ClickToShootCommand = namedButton("ClickToShootCommand", pbpPanel);
    ClickToShootCommand->setText("Click Or Press Any Key To Shoot");
    ClickToShootCommand->hide();
    connect(ClickToShootCommand, &QPushButton::clicked, this, [this] { HideClickToShoot(); });
    column->addLayout(bottom);
    buildReplayFrame(central);
    buildKeyPressList(central);
    setCentralWidget(central);
    attachRinkAndCards();
    watchCoachListFocus();
    // Once every command stands in the play box (the cards add theirs).
    keepLowerHalf(pbpPanel);
}

void GameWindow::keepLowerHalf(QWidget* pbpPanel) {
    // The play box takes the size of its largest play-call picture, whichever it shows: the
    // decisions come and go under the user's pointer, and the rink, the lines grid and the
    // play-by-play must not move with them.
    const QSize bare = playBox_->sizeHint().expandedTo(playBox_->minimumSizeHint());
    QSize picture;
    for (const QWidget* p : {BalancedPlayCallPicture, PowerPlayPlayCallPicture, ShortHandPlayCallPicture,
                             PenaltyShotPlayCallPicture, ShootOutPlayCallPicture, EmptyNetPlayCallPicture,
                             RushPlayCallPicture, ShooterPlayCallPicture, OffensePlayCallPicture})
        picture = picture.expandedTo(p->sizeHint()).expandedTo(p->minimumSizeHint());
    playBox_->setMinimumSize(std::max(bare.width(), picture.width()), bare.height() + picture.height());
    playBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The panel's rows come and go with the play: what they need is not the row's height.
    pbpPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

std::optional<GameScreenModel> GameWindow::modelOf(const engine::Game& game) const {
    ScreenInputs in{game, sources_.league, sources_.setup, sources_.words, sources_.monthNames, extras};
    in.extras.PlayBeingShown = BoardHeld();
    if (unitRatingsSource) in.extras.UnitRatingsNow = unitRatingsSource();
    return BuildGameScreenModel(in);
}

bool GameWindow::IsGameScreenVisible() const { return isVisible(); }

void GameWindow::SetDefaultMousePointer() { unsetCursor(); }

void GameWindow::ShowGameOverMessage() {
    // The game ends as its last play is resolved, before that play has been shown: the box
    // waits for the play's end.
    gameOverHeld_ = BoardHeld();
    if (!gameOverHeld_) platform::qt::dialogs().message(this, "Game Over", "Game Over!");
}

void GameWindow::RefreshGameScreen(const engine::Game& game) {
    if (drawingHeld_) return;
    const std::optional<GameScreenModel> m = modelOf(game);
    if (!m) {
        if (lastGame_ == nullptr) paintBoardBeforeContinueBox(game);
        paintContinueBoxPrompt(game);
        return;
    }
    // The shot scene stands while the prompt waits for the user; a redraw would wipe it.
    if (ClickToShootShown()) return;
    lastGame_ = &game;
    paintScoreboard(*m);
    paintScoreboardLook(game);
    // A penalty the play called shows its clock once its line has been read.
    if (!BoardHeld()) paintPenaltyClocks(game);
    paintMenus(m->menus);
    if (sources_.league.Rules.LeagueRules.GameScoreTicker == 1) paintTicker(game);
    if (!m->fullRedraw) {
        // The rink stays as last drawn while a zoom plays on; a change it showed as pending has
        // long been made or dropped.
        LineChangePendingLabel->hide();
        return;
    }
    shown_ = *m;
    // The red of a skater without his stick is over once the faceoff hands every stick back.
    if (engine::IsFaceoff(game.flow.PlaySituation) && pbpStatBack_ == platform::Rgb(255, 0, 0))
        PbpStatLabel->hide();
    setWindowTitle(fromRecordText(m->caption));
    if (IcePicture->orientation() != m->rinkOrientation) {
        // The vertical rink stands at the left of everything under the scoreboard; the
        // horizontal rink lies right of the lineups, between the team panels.
        middle_->removeWidget(IcePicture);
        body_->removeWidget(IcePicture);
        if (m->rinkOrientation == 1)
            body_->insertWidget(0, IcePicture, 0);
        else
            middle_->insertWidget(middle_->indexOf(teamStatPanels_[2]), IcePicture, 1);
    }
    IcePicture->setOrientation(m->rinkOrientation);
    // The logos first: the shooter's panel and the shootout's pictures show the team's, and a
    // picture coming onto the board settles the rink's size before anything is placed on it.
    paintTeamPictures(game);
    // The panels beside the rink take their width from it before anything is placed over it.
    placeTeamStatPanels();
    paintRinkPicture(game, m->rinkOrientation);
    paintPlayCall(*m);
    paintGrids(*m);
    paintPlayByPlay();
    ScreenInputs in{game, sources_.league, sources_.setup, sources_.words, sources_.monthNames, extras};
    in.extras.PlayBeingShown = BoardHeld();
    paintPlayCallTeamImages(m->playCall.side);
    paintShooter(BuildShooterPanel(in, sources_.photoFolder));
    // While a play is being shown the decision's lines wait, as its prompt does, for its end.
    defendedByShown_ = m->defendedByShown && !PlayPotentialLabel->text().isEmpty();
    PlayPotentialLabel->setVisible(defendedByShown_ && !BoardHeld());
    paintShootout(game);
    paintBoxTab(m->gameOver);
    paintAnalysis();
    paintCoachPanel(game);
    paintUniformHolders(game);
    // The potential is the next decision's: read against its prompt, even while that waits.
    const std::string prompt = heldPrompt_ ? heldPrompt_->text : PlayCallLabel->text().toStdString();
    const LinePotential potential = LinePotentialLine(game, sources_.league, prompt);
    LinePotentialLabel->setText(platform::qt::fromRecordText(potential.text));
    if (potential.colours)
        restyle(LinePotentialLabel, colourStyle(potential.colours->fore, potential.colours->back));
    linePotentialShown_ = m->playPotentialShown && game.flow.PlaySituation != engine::Word::Shootout;
    LinePotentialLabel->setVisible(linePotentialShown_ && !BoardHeld());
    paintTeamStatPanels(game);
    // Last, so the markers are placed for the rink's size once the panels above have settled.
    paintRink(game);
    giveKeysBack();
}

void GameWindow::paintBoardBeforeContinueBox(const engine::Game& game) {
    // The continue box leaves the board as the call that opened it found it. A window that opens
    // on a game already waiting there (a saved game taken up again) has drawn no board yet: it
    // draws that one, from the play kept aside for the box.
    if (game.flow.PlaySituation != engine::Word::ContinueBox || !game.Sides.GameInProgress ||
        game.modes.FastMode || !engine::play::ValidSide(game.control.ContinueBoxSide))
        return;
    auto before = std::make_unique<engine::Game>(game);
    before->flow.PlaySituation = game.control.ContinueBoxSituation;
    before->flow.PlayCall = game.control.ContinueBoxCall;
    before->flow.PuckSide = game.control.ContinueBoxSide;
    before->flow.DefendingSide = engine::play::OtherSide(game.control.ContinueBoxSide);
    if (!modelOf(*before)) return;
    RefreshGameScreen(*before);
    // Nothing keeps the copy: the window and its cards follow the game itself.
    lastGame_ = &game;
    cards_->setGame(&game);
}

void GameWindow::paintContinueBoxPrompt(const engine::Game& game) {
    ScreenInputs in{game, sources_.league, sources_.setup, sources_.words, sources_.monthNames, extras};
    const std::optional<PlayCallPrompt> prompt = ContinueBoxPrompt(in);
    if (!prompt) return;
    // Waiting, as every prompt does, for the play before it to be shown; the notice of the
    // other side's line changes with it.
    const std::optional<ContinueBoxLineChanges> notice = ContinueBoxLineChangesOf(in);
    if (promptWaits(game)) {
        heldPrompt_ = prompt;
        heldLineChanges_ = notice;
    } else {
        paintPlayCallPrompt(prompt);
        heldLineChanges_.reset();
        if (notice) paintContinueBoxLineChanges(*notice);
    }
    // The potential of the attack that carries on, in the colours of the side whose call waits.
    const LinePotential potential = LinePotentialLine(game, sources_.league, prompt->text);
    LinePotentialLabel->setText(platform::qt::fromRecordText(potential.text));
    if (potential.colours)
        restyle(LinePotentialLabel, colourStyle(potential.colours->fore, potential.colours->back));
}

void GameWindow::paintContinueBoxLineChanges(ContinueBoxLineChanges notice) {
    heldLineChanges_.reset();  // `notice` is a copy: it may be the held one
    if (notice.label) {
        setColoured(LineChangeLabel, *notice.label);
        LineChangeLabel->show();
    }
    if (notice.playByPlay) {
        // Over the play-by-play at its left edge, as wide as the panel.
        setColoured(PlayerReturnLabel, *notice.playByPlay);
        PlayerReturnLabel->setMinimumWidth(PlayerReturnLabel->parentWidget()->width());
        PlayerReturnLabel->show();
    }
}

void GameWindow::giveKeysBack() {
    // The decision's keys are the game's: a text box left with the focus (the chat line, say)
    // gives it up at the redraw, unless the user is in the middle of a line, whose next digit
    // must not call a play.
    auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (typing != nullptr && isAncestorOf(typing) && typing->text().isEmpty()) typing->clearFocus();
}

bool GameWindow::sideCommandsOpen(int side) const {
    if (OtherMachineDecides() || PauseCommand->isVisible()) return false;
    // In a network game each machine opens only its own side.
    const int local = lastGame_ != nullptr ? lastGame_->start.NetLocalSide : 0;
    return local <= 0 || local == side;
}

void GameWindow::onTeamLabelClicked(int side) {
    emit sideChosen(side);
    if (sideCommandsOpen(side)) emit teamRosterChosen(side);
}

void GameWindow::onTeamGridClicked(int side, int row) {
    if (!sideCommandsOpen(side)) return;
    emit sideChosen(side);
    if (lastGame_ == nullptr || row < 1 || row > 6) return;
    const QTableWidgetItem* item = TeamGrid[static_cast<std::size_t>(side)]->item(row, 0);
    // A struck-through position is not in use.
    if (item != nullptr && item->text().left(3) == "---") return;
    const int slot = lastGame_->ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(row)];
    if (slot != 0 && openPlayerCard) openPlayerCard(side, slot);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (keyFocusEvent(watched, event)) return true;
    if (watched == IcePicture && event->type() == QEvent::Resize) {
        placeShooter();
        placePauseCommand();
    }
    // Any press on the ice puts the play's cards away; a right press brings up the Options menu
    // where the pointer is. A player's marker is his own control: the rink answers a press there.
    if (watched == IcePicture && event->type() == QEvent::MouseButtonPress &&
        IcePicture->markerAt(static_cast<QMouseEvent*>(event)->position()) == 0) {
        HideSpotlights();
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            optionsMenu_->popup(press->globalPosition().toPoint());
            return true;
        }
    }
    // A click on the rink gives the keys back to the game's commands, from a list that held them.
    if (watched == IcePicture && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        FocusKeyPressList();
    if (watched == xLabel1 && event->type() == QEvent::MouseButtonRelease) onExtraForwardLineCloseClicked();
    if (watched == xLabel2 && event->type() == QEvent::MouseButtonRelease) onExtraDefensePairCloseClicked();
    for (int side = 1; side <= 2; ++side)
        if (watched == TeamLabel[static_cast<std::size_t>(side)] &&
            event->type() == QEvent::MouseButtonRelease)
            onTeamLabelClicked(side);
    if (event->type() == QEvent::MouseMove && DefensemenGrid != nullptr &&
        (watched == LinesFrame || watched == ForwardsGrid->viewport() ||
         watched == DefensemenGrid->viewport()))
        onLinesFramePointerMoved();
    return QMainWindow::eventFilter(watched, event);
}

void GameWindow::paintMenus(const Menus& m) {
    OptionMenu[0]->setText(platform::qt::fromRecordText(m.rinkSwitchCaption));
    // A team's "&" is shown as itself, not taken for the entry's shortcut letter.
    VisitorMenu->setText(platform::qt::fromRecordText(m.rosterCaptions[1]).replace('&', "&&"));
    HomeMenu->setText(platform::qt::fromRecordText(m.rosterCaptions[2]).replace('&', "&&"));
    OptionMenu[1]->setChecked(m.shotVideoChecked);
    OptionMenu[2]->setChecked(m.soundChecked);
    OptionMenu[3]->setChecked(m.narratorChecked);
    OptionMenu[6]->setEnabled(m.rulesEnabled);
    for (std::size_t i = 0; i < ZoomMenu.size(); ++i) ZoomMenu[i]->setEnabled(m.zoomEnabled[i]);
    if (m.timeoutEnabled) TimeoutCommand->setEnabled(*m.timeoutEnabled);
}

bool GameWindow::GoalSongClockRuns() const {
    // The roster or starting-lineups window stops the count while it is up, whatever box of its
    // own stands over it.
    const QWidgetList shown = QApplication::topLevelWidgets();
    const bool covered = std::any_of(shown.begin(), shown.end(), [](const QWidget* w) {
        return w->isVisible() && (w->objectName() == "HkRoster" || w->objectName() == "HkStartingLineups");
    });
    return isVisible() && !covered;
}

bool GameWindow::ShowsHourglass() const {
    return testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::WaitCursor;
}

bool GameWindow::OtherMachineDecides() const {
    // The turn indicator is red while the other side decides; in a network game that side is
    // the other machine's.
    return lastGame_ != nullptr && lastGame_->start.NetLocalSide > 0 &&
           ControlShape->styleSheet().contains(QStringLiteral("#ff0000"));
}

namespace {

// The panels that wait with a shot waiting for the user's click.
constexpr std::array<const char*, 2> kShotWaitPanels = {"ScoreboardPicture", "PlayBoxPicture"};

}  // namespace

void GameWindow::ShowClickToShoot() {
    // Only the prompt, the keys and the other menus act while the shot waits.
    unsetCursor();
    // The rink holds the watched game's button: it waits with the rink. The rosters and the
    // game's reports wait too, as a shot that has not flown is no place to change or report from.
    IcePicture->setEnabled(false);
    LineupTab->setEnabled(false);
    // The rink switch and the shot video are refused under the waiting shot: they are shown
    // disabled, not left to take a click that does nothing.
    for (QAction* item : {OptionMenu[0], OptionMenu[1]}) item->setEnabled(false);
    for (QAction* menu : {VisitorMenu, HomeMenu, PlayByPlayMenu, SummaryMenu, BoxMenu})
        menu->setEnabled(false);
    // So do the scoreboard, the play box's commands and the line-change frame.
    for (const char* name : kShotWaitPanels)
        if (QWidget* panel = findChild<QWidget*>(name)) panel->setEnabled(false);
    LinesFrame->setEnabled(false);
    // As wide as the panel less 120 twips, 60 twips in; its top 40 twips above the panel's, or
    // 60 twips above the play box's foot when that would overhang the panel. Kept inside the
    // panel, so that a play box taller than the panel cannot push it out of sight.
    const auto px = [](double twips) { return platform::qt::twipsToPixels(twips); };
    const QWidget* panel = ClickToShootCommand->parentWidget();
    const int h = ClickToShootCommand->sizeHint().expandedTo(ClickToShootCommand->minimumSize()).height();
    int top = panel->y() - h - px(40);
    if (top + h > panel->height() - px(60)) top = playBox_->height() - h - px(60);
    top = std::clamp(top, 0, std::max(0, panel->height() - h));
    ClickToShootCommand->setGeometry(px(60), top, std::max(1, panel->width() - px(120)), h);
    ClickToShootCommand->show();
    ClickToShootCommand->raise();
    hideMarkerPhotos();
}

void GameWindow::HideClickToShoot() {
    ClickToShootCommand->hide();
    IcePicture->setEnabled(true);
    LineupTab->setEnabled(true);
    for (QAction* item : {OptionMenu[0], OptionMenu[1]}) item->setEnabled(true);
    for (QAction* menu : {VisitorMenu, HomeMenu, PlayByPlayMenu, SummaryMenu, BoxMenu})
        menu->setEnabled(true);
    for (const char* name : kShotWaitPanels)
        if (QWidget* panel = findChild<QWidget*>(name)) panel->setEnabled(true);
    // The lines take clicks again only where the decision opened them.
    LinesFrame->setEnabled(linesOpen_);
}

bool GameWindow::ClickToShootShown() const { return !ClickToShootCommand->isHidden(); }

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (!typedKey(event)) QMainWindow::keyPressEvent(event);
}

bool GameWindow::typedKey(QKeyEvent* event) {
    const QString text = event->text();
    // Any key answers the shot prompt, the game's key commands decide how.
    if (ClickToShootShown()) {
        const bool plain = text.size() == 1 && text[0].unicode() < 128 && text[0].isPrint();
        emit keyTyped(plain ? static_cast<char>(text[0].unicode()) : ' ');
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit keyTyped('\r');
        return true;
    }
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].isLetterOrNumber()) {
        emit keyTyped(static_cast<char>(text[0].unicode()));
        return true;
    }
    return false;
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

// The game window's rink and cards: the markers and the puck drawn after every full refresh,
// the rush players caption, the shooter's panel at the shooting side's end, and the cards and
// panels attached to the window.
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/GameWindowWidgets.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "gamescreen/ui/RinkPicture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

GameWindow::~GameWindow() {
    // The cards watch the window's controls: they go before the controls do.
    delete cards_;
}

void GameWindow::attachRinkAndCards() {
    RushPlayersLabel = new QLabel(RushPlayCallPicture);
    RushPlayersLabel->setObjectName("RushPlayersLabel");
    RushPlayersLabel->setAlignment(Qt::AlignCenter);
    if (auto* column = qobject_cast<QVBoxLayout*>(RushPlayCallPicture->layout()))
        column->insertWidget(1, RushPlayersLabel);
    cards_ = new GameCards(*this, sources_);
    buildPhotos();
    buildShootoutImages();
    buildPlayCallTeamImages();
}

RinkSettings GameWindow::rinkSettings() const {
    RinkSettings settings;
    if (sources_.setup != nullptr)
        settings = RinkSettingsFrom(*sources_.setup, sources_.league.Rules.LeagueRules);
    settings.RinkOrientation = shown_.rinkOrientation;
    if (sources_.setup != nullptr)
        settings.PuckWidth =
            PuckWidthTwips(sources_.setup->PuckSize, settings.RinkOrientation, width() * kTwipsPerPixel);
    return settings;
}

void GameWindow::paintRink(const engine::Game& game) {
    // The rink takes its size from the layout the refresh has just settled.
    if (QLayout* layout = centralWidget()->layout()) layout->activate();
    const RinkSettings settings = rinkSettings();
    rink_.Refresh(game, &sources_.league, settings, sources_.templates, IcePicture->widthTwips(),
                  IcePicture->heightTwips());
    // The photos may nudge a marker away from the rink's edge before the markers are painted.
    paintPhotos(game);
    IcePicture->setModel(rink_.model);
    cards_->setGame(&game);

    const int side = game.flow.PuckSide;
    if (game.flow.PlaySituation == engine::Word::Rush && side >= 1 && side <= 2) {
        const ColouredText& team = shown_.scoreboard.teams[static_cast<std::size_t>(side)];
        RushPlayersLabel->setText(platform::qt::fromRecordText(RushPlayersCaption(game)));
        RushPlayersLabel->setStyleSheet(platform::qt::colourStyle(team.fore, team.back));
    }
}

namespace {

// The video's and the scenes' pace and sound, from the preferences as they stand.
VideoSettings sceneSettings(const core::SetupRecord* s) {
    VideoSettings v;
    if (s == nullptr) return v;
    if (s->ShotSpeed > 0) v.puckSpeed = s->ShotSpeed;
    v.skaterSpeed = s->SkaterSpeed;
    v.soundOn = s->SoundOn == 1;
    v.homeGoalsOnly = s->HomeGoalSoundsOnly == 1;
    return v;
}

}  // namespace

int GameWindow::DrawShotVideoScene(const engine::Game& game, const ShotLog& shots, int line,
                                   core::Dice& dice) {
    if (!shots.Has(line)) return 0;
    // The shooter's walk to his spot takes the skaters' pace, the flight the puck's.
    videoSettings_ = sceneSettings(sources_.setup);
    // The flight moves the markers of its own copy of the log's scene; the rink keeps the
    // play's picture for the next refresh.
    videoLog_ = shots;
    videoLine_ = line;
    // The shooter's panel of the call before would stand over the scene.
    PlayerShootPicture->hide();
    // The rink was refreshed for the next decision before the play is shown: the skaters of the
    // scene come from a picture of the play's own start.
    const auto start = std::make_unique<engine::Game>(game);
    RestorePlayStart(*start, shots.Situations[static_cast<std::size_t>(line)]);
    playStartRink_.Refresh(*start, &sources_.league, rinkSettings(), sources_.templates,
                           IcePicture->widthTwips(), IcePicture->heightTwips());
    IcePicture->drawShotScene(
        {game, videoLog_, line, videoSettings_, nullptr, nullptr, &playStartRink_.model}, dice,
        [&](RinkModel& scene, ShotScene& values) {
            paintShotScenePhotos(*start, line, scene, values);
            // The board and the header over the lines read the time of the shot; a shot logged
            // without one leaves them as they were.
            if (!values.ClockCaption.empty()) {
                ClockLabel->setText(platform::qt::fromRecordText(values.ClockCaption));
                ExtraPbpHeader->setText(ClockLabel->text());
            }
        });
    // The scene fills in a shooting side the log lacked; the flight takes the road side then.
    return std::clamp(videoLog_.Sides[static_cast<std::size_t>(line)], 1, 2);
}

int GameWindow::DrawUnflownShotScene(const engine::Game& game, const ShotLog& shots, int line,
                                     core::Dice& dice) {
    const int side = DrawShotVideoScene(game, shots, line, dice);
    IcePicture->keepShotSceneUnflown();
    return side;
}

void GameWindow::FlyShotVideo(const engine::Game& game, core::Dice& dice, std::array<int, 101>* lineSounds,
                              VideoSounds* sounds) {
    lastShotFrames_ = ReplayFrames{};
    IcePicture->flyShot({game, videoLog_, videoLine_, videoSettings_, lineSounds, sounds}, dice,
                        lastShotFrames_);
}

int GameWindow::ShowPostPlayLayout(const engine::Game& game, const PresentedLine& line, bool firstLine,
                                   core::Dice& dice) {
    // The layout works on the picture shown, so the refresh's own model is left for the next one.
    RinkModel model = IcePicture->model();
    if (firstLine) BeginPostPlayLayouts(model);
    if (!line.move.any()) return -1;
    const RinkInputs in{game, &sources_.league, RinkExtrasOf(game)};
    const int pbpPause = sources_.setup != nullptr ? sources_.setup->PbpPause : 0;
    PostPlayDisplay display;
    display.photos = &photos_;
    display.windowHeight = height() * kTwipsPerPixel;
    const int pause = gamescreen::ShowPostPlayLayout(model, in, PostPlayFactsOf(game, &sources_.league),
                                                     line.move, pbpPause, dice, &display);
    IcePicture->setModel(model);
    if (pause < 0) return pause;
    // The skaters have moved on: a change that was pending is no longer the picture.
    LineChangePendingLabel->hide();
    moveMarkerPhotos();
    // The Lineups tab keeps the skaters the play was played with while it is shown: the game has
    // already sent out the next decision's units (see paintGrids).
    if (!BoardHeld() && (display.lineupSide == 1 || display.lineupSide == 2)) {
        QTableWidget* grid = TeamGrid[static_cast<std::size_t>(display.lineupSide)];
        for (int pos = 1; pos <= 5 && pos < grid->rowCount() && grid->columnCount() > 2; ++pos) {
            const PostPlayLineupLine& row = display.lineup[static_cast<std::size_t>(pos)];
            if (!row.written) continue;
            for (int c : {1, 2}) {
                QTableWidgetItem* item = grid->item(pos, c);
                if (item == nullptr) grid->setItem(pos, c, item = new QTableWidgetItem);
                item->setText(platform::qt::fromRecordText(c == 1 ? row.name : row.energy));
            }
        }
    }
    return pause;
}

bool GameWindow::ReplayLastShot() { return IcePicture->replayShot(lastShotFrames_); }

void GameWindow::PlayLineScenes(const engine::Game& game, const PlayPresentation& play,
                                const PresentedLine& line, LineSceneMoment at, core::Dice& dice,
                                VideoSounds* sounds) {
    if (!LineSceneDue(line, at)) return;
    IcePicture->playScene([&](RinkModel& model, VideoPacer& pacer) {
        if (at == LineSceneMoment::AfterLine) hideSkaterPhotos();
        RunLineScenes(model, game, play, line, at, dice, pacer, sceneSettings(sources_.setup), sounds);
    });
}

void GameWindow::PlayPlayScenes(const engine::Game& game, const PlayPresentation& play, PlaySceneMoment at,
                                core::Dice& dice, VideoSounds* sounds) {
    if (!PlaySceneDue(play, at)) return;
    IcePicture->playScene([&](RinkModel& model, VideoPacer& pacer) {
        RunPlayScenes(model, game, play, at, dice, pacer, sceneSettings(sources_.setup), sounds);
    });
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
    if (!panel.shown) {
        // Who defended the last shooter, in his side's colours, goes with that shooter.
        PlayPotentialLabel->clear();
        PlayPotentialLabel->setStyleSheet({});
        return;
    }
    setColoured(PlayerShootLabel, panel.shooter);
    setColoured(TeamPlayerShootLabel, panel.nickname);
    setColoured(PlayerShootAbbrevLabel, panel.abbreviation);
    PlayerShootRatingLabel->setText(platform::qt::fromProgramText(panel.ratingCaption));
    restyle(PlayerShootPicture, platform::qt::colourStyle(panel.nickname.fore, panel.nickname.back));
    GridModel grid;
    for (const auto& row : panel.stats) grid.cells.push_back({row[0], row[1]});
    grid.fixedRows = 1;
    grid.fore = panel.nickname.fore;
    grid.back = panel.nickname.back;
    grid.columnShares = {0.15, 0.85};
    fillGrid(PlayerShootGrid, grid);
    // His photo, or the generic face the preferences ask for, at the players' pictures'
    // proportions; without either (or with a photo that will not decode) his team's logo, square.
    QPixmap picture;
    if (panel.picture == ShooterPanel::Picture::Photo) picture.load(QFile::decodeName(panel.photo.c_str()));
    const int height = PlayerShootImage->height();
    const double scale = sources_.league.Rules.ImageScale > 0 ? sources_.league.Rules.ImageScale : 1.5;
    const int portraitWidth = std::max(1, static_cast<int>(std::lround(height / scale)));
    if (picture.isNull() && panel.picture == ShooterPanel::Picture::Generic) {
        picture = QPixmap(portraitWidth, height);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintGenericPhoto(painter, QRectF(0, 0, portraitWidth, height), GenericPicture::Skater);
    }
    const bool portrait = !picture.isNull();
    if (!portrait) picture = TeamImage[static_cast<std::size_t>(panel.side == 2 ? 2 : 1)]->pixmap();
    PlayerShootImage->setFixedSize(portrait ? portraitWidth : height, height);
    PlayerShootImage->setPixmap(picture);
    PlayerShootImage->setVisible(!picture.isNull());
    for (std::size_t i = 1; i <= 5; ++i) {
        ShooterScoringLabel[i]->setText(platform::qt::fromRecordText(panel.scoringLines[i]));
        ShooterScoringLabel[i]->setVisible(!panel.scoringLines[i].empty());
    }
    // A shooter no one defended leaves no earlier defender's name or colours behind the hidden
    // label, for the next shooter to show.
    if (panel.defendedBy) {
        setColoured(PlayPotentialLabel, *panel.defendedBy);
    } else {
        PlayPotentialLabel->clear();
        PlayPotentialLabel->setStyleSheet({});
    }
    PlayPotentialLabel->setVisible(panel.defendedBy.has_value());
    PlayerShootPicture->adjustSize();
    placeShooter();
    PlayerShootPicture->raise();
}

// The panel stands at the shooting side's end of the rink: the left or top end for the
// visitor, the other end for the home side; 90 twips in from the left end and 120 from the
// right; upright 500 twips from the end, 1700 for a shootout or penalty shot.
void GameWindow::placeShooter() {
    if (!PlayerShootPicture->isVisible()) return;
    using platform::qt::twipsToPixels;
    const QSize ice = IcePicture->size(), box = PlayerShootPicture->size();
    const bool visitor = shooter_.side == 1;
    if (IcePicture->orientation() == 0) {
        const int top = (ice.height() - box.height()) / 2;
        PlayerShootPicture->move(visitor ? twipsToPixels(90) : ice.width() - box.width() - twipsToPixels(120),
                                 top);
    } else {
        const int left = (ice.width() - box.width()) / 2;
        const int fromEnd = twipsToPixels(shooter_.oneOnOne ? 1700 : 500);
        PlayerShootPicture->move(left, visitor ? fromEnd : ice.height() - box.height() - fromEnd);
    }
}

}  // namespace gamescreen::ui

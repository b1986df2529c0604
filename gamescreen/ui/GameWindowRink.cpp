// The game window's rink and cards: the markers and the puck drawn after every full refresh,
// the rush players caption, and the cards and panels attached to the window.
#include <QLabel>
#include <QLayout>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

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

}  // namespace gamescreen::ui

#pragma once
// What every game routine reaches: the game, the league it is played in, the era table, the
// one random source, the seams to the subsystems around the driver, the screen and the wait
// service.
//
// Each subsystem the driver calls out to is a small interface of its own (the resolution, the
// pickers, penalties, lines, the clock, three of narration, the presenter, media, network and
// rosters), so a test replaces one routine of one subsystem and leaves every other default in
// place. `PlayServices` holds the defaults and lets a caller put its own object in one place.
#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/SetupRecord.h"
#include "core/settings/DisplayTemplates.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "engine/clock/ClockService.h"
#include "engine/game/Game.h"
#include "engine/game/GameView.h"
#include "engine/game/MediaService.h"
#include "engine/game/NetworkService.h"
#include "engine/game/PresenterService.h"
#include "engine/game/RosterService.h"
#include "engine/game/WaitService.h"
#include "engine/incidents/PenaltyService.h"
#include "engine/lines/LineService.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"
#include "engine/participants/ParticipantService.h"
#include "engine/resolution/ResolutionService.h"

namespace engine {

// The seams a game runs with. Each points at this object's own default until a caller puts
// its own object there (a test's scripted resolution, the game screen's presenter); that
// object must outlive every context made from this one.
class PlayServices {
public:
    PlayServices() = default;
    PlayServices(const PlayServices&) = delete;
    PlayServices& operator=(const PlayServices&) = delete;

private:
    ResolutionService defaultResolution_;
    ParticipantService defaultParticipants_;
    PenaltyService defaultPenalties_;
    LineService defaultLines_;
    ClockService defaultClock_;
    PuckNarration defaultPuckNarration_;
    ShotNarration defaultShotNarration_;
    FlowNarration defaultFlowNarration_;
    PresenterService defaultPresenter_;
    MediaService defaultMedia_;
    NetworkService defaultNetwork_;
    RosterService defaultRoster_;

public:
    ResolutionService* resolution = &defaultResolution_;
    ParticipantService* participants = &defaultParticipants_;
    PenaltyService* penalties = &defaultPenalties_;
    LineService* lines = &defaultLines_;
    ClockService* clock = &defaultClock_;
    PuckNarration* puckNarration = &defaultPuckNarration_;
    ShotNarration* shotNarration = &defaultShotNarration_;
    FlowNarration* flowNarration = &defaultFlowNarration_;
    PresenterService* presenter = &defaultPresenter_;
    MediaService* media = &defaultMedia_;
    NetworkService* network = &defaultNetwork_;
    RosterService* roster = &defaultRoster_;
};

struct GameContext {
    GameContext(Game& game, core::League& league, const core::EraTable& era, core::Dice& dice,
                PlayServices& services, GameView& view, WaitService& wait,
                const core::PhraseTable* phrases = nullptr, const core::SetupRecord* setup = nullptr)
        : game(game),
          league(league),
          era(era),
          dice(dice),
          resolution(*services.resolution),
          participants(*services.participants),
          penalties(*services.penalties),
          lines(*services.lines),
          clock(*services.clock),
          puckNarration(*services.puckNarration),
          shotNarration(*services.shotNarration),
          flowNarration(*services.flowNarration),
          presenter(*services.presenter),
          media(*services.media),
          network(*services.network),
          roster(*services.roster),
          view(view),
          wait(wait),
          phrases(phrases),
          setup(setup) {}

    Game& game;
    core::League& league;
    const core::EraTable& era;
    core::Dice& dice;
    ResolutionService& resolution;
    ParticipantService& participants;
    PenaltyService& penalties;
    LineService& lines;
    ClockService& clock;
    PuckNarration& puckNarration;
    ShotNarration& shotNarration;
    FlowNarration& flowNarration;
    PresenterService& presenter;
    MediaService& media;
    NetworkService& network;
    RosterService& roster;
    GameView& view;
    WaitService& wait;
    const core::PhraseTable* phrases = nullptr;           // the play-by-play phrases; null: none loaded
    const core::SetupRecord* setup = nullptr;             // program settings; null: defaults (all off)
    const core::DisplayTemplateSet* templates = nullptr;  // the rink templates; null: none loaded

    core::RulesRecord& rules() { return league.Rules.LeagueRules; }
    const core::RulesRecord& rules() const { return league.Rules.LeagueRules; }
};

}  // namespace engine

#pragma once
// The game's commands as typed values, and the one door every command goes through: a click, a
// key and (later) a network call all become a Command, the guard refuses what is not the
// caller's to do at this moment, and the command runs its public routine.
#include <cstdint>

#include "engine/game/GameContext.h"

namespace engine {

enum class CommandId : std::uint8_t {
    Continue,             // ContinueRoutine (the continue box, a faceoff confirmation)
    Cpu,                  // the computer decides for the side to act
    ContinueOffenseZone,  // the offence panel's "Continue": the computer decides
    OffenseOption,        // balanced panel option 1..4 (start-of-play decision)
    PowerPlayOption,      // power-play panel option 1..2
    ShortHandOption,      // short-handed panel option 1..3
    Rush,
    RushSetup,
    RushClear,
    Shoot,
    Penetrate,
    Pass,
    PassSafe,
    OffenseShoot,
    OffensePass,
    OffenseClear,
    Retreat,
    PlayCallList,  // a teammate 1..6 of the offence panel
    Shootout,
    PenaltyShot,
    EmptyNetShoot,
    EmptyNetAdvance,
    EmptyNetClear,
    Timeout,
};

struct Command {
    CommandId id = CommandId::Cpu;
    int option = 0;  // the option or list entry, 1-based, where the command has one
};

// Who asks: the local user (a click or a key) or the network peer, and for which side.
enum class CommandSource : std::uint8_t { Click, Key, Network };
struct CommandCaller {
    CommandSource source = CommandSource::Click;
    // The side the caller plays; 0: the local user, who may act for any human side.
    int side = 0;
};

// Done, or why the command was refused: not the caller's turn, a play being presented, the game
// paused or over; a timeout the rules forbid or that cannot be taken now.
enum class CommandResult : std::uint8_t {
    Done,
    NotYourTurn,
    Presenting,
    Paused,
    GameOver,
    RulesForbid,
    NotAvailable
};

// The guard alone: why the caller may not command now, or Done when it may.
CommandResult CheckCommand(const Game& g, const CommandCaller& caller);

// What a "Timeout" press is refused whatever the moment (busy or not, whoever's turn): RulesForbid
// in a league without timeouts, NotAvailable outside a faceoff; Done otherwise and once the game
// is over, when nothing is told.
CommandResult TimeoutRefusedAtAnyMoment(const GameContext& ctx);

// Whether the decision left the command's button on (the zone and shooter buttons it draws).
bool CallEnabled(const Game& g, CommandId id);

// Runs the command when the guard lets it through.
CommandResult IssueCommand(GameContext& ctx, const Command& command, const CommandCaller& caller);

}  // namespace engine

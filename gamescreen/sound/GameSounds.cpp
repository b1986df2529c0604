/*
 * Chooses sound files and volumes for the game's events and plays them on a set of players, each
 * with its own role. A sound code or crowd code is mapped to a table effect, a die picks one of
 * its slots, and the name found is checked before a player gets it. The crowd's loudness follows
 * score and clock through CrowdMoment. Two counts carry over between calls: the ambience tick
 * swaps two track players, and the plate timer ends a goal song after a set number of ticks. Most
 * decisions draw dice, so adding, removing or reordering draws changes what later calls choose.
 */
#include "gamescreen/sound/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/records/TeamSoundsRecord.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace gamescreen {

using engine::Word;

namespace {

// Sound codes with a rule of their own.
constexpr int kBuzzer = 10;
constexpr int kPost = 21;
constexpr int kUsaAnthem = 81;
constexpr int kCanadaAnthem = 82;
constexpr int kRoadGoal = 98;
constexpr int kSoundHomeGoal = 99;

// Effects of the sound-effect table.
constexpr int kLoudCheerEffect = 2;
constexpr int kUsaAnthemEffect = 18;
constexpr int kCanadaAnthemEffect = 19;

// Arena effects of the home team: the five stoppage sounds, then the hit reactions.
constexpr int kStoppageEffects = 5;
// These follow directly on the stoppage effects 0 to 4, so raising kStoppageEffects would let a
// stoppage pick a hit reaction.
constexpr int kHitCheerArenaEffect = 5;
constexpr int kHitGroanArenaEffect = 6;

// Effects play at 30 % of the effects volume; the crowd reacts at 60 % of its level.
constexpr double kReducedShare = 0.3;
constexpr double kCrowdShare = 0.6;
constexpr double kStadiumMusicShare = 0.7;  // the home arena's music under the organ
constexpr double kCrowdSettingShare = 0.31;
constexpr double kQuietestCrowd = 0.03;
constexpr int kLateSeconds = 360;  // the last six minutes of a period
// The quiet crowd plays at half the crowd's loudness and fades into the next track over the
// last five seconds of the current one.
constexpr double kAmbientShare = 0.5;
constexpr int kAmbientFadeSeconds = 5;

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int nearest(double x) { return static_cast<int>(platform::RoundHalfEven(x)); }

// The table effect a sound code plays; -1 for a code with no effect of its own.
int effectOfCode(int code) {
    // The anthems and the home goal give -1 as well; PlaySoundEffect picks their files itself, by
    // team or by country.
    switch (code) {
        case 1:
            return 0;
        case 2:
            return 6;
        case 3:
            return 7;
        case 4:
            return 8;
        case 5:
            return 9;
        case 6:
            return 10;
        case 7:
            return 13;
        case 8:
            return 14;
        case 9:
        case kRoadGoal:
            return 5;
        case kBuzzer:
            return 15;
        case 16:
            return 11;
        case kPost:
            return 12;
        case 31:
            return 16;
        default:
            return -1;
    }
}

// The table effect of a crowd code; -1 for none.
int effectOfCrowdCode(int code) {
    switch (code) {
        case 60:
            return 1;
        case 61:
            return 2;
        case 66:
        case 90:
            return 5;
        case 70:
            return 3;
        case 80:
            return 4;
        default:
            return -1;
    }
}

bool isMissLike(Word r) {
    return r == Word::Miss || r == Word::Save || r == Word::Block || r == Word::ShootoutMiss;
}
bool isGoal(Word r) { return r == Word::Goal || r == Word::ShootoutGoal; }

// Players may be null, so this and stop let the callers work through the whole set without testing
// each one.
void setVolume(platform::MediaPlayer* p, int volume) {
    if (p != nullptr) p->SetVolume(std::clamp(volume, 0, 100));
}
void stop(platform::MediaPlayer* p) {
    if (p != nullptr) p->Stop();
}

}  // namespace

std::string PlayableSoundName(const std::string& stored) {
    return core::TeamSoundsRecord::namesSoundFile(stored) ? platform::TrimSpaces(stored) : std::string();
}

// The random part adds at most 0.4, just enough to tip the rounding: e = 54 gives 16 with u = 0
// and 17 with u = 0.9.
int ReducedEffectVolume(int e, double u) { return nearest(kReducedShare * e + 0.4 * u); }

CrowdMoment CrowdMomentOf(const engine::Game& g, const core::League& league) {
    CrowdMoment m;
    m.currentPeriod = g.clock.CurrentPeriod;
    m.regulationPeriods = league.Rules.LeagueRules.PeriodFormat[0];
    m.periodSecondsLeft = g.clock.PeriodSecondsLeft;
    // Side 1 is the road team and side 2 the home team, an order the rest of the crowd code relies
    // on.
    m.roadScore = g.score.SideScores[1];
    m.homeScore = g.score.SideScores[2];
    // The line choice's late-blowout flag: a crowd whose game is decided quietens.
    m.gameDecided = g.units.Blowout == 1;
    return m;
}

// Gives the crowd's sound code and loudness for a shot's outcome, seen from the home side: a road
// miss cheers, a road goal groans. Further rules then scale or replace the level, so their order
// matters. A result that fits no case keeps the default code.
CrowdReaction ShotCrowdReaction(Word result, int shotSide, const CrowdMoment& m, core::Dice& dice) {
    CrowdReaction r;
    const int margin = std::abs(m.homeScore - m.roadScore);
    const auto u = [&dice] { return static_cast<double>(dice.Fraction()); };
    if (shotSide == 1) {
        if (isMissLike(result)) {
            r.code = 60;
            r.level = 0.45 + 0.3 * u();
            // A save replaces the level with 0.8 or more, but the draw above has already been
            // made, so a save uses two draws where a miss uses one.
            if (result == Word::Save) r.level = 0.8 + 0.2 * u();
        } else if (isGoal(result)) {
            r.code = 90;
            r.level = 0.45 + 0.45 * u();
        }
    } else if (shotSide == 2) {
        if (isMissLike(result)) {
            r.code = 70;
            r.level = 0.15 + 0.15 * u();
        } else if (isGoal(result)) {
            r.code = 61;
            r.level = 0.6 + 0.3 * u();
            // A home goal in the last six minutes of the final regulation period gets full volume.
            // Overtime does not match, as the period must be equal.
            if (m.currentPeriod == m.regulationPeriods && m.periodSecondsLeft < kLateSeconds) r.level = 1;
        }
    }
    if (result == Word::Block || result == Word::Miss) {
        r.level *= 0.7;
        // The cuts add up: a level of 0.6 becomes 0.42 for a miss, 0.21 with a margin of 4 and
        // 0.105 with a margin of 6.
        if (margin > 3) r.level /= 2;
        if (margin > 5) r.level /= 2;
    }
    // Placed last so that a shootout is at full level whatever was worked out above.
    if (result == Word::ShootoutGoal || result == Word::ShootoutMiss) r.level = 1;
    return r;
}

// Computes the background crowd's loudness, 0 to 100, as the scaled setting times a factor f for
// the state of the game. A setting of 100 gives a base of 31. With the home side one goal up and
// 350 seconds left in the last regulation period, f is 1.05 * 1.5 = 1.575 and the result about
// 48.8.
double ComputeCrowdVolume(int backgroundCrowdVolume, const CrowdMoment& m) {
    const double c = backgroundCrowdVolume * kCrowdSettingShare;
    double f = 1;
    const int lead = m.homeScore - m.roadScore;  // above 0: the home side leads
    const int margin = std::abs(lead);
    // Each goal of lead adds 5 %, each goal behind takes 5 % away. Early in the first period the
    // score does not count yet.
    if (m.currentPeriod >= 2 || m.periodSecondsLeft < kLateSeconds) f = 1 + 0.05 * lead;
    if (m.currentPeriod >= m.regulationPeriods) {
        const int s = m.periodSecondsLeft;
        // The steps multiply: a close game reaches 1.5, then 2.25 under three minutes, and 13.5 in
        // the last 30 seconds with a margin of one or none. The final clamp holds the result at
        // 100.
        if (s < kLateSeconds && margin <= 2) f *= 1.5;
        if (s < 180 && margin <= 2) f *= 1.5;
        if (s < 30 && margin <= 1) f *= 2;
        if (s < 30 && margin <= 1) f *= 3;
    }
    // In a decided game a home crowd five goals up goes from 1.25 to 1.20, and one five goals down
    // from 0.75 to 0.60.
    if (m.gameDecided) f -= lead > 0 ? 0.01 * margin : 0.03 * margin;
    // A large deficit could take f to zero or below; the floor keeps a faint crowd.
    f = std::max(f, kQuietestCrowd);
    return std::clamp(c * f, 0.0, 100.0);
}

GameSounds::GameSounds(SoundPlayers players, const core::SetupRecord& setup,
                       const core::ProgramSoundsRecord& table, const core::League& league,
                       std::filesystem::path soundsFolder, core::Dice& dice)
    : players_(players),
      setup_(setup),
      table_(table),
      league_(league),
      soundsFolder_(std::move(soundsFolder)),
      dice_(dice) {}

// True means that the file was handed to the player, not that it can be heard.
bool GameSounds::play(platform::MediaPlayer* player, const std::string& name) {
    if (player == nullptr || name.empty()) return false;
    // A name from a record is a file of the sounds folder, never a path elsewhere.
    const std::optional<std::filesystem::path> path = platform::joinBareName(soundsFolder_, name);
    if (!path) return false;
    player->Play(*path);
    return true;
}

std::string GameSounds::slotOf(int effect, int slot) const {
    return platform::TrimSpaces(table_.soundFileName(effect, slot));
}

std::string GameSounds::arenaSlotOf(int homeTeam, int effect, int slot) const {
    // An unknown team gives an empty name, which the callers treat as no sound.
    if (homeTeam < 0 || static_cast<std::size_t>(homeTeam) >= league_.TeamSounds.size()) return {};
    return platform::TrimSpaces(league_.TeamSounds[static_cast<std::size_t>(homeTeam)].sound(effect, slot));
}

std::string GameSounds::goalSongOf(int team) const {
    if (team < 0 || static_cast<std::size_t>(team) >= league_.Teams.size()) return {};
    const core::TeamRecord& t = league_.Teams[static_cast<std::size_t>(team)];
    // The empty result tells PlaySoundEffect to use the loud cheer in place of a song.
    if (t.GoalSoundFlag != 1) return {};
    // The ending is added to the stored name, so "horn" becomes "horn.wav".
    return platform::TrimSpaces(t.GoalSoundFile) + ".wav";
}

void GameSounds::PlayTableEffect(platform::MediaPlayer* player, int volume, int effect, int slot) {
    const std::string name = PlayableSoundName(slotOf(effect, slot));
    // Leaving before the volume is set keeps a missing effect from altering what the player is
    // already playing.
    if (player == nullptr || name.empty()) return;
    setVolume(player, std::clamp(volume, 0, 100));
    play(player, name);
}

// Plays the effect for a sound code in three stages: find the file name, check it, then choose
// player and volume. code is changed for the caller when the set-up allows only home goal sounds.
// Fast mode and a hidden window return before any die is rolled.
void GameSounds::PlaySoundEffect(const engine::Game& g, int& code, int offenseSide, bool windowVisible) {
    if (g.modes.FastMode || !windowVisible) return;
    // Code 0 matches no effect, so the name stays empty and the call ends at the check below;
    // PlayAnthem reads the 0 afterwards.
    if (setup_.HomeGoalSoundsOnly == 1 && code != kSoundHomeGoal) code = 0;
    const int slot = dice_.RollDie(10) - 1;
    int v = setup_.SoundVolume;
    std::string name;
    if (const int effect = effectOfCode(code); effect >= 0) {
        name = slotOf(effect, slot);
    } else if (code == kUsaAnthem || code == kCanadaAnthem) {
        // v only decides whether to go on, so the anthem passes that check even at an effects
        // volume of 0. The volume really used is set further down.
        v = 100;
        name = slotOf(code == kUsaAnthem ? kUsaAnthemEffect : kCanadaAnthemEffect, slot);
    } else if (code == kSoundHomeGoal) {
        const int side = offenseSide == 1 ? 1 : 2;
        name = goalSongOf(g.Sides.SideTeam[side]);
        if (!name.empty())
            v = setup_.GoalMusicVolume;
        else
            name = slotOf(kLoudCheerEffect, slot);
        // A new goal starts the count afresh, even while an earlier goal song is still being
        // counted.
        plateTimerTicks_ = 0;
        if (g.flow.GameOver) {
            // Once the game is over the scorer no longer matters: the home side's song, or the
            // cheer, plays if it won, and otherwise nothing.
            name.clear();
            if (g.score.SideScores[2] > g.score.SideScores[1]) {
                name = goalSongOf(g.Sides.SideTeam[2]);
                if (name.empty()) name = slotOf(kLoudCheerEffect, slot);
            }
        }
    }
    name = PlayableSoundName(name);
    soundFileName_ = name;
    if (v <= 0 || name.empty()) return;

    if (code == kUsaAnthem || code == kCanadaAnthem) {
        setVolume(players_.AnthemPlayer, setup_.SoundVolume);
        play(players_.AnthemPlayer, name);
        return;
    }
    if (code == kSoundHomeGoal) {
        // The other effect players are turned down to 0 but not stopped, leaving the goal song to
        // be heard over them.
        setVolume(players_.ActionPlayer, 0);
        setVolume(players_.StoppageTimeoutPlayer, 0);
        setVolume(players_.CrowdPlayer, 0);
        setVolume(players_.AnthemPlayer, setup_.GoalMusicVolume);
        play(players_.AnthemPlayer, name);
        // From here PlateTimerTick counts, and EndGoalSongCount has something to end.
        plateTimerOn_ = true;
        return;
    }
    const int e = std::clamp(v, 0, 100);
    int volume = 0;
    if (code == kBuzzer) {
        volume = e;
    } else if (code == kPost) {
        volume = 100;
    } else if (code == kRoadGoal) {
        // Between 30 % and 50 % of the effects volume, then quieter in a lopsided game. The rolled
        // limits are 2 to 4 and 4 to 6 goals, so a margin of 6 passes both: e = 100 with a
        // fraction of 0.5 goes from 40 to 28 to 14.
        volume = nearest((0.3 + 0.2 * dice_.Fraction()) * e);
        const int margin = std::abs(g.score.SideScores[2] - g.score.SideScores[1]);
        if (margin >= 1 + dice_.RollDie(3)) volume = nearest(volume * 0.7);
        if (margin >= 3 + dice_.RollDie(3)) volume = nearest(volume * 0.5);
    } else {
        volume = ReducedEffectVolume(e, dice_.Fraction());
    }
    setVolume(players_.ActionPlayer, volume);
    play(players_.ActionPlayer, name);
}

void GameSounds::PlayCrowdReaction(const engine::Game& g, CrowdReaction reaction, bool hitTakeaway) {
    const int slot = dice_.RollDie(10) - 1;
    // A level of 0 or less, or above 1, counts as full volume rather than silence.
    if (!(reaction.level > 0 && reaction.level < 1)) reaction.level = 1;
    std::string name;
    // A hit or takeaway uses the home arena's own sounds in place of the common table, though only
    // for codes 60 and 70.
    if (hitTakeaway && (reaction.code == 60 || reaction.code == 70))
        name = arenaSlotOf(g.Sides.SideTeam[2],
                           reaction.code == 60 ? kHitCheerArenaEffect : kHitGroanArenaEffect, slot);
    else if (const int effect = effectOfCrowdCode(reaction.code); effect >= 0)
        name = slotOf(effect, slot);
    name = PlayableSoundName(name);
    if (name.empty()) return;
    // A level of 0.5 gives p = 50 and a player volume of 30; even a full reaction stays at 60.
    const int p = std::clamp(nearest(reaction.level * 100), 0, 100);
    setVolume(players_.CrowdPlayer, nearest(p * kCrowdShare));
    play(players_.CrowdPlayer, name);
}

void GameSounds::PlayStoppageSound(const engine::Game& g) {
    // The goal song shares the anthem player, so a song still playing also holds back the stoppage
    // sound.
    if (players_.AnthemPlayer != nullptr && players_.AnthemPlayer->IsPlaying()) return;
    const int effect = dice_.RollDie(kStoppageEffects) - 1;
    const int slot = dice_.RollDie(10) - 1;
    soundFileName_ = arenaSlotOf(g.Sides.SideTeam[2], effect, slot);
    // The test is for the start of the name, with case counting. At a stoppage volume of 50 such
    // music plays at 35, other sounds at 50.
    const double factor = soundFileName_.rfind("PVN HK Music", 0) == 0 ? kStadiumMusicShare : 1.0;
    const std::string name = PlayableSoundName(soundFileName_);
    if (name.empty()) return;
    setVolume(players_.StoppageTimeoutPlayer, nearest(setup_.StoppageVolume * factor));
    play(players_.StoppageTimeoutPlayer, name);
}

// Starts a random quiet track and the crowd loop from the beginning. It looks at neither the sound
// switch nor the crowd setting, so callers decide whether it should run.
void GameSounds::StartCrowdAmbience(const engine::Game& g) {
    // The track below starts on player 0, and AmbienceTick relies on this index to know which
    // player is current.
    ambientPlayerIndex_ = 0;
    const int track = dice_.RollDie(4) - 1;
    play(players_.AmbientPlayer0, std::string(kAmbientTrackNames[track]) + ".mp3");
    setVolume(players_.AmbientPlayer0, setup_.CrowdVolume);
    crowdVolumeNow_ = ComputeCrowdVolume(setup_.CrowdVolume, CrowdMomentOf(g, league_));
    play(players_.StadiumCrowdBackgroundPlayer, kStadiumCrowdLoop);
    setVolume(players_.StadiumCrowdBackgroundPlayer, nearest(crowdVolumeNow_));
}

bool GameSounds::ResumeCrowdAmbience(const engine::Game& g) {
    if (setup_.CrowdVolume == 0 || setup_.SoundOn == 0) return false;
    // The loop stands for the whole ambience: while it plays nothing is restarted, and the answer
    // is still true so that the timer runs.
    if (players_.StadiumCrowdBackgroundPlayer == nullptr ||
        !players_.StadiumCrowdBackgroundPlayer->IsPlaying())
        StartCrowdAmbience(g);
    return true;
}

void GameSounds::UpdateCrowdAmbience(const engine::Game& g) {
    crowdVolumeNow_ = ComputeCrowdVolume(setup_.CrowdVolume, CrowdMomentOf(g, league_));
    setVolume(players_.StadiumCrowdBackgroundPlayer, nearest(crowdVolumeNow_));
}

// Keeps the ambience going from one timer tick to the next. The order of the tests matters:
// presenting comes first, so a play being shown is never cut off, and only a finished game returns
// false to end the timer. A hidden window or sounds switched off silence the players but keep the
// ticks coming.
bool GameSounds::AmbienceTick(const engine::Game& g, bool windowVisible, bool presenting) {
    if (presenting) return true;
    if (g.flow.GameOver) {
        StopAllSounds();
        return false;
    }
    if (!windowVisible) {
        StopAllSounds();
        return true;
    }
    if (g.modes.FastMode == 1) return true;
    if (setup_.SoundOn == 0) {
        StopAllSounds();
        return true;
    }
    if (setup_.CrowdVolume == 0) return true;
    double crowd = ComputeCrowdVolume(setup_.CrowdVolume, CrowdMomentOf(g, league_));
    if (ambientPlayerIndex_ != 0) ambientPlayerIndex_ = 1;
    const int nextIndex = 1 - ambientPlayerIndex_;
    platform::MediaPlayer* current =
        ambientPlayerIndex_ == 0 ? players_.AmbientPlayer0 : players_.AmbientPlayer1;
    platform::MediaPlayer* next = nextIndex == 0 ? players_.AmbientPlayer0 : players_.AmbientPlayer1;
    // A player that is null or stopped counts as having 0 seconds left, which leads straight to
    // the next track.
    const auto secondsLeft = [](const platform::MediaPlayer* p) {
        return p != nullptr && p->IsPlaying() ? nearest(p->SecondsLeft()) : 0;
    };
    const int t = secondsLeft(current);
    if (t >= kAmbientFadeSeconds) {
        setVolume(current, nearest(crowd * kAmbientShare));
        stop(next);
    } else {
        // The last seconds of a track: the next one comes up as this one goes down.
        if (next == nullptr || !next->IsPlaying()) {
            const int track = dice_.RollDie(4) - 1;
            play(next, std::string(kAmbientTrackNames[track]) + ".mp3");
            // With t = 3 and crowd = 40 the old track drops to 12 and the new one starts at 10.
            // These levels are set once, when the new track starts; later ticks adjust it after it
            // has become the current one.
            setVolume(current, nearest(crowd * kAmbientShare * t / kAmbientFadeSeconds));
            setVolume(next, nearest(crowd * kAmbientShare * (6 - t) / 6));
        }
        // The players swap only when the old track has ended. A tick with 1 to 4 seconds left
        // starts the next track and leaves the swap to a later tick.
        if (t == 0) ambientPlayerIndex_ = nextIndex;
    }
    crowd = std::clamp(crowd, 0.0, 100.0);
    // The loop is started again a second or three before it would run out.
    const int s = secondsLeft(players_.StadiumCrowdBackgroundPlayer);
    // At 0 seconds the loop is always restarted; with 2 left only a roll of 3 does it, and with 3
    // or more it plays on.
    if (s < dice_.RollDie(3)) play(players_.StadiumCrowdBackgroundPlayer, kStadiumCrowdLoop);
    setVolume(players_.StadiumCrowdBackgroundPlayer, static_cast<int>(crowd));
    crowdVolumeNow_ = crowd;
    return true;
}

void GameSounds::StopAllSounds() {
    for (platform::MediaPlayer* p :
         {players_.ActionPlayer, players_.CrowdPlayer, players_.AnthemPlayer, players_.StoppageTimeoutPlayer,
          players_.AmbientPlayer0, players_.AmbientPlayer1, players_.StadiumCrowdBackgroundPlayer}) {
        stop(p);
        // The volume stays at 0 after the stop, so code that starts a player again has to set it.
        setVolume(p, 0);
    }
    // Without this a later plate tick could go on counting a song that has already been stopped.
    plateTimerOn_ = false;
}

// Leaves the ambience players and the goal song's count alone, which is why DecisionPressed ends
// the count separately.
void GameSounds::SilenceEffectPlayers() {
    for (platform::MediaPlayer* p :
         {players_.StoppageTimeoutPlayer, players_.ActionPlayer, players_.CrowdPlayer, players_.AnthemPlayer})
        stop(p);
    for (platform::MediaPlayer* p :
         {players_.ActionPlayer, players_.CrowdPlayer, players_.AnthemPlayer, players_.StoppageTimeoutPlayer})
        setVolume(p, 0);
}

void GameSounds::DecisionPressed(bool silence) {
    // Done in both cases, so no later plate tick stops players that have since begun something
    // else.
    EndGoalSongCount();
    if (silence)
        SilenceEffectPlayers();
    else
        StopAnthemPlayer();
}

// The action player is stopped only if a count was running. The song itself plays on until
// StopAnthemPlayer, which lets the continue box end the two at different moments.
void GameSounds::EndGoalSongCount() {
    if (!plateTimerOn_) return;
    stop(players_.ActionPlayer);
    plateTimerOn_ = false;
}

void GameSounds::StopAnthemPlayer() { stop(players_.AnthemPlayer); }

void GameSounds::StopCrowdAmbience() {
    for (platform::MediaPlayer* p :
         {players_.AmbientPlayer0, players_.AmbientPlayer1, players_.StadiumCrowdBackgroundPlayer})
        stop(p);
}

void GameSounds::PlateTimerTick(bool counted) {
    // With GoalMusic at 0 no tick is counted and the song may play to its end. Uncounted ticks
    // leave the total where it was.
    if (!plateTimerOn_ || setup_.GoalMusic == 0 || !counted) return;
    ++plateTimerTicks_;
    // With GoalMusic at 15, the fifteenth counted tick passes this test and stops the players.
    if (plateTimerTicks_ < setup_.GoalMusic) return;
    stop(players_.AnthemPlayer);
    stop(players_.CrowdPlayer);
    stop(players_.ActionPlayer);
    plateTimerOn_ = false;
}

}  // namespace gamescreen

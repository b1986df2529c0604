// The game's sounds through recording players: which file plays on which player at which
// volume, the crowd's loudness, and the silence of empty slots, paths and zero volumes.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/Dice.h"
#include "core/records/SoundsRecord.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/sound/GameSounds.h"
#include "platform/Numbers.h"
#include "tests/support/RecordingMedia.h"

namespace {

using engine::Word;
using gamescreen::CrowdMoment;
using gamescreen::GameSounds;
using pelvane::test::RecordingPlayer;

constexpr int kHome = 7;
constexpr int kRoad = 3;

struct Sounds {
    core::SetupRecord setup;
    core::ProgramSoundsRecord table;
    core::League league;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    core::Dice dice{17};
    RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    GameSounds sounds{{&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                      setup,
                      table,
                      league,
                      "/sounds",
                      dice};

    Sounds() {
        core::SetDefaultSoundNames(table);
        core::SetDefaultArenaSoundNames(table, dice);
        league.Rules.LeagueRules.PeriodFormat = {3, 20};
        league.Teams.resize(core::kTeamTableSize);
        game->Sides.SideTeam = {0, kRoad, kHome};
        for (int e = 0; e < 8; ++e)
            for (int s = 0; s < 10; ++s)
                league.TeamSounds[kHome].sound(e, s) = "Home " + std::to_string(e) + ".mp3";
        setup.SoundOn = 1;
        setup.SoundVolume = 55;
        setup.GoalMusicVolume = 80;
        setup.StoppageVolume = 40;
        setup.CrowdVolume = 50;
    }
    int play(int code, int offenseSide = 2) {
        sounds.PlaySoundEffect(*game, code, offenseSide, true);
        return code;
    }
};

TEST(GameSounds, EffectsPlayAtThirtyPercentWithTheRandomPartMovingOnlyTheRounding) {
    Sounds s;
    std::set<int> volumes;
    for (int i = 0; i < 400; ++i) {
        s.play(5);
        volumes.insert(s.action.volume);
    }
    EXPECT_TRUE(volumes == std::set<int>{17} || volumes == (std::set<int>{16, 17}));
    // 16.5 rounds to the even 16 only when the draw is 0; any draw above it gives 17.
    EXPECT_EQ(gamescreen::ReducedEffectVolume(55, 0.0), 16);
    EXPECT_EQ(gamescreen::ReducedEffectVolume(55, 1.0 / 16777216), 17);
    EXPECT_EQ(gamescreen::ReducedEffectVolume(55, 0.999), 17);
    EXPECT_EQ(s.action.played.back().rfind("PVN HK SlapShot ", 0), 0u);

    s.play(10);  // the buzzer: the whole effects volume
    EXPECT_EQ(s.action.volume, 55);
    EXPECT_EQ(s.action.played.back(), "PVN Buzzer.wav");
    s.play(21);  // the post: always loud
    EXPECT_EQ(s.action.volume, 100);
    const std::size_t before = s.action.played.size();
    s.play(44);  // no effect of its own
    EXPECT_EQ(s.action.played.size(), before);
}

TEST(GameSounds, EachSoundCodePlaysItsOwnEffectOfTheTable) {
    // The effect each code plays, with the table's defaults: a file from another effect's slots
    // (the boards' hit against the post, say) shows the wrong code mapping.
    const struct {
        int code, effect;
    } cases[] = {{1, 0},  {2, 6}, {3, 7},   {4, 8},   {5, 9},   {6, 10}, {7, 13},
                 {8, 14}, {9, 5}, {10, 15}, {16, 11}, {21, 12}, {31, 16}};
    for (const auto& c : cases) {
        Sounds s;
        std::set<std::string> slots;
        for (int slot = 0; slot < 10; ++slot) slots.insert(s.table.soundFileName(c.effect, slot));
        for (int i = 0; i < 20; ++i) {
            s.play(c.code);
            ASSERT_FALSE(s.action.played.empty()) << c.code;
            EXPECT_EQ(slots.count(s.action.played.back()), 1u) << c.code << " " << s.action.played.back();
        }
    }
    // The defaults: numbered files cycle over the slots, single files fill every slot, the
    // unused effects hold dashes.
    core::ProgramSoundsRecord table;
    core::SetDefaultSoundNames(table);
    const struct {
        int effect, slot;
        const char* name;
    } names[] = {{0, 3, "PVN Cheer 4.mp3"},
                 {0, 4, "PVN Cheer 1.mp3"},
                 {4, 9, "PVN Applause 5.mp3"},
                 {7, 9, "PVN HK Pass 10.wav"},
                 {11, 6, "PVN HK Hit Into Boards.wav"},
                 {16, 5, "PVN Fight 1.wav"},
                 {17, 7, "PVN Punch 4.mp3"},
                 {19, 2, "CAN_anthem_short 3.mp3"}};
    for (const auto& n : names) EXPECT_EQ(table.soundFileName(n.effect, n.slot), n.name) << n.effect;
    EXPECT_EQ(table.soundFileName(20, 0).find_first_not_of('-'), std::string::npos);
    // The arena defaults: four slots of each stoppage's music, then the organ of its number.
    core::Dice dice(3);
    core::SetDefaultArenaSoundNames(table, dice);
    for (int n = 1; n <= 5; ++n) {
        const std::string music = table.soundFileName(19 + n, 3);
        EXPECT_EQ(music.rfind("PVN HK Music ", 0), 0u) << n;
        EXPECT_TRUE(music.ends_with(".mp3")) << n;
        EXPECT_EQ(table.soundFileName(19 + n, 0), music) << n;
        EXPECT_EQ(table.soundFileName(19 + n, 4), "PVN Crowd Organ " + std::to_string(n) + ".mp3") << n;
        EXPECT_EQ(table.soundFileName(19 + n, 9), "PVN Crowd Organ " + std::to_string(n) + ".mp3") << n;
    }
    EXPECT_EQ(table.soundFileName(28, 9).find_first_not_of('-'), std::string::npos);
}

TEST(GameSounds, NothingPlaysUnseenOrFromAnEmptySlotOrAPath) {
    Sounds s;
    s.game->modes.FastMode = true;
    s.play(1);
    s.game->modes.FastMode = false;
    int code = 1;
    s.sounds.PlaySoundEffect(*s.game, code, 2, false);  // no window that plays sounds
    EXPECT_TRUE(s.action.played.empty());

    for (int slot = 0; slot < 10; ++slot) s.table.soundFileName(0, slot) = core::kEmptySoundSlot;
    s.play(1);
    for (int slot = 0; slot < 10; ++slot) s.table.soundFileName(0, slot) = "../../etc/cheer.mp3";
    s.play(1);
    for (int slot = 0; slot < 10; ++slot) s.table.soundFileName(0, slot) = "Cheer.ogg";
    s.play(1);
    EXPECT_TRUE(s.action.played.empty());
    for (int slot = 0; slot < 10; ++slot) s.table.soundFileName(0, slot) = "Mixed Case.WaV";
    s.play(1);
    EXPECT_EQ(s.action.played, std::vector<std::string>{"Mixed Case.WaV"});
}

TEST(GameSounds, OnlyHomeGoalsSoundWhenThatIsChosen) {
    Sounds s;
    s.setup.HomeGoalSoundsOnly = 1;
    EXPECT_EQ(s.play(2), 0);  // the whistle's code is cleared
    EXPECT_TRUE(s.action.played.empty());
    EXPECT_EQ(s.play(99), 99);
    EXPECT_EQ(s.anthem.played.size(), 1u);
}

TEST(GameSounds, AHomeGoalPlaysTheSongOrALoudCheerAndMutesTheOthers) {
    Sounds s;
    s.action.volume = s.crowd.volume = s.stoppage.volume = 33;
    s.play(99);  // no goal song: a loud cheer at the goal music volume
    EXPECT_EQ(s.anthem.played.back().rfind("PVN Cheer Loud ", 0), 0u);
    EXPECT_EQ(s.anthem.volume, 80);
    EXPECT_EQ(s.action.volume, 0);
    EXPECT_EQ(s.crowd.volume, 0);
    EXPECT_EQ(s.stoppage.volume, 0);
    EXPECT_TRUE(s.sounds.PlateTimerOn());

    core::TeamRecord& home = s.league.Teams[kHome];
    home.GoalSoundFlag = 1;
    home.GoalSoundFile = "Our Song";
    s.play(99);
    EXPECT_EQ(s.anthem.played.back(), "Our Song.wav");

    // A song named by a path is no file of the sounds folder.
    home.GoalSoundFile = "../Our Song";
    const std::size_t before = s.anthem.played.size();
    s.play(99);
    EXPECT_EQ(s.anthem.played.size(), before);

    home.GoalSoundFile = "Our Song";
    s.setup.GoalMusicVolume = 0;  // the song needs a volume; the others stay as they were
    s.action.volume = 20;
    s.play(99);
    EXPECT_EQ(s.anthem.played.size(), before);
    EXPECT_EQ(s.action.volume, 20);
}

// The next decision pressed while the goal song is counted out cuts it short, its action cue
// with it, and ends the count.
TEST(GameSounds, ADecisionPressedDuringTheGoalSongEndsItAndItsCount) {
    for (const bool cpu : {false, true}) {
        SCOPED_TRACE(cpu ? "CPU" : "option");
        Sounds s;
        s.play(99);
        ASSERT_TRUE(s.sounds.PlateTimerOn());
        ASSERT_TRUE(s.anthem.playing);
        s.action.playing = true;
        s.sounds.DecisionPressed(cpu);
        EXPECT_FALSE(s.action.playing);
        EXPECT_FALSE(s.anthem.playing);
        EXPECT_FALSE(s.sounds.PlateTimerOn());
    }
}

TEST(GameSounds, AGoalLineShownAfterTheGameSoundsOnlyForAHomeLead) {
    Sounds s;
    s.game->flow.GameOver = true;
    s.game->score.SideScores = {0, 3, 3};
    s.play(99);
    s.game->score.SideScores = {0, 4, 3};
    s.play(99);
    EXPECT_TRUE(s.anthem.played.empty());
    s.game->score.SideScores = {0, 3, 4};
    s.play(99, 1);
    ASSERT_EQ(s.anthem.played.size(), 1u);
    EXPECT_EQ(s.anthem.played.back().rfind("PVN Cheer Loud ", 0), 0u);
}

TEST(GameSounds, ARoadGoalsBooIsCutInABlowoutAndNeverInATie) {
    Sounds s;
    s.setup.SoundVolume = 100;
    int cutHalf = 0;
    for (int i = 0; i < 300; ++i) {
        s.game->score.SideScores = {0, 5, 1};
        s.play(98);
        EXPECT_LE(s.action.volume, 35);  // at most 50 % of 100, cut by 0.7
        if (s.action.volume <= 18) ++cutHalf;
        // Cut by 0.7 alone it stays at 21 or more; cut by half again, at 18 or less.
        EXPECT_TRUE(s.action.volume <= 18 || s.action.volume >= 21) << s.action.volume;
        s.game->score.SideScores = {0, 2, 2};
        s.play(98);
        EXPECT_GE(s.action.volume, 30);
        EXPECT_LE(s.action.volume, 50);
    }
    EXPECT_GT(cutHalf, 0);
}

TEST(GameSounds, AnthemsPlayWhateverTheEffectsVolumeSays) {
    Sounds s;
    s.setup.SoundVolume = 0;
    s.play(82);
    ASSERT_EQ(s.anthem.played.size(), 1u);
    EXPECT_EQ(s.anthem.played.back().rfind("CAN_anthem_short ", 0), 0u);
    EXPECT_EQ(s.anthem.volume, 0);
}

TEST(GameSounds, CrowdReactionsHomeArenaHitsAndLevels) {
    Sounds s;
    for (const double level : {0.0, 1.2, 1.0}) {
        s.sounds.PlayCrowdReaction(*s.game, {80, level}, false);
        EXPECT_EQ(s.crowd.volume, 60) << level;
        EXPECT_EQ(s.crowd.played.back().rfind("PVN Applause ", 0), 0u);
    }
    s.sounds.PlayCrowdReaction(*s.game, {60, 0.5}, false);
    EXPECT_EQ(s.crowd.volume, 30);
    EXPECT_EQ(s.crowd.played.back().rfind("PVN Short Cheer ", 0), 0u);
    s.sounds.PlayCrowdReaction(*s.game, {70, 0.5}, true);  // a hit that won the puck
    EXPECT_EQ(s.crowd.played.back(), "Home 6.mp3");
    const std::size_t before = s.crowd.played.size();
    s.sounds.PlayCrowdReaction(*s.game, {55, 0.5}, false);
    EXPECT_EQ(s.crowd.played.size(), before);
}

TEST(GameSounds, ShotReactionsBySideAndResult) {
    core::Dice dice(3);
    CrowdMoment m;
    m.regulationPeriods = 3;
    m.periodSecondsLeft = 900;
    for (int i = 0; i < 200; ++i) {
        const auto save = gamescreen::ShotCrowdReaction(Word::Save, 1, m, dice);
        EXPECT_EQ(save.code, 60);
        EXPECT_GE(save.level, 0.8);
        const auto groan = gamescreen::ShotCrowdReaction(Word::Miss, 2, m, dice);
        EXPECT_EQ(groan.code, 70);
        EXPECT_LE(groan.level, 0.3 * 0.7 + 1e-9);
        EXPECT_EQ(gamescreen::ShotCrowdReaction(Word::Goal, 1, m, dice).code, 90);
        EXPECT_EQ(gamescreen::ShotCrowdReaction(Word::ShootoutMiss, 2, m, dice).level, 1);
    }
    // A blowout quiets a blocked home shot by half past a three-goal margin, by half again past five.
    for (const auto& [home, ceiling] : {std::pair{4, 0.21 / 2}, std::pair{6, 0.21 / 4}})
        for (int i = 0; i < 50; ++i) {
            m.homeScore = home;
            const double level = gamescreen::ShotCrowdReaction(Word::Block, 2, m, dice).level;
            EXPECT_LE(level, ceiling + 1e-12) << home;
            EXPECT_GE(level, ceiling / 2 - 1e-12) << home;
        }
    m.homeScore = 0;
    m.currentPeriod = 3;
    m.periodSecondsLeft = 200;
    const auto late = gamescreen::ShotCrowdReaction(Word::Goal, 2, m, dice);
    EXPECT_EQ(late.code, 61);
    EXPECT_EQ(late.level, 1);
    EXPECT_EQ(gamescreen::ShotCrowdReaction(Word::Penalty, 2, m, dice).code, 0);
}

TEST(GameSounds, TheCrowdFollowsTheScoreAndTheClock) {
    const auto moment = [](int period, int seconds, int road, int home, bool decided = false) {
        CrowdMoment m;
        m.currentPeriod = period;
        m.regulationPeriods = 3;
        m.periodSecondsLeft = seconds;
        m.roadScore = road;
        m.homeScore = home;
        m.gameDecided = decided;
        return m;
    };
    const double c = 50 * 0.31;
    const struct {
        CrowdMoment m;
        double volume;
    } cases[] = {
        {moment(3, 20, 2, 2), 100},  // 15.5 x 13.5, held to 100
        {moment(3, 20, 1, 4), c * 1.15},
        {moment(3, 20, 4, 1), c * 0.85},
        {moment(3, 20, 1, 4, true), c * 1.12},
        {moment(3, 20, 4, 1, true), c * 0.76},
        {moment(2, 1100, 20, 0), c * 0.03},
        {moment(1, 1100, 0, 3), c},  // early in the first period the score does not count
        {moment(1, 300, 0, 3), c * 1.15},
        {moment(3, 170, 2, 1), c * 0.95 * 2.25},
    };
    for (const auto& k : cases) EXPECT_NEAR(gamescreen::ComputeCrowdVolume(50, k.m), k.volume, 1e-9);
}

TEST(GameSounds, TheCrowdQuietensOnceTheLineChangesCallTheGameDecided) {
    // The stadium loop as the ambience timer sets it, 20 seconds from the end with a three-goal
    // margin: the flag the latest line change left decides the cut.
    const double c = 50 * 0.31;
    const struct {
        int road, home, blowout;
        double volume;
    } cases[] = {
        {1, 4, 0, c * 1.15},
        {1, 4, 1, c * 1.12},
        {4, 1, 0, c * 0.85},
        {4, 1, 1, c * 0.76},
    };
    for (const auto& k : cases) {
        Sounds s;
        s.game->clock.CurrentPeriod = 3;
        s.game->clock.PeriodSecondsLeft = 20;
        s.game->score.SideScores = {0, k.road, k.home};
        s.game->units.Blowout = k.blowout;
        s.sounds.UpdateCrowdAmbience(*s.game);
        EXPECT_NEAR(s.sounds.CrowdVolumeNow(), k.volume, 1e-9) << k.road << "-" << k.home << " " << k.blowout;
        EXPECT_EQ(s.stadium.volume, static_cast<int>(platform::RoundHalfEven(k.volume)));
    }
}

TEST(GameSounds, StoppageAmbienceAndStoppingEverything) {
    Sounds s;
    s.sounds.PlayStoppageSound(*s.game);
    ASSERT_EQ(s.stoppage.played.size(), 1u);
    EXPECT_EQ(s.stoppage.played.back().rfind("Home ", 0), 0u);
    EXPECT_EQ(s.stoppage.volume, 40);

    s.league.TeamSounds[kHome].sound(0, 0) = "PVN HK Music Breakout.mp3";
    for (int a = 1; a < 5; ++a)
        for (int slot = 0; slot < 10; ++slot)
            s.league.TeamSounds[kHome].sound(a, slot) = "PVN HK Music X.mp3";
    for (int slot = 1; slot < 10; ++slot) s.league.TeamSounds[kHome].sound(0, slot) = "PVN HK Music Y.mp3";
    s.sounds.PlayStoppageSound(*s.game);
    EXPECT_EQ(s.stoppage.volume, 28);  // the arena's music plays under the organ

    s.anthem.playing = true;  // a goal song is not interrupted
    s.sounds.PlayStoppageSound(*s.game);
    EXPECT_EQ(s.stoppage.played.size(), 2u);

    s.game->score.SideScores = {0, 2, 2};
    s.game->clock.CurrentPeriod = 3;
    s.game->clock.PeriodSecondsLeft = 20;
    s.sounds.StartCrowdAmbience(*s.game);
    EXPECT_EQ(s.ambient0.played.back().rfind("PVN Crowd Quiet ", 0), 0u);
    EXPECT_EQ(s.ambient0.volume, 50);
    EXPECT_EQ(s.stadium.played.back(), "PVN Large Stadium Crowd.mp3");
    EXPECT_EQ(s.stadium.volume, 100);
    s.game->clock.CurrentPeriod = 1;
    s.game->clock.PeriodSecondsLeft = 1100;
    s.sounds.UpdateCrowdAmbience(*s.game);
    EXPECT_EQ(s.stadium.volume, 16);  // 15.5 rounds to the even 16

    s.sounds.StopAllSounds();
    for (const RecordingPlayer* p :
         {&s.action, &s.crowd, &s.anthem, &s.stoppage, &s.ambient0, &s.ambient1, &s.stadium}) {
        EXPECT_EQ(p->stops, 1);
        EXPECT_EQ(p->volume, 0);
    }
    s.stadium.playing = false;
    s.sounds.ResumeCrowdAmbience(*s.game);  // the loop ended: it starts again
    EXPECT_EQ(s.stadium.played.size(), 2u);
}

TEST(GameSounds, TheGoalMusicStopsAfterItsLength) {
    Sounds s;
    s.setup.GoalMusic = 3;
    s.play(99);
    s.sounds.PlateTimerTick();
    s.sounds.PlateTimerTick();
    // Seconds with the game window out of sight or covered are not part of the length.
    for (int i = 0; i < 5; ++i) s.sounds.PlateTimerTick(false);
    EXPECT_EQ(s.anthem.stops, 0);
    s.sounds.PlateTimerTick();
    EXPECT_EQ(s.anthem.stops, 1);
    EXPECT_EQ(s.crowd.stops, 1);
    EXPECT_EQ(s.action.stops, 1);
    EXPECT_FALSE(s.sounds.PlateTimerOn());
}

// With no goal music the timer counts nothing: set afterwards, the length starts from nothing.
TEST(GameSounds, NoGoalMusicCountsNoSeconds) {
    Sounds s;
    s.setup.GoalMusic = 0;
    s.play(99);
    for (int i = 0; i < 200; ++i) s.sounds.PlateTimerTick();
    EXPECT_EQ(s.anthem.stops, 0);
    s.setup.GoalMusic = 2;
    s.sounds.PlateTimerTick();
    EXPECT_EQ(s.anthem.stops, 0);
    s.sounds.PlateTimerTick();
    EXPECT_EQ(s.anthem.stops, 1);
}

}  // namespace

namespace {

// The ambience timer's tick at a tied 2-2 late in the third, where the crowd is at 100.
struct AmbienceTicks : Sounds {
    AmbienceTicks() {
        game->score.SideScores = {0, 2, 2};
        game->clock.CurrentPeriod = 3;
        game->clock.PeriodSecondsLeft = 20;
        sounds.StartCrowdAmbience(*game);  // the quiet crowd on AmbientPlayer0
    }
    bool tick(bool visible = true, bool presenting = false) {
        return sounds.AmbienceTick(*game, visible, presenting);
    }
};

TEST(CrowdAmbience, TheQuietCrowdFadesIntoTheNextTrackOverItsLastFiveSeconds) {
    struct Case {
        double currentLeft;  // seconds left on the current quiet track (-1: it has stopped)
        bool nextStarts;
        int currentVolume, nextVolume;  // -1: not set by the tick
    };
    const Case cases[] = {
        {60, false, 50, -1},                        // half the crowd, and the other player silent
        {5, false, 50, -1},  {4.6, false, 50, -1},  // 4.6 rounds to 5 left: no fade yet
        {4.4, true, 40, 17}, {3, true, 30, 25},    {1, true, 10, 42}, {-1, true, 0, 50},
    };
    for (const Case& c : cases) {
        AmbienceTicks s;
        s.ambient0.playing = c.currentLeft >= 0;
        s.ambient0.secondsLeft = c.currentLeft;
        s.ambient0.volume = -1;
        const std::size_t before = s.ambient1.played.size();
        EXPECT_TRUE(s.tick());
        const bool started = s.ambient1.played.size() > before;
        const std::string at = "seconds left " + std::to_string(c.currentLeft);
        EXPECT_EQ(started, c.nextStarts) << at;
        if (started) {
            EXPECT_EQ(s.ambient1.played.back().rfind("PVN Crowd Quiet ", 0), 0u) << at;
            EXPECT_EQ(s.ambient1.volume, c.nextVolume) << at;
        } else {
            EXPECT_GE(s.ambient1.stops, 1) << at;
        }
        EXPECT_EQ(s.ambient0.volume, c.currentVolume) << at;
    }
}

TEST(CrowdAmbience, TheNextTrackBecomesTheCurrentOneWhenTheOldHasEnded) {
    AmbienceTicks s;
    s.ambient0.playing = false;  // ended
    s.tick();
    ASSERT_EQ(s.ambient1.played.size(), 1u);
    EXPECT_EQ(s.ambient1.volume, 50);  // six sixths of half the crowd
    // From now on AmbientPlayer1 carries the crowd and AmbientPlayer0 is the one that waits.
    s.ambient1.secondsLeft = 40;
    s.ambient0.stops = 0;
    s.tick();
    EXPECT_EQ(s.ambient1.volume, 50);
    EXPECT_EQ(s.ambient0.stops, 1);
    s.ambient1.secondsLeft = 2;
    s.tick();
    EXPECT_EQ(s.ambient0.played.back().rfind("PVN Crowd Quiet ", 0), 0u);
    EXPECT_EQ(s.ambient1.volume, 20);
    EXPECT_EQ(s.ambient0.volume, 33);  // 100 × 0.5 × 4 / 6, rounded
    // An already playing next track is left alone through the fade.
    s.ambient1.secondsLeft = 1;
    s.tick();
    EXPECT_EQ(s.ambient1.volume, 20);
    EXPECT_EQ(s.ambient0.played.size(), 2u);
}

TEST(CrowdAmbience, TheStadiumLoopRestartsWhenItRunsOutAndTakesTheWholePartOfTheCrowd) {
    AmbienceTicks s;
    s.ambient0.secondsLeft = 60;
    s.stadium.secondsLeft = 30;
    s.tick();
    EXPECT_EQ(s.stadium.played.size(), 1u);  // only the start's
    EXPECT_EQ(s.stadium.volume, 100);
    s.stadium.playing = false;
    s.tick();
    ASSERT_EQ(s.stadium.played.size(), 2u);
    EXPECT_EQ(s.stadium.played.back(), "PVN Large Stadium Crowd.mp3");
    s.stadium.secondsLeft = 0.4;  // runs out before the next tick
    s.tick();
    EXPECT_EQ(s.stadium.played.size(), 3u);
    // With one to three seconds left it restarts when a die of 3 rolls above them: with 2 left
    // one tick in three (300 ticks: 100 expected, the bounds are five standard deviations).
    for (const auto& [left, low, high] : {std::tuple{2.0, 60, 140}, std::tuple{3.0, 0, 0}}) {
        const std::size_t before = s.stadium.played.size();
        for (int i = 0; i < 300; ++i) {
            s.stadium.playing = true;
            s.stadium.secondsLeft = left;
            s.tick();
        }
        const int restarts = static_cast<int>(s.stadium.played.size() - before);
        EXPECT_GE(restarts, low) << left;
        EXPECT_LE(restarts, high) << left;
    }
    // Early in the first period the crowd is at 15.5: the loop takes 15, not the rounded 16.
    s.game->clock.CurrentPeriod = 1;
    s.game->clock.PeriodSecondsLeft = 1100;
    s.stadium.secondsLeft = 30;
    s.tick();
    EXPECT_EQ(s.stadium.volume, 15);
    EXPECT_EQ(s.ambient0.volume, 8);  // half of 15.5, rounded
}

TEST(CrowdAmbience, TheTickIsSilentOrStopsAsTheGameAndTheSettingsSay) {
    const auto allStopped = [](const AmbienceTicks& s) {
        for (const RecordingPlayer* p :
             {&s.action, &s.crowd, &s.anthem, &s.stoppage, &s.ambient0, &s.ambient1, &s.stadium})
            if (p->stops == 0) return false;
        return true;
    };
    {
        AmbienceTicks s;  // a play being presented: nothing changes
        s.ambient0.playing = false;
        s.stadium.playing = false;
        EXPECT_TRUE(s.tick(true, true));
        EXPECT_TRUE(s.ambient1.played.empty());
        EXPECT_EQ(s.stadium.played.size(), 1u);
    }
    {
        AmbienceTicks s;  // the game is over: silence, and the timer stops
        s.game->flow.GameOver = true;
        EXPECT_FALSE(s.tick());
        EXPECT_TRUE(allStopped(s));
    }
    {
        AmbienceTicks s;  // the window hidden
        EXPECT_TRUE(s.tick(false));
        EXPECT_TRUE(allStopped(s));
    }
    {
        AmbienceTicks s;  // sounds switched off
        s.setup.SoundOn = 0;
        EXPECT_TRUE(s.tick());
        EXPECT_TRUE(allStopped(s));
    }
    for (const bool fast : {true, false}) {
        AmbienceTicks s;  // fast mode, or no crowd wanted: nothing starts and nothing stops
        if (fast)
            s.game->modes.FastMode = 1;
        else
            s.setup.CrowdVolume = 0;
        s.stadium.playing = false;
        s.ambient0.playing = false;
        EXPECT_TRUE(s.tick());
        EXPECT_EQ(s.stadium.played.size(), 1u);
        EXPECT_TRUE(s.ambient1.played.empty());
        EXPECT_EQ(s.stadium.stops, 0);
    }
}

}  // namespace

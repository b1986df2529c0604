// The narrator's voice and what the game screen speaks and plays for a shown play, through a
// recording voice and recording players.
#include <gtest/gtest.h>

#include <utility>

#include "core/records/SoundsRecord.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/sound/NarratorVoice.h"
#include "gamescreen/sound/SpokenAnnouncements.h"
#include "tests/support/RecordingMedia.h"

namespace {

using gamescreen::SpeakFlags;
using pelvane::test::RecordingPlayer;
using pelvane::test::RecordingVoice;

// SpeakText both speaks and returns the text, so the test can check the cleaned wording against
// the return value and the delivery against what the recording voice kept. The one voice is used
// through the whole test, so the counts in said build up from call to call.
TEST(NarratorVoice, VoiceRateVolumeAndTheCleanedText) {
    core::SetupRecord setup;
    setup.NarratorVoice = 1;
    setup.NarratorRate = 10;
    setup.NarratorVolume = 75;
    core::NarratorTranslations table;
    table.Add("Dunn", "dun");
    RecordingVoice voice;
    // Two replacements happen here: the translation table turns "Dunn" into "dun", and the ordinal
    // "2nd" is spelled out as "second". The cleaned text also starts with a space, which the
    // comparison includes.
    EXPECT_EQ(
        gamescreen::SpeakText("Dunn scores in the 2nd", SpeakFlags::PurgeFirst, true, setup, table, &voice),
        " dun scores in the second");
    ASSERT_EQ(voice.said.size(), 1u);
    EXPECT_TRUE(voice.said[0].purged);
    EXPECT_EQ(voice.selected, std::vector<int>{1});
    // The voice gets the converted rate, not the stored setting: a NarratorRate of 10 becomes 0,
    // as in the rate table at the end of this test. The volume of 75 goes through as it is.
    EXPECT_EQ(voice.rate, 0);
    EXPECT_EQ(voice.volume, 75);

    setup.NarratorVoice = 5;  // past the two installed voices: the default voice
    gamescreen::SpeakText("x", SpeakFlags::Queue, true, setup, table, &voice);
    EXPECT_EQ(voice.selected.back(), -1);
    EXPECT_FALSE(voice.said.back().purged);

    // Nothing while no speaking window is visible, for an empty text, or without an engine.
    gamescreen::SpeakText("hidden", SpeakFlags::Queue, false, setup, table, &voice);
    gamescreen::SpeakText("", SpeakFlags::Queue, true, setup, table, &voice);
    // The two are the Dunn line and "x"; the hidden and the empty call add nothing.
    EXPECT_EQ(voice.said.size(), 2u);
    // Without an engine the text still comes back, here unchanged, so a returned text does not
    // prove that anything was spoken.
    EXPECT_EQ(gamescreen::SpeakText("silent", SpeakFlags::Queue, true, setup, table, nullptr), "silent");

    // The expected rates fit (10 - speed) / 10 rounded half to even: 5 gives 0.5 and 15 gives
    // -0.5, both rounded to 0, while 25 gives -1.5, rounded to -2. A higher setting therefore
    // means a lower rate for the voice.
    const struct {
        int speed, rate;
    } rates[] = {{0, 1}, {5, 0}, {10, 0}, {15, 0}, {20, -1}, {25, -2}, {30, -2}};
    for (const auto& r : rates) EXPECT_EQ(gamescreen::NarratorRate(r.speed), r.rate) << r.speed;
}

// A chat text from the other machine is spoken, queued, only when "Internet Chat" is on.
TEST(NarratorVoice, ChatIsSpokenOnlyWithThePreference) {
    core::SetupRecord setup;
    const core::NarratorTranslations table;
    RecordingVoice voice;
    setup.InternetChat = 0;
    EXPECT_FALSE(gamescreen::SpeakChatText("Nice save", setup, table, &voice));
    EXPECT_TRUE(voice.said.empty());
    setup.InternetChat = 1;
    // The result tells whether the text was spoken. With the preference on it is still false for
    // an empty text and for a missing engine, which is why one entry is expected in said after
    // four calls.
    EXPECT_TRUE(gamescreen::SpeakChatText("Nice save", setup, table, &voice));
    EXPECT_FALSE(gamescreen::SpeakChatText("", setup, table, &voice));
    EXPECT_FALSE(gamescreen::SpeakChatText("x", setup, table, nullptr));
    ASSERT_EQ(voice.said.size(), 1u);
    EXPECT_FALSE(voice.said[0].purged);
}

// Two teams with six players each on the ice: side 1 is the road team and side 2 the home team,
// and index 0 is unused. The names are chosen so that each special case of the lineup text shows
// up in the expected strings.
struct Lineups {
    core::League league;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    Lineups() {
        game->Sides.SideTeam = {0, 1, 2};
        league.Teams.resize(core::kTeamTableSize);
        // City and nickname are the same here, so the announcement says "Bay" once and puts no
        // "the" before it, unlike "the Port Gulls".
        league.Teams[1].City = "Bay";
        league.Teams[1].Nickname = "Bay";
        league.Teams[2].City = "Port";
        league.Teams[2].Nickname = "Gulls";
        // Four characters are too few for the arena to be named, so the welcome goes straight on
        // to "tonight's game".
        league.Teams[2].Arena = "Dock";
        for (int side = 1; side <= 2; ++side)
            for (int pos = 1; pos <= 6; ++pos) {
                // Slot and player number are equal, so a name tells where it came from: F12 L12 is
                // side 1, position 2.
                game->ice.OnIceSlots[side][pos] = pos;
                core::PlayerRecord& p = game->Sides.SidePlayers[side][pos];
                p.FirstName = "F" + std::to_string(side) + std::to_string(pos);
                p.LastName = "L" + std::to_string(side) + std::to_string(pos);
                // The center's number is not numeric. The long lineup leaves out the "number"
                // phrase for him, but still says his name.
                p.UniformNumber = pos == 2 ? "AB" : std::to_string(pos);
            }
        game->ice.OnIceSlots[2][4] = 0;  // an empty position says nothing
    }
};

TEST(SpokenAnnouncements, TheLineupsLongAndShort) {
    Lineups l;
    using gamescreen::LineupAnnouncement;
    // The long form gives position, number, first and last name. The strings are compared exactly,
    // runs of spaces included, so a change to the spacing of any phrase fails here even if it
    // would sound the same.
    const std::string full =
        gamescreen::BuildStartingLineupAnnouncement(*l.game, l.league, LineupAnnouncement::Long);
    EXPECT_EQ(full.rfind("welcome to  tonight's game between Bay and   the Port Gulls , ", 0), 0u);
    EXPECT_NE(full.find(" first for Bay ,  at leftwing    , number 1 ,  F11 L11 ,  at center    F12 L12 , "),
              std::string::npos);
    EXPECT_NE(full.find(" , and now for  the home  Port Gulls , "), std::string::npos);
    // F24 belongs to the home position that was emptied, so his absence shows that slot 0 is
    // skipped and not read as a player.
    EXPECT_EQ(full.find("F24"), std::string::npos);
    EXPECT_NE(full.find(" and in goal    , number 6 ,  F26 L26 , "), std::string::npos);

    // The short form keeps the last names only; "in goal" is the one position still spoken, and an
    // "and" comes before the fifth skater.
    const std::string brief =
        gamescreen::BuildStartingLineupAnnouncement(*l.game, l.league, LineupAnnouncement::Short);
    EXPECT_NE(
        brief.find(
            " first for Bay ,    L11 ,    L12 ,    L13 ,    L14 ,  and    L15 ,  and in goal    L16 , "),
        std::string::npos);
    EXPECT_TRUE(
        gamescreen::BuildStartingLineupAnnouncement(*l.game, l.league, LineupAnnouncement::None).empty());

    // The other way round: the road team with a nickname of its own, the home team named once.
    Lineups swapped;
    // Only the team numbers trade places, so Port becomes the road team and Bay the home team.
    // "The visiting" now goes with Port, while Bay gets no "the home", because its city and
    // nickname are the same.
    std::swap(swapped.game->Sides.SideTeam[1], swapped.game->Sides.SideTeam[2]);
    const std::string other =
        gamescreen::BuildStartingLineupAnnouncement(*swapped.game, swapped.league, LineupAnnouncement::Short);
    EXPECT_NE(other.find("game between  the Port Gulls and  Bay ,  and now time"), std::string::npos)
        << other;
    EXPECT_NE(other.find(" first for  the visiting Port Gulls , "), std::string::npos);
    EXPECT_NE(other.find(" , and now for Bay , "), std::string::npos);

    l.league.Teams[2].Arena = "Docks";  // five characters are enough to name it
    EXPECT_EQ(gamescreen::BuildStartingLineupAnnouncement(*l.game, l.league, LineupAnnouncement::Short)
                  .rfind("welcome to Docks for tonight's game between ", 0),
              0u);
}

// The Lineups base is built first and the records and players are declared before media, so they
// exist when media receives them and outlive it. The tests change setup afterwards and expect the
// next call to follow, so the settings must be read at the time of each call.
struct Media : Lineups {
    core::SetupRecord setup;
    core::ProgramSoundsRecord table;
    core::NarratorTranslations translations;
    RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    RecordingVoice voice;
    gamescreen::GameMedia media{{&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                &voice,
                                {setup, table, league, translations, "/sounds"}};
    Media() {
        core::SetDefaultSoundNames(table);
        league.Rules.LeagueRules.PeriodFormat = {3, 20};
        setup.SoundOn = 1;
        setup.SoundVolume = 60;
        setup.CrowdVolume = 50;
        setup.StoppageVolume = 30;
        setup.NarratorOn = 1;
        setup.NarratorScoring = 1;
        setup.NarratorLineups = 2;
        // A fixed seed makes the random choices of files and levels the same on each run.
        media.dice().Seed(8);
        // Team 2 is the home team. One name in all its slots makes the expected file independent
        // of which slot is drawn.
        for (int e = 0; e < 8; ++e)
            for (int s = 0; s < 10; ++s) league.TeamSounds[2].sound(e, s) = "Arena.mp3";
    }
};

TEST(GameMedia, AShownLinePlaysItsSoundTheCrowdAndSaysItsText) {
    Media m;
    gamescreen::PlayPresentation play;
    gamescreen::PresentedLine line;
    line.soundCode = 8;
    line.crowdResult = engine::Word::Save;
    // Side 1 is the road side. The reaction to its save has a level of at least 0.8, and at a
    // CrowdVolume of 50 a full level plays at 60, so 60 × 0.8 = 48 is the lowest volume accepted
    // below.
    line.crowdShotSide = 1;
    line.speech = "a 9th save";
    m.media.ShowLine(*m.game, line, play, true);
    EXPECT_EQ(m.action.played.back().rfind("PVN HK Glove Save", 0), 0u);
    EXPECT_EQ(m.crowd.played.back().rfind("PVN Short Cheer ", 0), 0u);  // a road save: the home crowd cheers
    EXPECT_GE(m.crowd.volume, 48);
    ASSERT_EQ(m.voice.said.size(), 1u);
    EXPECT_EQ(m.voice.said[0].text, " a ninth save");
    // "Full PBP" says the line as well, after the narrator's words; three characters say nothing.
    m.setup.NarratorFullPbp = 1;
    // Sound and crowd are cleared so that this call adds speech only: one entry from before plus
    // the narrator's words and the line's text make three.
    line.soundCode = 0;
    line.crowdResult = engine::Word::Empty;
    line.text = " Holm stops it";
    m.media.ShowLine(*m.game, line, play, true);
    ASSERT_EQ(m.voice.said.size(), 3u);
    EXPECT_EQ(m.voice.said[1].text, " a ninth save");
    EXPECT_NE(m.voice.said[2].text.find("Holm stops it"), std::string::npos);
    // The three-character speech is dropped but the line's own text is not, so the count rises by
    // one, to four.
    line.speech = "ok!";
    m.media.ShowLine(*m.game, line, play, true);
    ASSERT_EQ(m.voice.said.size(), 4u);
    EXPECT_NE(m.voice.said[3].text.find("Holm stops it"), std::string::npos);
    m.setup.NarratorFullPbp = 0;

    m.setup.MuteWhistle = 1;
    line = {};
    line.soundCode = 2;
    m.media.ShowLine(*m.game, line, play, true);
    // The one entry is the glove save from the start of the test; the muted whistle, code 2, adds
    // none.
    EXPECT_EQ(m.action.played.size(), 1u);

    // The stuck horn sounds on the player the line names, with the sounds on only.
    line = {};
    line.arenaSound = "PVN buzzer.wav";
    line.arenaPlayer = 1;
    m.media.ShowLine(*m.game, line, play, true);
    ASSERT_FALSE(m.crowd.played.empty());
    EXPECT_EQ(m.crowd.played.back(), "PVN buzzer.wav");
    m.setup.SoundOn = 0;
    line.arenaPlayer = 0;
    m.media.ShowLine(*m.game, line, play, true);
    EXPECT_TRUE(m.anthem.played.empty());
    m.setup.SoundOn = 1;

    play.stoppageFollows = true;
    m.media.EndPlay(*m.game, play, true);
    EXPECT_EQ(m.stoppage.played.back(), "Arena.mp3");
}

// The arena's stoppage sound plays at the end of a shown play only when a faceoff follows, the
// game goes on, the sounds are on, the stoppage volume is not 0 and the game window is shown.
TEST(GameMedia, TheStoppageSoundPlaysOnlyBeforeAFaceoffWithItsSoundOn) {
    struct Case {
        engine::Word next;
        bool gameOver;
        int soundOn, volume;
        bool visible, plays;
    };
    // The first two rows play, the second at the lowest volume that is not 0. Each later row
    // changes one condition of the first, so a failure points to the check that is missing.
    const Case cases[] = {
        {engine::Word::FaceoffCenter1, false, 1, 30, true, true},
        {engine::Word::FaceoffCenter1, false, 1, 1, true, true},
        {engine::Word::None, false, 1, 30, true, false},
        {engine::Word::FaceoffCenter1, true, 1, 30, true, false},
        {engine::Word::FaceoffCenter1, false, 0, 30, true, false},
        {engine::Word::FaceoffCenter1, false, 1, 0, true, false},
        {engine::Word::FaceoffCenter1, false, 1, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.next) << " over " << c.gameOver << " sound "
                                        << c.soundOn << " volume " << c.volume << " shown " << c.visible);
        // A new Media for each row starts the stoppage player with an empty list, so the count
        // belongs to this row alone.
        Media m;
        m.setup.SoundOn = static_cast<std::uint8_t>(c.soundOn);
        m.setup.StoppageVolume = static_cast<std::uint8_t>(c.volume);
        // The next situation and the end of the game are set before PresentPlay and EndPlay, since
        // both are handed the game as it stands then.
        m.game->flow.PlaySituation = c.next;
        m.game->flow.GameOver = c.gameOver;
        const gamescreen::PlayPresentation play = gamescreen::PresentPlay(*m.game, m.league, {}, 0, 24);
        m.media.EndPlay(*m.game, play, c.visible);
        EXPECT_EQ(m.stoppage.played.size(), c.plays ? 1u : 0u);
    }
}

TEST(GameMedia, TheSummaryWaitsForTheEffectsAndIsSaidAsPlanned) {
    Media m;
    EXPECT_FALSE(m.media.EffectsPlaying());
    // The stoppage player and the ambience do not hold the summary back; the three effect
    // players do.
    m.stoppage.playing = m.ambient0.playing = m.stadium.playing = true;
    EXPECT_FALSE(m.media.EffectsPlaying());
    // Each player is switched off again before the next one is tried, so each is shown to hold the
    // summary back by itself.
    for (RecordingPlayer* p : {&m.anthem, &m.crowd, &m.action}) {
        p->playing = true;
        EXPECT_TRUE(m.media.EffectsPlaying());
        p->playing = false;
    }
    gamescreen::SummarySpeech speech;
    speech.text = "Port goal scored by Berg";
    m.media.SpeakSummary(speech, true);  // not to be spoken
    EXPECT_TRUE(m.voice.said.empty());
    speech.spoken = true;
    speech.flags = SpeakFlags::PurgeFirst;
    m.media.SpeakSummary(speech, true);
    ASSERT_EQ(m.voice.said.size(), 1u);
    EXPECT_TRUE(m.voice.said[0].purged);
    // The recording voice does not start speaking by itself when given a text; the test sets its
    // flag to see that Speaking follows the engine's state.
    EXPECT_FALSE(m.media.Speaking());
    m.voice.speaking = true;
    EXPECT_TRUE(m.media.Speaking());
}

// The lineups spoken: the effect players fall silent first; a press that decides cuts short
// what plays: "CPU" every effect player, a play-call option the anthem.
TEST(GameMedia, TheLineupsAreSpokenOverSilencedPlayersAndAPressCutsTheSoundsShort) {
    Media m;
    m.game->flow.PlaySituation = engine::Word::FaceoffCenter1;
    m.action.volume = 40;
    m.stoppage.volume = 30;
    m.media.SpeakStartingLineups(*m.game, true);
    // The players are silenced by setting their volume to 0; DecisionPressed below, in contrast,
    // is checked for stopping them.
    EXPECT_EQ(m.action.volume, 0);
    EXPECT_EQ(m.stoppage.volume, 0);
    ASSERT_EQ(m.voice.said.size(), 1u);
    EXPECT_TRUE(m.voice.said[0].purged);
    EXPECT_NE(m.voice.said[0].text.find("welcome"), std::string::npos);
    struct Case {
        const char* what;
        bool cpu;
        bool anthemStops, crowdStops;
    };
    for (const Case& c : {Case{"CPU", true, true, true}, Case{"option", false, true, false}}) {
        SCOPED_TRACE(c.what);
        // Both cases share one Media, so playing and volume are set again; otherwise the option
        // case would find the crowd already stopped at volume 0 by the CPU case.
        for (RecordingPlayer* p : {&m.action, &m.crowd, &m.anthem, &m.stoppage}) {
            p->playing = true;
            p->volume = 50;
        }
        m.media.DecisionPressed(c.cpu);
        EXPECT_EQ(!m.anthem.playing, c.anthemStops);
        EXPECT_EQ(!m.crowd.playing, c.crowdStops);
        EXPECT_EQ(m.crowd.volume == 0, c.crowdStops);
        // The action player has no column of its own in the table: it shares the crowd's
        // expectation, stopping for "CPU" and playing on for an option.
        EXPECT_EQ(!m.action.playing, c.crowdStops);  // no goal song is counted out
    }
}

TEST(GameMedia, WithoutASpeechEngineOrSoundsTheGameStaysSilent) {
    Lineups l;
    core::SetupRecord setup;
    setup.NarratorOn = 1;
    setup.NarratorLineups = 1;
    setup.SoundOn = 1;
    setup.CrowdVolume = 40;
    core::ProgramSoundsRecord table;
    core::SetDefaultSoundNames(table);
    core::NarratorTranslations translations;
    // No players and no voice are given, while the settings above have sound, crowd and narrator
    // on. The calls therefore are not turned away by a switched-off setting and must cope with the
    // empty slots themselves. Apart from the result of ScreenActivated, the test passes by getting
    // to its end without a crash.
    gamescreen::GameMedia media({}, nullptr, {setup, table, l.league, translations, "/sounds"});
    l.game->flow.PlaySituation = engine::Word::FaceoffCenter1;
    media.SpeakStartingLineups(*l.game, true);
    media.DecisionPressed(true);
    EXPECT_TRUE(media.ScreenActivated(*l.game));
    gamescreen::PresentedLine line;
    line.soundCode = 1;
    line.speech = "nobody hears this";
    gamescreen::PlayPresentation play;
    play.stoppageFollows = true;
    media.ShowLine(*l.game, line, play, true);
    media.EndPlay(*l.game, play, true);
    media.ScreenClosed();
}

}  // namespace

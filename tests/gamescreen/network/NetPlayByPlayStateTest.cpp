// From the host's game into the play-by-play message and out into the client's game: each value
// the host's presenter reads for the headline, the period recap, the spotlights and the rink
// arrives in the same field of the client's game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game/Game.h"
#include "gamescreen/network/NetGameState.h"
#include "gamescreen/network/NetPayloads.h"
#include "gamescreen/presenter/PlayPresentation.h"

namespace gamescreen {
namespace {

using engine::Word;

// The host's play through its record image into the client's game.
void sendPlay(const engine::Game& host, engine::Game& client) {
    std::string error;
    const auto bytes = EncodePlayByPlay(FillPlayByPlay(host), error);
    ASSERT_TRUE(bytes) << error;
    const auto back = DecodePlayByPlay(*bytes, error);
    ASSERT_TRUE(back) << error;
    ApplyPlayByPlay(client, *back);
}

TEST(NetPlayByPlayState, TheSituationThePlayLeftTravelsInItsOwnSlot) {
    auto hp = std::make_unique<engine::Game>();
    hp->flow.PlaySituation = Word::FaceoffCenter1;
    const PlayByPlayPayload sent = FillPlayByPlay(*hp);
    EXPECT_EQ(sent.NextSituation, "FACEOFF-CENTER-1");
    std::string error;
    const auto bytes = EncodePlayByPlay(sent, error);
    ASSERT_TRUE(bytes) << error;
    const auto back = DecodePlayByPlay(*bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->NextSituation, "FACEOFF-CENTER-1");
    EXPECT_EQ(back->PlaySituation, "FACEOFF-CENTER-1");
}

// Each line's ticker icon travels as the host's panel shows it: its tooltip and the line it
// marks; a line without an icon or event letter sends neither, and a shootout's lines no icons.
TEST(NetPlayByPlayState, TheTickerTooltipsAndTextsAreTheHostPanelsIcons) {
    auto hp = std::make_unique<engine::Game>();
    engine::Game& h = *hp;
    h.flow.PlaySituation = Word::OffenseZone;
    h.pbp.PbpLineCount = 5;
    const std::string lines[] = {"",
                                 "  Faceoff won by <b>N\xF8rd</b>",
                                 " Penalty to Zo\xEB O'Brien, \"Jr\"",
                                 "  He shoots & scores!",
                                 "  Nothing here",
                                 "  Hit by \xC5ldervoss"};
    for (int n = 1; n <= 5; ++n) h.pbp.PbpLines[static_cast<std::size_t>(n)] = lines[n];
    h.pbp.PbpLineTickers[2] = 1;    // penalty
    h.pbp.PbpLineTickers[3] = 99;   // goal
    h.pbp.PbpLineTickers[4] = 3;    // a zone entry has no icon
    h.pbp.PbpLineTickers[1] = 103;  // a shot of 16 to 26 per cent
    h.pbp.PbpLineEvents[5] = 'H';   // a hit: an event letter, no icon
    PlayByPlayPayload sent = FillPlayByPlay(h);
    EXPECT_EQ(sent.PbpLineTickerTips[1], " Shooting%: 16 to 26 ");
    EXPECT_EQ(sent.PbpLineTickerTips[2], " Penalty ");
    EXPECT_EQ(sent.PbpLineTickerTips[3], " Goal! ");
    EXPECT_EQ(sent.PbpLineTickerTips[4], "");
    EXPECT_EQ(sent.PbpLineTickerTips[5], "");
    EXPECT_EQ(sent.PbpLineTickerTexts[2], lines[2]);
    EXPECT_EQ(sent.PbpLineTickerTexts[3], lines[3]);
    EXPECT_EQ(sent.PbpLineTickerTexts[4], "");
    EXPECT_EQ(sent.PbpLineTickerTexts[5], lines[5]);
    std::string error;
    const auto bytes = EncodePlayByPlay(sent, error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(PlayByPlayTailOffset(sent), 13676u + 21 + 9 + 7);
    const auto back = DecodePlayByPlay(*bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->PbpLineTickerTips[3], "Goal!");
    EXPECT_EQ(back->PbpLineTickerTexts[2], "Penalty to Zo\xEB O'Brien, \"Jr\"");

    h.flow.PlaySituation = Word::Shootout;
    sent = FillPlayByPlay(h);
    EXPECT_EQ(sent.PbpLineTickerTips[3], "");
    EXPECT_EQ(sent.PbpLineTickerTexts[3], "");
    EXPECT_EQ(sent.PbpLineTickerTexts[5], lines[5]);
}

TEST(NetPlayByPlayState, HowThePlayBeganTheRecapAndThePlaysMarksReachTheClientsOwnFields) {
    auto hp = std::make_unique<engine::Game>();
    auto cp = std::make_unique<engine::Game>();
    engine::Game& h = *hp;
    engine::Game& c = *cp;
    h.resolution.OpeningActingSlot = 23;
    h.driver.OpeningPuckSide = 2;
    h.driver.OpeningOtherSide = 1;
    h.driver.ShownPlayPotential = 4.75;
    h.resolution.StrengthSuffix = " - Shorthanded";
    h.resolution.StartSituation = Word::NeutralZone;
    h.flow.LastPlayCall = Word::Aggressive;
    h.flow.PlayCall = Word::Empty;  // the period's end cleared the coming call
    h.clock.PeriodSecondsLeft = 42;
    h.clock.ClockTenths = 7;
    h.participants.KeyEventSpeech = "<b>Zo\xEB O'Brien, \"Jr\"</b> replaces the goalie. ";
    h.announce.StoppageSpeechText = "Timeout & Nord\xE9.";
    h.narration.SpokenScoreSummary = "After two: \xC5ldervoss 3, Nord 2";
    h.narration.StickBrokeThisPlay = true;
    h.narration.PostWhistleScrum = true;
    h.narration.Turnover = engine::TurnoverKind::HitTakeaway;
    h.participants.TakeawayPosition = 5;
    h.box.DelayedPenaltyState = 1;
    h.box.PenaltyEventKind = 2;
    h.marks.PenalizedOnIce[2][4] = 1;
    h.endStage.TeamScoringChances = {0, 8, 3};
    h.marks.ShotsByPeriod[1][2] = 14;
    h.resolution.PeriodBlockedShots[2][3] = 6;
    h.specialTeams.PowerPlayOpportunitiesByPeriod[2 * 21 + 1] = 4;
    h.endStage.TeamPowerPlayGoalsByPeriod[1][10] = 2;
    h.endStage.ScoringChancesByPeriod[1 * 21 + 4] = 9;
    // The client's decision point before the play was a faceoff: the headline says so, though
    // the message names the zone the puck went to.
    c.flow.PlaySituation = Word::FaceoffCenter1;
    // The recap's tables in the message's own fields, side by side and period by period.
    const PlayByPlayPayload sent = FillPlayByPlay(h);
    EXPECT_EQ(sent.PeriodShots[1][2], 14);
    EXPECT_EQ(sent.PeriodBlockedShots[2][3], 6);
    EXPECT_EQ(sent.PeriodPowerPlays[2][1], 4);
    EXPECT_EQ(sent.PeriodPowerPlayGoals[1][10], 2);
    EXPECT_EQ(sent.PeriodScoringChances[1][4], 9);
    EXPECT_EQ(sent.PeriodPowerPlays[1][1] + sent.PeriodScoringChances[2][4], 0);
    sendPlay(h, c);
    EXPECT_EQ(c.resolution.OpeningActingSlot, 23);
    EXPECT_EQ(c.driver.OpeningPuckSide, 2);
    EXPECT_EQ(c.driver.OpeningOtherSide, 1);
    EXPECT_EQ(c.driver.ShownPlayPotential, 4.75);
    EXPECT_EQ(c.resolution.StrengthSuffix, " - Shorthanded");
    EXPECT_EQ(c.resolution.StartSituation, Word::NeutralZone);
    EXPECT_EQ(c.flow.CallSituation, Word::Faceoff);
    EXPECT_EQ(c.flow.LastPlayCall, Word::Aggressive);
    EXPECT_EQ(c.clock.ClockTenths, 7);
    EXPECT_EQ(c.participants.KeyEventSpeech + c.announce.StoppageSpeechText,
              h.participants.KeyEventSpeech + h.announce.StoppageSpeechText);
    EXPECT_EQ(c.narration.SpokenScoreSummary, h.narration.SpokenScoreSummary);
    EXPECT_TRUE(c.narration.StickBrokeThisPlay);
    EXPECT_TRUE(c.narration.PostWhistleScrum);
    EXPECT_EQ(c.narration.Turnover, engine::TurnoverKind::HitTakeaway);  // cut to 10 and known again
    EXPECT_EQ(c.participants.TakeawayPosition, 5);
    EXPECT_EQ(c.box.DelayedPenaltyState, 1);
    EXPECT_EQ(c.box.PenaltyEventKind, 2);
    EXPECT_EQ(c.marks.PenalizedOnIce, h.marks.PenalizedOnIce);
    EXPECT_EQ(c.endStage.TeamScoringChances, h.endStage.TeamScoringChances);
    EXPECT_EQ(c.marks.ShotsByPeriod[1][2], 14);
    EXPECT_EQ(c.resolution.PeriodBlockedShots[2][3], 6);
    EXPECT_EQ(c.specialTeams.PowerPlayOpportunitiesByPeriod[2 * 21 + 1], 4);
    EXPECT_EQ(c.endStage.TeamPowerPlayGoalsByPeriod[1][10], 2);
    EXPECT_EQ(c.endStage.ScoringChancesByPeriod[1 * 21 + 4], 9);

    // The next play, from a decision point in the zone: headed by its own situation. Each
    // turnover kind comes back as itself.
    c.flow.PlaySituation = Word::NeutralZone;
    for (const engine::TurnoverKind kind : {engine::TurnoverKind::None, engine::TurnoverKind::Lost,
                                            engine::TurnoverKind::Giveaway, engine::TurnoverKind::Takeaway}) {
        h.narration.Turnover = kind;
        sendPlay(h, c);
        EXPECT_EQ(c.narration.Turnover, kind) << static_cast<int>(kind);
    }
    EXPECT_EQ(c.flow.CallSituation, Word::NeutralZone);
    h.clock.PeriodSecondsLeft = 754;  // over a minute: no tenths shown
    sendPlay(h, c);
    EXPECT_EQ(c.clock.ClockTenths, 0);
}

// Each line's spoken words (cut at the field's 50) and whether it is the minute's warning or a
// period's end, and the play's own values the client's presenter reads; a later play without
// them leaves none of the earlier play's behind.
TEST(NetPlayByPlayState, TheLinesWordsAndClockMarksAndThePlaysLeftoversReachTheClient) {
    auto hp = std::make_unique<engine::Game>();
    auto cp = std::make_unique<engine::Game>();
    engine::Game& h = *hp;
    engine::Game& c = *cp;
    h.pbp.PbpLineCount = 3;
    const std::string longWords =
        "<b>Zo\xEB O'Brien, \"Jr\"</b> & \xC5ldervoss, N\xF8rd: a timeout is called now";
    h.pbp.PbpSpeechLines[1] = longWords;
    h.pbp.PbpSpeechLines[2] = " one minute remaining in the first period , ";
    h.pbp.PbpClockNoteFlags[2] = h.pbp.PbpMinuteWarnings[2] = 1;
    h.pbp.PbpClockNoteFlags[3] = 1;  // the period's end
    h.box.PenaltySides = {0, 1, 2};
    h.Sides.GameKind = "P";
    h.narration.IcingVideoLine = 3;
    h.narration.SaveOutcome = Word::GoaliePass;
    h.narration.PuckOutOfPlay = true;
    h.endStage.SaveOutOfPlay = true;
    const PlayByPlayPayload sent = FillPlayByPlay(h);
    EXPECT_EQ(sent.PbpLineMinuteWarnings[2] + sent.PbpLinePeriodEnds[3], 2);
    EXPECT_EQ(sent.PbpLineMinuteWarnings[3] + sent.PbpLinePeriodEnds[2], 0);
    c.pbp.PbpClockNoteFlags[1] = c.pbp.PbpMinuteWarnings[1] = 1;  // left by an earlier play
    sendPlay(h, c);
    EXPECT_EQ(c.pbp.PbpSpeechLines[1], longWords.substr(0, 50));
    EXPECT_EQ(c.pbp.PbpSpeechLines[2], "one minute remaining in the first period ,");
    EXPECT_EQ(c.pbp.PbpClockNoteFlags, h.pbp.PbpClockNoteFlags);
    EXPECT_EQ(c.pbp.PbpMinuteWarnings, h.pbp.PbpMinuteWarnings);
    EXPECT_EQ(c.box.PenaltySides, h.box.PenaltySides);
    EXPECT_EQ(c.Sides.GameKind, "P");
    EXPECT_EQ(c.narration.IcingVideoLine, 3);
    EXPECT_EQ(c.narration.SaveOutcome, Word::GoaliePass);
    EXPECT_TRUE(c.narration.PuckOutOfPlay);
    EXPECT_TRUE(c.endStage.SaveOutOfPlay);

    auto quiet = std::make_unique<engine::Game>();
    quiet->Sides.GameKind = "P";
    quiet->pbp.PbpLineCount = 3;
    sendPlay(*quiet, c);
    EXPECT_EQ(c.pbp.PbpSpeechLines[1], "");
    EXPECT_EQ(c.pbp.PbpClockNoteFlags[2] + c.pbp.PbpClockNoteFlags[3] + c.pbp.PbpMinuteWarnings[2], 0);
    EXPECT_EQ(c.box.PenaltySides, (core::PerSide<int>{}));
    EXPECT_EQ(c.narration.IcingVideoLine, 0);
    EXPECT_EQ(c.narration.SaveOutcome, Word::Empty);
    EXPECT_FALSE(c.narration.PuckOutOfPlay || c.endStage.SaveOutOfPlay);
}

// The upright rink marks who had no stick as the play began: the host's own, which need not be
// whom the play before left without (a stick handed back between plays).
TEST(NetPlayByPlayState, WhoHadNoStickAsThePlayBeganIsWhomThePlayBeforeLeftWithout) {
    auto hp = std::make_unique<engine::Game>();
    auto cp = std::make_unique<engine::Game>();
    engine::Game& h = *hp;
    engine::Game& c = *cp;
    h.marks.NoStick[1][7] = 1;  // broke in the first play
    sendPlay(h, c);
    EXPECT_EQ(c.marks.NoStick[1][7], 1);
    EXPECT_EQ(c.marks.NoStickAtPlayStart[1][7], 0);
    h.marks.NoStickAtPlayStart = h.marks.NoStick;  // the second play begins
    h.marks.NoStick[2][3] = 1;
    sendPlay(h, c);
    EXPECT_EQ(c.marks.NoStickAtPlayStart, h.marks.NoStickAtPlayStart);
    EXPECT_EQ(c.marks.NoStick, h.marks.NoStick);
    // The third play begins with side 1's player given a stick back and breaks none.
    h.marks.NoStick[1][7] = 0;
    h.marks.NoStickAtPlayStart = h.marks.NoStick;
    sendPlay(h, c);
    EXPECT_EQ(c.marks.NoStickAtPlayStart[1][7], 0);
    EXPECT_EQ(c.marks.NoStickAtPlayStart[2][3], 1);
}

// An arena's stoppage in the host's play: the client presents the play's lines with the host's
// dark rink, flickering board, stuck horn or booing crowd, and at the host's pace.
TEST(NetPlayByPlayState, TheClientPresentsTheArenasStoppageAtTheHostsLinesAndPace) {
    struct Case {
        const char* kind;
        int lights, board, horn, fan;
    };
    for (const Case c : {Case{"lights", 1, 0, 0, 0}, Case{"scoreboard", 0, 1, 0, 0}, Case{"horn", 1, 0, 1, 0},
                         Case{"fan", 1, 0, 0, 1}}) {
        SCOPED_TRACE(c.kind);
        auto hp = std::make_unique<engine::Game>();
        auto cp = std::make_unique<engine::Game>();
        engine::Game& h = *hp;
        h.flow.PlaySituation = Word::NeutralZone;
        h.pbp.PbpLineCount = 7;
        for (int n = 1; n <= 7; ++n)
            h.pbp.PbpLines[static_cast<std::size_t>(n)] = "  Line " + std::to_string(n);
        h.stoppage.DelayLightsOut = c.lights;
        h.stoppage.DelayScoreboardOut = c.board;
        h.stoppage.DelayHornStuck = c.horn;
        h.stoppage.DelayFanOnIce = c.fan;
        h.stoppage.DelayLightsLine = 3;
        h.stoppage.DelayScoreboardLine = 2;
        sendPlay(h, *cp);
        const core::League league;
        const PresentationSettings settings = PresentationSettingsOf(nullptr);
        const PlayPresentation host = PresentPlay(h, league, settings, 0, 20);
        const PlayPresentation client = PresentPlay(*cp, league, settings, 0, 20);
        ASSERT_EQ(client.lines.size(), host.lines.size());
        int marked = 0;
        for (std::size_t i = 0; i < host.lines.size(); ++i) {
            const PresentedLine& a = host.lines[i];
            const PresentedLine& b = client.lines[i];
            EXPECT_EQ(b.lightsOut, a.lightsOut) << "line " << a.line;
            EXPECT_EQ(b.scoreboardFlicker, a.scoreboardFlicker) << "line " << a.line;
            EXPECT_EQ(b.arenaSound, a.arenaSound) << "line " << a.line;
            EXPECT_EQ(b.arenaPlayer, a.arenaPlayer) << "line " << a.line;
            EXPECT_EQ(b.pauseMs, a.pauseMs) << "line " << a.line;
            marked += a.lightsOut || a.scoreboardFlicker || !a.arenaSound.empty();
        }
        EXPECT_GT(marked, 0) << "the host's play shows no stoppage";
    }
}

}  // namespace
}  // namespace gamescreen

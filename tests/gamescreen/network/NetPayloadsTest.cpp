// The record images of the larger network messages: golden bytes at the documented offsets,
// the receiving side's range checks, and the variable middle of the play-by-play record.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "gamescreen/network/NetPayloads.h"
#include "platform/Bytes.h"

namespace gamescreen {
namespace {

std::string textAt(const platform::Bytes& b, std::size_t off, std::size_t n) {
    return std::string(b.begin() + static_cast<long>(off), b.begin() + static_cast<long>(off + n));
}

GameDataPayload sampleGameData() {
    GameDataPayload p;
    p.SideTeam = {0, 12, 201};
    p.NetClientSide = 1;
    p.NetHostSide = 2;
    p.GameMonth = 3;
    p.CalendarMonth = 11;
    p.GameDay = 17;
    p.GameYear = 1994;
    p.DecidingSide = 2;
    p.PlaySituation = "FACEOFF-CENTER-1";
    p.OnIceSlots[1] = {0, 4, 2, 7, 11, 12, 30};
    p.OnIceSlots[2] = {0, 5, 3, 8, 14, 15, 31};
    p.OffenseSide = 1;
    p.LineMembership[1][1][4] = 1;   // unit 1, side 1, slot 4
    p.LineMembership[2][2][50] = 3;  // unit 2, side 2, slot 50
    p.ShiftStamina[2][1] = 0x01020304;
    p.PlayerEnergy[1][2] = -3;
    return p;
}

TEST(NetGameData, GoldenBytesAtTheDocumentedOffsets) {
    std::string error;
    const auto bytes = EncodeGameData(sampleGameData(), error);
    ASSERT_TRUE(bytes) << error;
    ASSERT_EQ(bytes->size(), 13000u);
    EXPECT_EQ((*bytes)[0], 12);
    EXPECT_EQ((*bytes)[1], 201);
    EXPECT_EQ((*bytes)[2], 1);  // the client's side
    EXPECT_EQ((*bytes)[3], 2);
    EXPECT_EQ((*bytes)[7], 1994 & 0xff);
    EXPECT_EQ((*bytes)[8], 1994 >> 8);
    EXPECT_EQ(textAt(*bytes, 10, 20), "FACEOFF-CENTER-1    ");
    // On-ice slots at side x 7 + position: side 1 at 464..469, side 2 at 471..476; the rest zero.
    EXPECT_EQ((*bytes)[456], 0);
    EXPECT_EQ((*bytes)[463], 0);
    EXPECT_EQ((*bytes)[464], 4);
    EXPECT_EQ((*bytes)[469], 30);
    EXPECT_EQ((*bytes)[470], 0);
    EXPECT_EQ((*bytes)[471], 5);
    EXPECT_EQ((*bytes)[476], 31);
    // Line membership at 878 + (unit - 1) x 100 + (side - 1) x 50 + slot - 1.
    EXPECT_EQ((*bytes)[878 + 3], 1);
    EXPECT_EQ((*bytes)[878 + 100 + 50 + 49], 3);
    EXPECT_EQ((*bytes)[878], 0);
    // Side 2 slot 1's stamina: the 51st Long from 35.
    EXPECT_EQ(platform::getI32(bytes->data(), 35 + 4 * 50), 0x01020304);
    EXPECT_EQ(platform::getI16(bytes->data(), 478 + 2), -3);
    for (std::size_t off = 435; off < 454; ++off) EXPECT_EQ((*bytes)[off], 0) << off;
    for (std::size_t off = 6878; off < 13000; ++off) ASSERT_EQ((*bytes)[off], 0) << off;

    const auto back = DecodeGameData(*bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->SideTeam[2], 201);
    EXPECT_EQ(back->OnIceSlots[2][6], 31);
    EXPECT_EQ(back->LineMembership[2][2][50], 3);
    EXPECT_EQ(back->PlaySituation, "FACEOFF-CENTER-1");
    EXPECT_EQ(back->GameYear, 1994);
}

TEST(NetGameData, ATeamAbove255RefusesTheStart) {
    GameDataPayload p = sampleGameData();
    p.SideTeam[2] = 256;
    std::string error;
    EXPECT_FALSE(EncodeGameData(p, error));
    EXPECT_NE(error.find("256"), std::string::npos);
}

TEST(NetGameData, ReceivedValuesOutOfRangeRefuseTheWholeMessage) {
    std::string error;
    const platform::Bytes good = *EncodeGameData(sampleGameData(), error);
    const struct {
        std::size_t offset;
        std::uint8_t value;
        const char* what;
    } cases[] = {
        {0, 0, "team 0"},           {2, 3, "client side 3"},
        {3, 1, "both on one side"}, {464, 51, "on-ice slot 51"},
        {477, 0, "offence side 0"},
    };
    for (const auto& c : cases) {
        platform::Bytes bad = good;
        bad[c.offset] = c.value;
        EXPECT_FALSE(DecodeGameData(bad, error)) << c.what;
    }
}

TEST(NetPlayCall, GoldenBytesAndCutTexts) {
    PlayCallPayload p;
    p.Call = NetWordCall(engine::Word::Shoot);
    p.PlayCall = std::string(35, 'P');  // longer than its 30 characters
    p.ActingSlot = 9;
    p.PlayCallListChoice = 2;
    p.OutOfLineupFlags[50] = 1;
    p.OnIceSlots = {0, 1, 2, 3, 4, 5, 6};
    p.LineForwards[30][3] = 44;
    p.LineDefence[30][2] = 45;
    p.ExtraAttacker = 1;
    p.PlayPotential = 6.25;
    p.SideTactics = {1, 2, 3, 4, 5, 6, 7, 8};
    p.LineChangeMarker = std::string(45, 'L');
    p.ChosenCallText = "Shoot";
    p.ShadowOffense[5] = 17;
    p.ShadowDefense[1] = 18;
    p.CommandChoice = 3;
    p.AutoLinesSecond = 1;
    p.ThreeOnThreeUnit = 2;
    const platform::Bytes b = EncodePlayCall(p);
    ASSERT_EQ(b.size(), 5000u);
    EXPECT_EQ(textAt(b, 0, 30), "SHOOT" + std::string(25, ' '));
    EXPECT_EQ(textAt(b, 30, 30), std::string(30, 'P'));
    EXPECT_EQ(b[60], 9);
    EXPECT_EQ(b[61], 2);
    EXPECT_EQ(b[111], 1);
    EXPECT_EQ(b[112], 1);
    EXPECT_EQ(b[117], 6);
    EXPECT_EQ(b[118 + 29 * 3 + 2], 44);
    EXPECT_EQ(b[208 + 29 * 2 + 1], 45);
    EXPECT_EQ(b[268], 1);
    EXPECT_DOUBLE_EQ(platform::getF64(b.data(), 269), 6.25);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(static_cast<std::size_t>(b[278 + i]), i + 1);
    EXPECT_EQ(textAt(b, 287, 40), std::string(40, 'L'));
    EXPECT_EQ(textAt(b, 327, 20), "Shoot" + std::string(15, ' '));
    EXPECT_EQ(b[351], 17);
    EXPECT_EQ(b[352], 18);
    EXPECT_EQ(b[357], 3);
    EXPECT_EQ(b[358], 1);
    EXPECT_EQ(b[359], 2);
    for (std::size_t off = 360; off < 5000; ++off) ASSERT_EQ(b[off], 0);

    std::string error;
    const auto back = DecodePlayCall(b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Call, NetWordCall(engine::Word::Shoot));
    EXPECT_EQ(back->LineChangeMarker, std::string(40, 'L'));
    EXPECT_EQ(back->LineForwards[30][3], 44);
    EXPECT_EQ(back->PlayCall, std::string(30, 'P'));

    for (std::size_t off : {std::size_t{60}, std::size_t{115}, std::size_t{118 + 40}, std::size_t{350}}) {
        platform::Bytes bad = b;
        bad[off] = 51;
        EXPECT_FALSE(DecodePlayCall(bad, error)) << off;
    }
}

// The call travels as its text in the message's first 30 characters and is read once as the
// message arrives: the host's own "CPU", the teammate's pick, a game word, or a text that is none.
TEST(NetPlayCall, TheCallIsReadOnceFromItsText) {
    const struct {
        const char* text;
        NetCall call;
    } cases[] = {{"CPU", kNetCpuCall},
                 {"PlayCallListDoubleClickCalled", kNetTeammatePickCall},
                 {"PENETRATE", NetWordCall(engine::Word::Penetrate)},
                 {"TIME", NetWordCall(engine::Word::TimeoutCall)},
                 {"NOTHING", NetWordCall(engine::Word::Empty)}};
    std::string error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NetCallOf(c.text), c.call);
        PlayCallPayload p;
        p.Call = c.call;
        const platform::Bytes b = EncodePlayCall(p);
        const std::string sent(b.begin(), b.begin() + 30);
        if (c.call.word != engine::Word::Empty || c.call.kind != NetCall::Kind::Word) {
            EXPECT_EQ(sent.substr(0, std::string(c.text).size()), c.text);
        }
        const auto back = DecodePlayCall(b, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->Call, c.call);
    }
}

TEST(NetPlayBox, AGateOtherThan99IsReadAndTheListItemsKeepTheirWidth) {
    PlayBoxPayload p;
    p.PlaySituation = "OFFENSE-ZONE";
    p.PenaltyReleaseFlags[52 + 3] = 1;
    p.ServingOnly[104 + 50] = 1;
    p.StaminaTable[52 + 1] = 88;
    p.PlayCallCount = 3;
    p.PlayCallTexts[1] = "Pass";
    p.PlayCallTexts[3] = "Shoot";
    platform::Bytes b = EncodePlayBox(p);
    ASSERT_EQ(b.size(), 15300u);
    EXPECT_EQ(b[3112], 99);
    EXPECT_EQ(b[3113 + 55], 1);
    EXPECT_EQ(b[3425 + 53], 88);
    std::string error;
    auto back = DecodePlayBox(b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Gate, 99);
    EXPECT_EQ(back->PlayCallTexts[1], "Pass" + std::string(56, ' '));
    EXPECT_EQ(back->PlayCallTexts[3].size(), 60u);
    b[3112] = 98;
    back = DecodePlayBox(b, error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Gate, 98);

    b[2430] = 7;
    EXPECT_FALSE(DecodePlayBox(b, error)) << "seven play-call items";
    b[2430] = 3;
    b[1528] = 51;
    EXPECT_FALSE(DecodePlayBox(b, error)) << "on-ice slot 51";
}

// The zone's and the shooter's buttons travel in the play box's spare bytes behind a mark of their
// own, each on or off, with the shot's chance and the shooter's band; a message without the mark
// leaves every button on and no figure.
TEST(NetPlayBox, TheDecisionsButtonsTravelBehindTheirMark) {
    struct Case {
        int clear, pass, shoot, retreat, shooterPass, percent, band;
    } cases[] = {
        {1, 0, 1, 0, 1, 35, 2}, {0, 1, 0, 1, 0, -1, -1}, {1, 1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 100, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        PlayBoxPayload p;
        p.ClearAllowed = c.clear;
        p.PassAllowed = c.pass;
        p.ShootAllowed = c.shoot;
        p.RetreatAllowed = c.retreat;
        p.ShooterPassAllowed = c.shooterPass;
        p.ShotPreviewPercent = c.percent;
        p.ShotBand = c.band;
        platform::Bytes b = EncodePlayBox(p);
        ASSERT_EQ(b.size(), 15300u);
        EXPECT_EQ(b[1062], 99);
        EXPECT_EQ(b[1063], c.clear ? 255 : 0);
        EXPECT_EQ(b[1064], c.pass ? 255 : 0);
        EXPECT_EQ(b[1068], c.percent < 0 ? 255 : c.percent);
        std::string error;
        auto back = DecodePlayBox(b, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(
            std::vector<int>({back->ClearAllowed, back->PassAllowed, back->ShootAllowed, back->RetreatAllowed,
                              back->ShooterPassAllowed, back->ShotPreviewPercent, back->ShotBand}),
            std::vector<int>({c.clear, c.pass, c.shoot, c.retreat, c.shooterPass, c.percent, c.band}));
        // The forecheckers and the unit ratings before them are untouched.
        EXPECT_EQ(back->Forecheckers, p.Forecheckers);
        b[1062] = 0;
        back = DecodePlayBox(b, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(
            std::vector<int>({back->ClearAllowed, back->PassAllowed, back->ShootAllowed, back->RetreatAllowed,
                              back->ShooterPassAllowed, back->ShotPreviewPercent, back->ShotBand}),
            std::vector<int>({1, 1, 1, 1, 1, -1, -1}));
    }
}

TEST(NetUpdate, SummariesStatsAndTheScoreboardIndexCheck) {
    UpdatePayload p;
    p.GameOver = true;
    p.CurrentPeriod = 3;
    p.SideScores = {0, 2, 5};
    p.Stats[2][7].Goals = 2;
    p.Stats[2][7].Saves = 31;
    p.Stats[1][50].IceSeconds = 1234;
    p.ScoringSummaryCount = 55;  // the engine keeps more than the message carries
    for (int i = 1; i <= 50; ++i) p.ScoringSummaryLines[i] = "goal " + std::to_string(i);
    p.ScoreboardIndex = 600;
    p.StarSide = {0, 2, 1, 0};
    p.StarSlot = {0, 7, 50, 0};
    const platform::Bytes b = EncodeUpdate(p);
    ASSERT_EQ(b.size(), 22000u);
    EXPECT_EQ(b[0], 'Y');
    EXPECT_EQ(b[8028], 50);
    EXPECT_EQ(b[1804 + 58 * (50 + 6) + 2], 2);
    EXPECT_EQ(platform::getI16(b.data(), 1804 + 58 * (50 + 6) + 54), 31);
    EXPECT_EQ(platform::getI32(b.data(), 1804 + 58 * 49 + 9), 1234);
    std::string error;
    const auto back = DecodeUpdate(b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Stats[2][7], p.Stats[2][7]);
    EXPECT_EQ(back->ScoringSummaryLines[50], "goal 50" + std::string(73, ' '));
    EXPECT_EQ(back->SideScores[2], 5);

    // The side totals of the team panel and the box score, each at its own byte.
    UpdatePayload t;
    t.SidePenaltyMinutes[2] = 11;
    t.SideShotsOnGoal[2] = 42;
    t.SideFaceoffsWon[2] = 33;
    t.SideHits[1] = 21;
    t.PowerPlayChances[1] = 4;
    t.PowerPlayGoals[2] = 3;
    t.SideBlocks[2] = 6;
    t.SideMissedNet[1] = 7;
    t.GameInjuries[2][1] = 99;
    t.GameInjuries[1][50] = 2;
    t.Minors[1][3] = 5;
    t.Majors[1][3] = 6;
    t.Misconducts[2][4] = 1;
    const platform::Bytes tb = EncodeUpdate(t);
    const std::vector<std::pair<std::size_t, int>> cells = {
        {15031, 11}, {15033, 42}, {15035, 33}, {15036, 21}, {15038, 4}, {15041, 3}, {15047, 6},
        {15048, 7},  {18284, 99}, {18283, 2},  {7606, 5},   {7706, 6},  {7857, 1}};
    // Nothing else is written from the side totals on.
    int nonZero = 0;
    for (std::size_t i = 15030; i < 18393; ++i) nonZero += tb[i] != 0 ? 1 : 0;
    EXPECT_EQ(nonZero, 10);
    for (const auto& [at, v] : cells) EXPECT_EQ(tb[at], v) << at;
    const auto tback = DecodeUpdate(tb, error);
    ASSERT_TRUE(tback) << error;
    EXPECT_EQ(tback->SideShotsOnGoal, t.SideShotsOnGoal);
    EXPECT_EQ(tback->SideFaceoffsWon, t.SideFaceoffsWon);
    EXPECT_EQ(tback->SideHits, t.SideHits);
    EXPECT_EQ(tback->PowerPlayGoals, t.PowerPlayGoals);
    EXPECT_EQ(tback->SideBlocks, t.SideBlocks);
    EXPECT_EQ(tback->SideMissedNet, t.SideMissedNet);
    EXPECT_EQ(tback->GameInjuries, t.GameInjuries);

    platform::Bytes bad = b;
    platform::putI16(bad.data(), 7956, 601);
    EXPECT_FALSE(DecodeUpdate(bad, error));
    bad = b;
    bad[15093] = 51;
    EXPECT_FALSE(DecodeUpdate(bad, error));
    bad = b;
    bad[15090] = 3;  // a star of no side
    EXPECT_FALSE(DecodeUpdate(bad, error));
}

TEST(NetPlayByPlay, TheTailStartsAt13676PlusTheTooltipCharacters) {
    PlayByPlayPayload p;
    p.LineCount = 2;
    p.PbpLines[1] = "  Faceoff won";
    p.PlayResult = "SHOT";
    std::string error;
    auto b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(PlayByPlayTailOffset(p), 13676u);
    EXPECT_EQ(textAt(*b, 13676 + 10241, 20), "SHOT" + std::string(16, ' '));
    for (std::size_t off = 13574; off < 13676; ++off) EXPECT_EQ((*b)[off], 0) << off;

    p.PbpLineTickerTips[2] = "Hit by 17";  // V = 9
    p.GoaliePenaltySide = 2;
    p.GoaliePenaltySlot = 14;
    p.ReplayOnIceSlots[1][1] = 7;
    p.ReplayOnIceSlots[2][6] = 31;
    b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b);
    EXPECT_EQ(PlayByPlayTailOffset(p), 13685u);
    EXPECT_EQ(platform::getI16(b->data(), 13574 + 2 + 2), 9);
    EXPECT_EQ(textAt(*b, 13685 + 10241, 4), "SHOT");
    EXPECT_EQ((*b)[13685 + 11], 2);
    EXPECT_EQ((*b)[13685 + 12], 14);
    EXPECT_EQ((*b)[13685 + 10262 + 7 + 1], 7);
    EXPECT_EQ((*b)[13685 + 10262 + 14 + 6], 31);
    const auto back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->PbpLines[1], "  Faceoff won");
    EXPECT_EQ(back->PbpLineTickerTips[2], "Hit by 17");
    EXPECT_EQ(back->PlayResult, "SHOT");
    EXPECT_EQ(std::make_pair(back->GoaliePenaltySide, back->GoaliePenaltySlot), std::make_pair(2, 14));
    EXPECT_EQ(back->ReplayOnIceSlots, p.ReplayOnIceSlots);
    // A goalie penalty of a third side, or a skater past the roster, refuses the message.
    platform::Bytes bad = *b;
    bad[13685 + 11] = 3;
    EXPECT_FALSE(DecodePlayByPlay(bad, error));
    bad = *b;
    bad[13685 + 12] = 51;
    EXPECT_FALSE(DecodePlayByPlay(bad, error));
}

// The shot-video tables: line n of each at its base + n (wider fields + width x n), entry 0 never
// written, line 50's last byte just before the play's outcome marks; the play's start behind the
// tooltips, which move it. Line 1 and line 50 carry different values, so a wrong stride or a
// swapped table shows; a rebound outcome longer than its field arrives cut.
TEST(NetPlayByPlay, TheShotTablesAndThePlaysStartStandAtTheirOffsets) {
    PlayByPlayPayload p;
    p.LineCount = 50;
    p.PbpLines[1] = "<b>Al Nord\xE9 & <i> shoots";
    p.PbpLines[50] = "Zo\xEB O'Brien, \"Jr\" scores";
    p.PbpLineTickerTips[2] = "\xC5ldervoss, N\xF8rd";  // 15 characters: the tail moves by them
    p.Shots[1] = {
        1, 754, "SAVE", 1, 0, 17, 2, 1, "SAVE", "OFFENSE-SHOOTER", "PENETRATE", "REBOUND-OFFENSE-ZONE",
        4, 1,   0,      1, 6, 0};
    p.Shots[50] = {1, 3, "GOAL", 0, 1, 50, 99, 2, "MISS", "RUSH", "SHOOT", "CROSS", 5, 5, 1, 0, 3, 1};
    p.PlayStartSituation = "OFFENSE-ZONE";
    p.PlayOffenseSide = 2;
    p.PlayDefenseSide = 1;
    p.PlayStartSkaters = {0, 4, 5};
    p.PreviousOnIceSlots[1] = {0, 1, 2, 3, 4, 5, 6};
    p.PreviousOnIceSlots[2] = {0, 41, 42, 43, 44, 45, 46};
    std::string error;
    const auto b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b) << error;
    struct Table {
        std::size_t base, width;  // a text when width > 2
        int NetShotLine::*number;
        std::string NetShotLine::*text;
    };
    const Table tables[] = {
        {8706, 1, &NetShotLine::VideoFlag, nullptr},    {8757, 2, &NetShotLine::ClockSeconds, nullptr},
        {8859, 10, nullptr, &NetShotLine::ResultText},  {9369, 1, &NetShotLine::MissFlag, nullptr},
        {9420, 1, &NetShotLine::BaseKind, nullptr},     {9471, 1, &NetShotLine::ShooterSlot, nullptr},
        {9522, 1, &NetShotLine::Kind, nullptr},         {9573, 1, &NetShotLine::Side, nullptr},
        {9624, 15, nullptr, &NetShotLine::Result},      {10389, 15, nullptr, &NetShotLine::Situation},
        {11154, 15, nullptr, &NetShotLine::Call},       {11919, 15, nullptr, &NetShotLine::MissKind},
        {12684, 1, &NetShotLine::BlockerSlot, nullptr}, {12735, 1, &NetShotLine::Spot, nullptr},
        {12786, 1, &NetShotLine::EmptyNet, nullptr},    {12837, 1, &NetShotLine::DefenseState, nullptr},
        {12888, 1, &NetShotLine::SecondSlot, nullptr},  {12939, 1, &NetShotLine::DeflectionFlag, nullptr},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.base);
        for (std::size_t off = t.base; off < t.base + t.width; ++off) EXPECT_EQ((*b)[off], 0) << "entry 0";
        for (int n : {1, 50}) {
            const NetShotLine& line = p.Shots[static_cast<std::size_t>(n)];
            const std::size_t at = t.base + t.width * static_cast<std::size_t>(n);
            if (t.text != nullptr) {
                std::string want = (line.*t.text).substr(0, t.width);
                want.resize(t.width, ' ');
                EXPECT_EQ(textAt(*b, at, t.width), want) << n;
            } else if (t.width == 2) {
                EXPECT_EQ(platform::getI16(b->data(), at), line.*t.number) << n;
            } else {
                EXPECT_EQ((*b)[at], line.*t.number) << n;
            }
        }
    }
    EXPECT_EQ((*b)[12989], 1);  // line 50's deflection flag
    EXPECT_EQ((*b)[12990], 0);
    EXPECT_EQ(textAt(*b, 553, 24), std::string(p.PbpLines[1]));
    EXPECT_EQ(textAt(*b, 7989, 30), "OFFENSE-ZONE" + std::string(18, ' '));
    EXPECT_EQ((*b)[8050], 2);
    EXPECT_EQ((*b)[13153], 4);
    EXPECT_EQ((*b)[13154], 5);
    const std::size_t tail = 13676 + 15;
    ASSERT_EQ(PlayByPlayTailOffset(p), tail);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ((*b)[tail + 13 + k], k + 1) << k;
        EXPECT_EQ((*b)[tail + 19 + k], k + 41) << k;
    }
    EXPECT_EQ((*b)[tail + 25], 0);  // the loose puck's flag, not side 2's sixth skater
    EXPECT_EQ((*b)[tail + 27], 1);

    const auto back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back) << error;
    NetShotLine cut = p.Shots[1];
    cut.MissKind = "REBOUND-OFFENSE";
    EXPECT_EQ(back->Shots[1], cut);
    EXPECT_EQ(back->Shots[50], p.Shots[50]);
    EXPECT_EQ(back->Shots[2], NetShotLine{});
    EXPECT_EQ(back->PlayStartSituation, "OFFENSE-ZONE");
    EXPECT_EQ(back->PlayOffenseSide, 2);
    EXPECT_EQ(back->PlayDefenseSide, 1);
    EXPECT_EQ(back->PlayStartSkaters, p.PlayStartSkaters);
    EXPECT_EQ(back->PreviousOnIceSlots, p.PreviousOnIceSlots);

    // A shot naming a side, a skater or a place the receiver would index past is refused.
    for (const std::pair<std::size_t, std::uint8_t>& bad :
         {std::pair<std::size_t, std::uint8_t>{9573 + 50, 3},
          {9471 + 1, 51},
          {12684 + 1, 6},
          {12888 + 50, 7},
          {tail + 13 + 4, 51},
          {tail + 27, 3},
          {13154, 7}}) {
        platform::Bytes wrong = *b;
        wrong[bad.first] = bad.second;
        EXPECT_FALSE(DecodePlayByPlay(wrong, error)) << bad.first;
    }
}

// The values the host's headline, period recap, spotlights and rink read: each at its offset,
// back as sent, and refused when the receiver would index or branch past what the host can send.
TEST(NetPlayByPlay, TheHeadlineTheRecapAndThePlaysMarksStandAtTheirOffsets) {
    PlayByPlayPayload p;
    p.LineCount = 2;
    p.PbpLineTickerTips[1] = "Zo\xEB O'Brien, \"Jr\"";  // 17 characters: the tail moves by them
    p.PlayStartActingSlot = 47;
    p.PlayStartMarks = {2, 1};
    p.PlayStartPotential = 5.66;
    p.StrengthSuffix = " - Power Play";
    p.PlayLogClockText = "59.4";
    p.PeriodEndSpeech = "After one, <b>\xC5ldervoss</b> 2 & Nord 1";
    p.StickBrokenInPlay = 1;
    p.PenalizedOnIce[1][3] = 1;
    p.PenalizedOnIce[2][6] = 1;
    p.ScrumInPlay = 1;
    p.PeriodShots[1][1] = 11;
    p.PeriodShots[2][10] = 12;
    p.PeriodBlockedShots[1][2] = 21;
    p.PeriodPowerPlays[2][3] = 31;
    p.PeriodPowerPlayGoals[1][4] = 41;
    p.PeriodScoringChances[2][5] = 51;
    p.SideScoringChances = {0, 7, 9};
    p.TurnoverKind = "HIT/TAKEAW";
    p.TakeawayPosition = 4;
    p.DelayedPenaltyPending = 2;
    p.PenaltyMode = 1;
    std::string error;
    const auto b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b) << error;
    const std::size_t tail = 13676 + 17;
    ASSERT_EQ(PlayByPlayTailOffset(p), tail);
    EXPECT_EQ((*b)[8019], 47);
    EXPECT_EQ((*b)[8020], 2);
    EXPECT_EQ((*b)[8021], 1);
    EXPECT_EQ(platform::getF64(b->data(), 8042), 5.66);
    EXPECT_EQ(textAt(*b, 8051, 30), " - Power Play" + std::string(17, ' '));
    EXPECT_EQ(textAt(*b, 8558, 30), "59.4" + std::string(26, ' '));
    EXPECT_EQ(textAt(*b, 7003, 38), p.PeriodEndSpeech);
    EXPECT_EQ((*b)[7003 + 299], ' ');
    EXPECT_EQ(textAt(*b, 6703, 300), std::string(300, ' '));  // the speech never filled
    EXPECT_EQ((*b)[8376], 1);
    EXPECT_EQ((*b)[13251 + 6 + 3], 1);
    EXPECT_EQ((*b)[13251 + 12 + 6], 1);
    EXPECT_EQ((*b)[13369], 1);
    // Side s, period p of each recap table at its base + 10s + p.
    EXPECT_EQ((*b)[13147 + 10 + 1], 11);
    EXPECT_EQ((*b)[13147 + 20 + 10], 12);
    EXPECT_EQ((*b)[13167 + 10 + 2], 21);
    EXPECT_EQ((*b)[13187 + 20 + 3], 31);
    EXPECT_EQ((*b)[13207 + 10 + 4], 41);
    EXPECT_EQ((*b)[13227 + 20 + 5], 51);
    EXPECT_EQ((*b)[8589], 7);
    EXPECT_EQ((*b)[8590], 9);
    EXPECT_EQ((*b)[tail + 8], 4);
    EXPECT_EQ((*b)[tail + 10], 2);
    EXPECT_EQ(textAt(*b, tail + 10228, 10), "HIT/TAKEAW");
    EXPECT_EQ((*b)[tail + 10238], 1);
    EXPECT_EQ((*b)[tail + 0], 0);  // reserved

    const auto back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->PlayStartActingSlot, 47);
    EXPECT_EQ(back->PlayStartMarks, p.PlayStartMarks);
    EXPECT_EQ(back->PlayStartPotential, 5.66);
    EXPECT_EQ(back->StrengthSuffix, " - Power Play");  // the headline's own blank stays
    EXPECT_EQ(back->PlayLogClockText, "59.4");
    EXPECT_EQ(back->PeriodEndSpeech, p.PeriodEndSpeech);
    EXPECT_EQ(back->StickBrokenInPlay, 1);
    EXPECT_EQ(back->PenalizedOnIce, p.PenalizedOnIce);
    EXPECT_EQ(back->ScrumInPlay, 1);
    EXPECT_EQ(back->PeriodShots, p.PeriodShots);
    EXPECT_EQ(back->PeriodBlockedShots, p.PeriodBlockedShots);
    EXPECT_EQ(back->PeriodPowerPlays, p.PeriodPowerPlays);
    EXPECT_EQ(back->PeriodPowerPlayGoals, p.PeriodPowerPlayGoals);
    EXPECT_EQ(back->PeriodScoringChances, p.PeriodScoringChances);
    EXPECT_EQ(back->SideScoringChances, p.SideScoringChances);
    EXPECT_EQ(back->TurnoverKind, "HIT/TAKEAW");
    EXPECT_EQ(back->TakeawayPosition, 4);
    EXPECT_EQ(back->DelayedPenaltyPending, 2);
    EXPECT_EQ(back->PenaltyMode, 1);

    // Outside input: an acting slot, a side, a place or a mode past what the host sends.
    for (const std::pair<std::size_t, std::uint8_t>& bad : {std::pair<std::size_t, std::uint8_t>{8019, 51},
                                                            {8020, 3},
                                                            {8021, 3},
                                                            {8376, 2},
                                                            {13369, 2},
                                                            {tail + 8, 7},
                                                            {tail + 10, 3},
                                                            {tail + 10238, 3}}) {
        platform::Bytes wrong = *b;
        wrong[bad.first] = bad.second;
        EXPECT_FALSE(DecodePlayByPlay(wrong, error)) << bad.first;
    }
    platform::Bytes notANumber = *b;
    platform::putF64(notANumber.data(), 8042, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(DecodePlayByPlay(notANumber, error));
}

// The lines' spoken words and clock marks, the play's leftovers (out-of-play flags, penalty
// counts, the game's kind, the icing's line, the rebound's outcome), the ticker's tooltips and
// texts, and, in the slot's filler behind the record, the shots' blocker and screener roster
// slots and who had no stick as the play began, behind a mark another program does not write.
// The two speech texts the engine never fills stay blank for a receiver that speaks them.
TEST(NetPlayByPlay, TheLinesWordsThePlaysLeftoversAndTheRosterSlotsStandAtTheirOffsets) {
    PlayByPlayPayload p;
    p.LineCount = 50;
    p.PbpLineTickerTips[3] = " Goal! ";  // 7 characters: the tail moves by them
    p.PbpLineTickerTexts[3] = "  <b>Zo\xEB O'Brien, \"Jr\"</b> & scores!";
    p.PbpLineTickerTexts[50] = std::string(120, 'x');  // cut at 100
    p.PbpLineAnnouncements[1] = " one minute remaining in the first period , ";
    p.PbpLineAnnouncements[50] = "<b>Zo\xEB O'Brien, \"Jr\"</b> & the blocked shot";
    p.PbpLineMinuteWarnings[1] = 1;
    p.PbpLinePeriodEnds[50] = 1;
    p.LoosePuckOutOfPlay = 1;
    p.ReboundOutOfPlay = 1;
    p.PenaltyCounts = {0, 2, 3};
    p.GameKind = "P";
    p.IcingLineIndex = 49;
    p.ReboundOutcome = "GOALIE-PASS";
    p.SlotBlockCarried = true;
    p.Shots[1].BlockerRosterSlot = 17;
    p.Shots[50].ScreenerRosterSlot = 50;
    p.NoStickAtPlayStart[1][1] = 1;
    p.NoStickAtPlayStart[2][50] = 1;
    std::string error;
    auto b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b) << error;
    const std::size_t tail = 13676 + 7;
    ASSERT_EQ(PlayByPlayTailOffset(p), tail);
    EXPECT_EQ(textAt(*b, 3553 + 50, 50), p.PbpLineAnnouncements[1] + std::string(6, ' '));
    EXPECT_EQ(textAt(*b, 3553 + 2500, 50),
              p.PbpLineAnnouncements[50] + std::string(50 - p.PbpLineAnnouncements[50].size(), ' '));
    EXPECT_EQ((*b)[8604 + 1], 0);
    EXPECT_EQ((*b)[8604 + 50], 1);
    EXPECT_EQ((*b)[8655 + 1], 1);
    EXPECT_EQ((*b)[8655 + 50], 0);
    EXPECT_EQ((*b)[tail + 25], 1);
    EXPECT_EQ((*b)[tail + 26], 1);
    EXPECT_EQ((*b)[tail + 10239], 2);
    EXPECT_EQ((*b)[tail + 10240], 3);
    EXPECT_EQ(textAt(*b, tail + 10284, 1), "P");
    EXPECT_EQ((*b)[tail + 10285], 49);
    EXPECT_EQ(textAt(*b, tail + 10306, 20), "GOALIE-PASS" + std::string(9, ' '));
    // Tooltip 3 behind the two-byte lengths of entries 0 to 2; the ticker texts from the tail.
    EXPECT_EQ(platform::getI16(b->data(), 13574 + 6), 7);
    EXPECT_EQ(textAt(*b, 13574 + 8, 7), " Goal! ");
    EXPECT_EQ(textAt(*b, tail + 5128 + 300, 100),
              p.PbpLineTickerTexts[3] + std::string(100 - p.PbpLineTickerTexts[3].size(), ' '));
    EXPECT_EQ(textAt(*b, tail + 5128 + 5000, 100), std::string(100, 'x'));
    EXPECT_EQ(textAt(*b, tail + 5128 + 100, 100), std::string(100, ' ')) << "a line without a ticker";
    EXPECT_EQ(textAt(*b, 6703, 300), std::string(300, ' '));
    EXPECT_EQ(textAt(*b, 7603, 300), std::string(300, ' '));
    EXPECT_EQ((*b)[7903], 0);  // the reserved text behind it stays untouched
    const std::size_t block = 26600 - 209;
    EXPECT_EQ(textAt(*b, block, 9), "SHOTSLOTS");
    EXPECT_EQ((*b)[block + 8 + 1], 17);
    EXPECT_EQ((*b)[block + 58 + 50], 50);
    EXPECT_EQ((*b)[block + 108 + 1], 1);
    EXPECT_EQ((*b)[block + 108 + 50 + 50], 1);
    EXPECT_EQ((*b)[block + 108 + 50 + 1], 0);
    EXPECT_EQ(block + 209, b->size());

    auto back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->PbpLineAnnouncements[1], "one minute remaining in the first period ,");
    EXPECT_EQ(back->PbpLineAnnouncements[50], p.PbpLineAnnouncements[50]);
    EXPECT_EQ(back->PbpLineMinuteWarnings, p.PbpLineMinuteWarnings);
    EXPECT_EQ(back->PbpLinePeriodEnds, p.PbpLinePeriodEnds);
    EXPECT_EQ(std::make_pair(back->LoosePuckOutOfPlay, back->ReboundOutOfPlay), std::make_pair(1, 1));
    EXPECT_EQ(back->PenaltyCounts, p.PenaltyCounts);
    EXPECT_EQ(back->GameKind, "P");
    EXPECT_EQ(back->IcingLineIndex, 49);
    EXPECT_EQ(back->ReboundOutcome, "GOALIE-PASS");
    EXPECT_EQ(back->PbpLineTickerTips[3], "Goal!");  // trimmed at both ends
    EXPECT_EQ(back->PbpLineTickerTexts[3], "<b>Zo\xEB O'Brien, \"Jr\"</b> & scores!");
    EXPECT_EQ(back->PbpLineTickerTexts[50], std::string(100, 'x'));
    EXPECT_TRUE(back->SlotBlockCarried);
    EXPECT_EQ(back->Shots[1].BlockerRosterSlot, 17);
    EXPECT_EQ(back->Shots[50].ScreenerRosterSlot, 50);
    EXPECT_EQ(back->NoStickAtPlayStart, p.NoStickAtPlayStart);

    // Outside input: an icing past the last line rejects the message.
    platform::Bytes pastTheLines = *b;
    pastTheLines[tail + 10285] = 51;
    EXPECT_FALSE(DecodePlayByPlay(pastTheLines, error));
    // Filler without the whole mark, or with a roster slot past the roster, is not the block: the
    // message stands and no roster slots are read from it.
    for (const std::pair<std::size_t, std::uint8_t>& bad :
         {std::pair<std::size_t, std::uint8_t>{block + 8, 'Z'}, {block + 8 + 1, 51}, {block + 58 + 50, 51}}) {
        platform::Bytes wrong = *b;
        wrong[bad.first] = bad.second;
        back = DecodePlayByPlay(wrong, error);
        ASSERT_TRUE(back) << error;
        EXPECT_FALSE(back->SlotBlockCarried) << bad.first;
        EXPECT_EQ(back->Shots[1].BlockerRosterSlot, 0) << bad.first;
        EXPECT_EQ(back->NoStickAtPlayStart, PerSlot<int>{}) << bad.first;
    }

    // A host that sends no block: no roster slots, no sticks at the start.
    p.SlotBlockCarried = false;
    b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(textAt(*b, block, 209), std::string(209, '\0'));
    back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->SlotBlockCarried);
    EXPECT_EQ(back->Shots[1].BlockerRosterSlot, 0);
    EXPECT_EQ(back->NoStickAtPlayStart, PerSlot<int>{});
}

// Tooltips long enough that the record would run into the block leave the block out; the mark
// is not looked for where the record itself lies.
TEST(NetPlayByPlay, TooltipsThatReachTheBlockLeaveItOut) {
    PlayByPlayPayload p;
    p.LineCount = 50;
    p.SlotBlockCarried = true;
    p.Shots[1].BlockerRosterSlot = 17;
    for (int n = 1; n <= 50; ++n) p.PbpLineTickerTips[n] = std::string(47, 't');  // V = 2350
    p.PbpLineTickerTips[50] += std::string(35, 't');                              // V = 2385: fits
    std::string error;
    auto b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b) << error;
    ASSERT_EQ(PlayByPlayTailOffset(p) + 10330, 26600u - 209);
    auto back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->SlotBlockCarried);
    EXPECT_EQ(back->Shots[1].BlockerRosterSlot, 17);

    p.PbpLineTickerTips[50] += "t";  // one more: the record ends inside the block's room
    b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(textAt(*b, 26600 - 209 + 1, 208), std::string(208, '\0'));
    // A mark standing there all the same is the record's last byte and filler, not a block.
    std::copy_n("SHOTSLOTS", 9, b->begin() + (26600 - 209));
    (*b)[26600 - 209 + 8 + 1] = 17;
    back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->SlotBlockCarried);
    EXPECT_EQ(back->Shots[1].BlockerRosterSlot, 0);
}

TEST(NetPlayByPlay, FiftyOneLinesSendFiftyAndTheTrueCount) {
    PlayByPlayPayload p;
    p.LineCount = 51;
    for (int n = 1; n <= 50; ++n) p.PbpLines[n] = "line " + std::to_string(n);
    // The last line's crowd level and scrum slots end just before the fields that follow them.
    p.PbpLineCrowdLevels[50] = 0.75f;
    p.PbpLineScrumSlots[1][50] = 41;
    p.PbpLineScrumSlots[2][50] = 42;
    std::string error;
    const auto b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)[552], 51);
    EXPECT_EQ(platform::getF32(b->data(), 3599), 0.75f);
    EXPECT_EQ((*b)[13318], 41);
    EXPECT_EQ((*b)[13368], 42);
    EXPECT_EQ(textAt(*b, 553 + 55 * 49, 7), "line 50");
    EXPECT_EQ((*b)[553 + 55 * 50], 0) << "nothing past line 50";
    const auto back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->LineCount, 51);
    EXPECT_EQ(back->PbpLines[50], "line 50");
    EXPECT_EQ(back->PbpLineCrowdLevels[50], 0.75f);
    EXPECT_EQ(back->PbpLineScrumSlots[1][50], 41);
    EXPECT_EQ(back->PbpLineScrumSlots[2][50], 42);
}

TEST(NetPlayByPlay, PlayLogIndexTwoCarriesTwoEntries) {
    PlayByPlayPayload p;
    p.PlayLogIndex = 2;
    p.PlayLog[1] = {1, "12:01", "ABC", "EV", "Shot", "Shot by 9"};
    p.PlayLog[2] = {1, "12:00", "XYZ", "PP", "Faceoff", "Draw won"};
    p.PlayLog[3] = {1, "99:99", "BAD", "EV", "Goal", "never sent"};
    std::string error;
    const auto b = EncodePlayByPlay(p, error);
    ASSERT_TRUE(b);
    EXPECT_EQ(textAt(*b, 8136, 5), "12:01");
    EXPECT_EQ(textAt(*b, 8141, 5), "12:00");
    EXPECT_EQ(textAt(*b, 8146, 5), std::string(5, '\0')) << "slot 3 stays zero";
    const auto back = DecodePlayByPlay(*b, error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PlayLog[2].Team, "XYZ");
    EXPECT_EQ(back->PlayLog[3].Clock, "");
    platform::Bytes bad = *b;
    platform::putI16(bad.data(), 8131, 351);
    EXPECT_FALSE(DecodePlayByPlay(bad, error));
}

}  // namespace
}  // namespace gamescreen

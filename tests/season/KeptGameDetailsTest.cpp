// A game in progress kept as a stored game reads back what its play that waits reads: the
// narration's memory of the last play, the acting player, the names the next play tells, each
// player's drawn rates, the penalty shots so far, and its play-by-play lines whole; a file
// written before they were kept reads them as a fresh game has them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Bytes.h"
#include "platform/RecordFile.h"
#include "season/BoxScoreFile.h"
#include "support/TempFolder.h"

namespace {

season::StoredGame keptGame() {
    season::StoredGame g;
    g.SideTeam = {0, 1, 2};
    g.GameKind = "L";
    g.HasPlayState = true;
    g.HasResumeExtras = true;
    g.HasRunningValues = true;
    g.HasPlayDetails = true;
    auto& d = g.Details;
    for (std::size_t n = 0; n < d.NarrationValues.size(); ++n) d.NarrationValues[n] = static_cast<int>(n) - 3;
    d.NarrationWords[0] = "FREEZE";
    d.NarrationWords[4] = "DEFENSE-ZONE";
    d.NarrationTexts[0] = "\xC5ldervoss, N\xF8rd";
    d.NarrationTexts[1] = "<b>Al Nord\xE9 & <i> clears the puck";
    d.NarrationTexts[15] = "Zo\xEB O'Brien, \"Jr\"";
    d.ActingPlayerName = "Zo\xEB O'Brien, \"Jr\"";
    d.PlayValues[0] = 1;
    d.PlayValues[39] = -2;
    d.ShootingPct[1][1] = 0.1234567890123;
    d.ShootingPct[2][50] = 0.061;
    d.FightTendency[1][2][7] = 3.25;
    d.FightTendency[2][1][50] = 0.0078125;
    d.LoadDrawsKept = 1;
    d.PlayTexts[0] = "\xC5ldervoss";
    d.PlayTexts[7] = "<b>Al Nord\xE9 & <i>";
    d.PlayTexts[8] = "Zo\xEB O'Brien, \"Jr\"";
    d.PenaltyShotCount = 3;
    return g;
}

TEST(KeptGameDetails, WhatTheWaitingPlayReadsReadsBackAsKept) {
    pelvane::test::TempFolder tmp;
    const season::StoredGame g = keptGame();
    season::SaveBoxScoreFile(tmp.path(), "Kept.HAL", g);
    const auto back = season::LoadBoxScoreFile(tmp.path(), "Kept.HAL");
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->HasPlayDetails);
    const auto& d = back->Details;
    EXPECT_EQ(d.NarrationValues, g.Details.NarrationValues);
    EXPECT_EQ(d.NarrationWords, g.Details.NarrationWords);
    EXPECT_EQ(d.NarrationTexts, g.Details.NarrationTexts);
    EXPECT_EQ(d.ActingPlayerName, g.Details.ActingPlayerName);
    EXPECT_EQ(d.PlayValues, g.Details.PlayValues);
    EXPECT_EQ(d.ShootingPct, g.Details.ShootingPct);
    EXPECT_EQ(d.FightTendency, g.Details.FightTendency);
    EXPECT_EQ(d.LoadDrawsKept, 1);
    EXPECT_EQ(d.PlayTexts, g.Details.PlayTexts);
    EXPECT_EQ(d.PenaltyShotCount, 3);
}

// Records 3 and 4 keep 80 characters of a line; a kept game's lines read back whole, a line cut
// where it has blanks and one cut inside a character among them. A file without the record of the
// lines' ends (written before it was kept) reads them cut.
TEST(KeptGameDetails, PlayByPlayLinesReadBackWhole) {
    season::StoredGame g = keptGame();
    const std::string blanksAtTheCut = std::string(76, 'x') + "      then the rest of the line";
    const std::string charAtTheCut = std::string(79, 'y') + "\xC3\xA9 Nord\xC3\xA9 & <i>, \"Jr\"";
    g.PbpLines = {"short line", blanksAtTheCut, std::string(400, 'z'), charAtTheCut};
    pelvane::test::TempFolder tmp;
    season::SaveBoxScoreFile(tmp.path(), "Kept.HAL", g);
    const auto back = season::LoadBoxScoreFile(tmp.path(), "Kept.HAL");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->PbpLines.size(), 4u);
    EXPECT_EQ(back->PbpLines[0], "short line");
    EXPECT_EQ(back->PbpLines[1], blanksAtTheCut);
    EXPECT_EQ(back->PbpLines[2], std::string(80 + 255, 'z')) << "an end keeps 255 characters at most";
    EXPECT_EQ(back->PbpLines[3], charAtTheCut);

    const auto path = tmp.path() / "Kept.HAL";
    auto bytes = platform::readWholeFile(path, nullptr, season::kBoxFileMaxBytes);
    bytes.resize(bytes.size() - season::kBoxRecordLength);
    platform::writeFileAtomic(path, bytes);
    const auto older = season::LoadBoxScoreFile(tmp.path(), "Kept.HAL");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->PbpLines[1], std::string(76, 'x'));
    EXPECT_EQ(older->PbpLines[3], charAtTheCut.substr(0, 80));
    EXPECT_EQ(older->Details.ActingPlayerName, g.Details.ActingPlayerName);
}

// A file written before the details behind the last play's lines were kept reads zeros and empty
// texts there, and keeps the resumed load's own draws.
TEST(KeptGameDetails, AnOlderDetailsRecordReadsAsAFreshGame) {
    season::StoredGame g = keptGame();
    auto record = season::PackBoxDetailRecord(g);
    std::fill(record.begin() + 20102, record.end(), std::uint8_t{0});
    season::StoredGame back;
    season::UnpackBoxDetailRecord(record, back);
    ASSERT_TRUE(back.HasPlayDetails);
    const season::StoredPlayDetails fresh;
    EXPECT_EQ(back.Details.NarrationValues, fresh.NarrationValues);
    EXPECT_EQ(back.Details.NarrationTexts, fresh.NarrationTexts);
    EXPECT_EQ(back.Details.ActingPlayerName, "");
    EXPECT_EQ(back.Details.LoadDrawsKept, 0);
    EXPECT_EQ(back.Details.PlayTexts, fresh.PlayTexts);
    EXPECT_EQ(back.Details.PenaltyShotCount, 0);
}

}  // namespace

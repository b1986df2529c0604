/*
 * Checks the engine's fixed words in both directions, from the enum to the stored text and back,
 * and then the test for how a word begins. The first test walks the whole enum, so a newly added
 * word is covered without a change here; the second picks pairs of word and head whose beginnings
 * are easily confused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "engine/game/GameWords.h"

namespace {

using engine::Word;
using engine::WordHead;

TEST(GameWords, EveryTextIsOneWordAndReadsBack) {
    std::set<std::string_view> seen;
    // Casting each index relies on the Word values running from 0 to kWordCount - 1 without a gap.
    for (std::size_t i = 0; i < engine::kWordCount; ++i) {
        const Word w = static_cast<Word>(i);
        // The insert fails on a repeated text; two words sharing one could not both read back as
        // themselves.
        EXPECT_TRUE(seen.insert(engine::Text(w)).second) << engine::Text(w);
        EXPECT_EQ(engine::WordFromText(engine::Text(w)), w) << engine::Text(w);
    }
    EXPECT_EQ(engine::Text(Word::FaceoffCenter1), "FACEOFF-CENTER-1");
    EXPECT_EQ(engine::Text(Word::SkatePass), "SKATE/PASS");
    EXPECT_EQ(engine::Text(Word::Rush2On1), "2-1");
    EXPECT_FALSE(engine::WordFromText("FACEOFF-CENTER-3").has_value());
    EXPECT_FALSE(engine::WordFromText("goal").has_value());  // the stored words are upper case
}

// Offsides appears twice: it starts with Off but not with Offense, so a word may answer to a short
// head and still fail a longer one. Takeaway shows that sharing the first letter with To is not
// enough.
TEST(GameWords, HeadsFollowTheText) {
    struct Case {
        Word word;
        WordHead head;
        bool starts;
    } cases[] = {
        {Word::FaceoffDefense12, WordHead::Faceoff, true},
        {Word::Faceoff, WordHead::Faceoff, true},
        {Word::NeutralZone, WordHead::Faceoff, false},
        {Word::Offense, WordHead::Offense, true},
        {Word::OffenseShooter, WordHead::Offense, true},
        {Word::Offsides, WordHead::Offense, false},
        {Word::Offsides, WordHead::Off, true},
        {Word::OffenseZone, WordHead::Off, true},
        {Word::ToRush, WordHead::To, true},
        {Word::To, WordHead::To, true},
        {Word::Takeaway, WordHead::To, false},
        {Word::ContinueBox, WordHead::Continue, true},
        {Word::Empty, WordHead::To, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::StartsWith(c.word, c.head), c.starts)
            << engine::Text(c.word) << " head " << static_cast<int>(c.head);
}

}  // namespace

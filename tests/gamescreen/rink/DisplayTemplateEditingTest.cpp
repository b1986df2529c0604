/*
 * Checks the rules behind editing display templates: a marker's left and top become a spot code, a
 * record becomes its one-line listing, and a draft is validated, saved and deleted. The spot codes
 * are tested as pure arithmetic, the rest on one record and on real files in two temporary
 * folders. The save test is a single sequence in which each stage uses the set and files left by
 * the one before.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "gamescreen/rink/DisplayTemplateEditing.h"
#include "tests/support/TempFolder.h"

namespace {

using gamescreen::SpotCodeAt;

// Codes 1 to 5 match the short names Beh, Scr, In, Mid and Out in the listing test below. Top
// picks the band and left matters only in the second and third, where a marker outside the sides
// falls to 4.
TEST(DisplayTemplateEditing, SpotCodesFromTheGuideLines) {
    struct Case {
        double left, top;
        int code;
    };
    const Case cases[] = {
        {100, 800, 1},
        {3000, 800, 1},   // above the behind line, whatever the left
        {3000, 1200, 2},  // inside the screen box
        {1000, 1200, 4},  // beside it, but above the in line: mid
        {3000, 2000, 3},
        {1000, 2000, 4},  // in the slot, or wide of it
        {6000, 3000, 4},
        {3000, 5000, 5},
        // Each line's own place: a marker's top just above it and just below it.
        {3000, 850, 1},
        {3000, 860, 2},
        {3000, 1570, 2},
        {3000, 1580, 3},
        {3000, 2650, 3},
        {3000, 2660, 4},
        {3000, 4180, 4},
        {3000, 4190, 5},
        {1345, 1200, 4},
        {1355, 1200, 2},
        {5305, 1200, 2},
        {5315, 1200, 4},  // the screen box's sides
        {1345, 2000, 4},
        {5315, 2000, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(SpotCodeAt(c.left, c.top), c.code) << c.left << "," << c.top;
}

TEST(DisplayTemplateEditing, SavedLineAndSaveDeleteRoundTrip) {
    core::DisplayTemplateRecord t;
    t.PlayBox = core::TemplateBox::Offense;
    t.Manpower = "5-4";
    t.PuckCarrier = 2;
    t.PlaceAreas[1] = 2;
    t.ForecheckersChoice = 1;
    t.ShotQualityChoice = 2;
    t.UsageChoice = 1;
    EXPECT_EQ(gamescreen::SavedDisplayLine(t), " OFFENSE  5-4    C-Scr  Fore: 1 Shot: Excellent Rare");

    // Every spot's short name, and every carrier's code.
    struct Line {
        int carrier, spot, shot, usage;
        const char* line;
    };
    // Each expected text reads the carrier's own area, PlaceAreas[carrier - 1]. Shot choices 0, 1,
    // 2 print Normal, Good, Excellent, padded so that the usage words line up.
    const Line lines[] = {
        {1, 1, 0, 0, " OFFENSE  5-4   LW-Beh  Fore: 1 Shot: Normal    Common"},
        {3, 3, 1, 2, " OFFENSE  5-4   RW-In   Fore: 1 Shot: Good      Very Rare"},
        {4, 4, 2, 0, " OFFENSE  5-4   LD-Mid  Fore: 1 Shot: Excellent Common"},
        {5, 5, 0, 1, " OFFENSE  5-4   RD-Out  Fore: 1 Shot: Normal    Rare"},
    };
    // Copying t keeps box, manpower and forecheckers fixed, so just the four varied fields can
    // change the text.
    for (const Line& l : lines) {
        core::DisplayTemplateRecord r = t;
        r.PuckCarrier = static_cast<std::uint8_t>(l.carrier);
        r.PlaceAreas[static_cast<std::size_t>(l.carrier - 1)] = static_cast<std::uint8_t>(l.spot);
        r.ShotQualityChoice = static_cast<std::uint8_t>(l.shot);
        r.UsageChoice = static_cast<std::uint8_t>(l.usage);
        EXPECT_EQ(gamescreen::SavedDisplayLine(r), l.line);
    }

    pelvane::test::TempFolder program, install;
    {
        // The inner scope closes the stream, so the bytes are on disk before the size is taken and
        // the set is loaded.
        std::ofstream factory(install.path() / "HkDisplay", std::ios::binary);
        const platform::Bytes bytes = core::BuildFactoryDisplayTemplates();
        factory.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
    }
    const auto factorySize = std::filesystem::file_size(install.path() / "HkDisplay");
    core::DisplayTemplateSet set;
    core::LoadDisplayTemplates(set, program.path(), install.path());
    const int before = set.DisplayTemplateCount;

    gamescreen::TemplateDraft d;
    d.PlayBox = core::TemplateBox::Neutral;
    d.PuckCarrier = 3;
    d.Forecheckers = 2;
    // Ten markers, 500 apart in one row: indexes 0 to 4 are saved as the first group, 5 to 9 as
    // the second. Left[9] = 4500 thus returns as SecondGroupX[4], and Left[2] = 1000 as
    // FirstGroupX[2], both as fractions of the ice.
    for (std::size_t i = 0; i < 10; ++i) {
        d.Left[i] = 500.0 * static_cast<double>(i);
        d.Top[i] = 3000;
    }
    EXPECT_TRUE(gamescreen::DraftCanBeSaved(d, 1400));
    // One marker out of ten is enough to refuse the draft; its old place is restored before
    // saving.
    d.Left[9] = 7000;  // off the right edge of the ice
    EXPECT_FALSE(gamescreen::DraftCanBeSaved(d, 1400));
    d.Left[9] = 4500;
    const int saved = gamescreen::SaveDraftTemplate(set, d, program.path(), install.path());
    // Template numbers start at 1, and the checks below index the set with this one, so a failed
    // save must stop the test here.
    ASSERT_GT(saved, 0);
    EXPECT_EQ(set.DisplayTemplateCount, before + 1);
    EXPECT_EQ(set.at(saved).PlayBox, core::TemplateBox::Neutral);
    EXPECT_EQ(set.at(saved).PuckCarrier, 3);
    EXPECT_DOUBLE_EQ(set.at(saved).SecondGroupX[4], 4500 / gamescreen::kEditorIceWidth);
    EXPECT_DOUBLE_EQ(set.at(saved).FirstGroupX[2], 1000 / gamescreen::kEditorIceWidth);
    EXPECT_DOUBLE_EQ(set.at(saved).FirstGroupY[2], 3000 / gamescreen::kEditorIceHeight);
    EXPECT_DOUBLE_EQ(set.at(saved).SecondGroupY[0], 3000 / gamescreen::kEditorIceHeight);
    EXPECT_EQ(set.at(saved).PlaceAreas[2], 4);  // wide of the slot, above the mid line
    // The edit lives in the program folder; the factory copy is untouched.
    EXPECT_EQ(std::filesystem::file_size(install.path() / "HkDisplay"), factorySize);
    // A fresh set can know the new template just from disk, which shows that the save wrote it and
    // did not merely change the set in memory.
    core::DisplayTemplateSet reread;
    core::LoadDisplayTemplates(reread, program.path(), install.path());
    EXPECT_EQ(reread.DisplayTemplateCount, before + 1);

    gamescreen::DeleteDisplayTemplate(set, saved, program.path(), install.path());
    EXPECT_EQ(set.DisplayTemplateCount, before);
    // Searches by content, since another template may now hold the deleted number. This relies on
    // no factory template combining Neutral, carrier 3 and forecheckers 2.
    for (int i = 1; i <= set.DisplayTemplateCount; ++i)
        EXPECT_NE(set.at(i).PlayBox == core::TemplateBox::Neutral && set.at(i).PuckCarrier == 3 &&
                      set.at(i).ForecheckersChoice == 2,
                  true)
            << i;
}

}  // namespace

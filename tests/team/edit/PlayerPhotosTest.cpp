// The photo window's decisions without the window: columns, player order, suggestions and the
// two boxes as stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "team/edit/PlayerPhotos.h"

namespace {

std::vector<std::string> numbered(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("p" + std::to_string(i) + ".jpg");
    return names;
}

TEST(PlayerPhotosColumns, SplitByShareOfTheListing) {
    struct Case {
        int count;
        std::array<std::size_t, 3> sizes;
    };
    // Below ten all go to the first column; from ten on, i/n up to 0.333 and 0.666 splits them.
    const Case cases[] = {
        {0, {0, 0, 0}}, {9, {9, 0, 0}}, {10, {3, 3, 4}}, {100, {33, 33, 34}}, {3000, {999, 999, 1002}}};
    for (const Case& c : cases) {
        const auto columns = team::SplitPhotoColumns(numbered(c.count));
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(columns[k].size(), c.sizes[k]) << c.count << " column " << k;
    }
    const auto ten = team::SplitPhotoColumns(numbered(10));
    EXPECT_EQ(ten[0], (std::vector<std::string>{"p1.jpg", "p2.jpg", "p3.jpg"}));
    EXPECT_EQ(ten[1].front(), "p4.jpg");
    EXPECT_EQ(ten[2], (std::vector<std::string>{"p7.jpg", "p8.jpg", "p9.jpg", "p10.jpg"}));
}

TEST(PlayerPhotosOrder, TeamPlayersByStoredLastName) {
    std::vector<core::PlayerRecord> side(52);
    const std::pair<int, const char*> players[] = {
        {1, "Nash"}, {2, "de Vries"}, {4, "Abel"}, {7, "Nash"}, {9, "Zorn"}};
    for (const auto& [slot, last] : players) {
        side[static_cast<std::size_t>(slot)].TeamNumber = 3;
        side[static_cast<std::size_t>(slot)].LastName = last;
    }
    side[5].TeamNumber = 4;  // another team's player is left out
    side[5].LastName = "Aaron";
    side[51].TeamNumber = 3;  // past the 50 roster slots
    side[51].LastName = "Aaron";
    // Character codes: capitals before a lower-case first letter.
    EXPECT_EQ(team::PhotoPlayerOrder(side, 3), (std::vector<int>{4, 1, 7, 9, 2}));
}

TEST(PlayerPhotosSuggestions, FullMatchesFirstThenLastNameOnly) {
    const std::vector<std::string> names = {"smith_bob.jpg", "SMITH_JOHN.bmp", "jones.jpg", "Smithers.gif",
                                            "john_smith.jpg"};
    EXPECT_EQ(
        team::SuggestedPhotos(names, "John ", " Smith"),
        (std::vector<std::string>{"SMITH_JOHN.bmp", "john_smith.jpg", "smith_bob.jpg", "Smithers.gif"}));
    // The first name may sit inside the last name.
    EXPECT_EQ(team::SuggestedPhotos(names, "it", "smith").front(), "smith_bob.jpg");
    // A blank last name suggests everything, in listing order.
    EXPECT_EQ(team::SuggestedPhotos(names, "", ""), names);
    EXPECT_TRUE(team::SuggestedPhotos(names, "John", "Brown").empty());
}

TEST(PlayerPhotosLocate, CurrentPhotoFoundIgnoringCaseAndTrailingBlanks) {
    const std::vector<std::string> names = {"a.jpg", "Smith_John.JPG", "b.jpg"};
    EXPECT_EQ(team::FindPhotoName(names, "smith_john.jpg   "), 1);
    EXPECT_EQ(team::FindPhotoName(names, " a.jpg"), -1);
    EXPECT_EQ(team::FindPhotoName(names, ""), -1);
}

TEST(PlayerPhotosBoxes, NicknameAndUniformAsStored) {
    const std::pair<const char*, const char*> nicknames[] = {
        {"", "''"},
        {"Ace", "'Ace'"},
        {"  Ace ", "'Ace'"},
        {"'Ace'", "'Ace'"},
        {"'Ace", "'Ace'"},
        {"'", "'"},
        {"Abcdefghijklmnopqrstuvwxy", "'Abcdefghijklmnopqrstuvwx"},  // 25 typed: closing quote lost
    };
    for (const auto& [typed, stored] : nicknames) EXPECT_EQ(team::StoredNickname(typed), stored) << typed;
    const std::pair<const char*, const char*> uniforms[] = {
        {"", ""},   {"07", "7"},   {"1", "1"},   {"12", "12"},
        {"x", "0"}, {"1 2", "12"}, {"-5", "-5"}, {"99", "99"},
    };
    for (const auto& [typed, stored] : uniforms) EXPECT_EQ(team::StoredUniform(typed), stored) << typed;
    // A longer name is refused: cut to the field it would name no file.
    EXPECT_EQ(team::PhotoFieldText("Abcdefghijklmnopqrstu.jpg"), "Abcdefghijklmnopqrstu.jpg");
    EXPECT_EQ(team::PhotoFieldText("Abcdefghijklmnopqrstuv.jpg"), std::nullopt);
    EXPECT_EQ(
        team::PhotoNameTooLongMessage("Abcdefghijklmnopqrstuv.jpg"),
        "Abcdefghijklmnopqrstuv.jpg is longer than the 25 characters a photo name holds: rename the file "
        "to use it.");
}

TEST(PlayerPhotosFolder, ListsOrdinaryFilesOnly) {
    pelvane::test::TempFolder tmp;
    for (const char* name : {"a.jpg", "b.bmp", "notes.txt"}) std::ofstream(tmp.path() / name) << "x";
    std::filesystem::create_directory(tmp.path() / "sub");
    auto names = team::ReadPhotoFolder(tmp.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.bmp", "notes.txt"}));
    EXPECT_TRUE(team::ReadPhotoFolder(tmp.path() / "missing").empty());
}

}  // namespace

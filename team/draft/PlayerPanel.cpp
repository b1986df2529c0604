/*
 * Turns one player record into a caption and the texts of a two-column grid. DisplayPlayer picks
 * the record from the table by number, applies the hitting conversion to it, then lets
 * FillPlayerPanel write the rows and PlayerPanelCaption build the string it returns. The two small
 * text helpers cap what is shown without changing the stored rating.
 */
#include "team/draft/PlayerPanel.h"

#include <array>

#include "core/records/PositionText.h"
#include "core/teamload/TeamLoadFinish.h"
#include "platform/Numbers.h"
#include "platform/RecordCodec.h"
#include "platform/Text.h"
#include "team/draft/FreeAgentList.h"

namespace team::draft {

namespace {

// A rating stored in tenths, shortest form: 85 "8.5", 80 "8"; above 100 "10+".
std::string tenthsText(int stored) {
    // The cap starts above 100, so a stored 100 still shows as "10" and 101 is the first value
    // shown as "10+".
    if (stored > 100) return "10+";
    std::string text = std::to_string(stored / 10);
    if (stored % 10 != 0) text += "." + std::to_string(stored % 10);
    return text;
}

// A rating stored as shown; above 10 "10+".
std::string plainText(int stored) { return stored > 10 ? "10+" : std::to_string(stored); }

}  // namespace

std::string PlayerPanelCaption(const core::PlayerRecord& p) {
    const std::string name =
        platform::TrimTrailingSpaces(p.FirstName) + " " + platform::TrimTrailingSpaces(p.LastName);
    return name + " " + core::PositionText(p);
}

std::string PenaltyKillMarks(int level) {
    // Each text is ten characters wide, so the blanks must stay for the marks to end in the same
    // column.
    static const std::array<const char*, 4> kMarks{"         -", "         *", "        **", "       ***"};
    if (level < 0 || level > 3) return {};
    return kMarks[static_cast<std::size_t>(level)];
}

void FillPlayerPanel(platform::Grid& grid, const core::PlayerRecord& p, int gridWidth, int gridHeight) {
    grid.setRows(kPanelRows);
    if (grid.cols() < 2) grid.setCols(2);
    // The factor leaves about 3% of the height free: 5400 twips over 18 rows give 300 * 0.97 = 291
    // each.
    const int rowHeight = static_cast<int>(platform::RoundHalfEven(gridHeight / double(kPanelRows) * 0.97));
    for (int r = 0; r < kPanelRows; ++r) grid.setRowHeight(r, rowHeight);
    grid.clear();
    const int captionWidth = static_cast<int>(platform::RoundHalfEven(gridWidth * 0.65));
    grid.setColWidth(0, captionWidth);
    // The columns together stay 100 twips narrower than the grid: a width of 4000 gives 2600 and
    // 1300.
    grid.setColWidth(1, gridWidth - captionWidth - 100);
    const auto put = [&grid](int row, const char* caption, std::string value) {
        grid.setText(row, 0, caption);
        grid.setText(row, 1, std::move(value));
    };
    // Rows 7, 13 and 15 get no text and separate the groups of ratings.
    put(0, "Age", std::to_string(p.Age));
    put(1, "Offense", tenthsText(p.OffenseRating));
    put(2, "Passing", plainText(p.PassingRating));
    put(3, "Scoring-In", plainText(p.ScoringInRating));
    put(4, "Scoring-Out", plainText(p.ScoringOutRating));
    put(5, "Scoring-Pen", plainText(p.PenaltyShotRating));
    put(6, "Skating", plainText(p.SkatingRating));
    put(8, "Defense", tenthsText(p.DefenseRating));
    put(9, "Takeaway", plainText(p.TakeawayRating));
    put(10, "Shot Blocking", plainText(p.ShotBlockingRating));
    put(11, "Hitting", plainText(p.HittingRating));
    put(12, "Penalty Kill", PenaltyKillMarks(p.PenaltyKillLevel));
    put(14, "Goalie", tenthsText(p.GoalieRating));
    put(16, "Sportsmanship", std::to_string(p.SportsmanshipRating));
    put(17, "Durability", std::to_string(p.DurabilityRating));
}

std::string DisplayPlayer(platform::Grid& grid, core::LeaguePlayers& players, int number, int gridWidth,
                          int gridHeight) {
    core::PlayerRecord none = platform::unpackRecord<core::PlayerRecord>({});
    core::PlayerRecord* p = &none;
    if (number > 0 && static_cast<std::size_t>(number) < players.size())
        p = &players[static_cast<std::size_t>(number)];
    // With nobody chosen (as after every pick) the panel keeps its captions and shows no figures:
    // a row of zeros would read as a player without a rating. The frame keeps its own name.
    if (p == &none) {
        FillPlayerPanel(grid, *p, gridWidth, gridHeight);
        for (int r = 0; r < kPanelRows; ++r) grid.setText(r, 1, "");
        return "Player";
    }
    // The pointer leads into the caller's table, so the conversion changes that record, and it
    // must run before the fill reads the hitting rating.
    HittingConversion(*p);
    FillPlayerPanel(grid, *p, gridWidth, gridHeight);
    return PlayerPanelCaption(*p);
}

}  // namespace team::draft

/*
 * Builds a panel as plain data: text cells in Items, what a click on each opens in Links, and the
 * leader photos in Photos. A painter calls take for a new cell, then a placing helper such as
 * beside, lineBelow or moveTo, which works on the last cell. The link and colour helpers sweep
 * from a given cell to the end, so they are called once a line's cells are taken. LeaderPhotoStep
 * measures from a rank cell, which must already be placed by then.
 */
#include "shell/PanelCanvas.h"

#include <cctype>

#include "platform/Numbers.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace shell {

namespace {

constexpr int kOverlap = 7;  // neighbouring cells share this many twips
constexpr int kNameField = 25;
// A leader photo must be at least this big to be a picture at all.
constexpr platform::PhotoFileRule kLeaderPhotoRule{20, 6, platform::kAllPictures};

// The range test comes first because it guards the index: team 0, the free-agent code and
// earlier-team codes give false without a lookup.
bool favourite(const core::League& league, int team) {
    return team >= 1 && team <= core::kMaxTeams &&
           league.Rules.LeagueRules.FavouriteTeams[static_cast<std::size_t>(team)] != 0;
}

}  // namespace

// Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12.
int RoundTwips(double x) { return static_cast<int>(platform::RoundHalfEven(x)); }

// With a news width of 6000, a fraction of 0.1 and a minus of 20, the cell is 580 twips wide. Its
// place is not set here. The returned reference is for immediate use, since a later take may move
// the cells as the list grows.
platform::LabelItem& PanelPaint::take(std::string caption, double widthFraction, double minus) {
    platform::LabelItem item;
    item.text = std::move(caption);
    item.width = RoundTwips(geometry.newsWidth * widthFraction - minus);
    item.height = geometry.labelHeight;
    // Read before the push, so the id equals the cell's zero-based index, while label() and link()
    // count from 1.
    item.id = static_cast<int>(Items.size());
    Items.push_back(std::move(item));
    // An empty link goes in with the cell so that Items and Links keep the same length and index.
    Links.emplace_back();
    return Items.back();
}

void PanelPaint::headingStyle(platform::LabelItem& item) {
    item.backColor = platform::colours::Black;
    item.foreColor = platform::colours::White;
    item.bold = true;
}

// Needs two cells already taken. A previous cell at left 100 with width 500 puts this one at 593.
void PanelPaint::beside() {
    platform::LabelItem& item = Items.back();
    const platform::LabelItem& prev = Items.at(Items.size() - 2);
    item.left = prev.left + prev.width - kOverlap;
    item.top = prev.top;
}

void PanelPaint::moveTo(double left, double top) {
    Items.back().left = RoundTwips(left);
    Items.back().top = RoundTwips(top);
}

// A previous cell at top 300 and height 240 with an overlap of 10 puts the last cell at top 530.
void PanelPaint::lineBelow(double left, int overlap) {
    const platform::LabelItem& prev = Items.at(Items.size() - 2);
    moveTo(left, prev.top + prev.height - overlap);
}

// Runs to the newest cell, so call it before the next line's cells are taken or they get this link
// too.
void PanelPaint::linkCells(int first, const PanelLink& link) {
    for (int i = first; i <= count(); ++i) Links[static_cast<std::size_t>(i - 1)] = link;
}

// Replaces colours set earlier, heading colours included, but leaves bold as it was. A team that
// is not a favourite changes nothing.
void PanelPaint::favouriteColours(int first, const core::League& league, int team) {
    if (!favourite(league, team)) return;
    const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
    for (int i = first; i <= count(); ++i) {
        label(i).backColor = static_cast<platform::Colour>(t.HomeBackColor);
        label(i).foreColor = static_cast<platform::Colour>(t.HomeForeColor);
    }
}

// Drops cells and links together to keep them paired; Photos is not touched.
void PanelPaint::notice(const std::string& caption, double widthFraction, int left, int top) {
    Items.clear();
    Links.clear();
    platform::LabelItem& item = take(caption, widthFraction);
    item.alignment = platform::LabelAlignment::Center;
    headingStyle(item);
    moveTo(left, top);
}

std::string DefaultPhotoName(const core::PlayerRecord& player) {
    std::string name = platform::TrimSpaces(player.LastName) + "_" + platform::TrimSpaces(player.FirstName);
    // Trimming after the cut keeps a blank at the cut from standing before the dot. A base of up
    // to 21 characters keeps its whole ending, as 21 + 4 = 25.
    name = platform::TrimSpaces(name.substr(0, 26)) + ".jpg";
    return name.substr(0, kNameField);
}

void LeaderPhotoStep(PanelPaint& paint, const PhotoPlace& place, core::PlayerRecord& player, int rankCell,
                     const std::filesystem::path& photoFolder, double imageScale) {
    LeaderPhoto& photo = paint.Photos[static_cast<std::size_t>(place.image)];
    // Starting from a blank photo keeps a file found for an earlier leader from staying in this
    // place.
    photo = LeaderPhoto{};
    const PanelGeometry& g = paint.geometry;
    photo.toolTip =
        " " + platform::TrimSpaces(player.FirstName) + " " + platform::TrimSpaces(player.LastName) + " ";
    const double width = g.leaderWidth * place.widthFactor;
    const double height = width * imageScale;
    const platform::LabelItem& rank = paint.label(rankCell);
    photo.width = RoundTwips(width);
    photo.height = RoundTwips(height);
    photo.left = RoundTwips(rank.left - g.leaderWidth * place.leftOffset);
    // The photo's bottom edge sits just above the bottom of the rank cell. With the rank at top
    // 1000, cells 240 high, a photo 400 high and a leader width of 5000, the top is 240 + 1000 -
    // 400 - 15 = 825.
    photo.top = RoundTwips(paint.label(1).height + rank.top - height - g.leaderWidth * 0.003);
    photo.inFront = place.inFront;
    // When the default name is stored, no file is looked for in this call, so the generic picture
    // stands in this time.
    if (UsablePhotoName(player.PhotoName))
        photo.file = platform::FindPhotoFile(photoFolder, player.PhotoName, kLeaderPhotoRule);
    else
        player.PhotoName = DefaultPhotoName(player);
    // Chosen even when a file was found. The goalie flag is tested first and wins over the defence
    // flag.
    photo.generic = player.PlaysGoal == 1      ? GenericPhoto::Goalie
                    : player.PlaysDefense == 1 ? GenericPhoto::Defenceman
                                               : GenericPhoto::Skater;
    photo.shown = true;
}

// The player number is used as an index without a check, so it must lie within the table.
std::string LeaderTeamCaption(const core::League& league, const core::PlayerTable& players, int player,
                              bool earlierTeams) {
    const int code = players.Players[static_cast<std::size_t>(player)].TeamNumber;
    const auto abbreviation = [&](int team) {
        return " " + league.Teams[static_cast<std::size_t>(team)].Abbreviation + " ";
    };
    if (code >= 1 && code <= core::kMaxTeams) return abbreviation(code);
    if (code == core::kCombinedTotalsCode) {
        const auto p = static_cast<std::size_t>(player);
        // A player beyond the end of the merged labels gets a single blank.
        return " " + (p < players.MergedLabels.size() ? players.MergedLabels[p] : std::string());
    }
    // Code 1005 shows team 5. Without earlierTeams the same code falls through to " FA ".
    if (earlierTeams && code > core::kEarlierTeamBase && code <= core::kEarlierTeamBase + core::kMaxTeams)
        return abbreviation(code - core::kEarlierTeamBase);
    return " FA ";
}

}  // namespace shell

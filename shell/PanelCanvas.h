#pragma once
// The leader panel of the opening screen as plain data: a list of text cells taken one after
// another, each with what a click on it opens, and the leader photos the panel shows. Every
// panel (leader lists, snapshot, team statistics, the best) builds one of these; the main window
// draws it on its label canvas and answers clicks through its links.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/league/PlayerTable.h"
#include "platform/LabelItems.h"
#include "platform/PictureFiles.h"

namespace shell {

enum class LinkKind { None = 0, Team = 1, Player = 2, BoxScore = 3 };
struct PanelLink {
    LinkKind kind = LinkKind::None;
    int id = 0;  // team or player number (a full 32-bit player number)
    std::string text;
};

// The six photo places of the leader panel, by their window names.
enum class LeaderImage {
    ScoringLeaderImage = 0,
    GoalsLeaderImage,
    AssistsLeaderImage,
    PIMLeaderImage,
    SavesLeaderImage,
    GAALeaderImage,
};
inline constexpr int kLeaderImages = 6;

// The generic pictures a leader without a usable photo gets.
enum class GenericPhoto { Skater = 1, Defenceman = 4, Goalie = 5 };

struct LeaderPhoto {
    bool shown = false;
    int left = 0, top = 0, width = 0, height = 0;  // twips
    std::string toolTip;
    std::optional<std::filesystem::path> file;  // the player's own photo, when found
    GenericPhoto generic = GenericPhoto::Skater;
    bool inFront = false;
};

// The panel sizes a painter works from, twips.
struct PanelGeometry {
    double newsWidth = 0;    // the news picture: the base of every cell width
    double leaderWidth = 0;  // the leader picture: places and photo sizes
    double leaderHeight = 0;
    int labelHeight = 240;  // every cell has the one height
};

// The cells' positions are whole twips, halves to even.
int RoundTwips(double x);

class PanelPaint {
public:
    PanelPaint() = default;
    explicit PanelPaint(const PanelGeometry& g) : geometry(g) {}

    PanelGeometry geometry;
    platform::LabelItems Items;  // label i of the panel at Items[i - 1]; id i - 1
    std::vector<PanelLink> Links;
    std::array<LeaderPhoto, kLeaderImages> Photos{};

    // Takes the next cell: caption and width (a fraction of the news width less a constant).
    platform::LabelItem& take(std::string caption, double widthFraction, double minus = 0);
    // The cell count, as the label cursor reads after a painting.
    int count() const { return static_cast<int>(Items.size()); }
    platform::LabelItem& last() { return Items.back(); }
    platform::LabelItem& label(int index) { return Items.at(static_cast<std::size_t>(index - 1)); }
    const platform::LabelItem& label(int index) const {
        return Items.at(static_cast<std::size_t>(index - 1));
    }
    const PanelLink& link(int index) const { return Links.at(static_cast<std::size_t>(index - 1)); }

    // Black background, white bold text.
    void headingStyle(platform::LabelItem& item);
    // The last cell beside the one before it, overlapping by 7 twips.
    void beside();
    // The last cell at a computed place, rounded to whole twips.
    void moveTo(double left, double top);
    // The last cell on a new line below the cell before it: top = its top + height - overlap.
    void lineBelow(double left, int overlap);
    // Cells first..last (1-based) open `link`.
    void linkCells(int first, const PanelLink& link);
    // Cells first..last in a favourite team's colours when `team` is 1..288 and marked.
    void favouriteColours(int first, const core::League& league, int team);
    // A heading alone: the panel's notice.
    void notice(const std::string& caption, double widthFraction, int left, int top);
};

// What a leader list's first line passes the photo step.
struct PhotoPlace {
    LeaderImage image = LeaderImage::ScoringLeaderImage;
    double widthFactor = 0.04;  // of the leader picture's width
    double leftOffset = 0.007;  // of the leader picture's width, left of the rank cell
    bool inFront = false;
};
// The photo of a list's leader: the stored name is checked (a letter or a digit 1-9 first, no
// "/", a picture ending, 6 characters or more); an unusable one stores the default name in the
// in-memory record; a usable one is looked for as a bare name in the photo folder, 20 bytes or
// more, else the generic picture stands in. `rankCell` is the line's first cell.
void LeaderPhotoStep(PanelPaint& paint, const PhotoPlace& place, core::PlayerRecord& player, int rankCell,
                     const std::filesystem::path& photoFolder, double imageScale);
using platform::UsablePhotoName;
// "Last_First.jpg", cut to the 25 characters of the field.
std::string DefaultPhotoName(const core::PlayerRecord& player);

// The team cell of a leader line: " ABC ", " " + the combined text of a traded player, or " FA ";
// with `earlierTeams` an earlier team's record (1001..1288) shows that team.
std::string LeaderTeamCaption(const core::League& league, const core::PlayerTable& players, int player,
                              bool earlierTeams);

}  // namespace shell

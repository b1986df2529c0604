#pragma once
// The graphical box score: one played game painted section by section inside the report viewer.
// Every painter computes plain text cells (platform::LabelItem, places in twips on the drawing
// surface) from the text box score and the stored game; the viewer only draws the list.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/PhraseTable.h"
#include "platform/LabelItems.h"
#include "season/BoxScoreFile.h"

namespace reports {

// The section buttons, 1..9; buttons 7 and 8 are captioned with the teams' names.
inline constexpr int kBoxSectionCount = 9;
inline constexpr std::array<const char*, 10> kBoxSectionCaptions = {
    "",        "Complete",          "Scoring", "Penalties", "Team Totals",
    "Goalies", "Player Statistics", "",        "",          "Game Film"};
inline constexpr int kBoxSectionComplete = 1;
inline constexpr int kBoxSectionGameFilm = 9;
inline constexpr std::uint8_t kBoxSectionMarkSet = 99;

// What the screen reads of one side's team.
struct BoxTeam {
    int Number = 0;
    std::string Name;          // the 20-character name as stored, padded with blanks
    std::string Abbreviation;  // 3 characters as stored
    platform::Colour HomeFore = platform::colours::Black, HomeBack = platform::colours::White;
    platform::Colour RoadFore = platform::colours::Black, RoadBack = platform::colours::White;
    std::string ArenaPhoto;  // as stored
};

// One player of the game's rosters, as the photo pass needs him.
struct BoxRosterPlayer {
    std::string FirstName, LastName, PhotoName;
    bool Defenceman = false, Goalie = false;
};

// Everything one painting reads. `lines` are the text box score's lines (line n at index n - 1).
struct BoxScreenData {
    std::vector<std::string> lines;
    std::optional<season::StoredGame> game;  // the stored game: numbers of the grid, photos, totals
    std::array<BoxTeam, 2> teams;            // visitors, home
    // The player of a number, for the photo captions; nullopt when there is no such player.
    std::function<std::optional<BoxRosterPlayer>(int)> player;
    bool GameInProgress = false;
    std::filesystem::path leagueFolder;  // films
    std::filesystem::path photoFolder;
    std::filesystem::path arenaFolder;
    const core::SeasonMonthNameList* monthNames = nullptr;
    std::string searchText;  // the film search box
    bool filmsSaved = true;  // the league rules save game films
    double imageScale = 1.5;
};

// The period score grid above the surface: column 0 the teams, then the periods, the shootout,
// " Final" and a narrow spacer.
struct BoxScoreGrid {
    std::vector<std::string> header, visitors, home;
    std::vector<int> widths;  // twips
    int width() const;
};

// `formWidth` and `formHeight` in twips decide the scale of the columns and the final header.
BoxScoreGrid MakeBoxScoreGrid(const season::StoredGame& game, const std::array<BoxTeam, 2>& teams,
                              int formWidth, int formHeight);

// Font size F in points and label height H in twips for a surface width and box font size (an
// out-of-range size counts as Small).
struct BoxFont {
    double points = 0;
    double height = 0;
};
BoxFont BoxFontFor(int surfaceWidth, int boxFontSize);

// The drawing surface of one painting: its label list, which only grows, and the running values
// the painters share. `columnLeft` and `totalsLeft` belong to the window and outlive a painting.
struct BoxPaint {
    int W = 0;  // surface width, twips
    double fontPoints = 0;
    int labelHeight = 0;
    double rowHeight = 0;  // BoxRowHeight
    int gap = 45;          // BoxLabelGap
    int topStart = 100;    // BoxTopStart
    int top = 0;           // the running top
    double left = 0;       // the running left
    double* columnLeft = nullptr;
    double* totalsLeft = nullptr;
    int currentSide = 1;
    int sectionLine = 0;  // BoxSectionLine, 1-based; 0 none
    platform::LabelItems labels;
    const BoxScreenData* data = nullptr;
    // Score-grid place in surface coordinates (for the sections aligned with it).
    int gridLeft = 0, gridWidth = 0;

    // Takes the next label: white, black text, right-aligned, at the pool's font and height.
    platform::LabelItem& take();
    platform::LabelItem& last() { return labels.back(); }
    // Takes a label placed at (left, running top) with a width of `fraction` × W.
    platform::LabelItem& cell(double left, double fraction, const std::string& caption,
                              platform::LabelAlignment align);
    // Takes a label right of the last one (its left + width + `space`).
    platform::LabelItem& next(double fraction, const std::string& caption, platform::LabelAlignment align,
                              double space = -1);
    // Gives the last label the colours of a side: visitors their road pair, home its home pair.
    void highlight(int side);
    void header(platform::LabelItem& item) const;  // white on black
    // Grows the running top, rounded half to even.
    void down(double rows);
    int lastTop() const { return labels.empty() ? 0 : labels.back().top; }

    // Line i (1-based) of the text box score; empty outside 1..count.
    const std::string& line(int i) const;
    int lineCount() const { return static_cast<int>(data->lines.size()); }
};

// Text helpers of the painters: characters a..b (1-based) of a line, shorter where it ends.
std::string Cut(const std::string& line, int first, int last);
std::string CutTrim(const std::string& line, int first, int last);
bool StartsWithTrimmed(const std::string& line, const std::string& word);

// A photo place of the screen (the captions and pictures beside the sections).
enum class GenericPhoto { None, Skater, Defenceman, Goalie };
struct BoxPhotoPlace {
    int place = 0;  // 1..20
    int left = 0, top = 0, width = 0, height = 0;
    int captionTop = 0, captionHeight = 0;
    bool shown = false;
    std::string caption, toolTip;
    platform::Colour captionFore = platform::colours::Black, captionBack = platform::colours::White;
    std::optional<std::filesystem::path> photo;  // the player's picture file
    GenericPhoto generic = GenericPhoto::None;   // stands in when the photo is missing or will not load
};

// The window's sizes a painting depends on, in twips.
struct BoxScreenGeometry {
    int formWidth = 19560;
    int formHeight = 11000;
    int surfaceWidth = 14678;       // BoxPicture width
    int windowHeight = 7000;        // BackgroundPicture height: the visible part of the surface
    int gridLeft = 0, gridTop = 0;  // score grid, in surface coordinates
    int gridHeight = 900;
    int footerWidth = 2400, footerHeight = 600;
    int arenaHeight = 1300;  // 1.3 × (header height − 2 × logo top)
    int photoWidth = 1100;
    int searchWidth = 2400, searchHeight = 400;
};

// Values of the window that outlive one painting.
struct BoxScreenState {
    std::string section;  // BoxSection: the chosen button's caption
    int sectionIndex = 1;
    double columnLeft = 0;
    double totalsLeft = 0;
};

// The result of one painting: what the viewer draws.
struct BoxScreenPaint {
    platform::LabelItems labels;
    double fontPoints = 0;
    bool painted = false;  // false when the report was empty: nothing else was touched
    bool searchShown = false;
    std::optional<std::filesystem::path> arena;  // the arena picture, when it is shown
    int arenaLeft = 0, arenaTop = 0, arenaWidth = 0, arenaHeight = 0;
    int footerLeft = 0, footerTop = 0;
    int surfaceHeight = 0;
    int scrollMax = 1;
    std::vector<BoxPhotoPlace> photos;  // 20 places
};

// The section button captions 1..9 for these teams (index 0 unused).
std::array<std::string, 10> BoxSectionButtons(const std::array<BoxTeam, 2>& teams);

// Chooses the section at set-up: an unmarked setting becomes "Complete" and is marked. Returns
// the button index to show.
int ChooseBoxSection(std::uint8_t& BoxSectionMark, std::uint8_t& BoxScoreScreenChoice);

// Paints the chosen section (DisplayBoxScore2014) and lays out what goes around it.
BoxScreenPaint DisplayBoxScore2014(const BoxScreenData& data, BoxScreenState& state, int boxFontSize,
                                   const BoxScreenGeometry& geometry);

// The scroll range for a surface and its window: (surface − window) / 300, at least 1.
int BoxScrollMax(int surfaceHeight, int windowHeight);

}  // namespace reports

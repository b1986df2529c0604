/*
 * Describes leader lists as parameter rows and paints them all through PaintLeaderList. That
 * function sorts the shared grid by the row's column, turns grid rows into players by their id
 * cell, drops those the list's test refuses and lays out the rest as lines of cells.
 * DisplayLeaderPanel runs a panel's rows in order over a single PanelPaint. The order matters,
 * because a list can take its top from the last cell painted and its left from the first one. The
 * grid keeps the order of the list painted last.
 */
#include "shell/LeaderLists.h"

#include "core/league/LeaderGrids.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace shell {

namespace {

constexpr int kShellLineOverlap = 7;
// A goalie is rated once he has played this share of his team's games.
constexpr double kGoalieGamesShare = 0.3125;

using C = core::PlayerGridColumn;

// `count` is a double, so the division keeps its fraction: 5 goals in 20 games give 0.25. A player
// without games gets 0 instead of a division by zero.
double perGame(double count, int games) { return games > 0 ? count / games : 0; }

// SortCell is the one figure read from the grid's text; the others come from the statistics block.
// Whole counts pass through double as well, so that LeaderFigureText has one type to format.
double figureValue(LeaderFigure f, const core::StatBlockRecord& b, const std::string& sortCell) {
    switch (f) {
        case LeaderFigure::Games:
            return b.GamesPlayed;
        case LeaderFigure::Goals:
            return b.Goals;
        case LeaderFigure::Assists:
            return b.Assists;
        case LeaderFigure::Points:
            return b.Goals + b.Assists;
        case LeaderFigure::PenaltyMinutes:
            return b.PenaltyMinutes;
        case LeaderFigure::GoalsAgainst:
            return b.GoalsAgainst;
        case LeaderFigure::PlusMinus:
            return b.PlusMinus;
        case LeaderFigure::Blocks:
            return b.BlockedShots;
        case LeaderFigure::Hits:
            return b.Hits;
        case LeaderFigure::Takeaways:
            return b.Takeaways;
        case LeaderFigure::Giveaways:
            return b.Giveaways;
        case LeaderFigure::Shutouts:
            return b.Shutouts;
        case LeaderFigure::Wins:
            return b.Wins;
        case LeaderFigure::Losses:
            return b.Losses;
        case LeaderFigure::GoalsPerGame:
            return perGame(b.Goals, b.GamesPlayed);
        case LeaderFigure::AssistsPerGame:
            return perGame(b.Assists, b.GamesPlayed);
        case LeaderFigure::PenaltyMinutesPerGame:
            return perGame(b.PenaltyMinutes, b.GamesPlayed);
        case LeaderFigure::GoalsAgainstAverage: {
            // The per-game average stands only while no ice time is recorded. With 10 goals
            // against in 5 games it is 2.0; if the block also holds 14400 seconds, that is 240
            // minutes, and 10 / 240 * 60 gives 2.5.
            double average = perGame(b.GoalsAgainst, b.GamesPlayed);
            if (b.IceSeconds > 0) average = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60;
            return average;
        }
        case LeaderFigure::SortCell:
            return platform::LeadingNumber(sortCell);
    }
    return 0;
}

// FirstLabel reads cell 1, so at least one cell must have been taken before such a rule is
// resolved. The other rules need just the panel's geometry.
double edgeOf(const PanelPaint& paint, const EdgeRule& rule) {
    switch (rule.edge) {
        case Edge::Fixed:
            return rule.value;
        case Edge::LeaderFraction:
            return rule.value * paint.geometry.leaderWidth;
        case Edge::NewsFraction:
            return rule.value * paint.geometry.newsWidth;
        case Edge::FirstLabel:
            return paint.label(1).left;
    }
    return 0;
}

// The title spans the rank, name and team cells of the lines below, which puts the column headings
// over the figures. With the default widths 0.03 + 0.23 + 0.06 = 0.32, the title's width. A change
// to a name, team or figure width therefore needs the matching change in the title or heading
// width.
void headingLine(PanelPaint& paint, const LeaderListSpec& spec, const char* title, double left, double top) {
    paint.headingStyle(paint.take(title, spec.titleWidth, spec.titleMinus));
    paint.moveTo(left, top);
    for (const ColumnHeading& h : spec.headings) {
        platform::LabelItem& cell = paint.take(h.caption, h.width);
        cell.alignment = platform::LabelAlignment::Right;
        paint.headingStyle(cell);
        paint.beside();
    }
}

bool shows(const LeaderListSpec& spec, const platform::Grid& grid, int row, const core::PlayerTable& players,
           int p) {
    const auto p_ = static_cast<std::size_t>(p);
    // The flag list may be shorter than the player table; a player beyond its end counts as not
    // merged.
    if (spec.skipMerged && p_ < players.HasMergedRecord.size() && players.HasMergedRecord[p_] == 1)
        return false;
    switch (spec.test) {
        case LeaderTest::KeyAtLeastOne:
            // This suits whole counts. A fraction such as a save percentage of .915 would fail
            // here and needs AboveZero.
            return platform::LeadingNumber(grid.text(row, spec.sortColumn)) >= 1;
        case LeaderTest::AboveZero:
            return platform::LeadingNumber(grid.text(row, spec.sortColumn)) > 0;
        case LeaderTest::PlayedGames:
            return platform::LeadingNumber(grid.text(row, C::kPlayerGridGames)) >= 1;
        case LeaderTest::RatedGoalie: {
            const double games = platform::LeadingNumber(grid.text(row, C::kPlayerGridGames));
            const double teamGames = platform::LeadingNumber(grid.text(row, C::kPlayerGridTeamGames));
            // For 80 team games the share is 25, and a goalie with exactly 25 passes; for 82 it is
            // 25.625, so he needs 26. The separate games >= 1 matters when the team has played
            // none, since 0 <= 0 would let everyone in goal through.
            return players.Players[p_].PlaysGoal == 1 && games >= 1 && teamGames * kGoalieGamesShare <= games;
        }
    }
    return false;
}

}  // namespace

// Digits and Signed cut the fraction off rather than round, so 2.9 is written as 2; a figure with
// decimals needs Pattern. Signed and Pattern end in a blank, which keeps the number off the right
// edge of its right-aligned cell.
std::string LeaderFigureText(const LeaderCell& cell, const core::StatBlockRecord& block,
                             const std::string& sortCell) {
    const double v = figureValue(cell.figure, block, sortCell);
    switch (cell.form) {
        case FigureText::Digits:
            return std::to_string(static_cast<long long>(v));
        case FigureText::Signed:
            return platform::NumText(static_cast<long long>(v)) + " ";
        case FigureText::Pattern:
            return platform::FormatNumber(v, cell.pattern) + " ";
    }
    return {};
}

// The pointers in `in` are used unchecked and must be set. Order and tests come from the grid
// while most figures come from the players' blocks, so the grid has to be filled for the same
// `in.kind` or the lines will not match their order. If no row passes, the heading is still
// painted and the result is 0.
int PaintLeaderList(PanelPaint& paint, const LeaderListSpec& spec, const LeaderInputs& in) {
    platform::Grid& grid = *in.grid;
    core::PlayerTable& players = *in.players;
    double titleTop = spec.titleTop;
    // A last cell at top 1000 with height 200 and a factor of 1.9 puts the title at 1380. On an
    // empty panel there is no last cell, and the fixed top is kept.
    if (spec.titleBelowLast && paint.count() > 0)
        titleTop = paint.last().top + spec.belowFactor * paint.last().height;
    headingLine(paint, spec, spec.title, edgeOf(paint, spec.titleLeft), titleTop);

    // Row 0 is left out of both the sort and the walk; a grid with nothing below it skips both.
    const int lastRow = grid.rows() - 1;
    if (lastRow >= 1) grid.sortRows(1, lastRow, spec.sortColumn, platform::SortMode::GenericDescending);
    // Resolved after the heading is painted: for the first list on a panel the FirstLabel rule
    // finds its cell only because the title has just been taken.
    double lineLeft = edgeOf(paint, spec.lineLeft);
    int n = 0;
    for (int row = 1; row <= lastRow; ++row) {
        // Sorting moves the rows, so a row number says nothing about the player and the id has to
        // be read from the row. Ids run from 1 to Count() inclusive and index the player table
        // directly; a row with an id outside that range is skipped.
        const int p = static_cast<int>(platform::LeadingNumber(grid.text(row, C::kPlayerGridId)));
        if (p <= 0 || static_cast<std::size_t>(p) > players.Count()) continue;
        if (!shows(spec, grid, row, players, p)) continue;
        // Counted after the tests, so the ranks have no gaps. Players with equal figures still get
        // different ranks.
        ++n;
        // With secondColumnAt 31, thirty lines stay on the left and the 31st opens the new column.
        // The heading uses the spec's fixed top, not the computed `titleTop`, and its cells are
        // taken before `first` is set, so they do not become part of the player's line.
        if (spec.secondColumnAt > 0 && n == spec.secondColumnAt) {
            lineLeft = edgeOf(paint, spec.secondLeft);
            headingLine(paint, spec, spec.secondTitle, lineLeft, spec.titleTop);
        }
        core::PlayerRecord& player = players.Players[static_cast<std::size_t>(p)];
        const core::StatBlockRecord& block = player.stats(in.kind);
        // Cells are numbered from 1, so this is the number of the rank cell taken next. The link
        // and colour calls below get just this start, and must run after the line's last cell and
        // before any other cell is taken.
        const int first = paint.count() + 1;
        platform::LabelItem& rank = paint.take(" " + std::to_string(n) + " ", 0.03);
        rank.alignment = platform::LabelAlignment::Right;
        paint.lineBelow(lineLeft, kShellLineOverlap);
        paint.take(spec.nameIndent + platform::TrimSpaces(player.FirstName) + " " +
                       platform::TrimSpaces(player.LastName),
                   spec.nameWidth);
        paint.beside();
        paint.take(LeaderTeamCaption(*in.league, players, p, spec.earlierTeams), spec.teamWidth);
        paint.beside();
        for (const LeaderCell& cell : spec.figures) {
            paint.take(LeaderFigureText(cell, block, grid.text(row, spec.sortColumn)), cell.width).alignment =
                platform::LabelAlignment::Right;
            paint.beside();
        }
        paint.linkCells(first, PanelLink{LinkKind::Player, p, {}});
        paint.favouriteColours(first, *in.league, player.TeamNumber);
        // Only the leader's line brings a photo, so a list without lines has none.
        if (n == 1) LeaderPhotoStep(paint, spec.photo, player, first, in.photoFolder, in.imageScale);
        // Checked after the line is painted: a limit of 30 stops behind the 30th line, and a limit
        // below 1 would still show one.
        if (n >= spec.limit) break;
    }
    return n;
}

namespace {

constexpr EdgeRule kPanelLeft{Edge::Fixed, 298};
// The 0 has no effect, as edgeOf ignores the value for FirstLabel.
constexpr EdgeRule kFirst{Edge::FirstLabel, 0};

LeaderCell games(double width = 0.04) { return {width, LeaderFigure::Games, FigureText::Digits, ""}; }
// The Signed form's trailing blank matches the blank at the end of headings such as "G " and "Pts
// ", so number and heading line up on the right.
LeaderCell count(LeaderFigure f, double width) { return {width, f, FigureText::Signed, ""}; }

// A list stacked in a half of the panel below the list before it.
LeaderListSpec stacked(const char* title, const char* heading, int column, LeaderFigure figure, int limit,
                       double half, double below, LeaderImage image) {
    LeaderListSpec s;
    s.title = title;
    s.headings = {{"GP", 0.04}, {heading, 0.07}};
    s.sortColumn = column;
    // Players at zero are left out, so a list may end before its limit.
    s.test = LeaderTest::AboveZero;
    s.limit = limit;
    // Title and lines use the same fraction of two different widths. If the leader picture is 9000
    // wide and the news picture 9200, a half of 0.5 puts the title at 4500 and the lines at 4600.
    s.titleLeft = {Edge::LeaderFraction, half};
    s.titleBelowLast = true;
    s.belowFactor = below;
    s.lineLeft = {Edge::NewsFraction, half};
    s.figures = {games(), count(figure, 0.07)};
    s.photo.image = image;
    return s;
}

// A list of five-cell lines beside another: rank, name, team, games, one count.
LeaderListSpec beside(const char* title, std::vector<ColumnHeading> headings, int column, LeaderTest test,
                      int limit, EdgeRule titleLeft, EdgeRule lineLeft, LeaderCell figure,
                      LeaderImage image) {
    // The title keeps the spec's default fixed top, so two lists built here start level, however
    // many lines the first one painted.
    LeaderListSpec s;
    s.title = title;
    s.headings = std::move(headings);
    s.sortColumn = column;
    s.test = test;
    s.limit = limit;
    s.titleLeft = titleLeft;
    s.lineLeft = lineLeft;
    s.figures = {games(), figure};
    s.photo.image = image;
    return s;
}

std::vector<LeaderListSpec> scoringLists() {
    LeaderListSpec s;
    s.title = "          Scoring Leaders";
    s.headings = {{"GP", 0.04}, {"G", 0.04}, {"Ast", 0.04}, {"Pts ", 0.04}};
    s.sortColumn = C::kPlayerGridPointsKey;
    // One list of up to 60 lines in two columns: ranks 1 to 30 on the left, 31 to 60 on the right.
    // The test stays at its default, so players without a point are not listed.
    s.limit = 60;
    s.secondColumnAt = 31;
    s.secondTitle = "         Scoring Leaders";
    s.secondLeft = {Edge::LeaderFraction, 0.51};
    s.titleLeft = kPanelLeft;
    s.figures = {games(),
                 {0.04, LeaderFigure::Goals, FigureText::Digits, ""},
                 {0.04, LeaderFigure::Assists, FigureText::Digits, ""},
                 count(LeaderFigure::Points, 0.04)};
    return {s};
}

std::vector<LeaderListSpec> goalsAndAssistsLists() {
    return {beside("          Goal Leaders", {{"GP", 0.04}, {"G ", 0.04}}, C::kPlayerGridGoalsKey,
                   LeaderTest::KeyAtLeastOne, 30, kPanelLeft, kFirst, count(LeaderFigure::Goals, 0.04),
                   LeaderImage::ScoringLeaderImage),
            beside("          Assist Leaders", {{"GP", 0.04}, {"Ast ", 0.04}}, C::kPlayerGridAssistsKey,
                   LeaderTest::KeyAtLeastOne, 30, {Edge::LeaderFraction, 0.5}, {Edge::NewsFraction, 0.5},
                   count(LeaderFigure::Assists, 0.04), LeaderImage::AssistsLeaderImage)};
}

std::vector<LeaderListSpec> penaltiesLists() {
    // The short PIM/GP list must come directly before the stacked ones. Penalties starts below the
    // last cell painted, and after the PIM list that would be under its up to thirty lines. PIM/GP
    // tests for above zero because an average of 0.8 is a valid entry that KeyAtLeastOne would
    // drop.
    return {beside("          PIM Leaders", {{"GP", 0.04}, {"PIM ", 0.05}}, C::kPlayerGridPimKey,
                   LeaderTest::KeyAtLeastOne, 30, kPanelLeft, kFirst,
                   count(LeaderFigure::PenaltyMinutes, 0.05), LeaderImage::ScoringLeaderImage),
            beside("          PIM/GP", {{"GP", 0.04}, {"PIM/G ", 0.07}}, C::kPlayerGridPimPerGame,
                   LeaderTest::AboveZero, 7, {Edge::LeaderFraction, 0.5}, {Edge::NewsFraction, 0.5},
                   {0.07, LeaderFigure::PenaltyMinutesPerGame, FigureText::Pattern, "##0.0"},
                   LeaderImage::AssistsLeaderImage),
            stacked("          Penalties", "Tot ", C::kPlayerGridTotalPenalties, LeaderFigure::SortCell, 7,
                    0.5, 2.5, LeaderImage::ScoringLeaderImage),
            stacked("          Fights", "Tot ", C::kPlayerGridFights, LeaderFigure::SortCell, 7, 0.5, 2.5,
                    LeaderImage::AssistsLeaderImage)};
}

std::vector<LeaderListSpec> miscLists() {
    LeaderListSpec plusMinus =
        beside("          +/- Leaders", {{"GP", 0.04}, {"+/- ", 0.06}}, C::kPlayerGridPlusMinus,
               LeaderTest::KeyAtLeastOne, 30, kPanelLeft, kFirst, count(LeaderFigure::PlusMinus, 0.06),
               LeaderImage::PIMLeaderImage);
    // beside() fills in just the photo's image, so any other photo setting is made on the finished
    // row.
    plusMinus.photo.inFront = true;
    return {plusMinus,
            beside("          Blocks", {{"GP", 0.04}, {"Blocks ", 0.07}}, C::kPlayerGridBlocks,
                   LeaderTest::AboveZero, 6, {Edge::LeaderFraction, 0.5}, {Edge::NewsFraction, 0.5},
                   count(LeaderFigure::Blocks, 0.07), LeaderImage::GoalsLeaderImage),
            stacked("          Hits", " ", C::kPlayerGridHits, LeaderFigure::Hits, 6, 0.5, 1.9,
                    LeaderImage::ScoringLeaderImage),
            stacked("          Takeaways", " ", C::kPlayerGridTakeaways, LeaderFigure::Takeaways, 6, 0.5, 1.9,
                    LeaderImage::AssistsLeaderImage),
            stacked("          Giveaways", " ", C::kPlayerGridGiveaways, LeaderFigure::Giveaways, 6, 0.5, 1.9,
                    LeaderImage::SavesLeaderImage)};
}

std::vector<LeaderListSpec> goaliesLists() {
    LeaderListSpec gaa;
    gaa.title = "           GAA";
    // Narrower than the default because this list's name and team cells are: 0.03 + 0.22 + 0.05 =
    // 0.30.
    gaa.titleWidth = 0.3;
    gaa.titleMinus = 0;
    gaa.headings = {{" GP", 0.05}, {"GA ", 0.06}, {"GAA ", 0.06}};
    gaa.sortColumn = C::kPlayerGridGaa;
    gaa.test = LeaderTest::RatedGoalie;
    gaa.limit = 30;
    gaa.titleLeft = kPanelLeft;
    gaa.lineLeft = kPanelLeft;
    gaa.nameIndent = "    ";
    gaa.nameWidth = 0.22;
    gaa.teamWidth = 0.05;
    gaa.earlierTeams = true;
    gaa.figures = {games(0.05),
                   {0.06, LeaderFigure::GoalsAgainst, FigureText::Digits, ""},
                   {0.06, LeaderFigure::GoalsAgainstAverage, FigureText::Pattern, "#0.00"}};
    gaa.photo = {LeaderImage::GAALeaderImage, 0.04, 0, true};
    // Save% takes its number from the sort cell, as figureValue has no case that works it out from
    // the block. Shutouts, Wins and Losses then stack below it in this order.
    return {
        gaa,
        beside("          Save%", {{"GP", 0.04}, {"Save% ", 0.07}}, C::kPlayerGridSavePct,
               LeaderTest::AboveZero, 10, {Edge::LeaderFraction, 0.552}, {Edge::NewsFraction, 0.55},
               {0.07, LeaderFigure::SortCell, FigureText::Pattern, "#.000"}, LeaderImage::GoalsLeaderImage),
        stacked("          Shutouts", "SO ", C::kPlayerGridShutouts, LeaderFigure::Shutouts, 5, 0.55, 1.9,
                LeaderImage::ScoringLeaderImage),
        stacked("          Wins", "W ", C::kPlayerGridWins, LeaderFigure::Wins, 5, 0.55, 1.9,
                LeaderImage::AssistsLeaderImage),
        stacked("          Losses", "L ", C::kPlayerGridLosses, LeaderFigure::Losses, 5, 0.55, 1.9,
                LeaderImage::SavesLeaderImage)};
}

}  // namespace

// The entry must match a name exactly, including case and the "&". On false `panel` keeps its old
// value, so a caller has to look at the result before using it.
bool LeaderPanelOf(const std::string& choice, LeaderPanel& panel) {
    static const std::pair<const char*, LeaderPanel> kPanels[] = {
        {"Scoring", LeaderPanel::Scoring},
        {"Goals & Assists", LeaderPanel::GoalsAndAssists},
        {"Penalties", LeaderPanel::Penalties},
        {"Misc Leaders", LeaderPanel::Misc},
        {"Goalies", LeaderPanel::Goalies}};
    for (const auto& [name, p] : kPanels)
        if (choice == name) {
            panel = p;
            return true;
        }
    return false;
}

std::vector<LeaderListSpec> LeaderListsOf(LeaderPanel panel) {
    switch (panel) {
        case LeaderPanel::Scoring:
            return scoringLists();
        case LeaderPanel::GoalsAndAssists:
            return goalsAndAssistsLists();
        case LeaderPanel::Penalties:
            return penaltiesLists();
        case LeaderPanel::Misc:
            return miscLists();
        case LeaderPanel::Goalies:
            return goaliesLists();
    }
    return {};
}

// The same `paint` passes through all the lists, which is what lets a stacked list find the cell
// above it. The grid is sorted again for each list, so nothing may rely on its earlier order
// afterwards.
PanelPaint DisplayLeaderPanel(LeaderPanel panel, const PanelGeometry& geometry, const LeaderInputs& in) {
    PanelPaint paint(geometry);
    for (const LeaderListSpec& spec : LeaderListsOf(panel)) PaintLeaderList(paint, spec, in);
    return paint;
}

std::vector<LeaderListSpec> SnapshotLeaderLists(int kind, double standingsTop) {
    // Kind 1 gets the longer lists: 33 scorers and 7 lines for goals, assists and PIM, against 25
    // and 5 for other kinds. GAA has 5 either way.
    const bool real = kind == 1;
    LeaderListSpec scoring;
    scoring.title = "          Scoring Leaders";
    scoring.headings = {{" GP", 0.04}, {"G ", 0.04}, {"Ast ", 0.04}, {"Pts ", 0.04}};
    scoring.sortColumn = C::kPlayerGridPointsKey;
    scoring.skipMerged = true;
    scoring.limit = real ? 33 : 25;
    scoring.titleLeft = {Edge::Fixed, 155};
    scoring.earlierTeams = true;
    scoring.figures = {games(),
                       {0.04, LeaderFigure::Goals, FigureText::Digits, ""},
                       {0.04, LeaderFigure::Assists, FigureText::Digits, ""},
                       count(LeaderFigure::Points, 0.04)};

    // The right column's lists: a smaller photo, level with the rank cell.
    const auto right = [&](const char* title, const char* countHeading, const char* averageHeading,
                           int column, LeaderFigure figure, LeaderFigure average, const char* pattern,
                           LeaderImage image, int limit) {
        LeaderListSpec s;
        s.title = title;
        s.titleWidth = 0.3;
        s.titleMinus = 0;
        s.headings = {{" GP", 0.05}, {countHeading, 0.06}, {averageHeading, 0.06}};
        s.sortColumn = column;
        // Asks for games, not for the counted figure, so players at zero can fill the list when
        // fewer than `limit` have scored.
        s.test = LeaderTest::PlayedGames;
        s.limit = limit;
        s.titleLeft = {Edge::LeaderFraction, 0.51};
        s.titleBelowLast = true;
        s.belowFactor = 1.66;
        s.lineLeft = {Edge::LeaderFraction, 0.51};
        s.nameIndent = "    ";
        s.nameWidth = 0.22;
        s.teamWidth = 0.05;
        s.earlierTeams = true;
        s.figures = {games(0.05),
                     {0.06, figure, FigureText::Digits, ""},
                     {0.06, average, FigureText::Pattern, pattern}};
        // The width factor comes to 0.0332, against 0.04 for the GAA photo of the Goalies panel.
        s.photo = {image, 0.04 * 0.83, 0, false};
        return s;
    };
    const int few = real ? 7 : 5;
    LeaderListSpec goals =
        right("           Goals", "Goals ", "Avg ", C::kPlayerGridGoalsKey, LeaderFigure::Goals,
              LeaderFigure::GoalsPerGame, "#.00", LeaderImage::GoalsLeaderImage, few);
    // Goals heads the right column. Left to the rule in right(), it would start below the last
    // line of the scoring list, so it takes the caller's top instead and the three lists after it
    // follow downwards.
    goals.titleBelowLast = false;
    goals.titleTop = standingsTop;
    LeaderListSpec gaa = right("           GAA", "GA ", "GAA ", C::kPlayerGridGaa, LeaderFigure::GoalsAgainst,
                               LeaderFigure::GoalsAgainstAverage, "#0.00", LeaderImage::SavesLeaderImage, 5);
    // PlayedGames would admit skaters too; this test limits the list to goalies with enough of
    // their team's games.
    gaa.test = LeaderTest::RatedGoalie;
    return {scoring, goals,
            right("           Assists", "Ast ", "Avg ", C::kPlayerGridAssistsKey, LeaderFigure::Assists,
                  LeaderFigure::AssistsPerGame, "#.00", LeaderImage::AssistsLeaderImage, few),
            right("           PIM", "PIM ", "Avg ", C::kPlayerGridPimKey, LeaderFigure::PenaltyMinutes,
                  LeaderFigure::PenaltyMinutesPerGame, "#.00", LeaderImage::PIMLeaderImage, few),
            gaa};
}

}  // namespace shell

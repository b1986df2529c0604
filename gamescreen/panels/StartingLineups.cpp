/*
 * Decides when the starting lineups are shown and gathers what they show for both sides, side 1
 * visiting and side 2 at home. PrepareStartingLineups may first have ChangeLines put players on
 * the ice, then leaves the verdict to StartingLineupsDue. BuildStartingLineups reads the same
 * on-ice slots and turns them into names, season lines and picture paths. The game is not only
 * read: CurrentSide is set for the line changes, and an unusable photo name is replaced in the
 * player's record.
 */
#include "gamescreen/panels/StartingLineups.h"

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

constexpr std::size_t kPhotoField = 25;  // characters of the record's photo name
constexpr std::size_t kDefaultNameCut = 26;
// Positions run from 1, and the last one, 6, is the goalie.
constexpr int kPositions = 6;

std::string num(long long v) { return std::to_string(v); }

}  // namespace

bool StartingLineupsDue(const engine::Game& game, bool lineupsShown) {
    if (game.start.NetClient || lineupsShown) return false;
    // Slot 0 marks an empty position, so one gap on either side, goalie included, holds the
    // lineups back.
    for (int side = 1; side <= 2; ++side)
        for (int p = 1; p <= kPositions; ++p)
            if (game.ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] == 0)
                return false;
    return true;
}

bool PrepareStartingLineups(engine::GameContext& ctx, bool lineupsShown) {
    engine::Game& g = ctx.game;
    if (g.start.NetClient || lineupsShown) return false;
    // Position 1 alone serves as the sign that a side has no line out.
    if (g.ice.OnIceSlots[2][1] == 0 || (g.Sides.PlayoffGame && g.ice.OnIceSlots[1][1] == 0))
        for (int side = 1; side <= 2; ++side) {
            // ChangeLines gets the side twice, as CurrentSide and as an argument; CurrentSide is
            // not put back here afterwards.
            g.flow.CurrentSide = side;
            ctx.lines.ChangeLines(ctx, side);
        }
    // Checked in full again, because the test above looked at position 1 only.
    return StartingLineupsDue(g, lineupsShown);
}

int StartingLineupKind(const std::string& gameKind, const core::TeamRecord& homeTeam) {
    const int results = homeTeam.ReplayWins + homeTeam.ReplayLosses + homeTeam.ReplayTies;
    return (gameKind != "E" && results >= 1) ? 2 : 1;
}

std::string StartingLineupStatsText(const core::PlayerRecord& p, int position, int kind) {
    const core::StatBlockRecord& b = p.stats(kind);
    std::string text;
    if (position == kPositions) {
        double gaa = 0;
        if (b.GamesPlayed > 0) gaa = static_cast<double>(b.GoalsAgainst) / b.GamesPlayed;
        // With ice time on record this replaces the per-game average: 5 goals against in 7200
        // seconds, or 120 minutes, give 5 / 120 * 60 = 2.50. Without ice time the per-game figure
        // stays, and without games 0.
        if (b.IceSeconds > 0) gaa = b.GoalsAgainst / (b.IceSeconds / 60.0) * 60.0;
        // Shots faced are saves plus goals against: 62 saves and 6 goals give 62 / 68, shown as
        // .912. With no shots faced the result is 0 rather than a division by zero.
        const int against = b.Saves + b.GoalsAgainst;
        const double svp = against > 0 ? static_cast<double>(b.Saves) / against : 0.0;
        text = "GAA " + platform::FormatNumber(gaa, "0.00") + "    Save% " +
               platform::FormatNumber(svp, "#.000");
    } else {
        // Counts of zero add no text, and a single goal, assist or fight takes the singular word.
        if (b.Goals == 1) text += "1 Goal ";
        if (b.Goals > 1) text += num(b.Goals) + " Goals ";
        if (b.Assists == 1) text += "   1 Assist   ";
        if (b.Assists > 1) text += "   " + num(b.Assists) + " Assists   ";
        if (b.PenaltyMinutes >= 1) text += "   " + num(b.PenaltyMinutes) + " PIM   ";
        // Fights come from the replayed season's counter, so a line of real statistics leaves them
        // out.
        if (kind == 2) {
            if (p.ReplayFights == 1) text += "1 Fight ";
            if (p.ReplayFights > 1) text += num(p.ReplayFights) + " Fights ";
        }
    }
    return "\r" + platform::TrimSpaces(text);
}

std::string DefaultPhotoName(const core::PlayerRecord& p) {
    std::string stem = platform::TrimSpaces(p.LastName) + "_" + platform::TrimSpaces(p.FirstName);
    // A name from data is a bare file name: nothing that would name another folder.
    std::string bare;
    for (char ch : stem)
        if (ch != '/' && ch != '\\' && ch != ':' && ch != '*' && ch != '?' && ch != '"') bare += ch;
    // The cut can leave a blank at the end, when it falls between two parts of a name, so the stem
    // is trimmed again before the extension goes on.
    if (bare.size() > kDefaultNameCut) bare.resize(kDefaultNameCut);
    std::string name = platform::TrimSpaces(bare) + ".jpg";
    if (name.size() > kPhotoField) name.resize(kPhotoField);
    return name;
}

StartingLineupsView BuildStartingLineups(engine::Game& game, const core::League& league,
                                         const std::array<std::string, 46>& positionCodes,
                                         const std::filesystem::path& photoFolder,
                                         const std::filesystem::path& uniformFolder) {
    StartingLineupsView v;
    // SideTeam turns a side into the team's index in the league; the same index picks the team's
    // plan below.
    const auto teamOf = [&](int side) -> const core::TeamRecord& {
        return league.Teams[static_cast<std::size_t>(game.Sides.SideTeam[static_cast<std::size_t>(side)])];
    };
    for (int side = 1; side <= 2; ++side) {
        const core::TeamRecord& t = teamOf(side);
        const std::string city = platform::TrimSpaces(t.City), nick = platform::TrimSpaces(t.Nickname);
        // A team whose nickname equals its city shows the word once.
        v.teamNames[static_cast<std::size_t>(side)] = nick != city ? city + " " + nick : city;
        v.coachNames[static_cast<std::size_t>(side)] = platform::TrimSpaces(t.CoachName);
        const auto team = static_cast<std::size_t>(game.Sides.SideTeam[static_cast<std::size_t>(side)]);
        // Plans may be shorter than the team index requires; the font then stays empty.
        if (team < league.Plans.size())
            v.teamFonts[static_cast<std::size_t>(side)] = platform::TrimSpaces(league.Plans[team].TeamFont);
        // A uniform file under 50 bytes holds no picture worth showing.
        if (!uniformFolder.empty())
            v.uniformFiles[static_cast<std::size_t>(side)] =
                platform::FindPhotoFile(uniformFolder, t.UniformFiles[static_cast<std::size_t>(side - 1)],
                                        {50, 6, platform::kAllPictures})
                    .value_or(std::filesystem::path{});
    }
    // Both sides use the kind chosen from the home team, so the two lineups never mix real and
    // replayed figures.
    const int kind = StartingLineupKind(game.Sides.GameKind, teamOf(2));
    for (int i = 0; i < 12; ++i) {
        StarterView& s = v.starters[static_cast<std::size_t>(i)];
        // Entries 0 to 5 are side 1 and 6 to 11 side 2, each with positions 1 to 6: i = 6 gives
        // side 2, position 6 - 5 = 1, and i = 11 gives position 6.
        s.side = i < kPositions ? 1 : 2;
        s.position = i < kPositions ? i + 1 : i - 5;
        s.slot = game.ice.OnIceSlots[static_cast<std::size_t>(s.side)][static_cast<std::size_t>(s.position)];
        // An empty position keeps its entry, with side and position set and the texts blank.
        if (s.slot == 0) continue;
        // A mutable reference, because the default photo name has to land in the game's own player
        // record.
        core::PlayerRecord& p =
            game.Sides.SidePlayers[static_cast<std::size_t>(s.side)][static_cast<std::size_t>(s.slot)];
        s.nameLine = platform::TrimSpaces(p.FirstName) + " " + platform::TrimSpaces(p.LastName) + "   " +
                     positionCodes[static_cast<std::size_t>(s.position)];
        s.statsText = StartingLineupStatsText(p, s.position, kind);
        // The goalie's picture goes by position, the other two by the player's PlaysDefense mark,
        // so a defenceman lined up as a forward still gets 4.
        s.genericPicture = s.position == kPositions ? 5 : (p.PlaysDefense == 1 ? 4 : 1);
        if (!UsablePhotoName(p.PhotoName)) {
            // Stored for later showings; a name of usable form is never replaced just because
            // its picture is not on this machine.
            p.PhotoName = DefaultPhotoName(p);
            // The name just stored is not searched for, so this showing uses the generic picture.
            continue;
        }
        s.photoFile = platform::FindPhotoFile(photoFolder, p.PhotoName, {20, 6, platform::kAllPictures})
                          .value_or(std::filesystem::path{});
    }
    return v;
}

}  // namespace gamescreen

/*
 * Turns the league's ticker records and schedule into the blocks shown for the day's other games.
 * BuildTicker takes records already read, as by ReadTickerRecords, and makes three passes, over
 * games under way, finished games and then games still to come, handing each match to one
 * BlockPlacer. The placer remembers the teams it has shown, so an earlier pass takes precedence
 * and a team already placed is refused later. It appends straight to the view it was given, so
 * that view must outlive it.
 */
#include "gamescreen/presenter/Ticker.h"

#include <array>
#include <cstddef>

#include "core/teamload/TeamLoadRecords.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace gamescreen {

namespace {

using platform::TrimSpaces;

bool validTeam(int t) { return t >= 1 && t <= core::kMaxTeams; }

class BlockPlacer {
public:
    BlockPlacer(const core::League& league, TickerView& view) : league_(league), view_(view) {}

    bool shown(int team) const { return shown_[static_cast<std::size_t>(team)]; }
    void markShown(int team) { shown_[static_cast<std::size_t>(team)] = true; }
    bool takes(int visitor, int home) const {
        // validTeam comes first because shown() indexes an array that ends at kMaxTeams.
        return validTeam(visitor) && validTeam(home) && !shown(visitor) && !shown(home);
    }

    // Blocks fill rows of three from the left; in-progress blocks sit a little further left.
    void place(TickerBlock::Kind kind, std::string header, int visitor, int home, std::string visitorText,
               std::string homeText, std::optional<std::string> note) {
        // place() does not ask takes() itself; the caller has to do so first.
        markShown(visitor);
        markShown(home);
        // column_ starts at 0, so the first block lands in row 1, column 1 and the fourth in row
        // 2, column 1.
        if (++column_ > 3) {
            column_ = 1;
            ++row_;
        }
        TickerBlock b;
        b.kind = kind;
        b.header = std::move(header);
        b.row = row_;
        b.column = column_;
        // Columns are 0.31 apart: a final in column 3 starts at 0.66, a game in progress there at
        // 0.63.
        b.leftShare = (kind == TickerBlock::Kind::InProgress ? 0.01 : 0.04) + 0.31 * (column_ - 1);
        const core::TeamRecord* v = team(visitor);
        const core::TeamRecord* h = team(home);
        b.visitor = {std::move(visitorText), v ? DisplayColour(v->RoadForeColor) : platform::colours::Black,
                     v ? DisplayColour(v->RoadBackColor) : platform::colours::White};
        b.home = {std::move(homeText), h ? DisplayColour(h->HomeForeColor) : platform::colours::Black,
                  h ? DisplayColour(h->HomeBackColor) : platform::colours::White};
        b.note = std::move(note);
        view_.blocks.push_back(std::move(b));
    }

    std::string city(int t) const {
        const core::TeamRecord* r = team(t);
        return r ? TrimSpaces(r->City) : std::string();
    }

private:
    const core::TeamRecord* team(int t) const {
        // A negative number becomes a huge one in this cast, so it gives null as well.
        return static_cast<std::size_t>(t) < league_.Teams.size()
                   ? &league_.Teams[static_cast<std::size_t>(t)]
                   : nullptr;
    }

    const core::League& league_;
    TickerView& view_;
    std::array<bool, core::kMaxTeams + 1> shown_{};
    int column_ = 0;
    int row_ = 1;
};

}  // namespace

std::vector<core::TickerRecord> ReadTickerRecords(const std::filesystem::path& leagueFolder) {
    std::vector<core::TickerRecord> records;
    const std::filesystem::path file = platform::findInFolder(leagueFolder, core::kTickerFileName);
    bool existed = false;
    const platform::Bytes bytes = platform::readWholeFile(file, &existed);
    // Only whole records: a record cut short by a write in progress is not a game's state.
    const std::size_t count = bytes.size() / core::TickerRecord::kLength;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(i * core::TickerRecord::kLength);
        records.push_back(platform::unpackRecord<core::TickerRecord>(
            platform::Bytes(first, first + static_cast<std::ptrdiff_t>(core::TickerRecord::kLength))));
    }
    return records;
}

std::string TickerClockText(int secondsLeft) {
    // 725 seconds give "12:05", 60 give "1:00" and 45 give ":45", without a zero for the minutes.
    const int m = secondsLeft / 60;
    const int s = secondsLeft - 60 * m;
    const std::string seconds = s == 0 ? "00" : s < 10 ? "0" + std::to_string(s) : std::to_string(s);
    return (m >= 1 ? std::to_string(m) : std::string()) + ":" + seconds;
}

std::optional<TickerView> BuildTicker(const engine::Game& game, const core::League& league,
                                      const std::vector<core::TickerRecord>& records, bool tickerTabShown) {
    // An empty optional leaves the ticker as it is, while TickerView{} marks it as not available;
    // the latter is returned even when another tab is showing.
    if (game.modes.FastMode || game.modes.ZoomTarget != engine::Word::None) return std::nullopt;
    const bool kept = league.Rules.LeagueRules.GameScoreTicker == 1 && game.Sides.GameKind != "E";
    if (!kept) return TickerView{};
    if (!tickerTabShown) return std::nullopt;

    TickerView view;
    view.shown = true;
    BlockPlacer placer(league, view);
    // The current game's teams count as shown, which keeps their own game out of all three passes.
    placer.markShown(game.Sides.SideTeam[1]);
    placer.markShown(game.Sides.SideTeam[2]);
    // The record keeps the step in one byte; the current game's step is compared as stored.
    const int step = platform::ClampByte(game.flow.TickerSequence);
    auto sameDate = [&](const core::TickerRecord& r) {
        return r.TickerMonth == game.start.GameMonth && r.TickerDay == game.start.GameDay;
    };
    auto goalsLine = [&](int team, int goals) {
        return " " + placer.city(team) + " " + std::to_string(goals);
    };
    auto place = [&](TickerBlock::Kind kind, std::string header, const core::TickerRecord& r) {
        placer.place(kind, std::move(header), r.TickerVisitor, r.TickerHome,
                     goalsLine(r.TickerVisitor, r.TickerVisitorGoals),
                     goalsLine(r.TickerHome, r.TickerHomeGoals), " " + TrimSpaces(r.TickerNote));
    };

    // Only a record of exactly this step tells how a running game stands now; if two match, the
    // first one wins.
    for (const core::TickerRecord& r : records)
        if (r.TickerOrder == step && sameDate(r) && r.TickerFinal == 0 &&
            placer.takes(r.TickerVisitor, r.TickerHome))
            place(TickerBlock::Kind::InProgress,
                  std::to_string(r.TickerPeriod) + "   " + TickerClockText(r.TickerSecondsLeft), r);
    // A final stays valid after its step: at step 40 one recorded at 31 shows, one at 55 does not
    // yet.
    for (const core::TickerRecord& r : records)
        if (r.TickerOrder <= step && sameDate(r) && r.TickerFinal == 1 &&
            placer.takes(r.TickerVisitor, r.TickerHome))
            place(TickerBlock::Kind::Final, "Final", r);
    // Whatever neither pass placed appears here, so a game whose final lies ahead of the step and
    // that has no record at the step is listed as later.
    for (const core::GameRecord& g : league.ScheduleGames) {
        // Schedule months go through SeasonMonthOf before they are compared with GameMonth; record
        // months are compared directly.
        if (core::SeasonMonthOf(g.Month) != game.start.GameMonth || g.Day != game.start.GameDay) continue;
        if (!placer.takes(g.VisitorTeam, g.HomeTeam)) continue;
        placer.place(TickerBlock::Kind::Later, "Later", g.VisitorTeam, g.HomeTeam,
                     "    " + placer.city(g.VisitorTeam), " @" + placer.city(g.HomeTeam), std::nullopt);
    }
    return view;
}

}  // namespace gamescreen

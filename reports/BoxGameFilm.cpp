/*
 * Lays out a game's film as labels, one block for each frame, in columns that change with the
 * period. BoxScoreGameFilm first rules out the games that can have no film, then finds and reads
 * the film; each failure ends in a single centred message. A block is headed by the clock and
 * score of the frame before it, the state in which its plays began. Names and line counts are
 * adjusted only in the loaded copy.
 */
#include "reports/BoxGameFilm.h"

#include <optional>

#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "season/GameFilm.h"
#include "season/GameFilmLookup.h"

namespace reports {

namespace {

using platform::LabelAlignment;
using platform::RoundHalfEven;

constexpr int kFirstTop = 100;
constexpr int kBlockGap = 150;

// A number that is not negative gets a blank where the sign would stand, which also parts it from
// the name before it.
std::string plain(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

void message(BoxPaint& p, const std::string& text) {
    platform::LabelItem& item = p.take();
    item.text = text;
    item.alignment = LabelAlignment::Center;
    p.header(item);
    item.width = static_cast<int>(std::lround(0.5 * p.W));
    // Half the label's width is taken off the middle of the grid, which centres the message over
    // it.
    item.left = p.gridLeft + p.gridWidth / 2 - item.width / 2;
    item.top = kFirstTop;
}

std::string clockText(const season::FilmFrame& f) {
    // 754 seconds left give 12 minutes and 34 seconds. The period must stay the first character,
    // since the layout reads it back from there.
    const int m = static_cast<int>(platform::IntPart(f.SecondsLeft / 60.0));
    const int s = f.SecondsLeft - 60 * m;
    return std::to_string(f.Period) + " " + plain(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

std::string shortName(std::string name) {
    // The cut to 12 characters can fall just behind a hyphen, which is then dropped.
    name = platform::TrimSpaces(name.substr(0, std::min<std::size_t>(12, name.size())));
    if (!name.empty() && name.back() == '-') name.pop_back();
    return name;
}

bool containsUpper(const std::string& line, const std::string& upperSearch) {
    // Only the line is put in capitals here; the caller must pass the search text already in
    // capitals.
    return platform::AsciiUpper(platform::TrimSpaces(line)).find(upperSearch) != std::string::npos;
}

}  // namespace

void BoxScoreGameFilm(BoxPaint& p) {
    const BoxScreenData& d = *p.data;
    const int columnWidth = static_cast<int>(RoundHalfEven(0.24 * p.W));
    const int margin = static_cast<int>(RoundHalfEven(0.008 * p.W));
    int left = margin;
    int top = kFirstTop;
    if (d.GameInProgress) {
        message(p, "Not available during a game.");
        return;
    }
    // This test has to come before the game is dereferenced below.
    if (!d.game) {
        message(p, "Not available: this box score has no stored game.");
        return;
    }
    const season::StoredGame& g = *d.game;
    // Only the games of a season and its playoffs are filmed.
    if (g.GameKind.substr(0, 1) == "E") {
        message(p, "Not available: an exhibition game writes no film.");
        return;
    }
    static const core::SeasonMonthNameList kNoMonths{};
    const auto& months = d.monthNames ? *d.monthNames : kNoMonths;
    // Scores are counted from 1 and teams from 0, so score 1 belongs with team 0, the visitor.
    const season::GameFilmKey key{g.CurrentGameIndex, g.GameMonth,     g.GameDay,      d.teams[0].Name,
                                  g.SideScores[1],    d.teams[1].Name, g.SideScores[2]};
    const season::FoundGameFilm where = season::FindGameFilm(d.leagueFolder, key, months);
    std::optional<season::LoadedFilm> film;
    if (where.file) {
        try {
            film = season::ReadGameFilm(*where.file);
        } catch (const platform::FileError&) {
            // A film that cannot be read is treated like an empty one and gets the message that it
            // holds no plays.
            film.reset();
        }
    }
    if (!film || film->frames.empty()) {
        if (where.file)
            message(p, "Not available: the film \"" +
                           platform::recordTextOfFileName(where.file->filename().string()) +
                           "\" holds no plays.");
        else if (d.filmsSaved)
            message(p, "Not available: no film \"" + where.lookedFor + "\" in the league folder.");
        else
            message(p, "Not available. Check league rules to verify game films are saved.");
        return;
    }

    const std::string search = platform::AsciiUpper(platform::TrimSpaces(d.searchText));
    const int step = static_cast<int>(RoundHalfEven(p.labelHeight - 7.0));
    auto& frames = film->frames;
    int lastPeriod = 1;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        season::FilmFrame& f = frames[k];
        // The stored count is held to the film's lines per frame, as the loops below index the
        // lines by it.
        f.LineCount = std::min(f.LineCount, film->linesPerFrame);
        if (!search.empty()) {
            bool found = false;
            for (int i = 0; i < f.LineCount && !found; ++i)
                found = containsUpper(f.Lines[static_cast<std::size_t>(i)], search);
            // A single matching line shows the whole frame. Frames passed over leave lastPeriod
            // alone, so the next one shown is compared with the last one shown.
            if (!found) continue;
        }
        // The first frame has none before it: its own score is used, with the clock at the start
        // of the game.
        const season::FilmFrame& before = k == 0 ? f : frames[k - 1];
        const std::string time = k == 0 ? "1 20:00" : clockText(before);
        const int period = time[0] - '0';
        f.VisitorName = shortName(f.VisitorName);
        f.HomeName = shortName(f.HomeName);
        const std::string score =
            f.VisitorName + plain(before.VisitorScore) + " " + f.HomeName + plain(before.HomeScore);
        // The period compared is the one in the heading, so the first frame of period 2, headed by
        // period 1's clock, stays in the old column and the next one opens a new column. At a
        // width of 1000 the left edge goes from 8 to 256. Frames past period 4 stay in the current
        // column.
        if (k >= 1 && f.Period <= 4 && period != lastPeriod) {
            top = kFirstTop;
            left = static_cast<int>(RoundHalfEven(left + 0.24 * p.W + margin));
        }
        if (f.Period <= 4) lastPeriod = period;
        if (top > 300) top += kBlockGap;
        // The limit is tested only between blocks, so a block once begun is finished even if it
        // passes the limit.
        if (static_cast<int>(p.labels.size()) >= kFilmLabelLimit) return;

        p.top = top;
        p.header(p.cell(left, 0, time, LabelAlignment::Center));
        p.last().width = static_cast<int>(std::lround(0.2 * columnWidth));
        // The clock takes a fifth of the column and the score starts at 21 percent, leaving a gap
        // of 1 percent between them.
        p.header(p.cell(left + 0.21 * columnWidth, 0, score, LabelAlignment::Center));
        p.last().width = static_cast<int>(std::lround(0.79 * columnWidth));
        top += step;
        for (int i = 0; i < f.LineCount; ++i) {
            const std::string line = platform::TrimSpaces(f.Lines[static_cast<std::size_t>(i)]);
            p.top = top;
            platform::LabelItem& item = p.cell(left, 0, " " + line, LabelAlignment::Left);
            item.width = columnWidth;
            item.toolTip = " " + line + " ";
            // The sides of the lines are read only in frames with this marker; lines of other
            // frames, or with another side value, keep the cell's own colours.
            if (f.SideMarker == 99) {
                const int side = f.LineSides[static_cast<std::size_t>(i)];
                if (side == 1) {
                    item.foreColor = d.teams[0].RoadFore;
                    item.backColor = d.teams[0].RoadBack;
                } else if (side == 2) {
                    item.foreColor = d.teams[1].HomeFore;
                    item.backColor = d.teams[1].HomeBack;
                }
            }
            top += step;
        }
    }
    p.top = top;
}

}  // namespace reports

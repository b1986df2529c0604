/*
 * Holds the table of zoom stop points and answers, from the game's period and clock, whether one
 * can still be chosen or has been reached. The three functions share the menu index and reject one
 * out of range before touching the table.
 */
#include "gamescreen/rink/ZoomChoice.h"

namespace gamescreen {

namespace {

using engine::Word;

struct ZoomItem {
    Word target;
    int period;
    int minutes;  // minutes before the period's end; 0 for its end
};

// The position in the table is the menu index, so reordering rows changes what each menu item
// does.
constexpr std::array<ZoomItem, kZoomItems> kItems = {{
    {Word::Zoom1At10, 1, 10},
    {Word::Zoom1At5, 1, 5},
    {Word::Zoom1At2, 1, 2},
    {Word::ZoomEnd1, 1, 0},
    {Word::Zoom2At10, 2, 10},
    {Word::Zoom2At5, 2, 5},
    {Word::Zoom2At2, 2, 2},
    {Word::ZoomEnd2, 2, 0},
    {Word::Zoom3At10, 3, 10},
    {Word::Zoom3At5, 3, 5},
    {Word::Zoom3At2, 3, 2},
    {Word::Zoom3At1, 3, 1},
    {Word::ZoomEnd3, 3, 0},
}};

constexpr int kSecondsPerMinute = 60;

}  // namespace

engine::Word ZoomItemTarget(int index) {
    if (index < 0 || index >= kZoomItems) return Word::None;
    return kItems[static_cast<std::size_t>(index)].target;
}

bool ZoomItemValid(const engine::Game& g, int index) {
    if (index < 0 || index >= kZoomItems) return false;
    if (!g.Sides.FirstPlayRun) return true;
    const ZoomItem& item = kItems[static_cast<std::size_t>(index)];
    const int period = g.clock.CurrentPeriod;
    if (period > item.period) return false;
    // The earlier test leaves only the item's own period here. For 5 minutes the limit is 300: at
    // 300 seconds left the item is still valid, at 299 it is not.
    if (item.minutes > 0 && period >= item.period &&
        g.clock.PeriodSecondsLeft < item.minutes * kSecondsPerMinute)
        return false;
    return true;
}

bool ZoomItemPassed(const engine::Game& g, int index) {
    if (index < 0 || index >= kZoomItems) return false;
    const ZoomItem& item = kItems[static_cast<std::size_t>(index)];
    const int period = g.clock.CurrentPeriod;
    const int left = g.clock.PeriodSecondsLeft;
    if (period != item.period) return period > item.period;
    // A timed point counts as passed only below its mark, so at exactly 300 seconds a 5-minute
    // item is valid and not yet passed. An end-of-period item waits for the clock to reach 0.
    return item.minutes > 0 ? left < item.minutes * kSecondsPerMinute : left <= 0;
}

}  // namespace gamescreen

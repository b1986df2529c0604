#pragma once
// One player's usage, subbing and goalie preference controls, as the player card's usage tab
// and the availability window both show them: the four shot-aggressiveness lists, the side,
// fatigue, target-starts and pull lists, and the six "never" checks.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "team/lines/PlayerUsagePreferences.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QObject;
class QWidget;

namespace team::ui {

// The note that stands under the shot-aggressiveness lists.
inline constexpr const char* kAggressivenessNote =
    "Note: Higher levels of aggressiveness yield more SOG attempts at a lower shooting%.";

struct UsagePreferenceControls {
    // The captions the two windows word differently.
    struct Captions {
        const char* targetStarts;
        std::array<const char*, 6> checks;  // in the order of the "never" settings
        // The card also offers the double shift, after the extra-attacker check; null leaves it out.
        const char* doubleShift = nullptr;
    };

    // Makes the controls on `parent` into `grid`: "SOG Aggressiveness" at `row`, every label in
    // `column` and its list beside it, the checks across both; returns the first row below them.
    // `changed` (on `receiver`) gets each setting the user picks.
    int build(QWidget* parent, QGridLayout* grid, int row, int column, const Captions& captions,
              QObject* receiver, const std::function<void(UsageSetting, int)>& changed);
    // The same controls in three grids of their own, each from row 0, column 0: the shooting,
    // side and fatigue settings, the "never" checks, and the goalie's starts and pull.
    struct Grids {
        QGridLayout* usage;
        QGridLayout* subbing;
        QGridLayout* goalie;
    };
    void build(const Grids& grids, const Captions& captions, QObject* receiver,
               const std::function<void(UsageSetting, int)>& changed);
    // The lists as the preferences view gives them (the target starts red when asked).
    void showLists(const UsagePreferencesView& u);
    // The "never" checks from the player's flags.
    void showChecks(const core::PlayerRecord& p);

    std::array<QComboBox*, 4> UsageList{};
    QComboBox* PreferredSideList = nullptr;
    QComboBox* PullWhenFatigueBelowList = nullptr;
    QComboBox* GoalieTargetStartsList = nullptr;
    QComboBox* GoaliePullAfterGoalsAllowedList = nullptr;
    std::vector<std::pair<QCheckBox*, UsageSetting>> UsageChecks;

private:
    // Where each group goes: [0] usage, [1] subbing, [2] goalie; the rows count on in place.
    struct Places {
        std::array<QGridLayout*, 3> grids;
        std::array<int*, 3> rows;
        std::array<QWidget*, 3> owners;
        int column;
    };
    void place(const Places& places, const Captions& captions, QObject* receiver,
               const std::function<void(UsageSetting, int)>& changed);
};

}  // namespace team::ui

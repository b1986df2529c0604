/*
 * Builds one player's usage lists and checks, reports each choice the user makes, and fills the
 * controls from a player's data. Both build overloads only describe where the three groups go and
 * leave the work to place(), so one grid and three grids get the same controls in the same order.
 * A build must come before showLists or showChecks, which use the pointers it stores. The signals
 * connected here fire on user action alone, so filling the controls does not call `changed`.
 */
#include "team/ui/UsagePreferenceControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <tuple>

#include "platform/qt/RecordText.h"

namespace team::ui {

namespace {

// The order is shared with Captions::checks, index by index, and place() relies on the goalie's
// setting being last. The double shift is left out because it is optional.
constexpr std::array<UsageSetting, 6> kNeverSettings = {
    UsageSetting::NeverUseOnPowerPlay,   UsageSetting::NeverUseAsExtraAttacker,
    UsageSetting::NeverUseOnPenaltyKill, UsageSetting::NeverUseLateWithLead,
    UsageSetting::NeverUseOnFaceoffs,    UsageSetting::GoalieNeverPullInStarts};

}  // namespace

int UsagePreferenceControls::build(QWidget* parent, QGridLayout* grid, int row, int column,
                                   const Captions& captions, QObject* receiver,
                                   const std::function<void(UsageSetting, int)>& changed) {
    // All three row pointers aim at the same by-value `row`, so the groups stack in one column of
    // rows and its final value is the result. From row 0 that is one heading, four levels, four
    // lists and six checks: 15, or 16 with the double shift.
    Places places{{grid, grid, grid}, {&row, &row, &row}, {parent, parent, parent}, column};
    place(places, captions, receiver, changed);
    return row;
}

void UsagePreferenceControls::build(const Grids& grids, const Captions& captions, QObject* receiver,
                                    const std::function<void(UsageSetting, int)>& changed) {
    int rows[3] = {0, 0, 0};
    // The owners come from the grids, so each grid must already be set on its widget;
    // parentWidget() gives null otherwise. The counters run apart: usage fills rows 0 to 6, while
    // goalie fills 0 to 2.
    Places places{{grids.usage, grids.subbing, grids.goalie},
                  {&rows[0], &rows[1], &rows[2]},
                  {grids.usage->parentWidget(), grids.subbing->parentWidget(), grids.goalie->parentWidget()},
                  0};
    place(places, captions, receiver, changed);
}

void UsagePreferenceControls::place(const Places& places, const Captions& captions, QObject* receiver,
                                    const std::function<void(UsageSetting, int)>& changed) {
    const int column = places.column;
    QWidget* parent = places.owners[0];
    QGridLayout* grid = places.grids[0];
    // A reference, so that each row++ also moves the caller's counter.
    int& row = *places.rows[0];
    grid->addWidget(new QLabel("SOG Aggressiveness", parent), row++, column);
    const UsageSetting levels[] = {UsageSetting::OffensiveZone, UsageSetting::Penetrate,
                                   UsageSetting::Deflect, UsageSetting::Rush};
    // Labels, settings and UsageList share the index k, and showLists reads AggressivenessItems in
    // that same order.
    const char* levelLabels[] = {"Offensive Zone", "Penetrate", "Deflect", "Rush"};
    for (std::size_t k = 0; k < 4; ++k) {
        QComboBox* box = new QComboBox(parent);
        box->addItems({"Very Conservative", "Conservative", "Real Life", "Aggressive", "Very Aggressive"});
        UsageList[k] = box;
        // The label goes in before the counter moves; the list beside it then advances the row.
        grid->addWidget(new QLabel(levelLabels[k], parent), row, column);
        grid->addWidget(box, row++, column + 1);
        const UsageSetting setting = levels[k];
        // Passes on the item's index, such as 2 for "Real Life". The lambda copies `changed` and
        // the setting because it outlives this call, and the connection ends when the receiver is
        // destroyed.
        QObject::connect(box, qOverload<int>(&QComboBox::activated), receiver,
                         [changed, setting](int item) { changed(setting, item); });
    }
    const auto numbers = [](QComboBox* box) {
        // Starting at 0 makes the item index equal the number, so picking " 35" reports 35. The
        // numbers are padded to three characters.
        for (int n = 0; n <= 100; ++n) box->addItem(QStringLiteral("%1").arg(n, 3));
    };
    // Differs from `parent` only when the groups have grids of their own.
    QWidget* goalieParent = places.owners[2];
    PreferredSideList = new QComboBox(parent);
    PreferredSideList->addItems({"Either", "Left", "Right"});
    PullWhenFatigueBelowList = new QComboBox(parent);
    numbers(PullWhenFatigueBelowList);
    GoalieTargetStartsList = new QComboBox(goalieParent);
    numbers(GoalieTargetStartsList);
    GoaliePullAfterGoalsAllowedList = new QComboBox(goalieParent);
    for (const std::string& item : GoaliePullItems())
        GoaliePullAfterGoalsAllowedList->addItem(platform::qt::fromRecordText(item));
    // Which of the three places each list stands in: 0 usage, 2 goalie.
    const std::tuple<QComboBox*, UsageSetting, std::size_t> lists[] = {
        {PreferredSideList, UsageSetting::PreferredSide, 0},
        {PullWhenFatigueBelowList, UsageSetting::PullWhenFatigueBelow, 0},
        {GoalieTargetStartsList, UsageSetting::GoalieTargetStarts, 2},
        {GoaliePullAfterGoalsAllowedList, UsageSetting::GoaliePullAfterGoals, 2}};
    const char* listLabels[] = {"Preferred Side", "Pull When Fatigue Below", captions.targetStarts, "Pull"};
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& [box, setting, at] = lists[k];
        QGridLayout* into = places.grids[at];
        int& r = *places.rows[at];
        // Taking the box's parent puts the label on the same widget as its list, whichever group
        // that is.
        into->addWidget(new QLabel(listLabels[k], box->parentWidget()), r, column);
        into->addWidget(box, r++, column + 1);
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const UsageSetting s = setting;
        QObject::connect(box, qOverload<int>(&QComboBox::activated), receiver,
                         [changed, s](int item) { changed(s, item); });
    }
    // This lambda may capture by reference since it is used only within place(); the one it
    // connects is called later and so captures by value.
    const auto addCheck = [&](const char* caption, UsageSetting setting, std::size_t at) {
        QGridLayout* into = places.grids[at];
        auto* box = new QCheckBox(caption, places.owners[at]);
        // The setting is kept with its box because positions vary: with the double shift present,
        // the checks after it move down by one.
        UsageChecks.emplace_back(box, setting);
        into->addWidget(box, (*places.rows[at])++, column, 1, 2);
        QObject::connect(box, &QCheckBox::clicked, receiver,
                         [changed, setting](bool on) { changed(setting, on ? 1 : 0); });
    };
    // The last "never" setting is the goalie's.
    for (std::size_t k = 0; k < kNeverSettings.size(); ++k) {
        // With six settings, k = 5 goes to the goalie group and 0 to 4 to subbing. The double
        // shift follows k = 1, the extra attacker, and has its own caption, so captions.checks[k]
        // stays in step.
        addCheck(captions.checks[k], kNeverSettings[k], k + 1 == kNeverSettings.size() ? 2 : 1);
        if (k == 1 && captions.doubleShift)
            addCheck(captions.doubleShift, UsageSetting::DoubleShiftWhenBehindLate, 1);
    }
}

void UsagePreferenceControls::showLists(const UsagePreferencesView& u) {
    // The view holds item indexes, not the values shown, so they go straight to setCurrentIndex.
    for (std::size_t k = 0; k < 4; ++k) UsageList[k]->setCurrentIndex(u.AggressivenessItems[k]);
    PreferredSideList->setCurrentIndex(u.PreferredSideItem);
    PullWhenFatigueBelowList->setCurrentIndex(u.PullWhenFatigueBelowItem);
    GoalieTargetStartsList->setCurrentIndex(u.GoalieTargetStartsItem);
    // The colour is set both ways, or red would remain when the next player is shown.
    GoalieTargetStartsList->setStyleSheet(u.TargetStartsRed ? "color: red;" : "color: black;");
    GoaliePullAfterGoalsAllowedList->setCurrentIndex(u.GoaliePullAfterGoalsItem);
}

// Each box looks up its flag by setting, so the order of this table does not matter, and the
// double shift entry goes unused when that box was not built. Only a flag of exactly 1 ticks the
// box; other values clear it, which also wipes the previous player's tick.
void UsagePreferenceControls::showChecks(const core::PlayerRecord& p) {
    const std::pair<UsageSetting, std::uint8_t> flags[] = {
        {UsageSetting::NeverUseOnPowerPlay, p.NeverUseOnPowerPlay},
        {UsageSetting::NeverUseAsExtraAttacker, p.NeverUseAsExtraAttacker},
        {UsageSetting::DoubleShiftWhenBehindLate, p.DoubleShiftWhenBehindLate},
        {UsageSetting::NeverUseOnPenaltyKill, p.NeverUseOnPenaltyKill},
        {UsageSetting::NeverUseLateWithLead, p.NeverUseLateWithLead},
        {UsageSetting::NeverUseOnFaceoffs, p.NeverUseOnFaceoffs},
        {UsageSetting::GoalieNeverPullInStarts, p.GoalieNeverPullInStarts}};
    for (const auto& [box, setting] : UsageChecks)
        for (const auto& [flagSetting, value] : flags)
            if (flagSetting == setting) box->setChecked(value == 1);
}

}  // namespace team::ui

#include "team/ui/UsagePreferenceControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "platform/qt/RecordText.h"

namespace team::ui {

namespace {

constexpr std::array<UsageSetting, 6> kNeverSettings = {
    UsageSetting::NeverUseOnPowerPlay,   UsageSetting::NeverUseAsExtraAttacker,
    UsageSetting::NeverUseOnPenaltyKill, UsageSetting::NeverUseLateWithLead,
    UsageSetting::NeverUseOnFaceoffs,    UsageSetting::GoalieNeverPullInStarts};

}  // namespace

int UsagePreferenceControls::build(QWidget* parent, QGridLayout* grid, int row, int column,
                                   const Captions& captions, QObject* receiver,
                                   const std::function<void(UsageSetting, int)>& changed) {
    grid->addWidget(new QLabel("SOG Aggressiveness", parent), row++, column);
    const UsageSetting levels[] = {UsageSetting::OffensiveZone, UsageSetting::Penetrate,
                                   UsageSetting::Deflect, UsageSetting::Rush};
    const char* levelLabels[] = {"Offensive Zone", "Penetrate", "Deflect", "Rush"};
    for (std::size_t k = 0; k < 4; ++k) {
        QComboBox* box = new QComboBox(parent);
        box->addItems({"Very Conservative", "Conservative", "Real Life", "Aggressive", "Very Aggressive"});
        UsageList[k] = box;
        grid->addWidget(new QLabel(levelLabels[k], parent), row, column);
        grid->addWidget(box, row++, column + 1);
        const UsageSetting setting = levels[k];
        QObject::connect(box, qOverload<int>(&QComboBox::activated), receiver,
                         [changed, setting](int item) { changed(setting, item); });
    }
    const auto numbers = [](QComboBox* box) {
        for (int n = 0; n <= 100; ++n) box->addItem(QStringLiteral("%1").arg(n, 3));
    };
    PreferredSideList = new QComboBox(parent);
    PreferredSideList->addItems({"Either", "Left", "Right"});
    PullWhenFatigueBelowList = new QComboBox(parent);
    numbers(PullWhenFatigueBelowList);
    GoalieTargetStartsList = new QComboBox(parent);
    numbers(GoalieTargetStartsList);
    GoaliePullAfterGoalsAllowedList = new QComboBox(parent);
    for (const std::string& item : GoaliePullItems())
        GoaliePullAfterGoalsAllowedList->addItem(platform::qt::fromRecordText(item));
    const std::pair<QComboBox*, UsageSetting> lists[] = {
        {PreferredSideList, UsageSetting::PreferredSide},
        {PullWhenFatigueBelowList, UsageSetting::PullWhenFatigueBelow},
        {GoalieTargetStartsList, UsageSetting::GoalieTargetStarts},
        {GoaliePullAfterGoalsAllowedList, UsageSetting::GoaliePullAfterGoals}};
    const char* listLabels[] = {"Preferred Side", "Pull When Fatigue Below", captions.targetStarts, "Pull"};
    for (std::size_t k = 0; k < 4; ++k) {
        grid->addWidget(new QLabel(listLabels[k], parent), row, column);
        grid->addWidget(lists[k].first, row++, column + 1);
        const UsageSetting setting = lists[k].second;
        QObject::connect(lists[k].first, qOverload<int>(&QComboBox::activated), receiver,
                         [changed, setting](int item) { changed(setting, item); });
    }
    const auto addCheck = [&](const char* caption, UsageSetting setting) {
        auto* box = new QCheckBox(caption, parent);
        UsageChecks.emplace_back(box, setting);
        grid->addWidget(box, row++, column, 1, 2);
        QObject::connect(box, &QCheckBox::clicked, receiver,
                         [changed, setting](bool on) { changed(setting, on ? 1 : 0); });
    };
    for (std::size_t k = 0; k < kNeverSettings.size(); ++k) {
        addCheck(captions.checks[k], kNeverSettings[k]);
        if (k == 1 && captions.doubleShift)
            addCheck(captions.doubleShift, UsageSetting::DoubleShiftWhenBehindLate);
    }
    return row;
}

void UsagePreferenceControls::showLists(const UsagePreferencesView& u) {
    for (std::size_t k = 0; k < 4; ++k) UsageList[k]->setCurrentIndex(u.AggressivenessItems[k]);
    PreferredSideList->setCurrentIndex(u.PreferredSideItem);
    PullWhenFatigueBelowList->setCurrentIndex(u.PullWhenFatigueBelowItem);
    GoalieTargetStartsList->setCurrentIndex(u.GoalieTargetStartsItem);
    GoalieTargetStartsList->setStyleSheet(u.TargetStartsRed ? "color: red;" : "color: black;");
    GoaliePullAfterGoalsAllowedList->setCurrentIndex(u.GoaliePullAfterGoalsItem);
}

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

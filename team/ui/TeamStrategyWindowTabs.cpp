/*
 * Builds the five tab pages of the strategy window and wires their controls to its handlers. Each
 * build method makes a page without a parent, stores the controls in the window's public pointers
 * and returns the page for the caller to place. Those pointers stay null until the page that holds
 * them is built, so all five pages have to exist before code reads the controls or runs the
 * handlers. Scroll bars get their starting values before their signals are connected, so building
 * a page runs no handler. Afterwards `valueChanged` also fires when code moves a bar, which is why
 * the usage bars check `filling_`.
 */
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/teamload/TeamLoadPhases.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "team/ui/TeamStrategyWindow.h"

namespace team::ui {

namespace {

using platform::qt::fromRecordText;

// The range goes in before the value because QScrollBar clamps a value to its current range: a new
// bar runs from 0 to 99, so a start value of 120 set first would end up as 99. With a page step of
// 1, a click beside the handle moves one value, just like a click on an arrow; with Qt's default
// of 10 it would jump from one end of a 1 to 7 range to the other.
QScrollBar* hScroll(QWidget* parent, int min, int max, int value) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setValue(value);
    s->setMinimumWidth(160);
    return s;
}

// An empty optional leaves the label untouched, so a value for which the text function has no
// wording keeps the previous text instead of blanking the label.
void setLabel(QLabel* label, const std::optional<std::string>& text) {
    if (text) label->setText(fromRecordText(*text));
}

constexpr const char* kNoShadowText =
    "Programmable shadow strategies may not be modified during a game. Please use the game screen coach tab.";

}  // namespace

// ---------------------------------------------------------------------------------------
// The tabs

QWidget* TeamStrategyWindow::buildStrategiesTab() {
    // Nothing deletes this page until the caller gives it a parent, for instance by adding it to a
    // tab widget. The controls below are children of the page or of its group boxes and are
    // destroyed with it.
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);

    auto* offence = new QGroupBox("Default Offensive Zone Emphasis/System", tab);
    auto* ol = new QVBoxLayout(offence);
    const char* options[] = {"Balanced Offense", "Point Emphasis", "Cycle Low", "Defensive"};
    // The group is a child of the box, so it needs no member to keep it alive. The button ids 0 to
    // 3 equal the positions in `OffenseOptions`, which makes the order of the captions
    // significant: reordering them changes which option an index means.
    auto* offenceGroup = new QButtonGroup(offence);
    for (int i = 0; i < 4; ++i) {
        OffenseOptions[static_cast<std::size_t>(i)] = new QRadioButton(options[i], offence);
        offenceGroup->addButton(OffenseOptions[static_cast<std::size_t>(i)], i);
        ol->addWidget(OffenseOptions[static_cast<std::size_t>(i)]);
        // The handler captures `this` and reads `OffenseSystemLabel` when the click comes, which
        // is why it can be connected before that label is created below. The text comes from
        // `controls()`, so it reflects the button now checked rather than the loop index.
        connect(OffenseOptions[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this] {
            OffenseSystemLabel->setText(fromRecordText(OffenseSystemText(controls().OffenseOption)));
        });
    }
    // `setChecked` emits `toggled` but not `clicked`, so the handler above does not run here,
    // where `OffenseSystemLabel` is still null. Connecting to `toggled` instead would make this
    // line dereference that null pointer. For the same reason, code that checks another option
    // later has to set the description itself.
    OffenseOptions[0]->setChecked(true);
    OffenseSystemLabel = new QLabel("A balanced offensive system.", offence);
    OffenseSystemLabel->setWordWrap(true);
    ol->addWidget(OffenseSystemLabel);
    ol->addWidget(new QLabel("Zone Entry: Dump/Chase.....................Skate/Pass", offence));
    // The bar starts at 3, the middle of 1 to 5, and the label below is typed to match.
    // `valueChanged` is not emitted when a bar is set to the value it already holds, so loading a
    // plan with 3 does not refresh the text through the connection; a new start value needs a new
    // start text. The same holds for the other bars with a description on this page.
    ZoneEntryScroll = hScroll(offence, 1, 5, 3);
    ZoneEntryText = new QLabel("balanced zone entry", offence);
    // There is no `filling_` check here: the handler changes nothing but the label, and it should
    // follow the bar when code sets the value as well as when the user drags it. The `team::`
    // prefix is required because inside the class the plain name `ZoneEntryText` means the label
    // member, which hides the function.
    connect(ZoneEntryScroll, &QScrollBar::valueChanged, this,
            [this](int v) { ZoneEntryText->setText(fromRecordText(team::ZoneEntryText(v))); });
    ol->addWidget(ZoneEntryScroll);
    ol->addWidget(ZoneEntryText);
    grid->addWidget(offence, 0, 0);

    auto* forecheck = new QGroupBox("Forecheck", tab);
    auto* fl = new QVBoxLayout(forecheck);
    ForecheckLabel = new QLabel("Forecheck: 1 - 2", forecheck);
    // The value is a level, not a number of forecheckers: level 4 of 7 goes with the text "1 to 2
    // forecheckers".
    ForecheckScroll = hScroll(forecheck, 1, 7, 4);
    ForecheckText = new QLabel("1 to 2 forecheckers used (balanced system)", forecheck);
    PKForecheckLabel = new QLabel("Penalty Kill: 0", forecheck);
    // Here too the value differs from the count: position 1, the lowest, stands for 0 forecheckers
    // on the penalty kill.
    PKForecheckScroll = hScroll(forecheck, 1, 3, 1);
    PKForecheckText = new QLabel("0 forecheckers used on penalty kill (standard)", forecheck);
    // One change updates two labels, the short caption above the bar and the sentence below it.
    // Both go through `setLabel`, so either can keep its old text if its function returns nothing
    // for the value.
    connect(ForecheckScroll, &QScrollBar::valueChanged, this, [this](int v) {
        setLabel(ForecheckLabel, ForecheckLabelText(v));
        setLabel(ForecheckText, team::ForecheckText(v));
    });
    connect(PKForecheckScroll, &QScrollBar::valueChanged, this, [this](int v) {
        setLabel(PKForecheckLabel, PKForecheckLabelText(v));
        setLabel(PKForecheckText, team::PKForecheckText(v));
    });
    // The order of this list is the order from top to bottom in the box. The explicit `QWidget*`
    // element type is needed because the list mixes labels and scroll bars, from which no common
    // type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{ForecheckLabel, ForecheckScroll, ForecheckText,
                                                      PKForecheckLabel, PKForecheckScroll, PKForecheckText})
        fl->addWidget(w);
    grid->addWidget(forecheck, 0, 1);

    auto* zone = new QGroupBox("Defensive Zone", tab);
    auto* zl = new QGridLayout(zone);
    zl->addWidget(new QLabel("Collapse To Net..........................Tight Point", zone), 0, 1);
    zl->addWidget(new QLabel("Even Strength:", zone), 1, 0);
    dzDepthScroll = hScroll(zone, 1, 5, 3);
    dzDepthText = new QLabel("Average depth", zone);
    zl->addWidget(dzDepthScroll, 1, 1);
    zl->addWidget(dzDepthText, 2, 1);
    zl->addWidget(new QLabel("Penalty Kill:", zone), 3, 0);
    PKdzDepthScroll = hScroll(zone, 1, 5, 3);
    PKdzDepthText = new QLabel("Average depth", zone);
    zl->addWidget(PKdzDepthScroll, 3, 1);
    zl->addWidget(PKdzDepthText, 4, 1);
    zl->addWidget(new QLabel("Less Aggressive...............More Aggressive", zone), 5, 1);
    zl->addWidget(new QLabel("Even Strength:", zone), 6, 0);
    dzAggressivenessScroll = hScroll(zone, 1, 5, 3);
    dzAggressivenessText = new QLabel("Average aggressiveness", zone);
    zl->addWidget(dzAggressivenessScroll, 6, 1);
    zl->addWidget(dzAggressivenessText, 7, 1);
    zl->addWidget(new QLabel("Penalty Kill:", zone), 8, 0);
    PKdzAggressivenessScroll = hScroll(zone, 1, 5, 3);
    PKdzAggressivenessText = new QLabel("Average aggressiveness", zone);
    zl->addWidget(PKdzAggressivenessScroll, 8, 1);
    zl->addWidget(PKdzAggressivenessText, 9, 1);
    // The inner lambda copies the label pointer and the function pointer. Capturing them by
    // reference would leave it with dangling references, since `l` and `text` are parameters that
    // end with this call while the connection lives on.
    const auto connectText = [this](QScrollBar* s, QLabel* l, std::optional<std::string> (*text)(int)) {
        connect(s, &QScrollBar::valueChanged, this, [l, text](int v) { setLabel(l, text(v)); });
    };
    // The longer descriptions wrap, so that the tab's three columns fit a small screen.
    for (QLabel* l : {dzDepthText, PKdzDepthText, dzAggressivenessText, PKdzAggressivenessText})
        l->setWordWrap(true);
    // Even strength and penalty kill share one text function for depth and one for aggressiveness,
    // so a change of wording or scale in either function affects both situations.
    connectText(dzDepthScroll, dzDepthText, DzDepthText);
    connectText(PKdzDepthScroll, PKdzDepthText, DzDepthText);
    connectText(dzAggressivenessScroll, dzAggressivenessText, DzAggressivenessText);
    connectText(PKdzAggressivenessScroll, PKdzAggressivenessText, DzAggressivenessText);
    grid->addWidget(zone, 1, 0);

    auto* breakout = new QGroupBox("Breakout Strategy", tab);
    auto* bl = new QGridLayout(breakout);
    bl->addWidget(new QLabel("Aggressiveness: ", breakout), 0, 0);
    // The breakout bars have no description label and no connection here, so moving them has no
    // immediate effect; their positions matter when the controls are read.
    BreakoutScroll = hScroll(breakout, 1, 7, 4);
    bl->addWidget(BreakoutScroll, 0, 1);
    bl->addWidget(new QLabel("Safe.....................................Aggressive", breakout), 1, 1);
    bl->addWidget(new QLabel("Adjustments", breakout), 2, 0);
    const char* adjustments[] = {"High Potential:", "Low Potential:", "Leading:",      "Trailing:",
                                 "Overmatched:",    "Undermatched:",  "Opp Fore < 2:", "Opp Fore > 2:"};
    // Position in `adjustments` decides which `BreakoutAdjScroll` entry a caption belongs to, so
    // captions and array have to keep the same order. Grid rows 0 to 2 are taken by the main bar,
    // its scale and the heading, hence the offset of 3: entry 6, "Opp Fore < 2:", lands in row 9.
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(adjustments[i], breakout);
        // The last two captions are abbreviated to keep the column narrow, and the tool tips spell
        // them out.
        if (i == 6) label->setToolTip(" Opponent Forecheck < 2 ");
        if (i == 7) label->setToolTip(" Opponent Forecheck > 2 ");
        BreakoutAdjScroll[static_cast<std::size_t>(i)] = hScroll(breakout, 1, 7, 4);
        bl->addWidget(label, 3 + i, 0);
        bl->addWidget(BreakoutAdjScroll[static_cast<std::size_t>(i)], 3 + i, 1);
    }
    grid->addWidget(breakout, 1, 1);

    auto* pull = new QGroupBox("Pull Goalie", tab);
    auto* pl = new QGridLayout(pull);
    pl->addWidget(new QLabel("When Trailing By 2", pull), 0, 0);
    // The value is the time left in seconds, from 20 to 120: 60 matches the label "Under 1:00" and
    // the 40 used for trailing by one matches "Under :40". As the bar moves one value per step,
    // the time can be set to the second.
    PullTrailingByTwoScroll = hScroll(pull, 20, 120, 60);
    PullTrailingByTwoLabel = new QLabel("Under 1:00", pull);
    WaitForPossessionTrailingByTwo = new QCheckBox("Wait for possession", pull);
    pl->addWidget(PullTrailingByTwoScroll, 1, 0);
    pl->addWidget(PullTrailingByTwoLabel, 1, 1);
    pl->addWidget(WaitForPossessionTrailingByTwo, 2, 0);
    pl->addWidget(new QLabel("When Trailing By 1", pull), 3, 0);
    PullTrailingByOneScroll = hScroll(pull, 20, 120, 40);
    PullTrailingByOneLabel = new QLabel("Under :40", pull);
    WaitForPossessionTrailingByOne = new QCheckBox("Wait for possession", pull);
    pl->addWidget(PullTrailingByOneScroll, 4, 0);
    pl->addWidget(PullTrailingByOneLabel, 4, 1);
    pl->addWidget(WaitForPossessionTrailingByOne, 5, 0);
    DontPullGoalieCheck = new QCheckBox("Don't Automatically Pull Goalie When Human Coached", pull);
    pl->addWidget(DontPullGoalieCheck, 6, 0, 1, 2);
    connect(PullTrailingByTwoScroll, &QScrollBar::valueChanged, this,
            [this](int v) { PullTrailingByTwoLabel->setText(fromRecordText(PullGoalieText(v))); });
    connect(PullTrailingByOneScroll, &QScrollBar::valueChanged, this,
            [this](int v) { PullTrailingByOneLabel->setText(fromRecordText(PullGoalieText(v))); });
    grid->addWidget(pull, 0, 2);

    auto* goalies = new QGroupBox("Switch Goalies", tab);
    auto* gl = new QGridLayout(goalies);
    // The array is indexed by period, so entry 0 stays null and loops over `YankGoalieList` must
    // start at 1. The period also serves as the grid row, which leaves row 0 empty.
    for (int p = 1; p <= 3; ++p) {
        auto* list = new QComboBox(goalies);
        list->addItems({"No Preference", "Very Slow Hook", "Slow Hook", "Fast Hook", "Very Fast Hook"});
        YankGoalieList[static_cast<std::size_t>(p)] = list;
        gl->addWidget(new QLabel(QStringLiteral("Period %1").arg(p), goalies), p, 0);
        gl->addWidget(list, p, 1);
    }
    grid->addWidget(goalies, 1, 2);

    auto* faceoffs = new QGroupBox("Faceoffs", tab);
    auto* fol = new QVBoxLayout(faceoffs);
    // These two exclude each other without a button group because radio buttons with the same
    // parent are exclusive by default. Other radio buttons added directly to this box would join
    // the same choice. Neither is checked at the start, so code has to select one.
    FaceoffOption[0] = new QRadioButton("Always Use Center", faceoffs);
    FaceoffOption[1] = new QRadioButton("Use Top Rated Players More Frequently", faceoffs);
    fol->addWidget(FaceoffOption[0]);
    fol->addWidget(FaceoffOption[1]);
    grid->addWidget(faceoffs, 2, 0);

    auto* roster = new QGroupBox("Roster Management", tab);
    auto* rl = new QGridLayout(roster);
    rl->addWidget(new QLabel("Active Defensemen", roster), 0, 0);
    DefenseRosterCountList = new QComboBox(roster);
    // Item 0 means 4 defensemen, so the index is the count minus 4: 7 defensemen is index 3.
    // Inserting an entry at the front would shift the meaning of the indexes.
    DefenseRosterCountList->addItems({"4 Defensmen", "5 Defensmen", "6 Defensmen", "7 Defensmen"});
    rl->addWidget(DefenseRosterCountList, 0, 1);
    // The same option appears on two pages: entry 1 is this box and entry 0 is the one on the
    // daily page. The handler receives the index, so it can tell which of them was clicked.
    ActivateAdditionalPlayersCheck[1] =
        new QCheckBox("Allow Computer GM To Make Roster Changes (Subject To League Rules)", roster);
    // `clicked` is not emitted by `setChecked`, so code can set this box to match the plan without
    // running the handler.
    connect(ActivateAdditionalPlayersCheck[1], &QCheckBox::clicked, this,
            [this](bool on) { onActivateAdditionalPlayersCheckClicked(1, on); });
    rl->addWidget(ActivateAdditionalPlayersCheck[1], 1, 0, 1, 2);
    grid->addWidget(roster, 2, 1);

    DefaultAllTeamStrategiesCommand = new QPushButton("Default All Team Strategies", tab);
    connect(DefaultAllTeamStrategiesCommand, &QPushButton::clicked, this,
            [this] { onDefaultAllTeamStrategiesClicked(); });
    grid->addWidget(DefaultAllTeamStrategiesCommand, 2, 2);
    return tab;
}

// Lays out the strategy grids on the left and the usage bars with their preferences on the right,
// sharing the width 3 to 2. The three local lambdas take the member pointers by reference, so a
// call both creates a control and stores it in its member. What they pass on to signal handlers is
// copied, since those handlers outlive this method.
QWidget* TeamStrategyWindow::buildLineStrategyTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("   Click Grid To Change Strategy   ", tab));
    // `view` is a reference to the member pointer, so assigning it sets `LinesGrid` and its
    // siblings. `kind` is copied into the handler and tells `onLineGridClicked` which of the three
    // grids was clicked; the calls below also fix the order from top to bottom.
    const auto addGrid = [&](const char* caption, platform::qt::GridView*& view, LineStrategyGrid kind) {
        left->addWidget(new QLabel(caption, tab));
        view = new platform::qt::GridView(tab);
        connect(view, &platform::qt::GridView::cellClicked, this,
                [this, kind](int row, int col) { onLineGridClicked(kind, row, col); });
        left->addWidget(view);
    };
    addGrid("Even Strength", LinesGrid, LineStrategyGrid::Lines);
    addGrid("Power Play", PPLinesGrid, LineStrategyGrid::PowerPlay);
    addGrid("Penalty Kill", PKLinesGrid, LineStrategyGrid::PenaltyKill);
    auto* note = new QLabel(
        "Note: Line settings in effect only when exact player combinations are on the ice.  Otherwise, "
        "strategies on the 'strategies' tab will be used.",
        tab);
    note->setWordWrap(true);
    left->addWidget(note);
    DontUseLineSpecificSettingsCheck = new QCheckBox("Ignore Line Specific Strategy", tab);
    // A click redraws the window's plan display through `DisplayCoach`. The check of `filling_`
    // skips that redraw while code is filling the controls, when a nested display pass would work
    // on half-set values.
    connect(DontUseLineSpecificSettingsCheck, &QCheckBox::clicked, this, [this] {
        if (!filling_) DisplayCoach();
    });
    left->addWidget(DontUseLineSpecificSettingsCheck);
    defaultLineStrategiesButton = new QPushButton("Default Line Specific Strategies For This Team", tab);
    connect(defaultLineStrategiesButton, &QPushButton::clicked, this,
            [this] { onDefaultLineStrategiesClicked(); });
    left->addWidget(defaultLineStrategiesButton);
    layout->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    auto* box = new QWidget(tab);
    auto* bl = new QGridLayout(box);
    LineUsageTeamLabel = new QLabel(box);
    bl->addWidget(LineUsageTeamLabel, 0, 0, 1, 3);
    // `min` is a pointer to a member pointer rather than a reference because it may be null: the
    // special units show a percentage but no minutes. `index` is the unit's number within its
    // group and is handed to the handler together with the group.
    const auto usageRow = [&](int col, int row, QLabel*& caption, QScrollBar*& scroll, QLabel*& pct,
                              QLabel** min, UsageGroup group, int index) {
        auto* cell = new QVBoxLayout;
        caption = new QLabel(box);
        // The bar runs from 0 to 25 in steps of 1, so its value is not the percentage shown beside
        // it. The "100%" and "60 Min" texts are starting texts that stand until the usage display
        // replaces them.
        scroll = hScroll(box, 0, 25, 0);
        auto* line = new QHBoxLayout;
        pct = new QLabel("100%", box);
        line->addWidget(scroll);
        line->addWidget(pct);
        if (min) {
            *min = new QLabel("60 Min", box);
            line->addWidget(*min);
        }
        cell->addWidget(caption);
        cell->addLayout(line);
        bl->addLayout(cell, row, col);
        // `setValue` emits `valueChanged` just as a drag does, so without the `filling_` check,
        // showing a team's usage would be taken for edits and written to the plan. A drag calls
        // the handler for the values passed on the way, not just at release, because scroll bars
        // track by default.
        connect(scroll, &QScrollBar::valueChanged, this, [this, group, index](int v) {
            if (!filling_) onUsageScrollChanged(group, index, v);
        });
    };
    // The unit number doubles as array index and grid row, with row 0 holding the team label.
    // Entry 0 of the usage arrays therefore stays null, and code that walks them must begin at 1.
    for (int i = 1; i <= 4; ++i)
        usageRow(0, i, LineUsageLabel[static_cast<std::size_t>(i)],
                 LineUsageScroll[static_cast<std::size_t>(i)], LineUsagePct[static_cast<std::size_t>(i)],
                 &LineUsageMin[static_cast<std::size_t>(i)], UsageGroup::Line, i);
    for (int i = 1; i <= 3; ++i)
        usageRow(1, i, PairUsageLabel[static_cast<std::size_t>(i)],
                 PairUsageScroll[static_cast<std::size_t>(i)], PairUsagePct[static_cast<std::size_t>(i)],
                 &PairUsageMin[static_cast<std::size_t>(i)], UsageGroup::Pair, i);
    // There are three pairs beside four lines, so the cell in row 4 of the middle column is free
    // for this note. A fourth pair row would collide with it.
    bl->addWidget(new QLabel("Line usage is subject to skater fatgue.", box), 4, 1);
    for (int i = 1; i <= 4; ++i)
        usageRow(2, i, SpecialUsageLabel[static_cast<std::size_t>(i)],
                 SpecialUsageScroll[static_cast<std::size_t>(i)],
                 SpecialUsagePct[static_cast<std::size_t>(i)], nullptr, UsageGroup::Special, i);
    right->addWidget(box);

    auto* prefs = new QGroupBox("Line Usage Preferences", tab);
    auto* pl = new QGridLayout(prefs);
    pl->addWidget(new QLabel("Start Period With:", prefs), 0, 0);
    StartingFWDLineList = new QComboBox(prefs);
    StartingFWDLineList->addItems({"FWD 1", "FWD 2", "FWD 3", "FWD 4"});
    StartingDEFPairList = new QComboBox(prefs);
    StartingDEFPairList->addItems({"DEF 1", "DEF 2", "DEF 3"});
    pl->addWidget(StartingFWDLineList, 0, 1);
    pl->addWidget(StartingDEFPairList, 0, 2);
    // Item 0 is "No Pref", so here the index equals the unit number: "FWD 2" is index 2, whereas
    // in `StartingFWDLineList` it is index 1. Code that converts between plan and controls has to
    // keep the two schemes apart.
    const auto unitList = [&](const char* caption, int row, QComboBox*& fwd, QComboBox*& def) {
        pl->addWidget(new QLabel(caption, prefs), row, 0);
        fwd = new QComboBox(prefs);
        fwd->addItems({"No Pref", "FWD 1", "FWD 2", "FWD 3", "FWD 4"});
        def = new QComboBox(prefs);
        def->addItems({"No Pref", "DEF 1", "DEF 2", "DEF 3"});
        pl->addWidget(fwd, row, 1);
        pl->addWidget(def, row, 2);
    };
    unitList("Off Zone Faceoff:", 1, OffZoneFWDLineList, OffZoneDEFLineList);
    unitList("Def Zone Faceoff:", 2, DefZoneFWDLineList, DefZoneDEFLineList);
    auto* matching = new QGroupBox("Line Matching", prefs);
    auto* ml = new QVBoxLayout(matching);
    BalancedMatchingOption = new QRadioButton("Balanced", matching);
    DefVsScoringOption = new QRadioButton("Def vs. Scoring", matching);
    ml->addWidget(BalancedMatchingOption);
    ml->addWidget(DefVsScoringOption);
    // Line matching and rotation are independent choices, so each pair of buttons has its own
    // group and a click in one leaves the other alone. Nothing is checked at the start; code has
    // to select an option in each pair.
    matchingGroup_ = new QButtonGroup(matching);
    matchingGroup_->addButton(BalancedMatchingOption);
    matchingGroup_->addButton(DefVsScoringOption);
    auto* rotate = new QGroupBox("Rotate for Injuries/Penalties", prefs);
    auto* rol = new QVBoxLayout(rotate);
    RotateLinesOption = new QRadioButton("Rotate", rotate);
    RotateLinesOption->setToolTip(
        " Shift players upwards from lower lines. Fill bottom line from depth chart. ");
    FillFromDepthOption = new QRadioButton("Fill From Depth", rotate);
    FillFromDepthOption->setToolTip(" Sub from the depth chart. ");
    rol->addWidget(RotateLinesOption);
    rol->addWidget(FillFromDepthOption);
    rotateGroup_ = new QButtonGroup(rotate);
    rotateGroup_->addButton(RotateLinesOption);
    rotateGroup_->addButton(FillFromDepthOption);
    pl->addWidget(matching, 3, 0);
    pl->addWidget(rotate, 3, 1, 1, 2);
    right->addWidget(prefs);
    layout->addLayout(right, 2);
    return tab;
}

// Puts the calendar, roster counts and lineup preferences on the left, and the player grid with
// its tools on the right at twice the width. Check boxes and drop-down lists are wired to
// `clicked` and `activated`, which fire for the user's choice but not when code sets or refills
// them, so refreshing this page needs no `filling_` check.
QWidget* TeamStrategyWindow::buildDailyTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    MonthView = new QCalendarWidget(tab);
    connect(MonthView, &QCalendarWidget::clicked, this, [this](QDate date) {
        const int m = date.month();
        // The handler wants the month of the season, counted from September: September (9) becomes
        // 1, December 4, January (1) becomes 5 and August 12. The year is dropped, so the same day
        // in two different years selects the same season date.
        MonthView_DateClick(m <= 8 ? m + 4 : m - 8, date.day());
    });
    left->addWidget(MonthView);
    auto* counts = new QGroupBox("Roster Counts", tab);
    auto* cl = new QVBoxLayout(counts);
    // The loop runs over the addresses of the member pointers so that each `new QLabel` is stored
    // in its member; a list of the pointers themselves would fill copies and leave the members
    // null.
    for (QLabel** l : {&DressedLabel, &GoalieLabel, &SkaterLabel, &ForwardLabel, &DefensemenLabel}) {
        *l = new QLabel(counts);
        cl->addWidget(*l);
    }
    left->addWidget(counts);
    lineupPreferencesFrame = new QGroupBox("Daily Lineup Preferences", tab);
    auto* f18 = new QVBoxLayout(lineupPreferencesFrame);
    f18->addWidget(new QLabel("Line Set Preference For Date", lineupPreferencesFrame));
    DailyLinePreferenceList = new QComboBox(lineupPreferencesFrame);
    // The line of dashes is item 0 and stands for no line set, which makes the item index equal to
    // the set number for sets 1 to 5. `onDailyLinePreferenceListClicked` gets that index
    // unchanged.
    DailyLinePreferenceList->addItem(QString(54, '-'));
    for (int s = 1; s <= 5; ++s) DailyLinePreferenceList->addItem(QStringLiteral("Line Set %1").arg(s));
    // `activated` also fires when the user picks the entry that is already selected, so the
    // handler can be called without a change of value. `qOverload<int>` picks the index version,
    // because some Qt versions also have one that passes the text.
    connect(DailyLinePreferenceList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onDailyLinePreferenceListClicked(i); });
    f18->addWidget(DailyLinePreferenceList);
    UseDailyLinesIfAvailableCheck = new QCheckBox("Use Daily Dressed List", lineupPreferencesFrame);
    connect(UseDailyLinesIfAvailableCheck, &QCheckBox::clicked, this,
            [this](bool on) { onUseDailyLinesIfAvailableCheckClicked(on); });
    f18->addWidget(UseDailyLinesIfAvailableCheck);
    ActivateAdditionalPlayersCheck[0] = new QCheckBox(
        "Allow Computer GM To Make Roster Changes (Subject To League Rules)", lineupPreferencesFrame);
    connect(ActivateAdditionalPlayersCheck[0], &QCheckBox::clicked, this,
            [this](bool on) { onActivateAdditionalPlayersCheckClicked(0, on); });
    f18->addWidget(ActivateAdditionalPlayersCheck[0]);
    f18->addWidget(new QLabel("SCRATCH  listed in line set:", lineupPreferencesFrame));
    ScratchListedInLineSetList = new QListWidget(lineupPreferencesFrame);
    f18->addWidget(ScratchListedInLineSetList);
    f18->addWidget(new QLabel("DRESS not listed in line set:", lineupPreferencesFrame));
    DressNotListedInLineSetList = new QListWidget(lineupPreferencesFrame);
    f18->addWidget(DressNotListedInLineSetList);
    left->addWidget(lineupPreferencesFrame);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    DailyOpponentLabel = new QLabel(tab);
    right->addWidget(DailyOpponentLabel);
    auto* hint = new QLabel(" Click DRESS\\SCRATCH to change status for the game. ", tab);
    hint->setObjectName("Label4");
    right->addWidget(hint);
    auto* display = new QHBoxLayout;
    display->addWidget(new QLabel("Roster Display", tab));
    RosterDisplayList = new QComboBox(tab);
    RosterDisplayList->addItems({"All Players", "Players Available This Date"});
    // Adding items to an empty combo box selects the first one; -1 undoes that, so the box starts
    // without a choice. Setting index 0 later then counts as a change and emits
    // `currentIndexChanged`.
    RosterDisplayList->setCurrentIndex(-1);
    display->addWidget(RosterDisplayList);
    right->addLayout(display);
    Grid = new platform::qt::GridView(tab);
    connect(Grid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int col) { onGridClicked(row, col); });
    // The stretch of 1 gives the grid the spare height of the column, while the controls above and
    // below it keep their own size.
    right->addWidget(Grid, 1);
    lineupToolsFrame = new QGroupBox("Daily Lineup Tools - Set Available Players", tab);
    auto* f17 = new QGridLayout(lineupToolsFrame);
    AllActiveDateCommand = new QPushButton("All Active - Date", lineupToolsFrame);
    AllInactiveDateCommand = new QPushButton("All Dressed - Date", lineupToolsFrame);
    AllActiveSeasonCommand = new QPushButton("All DRESS - Season", lineupToolsFrame);
    AllInactiveSeasonCommand = new QPushButton("All SCRATCH - Season", lineupToolsFrame);
    // Pairs each button with the command it sends, so one loop can place and connect all four. The
    // array is local and gone after this method; the handlers must not refer to it.
    const std::pair<QPushButton*, DailyCommand> commands[] = {
        {AllActiveDateCommand, DailyCommand::AllActiveDate},
        {AllInactiveDateCommand, DailyCommand::AllInactiveDate},
        {AllActiveSeasonCommand, DailyCommand::AllActiveSeason},
        {AllInactiveSeasonCommand, DailyCommand::AllInactiveSeason}};
    int at = 0;
    for (const auto& [button, command] : commands) {
        // `c = command` makes a copy of the command for the handler. It also avoids capturing the
        // structured binding by its name, which C++ does not allow before C++20.
        connect(button, &QPushButton::clicked, this, [this, c = command] { onDailyClicked(c); });
        // Fills the grid two to a row: `at` 0 and 1 go to row 0, 2 and 3 to row 1. The two player
        // lists follow in rows 2 and 3, so a fifth button would land in row 2 and overlap the
        // first of them.
        f17->addWidget(button, at / 2, at % 2);
        ++at;
    }
    f17->addWidget(new QLabel("Activate Player - Season(When Healthy)", lineupToolsFrame), 2, 0);
    ActivatePlayerList = new QComboBox(lineupToolsFrame);
    // The handler gets the position in the list, not a player, so the list's entries have to stay
    // in step with whatever the handler uses to look the player up.
    connect(ActivatePlayerList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onActivatePlayerListClicked(i); });
    f17->addWidget(ActivatePlayerList, 2, 1);
    f17->addWidget(new QLabel("Inactivate Player - Season", lineupToolsFrame), 3, 0);
    InactivatePlayerList = new QComboBox(lineupToolsFrame);
    connect(InactivatePlayerList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onInactivatePlayerListClicked(i); });
    f17->addWidget(InactivatePlayerList, 3, 1);
    right->addWidget(lineupToolsFrame);
    layout->addLayout(right, 2);
    return tab;
}

// Builds three boxes of adjustments by time left, then the limits that apply to them. None of
// these check boxes is connected here, so a click has no effect until the controls are read, as
// when saving.
QWidget* TeamStrategyWindow::buildThirdPeriodTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    // The empty first caption is a filler that lets the loop index serve both this array and the
    // check box arrays: 1 is under 5 minutes, 2 under 10 and 3 under 15. Entry 0 of the four check
    // box arrays stays null.
    const char* frames[] = {"", "Under 5 Minutes", "Under 10 Minutes", "Under 15 Minutes"};
    for (std::size_t i = 1; i <= 3; ++i) {
        auto* frame = new QGroupBox(frames[i], tab);
        auto* fl = new QVBoxLayout(frame);
        IncreaseForecheckTrailingOneCheck[i] =
            new QCheckBox("Increase Forecheck/Aggressiveness Trailing by 1", frame);
        IncreaseForecheckTrailingTwoCheck[i] =
            new QCheckBox("Increase Forecheck/Aggressiveness Trailing by 2", frame);
        DecreaseForecheckLeadingOneCheck[i] =
            new QCheckBox("Decrease Forecheck/Aggressiveness Leading by 1", frame);
        DecreaseForecheckLeadingTwoCheck[i] =
            new QCheckBox("Decrease Forecheck/Aggressiveness Leading by 2", frame);
        for (QCheckBox* c : {IncreaseForecheckTrailingOneCheck[i], IncreaseForecheckTrailingTwoCheck[i],
                             DecreaseForecheckLeadingOneCheck[i], DecreaseForecheckLeadingTwoCheck[i]})
            fl->addWidget(c);
        layout->addWidget(frame);
    }
    auto* rules = new QGroupBox(tab);
    auto* rl = new QVBoxLayout(rules);
    NeverMoreThanTwoCheck = new QCheckBox("Never use more than 2 forecheckers", rules);
    NeverLessThanOneCheck = new QCheckBox("Never use less than 1 forechecker", rules);
    NeverChangeByTwoCheck = new QCheckBox("Never change preset values by more than 1", rules);
    DontUseWhenHumanCoachedCheck = new QCheckBox("Don't make strategy adjustments when human coached", rules);
    for (QCheckBox* c :
         {NeverMoreThanTwoCheck, NeverLessThanOneCheck, NeverChangeByTwoCheck, DontUseWhenHumanCoachedCheck})
        rl->addWidget(c);
    layout->addWidget(rules);
    layout->addStretch();
    return tab;
}

// Lays out one block per opponent, with two shadow assignments of two player lists each. The row
// and list captured by the handlers identify the box that was used, so neither needs to be worked
// out from the sender.
QWidget* TeamStrategyWindow::buildShadowTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox("Shadow Strategy", tab);
    auto* fl = new QGridLayout(frame);
    // The row number, from 1, indexes arrays of six entries, so entry 0 stays null and `kRows` may
    // not exceed 5 unless the arrays in the header grow as well.
    for (int row = 1; row <= ShadowRows::kRows; ++row) {
        // An opponent takes three grid rows: captions, lists and one without widgets. Opponent 2
        // has base 3, so its captions are in row 3 and its lists in row 4.
        const int base = (row - 1) * 3;
        fl->addWidget(new QLabel(QStringLiteral("Opponent %1").arg(row), frame), base, 0);
        auto* opponent = new QComboBox(frame);
        ShadowOpponentList[static_cast<std::size_t>(row)] = opponent;
        connect(opponent, qOverload<int>(&QComboBox::activated), this,
                [this, row](int item) { onShadowOpponentListClicked(row, item); });
        fl->addWidget(opponent, base + 1, 0);
        const char* captions[] = {"Shadow #1", "Shadow #2"};
        for (int pair = 0; pair < 2; ++pair) {
            fl->addWidget(new QLabel(captions[pair], frame), base, 1 + pair * 3);
            for (int side = 0; side < 2; ++side) {
                // The cast relies on the numbering of `ShadowList`: 0 and 1 are the left lists of
                // shadows 1 and 2, while 2 and 3 are the lists right of "with>". For shadow 2,
                // `pair` is 1, giving 1 on the left and 3 on the right. Reordering the enum would
                // attach the boxes to the wrong lists.
                const auto list = static_cast<ShadowList>(side == 0 ? pair : 2 + pair);
                auto* combo = new QComboBox(frame);
                combo->setMinimumWidth(150);
                ShadowPlayerLists[static_cast<std::size_t>(list)][static_cast<std::size_t>(row)] = combo;
                connect(combo, qOverload<int>(&QComboBox::activated), this,
                        [this, list, row](int item) { onShadowPlayerListClicked(list, row, item); });
                // A shadow spans three columns, list, "with>" and list, after the opponent in
                // column 0. Shadow 1 has its lists in columns 1 and 3, shadow 2 in columns 4 and
                // 6, with the words between them in 2 and 5.
                fl->addWidget(combo, base + 1, 1 + pair * 3 + side * 2);
                if (side == 0) fl->addWidget(new QLabel("with>", frame), base + 1, 2 + pair * 3);
            }
        }
    }
    layout->addWidget(frame);
    ClearShadowsCommand = new QPushButton("Clear All Shadows", tab);
    connect(ClearShadowsCommand, &QPushButton::clicked, this, [this] { onClearShadowsClicked(); });
    layout->addWidget(ClearShadowsCommand);
    NoShadowLabel = new QLabel(kNoShadowText, tab);
    NoShadowLabel->setWordWrap(true);
    // The notice starts hidden and takes no space in the layout until code shows it. An explicit
    // `hide()` persists when the page itself is shown, so switching to this tab does not reveal
    // it.
    NoShadowLabel->hide();
    layout->addWidget(NoShadowLabel);
    layout->addStretch();
    return tab;
}

}  // namespace team::ui

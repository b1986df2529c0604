// The tabs of the league rules window, each built of its rules' controls: General, Penalties,
// Misc, Usage, Display, Quick Play and Manual Entry.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/league/LeagueRules.h"
#include "platform/Text.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "settings/RulesEdit.h"
#include "settings/ui/LeagueRulesWindow.h"

namespace settings::ui {

namespace {

using platform::qt::fromRecordText;

// Makes an accessor that hands back a reference to one byte of whatever record it is given, so the
// same function can serve both reading and writing. The return type has to stay spelled out: a
// lambda with a deduced type would return a copy, which could not be written through. The text is
// pasted after "r.", so an indexed field such as PenaltyShotTaker[1] works too. It captures
// nothing, so a field chosen by a loop variable needs a lambda of its own.
#define RULE(expr) [](core::RulesRecord& r) -> std::uint8_t& { return r.expr; }

// Both ends are included, so numbered(2, 4, " Goalies") gives three items, and a start above the
// end gives an empty list. The suffix comes before the prefix in the arguments, so a call that
// wants just a prefix passes "" first.
QStringList numbered(int from, int to, const QString& suffix, const QString& prefix = {}) {
    QStringList items;
    for (int n = from; n <= to; ++n) items << prefix + QString::number(n) + suffix;
    return items;
}

// The road/home entry sits between 14 and 15, so positions do not run evenly with the numbers: 10
// to 14 take positions 0 to 4, roadHome 5, 15 to 25 positions 6 to 16 and "No Limit" 17. Both
// callers pass an offset of 9, and position 6 plus 9 is 15. Adding or moving an entry changes what
// every later position stands for in saved leagues. The text is a parameter because the two lists
// space it differently.
QStringList skaterLimitItems(const QString& roadHome) {
    QStringList items = numbered(10, 14, "");
    items << roadHome;
    items << numbered(15, 25, "");
    items << "No Limit";
    return items;
}

}  // namespace

// Builds controls without reading any rule value. Each helper call gives a control the name it is
// looked up by and the field it belongs to; values move between rules_ and the controls when the
// bindings run. The order of the calls sets the order on the tab, and frames made inside other
// frames give the nesting.
void LeagueRulesWindow::buildGeneral() {
    QWidget* p = page("General");
    QWidget* game = frame(p, "Game");
    // The first item is 1 and not a zero choice, hence the offset of 1 at the end: "3" is at
    // position 2 and stands for 3 periods. The minutes below work alike, with "20:00" at position
    // 19.
    list(
        game, "Periodslist", "Periods", {"1", "2", "3"},
        [](core::RulesRecord& r) -> std::uint8_t& { return r.PeriodFormat[0]; }, 1);
    list(
        game, "Minuteslist", "Time", numbered(1, 30, ":00"),
        [](core::RulesRecord& r) -> std::uint8_t& { return r.PeriodFormat[1]; }, 1);
    QWidget* ot = frame(game, "Regular Season Overtime");
    list(ot, "OTLengthlist", "", {"None", "5:00", "10:00", "15:00", "20:00"}, RULE(OvertimeLength));
    list(ot, "OTTypelist", "Type", {"Sudden Death", "Continuous SD", "Full Period"}, RULE(OvertimeType));
    // Each choice has a byte of its own instead of one coded value, so the three bytes have to be
    // kept consistent with each other. Qt makes radio buttons under the same parent exclude one
    // another, which is why the playoff choices need a separate frame.
    option(ot, "ThreeOption", "3-on-3", RULE(OvertimeThreeOnThree));
    option(ot, "Fouroption", "4-on-4", RULE(OvertimeFourOnFour));
    option(ot, "Fiveoption", "5-on-5", RULE(OvertimeFiveOnFive));
    QComboBox* shootout =
        list(ot, "Shootoutlist", "Shootout", {"None", "3 Shooters", "4 Shooters", "5 Shooters", "6 Shooters"},
             RULE(Shootout));
    // activated fires when the user picks an item, even the one already shown, and not when code
    // calls setCurrentIndex. Loading the rules into the form therefore does not run the handler;
    // currentIndexChanged would.
    connect(shootout, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onShootoutlistClicked(i); });
    QWidget* pot = frame(game, "Playoff Overtime");
    // Position 0 means "Shootout" here but "None" in the regular season list, so the two length
    // fields cannot be compared or copied as if they had the same meaning. The other four
    // positions agree.
    list(pot, "playoffOTLengthlist", "", {"Shootout", "5:00", "10:00", "15:00", "20:00"},
         RULE(PlayoffOvertimeLength));
    QComboBox* ptype = list(pot, "playoffOTTypelist", "Type",
                            {"Sudden Death", "Continuous SD", "Full Period"}, RULE(PlayoffOvertimeType));
    connect(ptype, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onPlayoffOvertimeTypeListClicked(i); });
    option(pot, "PlayoffThreeOption", "3-on-3", RULE(PlayoffOvertimeThreeOnThree));
    option(pot, "playofffourOption", "4-on-4", RULE(PlayoffOvertimeFourOnFour));
    option(pot, "playoffFiveoption", "5-on-5", RULE(PlayoffOvertimeFiveOnFive));
    // Kept in a member, unlike the regular season list above, so that code outside this function
    // can reach it directly.
    PlayoffShootoutlist =
        list(pot, "PlayoffShootoutlist", "Shootout",
             {"None", "3 Shooters", "4 Shooters", "5 Shooters", "6 Shooters"}, RULE(PlayoffShootout));

    QWidget* roster = frame(p, "Roster Management Rules");
    check(roster, "Injurycheck", "Injuries", RULE(Injuries));
    check(roster, "GoalieInjcheck", "No Goalie Injuries", RULE(NoGoalieInjuries));
    check(roster, "OneGameInjuryLimitCheck", "Limit Injury Length To Current Game", RULE(OneGameInjuryLimit));
    check(roster, "AllowPlayerInjuryExemptionsCheck", "Allow Injury Exemptions(Player/Usage Tab)",
          RULE(InjuryExemptions));
    check(roster, "Transactioncheck", "Use Transaction Dates if Available", RULE(UseTransactionDates));
    list(roster, "SkaterLimitlist", "Dressed Skaters Limit", skaterLimitItems("15 Road, 16 Home"),
         RULE(SkaterLimit), 9);
    list(roster, "Dec1Limitlist", "Dec 1 Skater Limit:", skaterLimitItems("15 Road,16 Home"), RULE(Dec1Limit),
         9);
    // Position equals the number of goalies, with 0 for no limit, so no offset is needed. The
    // singular "1 Goalie" is written out because the generated items all carry the plural ending.
    QStringList goalies{"No Limit", "1 Goalie"};
    goalies << numbered(2, 4, " Goalies");
    list(roster, "GoalieLimitlist", "Dressed Goalies Limit", goalies, RULE(GoalieLimit));
    check(roster, "ExhibitionRosterLimitsCheck", "Roster Limits For Exhibition Games",
          RULE(ExhibitionRosterLimits));
    QStringList sizes{"No Limit"};
    sizes << numbered(10, 50, " Players");
    // No field accessor is passed, because the stored maximum does not follow from the position by
    // a fixed offset: position 0 is "No Limit", position 1 is 10 players and position 41 is 50.
    // The binding below does the conversion instead.
    QComboBox* maxRoster = list(roster, "RosterLimitFULLlist", "Max Roster Size", sizes, nullptr);
    // A binding is a pair: the first function shows the rule in the control, the second stores the
    // control back into rules_. RosterMaximumIndex and RosterMaximumValue must stay inverses of
    // each other and agree with the item order above, or a load followed by a save would change
    // the limit. The pointer is captured by value because the local variable is gone when the
    // binding runs.
    bindings_.push_back(
        {[this, maxRoster] { maxRoster->setCurrentIndex(RosterMaximumIndex(rules_.RosterLimitFull)); },
         [this, maxRoster] { rules_.RosterLimitFull = RosterMaximumValue(maxRoster->currentIndex()); }});
    check(roster, "RequireRosterBelowCompleteCheck", "Require all rosters comply with MAX limit before play.",
          RULE(RequireRostersBelowMax));
    check(roster, "AllowComputerGeneralManagerRosterChangesCheck",
          "Allow Computer GM To Make Roster Changes (Helps control player usage. Subject to team game plan "
          "setting.)",
          RULE(RosterRuleFlag));
    QWidget* lines = frame(p, "Computer Auto-Lines");
    QCheckBox* always = check(lines, "AutoLinesCheck", "Always", RULE(AutoLines));
    // clicked comes from the user's click and not from setChecked, so filling the form does not
    // set off the handler.
    connect(always, &QCheckBox::clicked, this, [this](bool c) { onAutoLinesCheckClicked(c); });
    check(lines, "AutolineFaceoffsCheck", "Faceoffs", RULE(AutoLineFaceoffs));
    note(lines, "Note: Settings may be changed by teams during the game.");
    QWidget* standings = frame(lines, "Standings Scoring");
    list(standings, "StandingsScoringList", "", {"Standard 2-1-0", "3-2-1-0"}, RULE(StandingsScoring));
    check(standings, "OnePointForOvertimeLossCheck", "One Point for Overtime Loss", RULE(OvertimeLossPoint));
    QWidget* era = frame(lines, "League Era");
    // Two era choices come before the years, so a year is at its number less 1918: 1920 is
    // position 2 and 2050 is position 132, which still fits the byte field. Years can be added at
    // the end up to position 255; adding them in front would shift the eras already stored.
    QStringList eras{"Blended Off/Def Era", "Average Historical Era"};
    eras << numbered(1920, 2050, "");
    list(era, "GameEraList", "", eras, RULE(GameEra));
}

void LeagueRulesWindow::buildPenalties() {
    QWidget* p = page("Penalties");
    QWidget* pen = frame(p, "Penalties");
    check(pen, "Minorcheck", "Minor Penalties", RULE(MinorPenalties));
    // There is no offset here, so position 0 is 1:00 and the usual 2:00 is position 1. The major
    // length list starts at 2:00 instead, which puts 5:00 at position 3. Code that turns either
    // field into minutes needs a different sum for each.
    list(pen, "MinorLengthlist", "", {"1:00", "2:00", "3:00", "4:00", "5:00"}, RULE(MinorLength));
    check(pen, "MinorGoalcheck", "Ends on goal", RULE(MinorEndsOnGoal));
    check(pen, "DoubleMinorcheck", "Double Minors", RULE(DoubleMinors));
    check(pen, "SubMinorcheck", "Sub On Coincidental Minors", RULE(SubOnCoincidentalMinors));
    check(pen, "Majorcheck", "Major Penalties", RULE(MajorPenalties));
    list(pen, "MajorLengthlist", "", numbered(2, 10, ":00"), RULE(MajorLength));
    check(pen, "MajorGoalcheck", "Ends on goal", RULE(MajorEndsOnGoal));
    check(pen, "MajorSubcheck", "Sub On Coincidental Majors", RULE(SubOnCoincidentalMajors));
    check(pen, "Misccheck", "Misconduct", RULE(Misconducts));
    list(pen, "MiscConductLengthList", "", {"Game Only", "5:00", "10:00", "20:00"}, RULE(MisconductLength));
    check(pen, "GameMisconductCheck", "Possible Game Misconduct", RULE(GameMisconducts));
    check(pen, "Suspcheck", "Suspensions", RULE(Suspensions));
    // The position is not the number of games: position 2 means 5 games and position 4 means 10. A
    // reader of this field has to go through the same table.
    list(pen, "SuspLengthlist", "Max Game Length", {"1", "3", "5", "7", "10"}, RULE(SuspensionLength));
    // A drop-down in spite of the "check" in its name, so get<QCheckBox> on this name gives null
    // and get<QComboBox> is the one to use.
    list(pen, "MaxSportscheck", "Max Sportsmanship", {"1", "2", "3"}, RULE(MaxSportsmanship));
    check(pen, "MatchCheck", "Match", RULE(MatchPenalties));
    check(pen, "ThreeFightMajorsCheck", "3 Fight Majors Results In Game Misconduct",
          RULE(ThreeFightMajorsMisconduct));
    check(pen, "FightInstigatorCheck", "Fight Instigator ", RULE(FightInstigator));
    QWidget* shots = frame(p, "Penalty Shots");
    list(shots, "PShotlist",
         "Penalty Shot Rules:", {"Modern", "Major and Minor(28')", "38' shot", "38' shot (skate in)", "None"},
         RULE(PenaltyShotRule));
    // The two buttons write to two bytes of one array, element 0 for the fouled player and element
    // 1 for anyone on the ice.
    option(shots, "PShotFouledoption", "Taken by fouled player", RULE(PenaltyShotTaker[0]));
    option(shots, "PShotAnyoption", "Taken by anyone on the ice", RULE(PenaltyShotTaker[1]));
    QWidget* misc = frame(shots, "Misc");
    check(misc, "NoFightingCheck", "No Fighting", RULE(NoFighting));
    check(misc, "NoDelayedcheck", "No Delayed Penalties", RULE(NoDelayedPenalties));
    list(misc, "Offsideslist", "Offsides", {"Delayed - Tag Up", "Delayed", "Immediate"}, RULE(Offsides));
    list(misc, "Icinglist", "Icing", {"Touch Up", "No Touch", "Icing Allowed", "Hybrid"}, RULE(Icing));
    // Position and number agree from 0 to 10. The leading space on the single digits lines them up
    // with "10 Brutal".
    list(misc, "FightFrequencyList", "Fight Frequency",
         {" 0  None", " 1", " 2 Fewer", " 3 Realistic", " 4 More", " 5", " 6", " 7", " 8", " 9", "10 Brutal"},
         RULE(FightFrequency));
}

void LeagueRulesWindow::buildMisc() {
    QWidget* p = page("Misc");
    QWidget* left = frame(p, "League Website");
    // The visible label is empty since the frame title already names the box, so the name for
    // messages is passed separately as the last argument.
    text(
        left, "LeagueWebsiteText", "", [](core::RulesRecord& r) -> std::string& { return r.LeagueWebsite; },
        200, TextRule::WebAddress, "League Website");
    // There is no helper for push buttons, so the three steps that the helpers cover are written
    // out: create it, register its name, add it to the layout. Without the registration, control()
    // would have no entry for it by this name.
    auto* go = new QPushButton("GO", left);
    registerControl("LeagueWebsiteGOCommand", go);
    left->layout()->addWidget(go);
    connect(go, &QPushButton::clicked, this, [this] { onLeagueWebsiteGOClicked(); });
    QWidget* ency = frame(left, "League Encyclopedia");
    check(ency, "DisplayCareerStatsCheck", "Display Career Stats (Requires Encyclopedia)",
          RULE(DisplayCareerStats));
    // Created empty and without an accessor, because the names come from the program's setup and
    // may differ from one activation to the next. The binding below fills the list whenever it
    // loads.
    QComboBox* encyclopedias = list(ency, "EncyclopediaList", "", {}, nullptr);
    bindings_.push_back(
        {[this, encyclopedias] {
             // The load can run many times on the same widget; without clearing first, each run
             // would append the names again and the list count would no longer match the slots.
             encyclopedias->clear();
             for (const std::string& n : session_.program.Settings.SetupData.EncyclopediaNames)
                 encyclopedias->addItem(fromRecordText(n));
             // Slots count from 1 and list positions from 0. A slot of 0 means the league has none
             // of its own, and the program's slot is shown instead. With five names, slot 3
             // selects position 2, while slot 6 selects -1, which leaves the box blank.
             int slot = rules_.EncyclopediaSlot;
             if (slot == 0) slot = session_.program.Settings.SetupData.EncyclopediaSlot;
             encyclopedias->setCurrentIndex(slot >= 1 && slot <= encyclopedias->count() ? slot - 1 : -1);
         },
         [this, encyclopedias] {
             // A blank box leaves the stored slot as it was, so a slot beyond the present list
             // survives a save. When the load fell back on the program's slot, storing writes that
             // slot into the league: with 0 in the rules and program slot 2, position 1 is shown
             // and 2 is stored.
             if (encyclopedias->currentIndex() >= 0)
                 rules_.EncyclopediaSlot = static_cast<std::uint8_t>(encyclopedias->currentIndex() + 1);
         }});
    QWidget* misc = frame(p, "Misc. Rules");
    // The finished list has eleven items whose position is the rating itself: 0 keeps each
    // player's own rating, and 1 to 10 apply one rating to all. Keeping position and number equal
    // lets the field be used without an offset.
    QStringList durability{"Use Player Ratings", "All Players Rated 1 (Low)"};
    durability << numbered(2, 9, "", "All Players Rated ");
    durability << "All Players Rated 10 (High)";
    for (int i = 2; i < 10; ++i) durability[i] = "All Players Rated " + QString::number(i);
    list(misc, "UniversalDurabilityList", "Player Durabilty Rating", durability, RULE(UniversalDurability));
    check(misc, "GoaliePenaltycheck", "Goalies Serve Penalties", RULE(GoaliesServePenalties));
    check(misc, "TwoLinePasscheck", "Two Line Pass Not Allowed", RULE(NoTwoLinePass));
    check(misc, "DZonePasscheck", "Minor for Pass to Defensive Zone", RULE(DZonePassMinor));
    check(misc, "NoGoalieFreezecheck", "Goalies Can't Freeze Puck", RULE(NoGoalieFreeze));
    check(misc, "VideoReviewcheck", "Video Review", RULE(VideoReview));
    check(misc, "NoGoaliePasscheck", "No Goalie Passing", RULE(NoGoaliePassing));
    check(misc, "AllowLineChangesOnIcingCheck", "Allow Line Changes On Icing", RULE(LineChangesOnIcing));
    check(misc, "ReuseShootersCheck", "Reuse Shootout Shooters After 3 Rounds", RULE(ReuseShooters));
    check(misc, "TVTimeoutsCheck", "TV Timeouts", RULE(TvTimeouts));
    check(misc, "GoalieConsecCheck", "No Consecutive Games Played Penalty For Goalies",
          RULE(NoGoalieConsecutivePenalty));
    check(misc, "NoComputerPlayCallsCheck", "No Computer Play Calls For Human Coached Teams",
          RULE(NoComputerPlayCalls));
    check(misc, "TimeoutsAllowedCheck", "Timeouts Allowed", RULE(TimeoutsAllowed));
    AlternateRealityCheck = check(misc, "AlternateRealityCheck", "Alternate Reality (Play analysis disabled)",
                                  RULE(AlternateReality));
    connect(AlternateRealityCheck, &QCheckBox::clicked, this,
            [this](bool c) { onAlternateRealityCheckClicked(c); });
    check(misc, "AllGamesNeutralIceCheck", "All Games On Neutral Ice", RULE(AllGamesNeutralIce));
    check(misc, "AllowOffensiveZonePlayCallsCheck", "Allow Offensive Zone Play Calls",
          RULE(OffensiveZonePlayCalls));
}

void LeagueRulesWindow::buildUsage() {
    QWidget* p = page("Usage");
    QWidget* fatigue = frame(p, "Game Fatigue Meter");
    note(
        fatigue,
        "Player shooting% and SOG are lowered about 10% plus 1% for each point below 80. Overused players on "
        "defense raise the opponent shooting% and SOG by 1-3% plus up to 3% for each point below 80 with "
        "defensemen having the greatest impact. ");
    // Adjacent literals join, so this is three texts, split by the commas. The loop below has a
    // fixed count of 3 and must change with the array.
    const char* fatigueTexts[] = {
        "90 to 100: Full Strength. Players may start games below 100 if exceeding real life TOI/Game.",
        "80 to 89: Beginning to fatigue. No penalties but fatigue meter drops more rapidly and refreshes "
        "more "
        "slowly.",
        "0 to 79: Fatigued. Usage penaltes worsen as the game fatigue meter gets lower. Meter drops quickly "
        "while "
        "playing and refreshes more slowly when resting."};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(fatigueTexts[i], fatigue);
        l->setWordWrap(true);
        registerControl("GameFatigueDescriptionLabel" + std::to_string(i), l);
        fatigue->layout()->addWidget(l);
    }
    QWidget* usage = frame(p, "Games Played Usage Penalties");
    QStringList levels;
    // The same 200 items serve all six level lists, and the position, 0 to 199, is the level value
    // itself as the load below uses it. A stored level must stay within that range to select an
    // item.
    for (int k = 0; k < 200; ++k) levels << platform::qt::fromProgramText(UsageLevelItem(k));
    // The blank first entry lets level 1 to 3 be used as the index directly. The list arrays
    // likewise have four elements, with element 0 left null, so loops over them must start at 1.
    const char* levelNames[] = {"", "Mild", "Moderate", "Major"};
    // One pass builds the skater half and the other the goalie half. The flag picks the captions,
    // registered names and member pointers, so a change to the layout reaches both.
    for (bool skaters : {true, false}) {
        QWidget* box = frame(usage, skaters ? "Skaters" : "Goalies");
        // Built by hand because check() wants a fixed field, while the switch lives in whichever
        // usage set the rules select. The binding at the end of this function finds that set each
        // time.
        auto* c = new QCheckBox(
            skaters ? "Skater Games Played Penalty Level" : "Goalie Games Played Penalty Level", box);
        registerControl(skaters ? "SkaterGameUsagePenaltiesCheck" : "GoalieGameUsagePenaltiesCheck", c);
        box->layout()->addWidget(c);
        (skaters ? SkaterGameUsagePenaltiesCheck : GoalieGameUsagePenaltiesCheck) = c;
        connect(c, &QCheckBox::clicked, this, [this] { onUsageCheckClicked(); });
        for (int level = 1; level <= 3; ++level) {
            QComboBox* l =
                list(box, (skaters ? "SkaterUsageList" : "GoalieUsageList") + std::to_string(level),
                     levelNames[level], levels, nullptr);
            (skaters ? SkaterUsageList : GoalieUsageList)[static_cast<std::size_t>(level)] = l;
            // The side and the level are captured by value, since both are loop variables that are
            // gone by the time a user picks an item. The lists have no accessor, so this handler
            // is the way a chosen level gets into the form's copy.
            connect(l, qOverload<int>(&QComboBox::activated), this,
                    [this, skaters, level](int i) { onUsageListClicked(skaters, level, i); });
        }
        // Starts blank and is kept in a member so that the text can be set later. It belongs to
        // the outer frame, so it appears below the box of its group and not inside it.
        QLabel* start = new QLabel("", usage);
        registerControl(skaters ? "SkaterUsagePenaltiesStartLabel" : "GoalieUsagePenaltiesStartLabel", start);
        usage->layout()->addWidget(start);
        (skaters ? SkaterUsagePenaltiesStartLabel : GoalieUsagePenaltiesStartLabel) = start;
    }
    auto* impact = new QLabel(
        "Skater shooting% and SOG are lowered about 10% for each level. Overused players on defense raise "
        "the "
        "opponent shooting% and SOG by 1-3% at each level with defensemen having the greatest impact. Goalie "
        "usage penalties increase shooting% by about 15% for each level. ",
        usage);
    impact->setWordWrap(true);
    registerControl("SkaterImpactLabel", impact);
    usage->layout()->addWidget(impact);
    note(usage,
         "Note: Above penalty rates vary with game situation and shot type.  Players may be impacted by both "
         "game "
         "usage and fatigue meter penalties.");
    // The switches are saved with the other fields, into the set the league uses.
    bindings_.push_back({[this] {
                             // The set is looked up afresh on each load because it depends on the
                             // rules held at that moment. Its members point at the actual fields,
                             // and it tests false when no set applies; the lists then go blank
                             // with -1 and both switches are cleared. Levels are stored from index
                             // 0, so list 1 shows element 0.
                             UsageSet set = ChosenUsageSet(rules_);
                             for (int k = 1; k <= 3; ++k) {
                                 SkaterUsageList[k]->setCurrentIndex(set ? (*set.skaterLevels)[k - 1] : -1);
                                 GoalieUsageList[k]->setCurrentIndex(set ? (*set.goalieLevels)[k - 1] : -1);
                             }
                             // The test for a set comes first, as the switch pointer may be
                             // followed only when there is one. Any stored value other than 1
                             // shows as off.
                             SkaterGameUsagePenaltiesCheck->setChecked(set && *set.skaterSwitch == 1);
                             GoalieGameUsagePenaltiesCheck->setChecked(set && *set.goalieSwitch == 1);
                         },
                         [this] {
                             // Stores just the two switches. The levels are left out because
                             // onUsageListClicked has already put them in the copy when they were
                             // picked.
                             UsageSet set = ChosenUsageSet(rules_);
                             // With no set there is no field to write to, and the pointers below
                             // must not be followed.
                             if (!set) return;
                             *set.skaterSwitch = SkaterGameUsagePenaltiesCheck->isChecked() ? 1 : 0;
                             *set.goalieSwitch = GoalieGameUsagePenaltiesCheck->isChecked() ? 1 : 0;
                         }});
}

void LeagueRulesWindow::buildDisplay() {
    QWidget* p = page("Display");
    QWidget* fav = frame(p, "Opening Menu Favorite Teams");
    check(fav, "HighlightAllTeamsCheck", "Highlight All Teams In Standings Display", RULE(HighlightAllTeams));
    note(fav, "Select team(s) to be highlighted on the opening program display.");
    TeamList = new QListWidget(fav);
    // In this mode a plain click switches one row and leaves the others alone, so several teams
    // can be picked without holding a key.
    TeamList->setSelectionMode(QAbstractItemView::MultiSelection);
    registerControl("TeamList", TeamList);
    fav->layout()->addWidget(TeamList);
    // Goes by the position of the clicked item, so the order of rows in the list must match what
    // the handler expects, with 0 at the top. No binding is added here for the list; its marks
    // change through this handler and the two buttons.
    connect(TeamList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { onTeamListClicked(TeamList->row(i)); });
    auto* favAll = new QPushButton("Select All Teams", fav);
    auto* favClear = new QPushButton("Clear Team Selection", fav);
    registerControl("SelectAllTeamsFavoriteCommand", favAll);
    registerControl("ClearFavoriteTeamSelectionCommand", favClear);
    fav->layout()->addWidget(favAll);
    fav->layout()->addWidget(favClear);
    connect(favAll, &QPushButton::clicked, this, [this] { onSelectAllTeamsFavoriteClicked(); });
    connect(favClear, &QPushButton::clicked, this, [this] { onClearFavoriteTeamSelectionClicked(); });

    QWidget* displays = frame(p, "League Displays");
    check(displays, "ROWStandingsCheck", "ROW Displayed In Standings", RULE(RowInStandings));
    list(displays, "StandingsList", "Standings", {"Division", "Conference"}, RULE(StandingsLayout));
    // Control names and captions count from 1 while the array counts from 0, so ConferenceText1
    // edits ConferenceNames[0]. The index is captured by value because the accessor outlives the
    // loop.
    for (int i = 0; i < 2; ++i)
        text(
            displays, "ConferenceText" + std::to_string(i + 1), "Conference " + QString::number(i + 1),
            [i](core::RulesRecord& r) -> std::string& {
                return r.ConferenceNames[static_cast<std::size_t>(i)];
            },
            15, TextRule::Name, "Conference " + std::to_string(i + 1));
    QWidget* misc = frame(displays, "Misc");
    check(misc, "DisplayComputerHomeTeamLinesAtFaceoffCheck", "Display Computer Home Lines At Faceoff",
          RULE(PlayerDisplayOption));
    // check() returns the new box, which lets the tool tip be set in the same statement.
    check(misc, "HideRealStatsCheck", "Hide Real Stats", RULE(HideRealStats))
        ->setToolTip(" Don't Display Real Stats ");
    check(misc, "GameScoreTickerCheck", "Game Score Ticker", RULE(GameScoreTicker))
        ->setToolTip(" Hide Scores Of Computer Played Games For Current Date ");
    check(misc, "AllTimeRecordCheck", "Include League Records In All-Time Record Book", RULE(AllTimeRecords));
    check(misc, "SaveGameFilmsCheck", "Save Game Films", RULE(SaveGameFilms));
    check(misc, "PrivateLeaguePhotoFolderCheck",
          "Locate Player Photos in Sub-Folder of vossfield-data / hockey / PlayerPhotos",
          RULE(PrivateLeaguePhotoFolder));
    QWidget* salary = frame(displays, "Salary/Value Display");
    list(salary, "SalaryValueList", "", {"QMX Value", "User/Real Salary"}, RULE(SalaryValue));

    QWidget* logo = frame(p, "League Logo");
    logoFileList = new QListWidget(logo);
    logoFileList->setToolTip(" Press ctrl key and begin typing name to quickly locate a file. ");
    // The registered name differs from the member's name, as it does for the picture below and for
    // the delete button. A lookup through control() has to use the registered one.
    registerControl("File1", logoFileList);
    logo->layout()->addWidget(logoFileList);
    connect(logoFileList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { onLogoFileClicked(logoFileList->row(i)); });
    logoImage = new QLabel(logo);
    logoImage->setFixedSize(160, 160);
    // The picture is stretched to fill the fixed 160 by 160 square and its proportions are not
    // kept, so a wide logo looks narrower here than it is.
    logoImage->setScaledContents(true);
    registerControl("Image1", logoImage);
    logo->layout()->addWidget(logoImage);
    auto* assign = new QPushButton("Assign Logo", logo);
    auto* remove = new QPushButton("Delete Logo", logo);
    registerControl("USELOGOCommand", assign);
    registerControl("Command4", remove);
    logo->layout()->addWidget(assign);
    logo->layout()->addWidget(remove);
    connect(assign, &QPushButton::clicked, this, [this] { onUseLogoClicked(); });
    connect(remove, &QPushButton::clicked, this, [this] { onDeleteLogoClicked(); });
    QWidget* photo = frame(logo, "Player Photo Dimensions");
    // The ratio is stored as a position in this list, for example 4 for "7 to 5", so the order
    // must not change. Lookups must use the control name exactly as spelled here.
    list(photo, "PlayerHeigtToWidthList", "",
         {"1.1 to 1", "3.5 to 2.5 (Basketball Card)", "1 to 1 (Square)", "10 to 8", "7 to 5",
          "3 to 2  (Original QMX format)", "2.5 to 3.5 (Horz Card)"},
         RULE(PlayerHeightToWidth));
}

void LeagueRulesWindow::buildQuickPlay() {
    QWidget* p = page("Quick Play");
    QWidget* now = frame(p, "Now Playing Pause Settings");
    note(now, "Quick play pauses apply when LIVE tab on the scheduled games screen is selected.");
    QWidget* teams = frame(now, "Pause Teams");
    // Set up like the favorite team list but with its own handlers, so picking a pause team and
    // picking a favorite are separate choices.
    PauseTeamList = new QListWidget(teams);
    PauseTeamList->setSelectionMode(QAbstractItemView::MultiSelection);
    registerControl("PauseTeamList", PauseTeamList);
    teams->layout()->addWidget(PauseTeamList);
    connect(PauseTeamList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { onPauseTeamListClicked(PauseTeamList->row(i)); });
    auto* all = new QPushButton("Select All Teams", teams);
    auto* clear = new QPushButton("Clear Team Selection", teams);
    registerControl("SelectAllPauseTeamsCommand", all);
    registerControl("ClearAllPauseTeamsCommand", clear);
    teams->layout()->addWidget(all);
    teams->layout()->addWidget(clear);
    connect(all, &QPushButton::clicked, this, [this] { onSelectAllPauseTeamsClicked(); });
    connect(clear, &QPushButton::clicked, this, [this] { onClearAllPauseTeamsClicked(); });

    QWidget* key = frame(p, "Key Play Pauses");
    check(key, "GoalPauseCheck", "Goals", RULE(PauseGoals));
    check(key, "PausePowerPlayCheck", "Power Play", RULE(PausePowerPlay));
    check(key, "PauseFightCheck", "Fight", RULE(PauseFight));
    check(key, "endOfGameCheck", "End Of Game", RULE(PauseEndOfGame));
    // The control name says quarter while the caption and the field say period; they are the same
    // setting.
    check(key, "PauseEndOfQuarterCheck", "End Of Period", RULE(PauseEndOfPeriod));
    check(key, "PauseInjuryCheck", "Injury", RULE(PauseInjury));
    check(key, "EjectionCheck", "Ejection", RULE(PauseEjection));
    check(key, "BlowoutSkipPauseCheck", "Skip Pauses In Blowouts", RULE(SkipPausesInBlowouts));
    // Position 0 waits for a click, and from 1 to 15 the position is the number of seconds. "1
    // second" is written out for its singular.
    QStringList pauseTimes{"Click To Continue", "1 second"};
    pauseTimes << numbered(2, 15, " seconds");
    list(key, "KeyPlayPauseTimeList", "Key Play Pause Time", pauseTimes, RULE(KeyPlayPauseTime));
    QWidget* last = frame(key, "Last Period");
    // Position is the goal difference, with 0 for a tied game. This list and the time list below
    // fill the two bytes of PauseLatePeriod, score first and time second.
    QStringList within{"Tied"};
    within << numbered(1, 30, "", "Within ");
    list(last, "Pause4thQuarterScoreList", "Score Within", within, RULE(PauseLatePeriod[0]));
    // The row of dashes takes position 0 as the choice without a time, so that each later position
    // equals its number of minutes.
    QStringList remaining{QString(35, '-'), "1 Minute"};
    remaining << numbered(2, 15, " Minutes");
    list(last, "Pause4thQuarterTimeList", "Time Remaining", remaining, RULE(PauseLatePeriod[1]));
    last->layout()->addWidget(new QLabel("Player Reaches:", last));
    const char* kinds[] = {"Points", "Goals", "Assists", "PIM", "", ""};
    // Gives the PauseMilestones element for each list. The numbering skips element 3, so list 3,
    // "PIM", uses element 4 and the list number cannot serve as the index. This array and kinds
    // must keep the same length and order.
    const int milestone[] = {0, 1, 2, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
        QStringList items{QString(kinds[i]) + ": None"};
        items << numbered(1, 50, "", QString(kinds[i]) + ": ");
        const int m = milestone[i];
        // The accessor captures the element number, which RULE cannot do. Position 0 is "None" and
        // position n is the milestone n, so "Goals: 12" is at position 12.
        QComboBox* l = list(last, "PlayerReachesList" + std::to_string(i), "", items,
                            [m](core::RulesRecord& r) -> std::uint8_t& {
                                return r.PauseMilestones[static_cast<std::size_t>(m)];
                            });
        // Lists 3 to 5 are built and given their fields like the rest but not shown, so they can
        // still be found by name, and the user sees the first three.
        if (i >= 3) l->hide();
    }
}

void LeagueRulesWindow::buildManualEntry() {
    QWidget* p = page("Manual Entry");
    QWidget* me = frame(p, "Manual Entry Play Results Rules (ME)");
    check(me, "AllowManualEntryCheck", "Allow user entered play results, bypassing the Pelvane Game engine.",
          RULE(AllowManualEntry));
    check(me, "ManualEntryDefaultStartGamesCheck", "Start Games With ME Turned ON",
          RULE(ManualEntryOnAtStart))
        ->setToolTip(" If ME is allowed start games with ME checked. ");
    check(me, "OnlyHumanLineupChangesWhenUsingMECheck", "No Computer Subs Using ME (Human subs only)",
          RULE(HumanSubsOnlyInManualEntry))
        ->setToolTip(" Only human lineup subs allowed when using ME. ");
    check(
        me, "AllowManualEntryComputerPlayerSelectionCheck",
        "Allow Computer Player Results (When not checked user is required to enter all player selections for "
        "assists, hits, etc.)",
        RULE(ManualEntryFlag))
        ->setToolTip(" Allow computer player results as an option(Reb,Ast,etc.)");
    list(me, "ManualEntryPlayByPlayList", "ME Play-By-Play", {"Play Result", "Full Play-By-Play"},
         RULE(ManualEntryPbp));
    // Held as text, unlike the byte fields around it, which lets a blank box differ from an
    // entered 0. The range up to 99 matches the two characters allowed.
    text(
        me, "ManualPlayEntryTimeText",
        "Default Play Time. If blank, play time is generated by the Pelvane Game engine. The time may be "
        "changed "
        "for any play.",
        // Whole seconds in a field of two characters; blank for none.
        [](core::RulesRecord& r) -> std::string& { return r.ManualEntryTime; }, 2, TextRule::Number,
        "Default Play Time", NumberRange{0, 99});
    // The list starts at 1 second, hence the offset of 1: "1 sec" is position 0 and "10 sec" is
    // position 9. Element 0 of the field belongs to the minus button and element 1 to the plus
    // button.
    list(me, "DefaultClockChangeList0", "Default - Button Clock Change", numbered(1, 59, " sec"),
         RULE(DefaultClockChange[0]), 1);
    list(me, "DefaultClockChangeList1", "Default + Button Clock Change", numbered(1, 59, " sec"),
         RULE(DefaultClockChange[1]), 1);
    QWidget* help = frame(p, "Selecting ME Results");
    // Each comma ends one note; literals without a comma between them join, so the text about the
    // GO button is a single wrapped entry. Leaving out a comma would quietly merge two notes.
    for (const char* line :
         {"Editing or Entering Stats:",
          "Team Season Totals: Select Organize > Team Information from the main menu.",
          "Player Season Totals: From the team roster select right click a player and select modify.",
          "Highlight your choice of play result and key player(s) involved in the play. When all required "
          "selections have been made the GO button will turn from red to green. Press GO to generate the "
          "play.",
          "Current Game Stats: Click EDIT next to the team name.",
          "Current Game Time: Click + or - to add or subtract one second."})
        note(help, line);
}

}  // namespace settings::ui

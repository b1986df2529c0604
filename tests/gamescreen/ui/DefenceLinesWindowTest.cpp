// The defence half of the line-change frame, "Cancel" and "CPU Change", driven through the game
// window's handlers on a sample-league game, read back from the cells and lists shown.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/LineupMouseOverPanel.h"
#include "tests/gamescreen/LinesFrameFixture.h"

namespace {

using gamescreen::LinesClick;
using Outcome = LinesClick::Outcome;
using PairsGame = pelvane::test::LinesFrameGame;

const std::string kPairHashes(27, '#');

void setThreeOnThreeChoice(PairsGame& f, int choice) {
    f.s.league.Plans[static_cast<std::size_t>(f.g.Sides.SideTeam[2])].ThreeOnThreeChoice =
        static_cast<std::uint8_t>(choice);
}

std::array<int, 5> skatersOf(const PairsGame& f) {
    const auto& on = f.g.ice.OnIceSlots[2];
    return {on[1], on[2], on[3], on[4], on[5]};
}

TEST(DefenceLinesWindow, TheGridShowsTheDefenceOnTheIceAndThePairsOfTheStrength) {
    PairsGame f;
    auto& on = f.g.ice.OnIceSlots[2];
    on[4] = 25, on[5] = 0;
    f.strength(5, 5);
    const std::string& h = kPairHashes;
    EXPECT_EQ(f.row(f.w.DefensemenGridHeader, 0, 0, 10), "||||Pair 1||Pair 2||Pair 3||+ ");
    // Pair 1 carries the markup names, pair 3 has no right defenceman; an empty place on the ice
    // shows the number signs.
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 0, 0, 9),
              "LD|Zo\xEB O'Brien, \"Jr\"|100|" + h + "|Zo\xEB O'Brien, \"Jr\"|100|Def 27|100|Def 29|100");
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 1, 0, 9),
              "RD|" + h + "|" + h + "|" + h + "|Nord\xE9 & <i>|64*|Def 28|100|" + h + "|" + h);
    EXPECT_TRUE(f.w.DefensemenGrid->isColumnHidden(3));
    EXPECT_EQ(f.w.DefensemenGrid->item(0, 1)->text(), QString::fromUtf8("Zo\xC3\xAB O'Brien, \"Jr\""));
    // The columns line up under the forwards'.
    for (int c = 0; c < gamescreen::kDefensemenGridColumns; ++c)
        EXPECT_EQ(f.w.DefensemenGrid->columnWidth(c), f.w.ForwardsGrid->columnWidth(c)) << c;

    // A pending change of the home side marks who came on at left defence.
    f.g.marks.LineChangeUnderway = {1, 2};
    f.g.marks.PreviousOnIce[2] = on;
    f.g.marks.PreviousOnIce[2][4] = 9;
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 0, 1, 4),
              "*Zo\xEB O'Brien, \"Jr\"|100|" + h + "|Zo\xEB O'Brien, \"Jr\"");
    f.g.marks.LineChangeUnderway = {0, 0};

    // Four on four: pairs 20 and 21 only.
    f.strength(4, 4);
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 0, 4, 9), "Def 43|100|Zo\xEB O'Brien, \"Jr\"|100|" + h + "|" + h);
    // Three on three: pairs 22 and 23; with two forwards and one defenceman, no right defence.
    setThreeOnThreeChoice(f, 2);
    f.strength(3, 3);
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 1, 4, 9), "Def 28|100|Def 30|100|" + h + "|" + h);
    setThreeOnThreeChoice(f, 1);
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 1, 4, 9), h + "|" + h + "|" + h + "|" + h + "|" + h + "|" + h);
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 0, 4, 5), "Def 27|100");

    // In a rush the frame shows the lines, takes no clicks and offers nothing to undo.
    EXPECT_TRUE(f.w.CancelLineChangesCommand->isEnabled());
    EXPECT_TRUE(f.w.RollLinesCommand->isEnabled());
    f.g.flow.PlaySituation = engine::Word::Rush;
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(static_cast<QGroupBox*>(f.w.LinesFrame)->title(), "Line Changes Locked");
    for (QWidget* w : std::initializer_list<QWidget*>{f.w.DefensemenGrid, f.w.DefensemenGridHeader,
                                                      f.w.CancelLineChangesCommand, f.w.RollLinesCommand})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f.w.RollLinesCommand->text(), "CPU Change");
    EXPECT_EQ(f.w.CancelLineChangesCommand->text(), "Cancel");
}

// Each strength's pair columns, clicked on the right defenceman's row: that one player of the
// pair goes on, or nothing changes where the strength has no pair.
TEST(DefenceLinesWindow, APairPlayerClickPutsOnThePairOfTheColumnAtTheStrength) {
    PairsGame f;
    const struct {
        int home, visitor;
        std::array<int, 3> units;  // columns 4, 6, 8; 0 none
    } cases[] = {
        {5, 5, {1, 2, 3}},    {5, 4, {7, 8, 9}},    {5, 3, {7, 8, 9}},
        {4, 5, {11, 12, 13}}, {4, 3, {17, 18, 19}}, {4, 4, {20, 21, 0}},
        {3, 3, {22, 23, 0}},  {3, 4, {15, 16, 0}},  {3, 5, {15, 16, 0}},
    };
    for (const auto& c : cases)
        for (int k = 0; k < 3; ++k) {
            f.g.ice.OnIceSlots[2][4] = 45;
            f.g.ice.OnIceSlots[2][5] = 46;
            f.strength(c.home, c.visitor);
            const LinesClick click = f.game.defensemenGridClick(2, 4 + 2 * k);
            const int unit = c.units[static_cast<std::size_t>(k)];
            EXPECT_EQ(f.onIce(5), unit == 0 ? 46 : f.pair(unit, 2)) << c.home << "-" << c.visitor << " " << k;
            EXPECT_EQ(f.onIce(4), 45) << "only the clicked row changes";
            EXPECT_EQ(click.outcome, unit == 0 ? Outcome::Nothing : Outcome::Changed);
        }
    // An energy column stands for no pair.
    f.strength(5, 5);
    EXPECT_EQ(f.game.defensemenGridClick(1, 5).outcome, Outcome::Nothing);
    EXPECT_EQ(f.onIce(4), 45);
}

TEST(DefenceLinesWindow, OnePlayerLeavesTheForwardsAndAHeaderClickSendsTheWholePair) {
    PairsGame f;
    auto& on = f.g.ice.OnIceSlots[2];
    on = {0, 5, 6, 27, 45, 46, on[6]};
    f.strength(5, 5);
    EXPECT_EQ(f.game.defensemenGridClick(2, 6).outcome, Outcome::Changed);
    EXPECT_EQ(skatersOf(f), (std::array<int, 5>{5, 6, 27, 45, 28}));
    // The second pair's left defenceman (slot 27) is the right wing: he leaves the wing.
    EXPECT_EQ(f.game.defensemenGridClick(1, 6).outcome, Outcome::Changed);
    EXPECT_EQ(skatersOf(f), (std::array<int, 5>{5, 6, 0, 27, 28}));
    // The grid shows the change at once.
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 0, 1, 1), "Def 27");
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 3, 1, 1), kPairHashes);

    // "Pair 2" at five on four sends the second power-play pair; the forwards stay.
    f.strength(5, 4);
    EXPECT_EQ(f.game.defensemenGridHeaderClick(6).outcome, Outcome::Changed);
    EXPECT_EQ(skatersOf(f), (std::array<int, 5>{5, 6, 0, f.pair(8, 1), f.pair(8, 2)}));
    // The header's first columns and a column with no pair do nothing.
    for (int column : {0, 1, 2})
        EXPECT_EQ(f.game.defensemenGridHeaderClick(column).outcome, Outcome::Nothing);
    f.strength(4, 4);
    EXPECT_EQ(f.game.defensemenGridHeaderClick(8).outcome, Outcome::Nothing);
    EXPECT_EQ(skatersOf(f), (std::array<int, 5>{5, 6, 0, f.pair(8, 1), f.pair(8, 2)}));
    // Three on three: "Pair 2" is pair 23; with two forwards and one defenceman only its left
    // defenceman goes on.
    setThreeOnThreeChoice(f, 2);
    f.strength(3, 3);
    EXPECT_EQ(f.game.defensemenGridHeaderClick(6).outcome, Outcome::Changed);
    EXPECT_EQ(skatersOf(f), (std::array<int, 5>{5, 6, 0, 29, 30}));
    setThreeOnThreeChoice(f, 1);
    EXPECT_EQ(f.game.defensemenGridHeaderClick(4).outcome, Outcome::Changed);
    EXPECT_EQ(skatersOf(f), (std::array<int, 5>{5, 6, 0, 27, 0}));
}

// What refuses a change, for a pair player and for a whole pair alike.
TEST(DefenceLinesWindow, ChangesAreRefusedShortHandedWithThePuckAfterIcingAndWhileLocked) {
    PairsGame f;
    using engine::Word;
    const struct {
        const char* what;
        Word situation;
        int home, visitor;
        bool iced, injury, manual, noLeftDefence;
        Outcome outcome;
        const char* message;
    } cases[] = {
        {"short-handed with the puck", Word::NeutralZone, 4, 5, false, false, false, false, Outcome::Message,
         "You must clear the puck in order to make a line change!"},
        {"short-handed, nobody at left defence", Word::NeutralZone, 4, 5, false, false, false, true,
         Outcome::Changed, ""},
        {"short-handed at a faceoff", Word::FaceoffCenter2, 4, 5, false, false, false, false,
         Outcome::Changed, ""},
        {"short-handed at the continue box", Word::ContinueBox, 4, 5, false, false, false, false,
         Outcome::Changed, ""},
        {"short-handed with manual entry", Word::NeutralZone, 4, 5, false, false, true, false,
         Outcome::Changed, ""},
        {"after icing", Word::FaceoffDefense22, 5, 5, true, false, false, false, Outcome::Message,
         "You may not change lines after icing!"},
        {"after icing, nobody at left defence", Word::FaceoffDefense22, 5, 5, true, false, false, true,
         Outcome::Message, "You may not change lines after icing!"},
        {"after icing with an injury", Word::FaceoffDefense22, 5, 5, true, true, false, false,
         Outcome::Changed, ""},
        {"a penalty shot", Word::PenaltyShot, 5, 5, false, false, false, false, Outcome::Beep, ""},
        {"a rush", Word::Rush, 5, 5, false, false, false, false, Outcome::Nothing, ""},
        {"a rush with manual entry", Word::Rush, 5, 5, false, false, true, false, Outcome::Changed, ""},
    };
    for (const auto& c : cases)
        for (const bool header : {true, false}) {
            const std::string what = std::string(c.what) + (header ? ", header" : ", grid");
            f.dialogs.shown.clear();
            f.dialogs.beeps = 0;
            f.g.flow.PlaySituation = c.situation;
            f.g.flow.DefendingSide = 1;
            f.g.incident.IcingLineLock[2] = c.iced ? 1 : 0;
            f.g.resolution.InjuryOnPlay = c.injury;
            f.g.modes.ManualEntry = c.manual;
            f.g.ice.OnIceSlots[2][4] = c.noLeftDefence ? 0 : 45;
            f.strength(c.home, c.visitor);
            const LinesClick click =
                header ? f.game.defensemenGridHeaderClick(4) : f.game.defensemenGridClick(1, 4);
            EXPECT_EQ(click.outcome, c.outcome) << what;
            EXPECT_EQ(f.onIce(4) == f.pair(1, 1), c.outcome == Outcome::Changed) << what;
            EXPECT_EQ(f.dialogs.beeps, c.outcome == Outcome::Beep ? 1 : 0) << what;
            if (*c.message == '\0') {
                EXPECT_TRUE(f.dialogs.shown.empty()) << what;
                continue;
            }
            ASSERT_EQ(f.dialogs.shown.size(), 1u) << what;
            EXPECT_EQ(f.dialogs.shown[0].text.toStdString(), c.message) << what;
            EXPECT_EQ(f.dialogs.shown[0].title.toStdString(), c.iced ? "Pelvane Hockey" : c.message) << what;
        }
}

TEST(DefenceLinesWindow, TheHeadersLastCellOpensEveryPairAndADoubleClickSendsOne) {
    PairsGame f;
    EXPECT_EQ(f.game.defensemenGridHeaderClick(gamescreen::kPairListColumn).outcome, Outcome::TogglePairList);
    ASSERT_FALSE(f.w.ExtraDefensePairFrame->isHidden());
    EXPECT_EQ(static_cast<QGroupBox*>(f.w.ExtraDefensePairFrame)->title(),
              "Double-Click To Select A Defensive Pair");
    const QListWidget* list = f.w.ExtraDefensePairList;
    ASSERT_EQ(list->count(), 26);
    auto line = [&](int i) { return platform::qt::toRecordText(list->item(i)->text()); };
    // The last names, cut to eleven characters.
    EXPECT_EQ(line(0), "  EV-1   LD  O'Brien, \"J 100  RD  Nord\xE9 & <i>  64 ");
    EXPECT_EQ(line(2), "  EV-3   LD  Defender29  100  RD  " + std::string(15, '-') + " ");
    EXPECT_EQ(list->item(0)->text().toStdString(),
              "  EV-1   LD  O'Brien, \"J 100  RD  Nord\xC3\xA9 & <i>  64 ");
    for (int i : {6, 11, 16, 19, 23}) EXPECT_EQ(line(i), std::string(150, '_')) << i;
    const std::array<std::pair<int, const char*>, 7> labels = {{{5, "  EV-6"},
                                                                {7, "  PP-1"},
                                                                {12, "  PK-1"},
                                                                {17, " 3PK-1"},
                                                                {20, " 4PP-1"},
                                                                {22, " 4PP-3"},
                                                                {25, " 4EV-2"}}};
    for (const auto& [i, label] : labels) EXPECT_EQ(line(i).substr(0, 6), label) << i;

    // Opening the forward list closes this one, and the other way round.
    f.game.forwardsGridHeaderClick(gamescreen::kUnitListColumn);
    EXPECT_TRUE(f.w.ExtraDefensePairFrame->isHidden());
    EXPECT_FALSE(f.w.ExtraForwardLineFrame->isHidden());
    f.game.defensemenGridHeaderClick(gamescreen::kPairListColumn);
    EXPECT_TRUE(f.w.ExtraForwardLineFrame->isHidden());
    ASSERT_FALSE(f.w.ExtraDefensePairFrame->isHidden());
    // Two names a line: 0.7 of the forward list's width, as tall.
    EXPECT_EQ(f.w.ExtraDefensePairFrame->width(), static_cast<int>(0.7 * f.w.ExtraForwardLineFrame->width()));
    EXPECT_EQ(f.w.ExtraDefensePairFrame->height(), f.w.ExtraForwardLineFrame->height());

    // A separator beeps; the line after the first one sends the first power-play pair.
    const auto before = skatersOf(f);
    EXPECT_FALSE(f.game.extraDefensePairChosen(6));
    EXPECT_EQ(f.dialogs.beeps, 1);
    EXPECT_EQ(skatersOf(f), before);
    EXPECT_TRUE(f.game.extraDefensePairChosen(7));
    EXPECT_EQ(skatersOf(f),
              (std::array<int, 5>{before[0], before[1], before[2], f.pair(7, 1), f.pair(7, 2)}));
    EXPECT_TRUE(f.w.ExtraDefensePairFrame->isHidden());
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 1, 1, 1), f.name(f.pair(7, 2)));
    // Opened again and the header's last cell clicked once more, it closes.
    f.game.defensemenGridHeaderClick(gamescreen::kPairListColumn);
    f.game.defensemenGridHeaderClick(gamescreen::kPairListColumn);
    EXPECT_TRUE(f.w.ExtraDefensePairFrame->isHidden());
}

TEST(DefenceLinesWindow, AnOnIceDefencemanOpensTheQuickSubstitutionForHisPlace) {
    PairsGame f;
    std::vector<std::pair<int, int>> opened;
    f.game.quickSub = [&](int side, int position) {
        opened.emplace_back(side, position);
        f.g.ice.OnIceSlots[2][static_cast<std::size_t>(position)] = 33;
    };
    f.g.ice.OnIceSlots[2][5] = 0;
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(f.game.defensemenGridClick(2, 1).outcome, Outcome::Nothing);  // an empty place
    EXPECT_EQ(f.game.defensemenGridClick(1, 2).outcome, Outcome::QuickSub);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 0, 1, 1), "Def 33");
}

// "Cancel" takes the skaters back to the lineup of the decision point and the play potential to
// what the play left it at; an extra attacker stays on. In the offensive zone the play calls come
// back with it.
TEST(DefenceLinesWindow, CancelRestoresTheDecisionsLineupAndPotential) {
    PairsGame f;
    auto& on = f.g.ice.OnIceSlots[2];
    f.g.flow.PlaySituation = engine::Word::OffenseZone;
    f.g.flow.DefendingSide = 1;
    on = {0, 5, 6, 7, 45, 46, on[6]};
    f.g.marks.PreviousOnIce[2] = on;
    f.g.units.OnIceAtDecision[2] = on;
    f.g.units.PotentialBase = 6.5;
    f.g.flow.PlayPotential = 6.5;
    f.w.RefreshGameScreen(f.g);
    f.w.ShowTurn(f.g, true);
    ASSERT_TRUE(f.w.OffensePlayCallPicture->isVisible());
    ASSERT_TRUE(f.w.PlayCallList->isEnabled());

    EXPECT_EQ(f.game.defensemenGridHeaderClick(6).outcome, Outcome::Changed);
    EXPECT_EQ(f.game.forwardsGridClick(1, 4).outcome, Outcome::Changed);
    EXPECT_FALSE(f.w.PlayCallList->isEnabled());
    EXPECT_DOUBLE_EQ(f.g.flow.PlayPotential, 4.0) << "a change of both halves at even strength";
    on[6] = 12;  // the goalie pulled for an extra attacker meanwhile
    f.g.ice.ExtraAttacker[2] = 1;

    f.w.CancelLineChangesCommand->click();
    EXPECT_EQ(skatersOf(f), (std::array<int, 5>{5, 6, 7, 45, 46}));
    EXPECT_EQ(on[6], 12);
    EXPECT_EQ(f.g.ice.ExtraAttacker[2], 1);
    EXPECT_DOUBLE_EQ(f.g.flow.PlayPotential, 6.5);
    EXPECT_FALSE(f.g.flow.LineChangeMade);
    EXPECT_TRUE(f.w.PlayCallList->isEnabled());
    EXPECT_TRUE(f.w.OffenseZoneCommand[8]->isEnabled());
    EXPECT_EQ(f.row(f.w.DefensemenGrid, 0, 1, 1), f.name(45));
    EXPECT_TRUE(f.dialogs.shown.empty());
}

// After the side iced the puck, "Cancel" and "CPU Change" say it may not change; otherwise
// "CPU Change" does nothing at all.
TEST(DefenceLinesWindow, CancelAndCpuChangeAfterIcing) {
    PairsGame f;
    auto& on = f.g.ice.OnIceSlots[2];
    f.g.units.OnIceAtDecision[2] = on;
    f.g.units.OnIceAtDecision[2][4] = 44;
    const auto lineup = skatersOf(f);
    f.w.RollLinesCommand->click();
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.dialogs.beeps, 0);
    EXPECT_EQ(skatersOf(f), lineup);

    f.g.incident.IcingLineLock[2] = 1;
    f.g.resolution.InjuryOnPlay = false;
    f.w.CancelLineChangesCommand->click();
    f.w.RollLinesCommand->click();
    ASSERT_EQ(f.dialogs.shown.size(), 2u);
    for (const auto& shown : f.dialogs.shown) {
        EXPECT_EQ(shown.text.toStdString(), "You may not change lines after icing!");
        EXPECT_EQ(shown.title.toStdString(), "Pelvane Hockey");
    }
    EXPECT_EQ(skatersOf(f), lineup);
    // With an injury on the play the change back is allowed.
    f.g.resolution.InjuryOnPlay = true;
    f.w.CancelLineChangesCommand->click();
    EXPECT_EQ(f.onIce(4), 44);
}

TEST(DefenceLinesWindow, ThePointerOverTheFrameTakesTheLineupPopUpDown) {
    PairsGame f;
    QWidget* popUp = f.w.cards()->lineupPanel();
    // The scoreboard, as the window's other bare areas, does so too, and so do the rink and the
    // prompt line.
    for (QWidget* area : {f.w.DefensemenGrid->viewport(), f.w.ForwardsGrid->viewport(), f.w.LinesFrame,
                          f.w.findChild<QWidget*>("ScoreboardPicture"), static_cast<QWidget*>(f.w.IcePicture),
                          static_cast<QWidget*>(f.w.PlayCallLabel)}) {
        ASSERT_NE(area, nullptr);
        popUp->show();
        ASSERT_TRUE(popUp->isVisible());
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(area, &move);
        EXPECT_FALSE(popUp->isVisible()) << area->objectName().toStdString();
    }
}

}  // namespace

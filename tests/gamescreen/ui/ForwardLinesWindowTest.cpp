#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "gamescreen/panels/StrategySliders.h"
#include "gamescreen/ui/GameCards.h"
#include "gamescreen/ui/LineupMouseOverPanel.h"
#include "platform/Text.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/LinesFrameFixture.h"

namespace {

using gamescreen::LinesClick;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;
using Outcome = LinesClick::Outcome;
namespace markup = pelvane::test::markup;

using LinesGame = pelvane::test::LinesFrameGame;

// The frame names the side's changes as the decision is set up; once the grids are drawn again for
// a change, and at the continue box, it names the side's lines; the next decision names the
// changes again.
TEST(ForwardLinesWindow, TheFrameNamesTheChangesAtTheDecisionAndTheLinesOnceDrawnAgain) {
    LinesGame f;
    const std::string city = platform::TrimSpaces(f.s.team(2).City);
    const auto title = [&] { return static_cast<QGroupBox*>(f.w.LinesFrame)->title().toStdString(); };
    EXPECT_EQ(title(), city + " Line Changes");
    f.w.ShowTurn(f.g, true);  // painted again for nothing the user did
    EXPECT_EQ(title(), city + " Line Changes");
    ASSERT_EQ(f.game.forwardsGridClick(1, 6).outcome, Outcome::Changed);  // the second line goes on
    EXPECT_EQ(title(), city + " Lines");
    ++f.g.flow.PlayNumber;  // the next decision
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(title(), city + " Line Changes");
    ASSERT_EQ(f.game.sendUnit(1, 1), engine::CommandResult::Done);  // the coach tab's change
    EXPECT_EQ(title(), city + " Lines");
    ++f.g.flow.PlayNumber;
    f.g.flow.PlaySituation = engine::Word::ContinueBox;
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(title(), city + " Lines");
}

TEST(ForwardLinesWindow, TheGridsShowTheForwardsOnTheIceAndTheUnitsOfTheStrength) {
    LinesGame f;
    auto& on = f.g.ice.OnIceSlots[2];
    on[1] = 1, on[2] = 0, on[3] = 3;
    f.strength(5, 5);
    const std::string hashes(27, '#');
    const std::string city = platform::TrimSpaces(f.s.team(2).City);
    EXPECT_EQ(static_cast<QGroupBox*>(f.w.LinesFrame)->title().toStdString(), city + " Line Changes");
    EXPECT_EQ(f.row(f.w.ForwardsGridHeader, 0), "|" + city + "|||Line 1||Line 2||Line 3||Line 4||+ ");
    // The wings of the first unit are on, the centre's place is empty; unit 3 has no centre.
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 1, 0, 5),
              "LW|<b>Al Nord\xE9 & <i>|100|" + hashes + "|<b>Al Nord\xE9 & <i>|100");
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 2, 0, 11), "C|" + hashes + "|" + hashes + "|" + hashes + "|" +
                                                     f.name(2) + "|100|" + f.name(5) + "|100|" + hashes +
                                                     "|" + hashes + "|" + f.name(11) + "|100");
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 3, 0, 7),
              "RW|O'Brien, \"Jr\"|80|" + hashes + "|O'Brien, \"Jr\"|80|" + f.name(6) + "|100");
    // Column 3 is filled and hidden.
    EXPECT_TRUE(f.w.ForwardsGrid->isColumnHidden(3));
    EXPECT_TRUE(f.w.ForwardsGrid->isRowHidden(0));
    // The widget shows the names as written, never as markup.
    EXPECT_EQ(f.w.ForwardsGrid->item(1, 1)->text(), QString::fromUtf8(markup::kFull2Utf8.c_str()));

    // A change waits for the home side: who came on at a place shows it before his name on the
    // ice, never in a unit.
    f.g.marks.LineChangeUnderway = {1, 2};
    f.g.marks.PreviousOnIce[2] = on;
    f.g.marks.PreviousOnIce[2][1] = 9;
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 1, 1, 4),
              "*<b>Al Nord\xE9 & <i>|100|" + hashes + "|<b>Al Nord\xE9 & <i>");
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 3, 1, 1), "O'Brien, \"Jr\"");
    f.g.marks.LineChangeUnderway = {1, 1};  // the other side's change marks nothing here
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 1, 1, 1), "<b>Al Nord\xE9 & <i>");

    // Four against four: units 20 and 21 in the first two unit columns, no centre anywhere.
    f.strength(4, 4);
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 1, 4, 11), f.name(58 % 24) + "|100|" + f.name(61 % 24) + "|100|" +
                                                     hashes + "|" + hashes + "|" + hashes + "|" + hashes);
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 2, 4, 7), hashes + "|" + hashes + "|" + hashes + "|" + hashes);
    // In a rush the grids show the lines and take no clicks.
    f.g.flow.PlaySituation = engine::Word::Rush;
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(static_cast<QGroupBox*>(f.w.LinesFrame)->title(), "Line Changes Locked");
    EXPECT_FALSE(f.w.ForwardsGrid->isEnabled());
    // Entering results by hand, the locked grids still take the changes.
    f.g.modes.ManualEntry = true;
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(static_cast<QGroupBox*>(f.w.LinesFrame)->title(), "Line Changes Locked");
    EXPECT_TRUE(f.w.ForwardsGrid->isEnabled());
    EXPECT_TRUE(f.w.ForwardsGridHeader->isEnabled());
}

// An energy is rounded, a half to the even neighbour, before it is judged: the "*" marks a tired
// player at 79 or less of the rounded figure, on the ice and in the units alike.
TEST(ForwardLinesWindow, AnEnergyIsRoundedBeforeItIsMarkedTired) {
    LinesGame f;
    auto& on = f.g.ice.OnIceSlots[2];
    on[1] = 1, on[2] = 2, on[3] = 3;
    const struct {
        double energy;
        const char* shown;
    } cases[] = {
        {80, "80"},    {79, "79*"},   {79.6, "80"}, {79.5, "80"},
        {79.4, "79*"}, {78.5, "78*"}, {80.5, "80"}, {0.4, "0*"},
    };
    for (const auto& c : cases) {
        f.g.energy.PlayerEnergy[2][1] = c.energy;
        f.strength(5, 5);
        // The left wing on the ice and the first unit's left wing are the same player.
        EXPECT_EQ(f.row(f.w.ForwardsGrid, 1, 2, 2), c.shown) << c.energy;
        EXPECT_EQ(f.row(f.w.ForwardsGrid, 1, 5, 5), c.shown) << c.energy;
    }
}

// The frame is drawn again after every move of the user's (a slider, the auto-lines boxes), as
// often as he makes them; drawing rebuilds no unit and rolls no die, so how often the window was
// drawn never changes the game.
TEST(ForwardLinesWindow, DrawingTheFrameAgainRollsNoDieAndKeepsTheUnits) {
    LinesGame f;
    const auto units = f.g.units.LineSlots;
    const auto pairs = f.g.units.PairSlots;
    const std::uint64_t draws = f.s.dice.Draws();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.game.setAutoLines(i % 2 == 0, false), engine::CommandResult::Done);
        f.game.setStrategy(gamescreen::StrategySlider::Aggressiveness, 3 + i);
    }
    EXPECT_EQ(f.s.dice.Draws(), draws);
    EXPECT_EQ(f.g.units.LineSlots, units);
    EXPECT_EQ(f.g.units.PairSlots, pairs);
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 2, 4, 4), f.name(2));  // the first unit's centre, as set
}

// At a small screen's width a long name does not fit its column: its cell's tip holds it whole,
// in the grids of the forwards and the defence and the city over them; an
// energy or an empty place has no tip.
TEST(ForwardLinesWindow, ANameCutShortAtASmallScreenIsWholeInItsTip) {
    LinesGame f;
    auto& on = f.g.ice.OnIceSlots[2];
    on[1] = 1, on[2] = 0, on[3] = 3, on[4] = 25, on[5] = 26;
    f.w.resize(1366, 768);
    QApplication::processEvents();
    f.strength(5, 5);
    QApplication::processEvents();
    const QString full2 = QString::fromUtf8(markup::kFull2Utf8.c_str());
    const QString full1 = QString::fromUtf8(markup::kFull1Utf8.c_str());
    const QString city = platform::qt::fromRecordText(platform::TrimSpaces(f.s.team(2).City));
    // The fixture's names are wider than their columns at this width.
    ASSERT_GT(QFontMetrics(f.w.ForwardsGrid->font()).horizontalAdvance(full2),
              f.w.ForwardsGrid->columnWidth(1));
    const struct {
        const QTableWidget* grid;
        int row, column;
        QString tip;
    } cells[] = {
        {f.w.ForwardsGrid, 1, 1, full2},
        {f.w.ForwardsGrid, 1, 4, full2},
        {f.w.ForwardsGrid, 3, 1, platform::qt::fromRecordText(markup::kLast1)},
        {f.w.ForwardsGrid, 1, 2, {}},
        {f.w.ForwardsGrid, 2, 1, {}},
        {f.w.ForwardsGrid, 2, 6, platform::qt::fromRecordText(f.name(5))},
        {f.w.ForwardsGridHeader, 0, 1, city},
        {f.w.ForwardsGridHeader, 0, 4, {}},
        {f.w.DefensemenGrid, 0, 1, full1},
        {f.w.DefensemenGrid, 0, 4, full1},
        {f.w.DefensemenGrid, 1, 1, platform::qt::fromRecordText(markup::kLast2)},
        {f.w.DefensemenGrid, 1, 8, {}},
        {f.w.DefensemenGrid, 0, 5, {}},
    };
    for (const auto& c : cells)
        EXPECT_EQ(c.grid->item(c.row, c.column)->toolTip(), c.tip)
            << c.grid->objectName().toStdString() << " " << c.row << "," << c.column;
}

// Each strength's unit columns, clicked on the centre's row: the unit's centre goes on, or
// nothing changes where the strength has no unit.
TEST(ForwardLinesWindow, AUnitPlayerClickPutsOnTheUnitOfTheColumnAtTheStrength) {
    LinesGame f;
    const struct {
        int home, visitor;
        std::array<int, 4> units;  // columns 4, 6, 8, 10; 0 none
    } cases[] = {
        {5, 5, {1, 2, 3, 4}},     {5, 4, {7, 8, 9, 10}},   {5, 3, {7, 8, 9, 10}},
        {4, 5, {11, 12, 13, 14}}, {4, 3, {17, 18, 19, 0}}, {4, 4, {20, 21, 0, 0}},
        {3, 3, {22, 23, 0, 0}},   {3, 4, {15, 16, 0, 0}},  {3, 5, {15, 16, 0, 0}},
    };
    for (const auto& c : cases)
        for (int k = 0; k < 4; ++k) {
            f.g.ice.OnIceSlots[2][2] = 40;
            f.strength(c.home, c.visitor);
            const LinesClick click = f.game.forwardsGridClick(2, 4 + 2 * k);
            const int unit = c.units[static_cast<std::size_t>(k)];
            const int expected = unit == 0 ? 40 : f.unit(unit, 2);
            EXPECT_EQ(f.onIce(2), expected) << c.home << "-" << c.visitor << " column " << 4 + 2 * k;
            EXPECT_EQ(click.outcome, unit == 0 ? Outcome::Nothing : Outcome::Changed);
        }
    // An energy column stands for no unit.
    f.strength(5, 5);
    f.g.ice.OnIceSlots[2][2] = 40;
    EXPECT_EQ(f.game.forwardsGridClick(2, 5).outcome, Outcome::Nothing);
    EXPECT_EQ(f.onIce(2), 40);
}

TEST(ForwardLinesWindow, OnePlayerLeavesTheDefenceAndAHeaderClickSendsTheWholeLine) {
    LinesGame f;
    auto& on = f.g.ice.OnIceSlots[2];
    on = {0, 30, 31, 32, 8, 33, on[6]};
    f.strength(5, 5);
    // The centre of unit 3 (slot 8) goes on at C and is no longer the left defenceman.
    f.unit(3, 2) = 8;
    EXPECT_EQ(f.game.forwardsGridClick(2, 8).outcome, Outcome::Changed);
    EXPECT_EQ((std::array<int, 5>{on[1], on[2], on[3], on[4], on[5]}),
              (std::array<int, 5>{30, 8, 32, 0, 33}));
    // Nor may he stand at right defence: the second unit's left wing comes off it.
    on[5] = f.unit(2, 1);
    EXPECT_EQ(f.game.forwardsGridClick(1, 6).outcome, Outcome::Changed);
    EXPECT_EQ((std::array<int, 3>{on[1], on[4], on[5]}), (std::array<int, 3>{f.unit(2, 1), 0, 0}));
    on[1] = 30, on[5] = 33;
    // The header's Line 3 sends the whole unit; its empty centre's place stays empty, the
    // defence is not touched.
    f.unit(3, 2) = 0;
    on[4] = 34;
    EXPECT_EQ(f.game.forwardsGridHeaderClick(8).outcome, Outcome::Changed);
    EXPECT_EQ((std::array<int, 5>{on[1], on[2], on[3], on[4], on[5]}),
              (std::array<int, 5>{f.unit(3, 1), 0, f.unit(3, 3), 34, 33}));
    // At three on three the header's second unit column is unit 23; its first columns do nothing.
    f.strength(3, 3);
    EXPECT_EQ(f.game.forwardsGridHeaderClick(6).outcome, Outcome::Changed);
    EXPECT_EQ(on[1], f.unit(23, 1));
    EXPECT_EQ(f.game.forwardsGridHeaderClick(2).outcome, Outcome::Nothing);
    // The grid shows the change at once.
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 1, 1, 1), f.name(f.unit(23, 1)));
}

// What refuses a change, and what lets it through.
TEST(ForwardLinesWindow, ChangesAreRefusedShortHandedWithThePuckAfterIcingAndWhileLocked) {
    LinesGame f;
    using engine::Word;
    const struct {
        const char* what;
        Word situation;
        int home, visitor;
        bool iced, injury, manual;
        Outcome outcome;
        const char* message;
    } cases[] = {
        {"short-handed with the puck", Word::NeutralZone, 4, 5, false, false, false, Outcome::Message,
         "You must clear the puck in order to make a line change!"},
        {"short-handed at a faceoff", Word::FaceoffCenter2, 4, 5, false, false, false, Outcome::Changed, ""},
        {"short-handed at the continue box", Word::ContinueBox, 4, 5, false, false, false, Outcome::Changed,
         ""},
        {"short-handed with manual entry", Word::NeutralZone, 4, 5, false, false, true, Outcome::Changed, ""},
        {"after icing", Word::FaceoffDefense22, 5, 5, true, false, false, Outcome::Message,
         "You may not change lines after icing!"},
        {"after icing with an injury", Word::FaceoffDefense22, 5, 5, true, true, false, Outcome::Changed, ""},
        {"a penalty shot", Word::PenaltyShot, 5, 5, false, false, false, Outcome::Beep, ""},
        {"a rush", Word::Rush, 5, 5, false, false, false, Outcome::Nothing, ""},
        {"a rush with manual entry", Word::Rush, 5, 5, false, false, true, Outcome::Changed, ""},
    };
    for (const auto& c : cases) {
        f.dialogs.shown.clear();
        f.dialogs.beeps = 0;
        f.g.flow.PlaySituation = c.situation;
        f.g.flow.DefendingSide = 1;
        f.g.incident.IcingLineLock[2] = c.iced ? 1 : 0;
        f.g.resolution.InjuryOnPlay = c.injury;
        f.g.modes.ManualEntry = c.manual;
        f.g.ice.OnIceSlots[2][1] = 40;
        f.strength(c.home, c.visitor);
        const LinesClick click = f.game.forwardsGridHeaderClick(4);
        EXPECT_EQ(click.outcome, c.outcome) << c.what;
        EXPECT_EQ(f.onIce(1) != 40, c.outcome == Outcome::Changed) << c.what;
        EXPECT_EQ(f.dialogs.beeps, c.outcome == Outcome::Beep ? 1 : 0) << c.what;
        if (*c.message == '\0') {
            EXPECT_TRUE(f.dialogs.shown.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(f.dialogs.shown.size(), 1u) << c.what;
        EXPECT_EQ(f.dialogs.shown[0].text.toStdString(), c.message);
        // The clear-the-puck box is its own title.
        EXPECT_EQ(f.dialogs.shown[0].title.toStdString(),
                  c.iced ? "Pelvane Hockey" : "You must clear the puck in order to make a line change!");
    }
}

TEST(ForwardLinesWindow, AfterAChangeInTheOffensiveZoneOnlyTheDumpIsLeft) {
    LinesGame f;
    f.g.flow.PlaySituation = engine::Word::OffenseZone;
    f.g.flow.DefendingSide = 1;
    f.g.marks.PreviousOnIce[2] = f.g.ice.OnIceSlots[2];
    f.g.marks.PreviousOnIce[2][1] = 39;  // the left wing who began the play is someone else
    f.w.RefreshGameScreen(f.g);
    f.w.ShowTurn(f.g, true);
    ASSERT_TRUE(f.w.OffensePlayCallPicture->isVisible());
    EXPECT_TRUE(f.w.PlayCallList->isEnabled());
    f.g.ice.OnIceSlots[2][1] = 40;
    EXPECT_EQ(f.game.forwardsGridClick(1, 4).outcome, Outcome::Changed);
    EXPECT_FALSE(f.w.PlayCallList->isEnabled());
    std::string enabled;
    for (int i = 7; i <= 10; ++i)
        if (f.w.OffenseZoneCommand[static_cast<std::size_t>(i)]->isEnabled())
            enabled += f.w.OffenseZoneCommand[static_cast<std::size_t>(i)]->text().toStdString() + ";";
    EXPECT_EQ(enabled, "9-Dump;");
    // The keys leave only the dump as well: a teammate, the shot, the pass and the retreat are
    // refused and the play stays where it was.
    const int plays = f.g.flow.PlayNumber;
    for (char key : {'1', '7', '8', '0'})
        EXPECT_EQ(f.game.key(key), engine::CommandResult::NotAvailable) << key;
    EXPECT_EQ(f.g.flow.PlayNumber, plays);
    EXPECT_EQ(f.g.flow.PlaySituation, engine::Word::OffenseZone);
}

TEST(ForwardLinesWindow, TheHeadersLastCellOpensEveryForwardUnitAndADoubleClickSendsOne) {
    LinesGame f;
    EXPECT_EQ(f.game.forwardsGridHeaderClick(gamescreen::kUnitListColumn).outcome, Outcome::ToggleList);
    ASSERT_FALSE(f.w.ExtraForwardLineFrame->isHidden());
    const QListWidget* list = f.w.ExtraForwardLineList;
    ASSERT_EQ(list->count(), 26);
    auto line = [&](int i) { return platform::qt::toRecordText(list->item(i)->text()); };
    EXPECT_EQ(line(0), "  EV-1  LW  <b>Al Nord\xE9 100  C  " +
                           (f.name(2) + std::string(11, ' ')).substr(0, 11) + " 100 RW  O'Brien, \"J  79 ");
    EXPECT_EQ(line(2).substr(0, 28),
              "  EV-3  LW  " + (f.name(7) + std::string(11, ' ')).substr(0, 11) + " 100 ");
    EXPECT_EQ(line(2).substr(28, 20), " C  " + std::string(15, '-') + " ");
    for (int i : {6, 11, 16, 19, 23}) EXPECT_EQ(line(i), std::string(150, '_')) << i;
    const std::array<std::pair<int, const char*>, 6> labels = {
        {{7, "  PP-1"}, {12, "  PK-1"}, {17, " 3PK-1"}, {20, " 4PP-1"}, {24, " 4EV-1"}, {25, " 4EV-2"}}};
    for (const auto& [i, label] : labels) EXPECT_EQ(line(i).substr(0, 6), label) << i;

    // A separator beeps; the line after the first one sends the first power-play unit.
    EXPECT_FALSE(f.game.extraForwardLineChosen(6));
    EXPECT_EQ(f.dialogs.beeps, 1);
    EXPECT_TRUE(f.game.extraForwardLineChosen(7));
    EXPECT_EQ(f.onIce(1), f.unit(7, 1));
    EXPECT_EQ(f.onIce(3), f.unit(7, 3));
    EXPECT_TRUE(f.w.ExtraForwardLineFrame->isHidden());
    // Opened again and the header's last cell clicked once more, it closes.
    f.game.forwardsGridHeaderClick(gamescreen::kUnitListColumn);
    f.game.forwardsGridHeaderClick(gamescreen::kUnitListColumn);
    EXPECT_TRUE(f.w.ExtraForwardLineFrame->isHidden());
}

TEST(ForwardLinesWindow, AnOnIceForwardOpensTheQuickSubstitutionForHisPlace) {
    LinesGame f;
    std::vector<std::pair<int, int>> opened;
    f.game.quickSub = [&](int side, int position) {
        opened.emplace_back(side, position);
        f.g.ice.OnIceSlots[2][static_cast<std::size_t>(position)] = 20;
    };
    f.g.ice.OnIceSlots[2][3] = 0;
    f.w.ShowTurn(f.g, true);
    EXPECT_EQ(f.game.forwardsGridClick(3, 1).outcome, Outcome::Nothing);  // an empty place
    EXPECT_EQ(f.game.forwardsGridClick(2, 2).outcome, Outcome::QuickSub);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(f.row(f.w.ForwardsGrid, 2, 1, 1), f.name(20));
}

// Resting on a line or pair name over the line grids opens the unit's panel, with the players
// the grids show for that unit.
TEST(ForwardLinesWindow, RestingOnALineNameShowsTheUnitTheGridsShow) {
    LinesGame f;
    gamescreen::ui::LineupMouseOverPanel& panel = *f.w.cards()->lineupPanel();
    const auto rest = [&](QTableWidget* header, int column) {
        const QPointF at(header->columnViewportPosition(column) + 2, 4);
        QMouseEvent e(QEvent::MouseMove, at, header->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &e);
    };
    const auto fullName = [&](int slot) {
        return platform::qt::fromRecordText(platform::TrimSpaces(f.player(slot).FirstName) + " " +
                                            platform::TrimSpaces(f.player(slot).LastName));
    };
    QTableWidget* lines = f.w.ForwardsGridHeader;
    QTableWidget* pairs = f.w.DefensemenGridHeader;
    rest(lines, 6);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.caption()->text().endsWith(" Line 2 ")) << panel.caption()->text().toStdString();
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(panel.playerLabel(p)->text(), fullName(f.unit(2, p))) << p;
    // Along the same name nothing is rebuilt; the next name is.
    panel.caption()->setText("kept");
    rest(lines, 6);
    EXPECT_EQ(panel.caption()->text(), "kept");
    rest(lines, 8);
    EXPECT_TRUE(panel.caption()->text().endsWith(" Line 3 "));
    EXPECT_FALSE(panel.playerLabel(2)->isVisible());  // unit 3 has no centre
    // "Pair 1" and "Line 1" share column 4; the other header repaints all the same.
    rest(pairs, 4);
    EXPECT_TRUE(panel.caption()->text().endsWith(" Pair 1 "));
    EXPECT_EQ(panel.playerLabel(1)->text(), fullName(f.pair(1, 1)));
    EXPECT_FALSE(panel.playerLabel(3)->isVisible());
    rest(lines, 4);
    EXPECT_TRUE(panel.caption()->text().endsWith(" Line 1 "));
    // A cell without a name hides it.
    rest(lines, 5);
    EXPECT_FALSE(panel.isVisible());
    // Between the user's turns the grids take no clicks, and open nothing either.
    f.w.ShowTurn(f.g, false);
    rest(lines, 6);
    EXPECT_FALSE(panel.isVisible());
    f.w.ShowTurn(f.g, true);
    f.w.PauseCommand->show();  // nor while the game waits on its pause button
    rest(lines, 6);
    EXPECT_FALSE(panel.isVisible());
    f.w.PauseCommand->hide();
    rest(lines, 6);
    EXPECT_TRUE(panel.isVisible());
    rest(lines, 5);
    // With the lines locked nothing opens.
    f.g.flow.PlaySituation = engine::Word::Rush;
    f.w.ShowTurn(f.g, true);
    rest(lines, 6);
    EXPECT_FALSE(panel.isVisible());
}

}  // namespace

// The player editor's Save through its handlers, box by box: what each box stores in the
// record's bytes, and what it refuses with which message.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <string>

#include "platform/RecordCodec.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "support/QtTestApp.h"
#include "support/RecordBytes.h"
#include "team/RosterTestTeam.h"
#include "team/ui/PlayerEditorWindow.h"

namespace player_editor_fields {

using pelvane::test::FieldAt;
using pelvane::test::FirstDifference;
using pelvane::test::SameElsewhere;
using pelvane::test::TextAt;

using pelvane::test::RosterTestTeam;
using team::EditBox;

struct Editor {
    RosterTestTeam t;
    std::unique_ptr<team::ui::PlayerEditorWindow> w;
    explicit Editor(int kind = 1) {
        pelvane::test::qtTestApp();
        core::PlayerRecord& p = t.add(1, "Ames");
        p.BodyWeight = 190;
        p.HeightFeet = 6;
        p.BaseYear = 2017;
        p.Age = 25;
        p.Stats[0].IceSeconds = 52223;  // 870 minutes 23 seconds
        p.Stats[0].PowerPlaySeconds = 10285;
        p.Stats[0].ShortHandedSeconds = 555;
        p.Stats[1].IceSeconds = 18514;
        p.Stats[1].PowerPlaySeconds = 16782;
        p.RealMinors = 12;
        p.ReplayMinors = 7;
        t.add(2, "Berg");
        w = std::make_unique<team::ui::PlayerEditorWindow>(t.ctx->load, team::kShowUserSalary);
        w->SelectedSlot = 1;
        w->RosterOrder = {1, 2};
        if (kind == 2) w->Computeropt->setChecked(true);
        open();
    }
    void open() {
        w->show();
        w->onActivated();
    }
    platform::Bytes bytes() { return platform::packRecord(t.player(1)); }
};

constexpr std::size_t kReal = 146;  // the real statistics block; the replay one follows at 204

// One number box: its label in messages, its field's offset and width, a good text and what it
// stores, what an emptied box stores (nothing: refused with the range), and a text out of range
// with whether it is refused (else silently kept, as the rule has it).
struct NumberBox {
    EditBox box;
    const char* label;
    std::size_t offset;
    int width;
    const char* good;
    long long stored;
    std::optional<long long> empty;
    const char* outside;
    const char* range;  // the refusal's range
};

const NumberBox kNumberBoxes[] = {
    {EditBox::Salary, "Salary(M)", 1496, 4, "1234.5", 1234, 0, "-5", "0 to 2147483647"},
    {EditBox::HeightFeet, "Height (ft)", 777, 1, "5", 5, std::nullopt, "10", "1 to 9"},
    {EditBox::HeightInches, "Height (in)", 778, 1, "11", 11, 0, "12", "0 to 11"},
    {EditBox::Weight, "Weight", 779, 2, "180.5", 180, std::nullopt, "500", "1 to 499"},
    {EditBox::Year, "Year", 50, 2, "1900", 1900, std::nullopt, "2101", "1900 to 2100"},
    {EditBox::Age, "Age", 53, 1, "110", 110, std::nullopt, "111", "1 to 110"},
    {EditBox::Suspension, "Current Suspension", 1154, 1, "3", 3, 0, "256", "0 to 255"},
    {EditBox::Offense, "Offense", 126, 1, "7.25", 72, 0, "10.5", "0 to 10"},
    {EditBox::Defense, "Defense", 127, 1, "7.75", 78, 0, "11", "0 to 10"},
    {EditBox::Goalie, "Goalie", 125, 1, "10", 100, 0, "-1", "0 to 10"},
    {EditBox::Passing, "Passing", 114, 1, "2.5", 2, 0, "11", "0 to 10"},
    {EditBox::Faceoff, "Faceoff", 113, 1, "3.5", 4, 0, "11", "0 to 10"},
    {EditBox::ShotIn, "Scoring-In", 115, 1, "4", 4, 0, "11", "0 to 10"},
    {EditBox::ShotOut, "Scoring-Out", 116, 1, "5", 5, 0, "11", "0 to 10"},
    {EditBox::Skate, "Skating", 117, 1, "6", 6, 0, "11", "0 to 10"},
    {EditBox::PenShot, "Penalty Shot", 118, 1, "7", 7, 0, "11", "0 to 10"},
    {EditBox::Sports, "Sportsmanship", 119, 1, "8", 8, 0, "11", "0 to 10"},
    {EditBox::Block, "Shot Blocking", 120, 1, "9", 9, 0, "11", "0 to 10"},
    {EditBox::Hit, "Hitting", 121, 1, "1", 1, 0, "11", "0 to 10"},
    {EditBox::ForceTO, "Takeaway", 122, 1, "2", 2, 0, "11", "0 to 10"},
    {EditBox::PenaltyKill, "Penalty Kill", 124, 1, "3", 3, 0, "11", "0 to 10"},
    {EditBox::Durability, "Durability", 145, 1, "10", 10, 0, "11", "0 to 10"},
    {EditBox::GP, "GP", kReal + 0, 1, "45", 45, 0, "100", "0 to 99"},
    {EditBox::Goals, "Goals", kReal + 2, 1, "199", 199, 0, "200", "0 to 199"},
    {EditBox::Ast, "Ast", kReal + 3, 2, "299", 299, 0, "300", "0 to 299"},
    {EditBox::PlusMinus, "+/-", kReal + 5, 2, "-9999", -9999, 0, "10000", "-9999 to 9999"},
    {EditBox::PIM, "PIM", kReal + 7, 2, "9999", 9999, 0, "10000", "0 to 9999"},
    {EditBox::TOI, "TOI", kReal + 9, 4, "12.5", 750, 0, "10000", "0 to 9999"},
    {EditBox::TOIPP, "TOI/PP", kReal + 13, 4, "9999", 599940, 0, "-1", "0 to 9999"},
    {EditBox::TOIPK, "TOI/PK", kReal + 17, 4, "1", 60, 0, "10000", "0 to 9999"},
    {EditBox::Shifts, "Shifts", kReal + 21, 2, "1800", 1800, 0, "10000", "0 to 9999"},
    {EditBox::SOG, "SOG", kReal + 23, 2, "250", 250, 0, "10000", "0 to 9999"},
    {EditBox::PPG, "PPG", kReal + 25, 1, "12", 12, 0, "200", "0 to 199"},
    {EditBox::PPA, "PPA", kReal + 26, 1, "255", 255, 0, "256", "0 to 255"},
    {EditBox::SHG, "SHG", kReal + 27, 1, "3", 3, 0, "200", "0 to 199"},
    {EditBox::SHA, "SHA", kReal + 28, 1, "4", 4, 0, "256", "0 to 255"},
    {EditBox::FOW, "FOW", kReal + 29, 2, "1999", 1999, 0, "2000", "0 to 1999"},
    {EditBox::FOL, "FOL", kReal + 31, 2, "600", 600, 0, "2000", "0 to 1999"},
    {EditBox::GWG, "GWG", kReal + 33, 1, "99", 99, 0, "100", "0 to 99"},
    {EditBox::MsS, "MsS", kReal + 34, 2, "999", 999, 0, "1000", "0 to 999"},
    {EditBox::PenAtt, "PenAtt", kReal + 36, 1, "2", 2, 0, "256", "0 to 255"},
    {EditBox::PenGoals, "PenG", kReal + 37, 1, "1", 1, 0, "200", "0 to 199"},
    {EditBox::GvA, "GvA", kReal + 38, 2, "40", 40, 0, "10000", "0 to 9999"},
    {EditBox::ENG, "ENG", kReal + 40, 1, "2", 2, 0, "200", "0 to 199"},
    {EditBox::Hits, "Hits", kReal + 41, 2, "150", 150, 0, "2000", "0 to 1999"},
    {EditBox::BkS, "BkS", kReal + 43, 2, "60", 60, 0, "2000", "0 to 1999"},
    {EditBox::TkA, "TkA", kReal + 45, 2, "30", 30, 0, "1000", "0 to 999"},
    {EditBox::GoalsAgainst, "Goalie G-Allow", kReal + 47, 2, "999", 999, 0, "1000", "0 to 999"},
    {EditBox::PenShotsAgainst, "Goalie PenAtt", kReal + 49, 1, "5", 5, 0, "256", "0 to 255"},
    {EditBox::PenGoalsAgainst, "Goalie PenG", kReal + 50, 1, "2", 2, 0, "256", "0 to 255"},
    {EditBox::Wins, "Goalie W", kReal + 51, 1, "30", 30, 0, "100", "0 to 99"},
    {EditBox::Losses, "Goalie L", kReal + 52, 1, "20", 20, 0, "100", "0 to 99"},
    {EditBox::Ties, "Goalie T", kReal + 53, 1, "5", 5, 0, "100", "0 to 99"},
    {EditBox::Saves, "Goalie Svs", kReal + 54, 2, "1500", 1500, 0, "10000", "0 to 9999"},
    {EditBox::Shutouts, "Goalie SO", kReal + 56, 1, "4", 4, 0, "100", "0 to 99"},
    {EditBox::OvertimeLosses, "Goalie OT", kReal + 57, 1, "6", 6, 0, "100", "0 to 99"},
    // A penalty count is never cleared: 0 or an emptied box is refused, not dropped.
    {EditBox::Minors, "Minor", 1449, 1, "199", 199, std::nullopt, "200", "1 to 199"},
    {EditBox::Majors, "Major", 1450, 1, "4", 4, std::nullopt, "100", "1 to 99"},
    {EditBox::Misconducts, "Misc", 1451, 1, "49", 49, std::nullopt, "50", "1 to 49"},
    {EditBox::GameMisconducts, "GMisc", 1452, 1, "1", 1, std::nullopt, "50", "1 to 49"},
    {EditBox::Fights, "Fights", 781, 1, "199", 199, 0, "200", "0 to 199"},
};

// Types `text` into the box and presses Save; returns the message shown, "" when none was.
std::string saveWith(Editor& e, EditBox box, const std::string& text) {
    platform::qt::ScopedScriptedDialogs dialogs;
    e.open();
    e.w->box(box)->setText(QString::fromStdString(text));
    e.w->onSaveClicked();
    return dialogs.shown.empty() ? "" : dialogs.shown.back().text.toStdString();
}

TEST(PlayerEditorFields, EveryNumberBoxStoresOrRefusesThroughSave) {
    for (const NumberBox& c : kNumberBoxes) {
        SCOPED_TRACE(c.label);
        Editor e;
        platform::Bytes before = e.bytes();
        // Good: the field takes the number, every other byte stays.
        EXPECT_EQ(saveWith(e, c.box, c.good), "");
        EXPECT_FALSE(e.w->isVisible());
        platform::Bytes after = e.bytes();
        EXPECT_EQ(FieldAt(after, c.offset, c.width), c.stored);
        EXPECT_TRUE(SameElsewhere(before, after, c.offset, static_cast<std::size_t>(c.width)));
        // Not a number: refused by name, nothing stored, the window stays.
        before = after;
        EXPECT_EQ(saveWith(e, c.box, "4x5"), std::string(c.label) + " must be a number.");
        EXPECT_TRUE(e.w->isVisible());
        EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
        EXPECT_EQ(saveWith(e, c.box, "abc"), std::string(c.label) + " must be a number.");
        EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
        // Out of range, far out of range: refused with the range.
        const std::string refusal = std::string(c.label) + " must be a number from " + c.range + ".";
        EXPECT_EQ(saveWith(e, c.box, c.outside), refusal);
        EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
        EXPECT_EQ(saveWith(e, c.box, "99999999999999999999"), refusal);
        EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
        // Negative and zero: stored as typed where the range takes them, else refused.
        const double lo = std::stod(c.range);
        for (const long long typed : {-1LL, 0LL}) {
            SCOPED_TRACE(typed);
            const std::string said = saveWith(e, c.box, std::to_string(typed));
            if (typed < lo) {
                EXPECT_EQ(said, refusal);
                EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
                continue;
            }
            EXPECT_EQ(said, "");
            EXPECT_EQ(FieldAt(e.bytes(), c.offset, c.width), typed);
            EXPECT_TRUE(SameElsewhere(before, e.bytes(), c.offset, static_cast<std::size_t>(c.width)));
            EXPECT_EQ(saveWith(e, c.box, c.good), "");  // back to the good value
        }
        // Emptied: 0 where the field takes it, else refused like any number outside the range.
        const std::string emptied = saveWith(e, c.box, "");
        if (c.empty) {
            EXPECT_EQ(emptied, "");
            EXPECT_EQ(FieldAt(e.bytes(), c.offset, c.width), *c.empty);
            EXPECT_TRUE(SameElsewhere(before, e.bytes(), c.offset, static_cast<std::size_t>(c.width)));
        } else {
            EXPECT_EQ(emptied, refusal);
            EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
        }
    }
}

// The replay kind writes its own block, fights and penalties.
TEST(PlayerEditorFields, ReplayBoxesStoreIntoTheReplayFields) {
    const struct {
        EditBox box;
        std::size_t offset;
        int width;
        const char* good;
        long long stored;
    } cases[] = {
        {EditBox::GP, 204, 1, "12", 12},        {EditBox::TOI, 204 + 9, 4, "310", 18600},
        {EditBox::Minors, 825, 2, "150", 150},  {EditBox::Majors, 679, 2, "9", 9},
        {EditBox::Misconducts, 683, 1, "3", 3}, {EditBox::GameMisconducts, 685, 1, "2", 2},
        {EditBox::Fights, 782, 1, "4", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.box));
        Editor e(2);
        const platform::Bytes before = e.bytes();
        EXPECT_EQ(saveWith(e, c.box, c.good), "");
        EXPECT_EQ(FieldAt(e.bytes(), c.offset, c.width), c.stored);
        EXPECT_TRUE(SameElsewhere(before, e.bytes(), c.offset, static_cast<std::size_t>(c.width)));
        EXPECT_EQ(saveWith(e, c.box, "4x5").empty(), false);
    }
}

// The text boxes with each kind of text: stored trimmed as typed, or refused by name when longer
// than the field (never cut) or, for the first and last name, emptied.
TEST(PlayerEditorFields, TextBoxesStoreAsTypedOrRefuseByName) {
    // 25 characters, as the record counts them (one byte each), more in UTF-8.
    const std::string name = "Lindqvist-\xC3\x85kers \"Jr\" <b>&Zo";
    const struct {
        EditBox box;
        const char* label;
        std::size_t offset, width;
        const char* emptied;  // the refusal of an emptied box, "" when it is stored blank
    } cases[] = {
        {EditBox::First, "First name", 5, 15, "First name must not be empty."},
        {EditBox::Last, "Last name", 20, 15, "Last name must not be empty."},
        {EditBox::Short, "Short", 35, 15, ""},
        {EditBox::Nickname, "Nickname", 1401, 25, ""},
        {EditBox::Uniform, "Uniform", 69, 2, ""},
        {EditBox::OriginalTeam, "Original Team", 62, 3, ""},
    };
    const auto stored = [](const platform::Bytes& b, std::size_t offset, std::size_t width) {
        return platform::qt::fromRecordText(platform::TrimSpaces(TextAt(b, offset, width))).toStdString();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Editor e;
        // The whole field, typed with blanks about it: stored trimmed, every other byte kept.
        const std::string full =
            platform::qt::fromRecordText(
                platform::qt::toRecordText(QString::fromStdString(name)).substr(0, c.width))
                .toStdString();
        const platform::Bytes before = e.bytes();
        EXPECT_EQ(saveWith(e, c.box, "  " + full + "  "), "");
        const platform::Bytes named = e.bytes();
        EXPECT_EQ(stored(named, c.offset, c.width), full);
        EXPECT_TRUE(SameElsewhere(before, named, c.offset, c.width));
        // One character more than the field: refused, the window stays, nothing changes.
        EXPECT_EQ(saveWith(e, c.box, full + "9"),
                  std::string(c.label) + " must be at most " + std::to_string(c.width) + " characters.");
        EXPECT_TRUE(e.w->isVisible());
        EXPECT_EQ(FirstDifference(e.bytes(), named), -1);
        // A number is a text here: stored as typed.
        for (const char* typed : {"-5", "0"}) {
            EXPECT_EQ(saveWith(e, c.box, typed), "");
            EXPECT_EQ(stored(e.bytes(), c.offset, c.width), typed);
        }
        EXPECT_EQ(saveWith(e, c.box, full), "");
        EXPECT_EQ(saveWith(e, c.box, " "), c.emptied);
        const platform::Bytes emptied = e.bytes();
        if (*c.emptied) {
            EXPECT_EQ(FirstDifference(emptied, named), -1);
        } else {
            for (std::size_t i = c.offset; i < c.offset + c.width; ++i)
                EXPECT_TRUE(emptied[i] == ' ' || emptied[i] == 0) << "a blank field at byte " << i;
            EXPECT_TRUE(SameElsewhere(named, emptied, c.offset, c.width));
        }
    }
    // The long last name of a new user's league: named, not cut to "Lindqvist-\xC3\x85kers".
    Editor e;
    const platform::Bytes before = e.bytes();
    EXPECT_EQ(saveWith(e, EditBox::Last, "Lindqvist-\xC3\x85kersberg-Nord"),
              "Last name must be at most 15 characters.");
    EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
}

// The goalie section's games, goals, assists and penalty minutes copy the skater boxes: a
// refusal names the copy the user typed into, and puts the cursor there.
TEST(PlayerEditorFields, ARefusalNamesTheGoalieCopyTypedInto) {
    const struct {
        QLineEdit* team::ui::PlayerEditorWindow::*copy;
        EditBox box;
        const char* skater;
        const char* goalie;
    } cases[] = {
        {&team::ui::PlayerEditorWindow::gGPtext, EditBox::GP, "GP", "Goalie GP"},
        {&team::ui::PlayerEditorWindow::gGtext, EditBox::Goals, "Goals", "Goalie Goals"},
        {&team::ui::PlayerEditorWindow::gAtext, EditBox::Ast, "Ast", "Goalie Ast"},
        {&team::ui::PlayerEditorWindow::gPIMtext, EditBox::PIM, "PIM", "Goalie PIM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goalie);
        Editor e;
        platform::qt::ScopedScriptedDialogs dialogs;
        QLineEdit* copy = (*e.w).*c.copy;
        copy->setFocus();
        copy->clear();
        QTest::keyClicks(copy, "4x");
        EXPECT_EQ(e.w->box(c.box)->text(), "4x");
        e.w->onSaveClicked();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), std::string(c.goalie) + " must be a number.");
        EXPECT_EQ(e.w->focusWidget(), copy);
        // Typed into the skater box again: named as the skater box.
        e.w->box(c.box)->clear();
        QTest::keyClicks(e.w->box(c.box), "-1");
        e.w->onSaveClicked();
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(
            dialogs.shown[1].text.toStdString().rfind(std::string(c.skater) + " must be a number from", 0),
            0u)
            << dialogs.shown[1].text.toStdString();
        EXPECT_EQ(e.w->focusWidget(), e.w->box(c.box));
    }
}

// Escape and the close box leave as Cancel does: asking first when something was typed.
TEST(PlayerEditorFields, EscapeAndTheCloseBoxAskAsCancelDoes) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        Editor e;
        platform::qt::ScopedScriptedDialogs dialogs;
        const platform::Bytes before = e.bytes();
        e.w->box(EditBox::Nickname)->setText("Lamp");
        const auto leave = [&] {
            if (escape)
                QTest::keyClick(e.w.get(), Qt::Key_Escape);
            else
                e.w->close();
        };
        dialogs.answers.push_back(platform::qt::Answer::No);
        leave();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Exit without saving?");
        EXPECT_TRUE(e.w->isVisible());
        dialogs.answers.push_back(platform::qt::Answer::Yes);
        leave();
        EXPECT_EQ(dialogs.shown.size(), 2u);
        EXPECT_FALSE(e.w->isVisible());
        EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
        // Nothing typed: it leaves without a question.
        e.open();
        leave();
        EXPECT_EQ(dialogs.shown.size(), 2u);
        EXPECT_FALSE(e.w->isVisible());
    }
}

// Changing only the nickname keeps every other byte: the ice times stay in their seconds though
// the boxes show whole minutes, in the real kind and in the replay kind.
TEST(PlayerEditorFields, SavingANicknameKeepsTheIceTimesToTheSecond) {
    for (int kind : {1, 2}) {
        Editor e(kind);
        const platform::Bytes before = e.bytes();
        EXPECT_EQ(e.w->box(EditBox::TOI)->text().toStdString(), kind == 1 ? "870" : "309");
        EXPECT_EQ(saveWith(e, EditBox::Nickname, "Lamp"), "");
        const core::PlayerRecord& p = e.t.player(1);
        EXPECT_EQ(p.Stats[0].IceSeconds, 52223);
        EXPECT_EQ(p.Stats[0].PowerPlaySeconds, 10285);
        EXPECT_EQ(p.Stats[0].ShortHandedSeconds, 555);
        EXPECT_EQ(p.Stats[1].IceSeconds, 18514);
        EXPECT_EQ(p.Stats[1].PowerPlaySeconds, 16782);
        EXPECT_TRUE(SameElsewhere(before, e.bytes(), 1401, 25));
        // Switching kinds and players on the way stores nothing that was not typed either.
        e.open();
        e.w->Computeropt->setChecked(kind == 1);
        e.w->Realopt->setChecked(kind == 2);
        e.w->onRealoptClicked();
        e.w->onPlayerListClicked(1);
        EXPECT_TRUE(SameElsewhere(before, e.bytes(), 1401, 25));
    }
}

// Cancel asks before dropping what was typed, and only then.
TEST(PlayerEditorFields, CancelAsksOnlyWhenSomethingWasTyped) {
    Editor e;
    EXPECT_EQ(saveWith(e, EditBox::Nickname, "Lamp"), "");
    platform::qt::ScopedScriptedDialogs dialogs;
    e.open();
    e.w->onCancelClicked();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(e.w->isVisible());
    e.open();
    e.w->PositionCheck[0]->setChecked(true);
    dialogs.answers.push_back(platform::qt::Answer::No);
    e.w->onCancelClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Exit without saving?");
    EXPECT_TRUE(e.w->isVisible());
}

// A refused box stops a switch of kind as it stops Save: the boxes keep what was typed.
TEST(PlayerEditorFields, ARefusedBoxStopsAKindSwitch) {
    Editor e;
    platform::qt::ScopedScriptedDialogs dialogs;
    const platform::Bytes before = e.bytes();
    e.w->box(EditBox::Offense)->setText("abc");
    e.w->Computeropt->setChecked(true);
    e.w->onComputeroptClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Offense must be a number.");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Invalid Data!");
    EXPECT_TRUE(e.w->Realopt->isChecked());
    EXPECT_EQ(e.w->box(EditBox::Offense)->text().toStdString(), "abc");
    EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
}

}  // namespace player_editor_fields

// The team editor's Ok and team switch through its handlers, box by box: what each box writes
// into the team and game-plan records on file, and what it refuses with which message.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "support/FixtureLeague.h"
#include "support/MarkupNames.h"
#include "support/QtTestApp.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"
#include "team/ui/TeamEditorWindow.h"

namespace team_editor_fields {

using pelvane::test::FieldAt;
using pelvane::test::FirstDifference;
using pelvane::test::SameElsewhere;
using pelvane::test::TextAt;

using team::ui::TeamEditorWindow;

// Team 2 on file, opened on its own; its records hold a season that the boxes show.
struct Editor {
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    std::unique_ptr<TeamEditorWindow> w;
    explicit Editor(const std::string& scope = "TEAM") {
        pelvane::test::qtTestApp();
        fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 3, 4);
        ctx = pelvane::test::MakeLoadContext(&fx);
        core::TeamRecord& t = ctx->league.Teams[2];
        t.City = pelvane::test::markup::kCity;
        t.Nickname = pelvane::test::markup::kNickname;
        t.RealWins = 39;
        t.ReplayWins = 12;
        t.ReplayGoalsAgainst() = 201;
        core::SaveTeams(fx.folder, ctx->league.Teams);
        ctx->load.CurrentTeam = scope == "TEAM" ? 2 : 0;
        ctx->load.CurrentSide = 1;
        if (scope == "TEAM") core::LoadTeam(ctx->load);
        w = std::make_unique<TeamEditorWindow>(ctx->load);
        w->TeamEditorScope = scope;
        open();
        if (scope == "TEAM") {
            w->onOkClicked();  // what the load and the display repair is on file from here on
            open();
        }
    }
    void open() {
        w->show();
        w->onActivated();
    }
    // A team's record of "HKTEAMS" and its record of "HKgameplan" as the files hold them, one
    // after the other.
    platform::Bytes bytes(int team = 2) {
        const auto record = [&](const char* file, std::size_t length) {
            return platform::RecordFile::open(platform::findInFolder(fx.folder, file), length, false)
                .read(static_cast<std::size_t>(team));
        };
        platform::Bytes b = record(core::kTeamFileName, core::TeamRecord::kLength);
        const platform::Bytes plan = record(core::kGamePlanFileName, core::GamePlanRecord::kLength);
        b.insert(b.end(), plan.begin(), plan.end());
        return b;
    }
    static std::size_t planAt(std::size_t offset) { return core::TeamRecord::kLength + offset; }
};

// Types `text` into `box` and presses Ok; returns the message shown, "" when none was.
std::string okWith(Editor& e, QLineEdit* box, const QString& text) {
    platform::qt::ScopedScriptedDialogs dialogs;
    e.open();
    box->setText(text);
    e.w->onOkClicked();
    return dialogs.shown.empty() ? "" : dialogs.shown.back().text.toStdString();
}

TEST(TeamEditorFields, EveryRecordBoxStoresOrRefusesThroughOk) {
    const struct {
        int kind, column;
        const char* label;
        bool plan;  // a field of the game-plan record
        std::size_t offset;
        int width;
    } cases[] = {
        {0, 0, "Real W", false, 1473, 1},   {0, 1, "Real L", false, 1474, 1},
        {0, 2, "Real T", false, 1475, 1},   {0, 3, "Real OL", false, 1476, 1},
        {0, 4, "Real GF", true, 31185, 2},  {0, 5, "Real GA", true, 31187, 2},
        {1, 0, "Replay W", false, 496, 2},  {1, 1, "Replay L", false, 498, 2},
        {1, 2, "Replay T", false, 500, 2},  {1, 3, "Replay OL", false, 502, 2},
        {1, 4, "Replay GF", false, 276, 2}, {1, 5, "Replay GA", false, 388, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Editor e;
        QLineEdit* box =
            e.w->RecordText[static_cast<std::size_t>(c.kind)][static_cast<std::size_t>(c.column)];
        const std::size_t at = c.plan ? e.planAt(c.offset) : c.offset;
        platform::Bytes before = e.bytes();
        // Good: the number; nothing else changes. (The boxes take two or three characters.)
        EXPECT_EQ(okWith(e, box, "40"), "");
        EXPECT_FALSE(e.w->isVisible());
        EXPECT_EQ(FieldAt(e.bytes(), at, c.width), 40);
        EXPECT_TRUE(SameElsewhere(before, e.bytes(), at, static_cast<std::size_t>(c.width)));
        before = e.bytes();
        // Letters: refused by name, nothing written, the editor stays open on its team.
        for (const char* bad : {"abc", "4x5", "1,2"}) {
            EXPECT_EQ(okWith(e, box, bad), std::string(c.label) + " must be a number.");
            EXPECT_TRUE(e.w->isVisible());
            EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
        }
        // Empty or negative: refused with the range, nothing written (the editor closed on them
        // without a word, the stored value staying).
        const std::string most = c.column < 4 ? "99" : "999";
        for (const char* bad : {"", "-3", "-9"}) {
            EXPECT_EQ(okWith(e, box, bad), std::string(c.label) + " must be a number from 0 to " + most + ".")
                << bad;
            EXPECT_TRUE(e.w->isVisible());
            EXPECT_EQ(FirstDifference(e.bytes(), before), -1) << bad;
        }
        // Zero and the most the box takes: stored; a longer number never reaches the box.
        EXPECT_EQ(okWith(e, box, "0"), "");
        EXPECT_EQ(FieldAt(e.bytes(), at, c.width), 0);
        EXPECT_EQ(okWith(e, box, QString::fromStdString(most)), "");
        EXPECT_EQ(FieldAt(e.bytes(), at, c.width), std::stoi(most));
        EXPECT_EQ(okWith(e, box, QString::fromStdString(most + "9")), "");
        EXPECT_EQ(box->text().toStdString(), most);
        EXPECT_EQ(FieldAt(e.bytes(), at, c.width), std::stoi(most));
    }
}

// A record the boxes show whole though it has more digits than a box takes when typed: Ok
// writes it back as it was, not cut to the box.
TEST(TeamEditorFields, AStoredRecordLongerThanItsBoxIsShownWholeAndKept) {
    Editor e;
    e.ctx->league.Teams[2].ReplayWins = 120;
    e.ctx->league.Teams[2].CoachName = std::string(40, 'c') + "d";
    EXPECT_EQ(okWith(e, e.w->ARENAText, "Arena"), "");
    const platform::Bytes before = e.bytes();
    EXPECT_EQ(FieldAt(before, 496, 2), 120);
    EXPECT_EQ(okWith(e, e.w->ARENAText, "Arena"), "");
    EXPECT_EQ(e.w->RecordText[1][0]->text().toStdString(), "120");
    EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
    EXPECT_EQ(TextAt(e.bytes(), 1035, 41), std::string(40, 'c') + "d");
}

// The e-mail box takes an address or nothing; anything else is refused by name before Ok writes.
TEST(TeamEditorFields, TheEmailBoxTakesAnAddressOrNothing) {
    const struct {
        const char* typed;
        bool stored;
    } cases[] = {
        {"gm@example.org", true},
        {"", true},
        {"-5", false},
        {"0", false},
        {"gm example.org", false},
        {"gm@example.org, x@y.org", false},
        {"gm@example", false},
    };
    Editor e;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const platform::Bytes before = e.bytes();
        EXPECT_EQ(okWith(e, e.w->EmailText, c.typed),
                  c.stored ? "" : "Email must be an e-mail address such as name@example.org.");
        if (!c.stored) {
            EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
            continue;
        }
        EXPECT_EQ(platform::TrimChars(TextAt(e.bytes(), 984, 50), std::string(" \0", 2)), c.typed);
        EXPECT_TRUE(SameElsewhere(before, e.bytes(), 984, 50));
    }
}

TEST(TeamEditorFields, NameBoxesStoreTrimmedAndTheNeededOnesMayNotBeEmptied) {
    const struct {
        const char* box;
        bool plan;
        std::size_t offset, width;
        const char* emptied;  // the refusal, "" when an emptied box stores a blank (or keeps its name)
        bool blankKeeps;
    } cases[] = {
        {"CITYText", false, 2, 20, "City must not be empty.", false},
        {"NICKNAMEText", false, 22, 20, "Nickname must not be empty.", false},
        {"ABBREVText", false, 62, 3, "Abbreviation must not be empty.", false},
        {"AlternateNicknameText", true, 31492, 20, "", false},
        {"COACHText", false, 1035, 41, "", false},
        {"EmailText", false, 984, 50, "", false},
        {"ARENAText", false, 570, 30, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Editor e;
        auto* box = e.w->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        const std::size_t at = c.plan ? e.planAt(c.offset) : c.offset;
        const platform::Bytes before = e.bytes();
        const std::string typed = c.width == 3                        ? "NRD"
                                  : std::string(c.box) == "EmailText" ? "nrd@example.org"
                                                                      : pelvane::test::markup::kLast2;
        // Blanks around the name where the box has room for them (it takes as many characters
        // as the field holds).
        const QString padded = c.width > 3 ? "  " + platform::qt::fromRecordText(typed) + " "
                                           : platform::qt::fromRecordText(typed);
        EXPECT_EQ(okWith(e, box, padded), "");
        const platform::Bytes named = e.bytes();
        EXPECT_EQ(TextAt(named, at, 3), typed.substr(0, 3));
        EXPECT_TRUE(SameElsewhere(before, named, at, c.width));
        EXPECT_EQ(okWith(e, box, "   "), c.emptied);
        const platform::Bytes emptied = e.bytes();
        if (*c.emptied) {
            EXPECT_TRUE(e.w->isVisible());
            EXPECT_EQ(FirstDifference(emptied, named), -1);
        } else {
            for (std::size_t i = at; i < at + c.width; ++i)
                EXPECT_TRUE(emptied[i] == ' ' || emptied[i] == 0) << "a blank field at byte " << i;
            EXPECT_TRUE(SameElsewhere(named, emptied, at, c.width));
        }
    }
    // A name longer than its box: the box takes what the field holds and no more, so what is
    // stored is what the box shows.
    {
        Editor e;
        EXPECT_EQ(
            okWith(e, e.w->CITYText, platform::qt::fromRecordText(pelvane::test::markup::kCity + " Eastern")),
            "");
        EXPECT_EQ(e.w->CITYText->text(),
                  platform::qt::fromRecordText(pelvane::test::markup::kCity + " East"));
        EXPECT_EQ(TextAt(e.bytes(), 2, 20), pelvane::test::markup::kCity + " East");
    }
    // An emptied also-known-as box keeps its name.
    Editor e;
    EXPECT_EQ(okWith(e, e.w->AkaText[2], "NRD"), "");
    const platform::Bytes named = e.bytes();
    EXPECT_EQ(TextAt(named, 858, 3), "NRD");
    EXPECT_EQ(okWith(e, e.w->AkaText[2], ""), "");
    EXPECT_EQ(FirstDifference(e.bytes(), named), -1);
}

// A box left as shown writes its field back as it was: the city's trailing blanks, a coach's
// leading blank.
TEST(TeamEditorFields, OkWithoutChangesWritesTheRecordsAsTheyWere) {
    Editor e;
    e.ctx->league.Teams[2].CoachName = " Ines";
    EXPECT_EQ(okWith(e, e.w->ARENAText, e.w->ARENAText->text()), "");
    const platform::Bytes before = e.bytes();
    EXPECT_EQ(e.bytes()[1035], ' ');
    EXPECT_EQ(okWith(e, e.w->COACHText, e.w->COACHText->text()), "");
    EXPECT_EQ(FirstDifference(e.bytes(), before), -1);
}

// Walking to another team saves the one left: a refused box keeps the list on that team until
// it is mended, and nothing of it is written.
TEST(TeamEditorFields, ARefusedBoxStopsTheWalkToAnotherTeam) {
    Editor e("LEAGUE");
    platform::qt::ScopedScriptedDialogs dialogs;
    const int shown = e.ctx->load.CurrentTeam;
    const int row = e.w->TeamList->currentRow();
    const platform::Bytes before = e.bytes(shown);
    for (const auto& [box, text, message] :
         {std::tuple{e.w->RecordText[0][0], "ab", "Real W must be a number."},
          std::tuple{e.w->NICKNAMEText, "", "Nickname must not be empty."}}) {
        dialogs.shown.clear();
        box->setText(text);
        e.w->TeamList->setCurrentRow(row == 0 ? 1 : 0);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text.toStdString(), message);
        EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Invalid Data!");
        EXPECT_EQ(e.ctx->load.CurrentTeam, shown);
        EXPECT_EQ(e.w->TeamList->currentRow(), row);
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(FirstDifference(e.bytes(shown), before), -1);
        box->setText(box == e.w->NICKNAMEText ? "Comets" : "41");
    }
    e.w->TeamList->setCurrentRow(row == 0 ? 1 : 0);
    EXPECT_NE(e.ctx->load.CurrentTeam, shown);
}

}  // namespace team_editor_fields

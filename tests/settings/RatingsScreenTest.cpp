// The default ratings screen offscreen on a team of the sample league.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>

#include "platform/qt/Dialogs.h"
#include "settings/ui/DefaultRatingsWindow.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleLeagueCopy.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own copy of the sample league in a temporary folder, with team 1 loaded into
// side 1. Members are destroyed in reverse order, so the load context goes before the folder and
// the Qt application.
struct RatingsScreen : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    void SetUp() override {
        pelvane::test::CopySampleLeague(tmp.path() / "league");
        pelvane::test::FixtureLeague fx;
        fx.folder = tmp.path() / "league";
        ctx = pelvane::test::MakeLoadContext(&fx);
        // LoadTeam gets only the load context, so the team and its side have to be set before the
        // call.
        ctx->load.CurrentTeam = 1;
        ctx->sides->SideTeam[1] = 1;
        core::LoadTeam(ctx->load);
    }
    // Returns a reference into side 1, so a second call after a click sees what the click changed.
    // The index isn't checked; the tests use slots 1 to 50.
    core::PlayerRecord& slot(int s) { return ctx->sides->SidePlayers[1][static_cast<std::size_t>(s)]; }
};

// Every average box with each kind of bad value, through "Generate Data": refused with the
// form's message and no rating changed ("12abc" was read as 12).
TEST_F(RatingsScreen, EveryAverageBoxRefusesEachKindOfBadValue) {
    using W = settings::ui::DefaultRatingsWindow;
    // Pointers to members let one loop drive all the boxes. Each "beyond" value lies just over its
    // upper limit, and the fractions matter: 70.5 cut down to 70 would pass as valid.
    const struct {
        QLineEdit* W::*box;
        const char* label;
        const char* range;
        const char* beyond;
    } cases[] = {
        {&W::LeagueShotsText, "League Shots", "Shots per game must be between 1 and 60", "61"},
        {&W::TeamShotsText, "Team Shots", "Shots per game must be between 1 and 70", "71"},
        {&W::TeamShotsAllowedText, "Shots Allowed", "Shots per game must be between 1 and 70", "70.5"},
        {&W::GoalperGText, "Goals/GP", "Goals per game must be between 1 and 10", "11"},
        {&W::ASTperGoalText, "Assists/Goal", "Assists per goal must be between .1 and 2", "2.1"},
        {&W::SeasonLengthText, "Season Length", "Season length must be between 5 and 150", "151"},
        {&W::PIMperGText, "PIM/GP", "Penalty minutes per game must be between 1 and 99", "100"},
        {&W::SavePctText, "Save %", "Save % must be between 60 and 99", "99.5"},
    };
    W w(ctx->load, tmp.path());
    w.onActivated();
    std::vector<int> before;
    // Packs both ratings into one number so that a change in either shows: offence 70 and goalie 3
    // give 70 + 768 = 838.
    for (int s = 1; s <= 50; ++s) before.push_back(slot(s).OffenseRating + 256 * slot(s).GoalieRating);
    platform::qt::ScopedScriptedDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QLineEdit* box = w.*c.box;
        // The valid text is kept and put back after the six tries, so that only one box is bad at
        // a time. Otherwise a later case could meet the message of an earlier box.
        const QString shown = box->text();
        const std::string number = std::string(c.label) + " must be a number.";
        // An empty box counts as out of range, not as a non-number; only text that doesn't parse
        // as a whole gets the "must be a number" message.
        for (const auto& [typed, message] :
             std::vector<std::pair<std::string, std::string>>{{"", c.range},
                                                              {"-5", c.range},
                                                              {"0", c.range},
                                                              {c.beyond, c.range},
                                                              {"abc", number},
                                                              {"12abc", number}}) {
            box->setText(QString::fromStdString(typed));
            // Emptied before each click, so entry 0 is the first message of this click.
            dialogs.shown.clear();
            w.onGenerateDataClicked();
            ASSERT_FALSE(dialogs.shown.empty()) << typed;
            EXPECT_EQ(dialogs.shown[0].text.toStdString(), message) << typed;
        }
        box->setText(shown);
    }
    std::vector<int> after;
    for (int s = 1; s <= 50; ++s) after.push_back(slot(s).OffenseRating + 256 * slot(s).GoalieRating);
    EXPECT_EQ(after, before);
}

TEST_F(RatingsScreen, RangeMessageKeepsTheScreenAndClearedBoxesChangeNothing) {
    settings::ui::DefaultRatingsWindow w(ctx->load, tmp.path());
    w.onActivated();
    EXPECT_EQ(w.windowTitle(), "Generate Default Player Data");
    EXPECT_FALSE(w.SeasonLengthText->text().isEmpty());
    // Copied by value, because slot() gives a reference that would follow any change.
    const std::uint8_t offence = slot(1).OffenseRating;

    platform::qt::ScopedScriptedDialogs dialogs;
    w.SeasonLengthText->setText("151");
    w.onGenerateDataClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Season length must be between 5 and 150");
    EXPECT_EQ(slot(1).OffenseRating, offence);

    w.SeasonLengthText->setText("150");  // the end of the range is allowed
    w.onUnselectAllClicked();
    for (QCheckBox* c : w.Checks) EXPECT_FALSE(c->isChecked());
    std::vector<std::uint8_t> before;
    for (int s = 1; s <= 50; ++s) before.push_back(slot(s).OffenseRating + slot(s).GoalieRating);
    w.onGenerateDataClicked();
    // The list was not cleared, so the one entry is still the refusal of 151; a count of 1 means
    // that 150 raised no message.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    for (int s = 1; s <= 50; ++s)
        EXPECT_EQ(slot(s).OffenseRating + slot(s).GoalieRating, before[static_cast<std::size_t>(s - 1)]);
    EXPECT_EQ(w.generator().DatabaseRatingsText[1][1], "0");  // the listing is still rebuilt
}

TEST_F(RatingsScreen, GoalieEstimateShowsItsLabels) {
    settings::ui::DefaultRatingsWindow w(ctx->load, tmp.path());
    w.onActivated();
    w.onGetShotsFromGoaliesClicked();
    EXPECT_TRUE(w.AverageTeamGoalieText->text().startsWith("Average Goalie: "));
    EXPECT_TRUE(w.EstSavePercentLabel->text().startsWith("Est. Save%: "));
    EXPECT_TRUE(w.EstSavePercentLabel->text().endsWith("%"));
    // The estimate stands in red until the box changes again, whoever changes it: the next set-up
    // puts the game plan's figure back in black.
    ASSERT_TRUE(w.TeamShotsAllowedText->styleSheet().contains("red"));
    const QString estimated = w.TeamShotsAllowedText->text();
    w.onActivated();
    // Setting a line edit to the text it already holds emits no change signal, so the colour check
    // below proves something only if the figure really differs.
    ASSERT_NE(w.TeamShotsAllowedText->text(), estimated);
    EXPECT_FALSE(w.TeamShotsAllowedText->styleSheet().contains("red")) << estimated.toStdString();
    w.onSelectAllClicked();
    w.onGenerateDataClicked();
    EXPECT_TRUE(w.isHidden());
}

TEST_F(RatingsScreen, RosterCommandAsksTwiceBeforeOpening) {
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No};
    EXPECT_FALSE(settings::ui::AskAndOpenDefaultRatings(ctx->load, tmp.path(), nullptr));
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::No};
    EXPECT_FALSE(settings::ui::AskAndOpenDefaultRatings(ctx->load, tmp.path(), nullptr));
    // The dialogs add up over both calls: one for the first No, two for Yes then No. Index 2 is
    // therefore the second question.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, "Generate default player ratings? Please confirm!");
    EXPECT_EQ(dialogs.shown[2].title, "Please Confirm!");
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    bool shown = false;
    // Queued before the call because the window exists only while the call runs its own event
    // loop. The timer fires in there, finds the visible window among the top-level widgets and
    // cancels it, which lets the call return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<settings::ui::DefaultRatingsWindow*>(w); s && s->isVisible()) {
                shown = true;
                s->onCancelClicked();
            }
    });
    // True means that both questions were answered Yes and the window opened, even though it was
    // then cancelled.
    EXPECT_TRUE(settings::ui::AskAndOpenDefaultRatings(ctx->load, tmp.path(), nullptr));
    EXPECT_TRUE(shown);
    EXPECT_EQ(ctx->load.CurrentTeam, 1);
}

}  // namespace

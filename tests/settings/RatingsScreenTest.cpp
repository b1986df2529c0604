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

struct RatingsScreen : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    void SetUp() override {
        pelvane::test::CopySampleLeague(tmp.path() / "league");
        pelvane::test::FixtureLeague fx;
        fx.folder = tmp.path() / "league";
        ctx = pelvane::test::MakeLoadContext(&fx);
        ctx->load.CurrentTeam = 1;
        ctx->sides->SideTeam[1] = 1;
        core::LoadTeam(ctx->load);
    }
    core::PlayerRecord& slot(int s) { return ctx->sides->SidePlayers[1][static_cast<std::size_t>(s)]; }
};

TEST_F(RatingsScreen, RangeMessageKeepsTheScreenAndClearedBoxesChangeNothing) {
    settings::ui::DefaultRatingsWindow w(ctx->load, tmp.path());
    w.onActivated();
    EXPECT_EQ(w.windowTitle(), "Generate Default Player Data");
    EXPECT_FALSE(w.SeasonLengthText->text().isEmpty());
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
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, "Generate default player ratings? Please confirm!");
    EXPECT_EQ(dialogs.shown[2].title, "Please Confirm!");
    dialogs.answers = {platform::qt::Answer::Yes, platform::qt::Answer::Yes};
    bool shown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<settings::ui::DefaultRatingsWindow*>(w); s && s->isVisible()) {
                shown = true;
                s->onCancelClicked();
            }
    });
    EXPECT_TRUE(settings::ui::AskAndOpenDefaultRatings(ctx->load, tmp.path(), nullptr));
    EXPECT_TRUE(shown);
    EXPECT_EQ(ctx->load.CurrentTeam, 1);
}

}  // namespace

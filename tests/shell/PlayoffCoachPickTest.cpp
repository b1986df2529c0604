// A playoff game started from the bracket asks who the user coaches; the sides the game screen
// opens with follow the answer.
#include <gtest/gtest.h>

#include "tests/shell/GameScreenFixture.h"

namespace {

using namespace gamescreen_test;

// Answers the "Playoff Game" question with `choice` and Play once it is shown (looking again at
// each turn of the event loop, a bounded number of times).
void answerCoachPick(const QString& choice, int& asked, int turnsLeft = 500) {
    QTimer::singleShot(0, [choice, &asked, turnsLeft] {
        QWidget* pick = QApplication::activeModalWidget();
        if (pick == nullptr || pick->windowTitle() != "Playoff Game") {
            if (turnsLeft > 0) answerCoachPick(choice, asked, turnsLeft - 1);
            return;
        }
        asked = 1;
        auto* coach = pick->findChild<QComboBox*>();
        if (coach != nullptr) coach->setCurrentIndex(coach->findText(choice));
        for (QPushButton* b : pick->findChildren<QPushButton*>())
            if (b->text() == "&Play") b->click();
    });
}

TEST(PlayoffCoachPick, APlayoffGameOpensWithTheSidesTheUserChoseToCoach) {
    SampleSession s(57);
    core::League& league = s.session.league;
    core::PlayoffRecord& p = league.Playoffs;
    int seed = 0;
    for (std::size_t t = 1; t < league.Teams.size() && seed < 16; ++t)
        if (league.Teams[t].Active == 1)
            p.Seeds[static_cast<std::size_t>(++seed)] = static_cast<std::int16_t>(t);
    ASSERT_EQ(seed, 16);
    p.TeamsPerBracket = 1;
    ASSERT_FALSE(season::SetPairings(p));
    p.SeriesStartMonth[1] = 4;
    p.SeriesStartDay[1] = 20;
    core::SavePlayoffs(p, league.LeagueFolder);

    shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
    platform::qt::ScopedScriptedDialogs shown;  // "End The Game In Progress?": Yes
    std::vector<core::PerSide<std::string>> opened;
    dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
        opened.push_back(game.context().game.Sides.SideControl);
        w.close();  // left at once: only the sides it opened with count here
    };
    const struct {
        const char* choice;
        core::PerSide<std::string> control;  // visitor, home
    } cases[] = {
        {"Home team", {"", "C", "H"}},
        {"Visitor", {"", "H", "C"}},
        {"Both teams", {"", "H", "H"}},
    };
    std::vector<int> asked(std::size(cases), 0);
    onWindow<season::ui::PlayoffsWindow>([&](season::ui::PlayoffsWindow& window) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            answerCoachPick(cases[i].choice, asked[i]);
            window.onGameClicked(1);
        }
        window.onExitClicked();
    });
    shell::TOURNAMENTGAMEMENU(dialogs.context());
    ASSERT_EQ(opened.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(asked[i], 1) << cases[i].choice;
        EXPECT_EQ(opened[i], cases[i].control) << cases[i].choice;
    }
}

}  // namespace

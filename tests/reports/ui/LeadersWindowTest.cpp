// The leaders window offscreen on the sample league with some replayed statistics: every tab,
// both kinds and the division filter, the stored choices, the custom report and its refusal
// without a category, the close box forcing a refill, and the league files left as they were.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Session.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"
#include "reports/ReportFile.h"
#include "reports/ui/LeadersWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct LeadersWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    fs::path folder;
    core::Session session;
    reports::LeaderBoardData boards;
    std::vector<std::string> routed;
    std::function<void()> onRoute;
    std::vector<const core::PlayerRecord*> cards;

    void SetUp() override {
        folder = tmp.path() / "league";
        pelvane::test::CopySampleLeague(folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, folder, session.program.Era);
        // Replayed games for every second player of a team, so both kinds have leaders.
        int k = 0;
        for (core::PlayerRecord& p : session.league.Players) {
            if (p.TeamNumber < 1 || p.TeamNumber > 288 || ++k % 2) continue;
            core::StatBlockRecord& b = p.stats(2);
            b.GamesPlayed = 5;
            b.IceSeconds = 5 * 1300;
            b.PenaltyMinutes = static_cast<std::int16_t>(k % 4 * 2);
            b.PlusMinus = static_cast<std::int16_t>(k % 5 - 1);
            b.Goals = static_cast<std::uint8_t>(k % 7);
            b.Assists = static_cast<std::int16_t>(k % 5);
            b.Hits = static_cast<std::int16_t>(k % 9);
            if (p.PlaysGoal == 1) {
                b.Saves = 150;
                b.GoalsAgainst = 12;
            }
        }
        for (core::TeamRecord& t : session.league.Teams)
            if (t.Active == 1) t.ReplayWins = 5;
        reports::FillLeaderBoards(boards, session.league.Players, session.league.Teams, session.program.Era);
    }
    std::unique_ptr<reports::ui::LeadersWindow> open() {
        reports::ui::LeadersHooks hooks;
        hooks.Route = [this](const std::string& kind) {
            routed.push_back(kind);
            if (onRoute) onRoute();
        };
        hooks.OpenPlayerCard = [this](const core::PlayerRecord& p) { cards.push_back(&p); };
        auto w = std::make_unique<reports::ui::LeadersWindow>(session, session.league.Players, boards, hooks);
        w->show();
        return w;
    }
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (platform::AsciiUpper(e.path().filename().string()) == "PVN.TXT") continue;
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
};

TEST_F(LeadersWindowTest, EveryTabKindAndDivisionChangesNoLeagueFile) {
    const auto before = snapshot();
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Pelvane Hockey Leaders");
    EXPECT_EQ(w->ConferenceList->count(), 25);
    w->LeaderZlist->setCurrentIndex(1);  // replayed season
    EXPECT_EQ(session.program.Settings.SetupData.LeadersStatKind, 2);
    for (int tab = 0; tab < reports::kLeaderTabCount; ++tab) {
        w->ConferenceList->setCurrentIndex(0);
        w->Tabs->setCurrentIndex(tab);
        EXPECT_EQ(session.program.Settings.SetupData.LeadersTab, tab);
        EXPECT_FALSE(w->view.noGames);
        EXPECT_TRUE(w->view.grids[1].hasRows()) << reports::kLeaderTabCaptions[tab];
        for (int division = 0; division < 3; ++division) w->ConferenceList->setCurrentIndex(division);
    }
    // The MVP race: the first row reads 100.
    EXPECT_EQ(w->MvpGrid[1]->grid().text(1, 12), "100");
    // A double click on a listed row opens that player's card.
    const int listed = w->view.grids[1].rowPlayers[1];
    w->onGridDoubleClicked(1, 1);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->PlayerNumber, listed);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LeadersWindowTest, StoredListChoicesFallBackAndColumnsTakeTheirHeadersWidths) {
    core::SetupRecord& s = session.program.Settings.SetupData;
    s.LeaderPrimary = 0;  // "Top 5" comes back as "Top 10"
    s.LeaderSecondary = 40;
    auto w = open();
    EXPECT_EQ(s.LeaderPrimary, 1);
    EXPECT_EQ(w->PrimaryList->currentText(), "Top 10");
    EXPECT_EQ(s.LeaderSecondary, 1);
    w->LeaderZlist->setCurrentIndex(1);
    // Giveaways, takeaways, hits and blocks take 0.031 of the frame, games 0.027.
    int checked = 0;
    for (int tab = 0; tab < reports::kLeaderTabCount - 1; ++tab) {
        w->Tabs->setCurrentIndex(tab);
        const double frame = w->LeaderFrame->width() * 15.0;
        for (std::size_t i = 1; i < w->Grid.size(); ++i) {
            const platform::Grid& g = w->Grid[i]->grid();
            if (g.rows() < 2 || g.cols() < 5) continue;
            for (int c = 2; c < g.cols(); ++c) {
                const std::string h = platform::AsciiUpper(platform::TrimSpaces(g.text(0, c)));
                if (h == "HITS" || h == "GVA" || h == "TKA" || h == "BKS") {
                    EXPECT_EQ(g.colWidth(c), static_cast<int>(frame * 0.031)) << h;
                    ++checked;
                } else if (h == "GP") {
                    EXPECT_EQ(g.colWidth(c), static_cast<int>(frame * 0.027)) << h;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 1);
}

// Every column of every grid shown takes its share of the frame: rank and name first (the name
// wider on the main list and the races), then by header; a grid of fewer than five columns ends
// in a blank-headed 0.04 column, and the "Production" grid's last column is 0.05.
TEST_F(LeadersWindowTest, EveryColumnTakesItsShareOfTheFrame) {
    auto w = open();
    w->LeaderZlist->setCurrentIndex(1);
    const std::map<std::string, double> byHeader = {
        {"-", 0.01},    {"W", 0.025},   {"L", 0.025},   {"T", 0.025},    {"OL", 0.025},   {"GP", 0.027},
        {"G", 0.027},   {"AST", 0.027}, {"GVA", 0.031}, {"TKA", 0.031},  {"HITS", 0.031}, {"BKS", 0.031},
        {"MVP", 0.035}, {"GAA", 0.035}, {"TOI", 0.035}, {"SAVE%", 0.04}, {"TOI/G", 0.04}};
    int grids = 0, narrow = 0, production = 0;
    for (int tab = 0; tab < reports::kLeaderTabCount; ++tab) {
        w->Tabs->setCurrentIndex(tab);
        const double frame = w->LeaderFrame->width() * 15.0;
        std::vector<std::pair<std::size_t, platform::qt::GridView*>> shown;
        if (tab == 6)
            shown = {{1, w->MvpGrid[1]}, {2, w->MvpGrid[2]}};
        else
            for (std::size_t i = 1; i < w->Grid.size(); ++i) shown.emplace_back(i, w->Grid[i]);
        for (const auto& [i, view] : shown) {
            const platform::Grid& g = view->grid();
            if (g.rows() < 2) continue;
            ++grids;
            SCOPED_TRACE("tab " + std::to_string(tab) + " grid " + std::to_string(i));
            EXPECT_EQ(g.colWidth(0), static_cast<int>(frame * 0.022));
            EXPECT_EQ(g.colWidth(1), static_cast<int>(frame * (tab == 6 || i == 1 ? 0.12 : 0.09)));
            for (int c = 2; c < g.cols(); ++c) {
                const std::string h = platform::AsciiUpper(platform::TrimSpaces(g.text(0, c)));
                double share = byHeader.count(h) ? byHeader.at(h) : 0.03;
                if (c == g.cols() - 1 && g.cols() < 5) {
                    EXPECT_EQ(h, "");
                    share = 0.04;
                    ++narrow;
                }
                if (c == g.cols() - 1 && g.text(0, 1) == "Production") {
                    share = 0.05;
                    ++production;
                }
                EXPECT_EQ(g.colWidth(c), static_cast<int>(frame * share)) << h;
            }
            // As wide as its columns and a scroll bar's margin: no empty band after the last one.
            QCoreApplication::processEvents();
            int columns = 0;
            for (int c = 0; c < g.cols(); ++c) columns += view->columnWidth(c);
            const int margin = view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth();
            EXPECT_LE(view->width(), columns + std::max(margin, platform::qt::twipsToPixels(frame * 0.0176)));
            // A category grid shows its header and six rows, however much room its neighbours leave.
            if (tab != 6 && i >= 2) {
                EXPECT_LE(view->height(), view->rowHeight(0) * 7 + 2 * view->frameWidth());
            }
            if (view->width() == view->maximumWidth()) {
                EXPECT_GE(view->viewport()->width(), columns);
            }
        }
    }
    EXPECT_GT(grids, 20);
    EXPECT_GT(narrow, 0);
    EXPECT_EQ(production, 1);
}

TEST_F(LeadersWindowTest, NoGamesOfTheKind) {
    for (core::PlayerRecord& p : session.league.Players) p.stats(1) = {};
    boards.LeaderBoardsFilled = false;
    reports::FillLeaderBoards(boards, session.league.Players, session.league.Teams, session.program.Era);
    auto w = open();
    w->LeaderZlist->setCurrentIndex(0);
    EXPECT_TRUE(w->view.noGames);
    EXPECT_FALSE(w->NoGamesPlayedLabel->isHidden());
}

// Each category wears a box ticked exactly while it is chosen, so a list with nothing chosen
// does not read as the report's contents.
TEST_F(LeadersWindowTest, TheCategoriesShowWhichAreChosen) {
    auto w = open();
    const auto ticks = [&w] {
        std::string t;
        for (int i = 0; i < w->CustomLeaderList->count(); ++i) {
            const QVariant box = w->CustomLeaderList->item(i)->data(Qt::CheckStateRole);
            t += !box.isValid() ? '?' : box.toInt() == Qt::Checked ? 'x' : '.';
        }
        return t;
    };
    EXPECT_EQ(ticks(), ".......");
    w->onSelectAllClicked();
    EXPECT_EQ(ticks(), "xxxxxxx");
    w->onClearChoicesClicked();
    w->CustomLeaderList->item(2)->setSelected(true);
    EXPECT_EQ(ticks(), "..x....");
    // A click on an entry's box chooses it, as a click on its name does.
    const QRect at = w->CustomLeaderList->visualItemRect(w->CustomLeaderList->item(4));
    QTest::mouseClick(w->CustomLeaderList->viewport(), Qt::LeftButton, {},
                      QPoint(at.left() + 8, at.center().y()));
    EXPECT_EQ(ticks(), "..x.x..");
    EXPECT_TRUE(w->CustomLeaderList->item(4)->isSelected());
}

TEST_F(LeadersWindowTest, CustomReportNeedsACategory) {
    platform::qt::ScopedScriptedDialogs dialogs;
    auto w = open();
    w->onClearChoicesClicked();
    w->onViewClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Please select at least one stat category!");
    EXPECT_TRUE(routed.empty());

    w->LeaderZlist->setCurrentIndex(1);
    w->CustomLeaderList->item(0)->setSelected(true);
    w->CustomLeaderList->item(6)->setSelected(true);
    // The router shows the report while the wait frame still stands in place of the grids.
    bool waitShownWhileRouted = false;
    bool gridsHiddenWhileRouted = false;
    const QRect framePlace = w->LeaderFrame->geometry();
    const QPoint viewPlace = w->VIEWCommand->mapTo(w.get(), QPoint(0, 0));
    bool nothingMovedWhileRouted = false;
    onRoute = [&] {
        waitShownWhileRouted = w->PleaseWaitFrame->isVisible() &&
                               w->BuildingReportLabel->text() == "Building report.." &&
                               framePlace.contains(w->PleaseWaitFrame->geometry().center());
        gridsHiddenWhileRouted = !w->LeaderFrame->isVisible();
        w->layout()->activate();
        nothingMovedWhileRouted = w->VIEWCommand->mapTo(w.get(), QPoint(0, 0)) == viewPlace;
    };
    w->onViewClicked();
    ASSERT_EQ(routed, std::vector<std::string>{"DATABASE"});
    EXPECT_TRUE(waitShownWhileRouted);
    EXPECT_TRUE(gridsHiddenWhileRouted);
    EXPECT_TRUE(nothingMovedWhileRouted) << "the controls under the grids keep their place";
    EXPECT_FALSE(w->PleaseWaitFrame->isVisible());
    EXPECT_TRUE(w->LeaderFrame->isVisible());
    std::ifstream in(reports::ReportFilePath(folder), std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.substr(0, 35), "     Pelvane Hockey Leader Boards: ");
    EXPECT_EQ(first.size(), 35u + 30u + 1u);  // the name's 30 characters, then the line end
}

// A last name of ten characters or more is lettered at 80% of the team label's size, a shorter
// one at the team label's own; the tabs are lettered in Arial.
TEST_F(LeadersWindowTest, ALongLastNameTakesASmallerLetterOverThePhoto) {
    auto w = open();
    EXPECT_EQ(w->Tabs->font().family(), "Arial");
    ASSERT_GE(w->view.stripPlayers.size(), 2u);
    const std::string longName = platform::utf8ToCp1252("Nordénvoss");  // ten characters
    const std::string shortName = platform::utf8ToCp1252("Zoë O'Bri");  // nine
    session.league.Players[static_cast<std::size_t>(w->view.stripPlayers[0])].LastName = longName;
    session.league.Players[static_cast<std::size_t>(w->view.stripPlayers[1])].LastName = shortName + "   ";
    w->DisplayLeaders();
    const auto letterOf = [&w](const std::string& name) {
        for (QLabel* label : w->findChildren<QLabel*>("LeaderLabel")) {
            if (label->isHidden() || label->text() != platform::qt::fromRecordText(name)) continue;
            const QLabel* team = label->parentWidget()->findChild<QLabel*>("TeamLabel");
            return label->font().pointSizeF() / team->font().pointSizeF();
        }
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(letterOf(longName), 0.8);
    EXPECT_DOUBLE_EQ(letterOf(shortName), 1.0);
}

// Back from a player's card the window is activated again: the division picked in the list
// gives way to the stored choice ("All Teams") and the grids are built for it.
TEST_F(LeadersWindowTest, BackFromAPlayerCardTheStoredConferenceReturns) {
    auto w = open();
    // How many listed players play for a team of another division.
    const auto others = [&](int division) {
        int n = 0;
        for (const int p : w->view.grids[1].rowPlayers) {
            const int team = p > 0 ? session.league.Players[static_cast<std::size_t>(p)].TeamNumber : 0;
            if (team >= 1 && team <= 288 && (team + 11) / 12 != division) ++n;
        }
        return n;
    };
    int leader = 0;
    for (const int p : w->view.grids[1].rowPlayers) {
        const int team = p > 0 ? session.league.Players[static_cast<std::size_t>(p)].TeamNumber : 0;
        if (team >= 1 && team <= 288) {
            leader = p;
            break;
        }
    }
    ASSERT_GT(leader, 0);
    const int division = (session.league.Players[static_cast<std::size_t>(leader)].TeamNumber + 11) / 12;
    ASSERT_GT(others(division), 0);
    w->ConferenceList->setCurrentIndex(division);
    ASSERT_EQ(others(division), 0);
    ASSERT_TRUE(w->view.grids[1].hasRows());
    const int first = w->view.grids[1].rowPlayers[1];
    w->onGridDoubleClicked(1, 1);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->PlayerNumber, first);
    EXPECT_EQ(w->ConferenceList->currentIndex(), 0);
    EXPECT_GT(others(division), 0);
}

// The strips hold as many photos as fit in their share of the frame's width (a third above the
// main list, 43% above each race), each photo set as wide as its name label; a narrower window
// shows fewer, and every photo stays clear of the category grids and of the other race.
TEST_F(LeadersWindowTest, TheStripsHoldAsManyPhotosAsFitTheFramesWidth) {
    auto w = open();
    const auto shownSets = [&w](const QWidget* page) {
        std::vector<const QWidget*> sets;
        for (const QLabel* label : page->findChildren<QLabel*>("GridLeaderImage"))
            if (label->isVisibleTo(page)) sets.push_back(label->parentWidget());
        return sets;
    };
    std::vector<int> counts;
    for (const int width : {1340, 900}) {
        w->resize(width, 700);
        QCoreApplication::processEvents();
        const int frame = w->LeaderFrame->width();
        const int setWidth = w->findChild<QLabel*>("LeaderLabel")->width();
        w->Tabs->setCurrentIndex(0);
        w->DisplayLeaders();
        const int fit = static_cast<int>(0.33 * frame / setWidth);
        EXPECT_EQ(static_cast<int>(w->view.stripPlayers.size()), fit) << width;
        counts.push_back(fit);
        const QWidget* main = w->Grid[1];
        int strip = 0;
        for (const QWidget* set : shownSets(main->parentWidget())) {
            const QPoint at = set->mapTo(main->parentWidget(), QPoint(0, 0));
            if (set->parentWidget() != main->parentWidget()) continue;  // a category grid's leader
            ++strip;
            EXPECT_LE(at.x() + set->width(), w->Grid[2]->parentWidget()->x()) << width;
        }
        EXPECT_EQ(strip, fit) << width;

        w->Tabs->setCurrentIndex(6);
        const int race = static_cast<int>(0.43 * frame / setWidth);
        EXPECT_EQ(static_cast<int>(w->view.stripPlayers.size()), race) << width;
        const QWidget* goalies = w->MvpGrid[2];
        for (const QWidget* set : shownSets(goalies->parentWidget())) {
            const QPoint at = set->mapTo(goalies->parentWidget(), QPoint(0, 0));
            if (at.x() >= goalies->x()) continue;  // a goalie's photo
            EXPECT_LE(at.x() + set->width(), goalies->x()) << width;
        }
    }
    EXPECT_GT(counts[0], counts[1]);
}

TEST_F(LeadersWindowTest, ExitKeepsTheBoardsAndTheCloseBoxRefills) {
    auto w = open();
    w->onExitClicked();
    EXPECT_TRUE(boards.LeaderBoardsFilled);
    w->show();
    w->close();
    EXPECT_FALSE(boards.LeaderBoardsFilled);
    w.release();  // the close box deletes the window
}

}  // namespace

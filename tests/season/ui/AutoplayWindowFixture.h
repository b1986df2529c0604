#pragma once
// The autoplay window's tests' fixture: the window offscreen on a fixture league of four teams
// with three days of computer games (October 5, 7 and 9, two games a day), played and posted by
// the engine's game player, its short games won 1-0 by the home side.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "engine/game/GameContext.h"
#include "engine/resolution/ResolutionService.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/LeadersFile.h"
#include "season/ShortGameResolution.h"
#include "season/ui/AutoplayWindow.h"
#include "season/ui/GameFinishedDialog.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/SmallScreen.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPictures.h"

namespace autoplay_window_test {

using platform::qt::Answer;

class AutoplayWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        pelvane::test::qtTestApp();
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = 1;
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 22, options);
        core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
        session.league.PlayedGames = core::LoadScores(fx.folder);
        session.program.Era = pelvane::test::FixtureEraTable();
        session.program.SeasonMonthNames = pelvane::test::SeasonMonthNames();
        player =
            std::make_unique<season::EngineGamePlayer>(session.league, session.program.Era, session.dice);
        player->EntryDate = "12-17-2026";
        player->Services().resolution = &shortGame;
        hooks.ShowBoxScore = [this](QWidget*, const std::string& box) { boxes.push_back(box); };
    }
    std::unique_ptr<season::ui::AutoplayWindow> open() {
        auto w = std::make_unique<season::ui::AutoplayWindow>(session, hooks, player.get());
        w->show();  // the activation runs as the window is shown
        return w;
    }
    // The timer's ticks until it starts nothing more.
    void runTimer(season::ui::AutoplayWindow& w) {
        for (int tick = 0; tick < 100 && w.autoplay().TimerMayStart(); ++tick) w.onPlayTimer();
    }
    // The game window's stand-in: it plays each schedule game handed to it, noted in `onWindow`,
    // and posts it as the window's posting does.
    void standInForTheGameWindow(std::vector<int>& onWindow) {
        hooks.PlayScheduledGame = [this, &onWindow](QWidget*, int index) {
            onWindow.push_back(index);
            const core::GameRecord& e = session.league.ScheduleGames.at(static_cast<std::size_t>(index - 1));
            season::GameToPlay game;
            game.visitor = e.VisitorTeam;
            game.home = e.HomeTeam;
            game.calendarMonth = e.Month;
            game.seasonMonth = season::AutoplaySeasonMonth(e.Month);
            game.day = e.Day;
            game.scheduleIndex = index;
            ASSERT_TRUE(player->PlayAndPost(game).posted);
        };
    }
    std::string statusesOnFile() {
        std::vector<core::GameRecord> games;
        std::int16_t year = 0;
        core::LoadSchedule(fx.folder, session.league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(session.league.Teams), games, year);
        std::string s;
        for (const auto& g : games) s += g.Status;
        return s;
    }

    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    season::ui::SeasonWindowHooks hooks;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ShortGameResolution shortGame;
    std::unique_ptr<season::EngineGamePlayer> player;
    std::vector<std::string> boxes;
};

}  // namespace autoplay_window_test

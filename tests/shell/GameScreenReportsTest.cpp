// The game window's two reports of the game under way: "PBP" (and Reports > "Play-By-Play") the
// summary of its play log, Reports > "Summary" every play-by-play line the game has kept. Both
// are written to the league's report file and read back from it by the viewer's route. And what
// the Options menu's windows change for the window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/LeagueRules.h"
#include "platform/RecordFile.h"
#include "platform/ReportWriter.h"
#include "season/GameTextReports.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "tests/shell/GameScreenFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/MarkupNames.h"

namespace {

using namespace gamescreen_test;
namespace markup = pelvane::test::markup;

// A scheduled sample-league game the user coaches at home; reports go to the (recorded) viewer.
// The game loads its clubs afresh, so their abbreviations take markup and accents once it runs.
struct ReportsGame {
    SampleSession s{7};
    pelvane::test::TempFolder program;
    std::size_t index = 0;

    ReportsGame() {
        s.session.program.Folders.ProgramFolder = program.path();
        s.session.program.Folders.SoundsFolder = program.path();
        s.session.program.Settings.SetupData.ReportOutput = 0;
        auto& schedule = s.session.league.ScheduleGames;
        while (index < schedule.size() && schedule[index].Status == "P") ++index;
        schedule[index].CoachFlags = {"C", "H"};
    }
    void markupAbbreviations(const engine::Game& g) {
        s.session.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[1])].Abbreviation = "\xC5<&";
        s.session.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[2])].Abbreviation = "Z\"";
    }
    void play(const std::function<void(GameWindow&, CoachedGame&)>& drive) {
        shell::GameStartDialogs dialogs(s.session, s.state, s.flags, {}, nullptr);
        platform::qt::ScopedScriptedDialogs shown;
        bool drove = false;
        dialogs.DriveGameScreen = [&](GameWindow& w, CoachedGame& game) {
            // The user's roster before the first play is closed at once.
            game.modalHook = [](QDialog&) {};
            drive(w, game);
            drove = true;
        };
        ASSERT_LT(index, s.session.league.ScheduleGames.size());
        shell::PlayScheduledGame(dialogs.context(), static_cast<int>(index) + 1);
        EXPECT_TRUE(drove);
    }
    // The report file's bytes, as the viewer's route left them.
    std::string reportFile() const {
        const platform::Bytes bytes = platform::readWholeFile(s.session.league.LeagueFolder / "PVN.txt");
        return std::string(bytes.begin(), bytes.end());
    }
};

// Played plays: "Summary" is the whole of the game's play-by-play store under the clubs'
// abbreviations, "PBP" one line per play-log entry.
TEST(GameScreenReports, PbpAndSummaryReportTheGameSoFar) {
    ReportsGame f;
    shell::ScopedRecordedReportViewer reports;
    f.play([&](GameWindow& w, CoachedGame& game) {
        const engine::Game& g = game.context().game;
        coachUntil(w, game, [&] { return g.control.GamePbpReportCount >= 60; });
        ASSERT_FALSE(game.gameOver());
        f.markupAbbreviations(g);
        w.SummaryCommand->click();
        w.SummaryMenu->trigger();
        w.PlayByPlayMenu->trigger();
        ASSERT_EQ(reports.shown.size(), 3u);
        EXPECT_EQ(reports.shown[0].kind, "SUMMARY");
        EXPECT_EQ(reports.shown[1].kind, "DATABASE");
        EXPECT_EQ(reports.shown[2].kind, "SUMMARY");
        EXPECT_EQ(reports.shown[2].lines, reports.shown[0].lines);

        const std::vector<std::string>& summary = reports.shown[0].lines;
        ASSERT_EQ(summary.size(), static_cast<std::size_t>(g.log.PlayLogIndex) + 1);
        EXPECT_EQ(summary[0], "P  Time St     Event");
        for (int n = 1; n <= g.log.PlayLogIndex; ++n) {
            const engine::PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(n)];
            EXPECT_EQ(summary[static_cast<std::size_t>(n)],
                      std::to_string(e.Period) + " " + std::string(e.Clock.view()) + " " +
                          std::string(e.Strength.view()) + " " + std::string(e.Team.view()) + " " +
                          std::string(e.Kind.view()) + " " + std::string(e.Text.view()) + " ");
        }

        const std::vector<std::string>& pbp = reports.shown[1].lines;
        ASSERT_EQ(pbp.size(), static_cast<std::size_t>(g.control.GamePbpReportCount) + 1);
        EXPECT_EQ(pbp[0], "Per  Time Team Zone \xC5<&-Z\"   Play");
        for (int n = 1; n <= g.control.GamePbpReportCount; ++n)
            EXPECT_EQ(pbp[static_cast<std::size_t>(n)],
                      g.control.GamePbpReportLines[static_cast<std::size_t>(n)]);
    });
}

// A store at its capacity is reported whole, its first line to its 1000th; the window's own log
// of the lines it showed keeps far fewer.
TEST(GameScreenReports, SummaryReportsAThousandLinesWhole) {
    ReportsGame f;
    shell::ScopedRecordedReportViewer reports;
    f.play([&](GameWindow& w, CoachedGame& game) {
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        engine::ControlState& c = game.context().game.control;
        for (int n = 1; n <= engine::kPbpReportCapacity; ++n)
            c.GamePbpReportLines[static_cast<std::size_t>(n)] = "line " + std::to_string(n);
        c.GamePbpReportCount = engine::kPbpReportCapacity;
        w.SummaryMenu->trigger();
        ASSERT_EQ(reports.shown.size(), 1u);
        const std::vector<std::string>& pbp = reports.shown[0].lines;
        ASSERT_EQ(pbp.size(), 1001u);
        EXPECT_EQ(pbp[1], "line 1");
        EXPECT_EQ(pbp[400], "line 400");
        EXPECT_EQ(pbp[1000], "line 1000");
    });
}

// "Game Finished"'s "Play-By-Play" is every line the game kept, past the 700 its stored game
// file holds, as the game window's own report is.
TEST(GameScreenReports, GameFinishedPlayByPlayGoesPastTheStoredGamesLines) {
    ReportsGame f;
    f.s.session.program.Settings.SetupData.AutoDisplayBoxAfterGame = 0;
    shell::ScopedRecordedReportViewer reports;
    std::vector<std::string> kept;
    int finished = 0;
    f.play([&](GameWindow& w, CoachedGame& game) {
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        engine::ControlState& c = game.context().game.control;
        for (int n = 1; n <= 900; ++n)
            c.GamePbpReportLines[static_cast<std::size_t>(n)] = markup::kLast2 + " line " + std::to_string(n);
        c.GamePbpReportCount = 900;
        game.modalHook = [&](QDialog& d) {
            auto* done = qobject_cast<season::ui::GameFinishedDialog*>(&d);
            if (!done) return;
            ++finished;
            kept = season::GamePbpLinesOf(game.context().game);
            done->PlayByPlayCommand->click();
        };
        coachToTheEnd(w, game);
    });
    ASSERT_EQ(finished, 1);
    ASSERT_GT(kept.size(), 900u);
    ASSERT_EQ(reports.shown.size(), 1u);
    EXPECT_EQ(reports.shown[0].kind, "PLAYBYPLAY");
    const std::vector<std::string>& pbp = reports.shown[0].lines;
    ASSERT_EQ(pbp.size(), kept.size() + 1);
    EXPECT_EQ(pbp[700], markup::kLast2 + " line 700");
    EXPECT_EQ(pbp[701], markup::kLast2 + " line 701");
    EXPECT_EQ(pbp[900], markup::kLast2 + " line 900");
    EXPECT_EQ(pbp.back(), kept.back());
}

// A short game's reports, byte for byte as the report file holds them: a two-digit period and
// a clock not yet stamped in the summary, a head and its following lines in the play-by-play.
TEST(GameScreenReports, AShortGamesReportsMatchTheirGoldenFiles) {
    ReportsGame f;
    shell::ScopedRecordedReportViewer reports;
    std::string summaryFile, pbpFile;
    f.play([&](GameWindow& w, CoachedGame& game) {
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        engine::Game& g = game.context().game;
        f.markupAbbreviations(g);
        const auto entry = [&g](int n, int period, const char* clock, const char* team, const char* strength,
                                engine::PlayLogKind kind, const std::string& text) {
            engine::PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(n)];
            e = engine::PlayLogEntry{};
            e.Period = static_cast<std::uint8_t>(period);
            e.Clock = clock;
            e.Team = team;
            e.Strength = strength;
            e.SetKind(kind);
            e.Text = text;
        };
        entry(1, 1, "19:48", "\xC5<&", "EV", engine::PlayLogKind::Shot,
              "Wrist shot by " + markup::kLast1 + " saved");
        entry(2, 1, "12:03", "Z\"", "PP", engine::PlayLogKind::Goal,
              "Goal by " + markup::kFirst2 + " " + markup::kLast2);
        entry(3, 10, "-----", "\xC5<&", "PK", engine::PlayLogKind::Penalty, "Tripping, 2 min");
        g.log.PlayLogIndex = 3;
        engine::ControlState& c = g.control;
        c.GamePbpReportLines[1] = "1 19:48 \xC5<& OZ 5-5              " + markup::kLast1 + " shoots";
        c.GamePbpReportLines[2] = std::string(29, ' ') + "Save by Kell";
        c.GamePbpReportLines[3] = "1 12:03 Z\"  OZ 4-5              Goal by " + markup::kLast2;
        c.GamePbpReportCount = 3;
        w.SummaryCommand->click();
        summaryFile = f.reportFile();
        w.SummaryMenu->trigger();
        pbpFile = f.reportFile();
    });
    ASSERT_EQ(reports.shown.size(), 2u);
    // What the viewer read back from the file (UTF-8) is what was written.
    EXPECT_EQ(platform::ReportFileText(reports.shown[0].lines), summaryFile);
    EXPECT_EQ(platform::ReportFileText(reports.shown[1].lines), pbpFile);
    pelvane::test::ExpectGoldenText(summaryFile, "tests/shell/golden/game_screen_summary.txt");
    pelvane::test::ExpectGoldenText(pbpFile, "tests/shell/golden/game_screen_play_by_play.txt");
}

}  // namespace

namespace {

// "Strategy" opens the strategy window of the side with the puck, whoever coaches it; the
// Options menu's "Strategy" beeps for a side the computer coaches.
TEST(GameScreenReports, TheStrategyCommandOpensTheWindowForTheSideWithThePuck) {
    ReportsGame f;
    std::vector<QString> opened;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.push_back(d->objectName() + " " + d->windowTitle());
            d->accept();
        }
    });
    closer.start();
    int beeps = -1;
    f.play([&](GameWindow& w, CoachedGame& game) {
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        platform::qt::ScopedScriptedDialogs shown;
        engine::Game& g = game.context().game;
        const auto side = static_cast<std::size_t>(g.flow.PuckSide);
        w.StrategyCommand->click();
        g.Sides.SideControl[side] = "C";
        w.StrategyCommand->click();
        w.OptionMenu[4]->trigger();
        g.Sides.SideControl[side] = "H";
        beeps = shown.beeps;
    });
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].startsWith("HKTEAMSTRATEGY ") && opened[0].endsWith(" - Strategy"))
        << opened[0].toStdString();
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(beeps, 1);
}

// Options > "Rules" saved with the league's own photo sub-folder switched on: the window reads the
// players' photos from there at once, not from the folder the game opened with.
TEST(GameScreenReports, TheRulesWindowsPhotoFolderIsTheOneTheWindowReadsFromThen) {
    ReportsGame f;
    f.s.session.league.Rules.LeagueRules.PrivateLeaguePhotoFolder = 0;
    core::SaveLeagueRules(f.s.session.league.LeagueFolder, f.s.session.league.Rules.LeagueRules);
    QTimer saver;
    saver.setInterval(0);
    QObject::connect(&saver, &QTimer::timeout, [] {
        if (auto* rules = qobject_cast<settings::ui::LeagueRulesWindow*>(QApplication::activeModalWidget())) {
            rules->findChild<QCheckBox*>("PrivateLeaguePhotoFolderCheck")->setChecked(true);
            rules->onSaveClicked();
        }
    });
    saver.start();
    std::filesystem::path before, after;
    f.play([&](GameWindow& w, CoachedGame& game) {
        ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        before = w.sources().photoFolder;
        w.OptionMenu[6]->trigger();
        after = w.sources().photoFolder;
    });
    EXPECT_EQ(f.s.session.league.Rules.LeagueRules.PrivateLeaguePhotoFolder, 1);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, f.s.session.program.Folders.PhotoFolder);
}

}  // namespace

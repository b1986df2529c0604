// The preferences and game set-up window offscreen, over a setup file in a temporary program
// folder: defaults, the bytes its save writes, activation that changes no file, the zoom frame
// and the OK command's coaches and fast mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/Session.h"
#include "core/settings/Setup.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "settings/ui/PreferencesWindow.h"
#include "support/MarkupNames.h"
#include "support/QtTestApp.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ControlDump.h"
#include "tests/support/GoldenFile.h"

namespace {

namespace fs = std::filesystem;
using settings::ui::PreferencesWindow;

struct Preferences : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::Session> session = std::make_unique<core::Session>();
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    settings::GameSetupState game;
    core::SetupContext context;
    int prepared = 0, armed = 0;

    void SetUp() override {
        fs::create_directories(tmp.path() / "program");
        fs::create_directories(tmp.path() / "sounds");
        context.ProgramFolder = tmp.path() / "program";
        context.InstallFolder = PELVANE_INSTALL_DIR;
        context.SoundsFolder = tmp.path() / "sounds";
        session->program.Folders.ProgramFolder = context.ProgramFolder;
        session->league.Teams.resize(core::kTeamTableSize);
        session->league.Teams[3].City = "Avonlea";
        session->league.Teams[5].City = "Pelham";
        core::LoadSetup(session->program.Settings, context);
    }
    std::unique_ptr<PreferencesWindow> open() {
        settings::ui::GameSetupHooks hooks;
        hooks.loadSetup = [this] { core::LoadSetup(session->program.Settings, context); };
        hooks.saveSetup = [this] { core::SaveSetup(session->program.Settings, context); };
        hooks.prepareGame = [this] { ++prepared; };
        hooks.armGameScreen = [this](const settings::GameSetupState&) { ++armed; };
        auto w = std::make_unique<PreferencesWindow>(*session, *sides, game, hooks);
        w->onActivated();
        return w;
    }
    platform::Bytes setupFile() {
        return platform::readWholeFile(context.ProgramFolder / core::SetupFileName(context.EditionYear));
    }
};

TEST_F(Preferences, NewRecordShowsTheDefaults) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Pelvane Hockey Preferences");
    EXPECT_EQ(w->get<QComboBox>("PuckSizeList")->currentText(), "6");
    EXPECT_EQ(w->PbpFontSize->currentText(), "Medium");
    EXPECT_EQ(w->ScreenNameText->text(), "MyName");
    EXPECT_NE(w->ScreenNameText->styleSheet().indexOf("red"), -1);
    EXPECT_TRUE(w->get<QCheckBox>("AutomaticallyDisplayBoxAfterGameDoneCheck")->isChecked());
    EXPECT_TRUE(w->PBPOption[2]->isChecked());
    // Opened as preferences: no coaches, no neutral ice, no zoom.
    EXPECT_TRUE(w->CoachFrame[1]->isHidden());
    EXPECT_TRUE(w->NeutralCheck->isHidden());
    EXPECT_FALSE(w->ZoomOption[2]->isEnabled());
    EXPECT_EQ(game.ZoomTarget, "NONE");
}

TEST_F(Preferences, EveryControlOfANewRecordAsShown) {
    auto w = open();
    std::string dump = pelvane::test::DumpNamedControls(*w);
    const std::string folder = context.ProgramFolder.string();  // a temporary folder: named, not shown
    const auto at = dump.find(folder);
    ASSERT_NE(at, std::string::npos);
    dump.replace(at, folder.size(), "PROGRAM");
    pelvane::test::ExpectGoldenText(dump, "tests/settings/golden/preferences_new_record.txt");
}

// At the size the window opens with on a 1366 x 768 screen every tab's frames fit its width, side
// by side or wrapped onto a row below, none over another: the pages scroll downwards only.
TEST_F(Preferences, TabsFitTheScreenWidthAndScrollOnlyDownwards) {
    auto w = open();
    w->resize(1338, 652);
    w->show();
    for (int tab = 0; tab < w->Tabs->count(); ++tab) {
        w->Tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        auto* area = qobject_cast<QScrollArea*>(w->Tabs->widget(tab));
        ASSERT_NE(area, nullptr) << tab;
        const QString name = w->Tabs->tabText(tab);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << name.toStdString();
        const int width = area->viewport()->width();
        const QList<QGroupBox*> frames =
            area->widget()->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(frames.isEmpty()) << name.toStdString();
        for (int i = 0; i < frames.size(); ++i) {
            const QRect g = frames[i]->geometry();
            EXPECT_GE(g.left(), 0) << name.toStdString() << " frame " << i;
            EXPECT_LE(g.right(), width) << name.toStdString() << " frame " << i;
            EXPECT_GE(g.width(), frames[i]->minimumSizeHint().width())
                << name.toStdString() << " frame " << i;
            for (int j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(g.intersects(frames[j]->geometry()))
                    << name.toStdString() << " frames " << i << ", " << j;
        }
    }
}

// The program's folder is a path, not record text: a folder whose name is not plain ASCII shows
// as it is named.
TEST_F(Preferences, TheGameFolderShowsAsItIsNamed) {
    context.ProgramFolder = tmp.path() / "Mod\xC3\xA9l";
    fs::create_directories(context.ProgramFolder);
    session->program.Folders.ProgramFolder = context.ProgramFolder;
    auto w = open();
    EXPECT_EQ(w->GameFolderLabel->text(),
              "Game Folder: " + QString::fromUtf8(context.ProgramFolder.string().c_str()));
    EXPECT_TRUE(w->GameFolderLabel->text().endsWith(QString::fromUtf8("Mod\xC3\xA9l")));
}

TEST_F(Preferences, OpeningTwiceChangesNoFile) {
    auto w = open();
    const platform::Bytes first = setupFile();
    w->onActivated();
    auto again = open();
    EXPECT_EQ(setupFile(), first);
}

TEST_F(Preferences, SaveWritesTheDocumentedBytes) {
    session->program.Settings.SetupData.NarratorVoice = 3;
    core::SaveSetup(session->program.Settings, context);
    auto w = open();
    ASSERT_EQ(w->VoiceList->count(), 0);
    w->PostPlayPlayerCardPopUpList->item(0)->setSelected(false);
    w->PostPlayPlayerCardPopUpList->item(3)->setSelected(true);
    w->ScreenNameText->setText("  Bob  ");
    EXPECT_NE(w->ScreenNameText->styleSheet().indexOf("white"), -1);
    w->get<QComboBox>("PuckSizeList")->setCurrentIndex(9);
    w->PBPOption[1]->setChecked(true);
    w->SaveSettings();
    const platform::Bytes b = setupFile();
    EXPECT_EQ(b[22991], 0);
    EXPECT_EQ(b[22994], 255);  // a chosen pop-up item is stored as 255, not 1
    EXPECT_EQ(std::string(b.begin() + 22963, b.begin() + 22983), "Bob" + std::string(17, ' '));
    EXPECT_EQ(b[13437] | (b[13438] << 8), 3);  // no voice to choose: the stored voice stays
    EXPECT_EQ(b[13457], 10);
    EXPECT_EQ(b[13113], 1);

    // A name that fills the field's 20 characters, counted in the record's own single-byte text
    // (more bytes in UTF-8), is stored whole; a voice chosen is stored, the first one too.
    w->ScreenNameText->setText(QString::fromUtf8("  Zo\xC3\xAB O'Brien, \"Jr\" <b  "));
    w->VoiceList->addItems({"First voice", "Second voice"});
    w->VoiceList->setCurrentIndex(0);
    w->SaveSettings();
    const platform::Bytes c = setupFile();
    EXPECT_EQ(std::string(c.begin() + 22963, c.begin() + 22983), "Zo\xEB O'Brien, \"Jr\" <b");
    EXPECT_EQ(c[13437] | (c[13438] << 8), 0);
}

// Every control that the save writes shows again, after a save and a fresh window, the value it
// was given: no two controls share a field and none is left out of the save.
TEST_F(Preferences, EveryControlComesBackAsItWasSaved) {
    auto w = open();
    std::map<std::string, int> given;
    int n = 0;
    for (QObject* child : w->findChildren<QObject*>()) {
        const std::string name = child->objectName().toStdString();
        // Neutral ice and the zoom belong to the game being set up, and the report styles are stored
        // by their own clicks: none of them is the save's.
        static const std::set<std::string> notSaved = {"NeutralCheck", "ZoomList", "ReportStyleList",
                                                       "BoxReportStyleList"};
        if (name.empty() || w->control(name) != child || notSaved.count(name) != 0) continue;
        ++n;
        if (auto* c = qobject_cast<QCheckBox*>(child)) {
            c->setChecked(n % 2 == 0);  // neighbours differ, so two sharing a field show it
            given[name] = c->isChecked() ? 1 : 0;
        } else if (auto* l = qobject_cast<QComboBox*>(child); l && l->count() > 1) {
            l->setCurrentIndex(n % l->count());
            given[name] = l->currentIndex();
        } else if (auto* bar = qobject_cast<QScrollBar*>(child)) {
            bar->setValue((bar->value() + 1 + n) % (bar->maximum() + 1));
            given[name] = bar->value();
        }
    }
    ASSERT_GT(given.size(), 40u);
    w->SaveSettings();
    w.reset();
    core::LoadSetup(session->program.Settings, context);
    auto again = open();
    for (const auto& [name, value] : given) {
        QWidget* c = again->control(name);
        int shown = -1;
        if (auto* check = qobject_cast<QCheckBox*>(c)) shown = check->isChecked() ? 1 : 0;
        if (auto* l = qobject_cast<QComboBox*>(c)) shown = l->currentIndex();
        if (auto* bar = qobject_cast<QScrollBar*>(c)) shown = bar->value();
        EXPECT_EQ(shown, value) << name;
    }
}

TEST_F(Preferences, HandlersAndImmediateFields) {
    auto w = open();
    auto* all = w->get<QCheckBox>("SoundCheck");
    auto* home = w->get<QCheckBox>("GoalSoundEffectsOnlyCheck");
    home->setChecked(true);
    w->onGoalSoundEffectsOnlyCheckReleased();
    EXPECT_FALSE(all->isChecked());
    all->setChecked(true);
    w->onSoundCheckReleased();
    EXPECT_FALSE(home->isChecked());
    const char* partial[] = {"NarratorScoringCheck", "NarratorFoulsCheck", "NarratorMiscCheck",
                             "NarratorQuarterScoresCheck", "NarratorTurnoversCheck"};
    for (const char* name : partial) w->get<QCheckBox>(name)->setChecked(true);
    w->get<QCheckBox>("NarratorFullPbpCheck")->setChecked(true);
    w->onNarratorFullPbpCheckClicked();
    for (const char* name : partial) EXPECT_FALSE(w->get<QCheckBox>(name)->isChecked()) << name;
    // The puck colours are stored at once; a cancelled colour dialog keeps the colour.
    std::optional<std::int32_t> answer = 0x00FF00;
    settings::ui::GameSetupHooks hooks;
    hooks.chooseColour = [&](std::int32_t) { return answer; };
    int customSounds = 0;
    hooks.openCustomSounds = [&] { ++customSounds; };
    PreferencesWindow colours(*session, *sides, game, hooks);
    colours.onActivated();
    colours.onPuckBorderClicked();
    EXPECT_EQ(session->program.Settings.SetupData.PuckBorderColor, 0x00FF00);
    answer.reset();
    colours.onPuckBorderClicked();
    EXPECT_EQ(session->program.Settings.SetupData.PuckBorderColor, 0x00FF00);
    colours.onCustomSoundsClicked();
    EXPECT_EQ(customSounds, 1);
    // A scroll bar of the play-by-play writes its field as it moves.
    w->get<QScrollBar>("PBPscroll")->setValue(17);
    EXPECT_EQ(session->program.Settings.SetupData.PbpSpeed, 17);
}

TEST_F(Preferences, ZoomChoiceInAGame) {
    sides->GameInProgress = true;
    sides->FirstPlayRun = true;
    sides->SideTeam = {0, 3, 5};
    auto w = open();
    EXPECT_FALSE(w->CoachFrame[1]->isHidden());
    EXPECT_EQ(w->TeamLabel[2]->text(), "Pelham");
    w->show();
    w->reject();  // the close box does nothing during a game
    EXPECT_TRUE(w->isVisible());
    platform::qt::ScopedScriptedDialogs dialogs;
    w->ZoomOption[2]->setChecked(true);
    w->onZoomOptionClicked(2);
    EXPECT_TRUE(w->ZoomList->isEnabled());
    game.CurrentPeriod = 1;
    game.PeriodSecondsLeft = 600;
    w->onZoomListClicked(0);
    EXPECT_EQ(game.ZoomTarget, "1st Period - 10 Minutes");
    game.PeriodSecondsLeft = 599;
    w->onZoomListClicked(0);
    EXPECT_EQ(game.ZoomTarget, "NONE");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Invalid Zoom Choice!");
    w->onZoomOptionClicked(1);
    EXPECT_FALSE(w->ZoomList->isEnabled());
}

// Each coach frame names its team on the team's home colours, and during a game in the font of
// the team's game plan.
TEST_F(Preferences, EachSideShowsItsTeamInItsColoursAndFont) {
    core::TeamRecord& away = session->league.Teams[3];
    away.City = pelvane::test::markup::kCity;
    away.HomeForeColor = platform::Rgb(255, 255, 0);
    away.HomeBackColor = platform::Rgb(0, 0, 128);
    core::TeamRecord& home = session->league.Teams[5];
    home.City = pelvane::test::markup::kFirst2 + " " + pelvane::test::markup::kLast2;
    home.HomeForeColor = platform::Rgb(0, 0, 0);
    home.HomeBackColor = platform::Rgb(200, 30, 30);
    session->league.Plans.resize(core::kTeamTableSize);
    session->league.Plans[3].TeamFont = "Courier New                   ";
    sides->GameInProgress = true;
    sides->SideTeam = {0, 3, 5};
    auto w = open();
    w->show();
    EXPECT_EQ(w->TeamLabel[1]->text().toStdString(), pelvane::test::markup::kCityUtf8);
    EXPECT_EQ(w->TeamLabel[2]->text().toStdString(), pelvane::test::markup::kFull2Utf8);
    EXPECT_EQ(w->TeamLabel[2]->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->TeamLabel[1]->font().family(), "Courier New");
    EXPECT_EQ(w->TeamLabel[2]->font().family(), w->font().family());  // no font in its plan
    // The colours as painted: a corner of the label is its background.
    for (int side = 1; side <= 2; ++side) {
        const core::TeamRecord& team = session->league.Teams[side == 1 ? 3u : 5u];
        const QImage shot = w->TeamLabel[static_cast<std::size_t>(side)]->grab().toImage();
        EXPECT_EQ(QColor(shot.pixel(1, 1)), platform::qt::toQColor(team.HomeBackColor)) << "side " << side;
        EXPECT_EQ(w->TeamLabel[static_cast<std::size_t>(side)]->palette().color(QPalette::WindowText),
                  platform::qt::toQColor(team.HomeForeColor))
            << "side " << side;
    }
    // As preferences the plan's font is not used.
    sides->GameInProgress = false;
    w->onActivated();
    EXPECT_EQ(w->TeamLabel[1]->font().family(), w->font().family());
}

// What a game's set-up lets the user change: the coaches unless the game is played over the
// network (and the options not at all once a side is the local one), the zoom unless the start
// path allows none or this machine is the client, and neutral ice until the first play. The
// rule "All Games On Neutral Ice" checks the box; activation never clears it.
TEST_F(Preferences, WhatAGamesSetUpLetsTheUserChange) {
    struct Row {
        const char* what;
        bool netClient, netHost;
        int localSide;
        bool zoomBlocked, firstPlayRun, allNeutral;
        bool coaches, options, zoom, neutralEnabled, neutralChecked;
    };
    const Row rows[] = {
        {"a game on this machine", false, false, 0, false, false, false, true, true, true, true, false},
        {"after the first play", false, false, 0, false, true, false, true, true, true, false, false},
        {"all games on neutral ice", false, false, 0, false, false, true, true, true, true, true, true},
        {"a start path without zoom", false, false, 0, true, false, false, true, true, false, true, false},
        {"the network host", false, true, 0, false, false, false, false, true, true, true, false},
        {"the network client", true, false, 2, false, false, false, false, false, false, true, false},
    };
    sides->GameInProgress = true;
    sides->SideTeam = {0, 3, 5};
    for (const Row& r : rows) {
        game = settings::GameSetupState{};
        game.NetClient = r.netClient;
        game.NetHost = r.netHost;
        game.NetLocalSide = r.localSide;
        game.ZoomBlocked = r.zoomBlocked;
        sides->FirstPlayRun = r.firstPlayRun;
        session->league.Rules.LeagueRules.AllGamesNeutralIce = r.allNeutral ? 1 : 0;
        auto w = open();
        for (std::size_t side = 1; side <= 2; ++side) {
            EXPECT_EQ(w->CoachFrame[side]->isEnabled(), r.coaches) << r.what;
            EXPECT_EQ(w->HumanOption[side]->isEnabledTo(w->CoachFrame[side]), r.options) << r.what;
            EXPECT_EQ(w->ComputerOption[side]->isEnabledTo(w->CoachFrame[side]), r.options) << r.what;
        }
        EXPECT_EQ(w->control("ZoomFrame")->isEnabled(), r.zoom) << r.what;
        EXPECT_TRUE(w->ZoomOption[2]->isEnabledTo(w->control("ZoomFrame"))) << r.what;
        EXPECT_EQ(w->NeutralCheck->isEnabled(), r.neutralEnabled) << r.what;
        EXPECT_EQ(w->NeutralCheck->isChecked(), r.neutralChecked) << r.what;
        EXPECT_EQ(game.NeutralIce, r.neutralChecked ? "Y" : "N") << r.what;
        // The next redraw of the game screen loads the rink again: its layout may change here.
        EXPECT_FALSE(game.RinkPictureLoaded) << r.what;
    }
    // The window stays loaded between showings: a box the rule checked stays checked.
    session->league.Rules.LeagueRules.AllGamesNeutralIce = 1;
    auto w = open();
    session->league.Rules.LeagueRules.AllGamesNeutralIce = 0;
    w->onActivated();
    EXPECT_TRUE(w->NeutralCheck->isChecked());
    EXPECT_EQ(game.NeutralIce, "Y");
}

// Stored values the controls cannot show are put right when the window opens, and stored so;
// here the preferences in memory, as a game's set-up shows them without reading the file.
TEST_F(Preferences, OutOfRangeValuesArePutRight) {
    core::SetupRecord& s = session->program.Settings.SetupData;
    s.TeamColorPbp = 7;
    s.PbpSpeed = 51;
    s.PbpPause = 31;
    s.ShotSpeed = 31;
    s.VideoPause = 60;
    s.PbpLength = 1;
    s.PuckSize = 10;
    s.NarratorVoice = 2;  // past the last of two voices
    auto w = std::make_unique<PreferencesWindow>(*session, *sides, game, settings::ui::GameSetupHooks{});
    w->ListVoices({"Åldervoss", "Zoë"});
    w->onActivated();
    EXPECT_EQ(s.NarratorVoice, 0);
    EXPECT_EQ(w->VoiceList->currentText(), "Åldervoss");
    EXPECT_TRUE(w->get<QCheckBox>("TeamColorCheck")->isChecked());
    EXPECT_EQ(s.TeamColorPbp, 1);
    for (const char* name : {"PBPscroll", "PBPdelayscroll", "ShotSpeedScroll", "VideoPauseScroll"})
        EXPECT_EQ(w->get<QScrollBar>(name)->value(), 0) << name;
    EXPECT_EQ(s.PbpSpeed, 0);
    EXPECT_EQ(s.PbpPause, 0);
    EXPECT_EQ(s.ShotSpeed, 0);
    EXPECT_EQ(s.VideoPause, 0);
    EXPECT_EQ(w->get<QLabel>("PlaySpeedLabel")->text(), "0");
    EXPECT_TRUE(w->PBPOption[1]->isChecked());
    EXPECT_FALSE(w->PBPOption[2]->isChecked());
    // The puck preview: 10 / 10 x 330 + 60 = 390 twips, 26 pixels square.
    EXPECT_EQ(w->PuckShape->size(), QSize(26, 26));
    w->onPuckSizeListClicked(0);  // size 1: 93 twips, 6 pixels
    EXPECT_EQ(s.PuckSize, 1);
    EXPECT_EQ(w->PuckShape->size(), QSize(6, 6));
    // A length that is neither short nor long selects neither option; saved, it is long.
    s.PbpLength = 0;
    auto fresh = std::make_unique<PreferencesWindow>(*session, *sides, game, settings::ui::GameSetupHooks{});
    fresh->onActivated();
    EXPECT_FALSE(fresh->PBPOption[1]->isChecked() || fresh->PBPOption[2]->isChecked());
    fresh->SaveSettings();
    EXPECT_EQ(s.PbpLength, 2);
}

TEST_F(Preferences, OkTakesCoachesAndDecidesFastMode) {
    sides->GameInProgress = true;
    sides->FirstPlayRun = false;
    sides->SideControl = {"", "H", "C"};
    auto w = open();
    w->ComputerOption[1]->setChecked(true);
    sides->SavedSideControl = {"", "", ""};
    w->onSaveGameSetupClicked();
    EXPECT_EQ(sides->SideControl[1], "C");
    EXPECT_EQ(sides->SavedSideControl[2], "C");
    EXPECT_EQ(game.FastMode, 1);
    EXPECT_EQ(sides->SavedSideControl[1], "C");
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(armed, 1);
    EXPECT_EQ(game.NeutralIce, "N");

    sides->FirstPlayRun = true;
    w->onActivated();
    w->HumanOption[2]->setChecked(true);
    w->onSaveGameSetupClicked();
    EXPECT_EQ(game.FastMode, 0);
    EXPECT_EQ(prepared, 1);  // the game had started: not prepared again
}

// "&Ok" of a game on a network host asks for the opponent's side after the game is prepared
// and before neutral ice and the rules are taken; with no side chosen the host hears a beep and
// stays in the window with nothing armed, and "&Ok" asks again. A game already under way asks
// only when it was resumed; a window that is no host never asks.
TEST_F(Preferences, OkOnANetworkHostChoosesTheOpponentsSideInItsPlace) {
    sides->GameInProgress = true;
    sides->FirstPlayRun = false;
    sides->SideTeam = {0, 3, 5};
    game.NetHost = true;
    std::vector<std::string> calls;
    bool chosen = false;
    settings::ui::GameSetupHooks hooks;
    hooks.saveSetup = [&] { calls.push_back("save"); };
    hooks.prepareZoom = [&] { calls.push_back("zoom"); };
    hooks.prepareGame = [&] { calls.push_back("prepare"); };
    hooks.chooseRemoteSide = [&] {
        calls.push_back("choose");
        return chosen;
    };
    hooks.reloadRules = [&] { calls.push_back("rules"); };
    hooks.armGameScreen = [&](const settings::GameSetupState& s) {
        calls.push_back("arm " + s.NeutralIce + " " + sides->SavedSideControl[2]);
    };
    PreferencesWindow w(*session, *sides, game, hooks);
    w.onActivated();
    w.show();
    w.ZoomOption[2]->setChecked(true);
    w.onZoomOptionClicked(2);
    w.onZoomListClicked(3);
    ASSERT_EQ(game.ZoomTarget, "End 1st Period");
    w.NeutralCheck->setChecked(true);
    w.HumanOption[2]->setChecked(true);
    platform::qt::ScopedScriptedDialogs dialogs;
    calls.clear();
    w.onSaveGameSetupClicked();
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "zoom", "prepare", "save", "choose"}));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(game.NeutralIce, "N");
    EXPECT_EQ(sides->SavedSideControl[2], "");  // the coaches are not taken yet

    calls.clear();
    chosen = true;
    w.onSaveGameSetupClicked();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"save", "zoom", "prepare", "save", "choose", "rules", "arm Y H"}));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_FALSE(w.isVisible());

    struct Row {
        bool host, firstPlayRun, resumed, asked;
    };
    for (const Row r :
         {Row{true, true, false, false}, Row{true, true, true, true}, Row{false, false, false, false}}) {
        SCOPED_TRACE(std::to_string(r.host) + std::to_string(r.firstPlayRun) + std::to_string(r.resumed));
        game.NetHost = r.host;
        game.ResumedGame = r.resumed;
        sides->FirstPlayRun = r.firstPlayRun;
        w.onActivated();
        calls.clear();
        w.onSaveGameSetupClicked();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "choose"), r.asked ? 1 : 0);
        EXPECT_FALSE(game.ResumedGame && r.asked) << "a resumed game is sent once";
    }
}

// The screen name is stored trimmed, and may not be emptied: neither OK nor "Custom Sounds"
// (which saves first) writes anything then.
TEST_F(Preferences, TheScreenNameIsStoredTrimmedAndMayNotBeEmptied) {
    platform::qt::ScopedScriptedDialogs dialogs;
    auto w = open();
    w->onSaveGameSetupClicked();
    const platform::Bytes before = setupFile();
    w->onActivated();
    w->ScreenNameText->setText(QString::fromUtf8("  Zo\xC3\xAB O'Brien, \"Jr\" <b  "));
    w->onSaveGameSetupClicked();
    EXPECT_TRUE(dialogs.shown.empty());
    const platform::Bytes named = setupFile();
    EXPECT_EQ(pelvane::test::TextAt(named, 22963, 20), "Zo\xEB O'Brien, \"Jr\" <b");
    EXPECT_TRUE(pelvane::test::SameElsewhere(before, named, 22963, 20));
    w->onActivated();
    w->ScreenNameText->setText(" ");
    w->onSaveGameSetupClicked();
    w->onCustomSoundsClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Screen Name must not be empty.");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), "Invalid Data!");
    EXPECT_EQ(pelvane::test::FirstDifference(setupFile(), named), -1);
}

// The form's one text box, through "&Ok", with each kind of value: stored as typed, or refused by
// name with nothing written.
TEST_F(Preferences, TheScreenNameIsStoredAsTypedOrRefused) {
    const std::string twenty = "Zo\xC3\xAB O'Brien, \"Jr\" <b";  // 20 characters
    const struct {
        std::string typed;
        const char* refusal;
    } cases[] = {
        {"", "Screen Name must not be empty."},
        {"-5", ""},
        {"0", ""},
        {"  " + twenty + "  ", ""},
        {twenty + "!", "Screen Name must be at most 20 characters."},
    };
    auto w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::qt::ScopedScriptedDialogs dialogs;
        w->onActivated();
        const platform::Bytes before = setupFile();
        w->ScreenNameText->setText(QString::fromStdString(c.typed));
        w->onSaveGameSetupClicked();
        EXPECT_EQ(dialogs.shown.empty() ? "" : dialogs.shown.back().text.toStdString(), c.refusal);
        const platform::Bytes after = setupFile();
        if (*c.refusal) {
            EXPECT_EQ(pelvane::test::FirstDifference(after, before), -1);
            continue;
        }
        EXPECT_EQ(platform::qt::fromRecordText(platform::TrimSpaces(pelvane::test::TextAt(after, 22963, 20)))
                      .toStdString(),
                  platform::TrimSpaces(c.typed));
    }
}

}  // namespace

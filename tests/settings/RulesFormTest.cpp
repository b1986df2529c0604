// The league rules form offscreen, on a fixture league: defaults, conversions, the staged copy
// that "Save" (and a favourite-team click) writes, the logo commands that write at once, the team
// lists, the usage labels and the web address.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <fstream>
#include <map>

#include "core/Session.h"
#include "platform/RecordFile.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "settings/RulesEdit.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "tests/support/ControlDump.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/MarkupNames.h"

namespace {

namespace fs = std::filesystem;
using settings::ui::LeagueRulesWindow;

struct RulesForm : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::Session> session = std::make_unique<core::Session>();
    int setupSaves = 0, careerRebuilds = 0, news = 0;
    fs::path folder;

    void load(int seasonYear) {
        pelvane::test::FixtureOptions options;
        options.seasonYear = seasonYear;
        folder = tmp.path() / ("league" + std::to_string(seasonYear));
        auto fx = pelvane::test::WriteFixtureLeague(folder, 6, 4, options);
        core::LoadLeague(session->league, fx.folder, pelvane::test::FixtureEraTable());
        session->program.Folders.LogoFolder = tmp.path() / "logos";
        fs::create_directories(session->program.Folders.LogoFolder);
        for (int i = 0; i < 10; ++i)
            session->program.Settings.SetupData.EncyclopediaNames[static_cast<std::size_t>(i)] =
                "Slot " + std::to_string(i + 1);
        session->program.Settings.SetupData.EncyclopediaSlot = 3;
    }
    std::unique_ptr<LeagueRulesWindow> open() {
        settings::ui::RulesFormHooks hooks;
        hooks.saveSetup = [this] { ++setupSaves; };
        hooks.loadCareerSnapshots = [this] { ++careerRebuilds; };
        hooks.newsRefresh = [this] { ++news; };
        auto w = std::make_unique<LeagueRulesWindow>(*session, hooks);
        w->onActivated();
        return w;
    }
    platform::Bytes rulesFile() { return platform::readWholeFile(folder / "HKRULES"); }
};

TEST_F(RulesForm, NewLeagueDefaultsFollowTheLeagueYear) {
    load(2014);
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Pelvane Hockey Rules Menu");
    EXPECT_EQ(w->Tabs->count(), 7);
    EXPECT_EQ(w->Tabs->tabText(6), "Manual Entry");
    EXPECT_TRUE(w->get<QRadioButton>("Fouroption")->isChecked());
    EXPECT_FALSE(w->get<QRadioButton>("ThreeOption")->isChecked());
    EXPECT_TRUE(w->get<QRadioButton>("playoffFiveoption")->isChecked());
    EXPECT_EQ(w->get<QComboBox>("Periodslist")->currentText(), "3");
    EXPECT_EQ(w->get<QComboBox>("Minuteslist")->currentText(), "20:00");
    EXPECT_EQ(w->get<QComboBox>("SkaterLimitlist")->currentText(), "18");
    EXPECT_EQ(w->get<QComboBox>("RosterLimitFULLlist")->currentText(), "30 Players");
    EXPECT_EQ(w->get<QComboBox>("MajorLengthlist")->currentText(), "5:00");
    EXPECT_EQ(w->get<QComboBox>("FightFrequencyList")->currentText(), " 3 Realistic");
    EXPECT_EQ(w->get<QComboBox>("PlayerHeigtToWidthList")->currentIndex(), 5);
    EXPECT_TRUE(w->get<QCheckBox>("ROWStandingsCheck")->isChecked());
    EXPECT_TRUE(w->get<QCheckBox>("FightInstigatorCheck")->isChecked());
    EXPECT_EQ(w->get<QComboBox>("DefaultClockChangeList0")->currentText(), "1 sec");
    EXPECT_EQ(w->get<QComboBox>("EncyclopediaList")->currentText(), "Slot 1");
    // Every team is marked for pauses in a new league; none is a favourite.
    EXPECT_EQ(w->PauseTeamList->count(), 6);
    EXPECT_EQ(w->PauseTeamList->selectedItems().size(), 6);
    EXPECT_TRUE(w->TeamList->selectedItems().isEmpty());
    EXPECT_EQ(w->SkaterUsagePenaltiesStartLabel->text(), "No skater usage penalties.");
    EXPECT_EQ(w->GoalieUsagePenaltiesStartLabel->text(), "No goalie usage penalties.");

    session = std::make_unique<core::Session>();
    load(2015);
    w = open();
    EXPECT_TRUE(w->get<QRadioButton>("ThreeOption")->isChecked());
    EXPECT_TRUE(w->get<QRadioButton>("PlayoffThreeOption")->isChecked());
    // The league file's own defaults leave 4-on-4 set beside 3-on-3 for a new league: both
    // show chosen until the user picks one.
    EXPECT_TRUE(w->get<QRadioButton>("Fouroption")->isChecked());
}

TEST_F(RulesForm, EveryControlOfANewLeagueAsShown) {
    // A league of 1991 sits below the year rules of 1992 (instigator), 2011 (ROW) and 2015 (3-on-3)
    // and above those of 1966 and 1980; team 1 carries markup in its city.
    pelvane::test::FixtureOptions options;
    options.seasonYear = 1991;
    options.markupNames = true;
    folder = tmp.path() / "league1991";
    auto fx = pelvane::test::WriteFixtureLeague(folder, 6, 4, options);
    core::LoadLeague(session->league, fx.folder, pelvane::test::FixtureEraTable());
    session->program.Folders.LogoFolder = tmp.path() / "logos";
    fs::create_directories(session->program.Folders.LogoFolder);
    session->program.Settings.SetupData.EncyclopediaNames[0] = "Slot <1> & \"One\"";
    session->program.Settings.SetupData.EncyclopediaNames[9] = "Slot 10";
    auto w = open();
    std::string dump;
    for (int t = 0; t < w->Tabs->count(); ++t) dump += "tab " + w->Tabs->tabText(t).toStdString() + "\n";
    dump += pelvane::test::DumpNamedControls(*w);
    EXPECT_NE(dump.find(pelvane::test::markup::kCityUtf8), std::string::npos);
    pelvane::test::ExpectGoldenText(dump, "tests/settings/golden/rules_form_new_league.txt");
}

TEST_F(RulesForm, EachControlSavesIntoItsOwnField) {
    // One control changed at a time, saved, and the bytes of the rules file that moved: a control
    // bound to another rule's field, or a list saved with the wrong offset, shows in the map.
    load(1991);
    auto w = open();
    w->SaveSettings();
    const platform::Bytes base = rulesFile();
    std::map<QString, QWidget*> named;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_"))
            named.emplace(c->objectName(), c);
    std::string map;
    for (const auto& [name, c] : named) {
        std::ofstream(folder / "HKRULES", std::ios::binary)
            .write(reinterpret_cast<const char*>(base.data()), static_cast<std::streamsize>(base.size()));
        w->onActivated();
        if (auto* box = qobject_cast<QComboBox*>(c); box && box->count() > 1)
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        else if (auto* check = qobject_cast<QAbstractButton*>(c); check && check->isCheckable())
            check->setChecked(!check->isChecked());
        else if (auto* edit = qobject_cast<QLineEdit*>(c))
            // A number box takes digits, the web address box an address.
            edit->setText(name == "ManualPlayEntryTimeText" ? "12"
                          : name == "LeagueWebsiteText"     ? "http://Zz"
                                                            : "Zz");
        else
            continue;
        w->SaveSettings();
        const platform::Bytes saved = rulesFile();
        ASSERT_EQ(saved.size(), base.size()) << name.toStdString();
        std::string moved;
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (saved[i] != base[i]) moved += " " + std::to_string(i) + "=" + std::to_string(saved[i]);
        map += name.toStdString() + ":" + (moved.empty() ? " nothing" : moved) + "\n";
    }
    pelvane::test::ExpectGoldenText(map, "tests/settings/golden/rules_form_fields.txt");
}

TEST_F(RulesForm, SaveWritesOnlyEditedFieldsAndReopensTheSame) {
    load(2010);
    auto w = open();
    w->onSaveClicked();
    EXPECT_EQ(news, 1);
    EXPECT_EQ(setupSaves, 1);
    EXPECT_EQ(careerRebuilds, 0);  // the encyclopedia did not change
    const platform::Bytes before = rulesFile();

    w->onActivated();
    w->get<QCheckBox>("NoFightingCheck")->setChecked(true);
    w->get<QComboBox>("Dec1Limitlist")->setCurrentIndex(5);  // "15 Road,16 Home" saves 14
    w->get<QLineEdit>("ConferenceText1")->setText("  Eastern Confere  ");
    w->onSaveClicked();
    const platform::Bytes after = rulesFile();
    ASSERT_EQ(before.size(), after.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (before[i] != after[i]) changed.push_back(i);
    for (std::size_t i : changed) EXPECT_TRUE(i == 624 || i == 576 || (i >= 1109 && i < 1124)) << i;
    EXPECT_EQ(after[624], 1);
    EXPECT_EQ(after[576], 14);
    EXPECT_EQ(session->league.Rules.LeagueRules.ConferenceNames[0], "Eastern Confere");

    auto again = open();
    EXPECT_TRUE(again->get<QCheckBox>("NoFightingCheck")->isChecked());
    EXPECT_EQ(again->get<QComboBox>("Dec1Limitlist")->currentText(), "15 Road,16 Home");
    EXPECT_EQ(again->get<QLineEdit>("ConferenceText1")->text(), "Eastern Confere");
}

TEST_F(RulesForm, AnotherEncyclopediaReleasesTheOpeningScreenAndRebuildsItsCareers) {
    load(2010);
    int released = 0;
    settings::ui::RulesFormHooks hooks;
    hooks.saveSetup = [this] { ++setupSaves; };
    hooks.loadCareerSnapshots = [this] { ++careerRebuilds; };
    hooks.releaseOpeningScreenHold = [&released] { ++released; };
    LeagueRulesWindow w(*session, hooks);
    w.onActivated();
    auto* list = w.get<QComboBox>("EncyclopediaList");
    ASSERT_EQ(list->currentText(), "Slot 1");  // the league's own, while the program uses slot 3
    w.SaveSettings();  // the program takes the league's slot; its careers were read at opening
    EXPECT_EQ(setupSaves, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(careerRebuilds, 0);
    EXPECT_EQ(session->program.Settings.SetupData.EncyclopediaSlot, 1);
    list->setCurrentIndex(4);
    w.SaveSettings();
    EXPECT_EQ(released, 2);
    EXPECT_EQ(careerRebuilds, 1);
    EXPECT_EQ(session->program.Settings.SetupData.EncyclopediaSlot, 5);
    EXPECT_EQ(session->league.Rules.LeagueRules.EncyclopediaSlot, 5);
    w.SaveSettings();  // saved again unchanged: the setup is written, nothing else
    EXPECT_EQ(setupSaves, 3);
    EXPECT_EQ(released, 2);
}

TEST_F(RulesForm, RosterMaximumFiftyShowsNoLimitAndSavesZero) {
    load(2010);
    auto w = open();
    w->get<QComboBox>("RosterLimitFULLlist")->setCurrentText("50 Players");
    w->SaveSettings();
    EXPECT_EQ(rulesFile()[1948], 50);
    w->onActivated();
    EXPECT_EQ(w->get<QComboBox>("RosterLimitFULLlist")->currentText(), "No Limit");
    w->SaveSettings();
    EXPECT_EQ(rulesFile()[1948], 0);
}

TEST_F(RulesForm, ContinuousSuddenDeathDisablesPlayoffShootout) {
    load(2010);
    auto w = open();
    w->get<QComboBox>("PlayoffShootoutlist")->setCurrentIndex(0);
    w->onPlayoffOvertimeTypeListClicked(1);
    EXPECT_FALSE(w->PlayoffShootoutlist->isEnabled());
    EXPECT_EQ(w->staged().PlayoffOvertimeType, 1);
    w->onPlayoffOvertimeTypeListClicked(0);
    EXPECT_TRUE(w->PlayoffShootoutlist->isEnabled());
    EXPECT_EQ(w->PlayoffShootoutlist->currentText(), "6 Shooters");
    // "None" for the regular-season shootout drops the overtime-loss point.
    w->get<QCheckBox>("OnePointForOvertimeLossCheck")->setChecked(true);
    w->onShootoutlistClicked(0);
    EXPECT_FALSE(w->get<QCheckBox>("OnePointForOvertimeLossCheck")->isChecked());
    // Auto-lines "Always" brings "Faceoffs" with it; unchecking it leaves "Faceoffs" alone.
    auto* always = w->get<QCheckBox>("AutoLinesCheck");
    auto* faceoffs = w->get<QCheckBox>("AutolineFaceoffsCheck");
    always->setChecked(false);
    faceoffs->setChecked(false);
    always->click();
    EXPECT_TRUE(faceoffs->isChecked());
    always->click();
    EXPECT_FALSE(always->isChecked());
    EXPECT_TRUE(faceoffs->isChecked());
    // A type set on the list without its click is still caught by the save: "Continuous SD"
    // disables the playoff shootout there, "Full Period" leaves it as it was.
    for (const int type : {2, 1}) {
        SCOPED_TRACE(type);
        w->onPlayoffOvertimeTypeListClicked(0);
        w->get<QComboBox>("playoffOTTypelist")->setCurrentIndex(type);
        ASSERT_TRUE(w->PlayoffShootoutlist->isEnabled());
        w->SaveSettings();
        EXPECT_EQ(session->league.Rules.LeagueRules.PlayoffOvertimeType, type);
        EXPECT_EQ(w->PlayoffShootoutlist->isEnabled(), type != 1);
    }
}

TEST_F(RulesForm, UsageLevelsAndLabels) {
    load(2010);
    auto w = open();
    EXPECT_EQ(w->SkaterUsageList[1]->currentText(), "105% Of Real Life Usage");
    w->SkaterGameUsagePenaltiesCheck->setChecked(true);
    w->onUsageCheckClicked();
    EXPECT_EQ(w->SkaterUsagePenaltiesStartLabel->text(), "Skater penalties start at 105% Of Real Life Usage");
    w->onUsageListClicked(true, 1, 129);  // Mild above Moderate
    EXPECT_EQ(w->SkaterUsagePenaltiesStartLabel->text(), "Skater penalties start at 115% Of Real Life Usage");
    EXPECT_EQ(w->staged().SkaterUsageThresholds[0], 129);
    w->onCancelClicked();  // staged only: the file and the league keep 104
    EXPECT_EQ(session->league.Rules.LeagueRules.SkaterUsageThresholds[0], 104);
}

TEST_F(RulesForm, AFavouriteClickWritesTheRulesAtOnceWhilePauseClicksWaitForASave) {
    load(2010);
    const platform::Bytes start = rulesFile();
    auto w = open();
    ASSERT_EQ(w->TeamList->count(), 6);
    auto favourites = [](const platform::Bytes& file) {
        std::vector<int> marked;
        for (int t = 1; t <= 288; ++t)
            if (file[static_cast<std::size_t>(689 + t)] == 255) marked.push_back(t);
        return marked;
    };
    auto pauseMark = [](const platform::Bytes& file, int team) {
        return file[static_cast<std::size_t>(1271 + team)];
    };
    // Which team row 2 is, read off the list itself: the rows are in the order of the stored names.
    int rowTwo = 0;
    for (int t = 1; t <= 288; ++t)
        if (session->league.Teams[static_cast<std::size_t>(t)].Active != 0 &&
            platform::qt::fromRecordText(settings::TeamRowText(
                session->league.Teams[static_cast<std::size_t>(t)])) == w->TeamList->item(2)->text())
            rowTwo = t;
    ASSERT_GT(rowTwo, 0);

    // A pause click and another edit stay on the form.
    w->PauseTeamList->item(2)->setSelected(false);
    w->onPauseTeamListClicked(2);
    w->get<QCheckBox>("NoFightingCheck")->setChecked(true);
    EXPECT_EQ(rulesFile(), start);

    // The favourite click writes the whole record, with everything then on the form.
    w->TeamList->item(2)->setSelected(true);
    w->onTeamListClicked(2);
    platform::Bytes written = rulesFile();
    EXPECT_EQ(favourites(written), std::vector<int>{rowTwo});
    EXPECT_EQ(pauseMark(written, rowTwo), 0);
    EXPECT_EQ(written[624], 1);
    EXPECT_EQ(session->league.Rules.LeagueRules.FavouriteTeams[static_cast<std::size_t>(rowTwo)], 255);

    // Taking it off writes at once too, and Cancel undoes neither write.
    w->TeamList->item(2)->setSelected(false);
    w->onTeamListClicked(2);
    w->onCancelClicked();
    written = rulesFile();
    EXPECT_TRUE(favourites(written).empty());
    EXPECT_EQ(written[624], 1);

    // Filling the lists at activation selects rows and writes nothing.
    w->onActivated();
    EXPECT_EQ(rulesFile(), written);
    EXPECT_EQ(w->PauseTeamList->selectedItems().size(), 5);
}

TEST_F(RulesForm, LogoAndWebAddress) {
    load(2010);
    auto w = open();
    platform::qt::ScopedScriptedDialogs dialogs;
    w->onUseLogoClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You must highlight a logo!");

    // The saved address opens after a question that shows it; anything but a web page is refused.
    platform::qt::ScopedRecordedUrls urls;
    session->league.Rules.LeagueRules.LeagueWebsite = "https://example.org/league";
    w->get<QLineEdit>("LeagueWebsiteText")->setText("https://typed.example.org");
    w->onLeagueWebsiteGOClicked();
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].toString(), "https://example.org/league");
    EXPECT_NE(dialogs.shown.back().text.indexOf("https://example.org/league"), -1);
    session->league.Rules.LeagueRules.LeagueWebsite = "file:///etc/passwd";
    w->onLeagueWebsiteGOClicked();
    EXPECT_EQ(urls.opened.size(), 1u);
}

TEST_F(RulesForm, LogoFilesPreviewAssignAndDelete) {
    load(2010);
    const fs::path logos = session->program.Folders.LogoFolder;
    {
        std::ofstream(logos / "tiny.gif") << "GIF89a";  // under 20 bytes
        std::ofstream(logos / "Crest.jpeg") << std::string(100, 'x');
        std::ofstream(logos / "notes.txt") << "not a picture";
    }
    auto w = open();
    ASSERT_EQ(w->logoFileList->count(), 2);  // pictures only
    EXPECT_EQ(w->logoFileList->item(0)->text(), "Crest.jpeg");
    w->logoFileList->setCurrentRow(1);
    w->onLogoFileClicked(1);
    EXPECT_TRUE(w->logoImage->pixmap().isNull());
    w->logoFileList->setCurrentRow(0);
    w->onLogoFileClicked(0);  // a .jpeg file is listed and may be assigned, but not previewed
    EXPECT_TRUE(w->logoImage->pixmap().isNull());
    // A broken picture leaves the last good preview standing; a too-small file clears it.
    {
        QImage crest(8, 8, QImage::Format_RGB32);
        crest.fill(Qt::red);
        ASSERT_TRUE(crest.save(QString::fromStdString((logos / "Good.bmp").string()), "BMP"));
        std::ofstream(logos / "Broken.jpg") << std::string(100, 'x');
        w->onActivated();
        ASSERT_EQ(w->logoFileList->count(), 4);  // Broken.jpg, Crest.jpeg, Good.bmp, tiny.gif
        w->onLogoFileClicked(2);
        ASSERT_FALSE(w->logoImage->pixmap().isNull());
        w->onLogoFileClicked(0);
        EXPECT_FALSE(w->logoImage->pixmap().isNull());
        w->onLogoFileClicked(3);
        EXPECT_TRUE(w->logoImage->pixmap().isNull());
        w->logoFileList->setCurrentRow(1);
    }
    // "Assign Logo" writes the rules file at once: with a level the usage list took at its click,
    // without a box not yet saved; "Save" writes that later.
    w->get<QCheckBox>("NoFightingCheck")->setChecked(true);
    w->onUsageListClicked(true, 1, 49);
    w->onUseLogoClicked();
    EXPECT_EQ(w->staged().LeagueLogoFile, "Crest.jpeg");
    EXPECT_EQ(session->league.Rules.LeagueRules.LeagueLogoFile, "Crest.jpeg");
    {
        auto reread = open();
        EXPECT_EQ(reread->staged().LeagueLogoFile, "Crest.jpeg");
        EXPECT_FALSE(reread->get<QCheckBox>("NoFightingCheck")->isChecked());
        EXPECT_EQ(reread->get<QComboBox>("SkaterUsageList1")->currentText(), "50% Of Real Life Usage");
    }
    w->SaveSettings();
    EXPECT_EQ(open()->staged().NoFighting, 1);
    // "Delete Logo" too, and a cancelled form keeps it deleted.
    w->onActivated();
    w->onDeleteLogoClicked();
    w->onCancelClicked();
    EXPECT_EQ(w->staged().LeagueLogoFile, "");
    EXPECT_EQ(open()->staged().LeagueLogoFile, "");
    EXPECT_EQ(session->league.Rules.LeagueRules.LeagueLogoFile, "");
}

TEST_F(RulesForm, AlternateRealityLockedOnceTheSeasonStarted) {
    load(2010);
    session->league.Teams[2].ReplayWins = 1;
    auto w = open();
    EXPECT_FALSE(w->AlternateRealityCheck->isEnabled());
    EXPECT_EQ(w->AlternateRealityCheck->text(), "Alternate Reality (Season started!)");
    // Before the first result the box may be switched, and its notice follows it at once.
    session->league.Teams[2].ReplayWins = 0;
    w->onActivated();
    ASSERT_TRUE(w->AlternateRealityCheck->isEnabled());
    EXPECT_EQ(w->AlternateRealityCheck->text(), "Alternate Reality (Play analysis disabled)");
    EXPECT_TRUE(w->AlternateRealityModeLabel->isHidden());
    w->AlternateRealityCheck->click();
    EXPECT_EQ(w->staged().AlternateReality, 1);
    EXPECT_FALSE(w->AlternateRealityModeLabel->isHidden());
    w->AlternateRealityCheck->click();
    EXPECT_EQ(w->staged().AlternateReality, 0);
    EXPECT_TRUE(w->AlternateRealityModeLabel->isHidden());
}

}  // namespace

namespace {

// In a playoff module the form shows and edits the playoff set: its switches and levels, the
// goalie list writing the goalie levels, and each start label following its own check box.
TEST_F(RulesForm, APlayoffModuleShowsAndEditsItsOwnUsageSet) {
    load(2010);
    core::RulesRecord& rules = session->league.Rules.LeagueRules;
    rules.PlayoffLeagueFlag = 1;
    // Loaded once as a playoff module, so the set's defaults are in place before it is changed.
    core::SaveLeagueRules(session->league.LeagueFolder, rules);
    core::LoadLeagueRules(session->league.LeagueFolder, session->league.Rules, session->league.LeagueYear(),
                          {});
    rules.PlayoffUsagePenalties = {0, 1};  // goalies only
    rules.PlayoffSkaterUsageThresholds = {34, 44, 54};
    rules.PlayoffGoalieUsageThresholds = {39, 49, 59};
    rules.GoalieUsageThresholds = {104, 114, 124};
    core::SaveLeagueRules(session->league.LeagueFolder, rules);
    auto w = open();
    EXPECT_FALSE(w->SkaterGameUsagePenaltiesCheck->isChecked());
    EXPECT_TRUE(w->GoalieGameUsagePenaltiesCheck->isChecked());
    EXPECT_EQ(w->GoalieUsageList[1]->currentText(), "40% Of Real Life Usage");
    EXPECT_EQ(w->SkaterUsagePenaltiesStartLabel->text(), "No skater usage penalties.");
    EXPECT_EQ(w->GoalieUsagePenaltiesStartLabel->text(), "Goalie penalties start at 40% Of Real Life Usage");
    w->onUsageListClicked(false, 1, 69);  // the goalies' Mild above their Moderate
    EXPECT_EQ(w->staged().PlayoffGoalieUsageThresholds[0], 69);
    EXPECT_EQ(w->staged().PlayoffSkaterUsageThresholds[0], 34);
    EXPECT_EQ(w->GoalieUsagePenaltiesStartLabel->text(), "Goalie penalties start at 50% Of Real Life Usage");
    w->SkaterGameUsagePenaltiesCheck->setChecked(true);
    w->GoalieGameUsagePenaltiesCheck->setChecked(false);
    w->onUsageCheckClicked();
    EXPECT_EQ(w->SkaterUsagePenaltiesStartLabel->text(), "Skater penalties start at 35% Of Real Life Usage");
    EXPECT_EQ(w->GoalieUsagePenaltiesStartLabel->text(), "No goalie usage penalties.");
}

}  // namespace

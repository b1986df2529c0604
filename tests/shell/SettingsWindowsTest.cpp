// The main window opens the rules, era, preferences and default ratings windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "platform/qt/Dialogs.h"
#include "settings/ui/DefaultRatingsWindow.h"
#include "settings/ui/EraAveragesWindow.h"
#include "settings/ui/LeagueRulesWindow.h"
#include "settings/ui/PreferencesWindow.h"
#include "shell/StartUp.h"
#include "shell/ui/MainWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

namespace {

struct SettingsRun {
    struct AppFirst {
        AppFirst() { pelvane::test::qtTestApp(); }
    } app;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program{home};
    shell::MainWindow window{program.session, program.state};
    SettingsRun() { window.FirstShow(program.notes); }

    // Runs `command` and closes the modal window of type W it opens; returns its caption.
    template <class W>
    QString opens(shell::MainCommandId command, std::function<void(W&)> close) {
        QString caption;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<W*>(w); form && form->isVisible()) {
                    caption = form->windowTitle();
                    close(*form);
                }
        });
        window.Commands().Run(command);
        return caption;
    }
};

TEST(SettingsWindows, EachOpensFromTheMainWindow) {
    SettingsRun run;
    EXPECT_EQ(run.opens<settings::ui::LeagueRulesWindow>(shell::MainCommandId::Rules,
                                                         [](auto& f) { f.onCancelClicked(); }),
              "Pelvane Hockey Rules Menu");
    EXPECT_EQ(run.opens<settings::ui::EraAveragesWindow>(shell::MainCommandId::HistoricalEraData,
                                                         [](auto& f) { f.onOkClicked(); }),
              "Yearly Statistical Averages");
    EXPECT_EQ(run.opens<settings::ui::PreferencesWindow>(shell::MainCommandId::GamePreferences,
                                                         [](auto& f) { f.onSaveGameSetupClicked(); }),
              "Pelvane Hockey Preferences");
    EXPECT_EQ(run.opens<settings::ui::DefaultRatingsWindow>(shell::MainCommandId::GenerateDefaultPlayerData,
                                                            [](auto& f) { f.onCancelClicked(); }),
              "Generate Default Player Data");
}

// The era window opens again on the year it was left on, for as long as the program runs.
TEST(SettingsWindows, TheEraWindowOpensAgainOnTheYearItWasLeftOn) {
    SettingsRun run;
    int opened = 0;
    QString label;
    run.opens<settings::ui::EraAveragesWindow>(shell::MainCommandId::HistoricalEraData, [&](auto& f) {
        opened = f.ShownYear;
        f.onYearListClicked(1980 - 1900);
        f.reject();  // closed by its frame
    });
    EXPECT_EQ(opened, core::EditionYear - 1);
    run.opens<settings::ui::EraAveragesWindow>(shell::MainCommandId::HistoricalEraData, [&](auto& f) {
        opened = f.ShownYear;
        label = f.YearLabel->text();
        f.onOkClicked();
    });
    EXPECT_EQ(opened, 1980);
    EXPECT_EQ(label, " 1980-1981 Season ");
}

}  // namespace

namespace {

// The speech voices the program found at start-up are the preferences window's voice list; the
// one chosen there is the narrator's from then on.
TEST(SettingsWindows, ThePreferencesListTheVoicesFoundAtStartUp) {
    SettingsRun run;
    run.program.state.VoiceList = {"Zo\xC3\xAB's voice", "<b>Al Nord\xC3\xA9 & <i>"};
    run.program.session.program.Settings.SetupData.NarratorVoice = 1;
    shell::SaveSessionSetup(run.program.session);  // the window shows the preferences file
    QStringList shown;
    int chosen = -1;
    run.opens<settings::ui::PreferencesWindow>(shell::MainCommandId::GamePreferences, [&](auto& f) {
        for (int i = 0; i < f.VoiceList->count(); ++i) shown << f.VoiceList->itemText(i);
        chosen = f.VoiceList->currentIndex();
        f.VoiceList->setCurrentIndex(0);
        f.onSaveGameSetupClicked();
    });
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("Zo\xC3\xAB's voice"),
                                  QString::fromUtf8("<b>Al Nord\xC3\xA9 & <i>")}));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(run.program.session.program.Settings.SetupData.NarratorVoice, 0);
}

}  // namespace

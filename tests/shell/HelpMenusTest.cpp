/*
 * Runs the help menu's commands without a real window: the scripted dialogs keep the messages that
 * would be shown, and a Recorder takes the place of the open action, the news repaint and the wait
 * cursor. The web and manual commands get their settings or session, a null parent and the
 * recorder's callback; the tests then compare what was said with what was opened. A dialog scope
 * holds the messages of its own block only, while one Recorder may gather several runs. The Qt
 * application is set up first in each test, before a dialog can be asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "shell/ui/HelpMenus.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The callbacks it hands out capture this, so a Recorder must stay in place and outlive the
// command that uses them.
struct Recorder {
    std::vector<std::string> opened;
    int paints = 0;
    std::vector<bool> cursor;
    // Reports success for each target, so a failing open is not exercised here; the target is
    // stored exactly as the command passed it.
    shell::OpenTarget open() {
        return [this](const std::string& target) {
            opened.push_back(target);
            return true;
        };
    }
    shell::MainWindowHooks hooks() {
        shell::MainWindowHooks h;
        h.PaintNews = [this] { ++paints; };
        h.WaitCursor = [this](bool wait) { cursor.push_back(wait); };
        return h;
    }
};

std::vector<std::string> shownTexts(const platform::qt::ScriptedDialogs& d) {
    std::vector<std::string> texts;
    for (const auto& s : d.shown) texts.push_back(s.text.toStdString());
    return texts;
}

TEST(HelpMenus, TheFirewallItemOnlyTellsThePortAndAddsNoRule) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    EXPECT_FALSE(shell::InternetOpenPort(nullptr));
    shell::OpenWindowsFirewallPort1450(nullptr);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& shown : dialogs.shown) {
        EXPECT_NE(shown.text.toStdString().find("TCP port 1452"), std::string::npos);
        // The text may name the port but must not claim success, in line with the false that
        // InternetOpenPort returns.
        EXPECT_EQ(shown.text.toStdString().find("Has Been Opened"), std::string::npos);
    }
}

TEST(HelpMenus, WebPagesOpenTheirSettingOrSayWhatIsWrong) {
    pelvane::test::qtTestApp();
    using shell::WebPage;
    // The commands share one signature, so a plain function pointer selects the command and a
    // member pointer selects the one setting it should read.
    const struct {
        WebPage page;
        void (*command)(const shell::WebPageSettings&, const shell::MainWindowHooks&, QWidget*,
                        const shell::OpenTarget&);
        std::string shell::WebPageSettings::*setting;
        const char* unset;
        const char* error;  // "" shows nothing
    } cases[] = {
        {WebPage::Service, shell::ServiceUpdates, &shell::WebPageSettings::ServicePage,
         "The address of the service page is not set.", "Unable To Find Find Page!"},
        {WebPage::Service, shell::CheckForGameUpdates, &shell::WebPageSettings::ServicePage,
         "The address of the service page is not set.", "Unable To Find Find Page!"},
        {WebPage::Shop, shell::ShopForHockeySeasons, &shell::WebPageSettings::ShopPage,
         "The address of the season shop page is not set.", "Unable To Connect To Page!"},
        {WebPage::Home, shell::VisitVOSSFIELD, &shell::WebPageSettings::HomePage,
         "The address of the home page is not set.", "Unable To Find Find Page!"},
        {WebPage::IpLookup, shell::FINDIPADDRESS, &shell::WebPageSettings::IpLookupPage,
         "The address of the IP address look-up page is not set.", ""},
    };
    for (const auto& c : cases) {
        // Fresh settings for each case: the other four addresses stay empty, so a command that
        // read the wrong one would report it as unset in all three runs.
        shell::WebPageSettings pages;  // empty by default
        // Declared outside the three dialog blocks on purpose, because the checks at the end of
        // the loop count over all three runs.
        Recorder rec;
        {
            platform::qt::ScopedScriptedDialogs dialogs;
            c.command(pages, rec.hooks(), nullptr, rec.open());
            EXPECT_EQ(shownTexts(dialogs), std::vector<std::string>{c.unset});
            EXPECT_EQ(dialogs.shown[0].title, dialogs.shown[0].text);  // the text is the title
        }
        {
            platform::qt::ScopedScriptedDialogs dialogs;
            pages.*c.setting = "not a web address";
            c.command(pages, rec.hooks(), nullptr, rec.open());
            // The IP look-up case has an empty error text, so there a malformed address must show
            // no message at all, not a blank one.
            EXPECT_EQ(shownTexts(dialogs), std::string(c.error).empty() ? std::vector<std::string>{}
                                                                        : std::vector<std::string>{c.error});
        }
        {
            platform::qt::ScopedScriptedDialogs dialogs;
            pages.*c.setting = "https://pages.example/hockey";
            c.command(pages, rec.hooks(), nullptr, rec.open());
            EXPECT_TRUE(dialogs.shown.empty());
        }
        // Of the unset, malformed and valid address, only the last reaches the open callback.
        EXPECT_EQ(rec.opened, std::vector<std::string>{"https://pages.example/hockey"}) << c.unset;
        EXPECT_EQ(rec.paints, 1) << c.unset;
        // Three runs leave just two wait-cursor pairs, and each true is followed by its false, so
        // the cursor is not left waiting after a failed address.
        EXPECT_EQ(rec.cursor, (std::vector<bool>{true, false, true, false})) << c.unset;
    }
}

// The newsletter page opens from its own setting; an address that is not one opens nothing and,
// like the open itself, says nothing (the exit question runs it on the way out).
TEST(HelpMenus, TheNewsletterOpensItsOwnSettingAndNoOther) {
    pelvane::test::qtTestApp();
    Recorder rec;
    // The other four settings hold valid addresses, so falling back on one of them would be
    // recorded as an open.
    shell::WebPageSettings pages{"https://service.example/", "https://shop.example/", "https://home.example/",
                                 "https://ip.example/", ""};
    {
        platform::qt::ScopedScriptedDialogs dialogs;
        shell::FreeNewsletter(pages, nullptr, rec.open());
        EXPECT_EQ(shownTexts(dialogs),
                  std::vector<std::string>{"The address of the newsletter sign-up page is not set."});
        EXPECT_EQ(dialogs.shown.at(0).title, dialogs.shown.at(0).text);
    }
    // Both addresses must stay silent, so only the recorder tells them apart: the first opens
    // nothing, the second arrives with its percent escapes unchanged.
    for (const char* address : {"not a web address", "https://news.example/sign-up?from=Zo%C3%AB"}) {
        platform::qt::ScopedScriptedDialogs dialogs;
        pages.NewsletterPage = address;
        shell::FreeNewsletter(pages, nullptr, rec.open());
        EXPECT_TRUE(dialogs.shown.empty()) << address;
    }
    EXPECT_EQ(rec.opened, std::vector<std::string>{"https://news.example/sign-up?from=Zo%C3%AB"});
}

TEST(HelpMenus, AManualBelowOneHundredBytesIsMissing) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder program;
    core::Session session;
    session.program.Folders.ProgramFolder = program.path();
    const std::string manual = "2025 Pelvane Hockey Manual.pdf";
    EXPECT_EQ(shell::ManualFileName(2025), manual);
    const std::string missing = "Unable to locate '" + manual + "' in " + program.path().string();

    // -1 writes no file at all, 99 is the largest size still treated as missing, and 100 is the
    // first that opens.
    for (const int size : {-1, 99, 100}) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the menu looks; opening it again replaces the earlier content.
        if (size >= 0) std::ofstream(program.path() / manual, std::ios::binary) << std::string(size, 'x');
        Recorder rec;
        platform::qt::ScopedScriptedDialogs dialogs;
        shell::HockeyManualMenu(session, nullptr, rec.open());
        if (size < 100) {
            EXPECT_EQ(shownTexts(dialogs), std::vector<std::string>{missing}) << size;
            EXPECT_TRUE(rec.opened.empty());
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_EQ(rec.opened, std::vector<std::string>{(program.path() / manual).string()});
        }
    }

    // The 100-byte manual is still in the folder here, so the message shows that the guide is
    // looked up under its own file name.
    Recorder rec;
    platform::qt::ScopedScriptedDialogs dialogs;
    shell::HockeyStartegyGuideMenu(session, nullptr, rec.open());
    EXPECT_EQ(shownTexts(dialogs),
              std::vector<std::string>{"Unable to locate '2012 Hockey Strategy Guide.pdf' in " +
                                       program.path().string()});
    // The text is its own title.
    EXPECT_EQ(dialogs.shown.at(0).title, dialogs.shown.at(0).text);
}

}  // namespace

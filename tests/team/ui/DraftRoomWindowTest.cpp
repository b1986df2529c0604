// The draft room driven through its handlers on a fixture league with free agents, the dialogs
// answered by script.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/Session.h"
#include "core/records/PlayerFile.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/SmallScreen.h"
#include "support/TempFolder.h"
#include "team/draft/DraftState.h"
#include "team/ui/DraftOrderDialog.h"
#include "team/ui/DraftRoomWindow.h"
#include "tests/support/MainWindowLook.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace draft_room_window_test {

namespace {

using platform::qt::Answer;
using platform::qt::ScopedScriptedDialogs;

// Opened in binary so that no line-end translation hides a changed byte. A file that cannot be
// opened reads as an empty string.
std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The application object comes first because widgets need one to exist. The window is given
// references to the session, sides and date held here, so each test declares this fixture before
// the window and it outlives the window.
struct DraftRoomLeague {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    core::Session session;
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    int month = 1, day = 1;
    int setupSaves = 0;
    std::vector<std::pair<std::string, std::vector<std::string>>> reports;
    int csvRows = 0;
    std::vector<std::string> cards;

    // Three teams of eight players and six free agents give 30 records. They are written to disk
    // first and then loaded, so tests can compare the window's memory with the files.
    DraftRoomLeague() {
        pelvane::test::FixtureOptions options;
        options.freeAgents = 6;
        options.seasonYear = 1977;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", 3, 8, options);
        session.program.Era = pelvane::test::FixtureEraTable();
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        // Pairs in stored order, TOI, Games, Age, Year, each from 0 to a wide maximum, so that
        // eligibility does not thin out the six free agents the row counts rely on.
        session.league.Rules.LeagueRules.DraftEligibility = {0, 9999, 0, 999, 0, 99, 0, 9999};
    }
    // Each hook only notes its call, so tests can count saves and read the reports without real
    // output. The lambdas hold the fixture's address, so it must not be moved or destroyed while a
    // window still has them.
    team::ui::DraftRoomHooks hooks() {
        team::ui::DraftRoomHooks h;
        h.SaveSetup = [this] { ++setupSaves; };
        h.ShowReport = [this](QWidget*, const std::string& kind, const std::vector<std::string>& lines) {
            reports.emplace_back(kind, lines);
        };
        h.ExportCsv = [this](QWidget*, const platform::Grid& g) { csvRows = g.rows(); };
        h.OpenPlayerCard = [this](QWidget*, const core::PlayerRecord& p) { cards.push_back(p.LastName); };
        return h;
    }
    std::filesystem::path playerFile() const { return fx.folder / core::kPlayerFileName; }
    // Players are numbered from 1 with the teams first, so the free agents follow: 3 * 8 + 1 = 25,
    // and they run to 30.
    int firstAgent() const { return fx.teams * fx.playersPerTeam + 1; }
};

// Finds a player by the number in column 0, starting below the heading in row 0. The -1 doubles as
// the proof that somebody has left the list.
int rowOf(const platform::Grid& g, int player) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 0) == std::to_string(player)) return r;
    return -1;
}

TEST(DraftRoomWindow, OpeningAndClosingRewritesNoPlayer) {
    DraftRoomLeague lg;
    // A free agent of a season the draft cannot place: repaired in memory only.
    const int odd = lg.firstAgent() + 1;
    core::PlayerRecord p = core::readPlayer(lg.fx.folder, static_cast<std::size_t>(odd));
    p.BaseYear = 1905;
    core::writePlayer(lg.fx.folder, static_cast<std::size_t>(odd), p);
    // Taken after the odd player is written; taken earlier, the test's own write would count as a
    // change.
    const std::string before = fileBytes(lg.playerFile());
    ScopedScriptedDialogs d;
    {
        team::ui::DraftRoomWindow w(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
        w.onActivated();
        EXPECT_EQ(w.windowTitle(), "Pelvane Hockey Draft");
        // It opens within a small screen, its Ok inside it.
        pelvane::test::ExpectFitsSmallScreen(w);
        const platform::Grid& g = w.Grid->grid();
        EXPECT_EQ(g.rows(), 7);  // the six free agents under the heading row
        // The list opens with the highest player number, not with the first free agent.
        EXPECT_EQ(g.text(1, 0), std::to_string(lg.fx.playerCount));
        EXPECT_EQ(w.HeaderGrid->grid().text(0, 1), "All Players");
        EXPECT_EQ(w.TeamList->count(), 3);
        // Showing a 1977 player converts his hitting in memory only.
        w.onGridClicked(rowOf(g, lg.firstAgent()));
        EXPECT_EQ(w.State.SelectedSlot, lg.firstAgent());
        // The converted copy is marked 99 in the window's players; the file comparison at the end
        // shows that the mark is not written back.
        EXPECT_EQ(w.players()[static_cast<std::size_t>(lg.firstAgent())].HittingFixMarker, 99);
        EXPECT_FALSE(w.PlayerFrame->title().isEmpty());
        // 1905 was replaced by 2008 in memory when the window opened, while the file still holds
        // 1905.
        EXPECT_EQ(w.players()[static_cast<std::size_t>(odd)].BaseYear, 2008);
        w.onOkClicked();
    }
    // Checked after the window has been destroyed, so a write made on Ok or during closing would
    // be caught as well.
    EXPECT_EQ(fileBytes(lg.playerFile()), before);
    EXPECT_FALSE(std::filesystem::exists(lg.fx.folder / "TEMPPLAYER"));
    EXPECT_TRUE(d.shown.empty());
    // Ok wrote the draft settings with a repaired pause choice and the draft mode.
    const core::DraftFiles saved = core::LoadDraftFiles(lg.fx.folder);
    EXPECT_EQ(saved.DraftLogHeader.PauseChoice, 3);
    EXPECT_EQ(saved.DraftLogHeader.DraftMode, 1);
}

// The main window whose look the draft windows borrow.
using pelvane::test::MainWindowLook;

QSize textureOf(const QWidget& w) { return pelvane::test::BackgroundTextureSize(w); }

TEST(DraftRoomWindow, TheDraftWindowsTakeTheMainWindowsLook) {
    DraftRoomLeague lg;
    ScopedScriptedDialogs d;
    constexpr platform::Colour kRed = platform::Rgb(255, 0, 0);
    constexpr platform::Colour kWhite = platform::Rgb(255, 255, 255);
    {
        // Built and destroyed before the main window look exists, because a window borrows that
        // look if it finds one.
        team::ui::DraftRoomWindow plain(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
        plain.onActivated();
        EXPECT_FALSE(plain.autoFillBackground());  // no main window: its own look
        EXPECT_EQ(plain.Grid->grid().backColorFixed, platform::Rgb(0, 128, 128));
    }
    MainWindowLook look;
    team::ui::DraftRoomHooks hooks = lg.hooks();
    struct Child {
        QString name;
        QSize texture;
        platform::Colour headingBack = 0;
        // Lets the collected children be compared with the expected ones as whole vectors, order
        // included.
        bool operator==(const Child&) const = default;
    };
    std::vector<Child> children;
    // Stands in for running the dialog, so the test inspects it and goes on instead of waiting for
    // input. The cast gives null for a dialog other than the order dialog, and its heading colour
    // is then recorded as 0.
    hooks.RunModal = [&children](QDialog& child) {
        const auto* order = dynamic_cast<team::ui::DraftOrderDialog*>(&child);
        children.push_back(
            {child.objectName(), textureOf(child), order ? order->Grid->grid().backColorFixed : 0});
    };
    team::ui::DraftRoomWindow w(lg.session, *lg.sides, lg.month, lg.day, hooks);
    w.onActivated();
    // The size of the background texture identifies the borrowed look without comparing pixels.
    EXPECT_EQ(textureOf(w), QSize(16, 8));
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.Grid->grid().backColorFixed, kRed);
    EXPECT_EQ(w.HeaderGrid->grid().backColorFixed, kRed);
    EXPECT_EQ(w.HeaderGrid->grid().foreColorFixed, kWhite);
    w.onModifyDraftOrderClicked();
    w.onGeneralManagersClicked();
    const std::vector<Child> expected{{"HKDRAFTORDER", QSize(16, 8), kRed},
                                      {"HKDRAFTGENERALMANAGERS", QSize(16, 8), 0}};
    EXPECT_EQ(children, expected);
}

TEST(DraftRoomWindow, FilterBoxesStoreAndRebuildOrNameWhatTheyRefuse) {
    DraftRoomLeague lg;
    ScopedScriptedDialogs d;
    team::ui::DraftRoomWindow w(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
    w.onActivated();
    EXPECT_EQ(lg.setupSaves, 0);  // activation fills the boxes without storing them
    // Setting the text is enough: the change itself stores the value, saves the setup and rebuilds
    // the list, with no further call from the test.
    w.MinGamesText->setText("255");
    EXPECT_EQ(lg.session.program.Settings.SetupData.AgentMinGames, 255);
    EXPECT_EQ(w.Grid->grid().rows(), 1);  // nobody has 255 games
    EXPECT_EQ(w.FilterRefusalLabel->text(), "");
    // Beyond the field: named, neither kept nor applied (it was held at 255 without a word).
    w.MinGamesText->setText("256");
    EXPECT_EQ(w.FilterRefusalLabel->text(), "GP must be a number from 0 to 255.");
    // The field keeps the last accepted 255, and the save count stays at 1 because a refused text
    // is not saved.
    EXPECT_EQ(lg.session.program.Settings.SetupData.AgentMinGames, 255);
    EXPECT_EQ(lg.setupSaves, 1);
    w.MaxAgeText->setText("300");
    EXPECT_EQ(lg.session.program.Settings.SetupData.AgentMaxAge, 0);
    EXPECT_EQ(lg.setupSaves, 1);
    w.MinGamesText->setText("");
    w.MaxAgeText->setText("");
    EXPECT_EQ(w.Grid->grid().rows(), 7);
    EXPECT_EQ(w.FilterRefusalLabel->text(), "");
    // Emptying the two boxes adds one save each to the single save so far, 1 + 2 = 3, so clearing
    // a filter is stored like any other accepted entry.
    EXPECT_EQ(lg.setupSaves, 3);
    w.PositionList->setCurrentIndex(4);  // "Goalies"
    w.DisplayAgents();
    // The position filter is the only one set at this point, so the shorter list can only come
    // from it.
    EXPECT_LT(w.Grid->grid().rows(), 7);
    EXPECT_TRUE(d.shown.empty());  // named in the frame, not in a box to be answered
}

// Each filter box with each kind of text: taken (stored and applied), or named in the frame and
// neither stored nor applied: the list stays as the last taken filters built it.
TEST(DraftRoomWindow, EachFilterBoxTakesANumberOfItsFieldOrNamesIt) {
    using W = team::ui::DraftRoomWindow;
    using team::draft::AgentFilterBox;
    // The six boxes whose values live in the setup record. The two year boxes are missing here
    // because they have no preference field, which the table below marks with nullopt.
    const std::vector<AgentFilterBox> keptBoxes = {AgentFilterBox::MaxAge,     AgentFilterBox::MinOffense,
                                                   AgentFilterBox::MinDefense, AgentFilterBox::MinGames,
                                                   AgentFilterBox::MinToi,     AgentFilterBox::MinToiPerGame};
    const struct {
        // A pointer to the window's member, so one loop can drive eight different boxes.
        QLineEdit* W::*box;
        const char* label;
        const char* range;
        const char* least;                   // taken
        const char* most;                    // taken
        const char* beyond;                  // refused with the range
        std::optional<AgentFilterBox> kept;  // its preference field
    } cases[] = {
        {&W::MaxAgeText, "Max Age", "0 to 255", "0", "255", "256", AgentFilterBox::MaxAge},
        {&W::MinOffenseText, "Off", "0 to 10", "0", "10", "10.5", AgentFilterBox::MinOffense},
        {&W::MinDefenseText, "Def", "0 to 10", "0", "10", "11", AgentFilterBox::MinDefense},
        {&W::MinGamesText, "GP", "0 to 255", "0", "255", "256", AgentFilterBox::MinGames},
        {&W::MinMinutesText, "TOI", "0 to 32767", "0", "32767", "32768", AgentFilterBox::MinToi},
        {&W::MinMinutesPerGameText, "TOI/G", "0 to 99", "0", "99", "100", AgentFilterBox::MinToiPerGame},
        {&W::FirstYearText, "Year (from)", "1870 to 2100", "1870", "2100", "1869", std::nullopt},
        {&W::LastYearText, "Year (to)", "1870 to 2100", "1870", "2100", "2101", std::nullopt},
    };
    DraftRoomLeague lg;
    ScopedScriptedDialogs d;
    W w(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
    w.onActivated();
    // A reference to the live record, so each later call of keptTexts sees what the window has
    // stored by then.
    const core::SetupRecord& setup = lg.session.program.Settings.SetupData;
    const auto keptTexts = [&] {
        std::vector<std::string> t;
        for (AgentFilterBox b : keptBoxes) t.push_back(team::draft::AgentFilterText(setup, b));
        return t;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QLineEdit* box = w.*c.box;
        const std::string range = std::string(c.label) + " must be a number from " + c.range + ".";
        // Starts each box from an accepted, unfiltered state. The full 7 rows then serve as the
        // list that a refusal must leave standing.
        box->setText("");
        w.DisplayAgents();
        EXPECT_EQ(w.Grid->grid().rows(), 7);
        // Snapshots of all kept filters and of the save count, since a refusal in one box must not
        // disturb the others either.
        const std::vector<std::string> before = keptTexts();
        const int saves = lg.setupSaves;
        // Two kinds of refusal: text that is no number gets the short message, and a number
        // outside the range gets the message with its limits. "4x5" belongs to the first kind, so
        // its leading 4 is not used.
        const std::pair<std::string, std::string> refused[] = {
            {"abc", std::string(c.label) + " must be a number."},
            {"4x5", std::string(c.label) + " must be a number."},
            {"-5", range},
            {c.beyond, range},
        };
        for (const auto& [typed, refusal] : refused) {
            SCOPED_TRACE(typed);
            box->setText(QString::fromStdString(typed));
            w.DisplayAgents();
            EXPECT_EQ(w.FilterRefusalLabel->text().toStdString(), refusal);
            // Still 7 although the box holds text: an explicit rebuild falls back on the last
            // accepted filters instead of applying the refused one.
            EXPECT_EQ(w.Grid->grid().rows(), 7);  // the list the filters last taken build
            EXPECT_EQ(lg.setupSaves, saves);
            EXPECT_EQ(keptTexts(), before);
        }
        // The ends of the range: taken, no message, kept for the next opening.
        for (const char* typed : {c.least, c.most}) {
            box->setText(typed);
            w.DisplayAgents();
            EXPECT_EQ(w.FilterRefusalLabel->text(), "") << typed;
            if (c.kept) {
                // Read back as text, so a typed "0" has to come back as "0" and not as an empty
                // box.
                EXPECT_EQ(team::draft::AgentFilterText(setup, *c.kept), typed);
            }
        }
        // Empties the box again, or the upper limit just typed would filter the list while the
        // next box is tested.
        box->setText("");
    }
    EXPECT_TRUE(d.shown.empty());
}

TEST(DraftRoomWindow, RefusalsSuggestionAndEmptyDraftOrder) {
    DraftRoomLeague lg;
    ScopedScriptedDialogs d;
    team::ui::DraftRoomWindow w(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
    w.onActivated();
    // Nothing is chosen yet. View and Delete need a player, while Suggest and Draft ask for the
    // team first, although a player is missing as well.
    w.onViewClicked();
    w.onDeleteClicked();
    w.onComputerSuggestClicked();
    w.onDraftClicked();
    ASSERT_EQ(d.shown.size(), 4u);
    EXPECT_EQ(d.shown[0].text, "You must specify a player!");
    EXPECT_EQ(d.shown[1].text, "You must specify a player!");
    EXPECT_EQ(d.shown[2].text, "You must specify a team!");
    EXPECT_EQ(d.shown[3].text, "You must specify a team!");
    // A team on the clock: the computer's suggestion is shown, nobody is placed.
    w.onTeamListClicked(0);
    // Index 0 of the list stands for the first entry of DraftTeams, so the team number has to be
    // looked up and is not the index itself.
    EXPECT_EQ(w.State.DraftTeamOnClock, w.DraftTeams[0]);
    EXPECT_FALSE(w.TeamLabel->text().isEmpty());
    w.onComputerSuggestClicked();
    // Numbers up to 24 belong to the teams, so anything above that is a free agent.
    EXPECT_GT(w.State.SelectedSlot, lg.fx.teams * lg.fx.playersPerTeam);
    // 999 is the team number of a free agent, so the suggestion has selected him without signing
    // him.
    EXPECT_EQ(w.players()[static_cast<std::size_t>(w.State.SelectedSlot)].TeamNumber, 999);
    EXPECT_TRUE(w.PlayerFrame->title().contains(
        QString::fromStdString(w.players()[static_cast<std::size_t>(w.State.SelectedSlot)].LastName)));
    // No rounds in the order: the draft is complete at once.
    w.onContinueClicked();
    ASSERT_EQ(d.shown.size(), 5u);
    EXPECT_EQ(d.shown[4].text, "Round-By-Round Draft Is Complete!");
}

TEST(DraftRoomWindow, ManualSigningAndComputerDraftToTheEnd) {
    DraftRoomLeague lg;
    ScopedScriptedDialogs d;
    team::ui::DraftRoomWindow w(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
    w.onActivated();
    // Sign one free agent by hand onto the first team of the list.
    const int agent = lg.firstAgent();
    w.onTeamListClicked(0);
    const int team = w.State.DraftTeamOnClock;
    w.onGridClicked(rowOf(w.Grid->grid(), agent));
    // A copy, because the signing changes the record and clears the selection, and the expected
    // message is built from the name afterwards.
    const core::PlayerRecord signedUp = w.players()[static_cast<std::size_t>(agent)];
    w.onDraftClicked();
    // The signing is read back from the file at once, with the window still open, so it does not
    // wait for Ok.
    EXPECT_EQ(core::readPlayer(lg.fx.folder, static_cast<std::size_t>(agent)).TeamNumber, team);
    EXPECT_EQ(rowOf(w.Grid->grid(), agent), -1);
    EXPECT_EQ(w.State.SelectedSlot, 0);
    // The signing is confirmed, and the panel, with nobody chosen, shows no figures.
    ASSERT_EQ(d.shown.size(), 1u);
    const QString confirmed = platform::qt::fromRecordText(
        platform::TrimSpaces(signedUp.FirstName) + " " + platform::TrimSpaces(signedUp.LastName) +
        " signed with " + team::draft::DraftTeamName(lg.session.league, team) + "!");
    EXPECT_EQ(d.shown[0].text, confirmed);
    EXPECT_EQ(d.shown[0].title, confirmed);
    EXPECT_EQ(w.PlayerFrame->title(), "Player");
    const platform::Grid& panel = w.RatingsGrid->grid();
    EXPECT_EQ(panel.text(0, 0), "Age");
    // The labels stay but the value column is blank, so no figure of the signed player is left
    // standing with nobody selected.
    for (int r = 0; r < panel.rows(); ++r) EXPECT_EQ(panel.text(r, 1), "") << r;
    // Drops the signing message so that the count below covers only the round-by-round draft.
    d.shown.clear();
    // Two rounds of two computer picks each, in one press of Continue Draft.
    team::draft::DraftState& s = w.State;
    s.settings().DraftMode = 2;
    s.settings().RoundCount = 2;
    // Picks 1 and 2 go to DraftTeams entries 1 and 2. Entry 0, which signed by hand, is left out,
    // so the teams checked at the end can only owe their players to the computer's picks.
    for (int round = 1; round <= 2; ++round)
        for (int pick = 1; pick <= 2; ++pick)
            s.SetPickTeam(round, pick, w.DraftTeams[static_cast<std::size_t>(pick)]);
    // Type 1 hands a team to the computer. With the picking teams so marked, one press runs
    // through the four picks without stopping for a person.
    for (int t : w.DraftTeams) s.settings().DraftGMType[static_cast<std::size_t>(t)] = 1;
    w.onContinueClicked();
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].text, "Round-By-Round Draft Is Complete!");
    // Six free agents less one signed by hand and four drafted leaves one, and the heading row
    // makes 2.
    EXPECT_EQ(w.Grid->grid().rows(), 2);  // one of the six free agents is left
    const core::DraftFiles saved = core::LoadDraftFiles(lg.fx.folder);
    for (int round = 1; round <= 2; ++round)
        for (int pick = 1; pick <= 2; ++pick) {
            const int player = s.PickPlayer(round, pick);
            // Stops here if a pick is empty, since 0 is no player to read from the file.
            ASSERT_GT(player, 0);
            EXPECT_EQ(core::readPlayer(lg.fx.folder, static_cast<std::size_t>(player)).TeamNumber,
                      w.DraftTeams[static_cast<std::size_t>(pick)]);
        }
    EXPECT_EQ(saved.DraftLogHeader.RoundCount, 2);
}

// Two confirmations guard a deletion, and a No at either one ends it. The script answers the
// questions in order: Yes, No uses two, a single No uses one, and Yes, Yes uses two more, which
// gives the totals of 3 and 5 below.
TEST(DraftRoomWindow, DeleteAsksTwice) {
    DraftRoomLeague lg;
    ScopedScriptedDialogs d;
    team::ui::DraftRoomWindow w(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
    w.onActivated();
    const int agent = lg.firstAgent();
    w.onGridClicked(rowOf(w.Grid->grid(), agent));
    d.answers = {Answer::Yes, Answer::No};
    w.onDeleteClicked();
    // Still 999 in the file: the first Yes alone changes nothing.
    EXPECT_EQ(core::readPlayer(lg.fx.folder, static_cast<std::size_t>(agent)).TeamNumber, 999);
    d.answers = {Answer::No};
    w.onDeleteClicked();
    EXPECT_EQ(d.shown.size(), 3u);
    d.answers = {Answer::Yes, Answer::Yes};
    w.onDeleteClicked();
    EXPECT_EQ(d.shown.size(), 5u);
    // Entry 4 is the second question of the last attempt.
    EXPECT_TRUE(d.shown[4].text.startsWith("Please Confirm..Delete "));
    // A deleted player keeps his place in the file with team 0, so the records after him do not
    // move.
    EXPECT_EQ(core::readPlayer(lg.fx.folder, static_cast<std::size_t>(agent)).TeamNumber, 0);
    EXPECT_EQ(rowOf(w.Grid->grid(), agent), -1);
}

TEST(DraftRoomWindow, ReportCsvAndCardGoThroughTheHooks) {
    DraftRoomLeague lg;
    ScopedScriptedDialogs d;
    team::ui::DraftRoomWindow w(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
    w.onActivated();
    w.onViewPrintClicked();
    ASSERT_EQ(lg.reports.size(), 1u);
    EXPECT_EQ(lg.reports[0].first, "DATABASE");
    EXPECT_EQ(lg.reports[0].second.size(), 7u);  // heading and six players
    // Asking for the report also saves the setup once.
    EXPECT_EQ(lg.setupSaves, 1);
    w.onCsvClicked();
    EXPECT_EQ(lg.csvRows, 7);
    // The picks report is produced even though no pick has been made yet.
    w.onViewPicksListClicked(1);
    ASSERT_EQ(lg.reports.size(), 2u);
    EXPECT_EQ(lg.reports[1].first, "DRAFTLOG");
    w.onGridClicked(1);
    // The selection is remembered before the card is opened, so the name is compared with the
    // player who was on show at the click.
    const int shown = w.State.SelectedSlot;
    w.onViewClicked();
    ASSERT_EQ(lg.cards.size(), 1u);
    EXPECT_EQ(lg.cards[0], w.players()[static_cast<std::size_t>(shown)].LastName);
    EXPECT_TRUE(d.shown.empty());
}

// The scripted dialogs, noting how many rows the free-agent list holds while each message is up.
struct ListWatchingDialogs : ScopedScriptedDialogs {
    // Null until a test sets it, since the window is built after this object; a message shown
    // before then is noted as -1 rows.
    const platform::qt::GridView* list = nullptr;
    std::vector<int> rowsWhileShown;
    void message(QWidget* parent, const QString& text, const QString& title,
                 platform::qt::Icon icon) override {
        rowsWhileShown.push_back(list ? list->grid().rows() : -1);
        // Passes the call on to the base, or the message would be missing from d.shown.
        ScriptedDialogs::message(parent, text, title, icon);
    }
};

// A computer-only round-by-round draft of the six free agents: one that ends with its last pick
// is complete; one with more picks than players runs out of them. Either way the list behind
// the message no longer holds a drafted player.
TEST(DraftRoomWindow, ADraftEndsOnWhatEndedItWithTheDraftedPlayersOffTheList) {
    // Each round has three picks. Two rounds make 6, exactly the number of free agents, so the
    // order is used up. Three rounds ask for 9 and find nobody left at the seventh.
    struct Case {
        int rounds;
        const char* message;
        platform::qt::Icon icon;
    };
    const Case cases[] = {{2, "Round-By-Round Draft Is Complete!", platform::qt::Icon::None},
                          {3, "No remaining free agents!", platform::qt::Icon::Critical}};
    for (const Case& c : cases) {
        // A fresh league for each case, because the draft writes its signings to the files and
        // would leave no free agents for the next one.
        DraftRoomLeague lg;
        ListWatchingDialogs d;
        team::ui::DraftRoomWindow w(lg.session, *lg.sides, lg.month, lg.day, lg.hooks());
        d.list = w.Grid;
        w.onActivated();
        // setChecked does not emit the clicked signal, so the handler is called by hand right
        // after it.
        w.DraftOption[2]->setChecked(true);
        w.onDraftOptionClicked(2);
        team::draft::DraftState& s = w.State;
        s.settings().RoundCount = static_cast<std::uint8_t>(c.rounds);
        // Here pick 1 goes to entry 0, so all three teams take part in each round.
        for (int round = 1; round <= c.rounds; ++round)
            for (int pick = 1; pick <= 3; ++pick)
                s.SetPickTeam(round, pick, w.DraftTeams[static_cast<std::size_t>(pick - 1)]);
        for (int t : w.DraftTeams) s.settings().DraftGMType[static_cast<std::size_t>(t)] = 1;
        w.onContinueClicked();
        ASSERT_EQ(d.shown.size(), 1u) << c.rounds;
        EXPECT_EQ(d.shown[0].text, c.message) << c.rounds;
        EXPECT_EQ(d.shown[0].title, c.message) << c.rounds;
        EXPECT_EQ(d.shown[0].icon, c.icon) << c.rounds;
        // One entry shows that a single message appeared; its value 1 shows that the six drafted
        // players were already off the list at that moment.
        EXPECT_EQ(d.rowsWhileShown, std::vector<int>{1}) << "only the heading row: " << c.rounds;
        // Round 2, pick 3 is the sixth pick, so in both cases the last free agent was placed
        // before the draft stopped.
        EXPECT_GT(s.PickPlayer(2, 3), 0) << c.rounds;
    }
}

}  // namespace

}  // namespace draft_room_window_test

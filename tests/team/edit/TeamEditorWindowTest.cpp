// The team editor window driven through its handlers, dialogs answered by script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/Session.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "engine/game/Game.h"
#include "platform/Colour.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/RecordingMedia.h"
#include "support/SmallScreen.h"
#include "support/TempFolder.h"
#include "team/ui/TeamEditorWindow.h"
#include "tests/support/BuildPaths.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_editor_window_test {

namespace {

using team::ui::TeamEditorWindow;

// Three teams on file whose cities sort as 3, 2, 1 by character code.
struct Editor {
    // Members are destroyed in reverse order, so the window goes first, then the context it was
    // built on, and the folder with the league files last. Moving w above ctx would leave the
    // window holding a destroyed context.
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    std::unique_ptr<TeamEditorWindow> w;
    explicit Editor(const std::string& scope = "LEAGUE", int team = 0,
                    const team::TeamMediaFolders& folders = {}) {
        // The Qt application has to exist before the window, as Qt allows no widget without one.
        pelvane::test::qtTestApp();
        fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 3, 4);
        ctx = pelvane::test::MakeLoadContext(&fx);
        // Lower-case z sorts after the capitals, so the list order runs against the team numbers:
        // row 0 is team 3, row 1 team 2, row 2 team 1. Tests rely on that when they mix rows and
        // team numbers.
        ctx->league.Teams[1].City = "zeeland";
        ctx->league.Teams[2].City = "Bayside";
        ctx->league.Teams[3].City = "Ashford";
        // Saved at once so that file and memory agree on the cities; otherwise fileTeam would show
        // the fixture's own until a save.
        core::SaveTeams(fx.folder, ctx->league.Teams);
        ctx->load.CurrentTeam = team;
        ctx->load.CurrentSide = 1;
        if (team > 0) core::LoadTeam(ctx->load);
        w = std::make_unique<TeamEditorWindow>(ctx->load);
        w->TeamEditorScope = scope;
        w->Folders = folders;
        w->onActivated();
    }
    // A reference to the record in memory that the window edits, so a test can set fields for
    // DisplayTeam to pick up and can see unsaved changes.
    core::TeamRecord& team(int n) { return ctx->league.Teams[static_cast<std::size_t>(n)]; }
    // Loads the whole league afresh on each call and returns a copy of one record, so it shows
    // what has been written and not what is pending in memory.
    core::TeamRecord fileTeam(int n) {
        core::League again;
        core::LoadLeague(again, fx.folder, pelvane::test::FixtureEraTable());
        return again.Teams[static_cast<std::size_t>(n)];
    }
};

TEST(TeamEditorWindow, LeagueScopeListsByCityShowsTheFirstAndSavesEachTeamLeft) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    ASSERT_EQ(e.w->TeamList->count(), 3);
    EXPECT_EQ(e.w->TeamList->item(0)->text().toStdString(), "Ashford");
    EXPECT_EQ(e.w->TeamList->item(2)->text().toStdString(), "zeeland");
    EXPECT_TRUE(e.w->TeamList->isEnabled());
    EXPECT_EQ(e.ctx->load.CurrentTeam, 3);
    EXPECT_EQ(e.w->windowTitle().toStdString(), "Modify Ashford");
    EXPECT_EQ(e.w->CITYText->text().toStdString(), "Ashford");

    const std::string coach = e.fileTeam(3).CoachName;
    e.w->COACHText->setText("Ines Morrow");
    e.w->CITYText->setText("");  // an emptied city is refused: the list stays on the team
    // Selecting the row raises the list's own signal, so the save and its refusal run as on a
    // user's click. The refusal must also put the selection back to row 0, without a second
    // message.
    e.w->TeamList->setCurrentRow(1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "City must not be empty.");
    EXPECT_EQ(e.ctx->load.CurrentTeam, 3);
    EXPECT_EQ(e.w->TeamList->currentRow(), 0);
    EXPECT_EQ(e.fileTeam(3).CoachName, coach);  // nothing of it written
    e.w->CITYText->setText("Ashford");
    e.w->TeamList->setCurrentRow(1);
    EXPECT_EQ(e.ctx->load.CurrentTeam, 2);
    EXPECT_EQ(e.w->CITYText->text().toStdString(), "Bayside");
    const core::TeamRecord left = e.fileTeam(3);
    EXPECT_EQ(platform::TrimSpaces(left.CoachName), "Ines Morrow");
    EXPECT_EQ(platform::TrimSpaces(left.City), "Ashford");

    // Ok refuses a blank city the same way, and writes the team shown once it has one.
    const std::string arena = e.fileTeam(2).Arena;
    e.w->CITYText->setText(" ");
    e.w->ARENAText->setText("North Rink");
    e.w->onOkClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text.toStdString(), "City must not be empty.");
    EXPECT_EQ(e.fileTeam(2).Arena, arena);
    e.w->CITYText->setText("Bayside");
    e.w->onOkClicked();
    const core::TeamRecord saved = e.fileTeam(2);
    EXPECT_EQ(platform::TrimSpaces(saved.City), "Bayside");
    EXPECT_EQ(platform::TrimSpaces(saved.Arena), "North Rink");
    EXPECT_EQ(saved.Active, 1);
}

TEST(TeamEditorWindow, TeamScopeStaysOnItsTeamAndTheCloseBoxIsCancel) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e("TEAM", 1);
    EXPECT_FALSE(e.w->TeamList->isEnabled());
    EXPECT_EQ(e.w->TeamList->count(), 3);
    // The handler is called straight, past the disabled list: the scope itself has to hold the
    // editor on team 1.
    e.w->onTeamListClicked(0);
    EXPECT_EQ(e.ctx->load.CurrentTeam, 1);
    EXPECT_EQ(e.w->CITYText->text().toStdString(), "zeeland");
    // The close box leaves the editor as Cancel does: closed, nothing written.
    e.w->ARENAText->setText("<b>Al Nord\u00e9 & <i>");
    e.w->show();
    EXPECT_TRUE(e.w->close());
    EXPECT_FALSE(e.w->isVisible());
    EXPECT_EQ(e.w->result(), QDialog::Rejected);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(platform::TrimSpaces(e.fileTeam(1).Arena).find("Al Nord"), std::string::npos);
    e.w->show();
    e.w->onCancelClicked();
    EXPECT_FALSE(e.w->isVisible());
}

TEST(TeamEditorWindow, AnAnthemWithoutALineStaysUntilALineIsPicked) {
    platform::qt::ScopedScriptedDialogs dialogs;
    {
        Editor e;  // walking away from the team saves it
        // Index 5 has no line in the list, so the box shows no selection (-1). Saving must then
        // leave the stored 5 alone; copying the box's index would put -1 in the file.
        e.team(3).AnthemIndex = 5;
        e.w->DisplayTeam();
        EXPECT_EQ(e.w->AnthemList->currentIndex(), -1);
        e.w->onTeamListClicked(1);
        EXPECT_EQ(e.fileTeam(3).AnthemIndex, 5);
    }
    Editor e("TEAM", 1);
    e.team(1).AnthemIndex = 5;
    e.w->DisplayTeam();
    e.w->onOkClicked();
    EXPECT_EQ(e.fileTeam(1).AnthemIndex, 5);
    e.w->AnthemList->setCurrentIndex(1);
    e.w->onOkClicked();
    EXPECT_EQ(e.fileTeam(1).AnthemIndex, 1);
}

TEST(TeamEditorWindow, ATabClickKeepsTypedNamesAndGivesPlayersWithoutAnOriginalTeamTheAbbreviation) {
    platform::qt::ScopedScriptedDialogs dialogs;
    // The first is Windows-1252 text, 0xC5 being its A with ring, and must reach the players byte
    // for byte. With the empty one, a blank original team has nothing to be filled from and stays
    // blank.
    for (const std::string abbreviation : {"\xC5LD", ""}) {
        Editor e("TEAM", 1);
        core::TeamRecord& t = e.team(1);
        t.Abbreviation = abbreviation;
        t.TimeZone = 7;
        auto& side = e.ctx->sides->SidePlayers[1];
        side[1].OriginalTeam = "";
        side[2].OriginalTeam = "QBC";
        e.w->DisplayTeam();
        e.w->CITYText->clear();
        // Index -1 stands for no choice. The zone ends as 0, neither the 7 set above nor the -1 of
        // the list.
        e.w->TimeZoneList->setCurrentIndex(-1);
        e.w->IceImageTab->setCurrentIndex(2);
        EXPECT_EQ(t.City, "zeeland");
        EXPECT_EQ(t.TimeZone, 0);
        EXPECT_EQ(side[1].OriginalTeam, abbreviation);
        EXPECT_EQ(side[2].OriginalTeam, "QBC");
    }
}

TEST(TeamEditorWindow, AbbreviationWithARefusedCharacterIsResetToTheCity) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    // The text change alone sets off the check, with no Ok pressed. The new text is the first
    // three letters of the city, Ashford, and puts up no second message.
    e.w->ABBREVText->setText("A#");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "Invalid abbreviation!");
    EXPECT_EQ(e.w->ABBREVText->text().toStdString(), "Ash");
}

TEST(TeamEditorWindow, ColoursFromTheDialogCancelKeepsAndReverseTwiceRestores) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    core::TeamRecord& t = e.team(3);
    t.RoadForeColor = platform::Rgb(1, 2, 3);
    t.RoadBackColor = platform::Rgb(4, 5, 6);
    t.ThirdColor = platform::Rgb(9, 9, 9);
    const std::int32_t homeFore = t.HomeForeColor;
    const std::int32_t homeBack = t.HomeBackColor;

    // The answers are used up one per dialog, in order; the empty second one plays a cancel, so
    // the last belongs to the third colour.
    dialogs.colours = {platform::Rgb(200, 10, 20), std::nullopt, platform::Rgb(0, 128, 0)};
    e.w->onColourClicked(TeamEditorWindow::HomeFore);
    e.w->onColourClicked(TeamEditorWindow::HomeBack);  // cancelled
    e.w->onColourClicked(TeamEditorWindow::Third);
    // Each dialog opens on the field's colour.
    EXPECT_EQ(dialogs.colourStarts, (std::vector<std::int32_t>{homeFore, homeBack, platform::Rgb(9, 9, 9)}));
    EXPECT_EQ(t.HomeForeColor, platform::Rgb(200, 10, 20));
    EXPECT_EQ(t.HomeBackColor, homeBack);
    EXPECT_EQ(t.ThirdColor, platform::Rgb(0, 128, 0));
    EXPECT_TRUE(e.w->TeamLabel->styleSheet().contains("#c80a14"));

    const auto colours = [&t] {
        return std::make_tuple(t.HomeForeColor, t.HomeBackColor, t.RoadForeColor, t.RoadBackColor,
                               t.ThirdColor);
    };
    const auto before = colours();
    e.w->onReverseHomeRoadColorsClicked();
    EXPECT_EQ(t.HomeForeColor, platform::Rgb(1, 2, 3));
    EXPECT_TRUE(e.w->RoadTeamLabel->styleSheet().contains("#c80a14"));
    e.w->onReverseHomeRoadColorsClicked();
    EXPECT_EQ(colours(), before);
}

TEST(TeamEditorWindow, TeamFontIsStoredByNameAndABlankOneBecomesArial) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    // The font is a field of the team's game plan, not of its team record.
    std::string& font = e.ctx->league.Plans[3].TeamFont;
    struct Case {
        std::optional<QString> answer;
        std::string want;
    };
    // The cases run in order on one field, so the cancel expects what the case before it stored.
    // The third cuts 40 letters to 30, the fourth turns each accented letter into one Windows-1252
    // byte (F6, C6, F8), and blanks fall back to Arial.
    const Case cases[] = {
        {QString("Some Font Not Installed"), "Some Font Not Installed"},  // kept: replaced only when drawn
        {std::nullopt, "Some Font Not Installed"},                        // cancel
        {QString(40, 'F'), std::string(30, 'F')},                         // cut to its field
        {QString::fromUtf8("F\u00f6nt \u00c6r\u00f8"), "F\xF6nt \xC6r\xF8"},  // stored as record text
        {QString("  "), "Arial"},
    };
    for (const Case& c : cases) {
        dialogs.fonts = {c.answer};
        e.w->onTeamFontClicked();
        EXPECT_EQ(platform::TrimSpaces(font), c.want);
    }
    EXPECT_EQ(e.w->TeamLabel->font().family().toStdString(), "Arial");
}

TEST(TeamEditorWindow, BaseYearNeedsEraDataAndAsksAboutThePlayers) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    core::TeamRecord& t = e.team(3);
    auto& side = e.ctx->sides->SidePlayers[1];
    e.ctx->era.forYear(1950).ProGoalsPerGame = 0;  // games but no goals: no era data
    const std::int16_t year = t.SeasonYear;
    // The year list starts at 1900, so a year's row is the year less 1900: 1950 is row 50.
    e.w->YEARLIST->setCurrentRow(1950 - 1900);
    e.w->onYearClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), "You must select a year that already contains era data!");
    EXPECT_EQ(t.SeasonYear, year);

    side[1].BaseYear = 1999;
    // The No belongs to 1980 and the Yes to 1985. Refusing still changes the team's year and
    // leaves the players at theirs, which the 1999 in slot 1 makes visible.
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::Yes};
    e.w->YEARLIST->setCurrentRow(1980 - 1900);
    e.w->onYearClicked();
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "Change player years to 1980?");
    EXPECT_EQ(t.SeasonYear, 1980);
    EXPECT_EQ(side[1].BaseYear, 1999);
    e.w->YEARLIST->setCurrentRow(1985 - 1900);
    e.w->onYearClicked();
    EXPECT_EQ(t.SeasonYear, 1985);
    EXPECT_EQ(side[1].BaseYear, 1985);
    EXPECT_EQ(side[50].BaseYear, 1985);

    // With no row selected the handler beeps instead of showing a message, and no year may be
    // worked out from row -1, which would be 1899.
    e.w->YEARLIST->setCurrentRow(-1);
    e.w->onYearClicked();
    EXPECT_EQ(dialogs.beeps, 1);

    e.w->SkedScroll->setValue(10);
    EXPECT_EQ(e.w->SkedLabel->text().toStdString(), "10");
    EXPECT_EQ(t.ScheduleStrength, 10);
    EXPECT_EQ(side[7].ScheduleStrength, 10);
}

TEST(TeamEditorWindow, TypeOptionsShowAndStoreTheLetter) {
    Editor e;
    core::TeamRecord& t = e.team(3);
    // A has no button, which option 0 stands for: as i runs from 1 to 3, none may be checked. It
    // comes last, so the display has to clear C's button, and the D stored by the click below can
    // come from nothing else.
    const std::pair<const char*, int> cases[] = {{"P", 1}, {"D", 2}, {"C", 3}, {"A", 0}};
    for (const auto& [letter, option] : cases) {
        t.TeamKind = letter;
        e.w->DisplayTeam();
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(e.w->TeamOption[static_cast<std::size_t>(i)]->isChecked(), i == option) << letter;
        // Showing a team must not write to it: a letter without a button would otherwise be lost
        // by just looking at the team.
        EXPECT_EQ(t.TeamKind, letter);
    }
    e.w->TeamOption[2]->click();
    EXPECT_EQ(t.TeamKind, "D");
}

TEST(TeamEditorWindow, LeagueDirectoryKeepsTheUnsavedEdits) {
    Editor e;
    e.team(3).ThirdColor = platform::Rgb(7, 7, 7);
    e.w->COACHText->setText("Unsaved Coach");
    int shown = 0;
    // Plays the report and overwrites the record in memory with the one on file. The editor has to
    // hold on to its edits across this call, both the colour in the record and the coach in the
    // box.
    e.w->ViewLeagueDirectory = [&] {
        ++shown;
        e.team(3) = e.fileTeam(3);  // the report reads the team file again
    };
    e.w->onLeagueDirectoryMENUClicked();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(e.team(3).ThirdColor, platform::Rgb(7, 7, 7));
    EXPECT_EQ(e.w->COACHText->text().toStdString(), "Unsaved Coach");
}

// A media folder with one logo, one rink picture and three sounds.
team::TeamMediaFolders mediaFolders(const std::filesystem::path& root) {
    std::filesystem::create_directories(root);
    // The contents are filler, so the tests go by names and extensions alone. The .WAV in capitals
    // checks that the extension is matched in either case.
    for (const char* f : {"crest.jpg", "rink.bmp", "horn.wav", "cheer.WAV", "song.mp3"})
        std::ofstream(root / f, std::ios::binary) << std::string(64, 'x');
    // One folder serves for all six entries, so each list has to pick its own kinds of file out of
    // the mixture.
    return {root, root, root, root, root, root};
}

TEST(TeamEditorWindow, PicturesAreAssignedAndDeletedByName) {
    pelvane::test::TempFolder media;
    Editor e("LEAGUE", 0, mediaFolders(media.path()));
    core::TeamRecord& t = e.team(3);
    QListWidget* logos = e.w->PictureList[static_cast<std::size_t>(team::TeamPicture::Logo)];
    // Both pictures are listed, the rink too, because the logo and ice folders are the same; the
    // sounds are left out. Row 0 is crest.jpg and row 1 rink.bmp.
    ASSERT_EQ(logos->count(), 2);
    logos->setCurrentRow(0);
    e.w->onAssignPictureClicked(team::TeamPicture::Logo);
    EXPECT_EQ(t.LogoFile, "crest.jpg");
    EXPECT_EQ(e.w->TeamLogoFrame->title().toStdString(), "Team Logo: crest.jpg");
    QListWidget* rinks = e.w->PictureList[static_cast<std::size_t>(team::TeamPicture::VerticalIce)];
    rinks->setCurrentRow(1);
    e.w->onAssignPictureClicked(team::TeamPicture::VerticalIce);
    EXPECT_EQ(t.VerticalIceFile, "rink.bmp");
    t.HorizontalIceFile = "flat.jpg";
    e.w->onDeletePictureClicked(team::TeamPicture::VerticalIce);
    EXPECT_EQ(t.VerticalIceFile, "");
    EXPECT_EQ(t.HorizontalIceFile, "flat.jpg");
    e.w->PictureList[static_cast<std::size_t>(team::TeamPicture::Coach)]->setCurrentRow(-1);
    t.CoachPhotoFile = "old.jpg";
    e.w->onAssignPictureClicked(team::TeamPicture::Coach);  // nothing chosen blanks the field
    EXPECT_EQ(t.CoachPhotoFile, "");

    // Changing tabs stores the typed names that are not blank and redisplays.
    e.w->CITYText->setText("");
    e.w->COACHText->setText("Tab Coach");
    // The city box was blanked and comes back as Ashford: the tab change keeps the record's city
    // and then fills the boxes from the record.
    e.w->IceImageTab->setCurrentIndex(4);
    EXPECT_EQ(platform::TrimSpaces(t.City), "Ashford");
    EXPECT_EQ(platform::TrimSpaces(t.CoachName), "Tab Coach");
    EXPECT_EQ(e.w->CITYText->text().toStdString(), "Ashford");
}

// Opened from the main window, "Default Arena Sounds" gives the team the arena sounds of the
// custom sounds form's table as it stands, an emptied slot's dashes included.
TEST(TeamEditorWindow, DefaultArenaSoundsAreTheCustomSoundsTablesOwn) {
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder home;
    pelvane::test::qtTestApp();
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    core::ProgramSoundsRecord& table = session.program.Settings.ProgramSoundSettings;
    // A distinctive name, used below to find the team that was reset. Its accents are UTF-8 bytes
    // and are compared as they stand, so a conversion on the way would show.
    const std::string organ = "\xC3\x85ldervoss, N\xC3\xB8rd <b>Organ</b>.mp3";
    // The table row less 20 is the row in the team's sounds, the slot staying the same: (20, 3)
    // goes to (0, 3) and (25, 9) to (5, 9).
    table.soundFileName(20, 3) = organ;
    table.soundFileName(25, 9) = core::kEmptySoundSlot;
    engine::Game game;
    int reset = 0;
    // Queued before the editor opens: OpenTeamEditor returns when the editor is closed, so the
    // clicks have to come from a timer that runs in the editor's own event loop. The Cancel at the
    // end lets the call return.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<TeamEditorWindow*>(top);
            if (!w || !w->isVisible()) continue;
            dialogs.answers = {platform::qt::Answer::Yes};
            w->onDefaultArenaSoundsClicked();
            // The test does not fix which team the editor opens on, so it looks through teams 1 to
            // 288 for the marker name. reset must end at 1; a higher count would mean that other
            // teams were changed too.
            for (int t = 1; t <= 288; ++t) {
                const core::TeamSoundsRecord& sounds = session.league.TeamSounds[static_cast<std::size_t>(t)];
                if (sounds.sound(0, 3) != organ) continue;
                ++reset;
                EXPECT_EQ(sounds.sound(5, 9), core::kEmptySoundSlot);
                EXPECT_EQ(sounds.sound(4, 0), table.soundFileName(24, 0));
            }
            w->onCancelClicked();
        }
    });
    team::ui::OpenTeamEditor(session, game, nullptr, {});
    EXPECT_EQ(reset, 1);
    core::CloseSession(session);
}

TEST(TeamEditorWindow, ArenaSoundsAndTheGoalSound) {
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder media;
    Editor e("LEAGUE", 0, mediaFolders(media.path()));
    core::TeamRecord& t = e.team(3);
    core::TeamSoundsRecord& sounds = e.ctx->league.TeamSounds[3];
    ASSERT_EQ(e.w->SoundOptionList[0]->count(), 4);  // the no-sound line and three files
    ASSERT_EQ(e.w->WavFileList->count(), 2);         // the goal sound plays wave files only

    // Picks effect 6, the row that the sound boxes below then show and write to; box 9 writes slot
    // 9 of that row.
    e.w->onSoundEffectListClicked(6);
    e.w->SoundOptionList[9]->setCurrentIndex(e.w->SoundOptionList[9]->findText("song.mp3"));
    e.w->onSoundOptionListClicked(9);
    e.w->SoundOptionList[2]->setCurrentIndex(0);
    e.w->onSoundOptionListClicked(2);
    EXPECT_EQ(platform::TrimSpaces(sounds.sound(6, 9)), "song.mp3");
    EXPECT_EQ(sounds.sound(6, 2), std::string(50, '-'));
    e.w->onSoundEffectListClicked(0);
    e.w->onSoundEffectListClicked(6);
    EXPECT_EQ(e.w->SoundOptionList[9]->currentText().toStdString(), "song.mp3");

    // The No leaves the sounds alone after one question, hence a single message; the Yes resets
    // them and a further notice says so.
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::Yes};
    e.w->onDefaultArenaSoundsClicked();
    EXPECT_EQ(platform::TrimSpaces(sounds.sound(6, 9)), "song.mp3");
    EXPECT_EQ(dialogs.shown.size(), 1u);
    e.w->onDefaultArenaSoundsClicked();
    EXPECT_NE(platform::TrimSpaces(sounds.sound(6, 9)), "song.mp3");
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "Arena Sounds Reset!");

    e.w->WavFileList->setCurrentRow(-1);
    e.w->COACHText->setText(QString::fromUtf8("  Zo\xC3\xAB O'Brien, \"Jr\"  "));
    e.w->EmailText->setText("");
    e.w->onAssignWavClicked();
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "You must select a file!");
    // The names typed were kept all the same, trimmed, a blank one blank.
    EXPECT_EQ(platform::TrimSpaces(t.CoachName), "Zo\xEB O'Brien, \"Jr\"");
    EXPECT_EQ(platform::TrimSpaces(t.Email), "");
    e.w->WavFileList->setCurrentRow(
        e.w->WavFileList->row(e.w->WavFileList->findItems("horn.wav", Qt::MatchExactly)[0]));
    e.w->onAssignWavClicked();
    // The extension is dropped in the record and put back for the title: horn is stored, horn.wav
    // shown. Deleting is checked by the flag going to 0 and the title's None.
    EXPECT_EQ(t.GoalSoundFile, "horn");
    EXPECT_EQ(e.w->HomeGoalWavFrame->title().toStdString(), "Home Goal Wav(horn.wav)");
    e.w->onDeleteWavClicked();
    EXPECT_EQ(t.GoalSoundFlag, 0);
    EXPECT_EQ(e.w->HomeGoalWavFrame->title().toStdString(), "Home Goal Wav(None)");
}

TEST(TeamEditorWindow, SoundListsPlayTheClickedFile) {
    pelvane::test::TempFolder media;
    Editor e("LEAGUE", 0, mediaFolders(media.path()));
    pelvane::test::RecordingPlayer player;
    e.w->SoundPlayer = &player;
    e.w->onSoundListClicked(0);  // the no-sound line
    EXPECT_TRUE(player.played.empty());
    const int song = e.w->SoundList->row(e.w->SoundList->findItems("song.mp3", Qt::MatchExactly)[0]);
    e.w->onSoundListClicked(song);
    EXPECT_EQ(player.played, (std::vector<std::string>{"song.mp3"}));
    EXPECT_EQ(player.volume, 100);
    player.volume = 40;
    const int horn = e.w->WavFileList->row(e.w->WavFileList->findItems("horn.wav", Qt::MatchExactly)[0]);
    e.w->onWavFileListDoubleClicked(horn);
    EXPECT_EQ(player.played.back(), "horn.wav");
    EXPECT_EQ(player.volume, 40);  // the test play leaves the volume alone
    // The list still has its line for the file, so the handler has to look on disk before it
    // plays; the count stays at 2.
    std::filesystem::remove(media.path() / "horn.wav");
    e.w->onWavFileListDoubleClicked(horn);  // gone since the list was filled: nothing plays
    EXPECT_EQ(player.played.size(), 2u);
}

}  // namespace

namespace {

// Names outside plain ASCII and with markup characters are shown as written, and a team whose
// texts were not changed is written back byte for byte when the editor moves on (it once read
// Windows-1252 as UTF-8 and stored "Montr\xEF\xBF\xBD" "al").
TEST(TeamEditorWindow, NamesOutsideAsciiShowAsWrittenAndAnUnchangedTeamSavesByteIdentical) {
    using namespace pelvane::test::markup;
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    const auto fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 3, 4, options);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    // The literal is split after the escape because a hex escape takes in all hex digits that
    // follow: in one piece, the a of "al" would be read as part of it.
    ctx->league.Teams[1].CoachName =
        "Zo\xEB Montr\xE9"
        "al";
    ctx->league.Teams[1].Arena = "Caf\xE9 <Arena> & \"Rink\"";
    core::SaveTeams(fx.folder, ctx->league.Teams);
    const auto teamsFile = platform::findInFolder(fx.folder, "HKTEAMS");
    // Reads the file anew and cuts out record n, counted from 1: record 1 starts at byte 0, record
    // 3 at twice the record length.
    const auto recordOf = [&](std::size_t n) {
        std::ifstream in(teamsFile, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        return bytes.substr((n - 1) * core::TeamRecord::kLength, core::TeamRecord::kLength);
    };
    ctx->load.CurrentSide = 1;
    TeamEditorWindow w(ctx->load);
    w.TeamEditorScope = "LEAGUE";
    w.onActivated();
    // As read, the Windows-1252 city "\xC5ldervoss" sorts with its "A": first.
    ASSERT_EQ(w.TeamList->count(), 3);
    EXPECT_EQ(w.TeamList->item(0)->text().toStdString(), kCityUtf8);
    w.TeamList->setCurrentRow(0);
    ASSERT_EQ(ctx->load.CurrentTeam, 1);
    const std::string before = recordOf(1);
    EXPECT_EQ(w.CITYText->text().toStdString(), kCityUtf8);
    EXPECT_EQ(w.NICKNAMEText->text().toStdString(), kNickname);
    EXPECT_EQ(w.windowTitle().toStdString(), "Modify " + kCityUtf8);
    w.TeamList->setCurrentRow(2);
    // Without a real change of team no save would have run, and equal bytes would prove nothing.
    ASSERT_NE(ctx->load.CurrentTeam, 1);
    EXPECT_EQ(recordOf(1), before);
    // An edited name is stored in Windows-1252.
    w.TeamList->setCurrentRow(0);
    // Typed as UTF-8, stored one byte per character: C3 A8 becomes E8 and the euro sign, E2 82 AC,
    // becomes 80.
    w.ARENAText->setText(QString::fromUtf8("Ar\xC3\xA8ne \xE2\x82\xAC"));
    w.TeamList->setCurrentRow(2);
    core::League again;
    core::LoadLeague(again, fx.folder, pelvane::test::FixtureEraTable());
    EXPECT_EQ(platform::TrimSpaces(again.Teams[1].Arena), "Ar\xE8ne \x80");
}

TEST(TeamEditorWindow, FitsASmallScreenOnEveryPictureTab) {
    Editor e;
    e.team(3).City = "\xC5ldervoss N\xF8rd";
    e.team(3).Nickname = "<b>Zo\xEB & <i>";
    // A second activation refills the boxes and labels with the names just put in the record.
    e.w->onActivated();
    e.w->show();
    // Layout is settled by posted events, so they are processed before anything is measured;
    // otherwise old sizes could be checked.
    QCoreApplication::processEvents();
    pelvane::test::ExpectFitsSmallScreen(*e.w);
    // As large as it opens on a 1366 x 768 screen.
    e.w->resize(e.w->sizeHint().boundedTo(QSize(1366 * 98 / 100, 768 * 95 / 100)));
    QCoreApplication::processEvents();
    const QTabBar* bar = e.w->IceImageTab->tabBar();
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());  // no tab behind scroll arrows
    for (int tab = 0; tab < e.w->IceImageTab->count(); ++tab) {
        SCOPED_TRACE(tab);
        e.w->IceImageTab->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        pelvane::test::ExpectNoOverlappingControls(*e.w);
        pelvane::test::ExpectNoCutLabels(*e.w);
    }
}

}  // namespace

namespace {

// Each colour button, pressed as the user presses it, opens on its own field's colour, stores
// the chosen colour in that field and repaints its label: text over background for the home and
// road pairs, the text alone for the third colour. The team font goes on the button and all
// three labels.
TEST(TeamEditorWindow, EachColourButtonSetsItsOwnFieldAndLabelAndTheFontReachesEveryLabel) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Editor e;
    core::TeamRecord& t = e.team(3);
    t.HomeForeColor = platform::Rgb(1, 1, 1), t.HomeBackColor = platform::Rgb(2, 2, 2);
    t.RoadForeColor = platform::Rgb(3, 3, 3), t.RoadBackColor = platform::Rgb(4, 4, 4);
    t.ThirdColor = platform::Rgb(5, 5, 5);
    // Button names are paired with pointers to the record's fields, so one loop can read and check
    // t.*field for the button it presses.
    const std::pair<const char*, std::int32_t core::TeamRecord::*> buttons[] = {
        {"FOREGROUNDCommand", &core::TeamRecord::HomeForeColor},
        {"BACKGROUNDCommand2", &core::TeamRecord::HomeBackColor},
        {"RoadForegroundCommand", &core::TeamRecord::RoadForeColor},
        {"RoadBackgroundCommand", &core::TeamRecord::RoadBackColor},
        {"Command7", &core::TeamRecord::ThirdColor}};
    // Each button gets a red of its own, from 10 to 50 in hex, with green 20 and blue 30 fixed. A
    // colour that lands in the wrong field or label is then recognisable: the first is #102030,
    // the fifth #502030.
    std::int32_t shade = 0x10;
    for (const auto& [name, field] : buttons) {
        SCOPED_TRACE(name);
        auto* button = e.w->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr);
        const std::int32_t before = t.*field, chosen = platform::Rgb(shade, 0x20, 0x30);
        shade += 0x10;
        dialogs.colours = {chosen};
        // Cleared so that the list holds this click's starting colour and not those of the buttons
        // before.
        dialogs.colourStarts.clear();
        button->click();
        EXPECT_EQ(dialogs.colourStarts, std::vector<std::int32_t>{before});
        EXPECT_EQ(t.*field, chosen);
    }
    EXPECT_EQ(e.w->TeamLabel->styleSheet().toStdString(), "color: #102030; background-color: #202030;");
    EXPECT_EQ(e.w->RoadTeamLabel->styleSheet().toStdString(), "color: #302030; background-color: #402030;");
    EXPECT_EQ(e.w->ThirdLabel->styleSheet().toStdString(), "color: #502030;");

    dialogs.fonts = {QString("Courier New")};
    e.w->TeamFontCommand->click();
    for (QWidget* w : std::initializer_list<QWidget*>{e.w->TeamFontCommand, e.w->TeamLabel,
                                                      e.w->RoadTeamLabel, e.w->ThirdLabel})
        EXPECT_EQ(w->font().family().toStdString(), "Courier New") << w->objectName().toStdString();
}

}  // namespace

}  // namespace team_editor_window_test

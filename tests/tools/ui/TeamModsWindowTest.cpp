/*
 * Exercises the team mod window, the two media package dialogs that share its state, and the
 * function that sizes the window. Tests select teams and files in the lists, call the slots and
 * compare the labels, dialogs, mod files and team records. The mod folder lies in a temporary
 * folder and is held in the shared state, so a package made by one dialog is found by the other.
 * Questions without a scripted answer left are answered Yes, so many tests script a No first and
 * then repeat the command.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "core/league/DataFolders.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/NoDownloads.h"
#include "tests/support/QtTestApp.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tests/tools/folders/ZipFixture.h"
#include "tools/ui/MediaPackageDialogs.h"
#include "tools/ui/TeamModsWindow.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_mods_window_test {

namespace {

// Three teams on disk, with the session holding its own copy of the league. A test that changes a
// team through lg has to save it and assign the league to the session again before it opens a
// window, and has to reload lg to see what a window wrote.
struct TeamModsWindowTest : ::testing::Test {
    pelvane::test::QtTestAppMember app;
    pelvane::test::TeamToolLeague lg{3};
    core::Session session;
    // Outlives every window a test opens and carries the mod folder from one to the next.
    tools::ui::ModWindowState state;
    platform::qt::ScopedScriptedDialogs dialogs;
    // Counts the reports handed to the RouteReport hook.
    int routed = 0;
    std::filesystem::path mods;

    TeamModsWindowTest() {
        session.league = lg.ctx->league;
        session.program.Era = lg.ctx->era;
        session.program.Paths.DataRoot = lg.tmp.path();
        // Only the paths are set here, the media folders are not created. A picture therefore
        // counts as not available until a test writes it.
        const auto media = lg.tmp.path() / "Media";
        core::DataFolders& f = session.program.Folders;
        f.LogoFolder = media / "Logos";
        f.UniformsFolder = media / "Uniforms";
        f.PhotoFolder = media / "Photos";
        f.SoundsFolder = media / "Sounds";
        f.RinksFolder = media / "Rinks";
        mods = lg.tmp.path() / "Mods";
        std::filesystem::create_directories(mods);
        state.ModFolder = mods;
    }
    // Activates the window by hand, so its lists are filled without its being shown; a test that
    // asks for visible widgets calls show() itself. The hook refers to the fixture, which outlives
    // the window a test holds.
    std::unique_ptr<tools::ui::TeamModsWindow> open() {
        tools::ui::ModWindowHooks hooks;
        hooks.RouteReport = [this] { ++routed; };
        auto w = std::make_unique<tools::ui::TeamModsWindow>(session, hooks, state);
        w->onActivated();
        return w;
    }
    // Empty when nothing has been shown yet, since back() may not be called on an empty list.
    QString lastShown() const { return dialogs.shown.empty() ? QString() : dialogs.shown.back().text; }
};

// Without a Downloads folder, the Downloads button leaves the mod folder at the seasons folder.
TEST_F(TeamModsWindowTest, DownloadsButtonFallsBackToTheSeasonsFolder) {
    // Named, so that it lasts to the end of the test; an unnamed object would end with its own
    // statement, before the button is pressed.
    const pelvane::test::ScopedNoDownloads noDownloads(lg.tmp.path() / "home");
    const std::filesystem::path seasons = core::HockeyFolder(lg.tmp.path()) / "Seasons";
    // The folder has to exist for the comparison below, because equivalent reports an error when
    // neither path exists.
    std::filesystem::create_directories(seasons);
    auto w = open();
    int clicked = 0;
    // The button is found by its caption. The count makes the test fail if the caption changes,
    // instead of passing without a press.
    for (QPushButton* button : w->findChildren<QPushButton*>())
        if (button->text() == "Downloads Folder") {
            button->click();
            ++clicked;
        }
    ASSERT_EQ(clicked, 1);
    // Compares the folders themselves and not their spelling, so a slash at the end makes no
    // difference.
    EXPECT_TRUE(std::filesystem::equivalent(w->ModFolderLabel->text().toStdString(), seasons))
        << w->ModFolderLabel->text().toStdString();
}

// The mod folder is named once, by its label, not again by the folder list.
TEST_F(TeamModsWindowTest, TheModFolderIsNamedOnce) {
    auto w = open();
    // Needed because isVisible is false for every child of a window that has not been shown.
    w->show();
    int naming = 0;
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->isVisible() && label->text().toStdString() == mods.string()) ++naming;
    EXPECT_EQ(naming, 1);
}

TEST_F(TeamModsWindowTest, AssignButtonFollowsTheTeamSelection) {
    auto w = open();
    ASSERT_EQ(w->TeamList->count(), 3);
    EXPECT_EQ(w->ModFolderLabel->text().toStdString(), mods.string());
    w->TeamList->item(1)->setSelected(true);
    // A row's position is not the team's number; teamRows gives the team that belongs to each row.
    const std::string city = session.league.Teams[static_cast<std::size_t>(w->teamRows()[1])].City;
    EXPECT_EQ(w->AssignToTeamCommand->text().toStdString(), "Assign Mod To " + platform::AsciiUpper(city));
    EXPECT_TRUE(w->AssignToTeamCommand->font().bold());
    EXPECT_FALSE(w->AssignToTeamCommand->isEnabled()) << "no mod file listed";
    // The second team joins the first in the selection. With two selected the button has no single
    // target, so it falls back to the wording for no team.
    w->TeamList->item(2)->setSelected(true);
    EXPECT_EQ(w->AssignToTeamCommand->text(), "Assign Mod To Team - No Team Selected");
    EXPECT_FALSE(w->AssignToTeamCommand->font().bold());
}

TEST_F(TeamModsWindowTest, CreateShowAndAssignAMod) {
    auto w = open();
    w->onCreateModsClicked();
    EXPECT_EQ(lastShown(), "No Teams Selected!");
    w->TeamList->item(0)->setSelected(true);
    const int team = w->teamRows()[0];
    w->DescriptionText->setText("Retro");
    // This choice gives the mod the range 2000-2000, which appears in its file name.
    w->YearOption[0]->setChecked(true);
    w->onCreateModsClicked();
    ASSERT_EQ(w->ModFiles->count(), 1);
    const std::string file = w->ModFiles->item(0)->text().toStdString();
    // Only the end of the name is compared; what stands before the years depends on the team.
    EXPECT_NE(file.find("2000-2000 Retro.HKM"), std::string::npos);

    // Changing the current row is enough to show the mod, no click is needed.
    w->ModFiles->setCurrentRow(0);
    const core::TeamRecord& t = session.league.Teams[static_cast<std::size_t>(team)];
    std::string abbreviation = t.Abbreviation;
    // The label shows the abbreviation filled up with blanks to three characters, so "NC" would
    // read "NC ".
    abbreviation.resize(3, ' ');
    EXPECT_EQ(w->AbbreviationLabel->text().toStdString(), "Abbreviation: " + abbreviation);
    // No logo was written into the media folder, so the label says so and names the file it looked
    // for.
    EXPECT_EQ(w->ModImageNotAvailableLabel[0]->text().toStdString(), "Logo Not Available\n" + t.LogoFile);
    EXPECT_EQ(w->HomeColorLabel->text().toStdString(), t.City);

    // The mod, changed on disk, assigned back to the team after the question.
    tools::TeamModRecord mod = *tools::ReadTeamModFile(mods / file);
    // Renamed in the file alone, so the new nickname can reach the team only if the assignment
    // reads the mod from disk.
    mod.Nickname = "Renamed";
    std::string error;
    ASSERT_TRUE(tools::WriteTeamModFile(mods / file, mod, error));
    // The team is still selected and a mod is current, the two things the assign button needs.
    w->onTeamListReleased();
    ASSERT_TRUE(w->AssignToTeamCommand->isEnabled());
    // A jump to Downloads takes the assign button away until a team is chosen again.
    for (QPushButton* button : w->findChildren<QPushButton*>())
        if (button->text() == "Downloads Folder") button->click();
    EXPECT_FALSE(w->AssignToTeamCommand->isEnabled());
    // Going back to the mod folder is not enough: the mod has to be chosen and the team list
    // released again before the button returns.
    w->Picker->setFolder(mods);
    w->ModFiles->setCurrentRow(0);
    w->onTeamListReleased();
    ASSERT_TRUE(w->AssignToTeamCommand->isEnabled());
    dialogs.answers = {platform::qt::Answer::No};
    w->onAssignToTeamClicked();
    // The No leaves the team in the session as it was.
    EXPECT_NE(session.league.Teams[static_cast<std::size_t>(team)].Nickname, "Renamed");
    w->onAssignToTeamClicked();
    // The question is still the last dialog, so an assignment ends without a closing message.
    EXPECT_EQ(lastShown().toStdString(), "Assign " + file + " to:\n\n" + t.City + "?");
    // Reads the teams from disk again, which proves that the assignment was saved and not just
    // made in the session.
    lg.reload();
    EXPECT_EQ(lg.team(team).Nickname, "Renamed");
}

// The year range's boxes through Create: each year is the number its box begins with (0 when
// none), kept to 0..9999; the two are not compared, so every range writes its mod unasked.
TEST_F(TeamModsWindowTest, TheYearRangeIsClampedAndNeverRefused) {
    // Traced: "19x0" stops at the x and gives 19, "abcd" has no leading number and gives 0, "-3"
    // is raised to 0, and 1990 to 1989 stays reversed.
    const struct {
        const char *first, *last;
        int firstYear, lastYear;
    } cases[] = {
        {"1990", "1995", 1990, 1995}, {"-3", "2000", 0, 2000},      {"", "", 0, 0},
        {"19x0", "abcd", 19, 0},      {"1990", "1989", 1990, 1989},
    };
    auto w = open();
    w->TeamList->item(0)->setSelected(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "-" + c.last);
        // Emptied for every case, so the one file found afterwards is the one this case wrote.
        std::filesystem::remove_all(mods);
        std::filesystem::create_directories(mods);
        dialogs.shown.clear();
        w->FirstYearText->setText(c.first);
        w->LastYearText->setText(c.last);
        w->onCreateModsClicked();
        EXPECT_TRUE(dialogs.shown.empty());
        std::vector<std::filesystem::path> written;
        for (const auto& e : std::filesystem::directory_iterator(mods)) written.push_back(e.path());
        // Has to hold before the first entry is used below.
        ASSERT_EQ(written.size(), 1u);
        // The years are taken from the mod's contents and not from its file name.
        const auto mod = tools::ReadTeamModFile(written[0]);
        ASSERT_TRUE(mod);
        EXPECT_EQ(mod->FirstYear, c.firstYear);
        EXPECT_EQ(mod->LastYear, c.lastYear);
    }
}

// A team whose city is not plain ASCII: its mod is listed by the city as written and assigned
// back (the window once garbled the name and then reported its own mod as not a mod file).
TEST_F(TeamModsWindowTest, AModOfACityOutsideAsciiIsListedAsWrittenAndAssigned) {
    using namespace pelvane::test::markup;
    lg.team(1).City = kCity;
    // Saved first and copied into the session second, both before the window opens and lists the
    // cities.
    lg.saveTeams();
    session.league = lg.ctx->league;
    auto w = open();
    int row = 0;
    while (row < w->TeamList->count() && w->TeamList->item(row)->text().toStdString() != kCityUtf8) ++row;
    // The search ends at the count when no row shows the city; without this stop the next line
    // would use a row that does not exist.
    ASSERT_LT(row, w->TeamList->count());
    w->TeamList->item(row)->setSelected(true);
    w->DescriptionText->setText(QString::fromUtf8("Nord\xC3\xA9"));
    w->YearOption[0]->setChecked(true);
    w->onCreateModsClicked();
    ASSERT_EQ(w->ModFiles->count(), 1);
    const std::string shown = w->ModFiles->item(0)->text().toStdString();
    // The listed name begins with the city, compared byte by byte in UTF-8.
    EXPECT_EQ(shown.substr(0, kCityUtf8.size()), kCityUtf8);
    EXPECT_NE(shown.find("Nord\xC3\xA9.HKM"), std::string::npos) << shown;
    w->ModFiles->setCurrentRow(0);
    w->onModFilesClicked(0);
    EXPECT_EQ(w->HomeColorLabel->text().toStdString(), kCityUtf8);
    w->onTeamListReleased();
    dialogs.answers = {platform::qt::Answer::Yes};
    w->onAssignToTeamClicked();
    EXPECT_EQ(lastShown().toStdString(), "Assign " + shown + " to:\n\n" + kCityUtf8 + "?");
    // The question is the only dialog of the whole test: creating the mod was silent, and no
    // message calls it something other than a mod file.
    EXPECT_EQ(dialogs.shown.size(), 1u) << lastShown().toStdString();
}

TEST_F(TeamModsWindowTest, ImportAndDeleteRefusalsAndTheReport) {
    auto w = open();
    // Nothing has been created yet, so this refusal comes before the one about teams.
    w->onImportModsClicked();
    EXPECT_EQ(lastShown().toStdString(),
              "No HKM MOD files Available in " + platform::AsciiUpper(mods.string()) + "/!");
    w->TeamList->item(0)->setSelected(true);
    w->onCreateModsClicked();
    // With a mod now in the folder, the missing team selection becomes the next reason to refuse.
    w->TeamList->clearSelection();
    w->onImportModsClicked();
    EXPECT_EQ(lastShown(), "No Teams Selected!");
    w->TeamList->item(0)->setSelected(true);
    w->onImportModsClicked();
    // The two refused imports sent no report; only the one that ran did.
    EXPECT_EQ(routed, 1);

    w->onDeleteModClicked();
    EXPECT_EQ(lastShown(), "You must select a mod to delete!");
    // These refusals repeat their text as their title.
    EXPECT_EQ(dialogs.shown.back().title, "You must select a mod to delete!");
    // One No for the first call; the second finds the script empty and is answered Yes.
    dialogs.answers = {platform::qt::Answer::No};
    w->onDeleteAllModsClicked();
    EXPECT_EQ(w->ModFiles->count(), 1);
    w->onDeleteAllModsClicked();
    EXPECT_EQ(w->ModFiles->count(), 0);
    EXPECT_TRUE(tools::ListModFiles(mods).empty());
    // With the folder empty the command refuses at once and does not ask again.
    w->onDeleteAllModsClicked();
    EXPECT_EQ(lastShown(), "There are no HKM files in this folder!");
    EXPECT_EQ(dialogs.shown.back().title, "There are no HKM files in this folder!");
}

TEST_F(TeamModsWindowTest, PackageWindowsNameCreateAndListPackages) {
    // Each package window words its look-in buttons as what it does with the folder.
    const auto captions = [](const QWidget& w) {
        QStringList texts;
        for (const QPushButton* button : w.findChildren<QPushButton*>()) texts << button->text();
        return texts;
    };
    tools::ui::MediaPackageCreateDialog create(session, state);
    for (const char* caption : {"Save To Game Folder", "Save To League Folder", "Save To Downloads Folder",
                                "Save To Vossfield-Data/HockeyFolder"})
        EXPECT_TRUE(captions(create).contains(caption)) << caption;
    create.onActivated();
    EXPECT_EQ(create.IncludeCheck[4]->text(), "Hockey-VictorySongs.zip");
    create.DescriptionText->setText("Blue");
    // The description is set between the kind of media and the extension as soon as it is typed,
    // before anything is created.
    EXPECT_EQ(create.IncludeCheck[0]->text(), "Hockey-Logos-Blue.zip");
    EXPECT_EQ(create.IncludeCheck[4]->text(), "Hockey-GoalSounds-Blue.zip");
    // Teams are asked for before zip files: the first refusal is about teams although no zip is
    // ticked either.
    create.onCreateZipsClicked();
    EXPECT_EQ(lastShown(), "Please select one or more teams!");
    create.TeamList->item(0)->setSelected(true);
    create.onCreateZipsClicked();
    EXPECT_EQ(lastShown(), "Please select zip files to create!");

    const int team = create.teamRows()[0];
    std::filesystem::create_directories(session.program.Folders.LogoFolder);
    const std::string logo = session.league.Teams[static_cast<std::size_t>(team)].LogoFile;
    // Written under the name in the team's record, where the package looks for it. The temporary
    // stream closes the file at the end of the statement.
    std::ofstream(session.program.Folders.LogoFolder / logo, std::ios::binary) << "a logo picture";
    create.IncludeCheck[0]->setChecked(true);
    create.onCreateZipsClicked();
    EXPECT_TRUE(lastShown().startsWith("Zip Files Created: 1\n\nTeams Included: 1"))
        << lastShown().toStdString();
    // The package goes to the folder in the shared state, which is where the install dialog then
    // looks.
    EXPECT_TRUE(std::filesystem::exists(mods / "Hockey-Logos-Blue.zip"));

    tools::ui::MediaPackageInstallDialog install(session, state);
    for (const char* caption : {"Look In Game Folder", "Look In League Folder", "Look In Downloads Folder",
                                "Look In Vossfield-Data/Hockey Folder"})
        EXPECT_TRUE(captions(install).contains(caption)) << caption;
    // The list is filled when the dialog is built and holds just the package made above.
    ASSERT_EQ(install.ZipFileList->count(), 1);
    install.onInstallZipsClicked();
    EXPECT_EQ(lastShown(), "You must select at least one file to install!");
    install.ZipFileList->item(0)->setSelected(true);
    dialogs.answers = {platform::qt::Answer::Yes};
    install.onInstallZipsClicked();
    EXPECT_EQ(lastShown(), "Zips Installed!");

    // A package's files that are not of its kind stay out of the media folder, and the message
    // names them.
    pelvane::test::MakeZip(mods / "Hockey-Logos-Odd.zip",
                           {{"Odd1.jpg", "a logo"}, {"run.sh", "#!/bin/sh"}, {"League/HKPLAYER", "players"}});
    // The odd package was added after the dialog had been built, so the list has to be read again.
    install.BuildZipFileList();
    const auto odd = install.ZipFileList->findItems("Hockey-Logos-Odd.zip", Qt::MatchExactly);
    ASSERT_EQ(odd.size(), 1);
    // Without this the first package could still be selected and be installed along with the odd
    // one.
    install.ZipFileList->clearSelection();
    odd[0]->setSelected(true);
    install.onInstallZipsClicked();
    // HKPLAYER is named without the folder League it has in the package.
    EXPECT_EQ(lastShown(),
              "Zips Installed!\nLeft out of Hockey-Logos-Odd.zip, as no pictures: run.sh, HKPLAYER.");
    const std::filesystem::path& logos = session.program.Folders.LogoFolder;
    EXPECT_TRUE(std::filesystem::exists(logos / "Odd1.jpg"));
    EXPECT_FALSE(std::filesystem::exists(logos / "run.sh"));
    // Looked for directly among the logos, since the installed picture lands there as well.
    EXPECT_FALSE(std::filesystem::exists(logos / "HKPLAYER"));
}

}  // namespace

namespace {

// Makes a file of exactly n bytes and the folders above it. The size is what counts: a picture
// under 10 bytes is treated as missing, so 20 passes and 9 does not.
void writeBytes(const std::filesystem::path& file, std::size_t n) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(n, 'x');
}

}  // namespace

// A clicked mod shows each picture looked up in its own folder, the also-known-as names joined by
// single blanks, and a font the screen cannot use as "Arial"; the last selected team is the
// current one.
TEST_F(TeamModsWindowTest, TheModDisplayLooksUpEachPictureInItsOwnFolder) {
    tools::TeamModRecord mod;
    // The record takes the name in code page 1252, while the label is compared in UTF-8. The tag
    // in it shows whether a label would treat the name as markup.
    mod.CityName = platform::utf8ToCp1252("<i>Nordé & Co");
    mod.Abbreviation = "NC";
    // One plain entry, one with a leading blank and one empty: together they must read "AB C",
    // with no double blank and none at the end.
    mod.AkaAbbreviations = {"AB", " C", ""};
    mod.TeamFont = "No Such Font Pelvane";
    mod.LogoFile = "logo.jpg";
    mod.CoachPhotoFile = "coach.jpg";
    mod.HomeUniformFile = "home.jpg";
    mod.RoadUniformFile = "road.jpg";
    const core::DataFolders& f = session.program.Folders;
    writeBytes(f.LogoFolder / "logo.jpg", 20);
    writeBytes(f.PhotoFolder / "coach.jpg", 20);
    writeBytes(f.LogoFolder / "home.jpg", 20);     // a uniform is looked for among the uniforms only
    writeBytes(f.UniformsFolder / "road.jpg", 9);  // under 10 bytes: missing
    std::string error;
    ASSERT_TRUE(tools::WriteTeamModFile(mods / "Shown.HKM", mod, error)) << error;
    auto w = open();
    ASSERT_EQ(w->ModFiles->count(), 1);
    w->ModFiles->setCurrentRow(0);
    // The four labels in order: logo, coach photo, home uniform and road uniform.
    const std::vector<std::string> texts = {w->ModImageNotAvailableLabel[0]->text().toStdString(),
                                            w->ModImageNotAvailableLabel[1]->text().toStdString(),
                                            w->ModImageNotAvailableLabel[2]->text().toStdString(),
                                            w->ModImageNotAvailableLabel[3]->text().toStdString()};
    // The logo and the coach photo were found, so their captions carry no note. The home uniform
    // exists only among the logos and the road uniform is too small, so both are marked NA.
    EXPECT_EQ(texts, (std::vector<std::string>{"Logo\nlogo.jpg", "Coach Photo\ncoach.jpg",
                                               "Home Uniform NA\nhome.jpg", "Road Uniform NA\nroad.jpg"}));
    EXPECT_EQ(w->AbbreviationLabel->text(), "Abbreviation: NC ");
    EXPECT_EQ(w->AKALabel->text(), "AKA: AB C");
    EXPECT_EQ(w->HomeColorLabel->text(), QString::fromUtf8("<i>Nordé & Co"));
    // A QLabel left to detect the format itself could take the <i> for rich text and hide it.
    EXPECT_EQ(w->HomeColorLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->FontAvailable, 0);
    // The replacement goes into the window's copy of the mod as well as the label. The blanks that
    // fill up the field are trimmed before comparing.
    EXPECT_EQ(platform::TrimSpaces(w->CurrentMod.TeamFont), "Arial");
    EXPECT_NE(w->HomeColorLabel->styleSheet().indexOf("\"Arial\""), -1)
        << w->HomeColorLabel->styleSheet().toStdString();

    w->TeamList->item(0)->setSelected(true);
    w->TeamList->item(2)->setSelected(true);
    // Two teams are selected and the later one counts as current, but assigning stays off because
    // it needs a single team.
    EXPECT_EQ(w->CurrentTeam, w->teamRows()[2]);
    EXPECT_FALSE(w->AssignToTeamCommand->isEnabled());

    // Another folder blanks the display: black and white samples that keep the caption and font.
    w->UpdateModFolder();
    // The caption is still the city of the mod shown before, only the colours are reset.
    EXPECT_EQ(w->HomeColorLabel->text(), QString::fromUtf8("<i>Nordé & Co"));
    EXPECT_EQ(w->HomeColorLabel->styleSheet(),
              "color: #ffffff; background-color: #000000;font-family: \"Arial\";");
    EXPECT_EQ(w->RoadColorLabel->styleSheet(),
              "color: #000000; background-color: #ffffff;font-family: \"Arial\";");
    EXPECT_NE(w->ThirdColorLabel->styleSheet().indexOf("\"Arial\""), -1);
    // The captions stay and their values go, so nothing of the earlier mod is left beside them.
    EXPECT_EQ(w->AbbreviationLabel->text(), "Abbreviation:");
    EXPECT_EQ(w->AKALabel->text(), "AKA:");
    for (const QLabel* l : w->ModImageNotAvailableLabel) EXPECT_TRUE(l->text().isEmpty());
}

// Deleting one mod and all of them ask first, each with its own words.
TEST_F(TeamModsWindowTest, DeletingAModAsksByItsFileName) {
    auto w = open();
    w->TeamList->item(0)->setSelected(true);
    w->YearOption[0]->setChecked(true);
    w->onCreateModsClicked();
    ASSERT_EQ(w->ModFiles->count(), 1);
    // Kept before the question, because the expected text is built from it.
    const QString file = w->ModFiles->item(0)->text();
    w->ModFiles->setCurrentRow(0);
    dialogs.answers = {platform::qt::Answer::No};
    w->onDeleteModClicked();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, "Delete " + file);
    EXPECT_EQ(dialogs.shown.back().title, "Delete Mod?");
    // The No leaves the mod in the list.
    EXPECT_EQ(w->ModFiles->count(), 1);
    dialogs.answers = {platform::qt::Answer::No};
    w->onDeleteAllModsClicked();
    // Names the folder with a slash at the end, although the path itself has none.
    EXPECT_EQ(dialogs.shown.back().text.toStdString(), "Delete all HKM MOD files in " + mods.string() + "/?");
    EXPECT_EQ(dialogs.shown.back().title, dialogs.shown.back().text);
    EXPECT_EQ(dialogs.shown.back().icon, platform::qt::Icon::Critical);
    EXPECT_EQ(w->ModFiles->count(), 1);
    w->ModFiles->setCurrentRow(0);
    w->onDeleteModClicked();  // Yes
    EXPECT_EQ(w->ModFiles->count(), 0);
    EXPECT_TRUE(tools::ListModFiles(mods).empty());
}

namespace {

// The mod window fills most of the screen's height in its designed proportions, and keeps its
// designed size where that would run past the screen.
TEST(ModWindowSize, FollowsTheScreenHeightAndFallsBackToTheDesignedSize) {
    // The designed proportions are 1180 to 700. On a screen 768 high, 90% gives 691, and 691 x
    // 1180 / 700 is 1165 wide. For 1080 the height is 972 and the width 1638.5, rounded up to
    // 1639. On the widest screen 80% gives 864 by 1456.
    const QSize designed(1180, 700);
    const struct {
        QRect area;
        QSize expected;
    } cases[] = {
        {QRect(0, 0, 1366, 768), QSize(1165, 691)},   // 90% of the height
        {QRect(0, 0, 1920, 1080), QSize(1639, 972)},  //
        {QRect(0, 0, 2268, 1080), QSize(1639, 972)},  // exactly 2.1 times as wide: still 90%
        {QRect(0, 0, 2560, 1080), QSize(1456, 864)},  // wider: 80%
        {QRect(0, 0, 800, 600), QSize(800, 600)},     // too narrow: the designed size, kept inside
        {QRect(0, 0, 1280, 1024), QSize(1180, 700)},  // 922 high would be 1554 wide
    };
    // Works on plain sizes and rectangles, so it needs neither a window nor the fixture. The
    // screen is added to the message because the cases share one assertion.
    for (const auto& c : cases)
        EXPECT_EQ(tools::ui::ModWindowSize(designed, c.area), c.expected)
            << c.area.width() << "x" << c.area.height();
}

}  // namespace

}  // namespace team_mods_window_test

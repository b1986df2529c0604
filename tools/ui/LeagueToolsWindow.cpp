/*
 * Builds a dialog of league maintenance tools in four framed groups and turns its check boxes into
 * calls to the tools that change the league. A tool button's handler asks for confirmation, copies
 * the boxes into a choices structure where the tool takes one, runs the tool on the shared session
 * and reports failures in a message box. The handler then ends in finished(), which reloads the
 * league through a hook and hides the window. The window is hidden rather than destroyed, so box
 * states last between showings, and onActivated() must run at a showing to clear the boxes it
 * lists and bring the playoff button up to date.
 */
#include "tools/ui/LeagueToolsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "core/league/DataFolders.h"
#include "core/records/HistoryFiles.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "season/ui/SeasonWindowHooks.h"
#include "tools/season/LeagueTools.h"
#include "tools/season/NewSeasonReset.h"
#include "tools/season/ReleaseAllPlayers.h"

namespace tools::ui {

namespace {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;
using season::ui::fromQ;

// First entry of YearList and the base for turning a list index back into a year, so the filling
// loop and onSetupToolsClicked() must both use it.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2050;

// Puts a yes/no question and reports true for Yes alone, so a handler that returns on false has
// changed nothing yet. The photo tool does not use it because its question is built at run time.
bool asked(QWidget* parent, const char* text, Icon icon) {
    return dialogs().question(parent, text, text, icon) == Answer::Yes;
}

}  // namespace

LeagueToolsWindow::LeagueToolsWindow(core::Session& session, LeagueToolsHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKLEAGUETOOLS");
    setWindowTitle("Pelvane Hockey League Tools");
    auto* grid = new QGridLayout(this);
    // Boxes are created as children of the dialog. Adding one to a group's layout moves it under
    // that group box, so Qt's parent chain deletes it with the window.
    auto check = [this](const char* caption) { return new QCheckBox(caption, this); };

    auto* teamFrame = new QGroupBox("Team Setup Tools", this);
    auto* team = new QGridLayout(teamFrame);
    PlayerYearResetCheck = check("Player Year");
    ClearPlayerPreviousTeamAbbreviationsCheck = check("Clear Player Previous Team Abbreviations");
    SetTeamTypeCheck = check("Team Type");
    TeamTypeList = new QComboBox(this);
    // The order matters: the list index itself is handed on as the team type, so Pro is 0, Draft 1
    // and College 2. Reordering or inserting entries changes what gets stored.
    TeamTypeList->addItems({"Pro", "Draft", "College"});
    SetTeamYearCheck = check("Team Year");
    YearList = new QComboBox(this);
    // Index i stands for the year 1900 + i, both ends included, which gives 151 entries from 1900
    // to 2050.
    for (int y = kFirstYear; y <= kLastYear; ++y) YearList->addItem(QString::number(y));
    AssignTeamNameCheck = check("Assign Team Logo As 'TeamName1.jpg'");
    AssignTeamCourtGraphicCheck = check("Assign Team Rink Graphic As 'TeamName.jpg'");
    // The box is on the form and cleared like the others, but nothing says yet which fields a salary reset
    // would set, so running the tools with it checked changes no player.
    ResetSalariesCheck = check("Reset Player Salaries");
    SetupToolsCommand = new QPushButton("Execute Team Setup Tools", this);
    team->addWidget(ClearPlayerPreviousTeamAbbreviationsCheck, 0, 0, 1, 2);
    team->addWidget(SetTeamTypeCheck, 1, 0);
    team->addWidget(TeamTypeList, 1, 1);
    team->addWidget(SetTeamYearCheck, 2, 0);
    team->addWidget(YearList, 2, 1);
    team->addWidget(PlayerYearResetCheck, 3, 0);
    team->addWidget(AssignTeamNameCheck, 4, 0, 1, 2);
    team->addWidget(AssignTeamCourtGraphicCheck, 5, 0, 1, 2);
    team->addWidget(ResetSalariesCheck, 6, 0, 1, 2);
    team->addWidget(SetupToolsCommand, 7, 0, 1, 2);

    auto* photoFrame = new QGroupBox("Player Photo Tools", this);
    auto* photo = new QGridLayout(photoFrame);
    FirstLastCheck = check("Default Photo Names - First_Last");
    LastFirstCheck = check("Default Photo Names - Last_First");
    ComaFirstLastCheck = check("Default Photo Names - First,Last");
    ComaLastFirstCheck = check("Default Photo Names - Last,First");
    PlayerYearPrefixCheck = check("Player Year Prefix (Year-Name)");
    PlayerYearSuffixCheck = check("Player Year Suffix (Name-Year)");
    CustomSuffixText = new QLineEdit(this);
    PhotoTypeList = new QComboBox(this);
    PhotoTypeList->addItems({"jpg", "bmp"});
    defaultPhotoNamesButton = new QPushButton("Default Photo Names", this);
    photoNamesNoteLabel = new QLabel("Note: Photo Names May Not Exceed 25 Characters.", this);
    // Running grid row. The six boxes take rows 0 to 5; a label then uses row without advancing
    // it, so the field beside it lands on the same row: suffix on 6, file type on 7, button on 8
    // and note on 9.
    int row = 0;
    for (QCheckBox* box : {FirstLastCheck, LastFirstCheck, ComaFirstLastCheck, ComaLastFirstCheck,
                           PlayerYearPrefixCheck, PlayerYearSuffixCheck})
        photo->addWidget(box, row++, 0, 1, 2);
    photo->addWidget(new QLabel("Custom Suffix", this), row, 0);
    photo->addWidget(CustomSuffixText, row++, 1);
    photo->addWidget(new QLabel("Photo File Type", this), row, 0);
    photo->addWidget(PhotoTypeList, row++, 1);
    photo->addWidget(defaultPhotoNamesButton, row++, 0, 1, 2);
    photo->addWidget(photoNamesNoteLabel, row, 0, 1, 2);

    auto* resetFrame = new QGroupBox("Reset Statistics", this);
    auto* reset = new QGridLayout(resetFrame);
    EncyclopediaCheck = check("Add Data To Encyclopedia");
    ZEROCheck = check("Set Statistics To Zero");
    RECORDCheck = check("Reset LEAGUE Records");
    AllTimeRecordCheck = check("Reset ALL-TIME Records");
    InjuryCheck = check("Reset Injuries");
    SetAllActiveCheck = check("Set All Players Active");
    RESETCommand = new QPushButton("Begin Reset", this);
    // Empty until a reset runs; progress() writes the messages of BeginReset into it.
    progressLabel = new QLabel(this);
    DeletePlayoffFolderCommand = new QPushButton("Delete Playoff Folder For This League", this);
    row = 0;
    for (QCheckBox* box :
         {EncyclopediaCheck, ZEROCheck, RECORDCheck, AllTimeRecordCheck, InjuryCheck, SetAllActiveCheck})
        reset->addWidget(box, row++, 0);
    reset->addWidget(RESETCommand, row++, 0);
    reset->addWidget(progressLabel, row++, 0);
    reset->addWidget(DeletePlayoffFolderCommand, row, 0);

    auto* draftFrame = new QGroupBox("Draft Tools", this);
    auto* draft = new QGridLayout(draftFrame);
    ReleaseInactivePlayersCheck = check("Release INACTIVE Players");
    ReleaseALLPlayersCheck = check("Release ALL Players");
    DeleteALLTeamsCheck = check("Delete All Teams");
    executeDraftToolsButton = new QPushButton("Execute Draft Tools", this);
    draft->addWidget(ReleaseInactivePlayersCheck, 0, 0);
    draft->addWidget(ReleaseALLPlayersCheck, 1, 0);
    draft->addWidget(DeleteALLTeamsCheck, 2, 0);
    draft->addWidget(executeDraftToolsButton, 3, 0);

    EXITCommand = new QPushButton("Cancel", this);
    grid->addWidget(teamFrame, 0, 0);
    grid->addWidget(photoFrame, 0, 1);
    grid->addWidget(resetFrame, 1, 0);
    grid->addWidget(draftFrame, 1, 1);
    grid->addWidget(EXITCommand, 2, 1, Qt::AlignRight);

    // No type or year chosen until the user picks one.
    TeamTypeList->setCurrentIndex(-1);
    YearList->setCurrentIndex(-1);
    // Unlike the two lists above, the photo type starts on a real entry, jpg, so the photo tool
    // needs no check for a missing file type.
    PhotoTypeList->setCurrentIndex(0);

    connect(SetupToolsCommand, &QPushButton::clicked, this, [this] { onSetupToolsClicked(); });
    connect(defaultPhotoNamesButton, &QPushButton::clicked, this, [this] { onDefaultPhotoNamesClicked(); });
    connect(RESETCommand, &QPushButton::clicked, this, [this] { onResetClicked(); });
    connect(executeDraftToolsButton, &QPushButton::clicked, this, [this] { onExecuteDraftToolsClicked(); });
    connect(DeletePlayoffFolderCommand, &QPushButton::clicked, this,
            [this] { onDeletePlayoffFolderClicked(); });
    connect(EXITCommand, &QPushButton::clicked, this, [this] { onExitClicked(); });
    // clicked is sent for user clicks and not for setChecked(), so clearing the other format boxes
    // does not call the handler again.
    for (QCheckBox* box : {FirstLastCheck, LastFirstCheck, ComaFirstLastCheck, ComaLastFirstCheck})
        connect(box, &QCheckBox::clicked, this, [this, box] { photoFormatClicked(box); });
    // A year before the name and one after it exclude each other; a custom suffix excludes both.
    connect(PlayerYearPrefixCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            PlayerYearSuffixCheck->setChecked(false);
            CustomSuffixText->clear();
        }
        // Must come last. Unchecking the suffix box or clearing the text above fires their own
        // handlers, which can enable the year boxes again; this line then sets the final state.
        // Unchecking the prefix frees the suffix box.
        PlayerYearSuffixCheck->setEnabled(!on);
    });
    connect(PlayerYearSuffixCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            PlayerYearPrefixCheck->setChecked(false);
            CustomSuffixText->clear();
        }
        // Mirror of the prefix handler, with the same need to come after the changes above.
        PlayerYearPrefixCheck->setEnabled(!on);
    });
    connect(CustomSuffixText, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) {
            PlayerYearPrefixCheck->setChecked(false);
            PlayerYearSuffixCheck->setChecked(false);
        }
        // Set after the unchecking, because an unchecked year box enables its partner through its
        // toggled handler. With text such as "A" both boxes end up off and disabled; with the text
        // emptied both can be used again.
        PlayerYearPrefixCheck->setEnabled(text.isEmpty());
        PlayerYearSuffixCheck->setEnabled(text.isEmpty());
    });
}

void LeagueToolsWindow::onActivated() {
    const core::RulesRecord& rules = session_.league.Rules.LeagueRules;
    // The playoff folder can be deleted only from a league that is not itself flagged as a playoff
    // league and whose rules record that a playoff module exists. The state is read here, so a
    // later change to the rules shows at the next activation.
    DeletePlayoffFolderCommand->setEnabled(rules.PlayoffLeagueFlag == 0 && rules.PlayoffModuleExists == 1);
    progressLabel->clear();
    // Emptying a filled suffix also enables the two year boxes, through the textChanged handler.
    CustomSuffixText->clear();
    // Boxes outside this list, such as EncyclopediaCheck and the photo formats, keep the state
    // they had when the window was hidden.
    for (QCheckBox* box :
         {ResetSalariesCheck, ClearPlayerPreviousTeamAbbreviationsCheck, SetAllActiveCheck, RECORDCheck,
          ReleaseALLPlayersCheck, DeleteALLTeamsCheck, ZEROCheck, InjuryCheck, AllTimeRecordCheck})
        box->setChecked(false);
}

// Makes the four format boxes act like radio buttons, except that clicking the checked box turns
// it off and leaves no format chosen. The photo tool therefore still counts the choices itself.
void LeagueToolsWindow::photoFormatClicked(QCheckBox* box) {
    for (QCheckBox* other : {FirstLastCheck, LastFirstCheck, ComaFirstLastCheck, ComaLastFirstCheck})
        if (other != box) other->setChecked(false);
}

void LeagueToolsWindow::progress(const std::string& text) {
    progressLabel->setText(season::ui::q(text));
    // setText() only schedules a redraw, and the reset runs inside a click handler without
    // returning to the event loop. Painting at once makes the message visible while the work goes
    // on.
    progressLabel->repaint();
}

// The hook is optional: when it is empty nothing is reloaded and the caller goes on.
void LeagueToolsWindow::reload() {
    if (hooks_.ReloadLeague) hooks_.ReloadLeague();
}

// Common end of the tool handlers, reached after a reported failure as well as after success.
// Handlers that return early, on a refused question or a missing choice, skip it and leave the
// window open with its boxes as they were.
void LeagueToolsWindow::finished() {
    reload();
    hide();
}

void LeagueToolsWindow::onSetupToolsClicked() {
    // A player year needs a chosen year: without one every rostered player would be given 1899.
    if (PlayerYearResetCheck->isChecked() && YearList->currentIndex() < 0) {
        dialogs().message(this, "You must select a year for the players!");
        return;
    }
    if (!asked(this, "Execute Team Setup Tools?", Icon::Critical)) return;
    TeamSetupChoices choices;
    choices.ClearPreviousTeamAbbreviations = ClearPlayerPreviousTeamAbbreviationsCheck->isChecked();
    // An unchecked box leaves its field at the default of TeamSetupChoices; the fields for the two
    // years work the same way.
    if (SetTeamTypeCheck->isChecked()) choices.TeamType = TeamTypeList->currentIndex();
    // Turns the list index back into a year: index 121 gives 1900 + 121 = 2021. With no entry
    // chosen the result is 0, which the check at the top keeps from reaching PlayerYear.
    const int year = YearList->currentIndex() >= 0 ? kFirstYear + YearList->currentIndex() : 0;
    if (SetTeamYearCheck->isChecked()) choices.TeamYear = year;
    if (PlayerYearResetCheck->isChecked()) choices.PlayerYear = year;
    choices.AssignLogo = AssignTeamNameCheck->isChecked();
    choices.AssignRink = AssignTeamCourtGraphicCheck->isChecked();
    try {
        // Declared inside the try block, so it is destroyed before the catch block opens its
        // message box.
        platform::qt::WaitCursor wait;
        ExecuteTeamSetupTools(session_.league, session_.program.Era, session_.dice, choices);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Execute Team Setup Tools",
                          Icon::Warning);
    }
    finished();
}

// Requires exactly one format, shows the user an example name built from the same choices that the
// tool will receive, and renames nothing until the answer is Yes.
void LeagueToolsWindow::onDefaultPhotoNamesClicked() {
    const std::array<std::pair<QCheckBox*, PhotoFormat>, 4> formats = {
        std::pair{FirstLastCheck, PhotoFormat::FirstLast}, std::pair{LastFirstCheck, PhotoFormat::LastFirst},
        std::pair{ComaFirstLastCheck, PhotoFormat::CommaFirstLast},
        std::pair{ComaLastFirstCheck, PhotoFormat::CommaLastFirst}};
    PhotoNameChoices choices;
    int chosen = 0;
    for (const auto& [box, format] : formats)
        if (box->isChecked()) {
            ++chosen;
            // With several boxes checked the last one would win, but the count below refuses that
            // case, so Format is used only when it is unambiguous.
            choices.Format = format;
        }
    if (chosen == 0) {
        dialogs().message(this, "You must select a photo format!");
        return;
    }
    if (chosen > 1) {
        dialogs().message(this, "You may select only one photo format!");
        return;
    }
    choices.FileType = fromQ(PhotoTypeList->currentText());
    choices.YearPrefix = PlayerYearPrefixCheck->isChecked();
    choices.YearSuffix = PlayerYearSuffixCheck->isChecked();
    choices.CustomSuffix = fromQ(CustomSuffixText->text());
    const QString question =
        season::ui::q("Assign photo names in the format: " + PhotoNameExample(choices) + "?");
    if (dialogs().question(this, question, question, Icon::None) != Answer::Yes) return;
    try {
        AssignDefaultPhotoNames(session_.league.LeagueFolder, choices);
        dialogs().message(this, "Player Photos Have Been Reset!");
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Default Photo Names",
                          Icon::Warning);
    }
    finished();
}

// Collects the choices and file places, then leaves the work to BeginReset, which reports failure
// as text; an empty string means success.
void LeagueToolsWindow::onResetClicked() {
    if (!asked(this, kResetQuestion, Icon::Critical)) return;
    ResetChoices choices;
    choices.AddToEncyclopedia = EncyclopediaCheck->isChecked();
    choices.ZeroStatistics = ZEROCheck->isChecked();
    choices.ResetLeagueRecords = RECORDCheck->isChecked();
    choices.ResetAllTimeRecords = AllTimeRecordCheck->isChecked();
    choices.ResetInjuries = InjuryCheck->isChecked();
    choices.SetAllActive = SetAllActiveCheck->isChecked();
    ResetPlaces places;
    const std::filesystem::path hockey = core::HockeyFolder(session_.program.Paths.DataRoot);
    places.AllTimeRecordsFolder = hockey;
    // The encyclopedia slot is resolved before any work starts. If none can be found the handler
    // returns with the statistics untouched and the window still open, so the user can clear the
    // box or choose a slot first.
    if (choices.AddToEncyclopedia) {
        const core::SetupRecord& setup = session_.program.Settings.SetupData;
        const auto slot = core::historySlotFiles(hockey, setup.EncyclopediaSlot, setup.EncyclopediaNames);
        if (!slot) {
            dialogs().message(this, "No encyclopedia is chosen: the season cannot be added to it.",
                              "Begin Reset", Icon::Warning);
            return;
        }
        places.EncyclopediaPlayerFile = slot->PlayerFile;
    }
    std::string problem;
    {
        platform::qt::WaitCursor wait;
        problem = BeginReset(session_.league, session_.program.Era, session_.dice, choices, places,
                             [this](const std::string& t) { progress(t); });
    }
    // A reset that went through ends silently: the window closing says it is done.
    if (!problem.empty())
        dialogs().message(this, platform::qt::fromProgramText(problem), "Begin Reset", Icon::Warning);
    finished();
}

// Runs the checked draft tools in a fixed order: release all players, release inactive ones,
// delete all teams. A problem in one step stops the later ones, so teams are not deleted after a
// failed release.
void LeagueToolsWindow::onExecuteDraftToolsClicked() {
    if (!asked(this, "Execute Draft Tools?", Icon::Critical)) return;
    const std::filesystem::path& folder = session_.league.LeagueFolder;
    std::string problem;
    {
        platform::qt::WaitCursor wait;
        try {
            if (ReleaseALLPlayersCheck->isChecked())
                ReleaseAllPlayers(session_.league, session_.program.Era, session_.dice, problem);
            if (problem.empty() && ReleaseInactivePlayersCheck->isChecked())
                ReleaseInactivePlayers(session_.league, session_.program.Era, session_.dice);
            if (problem.empty() && DeleteALLTeamsCheck->isChecked()) {
                DeleteAllTeams(folder, session_.league.Rules.ScheduleFileText);
                // DeleteAllTeams is given the folder and the schedule file name, not the league
                // object, so the games held in memory are emptied here. If it throws, this line is
                // skipped and the list stays.
                session_.league.ScheduleGames.clear();
            }
        } catch (const std::exception& e) {
            // Exceptions join the text that ReleaseAllPlayers may set, so a single message after
            // the block covers both kinds of failure.
            problem = e.what();
        }
    }
    if (!problem.empty())
        dialogs().message(this, platform::qt::fromProgramText(problem), "Execute Draft Tools", Icon::Warning);
    else
        dialogs().message(this, "Draft Tools Complete!");
    finished();
}

void LeagueToolsWindow::onDeletePlayoffFolderClicked() {
    if (!asked(this, "Delete League Playoff Folder?", Icon::None)) return;
    std::string problem;
    // False means the folder was not deleted and problem holds the reason to show. The window
    // closes either way, and the button's state is worked out again at the next activation.
    if (!DeletePlayoffFolder(session_.league.LeagueFolder, session_.league.Rules.LeagueRules, problem))
        dialogs().message(this, platform::qt::fromProgramText(problem), "Delete Playoff Folder",
                          Icon::Warning);
    finished();
}

// Leaves without running a tool or reloading the league. It clears boxes that onActivated() leaves
// alone, such as SetTeamTypeCheck and the year prefix and suffix; unchecking one of those two also
// enables the other.
void LeagueToolsWindow::onExitClicked() {
    for (QCheckBox* box : {ComaLastFirstCheck, ComaFirstLastCheck, PlayerYearPrefixCheck,
                           PlayerYearSuffixCheck, SetTeamTypeCheck, SetTeamYearCheck, AssignTeamNameCheck,
                           AssignTeamCourtGraphicCheck, ResetSalariesCheck})
        box->setChecked(false);
    hide();
}

}  // namespace tools::ui

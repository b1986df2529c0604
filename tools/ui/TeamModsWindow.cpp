/*
 * Runs the dialog that lists team mod files in a chosen folder and creates, imports, shows,
 * assigns or deletes them for teams of the active league. A folder change passes through
 * UpdateModFolder, which stores the path in the shared state and rereads the files; the file
 * actions then work from that stored path, not from the picker. Selecting a file loads it into
 * CurrentMod and DisplayMod paints it, while selecting teams sets CurrentTeam through rows_, the
 * map from list row to team number. The handlers check the selection, ask or warn through the
 * dialogs, call the mod functions, then refresh the lists or call the hooks. Both lists are
 * rebuilt with their signals blocked, so a half-filled list does not trigger a handler.
 */
#include "tools/ui/TeamModsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FolderPicker.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "reports/ReportFile.h"
#include "tools/dev/DevPrompter.h"

namespace tools::ui {

namespace {

// Builds the style of a colour sample from the raw colour integers in a mod record. An empty font
// adds no font-family, so the label keeps the font it inherits; BlankMod depends on this before a
// first mod has been shown.
QString colourLabelStyle(std::int32_t fore, std::int32_t back, const QString& font) {
    QString style =
        platform::qt::colourStyle(static_cast<platform::Colour>(fore), static_cast<platform::Colour>(back));
    if (!font.isEmpty()) style += QString("font-family: \"%1\";").arg(font);
    return style;
}

constexpr int kModToolsDesignWidth = 1180;
constexpr int kModToolsDesignHeight = 700;

// Shows the wait cursor for the length of a scope. Qt stacks override cursors, so each set needs
// its restore, and the destructor gives it on an exception too. Declared inside a try block, it
// ends before the catch body runs, so an error message appears with the normal cursor.
struct WaitCursorOn {
    WaitCursorOn() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursorOn() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The session and the state are kept by reference and must outlive the window; the hooks are moved
// in. Widgets are built first, then connected, and the start folder is set last, so the folder
// handler finds its labels and lists already there.
TeamModsWindow::TeamModsWindow(core::Session& session, ModWindowHooks hooks, ModWindowState& state,
                               QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)), state_(state) {
    setObjectName("HkModTools");
    setWindowTitle("HKM Mod Team Reference Tools");
    auto* layout = new QHBoxLayout(this);

    // --- folder ---
    auto* folderFrame = new QGroupBox("Select HKM MOD Folder", this);
    auto* folderLayout = new QVBoxLayout(folderFrame);
    Picker = new platform::qt::FolderPicker(folderFrame);
    // The mod folder's label below the buttons names the folder; the list's caption would name it twice.
    Picker->FolderLabel->hide();
    folderLayout->addWidget(Picker, 1);
    // The returned button is kept for a second connection below, which disables the assign button.
    QPushButton* downloadsButton = AddLookInButtons(Picker, session_);
    auto* label7 = new QLabel("Select a folder to use for exporting and importing MOD files.", folderFrame);
    label7->setWordWrap(true);
    folderLayout->addWidget(label7);
    ModFolderLabel = new QLabel(folderFrame);
    ModFolderLabel->setWordWrap(true);
    folderLayout->addWidget(ModFolderLabel);
    layout->addWidget(folderFrame, 2);

    // --- teams, create, import ---
    auto* teamsFrame = new QGroupBox("Teams", this);
    auto* teamsLayout = new QVBoxLayout(teamsFrame);
    TeamList = new QListWidget(teamsFrame);
    // Several teams can be selected for create and import; assigning needs exactly one, which
    // setAssignCaption enforces.
    TeamList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    teamsLayout->addWidget(TeamList, 1);
    auto* selectRow = new QHBoxLayout;
    SelectAllCommand = new QPushButton("Select All", teamsFrame);
    DeSelectAllTeamsCommand = new QPushButton("Deselect All", teamsFrame);
    selectRow->addWidget(SelectAllCommand);
    selectRow->addWidget(DeSelectAllTeamsCommand);
    teamsLayout->addLayout(selectRow);

    auto* createFrame = new QGroupBox("Create HKM MOD Files", teamsFrame);
    auto* createLayout = new QGridLayout(createFrame);
    createLayout->addWidget(new QLabel(" Create MOD files for the selected teams. ", createFrame), 0, 0, 1,
                            4);
    createLayout->addWidget(new QLabel("File Identifiers", createFrame), 1, 0, 1, 4);
    createLayout->addWidget(new QLabel("Description(Recommended)", createFrame), 2, 0, 1, 4);
    DescriptionText = new QLineEdit(createFrame);
    DescriptionText->setMaxLength(40);
    createLayout->addWidget(DescriptionText, 3, 0, 1, 4);
    auto* yearFrame = new QGroupBox("Year", createFrame);
    auto* yearLayout = new QHBoxLayout(yearFrame);
    // Index 0 is the one onCreateModsClicked tests. Both radio buttons share a parent, so Qt makes
    // them exclusive, and checking the second settles the starting choice.
    YearOption[0] = new QRadioButton("Team Year", yearFrame);
    YearOption[1] = new QRadioButton("Year Range", yearFrame);
    YearOption[1]->setChecked(true);
    // The starting range 0000 to 9999 spans all four-digit years. The length limit does not check
    // for digits, and the text is handed on as typed.
    FirstYearText = new QLineEdit("0000", yearFrame);
    LastYearText = new QLineEdit("9999", yearFrame);
    FirstYearText->setMaxLength(4);
    LastYearText->setMaxLength(4);
    yearLayout->addWidget(YearOption[0]);
    yearLayout->addWidget(YearOption[1]);
    yearLayout->addWidget(FirstYearText);
    yearLayout->addWidget(new QLabel("to", yearFrame));
    yearLayout->addWidget(LastYearText);
    createLayout->addWidget(yearFrame, 4, 0, 1, 4);
    CreateModsCommand = new QPushButton("Create And Export HKM MOD Files For Selected Teams", createFrame);
    createLayout->addWidget(CreateModsCommand, 5, 0, 1, 4);
    teamsLayout->addWidget(createFrame);

    auto* importFrame = new QGroupBox("Import and Assign HKM MOD Files", teamsFrame);
    auto* importLayout = new QGridLayout(importFrame);
    importLayout->addWidget(new QLabel(" Import MOD files from the selected MOD folder. ", importFrame), 0, 0,
                            1, 3);
    importLayout->addWidget(new QLabel("Must Match", importFrame), 1, 0, 1, 3);
    ImportAbbreviationCheck = new QCheckBox("Abbreviation", importFrame);
    ImportNicknameCheck = new QCheckBox("Nickname", importFrame);
    ImportYearCheck = new QCheckBox("Year", importFrame);
    for (QCheckBox* c : {ImportAbbreviationCheck, ImportNicknameCheck, ImportYearCheck}) c->setChecked(true);
    importLayout->addWidget(ImportAbbreviationCheck, 2, 0);
    importLayout->addWidget(ImportNicknameCheck, 2, 1);
    importLayout->addWidget(ImportYearCheck, 2, 2);
    ImportModsCommand = new QPushButton("Import HKM MOD Files For Selected Teams", importFrame);
    importLayout->addWidget(ImportModsCommand, 3, 0, 1, 3);
    teamsLayout->addWidget(importFrame);
    layout->addWidget(teamsFrame, 3);

    // --- available mods ---
    auto* modsFrame = new QGroupBox("Available HKM MOD Files", this);
    auto* modsLayout = new QVBoxLayout(modsFrame);
    ModFiles = new QListWidget(modsFrame);
    modsLayout->addWidget(ModFiles, 1);
    auto* deleteRow = new QHBoxLayout;
    DeleteModCommand = new QPushButton("Delete", modsFrame);
    DeleteAllModsCommand = new QPushButton("Delete All Mods In This Folder", modsFrame);
    deleteRow->addWidget(DeleteModCommand);
    deleteRow->addWidget(DeleteAllModsCommand);
    modsLayout->addLayout(deleteRow);
    AssignToTeamCommand = new QPushButton("Assign Mod To Team - No Team Selected", modsFrame);
    // Stays disabled until onTeamListReleased finds exactly one selected team and at least one mod
    // file in the list.
    AssignToTeamCommand->setEnabled(false);
    modsLayout->addWidget(AssignToTeamCommand);
    auto* label5 = new QLabel(
        "Click to view MOD details. To assign a MOD to a team highlight a MOD and select team at "
        "left. Then press ASSIGN MOD.",
        modsFrame);
    label5->setWordWrap(true);
    modsLayout->addWidget(label5);
    auto* colours = new QHBoxLayout;
    HomeColorLabel = new QLabel("Home Color", modsFrame);
    RoadColorLabel = new QLabel("Road Color", modsFrame);
    ThirdColorLabel = new QLabel("Third Color", modsFrame);
    for (QLabel* l : {HomeColorLabel, RoadColorLabel, ThirdColorLabel}) {
        l->setTextFormat(Qt::PlainText);  // a mod's city is shown as written, markup and all
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumHeight(28);
        colours->addWidget(l);
    }
    modsLayout->addLayout(colours);
    AbbreviationLabel = new QLabel("Abbreviation:", modsFrame);
    AKALabel = new QLabel("AKA:", modsFrame);
    // These two also show text taken from a mod file, so markup in it must not be interpreted.
    AbbreviationLabel->setTextFormat(Qt::PlainText);
    AKALabel->setTextFormat(Qt::PlainText);
    modsLayout->addWidget(AbbreviationLabel);
    modsLayout->addWidget(AKALabel);
    auto* images = new QGridLayout;
    // The slot order is logo, coach photo, home uniform, road uniform. DisplayMod fills the slots
    // by index from a table in the same order, so the two must change together.
    for (int i = 0; i < 4; ++i) {
        ModImage[static_cast<std::size_t>(i)] = new QLabel(modsFrame);
        // The fixed size is also the box DisplayMod scales pictures to, so a large picture cannot
        // stretch the window.
        ModImage[static_cast<std::size_t>(i)]->setFixedSize(90, 90);
        ModImage[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        ModImage[static_cast<std::size_t>(i)]->setFrameShape(QFrame::Box);
        ModImageNotAvailableLabel[static_cast<std::size_t>(i)] = new QLabel("N/A", modsFrame);
        ModImageNotAvailableLabel[static_cast<std::size_t>(i)]->setTextFormat(Qt::PlainText);
        ModImageNotAvailableLabel[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        ModImageNotAvailableLabel[static_cast<std::size_t>(i)]->setWordWrap(true);
        images->addWidget(ModImage[static_cast<std::size_t>(i)], 0, i, Qt::AlignCenter);
        images->addWidget(ModImageNotAvailableLabel[static_cast<std::size_t>(i)], 1, i);
    }
    modsLayout->addLayout(images);
    ExitCommand = new QPushButton("Cancel", modsFrame);
    modsLayout->addWidget(ExitCommand);
    auto* info = new QLabel(
        "HKM MOD reference files include team information such as nickname, abbreviation, AKA, "
        "time zone, logo name, fonts, sounds, and uniform names. HKM files may be created based on "
        "existing teams and saved for future import. HKM files may also be shared with other users.",
        modsFrame);
    info->setWordWrap(true);
    modsLayout->addWidget(info);
    layout->addWidget(modsFrame, 3);

    connect(Picker, &platform::qt::FolderPicker::folderChanged, this, [this] { UpdateModFolder(); });
    // This signal comes for keyboard and program changes as well as for clicks, so selectAll and
    // clearSelection also reach onTeamListReleased.
    connect(TeamList, &QListWidget::itemSelectionChanged, this, [this] { onTeamListReleased(); });
    connect(SelectAllCommand, &QPushButton::clicked, this, [this] { onSelectAllClicked(); });
    connect(DeSelectAllTeamsCommand, &QPushButton::clicked, this, [this] { onDeSelectAllTeamsClicked(); });
    connect(CreateModsCommand, &QPushButton::clicked, this, [this] { onCreateModsClicked(); });
    connect(ImportModsCommand, &QPushButton::clicked, this, [this] { onImportModsClicked(); });
    connect(AssignToTeamCommand, &QPushButton::clicked, this, [this] { onAssignToTeamClicked(); });
    // After a jump to Downloads the assign button waits for a team to be chosen again.
    connect(downloadsButton, &QPushButton::clicked, AssignToTeamCommand,
            [this] { AssignToTeamCommand->setEnabled(false); });
    connect(DeleteModCommand, &QPushButton::clicked, this, [this] { onDeleteModClicked(); });
    connect(DeleteAllModsCommand, &QPushButton::clicked, this, [this] { onDeleteAllModsClicked(); });
    // Moving through the list with the arrow keys shows each mod too. Clicking the row that is
    // already current gives no signal, so the file is not read again.
    connect(ModFiles, &QListWidget::currentRowChanged, this, [this](int row) { onModFilesClicked(row); });
    connect(ExitCommand, &QPushButton::clicked, this, [this] {
        hide();
        done(QDialog::Rejected);
    });

    // Starts in the mod folder remembered in the shared state, or in the league folder when none
    // has been set. If the picker refuses that folder, the league folder is tried instead.
    const std::filesystem::path start =
        state_.ModFolder.empty() ? std::filesystem::path(session_.league.LeagueFolder) : state_.ModFolder;
    if (!Picker->setFolder(start)) Picker->setFolder(session_.league.LeagueFolder);
    // Called directly so that the label, the stored folder and the file list are filled whether or
    // not setting the folder raised folderChanged.
    UpdateModFolder();
    resize(ModWindowSize(QSize(kModToolsDesignWidth, kModToolsDesignHeight)));
}

// Refills the team list at each show event, so teams changed while the window was hidden appear.
// The rows are new, so an earlier team selection is gone.
void TeamModsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    onActivated();
}

void TeamModsWindow::onActivated() {
    // rows_ is replaced between the clearing and the refilling. With signals blocked,
    // onTeamListReleased cannot look up a row while the list and rows_ disagree.
    TeamList->blockSignals(true);
    TeamList->clear();
    // Row r of the list stands for team rows_[r]. With rows_ holding 3 and 7, selecting the second
    // row means team 7, so items must be added in this same order and the list must not be sorted
    // on its own.
    rows_ = ModTeamRows(session_.league.Teams);
    for (int t : rows_)
        TeamList->addItem(platform::qt::fromRecordText(
            platform::TrimTrailingSpaces(session_.league.Teams[static_cast<std::size_t>(t)].City)));
    TeamList->blockSignals(false);
}

void TeamModsWindow::UpdateModFolder() {
    const std::filesystem::path folder = Picker->folder();
    ModFolderLabel->setText(qs(folder.string()));
    // Must come before rereadModList, which lists the stored folder. Create, import, assign and
    // delete use this value as well.
    state_.ModFolder = folder;
    rereadModList();
    // Clears the display only; CurrentMod keeps the record loaded last.
    BlankMod();
    AssignToTeamCommand->setEnabled(false);
}

// Lists the stored folder again and leaves no row current, so assign and delete ask for a new
// choice. Signals are blocked because a changing current row would otherwise make
// onModFilesClicked read a file in the middle of the rebuild. The details of the mod shown last
// stay unless the caller also runs BlankMod.
void TeamModsWindow::rereadModList() {
    ModFiles->blockSignals(true);
    ModFiles->clear();
    for (const std::string& n : ListModFiles(state_.ModFolder))
        ModFiles->addItem(platform::qt::fromRecordText(n));
    ModFiles->setCurrentRow(-1);
    ModFiles->blockSignals(false);
}

void TeamModsWindow::BlankMod() {
    // The samples go back to black and white but keep the last mod's caption and font.
    constexpr std::int32_t kBlack = 0x000000;
    constexpr std::int32_t kWhite = 0xFFFFFF;
    HomeColorLabel->setStyleSheet(colourLabelStyle(kWhite, kBlack, shownFont_));
    RoadColorLabel->setStyleSheet(colourLabelStyle(kBlack, kWhite, shownFont_));
    // The third sample has no background colour of its own: one colour serves for both text and
    // border, as in DisplayMod.
    QString third = "color: black; border: 2px solid black;";
    if (!shownFont_.isEmpty()) third += QString("font-family: \"%1\";").arg(shownFont_);
    ThirdColorLabel->setStyleSheet(third);
    AbbreviationLabel->setText("Abbreviation:");
    AKALabel->setText("AKA:");
    for (std::size_t i = 0; i < 4; ++i) {
        ModImage[i]->clear();
        ModImageNotAvailableLabel[i]->setText("");
    }
}

// Replaces an unusable font with Arial in CurrentMod itself and records that in FontAvailable. The
// mod file is not changed, and onAssignToTeamClicked reads the file again, so the replacement made
// for display is not what gets assigned.
void TeamModsWindow::TestModFont() {
    FontAvailable = 1;
    if (!FontIsUsable(platform::TrimSpaces(CurrentMod.TeamFont))) {
        CurrentMod.TeamFont = "Arial";
        FontAvailable = 0;
    }
}

void TeamModsWindow::DisplayMod() {
    // Must run before the font is read below, since it may change CurrentMod.TeamFont.
    TestModFont();
    const QString city = platform::qt::fromRecordText(platform::TrimSpaces(CurrentMod.CityName));
    const QString font = platform::qt::fromRecordText(platform::TrimSpaces(CurrentMod.TeamFont));
    // Remembered so that BlankMod can keep this font when the colours are reset.
    shownFont_ = font;
    HomeColorLabel->setText(city);
    RoadColorLabel->setText(city);
    ThirdColorLabel->setText(city);
    HomeColorLabel->setStyleSheet(colourLabelStyle(CurrentMod.HomeTextColor, CurrentMod.HomeBackColor, font));
    RoadColorLabel->setStyleSheet(colourLabelStyle(CurrentMod.RoadTextColor, CurrentMod.RoadBackColor, font));
    // The name has the form #rrggbb, which a style sheet accepts. Passing colour and font in one
    // arg call replaces both in a single pass, so a percent sign in a font name is not taken for a
    // placeholder.
    const QString third = platform::qt::toQColor(static_cast<platform::Colour>(CurrentMod.ThirdColor)).name();
    ThirdColorLabel->setStyleSheet(
        QString("color: %1; border: 2px solid %1; font-family: \"%2\";").arg(third, font));
    std::string abbreviation = CurrentMod.Abbreviation;
    // Forces three characters: "AB" becomes "AB " and "ABCD" becomes "ABC".
    abbreviation.resize(3, ' ');
    AbbreviationLabel->setText(platform::qt::fromRecordText("Abbreviation: " + abbreviation));
    std::string aka;
    // Each entry is trimmed and followed by a space, and the outer trim drops the last one. A
    // blank entry still adds its space, so NY, blank, NYR shows NY and NYR two spaces apart; all
    // blank leaves just "AKA:".
    for (const std::string& a : CurrentMod.AkaAbbreviations) aka += platform::TrimSpaces(a) + " ";
    AKALabel->setText(platform::qt::fromRecordText(platform::TrimSpaces("AKA: " + aka)));
    const ModMediaFolders media = ModMediaOf(session_);
    // Holds references, not copies, so CurrentMod and media must stay alive and unchanged while
    // the table is in use.
    struct Shown {
        const std::string& name;
        const std::filesystem::path& folder;
        const char* found;
        const char* missing;
    };
    const Shown shown[4] = {
        {CurrentMod.LogoFile, media.Logos, "Logo", "Logo Not Available"},
        {CurrentMod.CoachPhotoFile, media.Photos, "Coach Photo", "Coach NA"},
        {CurrentMod.HomeUniformFile, media.Uniforms, "Home Uniform Photo", "Home Uniform NA"},
        {CurrentMod.RoadUniformFile, media.Uniforms, "Road Uniform Photo", "Road Uniform NA"}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string name = platform::TrimSpaces(shown[i].name);
        // Removes the previous mod's picture or text first, as the branch for a missing file sets
        // only the caption.
        ModImage[i]->clear();
        if (ModPictureFound(shown[i].folder, name)) {
            const QPixmap pixmap(qs(platform::findInFolder(shown[i].folder, name).string()));
            // A file can exist and still not load; the box then reads N/A while the caption below
            // names it as found. A loaded picture keeps its proportions, so one of 180 by 120 is
            // drawn at 90 by 60.
            if (pixmap.isNull())
                ModImage[i]->setText("N/A");  // no reader for this kind (a metafile, say)
            else
                ModImage[i]->setPixmap(
                    pixmap.scaled(ModImage[i]->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            ModImageNotAvailableLabel[i]->setText(
                platform::qt::fromRecordText(std::string(shown[i].found) + "\n" + name));
        } else {
            ModImageNotAvailableLabel[i]->setText(
                platform::qt::fromRecordText(std::string(shown[i].missing) + "\n" + name));
        }
    }
}

// Walks the rows from top to bottom, so the result is in list order whatever the order of
// clicking. The checked at() throws if rows_ is ever shorter than the list.
std::vector<int> TeamModsWindow::selectedTeams() const {
    std::vector<int> out;
    for (int r = 0; r < TeamList->count(); ++r)
        if (TeamList->item(r)->isSelected()) out.push_back(rows_.at(static_cast<std::size_t>(r)));
    return out;
}

// Enables the button for a count of exactly one. Two or more get the same caption as none, because
// a mod is assigned to a single team. The caption reads CurrentTeam, so the caller must set it
// before passing 1.
void TeamModsWindow::setAssignCaption(int selected) {
    QFont f = AssignToTeamCommand->font();
    if (selected == 1) {
        AssignToTeamCommand->setEnabled(true);
        AssignToTeamCommand->setText(platform::qt::recordCaption(
            "Assign Mod To " + platform::AsciiUpper(platform::TrimSpaces(
                                   session_.league.Teams[static_cast<std::size_t>(CurrentTeam)].City))));
        f.setBold(true);
    } else {
        AssignToTeamCommand->setEnabled(false);
        AssignToTeamCommand->setText("Assign Mod To Team - No Team Selected");
        f.setBold(false);
    }
    // font() gave a copy, so the bold setting takes effect only once it is set back.
    AssignToTeamCommand->setFont(f);
}

void TeamModsWindow::onTeamListReleased() {
    const std::vector<int> selected = selectedTeams();
    // With several teams selected this is the lowest one in the list, not the one clicked last. An
    // empty selection leaves the earlier CurrentTeam in place.
    if (!selected.empty()) CurrentTeam = selected.back();
    setAssignCaption(static_cast<int>(selected.size()));
    // Must follow setAssignCaption, which enables the button for one team without looking at the
    // mod files.
    if (ModFiles->count() == 0) AssignToTeamCommand->setEnabled(false);
}

void TeamModsWindow::onSelectAllClicked() {
    TeamList->selectAll();
    // selectAll has already run onTeamListReleased through the signal. In a list with one team
    // that would enable the button, so zero is passed afterwards to turn it off.
    setAssignCaption(0);
}

void TeamModsWindow::onDeSelectAllTeamsClicked() {
    TeamList->clearSelection();
    setAssignCaption(0);
}

void TeamModsWindow::onModFilesClicked(int row) {
    // Qt reports row -1 when no item is current.
    if (row < 0 || row >= ModFiles->count()) {
        AssignToTeamCommand->setEnabled(false);
        return;
    }
    const auto path = ModFilePath(state_.ModFolder, platform::qt::toRecordText(ModFiles->item(row)->text()));
    const std::optional<TeamModRecord> mod = path ? ReadTeamModFile(*path) : std::nullopt;
    // A file that cannot be read is shown as a default record, so the details of the mod before it
    // do not remain under the new file's name.
    CurrentMod = mod.value_or(TeamModRecord{});
    DisplayMod();
}

void TeamModsWindow::onCreateModsClicked() {
    auto& d = platform::qt::dialogs();
    const std::vector<int> teams = selectedTeams();
    if (teams.empty()) {
        d.message(this, "No Teams Selected!");
        return;
    }
    ModCreateOptions options;
    options.TeamYear = YearOption[0]->isChecked();
    options.FirstYearText = FirstYearText->text().toStdString();
    options.LastYearText = LastYearText->text().toStdString();
    options.Description = platform::qt::toRecordText(DescriptionText->text());
    // Filled by reference during the run. If an exception ends the work, its text joins the names
    // already gathered and the user gets one message for both.
    std::vector<std::string> failed;
    try {
        WaitCursorOn wait;
        CreateTeamMods(ModTargetOf(session_), teams, state_.ModFolder, options, failed);
    } catch (const std::exception& e) {
        failed.push_back(e.what());
    }
    // Runs after a failure too, since some files may have been written before it.
    rereadModList();
    if (!failed.empty()) {
        std::string text = "These mod files were not written:";
        for (const std::string& f : failed) text += "\n" + f;
        d.message(this, qs(text), "Create HKM MOD Files");
    }
}

void TeamModsWindow::onImportModsClicked() {
    auto& d = platform::qt::dialogs();
    // Looks in the folder itself, not in the list on screen, so files removed since the last
    // reading are noticed.
    if (ListModFiles(state_.ModFolder).empty()) {
        // The working folder is named as it is kept, with its closing separator.
        d.message(this, qs("No HKM MOD files Available in " +
                           platform::AsciiUpper((state_.ModFolder / "").string()) + "!"));
        return;
    }
    const std::vector<int> teams = selectedTeams();
    if (teams.empty()) {
        d.message(this, "No Teams Selected!");
        return;
    }
    ModMatchRules rules;
    rules.Abbreviation = ImportAbbreviationCheck->isChecked();
    rules.Nickname = ImportNicknameCheck->isChecked();
    rules.Year = ImportYearCheck->isChecked();
    // Declared outside the try block because it decides below whether RouteReport runs. If
    // ImportTeamMods throws, it stays empty and no report is routed.
    std::vector<std::string> report;
    try {
        WaitCursorOn wait;
        report = ImportTeamMods(ModTargetOf(session_), teams, state_.ModFolder, rules, ModMediaOf(session_),
                                FontIsUsable);
        reports::WriteReportFile(session_.league.LeagueFolder, report);
    } catch (const std::exception& e) {
        d.message(this, qs(std::string("The import stopped: ") + e.what()), "Import HKM MOD Files");
    }
    // Called after an exception as well, because some teams may already have been changed when the
    // import stopped.
    if (hooks_.TeamsChanged) hooks_.TeamsChanged();
    if (!report.empty() && hooks_.RouteReport) hooks_.RouteReport();
    // Team cities may have changed, so the list is built again, which also drops the selection.
    onActivated();
}

void TeamModsWindow::onAssignToTeamClicked() {
    auto& d = platform::qt::dialogs();
    // Zero is the starting value of CurrentTeam and means that no team has been chosen yet.
    if (CurrentTeam == 0) {
        d.message(this, "You must highlight a TEAM!");
        return;
    }
    const int row = ModFiles->currentRow();
    if (row < 0 || row >= ModFiles->count()) {
        d.message(this, "You must highlight a MOD file!");
        return;
    }
    const std::string file = platform::qt::toRecordText(ModFiles->item(row)->text());
    const std::string city =
        platform::TrimSpaces(session_.league.Teams[static_cast<std::size_t>(CurrentTeam)].City);
    const QString question = platform::qt::fromRecordText("Assign " + file + " to:\n\n" + city + "?");
    if (d.question(this, question) != platform::qt::Answer::Yes) return;
    const auto path = ModFilePath(state_.ModFolder, file);
    // Reads the file again instead of using CurrentMod, which may hold the substitute font from
    // TestModFont. If the file is gone or unreadable, the method stops before any team is touched.
    const std::optional<TeamModRecord> mod = path ? ReadTeamModFile(*path) : std::nullopt;
    if (!mod) {
        d.message(this, platform::qt::fromRecordText(file + " is not a mod file."), "Assign Mod");
        return;
    }
    CurrentMod = *mod;
    try {
        AssignTeamMod(ModTargetOf(session_), CurrentTeam, CurrentMod, ModMediaOf(session_), FontIsUsable);
    } catch (const std::exception& e) {
        d.message(this, qs(std::string("The mod was not assigned: ") + e.what()), "Assign Mod");
    }
    if (hooks_.TeamsChanged) hooks_.TeamsChanged();
}

void TeamModsWindow::onDeleteModClicked() {
    auto& d = platform::qt::dialogs();
    const int row = ModFiles->currentRow();
    if (row < 0 || row >= ModFiles->count()) {
        d.message(this, "You must select a mod to delete!");
        return;
    }
    const std::string file = platform::qt::toRecordText(ModFiles->item(row)->text());
    if (d.question(this, platform::qt::fromRecordText("Delete " + file), "Delete Mod?") !=
        platform::qt::Answer::Yes)
        return;
    // With an error code remove does not throw. It returns false with no error when the file is
    // already gone, so the message adds a reason only if there is one.
    std::error_code ec;
    const auto path = ModFilePath(state_.ModFolder, file);
    if (!path || !std::filesystem::remove(*path, ec))
        d.message(this,
                  platform::qt::fromRecordText("Could not delete " + file +
                                               (ec ? ": " + ec.message() : std::string())),
                  "Delete Mod?");
    // Runs whether or not the file was deleted, so the list matches the folder again and the
    // details of the mod are cleared.
    UpdateModFolder();
}

void TeamModsWindow::onDeleteAllModsClicked() {
    auto& d = platform::qt::dialogs();
    if (ModFiles->count() == 0) {
        d.message(this, "There are no HKM files in this folder!");
        return;
    }
    // The working folder is named as it is kept, with its closing separator.
    const std::string folder = (state_.ModFolder / "").string();
    if (d.question(this, qs("Delete all HKM MOD files in " + folder + "?"), {},
                   platform::qt::Icon::Critical) != platform::qt::Answer::Yes)
        return;
    std::vector<std::string> kept;
    // Lists the folder afresh after the question, so what is deleted is what the folder holds now,
    // not the rows on screen. A failure is noted and the loop goes on; with two of ten files
    // locked, eight go and the message counts 2.
    for (const std::string& n : ListModFiles(state_.ModFolder)) {
        std::error_code ec;
        const auto path = ModFilePath(state_.ModFolder, n);
        if (!path || !std::filesystem::remove(*path, ec)) kept.push_back(n);
    }
    // Rereads the folder, so files that could not be deleted stay visible in the list behind the
    // message.
    UpdateModFolder();
    BlankMod();
    if (!kept.empty()) d.message(this, qs(std::to_string(kept.size()) + " mod files could not be deleted."));
}

}  // namespace tools::ui

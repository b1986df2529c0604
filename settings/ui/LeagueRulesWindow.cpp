/*
 * Edits the league's rules in a working copy, rules_, and hands them to the session's league only
 * once they are written to disk. The constructor builds the controls and collects their bindings;
 * onActivated then loads the rules and runs every binding's show, so it has to come before any
 * save. SaveSettings goes the other way: check the boxes, copy the controls into rules_, write the
 * file, update the league. Some handlers change rules_ straight away, and a favourite team or a
 * logo is written to the file at once. FormLoading is 1 while the form fills, which keeps saves
 * and team clicks from acting on half-filled controls.
 */
#include "settings/ui/LeagueRulesWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/league/DataFolders.h"
#include "core/league/LeagueRules.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "settings/RulesEdit.h"

namespace settings::ui {

namespace {

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

namespace fs = std::filesystem;

}  // namespace

// Only builds the form; no stored value is shown until onActivated runs.
LeagueRulesWindow::LeagueRulesWindow(core::Session& session, RulesFormHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKRULESFORM");
    setWindowTitle("Pelvane Hockey Rules Menu");
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    AlternateRealityModeLabel = new QLabel(" Alternate Reality Mode ", this);
    AlternateRealityModeLabel->setObjectName("AlternateRealityModeLabel");
    AlternateRealityModeLabel->hide();
    outer->addWidget(AlternateRealityModeLabel);
    Tabs = new QTabWidget(this);
    Tabs->setObjectName("SSTab1");
    outer->addWidget(Tabs, 1);
    buildGeneral();
    buildPenalties();
    buildMisc();
    buildUsage();
    buildDisplay();
    buildQuickPlay();
    buildManualEntry();
    // Two rules kept out of sight, still shown and saved with the others.
    auto* hidden = new QGroupBox("Invisible Rules", this);
    // The group sits in no layout, so without the hide() below it would appear on top of the form.
    // Its two boxes have ordinary bindings, which is why a save writes them too.
    hidden->setObjectName("Frame3");
    hidden->setLayout(new QVBoxLayout);
    check(hidden, "HighSchoolcheck", "High School Rules",
          [](core::RulesRecord& r) -> std::uint8_t& { return r.HighSchoolRules; });
    check(hidden, "SubsOnAllPenaltiesCheck", "Immediate Subs On All Penalties",
          [](core::RulesRecord& r) -> std::uint8_t& { return r.SubsOnAllPenalties; });
    hidden->hide();

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton("Cancel", this);
    auto* save = new QPushButton("Save", this);
    registerControl("CancelCommand", cancel);
    registerControl("SaveCommand", save);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    outer->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    connect(save, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    Tabs->setCurrentIndex(0);
    // 0.85 of the screen's height, as wide as the screen allows.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out task bars and docks. An area of 1920 by 1030 gives a form
        // of 1881 by 875, the fractions being cut.
        const QRect area = screen->availableGeometry();
        resize(static_cast<int>(area.width() * 0.98), static_cast<int>(area.height() * 0.85));
    }
}

void LeagueRulesWindow::registerControl(const std::string& name, QWidget* w) { controls_.add(name, w); }

QWidget* LeagueRulesWindow::control(const std::string& name) const { return controls_.find(name); }

QWidget* LeagueRulesWindow::page(const QString& title) { return scrollPage(Tabs, title); }

QWidget* LeagueRulesWindow::frame(QWidget* parent, const QString& title) {
    return framedGroup(parent, title);
}

void LeagueRulesWindow::note(QWidget* box, const QString& text) {
    auto* l = new QLabel(text, box);
    l->setWordWrap(true);
    box->layout()->addWidget(l);
}

// Only a stored 1 shows as ticked; another value shows clear and is written back as 0. The binding
// looks the byte up in rules_ on each call, so it stays valid when rules_ is assigned anew.
QCheckBox* LeagueRulesWindow::check(QWidget* box, const std::string& name, const QString& caption,
                                    Byte field) {
    auto* c = new QCheckBox(caption, box);
    registerControl(name, c);
    box->layout()->addWidget(c);
    bindings_.push_back({[this, c, field] { c->setChecked(field(rules_) == 1); },
                         [this, c, field] { field(rules_) = c->isChecked() ? 1 : 0; }});
    return c;
}

QComboBox* LeagueRulesWindow::list(QWidget* box, const std::string& name, const QString& label,
                                   const QStringList& items, Byte field, int offset) {
    auto* c = labelledList(box, label, items);
    registerControl(name, c);
    // A list given no field gets no binding, so neither onActivated nor SaveSettings touches it
    // through bindings_, and its value has to be carried by a handler.
    if (field)
        bindings_.push_back(listBinding(
            c, [this, field]() -> std::uint8_t& { return field(rules_); }, offset));
    return c;
}

// A chosen button is stored as 255 and the others as 0, unlike the check boxes' 1; when shown, any
// non-zero byte counts as chosen.
QRadioButton* LeagueRulesWindow::option(QWidget* box, const std::string& name, const QString& caption,
                                        Byte field) {
    auto* o = new QRadioButton(caption, box);
    registerControl(name, o);
    box->layout()->addWidget(o);
    bindings_.push_back({[this, o, field] {
                             // Several buttons of a group may be stored chosen: each shows its own byte.
                             o->setAutoExclusive(false);
                             // While a button is auto-exclusive, Qt will not let the chosen one be
                             // unchecked and clears its siblings when another is checked. With
                             // that off, two buttons both stored as 255 both show chosen and both
                             // save as 255.
                             o->setChecked(field(rules_) != 0);
                             o->setAutoExclusive(true);
                         },
                         [this, o, field] { field(rules_) = o->isChecked() ? 255 : 0; }});
    return o;
}

// The label stands above the box and may be empty; messageLabel is the name used when the text is
// refused, so it is needed even for a box without a label.
QLineEdit* LeagueRulesWindow::text(QWidget* box, const std::string& name, const QString& label,
                                   std::function<std::string&(core::RulesRecord&)> field, int width,
                                   TextRule rule, const std::string& messageLabel,
                                   std::optional<NumberRange> range) {
    if (!label.isEmpty()) box->layout()->addWidget(new QLabel(label, box));
    auto* e = new QLineEdit(box);
    registerControl(name, e);
    box->layout()->addWidget(e);
    bindings_.push_back(textBinding(
        e, [this, field]() -> std::string& { return field(rules_); }, static_cast<std::size_t>(width), rule,
        messageLabel, range));
    return e;
}

// Reads the rules from disk again on each call, so edits left unsaved in rules_ are dropped. If
// the load throws, the message is shown and the form carries on with the rules the league then
// holds.
void LeagueRulesWindow::onActivated() {
    FormLoading = 1;
    core::League& league = session_.league;
    core::LeagueRulesHooks rulesHooks;
    // Reads the folder from the session's rules, not from rules_, which is filled only after the
    // load returns.
    rulesHooks.setPlayerPhotosFolder = [this] {
        core::SetPlayerPhotosFolder(session_.program.Folders,
                                    session_.league.Rules.LeagueRules.PrivateLeaguePhotoFolder);
    };
    try {
        core::LoadLeagueRules(league.LeagueFolder, league.Rules, league.LeagueYear(), rulesHooks);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), "Rules",
                                        platform::qt::Icon::Critical);
    }
    // From here on the form works on its own copy; the league's rules stay as loaded until a write
    // succeeds.
    rules_ = league.Rules.LeagueRules;

    // The logo files of the shared logo folder.
    logoFileList->clear();
    // Kept in step with the list widget: row n of the list is logoFiles_[n], and the logo handlers
    // index by row.
    logoFiles_.clear();
    std::error_code ec;
    const fs::path folder = session_.program.Folders.LogoFolder;
    // An unset or missing folder just leaves the list empty.
    if (!folder.empty() && fs::is_directory(folder, ec)) {
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec) && LogoListed(entry.path().filename().string()))
                logoFiles_.push_back(entry.path().filename().string());
        // A directory is read in no particular order. The sort compares bytes, so "Zebra.png"
        // comes before "ant.png".
        std::sort(logoFiles_.begin(), logoFiles_.end());
    }
    for (const std::string& f : logoFiles_) logoFileList->addItem(fromRecordText(f));
    DisplayLeagueLogo();

    // Needs rules_ filled, and has to precede UpdateUsagePenaltyLabels, which reads the check
    // boxes set here.
    for (Binding& b : bindings_) b.show();
    // Remembered so that SaveSettings reloads the career snapshots only when the slot has changed.
    EncyclopediaAtOpen = rules_.EncyclopediaSlot;

    // Maps a list row to a team's index and serves both team lists, so it is built before either
    // is filled.
    TeamRows = BuildTeamRows(league.Teams);
    fillTeamList(TeamList, rules_.FavouriteTeams);
    fillTeamList(PauseTeamList, rules_.PauseTeams);
    PlayoffShootoutlist->setEnabled(rules_.PlayoffOvertimeType != 1);
    UpdateUsagePenaltyLabels();

    AlternateRealityModeLabel->setVisible(rules_.AlternateReality != 0);
    // The mode can be switched only until the season starts; the caption then tells why the box is
    // disabled.
    AlternateRealityCheck->setEnabled(!SeasonStarted(league.Teams));
    AlternateRealityCheck->setText(AlternateRealityCheck->isEnabled()
                                       ? "Alternate Reality (Play analysis disabled)"
                                       : "Alternate Reality (Season started!)");
    FormLoading = 0;
}

// Returns false when a box is refused or the rules file cannot be written. While the form is
// loading it returns true without saving anything.
bool LeagueRulesWindow::SaveSettings() {
    if (FormLoading == 1) return true;
    // All boxes are checked before the first one is saved, so a refusal leaves rules_ without a
    // half-copied form.
    if (!BoxesAccepted(this, bindings_)) return false;
    for (Binding& b : bindings_) b.save();
    core::SetupRecord& setup = session_.program.Settings.SetupData;
    // The comparison must come before the assignment below, which makes the two slots equal. The
    // hooks are optional, and an empty one is skipped.
    if (setup.EncyclopediaSlot != rules_.EncyclopediaSlot && hooks_.releaseOpeningScreenHold)
        hooks_.releaseOpeningScreenHold();
    setup.EncyclopediaSlot = rules_.EncyclopediaSlot;
    if (hooks_.saveSetup) hooks_.saveSetup();
    if (rules_.EncyclopediaSlot != EncyclopediaAtOpen && hooks_.loadCareerSnapshots) {
        hooks_.loadCareerSnapshots();
        // Moves the reference along, as the form can save several times while open. Opened on slot
        // 2 and changed to 3, the first save loads the snapshots and the next favourite click does
        // not.
        EncyclopediaAtOpen = rules_.EncyclopediaSlot;
    }
    if (rules_.PlayoffOvertimeType == 1) PlayoffShootoutlist->setEnabled(false);

    core::League& league = session_.league;
    league.Rules.ImageScale = core::ImageScaleFor(rules_.PlayerHeightToWidth, league.Rules.ImageScale);
    try {
        core::SaveLeagueRules(league.LeagueFolder, rules_);
    } catch (const std::exception& e) {
        // Nothing was written: the league keeps its rules, the form keeps the edits.
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), "Rules",
                                        platform::qt::Icon::Critical);
        return false;
    }
    // Reached only when the file was written, so the league in memory and the file agree. The
    // photos folder follows the newly saved rules.
    league.Rules.LeagueRules = rules_;
    core::SetPlayerPhotosFolder(session_.program.Folders, rules_.PrivateLeaguePhotoFolder);
    return true;
}

void LeagueRulesWindow::onSaveClicked() {
    // A refused box keeps the form open on it; nothing was written.
    if (!SaveSettings()) return;
    // Comes after the save, so that whatever the hook refreshes finds the new rules in the
    // session.
    if (hooks_.newsRefresh) hooks_.newsRefresh();
    hide();
    accept();
}

// Leaves the file alone, but favourites and logos already written by their own clicks stay. Other
// edits are lost at the next onActivated, which refills rules_.
void LeagueRulesWindow::onCancelClicked() {
    hide();
    reject();
}

// Type 1 disables the playoff shootout list. With any other type the list is enabled, and if it
// stands on item 0 it moves to item 4; a list on item 3 stays there.
void LeagueRulesWindow::onPlayoffOvertimeTypeListClicked(int index) {
    rules_.PlayoffOvertimeType = static_cast<std::uint8_t>(index);
    if (index == 1) {
        PlayoffShootoutlist->setEnabled(false);
    } else {
        PlayoffShootoutlist->setEnabled(true);
        if (PlayoffShootoutlist->currentIndex() == 0) PlayoffShootoutlist->setCurrentIndex(4);
    }
}

// Choosing the first item clears the overtime loss point; choosing another one later does not tick
// it again.
void LeagueRulesWindow::onShootoutlistClicked(int index) {
    if (index == 0) get<QCheckBox>("OnePointForOvertimeLossCheck")->setChecked(false);
}

// Works one way only: unticking automatic lines leaves the faceoff box as it is.
void LeagueRulesWindow::onAutoLinesCheckClicked(bool checked) {
    if (checked) get<QCheckBox>("AutolineFaceoffsCheck")->setChecked(true);
}

// The byte goes into rules_ at once, so a logo written before the next save carries it to the file
// too.
void LeagueRulesWindow::onAlternateRealityCheckClicked(bool checked) {
    rules_.AlternateReality = checked ? 1 : 0;
    AlternateRealityModeLabel->setVisible(checked);
}

// Levels count from 1 and the array from 0: for goalies, level 2 and index 5 store 5 in
// goalieLevels[1]. Without a chosen set nothing is stored, but the labels are still refreshed.
void LeagueRulesWindow::onUsageListClicked(bool skaters, int level, int index) {
    UsageSet set = ChosenUsageSet(rules_);
    if (set && level >= 1 && level <= 3 && index >= 0)
        (*(skaters ? set.skaterLevels : set.goalieLevels))[static_cast<std::size_t>(level - 1)] =
            static_cast<std::uint8_t>(index);
    UpdateUsagePenaltyLabels();
}

void LeagueRulesWindow::onUsageCheckClicked() { UpdateUsagePenaltyLabels(); }

// Takes the levels from rules_, where clicks store them at once, but the on or off state from the
// check boxes, because their ticks reach rules_ only on a save. With no chosen set the levels stay
// zero and both texts are asked for as switched off.
void LeagueRulesWindow::UpdateUsagePenaltyLabels() {
    SkaterUsagePenaltiesStartLabel->setText("");
    GoalieUsagePenaltiesStartLabel->setText("");
    UsageSet set = ChosenUsageSet(rules_);
    std::array<std::uint8_t, 3> skaters{}, goalies{};
    if (set) {
        skaters = *set.skaterLevels;
        goalies = *set.goalieLevels;
    }
    SkaterUsagePenaltiesStartLabel->setText(
        fromRecordText(SkaterUsageStartText(set && SkaterGameUsagePenaltiesCheck->isChecked(), skaters)));
    GoalieUsagePenaltiesStartLabel->setText(
        fromRecordText(GoalieUsageStartText(set && GoalieGameUsagePenaltiesCheck->isChecked(), goalies)));
}

void LeagueRulesWindow::fillTeamList(QListWidget* list, const std::array<std::uint8_t, 289>& marks) {
    // Selecting items in code would otherwise send the list's selection signals, as if the user
    // had picked the teams.
    const QSignalBlocker block(list);
    list->clear();
    for (int team : TeamRows) {
        list->addItem(fromRecordText(TeamRowText(session_.league.Teams[static_cast<std::size_t>(team)])));
        // Marks are indexed by team, not by row: with TeamRows holding 1, 4 and 7, row 1 shows
        // marks[4].
        list->item(list->count() - 1)->setSelected(marks[static_cast<std::size_t>(team)] != 0);
    }
}

// Stores the row's selection as it stands after the click, 255 for selected and 0 for not, under
// the team's index. A row outside TeamRows is ignored.
void LeagueRulesWindow::teamClick(QListWidget* list, std::array<std::uint8_t, 289>& marks, int row) {
    if (FormLoading == 1 || row < 0 || row >= static_cast<int>(TeamRows.size())) return;
    marks[static_cast<std::size_t>(TeamRows[static_cast<std::size_t>(row)])] =
        list->item(row)->isSelected() ? 255 : 0;
}

// The opening screen highlights the favourites: a click there is saved at once, with every other
// value on the form; the pause list waits for the next save.
void LeagueRulesWindow::onTeamListClicked(int row) {
    if (FormLoading == 1) return;
    teamClick(TeamList, rules_.FavouriteTeams, row);
    // Has to follow teamClick, so that the new mark is in rules_ when it is written. If a box is
    // refused the mark stays in memory for a later save.
    SaveSettings();
}

void LeagueRulesWindow::onPauseTeamListClicked(int row) { teamClick(PauseTeamList, rules_.PauseTeams, row); }

// Starts at entry 1 and leaves entry 0 as it was, but marks all 288 others, including teams
// without a row in the list. Unlike a single click this writes no file, so it waits for the next
// save.
void LeagueRulesWindow::onSelectAllTeamsFavoriteClicked() {
    std::fill(rules_.FavouriteTeams.begin() + 1, rules_.FavouriteTeams.end(), std::uint8_t{255});
    fillTeamList(TeamList, rules_.FavouriteTeams);
}

void LeagueRulesWindow::onClearFavoriteTeamSelectionClicked() {
    std::fill(rules_.FavouriteTeams.begin() + 1, rules_.FavouriteTeams.end(), std::uint8_t{0});
    fillTeamList(TeamList, rules_.FavouriteTeams);
}

// As with the favourites, entry 0 is left out and the refill only redraws the list from the marks.
void LeagueRulesWindow::onSelectAllPauseTeamsClicked() {
    std::fill(rules_.PauseTeams.begin() + 1, rules_.PauseTeams.end(), std::uint8_t{255});
    fillTeamList(PauseTeamList, rules_.PauseTeams);
}

void LeagueRulesWindow::onClearAllPauseTeamsClicked() {
    std::fill(rules_.PauseTeams.begin() + 1, rules_.PauseTeams.end(), std::uint8_t{0});
    fillTeamList(PauseTeamList, rules_.PauseTeams);
}

// Clears the preview first, so an empty name, a missing file or an unreadable picture leaves it
// blank instead of showing an earlier logo.
void LeagueRulesWindow::DisplayLeagueLogo() {
    logoImage->clear();
    const std::string name = platform::TrimSpaces(rules_.LeagueLogoFile);
    if (name.empty()) return;
    const auto file = platform::joinBareName(session_.program.Folders.LogoFolder, name);
    QPixmap pix;
    if (file && fs::exists(*file) && pix.load(QFile::decodeName(file->c_str()))) logoImage->setPixmap(pix);
}

// Only previews the file; the league's logo changes in onUseLogoClicked. The file size is read
// first because LogoPreviewQualifies judges by name and size.
void LeagueRulesWindow::onLogoFileClicked(int row) {
    if (row < 0 || row >= static_cast<int>(logoFiles_.size())) return;
    const std::string& name = logoFiles_[static_cast<std::size_t>(row)];
    std::error_code ec;
    const fs::path file = session_.program.Folders.LogoFolder / name;
    const auto size = fs::file_size(file, ec);
    if (ec) return;  // the preview stays as it was
    if (!LogoPreviewQualifies(name, size)) {
        logoImage->clear();
        return;
    }
    // A picture that will not load leaves the last preview standing.
    QPixmap pix;
    if (pix.load(QFile::decodeName(file.c_str()))) logoImage->setPixmap(pix);
}

void LeagueRulesWindow::onUseLogoClicked() {
    const int row = logoFileList->currentRow();
    // A list can have a current row that is not selected, so the highlight is tested as well as
    // the row.
    if (row < 0 || logoFileList->currentItem() == nullptr || !logoFileList->currentItem()->isSelected()) {
        platform::qt::dialogs().message(this, "You must highlight a logo!", "You must highlight a logo!");
        return;
    }
    writeLogoAtOnce(logoFiles_[static_cast<std::size_t>(row)].substr(0, 50));
}

// Empties the rule only; the picture file stays in the logo folder and in the list.
void LeagueRulesWindow::onDeleteLogoClicked() {
    writeLogoAtOnce("");
    logoImage->clear();
}

// The logo is the league's at once, for every window that shows it, whether or not the form is
// saved. The file takes the rules as the form holds them in memory, the clicks that act at once
// (usage levels, team lists) included; what stands only in the controls waits for "Save".
void LeagueRulesWindow::writeLogoAtOnce(const std::string& name) {
    // Works on a copy, so a failed write leaves both rules_ and the league with the old logo.
    core::RulesRecord saved = rules_;
    saved.LeagueLogoFile = name;
    core::League& league = session_.league;
    try {
        core::SaveLeagueRules(league.LeagueFolder, saved);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), "Rules",
                                        platform::qt::Icon::Critical);
        return;
    }
    // The form's copy needs the new name too, or the next save would write the old logo back.
    rules_ = saved;
    league.Rules.LeagueRules = saved;
}

void LeagueRulesWindow::onLeagueWebsiteGOClicked() {
    // The saved address, and only a web page: anything else is refused.
    const std::string stored = session_.league.Rules.LeagueRules.LeagueWebsite;
    const auto address = OpenableWebAddress(stored);
    if (!address) {
        platform::qt::dialogs().message(this, "The league web address must begin with http:// or https://.",
                                        "League Website", platform::qt::Icon::Warning);
        return;
    }
    // Shows the very address that will be opened, and anything but Yes leaves without opening it.
    // An address typed in the form but not yet saved is not the one used.
    if (platform::qt::dialogs().question(this, "Open " + fromRecordText(*address) + " ?", "League Website") !=
        platform::qt::Answer::Yes)
        return;
    platform::qt::openWebPage(this, *address);
}

}  // namespace settings::ui

/*
 * Lets the user assign sound files to the slots of one sound effect at a time, editing the
 * program's sound table in place. The lists are filled from the sounds folder when the window is
 * built and again at each show, and DisplaySound then puts the selected effect's stored names into
 * the slot boxes. A choice in a slot box goes straight into the table under SelectedEffect, so
 * that index and the boxes must change together. Save only calls the hook for the setup; the two
 * reset buttons work on the table or on the league's teams after a question.
 */
#include "settings/ui/CustomSoundsWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "core/settings/ArenaSounds.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "settings/CustomSounds.h"

namespace settings::ui {

namespace {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

QString q(const std::string& s) { return platform::qt::fromProgramText(s); }

}  // namespace

CustomSoundsWindow::CustomSoundsWindow(core::ProgramSoundsRecord& table, core::League& league,
                                       std::filesystem::path soundsFolder, core::Dice& dice,
                                       platform::MediaPlayer* testPlayer, SoundCustomHooks hooks,
                                       QWidget* parent)
    : QDialog(parent),
      table_(table),
      league_(league),
      soundsFolder_(std::move(soundsFolder)),
      dice_(dice),
      testPlayer_(testPlayer),
      hooks_(std::move(hooks)) {
    setObjectName("HkSoundCustom");
    setWindowTitle(QStringLiteral("Custom Sounds"));
    auto* grid = new QGridLayout(this);

    auto* effects = new QGroupBox(QStringLiteral("Sound Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    SoundEffectList = new QComboBox(effects);
    SoundEffectList->setObjectName("SoundEffectList");
    // An item's position in this list is the effect number used to look up the table, so the texts
    // must stay in the table's effect order.
    for (const char* text : kSoundEffectListTexts) SoundEffectList->addItem(QString::fromLatin1(text));
    effectsLayout->addWidget(SoundEffectList);
    for (std::size_t i = 0; i < SoundOptionList.size(); ++i) {
        SoundOptionList[i] = new QComboBox(effects);
        SoundOptionList[i]->setObjectName(QStringLiteral("SoundOptionList%1").arg(i));
        effectsLayout->addWidget(SoundOptionList[i]);
        // Copied into the lambda by value, so each box reports its own slot: the box named
        // SoundOptionList3 calls the handler with 3, the fourth slot.
        const int index = static_cast<int>(i);
        connect(SoundOptionList[i], &QComboBox::activated, this,
                [this, index] { onSoundOptionListClicked(index); });
    }
    grid->addWidget(effects, 0, 0);

    auto* files = new QGroupBox(QStringLiteral("Sound Files (Double-click to test)"), this);
    auto* filesLayout = new QVBoxLayout(files);
    SoundList = new QListWidget(files);
    SoundList->setObjectName("SoundList");
    filesLayout->addWidget(SoundList);
    grid->addWidget(files, 0, 1);

    OkCommand = new QPushButton(QStringLiteral("Save"), this);
    RestoreDefaultsCommand = new QPushButton(QStringLiteral("Restore Default Sounds"), this);
    DefaultArenaSoundsCommand =
        new QPushButton(QStringLiteral("Set All Teams Set To Default Arena Sounds"), this);
    noteLabel =
        new QLabel(QStringLiteral("Note: Each slot represents 10% usage.  Sound files reside in "
                                  "vossfield-data/Hockey/Sounds. Team goal songs may be assigned on the "
                                  "modify team form. File names must have fewer than 25 characters."),
                   this);
    noteLabel->setWordWrap(true);
    grid->addWidget(noteLabel, 1, 0, 1, 2);
    grid->addWidget(RestoreDefaultsCommand, 2, 0);
    grid->addWidget(DefaultArenaSoundsCommand, 2, 1);
    grid->addWidget(OkCommand, 3, 1);

    connect(SoundEffectList, &QComboBox::activated, this,
            [this](int index) { onSoundEffectListClicked(index); });
    connect(SoundList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onSoundListDoubleClicked(SoundList->row(item)); });
    connect(OkCommand, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(RestoreDefaultsCommand, &QPushButton::clicked, this, [this] { onRestoreDefaultsClicked(); });
    connect(DefaultArenaSoundsCommand, &QPushButton::clicked, this,
            [this] { onDefaultArenaSoundsClicked(); });

    // Qt emits activated only for a choice made by the user, so setting the combo here runs no
    // handler; SelectedEffect is set by hand and onActivated fills the slots.
    SelectedEffect = 0;
    SoundEffectList->setCurrentIndex(0);
    onActivated();
}

void CustomSoundsWindow::showEvent(QShowEvent* event) {
    onActivated();
    QDialog::showEvent(event);
}

void CustomSoundsWindow::showSlotText(int slot, const std::string& text) {
    QComboBox* list = SoundOptionList[static_cast<std::size_t>(slot)];
    const QSignalBlocker block(list);
    // The match is exact and case-sensitive, as findText does by default. With a list holding the
    // dash line, a.wav and b.wav, a stored b.wav selects row 2, while c.wav gives -1, which clears
    // the selection and lets the placeholder show the name.
    const int found = list->findText(q(text));
    list->setCurrentIndex(found);
    // A stored name the folder no longer holds still shows.
    list->setPlaceholderText(found < 0 ? q(text) : QString());
}

void CustomSoundsWindow::onActivated() {
    const std::vector<std::string> files = SoundFolderFiles(soundsFolder_);
    SoundList->clear();
    SoundList->addItem(q(kDashLine));
    // Every slot list gets the same rows as SoundList, the dash line first, so row 0 is never a
    // file. Clearing drops the selections, which is why DisplaySound has to run after the refill.
    for (QComboBox* list : SoundOptionList) {
        const QSignalBlocker block(list);
        list->clear();
        list->addItem(q(kDashLine));
    }
    for (const std::string& file : files) {
        SoundList->addItem(q(file));
        for (QComboBox* list : SoundOptionList) {
            const QSignalBlocker block(list);
            list->addItem(q(file));
        }
    }
    DisplaySound();
}

void CustomSoundsWindow::onSoundEffectListClicked(int index) {
    // A negative index becomes 0 and one past the end becomes kListedEffects - 1, so the table
    // lookups keep to the listed effects.
    SelectedEffect = std::clamp(index, 0, kListedEffects - 1);
    DisplaySound();
}

void CustomSoundsWindow::DisplaySound() {
    // kSlots must not exceed the ten boxes of SoundOptionList, as showSlotText indexes the array
    // unchecked. Names are trimmed first, or surrounding spaces would spoil the match with the
    // file names and with kEmptySoundSlot.
    for (int slot = 0; slot < core::ProgramSoundsRecord::kSlots; ++slot) {
        const std::string value = platform::TrimSpaces(table_.soundFileName(SelectedEffect, slot));
        // An empty slot's dashes show as the dash line it was chosen from.
        showSlotText(slot, value == core::kEmptySoundSlot ? kDashLine : value);
    }
}

void CustomSoundsWindow::onSoundOptionListClicked(int index) {
    if (index < 0 || index >= core::ProgramSoundsRecord::kSlots) return;
    StoreSlotChoice(table_, SelectedEffect, index,
                    SoundOptionList[static_cast<std::size_t>(index)]->currentText().toStdString());
}

void CustomSoundsWindow::onSoundListDoubleClicked(int row) {
    // Row 0 is the dash line, so files start at row 1; without a player the double-click does
    // nothing.
    if (row <= 0 || row >= SoundList->count() || testPlayer_ == nullptr) return;
    const std::optional<std::filesystem::path> path =
        platform::joinBareName(soundsFolder_, SoundList->item(row)->text().toStdString());
    if (!path) return;
    testPlayer_->SetVolume(100);
    testPlayer_->Play(*path);
}

// The slot choices are already in the table by now, so saving means only calling the hook. Closing
// the window another way keeps them in memory but skips saveSetup.
void CustomSoundsWindow::onOkClicked() {
    if (testPlayer_ != nullptr) testPlayer_->Stop();
    if (hooks_.saveSetup) hooks_.saveSetup();
    hide();
}

void CustomSoundsWindow::onRestoreDefaultsClicked() {
    const QString text = QStringLiteral("Restore Default Sounds?");
    if (dialogs().question(this, text, text, Icon::Critical) == Answer::No) return;
    core::SetDefaultSoundNames(table_);
    // The arena effects get their defaults back too, or every team reset from the table later
    // would lose its stoppage and hit sounds.
    core::SetDefaultArenaSoundNames(table_, dice_);
    DisplaySound();
}

void CustomSoundsWindow::onDefaultArenaSoundsClicked() {
    // Resetting a team loads it into a game side: never under a game being played.
    if (hooks_.gameInProgress && hooks_.gameInProgress()) {
        dialogs().message(this, QStringLiteral("Teams cannot be reset while a game is in progress."), {},
                          Icon::Warning);
        return;
    }
    if (dialogs().question(this, QStringLiteral("Set all teams to default arena sounds?"), {},
                           Icon::Critical) == Answer::No)
        return;
    // The teams are set from the table as it stands in memory, including slot choices not yet
    // saved. An exception ends in its own message and skips the success note.
    try {
        core::SetAllTeamsToArenaSounds(league_, table_);
    } catch (const std::exception& e) {
        dialogs().message(this, q(e.what()), {}, Icon::Critical);
        return;
    }
    dialogs().message(this, QStringLiteral("All teams set to default arena sounds!"));
}

}  // namespace settings::ui

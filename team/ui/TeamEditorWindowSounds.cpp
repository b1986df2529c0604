// The team editor's sounds: the arena sounds of each effect, the home goal sound and the
// sound files played from the lists.
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <filesystem>
#include <memory>

#include "core/settings/ArenaSounds.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/RecordText.h"
#include "team/ui/TeamEditorWindow.h"

namespace team::ui {

core::TeamSoundsRecord* TeamEditorWindow::sounds() {
    if (!team()) return nullptr;
    const auto at = static_cast<std::size_t>(load_.CurrentTeam);
    if (load_.league.TeamSounds.size() <= at) load_.league.TeamSounds.resize(core::kTeamTableSize);
    return &load_.league.TeamSounds[at];
}

void TeamEditorWindow::onSoundEffectListClicked(int effect) {
    if (effect < 0) return;
    SelectedSoundEffect = effect;
    DisplaySound();
}

void TeamEditorWindow::DisplaySound() {
    const core::TeamSoundsRecord* rec = sounds();
    if (!rec) return;
    for (std::size_t i = 0; i < SoundOptionList.size(); ++i) {
        const QString name = platform::qt::fromProgramText(
            platform::TrimSpaces(rec->sound(SelectedSoundEffect, static_cast<int>(i))));
        const QSignalBlocker block(SoundOptionList[i]);
        const int line = SoundOptionList[i]->findText(name);
        // A name the folder no longer holds shows no line; the slot keeps it until changed.
        SoundOptionList[i]->setCurrentIndex(name.startsWith('-') ? 0 : line);
    }
}

void TeamEditorWindow::onSoundOptionListClicked(int slot) {
    core::TeamSoundsRecord* rec = sounds();
    QComboBox* list = SoundOptionList[static_cast<std::size_t>(slot)];
    if (!rec || list->currentIndex() < 0) return;
    StoreArenaSound(*rec, SelectedSoundEffect, slot, list->currentText().toStdString());
}

void TeamEditorWindow::onDefaultArenaSoundsClicked() {
    if (!team()) return;
    if (platform::qt::dialogs().question(this, "Set arena sounds to default custom sounds?", " ",
                                         platform::qt::Icon::Critical) != platform::qt::Answer::Yes)
        return;
    core::CopyDefaultArenaSounds(load_);
    SoundEffectList->setCurrentRow(-1);
    for (QComboBox* c : SoundOptionList) c->setCurrentIndex(-1);
    platform::qt::dialogs().message(this, "Arena Sounds Reset!", " ");
}

void TeamEditorWindow::onAssignWavClicked() {
    core::TeamRecord* t = team();
    if (!t) return;
    // What was typed into the names is kept first, whether or not a sound is then assigned.
    ApplyTeamNames(readForm(), *t, load_.league.Plans.at(static_cast<std::size_t>(load_.CurrentTeam)));
    const QListWidgetItem* item = WavFileList->currentItem();
    if (!item || !AssignHomeGoalSound(*t, item->text().toStdString())) {
        platform::qt::dialogs().message(this, kMustSelectFile);
        return;
    }
    HomeGoalWavFrame->setTitle(platform::qt::recordCaption(HomeGoalFrameCaption(*t)));
}

void TeamEditorWindow::onDeleteWavClicked() {
    core::TeamRecord* t = team();
    if (!t) return;
    DeleteHomeGoalSound(*t);
    HomeGoalWavFrame->setTitle(platform::qt::recordCaption(HomeGoalFrameCaption(*t)));
}

void TeamEditorWindow::playSound(const std::string& name, bool fullVolume) {
    // Only a bare name of a file inside the sound folder is played.
    const std::string bare = platform::TrimSpaces(name);
    if (bare.empty() || bare.find_first_of("/\\") != std::string::npos) return;
    const std::filesystem::path file = Folders.Sound / bare;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    if (!SoundPlayer) {
        if (!ownPlayer_) ownPlayer_ = std::make_unique<platform::qt::QtMediaPlayer>();
        SoundPlayer = ownPlayer_.get();
    }
    if (fullVolume) SoundPlayer->SetVolume(100);
    SoundPlayer->Play(file);
}

void TeamEditorWindow::onSoundListClicked(int row) {
    // The first line is the dashes of "no sound".
    if (row < 1 || row >= SoundList->count()) return;
    playSound(SoundList->item(row)->text().toStdString(), true);
}

void TeamEditorWindow::onWavFileListDoubleClicked(int row) {
    if (row < 0 || row >= WavFileList->count()) return;
    playSound(WavFileList->item(row)->text().toStdString(), false);
}

}  // namespace team::ui

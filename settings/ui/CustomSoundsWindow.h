#pragma once
// Form name: HkSoundCustom (its objectName).
// "Custom Sounds": the ten slots of one sound effect at a time, each a list of the sound files
// in the sounds folder; a double-clicked file plays as a test. "Save" stores the table with the
// setup; the default table and every team's default arena sounds can be restored.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/SoundsRecord.h"
#include "platform/MediaPlayer.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace settings::ui {

struct SoundCustomHooks {
    std::function<void()> saveSetup;       // SaveSetup: the table reaches the disk
    std::function<bool()> gameInProgress;  // a game is being played
};

class CustomSoundsWindow : public QDialog {
    Q_OBJECT

public:
    // Everything named must outlive the window; `testPlayer` may be null (tests stay silent).
    CustomSoundsWindow(core::ProgramSoundsRecord& table, core::League& league,
                       std::filesystem::path soundsFolder, core::Dice& dice,
                       platform::MediaPlayer* testPlayer, SoundCustomHooks hooks, QWidget* parent = nullptr);

    // Each time the form comes up: the file lists read again, the slots of the chosen effect.
    void onActivated();
    void onSoundEffectListClicked(int index);
    void onSoundOptionListClicked(int index);
    void onSoundListDoubleClicked(int row);
    void onOkClicked();
    void onRestoreDefaultsClicked();
    void onDefaultArenaSoundsClicked();
    // Shows the slots of SelectedEffect.
    void DisplaySound();

    int SelectedEffect = 0;

    QComboBox* SoundEffectList = nullptr;
    std::array<QComboBox*, 10> SoundOptionList{};
    QListWidget* SoundList = nullptr;
    QPushButton* OkCommand = nullptr;
    QPushButton* RestoreDefaultsCommand = nullptr;
    QPushButton* DefaultArenaSoundsCommand = nullptr;
    QLabel* noteLabel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSlotText(int slot, const std::string& text);

    core::ProgramSoundsRecord& table_;
    core::League& league_;
    std::filesystem::path soundsFolder_;
    core::Dice& dice_;
    platform::MediaPlayer* testPlayer_;
    SoundCustomHooks hooks_;
};

}  // namespace settings::ui

#pragma once
// Form name: HkTranslationEditor (its objectName).
// "Narrator Translation Editor": look up, hear, add and change the narrator's translations. A
// saved change rewrites the translation file at once.
#include <QDialog>
#include <filesystem>

#include "core/records/SetupRecord.h"
#include "core/settings/NarratorTranslations.h"
#include "platform/SpeechEngine.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gamescreen::ui {

class NarratorTranslationWindow : public QDialog {
    Q_OBJECT

public:
    // Everything named must outlive the window; `voice` may be null (the tests then say nothing).
    NarratorTranslationWindow(core::NarratorTranslations& table, const core::SetupRecord& setup,
                              std::filesystem::path soundsFolder, int editionYear,
                              platform::SpeechEngine* voice, QWidget* parent = nullptr);

    // Each time the form comes up: empty boxes, no confirmation, the three commands off.
    void FormActivate();

    void NameTextChange();
    void TranslationTextChange();
    void NameSpeechCommandClick();
    void TestTranslationCommandClick();
    void SaveTranslationCommandClick();
    void ExitCommandClick();

    QLineEdit* NameText = nullptr;
    QLineEdit* TranslationText = nullptr;
    QPushButton* NameSpeechCommand = nullptr;
    QPushButton* TestTranslationCommand = nullptr;
    QPushButton* SaveTranslationCommand = nullptr;
    QPushButton* ExitCommand = nullptr;
    QLabel* TranslationSaveLabel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void speak(const std::string& text);

    core::NarratorTranslations& table_;
    const core::SetupRecord& setup_;
    std::filesystem::path soundsFolder_;
    int editionYear_;
    platform::SpeechEngine* voice_;
};

}  // namespace gamescreen::ui

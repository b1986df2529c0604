/*
 * Lets the user look up, hear and change how the narrator says a name or word. A change to the
 * name box looks up its translation and fills the second box, whose own handler then turns on the
 * test and save buttons. Saving stores the pair in the table the window was given, writes the
 * table out and resets the form. The constructor and every showing of the window go through that
 * same reset, FormActivate.
 */
#include "gamescreen/ui/NarratorTranslationWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <optional>
#include <utility>

#include "gamescreen/sound/NarratorVoice.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

// The table holds record text, as the narration's names are: what is typed is converted once.
std::string textOf(const QLineEdit* box) { return platform::qt::toRecordText(box->text()); }
// Spaces alone count as blank, so a box holding "   " is treated like an empty one.
bool blank(const QLineEdit* box) { return platform::TrimSpaces(textOf(box)).empty(); }

}  // namespace

NarratorTranslationWindow::NarratorTranslationWindow(core::NarratorTranslations& table,
                                                     const core::SetupRecord& setup,
                                                     std::filesystem::path soundsFolder, int editionYear,
                                                     platform::SpeechEngine* voice, QWidget* parent)
    : QDialog(parent),
      table_(table),
      setup_(setup),
      soundsFolder_(std::move(soundsFolder)),
      editionYear_(editionYear),
      voice_(voice) {
    setObjectName("HkTranslationEditor");
    setWindowTitle(QStringLiteral("Narrator Translation Editor"));
    auto* grid = new QGridLayout(this);
    NameText = new QLineEdit(this);
    NameText->setObjectName("NameText");
    TranslationText = new QLineEdit(this);
    TranslationText->setObjectName("TranslationText");
    NameSpeechCommand = new QPushButton(QStringLiteral("Test Current Pronunciation"), this);
    TestTranslationCommand = new QPushButton(QStringLiteral("Test Translation"), this);
    SaveTranslationCommand = new QPushButton(QStringLiteral("Save"), this);
    ExitCommand = new QPushButton(QStringLiteral("Exit"), this);
    TranslationSaveLabel = new QLabel(QStringLiteral("Translation Saved"), this);
    // It repeats what was typed: shown as written, never read as markup.
    TranslationSaveLabel->setTextFormat(Qt::PlainText);
    grid->addWidget(new QLabel(QStringLiteral("Player, Team or Word to Translate"), this), 0, 0);
    grid->addWidget(NameText, 1, 0);
    grid->addWidget(NameSpeechCommand, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Translation"), this), 2, 0);
    grid->addWidget(TranslationText, 3, 0);
    grid->addWidget(TestTranslationCommand, 3, 1);
    grid->addWidget(TranslationSaveLabel, 4, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Note: Text is not case sensitive."), this), 5, 0);
    grid->addWidget(SaveTranslationCommand, 6, 0);
    grid->addWidget(ExitCommand, 6, 1);

    connect(NameText, &QLineEdit::textChanged, this, [this] { NameTextChange(); });
    connect(TranslationText, &QLineEdit::textChanged, this, [this] { TranslationTextChange(); });
    connect(NameSpeechCommand, &QPushButton::clicked, this, [this] { NameSpeechCommandClick(); });
    connect(TestTranslationCommand, &QPushButton::clicked, this, [this] { TestTranslationCommandClick(); });
    connect(SaveTranslationCommand, &QPushButton::clicked, this, [this] { SaveTranslationCommandClick(); });
    connect(ExitCommand, &QPushButton::clicked, this, [this] { ExitCommandClick(); });
    // All the widgets must exist by now. The reset turns off three buttons that Qt creates enabled
    // and takes away the label's first text before the window is shown.
    FormActivate();
}

// Exit only hides the window, so the boxes may still hold the last entry when it comes up again;
// the reset empties them.
void NarratorTranslationWindow::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void NarratorTranslationWindow::FormActivate() {
    // Emptying a filled box runs its change handler at once, so the buttons are turned off last,
    // after anything the handlers did.
    NameText->clear();
    TranslationText->clear();
    TranslationSaveLabel->clear();
    NameSpeechCommand->setEnabled(false);
    TestTranslationCommand->setEnabled(false);
    SaveTranslationCommand->setEnabled(false);
}

// Runs at each change of the text: typing "Abc" looks up "A", "Ab" and "Abc" in turn. The old
// translation goes first, so a name without an entry does not keep the previous name's; a
// translation typed before the name is edited is lost too.
void NarratorTranslationWindow::NameTextChange() {
    TranslationText->clear();
    // Filling the translation runs its own change handler, as typing does.
    if (const std::optional<std::string> found = core::LastTranslationOf(table_, textOf(NameText)))
        TranslationText->setText(platform::qt::fromRecordText(*found));
    if (!blank(NameText)) {
        NameSpeechCommand->setEnabled(true);
        TranslationSaveLabel->clear();
    }
}

void NarratorTranslationWindow::TranslationTextChange() {
    // A blank box returns without turning the buttons off again, so they can be pressed over an
    // emptied box. The speaking and saving handlers therefore test for blank themselves.
    if (blank(TranslationText)) return;
    // Save needs both boxes filled, a test only the translation. For a name already in the table,
    // the fill from NameTextChange arrives here and turns Save on.
    if (!blank(NameText)) SaveTranslationCommand->setEnabled(true);
    TestTranslationCommand->setEnabled(true);
    TranslationSaveLabel->clear();
}

void NarratorTranslationWindow::speak(const std::string& text) {
    SpeakText(text, SpeakFlags::Queue, isVisible(), setup_, table_, voice_);
}

void NarratorTranslationWindow::NameSpeechCommandClick() {
    if (blank(NameText)) {
        platform::qt::dialogs().beep();
        return;
    }
    const std::optional<std::string> found = core::LastTranslationOf(table_, textOf(NameText));
    // Without an entry in the table, the name itself is spoken as typed, less its outer spaces.
    speak(found ? *found : platform::TrimSpaces(textOf(NameText)));
}

void NarratorTranslationWindow::TestTranslationCommandClick() {
    if (blank(TranslationText)) {
        platform::qt::dialogs().beep();
        return;
    }
    // Speaks the box rather than the table, so a translation can be heard before it is saved.
    speak(textOf(TranslationText));
}

void NarratorTranslationWindow::SaveTranslationCommandClick() {
    if (blank(NameText) || blank(TranslationText)) {
        platform::qt::dialogs().beep();
        return;
    }
    // Copied now because FormActivate empties both boxes before the message is shown.
    const std::string written = platform::TrimSpaces(textOf(NameText));
    const std::string spoken = platform::TrimSpaces(textOf(TranslationText));
    core::StoreTranslation(table_, textOf(NameText), textOf(TranslationText));
    try {
        core::SaveNarratorTranslations(table_, soundsFolder_, editionYear_);
    } catch (const std::exception& e) {
        // Returning before the reset keeps both boxes filled, so Save can be pressed again.
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()));
        return;
    }
    const QString saved = platform::qt::fromRecordText("'" + written + "' - '" + spoken + "' Saved!");
    FormActivate();
    // Set after the reset, which clears this label as well.
    TranslationSaveLabel->setText(saved);
}

void NarratorTranslationWindow::ExitCommandClick() { hide(); }

}  // namespace gamescreen::ui

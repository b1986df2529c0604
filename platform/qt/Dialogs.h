#pragma once
// Every message box, question, input box and beep of the program goes through here, so a test
// can answer them: install a ScriptedDialogs and read back what was shown.
#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace platform::qt {

enum class Icon { None, Information, Warning, Critical, Question };

// The answers keep the system's numbers (6 Yes, 7 No) so code that stores them reads as before.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class DialogService {
public:
    virtual ~DialogService() = default;
    // A message box with an OK button. An empty title uses the text as the title; a title of
    // more than a title bar holds (over 120 characters, or of several lines) gives way to the
    // program's name.
    virtual void message(QWidget* parent, const QString& text, const QString& title = {},
                         Icon icon = Icon::None) = 0;
    // A Yes/No question; returns Answer::Yes or Answer::No.
    virtual Answer question(QWidget* parent, const QString& text, const QString& title = {},
                            Icon icon = Icon::Question) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title = {},
                                         const QString& initial = {}) = 0;
    virtual void beep() = 0;
    // The colour dialog opened in full on `initial` (a stored colour, red in the low byte); the
    // chosen colour in the same form, nullopt when cancelled.
    virtual std::optional<std::int32_t> colour(QWidget* parent, std::int32_t initial) = 0;
    // The font dialog starting on the font named `initial`; the chosen font's name (size and
    // style are not asked for), nullopt when cancelled.
    virtual std::optional<QString> font(QWidget* parent, const QString& initial) = 0;
    // The open-file dialog in `folder` with `initialName` filled in, offering the files `filter`
    // names ("CSV Files (*.csv)"); the chosen file, nullopt when cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& folder,
                                            const QString& initialName, const QString& filter) = 0;
};

// The service windows use; the real one shows Qt dialogs.
DialogService& dialogs();
// Replaces the service (tests); nullptr restores the real one. The caller keeps ownership.
void setDialogService(DialogService* service);

// Answers from a script and records everything shown, for tests.
class ScriptedDialogs : public DialogService {
public:
    struct Shown {
        QString text;
        QString title;
        Icon icon;
        bool question;
        bool inputBox = false;    // an input box (text is its prompt)
        QString initial;          // the input box's starting value
        bool waitCursor = false;  // the wait cursor was up while the box was shown
    };
    std::deque<Answer> answers;                       // for question(); Yes when empty
    std::deque<std::optional<QString>> inputs;        // for input(); cancel when empty
    std::deque<std::optional<std::int32_t>> colours;  // for colour(); cancel when empty
    std::deque<std::optional<QString>> fonts;         // for font(); cancel when empty
    std::deque<std::optional<QString>> files;         // for openFile(); cancel when empty
    std::vector<Shown> shown;
    std::vector<std::int32_t> colourStarts;  // each colour dialog's starting colour
    std::vector<QString> fontStarts;         // each font dialog's starting font
    std::vector<QString> fileStarts;         // each open-file dialog's folder and name, joined
    int beeps = 0;

    void message(QWidget*, const QString& text, const QString& title, Icon icon) override;
    Answer question(QWidget*, const QString& text, const QString& title, Icon icon) override;
    std::optional<QString> input(QWidget*, const QString& prompt, const QString& title,
                                 const QString& initial) override;
    void beep() override { ++beeps; }
    std::optional<std::int32_t> colour(QWidget*, std::int32_t initial) override;
    std::optional<QString> font(QWidget*, const QString& initial) override;
    std::optional<QString> openFile(QWidget*, const QString& title, const QString& folder,
                                    const QString& initialName, const QString& filter) override;
};

// Installs a ScriptedDialogs for the lifetime of the object.
class ScopedScriptedDialogs : public ScriptedDialogs {
public:
    ScopedScriptedDialogs() { setDialogService(this); }
    ~ScopedScriptedDialogs() override { setDialogService(nullptr); }
};

}  // namespace platform::qt

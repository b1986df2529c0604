#include "platform/qt/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/qt/QtColour.h"

namespace platform::qt {

namespace {

QMessageBox::Icon toQtIcon(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The longest title a box is widened for: about the screen's width at the title bar's font.
constexpr int kLongestTitle = 120;

// An empty title shows the text as the title, as the program's message boxes always did. A long
// note (a paragraph saying what was found and what to do) would make a title that no title bar
// holds, and the box as wide as the screen to try: its title is the program's name instead.
QString titleOr(const QString& title, const QString& text) {
    const QString wanted = title.isEmpty() ? text : title;
    if (wanted.size() > kLongestTitle || wanted.contains('\n')) return QStringLiteral("Pelvane Hockey");
    return wanted;
}

bool waitCursorUp() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// What a window manager's title bar takes besides the title: the window's icon, the minimise,
// maximise and close buttons and the margins between them.
constexpr int kTitleBarButtons = 140;

// A message box sizes itself by its text alone, so a short text left the title bar too narrow
// and the window manager shortened the title ("Insta...lete!"). An empty row as wide as the
// whole title keeps the box at least that wide.
void fitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont bold = box.font();
    bold.setBold(true);
    const int wanted = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
}

class QtDialogs : public DialogService {
public:
    void message(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
        QMessageBox box(toQtIcon(icon), titleOr(title, text), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);  // a message naming a team "<b>&" shows the name as written
        fitTitle(box);
        box.exec();
    }

    Answer question(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
        QMessageBox box(toQtIcon(icon), titleOr(title, text), text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setTextFormat(Qt::PlainText);
        fitTitle(box);
        box.setDefaultButton(QMessageBox::Yes);
        // Closing the box without choosing counts as No, never as a silent Yes.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }

    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& initial) override {
        bool ok = false;
        QString value =
            QInputDialog::getText(parent, titleOr(title, prompt), prompt, QLineEdit::Normal, initial, &ok);
        if (!ok) return std::nullopt;
        return value;
    }

    void beep() override { QApplication::beep(); }

    std::optional<std::int32_t> colour(QWidget* parent, std::int32_t initial) override {
        const QColor c = QColorDialog::getColor(toQColor(initial), parent);
        if (!c.isValid()) return std::nullopt;
        return platform::Rgb(c.red(), c.green(), c.blue());
    }

    std::optional<QString> font(QWidget* parent, const QString& initial) override {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, QFont(initial), parent);
        if (!ok) return std::nullopt;
        return chosen.family();
    }

    std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& initialName, const QString& filter) override {
        const QString chosen =
            QFileDialog::getOpenFileName(parent, title, QDir(folder).filePath(initialName), filter);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    }
};

QtDialogs& realDialogs() {
    static QtDialogs real;
    return real;
}

DialogService* installed = nullptr;

}  // namespace

DialogService& dialogs() { return installed ? *installed : realDialogs(); }

void setDialogService(DialogService* service) { installed = service; }

void ScriptedDialogs::message(QWidget*, const QString& text, const QString& title, Icon icon) {
    shown.push_back({text, titleOr(title, text), icon, false, false, {}, waitCursorUp()});
}

Answer ScriptedDialogs::question(QWidget*, const QString& text, const QString& title, Icon icon) {
    shown.push_back({text, titleOr(title, text), icon, true, false, {}, waitCursorUp()});
    if (answers.empty()) return Answer::Yes;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::input(QWidget*, const QString& prompt, const QString& title,
                                              const QString& initial) {
    shown.push_back({prompt, titleOr(title, prompt), Icon::None, false, true, initial});
    if (inputs.empty()) return std::nullopt;
    const bool given = inputs.front().has_value();
    const QString v = given ? *inputs.front() : QString();
    inputs.pop_front();
    if (!given) return std::nullopt;
    return v;
}

// Copied out as a plain value before popping: GCC sees an optional copy as possibly uninitialised.
template <class T>
static std::optional<T> nextAnswer(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    const bool given = answers.front().has_value();
    const T v = given ? *answers.front() : T();
    answers.pop_front();
    if (!given) return std::nullopt;
    return v;
}

std::optional<std::int32_t> ScriptedDialogs::colour(QWidget*, std::int32_t initial) {
    colourStarts.push_back(initial);
    return nextAnswer(colours);
}

std::optional<QString> ScriptedDialogs::font(QWidget*, const QString& initial) {
    fontStarts.push_back(initial);
    return nextAnswer(fonts);
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const QString&, const QString& folder,
                                                 const QString& initialName, const QString&) {
    fileStarts.push_back(QDir(folder).filePath(initialName));
    return nextAnswer(files);
}

}  // namespace platform::qt

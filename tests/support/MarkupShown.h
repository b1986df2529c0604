#pragma once
// What a window does to the markup names of a league (MarkupNames.h): a label that draws text
// as rich text turns "<b>Al" into bold and drops "<Lamp>", and a button that takes a name's '&'
// for a shortcut shows "Nordé _<i>". One line per such label or button of the window.
#include <QAbstractButton>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>
#include <string>
#include <vector>

namespace pelvane::test {

inline std::vector<std::string> MarkupShownAsFormatting(const QWidget& window) {
    std::vector<std::string> found;
    const std::string where = window.objectName().toStdString();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const Qt::TextFormat format = label->textFormat();
        if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text())))
            found.push_back(where + " label " + label->objectName().toStdString() + ": " +
                            label->text().toStdString());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // "&&" shows one '&'; any other '&' before a blank or at the end is a shortcut mark that
        // no caption of the program's own holds, so it came with a name.
        QString text = button->text();
        text.remove(QStringLiteral("&&"));
        if (text.contains(QStringLiteral("& ")) || text.endsWith('&'))
            found.push_back(where + " button " + button->objectName().toStdString() + ": " +
                            button->text().toStdString());
    }
    return found;
}

}  // namespace pelvane::test

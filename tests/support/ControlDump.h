#pragma once
// Every named control of a window as the user finds it, one line each in name order: lists with
// their items (long ones cut to their ends) and the choice shown, check and option boxes with
// their marks, scroll bars with their value and range, texts, list boxes with their selected rows, labels;
// greyed and hidden marks. A window's golden file made of it shows a changed item, default or caption at
// once.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QWidget>
#include <map>
#include <string>

namespace pelvane::test {

inline std::string DumpNamedControls(const QWidget& w) {
    std::map<QString, const QWidget*> named;
    for (const QWidget* c : w.findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith("qt_"))
            named.emplace(c->objectName(), c);
    std::string out;
    auto line = [&out](const QString& text) { out += text.toStdString() + "\n"; };
    for (const auto& [name, c] : named) {
        QString flags;
        if (!c->isEnabled()) flags += " (greyed)";
        if (c->isHidden()) flags += " (hidden)";
        if (const auto* box = qobject_cast<const QComboBox*>(c)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                if (box->count() <= 12 || i < 3 || i >= box->count() - 2)
                    items << box->itemText(i);
                else if (i == 3)
                    items << "...";
            line(name + flags + ": " + QString::number(box->count()) + " items [" + items.join("|") +
                 "] = " + QString::number(box->currentIndex()) + " \"" + box->currentText() + "\"");
        } else if (const auto* check = qobject_cast<const QAbstractButton*>(c)) {
            line(name + flags + ": \"" + check->text() + "\"" +
                 (check->isCheckable() ? (check->isChecked() ? " [x]" : " [ ]") : QString()));
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(c)) {
            line(name + flags + ": \"" + edit->text() + "\" max " + QString::number(edit->maxLength()));
        } else if (const auto* list = qobject_cast<const QListWidget*>(c)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << (list->item(i)->isSelected() ? "*" : "") + list->item(i)->text();
            line(name + flags + ": [" + items.join("|") + "]");
        } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(c)) {
            line(name + flags + ": " + QString::number(slider->value()) + " of " +
                 QString::number(slider->minimum()) + ".." + QString::number(slider->maximum()));
        } else if (const auto* label = qobject_cast<const QLabel*>(c)) {
            line(name + flags + ": \"" + label->text() + "\"");
        }
    }
    return out;
}

}  // namespace pelvane::test

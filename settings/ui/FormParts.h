#pragma once
// The pieces the settings windows build their tabbed forms from: a registry of named controls,
// scrolling tab pages, framed groups and drop-down lists bound to one byte of a record.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QComboBox;
class QGroupBox;
class QTabWidget;
class QWidget;

namespace settings::ui {

// Shows a stored value in a control and saves the control back into its record.
struct FormBinding {
    std::function<void()> show;
    std::function<void()> save;  // empty for the fields their handlers write at once
};

// Controls found by their names, as the handlers and tests address them.
class ControlRegistry {
public:
    // Names the widget after the control and keeps it under that name.
    void add(const std::string& name, QWidget* w);
    QWidget* find(const std::string& name) const;

private:
    std::map<std::string, QWidget*> controls_;
};

// A new tab of `tabs` that scrolls; its frames stand side by side from the top.
QWidget* scrollPage(QTabWidget* tabs, const QString& title);
// A tab page whose frames stand side by side while they fit the page's width and wrap onto a new
// row when they do not, so the page scrolls downwards only.
QWidget* wrappingScrollPage(QTabWidget* tabs, const QString& title);
// A titled group added to `parent`'s layout, its controls stacked from the top.
QGroupBox* framedGroup(QWidget* parent, const QString& title);
// A drop-down list with `items` under an optional label, both added to `box`.
QComboBox* labelledList(QWidget* box, const QString& label, const QStringList& items);
// Binds a drop-down list to a byte that holds the list's index plus `offset`. A stored value
// outside the list shows no item and is saved back unchanged.
FormBinding listBinding(QComboBox* c, std::function<std::uint8_t&()> byte, int offset);

}  // namespace settings::ui

#pragma once
// The pieces the settings windows build their tabbed forms from: a registry of named controls,
// scrolling tab pages, framed groups and drop-down lists bound to one byte of a record.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/FormFields.h"

class QComboBox;
class QLineEdit;
class QGroupBox;
class QTabWidget;
class QWidget;

namespace settings::ui {

// Shows a stored value in a control and saves the control back into its record.
struct FormBinding {
    FormBinding() = default;
    FormBinding(std::function<void()> shown, std::function<void()> saved)
        : show(std::move(shown)), save(std::move(saved)) {}

    std::function<void()> show;
    std::function<void()> save;  // empty for the fields their handlers write at once
    // For a text box: reads its text through the form's checked read before anything is saved,
    // with the binding's place among the form's bindings as the field's number.
    std::function<void(platform::FieldCheck&, int field)> check;
    QLineEdit* box = nullptr;
};

// How a bound text box is read: any text, a name the record needs (it may not be emptied), a
// number (an empty box stays empty) or a web address (http or https, or nothing).
enum class TextRule { Free, Name, Number, WebAddress };
// The numbers a Number box takes.
struct NumberRange {
    double lo = 0;
    double hi = 0;
};
// Binds a text box to a fixed-width text field: shown trimmed, saved trimmed when the user
// changed it (a box left as shown keeps the field's bytes), checked by `rule` (a number kept to
// `range` when one is given), refusals naming it `label`. A text longer than `width` is refused,
// never cut.
FormBinding textBinding(QLineEdit* box, std::function<std::string&()> field, std::size_t width, TextRule rule,
                        const std::string& label, std::optional<NumberRange> range = std::nullopt);
// Runs every binding's check. On the first refusal shows its message and puts the cursor in its
// box; true when nothing was refused.
bool BoxesAccepted(QWidget* form, const std::vector<FormBinding>& bindings);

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

/*
 * Builds the tabbed pages, framed groups and lists of the settings forms, and ties bound controls
 * to their record through FormBinding. A binding reaches its value through a function returning a
 * reference, called afresh at every show, check and save, so it follows whatever the record holds
 * at that moment. BoxesAccepted has to pass before the save functions run, because a save stores
 * text without refusing anything. The widgets belong to their Qt parents; the registry only keeps
 * pointers to them.
 */
#include "settings/ui/FormParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "platform/qt/ColumnWrapLayout.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/RecordText.h"
#include "settings/RulesEdit.h"

namespace settings::ui {

void ControlRegistry::add(const std::string& name, QWidget* w) {
    w->setObjectName(platform::qt::fromProgramText(name));
    // A second control added under the same name replaces the first here, and find then returns
    // the later one.
    controls_[name] = w;
}

QWidget* ControlRegistry::find(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* scrollPage(QTabWidget* tabs, const QString& title) {
    auto* scrollArea = new QScrollArea(tabs);
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setAlignment(Qt::AlignTop);
    // Qt wants the page's layout in place before setWidget, or the page stays invisible. The inner
    // page is returned, not the scroll area, since frames go into its layout.
    scrollArea->setWidget(w);
    scrollArea->setWidgetResizable(true);
    tabs->addTab(scrollArea, title);
    return w;
}

QWidget* wrappingScrollPage(QTabWidget* tabs, const QString& title) {
    auto* scrollArea = new QScrollArea(tabs);
    auto* w = new QWidget;
    new platform::qt::ColumnWrapLayout(w);
    scrollArea->setWidget(w);
    scrollArea->setWidgetResizable(true);
    tabs->addTab(scrollArea, title);
    return w;
}

QGroupBox* framedGroup(QWidget* parent, const QString& title) {
    auto* box = new QGroupBox(title, parent);
    box->setLayout(new QVBoxLayout);
    box->layout()->setAlignment(Qt::AlignTop);
    // A parent without a layout still owns the group but does not place it.
    if (parent->layout()) parent->layout()->addWidget(box);
    return box;
}

QComboBox* labelledList(QWidget* box, const QString& label, const QStringList& items) {
    if (!label.isEmpty()) box->layout()->addWidget(new QLabel(label, box));
    auto* c = new QComboBox(box);
    c->addItems(items);
    box->layout()->addWidget(c);
    return c;
}

FormBinding listBinding(QComboBox* c, std::function<std::uint8_t&()> byte, int offset) {
    return {[c, byte, offset] {
                // With offset 1 a stored 3 shows item 2; a stored 0 gives -1, so nothing is
                // selected and the save below leaves the 0 alone.
                const int index = byte() - offset;
                c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
            },
            [c, byte, offset] {
                if (c->currentIndex() >= 0) byte() = static_cast<std::uint8_t>(c->currentIndex() + offset);
            }};
}

FormBinding textBinding(QLineEdit* box, std::function<std::string&()> field, std::size_t width, TextRule rule,
                        const std::string& label, std::optional<NumberRange> range) {
    FormBinding b;
    b.box = box;
    b.show = [box, field] { box->setText(platform::qt::fromRecordText(platform::TrimSpaces(field()))); };
    b.save = [box, field, width, rule] {
        const std::string typed = platform::TrimSpaces(platform::qt::toRecordText(box->text()));
        // Both sides are trimmed, so a field holding "Cup  " and shown as "Cup" compares equal and
        // keeps its padding.
        if (typed == platform::TrimSpaces(field())) return;
        if (rule == TextRule::Name && typed.empty()) return;  // refused before any save
        field() = typed.substr(0, width);
    };
    b.check = [box, field, width, rule, label, range](platform::FieldCheck& check, int n) {
        const std::string typed = platform::qt::toRecordText(box->text());
        if (platform::TrimSpaces(typed) == platform::TrimSpaces(field())) return;
        // A number out of its range is named with the range before its length.
        if (rule == TextRule::Number && range && !platform::TrimSpaces(typed).empty()) {
            const auto v = check.number(n, label, typed);
            if (!v || !check.within(n, label, *v, range->lo, range->hi)) return;
        }
        if (!check.fits(n, label, typed, width)) return;
        switch (rule) {
            case TextRule::Name:
                check.name(n, label, typed, field());
                break;
            case TextRule::Number:
                check.number(n, label, typed);
                break;
            case TextRule::WebAddress:
                if (!platform::TrimSpaces(typed).empty() && !OpenableWebAddress(typed))
                    check.refuse(n, WebAddressMessage(label));
                break;
            case TextRule::Free:
                break;
        }
    };
    return b;
}

bool BoxesAccepted(QWidget* form, const std::vector<FormBinding>& bindings) {
    platform::FieldCheck check;
    // The loop index is handed over as the field number, which is how the refusal below finds its
    // box again. Bindings without a check, such as those of lists, are passed over.
    for (std::size_t i = 0; i < bindings.size() && !check.refused(); ++i)
        if (bindings[i].check) bindings[i].check(check, static_cast<int>(i));
    if (!check.refused()) return true;
    platform::qt::showRefusal(form, check.refusal()->message,
                              bindings[static_cast<std::size_t>(check.refusal()->field)].box);
    return false;
}

}  // namespace settings::ui

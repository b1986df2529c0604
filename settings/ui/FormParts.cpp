#include "settings/ui/FormParts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/ColumnWrapLayout.h"
#include "platform/qt/RecordText.h"

namespace settings::ui {

void ControlRegistry::add(const std::string& name, QWidget* w) {
    w->setObjectName(platform::qt::fromProgramText(name));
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
                const int index = byte() - offset;
                c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
            },
            [c, byte, offset] {
                if (c->currentIndex() >= 0) byte() = static_cast<std::uint8_t>(c->currentIndex() + offset);
            }};
}

}  // namespace settings::ui

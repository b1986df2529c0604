/*
 * Base of a window with one grid and an Ok button: each showing runs onActivated, which calls the
 * derived class's fill and then redraws the grid.
 */
#include "reports/ui/OkGridWindow.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/qt/GridView.h"

namespace reports::ui {

OkGridWindow::OkGridWindow(const char* objectName, const char* title, int width, int height, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    okButton = new QPushButton("&Ok", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    resize(width, height);
}

void OkGridWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring a minimised window sends a spontaneous event, which does not refill the grid.
    if (!event->spontaneous()) onActivated();
}

void OkGridWindow::onActivated() {
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    // Virtual, so it is called from here and not from the constructor, where the derived part does
    // not exist yet.
    fill();
    Grid->refresh();
}

void OkGridWindow::onOkClicked() { hide(); }

}  // namespace reports::ui

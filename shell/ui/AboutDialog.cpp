/*
 * Builds the about box: a notice, the edition line, a web site line and an Ok button, stacked from
 * top to bottom. The constructor has AboutEditionText format the edition line from the version
 * constants. The widgets are children of the dialog, so Qt deletes them with it.
 */
#include "shell/ui/AboutDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/league/DataFolders.h"

namespace shell {

// The major number is printed last: year 2020 with version 1, 2, 3 gives "2020 Edition   2-3-1".
QString AboutEditionText(int editionYear, int major, int minor, int revision) {
    return QString("%1 Edition   %2-%3-%4").arg(editionYear).arg(minor).arg(revision).arg(major);
}

AboutDialog::AboutDialog(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName("HKabout");
    setWindowTitle("Pelvane Hockey");
    // The parent may be null; the dialog then keeps the default icon.
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());

    const QString year = QString::number(core::EditionYear).trimmed();
    NoticeLabel = new QLabel(
        "Pelvane Hockey " + year +
            ". All rights in this program, its files and its documentation are reserved by their authors.\n"
            "Some of the statistics come from publicly available records of past seasons.",
        this);
    NoticeLabel->setWordWrap(true);
    CurrentFileLabel =
        new QLabel(AboutEditionText(core::EditionYear, kVersionMajor, kVersionMinor, kVersionRevision), this);
    CurrentFileLabel->setObjectName("CurrentFileLabel");
    webSiteLabel = new QLabel("Visit our web site for news about the game and new seasons.", this);
    webSiteLabel->setWordWrap(true);
    okButton = new QPushButton("Ok", this);
    okButton->setDefault(true);
    // Ok only hides the dialog, so the object lives on until its owner deletes it.
    connect(okButton, &QPushButton::clicked, this, &QDialog::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NoticeLabel);
    layout->addWidget(CurrentFileLabel);
    layout->addWidget(webSiteLabel);
    layout->addWidget(okButton, 0, Qt::AlignRight);
    setMinimumWidth(420);
}

}  // namespace shell

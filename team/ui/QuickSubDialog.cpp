/*
 * Shows the bench players for one on-ice position and hands each choice to sub_, which makes the
 * change and supplies the list lines; the widgets mirror its state. onActivated picks the position
 * and fills the window, so it comes before the dialog is run. A double click that succeeds, or Ok
 * with no message, ends in accept, while Cancel, Escape and the close box go through sub_.Cancel.
 * closing_ marks the exits that have already dealt with sub_.
 */
#include "team/ui/QuickSubDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "team/roster/RosterPictures.h"

namespace team::ui {

namespace {
using platform::qt::fromRecordText;
}  // namespace

QuickSubDialog::QuickSubDialog(RosterScreen& screen, QWidget* parent) : QDialog(parent), sub_(screen) {
    setObjectName("HKQUICKSUB");
    setWindowTitle("Quick Sub");
    auto* layout = new QVBoxLayout(this);
    TeamImage = new QLabel(this);
    TeamImage->setFixedSize(64, 64);  // square, the picture scaled into it
    TeamImage->setScaledContents(true);
    TeamImage->hide();
    TeamLabel = new QLabel(this);
    SubLabel = new QLabel("  Double-click to enter a sub.  ", this);
    PlayerList = new QListWidget(this);
    QFont mono("Monospace");
    mono.setStyleHint(QFont::TypeWriter);
    PlayerList->setFont(mono);
    PullGoalieCheck = new QCheckBox("Pull Goalie", this);
    ApplySubFrame = new QWidget(this);
    auto* frame = new QHBoxLayout(ApplySubFrame);
    frame->addWidget(new QLabel("Sub Preference", ApplySubFrame));
    frame->addWidget(new QRadioButton("This Line", ApplySubFrame));
    frame->addWidget(new QRadioButton("This Shift Only", ApplySubFrame));
    OkCommand = new QPushButton("Ok", this);
    cancelButton = new QPushButton("Cancel", this);
    for (QWidget* w : std::initializer_list<QWidget*>{TeamImage, TeamLabel, SubLabel, PlayerList,
                                                      PullGoalieCheck, ApplySubFrame})
        layout->addWidget(w);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OkCommand);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    // The item is turned into its row, which equals its index in sub_.Lines because fillList adds
    // one item per line in the same order.
    connect(PlayerList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onPlayerListDoubleClicked(PlayerList->row(item)); });
    // clicked comes only from the user, so the setChecked in onActivated does not run the handler
    // and rebuild the list a second time.
    connect(PullGoalieCheck, &QCheckBox::clicked, this, [this](bool on) { onPullGoalieCheckClicked(on); });
    connect(OkCommand, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void QuickSubDialog::onActivated(int position) {
    RosterScreen& s = sub_.s;
    const core::TeamRecord& tr = s.load.league.Teams[static_cast<std::size_t>(s.team())];
    DisplayLogo();
    TeamLabel->setText(fromRecordText(platform::TrimSpaces(tr.City)));
    const QString colours = platform::qt::colourStyle(tr.HomeForeColor, tr.HomeBackColor);
    TeamLabel->setStyleSheet(colours);
    SubLabel->setStyleSheet(colours);
    // Position 6 is the goalie: only there is the pull box offered, and the sub preference frame
    // takes its place for the other positions.
    PullGoalieCheck->setVisible(position == 6);
    ApplySubFrame->setVisible(position != 6);
    // Open has to come before the next two lines, since the check mark and the list are both read
    // from sub_.
    sub_.Open(position);
    PullGoalieCheck->setChecked(sub_.PullGoalie);
    fillList();
}

// Hides and clears the picture first, so a team with no logo file, or one that fails to load, does
// not keep showing the previous team's logo.
void QuickSubDialog::DisplayLogo() {
    TeamImage->hide();
    TeamImage->clear();
    const RosterScreen& s = sub_.s;
    const auto file = LogoFile(LogoFolder, s.load.league.Teams[static_cast<std::size_t>(s.team())].LogoFile);
    if (!file) return;
    QPixmap picture;
    if (!picture.load(QFile::decodeName(file->c_str()))) return;
    TeamImage->setPixmap(picture);
    TeamImage->show();
}

void QuickSubDialog::fillList() {
    PlayerList->clear();
    for (const std::string& line : sub_.Lines) PlayerList->addItem(fromRecordText(line));
    SubLabel->setText(" Double-click to sub. ");
    setWindowTitle(" Double-click to sub. ");
}

void QuickSubDialog::onPlayerListDoubleClicked(int item) {
    // A refused substitution leaves the window open with its list as it was.
    if (!sub_.Substitute(item)) return;
    closing_ = true;
    accept();
    closing_ = false;
}

void QuickSubDialog::onPullGoalieCheckClicked(bool checked) {
    // The choice is stored before DisplaySubs runs, so the lines fillList then shows are those for
    // the new setting.
    sub_.PullGoalie = checked;
    sub_.DisplaySubs();
    fillList();
}

void QuickSubDialog::onOkClicked() {
    // An empty message means the lineup may stand; otherwise the text is shown and the window
    // stays open.
    const std::string message = sub_.OkMessage();
    if (!message.empty()) return platform::qt::dialogs().message(this, fromRecordText(message));
    closing_ = true;
    accept();
    closing_ = false;
}

void QuickSubDialog::onCancelClicked() {
    sub_.Cancel();
    closing_ = true;
    // The base version is called directly, past the override below, so sub_.Cancel runs just once
    // on this way out.
    QDialog::reject();
    closing_ = false;
}

void QuickSubDialog::reject() {
    // Leaving by the close box must not leave a goalie half pulled: it is Cancel.
    if (!closing_) sub_.Cancel();
    QDialog::reject();
}

}  // namespace team::ui

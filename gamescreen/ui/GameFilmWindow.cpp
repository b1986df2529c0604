/*
 * Shows one play of a film at a time and moves through the film by buttons or scroll bar. The
 * position is kept in viewer_ and not in the widgets: a button or the bar asks the viewer to move,
 * and step redraws only if the viewer says that it did. ShowPlay then copies the viewer's current
 * play into the scoreboard, the text panel and the play label. The constructor calls it once,
 * after all the widgets it writes to exist.
 */
#include "gamescreen/ui/GameFilmWindow.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/Text1252.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

using platform::qt::fromRecordText;

QLabel* named(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

GameFilmWindow::GameFilmWindow(FilmViewer viewer, QWidget* parent)
    : QDialog(parent), viewer_(std::move(viewer)) {
    setObjectName("HKFILM");
    setWindowTitle("Game Film");
    resize(760, 620);
    auto* v = new QVBoxLayout(this);

    auto* board = new QWidget(this);
    board->setObjectName("Picture1");
    board->setAutoFillBackground(true);
    // The black is tied to the board's object name and the white to the labels inside it.
    // PlayLabel is a child of the window and keeps the normal colours; a new scoreboard label
    // needs `board` as its parent to turn white.
    board->setStyleSheet("#Picture1 { background-color: black; } QLabel { color: white; }");
    auto* g = new QGridLayout(board);
    QFont big = font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    // Sides count from 1, the visitor and then the home team. Element 0 of both arrays stays null
    // and must not be used.
    for (int side = 1; side <= 2; ++side) {
        const auto i = static_cast<std::size_t>(side);
        TeamLabel[i] = named(QString("TeamLabel%1").arg(side), board);
        TeamScore[i] = named(QString("TeamScore%1").arg(side), board);
        TeamLabel[i]->setFont(big);
        TeamScore[i]->setFont(big);
    }
    QuarterLabel = named("QuarterLabel", board);
    ClockLabel = named("ClockLabel", board);
    ClockLabel->setFont(big);
    g->addWidget(TeamLabel[1], 0, 0);
    g->addWidget(TeamScore[1], 1, 0);
    g->addWidget(QuarterLabel, 0, 1);
    g->addWidget(ClockLabel, 1, 1);
    g->addWidget(TeamLabel[2], 0, 2);
    g->addWidget(TeamScore[2], 1, 2);
    v->addWidget(board);

    PlayText = new QPlainTextEdit(this);
    PlayText->setObjectName("PlayText");
    PlayText->setReadOnly(true);
    PlayText->setLineWrapMode(QPlainTextEdit::NoWrap);
    PlayText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    v->addWidget(PlayText, 1);

    PlayLabel = named("PlayLabel", this);
    v->addWidget(PlayLabel);
    HScroll = new QScrollBar(Qt::Horizontal, this);
    HScroll->setObjectName("HScroll");
    HScroll->setRange(0, viewer_.Count());
    HScroll->setPageStep(1);
    // Set before valueChanged is connected below, so placing the bar does not step the viewer.
    HScroll->setValue(viewer_.ScrollValue());
    v->addWidget(HScroll);

    auto* buttons = new QHBoxLayout;
    auto button = [&](QPushButton*& b, const char* name, const char* caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press
        // one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    };
    button(FirstPlayCommand, "FirstPlayCommand", "&First Play");
    button(PreviousPlayCommand, "PreviousPlayCommand", "&Previous Play");
    button(NextPlayCommand, "NextPlayCommand", "&Next Play");
    button(LastPlayCommand, "LastPlayCommand", "&Last Play");
    buttons->addStretch();
    button(cancelButton, "Command1", "&Cancel");
    v->addLayout(buttons);

    connect(FirstPlayCommand, &QPushButton::clicked, this, [this] { step(viewer_.First()); });
    connect(PreviousPlayCommand, &QPushButton::clicked, this, [this] { step(viewer_.Previous()); });
    connect(NextPlayCommand, &QPushButton::clicked, this, [this] { step(viewer_.Next()); });
    connect(LastPlayCommand, &QPushButton::clicked, this, [this] { step(viewer_.Last()); });
    connect(HScroll, &QScrollBar::valueChanged, this, [this](int value) { step(viewer_.SetScroll(value)); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::hide);
    ShowPlay();
}

// The buttons and the scroll bar all end here with the viewer's answer already given: viewer_ has
// moved before this runs, and false means there is nothing new to draw.
void GameFilmWindow::step(bool changed) {
    if (!changed) return;
    // Without the blocker, setValue would emit valueChanged, and its handler would call SetScroll
    // and enter step again while the first move is still being drawn.
    const QSignalBlocker b(HScroll);
    HScroll->setValue(viewer_.ScrollValue());
    ShowPlay();
}

void GameFilmWindow::ShowPlay() {
    const std::optional<FilmPlayView> play = viewer_.Shown();
    if (!play) {
        // An empty film: nothing to print, and the count reads zero.
        PlayText->clear();
        // The scoreboard labels are not touched here; they have been blank since they were
        // created.
        PlayLabel->setText(platform::qt::fromRecordText(FilmPlayLabel(1, 0)));
        return;
    }
    // Four blank lines make the top margin.
    QStringList lines = {" ", " ", " ", " "};
    // A play of three lines thus prints as seven rows, the first four holding a single space.
    for (const std::string& line : play->lines) lines << fromRecordText(line);
    // Replacing the whole text also puts the panel back at its top, so a long play is read from
    // its first line.
    PlayText->setPlainText(lines.join('\n'));
    TeamLabel[1]->setText(fromRecordText(play->visitorName));
    TeamLabel[2]->setText(fromRecordText(play->homeName));
    TeamScore[1]->setText(platform::qt::fromRecordText(play->visitorScore));
    TeamScore[2]->setText(platform::qt::fromRecordText(play->homeScore));
    QuarterLabel->setText(platform::qt::fromRecordText(play->period));
    ClockLabel->setText(platform::qt::fromRecordText(play->clock));
    PlayLabel->setText(platform::qt::fromRecordText(play->playLabel));
}

}  // namespace gamescreen::ui

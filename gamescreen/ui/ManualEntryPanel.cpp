/*
 * Puts a ManualEntryPanelState on screen and sends the user's actions back to the routines that
 * change it. The widgets hold no truth of their own: a handler passes the control's number to a
 * routine, the routine alters the state, and paintState copies the whole state back into the
 * controls. A game must be given through attach before most handlers do anything. The number of
 * the play the panel was last built for decides whether showForTurn starts a new entry or keeps
 * the pending one. The shootout list lives outside the panel and is painted separately.
 */
#include "gamescreen/ui/ManualEntryPanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

#include "engine/game/StoredFlags.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

constexpr int kButtonHeight = 25;  // the switch's and the buttons' height
constexpr int kSwitchWidth = 40;
constexpr int kLabelHeight = 16;
constexpr int kTimeBoxWidth = 25, kTimeBoxHeight = 22;

QString colourSheet(const MeLabel& l) {
    return platform::qt::colourStyle(static_cast<platform::Colour>(l.fore),
                                     static_cast<platform::Colour>(l.back));
}

QString buttonSheet(std::uint32_t back) {
    return QStringLiteral("QPushButton { background-color: %1; font-weight: bold; }")
        .arg(platform::qt::toQColor(static_cast<platform::Colour>(back)).name());
}

// Layout fractions become whole pixels, halves going away from zero: 2.5 gives 3.
int round(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

// Builds all controls once and hidden; later calls only fill, place and show them. The array index
// of a control is the number its handler receives, so the order of creation must match the
// numbering in the state.
ManualEntryPanel::ManualEntryPanel(QWidget* playBox) : QWidget(playBox) {
    setObjectName("ManualEntryPicture");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    QFont rows("Courier New", 8);
    rows.setStyleHint(QFont::Monospace);
    QFont labels("Arial", 9, QFont::Bold);
    for (int n = 0; n < kMeControls; ++n) {
        const auto i = static_cast<std::size_t>(n);
        auto* label = new QLabel(this);
        label->setObjectName(QString("ManualEntryLabel_%1").arg(n));
        label->setFont(labels);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        ManualEntryLabel[i] = label;
        auto* list = new QListWidget(this);
        list->setObjectName(QString("ManualEntryList_%1").arg(n));
        list->setFont(rows);
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->hide();
        // The lambda carries the list's number, so one handler serves every list. Clicks that
        // arrive while paintState is writing to the controls are ignored.
        connect(list, &QListWidget::itemClicked, this, [this, n, list](QListWidgetItem* item) {
            if (!painting_) onManualEntryListClicked(n, list->row(item));
        });
        ManualEntryList[i] = list;
        // Lower numbers have no combo box and keep a null pointer, which paintState tests before
        // it paints one.
        if (n >= 21) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(QString("ManualEntryCombo_%1").arg(n));
            // A point smaller than its row's label, so the kind fits the narrower box.
            combo->setFont(QFont("Courier New", 8));
            // The items must keep the order of kMePenaltyKinds, since both the handler and the
            // state refer to a kind by its index.
            for (const char* kind : kMePenaltyKinds) combo->addItem(kind);
            combo->hide();
            connect(combo, &QComboBox::activated, this, [this, n](int item) {
                if (!painting_) onManualEntryComboClicked(n, item);
            });
            ManualEntryCombo[i] = combo;
        }
    }
    // This runs after the loop because the loop gave every list the smaller common font.
    QListWidget* results = ManualEntryList[kMeResultList];
    results->setFont(QFont("Courier New", 9, QFont::Bold));
    QPalette resultColours = results->palette();
    resultColours.setColor(QPalette::Base, QColor(255, 255, 192));
    resultColours.setColor(QPalette::Text, QColor(0, 0, 0));
    results->setPalette(resultColours);
    for (int n = 0; n < 8; ++n) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString("ManualEntryCommand_%1").arg(n));
        b->setFont(QFont("Arial", 9));
        connect(b, &QPushButton::clicked, this, [this, n] { onManualEntryClicked(n); });
        b->hide();
        ManualEntryCommand[static_cast<std::size_t>(n)] = b;
    }
    ManualEntryCommand[2]->setToolTip(" Display line grids. ");
    ManualEntryCommand[3]->setToolTip(" Display line grids. ");
    ManualEntryCommand[4]->setToolTip(" Edit Game Stats ");
    ManualEntryCommand[5]->setToolTip(" Edit Game Stats ");
    ManualEntryCommand[6]->setToolTip(" Subtract Time From Clock ");
    ManualEntryCommand[7]->setToolTip(" Add Time To Clock ");
    ManualEntryTimeText = new QLineEdit(this);
    ManualEntryTimeText->setObjectName("ManualEntryTimeText");
    ManualEntryTimeText->setStyleSheet("background-color: #ffffc0; font-weight: bold;");
    // textEdited fires only for the user's own typing, so the setText in paintState does not come
    // back here as a new entry.
    connect(ManualEntryTimeText, &QLineEdit::textEdited, this,
            [this](const QString& t) { onManualEntryTimeTextChanged(t); });
    ManualEntryTimeLabel = new QLabel("Time", this);
    ManualEntryTimeLabel->setObjectName("ManualEntryTimeLabel");
    ManualEntryTimeLabel->setToolTip(" Time For This Play ");
    ManualEntryTimeLabel->setFont(QFont("Arial", 8, QFont::Bold));
    ManualEntryTimeLabel->setAlignment(Qt::AlignCenter);
    ManualEntryDelayedPenCheck = new QCheckBox("Dly Pen", this);
    ManualEntryDelayedPenCheck->setObjectName("ManualEntryDelayedPenCheck");
    // clicked, unlike toggled, is not emitted by setChecked, so painting the tick does not call
    // the handler.
    connect(ManualEntryDelayedPenCheck, &QCheckBox::clicked, this,
            [this](bool on) { onManualEntryDelayedPenCheckClicked(on); });

    // The switch is a child of the play box and not of this panel; otherwise it would vanish with
    // the panel and manual entry could not be turned on again.
    ManualEntryOnOffCommand = new QPushButton("ME: Off", playBox);
    ManualEntryOnOffCommand->setObjectName("ManualEntryOnOffCommand");
    ManualEntryOnOffCommand->setStyleSheet("QPushButton { background-color: #c0c0c0; font-weight: bold; }");
    ManualEntryOnOffCommand->resize(kSwitchWidth + 12, kButtonHeight);
    ManualEntryOnOffCommand->hide();
    connect(ManualEntryOnOffCommand, &QPushButton::clicked, this, [this] { onManualEntryOnOffClicked(); });
    // The panel is in no layout, so it learns of the play box's size by watching its events.
    playBox->installEventFilter(this);
    hide();
}

// Keeps panel and switch fitted to the play box whenever that is resized or shown. The switch is
// 52 by 25, so in a box 600 wide it goes to x = 600 - 56 = 544 and y = 2. The event is only
// observed and still reaches the box.
bool ManualEntryPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        auto* box = static_cast<QWidget*>(parent());
        setGeometry(box->rect());
        const QSize s = ManualEntryOnOffCommand->size();
        ManualEntryOnOffCommand->move(box->width() - static_cast<int>(1.08 * s.width()),
                                      static_cast<int>(0.1 * s.height()));
        ManualEntryOnOffCommand->raise();
        layoutControls();
    }
    return QWidget::eventFilter(watched, event);
}

// Gives the entry routines their way to beep, ask and tell without knowing about Qt. The callbacks
// hold a pointer to this panel as the dialogs' parent, so the returned object must not outlive it.
// The const_cast is needed because a dialog parent is a non-const widget.
ManualEntryUser ManualEntryPanel::user() const {
    ManualEntryUser u;
    auto* self = const_cast<ManualEntryPanel*>(this);
    u.beep = [] { platform::qt::dialogs().beep(); };
    u.ask = [self](const std::string& q) {
        const QString text = platform::qt::fromRecordText(q);
        return platform::qt::dialogs().question(self, text, text, platform::qt::Icon::Critical) ==
               platform::qt::Answer::Yes;
    };
    u.tell = [self](const std::string& t) {
        const QString text = platform::qt::fromRecordText(t);
        platform::qt::dialogs().message(self, text, text);
    };
    return u;
}

// Takes a game without owning it; the context must stay alive until another one, or null, is
// attached. Null only clears the pointer and leaves the controls as they were. The manual-entry
// mode is settled before the switch's caption and the panel are drawn from it.
void ManualEntryPanel::attach(engine::GameContext* ctx) {
    ctx_ = ctx;
    if (ctx_ == nullptr) return;
    engine::Game& g = ctx_->game;
    const bool network = g.start.NetClient || g.start.NetHost;
    // Nobody enters the plays of a game the computer coaches on both sides, nor of a network
    // game; switching it on would hand both sides to the user.
    const bool computerGame = engine::IsComputerSide(g.Sides, 1) && engine::IsComputerSide(g.Sides, 2);
    if (network || computerGame) g.modes.ManualEntry = false;
    ManualEntryOnOffCommand->setVisible(ctx_->rules().AllowManualEntry == 1 && !network);
    ManualEntryOnOffCommand->setText(g.modes.ManualEntry ? "ME: On" : "ME: Off");
    if (g.modes.ManualEntry) {
        // With manual entry on, the user decides for both teams, so both sides are put under the
        // same control.
        g.Sides.SideControl[1] = g.Sides.SideControl[2] = "H";
        rebuild();
        builtForPlay_ = -1;  // the lines go on before the first decision: built again then
    } else {
        // The state is built even with manual entry off, so the controls have content, and is then
        // hidden.
        BuildManualEntryPanel(state, *ctx_);
        state.visible = false;
        paintState();
    }
}

// Ending goes through the switch's own handler so that the engine's mode, the panel and the
// owner's redraw all follow. A rule that newly allows manual entry only shows the switch; it does
// not turn the mode on.
void ManualEntryPanel::followRules() {
    if (ctx_ == nullptr) return;
    const engine::Game& g = ctx_->game;
    const bool allowed = ctx_->rules().AllowManualEntry == 1 && !g.start.NetClient && !g.start.NetHost;
    ManualEntryOnOffCommand->setVisible(allowed);
    if (!allowed && g.modes.ManualEntry) onManualEntryOnOffClicked();
}

// Discards the pending entry and starts afresh. Visibility is set after the build so that it has
// the last word, and a shootout keeps the panel hidden because its entries are made in the
// separate list. Recording the play number tells showForTurn that this play already has its panel.
void ManualEntryPanel::rebuild() {
    if (ctx_ == nullptr) return;
    BuildManualEntryPanel(state, *ctx_);
    state.visible = ctx_->game.modes.ManualEntry && ctx_->game.flow.PlaySituation != engine::Word::Shootout;
    builtForPlay_ = ctx_->game.flow.PlayNumber;
    paintState();
}

// The shootout list is refreshed first, whether manual entry is on or off, so that it can also be
// taken away.
void ManualEntryPanel::showForTurn() {
    if (ctx_ != nullptr) {
        FillManualEntryShootoutList(state, ctx_->game);
        paintShootoutList();
    }
    if (ctx_ == nullptr) return;
    if (!ctx_->game.modes.ManualEntry) {
        // Ended by the game (a zoom hands the stretch to the computer): the panel goes.
        if (state.visible) {
            state.visible = false;
            paintState();
        }
        return;
    }
    // Built for play 12 and still visible at play 12, the entry is kept; at play 13 it is built
    // again. Without the play number, each call would wipe what the user had already chosen.
    if (!state.visible || builtForPlay_ != ctx_->game.flow.PlayNumber) rebuild();
}

// The list belongs to the caller and must outlive its use here. Its clicks are reported under
// number 99, which lies outside the arrays and is handled apart. Each call adds a connection, so a
// list is to be attached once.
void ManualEntryPanel::attachShootoutList(QListWidget* list) {
    ShootoutEntryList = list;
    list->setObjectName("ManualEntryList99");
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFont(QFont("Courier New", 9));
    list->setMaximumHeight(44);
    list->hide();
    connect(list, &QListWidget::itemClicked, this,
            [this, list](QListWidgetItem* item) { onManualEntryListClicked(99, list->row(item)); });
}

// Without a game there is nothing to enter, and true lets the shot go ahead. The list is repainted
// after either answer, since the check works on the state.
bool ManualEntryPanel::shootoutEntered() {
    if (ctx_ == nullptr) return true;
    const bool entered = ManualEntryShootoutReady(state, *ctx_, user());
    paintShootoutList();
    return entered;
}

void ManualEntryPanel::shootoutTaken() {
    if (ctx_ == nullptr) return;
    ManualEntryShootoutTaken(state, *ctx_);
    paintShootoutList();
}

void ManualEntryPanel::paintShootoutList() {
    QListWidget* list = ShootoutEntryList;
    if (list == nullptr) return;
    const MeList& l = state.ShootoutList;
    if (list->count() != static_cast<int>(l.items.size())) {
        list->clear();
        for (const std::string& item : l.items) list->addItem(platform::qt::fromRecordText(item));
    }
    // A chosen row is shown ticked: the list keeps no selection of its own.
    for (int r = 0; r < list->count(); ++r) {
        QListWidgetItem* item = list->item(r);
        item->setBackground(l.isChosen(r) ? QColor(0, 0, 128) : QColor(255, 255, 255));
        item->setForeground(l.isChosen(r) ? QColor(255, 255, 255) : QColor(0, 0, 0));
    }
    list->setVisible(l.visible);
}

// Computes every position from the panel's width and height and a margin of one hundredth of the
// width. The order matters: the time box is placed from GO, the time label from the time box, and
// the shot list from the list above it. At a width of 600 the margin is 6, GO is 105 wide at x =
// 489, and the time box lands at x = 489 + 52 - 12 = 529.
void ManualEntryPanel::layoutControls() {
    const int W = width(), H = height();
    const int m = round(0.01 * W);
    // A very small play box can yield zero or negative sizes; at least one pixel is kept each way.
    auto place = [](QWidget* w, int x, int y, int wd, int ht) {
        w->setGeometry(x, y, std::max(wd, 1), std::max(ht, 1));
    };
    QPushButton* go = ManualEntryCommand[0];
    const int goW = round((state.goLaidOutByCheck ? 0.17 : 0.175) * W);
    place(go, W - goW - m, H - kButtonHeight - 2 * m, goW, kButtonHeight);
    place(ManualEntryTimeText, go->x() + goW / 2 - kTimeBoxWidth / 2, go->y() - round(1.2 * kTimeBoxHeight),
          kTimeBoxWidth, kTimeBoxHeight);
    place(ManualEntryTimeLabel, go->x() + goW / 2 - 14, ManualEntryTimeText->y() - 15 - m / 2, 28, 15);
    // The six small buttons stand in two columns of three under the switch, so they stay clear
    // of the time box in a play-call area as low as this window's.
    const int smallH = kButtonHeight - 3, smallW = kSwitchWidth + 12;
    // At a width of 600, with a margin of 6 and buttons 52 wide, the columns start at 484 and 542.
    const int columns[2] = {W - m - 2 * smallW - m, W - m - smallW};
    const int firstTop = 2 * m + kButtonHeight;
    const int cells[6][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};  // Reset, Ln- x2, E- x2, -/+
    // Only buttons 1 to 5 are placed here. The sixth cell, the bottom of the right column, is
    // split between buttons 6 and 7, each 26 wide.
    for (int n = 1; n <= 5; ++n)
        place(ManualEntryCommand[static_cast<std::size_t>(n)], columns[cells[n - 1][0]],
              firstTop + cells[n - 1][1] * (smallH + m), smallW, smallH);
    const int stepW = smallW / 2;
    const int stepTop = firstTop + 2 * (smallH + m);
    place(ManualEntryCommand[6], columns[1], stepTop, stepW, smallH);
    place(ManualEntryCommand[7], columns[1] + smallW - stepW, stepTop, stepW, smallH);

    // The result column at the left; the others beside it.
    const int resultW = round(0.19 * W);
    place(ManualEntryLabel[1], m, m, resultW, kLabelHeight);
    place(ManualEntryList[1], m, m + kLabelHeight, resultW, round(0.8 * H));
    const int beside = m + resultW;
    // The caption tells which layout applies: for a faceoff the second list stands below the first
    // in the same column, otherwise to its right.
    const bool faceoff = state.Label[kMeResultList].caption == "Faceoff";
    const int columnW = round(0.33 * W);
    const int x3 = beside + (faceoff ? round(1.5 * m) : m);
    place(ManualEntryLabel[3], x3, m, columnW, kLabelHeight);
    place(ManualEntryList[3], x3, m + kLabelHeight + round(0.2 * m), columnW, round(0.37 * H));
    const int x4 = faceoff ? x3 : x3 + columnW + m;
    const int y4 = faceoff ? round(0.47 * H) : m;
    const bool assists = state.Label[kMeSecondList].caption == "Assist(s)";
    // The second list ends short of the button columns: in a play-call area as narrow as this
    // window's a quarter of the width would run under Reset and "Ln-".
    const int w4 = faceoff ? columnW : std::min(round(0.25 * W), columns[0] - m - x4);
    place(ManualEntryLabel[4], x4, y4, w4, kLabelHeight);
    place(ManualEntryList[4], x4, y4 + kLabelHeight + round(0.2 * m), w4, round((assists ? 0.47 : 0.37) * H));
    // List 2 takes 70 percent of the column's width and is centred under list 3, which must
    // already have its geometry.
    const int shotW = round(0.7 * columnW);
    const int shotX = x3 + columnW / 2 - shotW / 2;
    const int shotY = ManualEntryList[3]->y() + ManualEntryList[3]->height() + 2 * m;
    place(ManualEntryLabel[2], shotX, shotY, shotW, kLabelHeight);
    place(ManualEntryList[2], shotX, shotY + kLabelHeight + round(0.2 * m), shotW, round(0.35 * H));
    const int possW = round(0.25 * W);
    const int possX = go->x() - possW - 2 * m, possY = round(0.755 * H);
    place(ManualEntryLabel[11], possX, possY, possW, kLabelHeight);
    place(ManualEntryList[11], possX, possY + kLabelHeight + round(0.1 * m), possW, round(0.21 * H));
    // Lists 12 and 13 share one column, one in the upper half and one in the lower, over the area
    // that lists 3 and 4 also use; the state's visible flags decide which are seen.
    for (int k = 0; k < 2; ++k) {
        const int y = k == 0 ? m : round(0.47 * H);
        const int x = beside + round(1.5 * m);
        place(ManualEntryLabel[static_cast<std::size_t>(12 + k)], x, y, columnW, kLabelHeight);
        place(ManualEntryList[static_cast<std::size_t>(12 + k)], x, y + kLabelHeight + round(0.2 * m),
              columnW, round(0.37 * H));
    }
    const int rowW = round(0.35 * W);
    const int rowX = m + resultW + m;
    // Two blocks of six rows, one for each side: the first uses numbers 21 to 26, the second 31 to
    // 36, so k = 2 and p = 3 gives 33. Rows are 21 pixels apart (1.3 * 16 = 20.8, rounded).
    for (int k = 1; k <= 2; ++k) {
        int y = k == 1 ? m : round(0.5 * H);
        for (int p = 1; p <= 6; ++p) {
            const auto n = static_cast<std::size_t>(20 + 10 * (k - 1) + p);
            place(ManualEntryLabel[n], rowX, y, rowW, kLabelHeight);
            place(ManualEntryCombo[n], rowX + rowW + m / 2, y, round(0.55 * rowW), kLabelHeight + 2);
            y += round(1.3 * kLabelHeight);
        }
    }
    place(ManualEntryDelayedPenCheck, m, H - 2 * m - 20, 80, 20);
}

// Copies the whole state into the controls and may be called at any time. painting_ stays set
// until the end so that the list and combo handlers ignore anything set off by the copying. The
// layout comes last because it depends on the state's captions.
void ManualEntryPanel::paintState() {
    painting_ = true;
    setVisible(state.visible);
    if (state.visible) raise();
    // Panel and switch are siblings, so raising the panel would cover the switch unless it is
    // raised afterwards.
    ManualEntryOnOffCommand->raise();
    for (int n = 0; n < kMeControls; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const MeLabel& l = state.Label[i];
        QLabel* label = ManualEntryLabel[i];
        label->setText(platform::qt::fromRecordText(l.caption));
        label->setStyleSheet(colourSheet(l));
        label->setAlignment(n >= 21 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (n >= 21) label->setFont(QFont("Courier New", 9));
        label->setVisible(l.visible);
        const MeList& s = state.List[i];
        QListWidget* list = ManualEntryList[i];
        // With an unchanged row count the items are kept and only their text is replaced, which
        // spares the list a reset on each repaint.
        if (list->count() != static_cast<int>(s.items.size())) {
            list->clear();
            for (const std::string& item : s.items) list->addItem(platform::qt::fromRecordText(item));
        } else {
            for (int r = 0; r < list->count(); ++r)
                list->item(r)->setText(platform::qt::fromRecordText(s.items[static_cast<std::size_t>(r)]));
        }
        // A click toggles the row in the widget by itself; this puts the selection back to what
        // the routines accepted.
        for (int r = 0; r < list->count(); ++r) list->item(r)->setSelected(s.isChosen(r));
        list->setEnabled(s.enabled);
        list->setVisible(s.visible);
        if (QComboBox* combo = ManualEntryCombo[i]) {
            const MeCombo& c = state.Combo[i];
            combo->setCurrentIndex(c.index);
            combo->setEnabled(c.enabled);
            combo->setVisible(c.visible);
        }
    }
    // The constructor hid the buttons one by one, so they are shown explicitly here. As children
    // they still appear only while the panel does.
    for (std::size_t n = 0; n < ManualEntryCommand.size(); ++n) {
        QPushButton* b = ManualEntryCommand[n];
        b->setText(platform::qt::fromRecordText(n == 0 ? state.goCaption() : state.commandCaptions[n]));
        b->setVisible(true);
    }
    // Only the Ready face can be pressed; the caption and colour come from the same state, so they
    // tell the user why GO is waiting.
    ManualEntryCommand[0]->setEnabled(state.go == MeGoFace::Ready);
    ManualEntryCommand[0]->setStyleSheet(buttonSheet(state.goColour()));
    ManualEntryCommand[0]->raise();
    // setText moves the cursor to the end, and this runs after every keystroke in the box, so
    // equal text is left alone to let the user edit in the middle.
    if (ManualEntryTimeText->text() != platform::qt::fromRecordText(state.timeText))
        ManualEntryTimeText->setText(platform::qt::fromRecordText(state.timeText));
    ManualEntryDelayedPenCheck->setChecked(state.delayedPenalty);
    ManualEntryDelayedPenCheck->setVisible(state.delayedPenaltyVisible);
    if (ctx_ != nullptr)
        ManualEntryOnOffCommand->setText(ctx_->game.modes.ManualEntry ? "ME: On" : "ME: Off");
    layoutControls();
    painting_ = false;
}

// The new play number is stored so that the next showForTurn does not build the panel a second
// time. The owner is told last, when state and controls already agree.
void ManualEntryPanel::onManualEntryOnOffClicked() {
    if (ctx_ == nullptr) return;
    SwitchManualEntry(state, *ctx_);
    builtForPlay_ = ctx_->game.flow.PlayNumber;
    ManualEntryCommand[1]->setText("Reset");
    paintState();
    if (changed) changed();
}

// Sends each button to its routine. Only the two clock buttons leave the switch by break and so
// reach changed; the others repaint or notify through their own callback, or do nothing further.
void ManualEntryPanel::onManualEntryClicked(int index) {
    if (ctx_ == nullptr) return;
    switch (index) {
        case 0:
            // The owner's answer is not used here: the panel is repainted whether or not the entry
            // was posted.
            if (goRequest)
                goRequest();
            else
                ManualEntryGo(state, *ctx_);
            paintState();
            return;
        case 1:
            rebuild();
            return;
        case 2:
        case 3: {
            ManualEntryUser u = user();
            // The usual question repeats its text as the title; this one is replaced to give the
            // box a title of its own.
            u.ask = [this](const std::string& q) {
                return platform::qt::dialogs().question(
                           this, platform::qt::fromRecordText(q), "Line Changes Locked!",
                           platform::qt::Icon::Question) == platform::qt::Answer::Yes;
            };
            // Buttons 2 and 3 mean sides 1 and 2. A false result stops here, and the owner is not
            // asked to show the lines.
            if (!ManualEntryShowLines(state, *ctx_, index - 1, u)) return;
            if (showLines) showLines(index - 1);
            return;
        }
        case 4:
        case 5:
            // Buttons 4 and 5 stand for sides 1 and 2.
            if (editStats) editStats(index - 3);
            return;
        case 6:
            ManualEntryClockMinus(*ctx_);
            break;
        case 7:
            ManualEntryClockPlus(*ctx_, user());
            break;
        default:
            return;
    }
    if (changed) changed();
}

void ManualEntryPanel::onManualEntryListClicked(int index, int row) {
    if (ctx_ == nullptr) return;
    ClickManualEntryList(state, *ctx_, index, row, user());
    // List 99 is not part of the panel, so repainting the panel would not update it.
    if (index == 99) {
        paintShootoutList();
        return;
    }
    paintState();
}

void ManualEntryPanel::onManualEntryComboClicked(int index, int item) {
    if (ctx_ == nullptr) return;
    ManualEntryComboChosen(state, *ctx_, index, item, user());
    paintState();
}

// Runs on each keystroke, so the routine may receive a half-typed time.
void ManualEntryPanel::onManualEntryTimeTextChanged(const QString& text) {
    if (ctx_ == nullptr) return;
    ManualEntryTimeChanged(state, *ctx_, text.toStdString(), user());
    paintState();
}

// The tick concerns only the panel's state, so unlike the other handlers this one needs no game.
void ManualEntryPanel::onManualEntryDelayedPenCheckClicked(bool ticked) {
    ManualEntryDelayedPenaltyClicked(state, ticked);
    paintState();
}

}  // namespace gamescreen::ui

/*
 * Shows a period's summary as a grid: a title, a row of column heads, one row for each of two
 * teams and a Continue button. The constructor builds every widget once and sizes the window
 * through onOpened; onActivated then only replaces texts, colours and logos from a
 * PeriodRecapView. Per-team arrays are indexed by side, 1 or 2, and slot 0 stays unused.
 */
#include "gamescreen/ui/PeriodRecapDialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "platform/Text1252.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"

namespace gamescreen::ui {

namespace {
using platform::qt::fromRecordText;
constexpr int kRecapLogoSize = 32;
// The recap's designed size in twips, whose shape it keeps; it takes this share of the screen's
// height, on a screen larger than this (in twips).
constexpr int kRecapDesignedWidth = 9000;
constexpr int kRecapDesignedHeight = 3300;
// Applies to the height alone; the width follows from the designed shape.
constexpr double kRecapScreenShare = 0.3;
constexpr int kRecapMinScreenWidth = 1000;
constexpr int kRecapMinScreenHeight = 500;
}  // namespace

PeriodRecapDialog::PeriodRecapDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("HkPeriodRecap");
    setWindowTitle("Period Recap");
    // Row 0 holds the title, row 1 the heads, rows 2 and 3 the teams and row 4 the button. Columns
    // 0 and 1 take team and score, so heads and statistics start at column 2.
    auto* grid = new QGridLayout(this);
    PeridoRecapLabelQuarter = new QLabel(this);
    PeridoRecapLabelQuarter->setObjectName("PeridoRecapLabelQuarter");
    PeridoRecapLabelQuarter->setAlignment(Qt::AlignCenter);
    QFont big = PeridoRecapLabelQuarter->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    PeridoRecapLabelQuarter->setFont(big);
    grid->addWidget(PeridoRecapLabelQuarter, 0, 0, 1, 6);
    for (std::size_t h = 0; h < RecapHeaderLabel.size(); ++h) {
        RecapHeaderLabel[h] = new QLabel(this);
        RecapHeaderLabel[h]->setObjectName(QString("RecapHeaderLabel%1").arg(h));
        RecapHeaderLabel[h]->setAlignment(Qt::AlignCenter);
        grid->addWidget(RecapHeaderLabel[h], 1, static_cast<int>(h) + 2);
    }
    // Side 1 lands in grid row 2 and side 2 in row 3, which the placing of the statistics below
    // relies on.
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        RecapTeamLabel[s] = new QLabel(this);
        RecapTeamLabel[s]->setObjectName(QString("RecapTeamLabel%1").arg(side));
        RecapTeamLabel[s]->setTextFormat(Qt::PlainText);  // a club name is shown as written, never as markup
        RecapTeamImage[s] = new QLabel(this);
        RecapTeamImage[s]->setObjectName(QString("RecapTeamImage%1").arg(side));
        RecapTeamImage[s]->setFixedSize(kRecapLogoSize, kRecapLogoSize);
        // Any picture is stretched to the fixed square, without keeping its proportions.
        RecapTeamImage[s]->setScaledContents(true);
        // Hidden until onActivated finds a logo to show.
        RecapTeamImage[s]->hide();
        RecapScoreLabel[s] = new QLabel(this);
        RecapScoreLabel[s]->setObjectName(QString("RecapScoreLabel%1").arg(side));
        RecapScoreLabel[s]->setAlignment(Qt::AlignCenter);
        RecapScoreLabel[s]->setFont(big);
        auto* team = new QHBoxLayout;
        team->addWidget(RecapTeamImage[s]);
        team->addWidget(RecapTeamLabel[s]);
        grid->addLayout(team, 1 + side, 0);
        grid->addWidget(RecapScoreLabel[s], 1 + side, 1);
    }
    // Statistics alternate between the teams: even indices go to side 1's row, odd ones to side
    // 2's, and each pair shares a column. Index 5 gives row 2 + 1 = 3 and column 2 + 2 = 4.
    // view.stats has to be filled in that order.
    for (std::size_t i = 0; i < StatLabel.size(); ++i) {
        StatLabel[i] = new QLabel(this);
        StatLabel[i]->setAlignment(Qt::AlignCenter);
        StatLabel[i]->setObjectName(QString("StatLabel%1").arg(i));
        grid->addWidget(StatLabel[i], 2 + static_cast<int>(i % 2), 2 + static_cast<int>(i / 2));
    }
    HidePeriodRecapPictureCommand = new QPushButton("Continue", this);
    HidePeriodRecapPictureCommand->setObjectName("HidePeriodRecapPictureCommand");
    grid->addWidget(HidePeriodRecapPictureCommand, 4, 0, 1, 6);
    connect(HidePeriodRecapPictureCommand, &QPushButton::clicked, this,
            [this] { onHidePeriodRecapPictureClicked(); });
    onOpened();
}

void PeriodRecapDialog::onOpened() {
    // The recap keeps its designed shape and stands a fixed share of the screen high, so it reads
    // the same on a small screen as on a large one.
    const QScreen* display = parentWidget() != nullptr && parentWidget()->screen() != nullptr
                                 ? parentWidget()->screen()
                                 : QGuiApplication::primaryScreen();
    // With no screen, or one at or below either minimum, no size is set here and the layout
    // decides.
    if (display == nullptr) return;
    const QSize screen = display->geometry().size();
    if (platform::qt::pixelsToTwips(screen.width()) <= kRecapMinScreenWidth ||
        platform::qt::pixelsToTwips(screen.height()) <= kRecapMinScreenHeight)
        return;
    // On a screen 1080 pixels high this gives 324; the shape is 3300 / 9000, about 0.367, so the
    // width becomes 883 after truncation.
    const int height = static_cast<int>(screen.height() * kRecapScreenShare);
    const double shape = static_cast<double>(kRecapDesignedHeight) / kRecapDesignedWidth;
    resize(static_cast<int>(height / shape), height);
}

// Can be called again for each new recap, as every text, colour and logo is overwritten. The
// view's heads and stats must cover every label, since the labels' counts drive the loops.
void PeriodRecapDialog::onActivated(const PeriodRecapView& view,
                                    const std::array<QLabel*, 3>& gameTeamImages) {
    PeridoRecapLabelQuarter->setText(fromRecordText(view.title));
    for (std::size_t h = 0; h < RecapHeaderLabel.size(); ++h)
        RecapHeaderLabel[h]->setText(fromRecordText(view.heads[h]));
    for (std::size_t i = 0; i < StatLabel.size(); ++i) StatLabel[i]->setText(fromRecordText(view.stats[i]));
    for (std::size_t s = 1; s <= 2; ++s) {
        RecapTeamLabel[s]->setText(fromRecordText(view.teams[s].text));
        RecapTeamLabel[s]->setStyleSheet(platform::qt::colourStyle(view.teams[s].fore, view.teams[s].back));
        RecapScoreLabel[s]->setText(QString::number(view.scores[s]));
        // The logo is taken from the game screen's own label, which may be null; a later change
        // there shows only after the next activation.
        const QLabel* logo = gameTeamImages[s];
        RecapTeamImage[s]->setPixmap(logo != nullptr ? logo->pixmap() : QPixmap());
        // isHidden() tells whether the label itself was hidden, so a logo still counts when the
        // window around it is not on screen, where isVisible() would say false.
        RecapTeamImage[s]->setVisible(logo != nullptr && !logo->isHidden());
    }
}

}  // namespace gamescreen::ui

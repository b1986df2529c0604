/*
 * Shows one unit as a grid of up to three player columns above a table of five averages. The
 * constructor makes every label and table cell once, and setPanel afterwards only refills,
 * recolours and hides or shows them. The panel starts hidden, and setPanel does not show it, so
 * the owner decides when it appears.
 */
#include "gamescreen/ui/LineupMouseOverPanel.h"

#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>

#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

constexpr int kPhotoHeight = 72;
// The order is fixed by LineupPanel::averages: row r is captioned with entry r here and filled
// from averages[r] in setPanel.
const char* const kAverageRows[] = {"Offense", "Passing", "Defense", "Sportsmanship", "Fatigue"};

}  // namespace

LineupMouseOverPanel::LineupMouseOverPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("LineupMouseOverPicture");
    setAutoFillBackground(true);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(6, 6, 6, 6);
    caption_ = new QLabel(this);
    caption_->setObjectName("MouseOverTeamLineupLabel");
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setTextFormat(Qt::PlainText);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    g->addWidget(caption_, 0, 0, 1, 3);
    // Slot 0 of each array stays null so that the index equals the player number; player 1 goes to
    // grid column 0 and player 3 to column 2.
    for (std::size_t p = 1; p <= 3; ++p) {
        const int column = static_cast<int>(p) - 1;
        photos_[p] = new QLabel(this);
        photos_[p]->setScaledContents(true);
        positions_[p] = new QLabel(this);
        names_[p] = new QLabel(this);
        ratings_[p] = new QLabel(this);
        ratings_[p]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Plain text keeps a name or rating that happens to look like markup from being rendered
        // as such.
        for (QLabel* label : {positions_[p], names_[p], ratings_[p]}) label->setTextFormat(Qt::PlainText);
        const QString k = QString::number(p);
        photos_[p]->setObjectName("LineupMouseOverPlayerImage" + k);
        positions_[p]->setObjectName("LineupMouseOverAbbrevLabel" + k);
        names_[p]->setObjectName("LineupMouseOverPlayerLabel" + k);
        ratings_[p]->setObjectName("LineupMouseOverRatingLabel" + k);
        g->addWidget(photos_[p], 1, column, Qt::AlignRight);
        g->addWidget(positions_[p], 2, column);
        g->addWidget(names_[p], 3, column);
        g->addWidget(ratings_[p], 4, column);
    }
    averages_ = new QTableWidget(5, 2, this);
    averages_->setObjectName("LineupMouseOverGrid");
    averages_->horizontalHeader()->hide();
    averages_->verticalHeader()->hide();
    averages_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    averages_->setFocusPolicy(Qt::NoFocus);
    averages_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int r = 0; r < 5; ++r) {
        averages_->setItem(r, 0, new QTableWidgetItem(kAverageRows[r]));
        // The value cells are created empty here because setPanel calls item(r, 1)->setText
        // without a null test.
        averages_->setItem(r, 1, new QTableWidgetItem);
    }
    g->addWidget(averages_, 5, 0, 1, 3);
    // Row 6 holds nothing and takes up the spare height, so the rows above stay together at the
    // top.
    g->setRowStretch(6, 1);
    hide();
}

void LineupMouseOverPanel::setPanel(const LineupPanel& panel, platform::Colour fore, platform::Colour back) {
    // A full copy is kept so that panel() can return what was last shown.
    panel_ = panel;
    const QString style = platform::qt::colourStyle(fore, back);
    caption_->setText(platform::qt::fromRecordText(panel.caption));
    caption_->setStyleSheet(style);
    for (std::size_t p = 1; p <= 3; ++p) {
        const LineupMember& m = panel.members[p];
        for (QLabel* l : {positions_[p], names_[p], ratings_[p]}) {
            l->setStyleSheet(style);
            l->setVisible(m.shown);
        }
        positions_[p]->setText(platform::qt::fromRecordText(m.position));
        names_[p]->setText(platform::qt::fromRecordText(m.name));
        // Ratings arrive as one string with carriage returns between lines; QLabel needs newlines
        // to break them.
        ratings_[p]->setText(platform::qt::fromRecordText(m.ratings).replace('\r', '\n'));
        // A missing or unreadable photo shows no picture; the name and ratings stand alone.
        QPixmap photo;
        if (!m.photoFile.empty()) photo.load(QFile::decodeName(m.photoFile.c_str()));
        photos_[p]->setPixmap(photo);
        // The size is fixed at 48 by 72 pixels (72 / 1.5 = 48). With scaled contents on, a photo
        // of other proportions is stretched to fit.
        photos_[p]->setFixedSize(static_cast<int>(kPhotoHeight / 1.5), kPhotoHeight);
        photos_[p]->setVisible(m.shown && !photo.isNull());
    }
    // A unit the strength lacks leaves the averages as they were.
    if (panel.hasUnit)
        for (int r = 0; r < 5; ++r)
            averages_->item(r, 1)->setText(
                platform::qt::fromRecordText(panel.averages[static_cast<std::size_t>(r)]));
}

}  // namespace gamescreen::ui

/*
 * Builds a window with the two sides' starting lineups next to each other and fills it from a
 * prepared view of the game. The constructor creates the labels once, and
 * DisplayStartingLineupPicture later puts texts, colours and pictures into them, hiding those that
 * have no picture. The two share a fixed layout: the visitor comes first, then the home side, with
 * six starters each. Filling the labels does not open the window; that is left to the caller,
 * which learns from the result whether there is something to show.
 */
#include "gamescreen/ui/StartingLineupsDialog.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "gamescreen/ui/PlayerCardView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"

namespace gamescreen::ui {

namespace {

// Pixel height shared by photos, logos and uniforms. Photo and uniform widths are this divided by
// the image scale: 72 / 1.5 = 48.
constexpr int kPhotoHeight = 72;

// The generic picture of the starter's place (skater, defenceman or goalie).
QPixmap genericPhoto(int kind, int height, int width) {
    QPixmap pm(width, height);
    // A new pixmap's contents are undefined until filled; transparent lets the window's background
    // show around the figure.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    PaintGenericPhoto(p, QRectF(0, 0, width, height), static_cast<GenericPicture>(kind));
    return pm;
}

// The team names' font: large and bold, in the team's own family when it has one.
QFont teamNameFont(QFont font, const std::string& family) {
    font.setPointSize(14);
    font.setBold(true);
    // With no family given, the font passed in keeps its own.
    if (!family.empty()) font.setFamily(platform::qt::fromRecordText(family));
    return font;
}

}  // namespace

StartingLineupsDialog::StartingLineupsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("HkStartingLineups");
    setWindowTitle(QStringLiteral("Starting Lineups"));
    // The main window's picture covers the whole window, under everything else.
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("StartingLineupPicture"));
    picture_->setScaledContents(true);
    picture_->hide();
    // The background picture is left out of this grid, since it has to lie behind all the cells;
    // resizeEvent gives it its size.
    auto* grid = new QGridLayout(this);
    for (int side = 0; side < 2; ++side) {
        // Each side takes two of the four columns, one for photos and one for names: 0 and 1 for
        // the visitor, 2 and 3 for the home side.
        const int column = side * 2;
        teams_[static_cast<std::size_t>(side)] = new QLabel(this);
        coaches_[static_cast<std::size_t>(side)] = new QLabel(this);
        teams_[static_cast<std::size_t>(side)]->setFont(teamNameFont(font(), {}));
        for (QLabel* l : {teams_[static_cast<std::size_t>(side)], coaches_[static_cast<std::size_t>(side)]}) {
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
        }
        grid->addWidget(teams_[static_cast<std::size_t>(side)], 0, column, 1, 2);
        grid->addWidget(coaches_[static_cast<std::size_t>(side)], 1, column, 1, 2);
        for (int p = 0; p < 6; ++p) {
            // One flat index for both sides: 0 to 5 are the visitor's starters and 6 to 11 the
            // home side's, so the third home starter is 8. The filling code uses the same order.
            const auto i = static_cast<std::size_t>(side * 6 + p);
            photos_[i] = new QLabel(this);
            players_[i] = new QLabel(this);
            texts_[i] = new QLabel(this);
            players_[i]->setAutoFillBackground(true);
            auto* box = new QVBoxLayout;
            box->addWidget(players_[i]);
            box->addWidget(texts_[i]);
            // The visitor's photos line up on the left, the home side's on the right.
            grid->addWidget(photos_[i], 2 + p, side == 0 ? column : column + 1);
            grid->addLayout(box, 2 + p, side == 0 ? column + 1 : column);
        }
    }
    // Under each side's starters its logo and its uniform: the visitor's logo at the left edge,
    // the home side's at the right.
    for (int side = 0; side < 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        logos_[s] = new QLabel(this);
        uniforms_[s] = new QLabel(this);
        logos_[s]->setScaledContents(true);
        uniforms_[s]->setScaledContents(true);
        logos_[s]->hide();
        uniforms_[s]->hide();
        auto* row = new QHBoxLayout;
        if (side == 0) {
            row->addWidget(logos_[s]);
            row->addStretch();
            row->addWidget(uniforms_[s]);
        } else {
            row->addWidget(uniforms_[s]);
            row->addStretch();
            row->addWidget(logos_[s]);
        }
        // The starters fill rows 2 to 7, so this is the first free row beneath them; the button
        // follows in row 9.
        grid->addLayout(row, 8, side * 2, 1, 2);
    }
    hide_ = new QPushButton(QStringLiteral("Hide"), this);
    grid->addWidget(hide_, 9, 0, 1, 4, Qt::AlignCenter);
    connect(hide_, &QPushButton::clicked, this, &StartingLineupsDialog::HideStartingLineupCommandClick);
    // Nearly the screen's height, in the window's fixed proportions.
    const QScreen* display = screen();
    // A screen 1080 pixels high gives 993, and a width of 1152 from the proportions below. Without
    // a screen a height of 768 is assumed.
    const int height = static_cast<int>(0.92 * (display != nullptr ? display->geometry().height() : 768));
    resize(static_cast<int>(height * 11088.0 / 9555.0), height);
}

void StartingLineupsDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The label follows the window by hand because no layout manages it, and lower() keeps it
    // beneath the other child widgets.
    picture_->setGeometry(rect());
    picture_->lower();
}

bool StartingLineupsDialog::DisplayStartingLineupPicture(engine::Game& game, const core::League& league,
                                                         const std::array<std::string, 46>& positionCodes,
                                                         const std::filesystem::path& photoFolder,
                                                         bool& lineupsShown,
                                                         const StartingLineupsLooks& looks) {
    // When the lineups are not due the method leaves before touching a label, and the window keeps
    // its earlier contents.
    if (!StartingLineupsDue(game, lineupsShown)) return false;
    view_ = BuildStartingLineups(game, league, positionCodes, photoFolder, looks.uniformFolder);
    // The scale is height over width; zero or less means none was given, and 1.5 is used.
    const double scale = looks.imageScale > 0 ? looks.imageScale : 1.5;
    // A null image clears the picture of an earlier call as well as hiding the label.
    picture_->setPixmap(looks.background.isNull() ? QPixmap() : QPixmap::fromImage(looks.background));
    picture_->setVisible(!looks.background.isNull());
    // Sides are numbered 1 and 2 in the view and the looks but 0 and 1 in this window's own
    // arrays, hence the s - 1 on the labels.
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        teams_[s - 1]->setText(platform::qt::fromRecordLines(view_.teamNames[s]));
        teams_[s - 1]->setFont(teamNameFont(font(), view_.teamFonts[s]));
        coaches_[s - 1]->setText(platform::qt::fromRecordLines(view_.coachNames[s]));
        // The team's name in the colours of its label on the game screen, its coach the other
        // way round.
        const QString teamStyle =
            looks.teamColours ? platform::qt::colourStyle(looks.fore[s], looks.back[s]) : QString();
        teams_[s - 1]->setStyleSheet(teamStyle);
        // Text and background colours are swapped against the team's name. Without team colours
        // the empty style removes one set by an earlier call.
        coaches_[s - 1]->setStyleSheet(
            looks.teamColours ? platform::qt::colourStyle(looks.back[s], looks.fore[s]) : QString());
        for (int p = 0; p < 6; ++p)
            players_[(s - 1) * 6 + static_cast<std::size_t>(p)]->setStyleSheet(teamStyle);
        // The logo as the scoreboard shows it, as wide as high.
        QLabel* logo = logos_[s - 1];
        // Hidden first, so that a logo from an earlier call does not remain when this team has
        // none.
        logo->hide();
        if (!looks.logos[s].isNull()) {
            logo->setPixmap(QPixmap::fromImage(looks.logos[s]));
            logo->setFixedSize(kPhotoHeight, kPhotoHeight);
            logo->show();
        }
        // A uniform picture that does not load stays hidden.
        QLabel* uniform = uniforms_[s - 1];
        uniform->hide();
        QPixmap picture;
        // load() leaves the pixmap null when it fails, so a missing file and an unreadable one end
        // the same way.
        if (!view_.uniformFiles[s].empty()) picture.load(QFile::decodeName(view_.uniformFiles[s].c_str()));
        if (!picture.isNull()) {
            uniform->setPixmap(picture);
            uniform->setFixedSize(static_cast<int>(kPhotoHeight / scale), kPhotoHeight);
            uniform->show();
        }
    }
    const int photoWidth = static_cast<int>(kPhotoHeight / scale);
    // Index i means the same starter in the view and in the label arrays, so the view must hold no
    // more than twelve, in the order the constructor laid them out.
    for (std::size_t i = 0; i < view_.starters.size(); ++i) {
        const StarterView& st = view_.starters[i];
        texts_[i]->clear();
        photos_[i]->hide();
        if (st.slot == 0) continue;
        players_[i]->setText(platform::qt::fromRecordLines(st.nameLine));
        texts_[i]->setText(platform::qt::fromRecordLines(st.statsText));
        QPixmap photo;
        if (!st.photoFile.empty()) photo.load(QFile::decodeName(st.photoFile.c_str()));
        // Covers both a starter with no photo file and a file that did not load.
        if (photo.isNull()) photo = genericPhoto(st.genericPicture, kPhotoHeight, photoWidth);
        // Stretched to the exact size without keeping its proportions, so that the photos line up
        // in their column.
        photos_[i]->setPixmap(photo.scaled(photoWidth, kPhotoHeight));
        photos_[i]->show();
    }
    // Set only once the labels are filled; the early return above leaves the caller's flag alone.
    lineupsShown = true;
    return true;
}

// Only hides the window: the labels and their contents stay as they are and can be shown again.
void StartingLineupsDialog::HideStartingLineupCommandClick() { hide(); }

}  // namespace gamescreen::ui

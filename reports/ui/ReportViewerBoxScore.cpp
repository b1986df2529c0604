/*
 * Draws the viewer's box score on widgets that are made once and refilled. createBoxScreen builds
 * them; each full layout runs SetupBoxScore2014, which fixes the score grid, the visible window
 * and the section buttons, and then DisplayBoxScore2014, which has a free painter function turn
 * boxData and boxGeometry into labels, photos and places. The second reads the widget positions
 * and the BoxScreen values left by the first, so their order matters. BoxPainted keeps the
 * painter's result, which placeBoxSurface needs again on later scrolls. Painter measures are
 * twips, widget geometry is pixels.
 */
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Numbers.h"
#include "platform/Text1252.h"
#include "platform/qt/LabelCanvas.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"
#include "reports/ReportKinds.h"
#include "reports/ReportPage.h"
#include "reports/ui/GenericPhoto.h"
#include "reports/ui/ReportViewerWindow.h"

// The report viewer's graphical box score: the score grid, the section buttons, the surface the
// painters' cells are drawn on, the photos, the arena and footer pictures, and its scrolling.
namespace reports {

namespace {

using platform::qt::twipsToPixels;

using platform::qt::fromRecordText;

constexpr platform::Colour kBoxButtonBack = platform::Rgb(255, 224, 192);
constexpr int kBoxButtonHeight = 400;  // twips
constexpr int kBoxPhotoWidth = 1500;   // twips
// Twips too. The picture's pixmap, its label and the geometry given to the painter all use this
// pair, so they agree on the size.
constexpr int kFooterWidth = 3000, kFooterHeight = 600;

// Starts from the widget's own palette, so its other colour roles stay. Without the auto fill a
// plain child widget would not paint its Window colour.
void paintColours(QWidget* w, platform::Colour back, platform::Colour fore) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, platform::qt::toQColor(back));
    pal.setColor(QPalette::WindowText, platform::qt::toQColor(fore));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The footer picture: the program's own mark, drawn once.
QPixmap footerPicture(QSize size) {
    QPixmap pix(size);
    pix.fill(QColor(20, 40, 80));
    QPainter p(&pix);
    p.setPen(QColor(255, 224, 192));
    QFont f = p.font();
    f.setBold(true);
    f.setItalic(true);
    // Half the picture's height, so 40 pixels give 20-pixel letters; the floor of 8 keeps the size
    // positive for a tiny picture.
    f.setPixelSize(std::max(8, size.height() / 2));
    p.setFont(f);
    p.drawText(pix.rect(), Qt::AlignCenter, QStringLiteral("Pelvane Hockey"));
    return pix;
}

}  // namespace

void ReportViewerWindow::createBoxScreen() {
    ScoreGrid = new platform::qt::LabelCanvas(this);
    ScoreGrid->hide();
    BackgroundPicture = new QWidget(this);
    paintColours(BackgroundPicture, platform::colours::White, platform::colours::Black);
    BackgroundPicture->hide();
    // A child of BackgroundPicture, which therefore clips it: moving this surface up inside its
    // parent is what scrolls the box score, with the photos and pictures on it.
    BoxPicture = new platform::qt::LabelCanvas(BackgroundPicture);
    // Narrow letters, so the columns' captions fit their cells.
    QFont cells = BoxPicture->font();
    cells.setStretch(QFont::SemiCondensed);
    BoxPicture->setFont(cells);
    // Places are numbered from 1, and a painter's place number indexes both arrays directly; slot
    // 0 is left alone.
    for (std::size_t i = 1; i < PlayerImage.size(); ++i) {
        PlayerImage[i] = new QLabel(BoxPicture);
        PlayerImage[i]->setScaledContents(true);
        PlayerImage[i]->hide();
        PlayerImageLabel[i] = new QLabel(BoxPicture);
        PlayerImageLabel[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        PlayerImageLabel[i]->hide();
    }
    // A click anywhere on the box score (its photos included) closes the viewer.
    BoxPicture->installEventFilter(this);
    ArenaImage = new QLabel(BoxPicture);
    ArenaImage->setScaledContents(true);
    ArenaImage->hide();
    QmxImage = new QLabel(BoxPicture);
    QmxImage->setPixmap(footerPicture(QSize(twipsToPixels(kFooterWidth), twipsToPixels(kFooterHeight))));
    QmxImage->hide();
    // The section buttons are plain labels, so their presses arrive through eventFilter, which
    // takes the position in BoxButton as the section number. Slot 0 is therefore not used for a
    // button.
    for (int i = 1; i <= kBoxSectionCount; ++i) {
        auto* b = new QLabel(this);
        b->setAlignment(Qt::AlignCenter);
        b->installEventFilter(this);
        b->hide();
        BoxButton[static_cast<std::size_t>(i)] = b;
    }
    SearchFrame = new QGroupBox(QStringLiteral("Search"), this);
    SearchText = new QLineEdit(SearchFrame);
    auto* searchLayout = new QVBoxLayout(SearchFrame);
    searchLayout->setContentsMargins(4, 2, 4, 4);
    searchLayout->addWidget(SearchText);
    SearchText->setPlaceholderText(QStringLiteral("Search the film"));
    connect(SearchText, &QLineEdit::textChanged, this, [this](const QString& t) { onSearchTextChanged(t); });
    SearchFrame->hide();
}

// Gathers what the painter needs from the session, the shown game and the search field. The result
// keeps pointers into the session (the player list and the month names), so it must not outlive
// it.
BoxScreenData ReportViewerWindow::boxData() const {
    const core::Session& session = *context.session;
    const core::TeamTable& teams = session.league.Teams;
    BoxScreenData d;
    d.lines = ReportLines;
    // Both the stored box and the game inside it are optional; if either is absent d.game stays
    // empty and SetupBoxScore2014 hides the score grid.
    if (context.BoxGame && context.BoxGame->Game) d.game = *context.BoxGame->Game;
    for (std::size_t side = 0; side < 2; ++side) {
        const int number = context.BoxGame ? context.BoxGame->SideTeam[side] : 0;
        // Team numbers index the table directly and 0 means no team: with 31 entries, 1 to 30
        // pass. Any other number leaves that side's BoxTeam at its defaults.
        if (number < 1 || number >= static_cast<int>(teams.size())) continue;
        const core::TeamRecord& t = teams[static_cast<std::size_t>(number)];
        BoxTeam& b = d.teams[side];
        b.Number = number;
        b.Name = t.City;
        // Exactly 20 characters: "Boston" gains 14 spaces, a longer name is cut.
        b.Name.resize(20, ' ');
        b.Abbreviation = t.Abbreviation;
        b.HomeFore = t.HomeForeColor;
        b.HomeBack = t.HomeBackColor;
        b.RoadFore = t.RoadForeColor;
        b.RoadBack = t.RoadBackColor;
        b.ArenaPhoto = t.ArenaPhotoFile;
    }
    const core::LeaguePlayers* players = &session.league.Players;
    // Captures the pointer by value, so the function still works after this method's locals are
    // gone. A number outside 1 to size - 1 gives nullopt instead of reading past the list.
    d.player = [players](int number) -> std::optional<BoxRosterPlayer> {
        if (number < 1 || static_cast<std::size_t>(number) >= players->size()) return std::nullopt;
        const core::PlayerRecord& r = (*players)[static_cast<std::size_t>(number)];
        return BoxRosterPlayer{r.FirstName, r.LastName, r.PhotoName, r.PlaysDefense == 1, r.PlaysGoal == 1};
    };
    d.GameInProgress = context.GameInProgress;
    d.leagueFolder = session.league.LeagueFolder;
    d.photoFolder = session.program.Folders.PhotoFolder;
    d.arenaFolder = session.program.Folders.ArenasFolder;
    d.monthNames = &session.program.SeasonMonthNames;
    d.searchText = platform::qt::toRecordText(SearchText->text());
    d.filmsSaved = session.league.Rules.LeagueRules.SaveGameFilms == 1;
    d.imageScale = session.league.Rules.ImageScale;
    return d;
}

// Reads the current widget layout back as twips, so it is only meaningful after ShowReport has
// placed the band and SetupBoxScore2014 the grid and the window.
BoxScreenGeometry ReportViewerWindow::boxGeometry() const {
    using platform::qt::pixelsToTwips;
    BoxScreenGeometry g;
    g.formWidth = pixelsToTwips(width());
    g.formHeight = pixelsToTwips(height());
    g.surfaceWidth = pixelsToTwips(BackgroundPicture->width());
    g.windowHeight = pixelsToTwips(BackgroundPicture->height());
    // The grid's left is measured from the surface's left edge, while its top is the viewer's own
    // coordinate.
    g.gridLeft = pixelsToTwips(ScoreGrid->x() - BackgroundPicture->x());
    g.gridTop = pixelsToTwips(ScoreGrid->y());
    g.gridHeight = pixelsToTwips(ScoreGrid->height());
    g.footerWidth = kFooterWidth;
    g.footerHeight = kFooterHeight;
    // As tall as 1.3 band heights less the logos' margins, twice as wide.
    g.arenaHeight = static_cast<int>(std::lround(
        (pixelsToTwips(HeaderShape->height()) - 2 * pixelsToTwips(TeamImage[1]->y() - HeaderShape->y())) *
        1.3));
    g.photoWidth = kBoxPhotoWidth;
    return g;
}

// Expects HeaderShape, HeadlineLabel and a shown StatusLabel to have their final geometry, since
// every position here is derived from them.
void ReportViewerWindow::SetupBoxScore2014() {
    const BoxScreenData d = boxData();

    // The period score grid, centred under the headline at the foot of the band.
    const int gridHeight = twipsToPixels(kBoxGridHeight);
    platform::LabelItems cells;
    if (d.game) {
        BoxGrid = MakeBoxScoreGrid(*d.game, d.teams, platform::qt::pixelsToTwips(width()),
                                   platform::qt::pixelsToTwips(height()));
        const auto rowPart = [](double share) {
            return static_cast<int>(platform::RoundHalfEven(kBoxGridHeight * share));
        };
        // The shares add up to 0.92, so some of the grid's height stays free below the home row: a
        // height of 1000 would give rows of 320, 300 and 300.
        const int rowTwips[] = {rowPart(0.32), rowPart(0.3), rowPart(0.3)};
        int x = 0;
        for (std::size_t c = 0; c < BoxGrid.widths.size(); ++c) {
            int y = 0;
            // One index runs through the widths and all three rows, so header, visitors and home
            // need an entry for each width.
            const std::string* texts[] = {&BoxGrid.header[c], &BoxGrid.visitors[c], &BoxGrid.home[c]};
            for (int r = 0; r < 3; ++r) {
                platform::LabelItem cell;
                cell.left = x;
                cell.top = y;
                cell.width = BoxGrid.widths[c];
                cell.height = rowTwips[r];
                cell.text = *texts[r];
                cell.bold = true;
                cell.fontSize = 9;
                cell.alignment = c == 0 ? platform::LabelAlignment::Left : platform::LabelAlignment::Center;
                cell.backColor = r == 0 ? platform::colours::Black : platform::colours::White;
                cell.foreColor = r == 0 ? platform::colours::White : platform::colours::Black;
                cells.push_back(cell);
                y += rowTwips[r];
            }
            x += BoxGrid.widths[c];
        }
    } else {
        // Drops the grid of a game shown earlier, as the width below is taken from BoxGrid in
        // either case.
        BoxGrid = BoxScoreGrid{};
    }
    const int gridWidth = twipsToPixels(BoxGrid.width());
    ScoreGrid->setItems(std::move(cells));
    // Centred on the headline's middle: a headline at 400, 200 wide, puts a 300-wide grid at 400 +
    // 100 - 150 = 350. The 140 twips under it are the same 140 that ShowReport adds to the band's
    // height.
    ScoreGrid->setGeometry(HeadlineLabel->x() + HeadlineLabel->width() / 2 - gridWidth / 2,
                           HeaderShape->y() + HeaderShape->height() - gridHeight - twipsToPixels(140),
                           gridWidth, gridHeight);
    ScoreGrid->setVisible(d.game.has_value());
    ScoreGrid->raise();

    // The visible window onto the surface, and the section buttons under it, above the status
    // line while it shows.
    const int buttonHeight = twipsToPixels(kBoxButtonHeight);
    const int top = HeaderShape->y() + HeaderShape->height() + twipsToPixels(20);
    // isHidden tells whether the label itself was hidden. isVisible would not do, because
    // onActivated lays the page out before the dialog is on screen, when no child counts as
    // visible.
    const int bottom = StatusLabel->isHidden() ? height() : StatusLabel->y();
    // Its height leaves the band and 110 twips above the buttons; its top is 20 below the band,
    // so 90 stay between it and the buttons.
    BackgroundPicture->setGeometry(
        HeaderShape->x(), top, HeaderShape->width(),
        bottom - HeaderShape->y() - HeaderShape->height() - twipsToPixels(110) - buttonHeight);
    BackgroundPicture->show();
    const auto captions = BoxSectionButtons(d.teams);
    // Whole pixels only: the remainder of the division stays uncovered to the right of the last
    // button.
    const int buttonWidth = BackgroundPicture->width() / kBoxSectionCount;
    auto& s = setup();
    // One result decides the highlighted button, the caption kept in BoxScreen.section and its
    // index, so the button and the painted section cannot differ.
    const int chosen = ChooseBoxSection(s.BoxSectionMark, s.BoxScoreScreenChoice);
    for (int i = 1; i <= kBoxSectionCount; ++i) {
        QLabel* b = BoxButton[static_cast<std::size_t>(i)];
        b->setText(fromRecordText(captions[static_cast<std::size_t>(i)]));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        const bool on = i == chosen;
        paintColours(b, on ? platform::colours::Black : kBoxButtonBack,
                     on ? kBoxButtonBack : platform::colours::Black);
        b->setGeometry(HeaderShape->x() + (i - 1) * buttonWidth, bottom - buttonHeight - twipsToPixels(20),
                       buttonWidth, buttonHeight);
        b->show();
    }
    BoxScreen.section = captions[static_cast<std::size_t>(chosen)];
    BoxScreen.sectionIndex = chosen;
}

void ReportViewerWindow::DisplayBoxScore2014() {
    auto& s = setup();
    // The valid settings are 0 to 2, the three entries of the box font menu. A stored 7, say,
    // becomes 0 and is saved at once.
    if (s.BoxScoreSetting > 2) {
        s.BoxScoreSetting = 0;
        saveSetup();
    }
    const BoxScreenData d = boxData();
    // The qualified name is needed: inside this method the plain name would find the member
    // itself.
    BoxPainted = reports::DisplayBoxScore2014(d, BoxScreen, s.BoxScoreSetting, boxGeometry());
    BoxPicture->setItems(BoxPainted.labels);
    SearchFrame->setVisible(BoxPainted.searchShown);
    if (BoxPainted.searchShown) {
        const QSize box(twipsToPixels(2400), SearchFrame->sizeHint().height());
        SearchFrame->resize(box);
        SearchFrame->move(ScoreGrid->x() - box.width() - twipsToPixels(200),
                          ScoreGrid->y() + ScoreGrid->height() / 2 - box.height() / 2);
        SearchFrame->raise();
    }
    // With no section painted the surface is fitted to its window, unscrolled, and the placing of
    // pictures and photos is skipped.
    if (!BoxPainted.painted) {
        BoxPicture->setGeometry(0, 0, BackgroundPicture->width(), BackgroundPicture->height());
        ArenaImage->hide();
        QmxImage->hide();
        return;
    }
    ArenaImage->setGeometry(twipsToPixels(BoxPainted.arenaLeft), twipsToPixels(BoxPainted.arenaTop),
                            twipsToPixels(BoxPainted.arenaWidth), twipsToPixels(BoxPainted.arenaHeight));
    QPixmap arena;
    // The arena shows only when the painter named a file and that file loads as a picture;
    // otherwise its label is hidden.
    const bool arenaShown = BoxPainted.arena && arena.load(QFile::decodeName(BoxPainted.arena->c_str()));
    if (arenaShown) ArenaImage->setPixmap(arena);
    ArenaImage->setVisible(arenaShown);
    QmxImage->setGeometry(twipsToPixels(BoxPainted.footerLeft), twipsToPixels(BoxPainted.footerTop),
                          twipsToPixels(kFooterWidth), twipsToPixels(kFooterHeight));
    QmxImage->show();

    for (const BoxPhotoPlace& place : BoxPainted.photos) {
        QLabel* image = PlayerImage[static_cast<std::size_t>(place.place)];
        QLabel* caption = PlayerImageLabel[static_cast<std::size_t>(place.place)];
        image->setGeometry(twipsToPixels(place.left), twipsToPixels(place.top), twipsToPixels(place.width),
                           twipsToPixels(place.height));
        caption->setGeometry(twipsToPixels(place.left), twipsToPixels(place.captionTop),
                             twipsToPixels(place.width), twipsToPixels(place.captionHeight));
        caption->setText(platform::qt::fromRecordLines(place.caption));
        caption->setToolTip(fromRecordText(place.toolTip));
        image->setToolTip(fromRecordText(place.toolTip));
        paintColours(caption, place.captionBack, place.captionFore);
        QPixmap picture;
        // The player's own photo comes first, then the generic figure for the position, which also
        // steps in when the photo file fails to load. The labels are reused, so with neither the
        // old picture has to be cleared.
        if (place.photo && picture.load(QFile::decodeName(place.photo->c_str())))
            image->setPixmap(picture);
        else if (place.generic != GenericPhoto::None)
            image->setPixmap(genericPhoto(place.generic, image->size()));
        else
            image->clear();
        image->setVisible(place.shown);
        caption->setVisible(place.shown);
    }
    // Needs the new surface height and scroll range in BoxPainted, so it follows the painting.
    placeBoxSurface();

    // The arrows beside the score grid.
    auto* back = ArrowCommand[0];
    auto* forward = ArrowCommand[1];
    // 1.1 * 50 is 55: a 50-pixel button and a 5-pixel gap, matching the gap on the right of the
    // grid.
    back->setGeometry(ScoreGrid->x() - static_cast<int>(1.1 * 50), ScoreGrid->y(), 50, 24);
    forward->setGeometry(ScoreGrid->x() + ScoreGrid->width() + 5, ScoreGrid->y(), 50, 24);
    back->raise();
    forward->raise();
}

void ReportViewerWindow::placeBoxSurface() {
    const int surfaceHeight = twipsToPixels(BoxPainted.surfaceHeight);
    // Changing the range or the value would emit valueChanged, and onScrollChanged would call this
    // method again.
    const QSignalBlocker block(pageScroll);
    // The bar's positions 0.. stand for the range's 1..scrollMax.
    pageScroll->setRange(0, BoxPainted.scrollMax - 1);
    // The clamp needs a scrollMax of at least 1; at 1 the bar has the single position 0. The value
    // is kept where the new range allows it.
    const int position = std::clamp(pageScroll->value(), 0, BoxPainted.scrollMax - 1);
    pageScroll->setValue(position);
    const int topTwips = BoxPictureTop(position + 1, BoxPainted.surfaceHeight,
                                       platform::qt::pixelsToTwips(BackgroundPicture->height()));
    // Never shorter than the visible window, so a short section still fills it and a click below
    // its content lands on the surface.
    BoxPicture->setGeometry(0, twipsToPixels(topTwips), BackgroundPicture->width(),
                            std::max(surfaceHeight, BackgroundPicture->height()));
}

void ReportViewerWindow::onBoxClicked(int index) {
    if (index < 1 || index > kBoxSectionCount || !GraphicBoxShown) return;
    // The section on show stays as it is: no repaint, no save, and the box keeps its place.
    if (index == BoxScreen.sectionIndex) return;
    // The status line told of the last step; the user has moved on, and the tabs go back down.
    if (!StatusLabel->isHidden()) setStatus(QString());
    for (int i = 1; i <= kBoxSectionCount; ++i)
        paintColours(BoxButton[static_cast<std::size_t>(i)],
                     i == index ? platform::colours::Black : kBoxButtonBack,
                     i == index ? kBoxButtonBack : platform::colours::Black);
    BoxScreen.section = platform::qt::toRecordText(BoxButton[static_cast<std::size_t>(index)]->text());
    BoxScreen.sectionIndex = index;
    setup().BoxScoreScreenChoice = static_cast<std::uint8_t>(index);
    saveSetup();
    {
        // A new section starts at its top. Unblocked, the bar would first move the surface by the
        // old section's measures in BoxPainted.
        const QSignalBlocker block(pageScroll);
        pageScroll->setValue(0);
    }
    DisplayBoxScore2014();
}

// The text itself is not needed here, since boxData reads the field. Only the game film section is
// repainted as the user types.
void ReportViewerWindow::onSearchTextChanged(const QString&) {
    if (GraphicBoxShown && BoxScreen.sectionIndex == kBoxSectionGameFilm) DisplayBoxScore2014();
}

// The generic player pictures: a plain figure on grey, its position's letter on the shirt.
QPixmap genericPhoto(GenericPhoto kind, QSize size) {
    // Each side is at least 8 pixels, so a label not yet sized still yields a pixmap that can be
    // painted on.
    QPixmap pix(size.expandedTo(QSize(8, 8)));
    pix.fill(QColor(200, 200, 200));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    const double w = pix.width(), h = pix.height();
    // Both diameters use the width, which makes the head a circle. At 100 by 150 it spans 18 to 54
    // and the body starts at 58; the body runs past the lower edge, so its bottom corners are cut
    // off.
    p.drawEllipse(QRectF(w * 0.32, h * 0.12, w * 0.36, w * 0.36));
    p.drawRoundedRect(QRectF(w * 0.15, h * 0.12 + w * 0.4, w * 0.7, h), w * 0.15, w * 0.15);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(std::max(8, static_cast<int>(w * 0.25)));
    p.setFont(f);
    // A kind other than goalie or defenceman gets an empty string, a figure without a letter.
    const char* letter = kind == GenericPhoto::Goalie ? "G" : kind == GenericPhoto::Defenceman ? "D" : "";
    p.drawText(QRectF(0, h * 0.6, w, h * 0.3), Qt::AlignCenter, QString::fromLatin1(letter));
    return pix;
}

}  // namespace reports

/*
 * Shows a dialog for arranging player markers over one zone of the rink and keeping the
 * arrangement as a display template. TemplateIce holds the marker positions, paints them and lets
 * the mouse drop them, while the lists hold the other choices. The list handlers copy zone,
 * strength and carrier into the ice widget, and draft() gathers both halves for checking and
 * saving. Picking a saved display runs the other way: its record sets the lists and then the
 * markers. Marker and image positions are kept in editor units and scaled to pixels at painting,
 * so the widget's size does not affect a template.
 */
#include "gamescreen/ui/DisplayTemplateEditorWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <functional>

#include "gamescreen/SkaterPositionCodes.h"
#include "gamescreen/ui/RinkPicture.h"

namespace gamescreen::ui {

namespace {
// The editor's rink image is a whole vertical rink as wide as the ice picture.
constexpr double kImageHeight = kEditorIceWidth * 200.0 / 85.0;
// Five markers fit side by side across the ice, each filling 95 percent of its fifth so that a
// narrow gap stays between neighbours.
constexpr double kMarkerWidth = kEditorIceWidth / 5 * 0.95;
constexpr double kMarkerHeight = 330;

// The play box list's rows, top to bottom.
constexpr std::array<core::TemplateBox, 3> kBoxRows = {core::TemplateBox::Offense, core::TemplateBox::Neutral,
                                                       core::TemplateBox::Defense};

// The result is where the image's top edge lies, in editor units. A negative value pushes the
// image up, so that the visible window falls on its middle or its lower end. The offensive zone
// uses 0 and shows the image from its top.
double imageTopFor(core::TemplateBox playBox) {
    if (playBox == core::TemplateBox::Defense) return kEditorIceHeight - kImageHeight + 300;
    if (playBox == core::TemplateBox::Neutral) return kEditorIceHeight / 2 - kImageHeight / 2 + 150;
    return 0;
}
}  // namespace

// The ice of the editor: the rink image at the zone's offset, the guide lines, and twelve
// markers (1..5 attackers, 7..11 defenders, 12 the goalie) painted and dragged in editor units.
class TemplateIce : public QWidget {
public:
    // The starting places are two rows of columns 1460 units apart: marker 2 stands at 1490, 2000
    // and marker 8, also column 2, at 1490, 3200. Number 6 exists only to keep the defenders six
    // above the attackers, so it is never shown.
    explicit TemplateIce(QWidget* parent) : QWidget(parent) {
        setObjectName("IcePicture");
        setMinimumSize(260, 355);
        for (int k = 1; k <= 12; ++k) {
            const int p = k <= 6 ? k : k - 6;
            left[k] = 30 + (p - 1) * 1460.0;
            top[k] = k <= 6 ? 2000 : 3200;
            shown[k] = k != 6;
        }
        // The loop has put marker 12 in a sixth column, so the goalie is moved here to the middle
        // of the ice, near the top.
        left[12] = kEditorIceWidth / 2 - kMarkerWidth / 2;
        top[12] = 300;
        rink.setOrientation(1);
    }
    // Indexed by marker number, so slot 0 belongs to no marker and stays at zero. With no row
    // chosen in the carrier list, carrier becomes 0 and the puck is drawn beyond the top left
    // corner, out of sight.
    std::array<double, 13> left{}, top{};
    std::array<bool, 13> shown{};
    double imageTop = 0;
    bool offense = true;
    int carrier = 2;
    // Called after a dragged marker has its new place, so the owner can check the arrangement
    // again. It may be left unset.
    std::function<void()> dropped;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The two directions are scaled separately, so the ice fills the widget whatever its
        // proportions, and mouse positions must be converted back with the same two factors.
        const double sx = width() / kEditorIceWidth, sy = height() / kEditorIceHeight;
        p.fillRect(rect(), QColor(40, 44, 52));
        // The stock rink keeps a small margin; size the image so the rink fills its width.
        const QSize image(width(), static_cast<int>((width() - 8) * 200.0 / 85.0) + 8);
        // The rink widget serves only as a source for the picture: it is sized first, then
        // rendered into a pixmap of that size. At a width of 260 the image is 252 * 200 / 85 + 8 =
        // 600 pixels high, taller than the ice shown, which is why the offset matters.
        rink.resize(image);
        QPixmap pix(image);
        rink.render(&pix);
        p.drawPixmap(0, static_cast<int>(imageTop * sy), pix);
        // The guide lines are placed for the offensive zone alone; the other zones show the bare
        // image.
        if (offense) {
            const SpotGuideLines g;
            p.setPen(QPen(QColor(0, 150, 0), 1, Qt::DashLine));
            auto line = [&](double x1, double y1, double x2, double y2) {
                p.drawLine(QPointF(x1 * sx, y1 * sy), QPointF(x2 * sx, y2 * sy));
            };
            line(45, g.BehindY, 7155, g.BehindY);
            line(g.ScreenLeftX, g.ScreenY, g.ScreenRightX, g.ScreenY);
            line(g.ScreenLeftX, 900, g.ScreenLeftX, g.ScreenY);
            line(g.ScreenRightX, 900, g.ScreenRightX, g.ScreenY);
            line(0, g.InY, 7290, g.InY);
            line(45, g.MidY, 7290, g.MidY);
        }
        for (int k = 1; k <= 12; ++k) {
            if (!shown[static_cast<std::size_t>(k)] || (k == 12 && !offense)) continue;
            const QRectF r(left[k] * sx, top[k] * sy, kMarkerWidth * sx, kMarkerHeight * sy);
            p.fillRect(r, k == 12 ? QColor(0, 0, 0) : k <= 6 ? QColor(255, 0, 0) : QColor(0, 0, 255));
            p.setPen(Qt::white);
            QFont font = p.font();
            // The text follows the marker's height but never drops below 7 pixels, since Qt
            // refuses a pixel size of zero or less.
            font.setPixelSize(std::max(7, static_cast<int>(r.height() * 0.45)));
            p.setFont(font);
            // A defender shares the position code of the attacker six numbers below: marker 10
            // takes position 4.
            const int pos = k <= 6 ? k : k - 6;
            const QString caption =
                k == 12 ? QString("GOALIE")
                        : QString(k <= 6 ? "Offense " : "Defense ") + kSkaterPositionCodes[pos];
            p.drawText(r, Qt::AlignCenter, caption);
        }
        // The puck sits just outside the carrier's top left corner, ending 10 units short of it on
        // both axes. It is drawn after the markers so that none covers it.
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF((left[carrier] - 120) * sx, (top[carrier] - 120) * sy, 110 * sx, 110 * sy));
    }
    void mousePressEvent(QMouseEvent* e) override {
        const double x = e->position().x() * kEditorIceWidth / width();
        const double y = e->position().y() * kEditorIceHeight / height();
        grabbed = 0;
        // The search runs against the painting order, so of two overlapping markers the higher
        // number, painted later, is taken.
        for (int k = 12; k >= 1; --k)
            if (shown[static_cast<std::size_t>(k)] && x >= left[k] && x <= left[k] + kMarkerWidth &&
                y >= top[k] && y <= top[k] + kMarkerHeight) {
                grabbed = k;
                // Remembering where inside the marker the press fell keeps the marker from jumping
                // its corner to the pointer on release.
                grabX = x - left[k];
                grabY = y - top[k];
                return;
            }
    }
    // There is no move handler, so a marker stays put during the drag and changes place on
    // release.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (grabbed == 0) return;
        const double x = e->position().x() * kEditorIceWidth / width();
        const double y = e->position().y() * kEditorIceHeight / height() - imageTop;  // on the image
        left[grabbed] = x - grabX;
        // The drop lands lower by a fifteenth of its distance down the image. With imageTop 0, a
        // release at 3000 held 100 below the marker's top gives 3000 - 100 + 200 = 3100. Adding
        // imageTop turns the image position back into one on the visible ice.
        top[grabbed] = y - grabY + y * 800 / 12000 + imageTop;
        grabbed = 0;
        update();
        if (dropped) dropped();
    }

private:
    RinkPicture rink;
    // Number of the marker being dragged, 0 for none.
    int grabbed = 0;
    double grabX = 0, grabY = 0;
};

DisplayTemplateEditorWindow::DisplayTemplateEditorWindow(core::DisplayTemplateSet& templates,
                                                         std::filesystem::path programFolder,
                                                         std::filesystem::path installFolder, QWidget* parent)
    : QDialog(parent),
      templates_(templates),
      programFolder_(std::move(programFolder)),
      installFolder_(std::move(installFolder)) {
    setObjectName("HkaaaaDisplayTestArea");
    setWindowTitle("Display Test Area");
    IcePicture = new TemplateIce(this);
    // The height is fixed to the number of rows, 18 pixels each plus 8 for the frame, so five rows
    // take at most 98 pixels.
    auto list = [this](const char* name, QStringList items) {
        auto* l = new QListWidget(this);
        l->setObjectName(name);
        l->addItems(items);
        l->setMaximumHeight(18 * static_cast<int>(items.size()) + 8);
        return l;
    };
    QStringList boxes;
    for (core::TemplateBox b : kBoxRows) {
        const std::string_view word = core::TemplateBoxText(b);
        boxes << QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
    }
    PlayboxList = list("PlayboxList", boxes);
    IceStatusList = list("IceStatusList", {"5-5", "5-4", "5-3", "4-5", "3-5"});
    PuckGuyList = list("PuckGuyList", {"1-LW", "2-C", "3-RW", "4-LD", "5-RD"});
    ForecheckersList =
        list("ForecheckersList", {"0-Forechecks", "1-Forechecks", "2-Forechecks", "3-Forechecks"});
    UsageList = list("UsageList", {"0-Common", "1-Rare", "2-Very Rare"});
    ShotQualityList = list("ShotQualityList", {"0-Normal", "1-Good", "2-Excellent"});
    SavedDisplayList = new QListWidget(this);
    SavedDisplayList->setObjectName("SavedDisplayList");
    SavedDisplayList->setFont(QFont("Courier New"));
    SaveDisplayCommand = new QPushButton("Save Display", this);
    SaveDisplayCommand->setObjectName("SaveDisplayCommand");
    DeleteCommand = new QPushButton("Delete Highlighted Display", this);
    DeleteCommand->setObjectName("DeleteCommand");
    auto* exit = new QPushButton("Exit", this);
    exit->setObjectName("Command1");

    auto* lists = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             PlayboxList, IceStatusList, PuckGuyList, ForecheckersList, UsageList,
             new QLabel("Shot Quality", this), ShotQualityList, SaveDisplayCommand, DeleteCommand, exit})
        lists->addWidget(w);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(IcePicture, 2);
    layout->addLayout(lists, 1);
    layout->addWidget(SavedDisplayList, 3);

    // These signals also fire when code changes the current row, and loading a saved display
    // relies on that to bring the ice into line. Setting the row that is already current fires
    // nothing.
    connect(PlayboxList, &QListWidget::currentRowChanged, this, [this] { onPlayboxListClicked(); });
    connect(IceStatusList, &QListWidget::currentRowChanged, this, [this] { onIceStatusListClicked(); });
    connect(PuckGuyList, &QListWidget::currentRowChanged, this, [this](int row) {
        IcePicture->carrier = row + 1;
        IcePicture->update();
    });
    connect(SavedDisplayList, &QListWidget::currentRowChanged, this, [this] { onSavedDisplayListClicked(); });
    connect(SaveDisplayCommand, &QPushButton::clicked, this, [this] { onSaveDisplayClicked(); });
    connect(DeleteCommand, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    // Exit merely hides the dialog, so the markers keep their places until it is shown again.
    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
    IcePicture->dropped = [this] { SetLocations(); };

    PlayboxList->setCurrentRow(0);
    Activate();
    resize(1000, 640);
}

void DisplayTemplateEditorWindow::Activate() {
    PlayboxList->setCurrentRow(0);
    IceStatusList->setCurrentRow(0);
    PuckGuyList->setCurrentRow(1);
    UsageList->setCurrentRow(0);
    ShotQualityList->setCurrentRow(0);
    ForecheckersList->setCurrentRow(0);
    SetLocations();
    BuildSavedList();
}

void DisplayTemplateEditorWindow::showEvent(QShowEvent* event) {
    Activate();
    QDialog::showEvent(event);
}

// Rows map to zones through kBoxRows, and no chosen row counts as the offensive zone. Shooter and
// Other are never returned, so a draft cannot carry them.
core::TemplateBox DisplayTemplateEditorWindow::chosenBox() const {
    const int row = PlayboxList->currentRow();
    return row >= 0 && row < static_cast<int>(kBoxRows.size()) ? kBoxRows[static_cast<std::size_t>(row)]
                                                               : core::TemplateBox::Offense;
}

void DisplayTemplateEditorWindow::onPlayboxListClicked() {
    const core::TemplateBox box = chosenBox();
    IcePicture->imageTop = imageTopFor(box);
    IcePicture->offense = box == core::TemplateBox::Offense;
    IcePicture->update();
}

// The first digit counts the attackers, the last the defenders. A side of four loses its centre, a
// side of three its two wings: "5-3" hides markers 7 and 9. Hidden markers keep their positions
// and come back there.
void DisplayTemplateEditorWindow::onIceStatusListClicked() {
    const QString s = IceStatusList->currentItem() ? IceStatusList->currentItem()->text() : "5-5";
    const int attackers = s.left(1).toInt(), defenders = s.right(1).toInt();
    for (int k = 1; k <= 5; ++k) {
        IcePicture->shown[static_cast<std::size_t>(k)] =
            !(attackers == 4 && k == 2) && !(attackers == 3 && (k == 1 || k == 3));
        IcePicture->shown[static_cast<std::size_t>(k + 6)] =
            !(defenders == 4 && k == 2) && !(defenders == 3 && (k == 1 || k == 3));
    }
    IcePicture->update();
}

// Slots 0 to 4 take markers 1 to 5 and slots 5 to 9 take markers 7 to 11, hidden ones included;
// marker 6 and the goalie are left out. Unchosen label lists count as 0, while an unchosen carrier
// gives 0, which is no player.
TemplateDraft DisplayTemplateEditorWindow::draft() const {
    TemplateDraft d;
    auto text = [](QListWidget* l, const char* fallback) {
        return l->currentItem() ? l->currentItem()->text().toStdString() : std::string(fallback);
    };
    d.PlayBox = chosenBox();
    d.Strength = text(IceStatusList, "5-5");
    d.PuckCarrier = PuckGuyList->currentRow() + 1;
    d.Usage = std::max(0, UsageList->currentRow());
    d.ShotQuality = std::max(0, ShotQualityList->currentRow());
    d.Forecheckers = std::max(0, ForecheckersList->currentRow());
    for (std::size_t p = 0; p < 5; ++p) {
        d.Left[p] = IcePicture->left[p + 1];
        d.Top[p] = IcePicture->top[p + 1];
        d.Left[p + 5] = IcePicture->left[p + 7];
        d.Top[p + 5] = IcePicture->top[p + 7];
    }
    return d;
}

bool DisplayTemplateEditorWindow::markerShown(int k) const {
    if (k < 1 || k > 12) return false;
    return IcePicture->shown[static_cast<std::size_t>(k)] && (k != 12 || IcePicture->offense);
}

// Moves nothing: it switches the Save button according to whether the present draft may be saved.
void DisplayTemplateEditorWindow::SetLocations() {
    SaveDisplayCommand->setEnabled(DraftCanBeSaved(draft(), kMarkerWidth));
}

void DisplayTemplateEditorWindow::BuildSavedList() {
    // Clearing and refilling may change the current row, which would load a template over the
    // arrangement on the ice. Afterwards no row is chosen.
    const QSignalBlocker block(SavedDisplayList);
    SavedDisplayList->clear();
    for (int i = 1; i <= templates_.DisplayTemplateCount; ++i)
        SavedDisplayList->addItem(QString::fromLatin1(SavedDisplayLine(templates_.at(i)).c_str()));
}

void DisplayTemplateEditorWindow::onSavedDisplayListClicked() {
    // Templates are numbered from 1 and rows from 0; no chosen row gives 0 and is turned away
    // below.
    const int n = SavedDisplayList->currentRow() + 1;
    if (n < 1 || n > templates_.DisplayTemplateCount) return;
    const core::DisplayTemplateRecord& t = templates_.at(n);
    switch (t.PlayBox) {
        case core::TemplateBox::Offense:
        case core::TemplateBox::Shooter:
            PlayboxList->setCurrentRow(0);
            break;
        case core::TemplateBox::Neutral:
            PlayboxList->setCurrentRow(1);
            break;
        case core::TemplateBox::Defense:
            PlayboxList->setCurrentRow(2);
            break;
        case core::TemplateBox::Other:
            break;
    }
    // A strength that is not in the list leaves the present choice standing.
    const auto strengths =
        IceStatusList->findItems(QString::fromLatin1(t.Manpower.Text().c_str()).trimmed(), Qt::MatchExactly);
    if (!strengths.isEmpty()) IceStatusList->setCurrentItem(strengths.front());
    ForecheckersList->setCurrentRow(t.ForecheckersChoice);
    UsageList->setCurrentRow(t.UsageChoice);
    PuckGuyList->setCurrentRow(t.PuckCarrier - 1);
    ShotQualityList->setCurrentRow(t.ShotQualityChoice);
    // Records hold positions as fractions of the visible ice: 0.5 across becomes half of
    // kEditorIceWidth. The goalie is not part of a record and stays where it is.
    for (std::size_t p = 0; p < 5; ++p) {
        IcePicture->left[p + 1] = t.FirstGroupX[p] * kEditorIceWidth;
        IcePicture->top[p + 1] = t.FirstGroupY[p] * kEditorIceHeight;
        IcePicture->left[p + 7] = t.SecondGroupX[p] * kEditorIceWidth;
        IcePicture->top[p + 7] = t.SecondGroupY[p] * kEditorIceHeight;
    }
    // Needed even though the list handlers repaint, because they stay quiet when the rows were
    // already right.
    IcePicture->update();
}

void DisplayTemplateEditorWindow::onSaveDisplayClicked() {
    // List choices and a loaded display do not refresh the button, so the check is made again on
    // the draft about to be saved.
    SetLocations();
    if (!SaveDisplayCommand->isEnabled()) return;
    const int saved = SaveDraftTemplate(templates_, draft(), programFolder_, installFolder_);
    BuildSavedList();
    // The new row exists only after the list is rebuilt. Choosing it loads the saved record back
    // onto the ice.
    if (saved > 0) SavedDisplayList->setCurrentRow(saved - 1);
}

void DisplayTemplateEditorWindow::onDeleteClicked() {
    const int row = SavedDisplayList->currentRow();
    if (row < 0) {
        QApplication::beep();
        return;
    }
    DeleteDisplayTemplate(templates_, row + 1, programFolder_, installFolder_);
    // The rebuilt list has no chosen row, so another click on Delete beeps until a display is
    // picked.
    BuildSavedList();
}

}  // namespace gamescreen::ui

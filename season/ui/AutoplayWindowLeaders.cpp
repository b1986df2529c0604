// The autoplay window's leader photos: the first of points, goals, assists, save percentage and
// fights, his own photo or the generic picture of his place, named in the photo's tool tip.
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/qt/GenericPhoto.h"
#include "season/ui/AutoplayWindow.h"

namespace season::ui {

namespace {

// Two thirds as wide as high, as the photos are taken.
constexpr int kPhotoHeight = 54;
constexpr int kPhotoWidth = 36;

}  // namespace

void AutoplayWindow::buildLeaderPhotos(QGridLayout* leaders) {
    const char* names[] = {"PointsLeaderImage", "GoalsLeaderImage", "AssistsLeaderImage", "SaveLeaderImage",
                           "FightsLeaderImage"};
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    for (std::size_t k = 0; k < LeaderImage.size(); ++k) {
        QLabel* photo = new QLabel;
        photo->setObjectName(names[k]);
        photo->setFixedSize(kPhotoWidth, kPhotoHeight);
        photo->setScaledContents(true);
        photo->hide();
        LeaderImage[k] = photo;
        column->addWidget(photo);
    }
    column->addStretch();
    leaders->addLayout(column, 0, 2, 4, 1);
}

void AutoplayWindow::showLeaderPhotos(const LeadersTable& table, bool scoresHidden) {
    if (scoresHidden) {
        for (QLabel* photo : LeaderImage) photo->hide();
        return;
    }
    const auto photos =
        ChooseLeaderPhotos(table, session_.league.Players, session_.program.Folders.PhotoFolder);
    for (std::size_t k = 0; k < LeaderImage.size(); ++k) {
        QLabel* image = LeaderImage[k];
        const LeaderPhoto& photo = photos[k];
        image->hide();
        if (!photo.shown) continue;
        image->setToolTip(q(photo.toolTip));
        QPixmap pixmap;
        const bool own = photo.file && pixmap.load(QFile::decodeName(photo.file->c_str()));
        if (!own) {
            pixmap = QPixmap(kPhotoWidth * 2, kPhotoHeight * 2);
            QPainter painter(&pixmap);
            platform::qt::PaintGenericPhoto(painter, QRectF(pixmap.rect()),
                                            static_cast<platform::qt::GenericPhotoKind>(photo.generic));
        }
        image->setPixmap(pixmap);
        image->setProperty("photoFile", own ? QFile::decodeName(photo.file->c_str()) : QString());
        image->setProperty("genericPhoto", own ? 0 : photo.generic);
        image->show();
    }
}

}  // namespace season::ui

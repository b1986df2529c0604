#pragma once
// Form name: HKabout (its objectName).
// The About box: the program's name, a rights notice, the edition and version, and where to
// read about games and seasons.
#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// "2025 Edition   0-0-1": the edition, then minor, revision and major version numbers.
QString AboutEditionText(int editionYear, int major, int minor, int revision);

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* mainWindow);

    QLabel* NoticeLabel = nullptr;
    QLabel* CurrentFileLabel = nullptr;
    QLabel* webSiteLabel = nullptr;
    QPushButton* okButton = nullptr;  // "Ok": hides the box
};

}  // namespace shell

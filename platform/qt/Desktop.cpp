#include "platform/qt/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>

#include "platform/qt/Dialogs.h"

namespace platform::qt {

namespace {

UrlOpener& installedOpener() {
    static UrlOpener opener;
    return opener;
}

bool openUrl(const QUrl& url) {
    if (installedOpener()) return installedOpener()(url);
    return QDesktopServices::openUrl(url);
}

bool reportNotSet(QWidget* parent, const QString& what) {
    dialogs().message(parent, what + QStringLiteral(" is not set."), {}, Icon::Information);
    return false;
}

}  // namespace

void setUrlOpener(UrlOpener opener) { installedOpener() = std::move(opener); }

bool openFile(QWidget* parent, const std::filesystem::path& file, const QString& what) {
    if (file.empty()) return reportNotSet(parent, what);
    return openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

bool openWebPage(QWidget* parent, const std::string& address, const QString& what) {
    const QString trimmed = QString::fromStdString(address).trimmed();
    if (trimmed.isEmpty()) return reportNotSet(parent, what);
    return openUrl(QUrl::fromUserInput(trimmed));
}

ScopedRecordedUrls::ScopedRecordedUrls() {
    setUrlOpener([this](const QUrl& url) {
        opened.push_back(url);
        return answer;
    });
}

ScopedRecordedUrls::~ScopedRecordedUrls() { setUrlOpener(nullptr); }

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

int runModal(QDialog& dialog, const std::function<void()>& afterClose) {
    const int result = dialog.exec();
    if (afterClose) afterClose();
    return result;
}

}  // namespace platform::qt

#include "platform/qt/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "platform/qt/Dialogs.h"

namespace platform::qt {

namespace {

UrlOpener& installedOpener() {
    static UrlOpener opener;
    return opener;
}

// How long the desktop's opener may take to say it could not show a file.
constexpr int kOpenerVerdictMs = 4000;

// The desktop's opener reports success once it has started, also when it then finds no program
// for the file or the program refuses to run: its exit status says so. An opener still running
// after the wait is showing the file in a program it waits for, which counts as shown.
bool openLocalFile(const QString& path) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto* process = new QProcess(qApp);
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kOpenerVerdictMs)) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool shown = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return shown;
}

bool openUrl(const QUrl& url) {
    if (installedOpener()) return installedOpener()(url);
    if (url.isLocalFile()) return openLocalFile(url.toLocalFile());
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
    // File names are UTF-8; decodeName also keeps a name an older version wrote raw apart.
    return openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

bool openWebPage(QWidget* parent, const std::string& address, const QString& what) {
    const QString trimmed = QString::fromStdString(address).trimmed();
    if (trimmed.isEmpty()) return reportNotSet(parent, what);
    return openUrl(QUrl::fromUserInput(trimmed));
}

ScopedRecordedUrls::ScopedRecordedUrls() : previous_(installedOpener()) {
    setUrlOpener([this](const QUrl& url) {
        opened.push_back(url);
        return answer;
    });
}

ScopedRecordedUrls::~ScopedRecordedUrls() { setUrlOpener(std::move(previous_)); }

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

int runModal(QDialog& dialog, const std::function<void()>& afterClose) {
    const int result = dialog.exec();
    if (afterClose) afterClose();
    return result;
}

}  // namespace platform::qt

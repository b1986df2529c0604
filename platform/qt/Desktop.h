#pragma once
// The desktop around the windows: opening files and web pages with their default programs, the wait
// cursor, and modal child windows followed by the parent's activation routine.
#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace platform::qt {

// Opens a file with its default program. An empty path reports "<what> is not set." through the
// dialog service and returns false; otherwise returns whether the desktop accepted it.
bool openFile(QWidget* parent, const std::filesystem::path& file,
              const QString& what = QStringLiteral("The file"));

// Opens a web page (an address with or without its scheme) in the default browser. An empty or
// blank address reports "<what> is not set." and returns false.
bool openWebPage(QWidget* parent, const std::string& address,
                 const QString& what = QStringLiteral("The web address"));

// Everything above opens through this hook (the desktop by default); nullptr restores the desktop.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

// For tests: records the addresses opened instead of opening them, for its lifetime; the opener
// installed before it is put back after it.
class ScopedRecordedUrls {
public:
    ScopedRecordedUrls();
    ~ScopedRecordedUrls();
    ScopedRecordedUrls(const ScopedRecordedUrls&) = delete;
    ScopedRecordedUrls& operator=(const ScopedRecordedUrls&) = delete;
    std::vector<QUrl> opened;
    bool answer = true;  // what the open reports

private:
    UrlOpener previous_;
};

// The wait cursor over the whole application while the object lives (long work, repaints).
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Shows a modal child window and, once it has closed, calls the parent's activation routine
// (the parent never relies on a focus event for that). Returns the dialog's result.
int runModal(QDialog& dialog, const std::function<void()>& afterClose);

}  // namespace platform::qt

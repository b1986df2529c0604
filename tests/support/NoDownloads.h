#pragma once
// A home with no Downloads folder for the length of a test, so that a window's Downloads button
// falls back to its own folder. The desktop's download location follows HOME and the user's
// folder settings, both pointed into `home` and put back afterwards.
#include <QByteArray>
#include <QtGlobal>
#include <filesystem>

namespace pelvane::test {

class ScopedNoDownloads {
public:
    explicit ScopedNoDownloads(const std::filesystem::path& home)
        : home_(qgetenv("HOME")),
          config_(qgetenv("XDG_CONFIG_HOME")),
          hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        std::filesystem::create_directories(home / "config");
        qputenv("HOME", QByteArray::fromStdString(home.string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / "config").string()));
    }
    ~ScopedNoDownloads() {
        qputenv("HOME", home_);
        if (hadConfig_)
            qputenv("XDG_CONFIG_HOME", config_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ScopedNoDownloads(const ScopedNoDownloads&) = delete;
    ScopedNoDownloads& operator=(const ScopedNoDownloads&) = delete;

private:
    QByteArray home_;
    QByteArray config_;
    bool hadConfig_;
};

}  // namespace pelvane::test

#pragma once
// What several menus' commands share: the prompter through which the mod and clean-up tools
// ask and tell, and the season mode's hooks and the news rebuilt after a season switch.
#include <string>

#include "shell/MainCommands.h"
#include "tools/dev/DevPrompter.h"
#include "tools/season/SeasonMode.h"

namespace shell {

// The mod and clean-up tools ask and tell through the main window's boxes.
class HookPrompter : public tools::DevPrompter {
public:
    explicit HookPrompter(const MainWindowHooks& hooks) : hooks_(hooks) {}
    void message(const std::string& text) override {
        if (hooks_.Message) hooks_.Message(text, text);
    }
    void message(const std::string& text, const std::string& title) override {
        if (hooks_.Message) hooks_.Message(text, title);
    }
    bool question(const std::string& text, bool /*critical*/) override {
        return hooks_.AskCritical && hooks_.AskCritical(text, text);
    }
    void waitCursor(bool on) override {
        if (hooks_.WaitCursor) hooks_.WaitCursor(on);
    }

private:
    const MainWindowHooks& hooks_;
};

// The playoff module and the season switch ask, tell and wait through the main window.
inline tools::SeasonModeHooks SeasonModeHooksOf(MainCommands& c) {
    tools::SeasonModeHooks h;
    h.AskStop = [&c](const std::string& text) {
        return c.hooks().AskCritical && c.hooks().AskCritical(text, text);
    };
    h.Message = [&c](const std::string& text) {
        if (c.hooks().Message) c.hooks().Message(text, text);
    };
    h.WaitCursor = [&c](bool on) { c.WaitCursor(on); };
    h.Progress = [&c](const std::string& caption) {
        if (c.hooks().SeasonModeCaption) c.hooks().SeasonModeCaption(caption);
    };
    return h;
}

// After the league folder changed kind: the news gathered and painted afresh.
inline void RebuildNews(MainCommands& c) {
    c.state().NewsRefresh = true;
    c.session().program.NewsPainted = 0;
    c.RefreshNews();
    c.PaintNews();
}

}  // namespace shell

#pragma once
// How a developer tool talks to the person running it: OK boxes, Yes/No questions and the wait
// cursor. The tools form passes one that shows dialogs; tests pass one that answers from a script,
// so every tool runs headless.
#include <deque>
#include <string>
#include <vector>

namespace tools {

class DevPrompter {
public:
    virtual ~DevPrompter() = default;
    // An OK box showing `text`.
    virtual void message(const std::string& text) = 0;
    // An OK box with a title of its own (the plain one repeats its text as its title).
    virtual void message(const std::string& text, const std::string& /*title*/) { message(text); }
    // A Yes/No question; true for Yes. `critical` asks with the stop icon.
    virtual bool question(const std::string& text, bool critical = false) = 0;
    // The wait cursor on (true) or off; every tool that turns it on turns it off on every exit.
    virtual void waitCursor(bool /*on*/) {}
    // A progress text for the button that runs the tool; the last one stays.
    virtual void progress(const std::string& /*text*/) {}
};

// Answers from a list (Yes once the list is used up) and keeps everything shown.
class ScriptedPrompter : public DevPrompter {
public:
    std::deque<bool> answers;
    std::vector<std::string> messages;
    std::vector<std::string> titles;  // of each message: its own, or its text
    std::vector<std::string> questions;
    int waitDepth = 0;
    std::vector<std::string> progressTexts;

    void message(const std::string& text) override { message(text, text); }
    void message(const std::string& text, const std::string& title) override {
        messages.push_back(text);
        titles.push_back(title);
    }
    bool question(const std::string& text, bool /*critical*/) override {
        questions.push_back(text);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void waitCursor(bool on) override { waitDepth += on ? 1 : -1; }
    void progress(const std::string& text) override { progressTexts.push_back(text); }
};

// Turns the wait cursor on for a scope and off again however the scope is left.
class WaitCursor {
public:
    explicit WaitCursor(DevPrompter& p) : p_(p) { p_.waitCursor(true); }
    ~WaitCursor() { p_.waitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    DevPrompter& p_;
};

}  // namespace tools

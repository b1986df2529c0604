#pragma once
// The two questions of a report save: where (the save-as window) and, for an existing file,
// whether to overwrite it or add to it. The viewer asks through these so tests can answer.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "reports/ReportFiles.h"

class QWidget;

namespace reports {

struct SaveFileChoice {
    std::filesystem::path folder;
    std::string name;  // UTF-8, as typed (the extension added when it was missing)
};

// nullopt when the user cancelled.
std::optional<SaveFileChoice> ChooseSaveFile(QWidget* parent, const std::filesystem::path& startFolder,
                                             const std::string& extension);
SaveAnswer AskDiskChoice(QWidget* parent);

// For tests: answers both questions from scripts for the object's lifetime (nullopt / Cancel when
// a script runs out) and counts the questions.
class ScopedScriptedSaveChoices {
public:
    ScopedScriptedSaveChoices();
    ~ScopedScriptedSaveChoices();
    ScopedScriptedSaveChoices(const ScopedScriptedSaveChoices&) = delete;
    ScopedScriptedSaveChoices& operator=(const ScopedScriptedSaveChoices&) = delete;
    std::deque<std::optional<SaveFileChoice>> files;
    std::deque<SaveAnswer> answers;
    int fileQuestions = 0;
    int diskQuestions = 0;
    std::string lastExtension;
};

}  // namespace reports

/*
 * Asks where to save and whether to overwrite or append, by dialog or, while a
 * ScopedScriptedSaveChoices exists, from its queued answers without opening a window.
 */
#include "reports/ui/ReportSaveChoices.h"

#include "reports/ui/OverwriteOrAppendDialog.h"
#include "reports/ui/ReportSaveAsDialog.h"

namespace reports {

namespace {
ScopedScriptedSaveChoices*& scripted() {
    static ScopedScriptedSaveChoices* s = nullptr;
    return s;
}
}  // namespace

std::optional<SaveFileChoice> ChooseSaveFile(QWidget* parent, const std::filesystem::path& startFolder,
                                             const std::string& extension) {
    if (auto* s = scripted()) {
        ++s->fileQuestions;
        s->lastExtension = extension;
        // A used-up queue answers like a cancelled window, and the question is still counted.
        if (s->files.empty()) return std::nullopt;
        auto answer = s->files.front();
        s->files.pop_front();
        return answer;
    }
    ReportSaveAsDialog window(startFolder, extension, parent);
    window.exec();
    // The result of exec is not needed: an empty name already means no choice, however the window
    // was closed.
    if (window.SaveFileName.empty() || window.SaveFileFolder.empty()) return std::nullopt;
    return SaveFileChoice{window.SaveFileFolder, window.SaveFileName};
}

SaveAnswer AskDiskChoice(QWidget* parent) {
    if (auto* s = scripted()) {
        ++s->diskQuestions;
        if (s->answers.empty()) return SaveAnswer::Cancel;
        const SaveAnswer a = s->answers.front();
        s->answers.pop_front();
        return a;
    }
    OverwriteOrAppendDialog window(parent);
    window.exec();
    return window.DiskChoiceAnswer;
}

// One object at a time: the destructor sets the pointer to null, not back to an earlier object.
ScopedScriptedSaveChoices::ScopedScriptedSaveChoices() { scripted() = this; }
ScopedScriptedSaveChoices::~ScopedScriptedSaveChoices() { scripted() = nullptr; }

}  // namespace reports

#pragma once
// The play-by-play phrase editor without its window: the 20 wordings of each phrase kind, the
// phrase files of the program folder (choose, save under a new name, delete), a search of all
// wordings, and the reset of every wording to the built-in one. Narration reads the same table.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/PhraseTable.h"

namespace gamescreen {

inline constexpr int kEditablePhraseKinds = 223;  // kinds 1..223 are offered
inline constexpr std::size_t kPhraseWidth = core::PhraseRecord::kLength;

// What the editor works on: the program's phrase table and its defaults, the setup field naming
// the active phrase file, the program folder, and the setup's save.
struct PhraseEditorFiles {
    core::PhraseTable& table;
    core::DefaultPhraseList& defaults;
    core::SeasonMonthNameList& monthNames;
    std::string& phraseFileName;  // the setup record's phrase file field
    std::filesystem::path programFolder;
    std::function<void()> saveSetup;
};

// Asks the user a Yes/No question (the text is also the title); true for Yes.
using Confirm = std::function<bool(const std::string& text)>;

class PhraseEditor {
public:
    explicit PhraseEditor(PhraseEditorFiles files) : f_(std::move(files)) {}

    // Reloads the table from the active file (unsaved edits go) and shows kind 1.
    void Activate();
    // "Play-by-play file: HKpbp.HKp"
    std::string FileCaption() const;
    // Items of the kind list: "1 ", the kind number, a blank and its built-in wording.
    std::vector<std::string> KindList() const;

    int currentKind() const { return kind_; }
    void ShowKind(int kind);
    // The frame caption (variant 1 in single quotes) and variants 1..20, trailing blanks removed.
    std::string FrameCaption() const;
    std::array<std::string, 21> Variants() const;

    // A variant edited in memory; refused (with the message to show) when the text is longer
    // than a phrase file holds, so nothing is cut on saving without the user knowing.
    std::string SetVariant(int variant, const std::string& text);
    static constexpr const char* kTooLongMessage = "A phrase may be at most 40 characters long!";

    // "Set Default PBP": every variant of kinds 1..250 takes its kind's variant 1.
    void SetDefaults();
    // "&Save" and "&Cancel".
    void Save();
    void Cancel();

    // The phrase files of the program folder, by name.
    std::vector<std::string> PhraseFiles() const;
    // A file clicked in the list: the edits are saved to the active file, then the user is
    // asked; No leaves the active file as it is, Yes makes the clicked one active and loads it.
    bool ChooseFile(const std::string& name, const Confirm& confirm);

    // "Save" of the save-as frame: a bare name (".HKp" added unless typed); the edits go to the
    // active file, the table is written to the new file, and the new file becomes active. The
    // result is empty when saved, or the message to show ("" name: a beep, kBeep). When the new
    // file cannot be written the active file stays as it was and the platform::FileError goes on.
    static constexpr const char* kBeep = "\a";
    std::string SaveAs(const std::string& typed);
    static constexpr const char* kBareNameMessage = "Please type a file name without a folder!";
    // The setup keeps 50 characters of the file's name, its ".HKp" among them: a longer name would
    // come back cut at the next start, and the standard file would be used instead.
    static constexpr std::size_t kLongestSaveAsName = 46;
    static constexpr const char* kLongNameMessage = "Please type a file name of at most 46 characters!";

    // "Delete": the standard file is never deleted; afterwards kFileAfterDelete is active, a file
    // of the built-in wording when it is not there yet (it may itself be deleted later).
    std::string Delete(const Confirm& confirm);
    static constexpr const char* kFileAfterDelete = "HckyPbp.HKp";
    static constexpr const char* kStandardDeleteMessage =
        "You may not delete the standard play-by-play file!";

    // "Search PBP": every stored wording of kinds 1..250 that holds the text at a position up
    // to 40, ignoring case: "  7 " and the wording.
    std::vector<std::string> Search(const std::string& text) const;

private:
    void load();
    PhraseEditorFiles f_;
    int kind_ = 1;
};

}  // namespace gamescreen

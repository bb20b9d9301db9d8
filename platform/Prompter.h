#pragma once
// Every message box, input box and common file dialog of the programs goes
// through this interface: the Qt windows implement it, tests script it.
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Icon { None, Information, Warning, Critical, Question };

struct FileFilter {
    std::string description;  // "Text files"
    std::string patterns;     // "*.txt *.qzc"
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Texts are Windows-1252 bytes, as everywhere in the core.
    virtual Answer MsgBox(const std::string& text, Buttons buttons = Buttons::Ok, const std::string& title = {},
                          Icon icon = Icon::None) = 0;
    // No value when the user cancels.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title = {},
                                                const std::string& initial = {}) = 0;
    virtual std::optional<std::string> OpenFileName(const std::string& title, const std::string& folder,
                                                    const std::vector<FileFilter>& filters) = 0;
    virtual std::optional<std::string> SaveFileName(const std::string& title, const std::string& folder,
                                                    const std::string& suggested,
                                                    const std::vector<FileFilter>& filters) = 0;
};

// A prompter for tests and headless runs: records every message and answers
// from queues set beforehand (OK / Yes / nothing when a queue is empty).
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        std::string text;
        std::string title;
        Buttons buttons;
    };
    std::vector<Shown> messages;
    std::vector<Answer> answers;                          // taken from the front
    std::vector<std::optional<std::string>> inputs;      // InputBox answers
    std::vector<std::optional<std::string>> fileNames;   // Open/SaveFileName answers
    std::vector<std::string> prompts;                     // every input/file prompt shown

    Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title, Icon icon) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::optional<std::string> OpenFileName(const std::string& title, const std::string& folder,
                                            const std::vector<FileFilter>& filters) override;
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& folder,
                                            const std::string& suggested,
                                            const std::vector<FileFilter>& filters) override;

    // Number of messages whose text begins with `prefix`.
    int CountStartingWith(const std::string& prefix) const;
};

}  // namespace platform

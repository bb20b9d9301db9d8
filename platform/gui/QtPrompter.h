#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/Prompter.h"

namespace platform {

// Message boxes and dialogs as Qt shows them, owned by the window the user
// is working in (the active window), or by `parent` when none is active.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    // The window the next box or dialog belongs to.
    QWidget* Owner() const;

    Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title, Icon icon) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::optional<std::string> OpenFileName(const std::string& title, const std::string& folder,
                                            const std::vector<FileFilter>& filters) override;
    std::optional<std::string> SaveFileName(const std::string& title, const std::string& folder,
                                            const std::string& suggested,
                                            const std::vector<FileFilter>& filters) override;
    std::optional<std::string> OpenOrNewFileName(const std::string& title, const std::string& folder,
                                                 const std::vector<FileFilter>& filters) override;
    std::optional<std::int32_t> ChooseColor(std::int32_t initial) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& preset) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace platform

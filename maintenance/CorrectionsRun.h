#pragma once
// The Corrections window's checks share one run: the maintenance folder with
// the fifteen category files they read, the reports they write there, the
// closing box each check shows unless All Checks runs them, and the window's
// threshold box. Every check is a plain function from the category lines
// (and the other files it names) to report lines; its "_Sub" reads the
// inputs through the run, writes the reports through temporary copies and
// shows its box.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "maintenance/MaintenanceSettings.h"
#include "platform/Prompter.h"
#include "store/Flag.h"

namespace maintenance {

// One category file as the checks see it: its code and all its lines.
struct CategoryText {
    std::string Code;
    std::vector<std::string> Lines;
};
// The fifteen, in category order (bol, pol, ... oth, gil).
using CategoryTexts = std::vector<CategoryText>;

// A report file: its name in the maintenance folder and its lines.
struct Report {
    std::string FileName;
    std::vector<std::string> Lines;
};

class CorrectionsRun {
public:
    CorrectionsRun(std::string folder, platform::Prompter& prompter) : folder_(std::move(folder)), prompter_(prompter) {}

    const std::string& Folder() const { return folder_; }
    platform::Prompter& Prompter() { return prompter_; }

    store::Flag AllChecksMode = store::kFalse;
    std::string LongParagraphsCutoff = "3000";  // the window's threshold box
    MaintenanceSettings Folders;                 // the extra folders of the extension check
    std::function<void()> YieldToEvents = [] {};  // lets the window repaint during long checks

    // A file of the maintenance folder, its letter case resolved.
    std::string PathOf(const std::string& fileName) const;
    // The lines of a file of the maintenance folder; no value when unreadable.
    std::optional<std::vector<std::string>> ReadLines(const std::string& fileName) const;

    // The fifteen category files; nullptr when one cannot be read, which is
    // reported (once per All Checks). All Checks reads them once; a single
    // check reads them afresh.
    const CategoryTexts* Categories();

    // Writes every report through a temporary copy; a failure is reported.
    bool Write(const std::vector<Report>& reports);
    // The closing box of a check, joined by CR LF; not shown during All Checks.
    void Closing(const std::vector<std::string>& pieces);
    // A box a check shows while it works, in every mode.
    void Tell(const std::string& text);

    // All Checks reads the category files once for its thirteen checks.
    void BeginSeries();
    void EndSeries();

private:
    std::string folder_;
    platform::Prompter& prompter_;
    bool series_ = false;
    bool seriesFailed_ = false;
    std::optional<CategoryTexts> cache_;
};

// Window order of the categories (CategoryIndex order).
std::vector<std::string> CorrectionsCategoryCodes();

// The text before the first double blank; empty when there is none.
std::string KeywordOf(const std::string& line);

// All thirteen checks in the fixed order, then "All Checks Done". False when
// a check could not run (it said why).
bool AllChecks(CorrectionsRun& run);

}  // namespace maintenance

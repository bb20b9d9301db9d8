#pragma once
// The find window (`FindBox`): finds a text in the newest description pane,
// with Match Case and Whole word, and offers the last five searched texts
// in its drop-down list. Each search goes on from just after the start of
// the pane's selection, so repeated searches walk through the occurrences;
// when nothing more is found the user may return to the start.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/Prompter.h"
#include "views/FindHistory.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace views {

inline constexpr const char* kFindPrompt = "Type text to find here.";
inline constexpr const char* kTextNotFound = "Text Not Found.  Return to start of description?";

// What the window proposes when it opens: the options and the word of the
// last match's word search.
struct FindDefaults {
    bool matchCase = false;
    bool wholeWord = false;
    std::string searchText;  // Windows-1252; empty: the prompt
};

class FindBox : public QWidget {
    Q_OBJECT
public:
    // `newestPane` gives the newest open description pane, or null when
    // none is open. `history` must outlive the window. `workArea` is the
    // desktop's work area in pixels (empty: the owner's screen's).
    FindBox(QWidget* owner, int twipsPerPixel, FindHistory& history, platform::Prompter& prompter,
            std::function<QTextEdit*()> newestPane, const FindDefaults& defaults, const QRect& workArea = {});

    // Find Next: the button, Enter, and the main window's Find Next.
    void Command1_Click();
    // Cancel (also Esc): closes the window.
    void Command2_Click();

    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* Label2;
    QCheckBox* Check1;  // match case
    QPushButton* Command1;
    QPushButton* Command2;
    QCheckBox* Check2;  // whole word
    QLabel* Label3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load(const FindDefaults& defaults);
    // The window's fixed place: its frame at the work area's left edge, the
    // top of its inside 4365 twips below the screen's top, the whole frame
    // kept inside the work area.
    void PlaceAtTheLeftEdge();
    bool PreviewKey(int key);

    int twipsPerPixel_;
    QRect workArea_;
    FindHistory& history_;
    platform::Prompter& prompter_;
    std::function<QTextEdit*()> newestPane_;
};

}  // namespace views

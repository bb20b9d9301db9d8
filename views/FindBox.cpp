#include "views/FindBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "platform/ScreenMetrics.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

namespace views {

FindBox::FindBox(QWidget* owner, int twipsPerPixel, FindHistory& history, platform::Prompter& prompter,
                 std::function<QTextEdit*()> newestPane, const FindDefaults& defaults, const QRect& workArea)
    : QWidget(owner, Qt::Dialog),
      twipsPerPixel_(twipsPerPixel > 0 ? twipsPerPixel : 15),
      workArea_(workArea),
      history_(history),
      prompter_(prompter),
      newestPane_(std::move(newestPane)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FindBox"));
    setWindowTitle(QStringLiteral("Find text in current description"));
    // The design's small dialog font: its captions fit their places.
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(small);

    auto px = [this](int twips) { return platform::TwipsToPixels(twips, twipsPerPixel_); };
    // In tab order.
    Label1 = new QLabel(QStringLiteral("Fi&nd What:"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);  // the history decides what the list holds
    Label1->setBuddy(Combo1);
    Label2 = new QLabel(QStringLiteral("Match Case"), this);
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("&Find Next"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Check2 = new QCheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Label3 = new QLabel(QStringLiteral("Whole word"), this);
    // The label and the text to find over the two options, the buttons at
    // the right; every control as large as its text needs in the desktop's
    // font, so the label keeps its colon.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(px(90), px(90), px(90), px(90));
    grid->setHorizontalSpacing(px(60));
    grid->setVerticalSpacing(px(90));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Command1, 0, 2);
    auto* options = new QHBoxLayout;
    options->setSpacing(px(60));
    for (QWidget* w : std::initializer_list<QWidget*>{Check1, Label2}) options->addWidget(w);
    options->addSpacing(px(240));
    for (QWidget* w : std::initializer_list<QWidget*>{Check2, Label3}) options->addWidget(w);
    options->addStretch(1);
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(Command2, 1, 2);
    grid->setColumnStretch(1, 1);
    // The text to find, its prompt included, shows whole.
    const QFontMetrics fm(Combo1->font());
    const int frame = Combo1->lineEdit()->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    Combo1->setMinimumWidth(Combo1->minimumSizeHint().width() - Combo1->lineEdit()->minimumSizeHint().width() + frame +
                            fm.horizontalAdvance(QLatin1String(kFindPrompt)) + 1);
    for (QPushButton* b : {Command1, Command2}) b->setMinimumWidth(std::max(px(1095), b->sizeHint().width()));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo1->lineEdit(), Check1, Check2, Command1, Command2})
        w->installEventFilter(this);

    // The design's size, or what the controls need in a larger font.
    const QSize size = grid->minimumSize().expandedTo(QSize(px(5115), px(1140)));
    setFixedSize(size);
    PlaceAtTheLeftEdge();
    Form_Load(defaults);
}

void FindBox::PlaceAtTheLeftEdge() {
    const QRect area = platform::WorkAreaOr(parentWidget(), workArea_);
    // A panel along the screen's edge would hide the label and the options:
    // the frame stands at the work area's left edge, and inside it.
    const QMargins frame = platform::FrameMargins(this);
    const int insideTop = platform::TwipsToPixels(4365, twipsPerPixel_);
    platform::PlaceWindow(this, QRect(QPoint(area.left(), insideTop - frame.top()), size()), area);
    platform::WhenFramed(this, frame, [this] { PlaceAtTheLeftEdge(); });
}

void FindBox::Form_Load(const FindDefaults& defaults) {
    Check1->setChecked(defaults.matchCase);
    Check2->setChecked(defaults.wholeWord);
    Combo1->setEditText(defaults.searchText.empty() ? QString::fromLatin1(kFindPrompt)
                                                    : platform::ToQString(defaults.searchText));
    // Typing replaces the proposal.
    Combo1->lineEdit()->selectAll();
    Combo1->setFocus();
}

void FindBox::Command1_Click() {
    const QString t = Combo1->currentText();
    if (t.isEmpty() || t == QLatin1String(kFindPrompt)) {
        close();
        return;
    }
    history_.Record(platform::FromQString(t));
    Combo1->clear();
    for (const auto& entry : history_.NewestFirst()) Combo1->addItem(platform::ToQString(entry));
    Combo1->setEditText(t);

    QTextEdit* pane = newestPane_ ? newestPane_() : nullptr;
    if (!pane) return;  // recorded, nothing to search
    QTextDocument::FindFlags options;
    if (Check1->isChecked()) options |= QTextDocument::FindCaseSensitively;
    if (Check2->isChecked()) options |= QTextDocument::FindWholeWords;
    // After a hit (a selection) the search goes on one character after its
    // start; from a plain caret it starts at the caret, so that a text at
    // the very start of the description is found too.
    const QTextCursor at = pane->textCursor();
    const int start = at.hasSelection() ? at.selectionStart() + 1 : at.position();
    const QTextCursor hit = pane->document()->find(t, start, options);
    if (!hit.isNull()) {
        pane->setTextCursor(hit);
        return;
    }
    QPointer<FindBox> alive(this);
    const platform::Answer answer = prompter_.MsgBox(kTextNotFound, platform::Buttons::OkCancel);
    if (!alive) return;
    if (answer != platform::Answer::Ok) {
        close();
        return;
    }
    if (QTextEdit* p = newestPane_ ? newestPane_() : nullptr) {
        QTextCursor top = p->textCursor();
        top.setPosition(0);
        p->setTextCursor(top);
    }
}

void FindBox::Command2_Click() { close(); }

// Key preview: Enter and Esc act for the window whichever control has the
// focus (the open drop-down list keeps its own keys).
bool FindBox::PreviewKey(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Command1_Click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        Command2_Click();
        return true;
    }
    return false;
}

bool FindBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && PreviewKey(static_cast<QKeyEvent*>(event)->key())) return true;
    return QWidget::eventFilter(watched, event);
}

void FindBox::keyPressEvent(QKeyEvent* event) {
    if (!PreviewKey(event->key())) QWidget::keyPressEvent(event);
}

}  // namespace views

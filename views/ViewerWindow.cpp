#include "views/ViewerWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "platform/ScreenMetrics.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"
#include "store/RecordFile.h"
#include "views/ReportWindows.h"

namespace views {

namespace {

const char kDesignCaption[] = "Genus species";

// Twips of the window before any photograph laid it out (seen only when
// the first photograph cannot be read): room for the button row.
constexpr int kEmptyWidth = 1700, kEmptyHeight = 900;

QFont LabelFont() {
    QFont f("MS Sans Serif");
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

// The buttons' captions are keys too ("<", ">", "-", "+", the last two
// also on the keypad): they act as the arrows do, and still zoom where the
// key target takes Up and Down for the list.
ViewerKey KeyOf(int key) {
    switch (key) {
        case Qt::Key_Escape: return ViewerKey::Escape;
        case Qt::Key_Left:
        case Qt::Key_Less: return ViewerKey::Left;
        case Qt::Key_Right:
        case Qt::Key_Greater: return ViewerKey::Right;
        case Qt::Key_Up:
        case Qt::Key_Plus: return ViewerKey::Up;
        case Qt::Key_Down:
        case Qt::Key_Minus: return ViewerKey::Down;
        default: return ViewerKey::Other;
    }
}

int ShiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

ViewerWindow::ViewerWindow(QWidget* owner, platform::Prompter& prompter, Measure measure)
    : QWidget(owner, owner ? platform::kOwnedWindow : Qt::WindowFlags(Qt::Window)),
      prompter_(prompter),
      measure_(measure ? std::move(measure) : Measure(MeasureScreen)) {
    setObjectName("Display");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kDesignCaption);
    GetScreenMetrics();

    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setFont(LabelFont());
    inner_ = new QWidget(Picture1);
    Image1 = new QLabel(inner_);
    Image1->setObjectName("Image1");
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    HScroll1->hide();
    VScroll1->hide();
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Image1->move(-v, Image1->y()); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Image1->move(Image1->x(), -v); });
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Label1[i]->setFont(LabelFont());
    }
    auto button = [this](const char* name, const char* caption, void (ViewerWindow::*handler)(), const char* tip = "") {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    cmdPrevious = button("cmdPrevious", "<", &ViewerWindow::cmdPrevious_Click, "Previous photograph (< or Left)");
    cmdNext = button("cmdNext", ">", &ViewerWindow::cmdNext_Click, "Next photograph (> or Right)");
    cmdSizeDown = button("cmdSizeDown", "-", &ViewerWindow::cmdSizeDown_Click, "Smaller (-)");
    cmdSizeUp = button("cmdSizeUp", "+", &ViewerWindow::cmdSizeUp_Click, "Larger (+)");
    cmdBack = button("cmdBack", "Back", &ViewerWindow::cmdBack_Click);
    cmdSizeDown->setFont(LabelFont());
    cmdSizeUp->setFont(LabelFont());
    cmdSizeUp->setEnabled(false);
    cmdBack->hide();
    // The window sees every key first, whichever control has the focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);

    // The designed button row until a photograph lays the window out.
    ViewerLayout designed = LayOutViewer(model_, {});
    for (std::size_t i = 0; i < designed.buttons.size(); ++i) {
        QPushButton* b[] = {cmdPrevious, cmdNext, cmdSizeDown, cmdSizeUp, cmdBack};
        TwipsBox box = designed.buttons[i];
        box.top = 30;
        Place(b[i], box);
    }
    resize(Px(kEmptyWidth), PxY(kEmptyHeight));
}

void ViewerWindow::SetImages(int numb, int nums, const std::vector<std::string>& paths, int iPos, bool fBack,
                             std::function<void()> back, KeyTarget key, const std::vector<std::string>& captions,
                             const std::vector<std::string>& credits) {
    model_.SetImages(numb, nums, paths, iPos, fBack, captions, credits);
    back_ = std::move(back);
    key_ = std::move(key);
}

void ViewerWindow::GetScreenMetrics() {
    screen_ = measure_();
    tppX_ = screen_.twipsPerPixelX > 0 ? screen_.twipsPerPixelX : 15;
    tppY_ = screen_.twipsPerPixelY > 0 ? screen_.twipsPerPixelY : 15;
}

int ViewerWindow::Px(int twips) const { return platform::TwipsToPixels(twips, tppX_); }
int ViewerWindow::PxY(int twips) const { return platform::TwipsToPixels(twips, tppY_); }

void ViewerWindow::Place(QWidget* w, const TwipsBox& box) {
    w->setGeometry(Px(box.left), PxY(box.top), Px(box.width), PxY(box.height));
}

QRect ViewerWindow::WorkAreaPx() const { return platform::WorkAreaPixels(screen_.WorkArea, tppX_, tppY_); }

void ViewerWindow::FormLoad() {
    loaded_ = true;
    layouts_ = 0;
    GetScreenMetrics();
    model_.Load();
    cmdBack->setVisible(model_.BackShown());
    ShowButtonStates();
    // The start photograph at its natural size, placed by the slot. A
    // photograph that cannot be read leaves the window empty and unplaced.
    if (!LoadPicture(model_.Path())) return;
    ShowImageAtStep();
    LoadImage(false);
    setWindowTitle(platform::ToQString(model_.Caption()));
}

void ViewerWindow::ShowButtonStates() {
    cmdPrevious->setVisible(model_.PreviousShown());
    cmdNext->setVisible(model_.NextShown());
    cmdPrevious->setEnabled(model_.PreviousEnabled());
    cmdNext->setEnabled(model_.NextEnabled());
    cmdSizeUp->setEnabled(model_.SizeUpEnabled());
    cmdSizeDown->setEnabled(model_.SizeDownEnabled());
}

bool ViewerWindow::LoadPicture(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);  // a photograph taken upright shows upright
    QImage image = path.empty() ? QImage() : reader.read();
    if (image.isNull()) {
        prompter_.MsgBox("Image file " + store::PathForMessage(path) + " not found", platform::Buttons::Ok);
        return false;
    }
    natural_ = QPixmap::fromImage(std::move(image));
    pictureShown_ = true;
    return true;
}

void ViewerWindow::ShowImageAtStep() {
    const int width = model_.Displayed(natural_.width() * tppX_);
    const int height = model_.Displayed(natural_.height() * tppY_);
    const QSize size(std::max(Px(width), 1), std::max(PxY(height), 1));
    Image1->setPixmap(model_.ZoomStep() == viewer::kZoomSteps
                          ? natural_
                          : natural_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    Image1->resize(size);
}

void ViewerWindow::LoadImage(bool fResizing) {
    ViewerLayoutInput in;
    in.workArea = screen_.WorkArea;
    // The window manager's frame: the window's own once framed, until then
    // the one it gives the owner's window, so the first layout too keeps the
    // title bar and the label row inside the work area.
    const QMargins frame = platform::FrameMargins(this);
    in.frameWidth = (frame.left() + frame.right()) * tppX_;
    in.frameHeight = (frame.top() + frame.bottom()) * tppY_;
    in.viewportBorder = 2 * Picture1->frameWidth() * tppX_;
    in.imageWidth = model_.Displayed(natural_.width() * tppX_);
    in.imageHeight = model_.Displayed(natural_.height() * tppY_);
    in.creditTextWidth = QFontMetrics(Picture1->font()).horizontalAdvance(platform::ToQString(model_.Credit())) * tppX_;
    const QRect outer = geometry().marginsAdded(frame);
    in.window = {outer.left() * tppX_, outer.top() * tppY_, outer.width() * tppX_, outer.height() * tppY_};
    in.resizing = fResizing;
    in.normalState = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    layout_ = LayOutViewer(model_, in);
    const int layout = ++layouts_;

    Place(Picture1, layout_.viewport);
    inner_->setGeometry(Picture1->contentsRect());
    // The image returns to the viewport's top-left corner, and so do the bars.
    Image1->move(0, 0);
    auto bar = [this](QScrollBar* b, const ScrollBarLayout& l, int tpp) {
        b->setValue(0);
        b->setVisible(l.shown);
        if (!l.shown) return;
        Place(b, l.box);
        b->setRange(0, platform::TwipsToPixels(l.max, tpp));
        b->setPageStep(std::max(1, platform::TwipsToPixels(l.largeChange, tpp)));
        b->setSingleStep(std::max(1, b->pageStep() / 10));
    };
    bar(VScroll1, layout_.vertical, tppY_);
    bar(HScroll1, layout_.horizontal, tppX_);
    // Never so narrow that the buttons, the counter or the credit are cut.
    setMinimumWidth(Px(layout_.minimumWidth));
    if (in.normalState) {
        const TwipsBox& w = layout_.window;
        platform::PlaceFrame(this, QRect(Px(w.left), PxY(w.top), Px(w.width), PxY(w.height)), WorkAreaPx());
        // The first layout is made again if the window manager frames the
        // window otherwise than assumed (unless another layout came first).
        platform::WhenFramed(this, frame, [this, fResizing, layout] {
            if (layout == layouts_) LoadImage(fResizing);
        });
    }
    Label1[0]->setText(platform::ToQString(model_.Credit()));
    Label1[1]->setText(platform::ToQString(layout_.counterText));
    Place(Label1[0], layout_.credit);
    Place(Label1[1], layout_.counter);
    QPushButton* buttons[] = {cmdPrevious, cmdNext, cmdSizeDown, cmdSizeUp, cmdBack};
    for (std::size_t i = 0; i < layout_.buttons.size(); ++i) Place(buttons[i], layout_.buttons[i]);
}

void ViewerWindow::cmdNext_Click() { Browse(&ViewerModel::Next, &ViewerModel::Previous); }

void ViewerWindow::cmdPrevious_Click() { Browse(&ViewerModel::Previous, &ViewerModel::Next); }

void ViewerWindow::Browse(bool (ViewerModel::*step)(), bool (ViewerModel::*back)()) {
    // Counter, title, credit and arrows describe the photograph shown: a
    // photograph that cannot be read (reported) is passed over, and when
    // none beyond it can be read the window stays where it was.
    int moves = 0;
    while ((model_.*step)()) {
        ++moves;
        if (LoadPicture(model_.Path())) return ShowMovedPosition();
    }
    for (; moves > 0; --moves) (model_.*back)();
}

void ViewerWindow::ShowMovedPosition() {
    ShowButtonStates();
    ShowImageAtStep();
    // After a start photograph that could not be read, the first one shown
    // is placed by the slot, as the start one would be.
    LoadImage(layouts_ > 0);
    setWindowTitle(platform::ToQString(model_.Caption()));
}

void ViewerWindow::cmdSizeUp_Click() {
    GetScreenMetrics();
    if (model_.SizeUp()) ShowZoomed();
}

void ViewerWindow::cmdSizeDown_Click() {
    GetScreenMetrics();
    if (model_.SizeDown()) ShowZoomed();
}

void ViewerWindow::ShowZoomed() {
    ShowButtonStates();
    if (!pictureShown_) return;
    ShowImageAtStep();
    LoadImage(true);
}

void ViewerWindow::cmdBack_Click() {
    QPointer<ViewerWindow> self(this);
    if (back_) back_();
    if (self) close();
}

void ViewerWindow::Key(int key, Qt::KeyboardModifiers modifiers) {
    QPointer<ViewerWindow> self(this);
    bool handled = false;
    if (key_) {
        int shift = ShiftState(modifiers);
        handled = key_(key, shift);
        // The key target may have closed this window (a pick that replaces it).
        if (!self) return;
    }
    switch (model_.ActionForKey(KeyOf(key), handled)) {
        case ViewerAction::Close: close(); break;
        case ViewerAction::Previous: cmdPrevious_Click(); break;
        case ViewerAction::Next: cmdNext_Click(); break;
        case ViewerAction::SizeUp: cmdSizeUp_Click(); break;
        case ViewerAction::SizeDown: cmdSizeDown_Click(); break;
        case ViewerAction::None: break;
    }
}

void ViewerWindow::keyPressEvent(QKeyEvent* event) { Key(event->key(), event->modifiers()); }

bool ViewerWindow::event(QEvent* event) {
    if (ClaimsShortcut(event)) return true;
    return QWidget::event(event);
}

bool ViewerWindow::ClaimsShortcut(QEvent* event) {
    // Esc and the arrows are this window's own, whatever shortcut another
    // window binds to them.
    if (event->type() != QEvent::ShortcutOverride) return false;
    if (KeyOf(static_cast<QKeyEvent*>(event)->key()) == ViewerKey::Other) return false;
    event->accept();
    return true;
}

bool ViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (ClaimsShortcut(event)) return true;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        Key(key->key(), key->modifiers());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ViewerWindow::showEvent(QShowEvent* event) {
    if (!loaded_) FormLoad();
    QWidget::showEvent(event);
}

void ViewerWindow::closeEvent(QCloseEvent* event) {
    loaded_ = false;
    QWidget::closeEvent(event);
}

ViewerWindows::ViewerWindows(platform::Prompter& prompter, ViewerWindow::Measure measure, QWidget* owner)
    : prompter_(prompter), measure_(std::move(measure)), owner_(owner) {}

ViewerWindows::~ViewerWindows() {
    for (auto& w : windows_) delete w.data();
}

ViewerWindow* ViewerWindows::Create(QWidget* owner) {
    std::erase_if(windows_, [](const QPointer<ViewerWindow>& w) { return w.isNull(); });
    auto* w = new ViewerWindow(owner ? owner : owner_.data(), prompter_, measure_);
    windows_.emplace_back(w);
    return w;
}

ViewerWindow* ViewerWindows::Shared() {
    if (!shared_) shared_ = Create();
    return shared_;
}

std::vector<ViewerWindow*> ViewerWindows::Open() const {
    std::vector<ViewerWindow*> open;
    for (const auto& w : windows_)
        if (w && w->Loaded()) open.push_back(w);
    return open;
}

void ViewerWindows::ShowAll() {
    for (ViewerWindow* w : Open()) {
        w->show();
        w->raise();
    }
}

void ViewerWindows::CloseAll() {
    for (auto& w : windows_)
        if (w) w->close();
    windows_.clear();
    shared_.clear();
}

}  // namespace views

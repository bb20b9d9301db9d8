#include "entryforms/gui/CategoryEntryForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>
#include <utility>
#include <cmath>

#include "entryforms/Framework.h"
#include "entryforms/defs/Layout.h"
#include "entryforms/defs/Pictures.h"
#include "entryforms/gui/FormWidgets.h"
#include "platform/ScreenMetrics.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"

// The shape pictures live in a resource of this static library; a reference
// from code the program runs keeps them linked in.
static void InitPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace entryforms {

using namespace formwidgets;
using platform::FromQString;
using platform::ToQString;

CategoryEntryForm::CategoryEntryForm(const FormDesign& design, std::function<Framework*()> framework, QWidget* owner,
                                     float screenScale, int twipsPerPixel, std::function<QRect()> workArea)
    : QWidget(owner, platform::kOwnedWindow),
      design_(design),
      framework_(std::move(framework)),
      scale_(screenScale),
      tpp_(twipsPerPixel),
      workArea_(std::move(workArea)) {
    InitPictureResources();
    setObjectName(ToQString(design.FormName));
    setWindowTitle(ToQString(design.Caption));
    setAttribute(Qt::WA_DeleteOnClose, false);
    Build();
}

CategoryEntryForm::~CategoryEntryForm() { events_ = nullptr; }

EntryForms::Builder CategoryEntryForm::Builder(std::function<Framework*()> framework, QWidget* owner,
                                               std::function<float()> screenScale, int twipsPerPixel,
                                               std::function<QRect()> workArea) {
    return [=](const FormDesign& given) {
        // The window is laid out at the design places of the category's
        // form definition.
        FormDesign design = given;
        if (!design.Definition) design.Definition = &defs::FormDefinition(design.Category);
        auto* form = new CategoryEntryForm(design, framework, owner, screenScale(), twipsPerPixel, workArea);
        WriteDesignValues(*form, design);
        form->currentScale_ = screenScale;
        form->RememberDesign();
        return EntryForms::FormPtr(form, [](entryforms::EntryFormControls* p) {
            auto* f = static_cast<CategoryEntryForm*>(p);
            f->Detach();
            f->hide();
            f->deleteLater();
        });
    };
}

int CategoryEntryForm::Px(double twips) const { return platform::TwipsToPixels(twips, tpp_); }

QFont CategoryEntryForm::DescriptionFont() const {
    // Fresh metrics of the screen the form opens on, at every load.
    platform::ScreenInfo info;
    info.twipsPerPixelX = info.twipsPerPixelY = tpp_;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) info.screenHeightPx = screen->geometry().height();
    const platform::ScreenValues metrics = platform::GetScreenMetrics(info);
    QFont serif("Times New Roman");
    serif.setPointSize(defs::DescriptionFontSize(metrics.LargeScreen, tpp_));
    serif.setItalic(false);
    serif.setBold(false);
    return FittedDescriptionFont(serif);
}

QFont CategoryEntryForm::FittedDescriptionFont(QFont font) const {
    // The lowest description field (a one-line box, within its border)
    // shows a whole line: the desktop's serif may be larger than the one the
    // fields were drawn for, and a form scaled down to fit a low work area
    // has lower fields still.
    defs::LayoutInput input;
    input.ScreenScale = scale_;
    const defs::FormLayout layout = defs::PositionControls(*design_.Definition, input);
    int lowest = 0;
    for (std::size_t k = 0; k < layout.DescriptionFields.size(); ++k) {
        const int height = Px(layout.DescriptionFields[k].Height);
        const bool shown = k >= layout.DescriptionVisible.size() || layout.DescriptionVisible[k];
        if (shown && height > 0 && (lowest == 0 || height < lowest)) lowest = height;
    }
    while (lowest > 0 && font.pointSize() > 6 && QFontMetrics(font).lineSpacing() + 2 > lowest)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

QWidget* CategoryEntryForm::Add(const ControlRef& ref, QWidget* widget) {
    widget->setObjectName(ToQString(ref.index >= 0 ? ref.name + "_" + std::to_string(ref.index) : ref.name));
    Control& control = controls_[ref];
    control.widget = widget;
    if (ref.name == "check" && ref.index >= 0) {
        const auto i = static_cast<std::size_t>(ref.index);
        if (checks_.size() <= i) checks_.resize(i + 1, nullptr);
        checks_[i] = &control;  // a map keeps its elements where they are
    }
    return widget;
}

CategoryEntryForm::Control* CategoryEntryForm::Find(const ControlRef& c) {
    return const_cast<Control*>(std::as_const(*this).Find(c));
}

const CategoryEntryForm::Control* CategoryEntryForm::Find(const ControlRef& c) const {
    if (c.index >= 0 && c.name == "check")
        return static_cast<std::size_t>(c.index) < checks_.size() ? checks_[static_cast<std::size_t>(c.index)] : nullptr;
    auto it = controls_.find(c);
    return it == controls_.end() ? nullptr : &it->second;
}

QWidget* CategoryEntryForm::Widget(const ControlRef& c) const {
    const Control* control = Find(c);
    return control ? control->widget : nullptr;
}

void CategoryEntryForm::Detach() {
    detached_ = true;
    events_ = nullptr;
    if (timer_) timer_->stop();
}

QRect CategoryEntryForm::WorkArea() const {
    return platform::WorkAreaOr(parentWidget(), workArea_ ? workArea_() : QRect());
}

void CategoryEntryForm::Build() {
    // The form is centred on the work area and kept inside it, frame
    // included: a panel never hides its buttons. (The screen scale has
    // already made it low enough to fit.)
    const QRect area = WorkArea();
    defs::LayoutInput input;
    input.ScreenScale = scale_;
    input.MeasurementUnits = units_;
    input.ScreenWidth = area.width() * tpp_;
    input.ScreenHeight = area.height() * tpp_;
    const defs::FormLayout layout = defs::PositionControls(*design_.Definition, input);
    setFixedSize(Px(layout.Window.Width), Px(layout.Window.Height));
    platform::PlaceWindow(this,
                          QRect(area.topLeft() + QPoint(Px(layout.Window.Left), Px(layout.Window.Top)), size()),
                          area);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 232, 220));
    setPalette(pal);
    setFont(CaptionFont());

    // SSTab1: the strip of page tabs over a pane, and one layer per page in
    // the window's own coordinates, as the design places are given.
    tabs_ = new QWidget(this);
    Add(Named("SSTab1"), tabs_);
    tabs_->setGeometry(0, 0, width(), height());
    tabBar_ = new QTabBar(tabs_);
    tabBar_->setObjectName("SSTab1_tabs");
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(false);
    tabBar_->setDrawBase(false);
    const int pages = std::max<int>(1, static_cast<int>(design_.TabCaptions.size()));
    for (int t = 0; t < pages; ++t)
        tabBar_->addTab(t < static_cast<int>(design_.TabCaptions.size())
                            ? ToQString(design_.TabCaptions[static_cast<std::size_t>(t)])
                            : QString());
    for (int t : design_.HiddenTabs) tabBar_->setTabVisible(t, false);
    FitTabs();
    const int barHeight = tabBar_->sizeHint().height();
    tabBar_->setGeometry(0, Px(15), width(), barHeight);
    auto* pane = new QFrame(tabs_);
    pane->setObjectName("SSTab1_pane");
    pane->setGeometry(0, Px(15) + barHeight - 1, width(), height() - Px(15) - barHeight + 1);
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setAutoFillBackground(true);
    QPalette panePalette = pane->palette();
    panePalette.setColor(QPalette::Window, QColor(246, 242, 230));
    pane->setPalette(panePalette);
    for (int t = 0; t < pages; ++t) {
        auto* page = new QWidget(tabs_);
        page->setObjectName(QString("page_%1").arg(t));
        page->setGeometry(0, 0, width(), height());
        page->setVisible(t == 0);
        pages_.push_back(page);
    }
    // The pages span the window, as the design places are given: the strip
    // of tabs stands above them so that a click on a tab reaches it.
    tabBar_->raise();
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int current) {
        for (std::size_t t = 0; t < pages_.size(); ++t) pages_[t]->setVisible(static_cast<int>(t) == current);
    });

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer2");
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (Framework* f = fw()) f->SpinTimerTick();
    });

    menu_ = new QMenu(this);
    menu_->setObjectName("mnuContextHelp");
    QAction* whatsThis = menu_->addAction("What's This?");
    whatsThis->setObjectName("mnuContextHelpWhatsThis");
    connect(whatsThis, &QAction::triggered, this, [this] {
        if (Framework* f = fw()) f->ShowWhatsThis();
    });

    BuildFromDefinition(layout);
    for (auto& [ref, control] : controls_)
        if (control.widget->parent() == this && ref.name != "SSTab1") control.widget->raise();
    if (QWidget* panel = Widget(Named("Frame4"))) panel->raise();
    for (const char* name : {"cmdAddFieldsDone", "cmdAddFieldsCancel"})
        if (QWidget* w = Widget(Named(name))) w->raise();
}

void CategoryEntryForm::FitTabs() {
    // The strip of tabs ends short of the window's right edge whichever tab
    // is selected (its caption is bold, so wider): on a form of many long
    // captions the tabs' side padding narrows until it does.
    QFont normal = tabBar_->font();
    normal.setPixelSize(10);
    QFont bold = normal;
    bold.setBold(true);
    const QFontMetrics fm(normal), bm(bold);
    int widest = 0, current = 0;
    for (int t = 0; t < tabBar_->count(); ++t) {
        if (!tabBar_->isTabVisible(t)) continue;
        const int extra = bm.horizontalAdvance(tabBar_->tabText(t)) - fm.horizontalAdvance(tabBar_->tabText(t));
        widest = std::max(widest, extra);
        if (t == tabBar_->currentIndex()) current = extra;
    }
    for (int padding = 4; padding >= 1; --padding) {
        tabBar_->setStyleSheet(QString("QTabBar::tab { padding: 3px %1px; background: #d9d2bd; border: 1px solid "
                                       "#a39a80; font-size: 10px; }"
                                       "QTabBar::tab:selected { background: #f6f2e6; font-weight: bold; "
                                       "border-bottom-color: #f6f2e6; }")
                                   .arg(padding));
        if (tabBar_->sizeHint().width() - current + widest <= width() - 3) break;
    }
}

QWidget* CategoryEntryForm::Page(int tab) const {
    return pages_[static_cast<std::size_t>(std::clamp(tab, 0, static_cast<int>(pages_.size()) - 1))];
}

QWidget* CategoryEntryForm::MakeNamed(const std::string& name, QWidget* parent) {
    const auto button = [&](std::function<void(Framework*)> action) {
        auto* b = new QPushButton(parent);
        b->setAutoDefault(true);  // Enter presses the button that has the focus
        connect(b, &QPushButton::clicked, this, [this, action] {
            if (Framework* f = fw()) action(f);
        });
        return b;
    };
    const auto filterBox = [&](void (Framework::*onKey)(int&), void (Framework::*onFocus)(), const char* hint) {
        auto* edit = new KeyLineEdit(parent);
        edit->onKey = [this, onKey](int& key) {
            if (Framework* f = fw()) (f->*onKey)(key);
        };
        edit->onFocus = [this, onFocus] {
            if (Framework* f = fw()) (f->*onFocus)();
        };
        edit->setPlaceholderText(hint);
        edit->ownsEnter = true;  // Enter looks the typed text up at once
        edit->FitWholeText();
        return edit;
    };
    static const std::map<std::string, std::pair<const char*, void (Framework::*)()>> kButtons = {
        {"cmdLinkOr", {"#c000c0", &Framework::ArmLinkOr}},
        {"cmdLinkAnd", {"#ff8000", &Framework::ArmLinkAnd}},
        {"cmdRequired", {"#00d8d8", &Framework::ArmRequired}},
        {"cmdNegative", {"#ffffff", &Framework::ArmNever}},
        {"PercentMatchDown", {nullptr, &Framework::PercentDown}},
        {"PercentMatchUp", {nullptr, &Framework::PercentUp}},
        {"cmdTextSpeciesStart", {nullptr, &Framework::FirstSpecies}},
        {"cmdTextSpeciesPrevious", {nullptr, &Framework::PreviousSpecies}},
        {"cmdTextSpeciesNext", {nullptr, &Framework::NextSpecies}},
        {"cmdTextSpeciesEnd", {nullptr, &Framework::LastSpecies}},
        {"cmdShowMatches", {nullptr, &Framework::ShowMatches}},
        {"cmdSaveChanges", {nullptr, &Framework::SaveSpeciesChanges}},
        {"cmdUndoChanges", {nullptr, &Framework::UndoSpeciesChanges}},
        {"cmdAddFieldsDone", {nullptr, &Framework::AddFieldsDone}},
        {"cmdAddFieldsCancel", {nullptr, &Framework::CancelAddFields}},
    };
    QWidget* w = nullptr;
    if (auto it = kButtons.find(name); it != kButtons.end()) {
        auto* b = button([action = it->second.second](Framework* f) { (f->*action)(); });
        if (const char* mark = it->second.first) {
            // Each mode button carries the caption colour its mode gives a box.
            b->setStyleSheet(QString("QPushButton { border: 1px solid #8a8060; border-left: 8px solid %1; "
                                     "border-radius: 3px; background: #efe9d8; font-size: 10px; }"
                                     "QPushButton:pressed { background: #d9d0b5; }")
                                 .arg(mark));
        }
        // Enter presses SHOW MATCHES unless a mode makes another button the default.
        if (name == "cmdShowMatches") b->setDefault(true);
        if (name == "cmdShowMatches" || name == "cmdSaveChanges" || name == "cmdAddFieldsDone") {
            b->setStyleSheet("QPushButton { background: #3f6e3a; color: white; border-radius: 4px; font-weight: bold; "
                             "font-size: 11px; } QPushButton:pressed { background: #2f522b; }"
                             "QPushButton:disabled { background: #8a9a86; }");
        }
        w = b;
    } else if (name == "PercentMatch") {
        auto* percent = new KeyLineEdit(parent);
        percent->setAlignment(Qt::AlignRight);
        percent->onKey = [this](int& key) {
            if (Framework* f = fw()) f->FilterPercentKey(key);
        };
        percent->onClick = [this] {
            if (Framework* f = fw()) f->SelectPercentText();
        };
        w = percent;
    } else if (name == "TextSpecies") {
        w = filterBox(&Framework::SpeciesBoxKeyPress, &Framework::SelectSpeciesText, kGenusHint);
    } else if (name == "TextFamily") {
        w = filterBox(&Framework::FamilyBoxKeyPress, &Framework::SelectFamilyText, kFamilyHint);
    } else if (name == "TextSearch") {
        w = filterBox(&Framework::SearchBoxKeyPress, &Framework::SelectSearchText, kSearchHint);
    } else if (name == "chkWholeWord" || name == "chkMatchCase") {
        auto* option = new QCheckBox(parent);
        const ControlRef ref = Named(name);
        connect(option, &QCheckBox::stateChanged, this, [this, ref] { Raise(ref); });
        w = option;
    } else if (name == "shape2" || name == "Shape5" || name == "Shape4") {
        w = new QWidget(parent);
        w->setStyleSheet("background: #ffffff; border: 1px solid #555;");
    } else if (name == "shape3" || name == "Shape6") {
        w = new QWidget(parent);
        w->setStyleSheet("background: #2d6a2d;");
    } else if (name == "Frame4") {
        auto* panel = new QFrame(parent);
        panel->setFrameShape(QFrame::Box);
        panel->setAutoFillBackground(true);
        w = panel;
    } else if (name == "lblChoose" || name == "lblLoading" || name == "lblPercent" || name == "Label1" ||
               name == "LabelColorChanges") {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        if (name == "lblChoose" || name == "LabelColorChanges") {
            QFont bold = CaptionFont();
            bold.setBold(true);
            label->setFont(bold);
        }
        w = label;
    }
    if (w) Add(Named(name), w);
    return w;
}

void CategoryEntryForm::WireSizeBox(int k, QWidget* parent, const QRect& label, const QRect& box, const QRect& down,
                                    const QRect& up, const QRect& unit) {
    auto* caption = new ClickLabel(parent);
    caption->setFont(CaptionFont());
    Add({"LabelAbove", k}, caption);
    caption->setGeometry(label);
    caption->onRelease = [this, k](int button) {
        if (button != 1) return;
        if (Framework* f = fw()) f->ClearSizeRequired(k);
    };
    auto* edit = new KeyLineEdit(parent);
    edit->setFont(CaptionFont());
    Add({"size", k}, edit);
    edit->setGeometry(box);
    edit->setAlignment(Qt::AlignRight);
    connect(edit, &QLineEdit::textChanged, this, [this, k] { RaiseChange({"size", k}); });
    edit->onKey = [this, k](int& key) {
        if (Framework* f = fw()) f->FilterSizeKey(k, key);
    };
    edit->onFocus = [this, k] {
        if (Framework* f = fw()) f->SizeGotFocus(k);
    };
    edit->onClick = [this, k] {
        if (Framework* f = fw()) f->SelectSizeText(k);
    };
    // Button 2k steps the box down, 2k + 1 up.
    for (int d = 0; d < 2; ++d) {
        const int b = 2 * k + d;
        auto* spin = new SpinButton(parent);
        spin->setFont(CaptionFont());
        // A spin button steps under the mouse only; from the keyboard the
        // value is typed, so the buttons are no stops of the Tab key.
        spin->setFocusPolicy(Qt::NoFocus);
        Add({"cmdChangeNum", b}, spin);
        spin->setGeometry(d == 0 ? down : up);
        spin->onDown = [this, b](bool shift) {
            if (Framework* f = fw()) f->SpinButtonDown(b, shift);
        };
        spin->onUp = [this, b] {
            if (Framework* f = fw()) f->SpinButtonUp(b);
        };
    }
    auto* unitLabel = new QLabel(parent);
    unitLabel->setFont(CaptionFont());
    Add({"Cm", k}, unitLabel);
    unitLabel->setGeometry(unit);
}

void CategoryEntryForm::WirePicture(ShapePictureBase* picture, const PictureDesign& p) {
    auto* pic = static_cast<ShapePicture*>(picture);
    if (p.HitMap) {
        // Without a drawing, the outlines of the regions bounded on every side.
        for (const defs::HitRegion& r : p.HitMap->Regions) {
            if (!r.XMin || !r.XMax || !r.YMin || !r.YMax) continue;
            const float x0 = r.XMin->At(scale_), x1 = r.XMax->At(scale_);
            const float y0 = r.YMin->At(scale_), y1 = r.YMax->At(scale_);
            pic->regions.push_back(QRect(Px(x0), Px(y0), Px(x1 - x0), Px(y1 - y0)));
        }
    }
    pic->onPress = [this, name = p.Name](QPoint at) {
        if (Framework* f = fw()) f->Picture_MouseDown(name, Twips(at.x()), Twips(at.y()));
    };
    pic->onClick = [this, name = p.Name] {
        if (Framework* f = fw()) f->Picture_Click(name);
    };
}

QRect CategoryEntryForm::PxRect(const defs::Rect& r) const {
    return QRect(Px(r.Left), Px(r.Top), std::max(1, Px(r.Width)), std::max(1, Px(r.Height)));
}

void CategoryEntryForm::BuildFromDefinition(const defs::FormLayout& layout) {
    const defs::EntryFormDefinition& def = *design_.Definition;
    for (const defs::FrameDefinition& f : def.Frames) {
        auto* box = new SwatchFrame(ToQString(f.Caption), Page(f.Tab));
        box->setStyleSheet(kFrameStyle);
        Add({"Frame", f.Index}, box);
        if (f.Index >= 0 && f.Index < static_cast<int>(layout.Frames.size()))
            box->setGeometry(PxRect(layout.Frames[static_cast<std::size_t>(f.Index)]));
        box->onPress = [this, index = f.Index](QPoint p) {
            if (Framework* fr = fw()) fr->Frame_MouseDown(index, Twips(p.x()), Twips(p.y()));
        };
        // Beside a swatch row a long caption takes a second line, within the row.
        const bool swatchRows = def.GridOfFrame(f.Index) != nullptr;
        for (int i : f.CharacterList()) {
            if (i >= static_cast<int>(layout.Characters.size())) continue;
            QRect r = PxRect(layout.Characters[static_cast<std::size_t>(i)]);
            if (swatchRows && r.height() < 26) r.adjust(0, -(26 - r.height()) / 2, 0, (27 - r.height()) / 2);
            NewCharacterBox(i, box)->setGeometry(r);
        }
    }
    for (std::size_t j = 0; j < def.Swatches.size() && j < layout.Swatches.size(); ++j) {
        auto* frame = dynamic_cast<SwatchFrame*>(Widget({"Frame", def.Swatches[j].Frame}));
        if (!frame) continue;
        // The frame's swatches come in the order its design lists them.
        int character = -1;
        for (const FrameDesign& f : design_.Frames)
            if (f.Index == def.Swatches[j].Frame && frame->swatches.size() < f.Swatches.size())
                character = f.Swatches[frame->swatches.size()].Character;
        frame->swatches.push_back({PxRect(layout.Swatches[j]), ToQColor(def.Swatches[j].Fill)});
        frame->swatchCharacters.push_back(character);
    }
    for (std::size_t j = 0; j < def.Pictures.size(); ++j) {
        const defs::PictureDefinition& p = def.Pictures[j];
        QWidget* parent = p.Frame >= 0 && Widget({"Frame", p.Frame}) ? Widget({"Frame", p.Frame}) : Page(p.Tab);
        auto* pic = new ShapePicture(parent);
        Add(Named(p.Name), pic);
        const defs::Rect r = j < layout.Pictures.size() ? layout.Pictures[j] : p.Design;
        pic->setGeometry(Px(r.Left), Px(r.Top), p.Design.Width / 15, p.Design.Height / 15);
        const std::string resource = defs::PictureResource(p);
        if (!resource.empty()) pic->pixmap = QPixmap(ToQString(resource));
        for (const PictureDesign& pd : design_.Pictures)
            if (pd.Name == p.Name && p.Clickable) WirePicture(pic, pd);
    }
    for (int k = 0; k < static_cast<int>(def.SizeBoxes.size()); ++k) {
        const defs::SizeBoxDefinition& b = def.SizeBoxes[static_cast<std::size_t>(k)];
        WireSizeBox(k, Page(b.Tab), PxRect(b.Label), PxRect(b.Box), PxRect(b.SpinDown), PxRect(b.SpinUp),
                    PxRect(b.Unit));
    }
    for (const defs::ControlPlace& p : layout.Places) {
        QWidget* parent = this;
        if (p.Frame >= 0 && Widget({"Frame", p.Frame})) parent = Widget({"Frame", p.Frame});
        else if (p.Tab >= 0) parent = Page(p.Tab);
        QWidget* w = MakeNamed(p.Name, parent);
        if (!w) {
            // A plain drawing of the design (Image5, Image6, Shape4 ...), or
            // a fixed hint beside the size boxes, which wraps in its place.
            auto* label = new QLabel(parent);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
            Add({p.Name, p.Index}, w);
        }
        w->setGeometry(PxRect(p.Design));
        // The design's own text; the load writes the texts the framework knows.
        if (!p.Caption.empty()) {
            if (auto* label = qobject_cast<QLabel*>(w)) label->setText(ToQString(p.Caption));
        }
    }
    if (!Widget(Named("Frame4"))) MakeNamed("Frame4", this)->setGeometry(rect());
    QWidget* panel = Widget(Named("Frame4"));
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor focusTint = QColor::fromRgbF(0.8f + 0.2f * highlight.redF(), 0.8f + 0.2f * highlight.greenF(),
                                              0.8f + 0.2f * highlight.blueF());
    for (std::size_t c = 0; c < design_.DescriptionFields.size(); ++c) {
        const int k = static_cast<int>(c);
        auto* label = new ClickLabel(panel);
        label->setFont(CaptionFont());
        Add({"lblAddSpeciesLabel", k}, label);
        if (c < layout.DescriptionLabels.size()) label->setGeometry(PxRect(layout.DescriptionLabels[c]));
        label->onRelease = [this, k](int button) {
            if (Framework* f = fw()) f->lblAddSpeciesLabel_MouseUp(k, button);
        };
        auto* edit = new DescriptionEdit(panel);
        Add({"txtAddSpeciesText", k}, edit);
        if (c < layout.DescriptionFields.size()) edit->setGeometry(PxRect(layout.DescriptionFields[c]));
        edit->setFont(DescriptionFont());
        // A field too low for two lines is a one-line box: its text runs on
        // to the right instead of wrapping out of sight, within a thin
        // border that leaves the whole height to the line.
        const bool low =
            edit->height() - 2 * edit->frameWidth() < 2 * QFontMetrics(edit->font()).lineSpacing() + 4;
        // A line break has no place in a low box, nor among the names
        // (family, Latin and English names, the order field, which is last).
        edit->oneLine = low || c <= 2 || c + 1 == design_.DescriptionFields.size();
        // The field with the focus is framed and tinted in the highlight
        // colour, as the entry form's boxes are.
        edit->setStyleSheet(QString("QPlainTextEdit { border: 1px solid #8c8c8c; background: white; }"
                                    "QPlainTextEdit:focus { border: 1px solid %1; background: %2; }")
                                .arg(highlight.name(), focusTint.name()));
        // Text runs on to the right in a low box, and wraps in the others.
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (low) {
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->document()->setDocumentMargin(0);
        } else {
            edit->document()->setDocumentMargin(2);
        }
        connect(edit, &QPlainTextEdit::textChanged, this, [this, k] { RaiseChange({"txtAddSpeciesText", k}); });
    }
}

QWidget* CategoryEntryForm::NewCharacterBox(int i, QWidget* frame) {
    auto* cb = new CharacterBox(ToQString(design_.Characters[static_cast<std::size_t>(i)]), frame);
    cb->character = i;
    cb->setFont(CaptionFont());
    Add(check(i), cb);
    connect(cb, &QCheckBox::stateChanged, this, [this, i] { Raise(check(i)); });
    cb->onRelease = [this, i](int button) {
        if (Framework* f = fw()) f->CharacterRightClick(i, button);
    };
    return cb;
}

// --- Control access ---

void CategoryEntryForm::Raise(const ControlRef& c) {
    if (events_) events_->Click(c);
}

void CategoryEntryForm::RaiseChange(const ControlRef& c) {
    if (events_) events_->Change(c);
}

std::int16_t CategoryEntryForm::Value(const ControlRef& c) const {
    QWidget* w = Widget(c);
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        if (box->checkState() == Qt::PartiallyChecked) return 2;
        return box->isChecked() ? 1 : 0;
    }
    if (c.name == "SSTab1") return static_cast<std::int16_t>(tabBar_->currentIndex());
    return 0;
}

void CategoryEntryForm::SetValue(const ControlRef& c, std::int16_t value) {
    QWidget* w = Widget(c);
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        if (Value(c) == value) return;
        // The box's stateChanged raises the Click, once, inside this call.
        if (value == 2) {
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
        } else {
            box->setCheckState(value != 0 ? Qt::Checked : Qt::Unchecked);
            box->setTristate(false);
        }
        return;
    }
    if (c.name == "SSTab1" && value >= 0 && value < tabBar_->count()) tabBar_->setCurrentIndex(value);
}

std::string CategoryEntryForm::Text(const ControlRef& c) const {
    if (c.name == "Form") return FromQString(windowTitle());
    if (c.name == "TabCaption") return FromQString(tabBar_->tabText(c.index));
    if (c.name == "mnuContextHelp") return FromQString(menu_->title());
    if (c.name == "mnuContextHelpWhatsThis") return FromQString(menu_->actions().front()->text());
    QWidget* w = Widget(c);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return FromQString(edit->text());
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) return FromQString(text->toPlainText());
    if (auto* label = qobject_cast<QLabel*>(w)) return FromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return FromQString(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) return FromQString(group->title());
    return {};
}

std::optional<platform::CharacterOutsideCp1252> CategoryEntryForm::CharacterOutsideCodePage(const ControlRef& c) const {
    QWidget* w = Widget(c);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return platform::FirstOutsideCp1252(edit->text().toStdString());
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return platform::FirstOutsideCp1252(text->toPlainText().toStdString());
    return std::nullopt;
}

void CategoryEntryForm::SetText(const ControlRef& c, const std::string& text) {
    const QString q = ToQString(text);
    if (c.name == "Form") return setWindowTitle(q);
    if (c.name == "TabCaption") {
        if (c.index >= 0 && c.index < tabBar_->count() && tabBar_->tabText(c.index) != q) {
            tabBar_->setTabText(c.index, q);
            FitTabs();
        }
        return;
    }
    if (c.name == "mnuContextHelp") return menu_->setTitle(q);
    if (c.name == "mnuContextHelpWhatsThis") return menu_->actions().front()->setText(q);
    QWidget* w = Widget(c);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text() != q) edit->setText(q);  // textChanged raises the Change
        // A text the program puts into a box the user is not typing in (the
        // hints, "Will Show only ...") reads from its start, not its end.
        if (!edit->hasFocus()) edit->setCursorPosition(0);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (plain->toPlainText() != q) {
            plain->setPlainText(q);
            // A text the program puts in shows from its start.
            plain->moveCursor(QTextCursor::Start);
        }
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(q);
        // The instructions of the modes differ in length: the label grows
        // down to take every line of the one it shows (a load puts its
        // design height back).
        if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
            label->resize(label->width(), label->heightForWidth(label->width()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // Design captions pad with blanks to centre them on two lines.
        button->setText(c.name == "cmdShowMatches" || c.name == "cmdSaveChanges" || c.name == "cmdUndoChanges"
                            ? q.simplified().replace(QRegularExpression(" +"), "\n")
                            : q);
        if (c.name == "cmdShowMatches" || c.name == "cmdSaveChanges" || c.name == "cmdUndoChanges")
            button->setProperty("caption", q);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(q);
    }
}

bool CategoryEntryForm::Visible(const ControlRef& c) const {
    const Control* control = Find(c);
    return control && control->visible;
}

void CategoryEntryForm::SetVisible(const ControlRef& c, bool visible) {
    Control* control = Find(c);
    if (!control) return;
    control->visible = visible;
    control->widget->setVisible(visible);
    if (visible && c.name == "Frame4") {
        control->widget->raise();
        for (const char* name : {"cmdAddFieldsDone", "cmdAddFieldsCancel"})
            if (QWidget* w = Widget(Named(name))) w->raise();
    }
}

bool CategoryEntryForm::Enabled(const ControlRef& c) const {
    if (c.name == "Timer2") return timer_->isActive();
    const Control* control = Find(c);
    return control && control->enabled;
}

void CategoryEntryForm::SetEnabled(const ControlRef& c, bool enabled) {
    if (c.name == "Timer2") {
        if (enabled && !detached_) timer_->start();
        else timer_->stop();
        return;
    }
    Control* control = Find(c);
    if (!control) return;
    control->enabled = enabled;
    control->widget->setEnabled(enabled);
}

Colour CategoryEntryForm::ForeColour(const ControlRef& c) const {
    const Control* control = Find(c);
    return control ? control->fore : 0;
}

void CategoryEntryForm::SetForeColour(const ControlRef& c, Colour colour) {
    Control* control = Find(c);
    if (!control) return;
    control->fore = colour;
    ApplyColours(*control);
}

Colour CategoryEntryForm::BackColour(const ControlRef& c) const {
    const Control* control = Find(c);
    return control ? control->back : 0xFFFFFF;
}

void CategoryEntryForm::SetBackColour(const ControlRef& c, Colour colour) {
    Control* control = Find(c);
    if (!control) return;
    control->back = colour;
    ApplyColours(*control);
}

void CategoryEntryForm::ApplyColours(Control& control) {
    if (auto* box = dynamic_cast<CharacterBox*>(control.widget)) {
        box->fore = control.fore;
        box->update();
        return;
    }
    QPalette pal = control.widget->palette();
    pal.setColor(QPalette::WindowText, ToQColor(control.fore));
    if (IsLight(control.fore) && control.fore != 0) {
        // A light caption (a required size pair is cyan) on a dark backing.
        control.widget->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, QColor(60, 60, 60));
    } else {
        control.widget->setAutoFillBackground(false);
    }
    control.widget->setPalette(pal);
}

bool CategoryEntryForm::Locked(const ControlRef& c) const {
    const Control* control = Find(c);
    return control && control->locked;
}

void CategoryEntryForm::SetLocked(const ControlRef& c, bool locked) {
    Control* control = Find(c);
    if (!control) return;
    control->locked = locked;
    if (auto* edit = qobject_cast<QLineEdit*>(control->widget)) edit->setReadOnly(locked);
}

void CategoryEntryForm::SetFont(const ControlRef& c, const std::string& family, int points) {
    if (QWidget* w = Widget(c)) {
        QFont font(ToQString(family), points);
        font.setBold(false);
        font.setItalic(false);
        w->setFont(c.name == "txtAddSpeciesText" ? FittedDescriptionFont(font) : font);
    }
}

void CategoryEntryForm::SetDefaultButton(const ControlRef& c) {
    for (auto& [ref, control] : controls_)
        if (auto* button = qobject_cast<QPushButton*>(control.widget)) button->setDefault(ref == c);
}

void CategoryEntryForm::SetFocus(const ControlRef& c) {
    if (QWidget* w = Widget(c)) w->setFocus(Qt::OtherFocusReason);
}

void CategoryEntryForm::SelectAll(const ControlRef& c) {
    if (auto* edit = qobject_cast<QLineEdit*>(Widget(c))) {
        // After the press that focused the box has placed the cursor, and
        // only while the box still has the focus: a box the focus merely
        // passed must not look focused.
        QTimer::singleShot(0, edit, [edit] {
            if (edit->hasFocus()) edit->selectAll();
        });
        edit->selectAll();
    }
}

void CategoryEntryForm::ShowModeless() {
    show();
    raise();
    activateWindow();
    if (Visible(Named("Frame4"))) {
        // The description fields cover the pages: the user starts typing in
        // the first of them, not on a box under the panel or on CANCEL.
        const std::vector<QWidget*> stops = PanelStops();
        if (!stops.empty() && std::find(stops.begin(), stops.end(), focusWidget()) == stops.end())
            stops.front()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A form opened without a control in hand starts at the first box of
    // its page, where a user working from the keyboard begins.
    if (QWidget* focused = focusWidget(); (!focused || !focused->isVisibleTo(this)) && tabBar_->currentIndex() >= 0)
        FocusFirstOn(Page(tabBar_->currentIndex()));
}

std::vector<QWidget*> CategoryEntryForm::PanelStops() const {
    std::vector<QWidget*> fields;
    for (std::size_t c = 0; c < design_.DescriptionFields.size(); ++c)
        if (QWidget* w = Widget({"txtAddSpeciesText", static_cast<int>(c)}); w && w->isVisibleTo(this) && w->isEnabled())
            fields.push_back(w);
    // Reading order: column by column, each from top to bottom. A field
    // starting left of the middle of the column before it is in that column.
    std::stable_sort(fields.begin(), fields.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    std::map<QWidget*, int> column;
    int current = -1, columnMiddle = 0;
    for (QWidget* w : fields) {
        if (current < 0 || w->x() >= columnMiddle) {
            ++current;
            columnMiddle = w->x() + w->width() / 2;
        }
        column[w] = current;
    }
    std::stable_sort(fields.begin(), fields.end(), [&](QWidget* a, QWidget* b) {
        return std::pair(column[a], a->y()) < std::pair(column[b], b->y());
    });
    for (const char* name : {"cmdAddFieldsCancel", "cmdAddFieldsDone"})
        if (QWidget* w = Widget(Named(name)); w && w->isVisibleTo(this) && w->isEnabled()) fields.push_back(w);
    return fields;
}

bool CategoryEntryForm::focusNextPrevChild(bool next) {
    if (!Visible(Named("Frame4"))) return QWidget::focusNextPrevChild(next);
    // Only the fields and the panel's buttons, round and round: the boxes of
    // the pages under the panel are out of sight.
    const std::vector<QWidget*> stops = PanelStops();
    if (stops.empty()) return QWidget::focusNextPrevChild(next);
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    const auto at = std::find(stops.begin(), stops.end(), focusWidget()) - stops.begin();
    const auto to = at == n ? (next ? 0 : n - 1) : ((at + (next ? 1 : -1)) % n + n) % n;
    stops[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CategoryEntryForm::PopupContextMenu() {
    if (QGuiApplication::platformName() == "offscreen") return;  // no one to choose from it
    menu_->popup(QCursor::pos());
}

QPushButton* CategoryEntryForm::DefaultButton() const {
    for (const auto& [ref, control] : controls_)
        if (auto* button = qobject_cast<QPushButton*>(control.widget); button && button->isDefault()) return button;
    return nullptr;
}

void CategoryEntryForm::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // A button with the focus takes Enter itself (auto-default), as in a dialog.
        QPushButton* button = DefaultButton();
        if (button && button->isVisibleTo(this) && button->isEnabled()) button->click();
        return;
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        close();
        return;
    }
    if (mods.testFlag(Qt::ControlModifier) && !mods.testAnyFlags(Qt::AltModifier | Qt::MetaModifier)) {
        const bool shift = mods.testFlag(Qt::ShiftModifier);
        if ((key == Qt::Key_Tab && !shift) || (key == Qt::Key_PageDown && !shift)) return StepTab(1);
        if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift) || (key == Qt::Key_PageUp && !shift))
            return StepTab(-1);
    }
    QWidget::keyPressEvent(event);
}

void CategoryEntryForm::StepTab(int step) {
    // While the description panel covers the pages, the keys of the pages
    // go from field to field.
    if (Visible(Named("Frame4"))) {
        focusNextPrevChild(step > 0);
        return;
    }
    if (!Visible(Named("SSTab1"))) return;
    const int count = tabBar_->count();
    const int from = tabBar_->currentIndex();
    QWidget* focused = focusWidget();
    const bool onPage = focused && from >= 0 && Page(from)->isAncestorOf(focused);
    for (int i = 1; i < count; ++i) {
        const int t = ((from + step * i) % count + count) % count;
        if (!tabBar_->isTabVisible(t) || !tabBar_->isTabEnabled(t)) continue;
        tabBar_->setCurrentIndex(t);
        if (onPage) FocusFirstOn(Page(t));
        return;
    }
}

void CategoryEntryForm::FocusFirstOn(QWidget* page) {
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void CategoryEntryForm::closeEvent(QCloseEvent* event) {
    Framework* f = fw();
    if (f && f->FormLoaded() && &f->Form() == static_cast<entryforms::EntryFormControls*>(this)) {
        event->ignore();  // the unload discards the window
        f->UnloadForm();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace entryforms

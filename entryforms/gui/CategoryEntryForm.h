#pragma once
// The entry form as a Qt window: every control of the form under its name
// (objectName "check_12", "size_3", "PercentMatch" ...), laid out from the
// category's form design in twips, each event handed to the framework
// procedure that serves it.
#include <QRect>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <map>

#include "entryforms/EntryForms.h"
#include "entryforms/FormDesign.h"
#include "entryforms/EntryFormControls.h"
#include "platform/ProgressPaint.h"

class QMenu;
class QPushButton;
class QTabBar;
class QTimer;

namespace entryforms::defs {
struct FormLayout;
struct Rect;
}

namespace entryforms {

// A shape picture of the form (drawn in the window's own file).
class ShapePictureBase : public QWidget {
public:
    using QWidget::QWidget;
};

class Framework;

class CategoryEntryForm : public QWidget, public entryforms::EntryFormControls, public FormWindow {
public:
    // `framework` answers the framework that serves the form's events (it is
    // built after the forms table). `owner` is the main window.
    // `workArea` answers the desktop's work area in pixels (none, or an
    // empty one: the owner's screen's).
    CategoryEntryForm(const FormDesign& design, std::function<Framework*()> framework, QWidget* owner,
                      float screenScale, int twipsPerPixel = 15, std::function<QRect()> workArea = {});
    ~CategoryEntryForm() override;

    // EntryFormControls
    std::int16_t Value(const entryforms::ControlRef& c) const override;
    void SetValue(const entryforms::ControlRef& c, std::int16_t value) override;
    std::string Text(const entryforms::ControlRef& c) const override;
    std::optional<platform::CharacterOutsideCp1252> CharacterOutsideCodePage(
        const entryforms::ControlRef& c) const override;
    void SetText(const entryforms::ControlRef& c, const std::string& text) override;
    bool Visible(const entryforms::ControlRef& c) const override;
    void SetVisible(const entryforms::ControlRef& c, bool visible) override;
    bool Enabled(const entryforms::ControlRef& c) const override;
    void SetEnabled(const entryforms::ControlRef& c, bool enabled) override;
    entryforms::Colour ForeColour(const entryforms::ControlRef& c) const override;
    void SetForeColour(const entryforms::ControlRef& c, entryforms::Colour colour) override;
    entryforms::Colour BackColour(const entryforms::ControlRef& c) const override;
    void SetBackColour(const entryforms::ControlRef& c, entryforms::Colour colour) override;
    bool Locked(const entryforms::ControlRef& c) const override;
    void SetLocked(const entryforms::ControlRef& c, bool locked) override;
    void SelectAll(const entryforms::ControlRef& c) override;
    void SetFont(const entryforms::ControlRef& c, const std::string& family, int points) override;
    void SetDefaultButton(const entryforms::ControlRef& c) override;
    void SetFocus(const entryforms::ControlRef& c) override;
    void SetEvents(entryforms::EntryFormEvents* events) override { events_ = events; }
    // The progress bar's fill (shape3, Shape6) as a share of its track; a
    // long run repaints it now and then, so the user sees it move.
    void SetFillFraction(const entryforms::ControlRef& fill, double fraction) override;
    void SetTop(const entryforms::ControlRef& c, int twips) override;
    void SetLeft(const entryforms::ControlRef& c, int twips) override;

    // FormWindow
    void ShowModeless() override;
    bool IsShown() const override { return isVisible(); }
    void PopupContextMenu() override;
    bool ResetToDesign() override;
    bool Park() override;

    // The widget of a control (nullptr when the form has none of that name).
    QWidget* Widget(const entryforms::ControlRef& c) const;
    // Every widget of the form, on every page.
    QList<QWidget*> AllWidgets() const { return findChildren<QWidget*>(); }
    // A widget of the form by its object name, on whichever page it stands.
    template <typename T>
    T* FindWidget(const QString& name) const { return findChild<T*>(name); }
    // Stops forwarding events: the form is being discarded.
    void Detach();
    // Twips <-> pixels on this form.
    int Px(double twips) const;
    float Twips(int pixels) const { return static_cast<float>(pixels * tpp_); }
    // The description fields' font at this load (Times New Roman 12, 10 or 8).
    QFont DescriptionFont() const;
    const FormDesign& design() const { return design_; }
    QMenu* contextMenu() const { return menu_; }

    // The forms table's builder of Qt forms.
    static EntryForms::Builder Builder(std::function<Framework*()> framework, QWidget* owner,
                                       std::function<float()> screenScale, int twipsPerPixel = 15,
                                       std::function<QRect()> workArea = {});

protected:
    void closeEvent(QCloseEvent* event) override;
    // The keys the control with the focus leaves to the form: Enter presses
    // the default button, Escape closes the form
    // as its close box does, Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and
    // Ctrl+PageUp go to the next or previous page (to the next or previous
    // description field while their panel shows).
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab: while the description panel shows, from field to
    // field in reading order, then CANCEL and DONE, round and round.
    bool focusNextPrevChild(bool next) override;

private:
    struct Control {
        QWidget* widget = nullptr;
        bool visible = true;
        bool enabled = true;
        entryforms::Colour fore = 0;
        entryforms::Colour back = 0xFFFFFF;
        bool locked = false;
    };
    // A control as a fresh build leaves it, for ResetToDesign.
    struct DesignState {
        Control* control = nullptr;
        Control values;
        QString text;
        QVariant caption;
        int checkState = 0;
        QRect geometry;
    };

    // The builder's last step: what ResetToDesign puts back.
    void RememberDesign();
    Control* Find(const entryforms::ControlRef& c);
    const Control* Find(const entryforms::ControlRef& c) const;

    void Build();
    QRect WorkArea() const;
    // `font` made smaller where the form's lowest description field cannot
    // show a whole line of it.
    QFont FittedDescriptionFont(QFont font) const;
    void BuildFromDefinition(const defs::FormLayout& layout);
    QWidget* MakeNamed(const std::string& name, QWidget* parent);
    QWidget* Page(int tab) const;
    QRect PxRect(const defs::Rect& r) const;
    void WireSizeBox(int k, QWidget* parent, const QRect& label, const QRect& box, const QRect& down, const QRect& up,
                     const QRect& unit);
    void WirePicture(ShapePictureBase* picture, const PictureDesign& p);
    QWidget* NewCharacterBox(int i, QWidget* frame);
    QWidget* Add(const entryforms::ControlRef& ref, QWidget* widget);
    void Raise(const entryforms::ControlRef& c);  // a Click of a check box
    void RaiseChange(const entryforms::ControlRef& c);
    void ApplyColours(Control& control);
    QPushButton* DefaultButton() const;
    // The description panel's stops of the Tab key: its shown fields in
    // reading order (column by column, top to bottom), then CANCEL and DONE.
    std::vector<QWidget*> PanelStops() const;
    // Gives the focus to the first control of `page` the Tab key stops at.
    void FocusFirstOn(QWidget* page);
    // Narrows the tabs' padding until the strip fits the window.
    void FitTabs();
    // Shows the next shown tab in `step`'s direction, wrapping round; the
    // focus follows onto the new page when it was on the old one.
    void StepTab(int step);
    Framework* fw() const { return detached_ ? nullptr : framework_(); }

    FormDesign design_;
    std::function<Framework*()> framework_;
    entryforms::EntryFormEvents* events_ = nullptr;
    float scale_;
    int tpp_;
    std::function<QRect()> workArea_;
    bool detached_ = false;
    std::map<entryforms::ControlRef, Control> controls_;
    // The character boxes by index: the engine and the clicks address
    // hundreds of them on every match, a name lookup each would add up.
    std::vector<Control*> checks_;
    std::vector<DesignState> designStates_;
    QPoint designPos_;
    QString designTitle_;
    QPushButton* designDefault_ = nullptr;
    QStringList designTabTexts_;
    QString designMenuTitle_;
    std::function<float()> currentScale_;
    platform::ProgressPaintClock fillPaint_;
    QWidget* tabs_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    std::vector<QWidget*> pages_;
    int units_ = 0;
    QTimer* timer_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace entryforms

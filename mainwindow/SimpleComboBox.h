#pragma once
// A combo box of the simple style: an edit line above a list that is always
// open. Selecting a row (by the user or by SetListIndex) is a pick; keys
// reach the owner first, which may swallow them. Typing in the edit line
// scrolls the list to the first row starting with the text and highlights
// it without picking it; Down or Enter then picks it.
#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;

namespace mainwindow {

class SimpleComboBox : public QWidget {
    Q_OBJECT
public:
    explicit SimpleComboBox(QWidget* parent = nullptr);

    int ListIndex() const;
    // -1 clears the selection. A change of the index raises Click at once.
    void SetListIndex(int row);
    int ListCount() const;
    QString List(int row) const;
    void AddItem(const QString& text);
    void AddItems(const QStringList& texts);
    void Clear();
    QString Text() const;
    void SetText(const QString& text);
    // The row the typed text highlighted (-1 none); it is not the list index.
    int HighlightedRow() const;

    QLineEdit* Edit() const { return edit_; }
    QListWidget* ListWidget() const { return list_; }

    // Called with the key code and modifiers before the control acts on a key;
    // true swallows the key.
    std::function<bool(int key, Qt::KeyboardModifiers mods)> keyDown;

signals:
    void Click();
    void DblClick();
    void Change();  // the edit line's text was typed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Relayout();
    void ShowFirstStartingWith(const QString& text);
    QLineEdit* edit_;
    QListWidget* list_;
    bool filling_ = false;
};

}  // namespace mainwindow

#include "mainwindow/SimpleComboBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace mainwindow {

namespace {

// A list view makes its first row current when it takes the keyboard focus
// with nothing current. Here the current row is the pick, so that would open
// a description the user never asked for (after Undo, say, or on tabbing
// into the list): take the focus and leave the list without a current row.
class PickList final : public QListWidget {
public:
    PickList(QWidget* parent, bool& quiet) : QListWidget(parent), quiet_(quiet) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        if (currentRow() >= 0) {
            QListWidget::focusInEvent(event);
            return;
        }
        const bool was = quiet_;
        quiet_ = true;
        QListWidget::focusInEvent(event);
        if (currentRow() >= 0) {
            setCurrentRow(-1);
            clearSelection();
        }
        quiet_ = was;
    }

private:
    bool& quiet_;
};

}  // namespace

SimpleComboBox::SimpleComboBox(QWidget* parent) : QWidget(parent) {
    edit_ = new QLineEdit(this);
    list_ = new PickList(this, filling_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setFocusPolicy(Qt::StrongFocus);
    edit_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_) return;
        edit_->blockSignals(true);
        edit_->setText(row >= 0 ? list_->item(row)->text() : QString());
        edit_->blockSignals(false);
        emit Click();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typed text is no longer a row of the list: nothing stays selected.
        if (list_->currentRow() >= 0) {
            filling_ = true;
            list_->setCurrentRow(-1);
            filling_ = false;
        }
        ShowFirstStartingWith(text);
        emit Change();
    });
    Relayout();
}

// As a native simple combo box does, the list follows the typed text: the
// first row that starts with it (in any letter case) is scrolled into view
// and highlighted. The highlight is no pick: the list index stays -1 until
// the user picks a row with the mouse or the arrow keys.
void SimpleComboBox::ShowFirstStartingWith(const QString& text) {
    list_->clearSelection();
    if (text.isEmpty()) return;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        if (!item->text().startsWith(text, Qt::CaseInsensitive)) continue;
        list_->selectionModel()->select(list_->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(item, QAbstractItemView::PositionAtTop);
        return;
    }
}

int SimpleComboBox::HighlightedRow() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

int SimpleComboBox::ListIndex() const { return list_->currentRow(); }

void SimpleComboBox::SetListIndex(int row) {
    if (row < 0 || row >= list_->count()) row = -1;
    if (row == list_->currentRow()) return;
    if (row < 0) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
        return;
    }
    list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

int SimpleComboBox::ListCount() const { return list_->count(); }
QString SimpleComboBox::List(int row) const {
    auto* item = list_->item(row);
    return item ? item->text() : QString();
}
void SimpleComboBox::AddItem(const QString& text) { list_->addItem(text); }
// A list view lays its rows out on a timer, so a refilled list would paint
// its rows one event pass after the rest of the window. Laying them out now
// paints them with the window, in the same pass.
void SimpleComboBox::AddItems(const QStringList& texts) {
    list_->addItems(texts);
    if (list_->isVisible()) list_->doItemsLayout();
}

void SimpleComboBox::Clear() {
    filling_ = true;
    list_->clear();
    edit_->clear();
    filling_ = false;
}

QString SimpleComboBox::Text() const { return edit_->text(); }
void SimpleComboBox::SetText(const QString& text) { edit_->setText(text); }

bool SimpleComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && keyDown) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (keyDown(key->key(), key->modifiers())) return true;
        if (watched == list_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            emit DblClick();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == edit_) {
        // The arrow keys in the edit line pick from the list: first the row
        // the typed text highlighted, then the rows below or above it.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int current = ListIndex();
            int row = current;
            if (current < 0)
                row = HighlightedRow() >= 0 ? HighlightedRow() : (key == Qt::Key_Down ? 0 : -1);
            else
                row = key == Qt::Key_Down ? std::min(current + 1, ListCount() - 1) : std::max(current - 1, 0);
            if (row >= 0) SetListIndex(row);
            return true;
        }
        // Enter after typing a name picks the row the text highlighted, as
        // Down does; text that highlights no row picks nothing.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ListIndex() < 0 && HighlightedRow() >= 0) {
            SetListIndex(HighlightedRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleComboBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void SimpleComboBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) Relayout();
}

void SimpleComboBox::Relayout() {
    int editH = edit_->sizeHint().height();
    edit_->setGeometry(0, 0, width(), editH);
    list_->setGeometry(0, editH, width(), std::max(0, height() - editH));
}

}  // namespace mainwindow

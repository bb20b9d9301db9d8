#include "platform/gui/QtPrompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/gui/QtText.h"

namespace platform {

namespace {

QString FilterText(const std::vector<FileFilter>& filters) {
    QStringList parts;
    for (const auto& f : filters) parts << ToQString(f.description) + " (" + ToQString(f.patterns) + ")";
    return parts.join(";;");
}

}  // namespace

QWidget* QtPrompter::Owner() const {
    // The window the user is working in; a box owned by it leaves it in
    // front when it closes, over the windows behind it.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible()) return active;
    return parent_;
}

Answer QtPrompter::MsgBox(const std::string& text, Buttons buttons, const std::string& title, Icon icon) {
    QMessageBox box(Owner());
    box.setWindowTitle(title.empty() ? QApplication::applicationDisplayName() : ToQString(title));
    // The texts are the program's and the data's own, never markup: a
    // message that starts with "<" (a line of a web page being checked)
    // must show as it is, not be taken for HTML.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    switch (icon) {
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::None: break;
    }
    switch (buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::OkCancel ? Answer::Ok : Answer::Cancel);
    }
}

std::optional<std::string> QtPrompter::InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial) {
    bool ok = false;
    QString value = QInputDialog::getText(Owner(), ToQString(title), ToQString(prompt), QLineEdit::Normal,
                                          ToQString(initial), &ok);
    if (!ok) return std::nullopt;
    return FromQString(value);
}

std::optional<std::string> QtPrompter::OpenFileName(const std::string& title, const std::string& folder,
                                                    const std::vector<FileFilter>& filters) {
    QString name = QFileDialog::getOpenFileName(Owner(), ToQString(title), QString::fromStdString(folder),
                                                FilterText(filters));
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

std::optional<std::string> QtPrompter::SaveFileName(const std::string& title, const std::string& folder,
                                                    const std::string& suggested,
                                                    const std::vector<FileFilter>& filters) {
    QString start = QString::fromStdString(folder);
    if (!suggested.empty()) start += "/" + ToQString(suggested);
    QString name = QFileDialog::getSaveFileName(Owner(), ToQString(title), start, FilterText(filters));
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

std::optional<std::string> QtPrompter::OpenOrNewFileName(const std::string& title, const std::string& folder,
                                                         const std::vector<FileFilter>& filters) {
    QFileDialog dialog(Owner(), ToQString(title), QString::fromStdString(folder), FilterText(filters));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a name not on disk yet is accepted too
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::int32_t> QtPrompter::ChooseColor(std::int32_t initial) {
    const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    const QColor c = QColorDialog::getColor(start, Owner());
    if (!c.isValid()) return std::nullopt;
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::optional<FontChoice> QtPrompter::ChooseFont(const FontChoice& preset) {
    QFont start = preset.name.empty() ? QApplication::font() : QFont(ToQString(preset.name));
    if (preset.size > 0) start.setPointSizeF(preset.size);
    start.setItalic(preset.italic);
    start.setBold(preset.bold);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, Owner());
    if (!ok) return std::nullopt;
    return FontChoice{FromQString(f.family()), f.pointSizeF(), f.italic(), f.bold()};
}

}  // namespace platform

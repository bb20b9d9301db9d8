#pragma once
// The program's own reader of the data folder's pages (the help documents,
// the tables, the pictorial key, the browse pages), for a desktop that has
// no program to open them. HTML shows as Qt shows it (in the Windows-1252
// the pages are written in, unless a page says UTF-8), with its pictures and
// background found as a browser finds them; RTF and plain text as the about
// pages show them. A link to another page opens it in the same
// window (Alt+Left goes back); a web address goes to the desktop's browser.
#include <QRect>
#include <QTextBrowser>
#include <QWidget>
#include <string>

#include "platform/Launcher.h"
#include "platform/Prompter.h"

namespace views {

class PageBrowser;

class PageReader : public QWidget {
    Q_OBJECT
public:
    // A window of `owner` (which it stays above), opened inside `workArea`
    // (the screen's available area when empty); web addresses go to
    // `desktop`, messages to `prompter`.
    PageReader(QWidget* owner, platform::Launcher& desktop, platform::Prompter& prompter, const QRect& workArea = {});

    // Shows the page and brings the window to the front; false (showing
    // nothing) when the file is not a page or cannot be read.
    bool ShowPage(const std::string& path);

    QTextBrowser* Browser() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LinkClicked(const QUrl& url);
    void PlaceOnScreen();

    platform::Launcher& desktop_;
    platform::Prompter& prompter_;
    PageBrowser* browser_;
    QRect workArea_;
    bool placed_ = false;
};

// Whether the reader shows this file (by its extension: .htm, .html, .rtf, .txt).
bool IsReadablePage(const std::string& path);

}  // namespace views

#include "views/PageReader.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WindowPlace.h"
#include "views/Launchers.h"
#include "views/RichTextDocument.h"

namespace views {

namespace {

std::string Extension(const std::string& path) {
    return platform::LowerCase(std::filesystem::path(path).extension().string());
}

bool IsHtml(const std::string& path) {
    const std::string ext = Extension(path);
    return ext == ".htm" || ext == ".html";
}

// The pages are written in Windows-1252; one that says it is UTF-8 is read so.
QString HtmlText(const std::string& bytes) {
    const std::string head = platform::LowerCase(bytes.substr(0, 1024));
    const std::size_t charset = head.find("charset=");
    if (charset != std::string::npos) {
        std::size_t at = charset + 8;
        while (at < head.size() && (head[at] == '"' || head[at] == '\'')) ++at;
        if (head.compare(at, 5, "utf-8") == 0 || head.compare(at, 4, "utf8") == 0)
            return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return platform::ToQString(bytes);
}

// What a browser makes of older HTML that Qt's rich text reads otherwise.
// A browser paints a page's background picture over its background colour,
// which shows only where the picture is missing; Qt's rich text takes
// whichever of the two the body names last, so the colour moves to the
// front of the body tag and the picture, when it loads, wins. A browser
// also reads "&nbsp" without its ";" (the browse pages put one after each
// link) as a space, where Qt would show the letters.
QString AsABrowserReads(QString html) {
    static const QRegularExpression bareSpace("&nbsp(?![;A-Za-z0-9])", QRegularExpression::CaseInsensitiveOption);
    html.replace(bareSpace, "&nbsp;");
    static const QRegularExpression body("<body\\b[^>]*>", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression colour("\\s+bgcolor\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression picture("\\sbackground\\s*=", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch tag = body.match(html);
    if (!tag.hasMatch() || !tag.captured().contains(picture)) return html;
    QString rewritten = tag.captured();
    const QRegularExpressionMatch bg = colour.match(rewritten);
    if (!bg.hasMatch()) return html;
    rewritten.remove(bg.capturedStart(), bg.capturedLength());
    rewritten.insert(5, bg.captured());
    return html.replace(tag.capturedStart(), tag.capturedLength(), rewritten);
}

// The file a page names for a picture, found as a browser finds it: "\" in
// the name separates folders (the browse pages are written so), and the
// names of the data folder match in any letter case.
std::string PicturePath(const QUrl& url) {
    QString local = url.toLocalFile();
    local.replace('\\', '/');
    const std::string path = local.toStdString();  // file names on disk are UTF-8
    if (path.empty() || path.front() != '/') return {};
    return platform::ResolvePath("/", path);
}

}  // namespace

bool IsReadablePage(const std::string& path) {
    const std::string ext = Extension(path);
    return IsHtml(path) || ext == ".rtf" || ext == ".txt";
}

// A text browser that reads the pages itself: the code page of an HTML
// page as above, and RTF and plain text turned into a document it shows
// the same way, so that history, links and pictures work for all of them.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource) {
            const std::string path = PicturePath(source().resolved(name));
            if (path.empty()) return QTextBrowser::loadResource(type, name);
            auto bytes = platform::ReadFileBytes(path);
            if (!bytes) return {};
            return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
        }
        if (type != QTextDocument::HtmlResource || !name.isLocalFile()) return QTextBrowser::loadResource(type, name);
        const std::string path = name.toLocalFile().toStdString();
        auto bytes = platform::ReadFileBytes(path);
        if (!bytes) return {};
        if (IsHtml(path)) return AsABrowserReads(HtmlText(*bytes));
        QTextDocument document;
        LoadTextFile(*bytes, document, font());
        return document.toHtml();
    }
};

PageReader::PageReader(QWidget* owner, platform::Launcher& desktop, platform::Prompter& prompter, const QRect& workArea)
    : QWidget(owner, platform::kOwnedWindow),
      desktop_(desktop),
      prompter_(prompter),
      browser_(new PageBrowser(this)),
      workArea_(workArea) {
    setObjectName("PageReader");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setObjectName("PageText");
    // Links are followed here: pages in this window, web addresses in the
    // browser, never anything else.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { LinkClicked(url); });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QFileInfo(url.toLocalFile()).fileName() : title);
    });
}

QTextBrowser* PageReader::Browser() const { return browser_; }

bool PageReader::ShowPage(const std::string& path) {
    if (!IsReadablePage(path) || !platform::FileExists(path) || !platform::ReadFileBytes(path)) return false;
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)), QTextDocument::HtmlResource);
    if (!placed_) PlaceOnScreen();
    show();
    raise();
    activateWindow();
    return true;
}

void PageReader::LinkClicked(const QUrl& url) {
    const QUrl target = browser_->source().resolved(url);
    const QString scheme = target.scheme().toLower();
    if (scheme == "http" || scheme == "https") {
        OpenWebPage(desktop_, prompter_, platform::FromQString(target.toString()));
        return;
    }
    if (!target.isLocalFile()) return;
    QUrl page = target;
    page.setFragment({});
    if (page == browser_->source().adjusted(QUrl::RemoveFragment)) {
        browser_->scrollToAnchor(target.fragment());
        return;
    }
    const std::string path = target.toLocalFile().toStdString();
    if (IsReadablePage(path) && platform::FileExists(path)) {
        browser_->setSource(target, QTextDocument::HtmlResource);
        return;
    }
    if (!platform::FileExists(path) || !desktop_.OpenFile(path))
        prompter_.MsgBox("This link cannot be opened:\r\n" + platform::FromQString(target.toLocalFile()),
                         platform::Buttons::Ok, {}, platform::Icon::Warning);
}

void PageReader::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->modifiers() == Qt::AltModifier && event->key() == Qt::Key_Left) {
        browser_->backward();
        return;
    }
    if (event->modifiers() == Qt::AltModifier && event->key() == Qt::Key_Right) {
        browser_->forward();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A reading size, over the middle of the owner and wholly inside the
// screen's work area, frame included.
void PageReader::PlaceOnScreen() {
    QWidget* owner = parentWidget();
    const QRect area = platform::WorkAreaOr(owner, workArea_);
    if (area.isEmpty()) return;
    const QSize size(std::min(900, area.width() * 4 / 5), std::min(700, area.height() * 4 / 5));
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(owner ? owner->frameGeometry().center() : area.center());
    platform::PlaceFrame(this, frame, area);
    placed_ = true;
}

}  // namespace views

// The reader of the data folder's pages, offscreen, and the launcher that
// hands it what the desktop cannot open.
#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "store/Browse.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TempDir.h"
#include "views/Launchers.h"
#include "views/PageReader.h"

namespace {

// The order of the members matters. The reader takes the owner, desktop and prompter, so they must
// be built before it. Members are destroyed in reverse, so the reader goes first and leaves its
// parent's child list; otherwise the owner would try to delete a member of this struct.
struct Reader {
    testsupport::TempDir dir;
    QWidget owner;
    platform::RecordingLauncher desktop;
    platform::ScriptedPrompter prompter;
    views::PageReader reader{&owner, desktop, prompter};

    Reader() {
        // The page declares no character set and holds "é" as the single byte E9, so it cannot be
        // read as UTF-8. Its links cover each route a click can take: another page, a web address,
        // an existing file that is no page, and a missing file.
        dir.Write("Help/help.htm",
                  "<html><head><title>Using the key</title></head><body>"
                  "<p>Caf\xE9 and <a href=\"sources.htm#s2\">sources</a>, <a href=\"../Tables/t.htm\">tables</a>, "
                  "<a href=\"https://www.example.org/a?b=1&amp;c=2\">the society</a>, "
                  "<a href=\"../Images_G/x.jpg\">a picture</a>, <a href=\"gone.htm\">gone</a>.</p></body></html>");
        // Here the same kind of letter takes two bytes, and the meta tag says so.
        dir.Write("Help/sources.htm", "<html><head><meta charset=\"utf-8\"><title>Sources</title></head><body>"
                                      "<p>Gr\xC3\xBCn</p><a name=\"s2\"></a><p>Second</p></body></html>");
        dir.Write("Tables/t.htm", "<html><body><table><tr><td>Boletus</td></tr></table></body></html>");
        // In RTF \'e9 is the byte E9 in hexadecimal and \par ends a paragraph, so the text shown
        // is "Start here", a new line and "Café".
        dir.Write("Beginner.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Start} here\\par Caf\\'e9\\par}");
        dir.Write("notes.txt", "Plain <b>text</b>\r\nCaf\xE9\r\n");
        // Its contents do not matter, as the link test needs only an existing file that the reader
        // does not show itself.
        dir.Write("Images_G/x.jpg", "not really a picture");
    }
    // toLocalFile leaves out the fragment, so a page opened at "#s2" compares equal to its plain
    // path.
    std::string Shown() const { return reader.Browser()->source().toLocalFile().toStdString(); }
    QString Text() const { return reader.Browser()->toPlainText(); }
    // Emits the signal directly, so no mouse position is needed. The address is passed as written
    // in the page, and the reader has to resolve it against the page being shown.
    void Click(const char* href) { emit reader.Browser()->anchorClicked(QUrl(href)); }
};

}  // namespace

TEST(PageReader, ShowsHtmlRtfAndPlainTextPages) {
    Reader r;
    ASSERT_TRUE(r.reader.ShowPage(r.dir / "Help/help.htm"));
    EXPECT_TRUE(r.reader.isVisible());
    EXPECT_TRUE(r.reader.isWindow());
    // The reader has a parent and is a window of its own at once.
    EXPECT_EQ(r.reader.parentWidget(), &r.owner);
    EXPECT_EQ(r.reader.windowTitle(), "Using the key");
    EXPECT_TRUE(r.Text().startsWith(QString::fromUtf8("Caf\u00e9 and sources"))) << r.Text().toStdString();

    ASSERT_TRUE(r.reader.ShowPage(r.dir / "Help/sources.htm"));  // a page that says it is UTF-8
    EXPECT_TRUE(r.Text().contains(QString::fromUtf8("Gr\u00fcn")));

    ASSERT_TRUE(r.reader.ShowPage(r.dir / "Beginner.rtf"));
    EXPECT_TRUE(r.Text().contains(QString::fromUtf8("Start here\nCaf\u00e9"))) << r.Text().toStdString();
    // An RTF page brings no title here, so the file's name stands in for it.
    EXPECT_EQ(r.reader.windowTitle(), "Beginner.rtf");

    ASSERT_TRUE(r.reader.ShowPage(r.dir / "notes.txt"));  // plain text stays text, markup and all
    EXPECT_TRUE(r.Text().contains(QString::fromUtf8("Plain <b>text</b>\nCaf\u00e9"))) << r.Text().toStdString();
}

TEST(PageReader, RefusesWhatIsNoPage) {
    Reader r;
    r.dir.Write("Help/help.pdf", "%PDF-1.4");
    r.dir.Write("run.sh", "#!/bin/sh\n");
    // The first two files exist but are of kinds the reader does not show, the third is missing
    // and the last is a folder.
    for (const std::string& path : {r.dir / "Help/help.pdf", r.dir / "run.sh", r.dir / "Help/missing.htm",
                                    r.dir / "Help"}) {
        EXPECT_FALSE(r.reader.ShowPage(path)) << path;
    }
    EXPECT_FALSE(r.reader.isVisible());
    // ShowPage only answers false; it does not pass the file on to the desktop, which happens on a
    // clicked link.
    EXPECT_TRUE(r.desktop.calls.empty());
}

TEST(PageReader, LinksOpenPagesHereAndWebAddressesInTheBrowser) {
    Reader r;
    ASSERT_TRUE(r.reader.ShowPage(r.dir / "Help/help.htm"));
    r.Click("sources.htm#s2");
    EXPECT_EQ(r.Shown(), r.dir / "Help/sources.htm");
    EXPECT_EQ(r.reader.windowTitle(), "Sources");
    // Going back works only if the linked page was entered in the browser's history.
    r.reader.Browser()->backward();
    EXPECT_EQ(r.Shown(), r.dir / "Help/help.htm");

    r.Click("../Tables/t.htm");
    EXPECT_EQ(r.Shown(), r.dir / "Tables/t.htm");
    EXPECT_EQ(r.reader.windowTitle(), "t.htm");  // no title: the file's name
    // The links that follow are relative to Help, so the reader has to be back on help.htm first.
    r.reader.Browser()->backward();

    // The web, and any other file, go to the desktop; the page stays.
    r.Click("https://www.example.org/a?b=1&c=2");
    r.Click("../Images_G/x.jpg");
    ASSERT_EQ(r.desktop.calls.size(), 2u);
    EXPECT_EQ(r.desktop.calls[0].kind, "address");
    EXPECT_EQ(r.desktop.calls[0].target, "https://www.example.org/a?b=1&c=2");
    EXPECT_EQ(r.desktop.calls[1].kind, "file");
    // The ".." is resolved before the path is handed over: "../Images_G/x.jpg" seen from Help
    // becomes Images_G/x.jpg in the data folder.
    EXPECT_EQ(r.desktop.calls[1].target, r.dir / "Images_G/x.jpg");
    EXPECT_EQ(r.Shown(), r.dir / "Help/help.htm");
    EXPECT_TRUE(r.prompter.messages.empty());

    // A link to nothing says so.
    r.Click("gone.htm");
    ASSERT_EQ(r.prompter.messages.size(), 1u);
    // "/" binds tighter than "+", so the path is joined before it is appended to the text.
    EXPECT_EQ(r.prompter.messages[0].text, "This link cannot be opened:\r\n" + r.dir / "Help/gone.htm");
    EXPECT_EQ(r.Shown(), r.dir / "Help/help.htm");
}

namespace {

// The images a document names, in document order.
std::vector<QString> ImageNames(const QTextDocument& document) {
    std::vector<QString> names;
    // Qt stores an inline image as a character with an image format, so each fragment of each
    // block is looked at. The blocks run through the whole document, table cells included.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names.push_back(it.fragment().charFormat().toImageFormat().name());
    return names;
}

// The resource may come as an image, a pixmap or raw bytes, depending on how it was supplied.
// Where nothing usable was loaded the result is a null image of size 0 by 0, which fails the size
// checks below.
QImage Loaded(QTextDocument& document, const QString& name) {
    const QVariant v = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (v.userType() == QMetaType::QImage) return v.value<QImage>();
    if (v.userType() == QMetaType::QPixmap) return v.value<QPixmap>().toImage();
    return QImage::fromData(v.toByteArray());
}

}  // namespace

// A browse page as the key writes it: a light background picture over a
// black background colour, and photographs named with "\" between folders
// and in another letter case than on disk, links followed by "&nbsp". The
// reader shows them as a browser does: the picture behind the text, every
// photograph, spaces between the links.
TEST(PageReader, BrowsePagesShowTheirBackgroundAndPhotographs) {
    Reader r;
    // The three pictures differ in size, so that a size alone tells which file was loaded.
    ASSERT_TRUE(testsupport::WritePicture(r.dir, "browse/back.jpg", {64, 64}, QColor(235, 225, 200)));
    // In a URL "#" starts a fragment, and the "%1" of the next name is no valid escape. Both must
    // be taken as parts of the file name for the photographs to load.
    ASSERT_TRUE(testsupport::WritePicture(r.dir, "Images_N/Aleuria aurantia # Ann Lee.jpg", {48, 32}));
    ASSERT_TRUE(testsupport::WritePicture(r.dir, "Images_N/Aleuria aurantia %1 Bo Ek.jpg", {40, 30}));
    std::string page = "<html>\r\n<A name=\"T\"></A>\r\n<TITLE>Aleuria</TITLE>\r\n<center>\r\n<H1>Aleuria</H1>\r\n"
                       "<body text=\"#000000\" background=back.jpg BGCOLOR=\"#000000\">\r\n"
                       "<font face=\"Verdana, Arial, Helvetica, sans-serif\" color=\"#000000\">\r\n"
                       "<table align=\"CENTER\" border=\"0\" cellspacing = \"0\">\r\n"
                       "<A href=\"_cup_Aleuria.htm\">Aleuria</A>&nbsp\r\n<A href=\"#T\">Top</A>&nbsp\r\n";
    int anchor = 0;
    // The second name is in other letter case than the file written above, as is the folder
    // "images_n". The anchor number passed grows by one for each photograph, 0 and then 1.
    for (const char* file : {"Aleuria aurantia # Ann Lee.jpg", "ALEURIA AURANTIA %1 Bo Ek.jpg"}) {
        for (const std::string& line : store::PhotoBlockLines(anchor, "Aleuria aurantia", anchor + 1,
                                                              store::BrowsePicturePath("images_n", file), "Ann Lee"))
            page += line + "\r\n";
        ++anchor;
    }
    page += "</table></html>\r\n";
    r.dir.Write("browse/_cup_Aleuria.htm", page);
    // The same page where the background picture is missing: the colour shows.
    std::string bare = page;
    // Swaps 8 characters for 8, and gone.jpg is never written.
    bare.replace(bare.find("back.jpg"), 8, "gone.jpg");
    r.dir.Write("browse/_cup_Bare.htm", bare);

    ASSERT_TRUE(r.reader.ShowPage(r.dir / "browse/_cup_Aleuria.htm"));
    QTextDocument* document = r.reader.Browser()->document();
    const QBrush back = document->rootFrame()->frameFormat().background();
    // A texture brush means that the picture won over the page's black colour, against which its
    // black text could not be read.
    ASSERT_EQ(back.style(), Qt::TexturePattern);
    EXPECT_EQ(back.texture().size(), QSize(64, 64));
    const std::vector<QString> images = ImageNames(*document);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(Loaded(*document, images[0]).size(), QSize(48, 32)) << images[0].toStdString();
    EXPECT_EQ(Loaded(*document, images[1]).size(), QSize(40, 30)) << images[1].toStdString();
    EXPECT_FALSE(r.Text().contains("&nbsp")) << r.Text().toStdString();  // a space, as in a browser

    ASSERT_TRUE(r.reader.ShowPage(r.dir / "browse/_cup_Bare.htm"));
    // Fetched anew, because the frame format read before belongs to the previous page.
    const QBrush colour = r.reader.Browser()->document()->rootFrame()->frameFormat().background();
    EXPECT_EQ(colour.style(), Qt::SolidPattern);
    EXPECT_EQ(colour.color(), QColor(Qt::black));
    // The missing background picture is passed over without a message.
    EXPECT_TRUE(r.prompter.messages.empty());
}

TEST(PageReader, EscapeCloses) {
    Reader r;
    ASSERT_TRUE(r.reader.ShowPage(r.dir / "notes.txt"));
    // The key goes to the window itself and not to the browser inside it.
    QTest::keyClick(&r.reader, Qt::Key_Escape);
    // The reader is a member of the fixture and is still used after closing, so closing may hide
    // it but must not delete it.
    EXPECT_FALSE(r.reader.isVisible());
}

TEST(ReaderLauncher, FilesTheDesktopRefusesGoToTheReader) {
    struct Case {
        bool desktopOpens;
        bool readerShows;
        bool opened;
        std::size_t shownInReader;
    };
    // The reader is asked only after the desktop refuses: in the first row it is not called
    // although it could show the file. In the last row it is asked once and fails too, so the file
    // counts as not opened.
    const Case cases[] = {{true, true, true, 0}, {false, true, true, 1}, {false, false, false, 1}};
    for (const Case& c : cases) {
        platform::RecordingLauncher desktop;
        desktop.result = c.desktopOpens;
        std::vector<std::string> shown;
        // The return type has to be spelled out. Without it the lambda would return a copy, and
        // the calls would not be recorded in desktop.
        views::ReaderLauncher launcher([&]() -> platform::Launcher& { return desktop; },
                                       [&](const std::string& path) {
                                           shown.push_back(path);
                                           return c.readerShows;
                                       });
        EXPECT_EQ(launcher.OpenFile("/data/Help/help.htm"), c.opened);
        EXPECT_EQ(shown.size(), c.shownInReader);
        // Web addresses and programs never reach the reader.
        EXPECT_EQ(launcher.OpenAddress("https://www.example.org/"), c.desktopOpens);
        EXPECT_EQ(launcher.StartProgram("/opt/fendrel/quiz", {}), c.desktopOpens);
        EXPECT_EQ(shown.size(), c.shownInReader);
        // The file request is calls[0] even when the desktop refused it, which puts the address at
        // 1 and the program at 2.
        ASSERT_EQ(desktop.calls.size(), 3u);
        EXPECT_EQ(desktop.calls[1].kind, "address");
        EXPECT_EQ(desktop.calls[2].kind, "program");
    }
}

#pragma once
// The description panes of the main window: up to three, newest at the
// bottom, each with its Close button, and the formatting of a description
// into a pane. The window decides what is described and how it looks; this
// keeps the panes, their count and their places.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QPushButton;
class QTextBrowser;
class QTextDocument;
class QWidget;

namespace mainwindow {

class DescriptionPanes {
public:
    // How a description is shown.
    struct Look {
        QFont font;
        QColor headingColour;
        QColor nameColour;
        // A genus, a family or a glossary term: only the first line is coloured.
        bool firstLineOnly = false;
        bool glossaryTerm = false;
        // The species whose name is coloured where the text names it.
        std::string speciesName;
    };
    struct TwipsPerPixel {
        int x = 15;
        int y = 15;
    };
    struct Services {
        std::function<TwipsPerPixel()> twipsPerPixel;
        // The Description Windows option: how many panes may be open (1 to 3).
        std::function<int()> limit;
        std::function<Look()> look;
        // The glossary links: pane `i` becomes the one carrying them; a
        // pane that is no longer the newest loses them.
        std::function<void(int pane)> linkGlossary;
        std::function<void(QTextBrowser* pane)> unlinkGlossary;
    };
    // The panes are children of `client`, made hidden, in their stacking order.
    DescriptionPanes(QWidget* client, Services services);
    ~DescriptionPanes();

    int OpenDescriptionWindows() const { return open_; }
    QTextBrowser* Text1(int i) const { return text1_[static_cast<std::size_t>(i)]; }
    QPushButton* cmdClose(int i) const { return cmdClose_[static_cast<std::size_t>(i)]; }
    const std::array<QTextBrowser*, 3>& Panes() const { return text1_; }
    // The pane shown last; null with none open.
    QTextBrowser* NewestPane() const;

    // Opens one more pane while the option allows; otherwise the older
    // descriptions move up one pane and the bottom one is written over.
    void NextDescriptionWindow();
    // Closes pane `index`; the newer ones move down into its place.
    void cmdClose_Click(int index);
    void CloseDescriptionWindows();
    // The oldest panes closed until no more are open than the option allows.
    void CloseExtraDescriptionWindows();
    // Heights from the client area's, the Close buttons on their panes.
    void ArrangeDescriptionWindows();
    void FormatDescription(const std::string& text, int window);
    // The panes' left edge and width, and the Close buttons' left edge, in pixels.
    void PlaceColumn(int left, int width, int closeLeft);
    void SetFont(const QFont& font);

private:
    void CopyPane(int from, int to);
    void KeepTextClearOfClose(int i);
    void EmptyPane(int i);
    int PxX(int twips) const;
    int PxY(int twips) const;

    QPointer<QWidget> client_;
    Services services_;
    std::array<QTextBrowser*, 3> text1_{};
    std::array<QPushButton*, 3> cmdClose_{};
    // The description is formatted here, then copied into its pane whole.
    std::unique_ptr<QTextDocument> text1000_;
    int open_ = 0;
};

}  // namespace mainwindow

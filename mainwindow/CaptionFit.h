#pragma once
// Fixed captions in places the design drew for narrower fonts than Linux
// desktops have: a caption that does not fit its place is set smaller
// rather than cut.
#include <QFont>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

class QWidget;

namespace mainwindow {

// Whether the caption of a label or push button is shown whole inside it.
bool CaptionFits(const QWidget* control);

// Gives `control` its design font size (`designPoints`, or the size it had
// when it was first fitted), then makes it half a point smaller at a time,
// not below 7 points, until the caption fits. A caption that still does
// not fit has its whole text as tool tip.
void FitCaption(QWidget* control, std::optional<qreal> designPoints = std::nullopt);

// A one-line text in `width` pixels: `base` made half a point smaller at a
// time, not below 7 points, until the text fits; past that the text is cut
// with an ellipsis (`cut`).
struct LineFit {
    QFont font;
    QString shown;
    bool cut = false;
    int height = 0;  // of a line in `font`
};
LineFit FitOneLine(const QString& text, const QFont& base, int width);

// FitOneLine for a line that shows a handful of texts in turn (the status
// line: the match's own hint, then the list's). Measuring shapes the whole
// text at every size tried, so the last few fits are kept; a fit depends on
// nothing but its three inputs.
class LineFitter {
public:
    LineFit Fit(const QString& text, const QFont& base, int width);

private:
    struct Entry {
        QString text;
        QFont base;
        int width = -1;
        LineFit fit;
    };
    std::array<Entry, 8> recent_;
    std::size_t next_ = 0;
};

}  // namespace mainwindow

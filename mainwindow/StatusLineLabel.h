#pragma once
// The main window's status line. It shows a handful of one-line texts in
// turn ("Matching", the list's hint, a count), and a plain label shapes its
// text again at every paint; this one lays each text out once and paints
// from that layout until the text or its font changes. It is a QLabel in
// every other way (text, font, tool tip, geometry), and anything its own
// drawing does not cover (rich text, a frame, a style sheet, a disabled
// line, right-to-left text, ...) is painted by QLabel itself.
#include <QLabel>
#include <array>

#include "platform/gui/KeptText.h"

namespace mainwindow {

class StatusLineLabel : public QLabel {
public:
    explicit StatusLineLabel(const QString& text, QWidget* parent = nullptr);
    ~StatusLineLabel() override;

    // How many texts had to be laid out since the label was made: a repaint
    // of a text shown before lays out nothing.
    int LayoutsMade() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool DrawsItself() const;

    // The line alternates between a few texts: the last three are kept.
    std::array<platform::KeptText, 3> laid_;
    std::size_t next_ = 0;
};

}  // namespace mainwindow

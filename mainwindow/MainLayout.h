#pragma once
// The main window has no layout manager: every resize (and every change of
// the list font) places each control again from the window's size, the
// screen class and the twips per pixel, with fixed twip offsets. Pure
// arithmetic here; the window converts the twips to pixels in one place.
#include <array>
#include <cstdint>
#include <optional>

#include "mainwindow/StartUp.h"

namespace mainwindow {

struct MainLayoutInput {
    std::int32_t scaleWidth = 0;   // client area
    std::int32_t scaleHeight = 0;
    std::int32_t width = 0;        // whole window with border, title and menu bar
    std::int32_t height = 0;
    int twipsPerPixel = 15;
    std::int16_t largeScreen = 1;
    // The welcome panel's anchor picture as the previous layout left it
    // (initially Left 2130, Top 1200, 3360 by 3780).
    TwipRect picture1{2130, 1200, 3360, 3780};
    std::int32_t closeButtonWidth = 855;
};

struct Placed {
    TwipRect rect;
    std::optional<double> fontSize;  // points, when the layout sets it
};

struct MainLayout {
    TwipRect list;                    // comboBox1 and comboBox2
    TwipRect frame1;                  // welcome panel
    TwipRect shape4;                  // frame of the glossary hint
    TwipRect lblOrlick;               // inside frame1
    std::array<TwipRect, 3> command1; // welcome buttons, on the window
    TwipRect picture1;                // inside frame1 (never shown)
    Placed label10, label12, label7, label8;
    // Moved at 12 twips per pixel and on a low panel; otherwise at their
    // initial places.
    std::optional<std::array<Placed, 6>> instructionLabels;  // Label1..Label6
    std::optional<Placed> label9;
    std::optional<TwipRect> shape3, shape5;
    // The welcome picture (inside frame1): its design place, made lower
    // when the panel is too low for its contents.
    TwipRect image1;
    std::int32_t text1Left = 0, text1Width = 0;  // the three description panes
    std::int32_t cmdCloseLeft = 0;
    TwipRect reduceButton;            // cmdReducePercentBy10
    TwipRect percentLabel;            // lblPercentUsed
};

// The initial places of the welcome panel's contents (relative to frame1).
inline constexpr std::array<TwipRect, 6> kInstructionLabelsInitial{{
    {510, 5265, 3750, 270},
    {945, 5550, 3600, 285},
    {525, 5880, 3630, 285},
    {930, 6150, 2730, 285},
    {555, 6480, 3855, 255},
    {945, 6780, 3600, 270},
}};
inline constexpr TwipRect kLabel9Initial{510, 7320, 4000, 700};
inline constexpr TwipRect kShape3Initial{345, 5085, 4395, 2025};
inline constexpr TwipRect kShape5Initial{345, 7205, 4395, 1000};
inline constexpr TwipRect kImage1{480, 1040, 3375, 3735};

// PositionMainControls, steps 1 to 11. The welcome buttons and the photo
// credit stand right of the welcome picture; on a panel too low for its
// contents the picture, the buttons and the credit take less height and
// the instruction and copyright boxes move up with them, all on the panel.
MainLayout PositionMainControls(const MainLayoutInput& in);

// The list width of step 3 (the whole client width when not positive).
std::int32_t ListWidth(std::int32_t scaleWidth, std::int16_t largeScreen, int twipsPerPixel);

// ShowStatus: the status line from the list's left edge, 350 above the
// client bottom, 200 high; 8000 wide when the window is too narrow.
TwipRect StatusLineRect(std::int32_t listLeft, std::int32_t scaleHeight, std::int32_t width);

// ShowProgressBar: the outline's place below the first description pane.
TwipRect ProgressBarRect(std::int32_t text1Left, std::int32_t text1Width, std::int32_t height);

}  // namespace mainwindow

/*
 * Builds the sample data in a temporary folder, lets the caller alter it, then loads a main window
 * whose category chooser is answered by a simulated click. Questions go to a scripted prompter
 * that a test can fill and read. Once constructed, tests drive `main` and look up species or rows
 * through helpers that read the live state on each call.
 */
#pragma once
// The main window started offscreen on a fresh copy of the sample data
// folder (without pictures), on the gilled category.
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SampleData.h"
#include "mainwindow/ChooseDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/Prompter.h"
#include "tests/support/TempDir.h"

namespace mainwindowtest {

// Members are destroyed in reverse order, so the window goes before the program and prompter it
// was given, and the folder goes last.
struct SampleProgram {
    testsupport::TempDir dir;
    matching::Program program;
    platform::ScriptedPrompter prompter;
    std::unique_ptr<mainwindow::MainWindow> main;

    SampleProgram() : SampleProgram({}, std::nullopt) {}
    // `prepare` changes the data folder before the start; `screen` is the
    // screen the program is told it has.
    SampleProgram(const std::function<void(const std::string& folder)>& prepare,
                  std::optional<platform::ScreenInfo> screen) {
        sampledata::BuildOptions o;
        o.sourceFolder = sampledata::DefaultSourceFolder();
        o.outputFolder = dir.path() + "/data";
        o.pictures = false;
        auto built = sampledata::BuildSampleData(o);
        EXPECT_TRUE(built.ok);
        if (prepare) prepare(o.outputFolder);
        main = std::make_unique<mainwindow::MainWindow>(program, prompter);
        // Set before FormLoad, so that the chooser has its answer when the load needs it.
        main->runChooser = [](mainwindow::ChooseDialog& d) {
            d.show();
            QTest::mouseClick(d.Kind(14), Qt::LeftButton);  // Gilled
        };
        mainwindow::StartOptions s;
        s.dataFolder = o.outputFolder;
        s.showSplash = false;
        s.screen = screen;
        main->FormLoad(s);
    }
    std::string Folder() const { return dir.path() + "/data"; }
    // Gives an index into LatinNames, not a list row; a stored "Name*" also matches "Name". The
    // result is -1 when nothing matches.
    int Species(const std::string& name) const {
        const auto& names = program.category.LatinNames;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name || names[i] == name + "*") return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const auto* list = main->Results().comboBox1();
        for (int i = 0; i < list->ListCount(); ++i) rows.push_back(list->List(i).toStdString());
        return rows;
    }
};

}  // namespace mainwindowtest

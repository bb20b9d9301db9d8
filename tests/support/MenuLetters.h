#pragma once
// Access letters of a window's menus, for the GUI tests (header only: they
// need Qt). Alt and a letter opens a menu of the bar; within a menu a letter
// chooses an item only when no other item has it, so a caption carries at
// most one letter and no two items of one menu share it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// The letters a caption marks with "&" ("&&" is a plain ampersand), upper-cased.
inline std::vector<QChar> AccessLetters(const QString& caption) {
    std::vector<QChar> letters;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') letters.push_back(caption[i + 1].toUpper());
        ++i;
    }
    return letters;
}

// What is wrong with the letters of `actions` (separators left out), one
// line a fault; empty when each caption has at most one letter, its own.
inline std::vector<std::string> LetterFaults(const std::string& where, const QList<QAction*>& actions) {
    std::vector<std::string> faults;
    std::map<QChar, QString> taken;
    for (const QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QString caption = a->menu() ? a->menu()->title() : a->text();
        const std::vector<QChar> letters = AccessLetters(caption);
        if (letters.size() > 1) {
            faults.push_back(where + ": \"" + caption.toStdString() + "\" has " + std::to_string(letters.size()) +
                             " access letters");
            continue;
        }
        if (letters.empty()) continue;  // reached by the arrow keys only
        auto [at, fresh] = taken.emplace(letters[0], caption);
        if (!fresh)
            faults.push_back(where + ": \"" + caption.toStdString() + "\" and \"" + at->second.toStdString() +
                             "\" share the letter " + QString(letters[0]).toStdString());
    }
    return faults;
}

// The faults of the bar and of every menu and submenu in it. Each menu is
// told it is about to show first, so captions it rewrites then are checked.
inline std::vector<std::string> MenuBarLetterFaults(QMenuBar* bar) {
    std::vector<std::string> faults = LetterFaults("menu bar", bar->actions());
    std::vector<QMenu*> menus;
    for (QAction* a : bar->actions())
        if (a->menu()) menus.push_back(a->menu());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        QMenu* menu = menus[i];
        emit menu->aboutToShow();
        const auto more = LetterFaults(menu->title().toStdString(), menu->actions());
        faults.insert(faults.end(), more.begin(), more.end());
        for (QAction* a : menu->actions())
            if (a->menu()) menus.push_back(a->menu());
    }
    return faults;
}

}  // namespace testsupport

#include "platform/gui/QtLauncher.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace platform {

namespace {

// xdg-open that finds no program for a file says so within moments; one
// that ran a program for a while did open the file, whatever it returns.
constexpr qint64 kGivesUpWithinMs = 5000;

}  // namespace

bool QtLauncher::OpenFile(const std::string& path) {
    const QString xdgOpen = QStandardPaths::findExecutable("xdg-open");
    if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    // No parent: the program it starts must not end with a window, nor with
    // Sorvanta (a process still running at exit is left running).
    auto* process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({QString::fromStdString(path)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    QElapsedTimer started;
    started.start();
    QObject::connect(process, &QProcess::finished, process,
                     [process, started, path, unopened = whenUnopened](int code, QProcess::ExitStatus status) {
                         const bool gaveUp = status != QProcess::NormalExit || code != 0;
                         if (gaveUp && started.elapsed() < kGivesUpWithinMs && unopened) unopened(path);
                         process->deleteLater();
                     });
    return true;
}

bool QtLauncher::OpenAddress(const std::string& address) {
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto")) return false;
    return QDesktopServices::openUrl(url);
}

bool QtLauncher::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& a : arguments) list << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

}  // namespace platform

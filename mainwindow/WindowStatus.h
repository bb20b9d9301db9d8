#pragma once
// The status line, the progress bar and the busy pointer that every service
// interface of the core asks for, passed on to the window that has them.
// Each of the window's service objects derives from this, so that passing
// on is written once.
#include <string>

#include "store/MainServices.h"

namespace mainwindow {

template <class Services>
class WindowStatus : public Services {
public:
    explicit WindowStatus(store::MainServices& window) : window_(window) {}
    void ShowStatus(const std::string& text) override { window_.ShowStatus(text); }
    void HideStatus() override { window_.HideStatus(); }
    void ShowProgressBar() override { window_.ShowProgressBar(); }
    void SetProgressFill(double fraction) override { window_.SetProgressFill(fraction); }
    void HideProgressBar() override { window_.HideProgressBar(); }
    void SetBusy(bool busy) override { window_.SetBusy(busy); }

private:
    store::MainServices& window_;
};

}  // namespace mainwindow

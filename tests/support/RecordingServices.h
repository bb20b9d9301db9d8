#pragma once
// Main-window services that remember what the core asked for.
#include <string>
#include <vector>

#include "store/MainServices.h"

namespace testsupport {

class RecordingServices : public store::MainServices {
public:
    std::vector<std::string> statuses;
    std::vector<double> fills;
    bool statusVisible = false;
    bool progressVisible = false;
    int progressShown = 0;
    bool busy = false;

    void ShowStatus(const std::string& text) override {
        statuses.push_back(text);
        statusVisible = true;
    }
    void HideStatus() override { statusVisible = false; }
    void ShowProgressBar() override {
        ++progressShown;
        progressVisible = true;
    }
    void SetProgressFill(double fraction) override { fills.push_back(fraction); }
    void HideProgressBar() override { progressVisible = false; }
    void SetBusy(bool b) override { busy = b; }
};

}  // namespace testsupport

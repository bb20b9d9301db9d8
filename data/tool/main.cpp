// make_sample_data <output-folder> [--force] [--sources <folder>] [--no-pictures]
// Builds the sample data folder. An existing folder that already holds files
// is left alone unless --force is given, so a user's changed data is never
// overwritten by accident.
#include <QGuiApplication>
#include <cstring>
#include <iostream>

#include "data/SampleData.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    sampledata::BuildOptions options;
    options.sourceFolder = sampledata::DefaultSourceFolder();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0)
            options.force = true;
        else if (std::strcmp(argv[i], "--no-pictures") == 0)
            options.pictures = false;
        else if (std::strcmp(argv[i], "--sources") == 0 && i + 1 < argc)
            options.sourceFolder = argv[++i];
        else if (argv[i][0] != '-' && options.outputFolder.empty())
            options.outputFolder = argv[i];
        else {
            std::cerr << "Unknown argument: " << argv[i] << "\n";
            return 2;
        }
    }
    if (options.outputFolder.empty()) {
        std::cerr << "Usage: make_sample_data <output-folder> [--force] [--no-pictures] [--sources <folder>]\n";
        return 2;
    }
    auto result = sampledata::BuildSampleData(options);
    for (const auto& m : result.messages) std::cerr << m << "\n";
    if (!result.ok) return 1;
    int total = 0;
    for (int n : result.speciesCount) total += n;
    std::cout << "Wrote " << total << " species and " << result.pictureCount << " pictures to "
              << options.outputFolder << "\n";
    return 0;
}

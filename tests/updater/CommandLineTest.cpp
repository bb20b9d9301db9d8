/*
 * Each test hands ParseCommandLine an argument list and an installation folder, then inspects the
 * struct it returns. Defaults are checked first, then the options that replace them, then the
 * rejected arguments. A bad argument comes back as text in `error`, so an empty `error` is what
 * marks a usable result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/DataLocation.h"
#include "updater/CommandLine.h"

using namespace updater;

TEST(CommandLine, WithoutArgumentsUsesTheInstalledPlaces) {
    CommandLine c = ParseCommandLine({}, "/opt/fendrel");
    EXPECT_EQ(c.error, "");
    EXPECT_FALSE(c.help);
    EXPECT_FALSE(c.options.dryRun);
    EXPECT_EQ(c.options.places.appPathsFile, kAppPathsFile);
    // Without --lists, the folder passed as the second argument is itself the list folder.
    EXPECT_EQ(c.options.listFolder, "/opt/fendrel");
    EXPECT_EQ(c.options.places.commonDataFolder, platform::UserDataFolder());
    // Release 2.0's fallback is a legacy folder, never where this release
    // keeps its data; those folders are named so the run can keep off them.
    EXPECT_EQ(c.options.places.fixedDataFolder, kLegacyDataFolder);
    EXPECT_NE(std::string(kLegacyDataFolder), platform::kPublicDataFolder);
    // Only membership is checked, so the order of these folders and any further entries are left
    // open.
    const auto& current = c.options.places.currentDataFolders;
    for (const std::string& folder : {std::string(platform::kPublicDataFolder), platform::UserDataFolder(),
                                      platform::FindDataFolder("/opt/fendrel")})
        EXPECT_NE(std::find(current.begin(), current.end(), folder), current.end()) << folder;
    EXPECT_EQ(std::find(current.begin(), current.end(), kLegacyDataFolder), current.end());
}

TEST(CommandLine, OptionsReplaceEachPlace) {
    CommandLine c = ParseCommandLine({"--app-paths", "/t/a.conf", "--lists", "/t/lists", "--common-data", "/t/common",
                                      "--fixed-data", "/t/fixed", "--dry-run"},
                                     "/opt/fendrel");
    EXPECT_EQ(c.error, "");
    EXPECT_EQ(c.options.places.appPathsFile, "/t/a.conf");
    EXPECT_EQ(c.options.listFolder, "/t/lists");
    // The value of --common-data is a parent to which "/Sorvanta" is added, whereas --fixed-data
    // is taken exactly as given.
    EXPECT_EQ(c.options.places.commonDataFolder, "/t/common/Sorvanta");
    EXPECT_EQ(c.options.places.fixedDataFolder, "/t/fixed");
    EXPECT_TRUE(c.options.dryRun);
    EXPECT_TRUE(ParseCommandLine({"--help"}, "/x").help);
}

TEST(CommandLine, WrongArgumentsAreNamed) {
    EXPECT_EQ(ParseCommandLine({"--lists"}, "/x").error, "--lists needs a value");
    // An empty value counts as a missing one and gives the same text.
    EXPECT_EQ(ParseCommandLine({"--lists", ""}, "/x").error, "--lists needs a value");
    EXPECT_EQ(ParseCommandLine({"/tmp"}, "/x").error, "Unknown argument: /tmp");
    EXPECT_EQ(ParseCommandLine({"--force"}, "/x").error, "Unknown argument: --force");
}

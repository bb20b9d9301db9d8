/*
 * Traces an older installation the way the updater does: the settings file gives the program path,
 * that path gives the installation folder, and dataloc.txt or the program's version decides the
 * data folder. The small readers are tested on their own first, with text in temporary files.
 * FindOldInstallation is then run on whole installations built by OldInstall, where it fills an
 * UpdaterState and returns the problems to report. The readers answer a value they cannot find or
 * use with an empty string.
 */
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tests/updater/OldInstallFixture.h"
#include "updater/OldInstallation.h"

using namespace updater;
using testsupport::TempDir;
using updatertest::OldInstall;

TEST(AppPathsSettings, ReadsTheDefaultValueOfItsSection) {
    TempDir dir;
    // Sections before and after carry the same key, so a reader that ignores section bounds would
    // return /wrong or /later. Blanks around key and value and the enclosing quotes go, but the
    // blank inside the path stays.
    dir.Write("a.conf",
              "; comment\r\n[Other]\r\nDefault=/wrong\r\n\r\n[Sorvanta.exe]\r\n  Default =  \"/opt/a b/Sorvanta\"  \r\n"
              "[Later]\r\nDefault=/later\r\n");
    EXPECT_EQ(ReadRegistryValue(dir / "a.conf", kAppPathsSection, kAppPathsKey), "/opt/a b/Sorvanta");
    // Section names are matched by case: the first section lacks the key, and [sorvanta.exe] does
    // not stand in for it.
    dir.Write("b.conf", "[Sorvanta.exe]\nPath=/opt\n[sorvanta.exe]\nDefault=/other-case\n");
    EXPECT_EQ(ReadRegistryValue(dir / "b.conf", kAppPathsSection, kAppPathsKey), "");
    EXPECT_EQ(ReadRegistryValue(dir / "missing.conf", kAppPathsSection, kAppPathsKey), "");
    // Longer than the 2048-byte buffer of the value's reader: no value.
    dir.Write("c.conf", "[Sorvanta.exe]\nDefault=/" + std::string(2047, 'a') + "\n");
    // The slash and 2047 letters make 2048 characters, a length already refused whole instead of
    // being cut short.
    EXPECT_EQ(ReadRegistryValue(dir / "c.conf", kAppPathsSection, kAppPathsKey), "");
}

TEST(AppPathsSettings, TheProgramFolderIsTheTextBeforeTheLastSeparator) {
    EXPECT_EQ(InstallDirOf("/opt/fendrel/Sorvanta"), "/opt/fendrel");
    // A program directly under the root has nothing before its last slash, so the result equals
    // that for no folder.
    EXPECT_EQ(InstallDirOf("/Sorvanta"), "");
    EXPECT_EQ(InstallDirOf("Sorvanta"), "");                        // relative: no folder
    EXPECT_EQ(InstallDirOf("C:\\Program Files\\Sorvanta.exe"), "");  // not a path of this system
    EXPECT_EQ(InstallDirOf(""), "");
}

TEST(OldDataLocation, IsTheFirstCommaDelimitedField) {
    // Quotes protect a comma and are removed, and an unclosed quote still yields the text after
    // it. Blanks around an unquoted field are trimmed.
    const struct {
        const char* line;
        const char* field;
    } cases[] = {
        {"/data/Sorvanta", "/data/Sorvanta"}, {"/a,/b", "/a"},          {"  /a  , b", "/a"},
        {"\"/a,b\",c", "/a,b"},               {"\"/open", "/open"},     {"", ""},
        {",/b", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstDelimitedField(c.line), c.field) << c.line;
}

TEST(OldDataLocation, DropsOneTrailingSeparator) {
    TempDir dir;
    const struct {
        const char* file;
        const char* folder;
    } cases[] = {
        {"/data/x\\\r\n/second\r\n", "/data/x"}, {"/data/x/\r\n", "/data/x"}, {"/data/x//\r\n", "/data/x/"},
        {"\"/data/x\\\",more\r\n", "/data/x"},   {"", ""},                    {"\r\n/second\r\n", ""},
    };
    for (const auto& c : cases) {
        dir.Write("dataloc.txt", c.file);
        EXPECT_EQ(ReadOldDataLoc(dir.path()), c.folder) << c.file;
    }
    EXPECT_EQ(ReadOldDataLoc(dir / "nowhere"), "");
}

TEST(OldInstallationSearch, AppliesTheDataFolderRuleByVersion) {
    // A dataloc.txt wins whatever the version. Without it, 2.0 and a program with no version fall
    // back to the installation folder, while 2.1 and 2.3 use the common data folder.
    const struct {
        const char* version;  // "" = a program without a version
        bool dataloc;
        const char* expect;   // "install", "common", "dataloc"
    } cases[] = {
        {"2.0.0.0", false, "install"}, {"", false, "install"},      {"2.3.0.0", false, "common"},
        {"2.1.0.0", false, "common"},  {"2.3.0.0", true, "dataloc"}, {"2.0.0.0", true, "dataloc"},
    };
    for (const auto& c : cases) {
        // A fresh installation for each case keeps a dataloc.txt from leaking into the next one.
        OldInstall old;
        old.InstallProgram(c.version);
        if (c.dataloc) old.WriteDataLoc(old.data + "/");
        UpdaterState s;
        EXPECT_EQ(FindOldInstallation(old.Options().places, s), std::vector<Problem>{});
        EXPECT_EQ(s.oldInstallExe, old.program);
        EXPECT_EQ(s.oldInstallDir, old.install);
        std::string want = std::string(c.expect) == "install"  ? old.install
                           : std::string(c.expect) == "common" ? old.commonData
                                                               : old.data;
        EXPECT_EQ(s.oldDataLoc, want) << c.version << " " << c.dataloc;
    }
}

TEST(OldInstallationSearch, WithoutSettingsTheFixedFolderIsUsed) {
    // The fixture creates folders but no settings file until InstallProgram is called, so the
    // search starts with no recorded program.
    OldInstall old;
    UpdaterState s;
    EXPECT_EQ(FindOldInstallation(old.Options().places, s), std::vector<Problem>{});
    EXPECT_EQ(s.oldInstallExe, "");
    EXPECT_EQ(s.oldInstallDir, "");
    EXPECT_EQ(s.VersionCode, 0);
    EXPECT_EQ(s.oldDataLoc, old.fixedData);
}

TEST(OldInstallationSearch, ARelativeProgramPathIsIgnoredAndSaidSo) {
    OldInstall old;
    OldInstall::Write(old.settings, "[Sorvanta.exe]\nDefault=Sorvanta\n");
    UpdaterState s;
    std::vector<Problem> problems = FindOldInstallation(old.Options().places, s);
    // Must be an ASSERT, since the next line reads problems[0].
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].Text().find("not a full path"), std::string::npos) << problems[0].Text();
    EXPECT_EQ(s.oldInstallExe, "");
    // The refused path counts as no program at all, so the data folder is the fixed one, not one
    // chosen by version.
    EXPECT_EQ(s.oldDataLoc, old.fixedData);
}

// An editor that saves UTF-8 may put a byte-order mark before the first
// section; the record behind it is still found.
TEST(AppPathsSettings, AByteOrderMarkBeforeTheSectionHidesNothing) {
    TempDir dir;
    // The bracket ends the \xBF escape; a hex digit in its place would be read as part of it.
    dir.Write("bom.conf", "\xEF\xBB\xBF[Sorvanta.exe]\r\nDefault=/opt/fendrel/Sorvanta\r\n");
    EXPECT_EQ(ReadRegistryValue(dir / "bom.conf", kAppPathsSection, kAppPathsKey), "/opt/fendrel/Sorvanta");
    // Only at the very start: elsewhere those bytes are part of the line.
    dir.Write("inner.conf", "; x\r\n\xEF\xBB\xBF[Sorvanta.exe]\r\nDefault=/opt/fendrel/Sorvanta\r\n");
    // The line no longer begins with a bracket, so it opens no section and the Default below it is
    // not found.
    EXPECT_EQ(ReadRegistryValue(dir / "inner.conf", kAppPathsSection, kAppPathsKey), "");
}

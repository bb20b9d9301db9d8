// Which files of the data folder are the programs' own, by name.
#include <gtest/gtest.h>

#include "store/ProgramFiles.h"
#include "tests/support/TempDir.h"

using store::ProgramFile;

TEST(ProgramFiles, TheProgramsOwnFilesByName) {
    testsupport::TempDir dir;
    const std::string data = dir / "data";
    dir.Write("data/bir.txt", "x");
    struct Case {
        const char* name;  // relative to the data folder
        std::optional<ProgramFile> kind;
    };
    const Case cases[] = {
        {"bir.txt", ProgramFile::Record},
        {"BIR.TXT", ProgramFile::Record},  // letter case is ignored, as the files are found
        {"gil.tmp", ProgramFile::Record},
        {"birData.dta", ProgramFile::Characters},
        {"bir_Origin.txt", ProgramFile::Original},
        {"birData_Origin.dta", ProgramFile::Original},
        {"userorig.txt", ProgramFile::Original},
        {"Everything.cqz", ProgramFile::Original},
        {"bol_Latin_names.txt", ProgramFile::NameList},
        {"vei_English_names.txt", ProgramFile::NameList},
        {"gil_genera.txt", ProgramFile::NameList},
        {"latin_nongilled.txt", ProgramFile::NameList},
        {"treeopen.txt", ProgramFile::NameList},
        {"Everything.qzc", ProgramFile::CommonList},
        {"my own.qzc", ProgramFile::CommonList},
        {"user.txt", ProgramFile::Settings},
        {"vista.txt", ProgramFile::Settings},
        {"Sorvanta_Added.dta", ProgramFile::Characters},
        {"Sorvanta_Deleted.txt", ProgramFile::ChangeLog},
        {"gil.commit", ProgramFile::ChangeLog},
        {"gilQZM.txt", ProgramFile::MobileExport},
        {"gilTobrin.csv", ProgramFile::MobileExport},
        {"glossary.txt", ProgramFile::Help},
        {"context_sensitive.txt", ProgramFile::Help},
        {"Lumewick.txt", ProgramFile::Help},
        {"Beginner.rtf", ProgramFile::Help},
        {"Quiz.htm", ProgramFile::Help},
        {"Help/help.htm", ProgramFile::Help},
        {"tables/notes.txt", ProgramFile::Help},
        {"Images_G/Agaricus arvensis # A Dodir.jpg", ProgramFile::Picture},
        {"QZscreen_3_mushrooms.jpg", ProgramFile::Picture},
        {"quizchec.bmp", ProgramFile::Picture},
        {"quizuser.txt", ProgramFile::Quiz},
        {"Help/../bir.txt", ProgramFile::Record},  // the same file by another way
        // The user's own files.
        {"mine.txt", std::nullopt},
        {"Fendrel complete list.txt", std::nullopt},
        {"gilled list.txt", std::nullopt},
        {"bird.txt", std::nullopt},
        {"mylists/bir.txt", std::nullopt},
        {"../bir.txt", std::nullopt},  // beside the data folder, not in it
    };
    for (const Case& c : cases) {
        const auto own = store::ProgramFileOf(data, data + "/" + c.name);
        ASSERT_EQ(own.has_value(), c.kind.has_value()) << c.name;
        if (own) {
            EXPECT_EQ(own->kind, *c.kind) << c.name;
            EXPECT_FALSE(own->what.empty()) << c.name;
        }
    }
    EXPECT_EQ(store::ProgramFileOf(data, data + "/bir.txt")->what, "the species records of BIRD'S NESTS");
    EXPECT_FALSE(store::ProgramFileOf(data, dir / "elsewhere/bir.txt"));
}

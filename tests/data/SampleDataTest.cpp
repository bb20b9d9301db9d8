// The sample data folder as the programs open it: every file's format, the
// order and numbering the loader checks, the character files' layout and the
// faithful mapping of the dataset's characters onto the gilled form.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QUrl>
#include <QString>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <sstream>
#include <memory>

#include "data/SampleData.h"
#include "entryforms/defs/CategoryTables.h"
#include "entryforms/defs/EntryFormDefinition.h"
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "store/CategoryTable.h"
#include "store/TextHelpers.h"
#include "tests/support/TempDir.h"
#include "views/About2.h"
#include "views/About2Layout.h"
#include "views/PageReader.h"

namespace fs = std::filesystem;
using sampledata::BuildOptions;
using sampledata::BuildSampleData;

namespace {

// Copies the sample sources to `sources` and appends `appended` to one of
// their species files ("vei.txt").
void CopySourcesAppending(const std::string& sources, const std::string& speciesFile, const std::string& appended) {
    fs::copy(sampledata::DefaultSourceFolder(), sources, fs::copy_options::recursive);
    const std::string path = sources + "/species/" + speciesFile;
    auto text = platform::ReadFileBytes(path);
    ASSERT_TRUE(text);
    ASSERT_TRUE(platform::WriteFileAtomic(path, *text + appended));
}

struct KeyArrays {
    int count = -1;
    std::vector<float> boxes;          // box-major
    std::vector<unsigned char> chars;  // character-major
    size_t length = 0;
    float Box(int species, int box) const { return boxes[box * count + species]; }
    bool Char(int species, int c) const { return chars[c * count + species] != 0; }
};

KeyArrays ReadDta(const std::string& path) {
    KeyArrays k;
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) return k;
    k.length = bytes->size();
    size_t nul = bytes->find('\0');
    k.count = std::stoi(bytes->substr(0, nul));
    size_t pos = nul + 1;
    for (int i = 0; i < 10 * k.count; ++i, pos += 4) {
        float f;
        std::memcpy(&f, bytes->data() + pos, 4);
        k.boxes.push_back(f);
    }
    k.chars.assign(bytes->begin() + static_cast<long>(pos), bytes->end());
    return k;
}

std::vector<std::string> Lines(const std::string& path) {
    auto l = platform::ReadLines(path);
    return l ? *l : std::vector<std::string>();
}

// Record line j (1-based within the record) of species s (0-based).
std::string RecordLine(const std::vector<std::string>& file, store::CategoryIndex c, int s, int j) {
    return file[2 + s * store::Category(c).RecordLineCount + j];
}

class SampleFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<testsupport::TempDir>();
        BuildOptions o;
        o.sourceFolder = sampledata::DefaultSourceFolder();
        o.outputFolder = dir_->path() + "/data";
        result_ = BuildSampleData(o);
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static std::string Path(const std::string& name) { return dir_->path() + "/data/" + name; }

    static std::unique_ptr<testsupport::TempDir> dir_;
    static sampledata::BuildResult result_;
};
std::unique_ptr<testsupport::TempDir> SampleFolder::dir_;
sampledata::BuildResult SampleFolder::result_;

TEST_F(SampleFolder, BuildsWithoutMessages) {
    EXPECT_TRUE(result_.ok);
    for (const auto& m : result_.messages) ADD_FAILURE() << m;
}

TEST_F(SampleFolder, EveryRecordFileIsNumberedSortedAndComplete) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const auto& info = store::Category(c);
        SCOPED_TRACE(std::string(info.Prefix));
        auto file = Lines(Path(std::string(info.Prefix) + ".txt"));
        ASSERT_GE(file.size(), 2u);
        EXPECT_EQ(file[0], "1");
        int n = std::stoi(file[1]);
        EXPECT_GE(n, 8);
        EXPECT_EQ(n, result_.speciesCount[c]);
        ASSERT_EQ(file.size(), 2u + static_cast<size_t>(n) * info.RecordLineCount);
        const auto keywords = sampledata::RecordKeywords(c);
        ASSERT_EQ(keywords.size() + 1, static_cast<size_t>(info.RecordLineCount));
        std::string previous;
        for (int s = 0; s < n; ++s) {
            EXPECT_EQ(RecordLine(file, c, s, 0), std::to_string(s + 1));
            for (size_t k = 0; k < keywords.size(); ++k)
                EXPECT_EQ(RecordLine(file, c, s, static_cast<int>(k) + 1).rfind(keywords[k] + "  ", 0), 0u)
                    << "species " << s + 1 << " line " << k + 1;
            std::string bare = store::GetBareName(RecordLine(file, c, s, 2).substr(15));
            EXPECT_LE(previous, bare) << "order";  // byte-wise, as the loader compares
            previous = bare;
            // The fixed-length cuts of the readers need the exact labels.
            EXPECT_EQ(RecordLine(file, c, s, 1).substr(0, 8), "FAMILY  ");
            EXPECT_FALSE(RecordLine(file, c, s, 3).substr(17).empty()) << "English name of " << bare;
            EXPECT_EQ(bare.find_first_of("*#"), std::string::npos);
            EXPECT_FALSE(keywords.back() == "SOURCES" && RecordLine(file, c, s, info.RecordLineCount - 1).size() <= 9);
        }
    }
}

TEST_F(SampleFolder, CharacterFilesMatchTheRecordFiles) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const auto& info = store::Category(c);
        SCOPED_TRACE(std::string(info.Prefix));
        KeyArrays k = ReadDta(Path(std::string(info.Prefix) + "Data.dta"));
        int n = result_.speciesCount[c];
        ASSERT_EQ(k.count, n);
        EXPECT_EQ(k.length, std::to_string(n).size() + 1 + 538u * n);
        for (int s = 0; s < n; ++s) {
            for (int ch = info.CharacterCount; ch < store::kMatrixCharacters; ++ch) EXPECT_FALSE(k.Char(s, ch));
            for (int b = 0; b < 10; b += 2) EXPECT_LE(k.Box(s, b), k.Box(s, b + 1)) << "species " << s << " box " << b;
            if (c != store::kOther) {
                EXPECT_GT(k.Box(s, 1), 0.0f) << "species " << s;
            }
            for (int b = info.MeasurementCount; b < 10; ++b) EXPECT_EQ(k.Box(s, b), 0.0f);
        }
    }
}

TEST_F(SampleFolder, EveryGilledSpeciesHasSizesAndCharacters) {
    auto file = Lines(Path("gil.txt"));
    KeyArrays k = ReadDta(Path("gilData.dta"));
    const int stemAbsent = 153;  // "Absent" of the stem shapes
    ASSERT_GE(k.count, 140);
    for (int s = 0; s < k.count; ++s) {
        SCOPED_TRACE(RecordLine(file, store::kGilled, s, 2));
        EXPECT_GT(k.Box(s, 0), 0.0f);
        if (!k.Char(s, stemAbsent)) {
            EXPECT_GT(k.Box(s, 2), 0.0f);
            EXPECT_GT(k.Box(s, 4), 0.0f);
        }
        EXPECT_GT(k.Box(s, 6), 0.0f);  // spore length
        int ticked = 0;
        for (int c = 0; c < store::kMatrixCharacters; ++c) ticked += k.Char(s, c);
        EXPECT_GE(ticked, 8);
        EXPECT_NE(RecordLine(file, store::kGilled, s, 4).find(" RANGE "), std::string::npos);
        EXPECT_NE(RecordLine(file, store::kGilled, s, 1).find(" of Order "), std::string::npos);
    }
}

TEST_F(SampleFolder, TheDatasetMapsOntoTheGilledCaptions) {
    auto file = Lines(Path("gil.txt"));
    KeyArrays k = ReadDta(Path("gilData.dta"));
    int fly = -1;
    for (int s = 0; s < k.count; ++s)
        if (store::GetBareName(RecordLine(file, store::kGilled, s, 2).substr(15)) == "Amanita muscaria") fly = s;
    ASSERT_GE(fly, 0);
    // cap 10-20 cm; stem 15-20 cm long and 15-20 mm thick in the dataset, so 1.5-2 cm
    EXPECT_FLOAT_EQ(k.Box(fly, 0), 10.0f);
    EXPECT_FLOAT_EQ(k.Box(fly, 1), 20.0f);
    EXPECT_FLOAT_EQ(k.Box(fly, 2), 15.0f);
    EXPECT_FLOAT_EQ(k.Box(fly, 4), 1.5f);
    EXPECT_FLOAT_EQ(k.Box(fly, 5), 2.0f);
    struct Case {
        int character;
        bool ticked;
        const char* what;
    };
    const Case cases[] = {
        {13 + 4, true, "cap red"},    {13 + 3, true, "cap orange"},  {13 + 10, false, "cap brown"},
        {0, true, "convex"},          {6, true, "flat"},             {118, true, "gills free"},
        {98, true, "gills white"},    {203, true, "ring present"},   {202, false, "no ring"},
        {216, true, "volva scales"},  {316 + 1, true, "spores white"}, {363, true, "under conifers"},
        {364, true, "under hardwoods"}, {154, true, "stem white"},   {219, true, "odour mild"},
    };
    for (const auto& t : cases) EXPECT_EQ(k.Char(fly, t.character), t.ticked) << t.what;
}

TEST_F(SampleFolder, HelpSettingsAndGlossaryFiles) {
    auto help = Lines(Path("context_sensitive.txt"));
    ASSERT_EQ(help.size(), 2825u);
    for (const auto& l : help) {
        auto p = l.find(" \\ ");
        ASSERT_NE(p, std::string::npos) << l;
        EXPECT_GT(p, 0u);
        EXPECT_GT(l.size(), p + 3);
    }
    EXPECT_EQ(help[900].substr(0, 9), "Convex \\ ");
    EXPECT_EQ(help[2824].substr(0, 16), "FRUITING BODY \\ ");

    auto user = Lines(Path("user.txt"));
    ASSERT_EQ(user.size(), 28u);
    EXPECT_EQ(Lines(Path("userorig.txt")), user);
    EXPECT_EQ(user[0], " 14 ");  // opens the gilled mushrooms
    EXPECT_EQ(user[27], "Everything.qzc");
    for (int i : {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}) {
        const std::string& v = user[i];
        bool printForm = v.size() >= 2 && v.back() == ' ' && (v[0] == ' ' || v[0] == '-');
        EXPECT_TRUE(printForm) << "line " << i + 1 << ": '" << v << "'";
    }

    auto g1 = Lines(Path("glossary.txt")), g2 = Lines(Path("glossary2.txt"));
    EXPECT_EQ(g1.size() % 2, 0u);
    EXPECT_GE(g1.size() / 2, 150u);
    EXPECT_EQ(g2.size(), g1.size());
    // links find longer terms first
    size_t partial = 0, veil = 0;
    for (size_t i = 0; i < g2.size(); i += 2) {
        if (g2[i] == "Partial veil") partial = i;
        if (g2[i] == "Veil") veil = i;
    }
    EXPECT_LT(partial, veil);
}

TEST_F(SampleFolder, CommonListsNameExistingSpecies) {
    std::set<std::string> names;
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        auto file = Lines(Path(std::string(store::Category(c).Prefix) + ".txt"));
        for (int s = 0; s < result_.speciesCount[c]; ++s) {
            std::string bare = store::GetBareName(RecordLine(file, c, s, 2).substr(15));
            bare.erase(std::remove(bare.begin(), bare.end(), '.'), bare.end());
            names.insert(bare);
        }
    }
    auto everything = Lines(Path("Everything.qzc"));
    auto edible = Lines(Path("Edible.qzc"));
    EXPECT_EQ(everything.size(), names.size());
    EXPECT_GT(edible.size(), 20u);
    EXPECT_LT(edible.size(), everything.size());
    for (const auto& e : everything) EXPECT_TRUE(names.count(e)) << e;
    for (const auto& e : edible) EXPECT_TRUE(names.count(e)) << e;
}

TEST_F(SampleFolder, GeneraAndFamilyFilesAreCountedPairs) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c)
        for (const char* kind : {"_Genera.txt", "_Family.txt"}) {
            auto file = Lines(Path(std::string(store::Category(c).Prefix) + kind));
            ASSERT_FALSE(file.empty());
            EXPECT_EQ(file.size(), 1 + 2 * static_cast<size_t>(std::stoi(file[0]))) << kind;
            for (size_t i = 2; i < file.size(); i += 2) EXPECT_NE(file[i].find("In this key"), std::string::npos);
        }
}

TEST_F(SampleFolder, EverySpeciesHasAnIllustrationNamedByItsBareName) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        auto file = Lines(Path(std::string(store::Category(c).Prefix) + ".txt"));
        const std::string folder = c == store::kGilled ? "Images_G/" : "Images_N/";
        for (int s = 0; s < result_.speciesCount[c]; ++s) {
            std::string bare = store::GetBareName(RecordLine(file, c, s, 2).substr(15));
            bare.erase(std::remove(bare.begin(), bare.end(), '.'), bare.end());
            std::string path = Path(folder + platform::Cp1252ToUtf8(bare) + " # Fendrel illustration.jpg");
            ASSERT_TRUE(platform::FileExists(path)) << path;
            if (s % 25 == 0) {
                QImage img(QString::fromStdString(path));
                EXPECT_EQ(img.width(), 480);
            }
        }
    }
    QImage welcome(QString::fromStdString(Path("QZscreen_3_mushrooms.jpg")));
    EXPECT_EQ(welcome.size(), QSize(225, 249));
    EXPECT_FALSE(QImage(QString::fromStdString(Path("browse/back.jpg"))).isNull());
    EXPECT_TRUE(platform::FileExists(Path("GlosItem/Annulus # Fendrel illustration.jpg")));
}

TEST_F(SampleFolder, FilesOfTheOtherWindowsArePresent) {
    auto tree = Lines(Path("treeopen.txt"));
    ASSERT_EQ(tree.size(), 75u);
    EXPECT_EQ(tree[14 * 5 + 0], "Basidiomycota");  // the gilled branch
    EXPECT_EQ(tree[14 * 5 + 2], "Agaricales");
    for (const auto& l : tree) EXPECT_FALSE(l.empty());
    auto links = Lines(Path("links.txt"));
    ASSERT_EQ(links.size(), 8u);
    for (const auto& l : links) EXPECT_EQ(l.rfind("https://", 0), 0u) << l;
    auto vista = Lines(Path("vista.txt"));
    ASSERT_EQ(vista.size(), 3u);
    for (auto l : vista) {
        std::replace(l.begin(), l.end(), '\\', '/');
        EXPECT_TRUE(platform::FileExists(Path(l))) << l;
    }
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c)
        EXPECT_EQ(platform::FileExists(Path("Tables/tables_" + std::string(store::Category(c).Prefix) + ".htm")),
                  c != store::kOther);
    for (const char* f : {"Tables/tables_Hadrel.htm", "Tables/version.txt", "PictorialKey/version.txt",
                          "PictorialKey/PictorialKey/index.htm", "Beginner.rtf", "Beginner.jpg", "Topics.rtf",
                          "Topics.jpg", "Help/glossary.htm"})
        EXPECT_TRUE(platform::FileExists(Path(f))) << f;
}

// Every about-and-help page finds its picture and its text in the sample
// folder, the RTF ones read as formatted text.
TEST_F(SampleFolder, AboutPagesOpenWithoutAMessage) {
    for (int page = 0; page < views::kAboutPageCount; ++page) {
        platform::ScriptedPrompter prompter;
        views::About2 window(nullptr, page, Path(""), prompter, 15);
        for (const auto& m : prompter.messages) ADD_FAILURE() << "page " << page << ": " << m.text;
        for (const auto& e : views::AboutPageContent(page).entries) {
            EXPECT_FALSE(window.Image1[e.box]->pixmap().isNull()) << e.picture;
            const QString text = window.RichTextBox1[e.box]->toPlainText();
            EXPECT_GT(text.size(), 40) << e.text;
            EXPECT_FALSE(text.contains("\\")) << e.text << " shows RTF codes";
        }
    }
}

// The pictorial key's pages: one per category, each figure's picture present.
TEST_F(SampleFolder, PictorialKeyPagesShowEveryDrawing) {
    const std::string index = platform::ReadFileBytes(Path("PictorialKey/PictorialKey/index.htm")).value_or("");
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const std::string code(store::Category(c).Prefix);
        EXPECT_NE(index.find("href=\"" + code + ".htm\""), std::string::npos) << code;
        auto page = platform::ReadFileBytes(Path("PictorialKey/PictorialKey/" + code + ".htm"));
        ASSERT_TRUE(page) << code;
        int figures = 0;
        for (std::size_t p = page->find("src=\""); p != std::string::npos; p = page->find("src=\"", p + 1)) {
            std::string url = page->substr(p + 5, page->find('"', p + 5) - p - 5);
            std::string file;  // %XX back to bytes
            for (std::size_t i = 0; i < url.size(); ++i) {
                if (url[i] == '%' && i + 2 < url.size()) {
                    file += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else {
                    file += url[i];
                }
            }
            EXPECT_EQ(file.rfind("../../", 0), 0u);
            EXPECT_TRUE(fs::exists(Path("PictorialKey/PictorialKey/" + file))) << file;
            ++figures;
        }
        EXPECT_EQ(figures, result_.speciesCount[c]) << code;
    }
}

// In the program's own reader, each picture of the pictorial key stands
// in a table cell of its own with its own species' names under it, never
// beside another species' picture.
TEST_F(SampleFolder, PictorialKeyCaptionsShareACellWithTheirPictureInTheReader) {
    QWidget owner;
    platform::RecordingLauncher desktop;
    platform::ScriptedPrompter prompter;
    views::PageReader reader(&owner, desktop, prompter);
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const std::string code(store::Category(c).Prefix);
        SCOPED_TRACE(code);
        ASSERT_TRUE(reader.ShowPage(Path("PictorialKey/PictorialKey/" + code + ".htm")));
        QTextDocument* document = reader.Browser()->document();
        std::set<std::tuple<QTextTable*, int, int>> cells;
        for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                if (!it.fragment().charFormat().isImageFormat()) continue;
                const QString file = QUrl(it.fragment().charFormat().toImageFormat().name()).fileName();
                const QString name = file.left(file.indexOf(" # "));
                QTextCursor at(document);
                at.setPosition(it.fragment().position());
                QTextTable* table = at.currentTable();
                ASSERT_NE(table, nullptr) << name.toStdString();
                const QTextTableCell cell = table->cellAt(at);
                EXPECT_TRUE(cells.insert({table, cell.row(), cell.column()}).second) << "two pictures in one cell";
                QTextCursor text = cell.firstCursorPosition();
                text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                EXPECT_TRUE(text.selectedText().remove('.').contains(name)) << name.toStdString();
            }
        EXPECT_EQ(static_cast<int>(cells.size()), result_.speciesCount[c]);
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SampleFolder, QuizLabelsHoldThreeBlocksOfFifteenSections) {
    auto q = Lines(Path("quizlabels.txt"));
    size_t pos = 0;
    std::vector<std::vector<int>> counts(3);
    for (int block = 0; block < 3; ++block)
        for (int section = 0; section < 15; ++section) {
            ASSERT_LT(pos, q.size());
            int n = std::stoi(q[pos++]);
            counts[block].push_back(n);
            if (block == 1 && section == 14) {  // gilled, last of the block
                ASSERT_GE(q.size(), pos + 2);
                EXPECT_EQ(q[pos], "SHAPE");
                EXPECT_EQ(q[pos + 1], "Convex");
            }
            pos += static_cast<size_t>(block == 1 ? 2 * n : n);
        }
    EXPECT_EQ(pos, q.size());
    EXPECT_EQ(counts[0][14], 10);
    EXPECT_EQ(counts[0][13], 0);   // OTHER has no boxes
    EXPECT_EQ(counts[1][14], 498);
    EXPECT_EQ(counts[1][3], 498);  // veined
    EXPECT_EQ(counts[2][14], 13);  // the gilled form's pages
    for (int n : counts[2]) EXPECT_LE(n, 14);
}

// The quiz names every character as the entry form shows it: each pair of
// block 2 is the frame caption and the check-box caption of that character
// on its category's form, each label and page name the form's own.
TEST_F(SampleFolder, QuizLabelsAreTheFormsOwnCaptions) {
    static const char* const kOrder[] = {"bol", "pol", "too", "vei", "cup", "mor", "puf", "tru",
                                         "cor", "clu", "jel", "cru", "bir", "oth", "gil"};
    auto q = Lines(Path("quizlabels.txt"));
    size_t pos = 0;
    for (int block = 0; block < 3; ++block)
        for (const char* code : kOrder) {
            const auto& form = entryforms::defs::FormDefinition(*store::CategoryFromPrefix(code));
            ASSERT_LT(pos, q.size());
            const int n = std::stoi(q[pos++]);
            const size_t expected = block == 0 ? form.SizeBoxes.size()
                                    : block == 1 ? form.CharacterList.size()
                                                 : form.TabPages.size();
            ASSERT_EQ(static_cast<size_t>(n), expected) << code << " block " << block + 1;
            ASSERT_LE(pos + static_cast<size_t>(block == 1 ? 2 * n : n), q.size());
            for (int i = 0; i < n; ++i) {
                const auto k = static_cast<size_t>(i);
                if (block == 0) {
                    EXPECT_EQ(q[pos++], form.SizeBoxes[k].LabelAbove) << code << " box " << i;
                } else if (block == 2) {
                    EXPECT_EQ(q[pos++], form.TabPages[k].Caption) << code << " page " << i;
                } else {
                    const auto* frame = form.FrameOfCharacter(i);
                    ASSERT_NE(frame, nullptr) << code << " character " << i;
                    EXPECT_EQ(q[pos++], frame->Caption) << code << " character " << i;
                    EXPECT_EQ(q[pos++], form.CharacterList[k]) << code << " character " << i;
                }
            }
        }
    EXPECT_EQ(pos, q.size());
}

TEST(SampleDataBuild, RefusesAFolderThatAlreadyHoldsFiles) {
    testsupport::TempDir dir;
    dir.Write("gil.txt", "user's own data\r\n");
    BuildOptions o;
    o.sourceFolder = sampledata::DefaultSourceFolder();
    o.outputFolder = dir.path();
    o.pictures = false;
    auto r = BuildSampleData(o);
    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(r.messages.empty());
    EXPECT_NE(r.messages[0].find("--force"), std::string::npos);
    EXPECT_EQ(dir.Read("gil.txt"), "user's own data\r\n");
    EXPECT_FALSE(platform::FileExists(dir / "bol.txt"));

    o.force = true;
    EXPECT_TRUE(BuildSampleData(o).ok);
    EXPECT_NE(dir.Read("gil.txt"), "user's own data\r\n");
}

TEST(SampleDataBuild, ABrokenSourceIsReportedWithItsPlaceAndNothingIsWritten) {
    testsupport::TempDir dir;
    const std::string sources = dir / "sources";
    ASSERT_NO_FATAL_FAILURE(CopySourcesAppending(sources, "vei.txt", "TICKS  CAPCOLOR:Tartan\n"));
    BuildOptions o;
    o.sourceFolder = sources;
    o.outputFolder = dir / "out";
    auto r = BuildSampleData(o);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].find("species/vei.txt:"), std::string::npos) << r.messages[0];
    EXPECT_NE(r.messages[0].find("CAPCOLOR:Tartan"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "out"));
}

TEST(SampleDataBuild, KeyArrayLayoutIsBoxMajorThenCharacterMajor) {
    std::vector<sampledata::SpeciesSource> sp(3);
    sp[0].boxes[0] = 3.0f;
    sp[1].boxes[1] = 8.5f;
    sp[2].characters = {0, 497};
    sp[1].characters = {1};
    std::string b = sampledata::KeyArrayBytes(sp);
    ASSERT_EQ(b.size(), 1616u);
    EXPECT_EQ(b.substr(0, 2), std::string("3\0", 2));
    float f;
    std::memcpy(&f, b.data() + 2, 4);
    EXPECT_EQ(f, 3.0f);  // box 0, species 0
    std::memcpy(&f, b.data() + 2 + 4 * (1 * 3 + 1), 4);
    EXPECT_EQ(f, 8.5f);  // box 1, species 1
    const size_t chars = 2 + 120;
    EXPECT_EQ(b[chars + 2], 1);            // character 0, species 2
    EXPECT_EQ(b[chars + 3 + 1], 1);        // character 1, species 1
    EXPECT_EQ(b[chars + 497 * 3 + 2], 1);  // character 497, species 2
    EXPECT_EQ(b[chars + 0], 0);
}

}  // namespace

namespace {

// Each kind of mistake in a species source is named with its file and line.
TEST(SampleDataSources, MistakesAreReportedWithTheirPlace) {
    struct Case {
        const char* appended;
        const char* expected;
    };
    const Case cases[] = {
        {"COLOUR  red\n", "unknown keyword COLOUR"},
        {"NOTES  again\n", "NOTES given twice"},
        {"SIZES  3-x | 2-4\n", "bad size 3-x"},
        {"DATASET  a;b;c\n", "DATASET row has 3 cells"},
        {"TICKS  ODOR:Roses\n", "ODOR:Roses: names no box"},
        {"@@\nFAMILY  Testaceae\n", "no LATIN NAME(S)"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.appended);
        testsupport::TempDir dir;
        const std::string sources = dir / "sources";
        ASSERT_NO_FATAL_FAILURE(CopySourcesAppending(sources, "too.txt", t.appended));
        sampledata::Sources src;
        EXPECT_FALSE(src.Load(sources));
        ASSERT_EQ(src.errors().size(), 1u);
        EXPECT_NE(src.errors()[0].find("species/too.txt:"), std::string::npos) << src.errors()[0];
        EXPECT_NE(src.errors()[0].find(t.expected), std::string::npos) << src.errors()[0];
    }
}

// A tick names exactly one box of its own form, by page, frame and caption
// as the form shows them; anything else is refused with the reason.
TEST(SampleDataSources, TicksNameOneBoxOfTheirForm) {
    sampledata::Sources src;
    ASSERT_TRUE(src.Load(sampledata::DefaultSourceFolder()));
    struct Case {
        store::CategoryIndex category;
        const char* tick;
        int box;              // -1: refused
        const char* reason;   // part of the refusal
    };
    const Case cases[] = {
        {store::kBoletes, "CAP:Red Brown", 14, ""},
        {store::kBoletes, "cap/color:red brown", 14, ""},
        {store::kBoletes, "CAP:Light Brown / Buff", 11, ""},                   // the caption has two blanks
        {store::kBoletes, "SPORE DEPOSIT:Cinnamon / Orange Brown", 248, ""},  // and one at its end
        {store::kBoletes, "STEM/BASAL MYCELIUM:Yellow", 143, ""},
        {store::kBoletes, "STEM/Basal:Yellow", 143, ""},  // a frame by the start of its caption
        {store::kBoletes, "COLOR CHANGES/PORES:Blue", 179, ""},
        {store::kVeined, "CAPCOLOR:Yellow", 15, ""},  // the frame keys of the gilled sources
        {store::kVeined, "CAP:Yellow", 15, ""},
        {store::kGilled, "VEIL:Ring Present", 203, ""},
        {store::kBoletes, "STEM:White", -1, "several frames (COLOR, BASAL MYCELIUM)"},
        {store::kBoletes, "CHEMICAL:Negative", -1, "several frames"},
        {store::kBoletes, "CAP:Tartan", -1, "names no box"},
        {store::kBoletes, "GILLS:White", -1, "has no page GILLS"},
        {store::kBoletes, "STEM/RING:White", -1, "has no frame RING"},
        {store::kBoletes, "Red Brown", -1, "write PAGE:Caption"},
        {store::kOther, "CAP:Red", -1, "no check boxes"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.tick);
        std::string error;
        EXPECT_EQ(src.FindTick(t.category, t.tick, &error), t.box);
        if (t.box < 0) {
            EXPECT_NE(error.find(t.reason), std::string::npos) << error;
        }
    }
}

// A box whose caption is still a placeholder cannot be ticked: the species
// would carry characters nobody can read.
TEST(SampleDataSources, TicksOnPlaceholderCaptionsAreRefused) {
    sampledata::Sources src;
    ASSERT_TRUE(src.Load(sampledata::DefaultSourceFolder()));
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const auto& form = entryforms::defs::FormDefinition(c);
        for (const auto& frame : form.Frames) {
            const auto boxes = frame.CharacterList();
            const auto& page = form.TabPages[static_cast<size_t>(frame.Tab)];
            if (boxes.empty() || form.CharacterList[static_cast<size_t>(boxes[0])] !=
                                     entryforms::defs::detail::TemporaryCaption(frame.Caption, page.Caption, 1))
                continue;
            const std::string tick = page.Caption + "/" + frame.Caption + ":" + form.CharacterList[static_cast<size_t>(boxes[0])];
            std::string error;
            EXPECT_EQ(src.FindTick(c, tick, &error), -1) << tick;
            EXPECT_NE(error.find("placeholder"), std::string::npos) << error;
            return;
        }
    }
    GTEST_SKIP() << "every form's captions are written";
}

}  // namespace

namespace {

// A size the dataset gives as one value is its mean: the sample data holds a
// range around it (three quarters to five quarters), never min = max, so a
// user who types a size near the mean keeps the species at 100 %.
TEST(SampleDataSources, OneValueSizesOfTheDatasetBecomeRangesAroundTheMean) {
    sampledata::Sources sources;
    ASSERT_TRUE(sources.Load(sampledata::DefaultSourceFolder()));
    struct Column {
        int cell, box;
        float toCm;
    } const columns[] = {{3, 0, 1.0f}, {11, 2, 1.0f}, {12, 4, 0.1f}};  // cap, stem length, stem width (mm)
    int checked = 0;
    for (int c = 0; c < store::kCategoryCount; ++c) {
        const auto category = static_cast<store::CategoryIndex>(c);
        const auto lines = Lines(sampledata::DefaultSourceFolder() + "/species/" + std::string(store::Category(category).Prefix) + ".txt");
        int species = -1;
        for (const auto& line : lines) {
            if (line.rfind("@@", 0) == 0) ++species;
            if (line.rfind("DATASET  ", 0) != 0) continue;
            ASSERT_GE(species, 0);
            const auto& boxes = sources.Species(category).at(static_cast<std::size_t>(species)).boxes;
            std::vector<std::string> cells;
            std::stringstream row(line.substr(9));
            for (std::string cell; std::getline(row, cell, ';');) cells.push_back(cell);
            for (const Column& col : columns) {
                const std::string& cell = cells.at(static_cast<std::size_t>(col.cell));
                if (cell.size() < 3 || cell.find(',') != std::string::npos) continue;  // empty or a range
                const float mean = std::stof(cell.substr(1)) * col.toCm;
                if (mean <= 0.0f) continue;  // no stem
                SCOPED_TRACE(cells[1] + " box " + std::to_string(col.box));
                EXPECT_LT(boxes[static_cast<std::size_t>(col.box)], boxes[static_cast<std::size_t>(col.box + 1)]);
                EXPECT_FLOAT_EQ(boxes[static_cast<std::size_t>(col.box)], 0.75f * mean);
                EXPECT_FLOAT_EQ(boxes[static_cast<std::size_t>(col.box + 1)], 1.25f * mean);
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 8);  // the eight gilled stem widths at least
}

}  // namespace

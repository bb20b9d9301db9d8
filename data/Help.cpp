#include <map>

#include "data/SampleData.h"
#include "data/SourceText.h"
#include "platform/Text.h"

namespace sampledata {
namespace {

// "key<TAB>value" lines of a texts/ file.
std::map<std::string, std::string> Table(const Sources& src, const std::string& file) {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : TabbedTexts(src, file)) out[platform::UpperCase(key)] = value;
    return out;
}

}  // namespace

std::vector<std::string> ContextHelpLines(const Sources& src) {
    std::vector<std::string> lines;
    const auto frames = Table(src, "help_frames.txt");
    const auto special = Table(src, "help_characters.txt");
    const auto generic = Table(src, "help_categories.txt");
    const auto& caps = src.Captions();
    // Characters in category order; the gilled form shares the veined lines.
    for (store::CategoryIndex c = 0; c < store::kGilled - 1; ++c) {
        const auto& info = store::Category(c);
        for (int i = 0; i < info.CharacterCount; ++i) {
            if (c == store::kVeined) {
                const Caption& cap = caps[i];
                std::string title = cap.gilled == cap.veined ? cap.gilled : cap.gilled + " / " + cap.veined;
                auto sp = special.find(platform::UpperCase(cap.key + ":" + cap.gilled));
                std::string text;
                if (sp != special.end()) {
                    text = sp->second;
                } else {
                    auto f = frames.find(cap.key);
                    text = f == frames.end() ? "Tick this when the specimen shows it." : f->second;
                }
                std::string lower = platform::LowerCase(cap.gilled);
                text = platform::ReplaceAll(text, "{c}", lower);
                lines.push_back(title + " \\ " + text);
            } else {
                auto g = generic.find(platform::UpperCase(std::string(info.Prefix)));
                std::string text = g == generic.end() ? "A character of this category." : g->second;
                lines.push_back(std::string(info.Title) + " character " + std::to_string(i + 1) + " \\ " +
                                platform::ReplaceAll(text, "{n}", std::to_string(i + 1)));
            }
        }
    }
    // Label topics 0..39.
    std::vector<std::string> topics;
    for (const auto& [topic, text] : TabbedTexts(src, "help_topics.txt")) topics.push_back(topic + " \\ " + text);
    topics.resize(40, "Description \\ A field of the species description.");
    lines.insert(lines.end(), topics.begin(), topics.end());
    return lines;
}

}  // namespace sampledata

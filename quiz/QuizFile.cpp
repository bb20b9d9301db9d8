#include "quiz/QuizFile.h"

#include "platform/Files.h"

namespace quiz {

std::vector<std::string_view> RawLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t nl = bytes.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? bytes.size() : nl + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string LineText(std::string_view raw) {
    if (!raw.empty() && raw.back() == '\n') raw.remove_suffix(1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    return std::string(raw);
}

bool RewriteQuizFile(const std::string& path, const std::function<std::string(std::string_view)>& change,
                     std::string* error) {
    std::string bytes;
    if (platform::FileExists(path)) {
        auto read = platform::ReadFileBytes(path);
        if (!read) {
            if (error) *error = "Cannot read " + path;
            return false;
        }
        bytes = std::move(*read);
    }
    return platform::WriteFileAtomic(path, change(bytes), error);
}

}  // namespace quiz

#pragma once
// Lines of the quiz's own files kept as the bytes they were read as, so that
// a rewrite copies every line it does not change byte for byte, line end
// included.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// Each line of `bytes` with its line end ("\r\n" or "\n"; the last line may
// have none). An empty tail is no line.
std::vector<std::string_view> RawLines(std::string_view bytes);

// A raw line without its line end.
std::string LineText(std::string_view raw);

// Rewrites the file at `path` through a temporary copy with what `change`
// makes of its present bytes (empty when there is no file). A file that is
// there but cannot be read is left as it is (false, with a reason).
bool RewriteQuizFile(const std::string& path, const std::function<std::string(std::string_view)>& change,
                     std::string* error);

}  // namespace quiz

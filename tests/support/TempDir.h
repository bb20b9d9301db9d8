#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <string>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

    // Writes bytes to a file inside the folder, creating sub-folders.
    void Write(const std::string& relative, const std::string& bytes) const;
    // Writes lines, each followed by CR LF.
    void WriteLines(const std::string& relative, const std::vector<std::string>& lines) const;
    std::string Read(const std::string& relative) const;

private:
    std::string path_;
};

}  // namespace testsupport

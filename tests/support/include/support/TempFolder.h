#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A fresh folder that goes away with all that is in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    /// Replaces a file in one step, so that no reader sees half of it, and returns its path.
    std::filesystem::path write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

std::string readFile(const std::filesystem::path& file);

}  // namespace support

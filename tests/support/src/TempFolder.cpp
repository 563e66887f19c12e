/*
 * Gives each test a private folder and replaces files whole.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "zok-test-XXXXXX";
    // mkdtemp fills in the X's in place, so the name is final only after the call.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make " + name);
    }
    _path = name;
}

TempFolder::~TempFolder() {
    // An error is swallowed because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, std::string_view content) const {
    const auto draft = _path / "draft";
    auto file = _path / name;
    // The temporary stream is closed at the end of this statement, so the content is complete
    // before the rename. The draft shares the folder's file system, which the rename needs.
    std::ofstream(draft) << content;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::rename(draft, file);
    return file;
}

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream input(file);
    if (!input) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream content;
    content << input.rdbuf();
    return content.str();
}

}  // namespace support

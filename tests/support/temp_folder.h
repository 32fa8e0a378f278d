#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace stackwagon {

/// A new, empty folder, which is removed with all that is in it.
class TempFolder {
public:
    TempFolder() = default;
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path = Make();

private:
    static std::string Make() {
        std::string pattern = std::filesystem::temp_directory_path() / "stackwagon-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        return pattern;
    }
};

}  // namespace stackwagon

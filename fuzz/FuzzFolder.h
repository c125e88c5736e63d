#pragma once
// A data folder for fuzzers that read their input from a file, as the game does: made
// once per process, emptied before every input, removed at exit. It is in memory where
// the system has a folder for that: every write flushes its file, which on a disk would
// take most of the run.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class FuzzFolder {
  public:
    FuzzFolder() {
        std::error_code error;
        const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm", error)
                                                 ? "/dev/shm"
                                                 : std::filesystem::temp_directory_path();
        std::string pattern = (parent / "tripeaks-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    /// Empties the folder and puts `size` bytes at `data` into the file `name` in it; its
    /// full path.
    std::string put(const std::string& name, const std::uint8_t* data, std::size_t size) {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            std::filesystem::remove_all(entry.path());
        const std::string file = path + "/" + name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }

    /// Whether some file in the folder holds exactly `bytes`.
    bool holds(const std::string& bytes) const {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string found((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
            if (found == bytes) return true;
        }
        return false;
    }

    std::string path;
};

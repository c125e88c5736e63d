#pragma once
// Storage in a folder of the local file system: the desktop stand-in for a
// phone's application data folder. Paths outside the folder, or with ".."
// in them, are refused, so no value read from a file can point a write elsewhere.

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace engine {

class LocalStorage : public Storage {
  public:
    /// The kinds of change a write makes to the disk.
    enum class Step { create, write, flush, rename, remove };
    /// Asked before each change with the path it changes: the temporary file that is
    /// created, written or flushed, the file that a rename replaces, the file removed.
    using StepGate = std::function<bool(Step, const std::string& path)>;

    /// Uses `folder` (created when missing); a trailing slash is dropped. `log`, when
    /// given, hears of a folder that had gone and was made again; it must outlive this.
    explicit LocalStorage(std::string folder, Log* log = nullptr);

    /// $XDG_DATA_HOME/tripeaks when that variable holds an absolute path, else
    /// ~/.local/share/tripeaks (./tripeaks-data when HOME is unset too).
    static std::string defaultFolder();

    std::string dataFolder() const override { return folder_; }
    PathInfo info(const std::string& path) const override;
    FileRead read(const std::string& path, std::uintmax_t maxBytes) const override;
    /// Each file's content goes to a temporary file of its own, "<path>.tmp-XXXXXX",
    /// created exclusively (never through an entry someone put at that name), written
    /// and flushed; only then are the temporaries renamed over their files, in order,
    /// the folder flushed after each. On a failure the temporaries not renamed are removed.
    /// A folder removed since (while the game ran) is made again first.
    WriteResult writeGroup(const std::vector<FileWrite>& files) override;
    std::string recoverGroup(const std::vector<std::string>& paths) override;
    bool remove(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;

    /// For tests of interrupted writes: from the first step that `gate` refuses, that
    /// step and every later one are dropped with no clean-up, as if the process had
    /// died right there.
    void setStepGate(StepGate gate) { gate_ = std::move(gate); }

  private:
    /// True when the folder was missing and has been made.
    bool makeFolder();
    bool inside(const std::string& path) const;
    /// Whether `step` may change the disk now; once one is refused, none is.
    bool allowed(Step step, const std::string& path);
    /// Writes and flushes `file`'s content to a new temporary, whose name is added to
    /// `temporaries` as soon as it exists; false with errno set on failure.
    bool writeTemporary(const FileWrite& file, std::vector<std::string>& temporaries);
    /// The temporary files a group write left for `path`, by name.
    std::vector<std::string> temporariesOf(const std::string& path) const;
    bool replace(const std::string& temporary, const std::string& path);
    void removeFile(const std::string& path);

    std::string folder_;
    Log* log_;
    std::minstd_rand random_;
    StepGate gate_;
    bool stopped_ = false;
};

}  // namespace engine

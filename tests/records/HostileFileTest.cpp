// Every reader of a file, handed what a damaged disk, a crash or a curious player can put
// at its path. Whatever it finds, each reader answers within a second and without taking
// much memory, writes a log line, carries on with its fallback, and loses nothing: what
// was at the path is still in the folder afterwards, and still there after the next write.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/LeaderboardFile.h"
#include "platform/LocalDevice.h"
#include "platform/LocalPreferences.h"
#include "platform/LocalStorage.h"
#include "platform/LocalStoreUpdate.h"
#include "platform/ResultQueue.h"
#include "platform/SettingsFile.h"
#include "records/PressLog.h"
#include "records/RecordJson.h"
#include "records/Rijndael.h"
#include "records/saveDataScript.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::chrono::system_clock::time_point fixedNow() {
    return std::chrono::system_clock::from_time_t(1798022700);
}

constexpr double kSecondsAllowed = 1.0;
constexpr long long kExtraBytesAllowed = 64LL << 20;
constexpr off_t kSparseBytes = 2LL << 30;

// The process's resident memory, in bytes, from the line `field` of /proc/self/status.
long long residentBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) return std::stoll(line.substr(field.size())) * 1024;
    }
    return 0;
}

// How much the peak of resident memory rose over what was resident when it was made.
class PeakMemory {
  public:
    // Writing 5 to clear_refs starts the peak (VmHWM) again from what is resident now.
    PeakMemory() : start_(residentBytes("VmRSS:")) { std::ofstream("/proc/self/clear_refs") << 5; }
    long long extra() const { return residentBytes("VmHWM:") - start_; }

  private:
    long long start_;
};

// One reader's world: the data folder (which also holds the settings file and the update
// manifest) and the readers that keep what they read for a later write.
struct World {
    TempFolder folder;
    engine::Log log;
    engine::LocalStorage storage{folder.path};
    std::unique_ptr<engine::LocalPreferences> preferences;
    std::unique_ptr<engine::LeaderboardFile> board;
    std::unique_ptr<PressLog> presses;
    std::unique_ptr<engine::ResultQueue> results;

    std::string path(const std::string& name) const { return folder.path + "/" + name; }
};

std::string encrypted(const std::string& text) {
    engine::Log log;
    const Rijndael::Bytes bytes =
        Rijndael(log, engine::Settings{}).Encrypt(text, saveDataScript::defaultKeyText);
    return std::string(bytes.begin(), bytes.end());
}

// A game record with 8 Flowers wins; `wrongBestMin` spoils another of its members.
std::string gameRecord(bool wrongBestMin) {
    GameValues record = GameValues::firstRun();
    record.FlowerTotalWin = 8;
    std::string text = RecordJson::write(record);
    if (wrongBestMin) {
        const std::string member = "\"BestMin\":60";
        text.replace(text.find(member), member.size(), "\"BestMin\":\"fast\"");
    }
    return text;
}

struct Reader {
    const char* name;
    const char* file;        // its name in the folder
    const char* logged;      // what its log lines say
    std::string good;        // a text it takes whole; what it reads from it is the mark
    std::string wrongTypes;  // the mark beside a member of the wrong type
    bool takesTheRest;       // whether the mark survives a wrong member beside it
    std::function<std::string(const std::string& text)> bytes;  // the file's bytes for a text
    std::function<bool(World&)> read;                           // true when the mark came
    std::function<void(World&)> writeNext;  // the game's next write of the file, if any
};

std::string plain(const std::string& text) {
    return text;
}

std::vector<Reader> readers() {
    return {
        {"SettingsFile", "settings.json", "settings.json", R"({"interval":3})",
         R"({"interval":3,"list":[1]})", true, plain,
         [](World& w) {
             engine::Settings settings;
             engine::SettingsFile::load(w.path("settings.json"), settings, w.log);
             return settings.integer("interval", 0) == 3;
         },
         nullptr},
        {"Preferences", "preferences.json", "preferences.json", R"({"mark":3})",
         R"({"mark":3,"list":[1]})", true, plain,
         [](World& w) {
             w.preferences = std::make_unique<engine::LocalPreferences>(w.storage, w.log, fixedNow);
             return w.preferences->getInt("mark") == 3;
         },
         [](World& w) { w.preferences->setInt("later", 1); }},
        {"GameRecord", "save.json", "save.json", gameRecord(false), gameRecord(true), true, plain,
         [](World& w) {
             auto record = saveDataScript(w.storage, w.log, engine::Settings{}, fixedNow)
                               .LoadData(w.path("save.json"));
             return record && record->FlowerTotalWin == 8;
         },
         [](World& w) {
             saveDataScript(w.storage, w.log, engine::Settings{}, fixedNow)
                 .SaveData(GameValues::firstRun(), w.path("save.json"));
         }},
        {"SecondRecord", "save1.json", "save1.json", R"({"TotalWin":9,"TripeakChips":0})",
         R"({"TotalWin":9,"TripeakChips":"many"})", true, encrypted,
         [](World& w) {
             auto record = saveDataScript(w.storage, w.log, engine::Settings{}, fixedNow)
                               .LoadDataWithEnc(w.path("save1.json"));
             return record && record->TotalWin == 9;
         },
         [](World& w) {
             saveDataScript(w.storage, w.log, engine::Settings{}, fixedNow)
                 .SaveDataWithEnc(GameValuesImp{}, w.path("save1.json"));
         }},
        {"Leaderboard", "leaderboard.json", "leaderboard.json",
         R"({"leaderboards":{"total-wins":7}})",
         R"({"leaderboards":{"total-wins":7,"weekly":"seven"}})", true, plain,
         [](World& w) {
             w.board = std::make_unique<engine::LeaderboardFile>(w.storage, w.log, fixedNow);
             return w.board->best("total-wins") == 7;
         },
         [](World& w) { w.board->post("total-wins", 8); }},
        // A press log with one press it cannot read is no log of the deal at all.
        {"PressLog", "presses.json", "presses.json",
         R"({"order":[],"elapsedMs":900,"presses":[[50,100]]})",
         R"({"order":[],"elapsedMs":900,"presses":[[50,"soon"]]})", false, plain,
         [](World& w) {
             w.presses = std::make_unique<PressLog>(w.storage, w.log, fixedNow);
             w.presses->resume({}, 1, 0);
             return w.presses->whole();
         },
         [](World& w) {
             w.presses->begin(0);
             w.presses->save({}, 1);
         }},
        {"ResultQueue", "results.json", "results.json",
         R"({"results":[{"key":"mark-key-000000001","body":"{}"}]})",
         R"({"results":[{"key":"mark-key-000000001","body":"{}"},{"key":7}]})", true, plain,
         [](World& w) {
             w.results = std::make_unique<engine::ResultQueue>(w.storage, w.log, fixedNow);
             return !w.results->empty() && w.results->entries()[0].key == "mark-key-000000001";
         },
         [](World& w) {
             w.results->add({"later-key-00000001", "{}"});
         }},
        // A manifest is the store's word: one member it cannot trust spoils all of it.
        {"UpdateManifest", "manifest.json", "update manifest", R"({"version":"9.0.0"})",
         R"({"version":"9.0.0","immediate":"yes"})", false, plain,
         [](World& w) {
             struct NoDelivery : engine::ServiceDelivery {
                 void after(double, std::function<void()>) override {}
             } delivery;
             engine::LocalDevice device(100, 100, true);
             engine::LocalStoreUpdate store(w.log, device, delivery,
                                            {w.path("manifest.json"), "1.0.0", ""});
             const auto info = store.readInfo();
             return info && info->availableVersion == "9.0.0";
         },
         nullptr},
    };
}

enum class Hostile {
    intact,
    namedPipe,
    linkToADevice,
    folder,
    sparseFile,
    trailingZeros,
    trailingGarbage,
    wrongTypes,
};

const char* nameOf(Hostile hostile) {
    constexpr const char* names[] = {"Intact",          "NamedPipe",  "LinkToADevice",
                                     "Folder",          "SparseFile", "TrailingZeros",
                                     "TrailingGarbage", "WrongTypes"};
    return names[static_cast<int>(hostile)];
}

void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void put(Hostile hostile, const Reader& reader, const std::string& path) {
    switch (hostile) {
        case Hostile::intact:
            return putFile(path, reader.bytes(reader.good));
        case Hostile::namedPipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            return;
        case Hostile::linkToADevice:
            return fs::create_symlink("/dev/zero", path);
        case Hostile::folder:
            fs::create_directory(path);
            return putFile(path + "/inside", "x");
        case Hostile::sparseFile: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::ftruncate(fd, kSparseBytes), 0);
            ::close(fd);
            return;
        }
        case Hostile::trailingZeros:
            // What a crash leaves: the file's length reached the disk, its last blocks did not.
            return putFile(path, reader.bytes(reader.good + std::string(4096, '\0')));
        case Hostile::trailingGarbage:
            return putFile(path, reader.bytes(reader.good + "\n}garbage"));
        case Hostile::wrongTypes:
            return putFile(path, reader.bytes(reader.wrongTypes));
    }
}

// What stood at a path, to be found again in the folder: its entry by inode (renamed or
// not, a link as a link) and, for a file, its bytes or, for a sparse one, its size.
struct Original {
    ino_t inode = 0;
    bool regular = false;
    std::uintmax_t size = 0;
    std::string bytes;
};

Original noteOriginal(const std::string& path) {
    struct stat entry {};
    EXPECT_EQ(::lstat(path.c_str(), &entry), 0);
    Original original{entry.st_ino, S_ISREG(entry.st_mode), 0, {}};
    if (original.regular) {
        original.size = fs::file_size(path);
        if (original.size < (1u << 20)) original.bytes = readFile(path);
    }
    return original;
}

bool sameContent(const fs::path& path, const Original& original) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error))) return false;
    if (fs::file_size(path) != original.size) return false;
    return original.size >= (1u << 20) || readFile(path) == original.bytes;
}

// Whether the entry itself is still in the folder, unchanged.
bool entryKept(const std::string& folder, const Original& original) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat found {};
        if (::lstat(entry.path().c_str(), &found) != 0 || found.st_ino != original.inode) continue;
        return !original.regular || sameContent(entry.path(), original);
    }
    return false;
}

// Whether some file of the folder holds the original's content.
bool contentKept(const std::string& folder, const Original& original) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (sameContent(entry.path(), original)) return true;
    return false;
}

void PrintTo(const Reader& reader, std::ostream* os) {
    *os << reader.name;
}

void PrintTo(Hostile hostile, std::ostream* os) {
    *os << nameOf(hostile);
}

class HostileFile : public ::testing::TestWithParam<std::tuple<Reader, Hostile>> {};

TEST_P(HostileFile, IsReadQuicklyLoggedAndKept) {
    const auto& [reader, hostile] = GetParam();
    World world;
    const std::string path = world.path(reader.file);
    put(hostile, reader, path);
    const Original original = noteOriginal(path);

    const PeakMemory memory;
    const auto start = std::chrono::steady_clock::now();
    const bool markCame = reader.read(world);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const long long extraBytes = memory.extra();

    EXPECT_LT(took.count(), kSecondsAllowed);
    EXPECT_LT(extraBytes, kExtraBytesAllowed);
    RecordProperty("seconds", std::to_string(took.count()));
    RecordProperty("extraKiB", std::to_string(extraBytes / 1024));
    const bool intact = hostile == Hostile::intact;
    EXPECT_EQ(markCame, intact || (hostile == Hostile::wrongTypes && reader.takesTheRest));
    const auto lines = world.log.take();
    if (intact) {
        EXPECT_THAT(lines, ::testing::IsEmpty());
    } else {
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines.back().text, ::testing::HasSubstr(reader.logged));
    }
    EXPECT_TRUE(entryKept(world.folder.path, original));
    if (reader.writeNext && original.regular && !intact) {
        reader.writeNext(world);
        EXPECT_TRUE(contentKept(world.folder.path, original)) << "after the next write";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryReader, HostileFile,
    ::testing::Combine(::testing::ValuesIn(readers()),
                       ::testing::Values(Hostile::intact, Hostile::namedPipe,
                                         Hostile::linkToADevice, Hostile::folder,
                                         Hostile::sparseFile, Hostile::trailingZeros,
                                         Hostile::trailingGarbage, Hostile::wrongTypes)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
    });

}  // namespace

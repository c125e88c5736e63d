/*
 * Files and preferences live in maps, and an engine built over them runs without touching the
 * disk. Tests derive from EngineTest, fill or read the public maps directly, and act on the engine
 * member. Time passes only when a test calls advance or frames, and both step the engine by the
 * same fixed frame, so results do not depend on the machine's speed.
 */
#pragma once
// A whole engine with in-memory services, stepped in frames of 1/60 s.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/LocalDevice.h"
#include "platform/RecordingAudioOutput.h"

namespace enginetest {

class MemoryStorage : public engine::Storage {
  public:
    std::string dataFolder() const override { return "/memory"; }
    engine::PathInfo info(const std::string& path) const override {
        auto it = files.find(path);
        if (it == files.end()) return {};
        return {engine::PathInfo::Kind::file, it->second.size()};
    }
    // A file of exactly maxBytes is still read; one byte more gives tooLarge with no bytes. A
    // missing path gives a default FileRead.
    engine::FileRead read(const std::string& path, std::uintmax_t maxBytes) const override {
        auto it = files.find(path);
        if (it == files.end()) return {};
        if (it->second.size() > maxBytes) return {engine::FileRead::Status::tooLarge, {}, "large"};
        return {engine::FileRead::Status::ok, it->second, {}};
    }
    // When a path comes twice in a group, the later bytes win.
    engine::WriteResult writeGroup(const std::vector<engine::FileWrite>& group) override {
        for (const auto& file : group) files[file.path] = file.bytes;
        return {};
    }
    std::string recoverGroup(const std::vector<std::string>&) override { return {}; }
    bool remove(const std::string& path) override { return files.erase(path) != 0; }
    // An existing file at the target is overwritten. Inserting into a map leaves its iterators
    // valid, so the source entry can still be erased afterwards.
    bool rename(const std::string& from, const std::string& to) override {
        auto it = files.find(from);
        if (it == files.end()) return false;
        files[to] = it->second;
        files.erase(it);
        return true;
    }
    std::map<std::string, std::string> files;
};

class MemoryPreferences : public engine::Preferences {
  public:
    // The two maps are independent, so one key can hold an int and a string at once; deleteKey
    // therefore clears both.
    bool hasKey(const std::string& key) const override {
        return ints.count(key) != 0 || strings.count(key) != 0;
    }
    void setInt(const std::string& key, int value) override { ints[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        strings[key] = value;
    }
    std::optional<int> getInt(const std::string& key) const override {
        auto it = ints.find(key);
        if (it == ints.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> getString(const std::string& key) const override {
        auto it = strings.find(key);
        if (it == strings.end()) return std::nullopt;
        return it->second;
    }
    void deleteKey(const std::string& key) override {
        ints.erase(key);
        strings.erase(key);
    }
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

class EngineTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    /// Runs whole frames of 1/60 s covering `seconds`.
    void advance(double seconds) {
        // Rounding guards against a quotient just under a whole number: 0.1 s gives 6 frames,
        // where truncation could give 5. Less than half a frame runs none.
        const auto frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) engine.frame(kFrame);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.frame(kFrame);
    }

    engine::RecordingAudioOutput audio;
    MemoryStorage storage;
    MemoryPreferences preferences;
    engine::Settings settings;
    engine::LocalDevice device{1920, 1080, true};
    // Declared last so that the services it is given are built before it and destroyed after it.
    engine::Engine engine{audio, storage, preferences, settings, device};
};

}  // namespace enginetest

#pragma once
// The key-value preference store (what a phone's player-preferences API offers).

#include <optional>
#include <string>

namespace engine {

class Preferences {
  public:
    virtual ~Preferences() = default;
    /// True when `key` holds a value of either kind.
    virtual bool hasKey(const std::string& key) const = 0;
    /// Stores `value` under `key`, replacing whatever it held; kept across runs.
    virtual void setInt(const std::string& key, int value) = 0;
    /// Stores `value` under `key`, replacing whatever it held; kept across runs.
    virtual void setString(const std::string& key, const std::string& value) = 0;
    /// The value when `key` holds an integer, else nothing.
    virtual std::optional<int> getInt(const std::string& key) const = 0;
    /// The value when `key` holds a text, else nothing.
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    /// Removes `key`; a key that is not there changes nothing.
    virtual void deleteKey(const std::string& key) = 0;
};

}  // namespace engine

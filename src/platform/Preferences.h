#pragma once
// The key-value preference store (what a phone's player-preferences API offers).

#include <optional>
#include <string>

namespace engine {

class Preferences {
public:
    virtual ~Preferences() = default;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual std::optional<int> getInt(const std::string& key) const = 0;
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
};

}  // namespace engine

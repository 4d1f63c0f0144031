// The settings store the sound settings live in: a root, keys below it and text values.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Return codes: 0 success, non-zero failure.
constexpr int registryOk = 0;
constexpr int registryErrBadRoot = 1; // a root selector other than 0
constexpr int registryErrAccess = 2;  // the store cannot be read or written
constexpr int registryErrBadName = 3; // an empty key path part or value name, or one with '/'

// What readValue answers for a value that cannot be read.
inline constexpr char registryValueAbsent[] = "ERROR";

class SettingsRegistry {
  public:
    virtual ~SettingsRegistry() = default;
    // Opens the store; 0 is the only root selector.
    virtual int openRoot(int rootSelector) = 0;
    // Makes sure the key, its path parts separated by '\', can hold values.
    virtual int createKey(const std::string& keyPath) = 0;
    // Stores the text and writes it through.
    virtual int writeValue(const std::string& keyPath, const std::string& valueName,
                           const std::string& text) = 0;
    // Stores the named texts together and writes them through at once; the first failing
    // result, or 0. One write per value unless the store does better.
    using NamedTexts = std::vector<std::pair<std::string, std::string>>;
    virtual int writeValues(const std::string& keyPath, const NamedTexts& values) {
        int result = registryOk;
        for (const auto& [name, text] : values)
            if (const int rc = writeValue(keyPath, name, text);
                rc != registryOk && result == registryOk)
                result = rc;
        return result;
    }
    // The stored text, or "ERROR" when the value is absent or cannot be read.
    virtual std::string readValue(const std::string& keyPath, const std::string& valueName) = 0;
};

} // namespace platform

// Reading values of the operating system's registry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class RegistryRoot : std::uint32_t { LocalMachine = 0x80000002u };

// Value types as the registry reports them.
inline constexpr std::uint32_t registryString = 1;
inline constexpr std::uint32_t registryNumber = 4; // 32-bit, little-endian

struct RegistryValue {
    std::uint32_t type = 0;
    std::vector<unsigned char> data; // the raw bytes, as many as the registry returned
};

class SystemRegistry {
  public:
    virtual ~SystemRegistry() = default;
    // Reads `valueName` of the key `keyName` under `root`. False when the key or the value is
    // absent or cannot be read; `value` is then left unchanged.
    virtual bool readValue(RegistryRoot root, const std::string& keyName,
                           const std::string& valueName, RegistryValue& value) = 0;
};

} // namespace platform

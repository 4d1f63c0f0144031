// The system registry of this platform: there is none, so every look-up fails.
#include "platform/realbackends.h"

namespace platform {

namespace {

class AbsentSystemRegistry final : public SystemRegistry {
  public:
    bool readValue(RegistryRoot, const std::string&, const std::string&, RegistryValue&) override {
        return false;
    }
};

} // namespace

std::unique_ptr<SystemRegistry> makeAbsentSystemRegistry() {
    return std::make_unique<AbsentSystemRegistry>();
}

} // namespace platform

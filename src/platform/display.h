// The display's logical pixels per inch.
#pragma once

namespace platform {

class Display {
  public:
    virtual ~Display() = default;
    virtual int logicalDpiX() = 0;
    virtual int logicalDpiY() = 0;
};

} // namespace platform

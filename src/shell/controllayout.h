// The shell's windows take their layout tables from the platform's layout routine.
#pragma once

#include "platform/controllayout.h"

namespace shell {

using platform::applyLayout;
using platform::ControlEntry;
using platform::ControlKind;
using platform::ControlSize;
using platform::FontSpec;
using platform::layoutRect;
using platform::pixelRect;
using platform::TwipRect;

} // namespace shell

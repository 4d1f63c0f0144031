// The program's one font choice, as the shell's windows name it.
#pragma once

#include "platform/programfont.h"

namespace shell {

using platform::basePointSize;
using platform::programFont;

} // namespace shell

// What screen readers are told beyond Qt's own: pictures are graphics, and a label that a
// caption names (the caption's buddy) is spoken with that caption ("Number of Guesses: 3").
#pragma once

namespace shell {

// Installs the accessibility factory once per process.
void installAccessibility();

} // namespace shell

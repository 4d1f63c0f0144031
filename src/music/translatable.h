// Marks the texts of a table for the translation tools without a dependency on Qt: the mark
// leaves the text as it is, and the layer that shows it looks its translation up.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

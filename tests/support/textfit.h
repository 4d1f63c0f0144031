// Whether every text of a window fits the box it is drawn in.
#pragma once

#include <QStringList>

class QWidget;

namespace testing_support {

// The labels, buttons, option buttons, check boxes and group-box titles of `root` and under it
// whose text is wider or taller than their box (word-wrapped labels by their wrapped height), each
// as "name: text (needs WxH, has WxH)". Empty texts fit.
QStringList textFitsProblems(const QWidget* root);

} // namespace testing_support

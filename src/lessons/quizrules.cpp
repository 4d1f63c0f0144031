#include "lessons/quizrules.h"

#include "platform/random.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace lessons {

namespace verdicts {

namespace {
std::string translated(std::string_view text) {
    return QCoreApplication::translate("Verdicts", std::string(text).c_str()).toStdString();
}
} // namespace

Verdict right(std::string_view text) {
    return {translated(text), Verdict::Kind::right};
}

Verdict nearly(std::string_view text) {
    return {translated(text), Verdict::Kind::nearly};
}

Verdict wrongKey(std::string_view pressedName, bool fullStop) {
    const QString name = QString::fromUtf8(pressedName.data(), qsizetype(pressedName.size()));
    const QString text =
        fullStop ? QCoreApplication::translate("Verdicts",
                                               "That is not the correct key, you pressed '%1'.")
                 : QCoreApplication::translate("Verdicts",
                                               "That is not the correct key, you pressed '%1'");
    return {text.arg(name).toStdString(), Verdict::Kind::wrong};
}

} // namespace verdicts

int drawKey(platform::Random& random, KeyRange range) {
    random.reseed();
    double r = random.next();
    if (!(r >= 0.0 && r < 1.0))
        r = 0.0;
    const int key = static_cast<int>(std::floor(r * range.keyCount + range.firstKey));
    return std::min(key, range.firstKey + range.keyCount - 1);
}

} // namespace lessons

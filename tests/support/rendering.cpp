#include "support/rendering.h"

namespace testing_support {

QImage renderAtRatio(QWidget& widget, const QColor& background) {
    QImage image(widget.size() * renderRatio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(renderRatio);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

std::vector<DarkRun> darkRuns(const QImage& image, double at, bool vertical) {
    const double ratio = image.devicePixelRatio();
    const int fixed = static_cast<int>(at * ratio);
    const int length = vertical ? image.height() : image.width();
    const auto dark = [&](int i) {
        const QRgb pixel = vertical ? image.pixel(fixed, i) : image.pixel(i, fixed);
        return qAlpha(pixel) > 128 && qGray(pixel) < 128;
    };
    std::vector<DarkRun> runs;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool isDark = i < length && dark(i);
        if (isDark && start < 0)
            start = i;
        if (!isDark && start >= 0) {
            runs.push_back({start / ratio, i / ratio});
            start = -1;
        }
    }
    return runs;
}

} // namespace testing_support

// A treble and a bass staff drawn from a StaffLayout: lines, bar lines, both clefs, frames,
// and the layout's sign pictures and name labels, each named by its array and index.
#pragma once

#include "lessons/stafflayout.h"

#include <QAnyStringView>
#include <QWidget>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

class QLabel;

namespace lessons {

class TwipPicture;

enum class StaffSign { none, sharp, flat };

class StaffWidget : public QWidget {
    Q_OBJECT
  public:
    // The layout's arrays must outlive the widget (the layouts are constants).
    explicit StaffWidget(const StaffLayout& layout, QWidget* parent = nullptr);
    ~StaffWidget() override;

    const StaffLayout& layout() const { return layout_; }
    // The layout's size.
    QSize sizeHint() const override;

    // The clef picture of staff 0 (treble) or 1 (bass); null when the layout has none.
    QWidget* clefPicture(int staff) const;
    // Large-font mode; only the first call counts. The staff with everything on it, clefs
    // included, goes down by `linesDropTwips` (the offset the staff's notes get). The clefs'
    // own large-font drops were made for pictures of a fixed pixel size; ours scale with the
    // twips, so each clef stays drawn on its own lines.
    void lowerClefsForLargeFonts(int linesDropTwips = 0);
    // The Top of the clef as drawn, in twips of the layout.
    int clefTopTwips(int staff) const;
    // How far the lines went down in large-font mode (twips).
    int linesDrop() const { return linesDrop_; }

    // Sign slot `index` of `array` shows `sign`; none hides it. Slots not in the layout are
    // ignored.
    void setSign(QAnyStringView array, int index, StaffSign sign);
    void hideSigns();
    StaffSign sign(QAnyStringView array, int index) const;
    QWidget* signPicture(QAnyStringView array, int index) const;
    // Name label `index` of `array`; null when the layout has no such label.
    QLabel* label(QAnyStringView array, int index) const;

    // The pixel row and column through which a line at these twips of the layout is painted.
    double pixelX(int twips) const;
    double pixelY(int twips) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    QPoint origin() const { return {layout_.originLeft, layout_.originTop}; }

  private:
    struct SignPicture {
        const SignSlot* slot;
        TwipPicture* picture;
        StaffSign shown;
    };
    const SignPicture* findSign(QAnyStringView array, int index) const;
    std::ptrdiff_t signAt(QAnyStringView array, int index) const; // -1: none

    StaffLayout layout_;
    std::array<TwipPicture*, 2> clefs_{};
    bool clefsLowered_ = false;
    int linesDrop_ = 0;
    std::vector<SignPicture> signs_;
    std::vector<std::pair<const LabelSlot*, QLabel*>> labels_;
};

} // namespace lessons

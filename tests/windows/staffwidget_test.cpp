// The staff widget drawn from each of its layouts: lines, bars, clefs, frames, signs and labels
// land where the layout's data puts them.
#include "base/layout.h"
#include "lessons/stafflayout.h"
#include "lessons/staffwidget.h"
#include "support/rendering.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using lessons::BarKind;
using lessons::StaffLayout;
using lessons::StaffSign;
using lessons::StaffWidget;

using testing_support::DarkRun;
using testing_support::darkRuns;
using testing_support::renderAtRatio;
using testing_support::renderRatio;

std::optional<DarkRun> runAround(const std::vector<DarkRun>& runs, double at) {
    for (const DarkRun& run : runs)
        if (run.start <= at && at <= run.end)
            return run;
    return std::nullopt;
}

// The box round the ink of a widget painted alone, in its parent's logical pixels.
QRectF inkBox(QWidget& widget) {
    const QImage image = renderAtRatio(widget, Qt::transparent);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return QRectF(QPointF(left, top) / renderRatio, QPointF(right + 1, bottom + 1) / renderRatio)
        .translated(widget.pos());
}

struct LayoutCase {
    const char* name;
    const StaffLayout& layout;
};

const LayoutCase layouts[] = {
    {"Note Tutor", lessons::noteTutorStaff},
    {"Key Signatures", lessons::keySignatureStaff},
    {"Great Staff", lessons::greatStaffTab},
};

} // namespace

TEST(StaffWidget, LinesAndBarsLandWhereTheLayoutSays) {
    for (const LayoutCase& c : layouts) {
        SCOPED_TRACE(c.name);
        StaffWidget staff(c.layout);
        EXPECT_EQ(staff.size(),
                  QSize(base::twipsToPixels(c.layout.width), base::twipsToPixels(c.layout.height)));
        const QImage image = renderAtRatio(staff);

        // Near the right end, a column crosses the ten staff lines and nothing else.
        const int column = c.layout.staves[0].right - 400;
        const std::vector<DarkRun> lines = darkRuns(image, staff.pixelX(column), true);
        ASSERT_EQ(lines.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(lines[i].centre(), staff.pixelY(c.layout.staves[i / 5].y[i % 5]), 0.5) << i;

        const double staffRight = staff.pixelX(c.layout.staves[0].right) + 0.5;
        for (const lessons::BarLine& bar : c.layout.bars) {
            SCOPED_TRACE(bar.x);
            // Down the bar it is dark from its top to its bottom.
            const double x = bar.kind == BarKind::final ? staffRight - 1.5 : staff.pixelX(bar.x);
            const std::optional<DarkRun> down =
                runAround(darkRuns(image, x, true), staff.pixelY((bar.top + bar.bottom) / 2));
            ASSERT_TRUE(down);
            EXPECT_NEAR(down->start, staff.pixelY(bar.top) - 0.5, 1.0);
            EXPECT_NEAR(down->end, staff.pixelY(bar.bottom) + 0.5, 1.0);
            // Across it, between two staff lines, it is one pixel wide, or three flush with the
            // lines' right end.
            const lessons::StaffLines& lines =
                *std::find_if(c.layout.staves.begin(), c.layout.staves.end(), [&](auto& s) {
                    return s.y[0] >= bar.top - 15 && s.y[4] <= bar.bottom + 15;
                });
            const double between = staff.pixelY((lines.y[1] + lines.y[2]) / 2);
            const std::optional<DarkRun> across = runAround(darkRuns(image, between, false), x);
            ASSERT_TRUE(across);
            if (bar.kind == BarKind::final) {
                EXPECT_NEAR(across->end, staffRight, 0.5);
                EXPECT_NEAR(across->end - across->start, 3.0, 0.5);
            } else {
                EXPECT_NEAR(across->centre(), staff.pixelX(bar.x), 0.5);
                EXPECT_NEAR(across->end - across->start, 1.0, 0.5);
            }
        }
    }
}

// Each clef stands in its box on its own staff: the treble clef reaches above and below its
// staff, the bass clef hangs from its top line, and neither is cut by its box.
TEST(StaffWidget, ClefsStandInTheirBoxesOnTheirStaves) {
    for (const LayoutCase& c : layouts) {
        for (int drop : {0, 125}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(drop);
            StaffWidget staff(c.layout);
            if (drop)
                staff.lowerClefsForLargeFonts(drop);
            for (const lessons::ClefBox& box : c.layout.clefs) {
                SCOPED_TRACE(box.name);
                QWidget* clef = staff.findChild<QWidget*>(box.name);
                ASSERT_NE(clef, nullptr);
                EXPECT_EQ(clef, staff.clefPicture(box.staff));
                EXPECT_EQ(clef->geometry(), base::twipsRect(box.left + c.layout.originLeft,
                                                            box.top + drop + c.layout.originTop,
                                                            box.width, box.height));

                const QRectF ink = inkBox(*clef);
                ASSERT_FALSE(ink.isEmpty());
                // A box between pixels ends at its rounded edge or at its twips, whichever is
                // further out.
                using base::twipsToPixelsF;
                const QRectF exact(twipsToPixelsF(box.left + c.layout.originLeft),
                                   twipsToPixelsF(box.top + drop + c.layout.originTop),
                                   twipsToPixelsF(box.width), twipsToPixelsF(box.height));
                const QRectF inside =
                    QRectF(clef->geometry()).united(exact).adjusted(0.5, 0.5, -0.5, -0.5);
                EXPECT_TRUE(inside.contains(ink)) << ink.top() << " " << ink.bottom();

                const auto& y = c.layout.staves[box.staff].y;
                const double space = staff.pixelY(y[1]) - staff.pixelY(y[0]);
                if (box.staff == 0) {
                    EXPECT_LT(ink.top(), staff.pixelY(y[0]) - space);
                    EXPECT_GT(ink.bottom(), staff.pixelY(y[4]) + space);
                } else {
                    EXPECT_NEAR(ink.top(), staff.pixelY(y[0]), space / 2);
                    EXPECT_GT(ink.bottom(), staff.pixelY(y[2]));
                    EXPECT_LT(ink.bottom(), staff.pixelY(y[4]));
                }
            }
        }
    }
}

// The clefs stay drawn on their lines, which move only by the drop asked for, once; their
// reported Tops are where they are drawn.
TEST(StaffWidget, LargeFontsLowerTheClefsWithTheirLinesOnce) {
    for (int drop : {0, 300}) {
        SCOPED_TRACE(drop);
        StaffWidget staff(lessons::greatStaffTab);
        const QPoint treble = staff.clefPicture(0)->pos();
        const QPoint bass = staff.clefPicture(1)->pos();
        staff.lowerClefsForLargeFonts(drop);
        staff.lowerClefsForLargeFonts(drop + 100);
        EXPECT_EQ(staff.linesDrop(), drop);
        EXPECT_EQ(staff.clefTopTwips(0), 870 + drop);
        EXPECT_EQ(staff.clefTopTwips(1), 3420 + drop);
        const QPoint moved(0, base::twipsToPixels(drop));
        EXPECT_EQ(staff.clefPicture(0)->pos(), treble + moved);
        EXPECT_EQ(staff.clefPicture(1)->pos(), bass + moved);
    }
}

TEST(StaffWidget, KeySignatureSlotsShowTheSignTheyAreGiven) {
    StaffWidget staff(lessons::keySignatureStaff);
    ASSERT_EQ(lessons::keySignatureStaff.signs.size(), 28u);
    for (const lessons::SignSlot& slot : lessons::keySignatureStaff.signs) {
        QWidget* picture = staff.findChild<QWidget*>(base::controlName(slot.array, slot.index));
        ASSERT_NE(picture, nullptr) << slot.array << slot.index;
        EXPECT_EQ(picture, staff.signPicture(QLatin1String(slot.array), slot.index));
        EXPECT_TRUE(picture->isHidden());
        EXPECT_EQ(picture->geometry(), base::twipsRect(slot.left, slot.top, 300, 300));
    }

    // B flat on the treble staff: the flat's bowl sits on the middle line.
    staff.setSign(u"trebbimg", 0, StaffSign::flat);
    QWidget* flat = staff.signPicture(u"trebbimg", 0);
    EXPECT_FALSE(flat->isHidden());
    EXPECT_EQ(staff.sign(u"trebbimg", 0), StaffSign::flat);
    EXPECT_EQ(flat->accessibleName(), "flat");
    const QRectF ink = inkBox(*flat);
    EXPECT_NEAR(ink.bottom(), staff.pixelY(765) + 3, 3.0);

    staff.setSign(u"bassimg", 6, StaffSign::sharp);
    EXPECT_NEAR(inkBox(*staff.signPicture(u"bassimg", 6)).center().y(), staff.pixelY(2070 + 150),
                1.5);

    // Slots the layout does not have are ignored.
    staff.setSign(u"trebimg", 7, StaffSign::sharp);
    staff.setSign(u"nothing", 0, StaffSign::sharp);
    EXPECT_EQ(staff.signPicture(u"trebimg", 7), nullptr);
    EXPECT_EQ(staff.sign(u"trebimg", 7), StaffSign::none);

    staff.hideSigns();
    EXPECT_TRUE(flat->isHidden());
    EXPECT_EQ(staff.sign(u"bassimg", 6), StaffSign::none);
}

TEST(StaffWidget, GreatStaffNameLabelsAndFrame) {
    StaffWidget staff(lessons::greatStaffTab);
    ASSERT_EQ(lessons::greatStaffTab.labels.size(), 28u);
    for (const lessons::LabelSlot& slot : lessons::greatStaffTab.labels) {
        QLabel* label = staff.label(QLatin1String(slot.array), slot.index);
        ASSERT_NE(label, nullptr) << slot.array << slot.index;
        EXPECT_EQ(label->objectName(), base::controlName(slot.array, slot.index));
        EXPECT_EQ(label->geometry(), base::twipsRect(slot.left, slot.top, slot.width, slot.height));
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
                  slot.onLine ? QColor(Qt::black) : QColor(255, 0, 0));
    }
    // Middle C is on a ledger line on both staves, D4 and D2 in spaces.
    EXPECT_EQ(staff.label(u"lbl_treb", 0)->palette().color(QPalette::WindowText), Qt::black);
    EXPECT_EQ(staff.label(u"lbl_bass", 13)->palette().color(QPalette::WindowText), Qt::black);
    EXPECT_NE(staff.label(u"lbl_bass", 0)->palette().color(QPalette::WindowText), Qt::black);
    EXPECT_EQ(staff.label(u"lbl_treb", 14), nullptr);

    // Shape1's sides are three pixels wide, between the staves.
    const lessons::FrameBox& frame = lessons::greatStaffTab.frames[0];
    using base::twipsToPixelsF;
    const std::vector<DarkRun> row =
        darkRuns(renderAtRatio(staff), twipsToPixelsF(frame.top + frame.height / 2) + 0.5, false);
    const std::optional<DarkRun> left = runAround(row, twipsToPixelsF(frame.left) + 1.5);
    const std::optional<DarkRun> right =
        runAround(row, twipsToPixelsF(frame.left + frame.width) - 1.5);
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->start, twipsToPixelsF(frame.left), 0.5);
    EXPECT_NEAR(left->end - left->start, 3.0, 0.5);
    EXPECT_NEAR(right->end, twipsToPixelsF(frame.left + frame.width), 0.5);

    // Its top side lies in a space of the treble staff: down a column inside the box the five
    // lines and the side show apart.
    const std::vector<DarkRun> column =
        darkRuns(renderAtRatio(staff), twipsToPixelsF(frame.left + frame.width / 2), true);
    const auto& treble = lessons::greatStaffTab.staves[0].y;
    const long inTreble = std::count_if(column.begin(), column.end(), [&](const DarkRun& run) {
        return run.end > staff.pixelY(treble[0]) - 2 && run.start < staff.pixelY(treble[4]) + 2;
    });
    EXPECT_EQ(inTreble, 6);
    ASSERT_TRUE(runAround(column, twipsToPixelsF(frame.top) + 1.5));
}

// A tab page whose controls are placed in the coordinates of the whole tab control, tab row
// included, as the layouts give them: they sit on a surface kept at the tab control's corner.
#pragma once

#include <QWidget>

class QTabWidget;

namespace lessons {

class TabSurfacePage : public QWidget {
  public:
    // The page is added to `tabs`; the surface takes the tab control's size.
    TabSurfacePage(QTabWidget* tabs, const QString& surfaceName);

    QWidget* surface() const { return surface_; }
    // Keeps the surface at the tab control's corner and size; called again after the tab
    // control is resized.
    void placeSurface();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QTabWidget* tabs_;
    QWidget* surface_;
};

} // namespace lessons

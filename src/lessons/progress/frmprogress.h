// The Progress window: per lesson the practice days, the missed notes on a keyboard and the
// weakest notes; "Clear Progress..." and "Export..." for the kept answers.
#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class QTabWidget;

namespace shell {
class App;
}

namespace lessons {

class ProgressPage;

class FrmProgress : public QWidget {
    Q_OBJECT
  public:
    explicit FrmProgress(shell::App& app);

    // Reads every page's figures again.
    void refresh();
    void cmdClear_Click();
    void cmdExport_Click();

    // The questions the window asks; tests answer them in place of the dialogs.
    std::function<bool(QWidget*)> confirmClear;
    std::function<QString(QWidget*, const QString& suggested)> askExportPath;

    QTabWidget* tabLessons;
    ProgressPage* nameNotePage;
    ProgressPage* noteTutorPage;
    QPushButton* cmdClear;
    QPushButton* cmdExport;
    QPushButton* cmdClose;

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    shell::App& app_;
    int shownRevision_ = -1; // of the store, when the figures were last read
};

} // namespace lessons

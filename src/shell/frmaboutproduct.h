// The modal About window: emblem, product title, version and the System Info button.
#pragma once

#include "base/controllayout.h"
#include "platform/systemregistry.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace shell {

class App;

class FrmAboutProduct : public QDialog {
    Q_OBJECT
  public:
    explicit FrmAboutProduct(App& app);
    // The layout table that names and places its controls.
    static std::span<const base::ControlEntry> controlTable();

    void Form_Load();
    void Form_Activate();
    void butAboutOK_Click();
    void butSysInfo_Click();

    // Starts the system-information program the registry names, or says why it cannot.
    void StartSysInfo();
    // Reads a registry value as text: strings as they are, 32-bit numbers in decimal. False,
    // with `KeyVal` emptied, when the value cannot be read; other types leave `KeyVal` as it was.
    bool GetKeyValue(platform::RegistryRoot KeyRoot, const QString& KeyName,
                     const QString& SubKeyRef, QString& KeyVal);

    QLabel* Image1;
    QLabel* lblProductTitle;
    QLabel* lblVersionInfo;
    QFrame* Line1;
    QPushButton* butAboutOK;
    QPushButton* butSysInfo;

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    App& app_;
};

// Writes the caption, title and version; loads the window hidden.
void fillAboutWindow(App& app);
// Shows the About window modally; returns once it is hidden.
void showAbout(App& app);

} // namespace shell

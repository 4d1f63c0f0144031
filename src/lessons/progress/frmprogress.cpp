#include "lessons/progress/frmprogress.h"

#include "lessons/progress/progresspage.h"

#include "shell/app.h"
#include "shell/centreform.h"
#include "shell/pictures.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lessons {

FrmProgress::FrmProgress(shell::App& app) : QWidget(nullptr, Qt::Window), app_(app) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(tr("Klavorin - Progress"));
    setWindowIcon(shell::applicationIcon());
    auto* layout = new QVBoxLayout(this);
    tabLessons = new QTabWidget(this);
    tabLessons->setObjectName(QStringLiteral("tabLessons"));
    nameNotePage = new ProgressPage(app, progress::Lesson::nameNote, tabLessons);
    nameNotePage->setObjectName(QStringLiteral("nameNotePage"));
    noteTutorPage = new ProgressPage(app, progress::Lesson::noteTutor, tabLessons);
    noteTutorPage->setObjectName(QStringLiteral("noteTutorPage"));
    tabLessons->addTab(nameNotePage, tr("N&ame That Note"));
    tabLessons->addTab(noteTutorPage, tr("&Note Tutor"));
    layout->addWidget(tabLessons);

    auto* buttons = new QHBoxLayout;
    cmdClear = new QPushButton(tr("&Clear Progress..."), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdExport = new QPushButton(tr("&Export..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdExport);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdClear, &QPushButton::clicked, this, &FrmProgress::cmdClear_Click);
    connect(cmdExport, &QPushButton::clicked, this, &FrmProgress::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    confirmClear = [](QWidget* parent) {
        return QMessageBox::question(parent, tr("Klavorin - Progress"),
                                     tr("Clear every kept answer of both lessons? This cannot "
                                        "be undone.")) == QMessageBox::Yes;
    };
    askExportPath = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, tr("Export Progress"), suggested,
                                            tr("Comma-separated values (*.csv)"));
    };
    adjustSize();
    shell::centreForm(this);
}

void FrmProgress::refresh() {
    shownRevision_ = app_.progress.revision();
    nameNotePage->refresh();
    noteTutorPage->refresh();
    const bool keeping = app_.progress.keeping();
    cmdClear->setEnabled(keeping);
    cmdExport->setEnabled(keeping);
}

void FrmProgress::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void FrmProgress::changeEvent(QEvent* event) {
    // Answers given meanwhile show when the window comes to the front again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        shownRevision_ != app_.progress.revision())
        refresh();
    QWidget::changeEvent(event);
}

void FrmProgress::cmdClear_Click() {
    if (!confirmClear || !confirmClear(this))
        return;
    app_.progress.clear();
    refresh();
}

void FrmProgress::cmdExport_Click() {
    if (!askExportPath)
        return;
    const QString path = askExportPath(this, app_.writableFolder + QStringLiteral("/progress.csv"));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || !app_.progress.exportCsv(file) ||
        !file.commit()) {
        file.cancelWriting();
        app_.messages.showErrorBox(
            tr("The progress could not be written to %1.").arg(path).toStdString(),
            base::informationCaption);
    }
}

} // namespace lessons

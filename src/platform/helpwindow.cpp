#include "platform/helpwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

namespace {

const char* const defaultTitle = QT_TRANSLATE_NOOP("platform::HelpWindow", "Help Topics");

// Every text of the file is escaped: the file cannot bring links, pictures or markup.
QString topicHtml(const HelpTopic& topic) {
    QString html = QStringLiteral("<h2>%1</h2>").arg(topic.title.toHtmlEscaped());
    bool inList = false;
    for (const HelpParagraph& p : topic.paragraphs) {
        if (p.listItem != inList) {
            html += p.listItem ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
            inList = p.listItem;
        }
        html += (p.listItem ? QStringLiteral("<li>%1</li>") : QStringLiteral("<p>%1</p>"))
                    .arg(p.text.toHtmlEscaped());
    }
    if (inList)
        html += QStringLiteral("</ul>");
    return html;
}

} // namespace

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr(defaultTitle));
    resize(720, 500);

    helpTabs = new QTabWidget;
    helpTabs->setObjectName(QStringLiteral("helpTabs"));

    helpContents = new QListWidget;
    helpContents->setObjectName(QStringLiteral("helpContents"));
    helpTabs->addTab(helpContents, tr("&Contents"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* keywordLabel = new QLabel(tr("&Type the first letters of a word:"));
    helpKeyword = new QLineEdit;
    helpKeyword->setObjectName(QStringLiteral("helpKeyword"));
    helpKeyword->setClearButtonEnabled(true);
    keywordLabel->setBuddy(helpKeyword);
    helpIndex = new QListWidget;
    helpIndex->setObjectName(QStringLiteral("helpIndex"));
    indexLayout->addWidget(keywordLabel);
    indexLayout->addWidget(helpKeyword);
    indexLayout->addWidget(helpIndex);
    helpTabs->addTab(indexPage, tr("&Index"));

    helpText = new QTextBrowser;
    helpText->setObjectName(QStringLiteral("helpText"));
    helpText->setOpenLinks(false);

    auto* splitter = new QSplitter;
    splitter->addWidget(helpTabs);
    splitter->addWidget(helpText);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 490});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(helpContents, &QListWidget::currentRowChanged, this, &HelpWindow::showTopic);
    connect(helpIndex, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toInt()); });
    connect(helpIndex, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            showTopic(item->data(Qt::UserRole).toInt());
    });
    connect(helpKeyword, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(helpKeyword, &QLineEdit::returnPressed, this, &HelpWindow::showFirstIndexMatch);
}

void HelpWindow::openFile(const QString& path) {
    const QString shownTitle = current_ >= 0 ? file_.topics[current_].title : QString();
    HelpFileLoad load = loadHelpFile(path);
    file_ = std::move(load.file);
    current_ = -1;

    const QSignalBlocker contentsBlocker(helpContents);
    const QSignalBlocker indexBlocker(helpIndex);
    helpContents->clear();
    helpIndex->clear();
    helpKeyword->clear();
    setWindowTitle(file_.title.isEmpty() ? tr(defaultTitle) : file_.title);
    if (!load.error.isEmpty()) {
        helpText->setHtml(QStringLiteral("<p>%1</p>").arg(load.error.toHtmlEscaped()));
        return;
    }

    struct Entry {
        QString text;
        int topic;
    };
    std::vector<Entry> entries;
    int keep = 0;
    for (int i = 0; i < static_cast<int>(file_.topics.size()); ++i) {
        const HelpTopic& topic = file_.topics[i];
        helpContents->addItem(topic.title);
        if (topic.title == shownTitle)
            keep = i;
        entries.push_back({topic.title, i});
        for (const QString& keyword : topic.keywords)
            if (keyword.compare(topic.title, Qt::CaseInsensitive) != 0)
                entries.push_back({keyword, i});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A word that leads to several topics names the topic in each entry.
        const bool shared =
            (i > 0 && entries[i - 1].text.compare(entries[i].text, Qt::CaseInsensitive) == 0) ||
            (i + 1 < entries.size() &&
             entries[i + 1].text.compare(entries[i].text, Qt::CaseInsensitive) == 0);
        const QString text = shared ? QStringLiteral("%1 (%2)").arg(
                                          entries[i].text, file_.topics[entries[i].topic].title)
                                    : entries[i].text;
        auto* item = new QListWidgetItem(text, helpIndex);
        item->setData(Qt::UserRole, entries[i].topic);
    }
    showTopic(keep);
}

void HelpWindow::showTopic(int index) {
    if (index < 0 || index >= static_cast<int>(file_.topics.size()))
        return;
    current_ = index;
    helpText->setHtml(topicHtml(file_.topics[index]));
    const QSignalBlocker blocker(helpContents);
    helpContents->setCurrentRow(index);
}

void HelpWindow::filterIndex(const QString& text) {
    const QString wanted = text.trimmed();
    for (int row = 0; row < helpIndex->count(); ++row) {
        QListWidgetItem* item = helpIndex->item(row);
        item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

void HelpWindow::showFirstIndexMatch() {
    for (int row = 0; row < helpIndex->count(); ++row) {
        QListWidgetItem* item = helpIndex->item(row);
        if (!item->isHidden()) {
            helpIndex->setCurrentItem(item);
            showTopic(item->data(Qt::UserRole).toInt());
            return;
        }
    }
}

} // namespace platform

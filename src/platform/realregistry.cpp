// The settings store on QSettings. A key path becomes nested groups ("SOFTWARE\Zentrova
// Inc.\Klavorin" -> "SOFTWARE/Zentrova Inc./Klavorin"), so every key keeps a group of its own.
#include "platform/realbackends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcRegistry, "klavorin.registry", QtWarningMsg)

constexpr char organisation[] = "Zentrova Inc.";
constexpr char application[] = "Klavorin";

// QSettings splits names at '/', so a name holding one is refused rather than split.
std::optional<QString> groupOf(const std::string& keyPath) {
    const QString path = QString::fromStdString(keyPath);
    if (path.contains(QLatin1Char('/')))
        return std::nullopt;
    const QStringList parts = path.split(QLatin1Char('\\'));
    for (const QString& part : parts)
        if (part.isEmpty())
            return std::nullopt;
    return parts.join(QLatin1Char('/'));
}

std::optional<QString> settingsKey(const std::string& keyPath, const std::string& valueName) {
    const std::optional<QString> group = groupOf(keyPath);
    const QString name = QString::fromStdString(valueName);
    if (!group || name.isEmpty() || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')))
        return std::nullopt;
    return *group + QLatin1Char('/') + name;
}

int digitValue(QChar c, int base) {
    const int value = c.isDigit() ? c.digitValue()
                      : c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')
                          ? c.toLower().unicode() - 'a' + 10
                          : -1;
    return value < base ? value : -1;
}

// The escape of the INI text at `i` (just past the backslash) as one character; `i` moves past it.
QChar unescaped(const QString& text, qsizetype& i) {
    if (i >= text.size())
        return {};
    int base = 0;
    if (text[i] == QLatin1Char('x')) {
        base = 16;
        ++i;
    } else if (digitValue(text[i], 8) >= 0) {
        base = 8;
    } else {
        return text[i++];
    }
    char16_t value = 0;
    for (int digit; i < text.size() && (digit = digitValue(text[i], base)) >= 0; ++i)
        value = static_cast<char16_t>(value * base + digit);
    return QChar(value);
}

// Whether a value of the INI text starts with "@Variant(" or "@DateTime(" once unescaped. Qt
// decodes those with QDataStream, and a damaged one can ask for gigabytes; the program never
// writes one (a text starting with '@' is stored as "@@...").
bool holdsStreamedValue(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString ini = QString::fromUtf8(file.readAll());
    for (QString line : ini.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || line.startsWith(QLatin1Char(';')))
            continue;
        QString value; // unescaped; each element of a list starts after a mark '\1'
        bool atStart = true;
        for (qsizetype i = equals + 1; i < line.size();) {
            const QChar c = line[i];
            if (c == QLatin1Char(',') || c == QLatin1Char('"')) {
                atStart = true;
                ++i;
                continue;
            }
            if (atStart && c.isSpace()) {
                ++i;
                continue;
            }
            if (atStart)
                value += QChar(1);
            atStart = false;
            ++i;
            value += c == QLatin1Char('\\') ? unescaped(line, i) : c;
        }
        if (value.contains(QStringLiteral("\1@Variant(")) ||
            value.contains(QStringLiteral("\1@DateTime(")))
            return true;
    }
    return false;
}

// QSettings locks the file for each write with "<file>.lock". A run killed between making that
// file and writing its owner into it leaves it empty, and Qt then waits for it to age 30 s
// before every write. With one instance of the program, an empty lock is such a leftover.
void removeAbandonedLock(const QString& fileName) {
    QLockFile lock(fileName + QStringLiteral(".lock"));
    if (lock.tryLock(0)) {
        lock.unlock(); // none, or one whose owner is gone: Qt took it over
        return;
    }
    qint64 pid = 0;
    QString host, application;
    if (lock.error() == QLockFile::LockFailedError && !lock.getLockInfo(&pid, &host, &application))
        lock.removeStaleLockFile();
}

// Far more than the program ever writes (three short texts): a larger file is no file of its
// own, and reading or rewriting it at every save would hold up the window.
constexpr qint64 largestSoundFile = 256 * 1024;

class QSettingsRegistry final : public SettingsRegistry {
  public:
    explicit QSettingsRegistry(QString filePath) : filePath_(std::move(filePath)) {}

    int openRoot(int rootSelector) override;
    int createKey(const std::string& keyPath) override;
    int writeValue(const std::string& keyPath, const std::string& valueName,
                   const std::string& text) override;
    int writeValues(const std::string& keyPath, const NamedTexts& values) override;
    std::string readValue(const std::string& keyPath, const std::string& valueName) override;

  private:
    QSettings* settings();
    std::unique_ptr<QSettings> makeSettings() const;
    QString fileName() const;

    QString filePath_; // empty: the user's own settings of the program
    std::unique_ptr<QSettings> settings_;
    bool opened_ = false;
    QSettings::Status openStatus_ = QSettings::NoError;
};

std::unique_ptr<QSettings> QSettingsRegistry::makeSettings() const {
    if (filePath_.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QLatin1String(organisation), QLatin1String(application));
    return std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
}

QString QSettingsRegistry::fileName() const {
    if (!filePath_.isEmpty())
        return filePath_;
    // Where QSettings keeps the user's native settings of an application on this platform.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(organisation) + QLatin1Char('/') +
           QLatin1String(application) + QStringLiteral(".conf");
}

// Kept aside, not overwritten: the next save starts a good file beside it.
bool setAsideDamaged(const QString& damaged) {
    const QString kept = damaged + QStringLiteral(".damaged");
    QFile::remove(kept);
    if (QFile::rename(damaged, kept)) {
        qCWarning(lcRegistry, "Settings file %s is damaged; kept as %s, defaults apply",
                  qPrintable(damaged), qPrintable(kept));
        return true;
    }
    qCWarning(lcRegistry, "Settings file %s is damaged; defaults apply", qPrintable(damaged));
    return false;
}

// One QSettings for the whole run: its status is sticky, and a second one on the same file
// would be served from Qt's cache and report a damaged file as sound. Null when the file is
// damaged and could not be set aside.
QSettings* QSettingsRegistry::settings() {
    if (opened_)
        return settings_.get();
    opened_ = true;
    // Measured before QSettings, which parses the whole file as it is made, reads it.
    if (QFileInfo(fileName()).size() > largestSoundFile && !setAsideDamaged(fileName())) {
        openStatus_ = QSettings::FormatError;
        return nullptr;
    }
    settings_ = makeSettings();
    openStatus_ = settings_->status();
    removeAbandonedLock(settings_->fileName());
    if (openStatus_ == QSettings::NoError && holdsStreamedValue(settings_->fileName()))
        openStatus_ = QSettings::FormatError;
    if (openStatus_ == QSettings::FormatError) {
        if (setAsideDamaged(settings_->fileName())) {
            settings_ = makeSettings();
            openStatus_ = settings_->status();
        }
    } else if (openStatus_ == QSettings::AccessError) {
        qCWarning(lcRegistry, "Settings file %s cannot be read; defaults apply",
                  qPrintable(settings_->fileName()));
    }
    return settings_.get();
}

int QSettingsRegistry::openRoot(int rootSelector) {
    if (rootSelector != 0)
        return registryErrBadRoot;
    settings();
    return openStatus_ == QSettings::NoError ? registryOk : registryErrAccess;
}

int QSettingsRegistry::createKey(const std::string& keyPath) {
    if (!groupOf(keyPath))
        return registryErrBadName;
    QSettings* s = settings();
    if (openStatus_ == QSettings::FormatError || !s->isWritable())
        return registryErrAccess;
    // The file is replaced through a temporary beside it, so the folder must take new files.
    const QString folder = QFileInfo(s->fileName()).absolutePath();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable())
        return registryErrAccess;
    return registryOk;
}

int QSettingsRegistry::writeValue(const std::string& keyPath, const std::string& valueName,
                                  const std::string& text) {
    return writeValues(keyPath, {{valueName, text}});
}

int QSettingsRegistry::writeValues(const std::string& keyPath, const NamedTexts& values) {
    std::vector<std::pair<QString, QString>> keyed;
    for (const auto& [name, text] : values) {
        const std::optional<QString> key = settingsKey(keyPath, name);
        if (!key)
            return registryErrBadName;
        keyed.emplace_back(*key, QString::fromStdString(text));
    }
    QSettings* s = settings();
    if (openStatus_ == QSettings::FormatError)
        return registryErrAccess; // a damaged file that could not be set aside stays as it is
    for (const auto& [key, text] : keyed)
        s->setValue(key, text);
    s->sync(); // one replacement of the file for all of them
    return s->status() == QSettings::NoError ? registryOk : registryErrAccess;
}

std::string QSettingsRegistry::readValue(const std::string& keyPath, const std::string& valueName) {
    const std::optional<QString> key = settingsKey(keyPath, valueName);
    if (!key)
        return registryValueAbsent;
    const QSettings* s = settings();
    if (openStatus_ != QSettings::NoError)
        return registryValueAbsent;
    const QVariant value = s->value(*key);
    // An unquoted text with commas, edited by hand, reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    if (!value.isValid() || !value.canConvert<QString>())
        return registryValueAbsent;
    return value.toString().toStdString();
}

} // namespace

std::unique_ptr<SettingsRegistry> makeSettingsRegistry(const std::string& filePath) {
    return std::make_unique<QSettingsRegistry>(QString::fromStdString(filePath));
}

} // namespace platform

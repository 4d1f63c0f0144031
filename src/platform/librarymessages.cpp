#include "platform/librarymessages.h"

#include <QLoggingCategory>
#include <QString>

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcLibrary, "klavorin.library", QtWarningMsg)

std::mutex captureMutex;
bool capturing = false;
std::vector<std::string> captured;

void alsaMessage(const char* file, int line, const char* function, int err, const char* format,
                 ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string message = text;
    if (err != 0)
        message += std::string(": ") + snd_strerror(err);
    qCDebug(lcLibrary, "alsa %s:%d (%s)", file ? file : "", line, function ? function : "");
    libraryMessage("alsa", message);
}

void fluidMessage(int level, const char* message, void*) {
    // Only errors say why something failed; the rest is chatter.
    if (level <= FLUID_ERR)
        libraryMessage("fluidsynth", message ? message : "");
    else
        qCDebug(lcLibrary, "fluidsynth: %s", message ? message : "");
}

QtMessageHandler previousHandler = nullptr;

void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void routeLibraryMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(alsaMessage);
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, fluidMessage, nullptr);
    });
}

void libraryMessage(const char* source, const std::string& text) {
    qCDebug(lcLibrary, "%s: %s", source, text.c_str());
    const std::lock_guard lock(captureMutex);
    if (capturing)
        captured.push_back(std::string(source) + ": " + text);
}

LibraryMessageCapture::LibraryMessageCapture() {
    const std::lock_guard lock(captureMutex);
    capturing = true;
    captured.clear();
}

LibraryMessageCapture::~LibraryMessageCapture() {
    const std::lock_guard lock(captureMutex);
    capturing = false;
    captured.clear();
}

std::vector<std::string> LibraryMessageCapture::lines() const {
    const std::lock_guard lock(captureMutex);
    return captured;
}

void quietRuntimeFolderWarning() {
    static std::once_flag once;
    std::call_once(once,
                   [] { previousHandler = qInstallMessageHandler(withoutRuntimeFolderWarning); });
}

} // namespace platform

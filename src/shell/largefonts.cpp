// Large-font layout files: checked for presence and read through, never applied.
#include "shell/largefonts.h"

#include "shell/app.h"

#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

constexpr int filesMissingMessage = 1009;

const char* layoutFileName(int selector) {
    switch (selector) {
    case noteTutorLayout:
        return "lf_nt.dat";
    case nameNoteLayout:
        return "lf_nn.dat";
    default:
        return nullptr;
    }
}

enum class Field { Read, End, Malformed };

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// One field: blanks, then a quoted text or anything up to a comma or a line end, then its
// separator. At the end of the file `End` when nothing at all was read.
Field readField(QIODevice& file) {
    char c = 0;
    do {
        if (!file.getChar(&c))
            return Field::End;
    } while (isBlank(c) || isLineEnd(c));

    if (c == ',')
        return Field::Read; // an empty field
    if (c == '"') {
        for (;;) {
            if (!file.getChar(&c) || isLineEnd(c))
                return Field::Malformed; // the quote never closes
            if (c == '"')
                break;
        }
        // After the closing quote only blanks may stand before the separator.
        for (;;) {
            if (!file.getChar(&c) || c == ',' || isLineEnd(c))
                return Field::Read;
            if (!isBlank(c))
                return Field::Malformed;
        }
    }
    for (;;) {
        if (static_cast<unsigned char>(c) < 0x20 && !isBlank(c))
            return Field::Malformed; // binary content
        if (c == '"')
            return Field::Malformed;
        if (!file.getChar(&c) || c == ',' || isLineEnd(c))
            return Field::Read;
    }
}

} // namespace

LayoutRecords readLayoutRecords(QIODevice& file) {
    LayoutRecords result;
    for (;;) {
        const Field first = readField(file);
        if (first == Field::End) {
            result.complete = true;
            return result;
        }
        if (first == Field::Malformed || readField(file) != Field::Read)
            return result; // a record cut short at the end is an error as well
        ++result.records;
    }
}

void loadLargeFontLayout(App& app, int selector, QWidget*) {
    app.state.staffNoteOffset = largeFontNoteOffset;
    const char* name = layoutFileName(selector);
    if (!name)
        return;
    const QString path = app.programFolder + QLatin1Char('/') + QLatin1String(name);
    if (!QFileInfo::exists(path)) {
        app.messages.showMessage(filesMissingMessage);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    readLayoutRecords(file); // the records position nothing
}

} // namespace shell

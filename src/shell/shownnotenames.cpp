#include "shell/shownnotenames.h"

#include "music/spokennames.h"

#include <QCoreApplication>

namespace shell {

void buildShownNoteNames(music::NoteTable& table, int notation) {
    music::buildNoteNames(table, notation);
    const char* context = notation == music::standardNotation ? "StandardNames" : "Solfeggio";
    for (music::NoteRecord& record : table)
        record.name = QCoreApplication::translate(context, record.name.c_str()).toStdString();
}

QString shownStandardName(std::string_view name) {
    return QCoreApplication::translate("StandardNames", std::string(name).c_str());
}

QString spokenNoteName(const std::string& name, int octave) {
    const QString number = QString::number(octave);
    const bool sign = name.size() > 1 && (name.back() == '#' || name.back() == 'b');
    if (!sign)
        //: A note and its octave: "C 4"
        return QCoreApplication::translate("SpokenNames", "%1 %2")
            .arg(QString::fromStdString(name), number);
    const QString stem = QString::fromStdString(name.substr(0, name.size() - 1));
    return name.back() == '#'
               //: A sharp note and its octave: "C sharp 4"
               ? QCoreApplication::translate("SpokenNames", "%1 sharp %2").arg(stem, number)
               //: A flat note and its octave: "E flat 4"
               : QCoreApplication::translate("SpokenNames", "%1 flat %2").arg(stem, number);
}

QString spokenNoteName(int note) {
    const int pitchClass = ((note % 12) + 12) % 12;
    return spokenNoteName(
        shownStandardName(music::pitchClassName(pitchClass, music::standardNotation)).toStdString(),
        music::octaveOf(note));
}

} // namespace shell

// The large-font layout files of the two keyboard lessons.
#pragma once

class QIODevice;
class QWidget;

namespace shell {

class App;

inline constexpr int noteTutorLayout = 1;       // "lf_nt.dat"
inline constexpr int nameNoteLayout = 2;        // "lf_nn.dat"
inline constexpr int largeFontNoteOffset = 125; // twips the staff's notes go lower

struct LayoutRecords {
    int records = 0;       // complete records of two fields read
    bool complete = false; // read to the end without an error
};

// Reads fields separated by commas or line ends, each a number or a quoted text, two to a
// record, until the end or the first malformed field (an open quote, a control byte, a record
// cut short).
LayoutRecords readLayoutRecords(QIODevice& file);

// Sets staffNoteOffset to 125 and reads the layout file of `selector` to its end; the records
// position nothing. A missing file shows message 1009; any other failure is silent.
void loadLargeFontLayout(App& app, int selector, QWidget* window);

} // namespace shell

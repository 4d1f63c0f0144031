// Closing the window other than by OK only hides it (QDialog's reject): the lists stay loaded.
#include "sound/frmsetup.h"

#include "sound/midioutput.h"
#include "sound/midipacking.h"
#include "sound/soundsettings.h"

#include "platform/controllayout.h"
#include "platform/layout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace sound {

using platform::twipsToPixels;

namespace {

using Kind = platform::ControlKind;

// Top to bottom; the scroll bar's rectangle is inside its panel.
constexpr platform::ControlEntry setupLayout[] = {
    {"Label2", Kind::label, {645, 375, 1830, 255}},
    {"Label3", Kind::label, {645, 585, 2970, 255}},
    {"OutList", Kind::comboBox, {645, 840, 2970, 315}},
    {"Label1", Kind::label, {660, 1335, 1455, 255}},
    {"Label4", Kind::label, {645, 1530, 2970, 255}},
    {"InList", Kind::comboBox, {645, 1785, 2970, 315}},
    {"Panel3D3", Kind::label, {645, 2295, 2970, 285}},
    {"Panel3D4", Kind::panel, {645, 2610, 2970, 285}},
    {"HScroll2", Kind::custom, {45, 45, 2880, 195}},
    {"btnSetupOK", Kind::button, {1320, 3480, 1455, 540}},
};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QComboBox* makeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

// The text of entry p; empty for no entry.
std::string entryText(const std::vector<std::string>& entries, int p) {
    return p >= 0 && p < static_cast<int>(entries.size()) ? entries[p] : std::string();
}

void fillList(QComboBox* list, const std::vector<std::string>& entries) {
    const QSignalBlocker blocker(list);
    list->clear();
    // The built-in synthesiser's entry in the learner's language; device names as they are.
    for (const std::string& entry : entries)
        list->addItem(QCoreApplication::translate("Devices", entry.c_str()));
}

} // namespace

FrmSetup::FrmSetup(SoundContext& sound, const InstrumentNames& names, QIcon icon)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), sound_(sound), names_(names),
      icon_(std::move(icon)) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(tr("Klavorin - Setup Screen"));
    setFixedSize(twipsToPixels(4260), twipsToPixels(4500));

    Label2 = makeLabel(this, "Label2", tr("MIDI Output Device"));
    Label3 = makeLabel(this, "Label3", tr("(PC Sound Card)"));
    OutList = makeList(this, "OutList");
    Label2->setBuddy(OutList);
    connect(OutList, &QComboBox::currentIndexChanged, this, [this] { OutList_Click(); });

    Label1 = makeLabel(this, "Label1", tr("MIDI In Device"));
    Label4 = makeLabel(this, "Label4", tr("(External MIDI device/keyboard)"));
    InList = makeList(this, "InList");
    Label1->setBuddy(InList);
    connect(InList, &QComboBox::currentIndexChanged, this, [this] { InList_Click(); });

    Panel3D3 = makeLabel(this, "Panel3D3", instrumentCaption(names_, 0));
    Panel3D3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D3->setAlignment(Qt::AlignCenter);

    Panel3D4 = new QFrame(this);
    Panel3D4->setObjectName(QStringLiteral("Panel3D4"));
    Panel3D4->setFrameStyle(QFrame::Panel | QFrame::Raised);

    HScroll2 = new QScrollBar(Qt::Horizontal, Panel3D4);
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    HScroll2->setRange(0, instrumentCount - 1);
    HScroll2->setPageStep(8);
    // QScrollBar inverts its keys for vertical bars' sake; here Right must mean the next program.
    HScroll2->setInvertedControls(false);
    HScroll2->setAccessibleName(tr("Instrument"));
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });

    btnSetupOK = new QPushButton(tr("OK"), this);
    btnSetupOK->setObjectName(QStringLiteral("btnSetupOK"));
    btnSetupOK->setDefault(true);
    connect(btnSetupOK, &QPushButton::clicked, this, [this] { btnSetupOK_Click(); });

    // Usable once loadSoundSettings has filled the lists.
    OutList->setEnabled(false);
    InList->setEnabled(false);
    Panel3D3->setEnabled(false);
    HScroll2->setEnabled(false);

    platform::applyLayout(this, setupLayout, 0); // one layout for both font sizes
    Form_Load();
}

void FrmSetup::Form_Load() {
    setWindowIcon(icon_);
}

void FrmSetup::fillDeviceLists(std::vector<std::string> outputs, std::vector<std::string> inputs) {
    outputEntries_ = std::move(outputs);
    inputEntries_ = std::move(inputs);
    fillList(OutList, outputEntries_);
    fillList(InList, inputEntries_);
    const QSignalBlocker outBlocker(OutList);
    const QSignalBlocker inBlocker(InList);
    OutList->setCurrentIndex(-1);
    InList->setCurrentIndex(0);
}

void FrmSetup::showSoundSettings() {
    const SoundSettings& settings = sound_.state.soundSettings;
    OutList->setCurrentIndex(entryNamed(outputEntries_, settings.midiOut));
    InList->setCurrentIndex(std::max(0, entryNamed(inputEntries_, settings.midiIn)));
    HScroll2->setValue(settings.instrument);
}

// The output choice is opened by OK; the input choice by the next lesson that listens.
void FrmSetup::OutList_Click() {
    sound_.state.soundSettings.midiOut = entryText(outputEntries_, OutList->currentIndex());
}

void FrmSetup::InList_Click() {
    const int entry = InList->currentIndex();
    sound_.state.soundSettings.midiIn = entryText(inputEntries_, entry);
    sound_.state.midiInDeviceId = deviceIdOfEntry(entry).value_or(platform::midiMapperId);
}

void FrmSetup::HScroll2_Change() {
    const int program = HScroll2->value();
    sound_.state.soundSettings.instrument = program;
    Panel3D3->setText(instrumentCaption(names_, program));
    sound_.output.resetAndSend(programChangeStatus, program, 0);
}

void FrmSetup::btnSetupOK_Click() {
    if (const auto id = deviceIdOfEntry(OutList->currentIndex()))
        sound_.state.midiOutDeviceId = *id;
    sound_.output.openMidiOutput();
    saveSoundSettings(sound_, *this);
    accept();
}

void FrmSetup::enableSetupControls() {
    OutList->setEnabled(true);
    InList->setEnabled(true);
    Panel3D3->setEnabled(true);
    HScroll2->setEnabled(true);
}

} // namespace sound

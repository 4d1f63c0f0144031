// klavorin_settings_child FILE: saves the sound settings into FILE over and over, each save the
// next generation, until a test kills it.
#include "support/settingsrounds.h"

#include "platform/realbackends.h"

#include <QCoreApplication>

#include <algorithm>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    auto registry = platform::makeSettingsRegistry(argv[1]);
    int generation =
        std::max(0, testing_support::generationOf(
                        registry->readValue(sound::settingsKeyPath, "midiout"), "Port"));
    for (;;)
        testing_support::saveRound(*registry, ++generation);
}

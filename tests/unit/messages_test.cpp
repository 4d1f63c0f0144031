#include "base/messages.h"
#include "support/testplatform.h"

#include <gtest/gtest.h>

using base::composeMessage;

struct CatalogueRow {
    int number;
    const char* text;
    const char* caption;
};

TEST(MessageCatalogue, EveryNumberComposesItsTextAndCaption) {
    const CatalogueRow rows[] = {
        {1002,
         "Cannot open the MIDI port, some other application may\n"
         "be using the device, or your MIDI in setup has the wrong value.\n"
         " You will not have sound unless you\n"
         "close that application and re-start the Klavorin",
         "Klavorin Error Message"},
        {1003,
         "100 Guesses!  Did you know you could press the right \n"
         "mouse button when over the Ear Button and get the answer? \n"
         "It is cheating, but I think you might need it! \n"
         "I'm going to reset the guess count to zero.",
         "Klavorin Information"},
        {1006, "The 'Guess Time' must be greater than or equal to 1 second.",
         "Klavorin Error Message"},
        {1007, "There is no previous recording to play.", "Klavorin Error Message"},
        {1008,
         "Error writing the recording file TEST.DAT, the disk may be full.\n"
         "Recording has stopped; the notes played before are kept.\nError Code:1008",
         "Klavorin Error Message"},
        {1009,
         "The files necessary to adjust for large fonts \n"
         "cannot be found; this WILL cause errors.\n"
         "Please contact Technical Support",
         "Klavorin Error Message"},
        {1011,
         "Error opening Registry Root Key for Klavorin \nregistration.\nPlease contact Technical "
         "Support",
         "Klavorin Error Message"},
        {1012,
         "Error creating Registry Key for Klavorin \nregistration.\nPlease contact Technical "
         "Support",
         "Klavorin Error Message"},
        {1013, "Error opening sound file:/opt/klavorin/opening.mid\nError Code:1013",
         "Klavorin Error Message"},
        {1014,
         "No MIDI devices found, please check that your sound card is setup for MIDI output.\n"
         "Error Code:1014",
         "Klavorin Error Message"},
        {999, "", ""},
        {1010, "", ""},
    };
    for (const auto& row : rows) {
        const auto message = composeMessage(row.number, "/opt/klavorin");
        EXPECT_EQ(message.text, row.text) << row.number;
        EXPECT_EQ(message.caption, row.caption) << row.number;
    }
}

TEST(MessageCatalogue, BoxesUseTheExclamationIconAndTheDefaultCaption) {
    testing_support::RecordingMessageBoxes boxes;
    base::Messages messages(boxes, "/opt/klavorin");
    messages.showMessage(1007);
    messages.showMessage(999);
    messages.showErrorBox("text", "");
    messages.showErrorBox("text", "Own");
    ASSERT_EQ(boxes.boxes.size(), 4u);
    EXPECT_EQ(boxes.boxes[0].caption, "Klavorin Error Message");
    EXPECT_EQ(boxes.boxes[1].text, "");
    EXPECT_EQ(boxes.boxes[1].caption, "Klavorin Error Display");
    EXPECT_EQ(boxes.boxes[2].caption, "Klavorin Error Display");
    EXPECT_EQ(boxes.boxes[3].caption, "Own");
    for (const auto& box : boxes.boxes)
        EXPECT_EQ(box.icon, base::MessageIcon::Exclamation);
}

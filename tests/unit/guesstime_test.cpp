// The guess time: reading the text box, the interval and what "OK" accepts.
#include "lessons/guesstime.h"

#include <gtest/gtest.h>

#include <cmath>

using lessons::GuessTimeCheck;

TEST(GuessTimeTest, ValueIsTheLeadingNumberAfterBlanks) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},   {"5", 5},       {"2.5", 2.5}, {"  7 seconds", 7}, {"\t3", 3}, {"abc", 0},
        {"x5", 0}, {".5", 0.5},    {"5.", 5},    {"-2", -2},         {"+4", 4},  {"1e2", 100},
        {"1e", 1}, {"1.5.5", 1.5}, {"0x10", 0},  {"inf", 0},         {"nan", 0}, {".", 0},
        {"-", 0},  {"1e-999", 0},  {"2,5", 2},   {"65.535", 65.535},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lessons::guessTimeValue(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(lessons::guessTimeValue("1e999"), HUGE_VAL);
}

TEST(GuessTimeTest, IntervalRoundsToMillisecondsAndNeverWraps) {
    EXPECT_EQ(lessons::guessInterval(5), 5000);
    EXPECT_EQ(lessons::guessInterval(2.5), 2500);
    EXPECT_EQ(lessons::guessInterval(1.0004), 1000);
    EXPECT_EQ(lessons::guessInterval(1.0005), 1001);
    EXPECT_EQ(lessons::guessInterval(0), 0);
    EXPECT_EQ(lessons::guessInterval(-3), 0);
    EXPECT_EQ(lessons::guessInterval(NAN), 0);
    EXPECT_EQ(lessons::guessInterval(65.535), 65535);
    EXPECT_EQ(lessons::guessInterval(65.536), 65535); // 65536 would wrap to 0 in 16 bits
    EXPECT_EQ(lessons::guessInterval(66.0), 65535);   // and 66000 to 464
    EXPECT_EQ(lessons::guessInterval(HUGE_VAL), 65535);
}

TEST(GuessTimeTest, OkAcceptsOneSecondUpToTheLongestInterval) {
    EXPECT_EQ(lessons::checkGuessTime(true, 0.5), GuessTimeCheck::tooShort);
    EXPECT_EQ(lessons::checkGuessTime(true, 0), GuessTimeCheck::tooShort);
    EXPECT_EQ(lessons::checkGuessTime(true, NAN), GuessTimeCheck::tooShort);
    EXPECT_EQ(lessons::checkGuessTime(true, 1), GuessTimeCheck::accepted);
    EXPECT_EQ(lessons::checkGuessTime(true, 65.535), GuessTimeCheck::accepted);
    EXPECT_EQ(lessons::checkGuessTime(true, 65.5355), GuessTimeCheck::tooLong);
    EXPECT_EQ(lessons::checkGuessTime(true, 100), GuessTimeCheck::tooLong);
    EXPECT_EQ(lessons::checkGuessTime(false, 0), GuessTimeCheck::accepted);
    EXPECT_EQ(lessons::checkGuessTime(false, 100), GuessTimeCheck::accepted);
}

/*
 * Checks that CString replaces, cuts and counts by characters, and that _itoa writes extreme
 * values and other bases correctly.
 */
#include <climits>
#include <gtest/gtest.h>

#include "afxstr.h"

TEST(CStringTest, ReplaceDoesNotScanWhatItPutsIn) {
    CString text = "a$$$b$$$";
    EXPECT_EQ(text.Replace("$$$", "$$$$$$"), 2);
    EXPECT_EQ(text, "a$$$$$$b$$$$$$");
}

TEST(CStringTest, LeftAndRightCountCharactersNotBytes) {
    CString name = "Київ";
    EXPECT_EQ(name.GetLength(), 4);
    EXPECT_EQ(name.Left(2), "Ки");
    EXPECT_EQ(name.Right(2), "їв");
    EXPECT_EQ(CString("07").Right(5), "07");
}

TEST(CStringTest, ItoaWritesTheMinimumValueWhole) {
    // The longest result has 11 characters with its minus sign, and the closing NUL makes 12.
    char buffer[12];
    EXPECT_STREQ(_itoa(INT_MIN, buffer, 10), "-2147483648");
    EXPECT_STREQ(_itoa(0, buffer, 10), "0");
    EXPECT_STREQ(_itoa(255, buffer, 16), "ff");
}

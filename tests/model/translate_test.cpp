// The core's texts without a translator and with one, and the arguments put
// into a translated text.

#include "model/translate.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace korvane;

namespace {

std::string reversed(const char* context, const char* source) {
    if (std::strcmp(context, "Batch") != 0) return {};
    if (std::strcmp(source, "%1 from %2") == 0) return "%2 -> %1";
    return {};
}

}  // namespace

TEST(Translate, EnglishUnlessATranslatorHasTheText) {
    EXPECT_EQ(translate("Batch", "%1 from %2"), "%1 from %2");
    setTranslator(&reversed);
    EXPECT_EQ(translate("Batch", "%1 from %2"), "%2 -> %1");
    EXPECT_EQ(translate("Batch", "other"), "other");
    EXPECT_EQ(translate("Status", "%1 from %2"), "%1 from %2");
    setTranslator(nullptr);
}

// Arguments go in wherever the translation puts their marks, and an
// argument's own text is never taken for a mark.
TEST(Translate, ArgumentsInOnePass) {
    EXPECT_EQ(withArguments("%2 -> %1", {"a%2", "b%1"}), "b%1 -> a%2");
    EXPECT_EQ(withArguments("%1 converted, %2 skipped, %3 failed", {"1", "0", "12"}),
              "1 converted, 0 skipped, 12 failed");
    EXPECT_EQ(withArguments("100% of %1%", {"x"}), "100% of x%");
    EXPECT_EQ(withArguments("%4 and %0 kept", {"a", "b"}), "%4 and %0 kept");
    EXPECT_EQ(withArgument("%1 is %1", "a%1"), "a%1 is %1");
}

// Loss lines are Windows-1252 like the draft texts they quote; an error text
// stays UTF-8 around a Windows-1252 value once its translation is not plain
// ASCII, and keeps every value as it is in English.
TEST(Translate, LossLinesAndErrorTextsKeepTheirCodePages) {
    const std::string cp1252Value = "2\xE9";  // "2é" from a draft
    EXPECT_EQ(lossLine("Sch\u00e4fte: %1", {cp1252Value}), "Sch\344fte: 2\351");
    EXPECT_EQ(lossLine("\u2020 %1 \u2192", {"x"}), "\x86 x ?");  // no arrow in the code page
    EXPECT_EQ(errorText("end %1: \"%2\"", {"3", cp1252Value}), "end 3: \"2\xE9\"");
    EXPECT_EQ(errorText("Kettfaden %1: \u201e%2\u201c", {"3", cp1252Value}),
              "Kettfaden 3: \u201e2\u00e9\u201c");
    EXPECT_EQ(errorText("\u201e%1\u201c", {"\u00e9"}), "\u201e\u00e9\u201c");
}

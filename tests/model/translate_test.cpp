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

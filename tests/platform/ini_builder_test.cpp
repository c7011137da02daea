// A file made with IniBuilder has exactly the bytes of an IniDocument given
// the same calls: on random calls built from the pieces the writing rules
// treat apart (names in other letter cases, blanks, plain and other numbers,
// values with line ends, keys given again, sections emptied).

#include "platform/ini_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/ini_document.h"

using namespace korvane;

namespace {

TEST(IniBuilder, WritesTheBytesOfTheDocumentOnRandomCalls) {
    std::mt19937 random(20261213);
    const std::vector<std::string> sections = {"WIF", "wif", " Notes ", "COLOR TABLE", "Text", " "};
    const std::vector<std::string> keys = {
        "Version", "VERSION", " Title ", "1", "01", "7", "a=b", ";c", "[d", "1234567890", "", "Ä"};
    const std::vector<std::string> values = {"",
                                             "1.1",
                                             " x ",
                                             "a\nb",
                                             "a\r\nb",
                                             "a\r",
                                             "\"q\"",
                                             "=",
                                             "\r",
                                             "v;w",
                                             std::string(200, 'v')};
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[random() % from.size()];
    };
    for (int round = 0; round < 2000; ++round) {
        IniDocument document;
        IniBuilder builder;
        // Numbered keys mostly rising, as the lists of a file come.
        uint32_t number = 0;
        const int calls = static_cast<int>(random() % 40);
        for (int i = 0; i < calls; ++i) {
            const std::string section = pick(sections);
            const std::string value = pick(values);
            switch (random() % 8) {
                case 0:
                    document.emptySection(section);
                    builder.emptySection(section);
                    break;
                case 1:
                case 2: {
                    const std::string key = pick(keys);
                    document.set(section, key, value);
                    builder.set(section, key, value);
                    break;
                }
                case 3: {
                    const std::string key = pick(keys);
                    document.set(section, key, value);
                    // A section not yet made is made by a key given by name.
                    if (const auto ref = builder.findSection(section); ref.index >= 0)
                        builder.set(ref, key, value);
                    else
                        builder.set(section, key, value);
                    break;
                }
                default: {
                    number = random() % 6 == 0 ? number / 2 : number + 1 + random() % 3;
                    if (random() % 50 == 0) number = 1000000000u + random() % 3;
                    document.set(section, std::to_string(number), value);
                    if (const auto ref = builder.findSection(section); ref.index >= 0)
                        builder.set(ref, number, value);
                    else
                        builder.set(section, std::to_string(number), value);
                    break;
                }
            }
        }
        ASSERT_EQ(builder.finish(), document.serialize()) << "round " << round;
    }
}

TEST(IniBuilder, FinishLeavesItEmpty) {
    IniBuilder builder;
    builder.set("A", "k", "v");
    builder.set(builder.findSection("a"), 1u, "w");
    EXPECT_EQ(builder.finish(), "[A]\r\nk=v\r\n1=w\r\n");
    EXPECT_EQ(builder.finish(), "");
    EXPECT_LT(builder.findSection("A").index, 0);
}

}  // namespace

/*
 * Tests the host's conversion of the UTF-16 command line into UTF-8 engine arguments.
 * utf8FromUtf16 gives no value when the text has an unpaired or misordered surrogate.
 * engineArguments drops the program name, puts an empty string where a conversion fails, leaves
 * out Qt's own options together with any value they take, and cuts each argument to
 * kMaxArgumentLength.
 */
#include "argument_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ConversionCase {
    const char *name;
    std::u16string utf16;
    // No value here means the conversion is expected to fail.
    std::optional<std::string> utf8;
};

TEST(Utf8FromUtf16, ConvertsValidTextAndRejectsUnpairedSurrogates) {
    // The cases cover one- to four-byte UTF-8 forms, including the highest code point, which is
    // reachable only through a surrogate pair. They also cover each way a surrogate can stand
    // alone: high in the middle, high at the end, low alone, and low before high.
    const std::vector<ConversionCase> cases{
        {"empty", u"", ""},
        {"ascii", u"--api-host=http://127.0.0.1:8080", "--api-host=http://127.0.0.1:8080"},
        {"two-byte", u"Gr\u00FC\u00DFe", "Gr\xC3\xBC\xC3\x9F" "e"},
        {"three-byte", u"\u20AC \uFFFF", "\xE2\x82\xAC \xEF\xBF\xBF"},
        {"surrogate pair", u"\U0001D11E", "\xF0\x9D\x84\x9E"},
        {"highest code point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"lone high surrogate", std::u16string{u'a', char16_t(0xD800), u'b'}, std::nullopt},
        {"high surrogate at the end", std::u16string{u'a', char16_t(0xDBFF)}, std::nullopt},
        {"lone low surrogate", std::u16string{char16_t(0xDC00)}, std::nullopt},
        {"pair in the wrong order", std::u16string{char16_t(0xDC00), char16_t(0xD800)}, std::nullopt},
    };
    for (const ConversionCase &c : cases)
        EXPECT_EQ(host::utf8FromUtf16(c.utf16), c.utf8) << c.name;
}

TEST(EngineArguments, DropsTheProgramNameAndEmptiesWhatFailsToConvert) {
    const std::vector<std::u16string> commandLine{
        u"C:\\Programs\\brantel_mobile.exe", u"--lang=de", std::u16string{char16_t(0xD83D)}, u"\u00E4"};
    EXPECT_EQ(host::engineArguments(commandLine), (std::vector<std::string>{"--lang=de", "", "\xC3\xA4"}));
    EXPECT_TRUE(host::engineArguments({u"brantel_mobile.exe"}).empty());
    EXPECT_TRUE(host::engineArguments({}).empty());
}

TEST(EngineArguments, LeavesOutQtsOwnOptionsWithTheirValues) {
    // -platformpluginpath, -plugin, -platform, --style and -session each take the next item with
    // them. -style=, -stylesheet= and -qmljsdebugger= carry their value inline. -reverse and
    // -widgetcount stand alone, and a trailing -platformtheme with nothing after it is dropped on
    // its own.
    const std::vector<std::u16string> commandLine{
        u"brantel_mobile.exe",
        u"-platformpluginpath", u"C:\\Users\\x\\evil", u"--api-host=http://127.0.0.1:8080",
        u"-plugin", u"evil",
        u"-platform", u"minimal",
        u"--style", u"fusion",
        u"-style=fusion",
        u"-stylesheet=C:\\x.qss",
        u"-qmljsdebugger=port:1234,block",
        u"-reverse",
        u"-session", u"abc",
        u"-widgetcount",
        u"--error-dsn=http://k@127.0.0.1:9/1",
        u"-platformtheme",
    };
    EXPECT_EQ(host::engineArguments(commandLine),
              (std::vector<std::string>{"--api-host=http://127.0.0.1:8080", "--error-dsn=http://k@127.0.0.1:9/1"}));
    // The app's own options and plain values, even ones that look alike, stay.
    EXPECT_EQ(host::engineArguments({u"p.exe", u"-platforms", u"--stylesheets", u"platform", u"-", u"--"}),
              (std::vector<std::string>{"-platforms", "--stylesheets", "platform", "-", "--"}));
}

TEST(EngineArguments, ReadsAnArgumentUpToTheCommandLineLimit) {
    // The argument is ten characters over the limit; the result keeps exactly kMaxArgumentLength
    // of them instead of failing or dropping the argument.
    const std::u16string longArgument(host::kMaxArgumentLength + 10, u'a');
    const auto arguments = host::engineArguments({u"brantel_mobile.exe", longArgument});
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0], std::string(host::kMaxArgumentLength, 'a'));
}

} // namespace

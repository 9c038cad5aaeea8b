#pragma once

// The HTML reader's stack of open formatting tags. A closing tag removes the nearest open tag of
// its name, even from below others; tags that are never closed stay open to the end.

#include "infrastructure/utils/css_style.h"
#include "platform/text/format_run.h"
#include "infrastructure/utils/html_markup.h"

#include <array>
#include <vector>

namespace richtext {

// An open tag: its name and what it sets on the style inside it.
struct StyleLayer {
    HtmlTag tag = HtmlTag::other;
    StyleOverlay overlay;
};

// Every operation takes constant amortised time however deep the stack grows, so that a text
// with thousands of unclosed or misnested tags still reads in linear time.
class StyleStack {
public:
    explicit StyleStack(RunStyle base);

    void push(StyleLayer layer);
    // Removes the nearest layer of that name; nothing when none is open.
    void close(HtmlTag tag);
    // The base style with every open layer laid over it, bottom to top.
    RunStyle current() const;

private:
    struct Entry {
        StyleOverlay overlay;
        bool open = true;
    };
    void dropClosedTops(std::vector<qsizetype> &setters);

    RunStyle m_base;
    std::vector<Entry> m_entries;
    std::array<std::vector<qsizetype>, size_t(HtmlTag::other) + 1> m_byTag;
    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    // Open layers that set each optional field, bottom to top; closed ones are dropped lazily.
    std::vector<qsizetype> m_colorSetters;
    std::vector<qsizetype> m_familySetters;
    std::vector<qsizetype> m_sizeSetters;
};

} // namespace richtext

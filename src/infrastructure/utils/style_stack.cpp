/*
 * Tracks the style inside nested HTML formatting tags and allows tags to be closed out of order.
 * Bold, italic and underline are counters, so a close subtracts only its own layer. Each optional
 * field keeps a list of entry indices whose last open element is the innermost setter. Per-tag
 * lists find the nearest open layer of a name. Closed entries stay in place until they reach the
 * top, which keeps every stored index valid.
 */
#include "infrastructure/utils/style_stack.h"

namespace richtext {

StyleStack::StyleStack(RunStyle base) : m_base(std::move(base)) {}

void StyleStack::push(StyleLayer layer) {
    const auto index = qsizetype(m_entries.size());
    // Each flag adds 0 or 1, so two nested bold layers give 2 and closing one leaves bold on.
    m_bold += layer.overlay.bold;
    m_italic += layer.overlay.italic;
    m_underline += layer.overlay.underline;
    if (layer.overlay.color)
        m_colorSetters.push_back(index);
    if (layer.overlay.fontFamily)
        m_familySetters.push_back(index);
    if (layer.overlay.fontSize)
        m_sizeSetters.push_back(index);
    m_byTag[size_t(layer.tag)].push_back(index);
    m_entries.push_back({std::move(layer.overlay), true});
}

void StyleStack::close(HtmlTag tag) {
    std::vector<qsizetype> &open = m_byTag[size_t(tag)];
    if (open.empty())
        return;
    // The nearest open layer of the tag is the one pushed last.
    Entry &entry = m_entries[size_t(open.back())];
    open.pop_back();
    entry.open = false;
    m_bold -= entry.overlay.bold;
    m_italic -= entry.overlay.italic;
    m_underline -= entry.overlay.underline;
    // Only closed indices at the top of a list are discarded. A closed one lower down surfaces and
    // is dropped by a later close.
    dropClosedTops(m_colorSetters);
    dropClosedTops(m_familySetters);
    dropClosedTops(m_sizeSetters);
    // Entries are popped only from the top. After push b, push i and close b, nothing is popped,
    // and closing i then pops both.
    while (!m_entries.empty() && !m_entries.back().open)
        m_entries.pop_back();
}

void StyleStack::dropClosedTops(std::vector<qsizetype> &setters) {
    while (!setters.empty() && !m_entries[size_t(setters.back())].open)
        setters.pop_back();
}

RunStyle StyleStack::current() const {
    RunStyle style = m_base;
    // A flag already set in the base style stays set whatever the counters say.
    style.bold = style.bold || m_bold > 0;
    style.italic = style.italic || m_italic > 0;
    style.underline = style.underline || m_underline > 0;
    if (!m_colorSetters.empty())
        style.color = m_entries[size_t(m_colorSetters.back())].overlay.color;
    if (!m_familySetters.empty())
        style.fontFamily = m_entries[size_t(m_familySetters.back())].overlay.fontFamily;
    if (!m_sizeSetters.empty())
        style.fontSize = m_entries[size_t(m_sizeSetters.back())].overlay.fontSize;
    return style;
}

} // namespace richtext

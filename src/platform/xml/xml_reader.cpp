/*
 * Every typed getter takes one path. childUtf8 finds the child and gathers its text as a UTF-8
 * view; a converter then trims and parses it, and any failure gives 0 or false rather than an
 * error. A view may point into the pugixml document or into a std::string scratch owned by the
 * calling function. Each public function therefore keeps its scratch alive until the view has
 * become a value or a QString. The parseXml functions feed the same converters from a QString's
 * UTF-8 bytes.
 */
#include "platform/xml/xml_reader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool isText(const pugi::xml_node &node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The inner text as UTF-8. When one text node holds all of it (the common case) the view points
// into the document; otherwise the pieces are joined in `scratch`. Walks without recursion, so
// deeply nested input cannot exhaust the stack.
std::string_view innerUtf8(const pugi::xml_node &node, std::string &scratch) {
    // An element without children yields the empty view.
    const pugi::xml_node first = node.first_child();
    if (!first)
        return {};
    if (isText(first) && !first.next_sibling())
        return first.value();
    scratch.clear();
    pugi::xml_node current = first;
    // Walks depth first in document order: it descends when it can, otherwise climbs until a
    // sibling exists, and stops on returning to the start node; for <a>x<b>y</b>z</a> it collects
    // "xyz".
    while (current) {
        if (isText(current))
            scratch += current.value();
        if (const pugi::xml_node down = current.first_child()) {
            current = down;
            continue;
        }
        while (current != node && !current.next_sibling())
            current = current.parent();
        if (current == node)
            break;
        current = current.next_sibling();
    }
    return scratch;
}

std::string_view childUtf8(const pugi::xml_node &node, const char *name, std::string &scratch) {
    return innerUtf8(node.child(name), scratch);
}

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimAscii(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Trims like QString::trimmed: ASCII white space cheaply, and Unicode white space (such as a
// no-break space) through QString in the rare case that a non-ASCII byte is left at an end.
std::string_view trimmed(std::string_view text, std::string &scratch) {
    text = trimAscii(text);
    // Unicode white space beyond ASCII starts with a byte of 0x80 or more, so ends that are plain
    // ASCII skip the QString round trip.
    if (text.empty() ||
        (static_cast<unsigned char>(text.front()) < 0x80 && static_cast<unsigned char>(text.back()) < 0x80))
        return text;
    scratch = QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed().toStdString();
    return scratch;
}

// A sign of "+" is accepted as well as "-", as decimal parsers commonly do.
std::string_view withoutPlus(std::string_view text) {
    // A second sign is left in place, so "+-5" still fails to parse instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

template<typename Integer> Integer toInteger(std::string_view raw) {
    std::string scratch;
    const std::string_view text = withoutPlus(trimmed(raw, scratch));
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // std::from_chars neither skips white space nor accepts "+", hence the preparation; overflow,
    // an empty text and trailing characters such as in "12px" all end here with 0.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

bool toFlag(std::string_view raw) {
    std::string scratch;
    const std::string_view text = trimmed(raw, scratch);
    if (text == "1")
        return true;
    if (text.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        // Setting bit 0x20 lowercases ASCII letters, so "TRUE" and "True" match "true" letter by
        // letter.
        const char lower = char(text[i] | 0x20);
        if (lower != "true"[i])
            return false;
    }
    return true;
}

double toDecimal(std::string_view raw) {
    std::string scratch;
    std::string_view text = withoutPlus(trimmed(raw, scratch));
    std::string pointed;
    // Each comma becomes a point, so "1,5" reads 1.5; the copy is made only when a comma is
    // present.
    if (text.find(',') != std::string_view::npos) {
        pointed.assign(text);
        for (char &c : pointed)
            if (c == ',')
                c = '.';
        text = pointed;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", which the finiteness test also turns into 0.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return 0;
    return value;
}

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

QString innerText(const pugi::xml_node &node) {
    std::string scratch;
    return toQString(innerUtf8(node, scratch));
}

QString childText(const pugi::xml_node &node, const char *name) {
    std::string scratch;
    return toQString(childUtf8(node, name, scratch));
}

int childInt(const pugi::xml_node &node, const char *name) {
    std::string scratch;
    return toInteger<int>(childUtf8(node, name, scratch));
}

qint64 childInt64(const pugi::xml_node &node, const char *name) {
    std::string scratch;
    return toInteger<qint64>(childUtf8(node, name, scratch));
}

bool childFlag(const pugi::xml_node &node, const char *name) {
    std::string scratch;
    return toFlag(childUtf8(node, name, scratch));
}

double childDecimal(const pugi::xml_node &node, const char *name) {
    std::string scratch;
    return toDecimal(childUtf8(node, name, scratch));
}

int parseXmlInt(const QString &text) {
    // The temporary std::string lives until toInteger returns, which is as long as the views taken
    // from it are used.
    return toInteger<int>(text.toStdString());
}

qint64 parseXmlInt64(const QString &text) {
    return toInteger<qint64>(text.toStdString());
}

bool parseXmlFlag(const QString &text) {
    return toFlag(text.toStdString());
}

double parseXmlDecimal(const QString &text) {
    return toDecimal(text.toStdString());
}

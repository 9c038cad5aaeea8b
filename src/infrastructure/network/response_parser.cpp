/*
 * Turns server answers into their envelope fields and data element. Text first passes
 * repairEscapedResponse, which undoes HTML escaping of the whole answer, and is then parsed. Bytes
 * that already begin with "<" skip the text conversion and go to the UTF-8 parser directly. Both
 * paths end in parsedEnvelope, which keeps the document alive beside the data node found in it.
 * Parse failures become ResponseFormatException, ending in an excerpt taken after secret element
 * contents are filtered.
 */
#include "infrastructure/network/response_parser.h"

#include "platform/xml/xml_document.h"
#include "platform/xml/xml_reader.h"

#include <QRegularExpression>

#include <cstring>

namespace {

constexpr qsizetype excerptLength = 600;

// Skips leading whitespace as judged by QChar::isSpace, so non-ASCII spaces count too. An empty or
// all-blank text yields an empty view and false.
bool startsEscaped(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return QStringView(text).sliced(i).startsWith(u"&lt;");
}

// The elements whose contents may hold the token, the password or the user's records.
const QRegularExpression &secretElementPattern() {
    // Greedy to the last closing tag, or to the end when the element is never closed, so that no
    // part of a contents survives; a self-closing element holds nothing.
    static const QRegularExpression pattern(
        QStringLiteral(R"(<(response_data2|token|password|data)(\s[^>]*)?(?<!/)>(?:[\s\S]*</\1\s*>|[\s\S]*$))"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Copies each untouched stretch before a match, then writes the match as an attribute-free element
// holding "[Filtered]", keeping the tag's original case. Because the pattern is greedy, a first
// `<data>` swallows everything through the last `</data>`, so two data elements collapse into one
// filtered element.
QString withoutSecretContents(QString text) {
    QString result;
    qsizetype from = 0;
    QRegularExpressionMatchIterator matches = secretElementPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1);
        result += QStringView(text).sliced(from, match.capturedStart() - from);
        result += u'<' + name + QStringLiteral(">[Filtered]</") + name + u'>';
        from = match.capturedEnd();
    }
    result += QStringView(text).sliced(from);
    return result;
}

// Filtering happens before cutting, so the limit counts the filtered text. A trailing high
// surrogate is dropped, which can leave 599 units.
QString excerpt(const QString &rawText) {
    const QString text = withoutSecretContents(rawText);
    if (text.size() <= excerptLength)
        return text;
    QString cut = text.left(excerptLength);
    // A surrogate pair cut in half would become a replacement character.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

// find_node searches the whole subtree depth-first, not only direct children. It returns the first
// element named exactly "data" (case-sensitive), or a null node when there is none.
pugi::xml_node firstDataBelow(const pugi::xml_node &root) {
    return root.find_node([](const pugi::xml_node &node) {
        return node.type() == pugi::node_element && std::strcmp(node.name(), "data") == 0;
    });
}

// The envelope texts and the data element of a parsed answer.
ParsedResponse parsedEnvelope(std::shared_ptr<pugi::xml_document> document) {
    const pugi::xml_node root = document->document_element();
    ParsedResponse parsed;
    parsed.responseCode = childText(root, "response_code");
    parsed.responseMessage = childText(root, "response_message");
    parsed.responseData1 = childText(root, "response_data1");
    parsed.responseData2 = childText(root, "response_data2");
    parsed.responseData3 = childText(root, "response_data3");
    parsed.responseSimpleData = childText(root, "response_simpledata");
    parsed.responseDate = childText(root, "response_date");
    parsed.data = firstDataBelow(root);
    // The document is moved in after `data` was taken from it. `data` is only a handle into this
    // document and stays valid only while the shared pointer keeps it alive.
    parsed.document = std::move(document);
    return parsed;
}

// Whether the first character after ASCII blanks is "<": such an answer is not escaped as a
// whole, and its bytes mean to the parser what their text would.
bool startsWithMarkup(const QByteArray &body) {
    // Only the six ASCII blanks are skipped here. An empty or all-blank body returns false and so
    // takes the text path.
    for (const char c : body) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            return c == '<';
    }
    return false;
}

} // namespace

// `&amp;` is replaced last, so "&amp;lt;" becomes the literal "&lt;" rather than "<". Entities
// escaped once more inside an escaped answer thus survive one level. Other numeric entities stay
// as they are.
QString repairEscapedResponse(QString text) {
    if (!startsEscaped(text))
        return text;
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The document lives on the heap so ParsedResponse can share it. The error excerpt comes from the
// repaired text.
ParsedResponse parseResponse(QString text) {
    text = repairEscapedResponse(std::move(text));
    auto document = std::make_shared<pugi::xml_document>();
    try {
        *document = parseXml(text);
    } catch (const XmlParseError &error) {
        throw ResponseFormatException(QString::fromUtf8(error.what()) + QStringLiteral(" || ROH: ") +
                                      excerpt(text));
    }
    return parsedEnvelope(std::move(document));
}

// An escaped answer, an empty body or one that starts with anything else is converted to text and
// goes through the repairing path. The bytes are turned into text for the excerpt only when
// parsing fails.
ParsedResponse parseResponseBody(const QByteArray &body) {
    if (!startsWithMarkup(body))
        return parseResponse(QString::fromUtf8(body));
    auto document = std::make_shared<pugi::xml_document>();
    try {
        *document = parseXmlUtf8(body);
    } catch (const XmlParseError &error) {
        throw ResponseFormatException(QString::fromUtf8(error.what()) + QStringLiteral(" || ROH: ") +
                                      excerpt(QString::fromUtf8(body)));
    }
    return parsedEnvelope(std::move(document));
}

// `data_xml` is empty when firstDataBelow found no data element. The other seven values are copied
// as read.
ResponseFields ParsedResponse::toFields() const {
    return {
        {QStringLiteral("response_code"), responseCode},
        {QStringLiteral("response_message"), responseMessage},
        {QStringLiteral("response_data1"), responseData1},
        {QStringLiteral("response_data2"), responseData2},
        {QStringLiteral("response_data3"), responseData3},
        {QStringLiteral("response_simpledata"), responseSimpleData},
        {QStringLiteral("response_date"), responseDate},
        {QStringLiteral("data_xml"), data ? serializeXml(data) : QString()},
    };
}

ResponseFields parseResponseXml(const QString &text) {
    return parseResponse(text).toFields();
}

/*
 * Checks how a server answer becomes named texts and a parsed data element. parseResponseXml
 * yields a map of eight texts, where data_xml holds the markup of the first data element below the
 * root. parseResponse and parseResponseBody build a ParsedResponse from text or from raw bytes,
 * and ApiResponse wraps either that or a map given to fromMap. An answer that arrived
 * entity-escaped as a whole is unescaped before parsing, while escapes inside elements are decoded
 * once by the parser. Text that is not one XML document raises ResponseFormatException, whose
 * message joins the parser's message, the separator " || ROH: " and a filtered start of the
 * repaired text.
 */
#include "infrastructure/network/api_response.h"
#include "infrastructure/network/response_parser.h"
#include "platform/xml/xml_document.h"

#include "support/qstring_printing.h"

#include <gtest/gtest.h>

namespace {

// One answer carrying every field: markup and an entity inside the message, a token-like second
// data field, and a nested data block whose markup must come back unchanged.
const QString fullResponse =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                   "<response>\n"
                   "  <response_code>200</response_code>\n"
                   "  <response_message> Alles <b>gut</b> &amp; fertig </response_message>\n"
                   "  <response_data1>eins</response_data1>\n"
                   "  <response_data2>tok-123</response_data2>\n"
                   "  <response_data3>drei</response_data3>\n"
                   "  <response_simpledata>einfach</response_simpledata>\n"
                   "  <response_date>2024-03-05T10:00:00</response_date>\n"
                   "  <data><activitylist><activity><guid>a-1</guid></activity></activitylist></data>\n"
                   "</response>");

TEST(ParseResponseXml, ReadsTheEightTextsAsReceived) {
    const ResponseFields fields = parseResponseXml(fullResponse);

    // The expected keys are listed in sorted order, with data_xml beside the seven response_
    // elements.
    EXPECT_EQ(fields.keys(),
              (QStringList{"data_xml", "response_code", "response_data1", "response_data2", "response_data3",
                           "response_date", "response_message", "response_simpledata"}));
    EXPECT_EQ(fields["response_code"], "200");
    // Inner text joins all descendants, decodes entities and keeps blanks.
    EXPECT_EQ(fields["response_message"], " Alles gut & fertig ");
    EXPECT_EQ(fields["response_data1"], "eins");
    EXPECT_EQ(fields["response_data2"], "tok-123");
    EXPECT_EQ(fields["response_data3"], "drei");
    EXPECT_EQ(fields["response_simpledata"], "einfach");
    EXPECT_EQ(fields["response_date"], "2024-03-05T10:00:00");
    // data_xml is the element's own markup, without the indentation around it or the closing
    // response tag.
    EXPECT_EQ(fields["data_xml"],
              "<data><activitylist><activity><guid>a-1</guid></activity></activitylist></data>");
}

// The root's name is not checked, and all eight keys are still present but empty, so an empty code
// is not ok and no data element results.
TEST(ParseResponseXml, MissingElementsGiveEmptyTextsWhateverTheRootIsCalled) {
    const ResponseFields fields = parseResponseXml(QStringLiteral("<antwort><other>x</other></antwort>"));

    EXPECT_EQ(fields.size(), 8);
    for (const QString &value : fields)
        EXPECT_EQ(value, QString());
    const ApiResponse response = ApiResponse::fromMap(fields);
    EXPECT_FALSE(response.isOk());
    EXPECT_FALSE(response.dataElement());
}

// The root is itself called data, yet the root does not count: data_xml is the first data
// descendant in document order, found inside wrapper and inner before the later sibling.
TEST(ParseResponseXml, FindsTheFirstDataElementAtAnyDepthBelowTheRoot) {
    const ResponseFields fields =
        parseResponseXml(QStringLiteral("<data><response_code>200</response_code><wrapper><inner><data "
                                        "id=\"1\">first</data></inner></wrapper>"
                                        "<data>second</data></data>"));

    // The attribute survives in the returned markup.
    EXPECT_EQ(fields["data_xml"], "<data id=\"1\">first</data>");
}

// Leading blanks and CRLF do not stop the escaped answer from being recognised, and &quot;, &#39;
// and &apos; are all turned back into characters.
TEST(ParseResponseXml, RepairsAnAnswerThatArrivedHtmlEscapedAsAWhole) {
    const QString escaped =
        QStringLiteral(" \r\n&lt;response&gt;&lt;response_code&gt;500&lt;/response_code&gt;"
                       "&lt;response_message&gt;&quot;Fehler&quot; in &#39;A&#39; &amp;amp; "
                       "&apos;B&apos;&lt;/response_message&gt;"
                       "&lt;/response&gt;");

    const ResponseFields fields = parseResponseXml(escaped);

    EXPECT_EQ(fields["response_code"], "500");
    // "&amp;amp;" becomes "&amp;" in the repaired text, which the parser decodes once more.
    EXPECT_EQ(fields["response_message"], "\"Fehler\" in 'A' & 'B'");
}

// An escape inside an element is decoded only once, so &amp;lt; ends as the literal text &lt;
// rather than <.
TEST(ParseResponseXml, LeavesEscapesInsideAnElementAlone) {
    const ResponseFields fields = parseResponseXml(
        QStringLiteral("<response><response_message>a &lt;b&gt; &amp;lt;</response_message></response>"));

    EXPECT_EQ(fields["response_message"], "a <b> &lt;");
}

TEST(ParseResponseXml, NonXmlFailsWithTheParserMessageAndTheStartOfTheText) {
    const QString longBody = QStringLiteral("<html><body>") + QString(2000, u'x');
    struct Case {
        QString body;
        QString excerpt;
    };
    // Empty text fails with an empty excerpt, plain text and two roots fail as given, and the long
    // body is cut to its first 600 characters. In the filtered cases the contents of
    // response_data2, data, TOKEN and password become [Filtered], even when nested or unclosed.
    // Tag names match regardless of case, attributes are dropped, a self-closing token stays, the
    // cut-off closing tag is left out, and text after the root is kept.
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("Service Unavailable"), QStringLiteral("Service Unavailable")},
        {longBody, longBody.left(600)},
        {QStringLiteral("<a>1</a><b>2</b>"), QStringLiteral("<a>1</a><b>2</b>")},
        // The excerpt is of the repaired text.
        {QStringLiteral("&lt;response&gt;&lt;oops"), QStringLiteral("<response><oops")},
        // Secrets and records never reach the excerpt, closed or not, escaped or not, beyond its
        // length or not.
        {QStringLiteral("<response><response_code>200</response_code><response_data2>tok-9</response_data2>"
                        "<data><user><password>pw</password></user><data>x</data></data></response>\n<b>Warn</b>"),
         QStringLiteral("<response><response_code>200</response_code><response_data2>[Filtered]</response_data2>"
                        "<data>[Filtered]</data></response>\n<b>Warn</b>")},
        {QStringLiteral("&lt;r&gt;&lt;TOKEN a=\"1\"&gt;tok-9&lt;/TOKEN &gt;&lt;token/&gt;&lt;password&gt;pw&lt;/r"),
         QStringLiteral("<r><TOKEN>[Filtered]</TOKEN><token/><password>[Filtered]</password>")},
        {QStringLiteral("<r><response_data2>") + QString(700, u'x') + QStringLiteral("</response_data2>"),
         QStringLiteral("<r><response_data2>[Filtered]</response_data2>")},
    };
    // Every body must throw. The message must end with the excerpt, must have a parser part before
    // the separator, and what() must be its UTF-8 form.
    for (const Case &c : cases) {
        try {
            parseResponseXml(c.body);
            ADD_FAILURE() << "parsed: " << c.body.toStdString();
        } catch (const ResponseFormatException &error) {
            const QString message = error.message();
            EXPECT_TRUE(message.endsWith(QStringLiteral(" || ROH: ") + c.excerpt)) << message.toStdString();
            EXPECT_GT(message.indexOf(QStringLiteral(" || ROH: ")), 0) << "no parser message";
            EXPECT_EQ(QString::fromUtf8(error.what()), message);
        }
    }
}

// The answer's bytes go to the parser without becoming text first; what they mean must not
// change: the texts, the data, the repair of an escaped answer and the failure message.
TEST(ParseResponseBody, ReadsTheBytesAsTheirUtf8TextWouldRead) {
    // Each body must give the same fields when parsed as bytes and as its UTF-8 decoding: plain,
    // with a byte-order mark, with leading blanks and non-ASCII bytes, with invalid UTF-8, and
    // escaped as a whole.
    const QByteArray bodies[] = {
        fullResponse.toUtf8(),
        QByteArray("\xEF\xBB\xBF") + fullResponse.toUtf8(),
        " \r\n<response><response_code>200</response_code><response_message>Gr\xC3\xBC\xC3\x9F "
        "\xE2\x80\x93 \xF0\x9F\x98\x80</response_message><data><n>\xC3\xA4</n></data></response>",
        // Bytes that are no UTF-8 read as replacement characters either way.
        "<response><response_message>a\xC3 \xFF\xFE b\xE2\x80</response_message><data><n>\xC3&amp;</n></data>"
        "</response>",
        "  &lt;response&gt;&lt;response_code&gt;500&lt;/response_code&gt;&lt;/response&gt;",
    };
    for (const QByteArray &body : bodies) {
        const ParsedResponse text = parseResponse(QString::fromUtf8(body));
        const ParsedResponse bytes = parseResponseBody(body);
        EXPECT_EQ(bytes.toFields(), text.toFields()) << body.toStdString();
    }
    // Each body must fail both ways with one and the same message, so neither the parser part nor
    // the excerpt may depend on whether bytes or text came in.
    const QByteArray failures[] = {
        "",
        "Service Unavailable",
        "<html><body>Gr\xC3\xBC\xC3\x9F",
        "<response><response_data2>tok-9</response_data2><data>x</data></response><b>2</b>",
        "&lt;response&gt;&lt;oops",
    };
    for (const QByteArray &body : failures) {
        QString textMessage;
        QString bytesMessage;
        try {
            parseResponse(QString::fromUtf8(body));
        } catch (const ResponseFormatException &error) {
            textMessage = error.message();
        }
        try {
            parseResponseBody(body);
        } catch (const ResponseFormatException &error) {
            bytesMessage = error.message();
        }
        // Without this check, two missing exceptions would leave both messages empty and the
        // equality would pass.
        EXPECT_FALSE(bytesMessage.isEmpty()) << body.toStdString();
        EXPECT_EQ(bytesMessage, textMessage);
    }
}

// fromMap reads the code, message, second data field and data_xml, and dataElement builds an
// element named data from that markup.
TEST(ApiResponse, FromMapTakesItsFourTextsAndParsesTheDataOnUse) {
    const ApiResponse response = ApiResponse::fromMap({{"response_code", "200"},
                                                       {"response_message", "ok"},
                                                       {"response_data2", "tok"},
                                                       {"data_xml", "<data><n>1</n></data>"}});

    EXPECT_TRUE(response.isOk());
    EXPECT_EQ(response.responseMessage(), "ok");
    EXPECT_EQ(response.responseData2(), "tok");
    EXPECT_EQ(response.dataXml(), "<data><n>1</n></data>");
    const DataElement data = response.dataElement();
    ASSERT_TRUE(data);
    EXPECT_STREQ(data.node().name(), "data");
    EXPECT_STREQ(data.node().child_value("n"), "1");
}

// The DataElement copied out of the block still reads the nested guid after the ApiResponse is
// destroyed, so it has to keep its parsed document alive by itself.
TEST(ApiResponse, ParsedResponseKeepsItsDataReadableAfterTheResponseIsGone) {
    DataElement data;
    {
        const ApiResponse response(parseResponse(fullResponse));
        EXPECT_EQ(response.dataXml(), parseResponseXml(fullResponse)["data_xml"]);
        EXPECT_EQ(response.responseData2(), "tok-123");
        data = response.dataElement();
    }
    ASSERT_TRUE(data);
    EXPECT_STREQ(data.node().child("activitylist").child("activity").child_value("guid"), "a-1");
}

// Only the exact text 200 is ok: a leading blank, another 2xx code, empty text and letters all
// fail.
TEST(ApiResponse, OnlyTheCode200IsOk) {
    for (const char *code : {"200", " 200", "201", "", "abc"})
        EXPECT_EQ(ApiResponse::fromMap({{"response_code", code}}).isOk(), QByteArray(code) == "200") << code;
}

// Ten thousand nested n elements must parse and be cut out as data_xml without overflowing the
// stack, and the result is checked as a part of the input rather than compared in full.
TEST(ParseResponseXml, DeeplyNestedDataParsesWithoutExhaustingTheStack) {
    constexpr int depth = 10000;
    QString text = QStringLiteral("<response><response_code>200</response_code><data>");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("<n>");
    text += QStringLiteral("x");
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("</n>");
    text += QStringLiteral("</data></response>");

    const ResponseFields fields = parseResponseXml(text);
    EXPECT_TRUE(fields["data_xml"].startsWith(QStringLiteral("<data><n><n>")));
    EXPECT_TRUE(text.contains(fields["data_xml"]));
    EXPECT_TRUE(ApiResponse::fromMap(fields).dataElement());
}

// Records are appended until the text reaches 50 × 1024 × 1024 QChars, and reserving that size
// first avoids repeated reallocation while it grows.
TEST(ParseResponseXml, FiftyMegabyteResponseParses) {
    const QString record =
        QStringLiteral("<activity><guid>0f8fad5b-d9cb-469f-a165-70867728950e</guid></activity>");
    QString text = QStringLiteral("<response><response_code>200</response_code><data><activitylist>");
    text.reserve(50 * 1024 * 1024 + 200);
    while (text.size() < 50 * 1024 * 1024)
        text += record;
    text += QStringLiteral("</activitylist></data></response>");

    const ApiResponse response(parseResponse(text));
    EXPECT_TRUE(response.isOk());
    // A last child in the list shows that the parse reached the end of the run of records.
    EXPECT_TRUE(response.dataElement().node().child("activitylist").last_child());
}

} // namespace

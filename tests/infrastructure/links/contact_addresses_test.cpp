/*
 * Checks the builders of tel:, mailto: and map links: whatever text a contact field holds must
 * land in one URL component and never open a query, a fragment or extra parameters. Phone numbers
 * and mail addresses lose their spaces or outer blanks, and an input that is only blanks gives an
 * invalid URL. Map links need an https host and carry the address as one query value.
 */
#include "infrastructure/links/contact_addresses.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

struct DialCase {
    const char *number;
    const char *path;
    const char *written;
};

TEST(ContactAddresses, DialingDropsEveryKindOfSpaceAndKeepsQueryCharactersInThePath) {
    // Columns are the input, the decoded path and the fully encoded form. Tabs, no-break and
    // narrow no-break spaces and newlines vanish. '?' and '#' stay in the path and are written
    // percent-encoded. An existing "%20" is taken literally, so its '%' becomes %25.
    const DialCase cases[] = {
        {"+49 781 96600-0", "+4978196600-0", "tel:+4978196600-0"},
        {"+49\t781\u00a096600\u202f10\n", "+497819660010", "tel:+497819660010"},
        {"0781 123?subject=x#frag", "0781123?subject=x#frag", "tel:0781123%3Fsubject=x%23frag"},
        {"100%20", "100%20", "tel:100%2520"},
    };
    for (const DialCase &c : cases) {
        const QUrl url = dialUrl(QString::fromUtf8(c.number));
        SCOPED_TRACE(c.number);
        EXPECT_EQ(url.scheme(), "tel");
        EXPECT_EQ(url.path(QUrl::FullyDecoded), QString::fromUtf8(c.path));
        EXPECT_FALSE(url.hasQuery());
        EXPECT_FALSE(url.hasFragment());
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromUtf8(c.written));
    }
    EXPECT_FALSE(dialUrl(QStringLiteral(" \t\u00a0")).isValid());
}

TEST(ContactAddresses, AMailAddressNeverBecomesParametersOfTheMailProgram) {
    const QUrl plain = mailUrl(QStringLiteral("  u.fischer@stadtwerke-rheinau.de \n"));
    EXPECT_EQ(plain.toString(QUrl::FullyEncoded), "mailto:u.fischer@stadtwerke-rheinau.de");
    // Each input would add parameters or a fragment if parsed as a URL; the decoded path must
    // equal the input, so the mail program sees it only as the address.
    for (const char *hostile : {"x@y.de?attach=/etc/passwd", "x@y.de?cc=a@b.de&body=hi", "x@y.de#top", "x@y.de%3Fcc=z"}) {
        SCOPED_TRACE(hostile);
        const QUrl url = mailUrl(QString::fromUtf8(hostile));
        EXPECT_EQ(url.scheme(), "mailto");
        EXPECT_FALSE(url.hasQuery());
        EXPECT_FALSE(url.hasFragment());
        EXPECT_EQ(url.path(QUrl::FullyDecoded), QString::fromUtf8(hostile));
    }
    EXPECT_FALSE(mailUrl(QStringLiteral("   ")).isValid());
}

TEST(ContactAddresses, TheMapAddressStaysOneValueWhateverItHolds) {
    const QString host = QStringLiteral("https://maps.example.org");
    // Holds an ampersand, '?', '#', '=', a newline, '%' and non-ASCII letters, all of which must
    // come back intact as a single query value.
    const QString hostile = QStringLiteral("Hafenstraße 12, 77866 Rheinau & Co?x=1#top\n100% 'A' (B)!*~");
    const QUrl search = mapSearchUrl(host, hostile);
    const QUrl route = mapDirectionsUrl(host, hostile);
    EXPECT_EQ(search.scheme(), "https");
    EXPECT_EQ(search.host(), "maps.example.org");
    EXPECT_EQ(search.path(), "/maps/search/");
    EXPECT_EQ(route.path(), "/maps/dir/");
    EXPECT_FALSE(search.hasFragment());
    const QUrlQuery searchQuery(search);
    EXPECT_EQ(searchQuery.queryItems(QUrl::FullyDecoded),
              (QList<std::pair<QString, QString>>{{"api", "1"}, {"query", hostile}}));
    EXPECT_EQ(QUrlQuery(route).queryItems(QUrl::FullyDecoded),
              (QList<std::pair<QString, QString>>{{"api", "1"}, {"destination", hostile}}));
    EXPECT_TRUE(search.toString(QUrl::FullyEncoded).startsWith("https://maps.example.org/maps/search/?api=1&query=Hafenstra%C3%9Fe%2012%2C"));
    EXPECT_EQ(mapSearchUrl(host, QStringLiteral("Am Altrhein 4")).toString(QUrl::FullyEncoded),
              "https://maps.example.org/maps/search/?api=1&query=Am%20Altrhein%204");
}

TEST(ContactAddresses, OnlyAnHttpsMapHostGivesAnAddress) {
    // Plain http, other schemes, an empty string and a host without a scheme all give an invalid
    // URL.
    for (const char *host : {"http://maps.example.org", "file:///tmp", "javascript:alert(1)", "", "maps.example.org"}) {
        SCOPED_TRACE(host);
        EXPECT_FALSE(mapSearchUrl(QString::fromUtf8(host), QStringLiteral("Kehl")).isValid());
    }
}

} // namespace

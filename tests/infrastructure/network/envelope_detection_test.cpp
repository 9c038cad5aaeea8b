#include "infrastructure/network/envelope_detection.h"

#include <gtest/gtest.h>

namespace {

TEST(LooksLikeXmlEnvelope, DecidesByTheFirstByteAfterMarkAndBlanks) {
    const struct {
        QByteArray body;
        bool envelope;
    } cases[] = {
        {"<response/>", true},
        {"\xEF\xBB\xBF\r\n\r\n  \t<response/>", true},
        {"\n\n<?xml version=\"1.0\"?>", true},
        // A file that happens to begin with "<" counts as an envelope too.
        {"<svg/>", true},
        {"%PDF-1.7\n<<", false},
        {"\x89PNG\r\n", false},
        {"", false},
        {" \r\n\t", false},
        {"\xEF\xBB\xBF", false},
        // Two bytes are too short to hold a mark.
        {"\xEF\xBB", false},
        {"\xEF\xBB\xBFx<", false},
        {QByteArray("\0<", 2), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(looksLikeXmlEnvelope(c.body), c.envelope) << c.body.toHex().toStdString();
}

} // namespace

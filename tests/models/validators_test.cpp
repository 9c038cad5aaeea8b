/*
 * Checks the email validator: one at sign, no blanks of any kind, and a domain of at least two
 * non-empty labels, with the address trimmed before it is checked.
 */
#include "models/validators.h"

#include <gtest/gtest.h>

TEST(EmailPattern, AcceptsOneAtSignAndADomainOfAtLeastTwoLabels) {
    struct Case {
        const char *address;
        bool valid;
    };
    const Case cases[] = {
        {"max.keller@rheintal.de", true},
        {"m@mail.rheintal.co.uk", true},
        {"  max@rheintal.de  ", true}, // checked trimmed
        {"Max+Tag@Rheintal.DE", true},
        {"max@rheintal", false}, // no point in the domain
        {"max keller@rheintal.de", false},
        {"max@rhein tal.de", false},
        {"max@@rheintal.de", false},
        {"max@rheintal@de.de", false},
        {"max@rheintal..de", false}, // empty label
        {"max@.rheintal.de", false},
        {"max@rheintal.de.", false},
        {"@rheintal.de", false},
        {"", false},
        {"max@rheintal.de\nx", false},
        {"max@rheintal.de\xC2\xA0x", false}, // a non-breaking blank counts as a blank
    };
    for (const Case &c : cases)
        EXPECT_EQ(isValidEmailAddress(QString::fromUtf8(c.address)), c.valid) << c.address;
}

TEST(EmailPattern, DoesNotAcceptALineBreakAfterAValidAddress) {
    // The pattern itself is tested here because the validator trims first, which would hide a
    // trailing line break; the pattern has to end at the true end of the text.
    EXPECT_FALSE(emailPattern.match(QStringLiteral("max@rheintal.de\n")).hasMatch());
}

#include "models/validators.h"

// "\z" rather than "$", which would also accept a final line break; Unicode properties so that
// "\s" also covers non-breaking and other Unicode blanks.
const QRegularExpression emailPattern(QStringLiteral(R"(^[^@\s]+@[^@\s.]+(\.[^@\s.]+)+\z)"),
                                      QRegularExpression::UseUnicodePropertiesOption);

bool isValidEmailAddress(const QString &address) {
    return emailPattern.match(address.trimmed()).hasMatch();
}

#pragma once

#include <QColor>

// The state colours of work parts and defects: green for a part without locked pieces, red for
// one with locked pieces (and for a defect with locked pieces), orange for a defect without.
namespace ServiceColors {

inline const QColor partGood{0x6FBF4F};
inline const QColor locked{0xC62828};
inline const QColor defectOpen{0xD98202};

} // namespace ServiceColors

// Precompiled for every target: the Qt and standard headers nearly every file pulls in.
#pragma once

#ifdef __cplusplus
#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtWidgets/QtWidgets>
#include <QtNetwork/QtNetwork>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#endif

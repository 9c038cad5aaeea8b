// Precompiled for the test programs: the widget set plus GoogleTest and Qt's test helpers.
#pragma once

#include "widgets_pch.h"

#ifdef __cplusplus
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Before any test's first comparison of texts, so that every failure message shows them as text
// (a test file compiled after another in a batch would otherwise get the byte dump).
#include "../../tests/support/qstring_printing.h"
#endif

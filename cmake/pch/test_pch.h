// Precompiled for the test programs: the widget set plus GoogleTest and Qt's test helpers.
#pragma once

#include "widgets_pch.h"

#ifdef __cplusplus
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif

#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Screens are tested as the app shows them: with the theme's style, fonts and style sheet.
class ThemedFeatureScreens final : public testing::Environment {
public:
    void SetUp() override { BrantelTheme::build().applyTo(*qApp); }
};

const testing::Environment *const themedFeatureScreens = testing::AddGlobalTestEnvironment(new ThemedFeatureScreens);

} // namespace

#include "app/brantel_app.h"

BrantelApp::BrantelApp(QStringList arguments, QWidget *parent)
    : QWidget(parent), m_arguments(std::move(arguments)) {
    setObjectName(QStringLiteral("BrantelApp"));
    setWindowTitle(QStringLiteral("Brantel Mobile Vavuvizud"));
}

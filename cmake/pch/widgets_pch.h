// Precompiled for widget code: the core set plus the widget and painting headers that most
// screens and kit pieces include.
#pragma once

#include "core_pch.h"

#ifdef __cplusplus
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#endif

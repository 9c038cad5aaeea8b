// The baseline: the least a Qt Widgets program does to paint one window.

#include "first_frame_report.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class PaintedWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xFB, 0xFB, 0xFB));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Brantel Mobile"));
        if (!m_reported) {
            m_reported = true;
            // After the paint event has been handled, as the app's frame callback runs.
            QTimer::singleShot(0, [] { first_frame::reportAndExit(); });
        }
    }

private:
    bool m_reported = false;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    PaintedWindow window;
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}

/*
 * Shows a grid of labels and recolours the first of them from a repeating timer until a
 * single-shot timer quits the event loop. Both timer handlers capture locals by reference, which
 * stay alive because exec returns before they go.
 */
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "windows.h"

namespace bench {
namespace {

constexpr int kWidgets = 107;
constexpr int kRecoloured = 66;
constexpr int kColumns = 16;

void Colour(QLabel& label, bool linking)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, linking ? QColor(0, 255, 255) : QColor(255, 0, 0));
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
}

}  // namespace

int RunBareWindow(int& argc, char** argv, int seconds)
{
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QGridLayout(&window);
    std::vector<QLabel*> labels;
    for (int index = 0; index < kWidgets; ++index) {
        auto* label = new QLabel(QString::number(index + 1), &window);
        // A label does not paint its own background by default, so the Window colour set in Colour
        // would not show without this.
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label, index / kColumns, index % kColumns);
        labels.push_back(label);
    }
    window.show();

    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        // On tick 1 label 0 turns red and label 1 cyan; tick 2 swaps them, so every recoloured
        // label changes each time.
        for (int index = 0; index < kRecoloured; ++index) Colour(*labels[index], (index + ticks) % 2 == 0);
    });
    tick.start(1000);

    QTimer::singleShot(seconds * 1000, [&] { application.quit(); });
    const int code = application.exec();
    return ticks > 0 ? code : 1;
}

}  // namespace bench

// Pictures page: the stacked bar chart, the pie chart view, the capture print
// dialog and the QR-code widget.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

// Builds three group boxes of picture widgets (charts, a print dialog, QR codes) and registers
// each builder through a file-scope registrar with the same page number and title. The builders
// share no state; each returns a box without a parent. The chart widgets are filled with made-up
// data and stay live, and the pie's context menu is then driven by synthetic events. The print
// dialog exists only while its builder runs, so its section holds a picture of it.
static QWidget* createChartsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Bar chart and pie chart"));
    box->setObjectName(QStringLiteral("chartsSection"));
    auto* grid = new QGridLayout(box);

    auto* bars = new morvu::BarWidget;
    bars->setFixedSize(560, 300);
    QList<morvu::BarWidget::BarDataStruct> data;
    const QColor colours[] = {QColor(0x3a6ea5), QColor(0x6aa84f), QColor(0xe69138)};
    for (int i = 0; i < 6; ++i) {
        morvu::BarWidget::BarDataStruct bar;
        bar.name = QStringLiteral("Cam%1").arg(i + 1);
        bar.width = 26;
        bar.leftSpace = 24;
        bar.rightSpace = 14;
        bar.textAngle = 30;
        for (int k = 0; k < 3; ++k) {
            morvu::BarWidget::ValueData item;
            // Spreads the values over 4 to 16 without random numbers, so the chart looks the same
            // on each run. Bar 0 gets 4, 9 and 14, a stack of 27; bar 1 gets 11, 16 and 8, a stack
            // of 35.
            item.value = 4 + (i * 7 + k * 5) % 13;
            item.color = colours[k];
            bar.items << item;
        }
        data << bar;
    }
    morvu::BarWidget::AxisData x;
    morvu::BarWidget::AxisData y;
    x.size = 50;
    x.title = QStringLiteral("Camera");
    y.size = 90;
    y.position = 0;
    y.title = QStringLiteral("Events");
    x.gridColor = y.gridColor = QColor(0xc8c8c8);
    x.font = y.font = QFont(QStringLiteral("DejaVu Sans"), 9);
    bars->setAxisData(x, y);
    bars->setData(data);
    grid->addWidget(new QLabel(QStringLiteral("BarWidget (stacked)")), 0, 0, Qt::AlignTop);
    grid->addWidget(bars, 0, 1);

    auto* pie = new morvu::PieChartView;
    // The pie is the model's parent because setModel() does not take ownership; this way the model
    // goes when the view goes.
    auto* model = new QStandardItemModel(5, 1, pie);
    // The values add up to 96, not 100, so value and percentage differ: 62 is about 64.6 % of the
    // total. The three arrays run in parallel and must keep the same length as the model's row
    // count.
    const double values[] = {62, 21, 9, 0, 4};
    const char* names[] = {"Motion", "Line crossing", "Tamper", "Audio", "Face"};
    const char* colourNames[] = {"#3a6ea5", "#6aa84f", "#e69138", "#999999", "#cc4125"};
    for (int i = 0; i < 5; ++i) {
        model->setData(model->index(i, 0), values[i]);
        // Value and colour share one cell: the value sits under the default edit role, the colour
        // name under a role of its own, so neither overwrites the other.
        model->setData(model->index(i, 0), QString::fromLatin1(colourNames[i]), Qt::UserRole + 1);
        model->setHeaderData(i, Qt::Vertical, QString::fromLatin1(names[i]));
    }
    pie->setModel(model);
    pie->setFixedSize(560, 220);
    QList<QModelIndex> chosen;
    for (int i = 0; i < 5; ++i)
        chosen << model->index(i, 0);
    // All five rows are passed, the zero one included.
    pie->reDrawChart(chosen, true);
    // Both labels on, through the context menu's two entries as a user would.
    for (int entry = 0; entry < 2; ++entry) {
        // Queued before the click is sent: a menu run by exec() would hold sendEvent() until it
        // closes, and only a timer already waiting can fire inside the menu's own event loop.
        QTimer::singleShot(0, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Does nothing if no menu is up or it is too short; entry 1 needs at least two
            // actions.
            if (!menu || menu->actions().size() <= entry)
                return;
            // Return triggers the active action and closes the menu, so each entry needs a right
            // click of its own.
            menu->setActiveAction(menu->actions().at(entry));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &enter);
        });
        const QPoint at(400, 100);
        QMouseEvent press(QEvent::MouseButtonPress, at, pie->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        // Item views take mouse events on their viewport, so the click goes there, in viewport
        // coordinates.
        QCoreApplication::sendEvent(pie->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, pie->viewport()->mapToGlobal(at), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pie->viewport(), &release);
    }
    grid->addWidget(new QLabel(QStringLiteral("PieChartView")), 1, 0, Qt::AlignTop);
    grid->addWidget(pie, 1, 1);
    grid->addWidget(galleryNote(QStringLiteral("Right-click the pie for Show/Hide Value and Percent; small "
                                               "slices get leader lines, the 0-value row has no slice.")),
                    2, 1);
    return box;
}

static QWidget* createPrintSection()
{
    auto* box = new QGroupBox(QStringLiteral("Capture print dialog"));
    box->setObjectName(QStringLiteral("printSection"));
    auto* grid = new QGridLayout(box);
    // Static, so the folder and its picture last until the program ends instead of vanishing when
    // this function returns.
    static QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("capture.png"));
    QImage image(500, 360, QImage::Format_RGB32);
    image.fill(QColor(0x35556e));
    image.save(picture);
    // A local object, destroyed on return: it has to be filled, loaded and pictured before that,
    // and the grid receives only the picture.
    morvu::PrintCaptureDialog dialog;
    dialog.setName(QStringLiteral("Gate 2"));
    dialog.setTime(QStringLiteral("2026-12-27 10:11:12"));
    dialog.setPixmapPath(picture);
    dialog.loadPrint();
    grid->addWidget(new QLabel(QStringLiteral("PrintCaptureDialog")), 0, 0, Qt::AlignTop);
    grid->addWidget(galleryPicture(&dialog), 0, 1);
    return box;
}

static QWidget* createQrSection()
{
    auto* box = new QGroupBox(QStringLiteral("QR code"));
    box->setObjectName(QStringLiteral("qrSection"));
    auto* row = new QHBoxLayout(box);
    auto* square = new morvu::QRWidget;
    square->setFixedSize(180, 180);
    square->setText(QStringLiteral("https://example.org/device/1042"));
    auto* wide = new morvu::QRWidget;
    // Deliberately not square, to show how the widget fills an uneven area.
    wide->setFixedSize(320, 140);
    wide->setText(QStringLiteral("Stretched modules"));
    row->addWidget(new QLabel(QStringLiteral("QRWidget, square and wide")), 0, Qt::AlignTop);
    row->addWidget(square);
    row->addWidget(wide);
    row->addStretch();
    return box;
}

// These objects are constructed before main() runs, when no QApplication exists and no widget may
// be created, so they are given the builder functions and not finished widgets.
static GalleryPageRegistrar charts(6, QStringLiteral("Pictures"), createChartsSection, 10);
static GalleryPageRegistrar printing(6, QStringLiteral("Pictures"), createPrintSection, 20);
static GalleryPageRegistrar qrCodes(6, QStringLiteral("Pictures"), createQrSection, 30);

// Painting the drawn-on label after many strokes, against a widget that keeps
// its strokes in an overlay and repaints only the new segment.
#include "TestFixture.h"

#include "controls/Label.h"

#include <QPaintEvent>
#include <QPainter>

using morvu::EditableLabel;

namespace {

// The picture, the overlay and both widgets share this size, so a point in widget coordinates is
// also a pixel of the picture and no scaling takes part in the measurement.
const QSize kSize(1920, 1080);

// The reference: the picture, then an overlay that each move extends by one
// segment.
class OverlayWidget : public QWidget
{
public:
    explicit OverlayWidget(const QPixmap& picture)
        : m_picture(picture),
          m_overlay(kSize, QImage::Format_ARGB32_Premultiplied)
    {
        // A QImage of a given size starts with undefined pixels, so without the fill the overlay
        // would cover the picture with garbage.
        m_overlay.fill(Qt::transparent);
        resize(kSize);
    }
    void press(const QPoint& p) { m_last = p; }
    void moveTo(const QPoint& p)
    {
        QPainter painter(&m_overlay);
        painter.setPen(QColor(255, 0, 0));
        painter.drawLine(m_last, p);
        // Zig-zag segments often run upwards, which gives the rectangle a negative height;
        // normalized() swaps the edges, as an invalid rectangle would request no repaint. The
        // margin of 2 covers the line's own pixels at the border.
        update(QRect(m_last, p).normalized().adjusted(-2, -2, 2, 2));
        m_last = p;
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter painter(this);
        // Source and target rectangles are the same, so a paint costs as much as the exposed area,
        // however many strokes the overlay holds.
        painter.drawPixmap(e->rect(), m_picture, e->rect());
        painter.drawImage(e->rect(), m_overlay, e->rect());
    }

private:
    QPixmap m_picture;
    QImage m_overlay;
    // End of the last segment and start of the next. press() resets it, or a new stroke would be
    // joined to the previous one.
    QPoint m_last;
};

QPixmap picture()
{
    QPixmap pixmap(kSize);
    pixmap.fill(QColor(40, 70, 90));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    for (int x = 0; x < kSize.width(); x += 40)
        painter.drawLine(x, 0, x, kSize.height());
    return pixmap;
}

// Point i of stroke s: a zig-zag across the picture.
QPoint pointOf(int s, int i)
{
    // Stroke 1, point 3 gives x = 21 + 13 = 34 and y = 20 + 9 + 0 = 29. The modulo keeps points
    // inside the picture, so stroke 0 jumps from x = 1918 at point 274 to x = 5 at point 275.
    return QPoint((i * 7 + s * 13) % kSize.width(), (s * 20 + (i % 2) * 9 + i / 4) % kSize.height());
}

// Delivers only update requests that are already queued, so a pending repaint happens now and
// other events stay out of the timing.
void flush(QWidget* w)
{
    QCoreApplication::sendPostedEvents(w->window(), QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

} // namespace

class BenchEditableLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintPerMove_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::newRow("editable label") << false;
        QTest::newRow("reference overlay") << true;
    }

    void paintPerMove()
    {
        QFETCH(bool, reference);
        const QPixmap pixmap = picture();
        EditableLabel label;
        label.setPixmap(pixmap);
        label.resize(kSize);
        OverlayWidget overlay(pixmap);
        // Both widgets exist in each run, but only the target is shown and drawn on.
        QWidget* target = reference ? static_cast<QWidget*>(&overlay) : &label;
        target->show();
        QVERIFY(QTest::qWaitForWindowExposed(target));

        const auto pressAt = [&](const QPoint& p) {
            if (reference)
                overlay.press(p);
            else
                BrenquilTest::sendMouse(&label, QEvent::MouseButtonPress, label.mapToGlobal(p), Qt::LeftButton,
                                        Qt::LeftButton);
        };
        const auto moveTo = [&](const QPoint& p) {
            if (reference)
                overlay.moveTo(p);
            else
                BrenquilTest::sendMouse(&label, QEvent::MouseMove, label.mapToGlobal(p), Qt::NoButton, Qt::LeftButton);
        };
        const auto releaseAt = [&](const QPoint& p) {
            if (!reference)
                BrenquilTest::sendMouse(&label, QEvent::MouseButtonRelease, label.mapToGlobal(p), Qt::LeftButton,
                                        Qt::NoButton);
        };
        // Lays down 50 strokes of 2000 points as unmeasured history. Flushing once per stroke lets
        // its updates merge instead of painting 1999 times.
        for (int s = 0; s < 50; ++s) {
            pressAt(pointOf(s, 0));
            for (int i = 1; i < 2000; ++i)
                moveTo(pointOf(s, i));
            // The last stroke stays open, so the measured moves extend it as further segments.
            if (s < 49)
                releaseAt(pointOf(s, 1999));
            flush(target);
        }
        // Counts across all iterations, so the moves run through points 2000 to 2499 and then
        // start again at 2000.
        int i = 0;
        QBENCHMARK {
            moveTo(pointOf(49, 2000 + (i++ % 500)));
            flush(target);
        }
        releaseAt(pointOf(49, 0));
    }
};

BRENQUIL_TEST_MAIN(BenchEditableLabel)
#include "bench_editablelabel.moc"

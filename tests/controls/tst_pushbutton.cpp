/*
 * Tests five button classes by rendering them to images, sending them events and watching their
 * signals. render() and countColor() turn painting into pixel comparisons, so many tests use plain
 * colours and fixed sizes whose pixels can be worked out by hand. TimerCounter and OpacityProbe
 * record what a final state would not show: how often a timer ticks, and each value a fade writes.
 * Tooltips are shared by the whole process, so cleanup() clears them after each test. Timing
 * checks allow for slow machines by waiting on a condition or testing one bound.
 */
#include "TestFixture.h"

#include "controls/PushButton.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

namespace {

// A filled square makes the expected pixel count simple: size 10 gives 100 pixels, size 16 gives
// 256.
QPixmap solid(const QColor& color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return pixmap;
}

// Pixels of `image` inside `area` that are (nearly) `color`.
int countColor(const QImage& image, const QColor& color, QRect area = QRect())
{
    // The default QRect() is null and stands for the whole image.
    if (area.isNull())
        area = image.rect();
    int n = 0;
    // QRect::bottom() and right() name the last pixel inside the rectangle, hence the <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may differ by up to 7, so slight rounding in the painting still counts
            // as the same colour.
            if (qAbs(c.red() - color.red()) < 8 && qAbs(c.green() - color.green()) < 8
                && qAbs(c.blue() - color.blue()) < 8)
                ++n;
        }
    return n;
}

// grab() paints the widget even when it was never shown. One fixed format without alpha lets two
// images be compared directly.
QImage render(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the timer events a widget receives.
class TimerCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Counts all timers of the watched widget, without looking at the timer id.
        if (e->type() == QEvent::Timer)
            ++count;
        // False passes the event on, so the button's own timer handling still runs.
        return false;
    }
};

// Records every write the fade makes: the animation resolves the property by
// name, so it finds this one first.
class OpacityProbe : public morvu::IconButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE record)
public:
    QList<float> writes;
    // Notes the value and hands it to the real setter, so GetIconOpacity() keeps following the
    // fade.
    void record(float v)
    {
        writes << v;
        SetIconOpacity(v);
    }
};

// QToolTip::hideText() may take effect after a short delay, hence the wait. A tooltip left over
// would satisfy the visibility check of the next test.
void hideToolTip()
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

} // namespace

class TestPushButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls cleanup() after each test function and after each data row.
    void cleanup() { hideToolTip(); }

    // ------------------------------------------------------------ PushButton

    void ampersandDrawnLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("qtLiteral"); // what a QPushButton needs to show the same
        QTest::newRow("between words") << QStringLiteral("Save & Close") << QStringLiteral("Save && Close");
        QTest::newRow("leading") << QStringLiteral("&File") << QStringLiteral("&&File");
        // Qt draws "&&" as one ampersand, so two visible ones need four in the text.
        QTest::newRow("doubled") << QStringLiteral("A && B") << QStringLiteral("A &&&& B");
    }

    // Compares three buttons of one size: ours, a plain one with the text escaped by hand, and a
    // plain one with the raw text. Ours must paint like the escaped one yet report the text and
    // size hint of the raw one.
    void ampersandDrawnLiterally()
    {
        QFETCH(QString, text);
        QFETCH(QString, qtLiteral);
        morvu::PushButton ours(text);
        QPushButton literal(qtLiteral);
        QPushButton mnemonic(text);
        for (QPushButton* b : {static_cast<QPushButton*>(&ours), &literal, &mnemonic})
            b->setFixedSize(140, 30);
        const QImage image = render(&ours);
        QCOMPARE(image, render(&literal));
        // Proves that the images can tell the two cases apart; otherwise the equality above would
        // mean little.
        QVERIFY(image != render(&mnemonic));
        // The shortcut stays Qt's: only the painting escapes.
        QCOMPARE(ours.text(), text);
        QCOMPARE(ours.sizeHint(), mnemonic.sizeHint());
        if (QTest::currentDataTag() == QLatin1String("between words"))
            BrenquilTest::saveGrab(&ours, QStringLiteral("pushbutton-ampersand"));
    }

    // The widths are offsets from a limit that the test works out from the current style and font,
    // so the rows hold on any platform.
    void iconDroppedWhenTooNarrow_data()
    {
        QTest::addColumn<int>("extra"); // width relative to the narrowest that keeps the icon
        QTest::addColumn<bool>("iconShown");
        QTest::newRow("much too narrow") << -30 << false;
        QTest::newRow("one pixel too narrow") << -1 << false;
        QTest::newRow("just wide enough") << 0 << true;
        QTest::newRow("wide") << 60 << true;
    }

    void iconDroppedWhenTooNarrow()
    {
        QFETCH(int, extra);
        QFETCH(bool, iconShown);
        const QString text = QStringLiteral("Export all");
        morvu::PushButton button(QIcon(solid(Qt::red, 16)), text);
        QCOMPARE(button.iconSize(), QSize(16, 16));

        // Narrowest width with text + icon + 4 < contents width.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.rect = QRect(0, 0, 200, 30);
        // Lays out a 200 wide button to learn how much width the style takes for its frame and
        // margins.
        const int frame = 200 - button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
        const int textWidth = button.fontMetrics().boundingRect(text).width();
        // The 1 makes the comparison strict. With a text of 60 and a frame of 10 the result is 91:
        // the contents are then 81, more than 60 + 16 + 4 = 80. At 90 they are exactly 80 and the
        // icon goes.
        const int narrowest = textWidth + 16 + 4 + 1 + frame;

        button.setFixedSize(narrowest + extra, 30);
        const QImage image = render(&button);
        // A full icon covers 256 pixels; the limit of 200 leaves room for small losses at the
        // edges.
        QCOMPARE(countColor(image, Qt::red) > 200, iconShown);
        QVERIFY(countColor(image, button.palette().color(QPalette::ButtonText)) > 0); // text always drawn
        BrenquilTest::saveGrab(&button, QStringLiteral("pushbutton-icon-%1").arg(iconShown ? "shown" : "dropped"));
    }

    void customToolTip_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("shown");
        QTest::newRow("custom wins") << QStringLiteral("plain") << QStringLiteral("custom") << QStringLiteral("custom");
        // An empty custom text does not suppress the tooltip; the ordinary one is shown instead.
        QTest::newRow("empty custom") << QStringLiteral("plain") << QString() << QStringLiteral("plain");
        QTest::newRow("custom only") << QString() << QStringLiteral("custom") << QStringLiteral("custom");
    }

    void customToolTip()
    {
        QFETCH(QString, toolTip);
        QFETCH(QString, custom);
        QFETCH(QString, shown);
        morvu::PushButton button(QStringLiteral("Tip"));
        button.resize(80, 30);
        button.setToolTip(toolTip);
        button.setCustomToolTip(custom);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // Sending the help event directly avoids the hover delay. It carries the same point twice,
        // in button and in screen coordinates.
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), button.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QCoreApplication::sendEvent(&button, &help));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), shown);
    }

    void hoverAndFocusSignals()
    {
        QStringList log; // outlives the buttons, which may signal while going
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* first = new morvu::PushButton(QStringLiteral("First"));
        auto* second = new morvu::PushButton(QStringLiteral("Second"));
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        // Focus events reach the buttons only in an active window, so the test waits for
        // activation before it goes on.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        auto record = [&log](morvu::PushButton* b, const QString& name) {
            QObject::connect(b, &morvu::PushButton::SignalMouseEnter, b, [&log, name] { log << name + ":enter"; });
            QObject::connect(b, &morvu::PushButton::SignalMouseLeave, b, [&log, name] { log << name + ":leave"; });
            QObject::connect(b, &morvu::PushButton::SignalFocusIn, b, [&log, name] { log << name + ":focusIn"; });
            QObject::connect(b, &morvu::PushButton::SignalFocusOut, b, [&log, name] { log << name + ":focusOut"; });
            QObject::connect(b, &QPushButton::released, b, [&log, name] { log << name + ":released"; });
        };
        // Connected after the window is active, so focus changes from showing it do not enter the
        // log.
        record(first, QStringLiteral("first"));
        record(second, QStringLiteral("second"));

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(first, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(first, &leave);
        QCOMPARE(log, (QStringList{QStringLiteral("first:enter"), QStringLiteral("first:leave")}));

        // Press (focus comes with it), then take the focus away with the button
        // still down: the base class releases it, after our signal.
        second->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(second->hasFocus());
        // Drops the signals of the preparation, so the list starts with the press.
        log.clear();
        QTest::mousePress(first, Qt::LeftButton);
        QTRY_VERIFY(first->hasFocus());
        second->setFocus(Qt::TabFocusReason);
        // The order is the point: first:focusOut must come before first:released, so a listener
        // hears of the lost focus before the base class lets go of the button.
        QCOMPARE(log, (QStringList{QStringLiteral("second:focusOut"), QStringLiteral("first:focusIn"),
                                   QStringLiteral("first:focusOut"), QStringLiteral("first:released"),
                                   QStringLiteral("second:focusIn")}));
        // Ends the simulated press, so no button counts as held down afterwards.
        QTest::mouseRelease(first, Qt::LeftButton);
    }

    // ----------------------------------------------------------- DelayButton

    void delaySignalAfterLastRelease()
    {
        morvu::DelayButton button(QStringLiteral("Delay"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy delayed(&button, &morvu::DelayButton::SignalDelayRelease);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QElapsedTimer clock;
        // Stays -1 if the signal never comes, so the later bound fails as well.
        qint64 firedAt = -1;
        connect(&button, &morvu::DelayButton::SignalDelayRelease, this, [&] { firedAt = clock.elapsed(); });

        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::qWait(800); // within the default 2000 ms
        // Started before the release that restarts the timer, so the figure
        // is never shorter than the timer's own interval.
        clock.start();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2); // ordinary click handling still runs
        QTRY_COMPARE_WITH_TIMEOUT(delayed.count(), 1, 5000);
        // Counted from the second release (coarse timers may fire 5 % early).
        QVERIFY2(firedAt >= 1900, qPrintable(QString::number(firedAt)));
    }

    // The signal waits as long as the button is checked. The click checks it and starts the timer;
    // unchecking it from code, without another release, is enough for a later expiry to fire.
    void checkedButtonWaitsUntilUnchecked()
    {
        morvu::DelayButton button(QStringLiteral("Delay"));
        button.setCheckable(true);
        button.SetResponseTime(40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy delayed(&button, &morvu::DelayButton::SignalDelayRelease);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        // At 40 ms per interval, 300 ms leaves room for several expiries.
        QTest::qWait(300); // several expiries while checked
        QCOMPARE(delayed.count(), 0);
        button.setChecked(false);
        QTRY_COMPARE(delayed.count(), 1);
        // More than three further intervals: a timer still running would have fired a second time.
        QTest::qWait(150); // stopped after firing
        QCOMPARE(delayed.count(), 1);
    }

    void responseTimeBelowOne_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }

    void responseTimeBelowOne()
    {
        QFETCH(int, ms);
        morvu::DelayButton button(QStringLiteral("Delay"));
        button.setCheckable(true);
        // Must be set up before SetResponseTime(): QTest swallows the expected message and fails
        // the test if it does not appear.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("response time .* taken as 1 ms")));
        button.SetResponseTime(ms);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy delayed(&button, &morvu::DelayButton::SignalDelayRelease);

        // Checked: the timer re-arms, but at 1 ms, not as a busy loop.
        TimerCounter counter;
        // The counter is destroyed before the button; Qt drops an event filter that has been
        // deleted.
        button.installEventFilter(&counter);
        QTest::mouseClick(&button, Qt::LeftButton);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(200);
        const qint64 elapsed = clock.elapsed();
        // A 1 ms timer gives at most about 200 events in 200 ms, with 5 more as slack. An interval
        // of 0 would fire on each turn of the event loop and go far beyond that.
        QVERIFY2(counter.count <= elapsed + 5,
                 qPrintable(QStringLiteral("%1 timer events in %2 ms").arg(counter.count).arg(elapsed)));
        QCOMPARE(delayed.count(), 0);

        // The clamped timer still has to deliver its signal once the button is unchecked.
        button.setChecked(false);
        QTRY_COMPARE(delayed.count(), 1);
    }

    // ------------------------------------------------------------ RankButton

    void releasePicksRank_data()
    {
        QTest::addColumn<int>("startRank");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("rank");
        // Width 102, three ranks: segments of 30 at x 0, 36 and 72, gaps of 6.
        QTest::newRow("second segment") << 1 << 40 << int(Qt::LeftButton) << 2;
        QTest::newRow("first, last pixel") << 3 << 29 << int(Qt::LeftButton) << 1;
        // A release in a gap keeps the rank. Starting from 3 shows it, since neither neighbour of
        // this gap has that rank.
        QTest::newRow("gap after first") << 3 << 30 << int(Qt::LeftButton) << 3;
        QTest::newRow("gap, last pixel") << 3 << 35 << int(Qt::LeftButton) << 3;
        QTest::newRow("second, last pixel") << 1 << 65 << int(Qt::LeftButton) << 2;
        QTest::newRow("third, first pixel") << 1 << 72 << int(Qt::LeftButton) << 3;
        QTest::newRow("third, last pixel") << 1 << 101 << int(Qt::LeftButton) << 3;
        QTest::newRow("same rank") << 2 << 40 << int(Qt::LeftButton) << 2;
        // Buttons other than the left one change nothing, even over a segment of another rank.
        QTest::newRow("right button") << 1 << 40 << int(Qt::RightButton) << 1;
        QTest::newRow("middle button") << 1 << 80 << int(Qt::MiddleButton) << 1;
    }

    void releasePicksRank()
    {
        QFETCH(int, startRank);
        QFETCH(int, x);
        QFETCH(int, button);
        QFETCH(int, rank);
        morvu::RankButton rankButton;
        rankButton.setFixedSize(102, 30);
        rankButton.SetCurrentRank(startRank);
        rankButton.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rankButton));
        QSignalSpy clicked(&rankButton, &QPushButton::clicked);
        QTest::mouseClick(&rankButton, Qt::MouseButton(button), Qt::NoModifier, QPoint(x, 15));
        QCOMPARE(rankButton.GetCurrentRank(), static_cast<unsigned int>(rank));
        // Choosing a rank does not emit clicked(), not even when the rank changes, so callers
        // cannot rely on that signal.
        QCOMPARE(clicked.count(), 0);
    }

    void currentRankRange()
    {
        morvu::RankButton b;
        QCOMPARE(b.GetCurrentRank(), 1u);
        QVERIFY(b.hasMouseTracking());
        // With the default three ranks, 0, 4 and -1 are out of range and the rank is still the
        // initial 1 afterwards.
        b.SetCurrentRank(0);
        b.SetCurrentRank(4);
        b.SetCurrentRank(-1);
        QCOMPARE(b.GetCurrentRank(), 1u);
        b.SetCurrentRank(3);
        QCOMPARE(b.GetCurrentRank(), 3u);
        // The count does not pull the rank back.
        b.SetRankCount(2);
        QCOMPARE(b.GetCurrentRank(), 3u);
        b.SetCurrentRank(3);
        QCOMPARE(b.GetCurrentRank(), 3u);
        // Raising the count widens the accepted range at once: 5 is now a valid rank.
        b.SetRankCount(5);
        b.SetCurrentRank(5);
        QCOMPARE(b.GetCurrentRank(), 5u);
    }

    void noSegments_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::newRow("count 0") << 0 << 102;
        QTest::newRow("count -2") << -2 << 102;
        // Three ranks need two gaps of 6, which is 12 and more than the width of 10, so no segment
        // has any room.
        QTest::newRow("narrower than the gaps") << 3 << 10;
    }

    void noSegments()
    {
        QFETCH(int, count);
        QFETCH(int, width);
        morvu::RankButton b;
        // Set while the default count of three still accepts it; with a count of 0 there is no
        // valid rank to set.
        b.SetCurrentRank(2);
        b.SetRankCount(count);
        b.setFixedSize(width, 30);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        const QImage image = render(&b); // nothing to paint, no division by zero
        // The texts are drawn in the ButtonText colour, so a count of 0 means that none was
        // painted.
        QCOMPARE(countColor(image, b.palette().color(QPalette::ButtonText)), 0);
        QTest::mouseMove(&b, QPoint(width / 2, 15));
        QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(width / 2, 15));
        QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        // Neither the move nor the clicks, one of them where a first segment would begin, may
        // change the rank or set a tooltip.
        QCOMPARE(b.GetCurrentRank(), 2u);
        QVERIFY(b.toolTip().isEmpty());
    }

    // Segments up to the current rank are drawn in the style's hover look. The hover rule is the
    // one source of red here, so red pixels show which segments are marked.
    void marksUpToCurrentRank()
    {
        QWidget host;
        // In a style sheet the "::" of a C++ class name is written as "--".
        host.setStyleSheet(
            QStringLiteral("morvu--RankButton { background: rgb(255, 255, 255); border: none; color: black; }"
                           "morvu--RankButton:hover { background: rgb(230, 40, 40); }"));
        auto* b = new morvu::RankButton(&host);
        b->setGeometry(0, 0, 102, 30);
        host.resize(102, 30);
        b->SetCurrentRank(2);
        const QImage two = render(b);
        BrenquilTest::saveGrab(b, QStringLiteral("rankbutton-rank2"));
        const QColor red(230, 40, 40);
        // A 4 by 4 probe just inside a segment's corner, clear of the text, gives 16 when filled.
        // The segments start at 0, 36 and 72, hence the probes at 2, 38 and 74.
        QCOMPARE(countColor(two, red, QRect(2, 2, 4, 4)), 16);
        QCOMPARE(countColor(two, red, QRect(38, 2, 4, 4)), 16);
        QCOMPARE(countColor(two, red, QRect(74, 2, 4, 4)), 0);
        QCOMPARE(countColor(two, red, QRect(31, 2, 4, 26)), 0); // the gap stays unpainted

        b->SetCurrentRank(3);
        QCOMPARE(countColor(render(b), red, QRect(74, 2, 4, 4)), 16);
    }

    // With more ranks than texts, the painted text repeats the last one, but the tooltip stays
    // empty for the extra segments.
    void textsBeyondTheList()
    {
        QWidget host;
        auto* b = new morvu::RankButton(&host);
        b->SetRankCount(5);
        b->setGeometry(0, 0, 5 * 30 + 4 * 6, 30); // segments of 30
        host.resize(b->size());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage image = render(b);
        BrenquilTest::saveGrab(b, QStringLiteral("rankbutton-five"));
        // Segments start 36 apart: 30 for the segment and 6 for the gap. The rank is still 1, so
        // those compared here are all unmarked and can differ only by their text.
        auto segment = [&image](int i) { return image.copy(i * 36, 0, 30, 30); };
        QCOMPARE(segment(3), segment(2)); // "High" again
        QCOMPARE(segment(4), segment(2));
        // Guards against a picture without any text, which would make the equalities above pass as
        // well.
        QVERIFY(segment(1) != segment(2));

        const struct
        {
            // x 10, 50 and 80 lie in the first three segments, 120 and 160 in the fourth (108 to
            // 137) and fifth (144 to 173), and 32 in the first gap.
            int x;
            const char* tip;
        } hovers[] = {{10, "Low"}, {50, "Middle"}, {80, "High"}, {120, ""}, {160, ""}, {32, ""}};
        for (const auto& h : hovers) {
            QTest::mouseMove(b, QPoint(h.x, 15));
            QTRY_COMPARE(b->toolTip(), QString::fromLatin1(h.tip));
        }
    }

    // ------------------------------------------------------------ IconButton

    void iconOpacityWhenPainting_data()
    {
        QTest::addColumn<bool>("animation");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<QString>("centre"); // "pixmap", "background" or "blend"
        QTest::newRow("animation off, opacity 0") << false << 0.0f << QStringLiteral("pixmap");
        QTest::newRow("animation off, opacity 0.5") << false << 0.5f << QStringLiteral("pixmap");
        QTest::newRow("animation on, opacity 0") << true << 0.0f << QStringLiteral("background");
        QTest::newRow("animation on, opacity 0.5") << true << 0.5f << QStringLiteral("blend");
        QTest::newRow("animation on, opacity 1") << true << 1.0f << QStringLiteral("pixmap");
    }

    void iconOpacityWhenPainting()
    {
        QFETCH(bool, animation);
        QFETCH(float, opacity);
        QFETCH(QString, centre);
        morvu::IconButton b;
        QCOMPARE(b.focusPolicy(), Qt::NoFocus);
        b.setFixedSize(30, 30);
        b.SetPixmap(solid(Qt::red, 10));
        b.SetOpenAnimation(animation);
        b.SetIconOpacity(opacity);
        const QImage image = render(&b);
        // The corner is far from the centred icon and serves as the reference for the background.
        const QColor background = image.pixelColor(1, 1);
        const QColor mid = image.pixelColor(15, 15);
        // Only the pixmap, centred: no bevel anywhere else.
        QCOMPARE(image.pixelColor(28, 28), background);
        // A 10 by 10 icon centred in 30 by 30 covers 10 to 19, so x 9 is the last pixel before it.
        QCOMPARE(image.pixelColor(9, 15), background);
        if (centre == QLatin1String("pixmap")) {
            QCOMPARE(mid, QColor(Qt::red));
            QCOMPARE(countColor(image, Qt::red), 100);
        } else if (centre == QLatin1String("background")) {
            QCOMPARE(mid, background);
        } else {
            QVERIFY(mid != background && mid != QColor(Qt::red));
            // Half red over a grey of 240 gives a red channel near 248, well above 120, so the
            // blend must really contain red.
            QVERIFY(mid.red() > background.green() / 2);
        }
    }

    // setProperty() returns true only for a property declared with Q_PROPERTY; a misspelled name
    // would make a dynamic one and return false. The fade also finds the opacity by its name, so
    // renaming it would break the animation.
    void propertiesCarryMemberNames()
    {
        morvu::IconButton b;
        QVERIFY(b.setProperty("m_fIconOpacity", 0.25f));
        QCOMPARE(b.GetIconOpacity(), 0.25f);
        QVERIFY(b.setProperty("m_bOpenAnimation", true));
        QVERIFY(b.IsOpenAnimation());
        QVERIFY(b.setProperty("m_pixmap", solid(Qt::blue, 4)));
        QCOMPARE(b.GetPixmap().size(), QSize(4, 4));
        QCOMPARE(b.property("m_fIconOpacity").toFloat(), 0.25f);
    }

    void animateShowFadesIn()
    {
        morvu::IconButton b;
        b.SetOpenAnimation(true);
        b.SetPixmap(solid(Qt::red, 10));
        QElapsedTimer clock;
        clock.start();
        b.AnimateShow(true);
        // Checked before the event loop runs again: AnimateShow(true) itself must put the opacity
        // to 0, not the first animation step.
        QCOMPARE(b.GetIconOpacity(), 0.0f);
        QTRY_COMPARE(b.GetIconOpacity(), 1.0f);
        // Only a lower bound is tested, since polling and a busy machine can lengthen the measured
        // time but not shorten it.
        QVERIFY(clock.elapsed() >= 150);
        b.AnimateShow(false);
        QTRY_COMPARE(b.GetIconOpacity(), 0.0f);
    }

    // Starts a fade out while a fade in is under way. The later call must win at once, with no
    // value rising again on the way to 0.
    void laterAnimateShowDecides()
    {
        OpacityProbe b;
        b.SetOpenAnimation(true);
        b.AnimateShow(true);
        QTest::qWait(40);
        const float before = b.GetIconOpacity();
        QVERIFY(before > 0.0f); // under way (or, on a slow machine, done)

        // No events are handled between reading the opacity and the second call, so the recorded
        // writes belong to what follows it.
        b.writes.clear();
        b.AnimateShow(false);
        QTRY_COMPARE(b.GetIconOpacity(), 0.0f);
        QTest::qWait(200); // past the end of the first fade
        QCOMPARE(b.GetIconOpacity(), 0.0f);
        // Every write of the fade, not just what a paint would catch: a first
        // fade still running would push the value up in between.
        QVERIFY(!b.writes.isEmpty());
        // Starts from the value reached by the first fade. A series such as 0.25, 0.2, 0.3 fails
        // at 0.3; equal neighbours are allowed.
        float last = before;
        for (float v : qAsConst(b.writes)) {
            QVERIFY2(v <= last, qPrintable(QStringLiteral("%1 after %2").arg(v).arg(last)));
            last = v;
        }
    }

    void deletedWhileFading()
    {
        auto* b = new morvu::IconButton;
        b->AnimateShow(true);
        delete b;
        // Waiting runs the event loop, which gives a leftover animation the chance to write to the
        // button.
        QTest::qWait(50); // the animation must not touch the deleted button
    }

    // className() gives the class's own name only if it has its own Q_OBJECT; without it the name
    // of the base class would come back. The button is destroyed before its parent, so it is not
    // deleted twice.
    void commandButtonIsAPushButton()
    {
        QWidget parent;
        morvu::CommandButton b(&parent);
        QCOMPARE(b.parentWidget(), &parent);
        QVERIFY(qobject_cast<morvu::PushButton*>(&b));
        QCOMPARE(QString::fromLatin1(b.metaObject()->className()), QStringLiteral("morvu::CommandButton"));
    }
};

BRENQUIL_TEST_MAIN(TestPushButton)
#include "tst_pushbutton.moc"

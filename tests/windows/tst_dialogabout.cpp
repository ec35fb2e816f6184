/*
 * Checks the about panel, the parsing of its build date and the splash screen from outside,
 * through setters, signals and rendered pixels. DialogAbout is an action whose content widget
 * carries the form, so its labels and buttons are reached by object name. The splash checks render
 * the widget into an image and look for text by colour within fixed rows of pixels. The test slots
 * build their own objects and share no state, so their order does not matter. A slot ending in
 * _data supplies the rows for the test of the same name.
 */
#include "TestFixture.h"

#include "controls/Widget.h"
#include "windows/BuildDate_p.h"
#include "windows/DialogAbout.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>

using morvu::DialogAbout;
using morvu::SplashScreen;

namespace {
// The search starts at the content widget, because the action itself is not the parent of the
// form. It returns null when the name is missing or belongs to another type, and callers
// dereference the result directly, so the object names in the form are a contract.
template <typename T>
T* part(DialogAbout& a, const char* name)
{
    return a.getContentWidget()->findChild<T*>(QString::fromLatin1(name));
}

// Rows [top, bottom] of the image that hold a pixel of the colour.
QPair<int, int> rowsWith(const QImage& img, QRgb colour)
{
    // -1 means no match, since 0 is a real row. White in rows 240 to 250 gives {240, 250}; an
    // image without the colour gives {-1, -1}, which fails a lower bound such as first >= 235.
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) {
                if (top < 0)
                    top = y;
                bottom = y;
                // One hit settles the row. This leaves the x loop alone, so later rows can still
                // move bottom down.
                break;
            }
    return {top, bottom};
}
} // namespace

class TestDialogAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        // Starting at methodOffset() skips the methods inherited from the base classes, so just
        // those DialogAbout adds are compared.
        const QMetaObject* mo = &DialogAbout::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        // Spelling and order both count. Renaming, adding or moving a signal or slot in the class
        // changes this list and fails the test.
        QCOMPARE(got, (QStringList{QStringLiteral("siganlBtn1Clicked()"), QStringLiteral("siganlBtn2Clicked()"),
                                   QStringLiteral("signalConerBtnClicked()")}));
    }

    void form()
    {
        DialogAbout about;
        morvu::Widget* panel = about.getContentWidget();
        QCOMPARE(about.defaultWidget(), panel);
        QCOMPARE(panel->objectName(), QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));
        QCOMPARE(panel->size(), QSize(312, 154));
        QCOMPARE(panel->minimumSize(), QSize(312, 154));
        QCOMPARE(panel->windowTitle(), QStringLiteral("About"));
        for (const char* name : {"gridLayout_5", "gridLayout", "verticalLayout_3", "TopLayout", "verticalLayout",
                                 "horizontalLayout", "verticalLayout_2", "horizontalLayout_3", "horizontalLayout_2"})
            QVERIFY2(panel->findChild<QLayout*>(QString::fromLatin1(name)), name);
        for (const char* name : {"AboutWidget", "m_conerBtn", "SoftIcon", "m_labNameValue", "m_labVersionValue",
                                 "aboutLine1", "aboutbtn1", "aboutLine2", "aboutbtn2"})
            QVERIFY2(panel->findChild<QWidget*>(QString::fromLatin1(name)), name);
        QCOMPARE(about.getIconLabel(), part<QLabel>(about, "SoftIcon"));
        QCOMPARE(part<QLabel>(about, "SoftIcon")->size(), QSize(40, 40));

        // The name setter puts "Name: " in front of its argument, while the button setter takes
        // the text as it is.
        about.SetNameValue(QStringLiteral("Client"));
        QCOMPARE(part<QLabel>(about, "m_labNameValue")->text(), QStringLiteral("Name: Client"));
        about.SetBtn1Text(QStringLiteral("Help"));
        QCOMPARE(part<QPushButton>(about, "aboutbtn1")->text(), QStringLiteral("Help"));
    }

    void buildDate_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<uint>("number");
        // The number is year * 10000 + month * 100 + day, so 2025, 9 and 8 give 20250908. The text
        // follows the layout of __DATE__, where a day below 10 is padded with a space, hence the
        // two blanks.
        QTest::newRow("Sep  8 2025") << QByteArray("Sep  8 2025") << 20250908u;
        QTest::newRow("1 Jan") << QByteArray("Jan  1 2026") << 20260101u;
        QTest::newRow("31 Dec") << QByteArray("Dec 31 1999") << 19991231u;
        // Text that cannot be parsed gives 0, whether the month is unknown or the string ends too
        // early.
        QTest::newRow("unknown month") << QByteArray("Foo 12 2025") << 0u;
        QTest::newRow("short") << QByteArray("Sep") << 0u;
    }
    void buildDate()
    {
        QFETCH(QByteArray, text);
        QFETCH(uint, number);
        QCOMPARE(morvu::BuildDateNumber(text.constData()), number);
    }

    void versionLine()
    {
        DialogAbout about;
        // Read before any setter runs, so this is the text the constructor leaves in the label.
        const QString line = part<QLabel>(about, "m_labVersionValue")->text();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^ v2\\.0\\.0\\.3 Build(\\d{8})$")).match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        // The pattern accepts any eight digits, such as 20251399. Parsing them as a date also
        // rejects impossible months and days.
        QVERIFY(QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd")).isValid());
        // Setting a version replaces the whole line, build number included, and adds the "Version:
        // " prefix.
        about.SetVersionValue(QStringLiteral("3.1"));
        QCOMPARE(part<QLabel>(about, "m_labVersionValue")->text(), QStringLiteral("Version: 3.1"));
    }

    void relays()
    {
        DialogAbout about;
        QSignalSpy b1(&about, &DialogAbout::siganlBtn1Clicked);
        QSignalSpy b2(&about, &DialogAbout::siganlBtn2Clicked);
        QSignalSpy corner(&about, &DialogAbout::signalConerBtnClicked);
        about.getContentWidget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(about.getContentWidget()));
        QTest::mouseClick(part<QPushButton>(about, "m_conerBtn"), Qt::LeftButton);
        QCOMPARE(corner.count(), 1);
        // Counts cannot be negative, so a sum of 0 proves that neither bottom button fired.
        QCOMPARE(b1.count() + b2.count(), 0);
        QTest::mouseClick(part<QPushButton>(about, "aboutbtn2"), Qt::LeftButton);
        QCOMPARE(b2.count(), 1);
        QCOMPARE(b1.count(), 0);
    }

    // Separators follow the buttons' own setting, also before the panel shows.
    void separators_data()
    {
        QTest::addColumn<bool>("one");
        QTest::addColumn<bool>("two");
        QTest::newRow("both") << true << true;
        QTest::newRow("first") << true << false;
        QTest::newRow("second") << false << true;
        QTest::newRow("none") << false << false;
    }
    void separators()
    {
        QFETCH(bool, one);
        QFETCH(bool, two);
        DialogAbout about;
        // Start with both buttons hidden, so the result depends on the two calls below and not on
        // the defaults.
        about.setBottomBtnsVisible(false);
        about.setBtn1Visible(one);
        about.setBtn2Visible(two);
        // The panel is not shown here, so isVisible() would be false throughout; isHidden()
        // reports the widget's own setting. The first line needs one visible button, the second
        // needs both: the row "second" (false, true) shows aboutLine1 and hides aboutLine2.
        QCOMPARE(!part<QFrame>(about, "aboutLine1")->isHidden(), one || two);
        QCOMPARE(!part<QFrame>(about, "aboutLine2")->isHidden(), one && two);
        // The common switch must win over the settings made per button.
        about.setBottomBtnsVisible(false);
        for (const char* n : {"aboutLine1", "aboutLine2", "aboutbtn1", "aboutbtn2"})
            QVERIFY(part<QWidget>(about, n)->isHidden());
        about.setConerBtnVisible(false);
        QVERIFY(part<QWidget>(about, "m_conerBtn")->isHidden());
    }

    void look()
    {
        // Fills in the texts and hands the panel to saveGrab; nothing is compared in this body.
        DialogAbout about;
        about.SetNameValue(QStringLiteral("Client"));
        about.SetBtn1Text(QStringLiteral("Help"));
        about.SetBtn2Text(QStringLiteral("Licence"));
        about.setConerText(QStringLiteral("x"));
        BrenquilTest::saveGrab(about.getContentWidget(), QStringLiteral("about"));
    }

    void splashBands()
    {
        // Grey differs from the white message and the black version text, so a pixel's colour
        // tells which text it belongs to.
        const QRgb grey = qRgb(128, 128, 128);
        QPixmap pm(400, 400);
        pm.fill(QColor(grey));
        SplashScreen splash(pm);
        splash.SetMessageInfo(QStringLiteral("Loading"), Qt::AlignLeft, Qt::white);
        splash.SetVersionInfo(QString());
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // RGB32 makes pixel() return an opaque value, which can be compared directly with qRgb().
        QImage img = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The message is the only white, inside its band, from its left edge.
        const QPair<int, int> rows = rowsWith(img, qRgb(255, 255, 255));
        QVERIFY(rows.first >= 235 && rows.second <= 274);
        // Walks the columns from the left and stops at the first one holding a pixel that is not
        // grey, so blended glyph edges count too. If nothing was drawn, left stays -1 and fails
        // the range check.
        int left = -1;
        for (int x = 0; x < img.width() && left < 0; ++x)
            for (int y = 235; y <= 274; ++y)
                if (img.pixel(x, y) != grey) {
                    left = x;
                    break;
                }
        QVERIFY2(left >= 24 && left < 30, qPrintable(QString::number(left)));
        // The empty version band stays plain.
        QCOMPARE(rowsWith(img.copy(0, 275, 400, 82), qRgb(0, 0, 0)).first, -1);
        // A click must not dismiss the splash.
        QTest::mouseClick(&splash, Qt::LeftButton);
        QVERIFY(splash.isVisible());

        // The version text takes the painter's own (black) pen in the lower band.
        splash.SetVersionInfo(QStringLiteral("v2"));
        // The earlier image is a snapshot, so the new text needs a fresh grab.
        img = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPair<int, int> ink = rowsWith(img, qRgb(0, 0, 0));
        QVERIFY(ink.first >= 274 && ink.second <= 356);
        BrenquilTest::saveGrab(&splash, QStringLiteral("splash"));
    }

    void splashOddPixmaps()
    {
        // With no pixmap, and then with one of 10 by 10, narrower than the text's left margin,
        // painting merely has to finish.
        SplashScreen none;
        none.SetMessageInfo(QStringLiteral("x"), Qt::AlignCenter, Qt::red);
        none.grab();
        QPixmap narrow(10, 10);
        narrow.fill(Qt::gray);
        // Declared before the splash, so it is destroyed after it. The other way round, the parent
        // would delete a child that lives on the stack.
        QWidget parent;
        SplashScreen thin(&parent, narrow);
        QCOMPARE(thin.parentWidget(), &parent);
        thin.SetMessageInfo(QStringLiteral("message"), Qt::AlignCenter, Qt::red);
        thin.SetVersionInfo(QStringLiteral("v"));
        thin.grab();
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same unit.
BRENQUIL_TEST_MAIN(TestDialogAbout)
#include "tst_dialogabout.moc"

#include "PictureFiles.h"
#include "PictureTestSupport.h"
#include "TestFixture.h"

#include "pictures/PicDataModel.h"
#include "pictures/PicLabel.h"

#include <QBitmap>
#include <QMetaMethod>
#include <QTemporaryDir>

using namespace morvu;

namespace {
// Stand-ins have a white bar across their middle: sample the upper half.
QColor centre(QWidget* w, const QRect& area)
{
    return QColor(w->grab().toImage().pixel(area.x() + area.width() / 2, area.y() + area.height() / 4));
}

QColor standinColor(const QString& path)
{
    const QImage image(path);
    return QColor(image.pixel(image.width() / 2, image.height() / 4));
}

const QString kFrame = QStringLiteral(":/Ombrell/Pictrue/Images/Public/Control/Pictrue/Animation%1.png");
const QString kImport = QStringLiteral(":/Ombrell/Pictrue/Images/Public/Control/Pictrue/ImportStream.png");

int redPixels(QWidget* w)
{
    const QImage image = w->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == QColor(255, 0, 0))
                ++count;
    return count;
}
} // namespace

class TestPicLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { BrenquilTest::ensureDefaultPicture(); }

    void interfaceOrder()
    {
        const QMetaObject* mo = &PicLabel::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, (QStringList{"SignalDoubleClicked(uint)", "SignalPicLabelClicked()", "SignalLeaveEvent()",
                                   "SignalPicCheckStateChanged()"}));
        const QMetaProperty prop = mo->property(mo->indexOfProperty("m_colorSel"));
        QVERIFY(prop.isReadable() && prop.isWritable() && !prop.hasNotifySignal());
        QCOMPARE(PicBaseLabel::staticMetaObject.methodCount(), QFrame::staticMetaObject.methodCount());
    }

    void dataModel()
    {
        PicDataModel model;
        QCOMPARE(model.GetItemNum(), 0);
        QCOMPARE(model.GetItem(7), nullptr);
        DataItem a, b;
        model.AddItem(1, &a);
        model.AddItem(1, &b);
        QCOMPARE(model.GetItemNum(), 1);
        QCOMPARE(model.GetItem(1), &b);
        PicDataModel copy(model);
        copy.ModifyItem(2, &a);
        QCOMPARE(model.GetItemNum(), 1);
        QCOMPARE(copy.GetItem(1), &b);
        model.DelItem(9);
        QCOMPARE(model.GetItemNum(), 1);
        {
            auto* owned = new PicDataModel;
            owned->AddItem(3, &a);
            delete owned; // must not delete a
        }
        copy.ClearAll();
        QCOMPARE(copy.GetItemNum(), 0);
        QCOMPARE(model.GetItem(1), &b);
    }

    void putPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("pathStored");
        QTest::newRow("png") << "png" << true << true;
        QTest::newRow("backslashes") << "backslash" << true << true;
        QTest::newRow("name with a backslash") << "literal" << true << true;
        QTest::newRow("huge header") << "huge" << false << true;
        QTest::newRow("truncated png") << "truncpng" << false << true;
        QTest::newRow("truncated jpeg") << "truncjpg" << true << true;
        QTest::newRow("text named png") << "text" << false << true;
        QTest::newRow("folder") << "folder" << false << true;
        QTest::newRow("missing") << "missing" << true << false;
    }
    void putPicture()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loaded);
        QFETCH(bool, pathStored);
        QTemporaryDir dir;
        QDir().mkpath(dir.path() + "/sub");
        QString path = dir.path() + "/sub/a.png";
        if (kind == "png" || kind == "backslash")
            QVERIFY(BrenquilTest::writePicture(dir.path() + "/sub/a.png", 20, 20, "PNG"));
        if (kind == "backslash")
            path = dir.path() + "/sub\\a.png";
        if (kind == "literal") {
            path = dir.path() + "/only\\here.png";
            QVERIFY(BrenquilTest::writePicture(path, 20, 20, "PNG"));
        }
        if (kind == "huge")
            QVERIFY(BrenquilTest::writePngHeaderOnly(path, 100000, 100000));
        if (kind == "truncpng")
            QVERIFY(BrenquilTest::writeTruncated(path, 64, 64, "PNG"));
        if (kind == "truncjpg") {
            path = dir.path() + "/a.jpg";
            QVERIFY(BrenquilTest::writeTruncated(path, 400, 300, "JPG", 0.7));
        }
        if (kind == "text")
            QVERIFY(BrenquilTest::writeBytes(path, "not a picture"));
        if (kind == "folder")
            path = dir.path() + "/sub";
        if (kind == "missing")
            path = dir.path() + "/none.png";

        PicLabel tile;
        QVERIFY(!tile.GetPixmap().isNull()); // the default picture
        tile.PutPicture(5, path);
        QCOMPARE(tile.GetPicLsh(), 5u);
        QCOMPARE(tile.GetPicPath(), pathStored ? path : QString());
        QCOMPARE(!tile.GetPixmap().isNull(), loaded);
        if (kind == "missing")
            QCOMPARE(QColor(tile.GetPixmap().toImage().pixel(1, 1)), BrenquilTest::defaultPictureColor());
        if (kind == "backslash" || kind == "png")
            QCOMPARE(tile.GetPixmap().size(), QSize(20, 20));
        tile.resize(60, 50);
        tile.grab(); // a null picture draws nothing and must not crash
    }

    void pixmapPicture()
    {
        PicLabel tile;
        QPixmap pix(30, 20);
        pix.fill(Qt::blue);
        tile.PutPicture(3, pix);
        QCOMPARE(tile.size(), QSize(30, 20));
        QCOMPARE(tile.GetPicLsh(), 3u);
        tile.resize(50, 40);
        tile.PutPicture(QPixmap());
        QCOMPARE(tile.size(), QSize(50, 40));
        QVERIFY(tile.GetPixmap().isNull());
    }

    void paintsBorderCaptionAndAnimation()
    {
        PicLabel tile(10, 10, 10, 10, nullptr);
        QPixmap pix(30, 20);
        pix.fill(Qt::blue);
        tile.PutPicture(1, pix);
        tile.resize(100, 80);
        // Border: only while selected, in the selection colour.
        QVERIFY(QColor(tile.grab().toImage().pixel(0, 40)) != QColor(Qt::yellow));
        tile.SetSelColor(Qt::yellow);
        tile.SetSelected(true);
        QCOMPARE(QColor(tile.grab().toImage().pixel(0, 40)), QColor(Qt::yellow));
        QCOMPARE(tile.property("m_colorSel").value<QColor>(), QColor(Qt::yellow));
        BrenquilTest::saveGrab(&tile, "piclabel_selected");

        // A caption forces the (h - 25) square at the top, whatever the margins.
        tile.SetSelected(false);
        tile.SetText(QStringLiteral("Cam 1"));
        QCOMPARE(tile.toolTip(), QStringLiteral("Cam 1"));
        const QImage captioned = tile.grab().toImage();
        QCOMPARE(QColor(captioned.pixel(23, 6)), QColor(Qt::blue));   // (100-55)/2 = 22, y 5
        QVERIFY(QColor(captioned.pixel(15, 30)) != QColor(Qt::blue)); // inside the margins, outside the square
        QCOMPARE(QColor(captioned.pixel(76, 58)), QColor(Qt::blue));
        BrenquilTest::saveGrab(&tile, "piclabel_caption");
        tile.SetTips(QStringLiteral("tip"));
        QCOMPARE(tile.toolTip(), QStringLiteral("tip"));
        tile.SetText(QStringLiteral("Cam 1")); // unchanged caption: the tip stays
        QCOMPARE(tile.toolTip(), QStringLiteral("tip"));

        // The animation: import image plus the frame in the bottom-right square.
        PicLabel plain(2, 2, 2, 2, nullptr);
        plain.PutPicture(1, pix);
        plain.resize(100, 80);
        plain.SetAnimationState(8);
        QCOMPARE(centre(&plain, QRect(56, 36, 44, 44)), standinColor(kFrame.arg(8)));
        QCOMPARE(centre(&plain, QRect(2, 2, 96, 76)), standinColor(kImport));
        BrenquilTest::saveGrab(&plain, "piclabel_animation");
        plain.SetAnimationState(3);
        QCOMPARE(centre(&plain, QRect(56, 36, 44, 44)), standinColor(kFrame.arg(5)));
        plain.SetAnimationState(-1); // frame 9: no such image, no overlay
        QCOMPARE(centre(&plain, QRect(56, 36, 44, 44)), standinColor(kImport));
        plain.SetAnimationState(0);
        QCOMPARE(centre(&plain, QRect(56, 36, 44, 44)), QColor(Qt::blue));
    }

    void checkBox()
    {
        PicLabel tile(4, 6, 2, 3, nullptr);
        tile.resize(100, 80);
        tile.show();
        auto* box = tile.findChild<QCheckBox*>();
        QVERIFY(box && box->isHidden());
        QSignalSpy spy(&tile, &PicLabel::SignalPicCheckStateChanged);
        tile.SetCheckBoxVisible(true);
        QVERIFY(tile.GetCheckBoxVisible());
        tile.grab();
        QCOMPARE(box->pos(), QPoint(4, 80 - 3 - 6 - 15));
        tile.SetChckBoxState(true);
        QVERIFY(tile.GetChckBoxState());
        QCOMPARE(spy.count(), 1);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!tile.GetChckBoxState());
        QCOMPARE(spy.count(), 2);
    }

    void mouseSignals()
    {
        PicLabel tile;
        tile.resize(50, 50);
        tile.PutPicture(9, QPixmap());
        QSignalSpy clicked(&tile, &PicLabel::SignalPicLabelClicked);
        QSignalSpy dbl(&tile, &PicLabel::SignalDoubleClicked);
        QSignalSpy left(&tile, &PicLabel::SignalLeaveEvent);
        QTest::mousePress(&tile, Qt::RightButton);
        QTest::mouseRelease(&tile, Qt::RightButton);
        QTest::mouseDClick(&tile, Qt::LeftButton);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&tile, &leave);
        // QTest sends the double click alone; Qt's default handling of it runs
        // the press handler, so it counts as a click too.
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(dbl.at(0).at(0).toUInt(), 9u);
        QCOMPARE(left.count(), 1);
    }

    void editableStrokes()
    {
        EditablePicLabel tile;
        QPixmap pix(10, 10);
        pix.fill(Qt::white);
        tile.PutPicture(1, pix);
        tile.resize(120, 90);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QSignalSpy clicked(&tile, &PicLabel::SignalPicLabelClicked);
        // A right press draws nothing but counts as a click.
        BrenquilTest::sendMouse(&tile, QEvent::MouseButtonPress, tile.mapToGlobal(QPoint(10, 10)), Qt::RightButton,
                                Qt::RightButton);
        BrenquilTest::sendMouse(&tile, QEvent::MouseMove, tile.mapToGlobal(QPoint(60, 60)), Qt::NoButton,
                                Qt::RightButton);
        BrenquilTest::sendMouse(&tile, QEvent::MouseButtonRelease, tile.mapToGlobal(QPoint(60, 60)), Qt::RightButton,
                                Qt::NoButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(redPixels(&tile), 0);

        BrenquilTest::drag(&tile, tile.mapToGlobal(QPoint(10, 20)), tile.mapToGlobal(QPoint(100, 20)));
        BrenquilTest::drag(&tile, tile.mapToGlobal(QPoint(20, 40)), tile.mapToGlobal(QPoint(20, 80)));
        QCOMPARE(clicked.count(), 3);
        const QImage image = tile.grab().toImage();
        QCOMPARE(QColor(image.pixel(50, 20)), QColor(255, 0, 0));
        QCOMPARE(QColor(image.pixel(20, 60)), QColor(255, 0, 0));
        BrenquilTest::saveGrab(&tile, "editablepiclabel");

        // A pixmap cursor draws at its tip: x - w/4, y + h*3/8.
        EditablePicLabel pen;
        pen.PutPicture(1, pix);
        pen.resize(120, 90);
        QPixmap shape(16, 16);
        shape.fill(Qt::black);
        pen.setCursor(QCursor(shape));
        pen.show();
        BrenquilTest::drag(&pen, pen.mapToGlobal(QPoint(30, 20)), pen.mapToGlobal(QPoint(90, 20)));
        const QImage moved = pen.grab().toImage();
        QCOMPARE(QColor(moved.pixel(60, 26)), QColor(255, 0, 0));
        QVERIFY(QColor(moved.pixel(60, 20)) != QColor(255, 0, 0));
    }
};

BRENQUIL_TEST_MAIN(TestPicLabel)
#include "tst_piclabel.moc"

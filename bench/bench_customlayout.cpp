// Custom layouts: the grid editor's reread and save of big custom-layout files
// against a plain DOM walk and a QSaveFile write, its painting, and merging and
// splitting whole grids.
#include "TestFixture.h"

#include "layouts/ConfigurableLayoutWidget.h"

#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

using namespace morvu;
using Type = struSplitTypeData::SplitType;

namespace {

// entries layouts of 8 x 8 cells (64 each); the last five are the custom ones.
QByteArray bigFile(int entries)
{
    // Eight times "1," less the last comma gives eight equal stretches, used for rows and columns
    // alike.
    const QByteArray ones = QByteArray("1,").repeated(8).chopped(1);
    // The cell list is built once and repeated in each entry. Element 19, for example, lands in
    // row 19 / 8 = 2 and column 19 % 8 = 3.
    QByteArray cells;
    for (int i = 0; i < 64; ++i)
        cells += "<Element row=\"" + QByteArray::number(i / 8) + "\" column=\"" + QByteArray::number(i % 8)
                 + "\" type=\"QWidget\" id=\"" + QByteArray::number(i) + "\" columnSpan=\"1\" rowSpan=\"1\"/>";
    QByteArray xml = "<Layouts>";
    for (int e = 0; e < entries; ++e) {
        // With 200 entries, e = 195 to 199 get types 201 to 205, while e = 194 gets 1194. Starting
        // the others at 1000 keeps them clear of the custom range; all five custom types need at
        // least five entries.
        const int type = e >= entries - 5 ? 201 + (e - (entries - 5)) : 1000 + e;
        xml += "<ElementConfig><Name>n" + QByteArray::number(e) + "</Name><Type>" + QByteArray::number(type)
               + "</Type><WndSize>64</WndSize><RowStretch>" + ones + "</RowStretch><ColumnStretch>" + ones
               + "</ColumnStretch><ElementItems>" + cells + "</ElementItems></ElementConfig>";
    }
    return xml + "</Layouts>";
}

void send(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    // Qt reports a move with no causing button, and the held ones go in buttons. That is why a
    // drag passes the left button with its move but none with its release.
    QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent delivers before it returns, so an event on the stack is enough.
    QCoreApplication::sendEvent(w, &event);
}

void drag(QWidget* w, const QPoint& from, const QPoint& to)
{
    send(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(w, QEvent::MouseMove, to, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

} // namespace

class BenchCustomLayout : public QObject
{
    Q_OBJECT

private slots:
    void reread_data();
    void reread();
    void save_data();
    void save();
    void paint_data();
    void paint();
    void mergeAndSplit_data();
    void mergeAndSplit();
};

void BenchCustomLayout::reread_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("reference");
    for (int n : {200, 2000}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 entries, editor").arg(n))) << n << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 entries, DOM walk").arg(n))) << n << true;
    }
}

void BenchCustomLayout::reread()
{
    QFETCH(int, entries);
    QFETCH(bool, reference);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bigFile(entries));
    // Closing flushes the file, so Init below finds it complete.
    file.close();
    ConfigurableLayoutWidget editor;
    editor.setFixedSize(676, 450);
    QVERIFY(editor.Init(path));
    if (reference) {
        QBENCHMARK {
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            QDomDocument doc;
            doc.setContent(&in);
            int found = 0;
            for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                const int type = e.firstChildElement(QStringLiteral("Type")).text().toInt();
                // Counts the custom types 201 to 205. The comparison with 5 shows that the walk
                // really reached the end of the file, where bigFile puts them.
                found += type >= 201 && type <= 205 ? 1 : 0;
            }
            QCOMPARE(found, 5);
        }
    } else {
        // Type 203 sits third from the end, so with 200 entries 197 others come before it.
        QBENCHMARK {
            editor.LoadLayoutElementConfig(Type(203));
        }
    }
}

void BenchCustomLayout::save_data()
{
    reread_data();
}

void BenchCustomLayout::save()
{
    QFETCH(int, entries);
    QFETCH(bool, reference);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bigFile(entries));
    file.close();
    ConfigurableLayoutWidget editor;
    editor.setFixedSize(676, 450);
    QVERIFY(editor.Init(path));
    // Loaded ahead of the timing, so the editor saves the same entry that the reference branch
    // renames.
    editor.LoadLayoutElementConfig(Type(203));
    // Each reference pass reads the file the previous one committed. From the second pass on the
    // name is already "x", but the whole file is still parsed and written.
    if (reference) {
        // The same edit: load, rename the entry, write atomically.
        QBENCHMARK {
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            QDomDocument doc;
            doc.setContent(&in);
            in.close();
            for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
                if (e.firstChildElement(QStringLiteral("Type")).text() == QLatin1String("203"))
                    e.firstChildElement(QStringLiteral("Name")).firstChild().setNodeValue(QStringLiteral("x"));
            QSaveFile out(path);
            out.open(QIODevice::WriteOnly);
            QTextStream stream(&out);
            stream.setCodec("UTF-8");
            doc.save(stream, 0, QDomNode::EncodingFromTextStream);
            stream.flush();
            QVERIFY(out.commit());
        }
    } else {
        QBENCHMARK {
            editor.Save(QStringLiteral("x"));
        }
    }
}

void BenchCustomLayout::paint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("side");
    QTest::newRow("1920x1080, 64 x 64, one 63 x 63 cell") << QSize(1920, 1080) << 64;
    QTest::newRow("676x450, 6 x 6") << QSize(676, 450) << 6;
}

void BenchCustomLayout::paint()
{
    QFETCH(QSize, size);
    QFETCH(int, side);
    ConfigurableLayoutWidget editor;
    editor.setFixedSize(size);
    editor.SetRowColParam(side, side);
    // For 1920 x 1080 and 64 cells a side this gives cells of 29 x 16 pixels. The drag points
    // below are offset by half a cell, so they fall near cell centres and not on borders.
    const int uw = (size.width() - 2) / side, uh = (size.height() - 2) / side;
    if (side == 64) {
        // Dragging from cell 0 to cell 62 takes in 63 cells each way. Merging them leaves one
        // large cell and the 127 single cells of the last row and column.
        drag(&editor, QPoint(uw / 2 + 1, uh / 2 + 1), QPoint(uw * 62 + uw / 2, uh * 62 + uh / 2));
        editor.ExecOpeartion(ConfigurableLayoutWidget::Merge);
    }
    // No operation follows this drag, so whatever selection it leaves is part of what gets
    // painted.
    drag(&editor, QPoint(uw / 2 + 1, uh / 2 + 1), QPoint(uw * 2 + uw / 2, uh * 2 + uh / 2));
    // Rendering into an image needs no shown window and keeps the screen out of the timing.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        editor.render(&image);
    }
}

void BenchCustomLayout::mergeAndSplit_data()
{
    QTest::addColumn<int>("side");
    for (int side : {16, 32, 64})
        QTest::newRow(qPrintable(QStringLiteral("%1 x %1").arg(side))) << side;
}

void BenchCustomLayout::mergeAndSplit()
{
    QFETCH(int, side);
    ConfigurableLayoutWidget editor;
    editor.setFixedSize(1920, 1080);
    editor.SetRowColParam(side, side);
    const int uw = 1918 / side, uh = 1078 / side;
    const QPoint first(uw / 2 + 1, uh / 2 + 1);
    // Centre of the last cell: for 16 a side, cells are 119 x 67 and the drag goes from (60, 34)
    // to (1844, 1038), across the whole grid.
    const QPoint last(uw * (side - 1) + uw / 2, uh * (side - 1) + uh / 2);
    // Each pass ends with the split, so the next one again starts from single cells. The second
    // drag is there to select the merged cell before it is split.
    QBENCHMARK {
        drag(&editor, first, last);
        editor.ExecOpeartion(ConfigurableLayoutWidget::Merge);
        drag(&editor, first, last);
        editor.ExecOpeartion(ConfigurableLayoutWidget::UndoMerge);
    }
    // After equal numbers of merges and splits the grid must count as unchanged; a split that left
    // something merged would be expected to show up here.
    QVERIFY(!editor.IsChanged());
}

BRENQUIL_TEST_MAIN(BenchCustomLayout)
#include "bench_customlayout.moc"

/*
 * Drives a print-capture dialog through Qt Test: its form, the report table it builds, which cells
 * take typing, the page that reaches a PDF, and the print and preview dialogs. Helpers find the
 * text edit by object name and read table cells with text cursors. A modal dialog blocks the test
 * that opens it, so such a test first queues a single-shot timer, which then runs inside the
 * dialog's event loop, works the dialog and ends it. Printed pages are judged by running pdftotext
 * and pdftoppm on the PDF. The picture file that several cases load is saved once, in
 * initTestCase.
 */
#include "TestFixture.h"

#include "controls/TextEdit.h"
#include "pictures/PrintCaptureDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextTable>
#include <QTimer>

using morvu::PrintCaptureDialog;
using morvu::PrintManager;
using morvu::TextEdit;

namespace {

// Finds the edit by its object name, so renaming that child breaks nearly every case here. The
// result is null when there is no such child; form() checks for that, and the other cases use the
// pointer directly.
TextEdit* editOf(PrintCaptureDialog& d)
{
    return d.findChild<TextEdit*>(QStringLiteral("m_pTextEdit"));
}

// Selects from the first to the last cursor position of the cell and returns the selection. An
// empty cell gives an empty string, which compares equal to QString().
QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

// A text document keeps a block in front of a table at its start, so one step to the next block
// lands in the first cell. In an empty document the step fails and the result is null.
QTextTable* tableOf(TextEdit* edit)
{
    QTextCursor c(edit->document());
    c.movePosition(QTextCursor::NextBlock);
    return c.currentTable();
}

// cursorRect answers in viewport coordinates, so the click goes to the viewport and not to the
// edit. Nothing scrolls here: the window must be shown and the cell already in view.
void clickCell(TextEdit* edit, int row, int column)
{
    QTextCursor c = tableOf(edit)->cellAt(row, column).firstCursorPosition();
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, edit->cursorRect(c).center());
}

// Answers the print dialog the next print opens: to a new PDF file, or Cancel.
void answerPrintDialog(const QString& pdf, bool* seen)
{
    // The timer has to be queued before the click that opens the dialog, because that click does
    // not return until the dialog closes. A failed QVERIFY in here records the failure but leaves
    // only this lambda. The flag is written through a pointer, so the caller's bool must live
    // until the print call is over.
    QTimer::singleShot(100, [pdf, seen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        *seen = true;
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintCollateCopies));
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintToFile));
        // An empty path stands for Cancel.
        if (pdf.isEmpty()) {
            dialog->reject();
            return;
        }
        // The printer list is recognised by one of its entries, since the dialog holds several
        // combo boxes. For the others findText gives -1 and they keep their selection. The entry
        // text is the English one of Qt's own print dialog.
        for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
            const int i = box->findText(QStringLiteral("Print to File (PDF)"));
            if (i >= 0)
                box->setCurrentIndex(i);
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(name);
        // keyClicks adds to what is in the field, so a suggested name has to be cleared first.
        name->clear();
        QTest::keyClicks(name, pdf);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

// Returns standard output, or a null string when the program cannot start, needs more than 30
// seconds or exits with a code other than 0. Callers see such a failure as words or files that are
// not there.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Word boxes of pdftotext -bbox: text -> (xMin, yMin).
QMultiMap<QString, QPointF> words(const QString& pdf)
{
    // A word printed twice keeps both entries. QMultiMap lists the newest entry of a key first, so
    // values(key).last() is the occurrence that pdftotext reported first.
    QMultiMap<QString, QPointF> result;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Captures the left edge, the top edge and the text; the right and bottom edges are matched
    // but dropped. Positions are in points, with y growing down the page.
    const QRegularExpression re(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        result.insert(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return result;
}

} // namespace

// The cases share one temporary folder, removed with this object, so each case needs its own file
// names in it: page.pdf, first.pdf and after.pdf.
class TestPrintCaptureDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by initTestCase and only read afterwards.
    QString m_picture;

private Q_SLOTS:
    // Qt Test runs this before the first case and skips the cases if it fails.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A stand-in picture of one colour, found again on the page.
        QImage picture(250, 180, QImage::Format_RGB32);
        // Pure green passes the colour search in printedPage, while the grey cell backgrounds,
        // with three equal channels, cannot. The size has the ratio of the printed image, 250:180
        // = 500:360, so scaling does not distort it.
        picture.fill(QColor(0, 200, 0));
        m_picture = m_dir.filePath(QStringLiteral("capture.png"));
        QVERIFY(picture.save(m_picture));
    }

    void form()
    {
        PrintCaptureDialog d;
        QWidget* formWidget = d.findChild<QWidget*>(QStringLiteral("PrintClassUi"));
        QVERIFY(formWidget);
        QCOMPARE(formWidget, d.getSetupUiWidget());
        auto* grid = formWidget->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins());
        TextEdit* edit = editOf(d);
        QVERIFY(edit);
        QCOMPARE(edit->frameShape(), QFrame::NoFrame);
        QCOMPARE(edit->lineWidth(), 0);
        QCOMPARE(d.windowTitle(), QStringLiteral("Print Capture"));
        QCOMPARE(d.size(), QSize(650, 580));
        QCOMPARE(d.getConfirmButtom()->text(), QStringLiteral("Print"));
        // Reading the colours through the meta-object checks the property names along with the
        // default values.
        QCOMPARE(d.property("m_colorBackgroundTitle").value<QColor>(), QColor(217, 217, 217));
        QCOMPARE(d.property("m_colorBackgroundName").value<QColor>(), QColor(242, 242, 242));
        QVERIFY(edit->document()->isEmpty());
    }

    void table_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::newRow("plain") << QStringLiteral("Gate 2") << QStringLiteral("Gate 2 Capture");
        // The heading is the name followed by " Capture", so an empty name leaves the leading
        // space.
        QTest::newRow("empty name") << QString() << QStringLiteral(" Capture");
        // Markup in a name has to show up literally. If it were inserted as HTML, the tags would
        // vanish from the cell text and "&amp;" would shrink to "&".
        QTest::newRow("html-looking") << QStringLiteral("<b>x</b>&amp;") << QStringLiteral("<b>x</b>&amp; Capture");
    }
    void table()
    {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        PrintCaptureDialog d;
        d.setName(name);
        d.setTime(QStringLiteral("2026-12-27 10:11:12"));
        d.setPixmapPath(m_picture);
        QVERIFY(editOf(d)->document()->isEmpty()); // nothing until loadPrint
        d.loadPrint();
        QTextTable* table = tableOf(editOf(d));
        QVERIFY(table);
        QCOMPARE(table->rows(), 5);
        QCOMPARE(table->columns(), 2);
        // For a position covered by a span, cellAt returns the spanning cell, so asking for column
        // 1 and getting column 0 proves the merge.
        QCOMPARE(table->cellAt(0, 1).column(), 0); // merged heading
        QCOMPARE(cellText(table, 0, 0), heading);
        QCOMPARE(cellText(table, 1, 0), QStringLiteral("Capture Time"));
        QCOMPARE(cellText(table, 1, 1), QStringLiteral("2026-12-27 10:11:12"));
        QCOMPARE(cellText(table, 2, 0), QStringLiteral("Camera Name"));
        QCOMPARE(cellText(table, 2, 1), name);
        QCOMPARE(cellText(table, 3, 0), QStringLiteral("Description Information"));
        QCOMPARE(cellText(table, 3, 1), QString());
        QCOMPARE(cellText(table, 4, 0), QStringLiteral("Image Preview"));
        // A cursor's charFormat describes the character before it, so the end of the cell gives
        // the format of the image just inserted.
        const QTextCharFormat image = table->cellAt(4, 1).lastCursorPosition().charFormat();
        QVERIFY(image.isImageFormat());
        QCOMPARE(image.toImageFormat().name(), m_picture);
        // The size is fixed by the image format and does not follow the file, which is 250 x 180.
        QCOMPARE(image.toImageFormat().width(), 500.0);
        QCOMPARE(image.toImageFormat().height(), 360.0);
        QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(217, 217, 217));
        QCOMPARE(table->cellAt(2, 0).format().background().color(), QColor(242, 242, 242));
        QCOMPARE(table->format().columnWidthConstraints().at(0), QTextLength(QTextLength::FixedLength, 100));
    }

    void colourSettersRebuild()
    {
        PrintCaptureDialog d;
        d.setName(QStringLiteral("Hall"));
        // No loadPrint has run here, so the table found next was built by the setter itself.
        d.setTitleBackgroundColor(QColor(Qt::yellow)); // also before any loadPrint
        QTextTable* table = tableOf(editOf(d));
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(Qt::yellow));
        // Without an argument, setTitleBackgroundColor reads the colour back.
        QCOMPARE(d.setTitleBackgroundColor(), QColor(Qt::yellow));
        d.setNameBackgroundColor(QColor(Qt::cyan));
        // The table is looked up again because the setter rebuilds it, and the pointer taken
        // earlier may no longer be valid. Row 1 carries the name background, like the other label
        // cells.
        QCOMPARE(tableOf(editOf(d))->cellAt(1, 0).format().background().color(), QColor(Qt::cyan));
        QCOMPARE(d.getNameBackgroundColor(), QColor(Qt::cyan));
    }

    void onlyTheDescriptionIsEditable()
    {
        PrintCaptureDialog d;
        d.setName(QStringLiteral("Yard"));
        d.setTime(QStringLiteral("now"));
        d.setPixmapPath(m_picture);
        d.loadPrint();
        d.show();
        // Cursor rectangles and clicks need a window that is laid out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        TextEdit* edit = editOf(d);
        clickCell(edit, 3, 1);
        // One edit holds the whole table, so protection works by switching its read-only state
        // according to where the cursor is.
        QVERIFY(!edit->isReadOnly());
        QTest::keyClicks(edit->viewport(), QStringLiteral("gate left open"));
        QCOMPARE(cellText(tableOf(edit), 3, 1), QStringLiteral("gate left open"));
        clickCell(edit, 1, 1);
        QVERIFY(edit->isReadOnly());
        QTest::keyClicks(edit->viewport(), QStringLiteral("xyz"));
        QCOMPARE(cellText(tableOf(edit), 1, 1), QStringLiteral("now"));
        // Going back to the description makes the edit writable again, so the read-only state
        // checked next can only come from the selection.
        clickCell(edit, 3, 1);
        QVERIFY(!edit->isReadOnly());
        // Shift-click into the next row selects across two cells.
        QTextCursor below = tableOf(edit)->cellAt(4, 0).firstCursorPosition();
        // The anchor stays in cell (3, 1) and the cursor moves to (4, 0). Typing over such a
        // selection would reach beyond the description, so the edit has to refuse it.
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ShiftModifier, edit->cursorRect(below).center());
        QVERIFY(edit->isReadOnly());
        BrenquilTest::saveGrab(&d, QStringLiteral("printcapturedialog"));
    }

    void printedPage()
    {
        PrintCaptureDialog d;
        d.setName(QStringLiteral("Cam7"));
        d.setTime(QStringLiteral("12:34:56"));
        d.setPixmapPath(m_picture);
        d.loadPrint();
        const QString pdf = m_dir.filePath(QStringLiteral("page.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        // Prints the document directly, without PrintManager or a print dialog, so only the page
        // layout is under test.
        editOf(d)->document()->print(&printer);

        const auto w = words(pdf);
        QVERIFY2(w.contains(QStringLiteral("Cam7")), qPrintable(QStringList(w.keys()).join(' ')));
        const QPointF heading = w.values(QStringLiteral("Cam7")).last(); // topmost Cam7 is the heading
        // Starts from the newest entry and moves to the lowest one on the page. With the name
        // printed in the heading and in the name row, this ends at the name row. If the name were
        // printed only once, both points would be equal and the check of time against nameValue
        // would fail.
        QPointF nameValue = w.values(QStringLiteral("Cam7")).first();
        for (const QPointF& p : w.values(QStringLiteral("Cam7"))) {
            if (p.y() < heading.y())
                continue;
            if (p.y() > nameValue.y() || nameValue == heading)
                nameValue = p;
        }
        const QPointF time = w.value(QStringLiteral("12:34:56"));
        const QPointF label = w.value(QStringLiteral("Camera"));
        // Smaller y is higher on the page. A word that was not found gives (0, 0), so a lost time
        // fails this check.
        QVERIFY(heading.y() < time.y());
        QVERIFY(time.y() < nameValue.y());
        QVERIFY(time.x() > label.x() + 20);
        QVERIFY(nameValue.x() > label.x() + 20);

        // The picture, found by its colour, under the rows and at 500:360.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                         QStringLiteral("-singlefile"), pdf, m_dir.filePath(QStringLiteral("page"))});
        // The result of run is not looked at, because a failed conversion shows here as a null
        // image. With -singlefile the output is page.png, without a page number.
        const QImage page(m_dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        // Uniting one-pixel rectangles grows the bounding box of all green pixels; it stays
        // invalid if there are none.
        QRect found;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixel(x, y);
                if (c.green() > 150 && c.red() < 60 && c.blue() < 60)
                    found |= QRect(x, y, 1, 1);
            }
        QVERIFY(found.isValid());
        // 500:360 is about 1.389, and the tolerance leaves room for edges rounded to whole pixels:
        // a box of 139 x 100 gives 1.39 and passes, a square gives 1 and fails.
        QVERIFY(qAbs(double(found.width()) / found.height() - 500.0 / 360.0) < 0.05);
        // Word positions are in points, 72 to the inch, and the raster has 50 pixels to the inch:
        // 144 points down the page is pixel row 100.
        const double pointsToPixels = 50.0 / 72.0;
        QVERIFY(found.top() > nameValue.y() * pointsToPixels);
        QVERIFY(found.left() > label.x() * pointsToPixels);
        // Kept for looking at; the outcome of the save is not checked.
        page.save(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/printed_page.png"));
    }

    void printThroughTheDialog()
    {
        PrintCaptureDialog first;
        first.setName(QStringLiteral("Lobby"));
        first.setPixmapPath(QStringLiteral("/no/such/picture.png")); // Qt's placeholder is printed
        first.loadPrint();
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));

        bool seen = false;
        const QString pdf1 = m_dir.filePath(QStringLiteral("first.pdf"));
        answerPrintDialog(pdf1, &seen);
        // Returns only after the print dialog has closed, so the flag and the file can be checked
        // right after it.
        QTest::mouseClick(first.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(first.isVisible()); // printing leaves the dialog open
        QVERIFY(words(pdf1).contains(QStringLiteral("Lobby")));
        PrintManager* manager = first.findChild<PrintManager*>();
        QVERIFY(manager);

        // Cancel prints nothing; a second dialog uses the same manager.
        PrintCaptureDialog second;
        second.loadPrint();
        // Still true from the first print, so it is reset to show that a dialog opened again.
        seen = false;
        answerPrintDialog(QString(), &seen);
        QTest::mouseClick(second.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
        QVERIFY(seen);
        // The manager stays a child of the dialog that printed first; later dialogs borrow it and
        // own none.
        QVERIFY(!second.findChild<PrintManager*>());
        QCOMPARE(first.findChildren<PrintManager*>().size(), 1);
    }

    void managerGoesWhileAnotherDialogPrints()
    {
        // On the heap because the timer below destroys it while the other dialog is printing.
        auto* owner = new PrintCaptureDialog;
        owner->loadPrint();
        bool seen = false;
        // A cancelled print is enough to create the manager as a child of owner.
        answerPrintDialog(QString(), &seen);
        QTest::mouseClick(owner->findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(owner->findChild<PrintManager*>());

        PrintCaptureDialog other;
        other.loadPrint();
        bool closed = false;
        // Capturing by reference works because the click below blocks until this lambda has run,
        // so the locals are still alive.
        QTimer::singleShot(100, [&] {
            QVERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
            delete owner; // takes the manager, its printer and the running print dialog
            closed = !qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        });
        QTest::mouseClick(other.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
        QVERIFY(closed);

        // The next print makes a new manager, owned by this dialog.
        seen = false;
        const QString pdf = m_dir.filePath(QStringLiteral("after.pdf"));
        answerPrintDialog(pdf, &seen);
        QTest::mouseClick(other.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(other.findChild<PrintManager*>());
        QVERIFY(QFile::exists(pdf));
    }

    void preview()
    {
        PrintCaptureDialog d;
        d.setName(QStringLiteral("Preview"));
        d.setPixmapPath(m_picture);
        d.loadPrint();
        PrintManager manager;
        // Stays -1 if the timer never meets a preview dialog, which the comparison below then
        // reports.
        int pages = -1;
        QTimer::singleShot(100, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* widget = dialog->findChild<QPrintPreviewWidget*>();
            QVERIFY(widget);
            // Read before reject, while the preview widget is certain to exist.
            pages = widget->pageCount();
            BrenquilTest::saveGrab(widget, QStringLiteral("print_preview"));
            dialog->reject();
        });
        manager.PrintPreview(editOf(d));
        QCOMPARE(pages, 1);

        // An edit destroyed during the preview is not printed (ASan would see it).
        auto* edit = new TextEdit(QStringLiteral("gone"), nullptr);
        pages = -1;
        QTimer::singleShot(100, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            delete edit;
            auto* widget = dialog->findChild<QPrintPreviewWidget*>();
            // Makes the preview ask for its pages again now that the edit is gone, so the manager
            // has to notice the deletion and not use its old pointer.
            widget->updatePreview();
            pages = widget->pageCount();
            dialog->reject();
        });
        manager.PrintPreview(edit);
        // The number of pages does not matter here, only that the repeated request was survived.
        QVERIFY(pages >= 0);
    }
};

BRENQUIL_TEST_MAIN(TestPrintCaptureDialog)
#include "tst_printcapturedialog.moc"

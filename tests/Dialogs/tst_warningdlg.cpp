/*
 * Tests morvu::WarningDlg, a message box that fixes its size to its text each time it is shown,
 * and its static information and question calls. The size cases compare a shown box with a size
 * worked out independently from the font and the layout margins. The static calls block, so a
 * zero-delay timer is queued first; it fires in the box's event loop, copies what it needs and
 * ends the box by a button, by Escape or by deleting its parent. No safety timer exists here, so
 * each queued action has to end the box itself.
 */
#include "TestFixture.h"

#include "Dialogs/WarningDlg.h"
#include "windows/BaseTitle.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

using morvu::WarningDlg;

namespace {
QLabel* infoLabel(QWidget* d)
{
    return d->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
}

QLabel* iconLabel(QWidget* d)
{
    return d->findChild<QLabel*>(QStringLiteral("m_pIconLabel"));
}

QToolButton* titleButton(QWidget* d, const char* name)
{
    return d->findChild<QToolButton*>(QString::fromLatin1(name));
}

// Counts from 1, so lines(2) gives "Channel 1: ..." and "Channel 2: ...". The entries hold no line
// breaks; callers join them with a newline, which makes the count the number of text rows.
QStringList lines(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("Channel %1: the recording could not be saved to the disk").arg(i);
    return list;
}

// Makes an opaque picture with a mark whose place depends on the size. For 40 by 36 the stroke
// runs at x = 20 from y = 6 to y = 22, with the dot at y = 29. The size must be well above 20
// pixels in height for the stroke to run downwards.
QImage picture(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0xd9, 0xa4, 0x41));
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(size.width() / 2, 6, size.width() / 2, size.height() - 14);
    p.drawPoint(size.width() / 2, size.height() - 7);
    return image;
}

// The size a shown box must have, worked out from the font and the layouts'
// real margins: the text's own extent, the form's grid around it, the centre's
// margins, the visible bars and the 1-pixel frame.
QSize expectedSize(WarningDlg* d, const QSize& icon)
{
    QLabel* info = infoLabel(d);
    // The 4000 by 4000 area gives the text ample room, and without a word-wrap flag just its own
    // newlines break it. The result is therefore the unwrapped extent, which the box has to match.
    const QSize text =
        QFontMetrics(info->font()).boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, info->text()).size();
    auto* grid = d->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    const QMargins g = grid->contentsMargins();
    const QMargins c = d->findChild<QLayout*>(QStringLiteral("BorderLayout"))->contentsMargins();
    const QMargins outer = d->toplevelContentsMargins();
    // A hidden bar takes no height. Visibility is false for everything before the box is shown, so
    // calling this earlier would leave out both bars.
    const int bars = (d->baseTitle()->isVisible() ? d->baseTitle()->height() : 0)
                     + (d->getBottomWidget()->isVisible() ? d->getBottomWidget()->height() : 0);
    const int width = outer.left() + 50 + g.left() + icon.width() + grid->horizontalSpacing() + text.width() + g.right()
                      + outer.right();
    // Icon and text share one grid row, so the taller of the two decides its height, while the
    // width above adds them up with the spacing between.
    const int height = outer.top() + bars + c.top() + g.top() + qMax(icon.height(), text.height()) + g.bottom()
                       + c.bottom() + outer.bottom();
    // Each side has its own minimum: a computed 180 by 300 becomes 302 by 300.
    return QSize(qMax(width, 302), qMax(height, 227));
}

// The text shows in full: the label is as large as its text and lies between
// the title and the bottom bar, inside the box.
bool textFullyVisible(WarningDlg* d)
{
    QLabel* info = infoLabel(d);
    const QSize text =
        QFontMetrics(info->font()).boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, info->text()).size();
    // The label sits several parents deep, so its corner is mapped to the box before it is
    // compared with the bars, which are mapped the same way.
    const QRect r(info->mapTo(d, QPoint(0, 0)), info->size());
    // With the title or the bottom bar hidden, the limit on that side falls back to the edge of
    // the box.
    int top = 0;
    int bottom = d->height();
    if (d->baseTitle()->isVisible())
        top = d->baseTitle()->mapTo(d, QPoint(0, d->baseTitle()->height())).y();
    if (d->getBottomWidget()->isVisible())
        bottom = d->getBottomWidget()->mapTo(d, QPoint(0, 0)).y();
    // QRect::bottom() and right() name the last pixel inside, hence the strict comparison. A label
    // at y = 40 with height 20 ends at 59 and may touch a bar that begins at 60.
    return info->width() >= text.width() && info->height() >= text.height() && r.top() >= top && r.bottom() < bottom
           && r.left() >= 0 && r.right() < d->width();
}

// Translates a single source text in a single context. For anything else it returns a null string,
// which Qt takes as "no translation" and moves on, so the other captions keep their source text.
class CloseTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "morvu::WarningDlg") == 0 && qstrcmp(source, "Close") == 0)
            return QStringLiteral("Schliessen");
        return QString();
    }
    // The base class reports an object without loaded data as empty, and installTranslator()
    // returns false for such a translator.
    bool isEmpty() const override { return false; }
};

// What the timer saw of the box before it acted on it.
struct Seen
{
    // Stays false when the timer finds no WarningDlg. The other fields then hold their defaults,
    // so this one has to be checked before them.
    bool found = false;
    QString title;
    QString text;
    bool confirmVisible = false;
    bool cancelVisible = false;
    QString cancelText;
    QSize iconSize;
    QSize size;
    QSize expected;
    bool textVisible = false;
};
} // namespace

class TestWarningDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form_data()
    {
        QTest::addColumn<bool>("bottom");
        QTest::newRow("with bottom bar") << true;
        QTest::newRow("without bottom bar") << false;
    }

    void form()
    {
        QFETCH(bool, bottom);
        // No signals, slots or properties of its own.
        QCOMPARE(WarningDlg::staticMetaObject.methodCount(), morvu::BaseDialog::staticMetaObject.methodCount());
        // Both counts include what is inherited, so equal numbers mean the derived class adds
        // nothing.
        QCOMPARE(WarningDlg::staticMetaObject.propertyCount(), morvu::BaseDialog::staticMetaObject.propertyCount());
        WarningDlg d(nullptr, bottom);
        QWidget* centre = d.getSetupUiWidget();
        QCOMPARE(centre->objectName(), QStringLiteral("WarnDlgClass"));
        QCOMPARE(centre->windowTitle(), QStringLiteral("CWarmDlg"));
        auto* grid = centre->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QVERIFY(grid);
        QCOMPARE(centre->layout(), grid);
        QCOMPARE(grid->spacing(), 6);
        // The top and bottom margins come from the running style and differ between platforms, so
        // they are asked for. The 52 at left and right is the form's own value.
        const int styleMargin = QApplication::style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, centre);
        QCOMPARE(grid->contentsMargins(), QMargins(52, styleMargin, 52, styleMargin));
        QLabel* icon = iconLabel(&d);
        QLabel* info = infoLabel(&d);
        QVERIFY(icon && info);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), icon);
        QCOMPARE(grid->itemAtPosition(0, 1)->widget(), info);
        QCOMPARE(icon->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(icon->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QVERIFY(!info->wordWrap());
        QVERIFY(info->text().isEmpty() && icon->text().isEmpty());

        // The checks below need a shown box, because isVisible() is false for a child as long as
        // its window is hidden.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        morvu::BaseTitle* title = d.baseTitle();
        QVERIFY(!title->appButtonShow() && !title->optionButtonShow());
        QVERIFY(!title->minButtonShow() && !title->maxButtonShow());
        QVERIFY(title->closeButtonShow());
        QCOMPARE(d.getBottomWidget()->isVisible(), bottom);
        QCOMPARE(d.getConfirmButtom()->isVisible(), bottom);
        // Without the bottom bar the buttons must be disabled as well as hidden.
        QCOMPARE(d.getConfirmButtom()->isEnabled(), bottom);
        QCOMPARE(d.getCancelButtom()->isVisible(), bottom);
        QCOMPARE(d.getCancelButtom()->isEnabled(), bottom);
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<QSize>("exactly"); // where the minimum holds; else computed
        const QString longLine = QStringLiteral("The device at 192.168.10.24 did not answer within the time allowed, ")
                                 + QStringLiteral("so its channels stay offline until it is reachable again");
        // An explicit size is given where the minimum applies. The other rows pass QSize(), which
        // is invalid, and sizes() then skips the fixed comparison and relies on the computed one.
        QTest::newRow("short text") << "Saved." << true << QSize(302, 227);
        QTest::newRow("short text, no bottom bar") << "Saved." << false << QSize(302, 227);
        QTest::newRow("long line never wraps") << longLine << true << QSize();
        QTest::newRow("dozen lines") << lines(12).join(QLatin1Char('\n')) << true << QSize();
        QTest::newRow("dozen lines, no bottom bar") << lines(12).join(QLatin1Char('\n')) << false << QSize();
        QTest::newRow("twenty lines") << lines(20).join(QLatin1Char('\n')) << true << QSize();
    }

    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(bool, bottom);
        QFETCH(QSize, exactly);
        WarningDlg d(nullptr, bottom);
        d.setTitle(QStringLiteral("Message"));
        // The text goes in before show(), since the box takes its size from its content when it is
        // shown.
        infoLabel(&d)->setText(text);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.minimumSize(), d.maximumSize()); // fixed
        if (exactly.isValid())
            QCOMPARE(d.size(), exactly);
        // Retries because the layout may still be settling when the window is first exposed. Short
        // texts go through this check as well, which ties the computed size to the fixed 302 by
        // 227.
        QTRY_COMPARE(d.size(), expectedSize(&d, iconLabel(&d)->sizeHint()));
        QTRY_VERIFY(textFullyVisible(&d));
        QVERIFY(!infoLabel(&d)->wordWrap());
        if (QTest::currentDataTag() == QLatin1String("dozen lines"))
            BrenquilTest::saveGrab(&d, QStringLiteral("warningdlg-lines"));
        if (QTest::currentDataTag() == QLatin1String("dozen lines, no bottom bar"))
            BrenquilTest::saveGrab(&d, QStringLiteral("warningdlg-lines-nobottom"));
        if (QTest::currentDataTag() == QLatin1String("long line never wraps"))
            BrenquilTest::saveGrab(&d, QStringLiteral("warningdlg-longline"));
    }

    void sizeFollowsEveryShow()
    {
        WarningDlg d;
        infoLabel(&d)->setText(QStringLiteral("One line"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.size(), QSize(302, 227));
        d.hide();
        // Changed while the box is hidden. The first show fixed the size at 302 by 227, so the
        // next one has to lift that limit and measure again.
        infoLabel(&d)->setText(lines(14).join(QLatin1Char('\n')));
        d.show();
        const QSize tall = expectedSize(&d, iconLabel(&d)->sizeHint());
        // Makes sure that 14 lines really exceed the minimum height; otherwise the comparison
        // below could pass without any growth.
        QVERIFY(tall.height() > 227);
        QTRY_COMPARE(d.size(), tall);
        d.hide();
        // Now the box has to shrink: the same text without the bar must give a lower box that
        // still shows all of it.
        d.setBottomVisible(false);
        d.show();
        QTRY_COMPARE(d.size(), expectedSize(&d, iconLabel(&d)->sizeHint()));
        QVERIFY(d.height() < tall.height());
        QVERIFY(textFullyVisible(&d));
    }

    void staticCalls_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        // In the information boxes the button captioned "Close" is the cancel button, so these
        // rows click "cancel" and expect 0. Confirming a question is the one way to get 1.
        QTest::newRow("info, Close") << "info"
                                     << "cancel" << 0;
        QTest::newRow("info, close button") << "info"
                                            << "close" << 0;
        QTest::newRow("info, Escape") << "info"
                                      << "escape" << 0;
        QTest::newRow("info list, Close") << "list"
                                          << "cancel" << 0;
        QTest::newRow("info picture, Close") << "image"
                                             << "cancel" << 0;
        QTest::newRow("question, Confirm") << "check"
                                           << "confirm" << 1;
        QTest::newRow("question, Cancel") << "check"
                                          << "cancel" << 0;
        QTest::newRow("question, close button") << "check"
                                                << "close" << 0;
        QTest::newRow("question, Escape") << "check"
                                          << "escape" << 0;
    }

    void staticCalls()
    {
        QFETCH(QString, call);
        QFETCH(QString, action);
        QFETCH(int, result);
        const QString title = QStringLiteral("Recorder");
        const QString text = QStringLiteral("Delete the selected\nrecordings?");
        const QStringList list{QStringLiteral("Disk 1 is full"), QStringLiteral("Disk 2 is missing"),
                               QStringLiteral("Disk 3 is read-only")};
        const QImage image = picture(QSize(40, 36));
        QWidget host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        Seen seen;
        // A zero delay means the first pass of the event loop, which here is the one run by the
        // blocking call below. The locals taken by reference stay alive, because staticCalls() is
        // waiting in that call.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<WarningDlg*>(QApplication::activeModalWidget());
            if (!d)
                return;
            seen.found = true;
            seen.title = d->baseTitle()->title();
            seen.text = infoLabel(d)->text();
            seen.confirmVisible = d->getConfirmButtom()->isVisible();
            seen.cancelVisible = d->getCancelButtom()->isVisible();
            seen.cancelText = d->getCancelButtom()->text();
            seen.iconSize = iconLabel(d)->size();
            seen.size = d->size();
            // A picture passed by the caller must count with its full size, 40 by 36. In the other
            // calls the icon label's own size hint is used.
            seen.expected = expectedSize(d, call == QLatin1String("image") ? image.size() : iconLabel(d)->sizeHint());
            seen.textVisible = textFullyVisible(d);
            // Grabs are taken before the click, as the box is gone afterwards. Just the picture
            // row and the "cancel" rows save one, so no two rows write the same name; the list row
            // gives "warningdlg-info-list".
            if (call == QLatin1String("image")) {
                BrenquilTest::saveGrab(d, QStringLiteral("warningdlg-picture"));
            } else if (action == QLatin1String("cancel")) {
                BrenquilTest::saveGrab(d, call == QLatin1String("check") ? QStringLiteral("warningdlg-question")
                                                                         : QStringLiteral("warningdlg-info-") + call);
            }
            if (action == QLatin1String("cancel"))
                QTest::mouseClick(d->getCancelButtom(), Qt::LeftButton);
            else if (action == QLatin1String("confirm"))
                QTest::mouseClick(d->getConfirmButtom(), Qt::LeftButton);
            else if (action == QLatin1String("close"))
                QTest::mouseClick(titleButton(d, "btnClose"), Qt::LeftButton);
            else
                QTest::keyClick(d, Qt::Key_Escape);
            // Still open: end it with a value no button gives, so the test fails instead of hanging.
            if (d->isVisible())
                d->done(-1);
        });
        // -2 differs from the results 0 and 1 and from the -1 of the emergency exit, so a value
        // that was not assigned can be told apart.
        int got = -2;
        if (call == QLatin1String("info"))
            got = WarningDlg::ShowMessageInfo(title, text, &host);
        else if (call == QLatin1String("list"))
            got = WarningDlg::ShowMessageInfo(title, list, &host);
        else if (call == QLatin1String("image"))
            got = WarningDlg::ShowMessageInfo(title, text, image, &host);
        else
            got = WarningDlg::CheckMessageInfo(title, text, &host);

        QVERIFY(seen.found);
        QCOMPARE(got, result);
        QCOMPARE(seen.title, title);
        // The list overload shows its entries one per line, in the order given.
        QCOMPARE(seen.text, call == QLatin1String("list") ? list.join(QLatin1Char('\n')) : text);
        const bool question = call == QLatin1String("check");
        QCOMPARE(seen.confirmVisible, question);
        QVERIFY(seen.cancelVisible);
        QCOMPARE(seen.cancelText, question ? QStringLiteral("Cancel") : QStringLiteral("Close"));
        if (call == QLatin1String("image"))
            QCOMPARE(seen.iconSize, image.size());
        QCOMPARE(seen.size, seen.expected);
        QVERIFY(seen.textVisible);
        // The box is gone with the call; the host has no children left over.
        QVERIFY(host.findChildren<WarningDlg*>().isEmpty());
    }

    void closeIsTranslatedInItsContext()
    {
        CloseTranslator translator;
        // Installed before the call so that the caption lookup for the new box finds it.
        QCoreApplication::installTranslator(&translator);
        QString caption;
        QTimer::singleShot(0, this, [&] {
            if (auto* d = qobject_cast<WarningDlg*>(QApplication::activeModalWidget())) {
                caption = d->getCancelButtom()->text();
                // Ends the box once the caption has been copied; otherwise the call below would
                // not return.
                d->reject();
            }
        });
        WarningDlg::ShowMessageInfo(QStringLiteral("Title"), QStringLiteral("Text"), nullptr);
        // Taken out before the comparison, because a failing QCOMPARE leaves the function at once.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(caption, QStringLiteral("Schliessen"));
    }

    void parentDeletedDuringExec_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("information") << false;
        QTest::newRow("question") << true;
    }

    void parentDeletedDuringExec()
    {
        QFETCH(bool, question);
        auto* host = new QWidget;
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        // Turns null when the host is destroyed, so the test can see that without touching the
        // dangling pointer.
        QPointer<QWidget> watch(host);
        bool sawBox = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* d = QApplication::activeModalWidget();
            // Evaluated before the delete, while box and host both exist. It confirms that the box
            // really was a child of the host; otherwise deleting the host would prove nothing.
            sawBox = qobject_cast<WarningDlg*>(d) && d->parentWidget() == host;
            delete host; // takes the box along
        });
        const int got = question ? WarningDlg::CheckMessageInfo(QStringLiteral("Q"), QStringLiteral("Sure?"), host)
                                 : WarningDlg::ShowMessageInfo(QStringLiteral("I"), QStringLiteral("Done"), host);
        QVERIFY(sawBox);
        QVERIFY(!watch);
        // A box destroyed without an answer reports the same 0 as a cancelled one, so a question
        // whose parent vanished is not taken as confirmed.
        QCOMPARE(got, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// The test class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it; without that the meta-object would be undefined at link time.
BRENQUIL_TEST_MAIN(TestWarningDlg)
#include "tst_warningdlg.moc"

/*
 * Drives the progress dialog through a subclass that exposes its protected slot, and pins down
 * what a fraction does to the bar and when it ends the dialog. Qt Test runs init() and cleanup()
 * around each test and each data row, so the modal guard is armed for the tests that block in
 * exec(). Signal spies count the outcomes, and waits of a few hundred milliseconds let the
 * dialog's own ticks run, so an outcome signalled twice would show in the counts.
 */
#include "TestFixture.h"

#include "Dialogs/Progress.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <limits>

using morvu::Progress;
using morvu::ProgressBar;

namespace {
// Reaches the protected slots as a host's subclass would.
class Probe : public Progress
{
public:
    using Progress::OnProgressChanged;
};

ProgressBar* bar(QWidget* dlg)
{
    return dlg->findChild<ProgressBar*>(QStringLiteral("pProgressBar"));
}
} // namespace

class tst_Progress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_safety.arm(); }
    void cleanup() { m_safety.disarm(); }

    void form();
    void fractions_data();
    void fractions();
    void acceptsOncePerRun();
    void endReachedBeforeExec();
    void cancel();
    void look();

private:
    BrenquilTest::ModalSafety m_safety;
};

void tst_Progress::form()
{
    Progress dlg;
    QWidget* centre = dlg.getSetupUiWidget();
    QCOMPARE(centre->objectName(), QStringLiteral("ProgressUi"));
    // With no layout on the form, the child geometries below are fixed numbers and don't depend on
    // font or style.
    QVERIFY(!centre->layout());
    QCOMPARE(centre->findChild<QLabel*>(QStringLiteral("pProgressLabel"))->geometry(), QRect(20, 25, 181, 16));
    QCOMPARE(bar(&dlg)->geometry(), QRect(10, 50, 331, 23));
    QVERIFY(!bar(&dlg)->isTextVisible());
    QCOMPARE(bar(&dlg)->maximum(), 100);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Progress"));
    QCOMPARE(dlg.minimumSize(), QSize(374, 184));
    QCOMPARE(dlg.maximumSize(), QSize(374, 184));
    QVERIFY(dlg.getConfirmButtom()->isHidden());
    QVERIFY(!dlg.getConfirmButtom()->isEnabled());

    dlg.SetProgressText(QStringLiteral("Exporting"));
    QCOMPARE(centre->findChild<QLabel*>(QStringLiteral("pProgressLabel"))->text(), QStringLiteral("Exporting"));
    QCOMPARE(bar(&dlg)->value(), 0);
}

void tst_Progress::fractions_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepts");
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("0.5") << 0.5f << 50 << false;
    // The fraction times 100 is cut, not rounded: 0.999 gives 99.9 and so 99, and the bar doesn't
    // look full before the end is reached.
    QTest::newRow("0.999 truncates") << 0.999f << 99 << false;
    QTest::newRow("1.0") << 1.0f << 100 << true;
    QTest::newRow("1.7") << 1.7f << 100 << true;
    QTest::newRow("1e30") << 1e30f << 100 << true;
    QTest::newRow("+inf") << inf << 100 << true;
    // The 30 comes from the 0.3 that fractions() applies first, so it marks a fraction that left
    // the bar alone.
    QTest::newRow("-inf leaves the bar") << -inf << 30 << false;
    QTest::newRow("NaN leaves the bar") << std::nanf("") << 30 << false;
    QTest::newRow("-0.5 leaves the bar") << -0.5f << 30 << false;
    // -0.005 gives -0.5, which is cut towards zero to 0 and moves the bar, while -0.5 gives -50
    // and doesn't.
    QTest::newRow("-0.005 truncates to 0") << -0.005f << 0 << false;
}

void tst_Progress::fractions()
{
    QFETCH(float, fraction);
    QFETCH(int, value);
    QFETCH(bool, accepts);
    Probe dlg;
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.OnProgressChanged(0.3f);
    dlg.OnProgressChanged(fraction);
    QCOMPARE(bar(&dlg)->value(), value);
    QCOMPARE(accepted.count(), accepts ? 1 : 0);
    QCOMPARE(dlg.isVisible(), !accepts);
    // The ticks apply the same fraction again.
    QTest::qWait(250);
    QCOMPARE(bar(&dlg)->value(), value);
    QCOMPARE(accepted.count(), accepts ? 1 : 0);
}

void tst_Progress::acceptsOncePerRun()
{
    Probe dlg;
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    QSignalSpy finished(&dlg, &QDialog::finished);
    // Both timers are set before exec() because that call blocks; they fire inside its event loop.
    QTimer::singleShot(50, &dlg, [&dlg] { dlg.OnProgressChanged(0.4f); });
    QTimer::singleShot(150, &dlg, [&dlg] { dlg.OnProgressChanged(1.0f); });
    QCOMPARE(dlg.exec(), 1);
    // Ticks go on while the object lives, on the hidden dialog.
    QTest::qWait(450);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(bar(&dlg)->value(), 100);
}

void tst_Progress::endReachedBeforeExec()
{
    Probe dlg;
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.OnProgressChanged(1.0f);
    // The dialog isn't open yet, so a full bar must not accept during these ticks; the end waits
    // for exec().
    QTest::qWait(250);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(bar(&dlg)->value(), 100);
    QCOMPARE(dlg.exec(), 1); // at its first tick
    QCOMPARE(accepted.count(), 1);
}

void tst_Progress::cancel()
{
    Progress dlg;
    QSignalSpy cancelled(&dlg, &Progress::SignalCancel);
    QTimer::singleShot(100, &dlg, [&dlg] { QTest::mouseClick(dlg.getCancelButtom(), Qt::LeftButton); });
    QCOMPARE(dlg.exec(), 0);
    QCOMPARE(cancelled.count(), 1);
    QTimer::singleShot(100, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Escape); });
    QCOMPARE(dlg.exec(), 0);
    // The spy spans both runs of the same dialog, so Escape brings the count to 2.
    QCOMPARE(cancelled.count(), 2);
}

void tst_Progress::look()
{
    Probe dlg;
    dlg.SetProgressText(QStringLiteral("Exporting recordings..."));
    dlg.OnProgressChanged(0.5f);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    BrenquilTest::saveGrab(&dlg, QStringLiteral("progress"));
}

BRENQUIL_TEST_MAIN(tst_Progress)
#include "tst_progress.moc"

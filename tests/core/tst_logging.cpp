// The toolkit's lines come under one category per subsystem, so filter rules
// switch one subsystem without touching the others.
#include "TestFixture.h"

#include "controls/TextEdit.h"
#include "core/GuiTextCodec.h"

#include <QLoggingCategory>
#include <QTextCodec>

namespace {

// A captured message. Both strings are copied out of the handler's arguments, so they can be
// searched after the handler has returned.
struct Line
{
    QString category;
    QString text;
};
QList<Line> g_lines;

void record(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    g_lines.append({QString::fromLatin1(context.category), text});
}

// The category must match in full while the text only has to contain needle, so a line logged
// under another category does not count.
bool saw(const char* category, const char* needle)
{
    for (const Line& line : qAsConst(g_lines))
        if (line.category == QLatin1String(category) && line.text.contains(QLatin1String(needle)))
            return true;
    return false;
}

// One core line (a null codec) and one controls line (a limit below -1).
void emitBoth()
{
    morvu::InitGuiTextCodec(nullptr);
    morvu::TextEdit edit;
    edit.SetMaxTextLength(-5);
}

} // namespace

class tst_Logging : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row, even when a QCOMPARE has returned early, so one row's rules,
    // handler and captured lines do not reach the next.
    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(nullptr);
        g_lines.clear();
    }

    void categoriesFilterSeparately_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("core");
        QTest::addColumn<bool>("controls");
        QTest::newRow("default keeps both") << QString() << true << true;
        QTest::newRow("core debug off") << QStringLiteral("brenquil.core.debug=false") << false << true;
        QTest::newRow("controls debug off") << QStringLiteral("brenquil.controls.debug=false") << true << false;
        QTest::newRow("all brenquil off") << QStringLiteral("brenquil.*=false") << false << false;
    }
    void categoriesFilterSeparately()
    {
        QFETCH(QString, rules);
        QFETCH(bool, core);
        QFETCH(bool, controls);
        // The rules must stand before emitBoth(): a line of a disabled category is dropped before
        // it reaches the handler, and so shows up as a missing entry in g_lines.
        QLoggingCategory::setFilterRules(rules);
        qInstallMessageHandler(record);
        emitBoth();
        qInstallMessageHandler(nullptr);
        QCOMPARE(saw("brenquil.core", "InitGuiTextCodec: null codec ignored"), core);
        QCOMPARE(saw("brenquil.controls", "TextEdit::SetMaxTextLength:"), controls);
    }
};

BRENQUIL_TEST_MAIN(tst_Logging)
#include "tst_logging.moc"

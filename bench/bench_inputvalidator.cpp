#include "TestFixture.h"

#include "core/InputValidator.h"

#include <QLineEdit>
#include <QTextCodec>

using namespace morvu;

// Inserting a long text into a line edit whose RegExpValidator allows 100
// UTF-8 bytes, against the same line edit limited by setMaxLength(100). The
// validator cuts the text back in one call, so the time should grow linearly
// with the inserted length (n log n at most).
class bench_InputValidator : public QObject
{
    Q_OBJECT

private slots:
    void insert_data();
    void insert();
};

void bench_InputValidator::insert_data()
{
    QTest::addColumn<bool>("validator");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("count");

    const QString cjk = QString::fromUtf8("\xe4\xb8\xad"); // three bytes in UTF-8
    for (const bool validator : {true, false}) {
        for (const auto& unit :
             {qMakePair(QStringLiteral("ascii"), QStringLiteral("x")), qMakePair(QStringLiteral("cjk"), cjk)}) {
            for (const int count : {1000, 10000, 32767}) {
                QTest::addRow("%s %s %d", validator ? "RegExpValidator(100)" : "setMaxLength(100)",
                              qPrintable(unit.first), count)
                    << validator << unit.second << count;
            }
        }
    }
}

void bench_InputValidator::insert()
{
    QFETCH(bool, validator);
    QFETCH(QString, unit);
    QFETCH(int, count);

    QLineEdit edit;
    if (validator) {
        RegExpValidator* v = new RegExpValidator(100, &edit);
        v->SetTextCodec(QTextCodec::codecForName("UTF-8"));
        edit.setValidator(v);
    } else {
        edit.setMaxLength(100);
    }
    const QString text = unit.repeated(count);

    QBENCHMARK {
        edit.clear();
        edit.insert(text);
    }
    QVERIFY(!edit.text().isEmpty());
    QVERIFY(edit.text().size() <= 100);
}

BRENQUIL_TEST_MAIN(bench_InputValidator)
#include "bench_inputvalidator.moc"

/*
 * Exercises a settings-backed key and value store and the singleton template that serves it,
 * checking the results through separate QSettings objects opened on the same organisation name.
 * The tests share one store, and Qt Test runs them in declaration order, so order matters:
 * initTestCase plants a stale value before anything asks for the instance, and the first test then
 * sees it cleared. Later tests remove what they add, which lets the next one start from an empty
 * store. The last test hands the store to a child process and looks at what is left after its
 * exit.
 */
#include "TestFixture.h"

#include "core/TemporaryDataManager.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// Has to be the organisation name the store itself uses, otherwise storedKeys() would look at
// different settings and the planted key would never disappear.
const QString organisation = QStringLiteral("_Dravik_TemporaryData_");

// A singleton of the test's own, to count constructions.
class Counted : public morvu::UiSingleton<Counted>
{
    // The constructor is private, so the base template needs friendship to build the object.
    friend class morvu::UiSingleton<Counted>;

public:
    static std::atomic<int> constructions;

private:
    Counted()
    {
        // Counted before the sleep, so a second thread that enters the constructor is recorded
        // even while the first is still inside.
        ++constructions;
        // Widen the window in which other threads could slip past the check.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};
std::atomic<int> Counted::constructions{0};

QStringList storedKeys()
{
    // QSettings objects on the same file within one process see each other's changes at once, so
    // no sync is needed before reading. Keys come back with their full path, such as stale/key.
    return QSettings(organisation, QString()).allKeys();
}
} // namespace

class TestTemporaryDataManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A value an earlier run of the host left behind.
        QSettings(organisation, QString()).setValue(QStringLiteral("stale/key"), 42);
        // Proves the planted key can be read back; without this the later check for an empty store
        // could pass for the wrong reason.
        QVERIFY(storedKeys().contains(QStringLiteral("stale/key")));
        // The store must live in the scratch folder, never in the real user's settings.
        QVERIFY(QSettings(organisation, QString()).fileName().startsWith(BrenquilTest::scratchConfigDir()));
    }

    void firstInstanceClearsTheStore()
    {
        // Must be the first request for the store in this process, because clearing is expected to
        // happen when the instance is created.
        auto& store = morvu::UiSingleton<morvu::TemporaryDataManager>::Instance();
        QVERIFY(storedKeys().isEmpty());
        QCOMPARE(&store, &morvu::TemporaryDataManager::Instance());
    }

    void concurrentInstanceConstructsOnce()
    {
        constexpr int threads = 16;
        std::vector<std::thread> pool;
        // Sized before the threads start and never resized. Each thread writes only its own slot,
        // so no lock is needed, and the joins make the writes visible here.
        std::vector<Counted*> seen(threads, nullptr);
        std::atomic<bool> go{false};
        for (int i = 0; i < threads; ++i) {
            pool.emplace_back([&, i] {
                // The threads spin until the flag is set, so that they call Instance() as close
                // together as possible instead of one by one as they are created.
                while (!go.load())
                    std::this_thread::yield();
                seen[i] = &Counted::Instance();
            });
        }
        go = true;
        for (auto& t : pool)
            t.join();
        QCOMPARE(Counted::constructions.load(), 1);
        for (Counted* p : seen)
            QCOMPARE(p, &Counted::Instance());
        QCOMPARE(&morvu::WaitWatcher::Instance(), &morvu::UiSingleton<morvu::WaitWatcher>::Instance());
    }

    void values_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("int") << QStringLiteral("count") << QVariant(7);
        QTest::newRow("string") << QStringLiteral("group/name") << QVariant(QStringLiteral("Front door"));
        // The second entry is an empty string, which must not be lost when the list is stored.
        QTest::newRow("list") << QStringLiteral("list") << QVariant(QStringList{QStringLiteral("a"), QString()});
        // The length is given explicitly because the data begins with a zero byte, at which a
        // plain C string would end.
        QTest::newRow("bytes") << QStringLiteral("raw") << QVariant(QByteArray("\0\xff", 2));
    }

    void values()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        auto& store = morvu::TemporaryDataManager::Instance();
        // A missing key yields whatever default the caller passes: first an invalid variant, then
        // the fallback text.
        QCOMPARE(store.GetValue(key, QVariant()), QVariant());
        QCOMPARE(store.GetValue(key, QStringLiteral("fallback")), QVariant(QStringLiteral("fallback")));
        store.SetValue(key, value);
        QCOMPARE(store.GetValue(key, QVariant()), value);
        store.RemoveKey(key);
        QVERIFY(!store.GetValue(key, QVariant()).isValid());
    }

    void removeKeyRemovesSubkeys()
    {
        auto& store = morvu::TemporaryDataManager::Instance();
        store.SetValue(QStringLiteral("a/b"), 1);
        store.SetValue(QStringLiteral("a/c/d"), 2);
        store.SetValue(QStringLiteral("other"), 3);
        // The key a holds no value of its own, yet removing it takes a/b and a/c/d with it and
        // leaves only other.
        store.RemoveKey(QStringLiteral("a"));
        QCOMPARE(storedKeys(), QStringList{QStringLiteral("other")});
        store.RemoveKey(QString());
        QVERIFY(storedKeys().isEmpty());
    }

    void copiesNeverClearTheStore()
    {
        auto& store = morvu::TemporaryDataManager::Instance();
        store.SetValue(QStringLiteral("kept"), 5);
        {
            // The inner block ends the life of both copies before the checks below, so a
            // destructor that cleared the store would be noticed.
            morvu::TemporaryDataManager copy(store);
            QCOMPARE(copy.GetValue(QStringLiteral("kept"), QVariant()), QVariant(5));
            copy.SetValue(QStringLiteral("fromCopy"), 6);
            // This line runs the copy constructor despite the equals sign; the next one runs the
            // assignment operator.
            morvu::TemporaryDataManager assigned = copy;
            assigned = store;
        }
        QCOMPARE(store.GetValue(QStringLiteral("kept"), QVariant()), QVariant(5));
        QCOMPARE(store.GetValue(QStringLiteral("fromCopy"), QVariant()), QVariant(6));
        // Empties the store again, so the keys read in the next test cannot come from here.
        store.RemoveKey(QString());
    }

    void storeIsEmptiedWhenTheProcessEnds()
    {
        // A separate host process fills the store and exits normally.
        const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/tempstore_child");
        QVERIFY(QFileInfo::exists(child));
        QProcess process;
        process.start(child, QStringList());
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(process.readAllStandardOutput()).trimmed(), QStringLiteral("stored"));
        // On failure the message lists the keys that were left behind.
        QVERIFY2(storedKeys().isEmpty(), qPrintable(storedKeys().join(QLatin1Char(','))));
    }
};

BRENQUIL_TEST_MAIN(TestTemporaryDataManager)
#include "tst_temporarydatamanager.moc"

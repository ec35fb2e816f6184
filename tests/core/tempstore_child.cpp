// A host process that puts values in the temporary store and exits; its parent
// test checks that nothing is left once the library has unloaded.
#include "core/TemporaryDataManager.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv)
{
    // The same settings folder as the test that starts it.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    auto& store = morvu::TemporaryDataManager::Instance();
    store.SetValue(QStringLiteral("child/value"), 1);
    store.SetValue(QStringLiteral("other"), QStringLiteral("x"));
    const bool there =
        QSettings(QStringLiteral("_Dravik_TemporaryData_"), QString()).contains(QStringLiteral("child/value"));
    std::puts(there ? "stored" : "missing");
    return 0;
}

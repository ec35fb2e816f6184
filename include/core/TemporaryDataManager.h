#ifndef BRENQUIL_CORE_TEMPORARYDATAMANAGER_H
#define BRENQUIL_CORE_TEMPORARYDATAMANAGER_H

#include "brenquil_global.h"
#include "core/UiSingleton.h"

#include <QString>
#include <QVariant>

namespace morvu {

class TemporaryDataManager;
class WaitWatcher;
extern template class BRENQUIL_EXPORT UiSingleton<TemporaryDataManager>;
extern template class BRENQUIL_EXPORT UiSingleton<WaitWatcher>;

// A short-lived key/value store in the user's settings, under the organisation
// name "_Dravik_TemporaryData_". It is emptied when the singleton is created and
// again when the library unloads. Reach it as
// UiSingleton<TemporaryDataManager>::Instance().
//
// Not for secrets: on Linux the values are plain text in the user's
// configuration folder. Every host process of the same user shares the one
// store, and a process that starts clears what another left there.
// RemoveKey("") removes every key, as QSettings::remove does.
class BRENQUIL_EXPORT TemporaryDataManager : public UiSingleton<TemporaryDataManager>
{
    friend class UiSingleton<TemporaryDataManager>;

public:
    // Copies share the store but never clear it; only the singleton does.
    TemporaryDataManager(const TemporaryDataManager& other);
    TemporaryDataManager& operator=(const TemporaryDataManager& other);
    ~TemporaryDataManager() override;

    void SetValue(const QString& key, const QVariant& value);
    QVariant GetValue(const QString& key, const QVariant& defaultValue) const;
    void RemoveKey(const QString& key);

private:
    TemporaryDataManager();
    void SetOrganizationName(const QString& name);
    void Clear();

    QString m_organizationName;
    bool m_ownsStore = false;
};

// An empty marker singleton for the host.
class BRENQUIL_EXPORT WaitWatcher : public UiSingleton<WaitWatcher>
{
    friend class UiSingleton<WaitWatcher>;

public:
    WaitWatcher(const WaitWatcher& other);
    WaitWatcher& operator=(const WaitWatcher& other);
    ~WaitWatcher() override;

private:
    WaitWatcher();
};

} // namespace morvu

#endif // BRENQUIL_CORE_TEMPORARYDATAMANAGER_H

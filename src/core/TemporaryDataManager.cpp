#include "core/TemporaryDataManager.h"

#include <QSettings>

namespace morvu {

template class UiSingleton<TemporaryDataManager>;
template class UiSingleton<WaitWatcher>;

namespace {
// One QSettings per call, so every change is written through when it ends.
class Store : public QSettings
{
public:
    explicit Store(const QString& organization) : QSettings(organization, QString()) {}
};

// The singleton's holder is created before QSettings' own process-wide state,
// so at exit it is destroyed after that state is gone and could not clear the
// store any more. This object is created after the first QSettings call, so it
// is destroyed before them and clears the store while QSettings still works.
bool clearedAtUnload = false;

struct UnloadClearer
{
    QString organization;
    ~UnloadClearer()
    {
        Store(organization).clear();
        clearedAtUnload = true;
    }
};
} // namespace

TemporaryDataManager::TemporaryDataManager() : m_ownsStore(true)
{
    SetOrganizationName(QStringLiteral("_Dravik_TemporaryData_"));
    // Values an earlier run of the host left behind are gone.
    Clear();
    static UnloadClearer clearer{m_organizationName};
}

TemporaryDataManager::TemporaryDataManager(const TemporaryDataManager& other)
    : UiSingleton<TemporaryDataManager>(other),
      m_organizationName(other.m_organizationName)
{}

TemporaryDataManager& TemporaryDataManager::operator=(const TemporaryDataManager& other)
{
    m_organizationName = other.m_organizationName;
    return *this;
}

TemporaryDataManager::~TemporaryDataManager()
{
    // A copy going out of scope must not wipe the store the singleton serves.
    if (m_ownsStore && !clearedAtUnload)
        Clear();
}

void TemporaryDataManager::SetValue(const QString& key, const QVariant& value)
{
    Store(m_organizationName).setValue(key, value);
}

QVariant TemporaryDataManager::GetValue(const QString& key, const QVariant& defaultValue) const
{
    return Store(m_organizationName).value(key, defaultValue);
}

void TemporaryDataManager::RemoveKey(const QString& key)
{
    Store(m_organizationName).remove(key);
}

void TemporaryDataManager::SetOrganizationName(const QString& name)
{
    m_organizationName = name;
}

void TemporaryDataManager::Clear()
{
    Store(m_organizationName).clear();
}

WaitWatcher::WaitWatcher() = default;
WaitWatcher::WaitWatcher(const WaitWatcher& other) : UiSingleton<WaitWatcher>(other) {}
WaitWatcher& WaitWatcher::operator=(const WaitWatcher&)
{
    return *this;
}
WaitWatcher::~WaitWatcher() = default;

} // namespace morvu

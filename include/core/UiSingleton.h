#ifndef BRENQUIL_CORE_UISINGLETON_H
#define BRENQUIL_CORE_UISINGLETON_H

#include "brenquil_global.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace morvu {

// One lazily created T per process, destroyed when the library unloads.
// T derives from UiSingleton<T>, keeps its default constructor private and makes
// UiSingleton<T> a friend. The library instantiates the template for its own
// singletons (declared extern below each T), so a host reaches the library's one
// instance and never makes a second copy of the statics.
template <typename T>
class UiSingleton
{
public:
    static T& Instance();

    UiSingleton(const UiSingleton&) {}
    UiSingleton& operator=(const UiSingleton&) { return *this; }

protected:
    UiSingleton() {}
    virtual ~UiSingleton() {}

private:
    // Owns the object; deletes it when the statics are destroyed at unload.
    struct InstanceHolder
    {
        std::atomic<T*> pointer{nullptr};
        ~InstanceHolder() { delete pointer.load(std::memory_order_acquire); }
    };
};

template <typename T>
T& UiSingleton<T>::Instance()
{
    static InstanceHolder s_instance;
    static QMutex m_mutex;

    // The first read is lock-free; acquire pairs with the release below, so a
    // thread that sees the pointer also sees the finished object.
    if (T* existing = s_instance.pointer.load(std::memory_order_acquire))
        return *existing;

    QMutexLocker locker(&m_mutex);
    T* object = s_instance.pointer.load(std::memory_order_relaxed);
    if (!object) {
        object = new T;
        s_instance.pointer.store(object, std::memory_order_release);
    }
    return *object;
}

} // namespace morvu

#endif // BRENQUIL_CORE_UISINGLETON_H

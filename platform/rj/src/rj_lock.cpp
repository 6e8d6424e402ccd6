#include <rj/rj_lock.h>

#include <mutex>

namespace
{
std::recursive_mutex& frameworkLock()
{
    static std::recursive_mutex lock;
    return lock;
}
} // namespace

void rjLock()
{
    frameworkLock().lock();
}
void rjUnlock()
{
    frameworkLock().unlock();
}

#pragma once

/// The framework's process-wide recursive lock (guards lazy creation of shared tables such as enum maps).
/// Every rjLock must be matched by one rjUnlock on the same thread.
void rjLock();
void rjUnlock();

/// Holds the lock for a scope.
class RJLockGuard
{
public:
    RJLockGuard() { rjLock(); }
    ~RJLockGuard() { rjUnlock(); }
    RJLockGuard(const RJLockGuard&) = delete;
    RJLockGuard& operator=(const RJLockGuard&) = delete;
};

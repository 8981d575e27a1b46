// One running copy of the program per user: a lock file in the user's runtime
// folder, held for the program's whole life. A lock left by a crashed run is
// recognised (its process is gone) and taken over.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

class SingleInstance {
public:
    // `name` is the stem of the lock file ("Vorlix" gives Vorlix.lock).
    explicit SingleInstance(const QString &name);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // False only when another running instance holds the lock. When the lock
    // cannot be made at all (no writable runtime folder), the program runs.
    bool tryAcquire();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// Small helpers shared by the Qt-side tests.
#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace TestSupport {

// Files left for a person to look at (screenshots, printed pages, saved reports) go to
// a folder of the build that every test run shares. Each is written whole under a
// temporary name of its own and renamed into place, so that a run beside never meets
// half a file; no test reads back from that folder, only from a folder of its own.
bool Keep(const QImage &image, const QString &path);
bool Keep_Copy(const QString &source, const QString &path);

// Runs every event posted so far, and those they post in turn (a handler run "once the
// focus has settled", a queued call): what was going to happen has happened when it
// returns, so that a test may then assert that something did not.
inline void FlushEvents()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The bytes of a file, or "(none)" when it cannot be read (a file that must not exist).
inline QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// What a folder holds: names, sizes and modification times.
inline QStringList Listing(const QString &folder)
{
    QStringList out;
    for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
        out << f.fileName() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ')
                   + QString::number(f.lastModified().toMSecsSinceEpoch());
    return out;
}

// The images of a rich-text document, in their order.
inline QList<QImage> Images(const QTextDocument *doc)
{
    QList<QImage> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                out << doc->resource(QTextDocument::ImageResource,
                                     QUrl(it.fragment().charFormat().toImageFormat().name()))
                           .value<QImage>();
    return out;
}

// While it lives, this process cannot write a file past `bytes` bytes: such a write
// fails with EFBIG (the signal it would raise is ignored), for the super-user too.
// Nothing is to be written to files meanwhile but what the test means to fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0)
            return;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        if (set_)
            ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool Set() const { return set_; }

private:
    rlimit saved_{};
    void (*handler_)(int) = SIG_DFL;
    bool set_ = false;
};

// Sets or clears the immutable mark of a file or folder (the super-user's "chattr +i"):
// nothing may then write, rename or remove it, nor make or remove a file in a folder so
// marked, the super-user included. False where the file system has no such mark.
inline bool SetImmutable(const QByteArray &path, bool on)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// While it lives, a file or folder refuses writes, for the super-user too: it is made
// read-only and, where that does not stop this process (the super-user), marked
// immutable as well. Made() is false where neither stops a write (a file system without
// the immutable mark); everything is put back when it goes.
class UnwritablePath {
public:
    UnwritablePath(const UnwritablePath &) = delete;
    UnwritablePath &operator=(const UnwritablePath &) = delete;
    bool Made() const { return made_; }

protected:
    enum class Kind { Folder, File };
    UnwritablePath(const QString &path, Kind kind) : path_(QFile::encodeName(path)), kind_(kind)
    {
        struct stat st {};
        if (::stat(path_.constData(), &st) != 0 || (kind == Kind::File && !S_ISREG(st.st_mode)))
            return;
        mode_ = st.st_mode & 07777;
        ::chmod(path_.constData(), kind == Kind::Folder ? 0555 : 0444);
        if (!Refuses() && SetImmutable(path_, true))
            immutable_ = true;
        made_ = Refuses();
    }
    ~UnwritablePath()
    {
        if (immutable_)
            SetImmutable(path_, false);
        if (mode_)
            ::chmod(path_.constData(), mode_);
    }

private:
    // Whether a folder refuses a new file, or a file refuses to be opened for writing
    // (nothing is changed in it).
    bool Refuses() const
    {
        const QByteArray probe = kind_ == Kind::Folder ? path_ + "/.probe" : path_;
        const int fd = kind_ == Kind::Folder ? ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600)
                                             : ::open(probe.constData(), O_WRONLY);
        if (fd < 0)
            return true;
        ::close(fd);
        if (kind_ == Kind::Folder)
            ::unlink(probe.constData());
        return false;
    }
    QByteArray path_;
    Kind kind_;
    mode_t mode_ = 0;
    bool immutable_ = false;
    bool made_ = false;
};

// No file can be made in `folder` nor removed from it; the files already in it stay
// writable.
class UnwritableFolder : public UnwritablePath {
public:
    explicit UnwritableFolder(const QString &folder) : UnwritablePath(folder, Kind::Folder) {}
};

// The file `path` cannot be written (marked immutable, it cannot be removed or renamed
// over either).
class UnwritableFile : public UnwritablePath {
public:
    explicit UnwritableFile(const QString &path) : UnwritablePath(path, Kind::File) {}
};

// Folder of the hand-written fixtures (tests/data).
QString dataDir();
// The build's program folder (build/bin): the program and the files it reads.
QString binDir();
// A fresh program folder's files, as shipped: the settings file, the section catalogue
// and the help files from the sources, the language files as built. The build's program
// folder is where a developer runs the program, so its settings (a language chosen
// there), its default data file and an earlier batch run's result are never taken from
// there. `names` picks some of them (all when empty); returns the names copied.
QStringList CopyShippedFiles(const QString &folder, const QStringList &names = {});
} // namespace TestSupport

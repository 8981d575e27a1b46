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

#include <sys/resource.h>

#include <csignal>

namespace TestSupport {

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

// Folder of the hand-written fixtures (tests/data).
QString dataDir();
// The build's program folder (build/bin): the program and the files it reads.
QString binDir();
} // namespace TestSupport

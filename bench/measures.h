#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <ctime>

namespace bench {

inline qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Resident memory of this process in KiB.
inline qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

template<typename T>
T medianOf(QList<T> v)
{
    if (v.isEmpty())
        return T{};
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The course pass: every page visited (first and later visits), every exercise
// page answered right and wrong with its check, reset, fifth button and
// background refresh timed. Prints one line per page (see course.cpp).
int coursePass(int argc, char *argv[]);

} // namespace bench

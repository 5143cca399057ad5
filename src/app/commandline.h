#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace kazgram {

// What the command line asks of a run. Without options the program starts as
// always: on the home page.
struct StartOptions
{
    // The page shown first (a page name as the window knows it: "Z24", "zhat");
    // empty: the home page.
    QString page;
    // For the install test: start, show the first frame, report on stdout
    // whether the texts and picture files were found, and quit.
    bool selfCheck = false;
};

// Declares the options (--help, --version, --page, and a hidden --self-check).
void describeOptions(QCommandLineParser &parser);
// Reads the options of a parsed command line. Returns false, with the reason
// in `error`, for a page name that names no page the learner can open.
bool readStartOptions(const QCommandLineParser &parser, StartOptions *options, QString *error);
// The page a name given on the command line stands for ("z24" is Z24), or an
// empty string for none: the exercise pages, "glav", "zhat" and "erezhe".
QString pageForOption(const QString &name);

} // namespace kazgram

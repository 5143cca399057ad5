/*
 * Keeps at most one toolkit translator installed. Each call removes and deletes the one before,
 * then tries the locale's own qtbase translation and falls back to Russian.
 */
#include "app/toolkitlanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace kazgram {

QString installToolkitTranslations(const QLocale &locale)
{
    static QTranslator *translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *t = new QTranslator;
    // Only a real language of the locale counts: the "C" locale names none.
    const bool own = locale.language() != QLocale::C && t->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    // When neither translation loads, no translator is left installed and the result is empty.
    if (!own && !t->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete t;
        return QString();
    }
    QCoreApplication::installTranslator(t);
    translator = t;
    // The file loaded is qtbase_<language>.qm.
    const QString base = QFileInfo(t->filePath()).completeBaseName();
    // For qtbase_ru.qm the base name is qtbase_ru, and the text after the first underscore, ru, is
    // returned.
    return base.mid(base.indexOf(u'_') + 1);
}

} // namespace kazgram

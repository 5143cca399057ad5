#pragma once

#include <QLocale>
#include <QString>

namespace kazgram {

// Loads the toolkit's own translations (the buttons of message boxes, the
// print dialog, the command-line help and the other texts Qt itself shows) in
// the learner's language: the language of `locale` when Qt has a translation
// for it, Russian otherwise. Replaces what an earlier call loaded. Returns the
// language loaded ("ru", "kk", ...), or an empty string when no translation
// could be found (the texts then stay English).
QString installToolkitTranslations(const QLocale &locale = QLocale::system());

} // namespace kazgram

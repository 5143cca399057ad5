// Feeds arbitrary bytes to the kaz.ini reader: it must never crash, hang or
// return a value longer than the 2,047-character limit.
#include "content/profilereader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const kazgram::ProfileSection main = kazgram::ProfileSection::fromBytes(bytes, u"Main");
    for (const char16_t *key : {u"ga", u"tit1", u"Z24_1", u"z3_1"}) {
        if (main.value(QStringView(key)).size() > kazgram::ProfileSection::kMaxValueLength)
            std::abort();
    }
    return 0;
}

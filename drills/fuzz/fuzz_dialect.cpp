// Any text through the statement dialect: refused or rewritten, never a crash or a hang.
#include "core/KervanError.h"
#include "db/sqlite/SqlDialect.h"
#include "db/sqlite/SqlTokenizer.h"

#include <cstddef>
#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(veri), qsizetype(boy));
    try {
        (void)TSqlTokenizer::parametreler(sql);
        (void)TSqlTokenizer::komutlar(sql);
        (void)TSqlDialect::execCagrisi(sql);
        (void)TSqlDialect::sqliteIcin(sql);
    } catch (const TKervanHata&) {
        // a refusal is an answer
    }
    return 0;
}

/*
 * Registers the settings query under the key AyarlariYukle in the shell's table of SQL texts.
 */
#include "shell/FrameSql.h"

namespace kv {

const char* const kSqlAyarlar = "select * from tb_ayarlar";

TSqlMetinleri frameSqlMetinleri()
{
    return {{QStringLiteral("AyarlariYukle"), QString::fromLatin1(kSqlAyarlar)}};
}

} // namespace kv

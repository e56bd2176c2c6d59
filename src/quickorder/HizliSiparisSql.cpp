#include "quickorder/HizliSiparisSql.h"

namespace kv::HizliSiparisSql {

QString eslestir() { return QStringLiteral("EXEC ap_HizliSiparisEslestir @KOD=:KOD,@CARIKOD=:CARIKOD"); }

TSqlMetinleri metinler() { return {{QStringLiteral("hizli siparis eslestir"), eslestir()}}; }

} // namespace kv::HizliSiparisSql

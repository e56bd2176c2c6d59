#include "db/SirketVeritabani.h"

#include "db/SirketBaglanti.h"

namespace kv {

int TSirketVeritabani::sonSurum() { return 0; }
int TSirketVeritabani::surum(TSirketBaglanti&) { return 0; }
void TSirketVeritabani::kur(TSirketBaglanti&) {}
void TDemoVeri::uret(TSirketBaglanti&, const TDemoAyar&) {}
void TDemoVeri::hazirla(const QString&, const TDemoAyar&) {}

} // namespace kv

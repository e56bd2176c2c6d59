// The settings cipher: any stored text is refused or deciphered, never a crash; what is
// enciphered deciphers to itself.
#include "core/AyarSifre.h"
#include "core/KervanError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const QString anahtar = QStringLiteral("deneme-anahtari");
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri), qsizetype(boy));
    try {
        (void)AyarCoz(metin, anahtar);
    } catch (const TKervanHata&) {
    }
    try {
        if (AyarCoz(AyarSifrele(metin, anahtar), anahtar) != metin)
            abort();
    } catch (const TKervanHata&) {
        abort(); // our own stored form must always read back
    }
    return 0;
}

/*
 * Enciphers and deciphers single setting values with AES-256-GCM through OpenSSL, under a 32-byte
 * key that anahtarTuret derives from the program key with PBKDF2 and keeps for the run.
 * AyarSifrele draws a fresh nonce for each call and emits base-64 of version byte, nonce,
 * ciphertext and tag. AyarCoz slices that layout back by the same constants and lets the GCM tag
 * check decide whether the value is accepted. Both require a non-empty program key and raise
 * TAyarHata on every failure.
 */
#include "core/AyarSifre.h"

#include "core/KervanError.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QHash>
#include <QMutex>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace kv {

namespace {
// First byte of the stored layout; AyarCoz refuses any other value, so a new layout needs a new
// number here.
constexpr char kSurum = 1;
// Byte lengths fixed in the stored layout: AyarCoz slices by them, so changing either makes every
// stored value unreadable.
constexpr int kNonce = 12;
constexpr int kEtiket = 16;
// PBKDF2 iteration count; it shapes the key, so changing it makes AyarCoz refuse all existing
// values.
constexpr int kTur = 200000;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void anahtarGerekli(const QString& programAnahtari)
{
    if (programAnahtari.isEmpty())
        throw TAyarHata(QStringLiteral("Program anahtarı tanımlı değil (Ayarlar.ini, [Kurulum] "
                                       "ProgramAnahtari): şifreli ayarlar okunamaz."));
}

// The derivation is slow on purpose; the derived key is kept for the run.
QByteArray anahtarTuret(const QString& programAnahtari)
{
    static QMutex kilit;
    static QHash<QByteArray, QByteArray> onbellek;
    const QByteArray parola = programAnahtari.toUtf8();
    const QByteArray iz = QCryptographicHash::hash(parola, QCryptographicHash::Sha256);
    // Held across the derivation, so concurrent first calls with the same program key derive it
    // once while the others wait.
    QMutexLocker l(&kilit);
    auto it = onbellek.constFind(iz);
    if (it != onbellek.constEnd())
        return *it;
    // A fixed salt makes the same program key give the same key in every run, so values written by
    // one run decipher in another.
    static const QByteArray tuz("Kervan/Ayarlar.ini/1");
    QByteArray anahtar(32, '\0');
    if (PKCS5_PBKDF2_HMAC(parola.constData(), int(parola.size()),
                          reinterpret_cast<const unsigned char*>(tuz.constData()), int(tuz.size()), kTur,
                          EVP_sha256(), int(anahtar.size()),
                          reinterpret_cast<unsigned char*>(anahtar.data())) != 1)
        throw TAyarHata(QStringLiteral("Ayar anahtarı türetilemedi."));
    onbellek.insert(iz, anahtar);
    return anahtar;
}

const unsigned char* u(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}
unsigned char* u(QByteArray& b)
{
    return reinterpret_cast<unsigned char*>(b.data());
}
} // namespace

QString AyarSifrele(const QString& duz, const QString& programAnahtari)
{
    anahtarGerekli(programAnahtari);
    const QByteArray anahtar = anahtarTuret(programAnahtari);
    const QByteArray acik = duz.toUtf8();
    QByteArray nonce(kNonce, '\0');
    // A fresh nonce per call: enciphering the same text twice gives two different stored values.
    if (RAND_bytes(u(nonce), kNonce) != 1)
        throw TAyarHata(QStringLiteral("Rastgele sayı üretilemedi."));

    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray sifreli(acik.size() + kEtiket, '\0');
    QByteArray etiket(kEtiket, '\0');
    int n = 0, son = 0;
    // The nonce length must be set on the context before the key and nonce are given, hence the
    // two init calls.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, u(anahtar), u(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), u(sifreli), &n, u(acik), int(acik.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), u(sifreli) + n, &son) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kEtiket, u(etiket)) != 1)
        throw TAyarHata(QStringLiteral("Ayar şifrelenemedi."));
    sifreli.truncate(n + son);
    // Example: 5 bytes of UTF-8 text give 1+12+5+16 = 34 bytes, which become 48 base-64
    // characters.
    return (QByteArray(1, kSurum) + nonce + sifreli + etiket).toBase64();
}

QString AyarCoz(const QString& sifreli, const QString& programAnahtari)
{
    // Checked before the program key, so an empty stored value reads as empty even when no key is
    // set.
    if (sifreli.trimmed().isEmpty())
        return {};
    anahtarGerekli(programAnahtari);
    const auto bozuk = [] {
        return TAyarHata(QStringLiteral("Şifreli ayar çözülemedi: değer bozulmuş ya da başka bir "
                                        "program anahtarıyla şifrelenmiş."));
    };
    const auto cozulen =
        QByteArray::fromBase64Encoding(sifreli.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The minimum is 29 bytes (version, nonce and tag around an empty ciphertext);
    // AbortOnBase64DecodingErrors makes stray characters a failure instead of skipping them.
    if (!cozulen || cozulen.decoded.size() < 1 + kNonce + kEtiket || cozulen.decoded.at(0) != kSurum)
        throw bozuk();
    const QByteArray& veri = cozulen.decoded;
    const QByteArray nonce = veri.mid(1, kNonce);
    // The body lies between nonce and tag; for a 34-byte value that is 34-1-12-16 = 5 bytes.
    const QByteArray govde = veri.mid(1 + kNonce, veri.size() - 1 - kNonce - kEtiket);
    QByteArray etiket = veri.right(kEtiket);
    const QByteArray anahtar = anahtarTuret(programAnahtari);

    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray acik(govde.size() + kEtiket, '\0');
    int n = 0, son = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, u(anahtar), u(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), u(acik), &n, u(govde), int(govde.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kEtiket, u(etiket)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), u(acik) + n, &son) != 1)
        throw bozuk();
    acik.truncate(n + son);
    return QString::fromUtf8(acik);
}

} // namespace kv

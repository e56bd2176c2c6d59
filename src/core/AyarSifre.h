#pragma once

#include <QString>

namespace kv {

// The cipher of the secret settings (server address and port, database credentials, mail and
// update passwords): AES-256-GCM under a key derived from the installation's program key with
// PBKDF2-HMAC-SHA256. Stored form: base-64 of version byte, 12-byte random nonce, ciphertext
// and 16-byte tag. A changed or foreign value is refused (TAyarHata), never read as garbage.
QString AyarSifrele(const QString& duz, const QString& programAnahtari);
// Empty stored text reads as empty; no program key or a bad value raises TAyarHata.
QString AyarCoz(const QString& sifreli, const QString& programAnahtari);

} // namespace kv

#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <optional>

namespace kv {

class TSirketBaglanti;
class TProgramUser;

// Only absolute web addresses are opened: an address from the settings must not start a program.
bool odemeAdresiGecerliMi(const QUrl& adres);

// The payment page of a payment number: SanalPosUrl + "/Home/IndexNewLite?SiparisOnNo=" + number.
// No address for a missing or non-positive number, or when the result is not an http/https address.
std::optional<QUrl> odemeAdresi(const QString& sanalPosUrl, const QVariant& odemeNo);

// The site's entry page of the customer ("Sayfayı Yenile"): SanalPosUrl + "?mKey=" + key +
// "&uid=" + customer code, both percent-encoded.
std::optional<QUrl> girisAdresi(const QString& sanalPosUrl, const QString& programKey, const QString& cariKodu);

// A direct payment request ("DIREK POS") of the served customer; the server's payment number,
// null when it gave none.
QVariant direkOdemeIstegi(TSirketBaglanti& db, const TProgramUser& kullanici);

} // namespace kv

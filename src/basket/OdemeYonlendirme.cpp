/*
 * Opens an order's payment-request page in the system browser, but only for valid http or https
 * addresses (scheme compared in lower case) that have a host.
 */
#include "basket/OdemeYonlendirme.h"

#include <QDesktopServices>

namespace kv {

bool webAdresiMi(const QUrl& adres)
{
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && !adres.host().isEmpty() &&
           (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

void TTarayiciOdemeYonlendirme::siparisOdemesiAc(const QUrl& adres)
{
    if (webAdresiMi(adres))
        QDesktopServices::openUrl(adres);
}

} // namespace kv

/*
 * Keeps the remembered login password in the system key store through QtKeychain, under the
 * service Kervan and a key per installation. Each operation first asks engel, whose single probe
 * result is cached, then runs its job to completion synchronously.
 */
#include "signin/SifreKasasi.h"

#include "core/HataGunlugu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace kv {

namespace {

const QString kServis = QStringLiteral("Kervan");

// The key store answers asynchronously; the login dialog needs the answer before it goes on.
void bitir(QKeychain::Job& is)
{
    // The job lives on the caller's stack, so it must not delete itself when done.
    is.setAutoDelete(false);
    bool bitti = false;
    QEventLoop dongu;
    QObject::connect(&is, &QKeychain::Job::finished, &dongu, [&] {
        bitti = true;
        dongu.quit();
    });
    is.start();
    // finished may already have fired inside start(), and waiting then would never return. User
    // input is held back while the loop runs.
    if (!bitti)
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TSistemSifreKasasi::TSistemSifreKasasi(const QString& anahtar) : m_anahtar(anahtar) {}

QString TSistemSifreKasasi::kasaYokMetni()
{
    return QCoreApplication::translate("kv::TSistemSifreKasasi",
                                       "Şifreniz hatırlanamıyor: bu bilgisayarda kullanılabilir bir parola kasası "
                                       "(işletim sisteminin anahtarlığı) yok. Şifrenizi her girişte yazınız.");
}

QString TSistemSifreKasasi::engel()
{
    if (m_durum < 0) {
        QKeychain::ReadPasswordJob is(kServis);
        is.setKey(m_anahtar);
        bitir(is);
        // A missing entry still proves the store works; only other errors mark it unusable, once,
        // for this object's lifetime.
        const bool var = is.error() == QKeychain::NoError || is.error() == QKeychain::EntryNotFound;
        if (!var)
            hataGunlugunaYaz(is.errorString(), QStringLiteral("QKeychain"));
        m_durum = var ? 0 : 1;
    }
    return m_durum == 0 ? QString() : kasaYokMetni();
}

QString TSistemSifreKasasi::oku()
{
    if (!engel().isEmpty())
        return {};
    QKeychain::ReadPasswordJob is(kServis);
    is.setKey(m_anahtar);
    bitir(is);
    // Any error, including no entry yet, reads as no password kept.
    return is.error() == QKeychain::NoError ? is.textData() : QString();
}

bool TSistemSifreKasasi::yaz(const QString& sifre)
{
    if (!engel().isEmpty())
        return false;
    QKeychain::WritePasswordJob is(kServis);
    is.setKey(m_anahtar);
    is.setTextData(sifre);
    bitir(is);
    if (is.error() != QKeychain::NoError)
        hataGunlugunaYaz(is.errorString(), QStringLiteral("QKeychain"));
    return is.error() == QKeychain::NoError;
}

void TSistemSifreKasasi::sil()
{
    if (!engel().isEmpty())
        return;
    QKeychain::DeletePasswordJob is(kServis);
    is.setKey(m_anahtar);
    bitir(is);
}

} // namespace kv

/*
 * Holds the notice texts of the password windows and two checks against the company database.
 * TSifreDegistir validates the three boxes, then sends one update that stores the new digest only
 * where the old digest still matches. TFinansSifreKontrol asks the server whether a typed digest
 * equals the terminal's password column. Passwords reach SQL only as SifreOzet digests, bound as
 * parameters.
 */
#include "signin/SifreDegistir.h"

#include "core/Notices.h"
#include "core/Bayrak.h"
#include "core/SifreOzet.h"
#include "signin/SigninSql.h"
#include "db/SirketBaglanti.h"

#include <QCoreApplication>

namespace kv {

namespace SifreMetin {
QString bos() { return QCoreApplication::translate("TSifreDegistir", "Şifre Boş Bırakılamaz"); }
QString uyusmuyor() { return QCoreApplication::translate("TSifreDegistir", "Şifreler Uyuşmuyor...."); }
QString ayniSifre()
{
    return QCoreApplication::translate("TSifreDegistir", "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...");
}
QString eskiYanlis()
{
    return QCoreApplication::translate("TSifreDegistir", "Eski şifreniz doğru değil. Tekrar deneyiniz...");
}
QString basarili() { return QCoreApplication::translate("TSifreDegistir", "Şifreniz başarıyla değiştirildi...."); }
QString zorunlu()
{
    return QCoreApplication::translate("TSifreDegistir", "İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");
}
QString terminalGecersiz()
{
    return QCoreApplication::translate("TSifreDegistir",
                                       "Terminal numarası 1 ile 5 arasında olmalıdır. Satıcınızı arayın...");
}
QString finansYanlis()
{
    // This text is looked up under the TfrmNetsisSifre translation context, unlike the others.
    return QCoreApplication::translate("TfrmNetsisSifre", "Gridiğiniz bilgiler yanlış tekrar deneyiniz..");
}
} // namespace SifreMetin

TSifreDegistir::TSifreDegistir(TSirketBaglanti& db, const TProgramUser& user) : m_db(db), m_user(user) {}

bool TSifreDegistir::degistir(const QString& eski, const QString& yeni, const QString& tekrar, TSifreOdak* odak)
{
    // Each refusal shows an attention notice, points odak at the box to fix and makes degistir
    // return false.
    auto red = [&](const QString& mesaj, TSifreOdak o) {
        MesajGoster(mesaj, mtDikkat);
        if (odak)
            *odak = o;
        return false;
    };
    // Reset first, so a successful change leaves odak at Yok.
    if (odak)
        *odak = TSifreOdak::Yok;
    if (eski.isEmpty())
        return red(SifreMetin::bos(), TSifreOdak::Eski);
    if (yeni.isEmpty())
        return red(SifreMetin::bos(), TSifreOdak::Yeni);
    if (tekrar.isEmpty())
        return red(SifreMetin::bos(), TSifreOdak::Tekrar);
    // Mismatch is checked before sameness: old a, new b, repeat c reports uyusmuyor on Tekrar.
    if (tekrar != yeni)
        return red(SifreMetin::uyusmuyor(), TSifreOdak::Tekrar);
    if (yeni == eski)
        return red(SifreMetin::ayniSifre(), TSifreOdak::Yeni);

    int degisen = 0;
    if (m_user.plasiyerMi()) {
        // Every representative logged in against tb_plasiyer, whatever the type.
        degisen = m_db.calistir(SigninSql::plasiyerSifreDegistir(),
                                {{QStringLiteral("sifre"), SifreOzet(yeni)},
                                 {QStringLiteral("kodu"), m_user.KullaniciKodu},
                                 {QStringLiteral("eski"), SifreOzet(eski)}});
    } else {
        // A dealer's password is in its terminal's column; a number outside 1..5 yields no
        // statement, and the change is refused.
        const QString sql = SigninSql::cariSifreDegistir(m_user.TerninalNo);
        if (sql.isEmpty())
            return red(SifreMetin::terminalGecersiz(), TSifreOdak::Eski);
        degisen = m_db.calistir(sql, {{QStringLiteral("sifre"), SifreOzet(yeni)},
                                      {QStringLiteral("cari_kod"), m_user.CariKodu},
                                      {QStringLiteral("eski"), SifreOzet(eski)}});
    }
    // The old digest is part of the WHERE clause, so zero changed rows means the old password did
    // not match or no account row exists.
    if (degisen != 1)
        return red(SifreMetin::eskiYanlis(), TSifreOdak::Eski);
    MesajGoster(SifreMetin::basarili(), mtOlumlu);
    return true;
}

TFinansSifreKontrol::TFinansSifreKontrol(TSirketBaglanti& db, const TProgramUser& user) : m_db(db), m_user(user)
{
}

TFinansSifreKontrol::TSonucu TFinansSifreKontrol::kontrol(const QString& sifre)
{
    const QString sql = SigninSql::finansSifreKontrol(m_user.TerninalNo);
    if (sql.isEmpty()) {
        MesajGoster(SifreMetin::terminalGecersiz(), mtDikkat);
        return fsReddedildi;
    }
    const TSonuc r = m_db.sorgu(sql, {{QStringLiteral("sifre"), SifreOzet(sifre)},
                                      {QStringLiteral("cari_kod"), m_user.KullaniciKodu}});
    // No row (unknown account) is refused without a notice, unlike a bad terminal above.
    if (r.isEmpty())
        return fsReddedildi;
    // DOGRU is E or H from the CASE in the statement; only a yes reading counts as a match.
    if (!harfEvet(r.value(0, QStringLiteral("DOGRU")))) {
        MesajGoster(SifreMetin::finansYanlis(), mtDikkat);
        return fsYanlis;
    }
    return fsDogru;
}

} // namespace kv

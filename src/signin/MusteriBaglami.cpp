/*
 * Fills the login context's user with the served customer: its VW_CARI row, then its payment
 * condition, then its representative's card, each read through the company connection. Each step
 * reports its result through TOturum signals, which the status panels and the representative box
 * listen to. The two customer-choice entries act only for representatives and end in MusteriYukle.
 */
#include "signin/MusteriBaglami.h"

#include "core/Bayrak.h"
#include "core/Oturum.h"
#include "signin/SigninSql.h"
#include "db/SirketBaglanti.h"

namespace kv {

TMusteriBaglami::TMusteriBaglami(TSirketBaglanti& db, TOturum& oturum)
    : m_db(db), m_oturum(oturum), m_user(oturum.user())
{
}

void TMusteriBaglami::MusteriYukle(const QString& cariKod, int /*terminalNo*/)
{
    const TSonuc r = m_db.sorgu(SigninSql::musteriYukle(), {{QStringLiteral("cari_kod"), cariKod}});
    const bool var = !r.isEmpty();
    // With no row every text reads empty, so an unknown code still becomes CariKodu while the
    // name, address and condition are cleared.
    auto metin = [&](const char* kolon) { return var ? r.text(QString::fromLatin1(kolon)) : QString(); };

    m_user.CariKodu = cariKod;
    m_user.Cariisim = metin("cari_isim");
    // Extra discount stays on unless S_YEDEK3 reads as no, so an empty column leaves it on.
    m_user.CariIsEkIskonto = !harfHayir(metin("S_YEDEK3"));
    m_user.PesinCari = var && r.yesno(0, QStringLiteral("PESINCARI"));
    m_user.KosulKodu = metin("KOSUL_KODU");
    m_user.OdemeyeYonlendir = harfEvet(metin("S_YEDEK4"));
    m_user.CariAdres = metin("ADRES1");
    m_user.CariIl = metin("IL");
    m_user.CariIlce = metin("ILCE");
    m_user.CariTel = metin("TEL1");

    // Runs after KosulKodu is set, so the condition lookup and the K1 panel use this customer's
    // code.
    MusteriKosulYukle(m_user.KosulKodu);
    PlasyerBilgiGetir(metin("plasiyer_kodu"));
    emit m_oturum.musteriDegisti();
}

void TMusteriBaglami::MusteriKosulYukle(const QString& kosulKodu)
{
    const TSonuc r = m_db.sorgu(SigninSql::musteriKosulYukle(), {{QStringLiteral("kosul_kodu"), kosulKodu}});
    // A code with no condition row keeps the previous Genel values, but kosulDegisti still fires
    // with the code already in the user.
    if (!r.isEmpty()) {
        m_user.Genel1 = r.real(QStringLiteral("genel1"));
        m_user.Genel2 = r.real(QStringLiteral("genel2"));
        m_user.Genel3 = r.real(QStringLiteral("genel3"));
        m_user.KosulRaporKodu = r.text(QStringLiteral("KOSUL_RAPORKODU"));
        m_user.KosulKodu = kosulKodu;
    }
    emit m_oturum.kosulDegisti(m_user.KosulKodu);
}

bool TMusteriBaglami::PlasyerBilgiGetir(const QString& kod)
{
    const TSonuc r = m_db.sorgu(SigninSql::plasyerBilgiGetir(), {{QStringLiteral("KOD"), kod}});
    if (r.isEmpty())
        return false;
    emit m_oturum.temsilciDegisti(r.text(QStringLiteral("ACIKLAMA")), r.text(QStringLiteral("CEPTEL")),
                                  r.text(QStringLiteral("EMAIL")));
    return true;
}

bool TMusteriBaglami::CariSecimBaslangic(const TRehberSecici& secici)
{
    if (!m_user.plasiyerMi())
        return true;
    const QString kod = secici(rbCari, true, TRehberKisit::metin(m_user.PlasiyerCariKisit));
    if (kod.isEmpty())
        return false;
    MusteriYukle(kod, 1);
    return true;
}

void TMusteriBaglami::ackCariSecimExecute(const std::function<bool()>& baglantiKontrol,
                                          const TRehberSecici& secici)
{
    if (baglantiKontrol && !baglantiKontrol())
        return;
    if (!m_user.plasiyerMi())
        return;
    // A cancelled chooser gives an empty code: the customer stays and cariSecimiBitti is still
    // emitted, while the early returns above emit nothing.
    const QString kod = secici(rbCari, false, TRehberKisit::metin(m_user.PlasiyerCariKisit));
    if (!kod.isEmpty())
        MusteriYukle(kod, 1);
    emit m_oturum.cariSecimiBitti();
}

} // namespace kv

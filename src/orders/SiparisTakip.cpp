/*
 * Runs the order-list and approval-desk actions against the company database. Each method binds
 * named parameters to a statement from SiparisSql, reading with sorgu and writing with calistir,
 * whose affected-row count shows whether the statement's state guard let the write through. When a
 * write changes nothing, siparisAc and kilitAc read the order again to tell the user why.
 * uyariKarari is a separate pure decision on a list that is already loaded.
 */
#include "orders/SiparisTakip.h"

#include "core/Bayrak.h"
#include "core/SifreOzet.h"
#include "orders/SiparisSql.h"

namespace kv {

TSiparisTakip::TSiparisler TSiparisTakip::siparisler(const QString& cariKodu, const QString& onay)
{
    // One parameter set serves both statements, so headers and lines are read for the same
    // customer and state.
    const TParams p{{QStringLiteral("CARIKOD"), cariKodu}, {QStringLiteral("ONAY"), onay}};
    TSiparisler s;
    s.basliklar = m_db.sorgu(SiparisSql::siparisler(), p);
    if (!s.basliklar.isEmpty()) {
        s.satirlar = m_db.sorgu(SiparisSql::siparisDetaylari(), p);
        s.satirlarOkundu = true;
    }
    return s;
}

TSonuc TSiparisTakip::bakiyeler(const QString& cariKodu, const QDate& bugun)
{
    // The range runs from 1 January to 31 December of bugun's year, whatever day bugun is.
    return m_db.sorgu(SiparisSql::siparisBakiyeleri(),
                      {{QStringLiteral("CARKODS"), cariKodu},
                       {QStringLiteral("ILKTARIH"), QDate(bugun.year(), 1, 1)},
                       {QStringLiteral("SONTARIH"), QDate(bugun.year(), 12, 31)}});
}

TSonuc TSiparisTakip::bekleyenler(bool kilitliGelmesin)
{
    // A null QVariant goes as SQL NULL, which keeps locked orders in the list.
    return m_db.sorgu(SiparisSql::bekleyenSiparisler(),
                      {{QStringLiteral("KILIT"), kilitliGelmesin ? QVariant(QStringLiteral("H")) : QVariant()}});
}

TSonuc TSiparisTakip::aktarilacaklar() { return m_db.sorgu(SiparisSql::siparisAktar()); }

TSiparisTakip::TAcmaSonucu TSiparisTakip::siparisAc(const QString& siparisNo)
{
    // An empty number returns without touching the database.
    if (siparisNo.isEmpty())
        return TAcmaSonucu::Bulunamadi;
    const QPair<QString, QVariant> no{QStringLiteral("siparis_no"), siparisNo};
    // Exactly one affected row counts as success; the update itself requires an approved order
    // with no ERP number.
    if (m_db.calistir(SiparisSql::siparisAc(),
                      {{QStringLiteral("onaylanmis"), QStringLiteral("H")}, {QStringLiteral("entegre"), QStringLiteral("H")}, no}) == 1)
        return TAcmaSonucu::Acildi;
    // The statement's condition refused it: read why, for the user.
    const TSonuc d = m_db.sorgu(SiparisSql::siparisDurumu(), {no});
    // The order row does not exist.
    if (d.isEmpty())
        return TAcmaSonucu::Bulunamadi;
    const QString onay = d.text(QStringLiteral("onaylanmis"));
    if (onay == QLatin1String("S"))
        return TAcmaSonucu::Silinmis;
    if (onay == QLatin1String("E") && !d.text(QStringLiteral("entegre_no")).isEmpty())
        return TAcmaSonucu::ErpNumarali;
    // Any other state, including onaylanmis 'H' or an approved order that still has no ERP number
    // on this reread, is reported as Bekliyor.
    return TAcmaSonucu::Bekliyor;
}

TSiparisTakip::TKilitSonucu TSiparisTakip::kilitle(const QString& siparisNo, const QString& sifre,
                                                    const QString& aciklama, const QString& kullanici)
{
    // Only the digest of the password is stored, and the note is cut to 150 characters.
    const int n = m_db.calistir(SiparisSql::kilitle(), {{QStringLiteral("sifre"), SifreOzet(sifre)},
                                                       {QStringLiteral("aciklama"), aciklama.left(150)},
                                                       {QStringLiteral("kullanici"), kullanici},
                                                       {QStringLiteral("siparis_no"), siparisNo}});
    // Zero rows means the order was already locked or does not exist.
    return n > 0 ? TKilitSonucu::Tamam : TKilitSonucu::DurumDegisti;
}

bool TSiparisTakip::kilitliMi(const QString& siparisNo)
{
    const TSonuc d = m_db.sorgu(SiparisSql::kilitDurumu(), {{QStringLiteral("siparis_no"), siparisNo}});
    // A missing order counts as not locked.
    return !d.isEmpty() && harfEvet(d.value(0, QStringLiteral("kilitli")));
}

TSiparisTakip::TKilitSonucu TSiparisTakip::kilitAc(const QString& siparisNo, const QString& sifre)
{
    // The digest is made the same way as in kilitle, so the statement can compare it with the
    // stored one.
    const int n = m_db.calistir(SiparisSql::kilitAc(),
                                {{QStringLiteral("siparis_no"), siparisNo}, {QStringLiteral("sifre"), SifreOzet(sifre)}});
    if (n > 0)
        return TKilitSonucu::Tamam;
    // Nothing changed: a wrong password, or another desk unlocked it meanwhile.
    return kilitliMi(siparisNo) ? TKilitSonucu::SifreHatali : TKilitSonucu::DurumDegisti;
}

QList<TSiparisTakip::TTekrarSatiri> TSiparisTakip::tekrarSiparis(
    const QString& cariKodu, int siparisNo, const std::function<QString(const QString&, double)>& ekle)
{
    const TSonuc r = m_db.sorgu(SiparisSql::tekrarSiparisSatirlari(),
                                {{QStringLiteral("siparis_no"), siparisNo}, {QStringLiteral("cari_kodu"), cariKodu}});
    QList<TTekrarSatiri> out;
    // ekle is called once per line, in inckeyno order, and its answer is kept whether or not the
    // line was added.
    for (int i = 0; i < r.rowCount(); ++i) {
        TTekrarSatiri s;
        s.stokKodu = r.text(i, QStringLiteral("stok_kodu"));
        s.stokAdi = r.text(i, QStringLiteral("stok_adi"));
        s.miktar = r.real(i, QStringLiteral("miktar"));
        s.neden = ekle(s.stokKodu, s.miktar);
        out << s;
    }
    return out;
}

std::optional<TUyariKarari> uyariKarari(bool listeyeBakiliyor, const TSonuc& liste, bool ses, bool mesaj)
{
    if (listeyeBakiliyor || liste.isEmpty())
        return std::nullopt;
    TUyariKarari k;
    k.ses = ses;
    k.mesaj = mesaj;
    // The text names only the last row's customer, while sayi counts the whole list.
    const int son = liste.rowCount() - 1;
    k.metin = liste.text(son, QStringLiteral("cari_kodu")) + QLatin1Char(' ') + liste.text(son, QStringLiteral("cari_isim"));
    k.sayi = liste.rowCount();
    return k;
}

} // namespace kv

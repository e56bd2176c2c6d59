/*
 * Keeps the served customer's basket. yukle calls ap_Sepet and stores its rows, then derives the
 * totals from the procedure's four outputs. Approvals, deletes and line writes go straight to
 * tb_sepet over the same connection. The scope decides both the TUMU flag passed to ap_Sepet and
 * which approval text tumunuOnayla runs. The static satirYaz and mevcutSatir take a connection, so
 * other code can read and write a line without a TSepet; the object itself holds references to the
 * connection and the user.
 */
#include "basket/Sepet.h"

#include "core/ProgramUser.h"
#include "basket/BasketSql.h"

namespace kv {

// Only the writer fields are filled; stokKodu, miktar, cepIsk and spNot keep their defaults for
// the caller to set.
TSepetSatiri TSepetSatiri::kullanicidan(const TProgramUser& kullanici)
{
    TSepetSatiri s;
    s.cariKodu = kullanici.CariKodu;
    s.plasiyermi = kullanici.Plasiyermi;
    s.plasiyerKodu = kullanici.PlasiyerKodu;
    s.terminalNo = kullanici.TerninalNo;
    s.kayitId = kullanici.kaydeden();
    return s;
}

TSepet::TSepet(TSirketBaglanti& db, const TProgramUser& kullanici) : m_db(db), m_kullanici(kullanici) {}

void TSepet::yukle()
{
    // The server computes the totals of every line with its conditions: up to 90 s.
    const TSirketBaglanti::TKomutSuresi sure(m_db, 90);
    // Entries with a third value of true are output parameters seeded with 0.0, and their names
    // match the OUTPUT placeholders of apSepet.
    const TProsedurSonuc sonuc = m_db.prosedur(BasketSql::apSepet(),
                                               {
                                                   {QStringLiteral("CARIKOD"), m_kullanici.CariKodu},
                                                   {QStringLiteral("PLASIYERMI"), m_kullanici.Plasiyermi},
                                                   {QStringLiteral("PLASIYERKODU"), m_kullanici.PlasiyerKodu},
                                                   {QStringLiteral("TERMINALNO"), m_kullanici.TerninalNo},
                                                   {QStringLiteral("TUMU"), tumu()},
                                                   {QStringLiteral("BRUTTUTAR"), 0.0, true},
                                                   {QStringLiteral("SATIRISK"), 0.0, true},
                                                   {QStringLiteral("TOPLAMISK"), 0.0, true},
                                                   {QStringLiteral("KDV"), 0.0, true},
                                               });
    // Rows and m_acik change only after the call has returned, so a throwing call leaves the
    // earlier state.
    m_satirlar = sonuc.rows;
    m_acik = true;
    // With no rows the four outputs are ignored, and the totals go to 0 except the hidden line
    // discount.
    if (m_satirlar.isEmpty()) {
        toplamlariSifirla();
        return;
    }
    // A NULL output (an empty sum on the server) reads as 0.
    m_toplamlar = TSepetToplamlari::ciktilardan(sonuc.output(QStringLiteral("BRUTTUTAR")),
                                                sonuc.output(QStringLiteral("SATIRISK")),
                                                sonuc.output(QStringLiteral("TOPLAMISK")),
                                                sonuc.output(QStringLiteral("KDV")));
}

// For example, a satirIskTutar of 12.5 stays 12.5 while every other total becomes 0.
void TSepet::toplamlariSifirla()
{
    const double satirIsk = m_toplamlar.satirIskTutar;
    m_toplamlar = TSepetToplamlari{};
    m_toplamlar.satirIskTutar = satirIsk;
}

void TSepet::onayYaz(qint64 inckeyno, bool onay)
{
    // The approval is written as the integer 1 or 0.
    m_db.calistir(BasketSql::sepetOnayTek(),
                  {{QStringLiteral("onay"), onay ? 1 : 0}, {QStringLiteral("inckeyno"), inckeyno}});
}

void TSepet::tumunuOnayla(bool onay)
{
    // The user scope is the narrowed text, so the three extra parameters are bound only in that
    // case to match its placeholders.
    const bool kullanici = !tumu();
    TParams p{{QStringLiteral("onay"), onay ? 1 : 0}, {QStringLiteral("cari_kodu"), m_kullanici.CariKodu}};
    if (kullanici) {
        p.append({QStringLiteral("plasiyermi"), m_kullanici.Plasiyermi});
        p.append({QStringLiteral("plasiyer_kodu"), m_kullanici.PlasiyerKodu});
        p.append({QStringLiteral("terminal_no"), m_kullanici.TerninalNo});
    }
    m_db.calistir(BasketSql::sepetOnayTumu(kullanici), p);
}

void TSepet::satirSil(int row)
{
    // row indexes the rows of the last yukle, and the values come from its column names
    // (stok_kodu, NETMALIYET, stok_bakiye, INCKEYNO).
    const TSonuc& s = m_satirlar;
    const TParams log{
        {QStringLiteral("STOK_KODU"), s.text(row, QStringLiteral("stok_kodu"))},
        {QStringLiteral("MIKTAR"), s.real(row, QStringLiteral("miktar"))},
        {QStringLiteral("SEPET_KULLID"), m_kullanici.kaydeden()},
        {QStringLiteral("NET_FIAT"), s.real(row, QStringLiteral("NETMALIYET"))},
        {QStringLiteral("BAKIYE"), s.real(row, QStringLiteral("stok_bakiye"))},
        {QStringLiteral("CARIKOD"), m_kullanici.CariKodu},
        {QStringLiteral("TERMINAL_NO"), m_kullanici.TerninalNo},
    };
    const QVariant key = s.value(row, QStringLiteral("INCKEYNO"));
    // A log row without its delete (or the reverse) would misreport what left the basket.
    m_db.islem([&] {
        m_db.calistir(BasketSql::sepetLog(), log);
        m_db.calistir(BasketSql::sepetSil(), {{QStringLiteral("KEY"), key}});
    });
}

TSepet::TYazim TSepet::satirYaz(const TSepetSatiri& satir, qint64 kayitNumarasi)
{
    // Uses the member connection.
    return satirYaz(m_db, satir, kayitNumarasi);
}

std::optional<TMevcutSatir> TSepet::mevcutSatir(TSirketBaglanti& db, const QString& cariKodu, const QString& stokKodu)
{
    const TSonuc r = db.sorgu(BasketSql::sepetKontrol(), {{QStringLiteral("stok_kodu"), stokKodu},
                                                          {QStringLiteral("cari_kodu"), cariKodu}});
    if (r.isEmpty())
        return std::nullopt;
    TMevcutSatir m;
    // Reads only the first row; sepetInsertYoksa keeps a second line of the same product from
    // being added.
    m.kayitNumarasi = r.value(0, QStringLiteral("inckeyno")).toLongLong();
    m.miktar = r.real(0, QStringLiteral("miktar"));
    m.cepIsk = r.real(0, QStringLiteral("cep_isk"));
    m.kayitId = r.text(0, QStringLiteral("kayit_id"));
    m.spNot = r.text(0, QStringLiteral("sp_not"));
    return m;
}

TSepet::TYazim TSepet::satirYaz(TSirketBaglanti& db, const TSepetSatiri& satir, qint64 kayitNumarasi)
{
    const TParams degerler{
        {QStringLiteral("miktar"), satir.miktar},
        {QStringLiteral("cep_isk"), satir.cepIsk},
        {QStringLiteral("plasiyermi"), satir.plasiyermi},
        {QStringLiteral("plasiyer_kodu"), satir.plasiyerKodu},
        {QStringLiteral("terminal_no"), satir.terminalNo},
        {QStringLiteral("kayit_id"), satir.kayitId},
        {QStringLiteral("sp_not"), satir.spNot},
    };
    // A positive key means the caller saw a line and wants it updated; 0 or a negative value takes
    // the insert path.
    if (kayitNumarasi > 0) {
        const TParams anahtarla = degerler + TParams{{QStringLiteral("inckeyno"), kayitNumarasi}};
        // Affected rows decide the result: 1 gives Guncellendi, while 0 (key gone) gives Gitti.
        return db.calistir(BasketSql::sepetUpdate(), anahtarla) > 0 ? TYazim::Guncellendi : TYazim::Gitti;
    }
    const TParams urunle = degerler + TParams{{QStringLiteral("cari_kodu"), satir.cariKodu},
                                              {QStringLiteral("stok_kodu"), satir.stokKodu}};
    // 0 affected rows means the not-exists test failed because a line had appeared, so the result
    // is ArayaGirdi.
    return db.calistir(BasketSql::sepetInsertYoksa(), urunle) > 0 ? TYazim::Eklendi : TYazim::ArayaGirdi;
}

} // namespace kv

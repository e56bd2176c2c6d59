/*
 * Records the approval desk's answer to an offer in tb_teklif. Accepting marks the offer 'K' and
 * inserts the offered item into the customer's basket inside one m_db.islem call; rejecting marks
 * it 'R' with a single statement. Both decide only an offer that is still waiting, and report an
 * offer someone else decided first as KararVerilmis. m_sonHata holds the database message of the
 * last failed accept.
 */
#include "orders/TeklifKarari.h"

#include "core/ProgramUser.h"
#include "orders/SiparisSql.h"

namespace kv {

namespace {
// Thrown inside the islem callback when the offer was already decided. It skips the basket insert
// and lets the catch tell this case apart from a database error.
struct TKararVerilmis
{
};
} // namespace

TTeklif TTeklif::satirdan(const TSonuc& l, int r)
{
    TTeklif t;
    t.keyNo = l.integer(r, QStringLiteral("key_no"));
    t.cariKod = l.text(r, QStringLiteral("cari_kod"));
    t.cariIsim = l.text(r, QStringLiteral("cari_isim"));
    t.stokKodu = l.text(r, QStringLiteral("stok_kodu"));
    t.stokAdi = l.text(r, QStringLiteral("stok_adi"));
    t.listeFiat = l.real(r, QStringLiteral("liste_fiat"));
    t.fiyat = l.real(r, QStringLiteral("fiyat"));
    t.iskonto = l.real(r, QStringLiteral("iskonto"));
    t.miktar = l.real(r, QStringLiteral("miktar"));
    return t;
}

TTeklifKarari::TSonucu TTeklifKarari::kabul(const TTeklif& t, const QString& cevap)
{
    // Cleared first, so an earlier failure's message does not outlive a later call.
    m_sonHata.clear();
    try {
        m_db.islem([&] {
            // Anything but exactly one affected row means the offer is no longer waiting or does
            // not exist.
            if (m_db.calistir(SiparisSql::teklifKarar(), {{QStringLiteral("durumu"), QStringLiteral("K")},
                                                         {QStringLiteral("cevap"), cevap.left(280)},
                                                         {QStringLiteral("key_no"), t.keyNo}}) != 1)
                throw TKararVerilmis{};
            // The basket row takes the offer's quantity and its discount as cep_isk, plus the
            // current user's salesperson and terminal fields; sp_not is sent empty.
            m_db.calistir(SiparisSql::sepetInsert(), {{QStringLiteral("cari_kodu"), t.cariKod},
                                                     {QStringLiteral("stok_kodu"), t.stokKodu},
                                                     {QStringLiteral("miktar"), t.miktar},
                                                     {QStringLiteral("plasiyermi"), m_kullanici.Plasiyermi},
                                                     {QStringLiteral("plasiyer_kodu"), m_kullanici.PlasiyerKodu},
                                                     {QStringLiteral("terminal_no"), m_kullanici.TerninalNo},
                                                     {QStringLiteral("cep_isk"), t.iskonto},
                                                     {QStringLiteral("kayit_id"), m_kullanici.kaydeden()},
                                                     {QStringLiteral("sp_not"), QString()}});
        });
    } catch (const TKararVerilmis&) {
        return TSonucu::KararVerilmis;
    } catch (const TKervanHata& e) {
        // The lost connection goes on to the program's handler; other failures are this
        // decision's "Sepete eklenemedi".
        if (!m_db.bagliMi())
            throw;
        m_sonHata = e.message();
        return TSonucu::Hata;
    }
    return TSonucu::Tamam;
}

TTeklifKarari::TSonucu TTeklifKarari::reddet(const TTeklif& t, const QString& cevap)
{
    // No transaction is needed here: one guarded update is the whole decision. cevap is cut to 280
    // characters, as in kabul.
    const int n = m_db.calistir(SiparisSql::teklifKarar(), {{QStringLiteral("durumu"), QStringLiteral("R")},
                                                           {QStringLiteral("cevap"), cevap.left(280)},
                                                           {QStringLiteral("key_no"), t.keyNo}});
    return n == 1 ? TSonucu::Tamam : TSonucu::KararVerilmis;
}

} // namespace kv

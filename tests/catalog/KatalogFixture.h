#pragma once

// A few products, a customer with a known discount chain and a vehicle link, added to the demo
// database so that the tests can name exactly what a search must and must not find.
#include "db/SirketBaglanti.h"

namespace kv::test {

inline const QString fixtureCari = QStringLiteral("KV'TEST.01"); // a quote in the code on purpose

inline void katalogFixture(TSirketBaglanti& db)
{
    db.calistir(QStringLiteral("INSERT INTO tb_kosul (KOSUL_KODU) VALUES ('KVK')"));
    db.calistir(QStringLiteral("INSERT INTO tb_kosulgenel (KOSUL_KODU, GENEL1, GENEL2, GENEL3) VALUES ('KVK', 10, 5, 0)"));
    db.calistir(QStringLiteral("INSERT INTO tb_kosuldetay (KOSUL_KODU, MARKA, ISK1, ISK2, ISK3) VALUES ('KVK', 'KVMARKA', 0, 0, 0)"));
    db.calistir(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, ek_iskonto) VALUES (:k, 'KV TEST', 'KVK', 0)"),
                {{QStringLiteral("k"), fixtureCari}});
    const char* urunler[] = {
        // code, name, original code, brand, list, spot, kmp rate, campaign, state, vat, equivalents group
        "('KVT-0001', 'YAĞ FİLTRESİ KVTEST', 'W 75/3', 'KVMARKA', 100, 0, 0, 'H', '1VAR', 18, 990001, 'H')",
        "('KVT-0002', 'ŞANZIMAN YAĞI KVTEST', 'XQ-88.1', 'KVMARKA', 40, 25, 0, 'E', '5YOK', 20, 990001, 'H')",
        "('KVT-0003', 'FREN BALATASI ÖN KVTEST', 'BQ 4471', 'KVDIGER', 40, 0, 10, 'E', '2KRT', 20, NULL, 'E')",
    };
    for (const char* u : urunler)
        db.calistir(QStringLiteral("INSERT INTO tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, marka, liste_fiat, spot_fiat, "
                                   "kmp_orani, kampanya, stok_durum, kdv_orani, muadil_grup, satis_bitir) VALUES ") +
                    QString::fromUtf8(u));
    db.calistir(QStringLiteral("INSERT INTO TB_ARACLISTE (MARKA, MODEL) VALUES ('KVARAC', 'KVMODEL 1.6')"));
    db.calistir(QStringLiteral("INSERT INTO tb_stokarac (arac_id, stok_kodu) SELECT ID, 'KVT-0003' FROM TB_ARACLISTE "
                               "WHERE MARKA = 'KVARAC'"));
    db.calistir(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('KVT-0001', 'Gizli ürün bilgisi')"));
}

} // namespace kv::test

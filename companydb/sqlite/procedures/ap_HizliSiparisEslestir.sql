-- params: KOD, CARIKOD
-- columns: eslesme, asil_kodu, stok_kodu, stok_adi, uretici_kodu, marka, olcu_br1, br1_payda, br2_payda, stok_durum, stok_bakiye, liste_disi, grup_kodu, fiyat_var, LISTE_FIAT, NETMALIYET, sepette, sepet_miktar
-- Quick order: the products of one line's code for the served customer (the caller splits the
-- list and calls once a line, so no text of the user's is split here). A code finds the product
-- of exactly that code (eslesme 0); without one, every product whose own or manufacturer's part
-- number, written any way (blanks, '-', '.', '/' and Turkish case ignored, as KV_PARCANO), is
-- that code (eslesme 1). An out-of-stock product brings its equivalents in stock along (eslesme 2,
-- asil_kodu the product they would replace). A code that finds nothing has no row.
CREATE TEMP TABLE IF NOT EXISTS kv_hizli_kod (sira INTEGER PRIMARY KEY, kod TEXT NOT NULL, parca TEXT NOT NULL);
DELETE FROM temp.kv_hizli_kod;
CREATE TEMP TABLE IF NOT EXISTS kv_hizli_aday (
    sira INTEGER NOT NULL, id INTEGER NOT NULL, eslesme INTEGER NOT NULL, asil TEXT NOT NULL,
    PRIMARY KEY (sira, id));
DELETE FROM temp.kv_hizli_aday;
INSERT INTO temp.kv_hizli_kod (sira, kod, parca)
SELECT 1, trim(ifnull(:KOD, '')), ifnull(KV_PARCANO(trim(ifnull(:KOD, ''))), '');
-- (Temporary tables have no statistics: CROSS JOIN keeps the code list the outer loop, so each
-- code is one index look-up.)
INSERT OR IGNORE INTO temp.kv_hizli_aday (sira, id, eslesme, asil)
SELECT k.sira, s.rowid, 0, ''
FROM temp.kv_hizli_kod k CROSS JOIN tb_stoksabit s ON s.stok_kodu = k.kod
WHERE k.kod <> '';
INSERT OR IGNORE INTO temp.kv_hizli_aday (sira, id, eslesme, asil)
SELECT k.sira, s.rowid, 1, ''
FROM temp.kv_hizli_kod k CROSS JOIN tb_stoksabit s ON s.parca_no = k.parca
WHERE k.parca <> '' AND NOT EXISTS (SELECT 1 FROM temp.kv_hizli_aday a WHERE a.sira = k.sira AND a.eslesme = 0)
UNION
SELECT k.sira, s.rowid, 1, ''
FROM temp.kv_hizli_kod k CROSS JOIN tb_stoksabit s ON s.uretici_kodu_ara = k.parca
WHERE k.parca <> '' AND NOT EXISTS (SELECT 1 FROM temp.kv_hizli_aday a WHERE a.sira = k.sira AND a.eslesme = 0);
-- Without statistics the planner takes the candidates for a big table and scans the products to
-- build a join filter; counted, they are the few rows they are.
ANALYZE temp.kv_hizli_aday;
INSERT OR IGNORE INTO temp.kv_hizli_aday (sira, id, eslesme, asil)
SELECT a.sira, e.rowid, 2, s.stok_kodu
FROM temp.kv_hizli_aday a
CROSS JOIN tb_stoksabit s ON s.rowid = a.id
CROSS JOIN tb_stoksabit e ON e.muadil_grup = s.muadil_grup
WHERE a.eslesme IN (0, 1) AND s.stok_durum = '5YOK' AND s.muadil_grup IS NOT NULL
  AND e.rowid <> s.rowid AND e.stok_bakiye > 0 AND e.stok_durum <> '5YOK';
-- The customer's price is read per product from VW_SATISNEW (a join on the view would build the
-- view for every product first).
SELECT x.eslesme, x.asil_kodu, x.stok_kodu, x.stok_adi, x.uretici_kodu, x.marka, x.olcu_br1,
       x.br1_payda, x.br2_payda, x.stok_durum, x.stok_bakiye, x.liste_disi, x.grup_kodu,
       CASE WHEN x.net IS NULL THEN 0 ELSE 1 END AS fiyat_var,
       CASE WHEN x.net IS NULL THEN 0 ELSE x.liste_fiat END AS LISTE_FIAT,
       ifnull(x.net, 0) AS NETMALIYET,
       CASE WHEN b.inckeyno IS NULL THEN 0 ELSE 1 END AS sepette,
       ifnull(b.miktar, 0) AS sepet_miktar
FROM (SELECT a.sira, a.eslesme, a.asil AS asil_kodu,
             s.stok_kodu, s.stok_adi, s.uretici_kodu, s.marka, s.olcu_br1, s.br1_payda, s.br2_payda,
             s.stok_durum, s.stok_bakiye, s.liste_disi, s.grup_kodu, s.liste_fiat,
             (SELECT ((1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100) * (1 - v.ORAN4 / 100) *
                      (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - v.ORAN7 / 100) * (1 - v.KMP_ORANI / 100)) *
                     CASE WHEN v.SPOT_FIAT > 0 THEN v.SPOT_FIAT ELSE v.LISTE_FIAT END
              FROM VW_SATISNEW v WHERE v.STOK_KODU = s.stok_kodu AND v.CARI_KOD = :CARIKOD) AS net
      FROM temp.kv_hizli_aday a
      CROSS JOIN tb_stoksabit s ON s.rowid = a.id) x
LEFT JOIN tb_sepet b ON b.inckeyno = (SELECT min(b2.inckeyno) FROM tb_sepet b2
                                      WHERE b2.cari_kodu = :CARIKOD AND b2.stok_kodu = x.stok_kodu)
ORDER BY x.eslesme, x.stok_kodu

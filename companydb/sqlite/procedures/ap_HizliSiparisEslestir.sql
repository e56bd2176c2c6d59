-- params: KOD1, KOD2, KOD3, KOD4, KOD5, KOD6, KOD7, KOD8, KOD9, KOD10, KOD11, KOD12, KOD13, KOD14, KOD15, KOD16, KOD17, KOD18, KOD19, KOD20, KOD21, KOD22, KOD23, KOD24, KOD25, KOD26, KOD27, KOD28, KOD29, KOD30, KOD31, KOD32, KOD33, KOD34, KOD35, KOD36, KOD37, KOD38, KOD39, KOD40, KOD41, KOD42, KOD43, KOD44, KOD45, KOD46, KOD47, KOD48, KOD49, KOD50, CARIKOD
-- columns: sira, eslesme, asil_kodu, stok_kodu, stok_adi, uretici_kodu, marka, olcu_br1, br1_payda, br2_payda, stok_durum, stok_bakiye, liste_disi, grup_kodu, fiyat_var, LISTE_FIAT, NETMALIYET, sepette, sepet_miktar
-- Quick order: the products of up to 50 lines' codes for the served customer. The caller splits
-- the list into lines and gives one code a parameter (KOD1..KOD50), so no text of the user's is
-- split here; a line's parameter number is its number in the result (sira). A code finds the
-- product of exactly that code (eslesme 0); without one, every product whose own or manufacturer's part
-- number, written any way (blanks, '-', '.', '/' and Turkish case ignored, as KV_PARCANO), is
-- that code (eslesme 1). An out-of-stock product brings its equivalents in stock along (eslesme 2,
-- asil_kodu the product they would replace). Lines that find nothing have no row.
CREATE TEMP TABLE IF NOT EXISTS kv_hizli_kod (sira INTEGER PRIMARY KEY, kod TEXT NOT NULL, parca TEXT NOT NULL);
DELETE FROM temp.kv_hizli_kod;
CREATE TEMP TABLE IF NOT EXISTS kv_hizli_aday (
    sira INTEGER NOT NULL, id INTEGER NOT NULL, eslesme INTEGER NOT NULL, asil TEXT NOT NULL,
    PRIMARY KEY (sira, id));
DELETE FROM temp.kv_hizli_aday;
INSERT INTO temp.kv_hizli_kod (sira, kod, parca)
SELECT sira, kod, ifnull(KV_PARCANO(kod), '') FROM (
    SELECT 1 AS sira, trim(ifnull(:KOD1, '')) AS kod
    UNION ALL SELECT 2, trim(ifnull(:KOD2, ''))
    UNION ALL SELECT 3, trim(ifnull(:KOD3, ''))
    UNION ALL SELECT 4, trim(ifnull(:KOD4, ''))
    UNION ALL SELECT 5, trim(ifnull(:KOD5, ''))
    UNION ALL SELECT 6, trim(ifnull(:KOD6, ''))
    UNION ALL SELECT 7, trim(ifnull(:KOD7, ''))
    UNION ALL SELECT 8, trim(ifnull(:KOD8, ''))
    UNION ALL SELECT 9, trim(ifnull(:KOD9, ''))
    UNION ALL SELECT 10, trim(ifnull(:KOD10, ''))
    UNION ALL SELECT 11, trim(ifnull(:KOD11, ''))
    UNION ALL SELECT 12, trim(ifnull(:KOD12, ''))
    UNION ALL SELECT 13, trim(ifnull(:KOD13, ''))
    UNION ALL SELECT 14, trim(ifnull(:KOD14, ''))
    UNION ALL SELECT 15, trim(ifnull(:KOD15, ''))
    UNION ALL SELECT 16, trim(ifnull(:KOD16, ''))
    UNION ALL SELECT 17, trim(ifnull(:KOD17, ''))
    UNION ALL SELECT 18, trim(ifnull(:KOD18, ''))
    UNION ALL SELECT 19, trim(ifnull(:KOD19, ''))
    UNION ALL SELECT 20, trim(ifnull(:KOD20, ''))
    UNION ALL SELECT 21, trim(ifnull(:KOD21, ''))
    UNION ALL SELECT 22, trim(ifnull(:KOD22, ''))
    UNION ALL SELECT 23, trim(ifnull(:KOD23, ''))
    UNION ALL SELECT 24, trim(ifnull(:KOD24, ''))
    UNION ALL SELECT 25, trim(ifnull(:KOD25, ''))
    UNION ALL SELECT 26, trim(ifnull(:KOD26, ''))
    UNION ALL SELECT 27, trim(ifnull(:KOD27, ''))
    UNION ALL SELECT 28, trim(ifnull(:KOD28, ''))
    UNION ALL SELECT 29, trim(ifnull(:KOD29, ''))
    UNION ALL SELECT 30, trim(ifnull(:KOD30, ''))
    UNION ALL SELECT 31, trim(ifnull(:KOD31, ''))
    UNION ALL SELECT 32, trim(ifnull(:KOD32, ''))
    UNION ALL SELECT 33, trim(ifnull(:KOD33, ''))
    UNION ALL SELECT 34, trim(ifnull(:KOD34, ''))
    UNION ALL SELECT 35, trim(ifnull(:KOD35, ''))
    UNION ALL SELECT 36, trim(ifnull(:KOD36, ''))
    UNION ALL SELECT 37, trim(ifnull(:KOD37, ''))
    UNION ALL SELECT 38, trim(ifnull(:KOD38, ''))
    UNION ALL SELECT 39, trim(ifnull(:KOD39, ''))
    UNION ALL SELECT 40, trim(ifnull(:KOD40, ''))
    UNION ALL SELECT 41, trim(ifnull(:KOD41, ''))
    UNION ALL SELECT 42, trim(ifnull(:KOD42, ''))
    UNION ALL SELECT 43, trim(ifnull(:KOD43, ''))
    UNION ALL SELECT 44, trim(ifnull(:KOD44, ''))
    UNION ALL SELECT 45, trim(ifnull(:KOD45, ''))
    UNION ALL SELECT 46, trim(ifnull(:KOD46, ''))
    UNION ALL SELECT 47, trim(ifnull(:KOD47, ''))
    UNION ALL SELECT 48, trim(ifnull(:KOD48, ''))
    UNION ALL SELECT 49, trim(ifnull(:KOD49, ''))
    UNION ALL SELECT 50, trim(ifnull(:KOD50, ''))
) WHERE kod <> '';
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
SELECT x.sira, x.eslesme, x.asil_kodu, x.stok_kodu, x.stok_adi, x.uretici_kodu, x.marka, x.olcu_br1,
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
ORDER BY x.sira, x.eslesme, x.stok_kodu

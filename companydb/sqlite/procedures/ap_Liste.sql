-- params: METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM, KMP, YENI, LD, ISPLASIYER
-- columns: IMG, stok_kodu, stok_adi, uretici_kodu, Marka, arac_marka, muadil, muadil_kod, tamamlayici, KMP_ACIKLAMA, olcu_br1, br1_payda, stok_durum, stok_bakiye, MALIYET, liste_fiat, SPOT_FIAT, oran1, oran2, oran3, oran4, ORAN5, oran6, KMP_ORANI, kdv_orani, raf_kodu, grup_kodu, KAMPANYA, toplam_iskonto, netmaliyet, kdvlinetmaliyet, sizin_fiat
-- Catalogue search: one row per product with the customer's discount chain. Every filter narrows
-- the result. The quick text matches product code, name, original code, brands (every word as a
-- word prefix) and part numbers written any way (blanks, '-', '.', '/' and case ignored, substring),
-- and brings the equivalents of a specific part number along. A word of the quick text that
-- tb_robot lists among the wrong spellings (separated by blanks, commas or semicolons) is
-- searched as its correct word. A word of several parts ("C-55/3") is a prefix only when its
-- last part has three letters or digits (KV_AD_IFADESI): such a part number is found by the
-- part-number index anyway. TAMAMLAYICI is "E" (sell-out
-- products) or a list of quoted product codes read as data. At most 500 rows: more than a grid
-- can show; a longer list only costs the user time.
CREATE TEMP TABLE IF NOT EXISTS kv_arama_p (
    metin TEXT, parca TEXT, ifade TEXT, marka TEXT, aracmarka TEXT, aracmodel TEXT, muadil TEXT,
    tamamlayici TEXT, durum TEXT, kmp INTEGER, yeni INTEGER, ld INTEGER, buyil TEXT, gecenyil TEXT,
    kosul TEXT, genel1, genel2, genel3, plasiyer INTEGER);
DELETE FROM temp.kv_arama_p;
-- kod: which search found the product (the first order key); sira: its code, the second. The
-- final SELECT walks the index in that order instead of sorting its wide rows.
CREATE TEMP TABLE IF NOT EXISTS kv_arama_aday (id INTEGER PRIMARY KEY, kod INTEGER NOT NULL, sira TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS temp.kv_arama_aday_sira ON kv_arama_aday (kod, sira);
DELETE FROM temp.kv_arama_aday;
-- Products that pass every filter except the quick text and the vehicle; the vehicle driver
-- picks from it (its own join is the vehicle filter).
CREATE TEMP VIEW IF NOT EXISTS kv_arama_suzgec AS
SELECT s.rowid AS id, s.stok_kodu, s.marka, s.arac_marka, s.muadil_grup, s.stok_durum, s.kampanya,
       s.yeni_urun, s.gunluk_kampanya, s.satis_bitir
FROM tb_stoksabit s, temp.kv_arama_p p
WHERE (p.marka = '' OR s.marka = p.marka)
  AND (p.muadil = '' OR s.muadil_grup = CAST(p.muadil AS INTEGER))
  AND (p.tamamlayici = ''
       OR (p.tamamlayici = 'E' AND s.satis_bitir = 'E')
       OR (p.tamamlayici <> 'E' AND KV_LISTEDE(p.tamamlayici, s.stok_kodu) = 1))
  AND (p.durum IN ('', ' ')
       OR s.stok_durum = CASE p.durum WHEN 'S1' THEN '1VAR' WHEN 'S2' THEN '2KRT' WHEN 'S3' THEN '3YOL'
                                      WHEN 'S4' THEN '4SU' WHEN 'S5' THEN '5YOK' WHEN 'S7' THEN '3YOL' END
       OR (p.durum = 'S6' AND s.stok_durum IN ('4SU', '5YOK')))
  AND (p.kmp = 0 OR s.kampanya = 'E')
  AND (p.yeni = 0 OR s.yeni_urun = 'E')
  AND (p.ld = 0 OR s.gunluk_kampanya = 'E');
-- Products that pass every filter except the quick text; the other drivers pick from it.
CREATE TEMP VIEW IF NOT EXISTS kv_arama_uygun AS
SELECT s.* FROM kv_arama_suzgec s, temp.kv_arama_p p
WHERE (p.aracmarka = '' AND p.aracmodel = ''
       OR EXISTS (SELECT 1 FROM tb_stokarac sa JOIN TB_ARACLISTE a ON a.ID = sa.arac_id
                  WHERE sa.stok_kodu = s.stok_kodu
                    AND (p.aracmarka = '' OR a.MARKA = p.aracmarka)
                    AND (p.aracmodel = '' OR a.MODEL = p.aracmodel))
       OR (p.aracmodel = '' AND s.arac_marka = p.aracmarka));
-- The name search carries the vehicle brand in its index query: the brands column holds every
-- brand a product fits, so the candidates are few and the view's exact check is cheap.
INSERT INTO temp.kv_arama_p
WITH RECURSIVE k (kelime, kalan) AS (
    SELECT '', TR_FOLD(ifnull(:METIN, '')) || ' '
    UNION ALL
    SELECT substr(kalan, 1, instr(kalan, ' ') - 1), substr(kalan, instr(kalan, ' ') + 1) FROM k WHERE kalan <> ''
)
SELECT ifnull(:METIN, ''), KV_PARCANO(ifnull(:METIN, '')),
       KV_AD_IFADESI(
           (SELECT ifnull(group_concat(kelime, ' '), '')
            FROM (SELECT IFNULL((SELECT TR_FOLD(r.d_kelime) FROM tb_robot r
                                 WHERE r.d_kelime <> ''
                                   AND instr(' ' || TR_FOLD(replace(replace(replace(replace(r.y_kelime, ',', ' '), ';', ' '),
                                                                            char(10), ' '), char(13), ' ')) || ' ',
                                             ' ' || k.kelime || ' ') > 0
                                 ORDER BY r.inckeyno LIMIT 1), k.kelime) AS kelime
                  FROM k WHERE k.kelime <> '')),
           ifnull(:ARACMARKA, '')),
       ifnull(:MARKA, ''), ifnull(:ARACMARKA, ''), ifnull(:ARACMODEL, ''), ifnull(:MUADIL, ''),
       ifnull(:TAMAMLAYICI, ''), ifnull(:STOKDURUM, ''),
       CASE WHEN :KMP IN (1, '1', 'true', 'E') THEN 1 ELSE 0 END,
       CASE WHEN :YENI IN (1, '1', 'true', 'E') THEN 1 ELSE 0 END,
       CASE WHEN :LD IN (1, '1', 'true', 'E') THEN 1 ELSE 0 END,
       strftime('%Y', 'now', 'localtime') || '-01-01', (strftime('%Y', 'now', 'localtime') - 1) || '-01-01',
       c.kosul_kodu, ifnull(g.GENEL1, 0) * 1.0, ifnull(g.GENEL2, 0) * 1.0, ifnull(g.GENEL3, 0) * 1.0,
       CASE WHEN :ISPLASIYER IN (1, '1', 'true', 'E') THEN 1 ELSE 0 END
FROM (SELECT 1) LEFT JOIN tb_carisabit c ON c.cari_kod = :CARIKOD LEFT JOIN tb_kosulgenel g ON g.KOSUL_KODU = c.kosul_kodu;
-- The customer's condition rates by brand, read once: the final SELECT looks a brand up in a
-- few rows instead of the whole condition table.
CREATE TEMP TABLE IF NOT EXISTS kv_arama_kosul (marka TEXT PRIMARY KEY COLLATE NOCASE, isk1, isk2, isk3) WITHOUT ROWID;
DELETE FROM temp.kv_arama_kosul;
INSERT INTO temp.kv_arama_kosul
SELECT d.MARKA, ifnull(d.ISK1, 0) * 1.0, ifnull(d.ISK2, 0) * 1.0, ifnull(d.ISK3, 0) * 1.0
FROM temp.kv_arama_p p JOIN tb_kosuldetay d ON d.KOSUL_KODU = p.kosul;
-- Quick text, part number anywhere in the product's codes (three characters or more).
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT u.id, 0, u.stok_kodu
FROM (SELECT '"' || replace(parca, '"', '""') || '"' AS ifade FROM temp.kv_arama_p WHERE length(parca) >= 3) q
JOIN kv_stokkod ON kv_stokkod MATCH q.ifade
JOIN kv_arama_uygun u ON u.id = kv_stokkod.rowid
LIMIT 500;
-- Equivalents of a specific part number.
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
-- (The temporary tables have no statistics: correlated look-ups keep the planner from scanning
-- the product table to build join filters.)
SELECT u.id, 1, u.stok_kodu
FROM (SELECT (SELECT s.muadil_grup FROM tb_stoksabit s WHERE s.rowid = a.id) AS grup
      FROM temp.kv_arama_aday a WHERE a.kod = 0 AND (SELECT count(*) FROM temp.kv_arama_aday) <= 50) m
CROSS JOIN kv_arama_uygun u ON u.muadil_grup = m.grup
WHERE m.grup IS NOT NULL
LIMIT 500;
-- Quick text, every word a word prefix of the name, codes or brands.
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT u.id, 2, u.stok_kodu
FROM (SELECT ifade FROM temp.kv_arama_p WHERE ifade IS NOT NULL) q
JOIN kv_stokad ON kv_stokad MATCH q.ifade
JOIN kv_arama_uygun u ON u.id = kv_stokad.rowid
LIMIT 500;
-- Without a quick text the most selective filter drives; each keeps to the others through the view.
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') <> '' AND muadil_grup = CAST(:MUADIL AS INTEGER)
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') NOT IN ('', 'E')
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT u.id, 3, u.stok_kodu
FROM TB_ARACLISTE a JOIN tb_stokarac sa ON sa.arac_id = a.ID JOIN kv_arama_suzgec u ON u.stok_kodu = sa.stok_kodu
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') IN ('', 'E')
  AND (ifnull(:ARACMARKA, '') <> '' OR ifnull(:ARACMODEL, '') <> '')
  AND (ifnull(:ARACMARKA, '') = '' OR a.MARKA = :ARACMARKA)
  AND (ifnull(:ARACMODEL, '') = '' OR a.MODEL = :ARACMODEL)
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') IN ('', 'E')
  AND ifnull(:ARACMARKA, '') <> '' AND ifnull(:ARACMODEL, '') = '' AND arac_marka = :ARACMARKA
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') IN ('', 'E')
  AND ifnull(:ARACMARKA, '') = '' AND ifnull(:ARACMODEL, '') = ''
  AND ifnull(:MARKA, '') <> '' AND marka = :MARKA
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') IN ('', 'E')
  AND ifnull(:ARACMARKA, '') = '' AND ifnull(:ARACMODEL, '') = '' AND ifnull(:MARKA, '') = ''
  AND :KMP IN (1, '1', 'true', 'E') AND kampanya = 'E'
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') IN ('', 'E')
  AND ifnull(:ARACMARKA, '') = '' AND ifnull(:ARACMODEL, '') = '' AND ifnull(:MARKA, '') = ''
  AND :KMP NOT IN (1, '1', 'true', 'E') AND :LD IN (1, '1', 'true', 'E') AND gunluk_kampanya = 'E'
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') IN ('', 'E')
  AND ifnull(:ARACMARKA, '') = '' AND ifnull(:ARACMODEL, '') = '' AND ifnull(:MARKA, '') = ''
  AND :KMP NOT IN (1, '1', 'true', 'E') AND :LD NOT IN (1, '1', 'true', 'E')
  AND :YENI IN (1, '1', 'true', 'E') AND yeni_urun = 'E'
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') = 'E'
  AND ifnull(:ARACMARKA, '') = '' AND ifnull(:ARACMODEL, '') = '' AND ifnull(:MARKA, '') = ''
  AND :KMP NOT IN (1, '1', 'true', 'E') AND :LD NOT IN (1, '1', 'true', 'E') AND :YENI NOT IN (1, '1', 'true', 'E')
  AND satis_bitir = 'E'
LIMIT 500;
INSERT OR IGNORE INTO temp.kv_arama_aday (id, kod, sira)
SELECT id, 3, stok_kodu FROM kv_arama_uygun
WHERE ifnull(:METIN, '') = '' AND ifnull(:MUADIL, '') = '' AND ifnull(:TAMAMLAYICI, '') = ''
  AND ifnull(:ARACMARKA, '') = '' AND ifnull(:ARACMODEL, '') = '' AND ifnull(:MARKA, '') = ''
  AND :KMP NOT IN (1, '1', 'true', 'E') AND :LD NOT IN (1, '1', 'true', 'E') AND :YENI NOT IN (1, '1', 'true', 'E')
  AND ifnull(:STOKDURUM, '') NOT IN ('', ' ')
  AND stok_durum IN ('1VAR', '2KRT', '3YOL', '4SU', '5YOK')
LIMIT 500;
-- The per-row look-ups ask EXISTS first: most products have no equivalent in stock, no
-- complement, no purchase by this customer and are not in the basket, and a miss costs one probe.
SELECT s.img AS IMG,
       s.stok_kodu, s.stok_adi, s.uretici_kodu, s.marka AS Marka, s.arac_marka,
       CASE WHEN s.muadil_grup IS NULL THEN 0
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit e WHERE e.muadil_grup = s.muadil_grup AND e.stok_bakiye > 0
                                                        AND e.rowid <> s.rowid) THEN 1
            WHEN EXISTS (SELECT 1 FROM tb_stoksabit e WHERE e.muadil_grup = s.muadil_grup AND e.rowid <> s.rowid) THEN 2
            ELSE 0 END AS muadil,
       ifnull(s.muadil_grup, '') AS muadil_kod,
       CASE WHEN s.rowid IN (SELECT id FROM kv_stok_tamamlayici) THEN 1 ELSE 0 END
           AS tamamlayici,
       CASE WHEN s.kmp_aciklama <> '' THEN 1 ELSE 0 END AS KMP_ACIKLAMA,
       s.olcu_br1, s.br1_payda, s.stok_durum, s.stok_bakiye,
       CASE WHEN p.plasiyer = 1 THEN s.alis_fiat1 ELSE 0 END AS MALIYET,
       s.liste_fiat, s.spot_fiat AS SPOT_FIAT,
       p.genel1 AS oran1, p.genel2 AS oran2, p.genel3 AS oran3,
       ifnull(d.isk1, 0.0) AS oran4, ifnull(d.isk2, 0.0) AS ORAN5, ifnull(d.isk3, 0.0) AS oran6,
       s.kmp_orani * 1.0 AS KMP_ORANI, s.kdv_orani * 1.0 AS kdv_orani,
       CASE WHEN EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.STHAR_CARIKOD = :CARIKOD AND t.STOK_KODU = s.stok_kodu
                                                      AND t.STHAR_TARIH >= p.gecenyil)
            THEN (SELECT CASE WHEN max(t.STHAR_TARIH) >= p.buyil THEN '1' ELSE '' END ||
                         CASE WHEN min(t.STHAR_TARIH) < p.buyil THEN '2' ELSE '' END
                  FROM TBLSIPATRA t WHERE t.STHAR_CARIKOD = :CARIKOD AND t.STOK_KODU = s.stok_kodu
                                      AND t.STHAR_TARIH >= p.gecenyil)
            ELSE '' END ||
       CASE WHEN s.stok_kodu IN (SELECT b.stok_kodu FROM tb_sepet b WHERE b.cari_kodu = :CARIKOD)
            THEN '3' ELSE '' END AS raf_kodu,
       s.grup_kodu,
       CASE WHEN s.kampanya = 'E' THEN 3 ELSE 0 END AS KAMPANYA,
       0.0 AS toplam_iskonto, 0.0 AS netmaliyet, 0.0 AS kdvlinetmaliyet, 0.0 AS sizin_fiat
FROM temp.kv_arama_aday x
CROSS JOIN temp.kv_arama_p p
CROSS JOIN tb_stoksabit s ON s.rowid = x.id
LEFT JOIN temp.kv_arama_kosul d ON d.marka = s.marka
ORDER BY x.kod, x.sira
LIMIT 500

-- params: CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU, SIPARISNOT, SEVKTIPI, SEVKFIRMA, GONDERENID, NAKLIYE, SUBEKODU, DEPOKODU
-- columns: SIPARIS_NO
-- Saves the approved basket lines of the scope as one order, at the customer's prices of this
-- moment, and takes those lines out of the basket. Runs as one unit: numbering, header,
-- lines and removal all happen or none. With no approved line there is nothing to order and
-- the call fails, so a send that raced another terminal is never told it succeeded.
DROP TABLE IF EXISTS temp.kv_siparis_satir;
CREATE TEMP TABLE kv_siparis_satir AS
SELECT * FROM vw_sepet_fiyat
WHERE cari_kodu = :CARIKOD AND sp_onay = 1
  AND (:TUMU IN (1, '1', 'true', 'E')
       OR (IFNULL(plasiyermi, '') = IFNULL(:PLASIYERMI, '')
           AND IFNULL(plasiyer_kodu, '') = IFNULL(:PLASIYERKODU, '')
           AND IFNULL(terminal_no, 0) = IFNULL(:TERMINALNO, 0)));
DROP TABLE IF EXISTS temp.kv_siparis_kontrol;
CREATE TEMP TABLE kv_siparis_kontrol (onayli_satir_yok TEXT CHECK (onayli_satir_yok IS NULL));
INSERT INTO temp.kv_siparis_kontrol (onayli_satir_yok)
  SELECT 'Sepette onaylı satır yok' WHERE NOT EXISTS (SELECT 1 FROM temp.kv_siparis_satir);
DROP TABLE IF EXISTS temp.kv_siparis_no;
CREATE TEMP TABLE kv_siparis_no AS
SELECT IFNULL((SELECT MAX(siparis_no) FROM tb_siparis), 0) + 1 AS no,
  (SELECT IFNULL(SUM(tutar), 0) FROM temp.kv_siparis_satir) AS B,
  (SELECT IFNULL(SUM(tutar - nettoplam), 0) FROM temp.kv_siparis_satir) AS I,
  (SELECT IFNULL(SUM(kdv_tutar), 0) FROM temp.kv_siparis_satir) AS K,
  (SELECT IFNULL(SUM(satir_iskonto), 0) FROM temp.kv_siparis_satir) AS S,
  (SELECT ORAN1 FROM temp.kv_siparis_satir ORDER BY INCKEYNO LIMIT 1) AS g1,
  (SELECT ORAN2 FROM temp.kv_siparis_satir ORDER BY INCKEYNO LIMIT 1) AS g2,
  (SELECT ORAN3 FROM temp.kv_siparis_satir ORDER BY INCKEYNO LIMIT 1) AS g3;
INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, terminal_no,
  kosul_kodu, siparis_not, SEVKTIPI, SEVKFIRMA, GONDERENID, NAKLIYE, BAKIYE_TAKIP, ALINAN_ODEME,
  brut_toplam, iskonto, kdv, genel_toplam, genel_isk1o, genel_isk2o, genel_isk3o,
  genel_isk1t, genel_isk2t, genel_isk3t, onaylanmis, entegre, muhasebe_onay, kilitli)
SELECT no, :CARIKOD, :CARIKOD, datetime('now', 'localtime'), :PLASIYERMI, :PLASIYERKODU, :TERMINALNO,
  (SELECT kosul_kodu FROM tb_carisabit WHERE cari_kod = :CARIKOD), :SIPARISNOT, :SEVKTIPI, :SEVKFIRMA, :GONDERENID, :NAKLIYE, :SUBEKODU, :DEPOKODU,
  B, I, K, B - I + K, g1, g2, g3,
  ROUND(g1 / 100.0 * (B - S), 2),
  ROUND(g2 / 100.0 * ((B - S) - g1 / 100.0 * (B - S)), 2),
  ROUND(g3 / 100.0 * ((B - S) - g1 / 100.0 * (B - S) - g2 / 100.0 * ((B - S) - g1 / 100.0 * (B - S))), 2),
  'H', 'H', 'H', 'H'
FROM temp.kv_siparis_no;
INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani,
  isk1, isk2, isk3, isk4, isk5, isk6, genel_isk1, genel_isk2, genel_isk3, cep_isk, sp_not, kosul_kodu,
  KAYIT_ID, GONDEREN_ID)
SELECT n.no, l.cari_kodu, l.stok_kodu, l.miktar, l.brutfiyat, l.NETMALIYET, l.KDV_ORANI,
  l.ORAN4, l.ORAN5, l.ORAN6, l.ORAN7, l.KMP_ORANI, l.cep_isk, l.ORAN1, l.ORAN2, l.ORAN3, l.cep_isk, l.sp_not,
  (SELECT kosul_kodu FROM tb_carisabit WHERE cari_kod = :CARIKOD), l.kayit_id, :GONDERENID
FROM temp.kv_siparis_satir l, temp.kv_siparis_no n
ORDER BY l.INCKEYNO;
DELETE FROM tb_sepet WHERE inckeyno IN (SELECT INCKEYNO FROM temp.kv_siparis_satir);
SELECT no AS SIPARIS_NO FROM temp.kv_siparis_no
